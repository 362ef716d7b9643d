// The ranking action (2018): a board's top fifty, the player's own place on it
// and the prize of that place; with a score, a claim of that prize once a day.

#include "server/features/Ranking.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <vector>

#include "server/core/Actions.h"
#include "server/features/Fights.h"
#include "server/features/Roles.h"

namespace orl::server {

namespace ranking {
namespace {
// Serves the ranking boards: it builds a board's order, finds the caller's place in it, and then
// either lists the top rows or pays the prize of that place. The standings are built anew for each
// request, and both the place and the rows come from that one list. Power and stage are worked out
// from role data, the ladder has its own table, and the other boards read rank_score, which
// setScore and addScore fill. Payment and prize text share one lookup, prizeOf, so they agree on
// what a place is worth.
constexpr int kShown = 50;
// The deepest place still reported: a role further down gets rank 0 and with it no prize. 1000 is
// also where the last ladder prize ends.
constexpr int kRankedStage = 200, kRanked = 1000;
constexpr int kRewardTaken = 10002;

// upTo is the last place a row covers. The tables must stay sorted by it, since the first row with
// rank <= upTo wins: place 7 takes the row of 10.
struct Prize {
    int upTo;
    std::int64_t gold, diamonds, stones;
};
// Gold, diamonds and flash-gold hero stones of the ladder's places, paid each night.
constexpr std::array<Prize, 6> kLadderPrizes = {{
    {1, 50000, 200, 20},
    {3, 30000, 150, 15},
    {10, 20000, 100, 10},
    {50, 10000, 50, 5},
    {200, 5000, 20, 2},
    {1000, 2000, 10, 1},
}};
// Diamonds and gold of the other boards' places.
constexpr std::array<Prize, 4> kBoardPrizes = {{
    {1, 20000, 100, 0},
    {3, 10000, 60, 0},
    {10, 5000, 30, 0},
    {50, 2000, 10, 0},
}};

// On the ladder the value is the rank itself; elsewhere it is the score that orders the board.
struct Entry {
    std::int64_t account, value;
};

// Must pass before standings() runs, whose last branch would take any other text for a score board
// and seed rows under it.
bool knownBoard(const std::string& b) {
    for (const char* code : {kPower, kStage, kArena, kLadder, kTower, kValley})
        if (b == code) return true;
    return false;
}

// Computer-run roles hold a score on the boards of modes they never play, by
// how far they have come.
void seedScores(Db& db, const std::string& board) {
    // An SQL expression over max_map, one of three fixed texts, so it is formatted in while the
    // board is bound. With max_map 10 the seed is 300 on the arena, 20 in the tower and 150 in the
    // valley. OR IGNORE leaves an existing score as it is, so a later max_map does not change it.
    const char* perMap = board == kArena ? "100 + max_map * 20" : board == kTower ? "max_map * 2" : "max_map * 15";
    db.run(fmt::format("INSERT OR IGNORE INTO rank_score(account_id, board, value) SELECT account_id, ?, {} FROM role "
                       "WHERE seeded = 1 AND NOT EXISTS (SELECT 1 FROM credential WHERE credential.account_id = "
                       "role.account_id)",
                       perMap),
           {board});
}

// The whole board in rank order.
std::vector<Entry> standings(Db& db, const std::string& board) {
    std::vector<Row> rows;
    if (board == kPower) {
        // The division is whole: template 412 at level 20 counts 4 * 50 + 200 = 400. The LEFT JOIN
        // keeps roles without a placed partner, at 0, and equal values go by account id so that
        // the order is stable.
        rows = db.query(
            "SELECT role.account_id, COALESCE(SUM((p.template / 100) * 50 + p.level * 10), 0) AS v FROM role "
            "LEFT JOIN partner p ON p.account_id = role.account_id AND p.slot >= 0 GROUP BY role.account_id "
            "ORDER BY v DESC, role.account_id");
    } else if (board == kStage) {
        rows = db.query("SELECT account_id, max_map FROM role ORDER BY max_map DESC, account_id");
    } else if (board == kLadder) {
        // Roles that joined since the last call need a rank first, or they would be missing from
        // the list.
        placeOnLadder(db);
        rows = db.query("SELECT account_id, rank FROM ladder ORDER BY rank");
    } else {
        seedScores(db, board);
        rows = db.query(
            "SELECT account_id, value FROM rank_score WHERE board = ? AND value > 0 "
            "ORDER BY value DESC, account_id",
            {board});
    }
    std::vector<Entry> out;
    out.reserve(rows.size());
    for (const Row& r : rows) out.push_back({r.i(0), r.i(1)});
    return out;
}

// The place is the position in the list plus one; 0 means absent or beyond the limit.
int ownRank(const std::vector<Entry>& board, std::int64_t account, int limit) {
    for (std::size_t i = 0; i < board.size() && static_cast<int>(i) < limit; ++i)
        if (board[i].account == account) return static_cast<int>(i) + 1;
    return 0;
}

std::optional<Prize> prizeOf(const std::string& board, int rank) {
    if (rank <= 0) return std::nullopt;
    if (board == kLadder) {
        for (const Prize& p : kLadderPrizes)
            if (rank <= p.upTo) return p;
    } else {
        for (const Prize& p : kBoardPrizes)
            if (rank <= p.upTo) return p;
    }
    return std::nullopt;
}

void pay(Db& db, std::int64_t account, const Prize& p) {
    role::changeWallet(db, account, {.gold = p.gold, .diamonds = p.diamonds});
    // The other boards' prizes hold 0 stones, so no goods are touched for them.
    if (p.stones > 0) role::addGoods(db, account, 1627, p.stones);
}

void board(ActionContext& c) {
    const std::string code = c.request.get("ranking");
    if (!knownBoard(code)) {
        c.result = code::kFailed;
        return;
    }
    const std::int64_t acc = c.session.account;
    const std::vector<Entry> all = standings(c.db, code);
    const int rank = ownRank(all, acc, code == kStage ? kRankedStage : kRanked);
    if (c.request.has("score")) {
        // A claim: the prize of the place held now, once a day and board.
        const auto prize = prizeOf(code, rank);
        const int today = calendar::day(c.clock.nowMs());
        if (!prize) {
            c.result = code::kFailed;
            return;
        }
        // Any claim row of today ends the request before anything is paid.
        if (c.db.one("SELECT 1 FROM rank_claim WHERE account_id = ? AND board = ? AND day = ?",
                     {acc, code, std::int64_t{today}})) {
            c.result = kRewardTaken;
            return;
        }
        // The key is account and board, so this overwrites the day of the previous claim and the
        // table keeps one row for each pair.
        c.db.run("INSERT OR REPLACE INTO rank_claim(account_id, board, day) VALUES (?, ?, ?)",
                 {acc, code, std::int64_t{today}});
        pay(c.db, acc, *prize);
        c.out.i32(rank).text(prizeText(code, rank));
        return;
    }
    c.out.i32(rank).text(prizeText(code, rank));
    // The count goes out before the rows, so exactly n rows must follow; a role that is not found
    // is still sent, with an empty name and zeros.
    const std::size_t n = std::min<std::size_t>(all.size(), kShown);
    c.out.i32(static_cast<std::int32_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        auto r = c.db.one("SELECT name, template, vip FROM role WHERE account_id = ?", {all[i].account});
        // The ladder's rows show power, the other boards their own value.
        const std::int64_t value =
            code == kLadder ? role::teamPower(c.db, all[i].account, c.config.tablesDir) : all[i].value;
        c.out.begin()
            .text(r ? r->s(0) : "")
            .i32(r ? static_cast<std::int32_t>(r->i(1)) : 0)
            .i32(static_cast<std::int32_t>(role::clampCounter(value)))
            .i32(r ? static_cast<std::int32_t>(r->i(2)) : 0)
            .i32(static_cast<std::int32_t>(i) + 1)
            .end();
    }
}
}  // namespace

// Overwrites the old score even when the new one is lower.
void setScore(Db& db, std::int64_t account, const std::string& board, std::int64_t value) {
    db.run(
        "INSERT INTO rank_score(account_id, board, value) VALUES (?, ?, ?) "
        "ON CONFLICT(account_id, board) DO UPDATE SET value = excluded.value",
        {account, board, value});
}

// A stored 120 and 30 points give 150; the sum stops at kMaxCounter.
void addScore(Db& db, std::int64_t account, const std::string& board, std::int64_t points) {
    db.run(
        "INSERT INTO rank_score(account_id, board, value) VALUES (?, ?, ?) "
        "ON CONFLICT(account_id, board) DO UPDATE SET value = MIN(value + excluded.value, ?)",
        {account, board, points, role::kMaxCounter});
}

// New roles follow the last rank in account order: with 40 as the last, accounts 7 and 9 get 41
// and 42. An empty ladder starts at 1, and best starts equal to rank. Roles already placed are
// skipped, so repeated calls change nothing.
void placeOnLadder(Db& db) {
    db.run(
        "INSERT INTO ladder(account_id, rank, best) SELECT account_id, "
        "(SELECT COALESCE(MAX(rank), 0) FROM ladder) + ROW_NUMBER() OVER (ORDER BY account_id), "
        "(SELECT COALESCE(MAX(rank), 0) FROM ladder) + ROW_NUMBER() OVER (ORDER BY account_id) "
        "FROM role WHERE account_id NOT IN (SELECT account_id FROM ladder)");
}

int ladderRank(Db& db, std::int64_t account) {
    auto r = db.one("SELECT rank FROM ladder WHERE account_id = ?", {account});
    return r ? static_cast<int>(r->i(0)) : 0;
}

// Ids and counts stand in the same order, which differs by board: place 2 gives
// "1606,1605,1627=30000,150,15" on the ladder and "1605,1606=60,10000" elsewhere.
std::string prizeText(const std::string& board, int rank) {
    const auto p = prizeOf(board, rank);
    if (!p) return "=";
    if (board == kLadder) return fmt::format("1606,1605,1627={},{},{}", p->gold, p->diamonds, p->stones);
    return fmt::format("1605,1606={},{}", p->diamonds, p->gold);
}

// Keeps no record of the payment, so a second call pays again; the caller has to see to once a
// night. Ranks of 0 or beyond 1000 pay nothing.
void payLadderPrize(Db& db, std::int64_t account, int rank) {
    if (const auto p = prizeOf(kLadder, rank)) pay(db, account, *p);
}

}  // namespace ranking

void registerRanking(ActionRegistry& r) {
    // rank is UNIQUE and SQLite checks that row by row, so two roles can trade ranks only by way
    // of a spare value.
    r.addSchema(R"(CREATE TABLE IF NOT EXISTS ladder (
  account_id INTEGER PRIMARY KEY REFERENCES account(id),
  rank INTEGER NOT NULL UNIQUE,
  best INTEGER NOT NULL,
  day INTEGER NOT NULL DEFAULT 0,
  attempts INTEGER NOT NULL DEFAULT 0,
  bought INTEGER NOT NULL DEFAULT 0,
  challenger INTEGER NOT NULL DEFAULT 0,
  rank_before INTEGER NOT NULL DEFAULT 0,
  prize_day INTEGER NOT NULL DEFAULT 0))");
    r.addSchema(R"(CREATE TABLE IF NOT EXISTS rank_score (
  account_id INTEGER NOT NULL REFERENCES account(id),
  board TEXT NOT NULL,
  value INTEGER NOT NULL,
  PRIMARY KEY (account_id, board)))");
    r.addSchema(R"(CREATE TABLE IF NOT EXISTS rank_claim (
  account_id INTEGER NOT NULL REFERENCES account(id),
  board TEXT NOT NULL,
  day INTEGER NOT NULL,
  PRIMARY KEY (account_id, board)))");
    r.add(2018, ranking::board);
}

}  // namespace orl::server
