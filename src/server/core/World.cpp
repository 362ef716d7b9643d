/*
 * Sets up the game's database and runs the requests that GameServer passes on. process() parses
 * and checks a payload, finds the rule registered for its action, runs it inside a transaction and
 * frames what it wrote. The caller keeps the Session, one to a connection, and a rule may change
 * it. No value returned means that no reply is to be sent.
 */
#include "server/core/World.h"

#include <fmt/format.h>

#include <cstdio>

namespace orl::server {

// Runs at every start, so each statement must do no harm when repeated. A table that exists is
// left as it is: a column added here does not reach a database made earlier.
void createSchema(Db& db) {
    db.exec(R"(
CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS account (
  id INTEGER PRIMARY KEY,
  passport TEXT NOT NULL UNIQUE,
  secret_hash TEXT NOT NULL,
  created_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS credential (
  hash TEXT PRIMARY KEY,
  account_id INTEGER NOT NULL REFERENCES account(id));
CREATE TABLE IF NOT EXISTS role (
  account_id INTEGER PRIMARY KEY REFERENCES account(id),
  name TEXT NOT NULL UNIQUE,
  template INTEGER NOT NULL,
  gold INTEGER NOT NULL DEFAULT 0,
  diamonds INTEGER NOT NULL DEFAULT 0,
  vip INTEGER NOT NULL DEFAULT 0,
  vip_exp INTEGER NOT NULL DEFAULT 0,
  map INTEGER NOT NULL DEFAULT 1,
  max_map INTEGER NOT NULL DEFAULT 1,
  tasks TEXT NOT NULL DEFAULT '',
  signed_day INTEGER NOT NULL DEFAULT 0,
  unread_mail INTEGER NOT NULL DEFAULT 0,
  event_marker INTEGER NOT NULL DEFAULT 0,
  first_recharge INTEGER NOT NULL DEFAULT 0,
  income_ms INTEGER NOT NULL,
  seeded INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS partner (
  id INTEGER PRIMARY KEY,
  account_id INTEGER NOT NULL REFERENCES account(id),
  template INTEGER NOT NULL,
  level INTEGER NOT NULL DEFAULT 1,
  exp INTEGER NOT NULL DEFAULT 0,
  slot INTEGER NOT NULL DEFAULT -1);
CREATE INDEX IF NOT EXISTS partner_account ON partner(account_id);
CREATE TABLE IF NOT EXISTS bag (
  account_id INTEGER NOT NULL REFERENCES account(id),
  goods_id INTEGER NOT NULL,
  count INTEGER NOT NULL,
  PRIMARY KEY (account_id, goods_id));
CREATE TABLE IF NOT EXISTS pay_notice (
  id INTEGER PRIMARY KEY,
  received_ms INTEGER NOT NULL,
  source TEXT NOT NULL,
  body TEXT NOT NULL);
)");
}

World::World(const std::string& dbPath, std::string signingKey, const ServerClock& clock, WorldConfig config)
    : db_(dbPath), key_(std::move(signingKey)), clock_(clock), config_(std::move(config)) {
    // The base tables come first, so that the features' schemas can refer to them. Those are run
    // last, after registerFeatures() has been given the registry they are read from.
    createSchema(db_);
    credentials_ = std::make_unique<Credentials>(db_);
    registerFeatures(registry_);
    for (const auto& sql : registry_.schemas()) db_.exec(sql);
}

std::optional<std::vector<std::uint8_t>> World::process(Session& session, std::string_view payload) {
    Request req;
    switch (parseRequest(payload, key_, req)) {
        case ParseError::Malformed:
            std::fprintf(stderr, "orlendia-server: a malformed request, ignored\n");
            return std::nullopt;
        case ParseError::BadSignature:
            std::fprintf(stderr, "orlendia-server: a request with a bad signature, ignored\n");
            return std::nullopt;
        case ParseError::None:
            break;
    }
    const std::string st = std::to_string(clock_.nowSeconds());
    // Checked before the lookup, so a client that is not logged in gets kNotLoggedIn even for an
    // action that does not exist, unless the registry allows it before login.
    if (!session.loggedIn() && !registry_.allowedBeforeLogin(req.action))
        return replyFrame(code::kNotLoggedIn, req.action, st, {});
    const ActionRule* rule = registry_.find(req.action);
    if (!rule) return replyFrame(code::kUnknownAction, req.action, st, {});

    // The session lives in memory, outside the transaction, so a copy is kept to put back when the
    // rule or the commit throws.
    Session before = session;
    ActionContext ctx{db_, req, session, clock_, *credentials_, config_, {}, code::kOk};
    try {
        Transaction tx(db_);
        (*rule)(ctx);
        // Commits whatever code the rule left in ctx.result. A rule that reports an error but must
        // not keep its writes has to throw, and the client then gets kFailed with an empty body.
        tx.commit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orlendia-server: action %d failed: %s\n", req.action, e.what());
        session = before;
        return replyFrame(code::kFailed, req.action, st, {});
    }
    return replyFrame(ctx.result, req.action, st, ctx.out.body());
}

}  // namespace orl::server
