/*
 * Plays a sequence of gains on one picture and one text field: show() fills them for the current
 * step, and each finished touch moves on until close(). The gains are read from the player model
 * once, in the constructor, which also fixes the number of steps. Steps 1 and 2 are gold and
 * experience; from step 3 on, the step picks an entry of items_.
 */
#include "screens/expedition/mainpanel/LixianShow.h"

#include <algorithm>

#include "foundation/date/Lookups.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "foundation/tools/RoleDataer.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/packs/MovieClip.h"
#include "uicontrol/DialogFrame.h"
#include "uicontrol/ExpeditionArt.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr int kRimColour = 0x3a2418;
constexpr double kRimBlur = 2, kRimStrength = 4;
constexpr double kScreenW = 720, kScreenH = 1280;
constexpr Point kEffectAt{360, 560};
constexpr Point kTitleAt{360, 300};
constexpr Point kPictureCentre{360, 560};
constexpr double kPictureSize = 140;
constexpr Rect kAmount{60, 680, 600, 60};
constexpr Rect kHint{60, 1000, 600, 40};
constexpr const char* kGoldPicture = "1117";
constexpr const char* kExpPicture = "1213";
}  // namespace

// Repeated ids in the items text merge in order of first appearance: "[5,7,5]" lists 5 with count
// 2, then 7 with count 1. The extra entry is appended on its own, without merging.
std::vector<LixianShow::Item> LixianShow::itemsOf(const std::string& itemsText, const std::string& extra) {
    std::vector<Item> items;
    if (text::charLength(itemsText) > 1) {
        // One framing character at each end.
        auto chars = text::decodeUtf8(itemsText);
        // The length test above guarantees two characters, so size - 2 cannot wrap round. Decoding
        // first makes the cut count characters, not bytes.
        const std::string inner = text::encodeUtf8(std::u32string_view(chars).substr(1, chars.size() - 2));
        for (const auto& id : text::split(inner, ",")) {
            auto it = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.goodsId == id; });
            if (it != items.end()) {
                it->count += 1;
            } else if (text::toInt(id) == kMonthCardGoods) {
                items.push_back({id, "月卡领取:" + FindOut::getGoodsName(id), kMonthCardCount});
            } else {
                items.push_back({id, FindOut::getGoodsName(id), 1});
            }
        }
    }
    // The shortest usable entry, such as "5,2", has three characters: an id, a comma and a count.
    if (text::charLength(extra) > 2) {
        const auto parts = text::split(extra, ",");
        const std::string id = text::at(parts, 0);
        items.push_back({id, FindOut::getGoodsName(id), text::toInt64(text::at(parts, 1))});
    }
    return items;
}

LixianShow::LixianShow(std::function<void()> showGonggao) : showGonggao_(std::move(showGonggao)) {
    name = "LixianShow";
    if (SocketData* data = GameConst::socketData.get()) {
        gold_ = data->getLixianGold();
        exp_ = data->getLixianExp();
        items_ = itemsOf(data->getLixianGoods(), data->get60Goods());
    }
    // Gold and experience take a step even when they are zero; four items make the last step 6.
    lastStep_ = 2 + static_cast<int>(items_.size());

    dialog::addDim(*this, kDimAlpha, dialog::DimTouches::Pass);
    // The clip may be unavailable; effect_ then stays null and show() skips it.
    if (auto clip = expedition::effectClip("mc_texiao_opennew")) {
        clip->setLoop(false);
        clip->moveTo(kEffectAt.x, kEffectAt.y);
        effect_ = &static_cast<MovieClip&>(addChild(std::move(clip)));
    }
    auto& title = add<Image>(sharedTexture("lixian"));
    title.moveTo(kTitleAt.x - title.drawWidth() / 2, kTitleAt.y - title.drawHeight() / 2);
    picture_ = &add<Image>();
    TextFormat f;
    f.size = 34;
    f.bold = true;
    f.font = "title";
    f.color = Color::rgb(0xFFE680);
    f.align = TextFormat::Align::Center;
    f.wrap = false;
    amount_ = &add<TextField>(kAmount.w, kAmount.h, "", f);
    amount_->moveTo(kAmount.x, kAmount.y);
    // A dark rim keeps the gold lettering readable over any ground.
    amount_->filters = {Filter::glow(Color::rgb(kRimColour), kRimBlur, kRimBlur, kRimStrength)};
    TextFormat hint = f;
    hint.size = 22;
    hint.font = "main";
    hint.bold = false;
    hint.color = Color::rgb(0xF3DFB8);
    add<TextField>(kHint.w, kHint.h, "点击屏幕继续", hint).moveTo(kHint.x, kHint.y);
    // Child 0 is the dim, added first. This loop must follow the last add, or a later child could
    // catch the touch.
    for (int i = 1; i < numChildren(); ++i) childAt(i)->touchable = false;
    // The dim takes every touch; one that ends anywhere goes on.
    listen(touch(), [this](TouchEvent& e) {
        if (e.phase != TouchEvent::Phase::Ended) return;
        // The step is raised before the test, so show() only sees steps up to lastStep_ and its
        // index into items_ stays in range.
        if (++step_ > lastStep_)
            close();
        else
            show();
    });
    // step_ starts at 1, so the gold appears without a touch.
    show();
}

const std::string& LixianShow::amountText() const {
    return amount_->text();
}

void LixianShow::show() {
    std::string text;
    if (step_ == 1) {
        pictureName_ = kGoldPicture;
        text = "金钱:" + std::to_string(gold_);
    } else if (step_ == 2) {
        pictureName_ = kExpPicture;
        text = "经验:" + std::to_string(exp_);
    } else {
        // Step 3 shows index 0.
        const Item& item = items_[static_cast<std::size_t>(step_ - 3)];
        pictureName_ = item.goodsId;
        text = item.name + "X" + std::to_string(item.count);
    }
    picture_->setTexture(sharedTexture(pictureName_));
    // Each picture is brought to the same 140 px square, whatever its own size; centred on (360,
    // 560), its corner is at (290, 490).
    picture_->setSize(kPictureSize, kPictureSize);
    picture_->moveTo(kPictureCentre.x - kPictureSize / 2, kPictureCentre.y - kPictureSize / 2);
    amount_->setText(text);
    if (GameSound* sound = GameConst::gameSound.get()) sound->playEffect("get");
    if (effect_) effect_->play(1);
}

void LixianShow::close() {
    // The callback is copied out first because disPose ends this object's use; the rest of the
    // method works on locals and globals.
    auto gonggao = showGonggao_;
    disPose();
    RoleDataer* prefs = GameConst::roledater.get();
    if (!prefs) return;
    // Only the day of the month is compared.
    if (prefs->getLastGonggaoday() != prefs->today()) {
        // The day is stored before the callback runs, and also when there is none.
        prefs->setLastGonggaoday();
        if (gonggao) gonggao();
    }
}

}  // namespace orl::game
