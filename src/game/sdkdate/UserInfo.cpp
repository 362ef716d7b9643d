/*
 * Looks up a user by access token over HTTPS and passes the completed record on. The token is
 * percent-encoded into the query, the reply is parsed as JSON, and the login credential is set
 * before the callback runs. On any early return the callback is not called, so a caller cannot
 * wait on it to learn of failure.
 */
#include "sdkdate/UserInfo.h"

#include <fmt/format.h>

#include <cctype>

#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameRoot.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/io/Net.h"
#include "platform/io/Xml.h"

namespace orl::game {

namespace {
constexpr const char* kSecureScheme = "https://";
}

void getTovooUserInfo(const UserInfo& info, std::function<void(const UserInfo&)> done) {
    const std::string service = GameLaunch::current().setting("user-info-url");
    // The token goes in the query: only an encrypted connection may carry it.
    if (!text::startsWith(service, kSecureScheme) || info.accessToken.empty()) return;
    std::string token;
    // Encodes byte by byte, so "a+b/" becomes "a%2Bb%2F". The unsigned type matters: isalnum is
    // undefined for negative char values.
    for (const unsigned char c : info.accessToken) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            token.push_back(static_cast<char>(c));
        else
            token += fmt::format("%{:02X}", c);
    }
    // The token is a secret: the address that carries it is never logged.
    httpRequest({.url = service + "/user/me.json?access_token=" + token},
                [filled = info, done = std::move(done)](const HttpResponse& answer) mutable {
                    if (!answer.ok()) {
                        log::debug("user-info service: status {}", answer.status);
                        return;
                    }
                    const auto json = parseJson(answer.body, nullptr, "user info");
                    if (!json || !json->is_object()) return;
                    const auto text = [&](const char* key) {
                        const auto it = json->find(key);
                        if (it == json->end()) return std::string();
                        // Strings are taken without quotes and other values as JSON text, so a
                        // numeric id 42 becomes "42"; a missing key gives an empty string.
                        return it->is_string() ? it->get<std::string>() : it->dump();
                    };
                    filled.tovooUserId = text("id");
                    filled.tovooUserName = text("name");
                    filled.tovooUserAvatar = text("avatar");
                    GameConst::UID = filled.tovooUserId;
                    if (done) done(filled);
                });
}

}  // namespace orl::game
