#pragma once
// The local stand-in for the SDK of app-store channel 0001: login, a floating
// button, payment and the exit flow. Answers (a type, a status and data) come on
// a later step; tests choose them. A payment notifies the payment address by
// HTTP and reports success; no money moves.

#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/core/Signal.h"

namespace orl::sdk {

enum class KesoAnswerType { Init, Login, Logout, FloatButton, UserCenter, Screens, Pay, Charge, Exit };
enum class KesoStatus { Success, LeftScreen, Failure, Exit, Continue };

struct KesoAnswer {
    KesoAnswerType type;
    KesoStatus status;
    std::string data;
};

struct KesoScript {
    bool initSucceeds = true;
    bool loginSucceeds = true;
    bool exitConfirmed = true;
};

class KesoChannel : public Owner {
public:
    explicit KesoChannel(std::string userId);

    void setLogLevel(int level);
    void setOrientation(int orientation);
    void setLoginFace(int face);
    void init(bool flag1, int logLevel, const std::string& gameId, const std::string& developerId, int serverId,
              const std::string& serverName, bool flag2, bool flag3);
    void login(bool gameAccounts, const std::string& text, const std::string& extra);
    // The id of the current login; empty before one succeeded.
    const std::string& currentLoginId() const { return loginId_; }
    void createFloatButton();
    void showFloatButton(double x, double y, bool visible);
    void pay(bool flag, int price, int zero, const std::string& userId, const std::string& teamName,
             const std::string& one, const std::string& payInfo, const std::string& notifyUrl,
             const std::string& empty);
    void submitExtendData(const std::string& type, const std::string& content);
    void exit();
    void release();

    Signal<const KesoAnswer&>& answers() { return answers_; }
    void raise(KesoAnswer answer);

    KesoScript script;
    const std::vector<std::string>& calls() const { return calls_; }
    bool floatButtonShown() const { return floatShown_; }

private:
    void record(std::string line) { calls_.push_back(std::move(line)); }

    std::string userId_;
    std::string loginId_;
    Signal<const KesoAnswer&> answers_;
    std::vector<std::string> calls_;
    bool floatShown_ = false;
    bool released_ = false;
};

}  // namespace orl::sdk
