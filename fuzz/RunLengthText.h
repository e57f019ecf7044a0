#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Keeps fuzz inputs small while the texts they stand for run to a million characters.
// The byte 0xFF, followed by a count byte and a character, stands for that character
// repeated 16 x count times; every other byte, and a 0xFF too close to the end to start
// a run, stands for itself. The text stops growing at maxExpandedLength characters.
// One run gives at most 4080 characters, so that most mutated inputs stay quick to
// run; a million-character text takes some 250 runs, about a kilobyte.
inline constexpr std::uint8_t runMarker = 0xFF;
inline constexpr std::size_t runUnit = 16;
inline constexpr std::size_t maxExpandedLength = 1'100'000;

std::string ExpandRuns(const std::uint8_t* data, std::size_t size);
