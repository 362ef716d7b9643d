// The daily sign-in (2016): fifteen days of rewards, one a day; after the
// fifteenth the round starts again on the next day.

#include <array>

#include "server/core/Actions.h"
#include "server/features/Services.h"

namespace orl::server {

namespace {
constexpr int kDays = 15;
constexpr std::int32_t kRefused = 2016;

// One cell of the round: a goods id and how many of it are granted.
struct DayReward {
    int goods;
    std::int64_t count;
};
// The same fifteen cells the sign-in dialog shows.
constexpr std::array<DayReward, kDays> kRewards{{{1629, 1},
                                                 {1606, 50000},
                                                 {1605, 50},
                                                 {1608, 10},
                                                 {1606, 500000},
                                                 {1627, 50},
                                                 {1630, 1},
                                                 {1605, 80},
                                                 {1615, 1},
                                                 {1610, 1},
                                                 {1606, 2000000},
                                                 {1318, 1},
                                                 {1601, 350},
                                                 {1631, 1},
                                                 {1627, 100}}};

// Two rows work together: signed_day in role tells whether today is used up, and days in sign_in
// counts the rewards taken this round. A request without SignI equal to 1 reports this state and
// grants nothing, though it may start a new round.
void signIn(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    const std::int64_t today = services::dayOf(c.clock.nowMs());
    auto r = c.db.one("SELECT signed_day FROM role WHERE account_id = ?", {acc});
    if (!r) {
        c.result = code::kFailed;
        c.out.i32(0).i32(0);
        return;
    }
    // Makes sure the row exists, so the query below can be dereferenced without a test. An
    // existing count is left alone.
    c.db.run("INSERT OR IGNORE INTO sign_in(account_id, days) VALUES (?, 0)", {acc});
    std::int64_t days = c.db.one("SELECT days FROM sign_in WHERE account_id = ?", {acc})->i(0);
    const bool signedToday = r->i(0) == today;
    // The reset waits for a day not yet signed, so after the fifteenth reward the dialog still
    // shows 15 until the day changes. It also keeps days below 15 whenever a reward is looked up.
    if (!signedToday && days >= kDays) {
        days = 0;  // a new round
        c.db.run("UPDATE sign_in SET days = 0 WHERE account_id = ?", {acc});
    }
    if (c.request.get("SignI") != "1") {
        c.out.i32(signedToday ? 1 : 0).i32(static_cast<std::int32_t>(days));
        return;
    }
    if (signedToday) {
        // Nothing counted: the reply says so, and the dialog credits nothing.
        c.result = kRefused;
        c.out.i32(0).i32(static_cast<std::int32_t>(days));
        return;
    }
    // days counts rewards already taken, so it is the index of the next: 0 picks one of 1629, and
    // 14 picks a hundred of 1627.
    const DayReward& reward = kRewards[static_cast<std::size_t>(days)];
    services::grant(c.db, acc, services::Goods{{reward.goods}, {reward.count}});
    c.db.run("UPDATE sign_in SET days = days + 1 WHERE account_id = ?", {acc});
    // Storing the day is what refuses a second claim today; the count alone would not.
    c.db.run("UPDATE role SET signed_day = ? WHERE account_id = ?", {today, acc});
    // days still holds the value from before the update, hence the added one.
    c.out.i32(1).i32(static_cast<std::int32_t>(days + 1));
}
}  // namespace

void registerSignIn(ActionRegistry& r) {
    r.addSchema("CREATE TABLE IF NOT EXISTS sign_in (account_id INTEGER PRIMARY KEY, days INTEGER NOT NULL DEFAULT 0)");
    r.add(2016, signIn);
}

}  // namespace orl::server
