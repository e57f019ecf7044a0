#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// Ends the run when a property of the core does not hold, so that libFuzzer keeps the
// input as a crash. describe() is only called then, to say which values broke it.
template <typename Describe> void Require(bool holds, const char* property, Describe describe) {
    if (!holds) {
        const std::string details = describe();
        std::fprintf(stderr, "property violated: %s\n%s\n", property, details.c_str());
        std::abort();
    }
}

inline void Require(bool holds, const char* property) {
    Require(holds, property, [] { return std::string(); });
}
