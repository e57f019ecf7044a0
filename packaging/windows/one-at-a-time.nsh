; One installer or uninstaller of Paytrove at a time, on the whole machine: two at once
; would each find the installation as it was and leave two. Each holds a named mutex for as
; long as it runs; Windows lets go of it when the process ends, however it ends. Included by
; paytrove.nsi.

!define SETUP_MUTEX "Global\${PRODUCT} setup"
!define WAIT_TIMEOUT 0x102
; What Windows' own installer answers when another installation is under way, which tools
; that deploy programs know to try again later.
!define ERROR_INSTALL_ALREADY_RUNNING 1618

!macro ONE_AT_A_TIME_FUNCTIONS un
; Takes how long to wait, in milliseconds, for the other one to end; returns 1 when this
; one has its turn, else 0.
Function ${un}TakeTurn
    Exch $0
    Push $1
    Push $2
    ; The handle stays open until the process ends.
    System::Call 'kernel32::CreateMutexW(p 0, i 0, w "${SETUP_MUTEX}")p.r1'
    ; WAIT_OBJECT_0, or WAIT_ABANDONED when the other one ended without letting go.
    System::Call 'kernel32::WaitForSingleObject(p r1, i r0)i.r2'
    ${If} $2 = ${WAIT_TIMEOUT}
        StrCpy $0 0
    ${Else}
        StrCpy $0 1
    ${EndIf}
    Pop $2
    Pop $1
    Exch $0
FunctionEnd

; Returns when no other installer or uninstaller of Paytrove runs. The user may wait and try
; again, or give up; run silently, it gives up at once, with nothing changed.
Function ${un}WaitForTurn
    Push $0
    ${Do}
        Push 0
        Call ${un}TakeTurn
        Pop $0
        ${If} $0 = 1
            ${Break}
        ${EndIf}
        ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(AnotherSetup)" /SD IDCANCEL IDRETRY`
            SetErrorLevel ${ERROR_INSTALL_ALREADY_RUNNING}
            Quit
        ${EndIf}
    ${Loop}
    Pop $0
FunctionEnd
!macroend
!insertmacro ONE_AT_A_TIME_FUNCTIONS ""
!insertmacro ONE_AT_A_TIME_FUNCTIONS "un."
