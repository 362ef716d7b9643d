#include "server/features/Seed.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "server/core/World.h"
#include "server/features/Catalog.h"
#include "server/features/Growth.h"
#include "server/features/Guild.h"
#include "server/features/Roles.h"
#include "server/features/Story.h"

namespace orl::server {

namespace {
struct SeedPlayer {
    const char* name;
    int map;
    int vip;
    std::array<int, 5> team;
    int level;
};

constexpr std::array kPlayers = {
    SeedPlayer{"风语者", 3, 0, {101, 205, 310, 0, 0}, 8},
    SeedPlayer{"铁匠老白", 5, 1, {212, 230, 301, 405, 0}, 14},
    SeedPlayer{"月下独酌", 7, 2, {320, 333, 406, 410, 0}, 20},
    SeedPlayer{"北境狼骑", 9, 3, {401, 424, 430, 501, 120}, 27},
    SeedPlayer{"青禾", 11, 2, {220, 340, 415, 520, 0}, 31},
    SeedPlayer{"赤焰将军", 14, 5, {424, 450, 510, 530, 560}, 40},
    SeedPlayer{"星河旅人", 17, 4, {305, 406, 505, 540, 575}, 46},
    SeedPlayer{"落叶归根", 20, 6, {410, 470, 512, 555, 580}, 55},
};

constexpr int kVeteranMap = 56;  // the map from which 35 partners may be deployed
constexpr int kVeteranDeployed = 35;
constexpr int kVeteranVip = 6;
constexpr std::int64_t kVeteranGold = 5'000'000, kVeteranDiamonds = 50'000;
// Experience items, hero stones, soul rings, gems of five grades, medals, wood,
// flash-gold hero stones and shovels, with what a long-time player has.
constexpr std::array<std::pair<int, int>, 20> kVeteranBag = {{
    {1210, 40}, {1211, 35},   {1212, 30},   {1213, 25}, {1214, 20}, {1215, 15}, {1216, 10},
    {1217, 5},  {1601, 800},  {1602, 300},  {1608, 60}, {1609, 40}, {1610, 25}, {1611, 12},
    {1612, 5},  {1617, 2000}, {1618, 5000}, {1627, 30}, {1628, 10}, {1605, 0},
}};

// The seeded teams name templates by tier; one the tables lack (and so has no
// figure) becomes a real template of the same tier.
int realTemplate(const std::string& tables, int id) {
    const auto& tier = catalog::templates(tables, id >= catalog::kFlashFrom ? catalog::kFlashTier : id / 100);
    if (tier.empty() || std::find(tier.begin(), tier.end(), id) != tier.end()) return id;
    return tier[static_cast<std::size_t>(id) % tier.size()];
}

std::int64_t newAccount(World& w, const std::string& passport, const std::string& secretHash) {
    w.db().run("INSERT INTO account(passport, secret_hash, created_ms) VALUES (?, ?, 0)", {passport, secretHash});
    return w.db().lastId();
}

void newRole(World& w, std::int64_t account, const std::string& name, int templateId, int map, int vip,
             std::int64_t gold, std::int64_t diamonds) {
    const std::string tasks = story::allOpen(map);
    w.db().run(
        "INSERT INTO role(account_id, name, template, gold, diamonds, vip, map, max_map, tasks, income_ms, seeded) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 1)",
        {account, name, std::int64_t{templateId}, gold, diamonds, std::int64_t{vip}, std::int64_t{map},
         std::int64_t{map}, tasks});
}
}  // namespace

void seedWorld(World& world, const std::string& veteranCredential) {
    Db& db = world.db();
    const std::string& tables = world.config().tablesDir;
    Transaction tx(db);
    // Partners that the expedition raised past the level cap before it held there
    // come back to it.
    db.run("UPDATE partner SET level = ?, exp = MIN(exp, ?) WHERE level > ?",
           {std::int64_t{growth::kMaxLevel}, role::levelExp(growth::kMaxLevel), std::int64_t{growth::kMaxLevel}});
    if (db.one("SELECT 1 FROM meta WHERE key = 'seeded'")) {
        // A world seeded before the guilds came gets them now.
        guild::seed(db, world.clock().nowMs());
        tx.commit();
        return;
    }

    for (const SeedPlayer& p : kPlayers) {
        // Nobody knows these secrets: the seeded players never log in.
        const std::int64_t acc =
            newAccount(world, fmt::format("S{}", Credentials::randomHex(6)), Credentials::randomHex(32));
        newRole(world, acc, p.name, realTemplate(tables, p.team[0]), p.map, p.vip, 1000LL * p.map * p.map,
                10LL * p.vip);
        int slot = 0;
        for (int t : p.team)
            if (t != 0) role::addPartner(db, acc, realTemplate(tables, t), p.level, slot++);
    }

    if (!veteranCredential.empty()) {
        const std::int64_t acc = newAccount(world, "VETERAN", "");
        db.run("INSERT INTO credential(hash, account_id) VALUES (?, ?)",
               {world.credentials().hash(veteranCredential), acc});
        newRole(world, acc, "老兵", 424, kVeteranMap, kVeteranVip, kVeteranGold, kVeteranDiamonds);
        for (int k = 0; k < kVeteranDeployed; ++k) {
            const int templateId = 100 + (k * 97) % 500;  // across all tiers
            role::addPartner(db, acc, realTemplate(tables, templateId), 60 + k % 20, k);
        }
        for (int k = 0; k < 10; ++k) role::addPartner(db, acc, realTemplate(tables, 150 + k * 40), 30, -1);  // resting
        for (auto [goods, count] : kVeteranBag)
            if (count > 0)
                db.run("INSERT INTO bag(account_id, goods_id, count) VALUES (?, ?, ?)",
                       {acc, std::int64_t{goods}, std::int64_t{count}});
    }
    guild::seed(db, world.clock().nowMs());
    db.run("INSERT INTO meta(key, value) VALUES ('seeded', '1')");
    tx.commit();
}

}  // namespace orl::server
