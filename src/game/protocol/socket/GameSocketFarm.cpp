// Farm actions: the player's own farm (enter, plant, harvest), with the farms
// the player may raid and the log of raids suffered, and another player's farm
// (visit, and the raid of one plot).

#include <ctime>

#include "foundation/date/GameDate.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Reach.h"
#include "platform/core/Text.h"
#include "protocol/socket/BattleReplyBlock.h"
#include "protocol/socket/GameSocket.h"

namespace orl::game {

using reach::model;

namespace {
constexpr std::size_t kPlots = 6;
constexpr std::int32_t kRaidGuarded = 39981, kRaidNoReward = 39982, kRaidNoTree = 2011;
constexpr const char* kRaidGuardedText = "抢夺资源超过保护上限";
constexpr const char* kRaidNoTreeText = "抢夺出错，该玩家没种树";
constexpr const char* kListSep = "=";
constexpr const char* kFieldSep = ",";

enum class FarmForm { Harvest = 0, Plant = 1, Enter = 2 };

AnalyticsLink* analytics() {
    return GameConst::analyticsSend.host();
}

// One plot as a farm reply carries it; only the summary built from it is kept.
struct FarmData {
    std::int32_t SoilID = 0, SoilLV = 0, Treetype = 0, TreeNum = 0, qiang = 0, OverTreeNum = 0;
    std::string TreeTime, OverTime, qiangUser;
};

// The plots of a reply; cut when the list ends before the count it declared.
struct Plots {
    std::vector<FarmData> list;
    bool cut = false;
};

Plots readPlots(CNetReader& in, bool withRaider) {
    Plots plots;
    const std::int32_t n = in.getInt();
    for (std::int32_t k = 0; k < n; ++k) {
        // A record that has not even its size left: the list was cut short.
        if (in.position() > in.size() || in.size() - in.position() < 4) {
            plots.cut = true;
            break;
        }
        in.recordBegin();
        FarmData p;
        p.SoilID = in.getInt();
        p.SoilLV = in.getInt();
        p.Treetype = in.getInt();
        p.TreeNum = in.getInt();
        p.qiang = in.getInt();
        p.OverTreeNum = in.getInt();
        p.TreeTime = in.readString();
        p.OverTime = in.readString();
        if (withRaider && p.qiang != 0) p.qiangUser = in.readString();
        in.recordEnd();
        plots.list.push_back(std::move(p));
    }
    return plots;
}

FarmSummary summarise(std::vector<FarmData> plots, const std::string& serverNow, bool ownFarm) {
    FarmSummary s;
    s.raided = !plots.empty() && plots.back().qiang != 0 ? 1 : 0;
    s.serverTime = farmTimeMs(serverNow);
    for (std::size_t i = plots.size(); i < kPlots; ++i) {
        FarmData empty;
        empty.SoilID = static_cast<std::int32_t>(i) + 1;
        plots.push_back(empty);
    }
    for (std::size_t i = 0; i < kPlots; ++i) {
        const FarmData& p = plots[i];
        s.plots.push_back(FarmPlot{p.SoilLV, p.Treetype == 0 ? 0 : farmTimeMs(p.TreeTime), p.Treetype,
                                   ownFarm ? p.OverTreeNum : p.TreeNum});
    }
    return s;
}

// The four parallel "=" lists of the farms to raid, without the player's own.
RaidTargets raidTargets(const std::string& ids, const std::string& roles, const std::string& powers,
                        const std::string& names, const std::string& ownId, const std::string& ownName) {
    const auto idList = text::split(ids, kListSep);
    const auto roleList = text::split(roles, kListSep);
    const auto powerList = text::split(powers, kListSep);
    const auto nameList = text::split(names, kListSep);
    RaidTargets out;
    for (std::size_t i = 0; i < idList.size(); ++i) {
        RaidTarget t{idList[i], text::at(roleList, i), text::at(powerList, i), text::at(nameList, i)};
        if (t.userId.empty()) continue;  // the separator after the last entry
        if (t.userId == ownId || t.name == ownName) continue;
        out.push_back(std::move(t));
    }
    return out;
}

// The raid log: entries joined by "=" (the reply adds one character at the end,
// which may take several bytes), each entry's six fields joined by ",".
RaidLog raidLog(std::string log) {
    if (!log.empty()) log = text::leftChars(log, text::charLength(log) - 1);
    RaidLog out;
    if (log.empty()) return out;
    for (const std::string& entry : text::split(log, kListSep)) {
        if (entry.empty()) continue;
        const auto f = text::split(entry, kFieldSep);
        out.push_back(RaidLogEntry{text::at(f, 0), text::at(f, 1), text::at(f, 2), text::at(f, 3), text::at(f, 4),
                                   text::at(f, 5)});
    }
    return out;
}

Handler ownFarmHandler(FarmForm form, int treeType, std::string ownId) {
    return [form, treeType, ownId = std::move(ownId)](Reply& r) {
        if (r.result() != 0) return;
        auto& in = r.in();
        const std::string ids = in.readString();
        const std::string roles = in.readString();
        const std::string powers = in.readString();
        const std::string names = in.readString();
        const std::string log = in.readString();
        auto plots = readPlots(in, true);
        const std::string serverNow = in.readString();
        if (plots.cut) r.readError();
        // A farm cut short is not stored; the screen asks again while needResend is up.
        if (auto* m = model(); m && !r.failed() && !plots.cut) {
            m->getFarmQiangduo(raidTargets(ids, roles, powers, names, ownId, m->getRoleName()));
            m->initFarmQiangduo(ownId);
            m->qiangduoData(raidLog(log));
            m->getFarmDateBack(summarise(std::move(plots.list), serverNow, true));
        }
        if (auto* a = analytics()) {
            if (form == FarmForm::Harvest) a->nongchangshouhuo(treeType);
            if (form == FarmForm::Plant) a->nongchangzhongzhi(treeType);
        }
        r.complete();
    };
}
}  // namespace

void GameSocket::send_Action2011_enter(Done done) {
    ask(2011, {{"SoilID", "0"}}, ownFarmHandler(FarmForm::Enter, 0, userid), {std::move(done)}, true);
}

void GameSocket::send_Action2011_addTree(Done done, int plot, int treeType) {
    ask(2011, {{"SoilID", std::to_string(plot)}, {"Treetype", std::to_string(treeType)}},
        ownFarmHandler(FarmForm::Plant, treeType, userid), {std::move(done)});
}

void GameSocket::send_Action2011_get(Done done, int plot, int treeType) {
    ask(2011, {{"SoilID", std::to_string(plot)}, {"Over", "true"}}, ownFarmHandler(FarmForm::Harvest, treeType, userid),
        {std::move(done)});
}

namespace {
// The refusals that both forms of another player's farm share; true when the
// reply carries a farm or a battle.
bool otherFarmAnswered(Reply& r) {
    const std::int32_t code = r.result();
    if (code == 0 || code == kRaidNoReward) return true;
    auto* main = r.engine().main().get();
    if (code == kRaidGuarded && main) main->showTishi(kRaidGuardedText);
    if (code == kRaidNoTree && main) main->showTishi(kRaidNoTreeText);
    return false;
}
}  // namespace

void GameSocket::send_Action3002_enter(Done done, const std::string& ownerId) {
    ask(
        3002, {{"DrUserID", ownerId}},
        [](Reply& r) {
            if (!otherFarmAnswered(r)) return;
            auto& in = r.in();
            const std::string serverNow = in.readString();
            auto plots = readPlots(in, false);
            if (plots.cut) r.readError();
            if (auto* m = model(); m && !r.failed() && !plots.cut)
                m->getFarmDateBack(summarise(std::move(plots.list), serverNow, false));
            r.complete();
        },
        {std::move(done)}, true);
}

void GameSocket::send_Action3002_battle(Done done, const std::string& ownerId, const std::string& plot, int treeType) {
    ask(3002, {{"DrUserID", ownerId}, {"SoilID", plot}},
        [plot, treeType](Reply& r) {
            if (!otherFarmAnswered(r)) return;
            auto& in = r.in();
            const BattleReplyBlock block = BattleReplyBlock::read(in);
            const std::int32_t amount = block.IsWin ? in.getInt() : 0;
            // A short fight plays nothing: no playback of a battle that never was.
            if (!block.wonRead || r.failed()) {
                r.readError();
                return;
            }
            if (block.IsWin) {
                if (auto* a = analytics()) a->nongchangqiangduo(treeType, plot, amount);
                GameConst::nowBossGoodsNums = std::to_string(amount);
            }
            block.handOver();
            if (r.result() == kRaidNoReward) {
                GameConst::nowBossGoodsIds.clear();
                GameConst::nowBossGoodsNums.clear();
            }
            r.complete();
        },
        {std::move(done)});
}

}  // namespace orl::game
