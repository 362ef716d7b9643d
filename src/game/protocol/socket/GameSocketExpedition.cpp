// Expedition actions: moving to another map (1010) and playing a story entry of
// the current map, which may be a fight (3001).

#include "foundation/date/SocketData.h"
#include "foundation/tools/BattleSceneType.h"
#include "foundation/tools/GameConst.h"
#include "protocol/socket/BattleReplyBlock.h"
#include "protocol/socket/GameSocket.h"

namespace orl::game {

namespace {
constexpr std::int32_t kStoryAgain = 10000, kBagFull = 10001;
constexpr std::int32_t kStoryFight = 3001, kStoryFightToo = 2999;
// GameCoin, then ItemID1 and Num1 to ItemID3 and Num3.
constexpr int kRewardFieldsOnWin = 7;
constexpr const char* kBagFullText = "背包不足，请先清空背包再进行剧情";

// "28,29," gives "28#29", as the summary keeps the open-story list.
std::string openList(const std::string& ids) {
    std::string t = ids;
    if (!t.empty() && t.back() == ',') t.pop_back();
    for (char& ch : t)
        if (ch == ',') ch = '#';
    return t;
}
}  // namespace

void GameSocket::send_Action1010(int map, std::function<void()> done) {
    ask(1010, {{"MapID", std::to_string(map)}},
        [map](Reply& r) {
            const std::string Task1 = r.in().readString();
            // A reply without its body moves nothing and does not complete; the
            // engine has raised needResend.
            if (r.failed()) return;
            if (auto* analytics = GameConst::analyticsSend.host()) analytics->entermap(map);
            if (auto* m = GameConst::socketData.get()) m->setJuqingFinish(openList(Task1));
            r.complete();
        },
        {std::move(done)});
}

void GameSocket::send_Action3001(int taskId, std::function<void(bool)> done) {
    Completion c;
    c.flag = std::move(done);
    ask(
        3001, {{"TaskID", std::to_string(taskId)}},
        [taskId](Reply& r) {
            const std::int32_t result = r.result();
            if (result == kStoryAgain) return;
            if (result == kBagFull) {
                r.complete(false);
                if (MainWin* main = GameConst::mainwin.get()) main->showTishi(kBagFullText);
                return;
            }
            // The completion comes first: the dialog closes before any playback opens.
            r.complete(true);
            if (result != kStoryFight && result != kStoryFightToo) return;
            auto& in = r.in();
            const BattleReplyBlock block = BattleReplyBlock::read(in);
            // A fight cut short, or without its win flag, is no defeat: nothing is
            // stored or played, and needResend asks the screen for the state again.
            if (!block.wonRead) r.readError();
            if (r.failed() || !block.wonRead) return;
            if (auto* analytics = GameConst::analyticsSend.host()) analytics->mapbattle(taskId, block.IsWin);
            // Gold and items of a win: the result screen credits the story table's rewards instead.
            if (block.IsWin)
                for (int k = 0; k < kRewardFieldsOnWin; ++k) in.getInt();
            block.handOver();
            if (MainWin* main = GameConst::mainwin.get()) main->LoadingBattleAssets(BattleSceneType::kPlayback);
        },
        std::move(c));
}

}  // namespace orl::game
