/*
 * Maps action numbers to their rules and gathers the features' schema statements. registerFeatures
 * fills the registry by passing it to each feature in turn.
 */
#include "server/core/Actions.h"

namespace orl::server {

void ActionRegistry::add(int action, ActionRule rule, bool beforeLogin) {
    // A second add for the same number replaces both the rule and its login flag.
    rules_[action] = Entry{std::move(rule), beforeLogin};
}

// Null for an unknown action. The pointer stays good while other actions are added, as map nodes
// do not move.
const ActionRule* ActionRegistry::find(int action) const {
    auto it = rules_.find(action);
    return it == rules_.end() ? nullptr : &it->second.rule;
}

void ActionRegistry::addSchema(std::string sql) {
    schemas_.push_back(std::move(sql));
}

// An unknown action counts as not allowed.
bool ActionRegistry::allowedBeforeLogin(int action) const {
    auto it = rules_.find(action);
    return it != rules_.end() && it->second.beforeLogin;
}

void registerFeatures(ActionRegistry& r) {
    // One line to a feature file.
    registerLogin(r);
    registerPartners(r);
    registerWallet(r);
    registerExpedition(r);
    registerMission(r);
    registerFarm(r);
    registerLadder(r);
    registerRanking(r);
    registerChat(r);
    registerSignIn(r);
    registerMail(r);
    registerGiftCodes(r);
    registerEvents(r);
    registerVip(r);
    registerRecharge(r);
    registerGrants(r);
    registerGuild(r);
    registerModeHub(r);
    registerArena(r);
    registerValley(r);
    registerTower(r);
    registerSchool(r);
    registerRecruit(r);
    registerBag(r);
    registerShop(r);
    registerWorkshop(r);
}

}  // namespace orl::server
