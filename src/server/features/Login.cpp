// Login and role actions: server list (1001), passport (1002), game login
// (1004), role creation (1005) and the role state (1008).

#include <fmt/format.h>

#include <array>

#include "server/core/Actions.h"
#include "server/features/Roles.h"
#include "server/features/Services.h"
#include "server/features/Story.h"

namespace orl::server {

namespace {
constexpr int kNewPlayer = 1005;
constexpr int kReturningPlayer = 1008;
constexpr int kNameLength = 1011, kNameTaken = 1012, kNameBadChars = 1013;
constexpr int kNoRole = 10002;
constexpr std::size_t kMinNameBytes = 2, kMaxNameBytes = 14;  // in GB2312 bytes
constexpr std::array kStartingRoles = {401, 406, 424};
constexpr std::int64_t kStartGold = 2000, kStartDiamonds = 100;
// The servers the list offers, oldest first; the game takes the last by default.
// All of them are served by this one process.
constexpr std::array<const char*, 13> kServerNames = {"晨光平原", "碧水河谷", "赤焰山脉", "霜雪高原", "翡翠森林",
                                                      "落日荒漠", "雷鸣峡湾", "星辉湖畔", "迷雾沼泽", "黄金海岸",
                                                      "苍穹之巅", "幽影古城", "永恒之地"};
constexpr int kServerOpen = 1;
constexpr std::int64_t kSecondsPerDay = 86400;

// GB2312 bytes: one for ASCII, two for any other character.
std::size_t gbLength(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if (c < 0x80)
            n += 1;
        else if ((c & 0xC0) != 0x80)
            n += 2;
    return n;
}

bool hasBadChars(const std::string& s) {
    static const std::array<std::string, 3> kWideBlanks = {"\xE3\x80\x80", "\xC2\xA0", "\xE2\x80\x8B"};
    for (unsigned char c : s)
        if (c == ',' || c == '#' || c == '=' || c == '$' || c <= ' ' || c == 0x7F) return true;
    for (const auto& b : kWideBlanks)
        if (s.find(b) != std::string::npos) return true;
    return false;
}

// Besides an account's first credential (the device's or the channel's own id) and
// the one it last presented, the newest secrets that passports handed out stay
// valid, so that replies lost on the way never lock a player out.
constexpr int kKeptSecrets = 3;

// Credentials are ordered by their row: the first of an account is its own id.
void keepFewCredentials(Db& db, std::int64_t account) {
    db.run(
        "DELETE FROM credential WHERE account_id = ?1 "
        "AND rowid <> (SELECT MIN(rowid) FROM credential WHERE account_id = ?1) "
        "AND hash NOT IN (SELECT hash FROM credential_used WHERE account_id = ?1) "
        "AND rowid NOT IN (SELECT rowid FROM credential WHERE account_id = ?1 ORDER BY rowid DESC LIMIT ?2)",
        {account, std::int64_t{kKeptSecrets}});
}

// A login with a secret retires every secret handed out before it.
void retireOlderSecrets(Db& db, std::int64_t account, const std::string& hash) {
    db.run(
        "DELETE FROM credential WHERE account_id = ?1 "
        "AND rowid <> (SELECT MIN(rowid) FROM credential WHERE account_id = ?1) "
        "AND rowid < (SELECT rowid FROM credential WHERE hash = ?2 AND account_id = ?1)",
        {account, hash});
    db.run("DELETE FROM credential_used WHERE account_id = ? AND hash NOT IN (SELECT hash FROM credential)", {account});
}

std::string joinWithTrailingComma(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) out += std::to_string(id) + ",";
    return out;
}

void serverList(ActionContext& c) {
    const auto rows = c.db.query("SELECT id, name, status FROM game_server ORDER BY id");
    const std::string address = fmt::format("{}:{}", c.config.publicHost, c.config.gamePort);
    c.out.i32(static_cast<std::int32_t>(rows.size()));
    for (const auto& row : rows)
        c.out.begin()
            .i32(static_cast<std::int32_t>(row.i(0)))
            .text(row.s(1))
            .i32(static_cast<std::int32_t>(row.i(2)))
            .text(address)
            .end();
}

std::string serverSeed() {
    std::string sql = "INSERT OR IGNORE INTO game_server (id, name, status) VALUES ";
    for (std::size_t i = 0; i < kServerNames.size(); ++i)
        sql += fmt::format("{}({}, '{}', {})", i ? ", " : "", i + 1, kServerNames[i], kServerOpen);
    return sql;
}

void passport(ActionContext& c) {
    const std::string device = c.request.get("DeviceID");
    if (device.empty()) {
        c.result = code::kFailed;
        return;
    }
    std::int64_t account = 0;
    if (auto row = c.db.one("SELECT account_id FROM credential WHERE hash = ?", {c.credentials.hash(device)})) {
        account = row->i(0);
        c.db.run("INSERT OR REPLACE INTO credential_used(account_id, hash) VALUES (?, ?)",
                 {account, c.credentials.hash(device)});
    } else {
        c.db.run("INSERT INTO account(passport, secret_hash, created_ms) VALUES ('', '', ?)", {c.clock.nowMs()});
        account = c.db.lastId();
        c.db.run("UPDATE account SET passport = ? WHERE id = ?", {fmt::format("P{:08}", account), account});
        c.db.run("INSERT INTO credential(hash, account_id) VALUES (?, ?)", {c.credentials.hash(device), account});
    }
    // The passport id is the account's secret from now on; only its hash is kept,
    // so every passport request hands out a fresh one.
    const std::string secret = Credentials::randomHex(16);
    const std::string secretHash = c.credentials.hash(secret);
    c.db.run("UPDATE account SET secret_hash = ? WHERE id = ?", {secretHash, account});
    c.db.run("INSERT OR IGNORE INTO credential(hash, account_id) VALUES (?, ?)", {secretHash, account});
    keepFewCredentials(c.db, account);
    auto row = c.db.one("SELECT passport FROM account WHERE id = ?", {account});
    c.out.text(row ? row->s(0) : "").text("").text(secret);
}

void gameLogin(ActionContext& c) {
    auto acc = c.db.one("SELECT id, secret_hash FROM account WHERE passport = ?", {c.request.get("Pid")});
    if (!acc || acc->s(1).empty() || acc->s(1) != c.credentials.hash(c.request.get("DeviceID"))) {
        c.result = code::kFailed;
        return;
    }
    c.session.account = acc->i(0);
    retireOlderSecrets(c.db, c.session.account, acc->s(1));
    c.session.sid = Credentials::randomHex(12);
    c.session.seenRole = false;
    const std::string userId = std::to_string(c.session.account);
    if (c.db.one("SELECT 1 FROM role WHERE account_id = ?", {c.session.account})) {
        c.result = kReturningPlayer;
        c.out.text(c.session.sid).text(userId);
    } else {
        c.result = kNewPlayer;
        c.out.text(c.session.sid).text(userId).i32(0).text(std::to_string(c.clock.nowSeconds()));
    }
}

void createRole(ActionContext& c) {
    const std::string name = c.request.get("UserName");
    const int templateId = std::atoi(c.request.get("Role").c_str());
    if (hasBadChars(name)) {
        c.result = kNameBadChars;
        return;
    }
    const std::size_t len = gbLength(name);
    if (len < kMinNameBytes || len > kMaxNameBytes) {
        c.result = kNameLength;
        return;
    }
    if (c.db.one("SELECT 1 FROM role WHERE name = ?", {name})) {
        c.result = kNameTaken;
        return;
    }
    const bool knownRole = std::find(kStartingRoles.begin(), kStartingRoles.end(), templateId) != kStartingRoles.end();
    if (!knownRole || c.db.one("SELECT 1 FROM role WHERE account_id = ?", {c.session.account})) {
        c.result = code::kFailed;
        return;
    }
    c.db.run(
        "INSERT INTO role(account_id, name, template, gold, diamonds, tasks, income_ms) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {c.session.account, name, std::int64_t{templateId}, kStartGold, kStartDiamonds, story::allOpen(1),
         c.clock.nowMs()});
    role::addPartner(c.db, c.session.account, templateId, 1, 0);
    c.result = kReturningPlayer;
}

void roleState(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    const role::Income income = role::creditIncome(c.db, acc, c.clock.nowMs());
    // A partner that the income took past its level is reported with this reply only.
    const role::LevelUp levelUp = role::levelUpDeployed(c.db, acc);
    // The welcome mail, the login day and the marks below.
    services::roleSeen(c.db, acc, c.clock.nowMs(), c.config.tablesDir);
    auto r = c.db.one(
        "SELECT name, gold, diamonds, map, vip, vip_exp, tasks, max_map, signed_day, unread_mail, event_marker, "
        "first_recharge FROM role WHERE account_id = ?",
        {acc});
    if (!r) {
        c.result = kNoRole;
        return;
    }
    const int map = static_cast<int>(r->i(3));
    // The open-story list belongs to the highest map; a map below it is done.
    const std::string openTasks = map == r->i(7) ? r->s(6) : "";
    const bool firstOfConnection = !c.session.seenRole;
    c.session.seenRole = true;
    const bool away = firstOfConnection && income.elapsedMs >= 60'000;
    const auto bagKinds = c.db.one("SELECT COUNT(*) FROM bag WHERE account_id = ? AND count > 0", {acc});
    const std::int64_t today = c.clock.nowSeconds() / kSecondsPerDay;

    c.out.i32(r->i(8) == today ? 1 : 0)
        .text(r->s(0))
        .i32(static_cast<std::int32_t>(role::clampCounter(r->i(1))))
        .i32(static_cast<std::int32_t>(r->i(2)))
        .i32(0)
        .text(joinWithTrailingComma(role::deployedTemplates(c.db, acc)))
        .i32(map)
        .i32(static_cast<std::int32_t>(r->i(4)))
        .i32(static_cast<std::int32_t>(r->i(5)))
        .i32(static_cast<std::int32_t>(role::goldPerSecond(map)))
        .i32(static_cast<std::int32_t>(role::expPerSecond(map)))
        .text("")
        .text(openTasks)
        .text("")
        .i32(static_cast<std::int32_t>(r->i(7)))
        .i32(static_cast<std::int32_t>(role::clampCounter(role::teamPower(c.db, acc, c.config.tablesDir))))
        .i32(bagKinds && bagKinds->i(0) >= role::kBagCapacity ? 1 : 0)
        .i32(levelUp.templateId)
        .i32(levelUp.level)
        .i32(away ? static_cast<std::int32_t>(role::clampCounter(income.gold)) : 0)
        .i32(away ? static_cast<std::int32_t>(role::clampCounter(income.exp)) : 0)
        .text("")
        .text("")
        .i32(r->i(9) != 0 ? 1 : 0)
        .i32(static_cast<std::int32_t>(r->i(10)))
        .i32(static_cast<std::int32_t>(r->i(11)));
}
}  // namespace

void registerLogin(ActionRegistry& r) {
    r.addSchema("CREATE TABLE IF NOT EXISTS game_server (id INTEGER PRIMARY KEY, name TEXT NOT NULL, status INTEGER)");
    r.addSchema(serverSeed());
    // The credential that each account last presented for a passport.
    r.addSchema("CREATE TABLE IF NOT EXISTS credential_used (account_id INTEGER PRIMARY KEY, hash TEXT NOT NULL)");
    r.add(1001, serverList, true);
    r.add(1002, passport, true);
    r.add(1004, gameLogin, true);
    r.add(1005, createRole);
    r.add(1008, roleState);
}

}  // namespace orl::server
