#include "CharacterSetConversion.h"

#include <algorithm>
#include <cerrno>

#include <iconv.h>

std::optional<std::string> ConvertCharacterSet(std::string_view text, const char* to,
                                               const char* from,
                                               const UnconvertibleSequence& unconvertible) {
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string in(text);
    char* inNext = in.data();
    std::size_t inLeft = in.size();
    std::string out;
    char buffer[4096];
    // One call of iconv, its output appended; false where it stopped at a sequence that does
    // not convert, rather than at the end of the input or of the buffer.
    const auto convertSome = [&](char** input, std::size_t* inputLeft) {
        char* outNext = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(converter, input, inputLeft, &outNext, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outNext - buffer));
        return result != static_cast<std::size_t>(-1) || errno == E2BIG;
    };
    bool converted = true;
    while (inLeft > 0) {
        if (convertSome(&inNext, &inLeft))
            continue;
        const std::optional<std::size_t> skipped =
            unconvertible(out, std::string_view(inNext, inLeft));
        if (!skipped) {
            converted = false;
            break;
        }
        const std::size_t step = std::clamp<std::size_t>(*skipped, 1, inLeft);
        inNext += step;
        inLeft -= step;
    }
    // A target set with shift states ends in its initial one.
    if (converted)
        convertSome(nullptr, nullptr);
    iconv_close(converter);
    if (!converted)
        return std::nullopt;
    return out;
}
