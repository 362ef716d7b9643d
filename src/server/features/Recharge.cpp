// Recharge credits (9997): a claim is credited only by using up, once, a payment
// that a payment service reported for the account and the claim's price; the
// query without a code credits every payment still owed. The diamonds come from
// the server's own price table, doubled on the first purchase of each price, and
// every yuan brings ten VIP experience.

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <optional>

#include "server/core/Actions.h"
#include "server/features/Roles.h"
#include "server/features/Services.h"

namespace orl::server {

namespace {
constexpr int kVipExpPerYuan = 10;
constexpr int kFenPerYuan = 100;
constexpr int kNoFirstRecharge = 0, kFirstRechargeOpen = 1;

struct Price {
    const char* claimCode;
    int yuan;
    std::int64_t diamonds;
};
constexpr std::array<Price, 8> kPrices{{{"C1", 25, 300},
                                        {"C60", 6, 60},
                                        {"C300", 30, 300},
                                        {"C600", 60, 600},
                                        {"C980", 98, 980},
                                        {"C1980", 198, 1980},
                                        {"C3280", 328, 3280},
                                        {"C6480", 648, 6480}}};

const Price* priceOfCode(const std::string& code) {
    for (const auto& p : kPrices)
        if (code == p.claimCode) return &p;
    return nullptr;
}
const Price* priceOfYuan(int yuan) {
    for (const auto& p : kPrices)
        if (p.yuan == yuan) return &p;
    return nullptr;
}

// A payment notice: server code, user id, channel, price in fen, goods code.
struct Payment {
    std::int64_t id = 0;
    std::int64_t account = 0;
    int yuan = 0;
};
std::optional<Payment> paymentOf(const Row& notice) {
    const std::string body = notice.s(1);
    std::vector<std::string> parts(1);
    for (char ch : body) {
        if (ch == ',')
            parts.emplace_back();
        else
            parts.back() += ch;
    }
    if (parts.size() != 5) return std::nullopt;
    Payment p;
    p.id = notice.i(0);
    p.account = std::atoll(parts[1].c_str());
    const long fen = std::atol(parts[3].c_str());
    if (p.account <= 0 || fen <= 0 || fen % kFenPerYuan != 0) return std::nullopt;
    p.yuan = static_cast<int>(fen / kFenPerYuan);
    return p;
}

// The payments of the account that no credit has used yet, oldest first. Only
// unused notices are listed in pay_owed, so credited ones cost nothing here.
std::vector<Payment> owed(Db& db, std::int64_t acc) {
    std::vector<Payment> out;
    const auto rows = db.query(
        "SELECT n.id, n.body FROM pay_owed o JOIN pay_notice n ON n.id = o.notice_id WHERE o.account_id = ? "
        "ORDER BY o.notice_id",
        {acc});
    for (const Row& r : rows)
        if (auto p = paymentOf(r); p && p->account == acc && priceOfYuan(p->yuan)) out.push_back(*p);
    return out;
}

// Credits one purchase of a price; gives the diamonds credited.
std::int64_t credit(ActionContext& c, const Price& price, std::int64_t noticeId) {
    const std::int64_t acc = c.session.account;
    const bool first =
        !c.db.one("SELECT 1 FROM pay_use WHERE account_id = ? AND yuan = ?", {acc, std::int64_t{price.yuan}});
    const std::int64_t diamonds = first ? 2 * price.diamonds : price.diamonds;
    c.db.run("INSERT INTO pay_use(notice_id, account_id, yuan, used_ms) VALUES (?, ?, ?, ?)",
             {noticeId, acc, std::int64_t{price.yuan}, c.clock.nowMs()});
    c.db.run("DELETE FROM pay_owed WHERE notice_id = ?", {noticeId});
    auto r = c.db.one("SELECT vip, vip_exp, first_recharge FROM role WHERE account_id = ?", {acc});
    const std::int64_t exp = role::clampCounter((r ? r->i(1) : 0) + std::int64_t{kVipExpPerYuan} * price.yuan);
    const std::int64_t vip = std::max<std::int64_t>(r ? r->i(0) : 0, services::vipLevelOf(exp));
    const std::int64_t firstRecharge = r && r->i(2) == kNoFirstRecharge ? kFirstRechargeOpen : (r ? r->i(2) : 0);
    role::changeWallet(c.db, acc, {.diamonds = diamonds});
    c.db.run("UPDATE role SET vip_exp = ?, vip = ?, first_recharge = ? WHERE account_id = ?",
             {exp, vip, firstRecharge, acc});
    c.db.run(
        "INSERT INTO recharge_total(account_id, total_yuan) VALUES (?, ?) "
        "ON CONFLICT(account_id) DO UPDATE SET total_yuan = total_yuan + excluded.total_yuan",
        {acc, std::int64_t{price.yuan}});
    return diamonds;
}

void reply(ActionContext& c, bool credited, const std::string& record, std::int64_t diamonds) {
    c.out.text(credited ? "1" : "0").text(record).text(std::to_string(diamonds));
    services::refreshMarks(c.db, c.session.account, c.clock.nowMs(), c.config.tablesDir);
}

// Notices with no payment behind them are numbered below zero, so none is used twice.
std::int64_t unpaidNotice(Db& db) {
    auto low = db.one("SELECT MIN(notice_id) FROM pay_use");
    const std::int64_t lowest = low ? low->i(0) : 0;
    return std::min<std::int64_t>(lowest, 0) - 1;
}

void recharge(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    const auto payments = owed(c.db, acc);
    if (!c.request.has("Recharge")) {
        std::int64_t total = 0;
        std::string record;
        for (const Payment& p : payments) {
            total += credit(c, *priceOfYuan(p.yuan), p.id);
            record += fmt::format("{}{}", record.empty() ? "" : "|", p.id);
        }
        reply(c, !payments.empty(), record, total);
        return;
    }
    const Price* price = priceOfCode(c.request.get("Recharge"));
    if (!price) {
        reply(c, false, "", 0);
        return;
    }
    for (const Payment& p : payments)
        if (p.yuan == price->yuan) {
            reply(c, true, std::to_string(p.id), credit(c, *price, p.id));
            return;
        }
    if (c.config.creditUnpaidClaims) {
        const std::int64_t id = unpaidNotice(c.db);
        reply(c, true, std::to_string(id), credit(c, *price, id));
        return;
    }
    reply(c, false, "", 0);
}
}  // namespace

void registerRecharge(ActionRegistry& r) {
    r.addSchema(R"(CREATE TABLE IF NOT EXISTS pay_use (
  notice_id INTEGER PRIMARY KEY,
  account_id INTEGER NOT NULL,
  yuan INTEGER NOT NULL,
  used_ms INTEGER NOT NULL))");
    // The notices no credit has used, by the account that the pay info names (its
    // second field); a trigger lists each notice as it arrives, and the start lists
    // those of a database kept from before the list existed.
    r.addSchema(R"(CREATE TABLE IF NOT EXISTS pay_owed (
  notice_id INTEGER PRIMARY KEY,
  account_id INTEGER NOT NULL))");
    r.addSchema("CREATE INDEX IF NOT EXISTS pay_owed_account ON pay_owed(account_id, notice_id)");
    r.addSchema(R"(CREATE TRIGGER IF NOT EXISTS pay_notice_owed AFTER INSERT ON pay_notice BEGIN
  INSERT OR IGNORE INTO pay_owed(notice_id, account_id)
    VALUES (NEW.id, CAST(substr(NEW.body, instr(NEW.body, ',') + 1) AS INTEGER));
END)");
    r.addSchema(R"(INSERT OR IGNORE INTO pay_owed(notice_id, account_id)
  SELECT id, CAST(substr(body, instr(body, ',') + 1) AS INTEGER) FROM pay_notice
  WHERE id NOT IN (SELECT notice_id FROM pay_use))");
    // The payment service's own order id of each notice taken: a second delivery of
    // an order finds it here and credits nothing.
    r.addSchema(R"(CREATE TABLE IF NOT EXISTS pay_order (
  order_id TEXT PRIMARY KEY,
  notice_id INTEGER NOT NULL))");
    r.addSchema(R"(CREATE TABLE IF NOT EXISTS recharge_total (
  account_id INTEGER PRIMARY KEY,
  total_yuan INTEGER NOT NULL))");
    r.add(9997, recharge);
}

}  // namespace orl::server
