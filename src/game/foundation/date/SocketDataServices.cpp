// The player model's player services: events, VIP, mail, sign-in, gift codes and chat.
#include "foundation/date/GameVocabulary.h"
#include "foundation/date/Lookups.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"

namespace orl::game {

namespace {
constexpr int kMainScreen = 0;
constexpr std::size_t kGoodsIdChars = 4;
constexpr std::size_t kTemplateIdChars = 3;
constexpr const char* kPlayerWord = "玩家 ";

// The last n characters of s, or "" when it is shorter.
std::string lastChars(const std::u32string& s, std::size_t n) {
    // Characters are counted on the decoded text because one Chinese character takes three bytes
    // in UTF-8. Without the length test, s.size() - n would wrap around and substr would throw.
    return s.size() < n ? "" : text::encodeUtf8(s.substr(s.size() - n));
}
}  // namespace

void SocketData::activyData(const std::string& claimable, const std::string& claimed) {
    activyAward_ = claimable;
    activyAwardOver_ = claimed;
}

void SocketData::vipdata(const VipGiftState& s) {
    vip_ = s;
    // A level of 0 or less leaves the login summary's level as it was; the experience is copied
    // whatever its value.
    if (s.level > 0) login_.VipLv = s.level;
    login_.VipExp = s.exp;
}

void SocketData::addVipExp(std::int64_t d) {
    vip_.exp = text::addSat(vip_.exp, d);
}

std::int32_t SocketData::getVipExp() {
    // A negative total sends action 2120 if there is a link and is then set to 0, so the next call
    // returns 0 without sending again.
    if (vip_.exp < 0) {
        if (auto* link = GameConst::socket.host()) link->send_Action2120(&SocketData::doNothing);
        vip_.exp = 0;
    }
    return vip_.exp;
}

void SocketData::getQiandaoDateBack(std::int32_t signedToday, std::int32_t daysSigned) {
    signedToday_ = signedToday;
    daysSigned_ = daysSigned;
}

void SocketData::giftCodeString(const std::string& goodsIds, const std::string& goodsNums) {
    giftIds_ = goodsIds;
    giftNums_ = goodsNums;
}

void SocketData::addLiaotian() {
    auto* link = GameConst::socket.host();
    if (!link) return;
    link->addLiaotian(whileAlive([this](std::vector<TalkingInfoData>& lines) { getLiaotianString(lines); }));
}

std::string SocketData::systemLineText(const std::string& content) {
    const std::u32string chars = text::decodeUtf8(content);
    std::string rest = content;
    std::string name;
    const std::string goods = lastChars(chars, kGoodsIdChars);
    const std::string role = lastChars(chars, kTemplateIdChars);
    // The four-character tail is tried first; three characters count as a role id only when those
    // four give no number above 0. "A1001" keeps "A" and looks up goods 1001. When neither tail is
    // an id, the whole content stays and the name is empty.
    if (!goods.empty() && text::toInt(goods) > 0) {
        name = FindOut::getGoodsName(goods);
        rest = text::encodeUtf8(chars.substr(0, chars.size() - kGoodsIdChars));
    } else if (!role.empty() && text::toInt(role) > 0) {
        name = FindOut::getRoleName(role);
        rest = text::encodeUtf8(chars.substr(0, chars.size() - kTemplateIdChars));
    }
    return kPlayerWord + rest + " " + name;
}

void SocketData::getLiaotianString(std::vector<TalkingInfoData>& lines) {
    if (lines.empty()) return;
    std::vector<std::string> texts;
    std::vector<int> colours, types;
    auto* root = GameConst::mainwin.get();
    for (auto& line : lines) {
        if (line.ChatType == TalkingInfoData::kPlayerLine) {
            // The three lists grow together, so one index gives a comment's text, colour and type.
            texts.push_back(line.Content);
            colours.push_back(DanmuColourClass::of(line.FromUserVip));
            types.push_back(line.ChatType);
        } else if (line.ChatType == TalkingInfoData::kSystemLine) {
            line.Content = systemLineText(line.Content);
            if (root) root->setTishiBar(line.Content, true);
        }
        // Lines of every type are kept, and a system line has already been rewritten here, so the
        // history holds its finished text.
        GameConst::talkingArr.push_back(line);
    }
    // On another screen the lines only join the history, and no bullet comments are handed over.
    if (root && root->nowPanel() == kMainScreen) {
        if (auto* panel = GameConst::mainPanel.host()) {
            panel->setDanmuArr(texts, colours, types);
            panel->addTalk();
        }
    }
}

}  // namespace orl::game
