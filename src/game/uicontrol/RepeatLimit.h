#pragma once
// How often in a row a screen asks the server again for a reply it could not
// use (one read short, or with figures out of range): after the third repeat it
// goes on with what the player model holds. ReplyRetry applies it to a reply.

namespace orl::game {

class RepeatLimit {
public:
    static constexpr int kMaxRepeats = 3;

    RepeatLimit() = default;
    // A run of another length, where a screen's own rule gives one.
    explicit RepeatLimit(int cap) : cap_(cap) {}

    // True, and counted, while another repeat is allowed.
    bool again() {
        if (repeats_ >= cap_) return false;
        ++repeats_;
        return true;
    }
    // A usable reply ends the run of repeats.
    void reset() { repeats_ = 0; }
    int repeats() const { return repeats_; }

private:
    int cap_ = kMaxRepeats;
    int repeats_ = 0;
};

}  // namespace orl::game
