// Partner actions: the roster (and spending an experience item), deploy or
// rest, dismissal, the formation order, growth information, strengthening or
// break-through, and inheritance.

#include <array>
#include "foundation/date/SocketData.h"
#include "foundation/tools/GameConst.h"

#include "protocol/socket/GameSocket.h"
#include "protocol/socket/SocketReach.h"

namespace orl::game {

namespace {
// Success codes differ by action: saving a formation answers 100, not 0.
constexpr std::int32_t kFormationSaved = 100;
// The success result of action 2005, despite being equal to the number of the action before it.
constexpr std::int32_t kGrowthDone = 2004;
constexpr std::int32_t kInheritanceRefused = 2023, kInheritanceFailed = 10000;
constexpr const char* kStrengthen = "Equipment";
constexpr const char* kInheritanceRefusedText = "转生失败，传承者不能弱于继承者";
constexpr const char* kInheritanceDoneText = "转生成功";

using reach::model;
AnalyticsLink* analytics() {
    return GameConst::analyticsSend.host();
}

// Serves both the plain roster request and the one that spends an item, since both get the full
// roster back. Everything is read into locals first, so the model changes only after the last
// field has arrived intact.
void onRoster(Reply& r) {
    auto& in = r.in();
    RosterSummary s;
    s.deployedCount = in.getInt();
    s.maxDeployed = in.getInt();
    s.power = in.getInt();
    s.gold = in.getInt();
    s.diamonds = in.getInt();
    s.expItemCounts = in.readString();
    std::vector<SocketPartner> roster;
    const std::int32_t n = in.getInt();
    // A count of zero or less runs no pass; the empty roster is then stored like any other.
    for (std::int32_t k = 0; k < n; ++k) {
        in.recordBegin();
        SocketPartner p;
        p.RolID = in.getInt();
        // The 64-bit id is kept as decimal text, which loses no digits and matches the string ids
        // that the requests below take.
        p.UserRoleID = std::to_string(in.getInt64());
        // Experience becomes a double, exact for whole numbers up to 2^53.
        p.CurrExp = static_cast<double>(in.getInt64());
        p.MaxExp = static_cast<double>(in.getInt64());
        p.RoleZl = in.getInt();
        p.Breach = in.getInt();
        p.Equipment = in.getInt();
        p.IsBattle = in.getBYTE() != 0;
        p.UserRoleLV = in.getInt();
        p.ReplacePostion = in.getInt();
        in.recordEnd();
        roster.push_back(std::move(p));
    }
    // These four stand behind the partner records on the wire, so they can be read only after the
    // loop has consumed each record.
    s.XGZ = in.getInt();
    s.HJZ = in.getInt();
    s.SBZ = in.getInt();
    s.BTZ = in.getInt();
    // A short reply stores nothing; the partner screens ask again while needResend is up.
    if (!r.failed())
        if (auto* m = model()) {
            // Both calls sit under the one failure test, so the list and its summary are replaced
            // together. The roster is moved out here and must not be used afterwards.
            m->partnerArr(std::move(roster));
            m->partnerstring(s);
        }
    r.complete();
}
}  // namespace

void GameSocket::send_Action2000(Done done) {
    ask(2000, {}, onRoster, {std::move(done)}, true);
}

// Spends an item, so it leaves out the final true that the plain roster request passes to allow
// sending again after a length error.
void GameSocket::send_Action2000_useGoods(Done done, const std::string& partnerId, int goodsId) {
    ask(2000, {{"UserroleID", partnerId}, {"ItemID", std::to_string(goodsId)}}, onRoster, {std::move(done)});
}

// Only the partner id is sent: deploy and templateId stay on this side and merely choose what is
// reported to analytics.
void GameSocket::send_Action2001(Done done, const std::string& partnerId, bool deploy, int templateId) {
    ask(2001, {{"UserRoleID", partnerId}},
        [deploy, templateId](Reply& r) {
            auto& in = r.in();
            DeployToggleSummary s;
            s.deployedCount = in.getInt();
            s.maxDeployed = in.getInt();
            s.power = in.getInt();
            s.partnerId = in.readString();
            // Not used, but it must be read to bring the stream to XGZ.
            in.getBYTE();
            s.XGZ = in.getInt();
            s.HJZ = in.getInt();
            s.SBZ = in.getInt();
            s.BTZ = in.getInt();
            if (!r.failed())
                if (auto* m = model()) m->updatePartnerString(s);
            if (auto* a = analytics()) deploy ? a->shangzhenpartner(templateId) : a->xiuxipartner(templateId);
            r.complete();
        },
        {std::move(done)});
}

// The completion here takes text, so the Completion is built by hand with its text member set, and
// the handler must finish with a string.
void GameSocket::send_Action2002(DoneText done, const std::string& ids, const std::string& templateIds) {
    Completion c;
    c.text = std::move(done);
    ask(
        2002, {{"UserRoleID", ids}},
        [templateIds](Reply& r) {
            // The first number is dropped but has to be read to reach the other two: a reply of
            // 40, 5, 1 gives the text "5,1".
            const std::int32_t score = r.in().getInt();
            const std::int32_t heroStones = r.in().getInt();
            const std::int32_t flash = r.in().getInt();
            (void)score;
            if (auto* a = analytics()) a->jiegupartner(templateIds);
            // The screen announces hero stones: pass the hero stones, not the medals.
            // A refusal carries no numbers: an empty text says so, and announces nothing.
            r.complete(r.failed() ? std::string() : std::to_string(heroStones) + "," + std::to_string(flash));
        },
        std::move(c));
}

void GameSocket::send_Action2003(Done done, const std::string& ids, const std::string& positions) {
    ask(2003, {{"UserRoleID", ids}, {"ReplacePostion", positions}},
        [](Reply& r) {
            // Any result but 100, 0 included, leaves without analytics and without complete().
            if (r.result() != kFormationSaved) return;
            if (auto* a = analytics()) a->buzhenpartner();
            r.complete();
        },
        {std::move(done)});
}

void GameSocket::send_Action2004(Done done, const std::string& partnerId) {
    ask(
        2004, {{"UserRoleID", partnerId}},
        [partnerId](Reply& r) {
            auto& in = r.in();
            GrowthInfo g;
            // The pointer list is the wire order: thirteen integers, each read into the next
            // field. A new or moved field must take its wire position here, or the ones after it
            // receive the wrong values.
            for (std::int32_t* field : {&g.GameCoin, &g.UseGold, &g.RoleZl, &g.Breach, &g.Equipment, &g.ScoreNum,
                                        &g.Soul, &g.Gam1, &g.Gam2, &g.Gam3, &g.Gam4, &g.Gam5, &g.wood})
                *field = in.getInt();
            if (!r.failed()) {
                if (auto* m = model()) {
                    m->partenerGoodsString(g);
                    // The reply holds numbers only, so the id captured from the request tells
                    // which partner's power, breach and equipment to update.
                    m->updatePartner(partnerId, g.RoleZl, g.Breach, g.Equipment);
                }
            }
            r.complete();
        },
        {std::move(done)}, true);
}

// One action serves two operations, told apart by kind, which goes to the server as given. The
// reply's body is not read; the result code alone decides.
void GameSocket::send_Action2005(Done done, const std::string& kind, const std::string& partnerId, int templateId,
                                 std::int32_t diamonds) {
    Keys keys{{"Equipinfo", kind}, {"UserRoleID", partnerId}};
    // Sent only when diamonds are spent: 0 leaves the key out, 50 adds usergold=50.
    if (diamonds != 0) keys.emplace_back("usergold", std::to_string(diamonds));
    ask(2005, std::move(keys),
        [kind, templateId](Reply& r) {
            if (r.result() != kGrowthDone) return;
            // "Equipment" is reported as strengthening, any other kind as a break-through.
            if (auto* a = analytics())
                kind == kStrengthen ? a->qianghuapartner(templateId) : a->topopartner(templateId);
            r.complete();
        },
        {std::move(done)});
}

// The completion takes a bool, so the flag member is set, and each branch below ends in
// complete(true) or complete(false).
void GameSocket::send_Action2023(std::function<void(bool)> done, const std::string& giverId,
                                 const std::string& heirId) {
    Completion c;
    c.flag = std::move(done);
    ask(
        2023, {{"UserRoleID", giverId}, {"UserRoleID1", heirId}},
        [](Reply& r) {
            // May be null; that skips the notice only, and the caller still gets its answer.
            auto* main = r.engine().main().get();
            if (r.result() == kInheritanceRefused) {
                if (main) main->showTishi(kInheritanceRefusedText);
                r.complete(false);
            } else if (r.result() == kInheritanceFailed) {
                // Result 10000 is a failure: no success notice.
                r.complete(false);
            } else {
                // Reached by each result other than 2023 and 10000, so a new refusal code needs
                // its own branch above.
                if (main) main->showTishi(kInheritanceDoneText);
                r.complete(true);
            }
        },
        std::move(c));
}

}  // namespace orl::game
