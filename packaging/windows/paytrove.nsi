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
!insertmacro MUI_LANGUAGE English

; An administrator's token (elevated, where Windows splits tokens) installs for everyone.
!macro IS_ADMINISTRATOR result
    UserInfo::GetAccountType
    Pop ${result}
!macroend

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
    ; /D= on the command line has already set the folder.
    ${If} $INSTDIR == ""
        StrCpy $INSTDIR $1
    ${EndIf}
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File "${PROGRAMS}/paytrove.exe"
    File "${PROGRAMS}/paytrove.com"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "${SHORTCUT}" "$INSTDIR\paytrove.exe" "" "$INSTDIR\paytrove.exe" 0 \
        SW_SHOWNORMAL "" "Pay for every period, gross and net"

    ; SHCTX is HKLM for everyone and HKCU for one user, following SetShellVarContext.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayName "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" Publisher "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\paytrove.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" NoModify 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" NoRepair 1
    ; In KiB, as "Installed apps" expects it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" EstimatedSize $0
SectionEnd

; The uninstaller finds out from the registry whether it belongs to an installation for
; everyone, which only an administrator may remove.
Var ForEveryone

Function un.onInit
    StrCpy $ForEveryone 0
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" InstallLocation
    ${If} $0 == $INSTDIR
        !insertmacro IS_ADMINISTRATOR $1
        ${If} $1 != "Admin"
            MessageBox MB_ICONSTOP "${PRODUCT} was installed for everyone: only an administrator can remove it." /SD IDOK
            SetErrorLevel 5 ; ERROR_ACCESS_DENIED
            Quit
        ${EndIf}
        StrCpy $ForEveryone 1
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
FunctionEnd

; Each file by name, so that nothing else a user may have put in the folder is lost.
Section Uninstall
    Delete "${SHORTCUT}"
    Delete "$INSTDIR\paytrove.exe"
    Delete "$INSTDIR\paytrove.com"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ; For one user, the installer made the user's folder of programs and list of uninstall
    ; entries if this was the first program there; empty, they go again.
    ${If} $ForEveryone == 0
        RMDir "$LOCALAPPDATA\Programs"
        DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
    ${EndIf}
    ; The uninstaller runs from a copy of itself in the temporary folder, which cannot be
    ; deleted while it runs: Windows deletes it at the next restart.
    Delete /REBOOTOK "$EXEPATH"
    RMDir /REBOOTOK "$EXEDIR"
SectionEnd
