#pragma once
// How often in a row a screen asks the server again for a reply it could not
// use (one read short, or with figures out of range): after the third repeat it
// goes on with what the player model holds.

namespace orl::game {

class RepeatLimit {
public:
    static constexpr int kMaxRepeats = 3;

    // True, and counted, while another repeat is allowed.
    bool again() {
        if (repeats_ >= kMaxRepeats) return false;
        ++repeats_;
        return true;
    }
    // A usable reply ends the run of repeats.
    void reset() { repeats_ = 0; }
    int repeats() const { return repeats_; }

private:
    int repeats_ = 0;
};

}  // namespace orl::game
