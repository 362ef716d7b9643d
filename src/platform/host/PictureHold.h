#pragma once
// Whether a window shows the frame it has just drawn or keeps the one before. A
// frame that had to leave out pictures still decoding is held back, so that a
// screen shown for the first time appears whole instead of with holes that fill
// in a few frames later. The hold is bounded: past kMaxMs the frame is shown as
// it is, and so are the frames after it until one has all its pictures, so that
// a picture that is slow, or damaged and never comes, costs one short pause and
// never a stall.

namespace orl {

class PictureHold {
public:
    // Longest time a frame is kept back for its pictures.
    static constexpr double kMaxMs = 250;

    // After a frame is drawn: missing, the draws it left out for pictures still
    // decoding; nowMs, a monotonic clock. True when the frame is to be shown.
    bool show(int missing, double nowMs);

    struct Counts {
        int shown = 0;             // frames shown
        int held = 0;              // frames drawn and kept back
        int shownMissing = 0;      // frames shown with pictures left out (the bound had run out)
        int waits = 0;             // times a frame missed pictures and a later one had them all
        double longestWaitMs = 0;  // the longest of those, from the first frame that missed them
        double longestHoldMs = 0;  // the longest time frames were kept back before one was shown
    };
    const Counts& counts() const { return counts_; }

private:
    Counts counts_;
    double since_ = -1;     // when the first frame of this wait was drawn; < 0 while frames are whole
    int firstMissing_ = 0;  // what that frame left out
    bool spent_ = false;    // the bound ran out: frames are shown until one is whole
};

}  // namespace orl
