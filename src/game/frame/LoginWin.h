#pragma once
// The game's own account form of channel "0000": an account id and a password,
// a register mode with a one-key register that makes both up, and a login that
// stores them and hands the password on as the login credential.

#include <functional>
#include <string>

#include "platform/display/Node.h"

namespace orl {
class TextField;
class TextInput;
}  // namespace orl

namespace orl::game {

class MyButton;
class PictureChain;

class LoginWin : public Node {
public:
    static constexpr const char* kRefused = "不能出现空格";
    static constexpr const char* kAlphabet = "123456789ABCDEFGHJKMNQRTYabcdefghjkmnqrty";
    static constexpr int kIdLength = 8;
    static constexpr int kPasswordLength = 12;
    static constexpr double kBusyMs = 10000;

    explicit LoginWin(std::function<void()> done);
    ~LoginWin() override;

    bool built() const { return built_; }
    bool registerMode() const { return registerMode_; }
    // A login is out: presses of login do nothing until its answer or ten seconds.
    bool busy() const { return busy_; }
    void endBusy();
    TextInput& idField() { return *id_; }
    TextInput& passwordField() { return *password_; }

private:
    void build(std::vector<TexturePtr> textures);
    MyButton& button(const TextureRegion& look, const std::string& nodeName, const std::string& label,
                     std::function<void()> onClick);
    void setMode(bool registerMode);
    void login();
    void oneKeyRegister();

    std::function<void()> done_;
    std::unique_ptr<PictureChain> pictures_;
    bool built_ = false;
    bool registerMode_ = false;
    bool busy_ = false;
    TextField* title_ = nullptr;
    TextInput* id_ = nullptr;
    TextInput* password_ = nullptr;
    MyButton* register_ = nullptr;
    MyButton* login_ = nullptr;
    MyButton* oneKey_ = nullptr;
    MyButton* back_ = nullptr;
    Timer* busyTimer_ = nullptr;
};

}  // namespace orl::game
