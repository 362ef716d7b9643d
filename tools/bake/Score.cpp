/*
 * Turns a text score into mono samples and those into MP3 data. The parser goes line by line:
 * settings fill the Score, a voice line opens a voice, and other lines go to the NoteReader of the
 * voice opened last, which makes notes timed in beats. Rendering turns beats into seconds by the
 * tempo, synthesises the voices in separate buffers, adds them up and scales the mix to a fixed
 * peak. Encoding renders afresh on each call. Errors in the text throw BakeError with the source
 * name and line.
 */
#include "Score.h"

#include <fmt/format.h>
#include <lame/lame.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <sstream>

#include "Error.h"

namespace orl::bake {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kVibratoHz = 5.5;
constexpr double kPeak = 0.89;              // headroom below full scale after mixing
constexpr double kMaxBeats = 4096;          // guards against a runaway repeat
constexpr double kEffectTailSeconds = 1.5;  // room for release and echo after an effect

// Keeps a reference, so the source name must outlive it. NoteReader shares the parser's Cursor and
// so reports the line being read.
struct Cursor {
    const std::string& source;
    int line = 0;
    [[noreturn]] void fail(const std::string& what) const {
        throw BakeError(fmt::format("{}:{}: {}", source, line, what));
    }
};

double parseNumber(std::string_view s, const Cursor& at) {
    auto slash = s.find('/');
    if (slash != std::string_view::npos) {
        double a = parseNumber(s.substr(0, slash), at), b = parseNumber(s.substr(slash + 1), at);
        if (b == 0) at.fail(fmt::format("division by zero in '{}'", s));
        return a / b;
    }
    std::string text(s);
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // The end pointer must reach the end of the text, which rejects "2x"; isfinite rejects "inf"
    // and "nan", which strtod accepts.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(v)) {
        at.fail(fmt::format("'{}' is not a number", s));
    }
    return v;
}

// Returns a MIDI note number: C4 is 12 * 5 + 0 = 60 and A4 is 69. The lowest result, for Cb0, is
// 11, which leaves a pitch of 0 free to mark an unpitched hit.
double parsePitch(std::string_view s, const Cursor& at) {
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (s.empty() || s[0] < 'A' || s[0] > 'G') at.fail(fmt::format("'{}' is not a note", s));
    int semi = kSemitone[s[0] - 'A'];
    std::size_t i = 1;
    if (i < s.size() && s[i] == '#') {
        ++semi;
        ++i;
    } else if (i < s.size() && s[i] == 'b') {
        --semi;
        ++i;
    }
    int octave = 0;
    auto [ptr, ec] = std::from_chars(s.data() + i, s.data() + s.size(), octave);
    if (ec != std::errc() || ptr != s.data() + s.size() || octave < 0 || octave > 9) {
        at.fail(fmt::format("'{}' needs an octave from 0 to 9", s));
    }
    return 12.0 * (octave + 1) + semi;
}

Score::Wave parseWave(std::string_view s, const Cursor& at) {
    if (s == "sine") return Score::Wave::sine;
    if (s == "square") return Score::Wave::square;
    if (s == "triangle") return Score::Wave::triangle;
    if (s == "saw") return Score::Wave::saw;
    if (s == "noise") return Score::Wave::noise;
    at.fail(fmt::format("unknown waveform '{}'", s));
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Notes of one voice: "C4:1" a note of one beat, "C4+E4+G4:2" a chord, "C5>G5:.5" a
// slide, "r:1" a rest, "x" a hit (noise voices), "@0.6" a velocity; a missing
// length repeats the last one; "[ … ]*4" repeats a group; "|" marks bars.
class NoteReader {
public:
    NoteReader(Score::Voice& voice, Cursor& at) : voice_(voice), at_(at) {}

    void read(const std::vector<std::string>& tokens) {
        for (const auto& t : tokens) token(t);
    }
    void finish() {
        if (!groups_.empty()) at_.fail("a '[' is never closed");
        voice_.beats = beat_;
    }

private:
    void token(const std::string& t) {
        if (t == "|") return;
        if (t == "[") {
            // Remembers the beat and the note index where the group starts. Groups can nest,
            // because an inner one is already written out in full when the outer one closes.
            groups_.emplace_back(beat_, voice_.notes.size());
            return;
        }
        if (t.rfind(']', 0) == 0) {
            if (groups_.empty()) at_.fail("']' without '['");
            int times = 1;
            if (t.size() > 1) {
                if (t[1] != '*') at_.fail(fmt::format("'{}': write ']*N'", t));
                times = int(parseNumber(t.substr(2), at_));
            }
            // For "[ C4:1 D4:1 ]*3" opened at beat 4, span is 2: the copies start 2 and 4 beats
            // later and the voice goes on at beat 10. The end index is fixed before copying, so
            // copies are not copied again.
            auto [from, first] = groups_.back();
            groups_.pop_back();
            double span = beat_ - from;
            std::size_t last = voice_.notes.size();
            for (int k = 1; k < times; ++k) {
                for (std::size_t n = first; n < last; ++n) {
                    auto note = voice_.notes[n];
                    note.start += span * k;
                    voice_.notes.push_back(note);
                }
            }
            beat_ += span * (times - 1);
            if (beat_ > kMaxBeats) at_.fail("the voice is too long");
            return;
        }
        std::string body = t;
        double velocity = 1;
        if (auto atSign = body.find('@'); atSign != std::string::npos) {
            velocity = std::clamp(parseNumber(std::string_view(body).substr(atSign + 1), at_), 0.0, 2.0);
            body.erase(atSign);
        }
        if (auto colon = body.find(':'); colon != std::string::npos) {
            length_ = parseNumber(std::string_view(body).substr(colon + 1), at_);
            if (length_ <= 0) at_.fail(fmt::format("'{}': a length must be positive", t));
            body.erase(colon);
        }
        if (body != "r") {
            std::size_t pos = 0;
            while (pos <= body.size()) {
                auto plus = body.find('+', pos);
                std::string one = body.substr(pos, plus == std::string::npos ? std::string::npos : plus - pos);
                Score::Note note{beat_, length_, 0, 0, velocity};
                if (one != "x") {
                    auto arrow = one.find('>');
                    note.pitch = parsePitch(std::string_view(one).substr(0, arrow), at_);
                    note.pitchTo = arrow == std::string::npos
                                       ? note.pitch
                                       : parsePitch(std::string_view(one).substr(arrow + 1), at_);
                } else if (voice_.wave != Score::Wave::noise) {
                    at_.fail("'x' hits belong to noise voices");
                }
                voice_.notes.push_back(note);
                if (plus == std::string::npos) break;
                pos = plus + 1;
            }
        }
        // The notes of a chord share one start, so the beat moves on once per token, also for a
        // rest.
        beat_ += length_;
        if (beat_ > kMaxBeats) at_.fail("the voice is too long");
    }

    Score::Voice& voice_;
    Cursor& at_;
    double beat_ = 0;
    double length_ = 1;
    std::vector<std::pair<double, std::size_t>> groups_;
};

}  // namespace

Score Score::parse(std::string_view text, const std::string& sourceName) {
    Score score;
    Cursor at{sourceName};
    std::unique_ptr<NoteReader> reader;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        ++at.line;
        if (auto hash = line.find('#'); hash != std::string::npos && (hash == 0 || line[hash - 1] == ' ')) {
            line.erase(hash);
        }
        auto w = words(line);
        if (w.empty()) continue;
        const std::string& key = w[0];
        auto needArgs = [&](std::size_t n) {
            if (w.size() != n + 1) at.fail(fmt::format("'{}' takes {} value(s)", key, n));
        };
        if (key == "tempo") {
            needArgs(1);
            score.tempo_ = parseNumber(w[1], at);
            if (score.tempo_ < 20 || score.tempo_ > 400) at.fail("tempo must be 20 to 400 beats a minute");
        } else if (key == "meter") {
            needArgs(1);
            score.beatsPerBar_ = parseNumber(w[1], at);
            if (score.beatsPerBar_ <= 0 || score.beatsPerBar_ > 16) at.fail("meter must be 1 to 16 beats");
        } else if (key == "bars") {
            needArgs(1);
            score.bars_ = parseNumber(w[1], at);
            if (score.bars_ <= 0 || score.bars_ * score.beatsPerBar_ > kMaxBeats) at.fail("bars out of range");
        } else if (key == "loop") {
            needArgs(0);
            score.loop_ = true;
        } else if (key == "bitrate") {
            needArgs(1);
            score.bitrate_ = int(parseNumber(w[1], at));
            if (score.bitrate_ < 32 || score.bitrate_ > 320) at.fail("bitrate must be 32 to 320 kbit/s");
        } else if (key == "voice") {
            // The reader refers to the last element of voices_, which push_back below may move.
            // The voice therefore has to be finished before that, and a new reader made after it.
            if (reader) reader->finish();
            if (w.size() < 3) at.fail("write 'voice NAME WAVE [setting=value …]'");
            Voice v;
            v.name = w[1];
            v.wave = parseWave(w[2], at);
            for (std::size_t i = 3; i < w.size(); ++i) {
                auto eq = w[i].find('=');
                if (eq == std::string::npos) at.fail(fmt::format("'{}': write setting=value", w[i]));
                std::string name = w[i].substr(0, eq);
                double value = parseNumber(std::string_view(w[i]).substr(eq + 1), at);
                // Limits a setting to 0 up to hi. For feedback hi is 0.9, so an echo is weaker
                // than the sound it repeats and dies away.
                auto in01 = [&](double& field, double hi) {
                    if (value < 0 || value > hi) at.fail(fmt::format("{} must be 0 to {}", name, hi));
                    field = value;
                };
                if (name == "volume")
                    in01(v.volume, 2);
                else if (name == "attack")
                    in01(v.attack, 10);
                else if (name == "decay")
                    in01(v.decay, 10);
                else if (name == "sustain")
                    in01(v.sustain, 1);
                else if (name == "release")
                    in01(v.release, 10);
                else if (name == "duty")
                    in01(v.duty, 1);
                else if (name == "tone")
                    in01(v.tone, 1);
                else if (name == "vibrato")
                    in01(v.vibrato, 2);
                else if (name == "echo")
                    in01(v.echo, 2);
                else if (name == "feedback")
                    in01(v.echoFeedback, 0.9);
                else
                    at.fail(fmt::format("unknown voice setting '{}'", name));
            }
            score.voices_.push_back(std::move(v));
            reader = std::make_unique<NoteReader>(score.voices_.back(), at);
        } else {
            if (!reader) at.fail(fmt::format("'{}': notes before the first 'voice'", key));
            reader->read(w);
        }
    }
    if (reader) reader->finish();
    if (score.voices_.empty()) at.fail("a score needs at least one voice");
    if (score.lengthBeats() <= 0) at.fail("the score is silent");
    return score;
}

// A bars setting wins over the notes: 4 bars of 4 beats give 16 beats, whether the voices run
// longer or shorter. Without it the longest voice decides.
double Score::lengthBeats() const {
    if (bars_ > 0) return bars_ * beatsPerBar_;
    double beats = 0;
    for (const auto& v : voices_) beats = std::max(beats, v.beats);
    return beats;
}

namespace {

double waveSample(Score::Wave wave, double phase, double duty, std::uint32_t& noise) {
    double p = phase - std::floor(phase);
    switch (wave) {
        case Score::Wave::sine:
            return std::sin(2 * kPi * p);
        case Score::Wave::square:
            return p < duty ? 0.8 : -0.8;
        case Score::Wave::triangle:
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Score::Wave::saw:
            return (2 * p - 1) * 0.8;
        case Score::Wave::noise:
            // A linear congruential step that relies on unsigned wrap-around. The upper 24 bits
            // divided by 2^23 give 0 to just under 2, and taking 1 away centres that on zero.
            noise = noise * 1664525u + 1013904223u;
            return double(noise >> 8) / double(1u << 23) - 1;
    }
    return 0;
}

// Adds one voice to out, with its notes shifted by offsetSeconds. The notes are first gathered in
// buf, so the echo repeats this voice alone. The fixed noise seed makes repeated renders of a
// score agree.
void renderVoice(const Score::Voice& v, double secondsPerBeat, double offsetSeconds, std::vector<double>& out) {
    const double rate = Score::kSampleRate;
    std::vector<double> buf(out.size(), 0.0);
    std::uint32_t noise = 0x2545F491u;
    for (const auto& n : v.notes) {
        double start = (n.start * secondsPerBeat + offsetSeconds) * rate;
        double gate = n.length * secondsPerBeat * rate;
        double total = gate + v.release * rate;
        auto first = std::size_t(std::max(0.0, std::floor(start)));
        double phase = 0, low = 0;
        // Share of the gap to the raw wave that the low-pass closes per sample: tone 1 lets the
        // wave through unchanged, tone 0.5 gives 0.25, and the floor of 0.02 keeps tone 0 from
        // silencing the note.
        double alpha = std::clamp(v.tone * v.tone, 0.02, 1.0);
        for (std::size_t i = first; i < buf.size() && double(i) < start + total; ++i) {
            double t = (double(i) - start) / rate;  // seconds into the note
            double g = gate / rate;
            double env;
            if (t < v.attack)
                env = t / std::max(v.attack, 1e-4);
            else if (t < v.attack + v.decay)
                env = 1 - (1 - v.sustain) * (t - v.attack) / std::max(v.decay, 1e-4);
            else
                env = v.sustain;
            // The release starts from the level reached when the gate closed, which may be before
            // attack or decay is over. With attack 0.2, g 0.1 and release 0.1 that level is 0.5,
            // and at t = 0.15 it is down to 0.25. Starting from sustain instead would make short
            // notes jump.
            if (t >= g) {
                double atGate = g < v.attack ? g / std::max(v.attack, 1e-4)
                                             : (g < v.attack + v.decay
                                                    ? 1 - (1 - v.sustain) * (g - v.attack) / std::max(v.decay, 1e-4)
                                                    : v.sustain);
                env = atGate * std::max(0.0, 1 - (t - g) / std::max(v.release, 1e-4));
            }
            // The slide is even in semitones, not in hertz: C4>C5 passes 66 halfway through the
            // gate. The clamp holds the target pitch during the release.
            double pitch = n.pitch + (n.pitchTo - n.pitch) * std::clamp(t / std::max(g, 1e-4), 0.0, 1.0);
            pitch += v.vibrato * std::sin(2 * kPi * kVibratoHz * t) * std::min(1.0, t / 0.3);
            double freq = n.pitch == 0 ? 0 : 440.0 * std::pow(2.0, (pitch - 69) / 12);
            // Phase is summed sample by sample; taking it as freq * t would make the wave leap
            // whenever a slide or vibrato changes freq.
            phase += freq / rate;
            double s = waveSample(v.wave, phase, v.duty, noise);
            low += alpha * (s - low);
            buf[i] += low * env * n.velocity;
        }
    }
    if (v.echo > 0 && v.echoFeedback > 0) {
        auto d = std::size_t(v.echo * rate);
        // Running forwards in place means buf[i - d] already holds earlier echoes, so they repeat:
        // with echo 0.3 and feedback 0.5 a hit returns at half strength after 0.3 seconds and at a
        // quarter after 0.6.
        for (std::size_t i = d; i < buf.size(); ++i) buf[i] += buf[i - d] * v.echoFeedback;
    }
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += buf[i] * v.volume;
}

}  // namespace

std::vector<float> Score::render() const {
    double spb = 60.0 / tempo_;
    double seconds = lengthBeats() * spb;
    auto length = std::size_t(seconds * kSampleRate);
    std::vector<double> mix;
    if (loop_) {
        // Two passes; the second hears the tails of the first, so its end runs
        // seamlessly into its start.
        mix.assign(length * 2, 0.0);
        // In an 8 second loop, a note let go at 7.9 seconds rings on past 8, into the half that is
        // kept; the same spill from the second pass is cut off at 16.
        for (const auto& v : voices_) {
            renderVoice(v, spb, 0, mix);
            renderVoice(v, spb, seconds, mix);
        }
        mix.erase(mix.begin(), mix.begin() + std::ptrdiff_t(length));
    } else {
        // The tail is trimmed again while its last sample stays below 1e-4, but not into the
        // counted length, so rests at the end of the score survive.
        mix.assign(length + std::size_t(kEffectTailSeconds * kSampleRate), 0.0);
        for (const auto& v : voices_) renderVoice(v, spb, 0, mix);
        while (mix.size() > length && std::fabs(mix.back()) < 1e-4) mix.pop_back();
    }
    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::fabs(s));
    // Raises quiet mixes as well as lowering loud ones: a peak of 1.78 gives a gain of 0.5. Voice
    // volumes therefore set the balance between voices, not the final loudness. A mix of nothing
    // but rests gets gain 0, which avoids dividing by zero.
    double gain = peak > 0 ? kPeak / peak : 0;
    std::vector<float> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) out[i] = float(mix[i] * gain);
    return out;
}

std::string Score::encodeMp3() const {
    std::vector<float> pcm = render();
    struct Close {
        void operator()(lame_global_flags* g) const { lame_close(g); }
    };
    std::unique_ptr<lame_global_flags, Close> lame(lame_init());
    if (!lame) throw BakeError("the MP3 encoder could not start");
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), bitrate_);
    lame_set_quality(lame.get(), 3);
    // Without the tag frame and ID3 data the result holds audio frames alone, and nothing at its
    // start has to be rewritten after encoding.
    lame_set_bWriteVbrTag(lame.get(), 0);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) throw BakeError("the MP3 encoder rejected its settings");
    std::string out;
    // Room for LAME's worst case, 1.25 bytes a sample plus 7200. The flush reuses the same buffer,
    // which is why the first block is appended to out before it runs.
    std::vector<unsigned char> buf(std::size_t(1.25 * double(pcm.size()) + 7200));
    int n =
        lame_encode_buffer_ieee_float(lame.get(), pcm.data(), pcm.data(), int(pcm.size()), buf.data(), int(buf.size()));
    if (n < 0) throw BakeError(fmt::format("MP3 encoding failed ({})", n));
    out.append(reinterpret_cast<char*>(buf.data()), std::size_t(n));
    n = lame_encode_flush(lame.get(), buf.data(), int(buf.size()));
    if (n < 0) throw BakeError(fmt::format("MP3 encoding failed ({})", n));
    out.append(reinterpret_cast<char*>(buf.data()), std::size_t(n));
    return out;
}

}  // namespace orl::bake
