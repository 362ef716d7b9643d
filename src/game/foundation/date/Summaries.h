#pragma once
// The replies that the player model keeps, one struct each, with every field the
// wire sends apart kept apart. Id lists keep their separators (ids hold none);
// free text (names, mail) is never joined with other fields.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date/Records.h"

namespace orl::game {

// The role reply (action 1008): the account's state.
struct LoginSummary {
    std::string userName;       // team name
    std::int32_t GameCoin = 0;  // gold
    std::int32_t usegold = 0;   // diamonds
    std::int32_t VipExp = 0;
    std::int32_t rolezhanli = 0;  // total power
    std::int32_t UserMapID = 0;   // current map
    std::int32_t MapMax = 0;      // highest map reached
    std::string RoleId;           // deployed template ids joined by "#"
    std::string UserTaskID;       // open story task ids joined by "#"
    std::int32_t VipLv = 0;
    std::int32_t MapGameCoin = 0;  // gold per second on the current map
    std::int32_t MapExp = 0;       // experience per second on the current map
    std::int32_t isFull = 0;       // bag full
    std::int32_t SignIII = 0;      // signed in today
    std::int32_t Mailout = 0;      // unread mail
    std::int32_t HD = 0;           // event marker
    std::int32_t First = 0;        // first-recharge state: 0 none, 1 made, 2 claimed
};

// What the same reply says was earned while away.
struct OfflineGains {
    std::int32_t GameCoinNum = 0;
    std::int32_t ExpNum = 0;
    std::string ItemIDNum;    // goods ids joined by ",", with one framing character each side
    std::string ItemIDNum60;  // a goods id and a count joined by ","
};

// The roster reply's fields that are not partner records (action 2000).
struct RosterSummary {
    std::int32_t deployedCount = 0;
    std::int32_t maxDeployed = 0;
    std::int32_t power = 0;
    std::int32_t gold = 0;
    std::int32_t diamonds = 0;
    std::string expItemCounts;  // eight counts joined by ","
    std::int32_t XGZ = 0, HJZ = 0, SBZ = 0, BTZ = 0;
};

// The growth information of one partner (action 2004), under its wire keys.
struct GrowthInfo {
    std::int32_t GameCoin = 0;                                      // gold
    std::int32_t UseGold = 0;                                       // diamonds
    std::int32_t RoleZl = 0;                                        // the partner's power
    std::int32_t Breach = 0;                                        // its break-through level
    std::int32_t Equipment = 0;                                     // its strengthening level
    std::int32_t ScoreNum = 0;                                      // medals
    std::int32_t Soul = 0;                                          // soul rings
    std::int32_t Gam1 = 0, Gam2 = 0, Gam3 = 0, Gam4 = 0, Gam5 = 0;  // gems of grades 1 to 5
    std::int32_t wood = 0;

    // The text the strengthening screen splits: gold, diamonds, medals, soul
    // rings, wood, the five gem grades, break-through and strengthening, by ",".
    std::string text() const {
        std::string t;
        for (std::int32_t x :
             {GameCoin, UseGold, ScoreNum, Soul, wood, Gam1, Gam2, Gam3, Gam4, Gam5, Breach, Equipment})
            t += (t.empty() ? "" : ",") + std::to_string(x);
        return t;
    }
};

// The deploy-toggle reply (action 2001).
struct DeployToggleSummary {
    std::int32_t deployedCount = 0;
    std::int32_t maxDeployed = 0;
    std::int32_t power = 0;
    std::string partnerId;
    std::int32_t XGZ = 0, HJZ = 0, SBZ = 0, BTZ = 0;
};

// The tavern's state (action 2007, enter).
struct RecruitSummary {
    std::int32_t coin = 0;    // gold price of one gold draw
    std::int32_t coin10 = 0;  // medal price of the medal draw
    std::int32_t heroStones = 0;
    std::int32_t medals = 0;
};

// One draw (action 2007).
struct RecruitResult {
    std::int32_t coin = 0;
    std::int32_t coin10 = 0;
    std::string drawnIds;  // template ids joined by ","
    std::int32_t medals = 0;
};

// The taken marks of one exchange row's three offers. A place the reply left
// out is unknown: neither taken nor open, and empty in the text.
struct OfferMarks {
    static constexpr std::size_t kOffers = 3;
    std::array<std::optional<bool>, kOffers> taken{};

    bool isTaken(std::size_t i) const { return i < kOffers && taken[i].value_or(false); }
    // The row's marks as "1" (taken), "0" (open) or "" (unknown), by ",".
    std::string text() const {
        std::string t;
        for (std::size_t i = 0; i < kOffers; ++i) {
            if (i > 0) t += ",";
            if (taken[i]) t += *taken[i] ? "1" : "0";
        }
        return t;
    }
};

// The hero-stone exchange (action 2008).
struct ExchangeSummary {
    std::int32_t heroStones = 0;
    std::int32_t flashStones = 0;
    std::string lanIds, ziIds, jinIds, shanJinIds;
    OfferMarks lanTypes, ziTypes, jinTypes, shanJinTypes;
    std::int32_t commonTimes = 0;
    std::int32_t flashTimes = 0;
};

// A server-computed battle, as the playback reads it.
struct BattleSummary {
    bool won = false;
    std::string myIds;  // template ids joined by "#"
    std::string enIds;
    std::string myUnits;  // initiative, armour, dodge, super armour joined by "#"
    std::string enUnits;
    std::int32_t myLife = 0;
    std::int32_t enLife = 0;
    bool present = false;  // false until a battle arrives
};

// One step of a server-computed battle, as the playback reads it: acting side
// (1 the opponent), skill, caster, skill type (-1 each for a normal attack),
// "true" for a miss, damage, the defender's life left and the drain, by "#".
using BattleTurnRecord = std::string;

struct LadderOpponent {
    std::string userId;
    std::string power;
    std::string templateId;
    std::string rank;
    std::string name;
};

// The ladder (action 3003).
struct LadderSummary {
    std::vector<LadderOpponent> opponents;  // three
    std::int32_t myRank = 0;
    std::int32_t challengesLeft = 0;
    std::int32_t purchasesLeft = 0;
    std::int32_t challengerId = 0;
    std::string challengerName;
    std::int32_t rankBefore = 0;
};

struct ArenaOpponent {
    std::string name;
    std::int32_t power = 0;
    std::int32_t beaten = 0;
    std::int32_t templateId = 0;
};

// The arena (action 2012).
struct ArenaSummary {
    std::int32_t secondsToRenewal = 0;
    std::int32_t wins = 0;
    std::int32_t fights = 0;
    std::string rewardFlags;  // three flags joined by ","
    std::int32_t medals = 0;
    std::int32_t refreshAllowance = 0;
    std::vector<ArenaOpponent> opponents;  // eight
};

// The trial tower (action 2015).
struct TowerSummary {
    std::int32_t nowCell = 0, maxCell = 0, guardPower = 0, refreshes = 0;
};

// The dragon valley (action 2013).
struct ValleySummary {
    std::int32_t guardsLeft = 0, roleId = 0, power = 0, initiative = 0, dodge = 0, armour = 0, superArmour = 0,
                 secondsInCycle = 0, refreshCost = 0, life = 0;
};

struct MissionSummary {
    std::string taskID, progress, goal, status;
    // The four joined by "#", the form the mission's text callers read.
    std::string text() const { return taskID + "#" + progress + "#" + goal + "#" + status; }
};

// One plot of the farm shown last.
struct FarmPlot {
    std::int32_t level = 0;
    std::int64_t plantTime = 0;  // ms since the epoch, 0 for an empty plot
    std::int32_t treeType = 0;   // 0 for an empty plot
    std::int32_t cropCount = 0;
};

// The farm shown last (actions 2011 and the visit).
struct FarmSummary {
    std::vector<FarmPlot> plots;  // plots 1 to 6 in order
    std::int32_t raided = 0;
    std::int64_t serverTime = 0;  // ms since the epoch
};

// A farm the player may raid.
struct RaidTarget {
    std::string userId;
    std::string roleId;
    std::string power;
    std::string name;
};

// The farms the player may raid, in the order the server sent them.
using RaidTargets = std::vector<RaidTarget>;

// One raid on the player's farm.
struct RaidLogEntry {
    std::string name;
    std::string roleId;
    std::string kind;
    std::string amount;
    std::string power;
    std::string time;
};

// The raids on the player's farm, in the order the server sent them.
using RaidLog = std::vector<RaidLogEntry>;

// The VIP data (action 9102).
struct VipGiftState {
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::string claimedPackages;  // "vip" followed by the level, for each claimed level
    std::int32_t todayBox = 0;
    std::string goods;  // goods ids joined by ","
    std::string nums;
};

// The answer to a recharge claim (action 9997): success is "1" when the server
// credited the purchase; the record is carried and never read; goldget is the
// diamonds credited, as decimal text.
struct RechargeCredit {
    std::string success, record, goldget;
    bool credited() const { return success == "1"; }
    // The three joined by ",", the form the claim's text callers read.
    std::string text() const { return success + "," + record + "," + goldget; }
};

// Goods a reply grants (a mail's attachments, a gift code): ids and counts, each
// list joined by ",".
struct GrantedGoods {
    std::string ids, nums;
    // The two lists joined by "#", the form the text callers read.
    std::string text() const { return ids + "#" + nums; }
};

// The opened mail (action 9005, open form).
struct OpenedMail {
    std::string Content;
    std::string Item;  // goods ids joined by ","
    std::string Num;
};

// The bag (action 3053).
struct BagSummary {
    std::vector<PackageData> slots;  // the filled places, in the bag's order
    std::int32_t openSlots = 0;
    std::string usedGoodsIds, usedGoodsNums;  // what the last item use gave
    std::string gainedRoleIds;                // each followed by ","
};

// The gem workshop (action 2030).
struct GemSummary {
    std::int32_t gems[5] = {0, 0, 0, 0, 0};
    std::int32_t gold = 0;
    bool crafted = false;
};

// The shop (action 2017).
struct ShopSummary {
    std::int32_t diamonds = 0;
    std::string flashTime;
    std::string goodsIds, prices, buyLeft, discounts, shopIds;
    std::int32_t freshCost = 0;
};

// Team equipment (action 2031), in the reply's order.
struct TeamGearSummary {
    std::int32_t gold = 0, diamonds = 0;
    std::int32_t userZL = 0, userXGL = 0, userHJZ = 0, userSBZ = 0, userBTZ = 0;
    std::int32_t gems[5] = {0, 0, 0, 0, 0};
    std::int32_t currentInfo = 0, levelUpInfo = 0, UpteamPackLV = 0;
    std::int32_t jewelNeed[5] = {0, 0, 0, 0, 0};
    std::int32_t levelUpCost = 0, jewelneed = 0;
    std::int32_t ZLmax = 0, XGZmax = 0, HJZmax = 0, SBZmax = 0, BTZmax = 0;
    std::int32_t ZLLV = 0, XGLV = 0, HJLV = 0, SBLV = 0, BTLV = 0;
};

// The mode hub (action 2020).
struct ModeHubSummary {
    static constexpr int kHintCount = 6;
    std::int32_t hints[kHintCount] = {0, 0, 0, 0, 0, 0};
    std::int32_t gold = 0, diamonds = 0;
    std::int32_t initiative = 0, armour = 0, dodge = 0, superArmour = 0;
    std::string power, life;
};

// The treasure hunt (action 3051).
struct TreasureHuntSummary {
    std::int32_t freeTries = 0, steelGloves = 0;
    std::string awardId, awardNum;
    std::int32_t targetLife = 0;
};

}  // namespace orl::game
