#pragma once

#include <array>
#include <cstddef>

// base^0, base^1, ... base^(count - 1), worked out while compiling. The caller picks count
// so that every entry is exact in T.
template <typename T, std::size_t count> constexpr std::array<T, count> PowerTable(T base) {
    std::array<T, count> powers{};
    T power = 1;
    for (T& entry : powers) {
        entry = power;
        power *= base;
    }
    return powers;
}
