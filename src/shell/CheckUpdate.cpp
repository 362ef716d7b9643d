#include "shell/CheckUpdate.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Net.h"
#include "platform/io/Xml.h"

namespace orl::shell {

namespace {
constexpr std::size_t kMaxPackBytes = 16u << 20;
constexpr mode_t kPackMode = 0644;
}  // namespace

CheckUpdate::CheckUpdate(std::string host, std::filesystem::path installed, std::function<void()> done)
    : installed_(std::move(installed)), done_(std::move(done)) {
    HttpRequest request{.url = fmt::format("http://{}{}", host, kRemotePath)};
    request.maxBytes = kMaxPackBytes;
    httpRequest(std::move(request),
                whileAlive([this](const HttpResponse& answer) { arrived(answer.status, answer.body, answer.error); }));
}

void CheckUpdate::arrived(int status, const std::string& body, const std::string& error) {
    if (status < 200 || status >= 300) {
        log::warn("language pack check: no new pack ({})", error.empty() ? std::to_string(status) : error);
    } else {
        // The game stops on a language pack it cannot read: only a whole document
        // replaces the one in place, and the old stays on any failure.
        std::string why;
        const auto doc = XmlDocument::parse(body, "newlanguagepack.xml", &why);
        if (!doc || !doc->root())
            log::warn("language pack check: the new pack is no document: {}", why);
        else if (!files::writeAtomic(installed_ / kPackPath, body, kPackMode, &why))
            log::warn("language pack check: {}", why);
    }
    if (auto done = std::move(done_)) done();
}

}  // namespace orl::shell
