#pragma once
// Tells a usable reply from a short one and asks again for the short one.
//
// A reply is short when the facade could not read it whole (its needResend is
// up) or, if the screen says so, when its figures are out of range. A short
// reply is asked for again at most RepeatLimit::kMaxRepeats times in a row;
// after that the screen goes on with what the player model holds (or, if it
// says so, does nothing). A usable reply ends the run of repeats.
//
// Usage, in the completion of the request:
//
//     void ShopPanel::checkDates() {
//         retry_.answered([this] { socket()->send_Action2017(whileAlive([this] { checkDates(); })); },
//                         [this] { refreshGoods(); });
//     }
//
// Figures that count as short too, and what to remember before each repeat:
//
//     ReplyRetry retry_{{.shortWhen = [this](bool cut) { return (cut || opens() <= 0) && opens() != asked_; },
//                        .onRepeat = [this] { asked_ = opens(); }}};
//
// A reply that is dropped rather than drawn once the repeats are spent:
// `.goOnWhenSpent = false`. A run of its own length: `.repeats = 2`.
//
// A hook that asks for the state again at the screen's next reset (a result
// screen's, say) marks the retry: `askAtNextReset()`, and the reset asks when
// `dueAtReset()` says so.

#include <functional>

#include "uicontrol/RepeatLimit.h"

namespace orl::game {

// True while the facade in the registry could not read the reply it read last.
bool replyCutShort();

class ReplyRetry {
public:
    struct Options {
        // Whether the reply is short, from whether the facade read it short;
        // where figures out of range count too. Unset: as the facade read it.
        std::function<bool(bool cutShort)> shortWhen;
        // Runs just before each repeat is asked for.
        std::function<void()> onRepeat;
        // Once the repeats are spent: true runs `use` with what the model holds.
        bool goOnWhenSpent = true;
        // How many repeats a run allows.
        int repeats = RepeatLimit::kMaxRepeats;
    };

    ReplyRetry() : ReplyRetry(Options{}) {}
    explicit ReplyRetry(Options options);

    // Judges the reply just read: runs `again` for a repeat, else ends the run
    // and runs `use` (unless the repeats are spent and the reply is dropped).
    void answered(const std::function<void()>& again, const std::function<void()>& use);
    // True when the reply just read is short by the rules above.
    bool isShort() const;
    // A new player action starts a new run of repeats.
    void reset() { limit_.reset(); }
    int repeats() const { return limit_.repeats(); }

    void askAtNextReset() { due_ = true; }
    // True once after askAtNextReset().
    bool dueAtReset() {
        const bool due = due_;
        due_ = false;
        return due;
    }

private:
    Options options_;
    RepeatLimit limit_;
    bool due_ = false;
};

}  // namespace orl::game
