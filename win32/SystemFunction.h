#pragma once

#include <windows.h>

// A function of a system DLL that older versions of Windows lack, looked up when the
// program runs: nullptr where the DLL or the function is missing. The DLL stays loaded.
template <typename Function> Function SystemFunction(const wchar_t* dll, const char* name) {
    HMODULE module = GetModuleHandleW(dll);
    if (module == nullptr) {
        module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    }
    if (module == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
