/*
 * Runs the account form from loading its pictures to handing over the credential. The constructor
 * only starts a PictureChain; build() makes the nodes when both textures are there, and the node
 * pointers are null until then. setMode() switches one set of buttons between login and register.
 * login() checks and stores the typed text, publishes it through GameConst::UID and then calls the
 * completion, while a busy flag holds back further presses.
 */
#include "frame/LoginWin.h"

#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameRoot.h"
#include "foundation/tools/RoleDataer.h"
#include "frame/FramePictures.h"
#include "platform/core/Loop.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TextInput.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/TextStyle.h"

namespace orl::game {

namespace {
// The form's backdrop lies over the sky of the title, above its logo; everything
// is placed on it.
constexpr Point kForm{60, 170};
constexpr Rect kTitle{0, 36, 600, 50};
// The typed text keeps clear of the rims of the fields drawn on the backdrop.
constexpr Rect kIdField{190, 150, 320, 50};
constexpr Rect kPasswordField{190, 240, 320, 50};
constexpr Rect kIdLabel{40, 150, 130, 50};
constexpr Rect kPasswordLabel{40, 240, 130, 50};
// Buttons are 160 wide: two in login mode, three in a row in register mode.
constexpr double kLoginLeftX = 110, kLoginRightX = 330;
// With 160 px buttons the three in register mode span 40 to 200, 220 to 380 and 400 to 560. Both
// this row and the pair of login mode are centred on x 300, the middle of the 600 px title.
constexpr double kRegisterLeftX = 40, kMiddleX = 220, kRegisterRightX = 400, kButtonY = 350;
constexpr double kTitleSize = 36, kTextSize = 24;
constexpr int kTitleColour = 0xFFE9A8;
constexpr int kLabelColour = 0x4A2A12;
constexpr int kFieldColour = 0x3A2410;
constexpr int kButtonTextColour = 0xFFFEF1;
constexpr double kPressedScale = 0.95;
constexpr const char* kVeteranId = "veteran";

TextFormat format(double size, int colour, TextFormat::Align align = TextFormat::Align::Center) {
    return TextStyle(size, static_cast<std::uint32_t>(colour)).align(align).middle().oneLine();
}

// kRefused contains no space, so without the comparison a second press after a refusal would log
// in with the message as id and password.
bool acceptable(const std::string& s) {
    // The refusal itself, still in a field, counts as empty.
    return !s.empty() && s != LoginWin::kRefused && s.find(' ') == std::string::npos;
}
}  // namespace

LoginWin::LoginWin(std::function<void()> done) : done_(std::move(done)) {
    name = "LoginWin";
    moveTo(kForm.x, kForm.y);
    // Made once and left idle; login() starts it, and its single run ends the busy state when no
    // answer has called endBusy().
    busyTimer_ = &makeTimer(kBusyMs, 1, [this] { busy_ = false; });
    // If either file cannot be read, build() does not run and built() stays false. Callers must
    // check built() before idField() or passwordField(), which dereference pointers that build()
    // sets.
    pictures_ = std::make_unique<PictureChain>(std::vector<std::string>{"assets/loginbg.png", "assets/button.png"},
                                               whileAlive([this](std::vector<TexturePtr> t) { build(std::move(t)); }));
}

// Defined here because the header only forward-declares PictureChain, and the unique_ptr needs the
// complete type to delete it.
LoginWin::~LoginWin() = default;

MyButton& LoginWin::button(const TextureRegion& look, const std::string& nodeName, const std::string& label,
                           std::function<void()> onClick) {
    // The click handler is wrapped here, so the lambdas in build() can capture this without a
    // check of their own.
    auto& b = add<MyButton>(look, whileAlive(std::move(onClick)));
    b.name = nodeName;
    b.setScaleWhenDown(kPressedScale);
    auto& text = b.inner().add<TextField>(look.width(), look.height(), label, format(kTextSize, kButtonTextColour));
    // The label covers the whole button; it must not take the touches meant for the button
    // beneath.
    text.touchable = false;
    return b;
}

// The textures come in the order of the constructor's file list: index 0 is the backdrop, index 1
// the look shared by the four buttons.
void LoginWin::build(std::vector<TexturePtr> textures) {
    auto& back = add<Image>(TextureRegion::whole(textures[0]));
    back.name = "loginbg";
    const TextureRegion look = TextureRegion::whole(textures[1]);

    title_ = &add<TextField>(kTitle.w, kTitle.h, "登录", format(kTitleSize, kTitleColour));
    title_->moveTo(kTitle.x, kTitle.y);
    title_->touchable = false;
    auto& idLabel = add<TextField>(kIdLabel.w, kIdLabel.h, "账号", format(kTextSize, kLabelColour));
    idLabel.moveTo(kIdLabel.x, kIdLabel.y);
    auto& pwLabel = add<TextField>(kPasswordLabel.w, kPasswordLabel.h, "密码", format(kTextSize, kLabelColour));
    pwLabel.moveTo(kPasswordLabel.x, kPasswordLabel.y);
    idLabel.touchable = pwLabel.touchable = false;

    id_ = &add<TextInput>(kIdField.w, kIdField.h, format(kTextSize, kFieldColour, TextFormat::Align::Left));
    id_->name = "loginId";
    id_->moveTo(kIdField.x, kIdField.y);
    password_ =
        &add<TextInput>(kPasswordField.w, kPasswordField.h, format(kTextSize, kFieldColour, TextFormat::Align::Left));
    password_->name = "loginPassword";
    password_->moveTo(kPasswordField.x, kPasswordField.y);
    password_->setPassword(true);
    // Without a store the fields simply stay as they were created.
    if (RoleDataer* prefs = GameConst::roledater.get()) {
        id_->setText(prefs->getloginid());
        password_->setText(prefs->getloginPassword());
    }
    // Asked for the seeded veteran account: its credential comes filled in.
    const GameLaunch& launch = GameLaunch::current();
    // Comes after the stored values, so the launch settings win over them. Both settings are
    // needed; one alone leaves the stored account in place.
    if (launch.setting("veteran") == "true" && !launch.setting("veteran-credential").empty()) {
        id_->setText(kVeteranId);
        password_->setText(launch.setting("veteran-credential"));
    }

    // This button stays visible in both modes, so it toggles: a second press returns to login just
    // as the back button does.
    register_ = &button(look, "registerButton", "注册", [this] { setMode(!registerMode_); });
    login_ = &button(look, "loginButton", "登录", [this] { login(); });
    oneKey_ = &button(look, "oneKeyButton", "一键注册", [this] { oneKeyRegister(); });
    back_ = &button(look, "backButton", "返回", [this] { setMode(false); });
    register_->moveTo(kLoginLeftX, kButtonY);
    login_->moveTo(kLoginRightX, kButtonY);
    oneKey_->moveTo(kRegisterLeftX, kButtonY);
    back_->moveTo(kRegisterRightX, kButtonY);
    built_ = true;
    // Needs the title and all four buttons, so it comes after they are made.
    setMode(false);
    // Destroys the chain from inside its own completion, so PictureChain::next() must do nothing
    // more after calling done_.
    pictures_.reset();
}

void LoginWin::setMode(bool registerMode) {
    registerMode_ = registerMode;
    title_->setText(registerMode ? "注册" : "登录");
    login_->visible = !registerMode;
    oneKey_->visible = back_->visible = registerMode;
    // Only x changes; y was set once in build(). The button sits at 110 beside login, or at 220
    // between the two register-mode buttons.
    register_->x = registerMode ? kMiddleX : kLoginLeftX;
}

// Nothing is stored or published until both fields pass, so a refused attempt leaves the saved
// account and GameConst::UID as they were.
void LoginWin::login() {
    if (busy_) return;
    const std::string id = id_->text();
    const std::string password = password_->text();
    if (!acceptable(id) || !acceptable(password)) {
        // Both fields are overwritten even when only one was refused, so the player types both
        // again.
        id_->setText(kRefused);
        password_->setText(kRefused);
        return;
    }
    if (RoleDataer* prefs = GameConst::roledater.get()) {
        prefs->setloginid(id);
        prefs->setloginPassword(password);
    }
    GameConst::UID = password;
    // Set before done_ runs, so that an endBusy() called from within done_ is not undone here.
    busy_ = true;
    busyTimer_->reset();
    busyTimer_->start();
    if (done_) done_();
}

void LoginWin::endBusy() {
    busy_ = false;
    // The countdown is dropped together with the flag, so it cannot cut short the busy state of a
    // later login.
    busyTimer_->reset();
}

// Only fills the fields and returns to login mode; the pair is stored and used when the player
// presses login.
void LoginWin::oneKeyRegister() {
    Random& random = Loop::current().random();
    const std::string alphabet = kAlphabet;
    auto draw = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += alphabet[static_cast<std::size_t>(random.range(0, alphabet.size() - 1))];
        return s;
    };
    id_->setText(draw(kIdLength));
    password_->setText(draw(kPasswordLength));
    setMode(false);
}

}  // namespace orl::game
