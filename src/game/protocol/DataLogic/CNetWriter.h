#pragma once
// The request writer: builds the one key=value request text with its header,
// signs it with MD5 over the text and the signing key, and keeps the signed
// payload so that a resend goes out byte for byte the same.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace orl::game {

class CNetWriter {
public:
    CNetWriter() = default;

    // The writer of the process; its counter runs for the whole run.
    static CNetWriter& getInstance();

    // Starts a request: restarts the text, and on the writer's very first use
    // restarts it once more, so that the first request of a run carries MsgId 2.
    void beginRequest();
    // Empties the text and writes the header with the current counter, which then rises by 1.
    void resetData();
    // The server time of a reply; an empty text is ignored, any other restarts the text.
    void setStime(std::string_view st);
    void writeString(std::string_view key, std::string_view value);
    // Signs the text and gives the payload: the base address, "?d=" and the
    // encoded text; the payload is kept.
    std::string generatePostData();
    // The base address in front of every payload: empty unless set, and only a
    // request fetched over HTTP needs one. The text is not restarted.
    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& url() const { return url_; }

    void setSigningKey(std::string key) { md5Key_ = std::move(key); }
    bool hasSigningKey() const { return !md5Key_.empty(); }

    const std::string& userData() const { return userData_; }
    const std::string& postData() const { return postData_; }
    const std::string& stime() const { return st_; }
    std::int32_t counter() const { return counter_; }

    // Encoding of a URI component: letters, digits and - _ . ! ~ * ' ( ) stay.
    static std::string url_encode(std::string_view text);

private:
    std::int32_t counter_ = 1;
    bool created_ = false;
    std::string userData_;
    std::string postData_;
    std::string st_;
    std::string md5Key_;
    std::string url_;
};

}  // namespace orl::game
