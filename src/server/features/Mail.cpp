// Mail (9005): the list, the opening of one mail and the claim of its goods,
// each claim granted once. Every new player finds a welcome mail.

#include "server/core/Actions.h"
#include "server/features/Services.h"

namespace orl::server {

namespace {
constexpr std::int32_t kBagFull = 10001;
constexpr const char* kWelcomeKind = "welcome";
constexpr const char* kWelcomeTitle = "欢迎来到奥伦迪亚";
constexpr const char* kWelcomeBody = "远征团长，欢迎你的到来！这是一份见面礼，收下它，带着伙伴们踏上远征之路吧。";
// This list and the counts below are stored together in the mail's items and nums columns, and a
// claim passes both to goodsOf. A change here reaches only accounts that don't have the welcome
// mail yet, because an existing row is never overwritten.
constexpr const char* kWelcomeItems = "1605,1606,1608";
constexpr const char* kWelcomeNums = "100,50000,5";
constexpr const char* kGuideKind = "guide";
constexpr const char* kGuideTitle = "远征指南";
constexpr const char* kGuideBody =
    "每日记得签到领取奖励；邮件中的附件请及时领取；在设置中输入兑换码可以获得礼包；精彩活动里还有丰厚的奖励等你拿。";
constexpr std::int64_t kSecondsPerMinute = 60;

// Works in UTC with integer arithmetic alone. Day 11016, for example, comes out as 2000/2/29.
std::string mailTime(std::int64_t ms) {
    // Days and minutes of the mail's arrival in the server's reckoning, as y/m/d.
    const std::int64_t s = ms / 1000;
    std::int64_t days = s / services::kSecondsPerDay;
    // Civil date from days since 1970-01-01.
    days += 719468;
    // An era is 400 years or 146097 days, counted from 1 March of year 0, so that a leap day is
    // the last day of its year. The negative branch turns truncation into rounding down.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    // The divisions take out the leap days before dividing by 365. On the last day of an era, doe
    // is 146096 and the sum is 145999, which gives year 399 and not 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, and each run of five takes 153 days. For day 365 of such a
    // year mp is 11, which is February, and the day is 365 - 337 + 1 = 29.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the year that began the March before, so the calendar year is one
    // higher.
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    const std::int64_t minutes = (s % services::kSecondsPerDay) / kSecondsPerMinute;
    // Only the minutes are padded, as in "2024/3/5 7:05".
    return std::to_string(y) + "/" + std::to_string(m) + "/" + std::to_string(d) + " " + std::to_string(minutes / 60) +
           ":" + (minutes % 60 < 10 ? "0" : "") + std::to_string(minutes % 60);
}

void header(ReplyWriter& out, const Row& m) {
    const bool goodsLeft = !m.s(3).empty() && m.i(5) == 0;
    out.i32(static_cast<std::int32_t>(m.i(0))).text(m.s(1)).i32(goodsLeft ? 1 : 0).text(mailTime(m.i(4)));
}

// The order is a contract: header() and open() read these columns by index, so a new one belongs
// at the end.
constexpr const char* kColumns = "id, title, body, items, sent_ms, claimed, nums";

void list(ActionContext& c, std::int64_t acc) {
    const auto mails =
        c.db.query(std::string("SELECT ") + kColumns + " FROM mail WHERE account_id = ? ORDER BY id DESC", {acc});
    c.out.i32(static_cast<std::int32_t>(mails.size()));
    for (const Row& m : mails) {
        c.out.begin();
        header(c.out, m);
        c.out.end();
    }
}

// The account is part of the lookup, so another player's mail id gets the same 0 reply as an
// unknown one. Once claimed, the goods go out as empty texts.
void open(ActionContext& c, std::int64_t acc, std::int64_t id) {
    auto m = c.db.one(std::string("SELECT ") + kColumns + " FROM mail WHERE account_id = ? AND id = ?", {acc, id});
    if (!m) {
        c.out.i32(0);
        return;
    }
    c.db.run("UPDATE mail SET opened = 1 WHERE id = ?", {id});
    const bool goodsLeft = !m->s(3).empty() && m->i(5) == 0;
    c.out.i32(1).begin();
    header(c.out, *m);
    c.out.text(m->s(2)).text(goodsLeft ? m->s(3) : "").text(goodsLeft ? m->s(6) : "").end();
}

// The claimed = 0 condition makes a repeated claim fail. The bag is checked before anything is
// written, so a full bag leaves the mail unclaimed for a later try.
void claim(ActionContext& c, std::int64_t acc, std::int64_t id) {
    auto m = c.db.one("SELECT items, nums FROM mail WHERE account_id = ? AND id = ? AND claimed = 0 AND items <> ''",
                      {acc, id});
    if (!m) {
        c.result = code::kFailed;
        c.out.text("").text("");
        return;
    }
    const auto goods = services::goodsOf(m->s(0), m->s(1));
    if (services::bagFullFor(c.db, acc, goods)) {
        c.result = kBagFull;
        c.out.text("").text("");
        return;
    }
    c.db.run("UPDATE mail SET claimed = 1, opened = 1 WHERE id = ?", {id});
    services::grant(c.db, acc, goods);
    c.out.text(goods.idsText()).text(goods.countsText());
}

void mail(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    // Delivery comes first so that the first list already holds both mails. The marks are
    // refreshed last, after the action has written its opened and claimed flags.
    services::deliverWelcomeMail(c.db, acc, c.clock.nowMs());
    if (c.request.has("Receive"))
        claim(c, acc, std::atoll(c.request.get("Receive").c_str()));
    else if (c.request.has("mailid"))
        open(c, acc, std::atoll(c.request.get("mailid").c_str()));
    else
        list(c, acc);
    services::refreshMarks(c.db, acc, c.clock.nowMs(), c.config.tablesDir);
}
}  // namespace

void services::deliverWelcomeMail(Db& db, std::int64_t account, std::int64_t nowMs) {
    // Without a role nothing is sent. Otherwise this may run on every request: UNIQUE (account_id,
    // kind) makes the inserts do nothing once the mails exist.
    if (!db.one("SELECT 1 FROM role WHERE account_id = ?", {account})) return;
    // A guide without goods, and the welcome mail with its gift, the newest first in the list.
    db.run("INSERT OR IGNORE INTO mail(account_id, kind, title, body, sent_ms) VALUES (?, ?, ?, ?, ?)",
           {account, std::string(kGuideKind), std::string(kGuideTitle), std::string(kGuideBody), nowMs});
    db.run(
        "INSERT OR IGNORE INTO mail(account_id, kind, title, body, items, nums, sent_ms) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {account, std::string(kWelcomeKind), std::string(kWelcomeTitle), std::string(kWelcomeBody),
         std::string(kWelcomeItems), std::string(kWelcomeNums), nowMs});
}

void registerMail(ActionRegistry& r) {
    // SQLite treats NULLs as distinct in a UNIQUE constraint, so mails with a kind are limited to
    // one per account while those with a NULL kind are not.
    r.addSchema(R"(CREATE TABLE IF NOT EXISTS mail (
  id INTEGER PRIMARY KEY,
  account_id INTEGER NOT NULL,
  kind TEXT,
  title TEXT NOT NULL,
  body TEXT NOT NULL,
  items TEXT NOT NULL DEFAULT '',
  nums TEXT NOT NULL DEFAULT '',
  sent_ms INTEGER NOT NULL,
  opened INTEGER NOT NULL DEFAULT 0,
  claimed INTEGER NOT NULL DEFAULT 0,
  UNIQUE (account_id, kind)))");
    r.add(9005, mail);
}

}  // namespace orl::server
