/*
 * Fills the members tab once the server has answered, and offers the actions that the player's
 * rank allows on the chosen member. The constructor sends the request and its reply calls build,
 * which makes the scrolling rows, the detail panel and two buttons. A tap on a row leads to
 * showMember, which fills the panel and stores an action for each button; press later reads that
 * stored action. The player's own entry is shown first.
 */
#include "screens/guild/Chengyuan.h"

#include <cmath>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/GameSound.h"
#include "platform/core/Log.h"
#include "protocol/socket/GameSocket.h"
#include "screens/guild/GonghuiPositions.h"
#include "screens/guild/MemberPanel.h"
#include "uicontrol/MyButton.h"
#include "uicontrol/PartnerBaidi.h"

namespace orl::game {

namespace {
constexpr std::array<double, 5> kColumnX = {16, 200, 320, 450, 560};
constexpr std::array<double, 5> kColumnW = {180, 116, 126, 106, 150};
constexpr std::array<const char*, 5> kHeaders = {"玩家", "职位", "战力", "贡献", "上次登录"};
constexpr std::array<const char*, 4> kActionLabels = {"踢出公会", "退出公会", "变更职位", "转让公会"};
constexpr Rect kButton{556, 0, 140, 60};
// 48 + 698 + 4 = 750: the panel and its buttons start just below the list window.
constexpr double kPanelTop = Chengyuan::kHeader + Chengyuan::kWindow + 4;
}  // namespace

// The row keeps its own copy of the record and hands that copy to onTap, so it doesn't depend on
// the list it was built from.
ChengyuanBanner::ChengyuanBanner(const ChengyuanData& record, std::function<void(const ChengyuanData&)> onTap)
    : record_(record) {
    name = "ChengyuanBanner";
    add<PartnerBaidi>(720, kH, "baidi2");
    const std::string texts[5] = {record.nickname, guild::GuildPosition::name(record.Position, record.Position),
                                  std::to_string(record.UserZl), std::to_string(record.offer), record.CreateDate};
    for (std::size_t c = 0; c < 5; ++c)
        columns_[c] = &guild::label(*this, Rect{kColumnX[c], 0, kColumnW[c], kH}, texts[c], 22, guild::kInk);
    listen(touch(), [this, fn = std::move(onTap)](TouchEvent& e) {
        if (e.phase == TouchEvent::Phase::Began) {
            if (GameSound* sound = GameConst::gameSound.get()) sound->playEffect("buttondown");
            beganY_ = e.global.y;
        }
        // Just the vertical distance counts, since the list scrolls that way; a finger that has
        // dragged the list does not also choose a member.
        if (e.phase == TouchEvent::Phase::Ended && std::abs(e.global.y - beganY_) < guild::kTapSlop && fn) fn(record_);
    });
}

// The column runs from 0 to 4, in the order of kHeaders, and isn't checked.
std::string ChengyuanBanner::columnText(int column) const {
    return columns_[static_cast<std::size_t>(column)]->text();
}

// Until the reply comes, the list, panel and button pointers are null. Check built() before using
// list(), panel(), button(), buttonLabel() or showMember(). Without a socket the tab stays
// unbuilt.
Chengyuan::Chengyuan(Node& addSpr) : BasicPanel(addSpr) {
    name = "Chengyuan";
    if (GameSocket* socket = GameConst::socket.get()) socket->send_Action2102(whileAlive([this] { build(); }));
}

void Chengyuan::build() {
    // A repeated reply must not lay a second set of rows over the first.
    if (built_) return;
    built_ = true;
    add<PartnerBaidi>(720, kHeader, PartnerBaidi::MENGBAN).alpha = PartnerBaidi::kPlainDim;
    for (std::size_t c = 0; c < kHeaders.size(); ++c)
        guild::label(*this, Rect{kColumnX[c], 0, kColumnW[c], kHeader}, kHeaders[c], 24, guild::kCream,
                     TextFormat::Align::Left, true);
    auto& window = add<Node>();
    window.y = kHeader;
    window.setClipRect(Rect{0, 0, 720, kWindow});
    list_ = &window.add<Node>();
    list_->name = "Chengyuan.list";
    SocketData* m = guild::model();
    const std::vector<ChengyuanData> members = m ? m->getGonghuiChenyuanArr() : std::vector<ChengyuanData>{};
    // An unseen rectangle gives the list a touch area in the gaps of 13 between rows and below a
    // short list. Nine members need 630 and get the window's 698; twelve get 840.
    list_->add<ColorRect>(720, std::max(kWindow, kPitch * static_cast<double>(members.size())), Color::rgb(0, 0));
    for (std::size_t i = 0; i < members.size(); ++i) {
        auto& row =
            list_->add<ChengyuanBanner>(members[i], whileAlive([this](const ChengyuanData& d) { showMember(d); }));
        row.y = kPitch * static_cast<double>(i);
        rows_.push_back(&row);
    }
    // The content ends at the bottom of the last row, without the gap after it: twelve rows give
    // 11 * 70 + 57 = 827, which is 129 more than the window shows.
    drag_ = guild::verticalDrag(*this, *list_, kWindow,
                                [this] { return rows_.empty() ? 0.0 : rows_.back()->y + ChengyuanBanner::kH; });

    panel_ = &add<MemberPanel>();
    panel_->moveTo(10, kPanelTop);
    // The buttons stand at y 770 and 846. Their captions are separate labels, because showMember
    // changes them with the action.
    for (std::size_t b = 0; b < 2; ++b) {
        auto& button = guild::captionButton(
            *this, "easybtnup", "", [this, b] { press(static_cast<int>(b)); },
            Rect{kButton.x, kPanelTop + 20 + 76 * static_cast<double>(b), kButton.w, kButton.h});
        button.name = "Chengyuan.button" + std::to_string(b + 1);
        labels_[b] = &guild::label(*this, Rect{button.x, button.y, kButton.w, kButton.h}, "", 24, guild::kWhite,
                                   TextFormat::Align::Center, true);
        labels_[b]->filters = {Filter::dropShadow(Color::rgb(guild::kInk), 1, 1, 0, 1.5)};
        buttons_[b] = &button;
    }
    // This call also sets button1Tpye_, whose initial zeros would read as KICK. With no own entry,
    // the empty record clears the panel and hides both buttons.
    if (const ChengyuanData* own = ownEntry())
        showMember(*own);
    else
        showMember(ChengyuanData{});
}

// Searched anew on each call; callers use the result at once and don't keep it. Null means no
// model, or no member with the player's id.
const ChengyuanData* Chengyuan::ownEntry() const {
    SocketData* m = guild::model();
    if (!m) return nullptr;
    for (const auto& c : m->getGonghuiChenyuanArr())
        if (c.userid == GameConst::userid) return &c;
    return nullptr;
}

void Chengyuan::showMember(const ChengyuanData& member) {
    panel_->show({member.GuildRoleID, member.nickname, std::to_string(member.UserZl),
                  guild::GuildPosition::name(member.Position, ""), std::to_string(member.offer), member.CreateDate});
    const ChengyuanData* own = ownEntry();
    const std::string& mine = guild::myGuild().UserPosition;
    std::array<int, 2> types = {-1, -1};
    // The own entry is tested first, so the player gets one button, to transfer the guild as
    // leader or to leave it otherwise. For others, a leader gets both actions, and a vice leader
    // gets them for everyone but the leader. Any other rank gets none, and neither does a record
    // without an id.
    if (own && member.userid == own->userid) {
        types[0] = own->Position == guild::GuildPosition::LEADER ? TRANSFER : LEAVE;
    } else if (!member.userid.empty() &&
               (mine == guild::GuildPosition::LEADER ||
                (mine == guild::GuildPosition::VICE_LEADER && member.Position != guild::GuildPosition::LEADER))) {
        types = {POSITION, KICK};
    }
    // An action of -1 hides the button and its label together and must not be used as an index
    // into kActionLabels.
    for (std::size_t b = 0; b < 2; ++b) {
        button1Tpye_[b] = types[b];
        buttons_[b]->visible = labels_[b]->visible = types[b] >= 0;
        labels_[b]->setText(types[b] >= 0 ? kActionLabels[static_cast<std::size_t>(types[b])] : "");
    }
}

std::string Chengyuan::buttonLabel(int button) const {
    const auto b = static_cast<std::size_t>(button);
    return buttons_[b]->visible ? labels_[b]->text() : std::string();
}

void Chengyuan::press(int button) {
    // None of these has a request: the windows show, the confirmations only close.
    switch (button1Tpye_[static_cast<std::size_t>(button)]) {
        case KICK:
            popup<GonghuiSureWin>("是否将玩家某某踢出公会？", [] { log::debug("removing a member has no request"); });
            break;
        case LEAVE:
            popup<GonghuiSureWin>("是否退出公会某某公会？", [] { log::debug("leaving a guild has no request"); });
            break;
        case POSITION:
            popup<RenMingWin>("");
            break;
        case TRANSFER:
            popup<GonghuiZhuanrang>("");
            break;
        default:
            break;
    }
}

}  // namespace orl::game
