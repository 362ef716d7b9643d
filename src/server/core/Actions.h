#pragma once
// What an action's rule sees: the request, the connection's session, the
// database inside the request's transaction, the clock, and the reply it writes.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/core/Credentials.h"
#include "server/core/Db.h"
#include "server/core/ServerClock.h"
#include "server/core/Wire.h"

namespace orl::server {

// Result codes the server itself gives, beside those of each action.
namespace code {
inline constexpr int kOk = 0;
inline constexpr int kFailed = 10000;
inline constexpr int kNotLoggedIn = 10003;
inline constexpr int kUnknownAction = 10004;
}  // namespace code

// One connection's login: the account is bound only by a checked game login.
struct Session {
    std::int64_t account = 0;
    std::string sid;
    bool seenRole = false;  // a role reply went out on this connection
    bool loggedIn() const { return account != 0; }
};

struct WorldConfig {
    std::string publicHost = "127.0.0.1";
    int gamePort = 6389;
    // The data tables the client ships (the story table among them); empty: none.
    std::string tablesDir;
    // The gift codes the server accepts (a table of its own, never shipped); empty: none.
    std::string giftCodesFile;
    // Grants that a chat command asks for (action 10000 with positive amounts).
    bool allowGrants = false;
    // Recharge claims without a recorded payment (channels with no payment step).
    bool creditUnpaidClaims = false;
};

struct ActionContext {
    Db& db;
    const Request& request;
    Session& session;
    const ServerClock& clock;
    const Credentials& credentials;
    const WorldConfig& config;
    ReplyWriter out;
    std::int32_t result = code::kOk;
};

using ActionRule = std::function<void(ActionContext&)>;

class ActionRegistry {
public:
    // beforeLogin: the action may be asked on a connection with no account bound.
    void add(int action, ActionRule rule, bool beforeLogin = false);
    const ActionRule* find(int action) const;
    bool allowedBeforeLogin(int action) const;
    // A feature's own tables: statements of CREATE ... IF NOT EXISTS, run once at start in
    // the order given, after the common tables.
    void addSchema(std::string sql);
    const std::vector<std::string>& schemas() const { return schemas_; }

private:
    struct Entry {
        ActionRule rule;
        bool beforeLogin = false;
    };
    std::map<int, Entry> rules_;
    std::vector<std::string> schemas_;
};

// Each feature file registers its actions' rules here.
void registerLogin(ActionRegistry& r);
void registerPartners(ActionRegistry& r);
void registerWallet(ActionRegistry& r);
void registerExpedition(ActionRegistry& r);
void registerMission(ActionRegistry& r);
void registerFarm(ActionRegistry& r);
void registerLadder(ActionRegistry& r);
void registerRanking(ActionRegistry& r);
void registerChat(ActionRegistry& r);
void registerSignIn(ActionRegistry& r);
void registerMail(ActionRegistry& r);
void registerGiftCodes(ActionRegistry& r);
void registerEvents(ActionRegistry& r);
void registerVip(ActionRegistry& r);
void registerRecharge(ActionRegistry& r);
void registerGrants(ActionRegistry& r);
void registerGuild(ActionRegistry& r);
void registerModeHub(ActionRegistry& r);
void registerArena(ActionRegistry& r);
void registerValley(ActionRegistry& r);
void registerTower(ActionRegistry& r);
void registerSchool(ActionRegistry& r);
void registerRecruit(ActionRegistry& r);
void registerBag(ActionRegistry& r);
void registerShop(ActionRegistry& r);
void registerWorkshop(ActionRegistry& r);
void registerFeatures(ActionRegistry& r);

}  // namespace orl::server
