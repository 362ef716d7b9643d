#pragma once
// The adapter of channel 0002's own SDK, which this build never makes (that
// channel logs in through the aggregator). It keeps its caller's function.

#include <functional>
#include <string>

#include "platform/core/Lifetime.h"

namespace orl::game {

class Sdk : public Owner {
public:
    Sdk();
    void login(const std::string& appId, const std::string& appKey, std::function<void()> fn);
    void pay(const std::string& payCode, const std::string& server, std::function<void()> fn);
    // Answers as BVSDK::talkiResult; nothing connects it to a source of answers.
    void talkiResult(const std::string& code, const std::string& level);

private:
    std::function<void()> fn_;
};

}  // namespace orl::game
