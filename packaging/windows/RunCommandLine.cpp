// Runs one command line as Windows runs the commands of an uninstall entry: as it is, with
// CreateProcess, waiting for it to end. The installer's test hands it the line as its one
// argument and gets back the exit status, which Wine's own launcher, quoting each argument
// afresh, would not let it do with a line of quotes and spaces of its own.
#include <windows.h>

#include <shellapi.h>

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count != 2) {
        return ERROR_BAD_ARGUMENTS;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, arguments[1], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return static_cast<int>(GetLastError());
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    return static_cast<int>(status);
}
