#pragma once
// A piece of music or a sound effect written as text (the score format of
// docs/content.md): voices of notes with a waveform and an envelope, mixed to
// one channel and encoded as MP3 with LAME.

#include <string>
#include <string_view>
#include <vector>

namespace orl::bake {

class Score {
public:
    static constexpr int kSampleRate = 44100;

    enum class Wave { sine, square, triangle, saw, noise };

    struct Note {
        double start = 0;    // in beats
        double length = 0;   // in beats
        double pitch = 0;    // MIDI note number; 0 for a drum hit of a noise voice
        double pitchTo = 0;  // slide target, or equal to pitch
        double velocity = 1;
    };

    struct Voice {
        std::string name;
        Wave wave = Wave::sine;
        double volume = 0.5;
        double attack = 0.01, decay = 0.1, sustain = 0.7, release = 0.1;  // seconds, level
        double duty = 0.5;                                                // square waves
        double tone = 1;                    // 1 is bright, towards 0 a low-pass darkens the voice
        double vibrato = 0;                 // semitones
        double echo = 0, echoFeedback = 0;  // seconds, 0 to 0.9
        std::vector<Note> notes;
        double beats = 0;  // where the voice ends
    };

    // Throws a BakeError naming `sourceName` and the line on any mistake.
    static Score parse(std::string_view text, const std::string& sourceName);

    double tempo() const { return tempo_; }
    bool loops() const { return loop_; }
    double lengthBeats() const;
    const std::vector<Voice>& voices() const { return voices_; }

    // Mono samples in -1..1. A loop is rendered so that its end runs into its start.
    std::vector<float> render() const;
    std::string encodeMp3() const;

private:
    double tempo_ = 120;
    bool loop_ = false;
    double bars_ = 0;
    double beatsPerBar_ = 4;
    int bitrate_ = 128;
    std::vector<Voice> voices_;
};

}  // namespace orl::bake
