// The tavern and the hero-stone exchange: the tavern's prices, a draw, the
// exchange's offers and an exchange.

#include "foundation/date/GameVocabulary.h"
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"
#include "platform/core/Text.h"
#include "protocol/socket/GameSocket.h"
#include "protocol/socket/SocketReach.h"

namespace orl::game {

namespace {
constexpr std::int32_t kRecruitPoor = 2007, kRosterFull = 2006;
constexpr std::int32_t kNoBody = -117;  // the reader's value past the end of a reply
constexpr const char* kRecruitPoorText = "资源不足，不能招募";
constexpr const char* kRosterFullText = "最多只能拥有70个伙伴哟";
constexpr const char* kExchangeFullText = "伙伴已满";
constexpr const char* kFailed = "failed";
// Four tiers of three slots: entries 0 to 2 belong to tier 0 and entries 9 to 11 to tier 3.
constexpr std::size_t kExchangeSlots = 12, kSlotsPerTier = 3;

using reach::model;
// May be null, so callers test the pointer before they report anything.
AnalyticsLink* analytics() {
    return GameConst::analyticsSend.host();
}
void notice(Reply& r, const char* text) {
    if (auto* main = r.engine().main().get()) main->showTishi(text);
}

// The seven fields of the tavern reply.
struct TavernReply {
    std::int32_t coin1 = 0, coin10 = 0, heroStones = 0, scoreNum = 0;
    std::string roleall;
};
// Takes the fields in wire order. It does not test for a short reply itself; r.failed() tells that
// once the reading is done.
TavernReply readTavern(CNetReader& in) {
    TavernReply t;
    t.coin1 = in.getInt();
    t.coin10 = in.getInt();
    // The two pay values are dropped but must still be read, or roleall would start at the wrong
    // place.
    in.getInt();  // pay1
    in.getInt();  // pay10
    t.roleall = in.readString();
    t.heroStones = in.getInt();
    t.scoreNum = in.getInt();
    return t;
}

// Taken for each empty slot entry of one tier, open otherwise (also for an entry that is missing).
OfferMarks takenFlags(const std::vector<std::string>& slots, std::size_t tier) {
    OfferMarks marks;
    for (std::size_t k = 0; k < kSlotsPerTier && k < marks.taken.size(); ++k) {
        // Tier 2 starts at entry 6, so its k of 1 looks at entry 7.
        const std::size_t at = tier * kSlotsPerTier + k;
        // The range test comes first, so an entry past the end is never indexed. Entries "7", ""
        // and "9" of tier 0 give open, taken, open.
        marks.taken[k] = at < slots.size() && slots[at].empty();
    }
    return marks;
}

// A refused exchange gives back the stones the screen took and opens its offer again.
void giveBack(bool exchange, int templateId, int slot, int price) {
    // A plain look (exchange false) took no stones, so there is nothing to undo.
    SocketData* m = model();
    if (!exchange || !m) return;
    // The template id picks the currency: from kFirstFlashGold upwards the price goes back as
    // flash stones, below it as ordinary ones.
    if (templateId >= PartnerTier::kFirstFlashGold)
        m->addPlayerFlashStone(price);
    else
        m->addPlayerStone(price);
    m->unduihuan(templateId, slot);
}

// Serves both the plain look and the exchange. Both refusals return before the completion, so the
// caller's done does not run for them.
void onExchange(Reply& r, bool exchange, int templateId, int slot, int price) {
    if (r.result() == kRosterFull) {
        notice(r, kExchangeFullText);
        giveBack(exchange, templateId, slot, price);
        return;
    }
    auto& in = r.in();
    ExchangeSummary s;
    // Read alone and tested first: an answer without a body is a refusal too, and shows only as
    // the end-of-reply value here.
    s.heroStones = in.getInt();
    if (s.heroStones == kNoBody) {
        notice(r, kExchangeFullText);
        giveBack(exchange, templateId, slot, price);
        return;
    }
    s.flashStones = in.getInt();
    const std::string slotText = in.readString();
    s.lanIds = in.readString();
    s.ziIds = in.readString();
    s.jinIds = in.readString();
    s.shanJinIds = in.readString();
    s.commonTimes = in.getInt();
    s.flashTimes = in.getInt();
    if (exchange)
        if (auto* a = analytics()) a->duihuan(templateId, price);
    auto slots = text::split(slotText, ",");
    // Only ever shortens the list. Fourteen entries are cut to twelve, while five stay five and
    // the missing ones count as open.
    slots.resize(std::min(slots.size(), kExchangeSlots));
    s.lanTypes = takenFlags(slots, 0);
    s.ziTypes = takenFlags(slots, 1);
    s.jinTypes = takenFlags(slots, 2);
    s.shanJinTypes = takenFlags(slots, 3);
    // A short reply stores nothing; the exchange screen asks again while needResend is up.
    if (!r.failed())
        if (auto* m = model()) m->duihuanString(s);
    // Runs after a short reply as well, so done must not take it for granted that the model has
    // changed.
    r.complete();
}
}  // namespace

// Asks with coin and gold both 0. The trailing true is passed by the two requests here that only
// look; the draw and the exchange leave it out.
void GameSocket::send_Action2007(Done done) {
    ask(
        2007, {{"coin", "0"}, {"gold", "0"}},
        [](Reply& r) {
            const TavernReply t = readTavern(r.in());
            if (!r.failed())
                if (auto* m = model()) m->zhaomuString(RecruitSummary{t.coin1, t.coin10, t.heroStones, t.scoreNum});
            r.complete();
        },
        {std::move(done)}, true);
}

// The answer reaches done as one text: "failed" for a refusal, else four parts joined by "#".
void GameSocket::send_Action2007_zhaomu(DoneText done, int coin, int gold, int price) {
    // Worked out now and captured, because the handler runs only when the reply arrives.
    const int kind = RecruitKind::of(coin, gold);
    Completion c;
    // Only the text form is filled, so the handler has to finish with complete(text); a bare
    // complete() would call nobody.
    c.text = std::move(done);
    ask(
        2007, {{"coin", std::to_string(coin)}, {"gold", std::to_string(gold)}},
        [kind, price](Reply& r) {
            if (r.result() == kRecruitPoor || r.result() == kRosterFull) {
                notice(r, r.result() == kRecruitPoor ? kRecruitPoorText : kRosterFullText);
                r.complete(std::string(kFailed));
                return;
            }
            if (r.result() != 0) {
                // A refusal the tavern does not know: it still gets its price back.
                r.complete(std::string(kFailed));
                return;
            }
            if (auto* a = analytics()) a->zhaomu(kind, price);
            TavernReply t = readTavern(r.in());
            // Drops one closing comma, so "3,5," becomes "3,5". The empty test must come first,
            // since back() needs a character.
            if (!t.roleall.empty() && t.roleall.back() == ',') t.roleall.pop_back();
            if (auto* a = analytics()) a->zhaomuget(kind, t.roleall);
            // Prices 100 and 900, roleall "3,5" and a scoreNum of 40 give "100#900#3,5#40".
            r.complete(std::to_string(t.coin1) + "#" + std::to_string(t.coin10) + "#" + t.roleall + "#" +
                       std::to_string(t.scoreNum));
        },
        std::move(c));
}

void GameSocket::send_Action2008(Done done) {
    ask(
        2008, {}, [](Reply& r) { onExchange(r, false, 0, 0, 0); }, {std::move(done)}, true);
}

// The price is not sent. It travels with the handler for the refund after a refusal and for the
// analytics report.
void GameSocket::send_Action2008_duihuan(Done done, int templateId, int slot, int price) {
    ask(2008, {{"ExchangeID", std::to_string(templateId)}, {"RoleBlueNum", std::to_string(slot)}},
        [templateId, slot, price](Reply& r) { onExchange(r, true, templateId, slot, price); }, {std::move(done)});
}

}  // namespace orl::game
