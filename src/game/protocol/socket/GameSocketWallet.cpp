// The wallet's actions: the account refresh, VIP gifts, the recharge credit and
// the changes the client states itself; and the farm's set-up after a role creation.

#include <memory>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "foundation/tools/Reach.h"
#include "platform/core/Text.h"
#include "protocol/socket/GameSocket.h"

namespace orl::game {

using reach::model;

namespace {
constexpr std::int32_t kBagFull = 2000;
// The one claim type that must also name a VIP level.
constexpr int kClaimVipPackage = 2;
constexpr const char* kBagFullText = "背包已满，请清理后再领取";

// Holds the reply until it has been read to the end, so that a cut one cannot leave the model half
// updated.
struct AccountRefresh {
    std::int64_t gold = 0;
    std::int32_t diamonds = 0, vipLv = 0, vipExp = 0, medals = 0, wood = 0, soul = 0, stones = 0, flashStones = 0;
    std::int32_t gems[5] = {};
    std::int32_t maxDeployed = 0;
};
}  // namespace

// Done runs after a refusal or a cut reply too, with the model left as it was.
void GameSocket::send_Action2120(Done done) {
    ask(
        2120, {},
        [](Reply& r) {
            if (r.result() == 0) {
                auto& in = r.in();
                AccountRefresh a;
                // The only 64-bit field. Reading it as 32 bits would shift all the fields after
                // it.
                a.gold = in.getInt64();
                a.diamonds = in.getInt();
                a.vipLv = in.getInt();
                a.vipExp = in.getInt();
                a.medals = in.getInt();
                a.wood = in.getInt();
                a.soul = in.getInt();
                a.stones = in.getInt();
                a.flashStones = in.getInt();
                // The order matters: gems[0] goes to setPlayerGam1 and gems[4] to setPlayerGam5.
                for (auto& g : a.gems) g = in.getInt();
                // Read and dropped to keep the place; without it maxDeployed would take this
                // value.
                in.getInt();
                a.maxDeployed = in.getInt();
                auto* m = model();
                // Tested after the last read, so that a failure in any field counts.
                if (m && !r.failed()) {
                    // Gold arrives with 64 bits but is stored through a 32-bit value, hence the
                    // narrowing.
                    m->setPlayerGold(text::saturate32(a.gold));
                    m->setPlayerZuanshi(a.diamonds);
                    m->setViplv(a.vipLv);
                    m->setVipExp(a.vipExp);
                    m->setPlayerXunzhang(a.medals);
                    m->setPlayerMucai(a.wood);
                    m->setPlayerHunjie(a.soul);
                    m->setPlayerStone(a.stones);
                    m->setPlayerFlashStone(a.flashStones);
                    m->setPlayerGam1(a.gems[0]);
                    m->setPlayerGam2(a.gems[1]);
                    m->setPlayerGam3(a.gems[2]);
                    m->setPlayerGam4(a.gems[3]);
                    m->setPlayerGam5(a.gems[4]);
                    m->setMaxpartner(a.maxDeployed);
                }
            }
            r.complete();
        },
        {std::move(done)}, true);
}

namespace {
// Reads the answer to the look and to a claim alike, since both bring the full gift state. Done
// runs only when that state was read whole; a full bag shows its notice instead.
void onVipGifts(Reply& r) {
    if (r.result() == kBagFull) {
        if (auto* main = r.engine().main().get()) main->showTishi(kBagFullText);
        return;
    }
    auto& in = r.in();
    VipGiftState s;
    s.level = in.getInt();
    s.exp = in.getInt();
    s.claimedPackages = in.readString();
    s.todayBox = in.getInt();
    s.goods = in.readString();
    s.nums = in.readString();
    // Only a reply read whole changes the flags, so a cut reply never shows a box as claimed.
    if (r.failed()) return;
    // The model is updated before the completion, so done can redraw from it.
    if (auto* m = model()) m->vipdata(s);
    r.complete();
}
}  // namespace

void GameSocket::send_Action9102(Done done) {
    ask(9102, {}, onVipGifts, {std::move(done)}, true);
}

// Type 2 with level "5" sends Get=2 and GetLV=5. With another type only Get is sent and vipLevel
// is ignored.
void GameSocket::send_Action9102_lingqu(Done done, int type, const std::string& vipLevel) {
    Keys keys{{"Get", std::to_string(type)}};
    if (type == kClaimVipPackage) keys.emplace_back("GetLV", vipLevel);
    ask(9102, std::move(keys), onVipGifts, {std::move(done)});
}

namespace {
// The handler fills the answer that the completion then hands on; a request sent
// again shares both.
Handler creditReader(const std::shared_ptr<RechargeCredit>& credit) {
    // Completes without looking at the result, so the receiver has to judge by the success text.
    return [credit](Reply& r) {
        credit->success = r.in().readString();
        credit->record = r.in().readString();
        credit->goldget = r.in().readString();
        r.complete();
    };
}

Completion creditCompletion(const std::shared_ptr<RechargeCredit>& credit,
                            std::function<void(const RechargeCredit&)> done) {
    // Reads the credit when it is called, not when it is built; at this point the fields are still
    // empty.
    return {[credit, done = std::move(done)] {
        if (done) done(*credit);
    }};
}

// Lets the two text variants below reuse the typed requests; an empty done is accepted.
std::function<void(const RechargeCredit&)> asText(std::function<void(const std::string&)> done) {
    return [done = std::move(done)](const RechargeCredit& c) {
        if (done) done(c.text());
    };
}
}  // namespace

// Naming an item in the Recharge key makes this the claim. It leaves out the trailing true that
// the question below passes.
void GameSocket::claimRecharge(const std::string& itemCode, std::function<void(const RechargeCredit&)> done) {
    auto credit = std::make_shared<RechargeCredit>();
    ask(9997, {{"Recharge", itemCode}}, creditReader(credit), creditCompletion(credit, std::move(done)));
}

// The same action without a key, read in the same way.
void GameSocket::askRechargeCredit(std::function<void(const RechargeCredit&)> done) {
    auto credit = std::make_shared<RechargeCredit>();
    ask(9997, {}, creditReader(credit), creditCompletion(credit, std::move(done)), true);
}

void GameSocket::send_Action9997(const std::string& itemCode, DoneText done) {
    claimRecharge(itemCode, asText(std::move(done)));
}

void GameSocket::send_Action9997_search(DoneText done) {
    askRechargeCredit(asText(std::move(done)));
}

// States all eight amounts in one request, zeros included. The medals travel under the key
// ScoreNum.
void GameSocket::kouChugoods(std::int32_t gam1, std::int32_t gam2, std::int32_t gam3, std::int32_t gam4,
                             std::int32_t gam5, std::int32_t wood, std::int32_t medals, std::int32_t soul, Done done) {
    ask(10000,
        {{"Userid", userid},
         {"gam1", std::to_string(gam1)},
         {"gam2", std::to_string(gam2)},
         {"gam3", std::to_string(gam3)},
         {"gam4", std::to_string(gam4)},
         {"gam5", std::to_string(gam5)},
         {"wood", std::to_string(wood)},
         {"ScoreNum", std::to_string(medals)},
         {"soul", std::to_string(soul)}},
        [](Reply& r) { r.complete(); }, {std::move(done)});
}

void GameSocket::send_Action10000() {
    ask(10000, {{"Userid", userid}, {"usergold", "99999"}, {"gamecoin", "9999999"}}, [](Reply&) {});
}

void GameSocket::send_Action_setVipLv(int level) {
    // The handler does nothing but is not empty, so the engine still announces the action as
    // answered, which it does not do for a request without a handler.
    ask(10000, {{"Userid", userid}, {"VipLv", std::to_string(level)}}, [](Reply&) {});
}

void GameSocket::send_Action_addGam(int grade, std::int32_t amount) {
    // Only gam1 to gam5 exist as keys; a grade outside that range sends nothing.
    if (grade < 1 || grade > 5) return;
    // Grade 3 and amount 20 send gam3=20.
    ask(10000, {{"Userid", userid}, {"gam" + std::to_string(grade), std::to_string(amount)}}, [](Reply&) {});
}

// The second request leaves only after the first is answered, whatever result that answer carries.
void GameSocket::send_Action2010() {
    // The farm's set-up is followed by a first look at the arena, so that the new
    // player's opponents are drawn; nobody waits for either reply.
    ask(2010, {}, [this](Reply&) { send_Action2012_enter([] {}); });
}

}  // namespace orl::game
