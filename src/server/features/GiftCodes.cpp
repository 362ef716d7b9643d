// Gift codes (9101): the codes of the server's own table, each kind redeemed
// once by a player, an unshared code by one player only.

#include <pugixml.hpp>

#include <map>
#include <mutex>

#include "server/core/Actions.h"
#include "server/features/Services.h"

namespace orl::server {

namespace {
constexpr std::int32_t kExpired = 9101, kBagFull = 9102, kKindUsed = 9103, kCodeUsed = 9104, kUnknown = 9105;

struct GiftCode {
    std::string kind;
    bool shared = true;
    // Counted as dayNumber does, so an expiry that is missing or malformed becomes 0 and the code
    // reads as long expired.
    std::int64_t lastDay = 0;  // the last day on which it counts
    services::Goods goods;
};
using CodeTable = std::map<std::string, GiftCode>;

// Days since 1970-01-01 of a date written y-m-d.
std::int64_t dayNumber(const std::string& date) {
    int y = 0, m = 0, d = 0;
    if (std::sscanf(date.c_str(), "%d-%d-%d", &y, &m, &d) != 3) return 0;
    // January and February count towards the year before, so the leap day falls at the end of a
    // year that starts in March. For 2000-03-01, era is 5 and both doy and doe are 0, which gives
    // 5 * 146097 - 719468 = 11017.
    y -= m <= 2 ? 1 : 0;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

const CodeTable& codes(const std::string& file) {
    static std::mutex lock;
    static std::map<std::string, CodeTable> tables;
    std::lock_guard<std::mutex> guard(lock);
    auto it = tables.find(file);
    if (it != tables.end()) return it->second;
    CodeTable table;
    pugi::xml_document doc;
    // An empty name or an unreadable file leaves the table empty, and that empty table is kept as
    // well: the file is not tried again while the process runs.
    if (!file.empty() && doc.load_file(file.c_str())) {
        for (auto code : doc.child("codes").children("code")) {
            GiftCode g;
            g.kind = code.child_value("kind");
            // Only the exact text "0" makes a code unshared; a missing element leaves it shared.
            g.shared = std::string(code.child_value("shared")) != "0";
            g.lastDay = dayNumber(code.child_value("expires"));
            g.goods = services::goodsOf(code.child_value("goods"), code.child_value("nums"));
            // emplace keeps the first entry when two share the same text.
            table.emplace(code.child_value("text"), std::move(g));
        }
    } else if (!file.empty()) {
        std::fprintf(stderr, "orlendia-server: no gift codes in %s\n", file.c_str());
    }
    return tables.emplace(file, std::move(table)).first->second;
}

void redeem(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    const std::string text = c.request.get("Gift");
    const auto& table = codes(c.config.giftCodesFile);
    auto it = table.find(text);
    if (it == table.end()) {
        c.result = kUnknown;
        return;
    }
    const GiftCode& g = it->second;
    // The last day itself still counts.
    if (services::dayOf(c.clock.nowMs()) > g.lastDay) {
        c.result = kExpired;
        return;
    }
    // For a shared code the third value is 1, so only this account's own use matches. For an
    // unshared one it is 0, the last condition holds for each row, and a use by anyone blocks the
    // code.
    if (c.db.one("SELECT 1 FROM gift_use WHERE code = ? AND (account_id = ? OR ? = 0)",
                 {text, acc, std::int64_t{g.shared ? 1 : 0}})) {
        c.result = kCodeUsed;
        return;
    }
    // The kind is checked across codes: a second code of a kind already redeemed is refused even
    // if its text is new.
    if (c.db.one("SELECT 1 FROM gift_use WHERE account_id = ? AND kind = ?", {acc, g.kind})) {
        c.result = kKindUsed;
        return;
    }
    // Checked before the use is recorded, so a player with a full bag can redeem the code later.
    if (services::bagFullFor(c.db, acc, g.goods)) {
        c.result = kBagFull;
        return;
    }
    c.db.run("INSERT INTO gift_use(code, account_id, kind, used_ms) VALUES (?, ?, ?, ?)",
             {text, acc, g.kind, c.clock.nowMs()});
    services::grant(c.db, acc, g.goods);
    c.out.text(g.goods.idsText()).text(g.goods.countsText());
}
}  // namespace

void registerGiftCodes(ActionRegistry& r) {
    // The key pairs code with account because many accounts may redeem one shared code; the rule
    // for unshared codes rests on the query in redeem.
    r.addSchema(R"(CREATE TABLE IF NOT EXISTS gift_use (
  code TEXT NOT NULL,
  account_id INTEGER NOT NULL,
  kind TEXT NOT NULL,
  used_ms INTEGER NOT NULL,
  PRIMARY KEY (code, account_id)))");
    r.add(9101, redeem);
}

}  // namespace orl::server
