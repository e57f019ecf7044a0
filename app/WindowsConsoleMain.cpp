// paytrove.com, the console twin of the window program paytrove.exe: Command Prompt and
// PowerShell pick it first for "paytrove", wait for it and show what it writes, which a
// program of the Windows subsystem cannot do. It answers the command line's text modes and
// hands every other command line to the window program beside it.
#include "CommandLine.h"
#include "CurrencySettings.h"
#include "ProgramCatalogue.h"
#include "RegionalSettings.h"
#include "WindowsCatalogue.h"

#include <string>
#include <vector>

#include <windows.h>

namespace {

constexpr int exitNoWindowProgram = 1;

// The arguments after the program's name as the user typed them, in UTF-8 whatever the code
// page.
std::vector<std::string> Utf8Arguments(int argc, wchar_t* argv[]) {
    std::vector<std::string> arguments;
    for (int at = 1; at < argc; ++at) {
        const int bytes =
            WideCharToMultiByte(CP_UTF8, 0, argv[at], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(static_cast<std::size_t>(bytes > 0 ? bytes : 1), '\0');
        WideCharToMultiByte(CP_UTF8, 0, argv[at], -1, argument.data(), bytes, nullptr, nullptr);
        argument.resize(argument.size() - 1);
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

// Starts paytrove.exe from this program's folder with the same command line and leaves it
// running, as the shell would have without the twin.
int StartWindowProgram() {
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
           path.size())
        path.resize(path.size() * 2);
    path.resize(length);
    path.replace(path.rfind(L'.'), std::wstring::npos, L".exe");
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        constexpr std::string_view cannotStart =
            // TRANSLATORS: When the console program paytrove.com cannot start the window
            // program beside it.
            N_("the window program paytrove.exe cannot be started");
        WriteAnswer(Refusal(ProgramCatalogue().Translate(cannotStart), exitNoWindowProgram));
        return exitNoWindowProgram;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    // The user's regional format decides how every amount is written.
    ReadCurrencySettings();
    // And the user's display language the language of every word around them.
    ChooseCatalogue(WindowsCatalogue());
    if (const std::optional<TextAnswer> answer = AnswerInText(Utf8Arguments(argc, argv)))
        return WriteAnswer(*answer);
    return StartWindowProgram();
}
