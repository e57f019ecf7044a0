/*
 * Converts an answer's texts to the locale's character set and writes them to the standard
 * streams.
 */
#include "TextAnswer.h"

#include "LocaleCharacterSet.h"

#include <cstdio>
#include <string>

namespace {

bool Write(std::FILE* stream, const std::string& text) {
    const std::string converted = ToLocaleCharacterSet(text);
    return std::fwrite(converted.data(), 1, converted.size(), stream) == converted.size();
}

} // namespace

int WriteAnswer(const TextAnswer& answer) {
    // Buffered output may fail only when flushed, so the flush comes before the exit status is
    // chosen.
    const bool written = Write(stdout, answer.standardOutput) && std::fflush(stdout) == 0;
    Write(stderr, answer.standardError);
    if (!written) {
        Write(stderr, WriteFailure().standardError);
        return exitWriteFailed;
    }
    return answer.exitStatus;
}
