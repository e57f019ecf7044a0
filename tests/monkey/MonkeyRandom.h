#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

// The one source of chance in a monkey run. Everything random is drawn from here, so one
// seed replays a whole run. The engine's output is fixed by the C++ standard, and nothing
// below leans on a library's distributions, so a seed means the same run everywhere.
class MonkeyRandom {
public:
    explicit MonkeyRandom(std::uint64_t seed) : engine(seed) {}

    // A whole number from 0 to count - 1.
    std::size_t Below(std::size_t count) { return count == 0 ? 0 : engine() % count; }

    // A whole number from low to high, both included.
    std::size_t Between(std::size_t low, std::size_t high) { return low + Below(high - low + 1); }

    bool OneIn(std::size_t count) { return Below(count) == 0; }

    // The index of one of the weights, each as likely as its weight.
    std::size_t Weighted(std::initializer_list<std::size_t> weights) {
        std::size_t total = 0;
        for (std::size_t weight : weights) {
            total += weight;
        }
        std::size_t draw = Below(total);
        std::size_t index = 0;
        for (std::size_t weight : weights) {
            if (draw < weight) {
                return index;
            }
            draw -= weight;
            ++index;
        }
        return 0;
    }

    template <typename T> const T& Pick(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

private:
    std::mt19937_64 engine;
};
