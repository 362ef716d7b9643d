/*
 * Gathers one request text, header first and then the fields, and signs it last. Signing adds the
 * digest to the text itself, so the text has to be restarted before the next request. A restart
 * takes the next MsgId, also when a server time caused it.
 */
#include "protocol/DataLogic/CNetWriter.h"

#include <fmt/format.h>

#include "platform/io/Digest.h"

namespace orl::game {

namespace {
bool isUnreserved(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
        case '-':
        case '_':
        case '.':
        case '!':
        case '~':
        case '*':
        case '\'':
        case '(':
        case ')':
            return true;
        default:
            return false;
    }
}
}  // namespace

CNetWriter& CNetWriter::getInstance() {
    static CNetWriter writer;
    return writer;
}

void CNetWriter::beginRequest() {
    resetData();
    if (!created_) {
        created_ = true;
        resetData();
    }
}

void CNetWriter::resetData() {
    userData_ = fmt::format("MsgId={}&Sid=&Uid=0&St={}", counter_, st_);
    // At INT32_MAX the counter stays put, as a further step would overflow.
    if (counter_ < INT32_MAX) ++counter_;
}

void CNetWriter::setStime(std::string_view st) {
    if (st.empty()) return;
    st_ = std::string(st);
    resetData();
}

void CNetWriter::writeString(std::string_view key, std::string_view value) {
    userData_ += '&';
    userData_ += key;
    userData_ += '=';
    userData_ += url_encode(value);
}

std::string CNetWriter::generatePostData() {
    const std::string digest = digest::md5Hex(userData_ + md5Key_);
    userData_ += "&sign=";
    userData_ += digest;
    // Values are encoded a second time here: a blank in one becomes %20 and then %2520.
    postData_ = url_ + "?d=" + url_encode(userData_);
    return postData_;
}

std::string CNetWriter::url_encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // Unsigned, so that a byte above 0x7F gives a valid index into the digits: 0xE6 becomes %E6.
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

}  // namespace orl::game
