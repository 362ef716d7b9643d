// The ladder (3003): every role holds a numbered place, challenges one of three
// players placed near it, eight times a day with bought attempts beside, and
// takes the place of one it beats above it. Each night at ten the place pays
// its prize.

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "server/core/Actions.h"
#include "server/features/Fights.h"
#include "server/features/Ranking.h"
#include "server/features/Roles.h"

namespace orl::server {

namespace {
constexpr int kOpponents = 3;
constexpr int kDailyAttempts = 8;
constexpr int kDailyPurchases = 5;
constexpr std::int64_t kAttemptPrice = 5;
constexpr std::int64_t kWinDiamonds = 5, kWinStones = 5;
constexpr int kFlashStone = 1627;
// Diamonds for each place above the best held before, and their cap.
constexpr std::int64_t kBestPlaceDiamonds = 5, kMaxBestDiamonds = 500;
constexpr int kPrizeHour = 22;

// A snapshot of the caller's ladder row. Rank 1 is the top, so a smaller number is better, and
// best is the smallest reached. A challenger of 0 means none is recorded.
struct Standing {
    int rank = 0, best = 0, attempts = 0, bought = 0, rankBefore = 0;
    std::int64_t challenger = 0;
};

// Today's attempts come back on the first look of a day; a passed ten o'clock
// pays the prize of the place held.
Standing standingOf(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    const std::int64_t now = c.clock.nowMs();
    // This must come first: the row is read below without a test for its absence.
    ranking::placeOnLadder(c.db);
    const int today = calendar::day(now);
    // The day test makes the reset happen once a day. Attempts are set to 8, not raised by 8, so
    // those left from yesterday, bought ones too, do not carry over.
    c.db.run("UPDATE ladder SET day = ?, attempts = ?, bought = 0 WHERE account_id = ? AND day != ?",
             {std::int64_t{today}, std::int64_t{kDailyAttempts}, acc, std::int64_t{today}});
    auto r = c.db.one(
        "SELECT rank, best, attempts, bought, challenger, rank_before, prize_day FROM ladder WHERE account_id = ?",
        {acc});
    // The last two values are swapped against the query: rank_before is column 5 and challenger
    // column 4, while Standing holds rankBefore first.
    Standing s{static_cast<int>(r->i(0)), static_cast<int>(r->i(1)), static_cast<int>(r->i(2)),
               static_cast<int>(r->i(3)), static_cast<int>(r->i(5)), r->i(4)};
    // A look at 21:59 pays nothing, the first from 22:00 on pays, and prize_day stops a second
    // payment at 23:00. As this runs before any challenge, the prize is for the place held before
    // the fight.
    if (calendar::hour(now) >= kPrizeHour && r->i(6) != today) {
        ranking::payLadderPrize(c.db, acc, s.rank);
        c.db.run("UPDATE ladder SET prize_day = ? WHERE account_id = ?", {std::int64_t{today}, acc});
    }
    return s;
}

// Three others near the place, closest first: drawn from those just above it,
// and from below where there are not three above.
std::vector<std::int64_t> opponents(ActionContext& c, int rank) {
    // The window is a fifth of the rank but at least 5 places. From rank 100 the draw covers
    // places 80 to 99, from rank 10 places 5 to 9.
    const int window = std::max(kOpponents + 2, rank / 5);
    std::vector<Row> above =
        c.db.query("SELECT account_id, rank FROM ladder WHERE rank < ? AND rank >= ? ORDER BY rank DESC",
                   {std::int64_t{rank}, std::int64_t{rank - window}});
    // The same seed gives the same draw, provided the rows come in the same order, so the ORDER BY
    // above matters for this too.
    std::mt19937_64 random(fight::seed(c.clock, c.session.account, rank));
    std::vector<std::pair<int, std::int64_t>> chosen;  // distance, account
    while (!above.empty() && chosen.size() < kOpponents) {
        const std::size_t pick = static_cast<std::size_t>(random() % above.size());
        chosen.emplace_back(rank - static_cast<int>(above[pick].i(1)), above[pick].i(0));
        // Taking the drawn row out keeps a player from being chosen twice.
        above.erase(above.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    // Near the top there are too few above: rank 2 gets place 1 and then places 3 and 4, and rank
    // 1 gets all three from below.
    if (chosen.size() < kOpponents)
        for (const Row& b : c.db.query("SELECT account_id, rank FROM ladder WHERE rank > ? ORDER BY rank LIMIT ?",
                                       {std::int64_t{rank}, static_cast<std::int64_t>(kOpponents - chosen.size())}))
            chosen.emplace_back(static_cast<int>(b.i(1)) - rank, b.i(0));
    // Stable, so at equal distance the player above, added first, stays ahead of the one below.
    std::stable_sort(chosen.begin(), chosen.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<std::int64_t> out;
    out.reserve(chosen.size());
    for (auto& [d, acc] : chosen) out.push_back(acc);
    return out;
}

void writeState(ActionContext& c, const Standing& s) {
    // Five comma-joined lists in step: the nth entry of each belongs to the same opponent, so they
    // must be extended together.
    std::string ids, powers, roles, ranks, names;
    bool first = true;
    for (std::int64_t acc : opponents(c, s.rank)) {
        auto r = c.db.one(
            "SELECT role.name, role.template, ladder.rank FROM role JOIN ladder USING (account_id) "
            "WHERE account_id = ?",
            {acc});
        const std::string sep = first ? "" : ",";
        first = false;
        ids += sep + std::to_string(acc);
        powers += sep + std::to_string(role::teamPower(c.db, acc, c.config.tablesDir));
        roles += sep + std::to_string(r->i(1));
        ranks += sep + std::to_string(r->i(2));
        names += sep + r->s(0);
    }
    c.out.text(ids).text(powers).text(roles).text(ranks).text(names);
    c.out.i32(s.rank).i32(s.attempts).i32(kDailyPurchases - s.bought).i32(static_cast<std::int32_t>(s.challenger));
    // Name and earlier rank follow just when a challenger is set; the client must look at the id
    // before reading on.
    if (s.challenger != 0) {
        auto r = c.db.one("SELECT name FROM role WHERE account_id = ?", {s.challenger});
        c.out.text(r ? r->s(0) : "").i32(s.rankBefore);
    }
}

void buy(ActionContext& c, Standing& s) {
    const std::int64_t acc = c.session.account;
    auto wallet = c.db.one("SELECT diamonds FROM role WHERE account_id = ?", {acc});
    if (s.bought >= kDailyPurchases || !wallet || wallet->i(0) < kAttemptPrice) {
        c.result = code::kFailed;
        return;
    }
    role::changeWallet(c.db, acc, {.diamonds = -kAttemptPrice});
    c.db.run("UPDATE ladder SET attempts = attempts + 1, bought = bought + 1 WHERE account_id = ?", {acc});
    // The copy is kept in step with the row, because writeState answers from s without reading the
    // ladder again.
    ++s.attempts;
    ++s.bought;
}

void challenge(ActionContext& c, Standing& s) {
    const std::int64_t acc = c.session.account;
    const std::int64_t foe = std::atoll(c.request.get("DRid").c_str());
    // A rank of 0 stands for a player without a place and is refused, as is challenging oneself.
    const int foeRank = ranking::ladderRank(c.db, foe);
    if (s.attempts <= 0 || foe == acc || foeRank == 0) {
        c.result = code::kFailed;
        return;
    }
    // The attempt is spent before the fight is resolved, so a defeat costs one as well.
    c.db.run("UPDATE ladder SET attempts = attempts - 1 WHERE account_id = ?", {acc});
    const battle::Side attacker = fight::teamOf(c.db, c.config.tablesDir, acc);
    const battle::Side defender = fight::teamOf(c.db, c.config.tablesDir, foe);
    const battle::Outcome outcome = battle::resolve(attacker, defender, fight::seed(c.clock, acc, foe));
    battle::writeBlock(c.out, attacker, defender, outcome);
    // The defender learns who came and where it stood before.
    c.db.run("UPDATE ladder SET challenger = ?, rank_before = ? WHERE account_id = ?",
             {acc, std::int64_t{foeRank}, foe});
    // After a defeat the reply ends with the battle block; the diamond bonus below is sent after a
    // win alone, even when it is 0.
    if (!outcome.playerWon) return;

    std::int64_t bonus = 0;
    // Beating someone placed lower moves nobody but still earns the diamonds and stones. When rank
    // 12 beats rank 9, the winner goes to 0, the loser to 12, then the winner to 9; in another
    // order two rows would share a rank for a moment.
    if (foeRank < s.rank) {
        // Places change hands; the unique ranks pass through a free value.
        c.db.run("UPDATE ladder SET rank = 0 WHERE account_id = ?", {acc});
        c.db.run("UPDATE ladder SET rank = ? WHERE account_id = ?", {std::int64_t{s.rank}, foe});
        c.db.run("UPDATE ladder SET rank = ? WHERE account_id = ?", {std::int64_t{foeRank}, acc});
        if (foeRank < s.best) {
            // Going from a best of 12 to 9 gives 3 * 5 = 15 diamonds; from 150 to 30 would give
            // 600 and is cut to 500. As best then moves, regaining a lost place pays no bonus
            // again.
            bonus = std::min(kMaxBestDiamonds, (s.best - foeRank) * kBestPlaceDiamonds);
            c.db.run("UPDATE ladder SET best = ? WHERE account_id = ?", {std::int64_t{foeRank}, acc});
        }
    }
    c.out.i32(static_cast<std::int32_t>(bonus));
    role::changeWallet(c.db, acc, {.diamonds = kWinDiamonds + bonus});
    role::addGoods(c.db, acc, kFlashStone, kWinStones);
}

void ladder(ActionContext& c) {
    // Runs for every request, so the daily reset and the prize are settled before a fight or
    // purchase uses the attempts.
    Standing s = standingOf(c);
    if (c.request.get("IsBattle") == "true") {
        challenge(c, s);
        return;
    }
    if (c.request.get("TTnextup") == "true") {
        buy(c, s);
        // A refused purchase sends its code alone, without the ladder state.
        if (c.result != code::kOk) return;
    }
    writeState(c, s);
}
}  // namespace

void registerLadder(ActionRegistry& r) {
    r.add(3003, ladder);
}

}  // namespace orl::server
