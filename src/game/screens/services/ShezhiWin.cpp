/*
 * Builds the settings dialog and works its switches. The constructor lays out the children and
 * sets both ticks from the current state; after that a touch on a box runs musicTouched or
 * danmuTouched, and the exchange button runs exchange. The visible flags of the ticks are what
 * musicTicked and danmuTicked report, so each handler has to bring its tick in line with the state
 * it changed. Shared objects are looked up through GameConst at the moment of use and checked for
 * null.
 */
#include "screens/services/ShezhiWin.h"

#include "foundation/date/SocketData.h"
#include "foundation/tools/ChatPieces.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "foundation/tools/RoleDataer.h"
#include "foundation/tools/ScreenHosts.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/TextInput.h"
#include "protocol/socket/GameSocket.h"
#include "screens/services/ServiceArt.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr Rect kFrame{60, 380, 600, 520};
constexpr double kLabelSize = 30;
// The switch row (two labels of about 60 px, each 30 px before its box) and the
// exchange row (input, 20 px, button) both stand centred in the frame.
constexpr Rect kMusicLabel{196, 500, 90, 50};
constexpr Point kMusicBoxAt{286, 500};
constexpr Rect kDanmuLabel{386, 500, 90, 50};
constexpr Point kDanmuBoxAt{476, 500};
constexpr Point kNoticeAt{250, 600};
constexpr Rect kInputBack{115, 730, 320, 64};
// Stands inside kInputBack with equal margins, 115 + 10 = 125 across and 730 + 7 = 737 down, so
// the two rectangles have to move together.
constexpr Rect kInput{125, 737, 300, 50};
constexpr Point kExchangeAt{455, 726};
constexpr Rect kHint{115, 810, 490, 40};
// Both the drawn size of the frame and the area endsOn accepts, which keeps what is seen and what
// reacts the same.
constexpr double kBoxSize = 48;

// Null while there is no main panel, so callers must be ready for a missing layer.
DanmuLayer* danmu() {
    MainPanelHost* panel = GameConst::mainPanel.host();
    return panel ? panel->danmuLayer() : nullptr;
}

// Returns the box and hands its tick back through the reference. The box has no listener of its
// own; the dialog's touch listener measures against it.
Node& checkBox(Node& parent, Point at, Image*& tick) {
    auto& box = parent.add<Node>();
    box.moveTo(at.x, at.y);
    auto& frame = box.add<Image>(sharedTexture("kuang"));
    frame.setSize(kBoxSize, kBoxSize);
    tick = &box.add<Image>(sharedTexture("gou"));
    tick->moveTo(2, -6);
    tick->touchable = false;
    return box;
}

// Whether a touch ended on the box's frame.
bool endsOn(const Node& box, Point global) {
    // Measured in the box's own coordinates, edges included: a touch that lands at local (24, 20)
    // counts, one at (54, 20) is past 48 and does not.
    const Point p = box.globalToLocal(global);
    return p.x >= 0 && p.y >= 0 && p.x <= kBoxSize && p.y <= kBoxSize;
}
}  // namespace

ShezhiWin::ShezhiWin() {
    name = "ShezhiWin";
    services::dialogFrame(*this, kFrame, "设置", whileAlive([this] { disPose(); }));
    const TextFormat label = services::format(kLabelSize, 0x5A3A1E);
    services::label(*this, kMusicLabel, "音乐", label);
    musicBox_ = &checkBox(*this, kMusicBoxAt, musicTick_);
    musicBox_->name = "musicBox";
    services::label(*this, kDanmuLabel, "弹幕", label);
    danmuBox_ = &checkBox(*this, kDanmuBoxAt, danmuTick_);
    danmuBox_->name = "danmuBox";
    // A box works its switch on a touch that ends on it, wherever the touch began.
    listen(touch(), [this](TouchEvent& e) {
        if (e.phase != TouchEvent::Phase::Ended) return;
        if (endsOn(*musicBox_, e.global)) musicTouched();
        if (endsOn(*danmuBox_, e.global)) danmuTouched();
    });
    notice_ = &add<MyButton>("chakangonggao", whileAlive([] {
                                 if (MainPanelHost* panel = GameConst::mainPanel.host()) panel->showGonggao();
                             }));
    notice_->name = "chakangonggao";
    notice_->moveTo(kNoticeAt.x, kNoticeAt.y);

    add<PartnerBaidi>(kInputBack.w, kInputBack.h, "inputbg").moveTo(kInputBack.x, kInputBack.y);
    TextFormat f = services::format(28, 0x3A2418);
    f.wrap = false;
    f.valign = TextFormat::VAlign::Center;
    input_ = &add<TextInput>(kInput.w, kInput.h, f);
    input_->name = "giftInput";
    input_->moveTo(kInput.x, kInput.y);
    input_->setAllowed("a-zA-Z0-9");
    input_->setText(kStartText);  // content, not a placeholder
    exchange_ = &add<MyButton>("duihuanbtn", whileAlive([this] { exchange(); }));
    exchange_->name = "duihuanbtn";
    exchange_->moveTo(kExchangeAt.x, kExchangeAt.y);
    services::label(*this, kHint, "兑换码由8位字母或数字组成", services::format(22, 0x8A6A45));

    RoleDataer* prefs = GameConst::roledater.get();
    // Without stored settings the music shows as on; without a bullet-comment layer that switch
    // shows as off.
    musicTick_->visible = prefs ? prefs->isSoundOpen() : true;
    DanmuLayer* layer = danmu();
    danmuTick_->visible = layer ? layer->isopen() : false;
}

bool ShezhiWin::musicTicked() const {
    return musicTick_->visible;
}

bool ShezhiWin::danmuTicked() const {
    return danmuTick_->visible;
}

// The new value is the opposite of GameConst::isSoundOpen, not of the tick, which only follows it.
// The click effect is requested before the sound is opened or closed.
void ShezhiWin::musicTouched() {
    GameSound* sound = GameConst::gameSound.get();
    if (sound) sound->playEffect("buttondown");
    if (RoleDataer* prefs = GameConst::roledater.get()) prefs->setSoundOpen();
    const bool on = !GameConst::isSoundOpen;
    GameConst::isSoundOpen = on;
    musicTick_->visible = on;
    if (sound) {
        if (on)
            sound->openSound();
        else
            sound->closeSound();
    }
}

void ShezhiWin::danmuTouched() {
    DanmuLayer* layer = danmu();
    if (!layer) return;
    layer->setDanmuState();
    if (GameSound* sound = GameConst::gameSound.get()) sound->playEffect("buttondown");
    // Read back from the layer rather than flipped here, so the tick shows what the layer really
    // did.
    danmuTick_->visible = layer->isopen();
}

// The length is counted in characters, not bytes. The start text has five, so a tap with the field
// untouched shows kBadLength and sends nothing.
void ShezhiWin::exchange() {
    const std::string code = input_->text();
    if (text::charLength(code) != kCodeLength) {
        if (MainWin* main = GameConst::mainwin.get()) main->showTishi(kBadLength);
        return;
    }
    GameSocket* socket = GameConst::socket.get();
    if (!socket) return;
    socket->exchangeGiftCode(whileAlive([](const GrantedGoods& goods) {
                                 // A missing SocketData skips only the bookkeeping; the granted
                                 // goods are still shown.
                                 if (SocketData* data = GameConst::socketData.get())
                                     data->giftCodeString(goods.ids, goods.nums);
                                 services::showGoods(goods.ids, goods.nums);
                             }),
                             code);
}

}  // namespace orl::game
