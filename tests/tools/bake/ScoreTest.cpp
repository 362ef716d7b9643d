// Scores: the note syntax, a loop that runs seamlessly into itself, an MP3
// stream, and mistakes reported with their line.

#include <gtest/gtest.h>

#include <cmath>

#include "Error.h"
#include "Score.h"

using namespace orl::bake;

// Parses short score texts held in the source and checks the note list, the rendered samples, the
// first MP3 bytes and the error texts. Parsing comes first each time, and render and encodeMp3
// work from the parsed score. In the first test the group gives six half-beat notes over beats 0
// to 3, the chord adds two at beat 3, and the rest takes beat 5 without adding a note, which makes
// nine.
TEST(Score, ReadsNotesChordsRepeatsAndCarriedLengths) {
    auto score = Score::parse(
        "tempo 120\n"
        "voice a sine\n"
        "[ C4:.5 E4 ]*3 | G4+B4:2 r:1 A4>A5\n",
        "t.score");
    const auto& notes = score.voices().at(0).notes;
    ASSERT_EQ(notes.size(), 9u);
    EXPECT_DOUBLE_EQ(notes[4].start, 2.0);  // third pass of the group
    EXPECT_DOUBLE_EQ(notes[6].pitch, 12 * 5 + 7);
    EXPECT_DOUBLE_EQ(notes[7].start, notes[6].start);  // a chord starts together
    EXPECT_DOUBLE_EQ(notes[7].length, 2.0);
    EXPECT_DOUBLE_EQ(notes[8].pitch, 69);
    EXPECT_DOUBLE_EQ(notes[8].pitchTo, 81);
    EXPECT_DOUBLE_EQ(notes[8].length, 1.0);  // the rest's length carried on
    EXPECT_DOUBLE_EQ(score.lengthBeats(), 3 + 2 + 1 + 1);
}

TEST(Score, ALoopRunsIntoItsOwnStart) {
    auto score = Score::parse(
        "tempo 100\nmeter 4\nbars 2\nloop\n"
        "voice pad triangle attack=0.2 release=0.8 echo=0.3 feedback=0.5\n"
        "C4:4 G3:4\n",
        "loop.score");
    auto pcm = score.render();
    // Two bars of four beats at tempo 100 last 8 * 0.6 = 4.8 seconds. The exact size shows that
    // the release and echoes add no samples after the end.
    ASSERT_EQ(pcm.size(), std::size_t(8 * 60.0 / 100 * Score::kSampleRate));
    // The tail of the last note and its echoes carry over the seam.
    EXPECT_LT(std::fabs(pcm.back() - pcm.front()), 0.05);
    double early = 0;
    for (std::size_t i = 0; i < 2000; ++i) early = std::max(early, double(std::fabs(pcm[i])));
    EXPECT_GT(early, 0.05) << "the start of the loop does not hear the end";
    float peak = 0;
    for (float s : pcm) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, 0.9f);
    EXPECT_GT(peak, 0.5f);

    std::string mp3 = score.encodeMp3();
    ASSERT_GT(mp3.size(), 1000u);
    // An MP3 frame opens with eleven set bits: all of the first byte and the top three of the
    // second. A tag placed in front of the first frame would fail here.
    EXPECT_EQ(std::uint8_t(mp3[0]), 0xFF);
    EXPECT_EQ(std::uint8_t(mp3[1]) & 0xE0, 0xE0);
}

TEST(Score, MistakesNameTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"voice a hum\nC4\n", "bad.score:1"},
        {"voice a sine\nC:1\n", "bad.score:2"},
        {"tempo 120\n\nC4:1\n", "bad.score:3"},
        {"voice a sine\n[ C4:1\n", "bad.score:2"},
        {"voice a sine\n[ C4:1 ]*999999\n", "bad.score:2"},
        {"voice a sine volume=9\n", "bad.score:1"},
        {"voice a sine\nx:1\n", "bad.score:2"},
        {"tempo 120\n", "bad.score"},
    };
    for (const auto& [text, where] : cases) {
        try {
            Score::parse(text, "bad.score");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const BakeError& e) {
            EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
        }
    }
}
