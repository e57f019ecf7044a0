#pragma once

#include <cstdint>

// For its lifetime, the x87 unit computes as the calculator's arithmetic assumes: a 64-bit
// significand, rounding to nearest, and every exception masked, so that an overflow gives
// infinity for ToFigure to reject rather than a trap. Afterwards the caller's control word
// is back. Linux and MinGW's start-up code begin that way, but a Windows thread begins with
// a 53-bit significand, and a DLL loaded into the process (a hook, a driver, an input
// method) may change the control word under the program.
class ExtendedPrecision {
public:
    ExtendedPrecision();
    ~ExtendedPrecision();
    ExtendedPrecision(const ExtendedPrecision&) = delete;
    ExtendedPrecision& operator=(const ExtendedPrecision&) = delete;

private:
    std::uint16_t callerControlWord;
};

// The x87 control word, for the tests to set and read.
std::uint16_t X87ControlWord();
void SetX87ControlWord(std::uint16_t controlWord);
