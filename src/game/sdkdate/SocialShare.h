#pragma once
// The social-share stub: one instance, and a share that sends nothing. Its only
// caller is a button the main screen never lays out.

namespace orl::game {

class SocialShare {
public:
    static SocialShare& getinstance();
    void share() {}
};

}  // namespace orl::game
