/*
 * Turns an account's stored role, partners and equipment into what a fight needs, and keeps a
 * table of hint rules, one per mode. playerSide joins team power, life and the four stats with the
 * skills of the deployed templates, taken from a cached book. Wallet and role helpers read the row
 * afresh on each call, so a payment is visible to the next read. The hint table and the book cache
 * are shared by the whole process and each is guarded by its own mutex.
 */
#include "server/features/ModeRules.h"

#include <array>
#include <map>
#include <mutex>

#include "server/features/Roles.h"
#include "server/features/Workshop.h"

namespace orl::server::modes {

namespace {
constexpr int kLevelsPerPoint = 5;
// Covers the mode ids 0 to 5 of the header. The functions below ignore an id outside that range,
// so a new mode needs a larger count here.
constexpr std::size_t kHintModes = 6;

// Lock and table are created on first use, so rules can be registered at any point of startup.
std::mutex& hintLock() {
    static std::mutex lock;
    return lock;
}
std::array<HintRule, kHintModes>& hints() {
    static std::array<HintRule, kHintModes> rules;
    return rules;
}

// The column name is pasted into the SQL, so it must be a constant from the code and not request
// text. An account without a role reads as 0.
std::int64_t roleValue(ActionContext& c, const char* column) {
    auto r = c.db.one(std::string("SELECT ") + column + " FROM role WHERE account_id = ?", {c.session.account});
    return r ? r->i(0) : 0;
}
}  // namespace

const battle::SkillBook& skillBook(const std::string& tablesDir) {
    static std::mutex lock;
    static std::map<std::string, battle::SkillBook> books;
    // The lock is held while loading, so that concurrent first callers load a folder once. The
    // returned reference outlives the lock because map entries don't move and none is erased here.
    std::lock_guard<std::mutex> guard(lock);
    auto it = books.find(tablesDir);
    if (it == books.end()) it = books.emplace(tablesDir, battle::SkillBook::load(tablesDir)).first;
    return it->second;
}

battle::TeamStats teamStats(Db& db, std::int64_t account) {
    // Each deployed partner lends its tier and a point for every five levels;
    // the tiers weigh the four stats differently so that teams differ. The team
    // equipment adds its bonuses on top.
    const workshop::GearBonus gear = workshop::gearBonus(db, account);
    battle::TeamStats s{gear.initiative, gear.armour, gear.dodge, gear.superArmour};
    for (const Row& r : db.query("SELECT template, level FROM partner WHERE account_id = ? AND slot >= 0", {account})) {
        const auto tier = static_cast<std::int32_t>(r.i(0) / 100);
        const auto levels = static_cast<std::int32_t>(r.i(1) / kLevelsPerPoint);
        // A partner with template 424 at level 17 has tier 4 and 3 level points: it adds 7
        // initiative, 9 armour, 3 dodge and 4 super armour. Each division drops its remainder per
        // partner, before the sum.
        s.initiative += tier + levels;
        s.armour += 2 * tier + levels / 2;
        s.dodge += tier / 2 + levels / 3;
        s.superArmour += tier + levels / 4;
    }
    return s;
}

battle::Side playerSide(ActionContext& c) {
    const std::int64_t power = role::teamPower(c.db, c.session.account, c.config.tablesDir);
    return skillBook(c.config.tablesDir)
        .side(role::deployedTemplates(c.db, c.session.account), power, power * kLifePerPower,
              teamStats(c.db, c.session.account));
}

// The same millisecond, account and salt give the same seed, so several fights in one request need
// different salts.
std::uint64_t fightSeed(ActionContext& c, std::uint64_t salt) {
    return static_cast<std::uint64_t>(c.clock.nowMs()) ^ (static_cast<std::uint64_t>(c.session.account) << 20) ^
           (salt * 0x9E3779B97F4A7C15ULL);
}

int vipLevel(ActionContext& c) {
    return static_cast<int>(roleValue(c, "vip"));
}

int maxMap(ActionContext& c) {
    return static_cast<int>(roleValue(c, "max_map"));
}

std::int64_t diamonds(ActionContext& c) {
    return roleValue(c, "diamonds");
}

bool payDiamonds(ActionContext& c, std::int64_t amount) {
    // A negative amount is refused because subtracting it would add diamonds. Zero passes.
    if (amount < 0 || diamonds(c) < amount) return false;
    role::changeWallet(c.db, c.session.account, {.diamonds = -amount});
    return true;
}

void addDiamonds(ActionContext& c, std::int64_t amount) {
    role::changeWallet(c.db, c.session.account, {.diamonds = amount});
}

void addGold(ActionContext& c, std::int64_t amount) {
    role::changeWallet(c.db, c.session.account, {.gold = amount});
}

void setHint(int modeId, HintRule rule) {
    if (modeId < 0 || static_cast<std::size_t>(modeId) >= kHintModes) return;
    std::lock_guard<std::mutex> guard(hintLock());
    hints()[static_cast<std::size_t>(modeId)] = std::move(rule);
}

void setHintIfNone(int modeId, HintRule rule) {
    if (modeId < 0 || static_cast<std::size_t>(modeId) >= kHintModes) return;
    std::lock_guard<std::mutex> guard(hintLock());
    auto& slot = hints()[static_cast<std::size_t>(modeId)];
    // Keeps a rule that setHint registered earlier, while a later setHint still replaces this one.
    // The specific rule therefore wins in either order.
    if (!slot) slot = std::move(rule);
}

std::int32_t hint(int modeId, ActionContext& c) {
    if (modeId < 0 || static_cast<std::size_t>(modeId) >= kHintModes) return 0;
    // The rule is copied under the lock and called after its release. Rules query the database,
    // and one that called back into the hint functions would otherwise block on this mutex.
    HintRule rule;
    {
        std::lock_guard<std::mutex> guard(hintLock());
        rule = hints()[static_cast<std::size_t>(modeId)];
    }
    return rule ? rule(c) : 0;
}

}  // namespace orl::server::modes
