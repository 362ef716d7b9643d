#pragma once
// A tour step's game for the side modes: the kit's stage over the baked assets,
// the real local server in this process with a fresh player logged in, and the
// real protocol facade over TCP, so that each screen draws from real replies.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "steps/KitStage.h"

namespace orl {
class Node;
}

namespace tour {

class ModesGame {
public:
    explicit ModesGame(Context& ctx);
    ~ModesGame();

    orl::Node& root();
    // Steps the game (in real time, for the network) until done holds; throws when it does not.
    void wait(const std::function<bool()>& done, const char* what, double seconds = 10);
    // Steps until no request is out, then a few frames more.
    void settle();
    // Runs a statement on the server's database, with the player's account as its one value.
    void sql(const std::string& statement);
    // Asks the player's summary again, so the model follows the database.
    void refreshSummary();
    // Makes the player a long-time one, as the seeded veteran is: the last map of
    // the deploy steps, a full team of 35 far along and years of money.
    void makeVeteran();
    std::int64_t account() const;

private:
    struct Parts;
    Context& ctx_;
    KitStage stage_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace tour
