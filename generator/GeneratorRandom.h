// The generator's own random numbers: xoshiro256** seeded through splitmix64, and draws made
// here rather than by the standard distributions, so a seed gives the same puzzle with every
// compiler and library.
#pragma once

#include <cstdint>

namespace tallix {

class GeneratorRandom {
  public:
    explicit GeneratorRandom(std::uint64_t seed) {
        for (std::uint64_t& word : state_) {
            seed += 0x9E3779B97F4A7C15ull;  // splitmix64
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }

    std::uint64_t Next() {
        const std::uint64_t result = Rotate(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = Rotate(state_[3], 45);
        return result;
    }

    // 0..n-1, without the bias of a plain modulo (n >= 1).
    int Below(int n) {
        const std::uint64_t range = static_cast<std::uint64_t>(n);
        const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % range);
        std::uint64_t draw = Next();
        while (draw >= limit) {
            draw = Next();
        }
        return static_cast<int>(draw % range);
    }

    // True with probability numerator / denominator.
    bool Chance(int numerator, int denominator) { return Below(denominator) < numerator; }

  private:
    static std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t state_[4];
};

}  // namespace tallix
