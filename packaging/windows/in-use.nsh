; What keeps the installer or the uninstaller from replacing or removing Paytrove's programs:
; a running copy, which the user is asked to close, or a file Windows will not let anyone
; write, which is named with Windows' reason. Included by paytrove.nsi.

!define GENERIC_WRITE 0x40000000
!define INVALID_FILE_ATTRIBUTES -1
!define FILE_ATTRIBUTE_READONLY 1
; Windows keeps the file of a running program open, so that it can be neither replaced nor
; deleted, and opening it for writing fails with this error.
!define ERROR_SHARING_VIOLATION 32

; The file and the error that stop the installation, for the message.
Var BlockedFile
Var BlockedError

!macro IN_USE_FUNCTIONS un
; Takes a file; returns 0 when it can be replaced or removed (or is not there),
; ERROR_SHARING_VIOLATION while a program runs from it, or else Windows' error for writing
; it. A read-only file refuses writing just as a running program's does, yet the installer
; and the uninstaller clear the attribute and go on: the attribute is cleared for the
; test, and put back.
Function ${un}WhatStopsWriting
    Exch $0
    Push $1
    Push $2
    Push $3
    StrCpy $3 0
    System::Call 'kernel32::GetFileAttributesW(w r0)i.r1'
    ${If} $1 <> ${INVALID_FILE_ATTRIBUTES}
        ${If} $1 & ${FILE_ATTRIBUTE_READONLY}
            IntOp $2 $1 ^ ${FILE_ATTRIBUTE_READONLY}
            System::Call 'kernel32::SetFileAttributesW(w r0, i r2)'
        ${EndIf}
        ; Opening an existing file for writing writes nothing.
        System::Call 'kernel32::CreateFileW(w r0, i ${GENERIC_WRITE}, i ${FILE_SHARE_ALL}, p 0, \
            i ${OPEN_EXISTING}, i 0, p 0)p.r2 ?e'
        Pop $3
        ${If} $2 P<> ${INVALID_HANDLE_VALUE}
            System::Call 'kernel32::CloseHandle(p r2)'
            StrCpy $3 0
        ${EndIf}
        ${If} $1 & ${FILE_ATTRIBUTE_READONLY}
            System::Call 'kernel32::SetFileAttributesW(w r0, i r1)'
        ${EndIf}
    ${EndIf}
    StrCpy $0 $3
    Pop $3
    Pop $2
    Pop $1
    Exch $0
FunctionEnd

; Takes a folder; returns when both of Paytrove's programs there can be replaced or removed.
; Asked to close Paytrove, or to make a file writable, the user may try again or give up;
; run silently, the installer and the uninstaller give up at once, with nothing changed,
; and end with the error as their exit status.
Function ${un}WaitUntilWritable
    Exch $0
    Push $1
    ${Do}
        StrCpy $BlockedFile "$0\paytrove.exe"
        Push $BlockedFile
        Call ${un}WhatStopsWriting
        Pop $1
        ${If} $1 == 0
            StrCpy $BlockedFile "$0\paytrove.com"
            Push $BlockedFile
            Call ${un}WhatStopsWriting
            Pop $1
        ${EndIf}
        ${If} $1 == 0
            ${Break}
        ${ElseIf} $1 == ${ERROR_SHARING_VIOLATION}
            ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(CloseAndRetry)" /SD IDCANCEL IDRETRY`
                DetailPrint "$(IsRunning)"
                SetErrorLevel $1
                Abort
            ${EndIf}
        ${Else}
            StrCpy $BlockedError $1
            ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(CannotWrite)" /SD IDCANCEL IDRETRY`
                DetailPrint "$(CannotWrite)"
                SetErrorLevel $1
                Abort
            ${EndIf}
        ${EndIf}
    ${Loop}
    Pop $1
    Pop $0
FunctionEnd
!macroend
!insertmacro IN_USE_FUNCTIONS ""
!insertmacro IN_USE_FUNCTIONS "un."

!macro WAIT_UNTIL_WRITABLE un folder
    Push `${folder}`
    Call ${un}WaitUntilWritable
!macroend
