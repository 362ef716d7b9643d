// The player model's account: the login summary, currencies and the income tick.
#include "foundation/date/GameVocabulary.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"
#include "platform/core/Timer.h"

namespace orl::game {

using text::addSat;

// Only creates the income timer; getRoleDateBack starts it once a login summary has arrived. The
// callback captures this, so it must not run after the model is gone.
SocketData::SocketData() {
    income_ = &makeTimer(kIncomePeriodMs, 0, [this] { onIncomeTick(); });
}

SocketData::~SocketData() {
    // Runs in the destructor body, while the members are still alive.
    endLife();
}

void SocketData::getRoleDateBack(const LoginSummary& summary) {
    login_ = summary;
    if (auto* analytics = GameConst::analyticsSend.host()) analytics->setAccountName(summary.userName);
    // A negative coin count leaves the gold as it is, so income counted locally is kept; zero is a
    // real balance and is taken.
    if (summary.GameCoin >= 0) gold_ = summary.GameCoin;
    diamonds_ = summary.usegold;
    nowMap = summary.UserMapID;
    // Once a top bar has set the rate, the summary keeps it to the current map's.
    if (incomeRateSet_) incomeRate_ = summary.MapGameCoin;
    // Summaries can arrive more than once, so a timer that is already running is left alone.
    if (!income_->running()) income_->start();
    power_ = summary.rolezhanli;
}

void SocketData::nextMaxMap() {
    login_.MapMax = addSat(login_.MapMax, 1);
}

// Turns the "#" separators of the login's id text into commas: "11#12" becomes "11,12".
std::string SocketData::getNowbattleids() const {
    return text::replaceAll(login_.RoleId, "#", ",");
}

// Keeps the pair and its text form in step: partner 12 at level 30 is also stored as "12,30".
// getLvupRoleDateBack does the same starting from the text.
void SocketData::setLevelUp(LevelUp note) {
    levelUp_ = note;
    lvupNote_ = std::to_string(note.partner) + "," + std::to_string(note.level);
}

void SocketData::getLvupRoleDateBack(const std::string& note) {
    const auto parts = text::split(note, ",");
    lvupNote_ = note;
    levelUp_ = {text::intAt(parts, 0), text::intAt(parts, 1)};
}

std::int32_t SocketData::getPartenerbattlenum() const {
    return static_cast<std::int32_t>(text::split(login_.RoleId, "#").size());
}

// A negative level means it is not known yet. That case sends a request with a callback that does
// nothing, and the stored value is returned as it stands, so callers must expect a negative
// result.
std::int32_t SocketData::getViplv() {
    if (login_.VipLv < 0) {
        if (auto* link = GameConst::socket.host()) link->send_Action2120(&SocketData::doNothing);
    }
    return login_.VipLv;
}

// Zero and negative levels are ignored, so they cannot overwrite a known level.
void SocketData::setViplv(std::int32_t level) {
    if (level > 0) login_.VipLv = level;
}

void SocketData::setmapgold(std::int32_t perSecond) {
    incomeRate_ = perSecond;
    // From here on getRoleDateBack also updates the rate, from the summary's MapGameCoin.
    incomeRateSet_ = true;
}

bool SocketData::incomeRunning() const {
    return income_->running();
}

void SocketData::onIncomeTick() {
    gold_ = addSat(gold_, incomeRate_);
}

void SocketData::addPlayerGold(std::int64_t delta) {
    // The sum is made in 64 bits so that it can be tested before it is narrowed. A spend larger
    // than the balance changes nothing: 100 gold with a delta of -150 stays 100.
    const std::int64_t next = static_cast<std::int64_t>(gold_) + delta;
    if (next >= 0) gold_ = text::saturate32(next);
}
void SocketData::addPlayerZuanhi(std::int64_t d) {
    diamonds_ = addSat(diamonds_, d);
}
void SocketData::addPlayerXunzhang(std::int64_t d) {
    medals_ = addSat(medals_, d);
}
void SocketData::addPlayerMucai(std::int64_t d) {
    wood_ = addSat(wood_, d);
}
void SocketData::addPlayerStone(std::int64_t d) {
    stones_ = addSat(stones_, d);
}
void SocketData::addPlayerFlashStone(std::int64_t d) {
    flashStones_ = addSat(flashStones_, d);
}
void SocketData::addPlayerHunjie(std::int64_t d) {
    soulRings_ = addSat(soulRings_, d);
}
void SocketData::addPlayerGam1(std::int64_t d) {
    gems_[0] = addSat(gems_[0], d);
}
void SocketData::addPlayerGam2(std::int64_t d) {
    gems_[1] = addSat(gems_[1], d);
}
void SocketData::addPlayerGam3(std::int64_t d) {
    gems_[2] = addSat(gems_[2], d);
}
void SocketData::addPlayerGam4(std::int64_t d) {
    gems_[3] = addSat(gems_[3], d);
}
void SocketData::addPlayerGam5(std::int64_t d) {
    gems_[4] = addSat(gems_[4], d);
}
void SocketData::addPlayerLuoyangchan(std::int64_t d) {
    shovels_ = addSat(shovels_, d);
}

// Returns true when the id is a currency, whether or not the balance moved, and false for other
// goods, which are left to the caller.
bool SocketData::addCurrencyGoods(int goodsId, std::int64_t count) {
    if (goodsId >= CurrencyGoods::kGem1 && goodsId <= CurrencyGoods::kGem5) {
        // Gem ids must be consecutive, since the distance from kGem1 is the index: kGem1 uses
        // gems_[0] and kGem1 + 2 uses gems_[2].
        gems_[goodsId - CurrencyGoods::kGem1] = addSat(gems_[goodsId - CurrencyGoods::kGem1], count);
        return true;
    }
    switch (goodsId) {
        case CurrencyGoods::kHeroStones:
            addPlayerStone(count);
            return true;
        case CurrencyGoods::kSoulRings:
            addPlayerHunjie(count);
            return true;
        case CurrencyGoods::kDiamonds:
            addPlayerZuanhi(count);
            return true;
        case CurrencyGoods::kGold:
            addPlayerGold(count);
            return true;
        case CurrencyGoods::kMedals:
            addPlayerXunzhang(count);
            return true;
        case CurrencyGoods::kWood:
            addPlayerMucai(count);
            return true;
        case CurrencyGoods::kFlashStones:
            addPlayerFlashStone(count);
            return true;
        case CurrencyGoods::kShovels:
            addPlayerLuoyangchan(count);
            return true;
        default:
            return false;
    }
}

}  // namespace orl::game
