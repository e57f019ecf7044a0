#!/bin/sh
# Checks that each Windows program runs alone: the DLLs it imports are Windows' own, so that
# no run-time of the compiler (libstdc++, libgcc, winpthread) has to travel with it.
#   check-windows-imports.sh PROGRAM...
status=0
for program in "$@"; do
    imports=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\tDLL Name: //p')
    [ -n "$imports" ] || { echo "FAIL: $program imports nothing readable"; status=1; }
    for dll in $imports; do
        case $(echo "$dll" | tr '[:upper:]' '[:lower:]') in
        kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | comdlg32.dll | advapi32.dll | \
            shell32.dll | shlwapi.dll | ole32.dll | oleaut32.dll | oleacc.dll | uxtheme.dll | \
            dwmapi.dll | imm32.dll | version.dll | winmm.dll | msvcrt.dll | ucrtbase.dll | \
            api-ms-win-*.dll) ;;
        *) echo "FAIL: $program imports $dll, which Windows does not bring"; status=1 ;;
        esac
    done
    echo "$(basename "$program"): $(echo $imports)"
done
exit $status
