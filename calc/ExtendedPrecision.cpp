#include "ExtendedPrecision.h"

namespace {

// Every exception masked (bits 0 to 5), a 64-bit significand (bits 8 and 9 both set) and
// rounding to nearest (bits 10 and 11 clear): the word that FNINIT sets.
constexpr std::uint16_t calculatorControlWord = 0x037F;

} // namespace

std::uint16_t X87ControlWord() {
    std::uint16_t controlWord;
    __asm__ volatile("fnstcw %0" : "=m"(controlWord));
    return controlWord;
}

void SetX87ControlWord(std::uint16_t controlWord) {
    __asm__ volatile("fldcw %0" : : "m"(controlWord));
}

ExtendedPrecision::ExtendedPrecision() : callerControlWord(X87ControlWord()) {
    if (callerControlWord != calculatorControlWord)
        SetX87ControlWord(calculatorControlWord);
}

ExtendedPrecision::~ExtendedPrecision() {
    if (callerControlWord != calculatorControlWord) {
        // The flags the calculation raised (an overflow, an inexact result) are cleared first:
        // under a caller's unmasked exception they would trap at its next x87 instruction.
        __asm__ volatile("fnclex");
        SetX87ControlWord(callerControlWord);
    }
}
