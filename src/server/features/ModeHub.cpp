// The mode hub (2020): a hint flag for each of six modes, the player's gold and
// diamonds, the four team stats, the team's power and its life.

#include "server/features/ModeRules.h"
#include "server/features/Roles.h"

namespace orl::server {

namespace {
constexpr int kFarmMap = 2, kLadderMap = 19;
constexpr std::int64_t kRipeMs = 14'400'000;  // a tree ripens in four hours

void hubState(ActionContext& c) {
    auto r = c.db.one("SELECT gold, diamonds FROM role WHERE account_id = ?", {c.session.account});
    if (!r) {
        c.result = code::kFailed;
        return;
    }
    // The wire order of the flags: arena, farm, valley, ladder, tower, school.
    for (int mode : {modes::kArena, modes::kFarm, modes::kValley, modes::kLadder, modes::kTower, modes::kSchool})
        c.out.i32(modes::hint(mode, c));
    const battle::TeamStats stats = modes::teamStats(c.db, c.session.account);
    const std::int64_t power = role::teamPower(c.db, c.session.account, c.config.tablesDir);
    c.out.i32(static_cast<std::int32_t>(role::clampCounter(r->i(0))))
        .i32(static_cast<std::int32_t>(role::clampCounter(r->i(1))))
        .i32(stats.initiative)
        .i32(stats.armour)
        .i32(stats.dodge)
        .i32(stats.superArmour)
        .i32(static_cast<std::int32_t>(role::clampCounter(power)))
        .i32(static_cast<std::int32_t>(role::clampCounter(power * modes::kLifePerPower)));
}
}  // namespace

void registerModeHub(ActionRegistry& r) {
    r.add(2020, role::withIncome(hubState));
    // The farm and the ladder keep their own tables; their dots read them here.
    modes::setHintIfNone(modes::kFarm, [](ActionContext& c) {
        if (modes::maxMap(c) < kFarmMap) return 0;
        auto ripe = c.db.one("SELECT COUNT(*) FROM farm_plot WHERE account_id = ? AND kind != 0 AND planted_ms <= ?",
                             {c.session.account, c.clock.nowMs() - kRipeMs});
        return ripe && ripe->i(0) > 0 ? 1 : 0;
    });
    modes::setHintIfNone(modes::kLadder, [](ActionContext& c) {
        if (modes::maxMap(c) < kLadderMap) return 0;
        auto row = c.db.one("SELECT attempts FROM ladder WHERE account_id = ?", {c.session.account});
        // A ladder never looked at has the day's attempts waiting.
        return !row || row->i(0) > 0 ? 1 : 0;
    });
}

}  // namespace orl::server
