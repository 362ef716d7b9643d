// The guilds (2101 to 2104, 2106): the list with applying and creating, the
// members, the player's own guild with its notice, donations and guard partner,
// the four beasts with their offerings, and the applications and events.

#include "server/features/Guild.h"

#include <fmt/format.h>

#include <array>
#include <ctime>
#include <optional>
#include <string>

#include "server/core/Actions.h"
#include "server/features/Roles.h"

namespace orl::server {

namespace {
// Result codes the client knows, and the refusals it only passes on.
constexpr int kCreateRefused = 2100, kNoGuilds = 2101, kNameRefused = 2102, kNoGuild = 2103;
// These codes go into c.result. A handler that sets one returns at once, and the dispatchers send
// their state only while the result is still kOk.
constexpr int kNotAllowed = 2105, kAlreadyDonated = 2107, kTooFew = 2108, kGuildFull = 2109;

// Compared with gbLength, not with the string's own size: twelve ASCII letters fit, or six Chinese
// characters, though those six take eighteen bytes in UTF-8.
constexpr std::size_t kMaxNameBytes = 12;  // in GB2312 bytes
// A notice is shown in a box of about ten lines; more is refused rather than stored.
constexpr std::size_t kMaxNoticeBytes = 600;
constexpr std::size_t kListedGuilds = 50;
// The list numbers below run from 0 to kEventLists - 1, because writeEvents uses its loop index as
// the list column. A new list needs the next number and a higher count here.
constexpr int kEventLists = 3, kEventsListed = 20;
constexpr int kWood = 1618;
// Dividing nowMs by this gives a whole day number. Donations compare these numbers, so the right
// to give returns when the number changes, not 24 hours after the last gift.
constexpr std::int64_t kMsPerDay = 86'400'000;
constexpr const char* kFirstNotice = "欢迎加入公会！";

// Event lists and the types their rows carry.
constexpr int kWarList = 0, kDonationList = 1, kOfferingList = 2;
constexpr int kWarEvent = 2, kDonationEvent = 3, kOfferingEvent = 4;

// Donations: what they cost and what they bring the guild and the giver.
constexpr std::int64_t kWoodDonationExp = 100, kWoodDonationBonus = 10;
// The experience goes to the guild's level; the bonus is added both to the giver's contribution
// and to the guild's score.
constexpr std::int64_t kDiamondDonationExp = 200, kDiamondDonationBonus = 20;
// Unlike a donation, an offering puts its experience into the active beast and its bonus into the
// giver's contribution alone; the guild's own experience and score stay as they are.
constexpr std::int64_t kOfferingExp = 100, kOfferingBonus = 30;
constexpr int kMaxBeastLevel = 30;

// Entry level - 1 is the goal for leaving that level, so four goals make level 5 the top. Another
// entry here would raise the top level and must go together with kMaxLevel.
constexpr std::array<std::int64_t, 4> kLevelGoals = {10000, 20000, 40000, 80000};
// Indexed by the beast's kind, counted from 0 as in guild_beast, not by the number from 1 that the
// client sends.
constexpr std::array<std::int64_t, guild::kBeasts> kBonusPerLevel = {100, 1, 200, 2};

// Measures UTF-8 text as GB2312 would: one for an ASCII byte, two for a lead byte, nothing for the
// continuation bytes (10xxxxxx) after it. "ab晨" has five bytes in UTF-8 and counts 1 + 1 + 2 = 4.
std::size_t gbLength(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if (c < 0x80)
            n += 1;
        else if ((c & 0xC0) != 0x80)
            n += 2;
    return n;
}

// The marks that the lists join their fields with, and blanks, never belong in a name.
bool badNameChars(const std::string& s) {
    // These blanks take several bytes, each 0x80 or above, so the byte loop below lets them
    // through and they need a search of their own.
    static const std::array<std::string, 3> kWideBlanks = {"\xE3\x80\x80", "\xC2\xA0", "\xE2\x80\x8B"};
    // The bytes must be read as unsigned. As signed char, the bytes of a Chinese character would
    // be negative, fall under c <= ' ' and get every such name refused.
    for (unsigned char c : s)
        if (c == ',' || c == '#' || c == '=' || c == '$' || c == '*' || c <= ' ' || c == 0x7F) return true;
    for (const auto& b : kWideBlanks)
        if (s.find(b) != std::string::npos) return true;
    return false;
}

// Gives month, day, hour and minute without a year, read as UTC whatever the machine's time zone;
// 0 ms becomes "01-01 00:00". gmtime_r fills the local tm, so no static buffer is shared between
// calls.
std::string timeText(std::int64_t ms) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return fmt::format("{:02}-{:02} {:02}:{:02}", tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min);
}

// Database values are 64-bit while most reply fields are 32-bit, so numbers that can grow go
// through here rather than through a bare cast.
std::int32_t clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(role::clampCounter(v));
}

// A copy of the caller's guild id and position, read once per request and handed on. It does not
// follow later changes to the row.
struct Membership {
    std::int64_t guild = 0;
    std::string position;
};

// There is at most one row, as account_id is the primary key of guild_member. An empty result
// means the player is in no guild, which callers test before they use the value.
std::optional<Membership> membership(Db& db, std::int64_t account) {
    auto r = db.one("SELECT guild_id, position FROM guild_member WHERE account_id = ?", {account});
    if (!r) return std::nullopt;
    return Membership{r->i(0), r->s(1)};
}

// Positions are letters, A for the leader. A and B may change the notice and decide on
// applications; choosing the active beast asks for A itself and does not go through here.
bool leads(const Membership& m) {
    return m.position == "A" || m.position == "B";
}

int memberCount(Db& db, std::int64_t guildId) {
    auto r = db.one("SELECT COUNT(*) FROM guild_member WHERE guild_id = ?", {guildId});
    return r ? static_cast<int>(r->i(0)) : 0;
}

// Takes the first deployed partner's template, or 0 when nobody is deployed, so a new member has a
// guard value before choosing one.
int firstGuard(Db& db, std::int64_t account) {
    auto team = role::deployedTemplates(db, account);
    return team.empty() ? 0 : team.front();
}

// The account must not be in a guild yet: account_id is the primary key, so a second insert would
// fail. Callers check membership first, and where the cap matters also the member count.
void addMember(Db& db, std::int64_t guildId, std::int64_t account, const char* position, std::int64_t nowMs) {
    db.run("INSERT INTO guild_member(account_id, guild_id, position, guard, seen_ms) VALUES (?, ?, ?, ?, ?)",
           {account, guildId, std::string(position), std::int64_t{firstGuard(db, account)}, nowMs});
    // A player in a guild applies nowhere else.
    db.run("DELETE FROM guild_application WHERE account_id = ?", {account});
}

// The name is stored as text, so an old event keeps the name its player had at the time.
void addEvent(Db& db, std::int64_t guildId, int list, int type, const std::string& who, std::int64_t nowMs) {
    db.run("INSERT INTO guild_event(guild_id, list, type, who, at_ms) VALUES (?, ?, ?, ?, ?)",
           {guildId, std::int64_t{list}, std::int64_t{type}, who, nowMs});
}

std::string roleName(Db& db, std::int64_t account) {
    auto r = db.one("SELECT name FROM role WHERE account_id = ?", {account});
    return r ? r->s(0) : std::string();
}

// Adds experience to a guild and raises its level past each goal reached.
void addGuildExp(Db& db, std::int64_t guildId, std::int64_t exp, std::int64_t score) {
    // Stored experience counts from the start of the current level, not from the guild's founding.
    // At level 1 with 9950, a gift of 100 makes 10050, which passes the goal of 10000 and leaves
    // level 2 with 50.
    auto g = db.one("SELECT level, exp FROM guild WHERE id = ?", {guildId});
    if (!g) return;
    int level = static_cast<int>(g->i(0));
    std::int64_t total = g->i(1) + exp;
    // levelGoal returns 0 at the top level, and the first test ends the loop there. Without it,
    // total >= 0 would hold for ever. At level 5 experience goes on adding up without a rise.
    while (guild::levelGoal(level) > 0 && total >= guild::levelGoal(level)) {
        total -= guild::levelGoal(level);
        ++level;
    }
    db.run("UPDATE guild SET level = ?, exp = ?, score = score + ? WHERE id = ?",
           {std::int64_t{level}, total, score, guildId});
}

// ---- 2101 -------------------------------------------------------------------------

void writeGuildList(ActionContext& c) {
    // The left joins keep a guild in the list even if its leader or the leader's role is not
    // found; the leader field then reads "0,". The id as last sort key gives equal guilds a fixed
    // order.
    auto rows = c.db.query(
        "SELECT g.id, (SELECT COUNT(*) FROM guild_member x WHERE x.guild_id = g.id), g.level, g.score, g.name, "
        "COALESCE(m.account_id, 0), COALESCE(r.name, '') FROM guild g "
        "LEFT JOIN guild_member m ON m.guild_id = g.id AND m.position = 'A' "
        "LEFT JOIN role r ON r.account_id = m.account_id ORDER BY g.score DESC, g.level DESC, g.id LIMIT ?",
        {static_cast<std::int64_t>(kListedGuilds)});
    if (rows.empty()) {
        c.result = kNoGuilds;
        return;
    }
    c.out.i32(static_cast<std::int32_t>(rows.size()));
    for (const Row& g : rows)
        c.out.begin()
            .i32(clamp32(g.i(0)))
            .i32(clamp32(g.i(1)))
            .i32(clamp32(g.i(2)))
            .i32(clamp32(g.i(3)))
            .text(g.s(4))
            .text(fmt::format("{},{}", g.i(5), g.s(6)))
            .end();
}

// All conditions are checked before the diamonds are taken, so a refused name costs nothing.
// Success sends no guild list, just the result code.
void createGuild(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    const std::string name = c.request.get("GName");
    auto r = c.db.one("SELECT vip, diamonds FROM role WHERE account_id = ?", {acc});
    // Creating needs a VIP level of at least 1, 100 diamonds and no guild at present. A missing
    // role row is refused in the same way.
    if (!r || r->i(0) < 1 || r->i(1) < guild::kCreateDiamonds || membership(c.db, acc)) {
        c.result = kCreateRefused;
        return;
    }
    const std::size_t len = gbLength(name);
    if (len < 1 || len > kMaxNameBytes || badNameChars(name) ||
        c.db.one("SELECT 1 FROM guild WHERE name = ?", {name})) {
        c.result = kNameRefused;
        return;
    }
    role::changeWallet(c.db, acc, {.diamonds = -guild::kCreateDiamonds});
    c.db.run("INSERT INTO guild(name, notice, created_ms) VALUES (?, ?, ?)",
             {name, std::string(kFirstNotice), c.clock.nowMs()});
    // The id has to be read straight after the guild's own insert, since the beast inserts that
    // follow would change what lastId returns.
    const std::int64_t guildId = c.db.lastId();
    for (int k = 0; k < guild::kBeasts; ++k)
        c.db.run("INSERT INTO guild_beast(guild_id, kind) VALUES (?, ?)", {guildId, std::int64_t{k}});
    addMember(c.db, guildId, acc, "A", c.clock.nowMs());
}

void applyToGuild(ActionContext& c) {
    const std::int64_t acc = c.session.account;
    // atoll turns text that is no number into 0, which matches no guild, as SQLite numbers these
    // rows from 1. Such a request ends in kFailed below.
    const std::int64_t guildId = std::atoll(c.request.get("GuildId").c_str());
    if (membership(c.db, acc)) {
        c.result = kCreateRefused;
        return;
    }
    auto g = c.db.one("SELECT level FROM guild WHERE id = ?", {guildId});
    if (!g) {
        c.result = code::kFailed;
        return;
    }
    // A level 1 guild may hold 30, so with 30 members it takes no more applications. accept checks
    // the cap again, because the guild may fill up between applying and being let in.
    if (memberCount(c.db, guildId) >= guild::memberCap(static_cast<int>(g->i(0)))) {
        c.result = kGuildFull;
        return;
    }
    // Asking twice keeps the first application.
    c.db.run("INSERT OR IGNORE INTO guild_application(guild_id, account_id, created_ms) VALUES (?, ?, ?)",
             {guildId, acc, c.clock.nowMs()});
    writeGuildList(c);
}

// CJ picks the action, and a missing or unknown value falls through to the plain list. Applying
// answers with the list as well, creating does not.
void guildList(ActionContext& c) {
    const std::string kind = c.request.get("CJ");
    if (kind == "1")
        createGuild(c);
    else if (kind == "2")
        applyToGuild(c);
    else
        writeGuildList(c);
}

// ---- 2102 -------------------------------------------------------------------------

void members(ActionContext& c) {
    auto m = membership(c.db, c.session.account);
    if (!m) {
        c.result = kNoGuild;
        return;
    }
    // Positions sort as letters, which puts the leader first, then by contribution within a
    // position. The account id settles ties, so the order stays the same between calls.
    auto rows = c.db.query(
        "SELECT m.position, m.account_id, m.contribution, m.guard, COALESCE(r.name, ''), m.seen_ms FROM guild_member m "
        "LEFT JOIN role r ON r.account_id = m.account_id WHERE m.guild_id = ? "
        "ORDER BY m.position, m.contribution DESC, m.account_id",
        {m->guild});
    c.out.i32(static_cast<std::int32_t>(rows.size()));
    for (const Row& row : rows)
        c.out.begin()
            .text(row.s(0))
            .i32(clamp32(row.i(1)))
            .i32(clamp32(row.i(2)))
            .i32(clamp32(row.i(2)))
            .i32(clamp32(row.i(3)))
            .text(row.s(4))
            .i32(clamp32(role::teamPower(c.db, row.i(1), c.config.tablesDir)))
            .text(timeText(row.i(5)))
            .end();
}

// ---- 2103 -------------------------------------------------------------------------

void writeMyGuild(ActionContext& c, const Membership& m) {
    const std::int64_t acc = c.session.account;
    auto g = c.db.one("SELECT name, score, level, exp, notice FROM guild WHERE id = ?", {m.guild});
    auto me = c.db.one("SELECT contribution, guard, donated_day FROM guild_member WHERE account_id = ?", {acc});
    if (!g || !me) {
        c.result = code::kFailed;
        return;
    }
    // Summed in 64 bits and clamped once when written, so many strong members cannot overflow the
    // total on the way. Each member's team power is computed anew for every request.
    std::int64_t guildPower = 0;
    for (const Row& r : c.db.query("SELECT account_id FROM guild_member WHERE guild_id = ?", {m.guild}))
        guildPower += role::teamPower(c.db, r.i(0), c.config.tablesDir);
    // Must be the same division as in donate. The flag sent below is 1 while today's donation is
    // still open and 0 once it is made; the column's default of -1 equals no day, so new members
    // may give at once.
    const std::int64_t today = c.clock.nowMs() / kMsPerDay;
    c.out.text(g->s(0))
        .i32(clamp32(guildPower))
        .i32(memberCount(c.db, m.guild))
        .i32(clamp32(g->i(1)))
        .i32(clamp32(g->i(2)))
        .i64(g->i(3))
        .text(g->s(4))
        .i32(clamp32(me->i(0)))
        .i32(clamp32(role::teamPower(c.db, acc, c.config.tablesDir)))
        .i32(clamp32(me->i(1)))
        .text(m.position)
        .i32(me->i(2) == today ? 0 : 1)
        .i32(clamp32(role::bagCount(c.db, acc, kWood)));
}

void setNotice(ActionContext& c, const Membership& m) {
    const std::string notice = c.request.get("Notice");
    // size() counts UTF-8 bytes, so 600 holds 200 Chinese characters of three bytes. An empty
    // notice passes and clears the old one.
    if (!leads(m) || notice.size() > kMaxNoticeBytes) {
        c.result = kNotAllowed;
        return;
    }
    c.db.run("UPDATE guild SET notice = ? WHERE id = ?", {notice, m.guild});
}

void donate(ActionContext& c, const Membership& m) {
    const std::int64_t acc = c.session.account;
    const std::int64_t today = c.clock.nowMs() / kMsPerDay;
    auto me = c.db.one("SELECT donated_day FROM guild_member WHERE account_id = ?", {acc});
    // One donation a day, of either kind. The day is marked after payment, so a player who lacked
    // the wood can still give diamonds the same day.
    if (!me || me->i(0) == today) {
        c.result = kAlreadyDonated;
        return;
    }
    // The request field that carries the text for setNotice carries the kind of gift here: "1" for
    // wood, "2" for diamonds.
    const std::string kind = c.request.get("Notice");
    std::int64_t exp = 0, bonus = 0;
    if (kind == "1") {
        // addGoods with a negative amount takes the wood, and its false result is treated as too
        // little in the bag. No separate count is needed before it.
        if (!role::addGoods(c.db, acc, kWood, -guild::kDonationWood)) {
            c.result = kTooFew;
            return;
        }
        exp = kWoodDonationExp;
        bonus = kWoodDonationBonus;
    } else if (kind == "2") {
        auto r = c.db.one("SELECT diamonds FROM role WHERE account_id = ?", {acc});
        if (!r || r->i(0) < guild::kDonationDiamonds) {
            c.result = kTooFew;
            return;
        }
        role::changeWallet(c.db, acc, {.diamonds = -guild::kDonationDiamonds});
        exp = kDiamondDonationExp;
        bonus = kDiamondDonationBonus;
    } else {
        c.result = code::kFailed;
        return;
    }
    c.db.run("UPDATE guild_member SET donated_day = ?, contribution = contribution + ? WHERE account_id = ?",
             {today, bonus, acc});
    // Ten wood-bonus points thus reach both the member's contribution and the guild's score,
    // beside 100 experience; a diamond gift gives 20 and 200.
    addGuildExp(c.db, m.guild, exp, bonus);
    addEvent(c.db, m.guild, kDonationList, kDonationEvent, roleName(c.db, acc), c.clock.nowMs());
}

// The stored guard is the partner's template, the same kind of value that addMember writes, not
// the partner id from the request. Matching account_id keeps a player from naming someone else's
// partner.
void chooseGuard(ActionContext& c) {
    const std::int64_t partnerId = std::atoll(c.request.get("userroleid").c_str());
    // Only a partner of the player's own formation can stand guard.
    auto p = c.db.one("SELECT template FROM partner WHERE id = ? AND account_id = ? AND slot >= 0",
                      {partnerId, c.session.account});
    if (!p) {
        c.result = kNotAllowed;
        return;
    }
    c.db.run("UPDATE guild_member SET guard = ? WHERE account_id = ?", {p->i(0), c.session.account});
}

void myGuild(ActionContext& c) {
    auto m = membership(c.db, c.session.account);
    if (!m) {
        c.result = kNoGuild;
        return;
    }
    // Opening the guild page or acting on it counts as being seen; the members list shows this
    // time.
    c.db.run("UPDATE guild_member SET seen_ms = ? WHERE account_id = ?", {c.clock.nowMs(), c.session.account});
    const std::string kind = c.request.get("guildID");
    if (kind == "1")
        setNotice(c, *m);
    else if (kind == "2")
        donate(c, *m);
    else if (kind == "3")
        chooseGuard(c);
    // A refused action sends its code without the page. Reusing m is fine here, since none of the
    // three actions changes the caller's guild or position.
    if (c.result == code::kOk) writeMyGuild(c, *m);
}

// ---- 2104 -------------------------------------------------------------------------

void writeBeasts(ActionContext& c, std::int64_t guildId) {
    auto rows = c.db.query("SELECT kind, level, exp FROM guild_beast WHERE guild_id = ? ORDER BY kind", {guildId});
    auto chosen = c.db.one("SELECT beast FROM guild WHERE id = ?", {guildId});
    c.out.i32(static_cast<std::int32_t>(rows.size()));
    for (const Row& b : rows) {
        const int kind = static_cast<int>(b.i(0)), level = static_cast<int>(b.i(1));
        c.out.begin().i32(kind + 1).i32(level).i32(clamp32(b.i(2))).i32(clamp32(guild::beastBonus(kind, level))).end();
    }
    c.out.i32(chosen ? clamp32(chosen->i(0)) : 1);
}

void makeOffering(ActionContext& c, std::int64_t guildId) {
    const std::int64_t acc = c.session.account;
    auto r = c.db.one("SELECT gold FROM role WHERE account_id = ?", {acc});
    // Gold and wood are both checked before either is taken, so a player short of one does not
    // lose the other.
    if (!r || r->i(0) < guild::kOfferingGold || role::bagCount(c.db, acc, kWood) < guild::kOfferingWood) {
        c.result = kTooFew;
        return;
    }
    role::changeWallet(c.db, acc, {.gold = -guild::kOfferingGold});
    role::addGoods(c.db, acc, kWood, -guild::kOfferingWood);
    // The offering feeds the guild's active beast.
    auto b = c.db.one(
        "SELECT b.kind, b.level, b.exp FROM guild_beast b JOIN guild g ON g.id = b.guild_id "
        "WHERE b.guild_id = ? AND b.kind = g.beast - 1",
        {guildId});
    if (b) {
        int level = static_cast<int>(b->i(1));
        std::int64_t exp = b->i(2) + kOfferingExp;
        // A beast at level 1 needs 1100, so 1050 plus an offering of 100 leaves level 2 with 50.
        // At level 30 the loop stops and the experience just piles up.
        while (level < kMaxBeastLevel && exp >= guild::beastNeed(level)) {
            exp -= guild::beastNeed(level);
            ++level;
        }
        c.db.run("UPDATE guild_beast SET level = ?, exp = ? WHERE guild_id = ? AND kind = ?",
                 {std::int64_t{level}, exp, guildId, b->i(0)});
    }
    c.db.run("UPDATE guild_member SET contribution = contribution + ? WHERE account_id = ?", {kOfferingBonus, acc});
    addEvent(c.db, guildId, kOfferingList, kOfferingEvent, roleName(c.db, acc), c.clock.nowMs());
}

void beasts(ActionContext& c) {
    auto m = membership(c.db, c.session.account);
    if (!m) {
        c.result = kNoGuild;
        return;
    }
    // An offering takes precedence if a request holds both fields. With neither, nothing changes
    // and the beasts are simply listed.
    if (c.request.get("UP") == "1") {
        makeOffering(c, m->guild);
    } else if (c.request.has("ganimals")) {
        // Text that is no number becomes 0 and is refused by the range test. The value is stored
        // as sent, counted from 1.
        const int chosen = std::atoi(c.request.get("ganimals").c_str());
        if (m->position != "A" || chosen < 1 || chosen > guild::kBeasts) {
            c.result = kNotAllowed;
        } else {
            c.db.run("UPDATE guild SET beast = ? WHERE id = ?", {std::int64_t{chosen}, m->guild});
        }
    }
    if (c.result == code::kOk) writeBeasts(c, m->guild);
}

// ---- 2106 -------------------------------------------------------------------------

void writeEvents(ActionContext& c, std::int64_t guildId) {
    // The reply holds the applications first, then the three event lists in order, each led by its
    // count. An empty list still sends its 0, or the client would lose its place.
    auto apps = c.db.query(
        "SELECT a.id, a.account_id, COALESCE(r.name, '') FROM guild_application a "
        "LEFT JOIN role r ON r.account_id = a.account_id WHERE a.guild_id = ? ORDER BY a.id",
        {guildId});
    c.out.i32(static_cast<std::int32_t>(apps.size()));
    for (const Row& a : apps)
        c.out.begin()
            .i32(clamp32(a.i(0)))
            .i32(1)
            .text(a.s(2))
            .text(std::to_string(role::teamPower(c.db, a.i(1), c.config.tablesDir)))
            .end();
    for (int list = 0; list < kEventLists; ++list) {
        // Newest first, at most 20 for each list; the id orders events written in the same
        // millisecond.
        auto rows = c.db.query(
            "SELECT id, type, who, at_ms FROM guild_event WHERE guild_id = ? AND list = ? ORDER BY at_ms DESC, id DESC "
            "LIMIT ?",
            {guildId, std::int64_t{list}, std::int64_t{kEventsListed}});
        c.out.i32(static_cast<std::int32_t>(rows.size()));
        for (const Row& e : rows)
            c.out.begin().i32(clamp32(e.i(0))).i32(clamp32(e.i(1))).i32(list).text(e.s(2)).text(timeText(e.i(3))).end();
    }
}

void accept(ActionContext& c, const Membership& m) {
    const std::int64_t appId = std::atoll(c.request.get("Projectid").c_str());
    // Asking for the guild id too means a leader can decide just on applications to the own guild,
    // whatever id is sent.
    auto app = c.db.one("SELECT account_id FROM guild_application WHERE id = ? AND guild_id = ?", {appId, m.guild});
    if (!leads(m) || !app) {
        c.result = kNotAllowed;
        return;
    }
    // A player may have applications open at several guilds. This check also keeps addMember's
    // insert from hitting an account that is already a member.
    if (membership(c.db, app->i(0))) {
        // The applicant joined elsewhere meanwhile: the application goes.
        c.db.run("DELETE FROM guild_application WHERE id = ?", {appId});
        c.result = kCreateRefused;
        return;
    }
    auto g = c.db.one("SELECT level FROM guild WHERE id = ?", {m.guild});
    if (!g || memberCount(c.db, m.guild) >= guild::memberCap(static_cast<int>(g->i(0)))) {
        c.result = kGuildFull;
        return;
    }
    // New members start at D, the lowest letter in use. addMember removes this application along
    // with the applicant's others, so nothing is left to delete here.
    addMember(c.db, m.guild, app->i(0), "D", c.clock.nowMs());
}

// A leader turns away an application to the own guild.
void refuse(ActionContext& c, const Membership& m) {
    const std::int64_t appId = std::atoll(c.request.get("Projectid").c_str());
    if (!leads(m) || !c.db.one("SELECT 1 FROM guild_application WHERE id = ? AND guild_id = ?", {appId, m.guild})) {
        c.result = kNotAllowed;
        return;
    }
    // Just this application goes; those the player sent to other guilds stay, and the player may
    // apply here again.
    c.db.run("DELETE FROM guild_application WHERE id = ?", {appId});
}

void events(ActionContext& c) {
    auto m = membership(c.db, c.session.account);
    if (!m) {
        c.result = kNoGuild;
        return;
    }
    const std::string role = c.request.get("getrole");
    if (role == "2") accept(c, *m);
    if (role == "3") refuse(c, *m);
    // After accept or refuse the lists are read anew, so the application just dealt with is gone
    // from the reply.
    if (c.result == code::kOk) writeEvents(c, m->guild);
}

// ---- seed -------------------------------------------------------------------------

struct SeedGuild {
    const char* name;
    int level;
    // exp counts within the level, so it should stay below that level's goal, as 12500 does below
    // 40000 at level 3.
    std::int64_t exp, score;
    const char* notice;
    int beast;
    // Members by role name, the first the leader; then the players who applied.
    std::array<const char*, 3> members;
    // Unused places hold nullptr, which seed's name lookup turns into no account.
    std::array<const char*, 2> applicants;
};

constexpr std::array kSeedGuilds = {
    SeedGuild{"晨星议会",
              3,
              12500,
              8600,
              "每日捐献，周末一起打公会战。",
              3,
              {"落叶归根", "星河旅人", "月下独酌"},
              {"风语者", nullptr}},
    SeedGuild{
        "铁炉工坊", 2, 4200, 3900, "铁匠们的家，欢迎新人。", 1, {"铁匠老白", "青禾", nullptr}, {"风语者", nullptr}},
    SeedGuild{"北境之盾", 1, 800, 1200, "守护北方的边境。", 2, {"北境狼骑", "赤焰将军", nullptr}, {nullptr, nullptr}},
};
}  // namespace

namespace guild {

// Level 1 gives 30 places, level 5 gives 70.
int memberCap(int level) {
    return 20 + 10 * level;
}

std::int64_t levelGoal(int level) {
    if (level < 1 || level > static_cast<int>(kLevelGoals.size())) return 0;
    return kLevelGoals[static_cast<std::size_t>(level - 1)];
}

// The integer division raises the need by 100 every five levels: levels 1 to 4 need 1100, 5 to 9
// need 1200, and level 29 needs 1600.
std::int64_t beastNeed(int level) {
    return 1000 + 100 * (level / 5 + 1);
}

// A kind outside the table gives 0 rather than reading past its end. Kind 2 at level 10 gives 200
// * 10 = 2000.
std::int64_t beastBonus(int kind, int level) {
    if (kind < 0 || kind >= kBeasts) return 0;
    return kBonusPerLevel[static_cast<std::size_t>(kind)] * level;
}

// The seeded roles must exist before this runs. A guild whose leader is not found is skipped, yet
// the mark in meta is set all the same, so a later call does not make up for it.
void seed(Db& db, std::int64_t nowMs) {
    if (db.one("SELECT 1 FROM meta WHERE key = 'seeded-guilds'")) return;
    const auto account = [&](const char* name) -> std::optional<std::int64_t> {
        if (!name) return std::nullopt;
        // Asking for seeded = 1 keeps a real player who bears one of these names from being put
        // into a guild.
        auto r = db.one("SELECT account_id FROM role WHERE name = ? AND seeded = 1", {std::string(name)});
        return r ? std::optional<std::int64_t>(r->i(0)) : std::nullopt;
    };
    constexpr std::array<const char*, 4> kPositions = {"A", "B", "C", "D"};
    for (const SeedGuild& s : kSeedGuilds) {
        auto leader = account(s.members[0]);
        if (!leader || membership(db, *leader)) continue;
        db.run("INSERT INTO guild(name, level, exp, score, notice, beast, created_ms) VALUES (?, ?, ?, ?, ?, ?, ?)",
               {std::string(s.name), std::int64_t{s.level}, s.exp, s.score, std::string(s.notice),
                std::int64_t{s.beast}, nowMs});
        const std::int64_t id = db.lastId();
        for (int k = 0; k < kBeasts; ++k)
            db.run("INSERT INTO guild_beast(guild_id, kind, level, exp) VALUES (?, ?, ?, ?)",
                   {id, std::int64_t{k}, std::int64_t{s.level * 3 + k}, std::int64_t{150 * k}});
        // rank moves on just when a member is really added, so positions have no gaps. If the
        // second name is missing, the third gets B and 300 contribution instead of C and 200.
        std::size_t rank = 0;
        for (const char* name : s.members)
            if (auto acc = account(name); acc && !membership(db, *acc)) {
                addMember(db, id, *acc, kPositions[rank], nowMs);
                db.run("UPDATE guild_member SET contribution = ? WHERE account_id = ?",
                       {std::int64_t{400 - 100 * static_cast<std::int64_t>(rank)}, *acc});
                ++rank;
            }
        for (const char* name : s.applicants)
            if (auto acc = account(name); acc && !membership(db, *acc))
                db.run("INSERT OR IGNORE INTO guild_application(guild_id, account_id, created_ms) VALUES (?, ?, ?)",
                       {id, *acc, nowMs});
        // The events are set back by a day, twelve hours and six hours from the time of seeding,
        // so they look like past activity.
        addEvent(db, id, kWarList, kWarEvent, s.members[0], nowMs - kMsPerDay);
        addEvent(db, id, kDonationList, kDonationEvent, s.members[0], nowMs - kMsPerDay / 2);
        addEvent(db, id, kOfferingList, kOfferingEvent, s.members[0], nowMs - kMsPerDay / 4);
    }
    db.run("INSERT INTO meta(key, value) VALUES ('seeded-guilds', '1')");
}

}  // namespace guild

void registerGuild(ActionRegistry& r) {
    // The keys carry rules the code above leans on: account_id as primary key allows one guild per
    // player, and UNIQUE (guild_id, account_id) is what lets INSERT OR IGNORE drop a repeated
    // application. IF NOT EXISTS leaves existing tables untouched, so editing a column here does
    // not alter a database already made.
    r.addSchema(R"(
CREATE TABLE IF NOT EXISTS guild (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  level INTEGER NOT NULL DEFAULT 1,
  exp INTEGER NOT NULL DEFAULT 0,
  score INTEGER NOT NULL DEFAULT 0,
  notice TEXT NOT NULL DEFAULT '',
  beast INTEGER NOT NULL DEFAULT 1,
  created_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS guild_member (
  account_id INTEGER PRIMARY KEY REFERENCES account(id),
  guild_id INTEGER NOT NULL REFERENCES guild(id),
  position TEXT NOT NULL,
  contribution INTEGER NOT NULL DEFAULT 0,
  guard INTEGER NOT NULL DEFAULT 0,
  donated_day INTEGER NOT NULL DEFAULT -1,
  seen_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS guild_member_guild ON guild_member(guild_id);
CREATE TABLE IF NOT EXISTS guild_application (
  id INTEGER PRIMARY KEY,
  guild_id INTEGER NOT NULL REFERENCES guild(id),
  account_id INTEGER NOT NULL REFERENCES account(id),
  created_ms INTEGER NOT NULL,
  UNIQUE (guild_id, account_id));
CREATE TABLE IF NOT EXISTS guild_event (
  id INTEGER PRIMARY KEY,
  guild_id INTEGER NOT NULL REFERENCES guild(id),
  list INTEGER NOT NULL,
  type INTEGER NOT NULL,
  who TEXT NOT NULL,
  at_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS guild_beast (
  guild_id INTEGER NOT NULL REFERENCES guild(id),
  kind INTEGER NOT NULL,
  level INTEGER NOT NULL DEFAULT 1,
  exp INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (guild_id, kind));
)");
    r.add(2101, guildList);
    r.add(2102, members);
    r.add(2103, myGuild);
    // The one guild action that spends gold is the one wrapped in withIncome; the others are
    // registered directly.
    r.add(2104, role::withIncome(beasts));
    r.add(2106, events);
}

}  // namespace orl::server
