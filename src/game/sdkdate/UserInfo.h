#pragma once
// A user of the channel-0003 firm, as its user-info service describes one.

#include <functional>
#include <string>

namespace orl::game {

class UserInfo {
public:
    const std::string& gettovooUserId() const { return tovooUserId; }
    const std::string& gettovooUserName() const { return tovooUserName; }
    const std::string& getaccessToken() const { return accessToken; }
    const std::string& getexpiresIn() const { return expiresIn; }
    const std::string& gettovooUserAvatar() const { return tovooUserAvatar; }

    std::string tovooUserId, tovooUserName, accessToken, expiresIn, tovooUserAvatar;
};

// Asks the user-info service with an access token; on an answer hands done a copy
// of info with id, name and avatar filled, after setting the login credential to the id.
void getTovooUserInfo(const UserInfo& info, std::function<void(const UserInfo&)> done);

}  // namespace orl::game
