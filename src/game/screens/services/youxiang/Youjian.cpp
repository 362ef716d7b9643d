/*
 * Builds one mailbox row from layered images and labels, all placed in the row's own coordinates.
 * The constructor does the whole layout and keeps the mail id, the title and the open callback,
 * which open() later hands that id and title. The row has no tap handler of its own, so its owner
 * decides when it is opened.
 */
#include "screens/services/youxiang/Youjian.h"

#include "platform/display/Image.h"
#include "screens/services/ServiceArt.h"
#include "uicontrol/PartnerBaidi.h"
#include "uicontrol/SharedTextures.h"

namespace orl::game {

namespace {
constexpr double kIconCell = 96, kIconInset = 12;
constexpr double kTextLeft = 124;
}  // namespace

Youjian::Youjian(bool read, bool attached, std::int32_t mailId, const std::string& title, const std::string& time,
                 std::function<void(std::int32_t, const std::string&)> onOpen)
    : id_(mailId), title_(title), onOpen_(std::move(onOpen)) {
    name = "Youjian" + std::to_string(mailId);
    add<PartnerBaidi>(kWidth, kHeight, "baidi2");
    add<Image>(sharedTexture("partnermovbg")).setSize(kIconCell, kIconCell);
    childAt(numChildren() - 1)->moveTo(kIconInset, kIconInset);
    auto& icon = add<Image>(sharedTexture("youxiang"));
    // The icon is 96 - 16 = 80 wide, and the offset of 8 centres it in its cell.
    icon.setSize(kIconCell - 16, kIconCell - 16);
    icon.moveTo(kIconInset + 8, kIconInset + 8);
    TextFormat tf = services::format(28, 0x4A3020);
    tf.wrap = false;
    tf.bold = true;
    services::label(*this, {kTextLeft, 14, kWidth - kTextLeft - 20, 36}, title, tf);
    TextFormat af = services::format(22, attached ? 0x2D722D : 0x7A6A55);
    af.wrap = false;
    attachment_ = &services::label(*this, {kTextLeft, 56, 220, 30}, attached ? "附件：可领取" : "附件：无", af);
    TextFormat timeFormat = services::format(20, 0x8A7A65, TextFormat::Align::Right);
    timeFormat.wrap = false;
    services::label(*this, {kWidth - 230, 82, 210, 28}, time, timeFormat);
    // Every row shows the dot: the list does not say which mails were read.
    auto& dot = add<Image>(sharedTexture("infotishi"));
    dot.moveTo(kIconInset + kIconCell - 22, kIconInset - 8);
    dot.visible = !read;
    dot.touchable = false;
    // Only child 0, the background, takes touches, so the icon and labels never become touch
    // targets. This loop has to stay last, because a child added after it would be missed.
    for (int i = 0; i < numChildren(); ++i) childAt(i)->touchable = i == 0;
}

const std::string& Youjian::attachmentText() const {
    return attachment_->text();
}

}  // namespace orl::game
