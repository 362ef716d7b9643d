/*
 * Builds the role creation screen once its pictures have arrived, then runs it from button
 * presses. page_ ties the parts together: it decides which backdrop, title and hero are visible
 * and which template id start() sends. A valid name goes out through create_, and answered()
 * either shows the refusal or closes the screen and hands over to the main window. busy_ and its
 * timer keep a second request from going out meanwhile.
 */
#include "frame/CreateRoleWin.h"

#include "foundation/date/Lookups.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/RandomName.h"
#include "frame/FramePictures.h"
#include "platform/core/Text.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TextInput.h"
#include "platform/packs/MovieClip.h"
#include "platform/packs/PackManager.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/Paging.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
// The three heroes to choose from, one a page, numbered from 1.
constexpr int kPages = 3;
// Positions are for a 720 by 1280 screen, the size build() gives the backdrops. A Rect lists x, y,
// width and height.
constexpr Point kNameBg{160, 880};
constexpr Rect kNameField{190, 890, 340, 60};
constexpr Point kRandomButton{560, 884};
constexpr Point kStartButton{240, 1010};
constexpr Rect kErrorLine{40, 1180, 640, 44};
constexpr double kNameTop = 60;
constexpr Point kHero{360, 760};
constexpr double kHeroScale = 2;
constexpr double kLeftArrowX = 90, kRightArrowX = 630, kArrowY = 560;
constexpr double kPressedScale = 0.98;
constexpr double kNameSize = 36, kErrorSize = 32;
constexpr int kNameColour = 0x3A2410;
constexpr int kErrorColour = 0xFFE27A;
constexpr const char* kTooLong = "VANTREL_KVRP_CODE_6";
constexpr const char* kEmpty = "VANTREL_KVRP_CODE_7";
// The one answer that means success; answered() shows any other text to the player.
constexpr const char* kRight = "right";
// Read in this order: the backdrops of pages 3, 2, 1, the name field's backdrop,
// the names of pages 3, 2, 1, the random-name button and the start button.
const std::vector<std::string> kPictures = {
    "assets/createwin/herobg3.jpg",   "assets/createwin/herobg2.jpg",   "assets/createwin/herobg1.jpg",
    "assets/createwin/namebg.png",    "assets/createwin/heroname3.png", "assets/createwin/heroname2.png",
    "assets/createwin/heroname1.png", "assets/createwin/randBtn.png",   "assets/startbtn.png"};
}  // namespace

// Until the pictures arrive, name_, error_ and the page arrays hold null pointers, so nameField(),
// start() and the page methods may be used only once built() is true. The timer fires once and
// merely lifts the busy state; it does not withdraw the request.
CreateRoleWin::CreateRoleWin(Create create) : create_(std::move(create)) {
    name = "CreateRoleWin";
    busyTimer_ = &makeTimer(kBusyMs, 1, [this] { busy_ = false; });
    pictures_ = std::make_unique<PictureChain>(kPictures,
                                               whileAlive([this](std::vector<TexturePtr> t) { build(std::move(t)); }));
}

CreateRoleWin::~CreateRoleWin() = default;

// Returns a reference, so the empty text used before build() has to be a static that outlives the
// call.
const std::string& CreateRoleWin::errorText() const {
    static const std::string none;
    return error_ ? error_->text() : none;
}

// Expects nine textures in the order of kPictures; the indexes below depend on it.
void CreateRoleWin::build(std::vector<TexturePtr> t) {
    for (int p = 0; p < 3; ++p) {
        // The list runs from page 3 down to page 1, so the index is reversed: p = 0, page 1, takes
        // t[2], herobg1.jpg.
        auto& back = add<Image>(TextureRegion::whole(t[static_cast<std::size_t>(2 - p)]));
        back.setSize(720, 1280);
        back.name = "herobg" + std::to_string(p + 1);
        backdrops_[static_cast<std::size_t>(p)] = &back;
    }
    auto& nameBg = add<Image>(TextureRegion::whole(t[3]));
    nameBg.moveTo(kNameBg.x, kNameBg.y);
    for (int p = 0; p < 3; ++p) {
        // Reversed in the same way from 6: page 1 takes t[6] and page 3 takes t[4].
        auto& title = add<Image>(TextureRegion::whole(t[static_cast<std::size_t>(6 - p)]));
        // Centres the title whatever its width: one 400 wide starts at x = 160.
        title.moveTo((720 - title.drawWidth()) / 2, kNameTop);
        title.touchable = false;
        title.name = "heroname" + std::to_string(p + 1);
        names_[static_cast<std::size_t>(p)] = &title;
    }
    // name_ is still null here. The lambda reads it when pressed, by which time the field below
    // exists.
    auto& random =
        add<MyButton>(TextureRegion::whole(t[7]), whileAlive([this] { name_->setText(RandomName::getName()); }));
    random.name = "randBtn";
    random.setScaleWhenDown(kPressedScale);
    random.moveTo(kRandomButton.x, kRandomButton.y);

    auto& right = add<MyButton>(sharedTexture("leftbtnnormal"), whileAlive([this] { nextPage(); }));
    right.name = "rightArrow";
    right.setScaleWhenDown(kPressedScale);
    right.moveTo(kRightArrowX, kArrowY);
    auto& left = add<MyButton>(sharedTexture("leftbtnnormal"), whileAlive([this] { previousPage(); }));
    left.name = "leftArrow";
    left.setScaleWhenDown(kPressedScale);
    left.moveTo(kLeftArrowX, kArrowY);
    // The left arrow is the right one's mirror image.
    left.inner().scaleX = -1;
    // Mirroring makes the picture run left from its origin, so it is shifted right by its own
    // width to cover the same area as before.
    left.inner().x = left.image().drawWidth();
    right.inner().scaleX = 1;

    // Without the pack, or when it has no such clip, an empty node takes the hero's place, so
    // heroes_ holds no null for showPage() to trip over and the page can still be chosen.
    for (int p = 0; p < 3; ++p) {
        std::unique_ptr<MovieClip> clip;
        if (GameConst::packassets)
            clip = GameConst::packassets->buildMovieClip("mc_juese_" +
                                                         std::to_string(kTemplates[static_cast<std::size_t>(p)]));
        Node* hero = nullptr;
        if (clip) {
            clip->setScale(kHeroScale);
            clip->play("play");
            hero = &addChild(std::move(clip));
        } else {
            hero = &add<Node>();
        }
        hero->moveTo(kHero.x, kHero.y);
        hero->touchable = false;
        hero->name = "hero" + std::to_string(kTemplates[static_cast<std::size_t>(p)]);
        heroes_[static_cast<std::size_t>(p)] = hero;
    }

    TextFormat f;
    f.size = kNameSize;
    f.color = Color::rgb(kNameColour);
    f.align = TextFormat::Align::Center;
    f.valign = TextFormat::VAlign::Center;
    f.wrap = false;
    name_ = &add<TextInput>(kNameField.w, kNameField.h, f);
    name_->name = "roleName";
    name_->moveTo(kNameField.x, kNameField.y);
    // Starts with a random name, so the player can press start without typing.
    name_->setText(RandomName::getName());

    // Copies the name's format, so the error line keeps its centring and single line and differs
    // just in size and colour.
    TextFormat e = f;
    e.size = kErrorSize;
    e.color = Color::rgb(kErrorColour);
    error_ = &add<TextField>(kErrorLine.w, kErrorLine.h, "", e);
    error_->name = "createError";
    error_->moveTo(kErrorLine.x, kErrorLine.y);
    error_->touchable = false;

    auto& go = add<MyButton>(TextureRegion::whole(t[8]), whileAlive([this] { start(); }));
    go.name = "startbtn";
    go.moveTo(kStartButton.x, kStartButton.y);
    built_ = true;
    // Needs all three arrays filled; it hides the pages other than the current one, which were all
    // added visible.
    showPage();
    pictures_.reset();
}

void CreateRoleWin::showPage() {
    for (std::size_t i = 0; i < 3; ++i) {
        const bool on = static_cast<int>(i) + 1 == page_;
        backdrops_[i]->visible = names_[i]->visible = heroes_[i]->visible = on;
    }
}

// page_ has to stay within 1 to kPages, because start() uses page_ - 1 as an index into
// kTemplates.
void CreateRoleWin::nextPage() {
    page_ = turnPage(page_, 1, 1, kPages, true);
    showPage();
}

void CreateRoleWin::previousPage() {
    page_ = turnPage(page_, -1, 1, kPages, true);
    showPage();
}

// A name that is refused here sets no busy state, so the player can correct it and press again at
// once.
void CreateRoleWin::start() {
    if (busy_) return;
    const std::string name = name_->text();
    const std::size_t bytes = text::gbLength(name);
    if (name.empty()) {
        error_->setText(GetLanguageText::gettext(kEmpty));
        return;
    }
    // The limit applies to the length from gbLength(), not to the string's own size: 12 passes, 13
    // is refused.
    if (bytes > kMaxNameBytes) {
        error_->setText(GetLanguageText::gettext(kTooLong));
        return;
    }
    if (!create_) return;
    // Marked busy before create_ is called: if the answer came inside that call, setting it
    // afterwards would leave the screen busy with nothing pending.
    busy_ = true;
    busyTimer_->reset();
    busyTimer_->start();
    // Page 2 sends kTemplates[1], which is 406. An answer that comes after the screen has gone is
    // dropped by whileAlive.
    create_(name, kTemplates[static_cast<std::size_t>(page_ - 1)],
            whileAlive([this](const std::string& result) { answered(result); }));
}

// Resets the timer along with the flag, so a countdown left from this request cannot lift the busy
// state of a later one.
void CreateRoleWin::endBusy() {
    busy_ = false;
    busyTimer_->reset();
}

// An answer later than ten seconds still counts: the timer has freed the button by then, but a
// late success closes the screen all the same.
void CreateRoleWin::answered(const std::string& result) {
    endBusy();
    if (result != kRight) {
        error_->setText(result);
        return;
    }
    // disPose() takes this screen away, so the code after it uses the local pointer and no member.
    MainWin* main = GameConst::mainwin.get();
    disPose();
    if (main) main->afterLogin();
}

}  // namespace orl::game
