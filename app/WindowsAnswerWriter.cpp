#include "TextAnswer.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include <windows.h>

namespace {

// A console shows UTF-16 whatever its code page, so "€" and "￥" come out right in any of
// them; WriteConsoleW takes a limited amount at once.
bool WriteToConsole(HANDLE console, std::string_view text) {
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    constexpr std::size_t chunk = 8192;
    for (std::size_t at = 0; at < wide.size();) {
        const DWORD count = static_cast<DWORD>(std::min(chunk, wide.size() - at));
        DWORD written = 0;
        if (!WriteConsoleW(console, wide.data() + at, count, &written, nullptr) || written == 0)
            return false;
        at += written;
    }
    return true;
}

// A file or a pipe gets the UTF-8 bytes as they are, line ends included.
bool WriteToFile(HANDLE file, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        DWORD written = 0;
        const DWORD count = static_cast<DWORD>(std::min<std::size_t>(text.size() - at, 1 << 20));
        if (!WriteFile(file, text.data() + at, count, &written, nullptr) || written == 0)
            return false;
        at += written;
    }
    return true;
}

bool Write(DWORD standardHandle, std::string_view text) {
    if (text.empty())
        return true;
    const HANDLE handle = GetStdHandle(standardHandle);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return false;
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) ? WriteToConsole(handle, text) : WriteToFile(handle, text);
}

} // namespace

int WriteAnswer(const TextAnswer& answer) {
    const bool written = Write(STD_OUTPUT_HANDLE, answer.standardOutput);
    Write(STD_ERROR_HANDLE, answer.standardError);
    if (!written) {
        Write(STD_ERROR_HANDLE, WriteFailure().standardError);
        return exitWriteFailed;
    }
    return answer.exitStatus;
}
