; Paytrove's installer for Windows, a 64-bit program like Paytrove itself. The build passes
; in what it knows, so that each fact keeps one home:
;   makensis -DPRODUCT=<name> -DVERSION=1.0 "-DPUBLISHER=..." -DPROGRAMS=<folder of
;            paytrove.exe and paytrove.com> -DICON=<MAINICON.ico> -DOUTFILE=<installer>
;            paytrove.nsi
; Started by a user without administrator rights it installs for that user alone and asks
; for no rights; started as administrator it installs for everyone, unless /CurrentUser
; asks for the administrator alone. /S installs silently, and the uninstaller takes /S too.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true
; Two builds from the same programs give the same bytes.
SetDateSave off

!include FileFunc.nsh
!include LogicLib.nsh
!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey ProductName "${PRODUCT}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey CompanyName "${PUBLISHER}"
VIAddVersionKey FileDescription "${PRODUCT} ${VERSION} setup"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey LegalCopyright "${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_NOAUTOCLOSE
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!include /CHARSET=UTF8 texts.nsh

; An administrator's token (elevated, where Windows splits tokens) installs for everyone.
!macro IS_ADMINISTRATOR result
    UserInfo::GetAccountType
    Pop ${result}
!macroend

; The folder of the installation that the uninstall entry names, if there is one.
Var PreviousFolder

; The files of Paytrove in an installation's folder, besides the uninstaller; each by name, so
; that nothing else a user may have put in the folder is lost.
!macro REMOVE_PROGRAMS folder
    Delete "${folder}\paytrove.exe"
    Delete "${folder}\paytrove.com"
!macroend

; Windows keeps the file of a running program open, so that it can be neither replaced nor
; deleted, and opening it for writing fails. Asked to close Paytrove, the user may try again
; or give up; run silently, the installer and the uninstaller give up at once, with nothing
; changed.
!define ERROR_SHARING_VIOLATION 32

!macro IS_IN_USE file result
    StrCpy ${result} 0
    ${If} ${FileExists} "${file}"
        ClearErrors
        FileOpen $R0 "${file}" a
        ${If} ${Errors}
            StrCpy ${result} 1
        ${Else}
            FileClose $R0
        ${EndIf}
    ${EndIf}
!macroend

; Takes the folder from the stack; returns when none of Paytrove's programs there runs.
!macro CLOSE_PAYTROVE_FUNCTION prefix
Function ${prefix}ClosePaytrove
    Exch $0
    Push $1
    Push $R0
    ${Do}
        !insertmacro IS_IN_USE "$0\paytrove.exe" $1
        ${If} $1 == 0
            !insertmacro IS_IN_USE "$0\paytrove.com" $1
        ${EndIf}
        ${If} $1 == 0
            ${Break}
        ${EndIf}
        ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(CloseAndRetry)" /SD IDCANCEL IDRETRY`
            DetailPrint "$(IsRunning)"
            SetErrorLevel ${ERROR_SHARING_VIOLATION}
            Abort
        ${EndIf}
    ${Loop}
    Pop $R0
    Pop $1
    Pop $0
FunctionEnd
!macroend
!insertmacro CLOSE_PAYTROVE_FUNCTION ""
!insertmacro CLOSE_PAYTROVE_FUNCTION "un."

Function .onInit
    !insertmacro IS_ADMINISTRATOR $0
    ${GetParameters} $2
    ClearErrors
    ${GetOptions} $2 "/CurrentUser" $3
    ${IfNot} ${Errors}
        StrCpy $0 "User"
    ${EndIf}
    ${If} $0 == "Admin"
        SetShellVarContext all
        StrCpy $1 "$PROGRAMFILES64\${PRODUCT}"
    ${Else}
        SetShellVarContext current
        ; Windows' own place for programs of one user (FOLDERID_UserProgramFiles).
        StrCpy $1 "$LOCALAPPDATA\Programs\${PRODUCT}"
    ${EndIf}
    ; An earlier installation in this context is updated where it is, unless /D= on the
    ; command line (which has already set the folder) or the directory page moves it.
    ReadRegStr $PreviousFolder SHCTX "${UNINSTALL_KEY}" InstallLocation
    ${If} $PreviousFolder != ""
        StrCpy $1 $PreviousFolder
    ${EndIf}
    ${If} $INSTDIR == ""
        StrCpy $INSTDIR $1
    ${EndIf}
FunctionEnd

; Started after the question, Paytrove keeps its file, and the installation stops there
; rather than go on without it.
AllowSkipFiles off

Section
    ; Nothing changes while Paytrove runs from the folder it goes into or from the one it
    ; moves from.
    Push $INSTDIR
    Call ClosePaytrove
    ${If} $PreviousFolder != ""
    ${AndIf} $PreviousFolder != $INSTDIR
        Push $PreviousFolder
        Call ClosePaytrove
    ${EndIf}

    SetOutPath "$INSTDIR"
    File "${PROGRAMS}/paytrove.exe"
    File "${PROGRAMS}/paytrove.com"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "${SHORTCUT}" "$INSTDIR\paytrove.exe" "" "$INSTDIR\paytrove.exe" 0 \
        SW_SHOWNORMAL "" "$(ShortcutComment)"

    ; SHCTX is HKLM for everyone and HKCU for one user, following SetShellVarContext.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayName "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" Publisher "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\paytrove.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe"'
    ; _?= keeps the uninstaller in place rather than handing over to a copy of itself and
    ; returning at once: whoever runs the quiet command waits for it and learns whether it
    ; worked. It takes the rest of the command line, spaces and all.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" NoModify 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" NoRepair 1
    ; In KiB, as "Installed apps" expects it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" EstimatedSize $0

    ; Moved to another folder, the installation leaves nothing in the one before, which no
    ; uninstall entry names any more.
    ${If} $PreviousFolder != ""
    ${AndIf} $PreviousFolder != $INSTDIR
        !insertmacro REMOVE_PROGRAMS $PreviousFolder
        Delete /REBOOTOK "$PreviousFolder\uninstall.exe"
        RMDir /REBOOTOK "$PreviousFolder"
    ${EndIf}
SectionEnd

; The uninstaller finds out from the registry whether it belongs to an installation for
; everyone, which only an administrator may remove.
Var ForEveryone

; An uninstaller started with /S and no _?= hands over to a copy of itself in the temporary
; folder and returns at once; the copy removes the installation, uninstall.exe included,
; and Windows deletes the copy at the next restart. The quiet uninstall command passes _?=
; instead, so that its caller waits and learns from the exit status whether it worked; run
; in place, the uninstaller cannot delete its own file (it reads itself as it runs), so at
; the end it starts such a copy with /AfterUninstall, which waits for it to end and then
; removes uninstall.exe and the folder.
!define AFTER_UNINSTALL "/AfterUninstall"

; The installation's folder goes with its last file, and so does the user's folder of
; programs, which the installer made if this was the first program in it.
!macro REMOVE_FOLDERS
    RMDir "$INSTDIR"
    ${If} $INSTDIR == "$LOCALAPPDATA\Programs\${PRODUCT}"
        RMDir "$LOCALAPPDATA\Programs"
    ${EndIf}
!macroend

Function un.onInit
    ${If} $EXEDIR != $INSTDIR
        Delete /REBOOTOK "$EXEPATH"
        RMDir /REBOOTOK "$EXEDIR"
    ${EndIf}
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "${AFTER_UNINSTALL}" $1
    ${IfNot} ${Errors}
        ${For} $1 1 100
            Delete "$INSTDIR\uninstall.exe"
            ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
                ${Break}
            ${EndIf}
            Sleep 100
        ${Next}
        ${If} ${FileExists} "$INSTDIR\uninstall.exe"
            Delete /REBOOTOK "$INSTDIR\uninstall.exe"
            RMDir /REBOOTOK "$INSTDIR"
        ${EndIf}
        !insertmacro REMOVE_FOLDERS
        Quit
    ${EndIf}
    ; _?= is the rest of the command line: quoted, it names no installation.
    ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
        MessageBox MB_ICONSTOP "$(NoInstallation)" /SD IDOK
        SetErrorLevel 3 ; ERROR_PATH_NOT_FOUND
        Quit
    ${EndIf}

    StrCpy $ForEveryone 0
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" InstallLocation
    ${If} $0 == $INSTDIR
        !insertmacro IS_ADMINISTRATOR $1
        ${If} $1 != "Admin"
            MessageBox MB_ICONSTOP "$(ForEveryone)" /SD IDOK
            SetErrorLevel 5 ; ERROR_ACCESS_DENIED
            Quit
        ${EndIf}
        StrCpy $ForEveryone 1
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
FunctionEnd

Section Uninstall
    Push $INSTDIR
    Call un.ClosePaytrove
    !insertmacro REMOVE_PROGRAMS $INSTDIR
    ; Started since the question, a program keeps its file: then the uninstall entry and the
    ; uninstaller stay, for another try once it is closed.
    ${If} ${FileExists} "$INSTDIR\paytrove.exe"
    ${OrIf} ${FileExists} "$INSTDIR\paytrove.com"
        MessageBox MB_ICONSTOP "$(CloseAndRemove)" /SD IDOK
        SetErrorLevel ${ERROR_SHARING_VIOLATION}
        Abort
    ${EndIf}
    Delete "${SHORTCUT}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${If} $EXEDIR == $INSTDIR
        GetTempFileName $0
        Delete $0
        CreateDirectory $0
        CopyFiles /SILENT "$EXEPATH" "$0\uninstall.exe"
        Exec '"$0\uninstall.exe" /S ${AFTER_UNINSTALL} _?=$INSTDIR'
    ${Else}
        Delete "$INSTDIR\uninstall.exe"
        !insertmacro REMOVE_FOLDERS
    ${EndIf}
    ; For one user, the installer made the user's list of uninstall entries if this was the
    ; first program there; empty, it goes again.
    ${If} $ForEveryone == 0
        DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
    ${EndIf}
SectionEnd
