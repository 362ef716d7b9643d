#pragma once
// The program's random source: seeded, so that a journey repeats exactly.

#include <cstdint>
#include <random>

namespace orl {

class Random {
public:
    explicit Random(std::uint64_t seed = 20261229) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }
    // A number in [0, 1).
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    // An integer in [lo, hi].
    int range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
    std::uint64_t bits() { return engine_(); }

private:
    std::mt19937_64 engine_;
};

}  // namespace orl
