// Ranking, mode-hub and treasure-hunt actions: read a ranking board or claim
// its reward, the mode hub's hints, currencies and team stats, and the hunt.

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Reach.h"
#include "protocol/socket/GameSocket.h"

namespace orl::game {

using reach::model;

namespace {
constexpr std::int32_t kRewardTaken = 10002;
constexpr const char* kRewardTakenText = "奖励已领取";
constexpr std::int32_t kNoSteelGlove = 3051, kHuntBagFull = 3052;
constexpr const char* kNoSteelGloveText = "钢铁手套不足";
constexpr const char* kHuntBagFullText = "背包已满，不能打策划了";
constexpr int kHuntLook = 0, kHuntSteelGlove = 2;

AnalyticsLink* analytics() {
    return GameConst::analyticsSend.host();
}

void showNotice(Reply& r, const char* text) {
    if (auto* main = r.engine().main().get()) main->showTishi(text);
}

Handler boardHandler(bool claim) {
    return [claim](Reply& r) {
        if (r.result() == kRewardTaken) showNotice(r, kRewardTakenText);
        if (r.result() != 0) return;
        auto& in = r.in();
        const std::int32_t rank = in.getInt();
        const std::string reward = in.readString();
        std::vector<PaihangBangData> rows;
        if (!claim) {
            const std::int32_t n = in.getInt();
            for (std::int32_t k = 0; k < n && !r.failed(); ++k) {
                in.recordBegin();
                PaihangBangData row;
                row.RankName = in.readString();
                row.RankRole = in.getInt();
                row.UserZL = in.getInt();
                row.VipLv = in.getInt();  // the wire sends the VIP level before the rank
                row.Score = in.getInt();
                in.recordEnd();
                rows.push_back(std::move(row));
            }
        }
        // A board cut short stores nothing: the screen asks again while needResend is up,
        // and the board and prize windows keep showing the last whole reply.
        if (auto* m = model(); m && !r.failed()) {
            m->myJiangli(reward);
            if (!claim) {
                m->myPaihang(rank);
                m->getTiantiPaihangDataBack(rows);
            }
        }
        r.complete();
    };
}
}  // namespace

void GameSocket::send_Action2018(Done done, const std::string& board) {
    ask(2018, {{"ranking", board}}, boardHandler(false), {std::move(done)}, true);
}

void GameSocket::send_Action2018_lingqu(Done done, const std::string& board, int rank) {
    ask(2018, {{"ranking", board}, {"score", std::to_string(rank)}}, boardHandler(true), {std::move(done)});
}

void GameSocket::send_Action2020(Done done) {
    ask(
        2020, {},
        [](Reply& r) {
            // Every result is read and answered: the hub shows what arrived.
            auto& in = r.in();
            ModeHubSummary s;
            // The wire order of the hints, by the mode id each belongs to.
            for (int mode : {0, 1, 3, 5, 4, 2}) s.hints[mode] = in.getInt();
            s.gold = in.getInt();
            s.diamonds = in.getInt();
            s.initiative = in.getInt();
            s.armour = in.getInt();
            s.dodge = in.getInt();
            s.superArmour = in.getInt();
            s.power = std::to_string(in.getInt());
            s.life = std::to_string(in.getInt());
            // A short reply stores nothing; the hub asks again while needResend is up.
            if (!r.failed())
                if (auto* m = model()) m->getYaosaiDateBackString(s);
            r.complete();
        },
        {std::move(done)}, true);
}

void GameSocket::send_Action3051(Done done, int useType) {
    const bool swipe = useType != kHuntLook;
    const bool steel = useType == kHuntSteelGlove;
    ask(
        3051, {{"IsLottery", std::to_string(useType)}},
        [swipe, steel](Reply& r) {
            if (r.result() == kNoSteelGlove) showNotice(r, kNoSteelGloveText);
            if (r.result() == kHuntBagFull) showNotice(r, kHuntBagFullText);
            if (r.result() != 0) return;
            if (swipe)
                if (auto* a = analytics()) a->xunbao(steel);
            auto& in = r.in();
            TreasureHuntSummary s;
            s.freeTries = in.getInt();
            s.steelGloves = in.getInt();
            s.awardId = in.readString();
            s.awardNum = in.readString();
            s.targetLife = in.getInt();
            // A hit cut short pays nothing: nothing is stored and the screen asks again.
            if (r.failed()) return;
            if (auto* m = model()) m->xunbaoString(s);
            r.complete();
        },
        {std::move(done)}, !swipe);
}

}  // namespace orl::game
