// Expedition actions: moving to another reached map (1010) and playing a story
// entry of the current map (3001), which is a scene or a fight.

#include <algorithm>
#include <cmath>

#include "server/core/Actions.h"
#include "server/features/Battle.h"
#include "server/features/Catalog.h"
#include "server/features/ModeRules.h"
#include "server/features/Roles.h"
#include "server/features/Story.h"

namespace orl::server {

namespace {
constexpr int kScene = 3000, kFight = 3001;
constexpr int kNotOpen = code::kFailed, kBagFull = 10001;
using catalog::kDiamonds;
using catalog::kGold;
// The boss stands at the power of the map it opens, which the map chooser asks
// for before it lets the expedition in: the fight that opens a map is the wall.
constexpr double kFoeShare = 0.5, kBossShare = 1.0;
constexpr std::int64_t kMinFoePower = 60, kMinBossPower = 100;

struct RoleMaps {
    int map = 1, maxMap = 1;
    std::string tasks;  // the open list of the highest map
    // The open list of the current map: a map below the highest is done.
    std::string open() const { return map == maxMap ? tasks : ""; }
};

std::optional<RoleMaps> mapsOf(ActionContext& c) {
    auto r = c.db.one("SELECT map, max_map, tasks FROM role WHERE account_id = ?", {c.session.account});
    if (!r) return std::nullopt;
    return RoleMaps{static_cast<int>(r->i(0)), static_cast<int>(r->i(1)), r->s(2)};
}

void grant(ActionContext& c, const story::Entry& e) {
    for (std::size_t i = 0; i < e.goods.size(); ++i) {
        const std::int64_t n = e.counts[i];
        if (e.goods[i] == kDiamonds)
            role::changeWallet(c.db, c.session.account, {.diamonds = n});
        else if (e.goods[i] == kGold)
            role::changeWallet(c.db, c.session.account, {.gold = n});
        else
            role::addGoods(c.db, c.session.account, e.goods[i], n);
    }
}

void changeMap(ActionContext& c) {
    auto maps = mapsOf(c);
    if (!maps) {
        c.result = code::kFailed;
        c.out.text("");
        return;
    }
    const int wanted = std::atoi(c.request.get("MapID").c_str());
    if (wanted < 1 || wanted > maps->maxMap) {
        c.result = code::kFailed;
        c.out.text(maps->open());
        return;
    }
    // The time so far earns at the old map's rate.
    role::creditIncome(c.db, c.session.account, c.clock.nowMs());
    c.db.run("UPDATE role SET map = ? WHERE account_id = ?", {std::int64_t{wanted}, c.session.account});
    maps->map = wanted;
    c.out.text(maps->open());
}

void playStory(ActionContext& c) {
    auto maps = mapsOf(c);
    const int task = std::atoi(c.request.get("TaskID").c_str());
    const story::Entry* entry = story::entryOf(c.config.tablesDir, task);
    if (!maps || !entry || story::mapOf(task) != maps->map || !story::holds(maps->open(), task)) {
        c.result = kNotOpen;
        return;
    }
    auto kinds = c.db.one("SELECT COUNT(*) FROM bag WHERE account_id = ? AND count > 0", {c.session.account});
    if (kinds && kinds->i(0) >= role::kBagCapacity) {
        c.result = kBagFull;
        return;
    }
    const std::int64_t acc = c.session.account;
    if (entry->foes.empty()) {
        grant(c, *entry);
        c.db.run("UPDATE role SET tasks = ? WHERE account_id = ?", {story::without(maps->tasks, task), acc});
        c.result = kScene;
        return;
    }

    const bool boss = story::slotOf(task) == story::kBossSlot;
    const std::int64_t foePower = std::max(
        boss ? kMinBossPower : kMinFoePower,
        static_cast<std::int64_t>(static_cast<double>(story::requiredPower(c.config.tablesDir, maps->map + 1)) *
                                  (boss ? kBossShare : kFoeShare)));
    // Both sides carry team stats, as in every other fight; the foes' follow the
    // player's in the ratio of their powers, so that the stats tip no balance.
    const battle::Side player = modes::playerSide(c);
    const double ratio = player.power > 0 ? static_cast<double>(foePower) / static_cast<double>(player.power) : 1;
    battle::TeamStats foeStats = player.stats;
    for (std::int32_t* v : {&foeStats.initiative, &foeStats.armour, &foeStats.dodge, &foeStats.superArmour})
        *v = static_cast<std::int32_t>(std::clamp(std::round(*v * ratio), 0.0, static_cast<double>(role::kMaxCounter)));
    const battle::Side foe =
        modes::skillBook(c.config.tablesDir).side(entry->foes, foePower, foePower * modes::kLifePerPower, foeStats);
    const auto seed = static_cast<std::uint64_t>(c.clock.nowMs()) ^ (static_cast<std::uint64_t>(acc) << 20);
    const battle::Outcome outcome = battle::resolve(player, foe, seed);
    battle::writeBlock(c.out, player, foe, outcome);
    c.result = kFight;
    if (!outcome.playerWon) return;

    // Gold and three items, as the reply carries them; the story table's rewards are granted.
    std::int64_t gold = 0;
    std::vector<std::pair<int, std::int64_t>> items;
    for (std::size_t i = 0; i < entry->goods.size(); ++i) {
        if (entry->goods[i] == kGold)
            gold += entry->counts[i];
        else
            items.emplace_back(entry->goods[i], entry->counts[i]);
    }
    items.resize(3);
    c.out.i32(static_cast<std::int32_t>(role::clampCounter(gold)));
    for (const auto& [id, n] : items) c.out.i32(id).i32(static_cast<std::int32_t>(role::clampCounter(n)));
    grant(c, *entry);
    if (boss && maps->map == maps->maxMap) {
        // The next map opens; the expedition stays where it is.
        c.db.run("UPDATE role SET max_map = max_map + 1, tasks = ? WHERE account_id = ?",
                 {story::allOpen(maps->maxMap + 1), acc});
    } else {
        c.db.run("UPDATE role SET tasks = ? WHERE account_id = ?", {story::without(maps->tasks, task), acc});
    }
}
}  // namespace

void registerExpedition(ActionRegistry& r) {
    r.add(1010, changeMap);
    r.add(3001, playStory);
}

}  // namespace orl::server
