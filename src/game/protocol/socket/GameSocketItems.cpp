// Item actions: the shop, the gem workshop, team equipment and the bag.

#include <algorithm>
#include <climits>
#include <memory>

#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "protocol/socket/GameSocket.h"
#include "protocol/socket/SocketReach.h"

namespace orl::game {

namespace {
constexpr std::int32_t kDiamondsShort = 2017, kBagFull = 2018;
constexpr std::int32_t kGemsCrafted = 3050, kGemsShort = 3051;
constexpr std::int32_t kGearTop = 2031, kGearUpgraded = 2032, kGearShort = 2033;
constexpr std::int32_t kBagBusy = 10000, kBagRosterFull = 2006;
// Counts repeats, not requests: with 3, one bag action may send up to four requests before it
// gives up.
constexpr int kBagRetries = 3;
constexpr std::size_t kDroppedLead = 2;  // the goods lists of a bag reply carry two leading characters
constexpr const char* kDiamondsShortText = "您的钻石不足，请充值后再来";
constexpr const char* kBagFullText = "背包已满";
constexpr const char* kGemsShortText = "宝石不足";
constexpr const char* kGearTopText = "目前等级最高，无法继续升级";
constexpr const char* kGearShortText = "材料不足，不能升级";
constexpr const char* kGearUpgradedText = "升级成功";
constexpr const char* kBagRosterFullText = "伙伴已满！";

using reach::model;
AnalyticsLink* analytics() {
    return GameConst::analyticsSend.host();
}
void notice(Reply& r, const char* text) {
    if (auto* main = r.engine().main().get()) main->showTishi(text);
}

enum class ShopAsk { Enter, Refresh, Buy };
// Passed through bagAsk as an int, since this enum is local to the file and the member's
// declaration elsewhere cannot name it. Callers cast it in and bagAsk casts it back.
enum class BagAsk { Use, Open, Enter };

// The min keeps substr within the string, which would throw for a start beyond the end. "xx28"
// gives "28", while "x" and "" both give "".
std::string dropLead(const std::string& s) {
    return s.substr(std::min(kDroppedLead, s.size()));
}
}  // namespace

void GameSocket::send_Action2017(Done done, int refresh, const std::string& goodsId, int cost,
                                 const std::string& shopId) {
    Keys keys;
    if (refresh == 1) keys.emplace_back("Refresh", "1");
    if (!goodsId.empty()) keys.emplace_back("BuyWare", goodsId);
    if (!shopId.empty()) keys.emplace_back("ShopId", shopId);
    // A goods id outranks the refresh flag: with refresh 1 and a goods id both keys are sent, yet
    // the request counts as a purchase for the analytics. A shop id alone still counts as
    // entering.
    const ShopAsk kind = !goodsId.empty() ? ShopAsk::Buy : refresh == 1 ? ShopAsk::Refresh : ShopAsk::Enter;
    ask(
        2017, std::move(keys),
        [kind, goodsId, cost](Reply& r) {
            // Both refusals show their text and return before the body is read, so the shop
            // summary stays as it was and done is not completed.
            if (r.result() == kDiamondsShort || r.result() == kBagFull) {
                notice(r, r.result() == kDiamondsShort ? kDiamondsShortText : kBagFullText);
                return;
            }
            if (r.result() != 0) return;
            if (auto* a = analytics()) {
                if (kind == ShopAsk::Refresh) a->shopFresh();
                if (kind == ShopAsk::Buy) a->OnPurchase(goodsId, 1, cost);
            }
            auto& in = r.in();
            ShopSummary s;
            s.freshCost = in.getInt();
            s.diamonds = in.getInt();
            s.goodsIds = in.readString();
            s.prices = in.readString();
            s.buyLeft = in.readString();
            s.discounts = in.readString();
            s.shopIds = in.readString();
            s.flashTime = std::to_string(in.getInt());
            // A short reply leaves the model's shop untouched, but the request still completes.
            if (!r.failed())
                if (auto* m = model()) m->shopString(s);
            r.complete();
        },
        {std::move(done)}, kind == ShopAsk::Enter);
}

namespace {
// grade serves just the analytics report and is captured by value, because the returned handler
// runs after this function, and its reference parameter, are gone.
Handler gemHandler(bool enter, const std::string& grade) {
    return [enter, grade](Reply& r) {
        if (r.result() == kGemsShort) {
            notice(r, kGemsShortText);
            return;
        }
        // 0 and 3050 both carry the full gem state and are read the same way; whether something
        // was crafted is told by the byte below, not by the code.
        if (r.result() != 0 && r.result() != kGemsCrafted) return;
        auto& in = r.in();
        GemSummary s;
        for (auto& g : s.gems) g = in.getInt();
        s.gold = in.getInt();
        // The short circuit matters: when entering, the byte is not read at all. For a crafting
        // reply it is taken after the gold, and any value but 0 means crafted.
        s.crafted = !enter && in.getBYTE() != 0;
        if (!enter)
            if (auto* a = analytics()) a->hechengbaoshi(grade);
        if (!r.failed())
            if (auto* m = model()) m->getHechengDateBack(s);
        r.complete();
    };
}
}  // namespace

void GameSocket::send_Action2030_enter(Done done) {
    ask(2030, {}, gemHandler(true, ""), {std::move(done)}, true);
}

void GameSocket::send_Action2030_hecheng(Done done, const std::string& grade) {
    ask(2030, {{"GamLevel", grade}}, gemHandler(false, grade), {std::move(done)});
}

void GameSocket::send_Action2031(Done done, const std::string& option, bool upgrade) {
    Keys keys;
    // The Upgrade key is present just for an upgrade; its absence makes the same action a plain
    // look at the chosen option.
    if (upgrade) keys.emplace_back("Upgrade", "true");
    keys.emplace_back("options", option);
    ask(
        2031, std::move(keys),
        [option, upgrade](Reply& r) {
            const std::int32_t result = r.result();
            if (result == kGearTop || result == kGearShort) {
                notice(r, result == kGearTop ? kGearTopText : kGearShortText);
                return;
            }
            // 0 and 2032 share one body layout, so both go through the reads below, in wire order.
            // 2032 additionally shows the success text at the end.
            if (result != 0 && result != kGearUpgraded) return;
            if (result == 0 && upgrade)
                if (auto* a = analytics()) a->tuandui(option);
            auto& in = r.in();
            TeamGearSummary s;
            s.gold = in.getInt();
            s.diamonds = in.getInt();
            s.userZL = in.getInt();
            s.userXGL = in.getInt();
            s.userHJZ = in.getInt();
            s.userSBZ = in.getInt();  // the reply names it BTZ; the screens show it as dodge
            s.userBTZ = in.getInt();
            for (auto& g : s.gems) g = in.getInt();
            s.ZLLV = in.getInt();
            s.XGLV = in.getInt();
            s.HJLV = in.getInt();
            s.SBLV = in.getInt();
            s.BTLV = in.getInt();
            s.currentInfo = in.getInt();
            s.levelUpInfo = in.getInt();
            s.UpteamPackLV = in.getInt();
            // Summed in 64 bits and then clamped: two needs of 2,000,000,000 make 4,000,000,000,
            // which is stored as 2,147,483,647 instead of overflowing. The loop also stores each
            // need as it adds it.
            std::int64_t allGems = 0;
            for (auto& g : s.jewelNeed) allGems += (g = in.getInt());
            s.jewelneed = static_cast<std::int32_t>(std::clamp<std::int64_t>(allGems, INT32_MIN, INT32_MAX));
            s.levelUpCost = in.getInt();
            s.ZLmax = in.getInt();
            s.XGZmax = in.getInt();
            s.HJZmax = in.getInt();
            s.SBZmax = in.getInt();
            s.BTZmax = in.getInt();
            if (!r.failed())
                if (auto* m = model()) m->teamPackString(s);
            r.complete();
            // Shown after the completion, so the caller's done is handled before the notice is
            // raised.
            if (result == kGearUpgraded) notice(r, kGearUpgradedText);
        },
        {std::move(done)}, !upgrade);
}

// Common path of the 3053 requests. tries is a shared counter: each repeat and each fresh read
// hands on the same one, so the limit covers the whole chain started by one action. itemId and
// count are not sent from here; they go to the analytics.
void GameSocket::bagAsk(Keys keys, int kind, const std::string& itemId, const std::string& count, Done done,
                        std::shared_ptr<int> tries) {
    const auto ask3053 = static_cast<BagAsk>(kind);
    // The lambda must capture this copy and not done itself: done is moved into another argument
    // of the same call, and the order in which arguments are evaluated is not fixed.
    Done keep = done;  // for the fresh read that a reply without a count asks for
    ask(
        3053, std::move(keys),
        // The engine that holds this handler belongs to the facade, so `this` outlives it.
        [this, ask3053, itemId, count, keep, tries](Reply& r) {
            // A busy bag repeats the same request; a reply without a count reads the
            // bag afresh. Either only a few times, so that a server that keeps
            // answering so cannot hold the player behind the overlay.
            auto again = [&](bool sameRequest) {
                // With the repeats used up, the wait overlay is taken down and the net error
                // shown; done is not completed. The count rises before each new request, so *tries
                // of 0, 1 and 2 still send and 3 stops.
                if (*tries >= kBagRetries) {
                    if (auto* main = r.engine().main().get()) {
                        main->stopSocketWait();
                        main->showTishi(SessionEngine::kNetError);
                    }
                    return;
                }
                ++*tries;
                // A fresh read goes out without keys and as Enter, so a use or slot opening whose
                // reply was unusable is not requested a second time. Such an action is then not
                // reported to the analytics either, as the kind is now Enter.
                if (sameRequest)
                    r.sendAgain();
                else if (alive())
                    bagAsk({}, static_cast<int>(BagAsk::Enter), "", "", keep, tries);
            };
            if (r.result() == kBagBusy) {
                again(true);
                return;
            }
            if (r.result() == kBagRosterFull) {
                notice(r, kBagRosterFullText);
                return;
            }
            auto& in = r.in();
            BagSummary s;
            s.gainedRoleIds = in.readString();
            // A negative value stands for a reply without a count; 0 is accepted. The number just
            // decides whether to go on, as the slots have their own count further down.
            const std::int32_t packageNum = in.getInt();
            if (packageNum < 0) {
                again(false);
                return;
            }
            s.openSlots = in.getInt();
            s.usedGoodsIds = dropLead(in.readString());
            s.usedGoodsNums = dropLead(in.readString());
            const std::int32_t n = in.getInt();
            for (std::int32_t k = 0; k < n; ++k) {
                in.recordBegin();
                PackageData slot;
                slot.ItemID = in.getInt();
                slot.Num = in.getInt();
                slot.PackagePostion = in.getInt();
                in.recordEnd();
                s.slots.push_back(slot);
            }
            // Checked before the model is touched, so a bag cut short is never stored; the fresh
            // read takes its place, under the same limit.
            if (r.failed()) {
                again(false);
                return;
            }
            if (auto* m = model()) m->getPackageDateBack(s);
            if (auto* a = analytics()) {
                if (ask3053 == BagAsk::Use) a->OnUse(itemId, count);
                if (ask3053 == BagAsk::Open) a->packageopen();
            }
            r.complete();
        },
        {std::move(done)}, ask3053 == BagAsk::Enter);
}

void GameSocket::send_Action3053_enter(Done done) {
    // Every public 3053 call starts its own counter at 0, so the repeats of one action do not use
    // up those of another.
    bagAsk({}, static_cast<int>(BagAsk::Enter), "", "", std::move(done), std::make_shared<int>(0));
}

void GameSocket::send_Action3053_open(Done done) {
    bagAsk({{"Upgrade", "true"}}, static_cast<int>(BagAsk::Open), "", "", std::move(done), std::make_shared<int>(0));
}

void GameSocket::send_Action3053_use(Done done, int position, const std::string& itemId, const std::string& mode,
                                     const std::string& count) {
    // The server gets the position, the item and the mode. count is not among the keys; it is
    // passed along for the usage report.
    bagAsk({{"PackagePostion", std::to_string(position)}, {"ItemID", itemId}, {"ALL", mode}},
           static_cast<int>(BagAsk::Use), itemId, count, std::move(done), std::make_shared<int>(0));
}

void GameSocket::send_Action3053_useAll(Done done, const std::string& itemIds, const std::string& counts) {
    // The request carries nothing but the mode "2"; the ids and counts of the items serve the
    // usage report alone.
    bagAsk({{"ALL", "2"}}, static_cast<int>(BagAsk::Use), itemIds, counts, std::move(done), std::make_shared<int>(0));
}

}  // namespace orl::game
