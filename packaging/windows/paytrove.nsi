; Paytrove's installer for Windows, a 64-bit program like Paytrove itself. The build passes
; in what it knows, so that each fact keeps one home:
;   makensis -DPRODUCT=<name> -DVERSION=1.0 "-DPUBLISHER=..." -DPROGRAMS=<folder of
;            paytrove.exe and paytrove.com> -DICON=<MAINICON.ico> -DOUTFILE=<installer>
;            paytrove.nsi
; Started by a user without administrator rights it installs for that user alone and asks
; for no rights; started as administrator it installs for everyone, unless /CurrentUser
; asks for the administrator alone. Once Paytrove is installed for everyone, every run
; updates that installation. /S installs silently, and the uninstaller takes /S too.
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
; Where the quiet uninstall command puts the uninstaller it runs, in the user's temporary
; folder as Command Prompt finds it.
!define UNINSTALLER_COPY "%TEMP%\${PRODUCT} uninstall.exe"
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
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryChosen
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_NOAUTOCLOSE
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!include folders.nsh
!include in-use.nsh
!include one-at-a-time.nsh
!include /CHARSET=UTF8 texts.nsh

; An administrator's token (elevated, where Windows splits tokens) installs for everyone.
!macro IS_ADMINISTRATOR result
    UserInfo::GetAccountType
    Pop ${result}
!macroend
!define ERROR_ACCESS_DENIED 5

; The topmost folder an installation made (itself, a folder above it, or none: ""), kept in its
; uninstall entry, so that removing it takes the empty folders it made and no folder that
; was there before. An entry without it made its own folder alone.
!define CREATED_FOLDER CreatedFolder

; The installation this one updates or moves: the one of its scope that the uninstall entry
; names, if there is one, and the topmost folder it made.
Var PreviousFolder
Var PreviousCreated
; An installation for everyone also takes in the administrator's own one, which would
; otherwise stand beside it with a second shortcut.
Var PrivateFolder
Var PrivateCreated
; The topmost folder this installation made.
Var CreatedFolder

; The files of Paytrove in an installation's folder, besides the uninstaller; each by name, so
; that nothing else a user may have put in the folder is lost. A read-only one goes too.
!macro REMOVE_PROGRAMS folder
    SetFileAttributes "${folder}\paytrove.exe" NORMAL
    SetFileAttributes "${folder}\paytrove.com" NORMAL
    Delete "${folder}\paytrove.exe"
    Delete "${folder}\paytrove.com"
!macroend

; Takes the uninstall entry's key root (HKLM or HKCU); reads the folder the entry names
; into the first variable and the topmost folder it made into the second.
!macro READ_ENTRY root folder created
    ReadRegStr ${folder} ${root} "${UNINSTALL_KEY}" InstallLocation
    ClearErrors
    ReadRegStr ${created} ${root} "${UNINSTALL_KEY}" ${CREATED_FOLDER}
    ${If} ${Errors}
        StrCpy ${created} ${folder}
    ${EndIf}
!macroend

Function .onInit
    Call WaitForTurn
    ; A folder given on the command line is taken as it is or refused, never replaced.
    Call ReadGivenFolder
    ${If} $FolderGiven = 1
        Push $GivenFolder
        Call FolderProblem
        Pop $0
        ${If} $0 != ""
            MessageBox MB_ICONSTOP $0 /SD IDOK
            SetErrorLevel $RefusedStatus
            Quit
        ${EndIf}
        Push $GivenFolder
        Call FullFolder
        Pop $INSTDIR
    ${EndIf}

    ; Installed for everyone, Paytrove is already every user's: each installer updates that
    ; installation, or moves it, rather than add one of the user's own. Otherwise an
    ; administrator installs for everyone unless /CurrentUser asks for himself alone.
    !insertmacro IS_ADMINISTRATOR $0
    ${GetParameters} $2
    ClearErrors
    ${GetOptions} $2 "/CurrentUser" $3
    ${If} ${Errors}
    ${AndIf} $0 == "Admin"
        StrCpy $3 all
    ${Else}
        StrCpy $3 current
    ${EndIf}
    !insertmacro READ_ENTRY HKLM $4 $5
    ${If} $4 != ""
        StrCpy $3 all
        ${If} $0 != "Admin"
            StrCpy $PreviousFolder $4
            MessageBox MB_ICONSTOP "$(UpdateForEveryone)" /SD IDOK
            SetErrorLevel ${ERROR_ACCESS_DENIED}
            Quit
        ${EndIf}
    ${EndIf}
    ${If} $3 == all
        SetShellVarContext all
        StrCpy $1 "$PROGRAMFILES64\${PRODUCT}"
        StrCpy $PreviousFolder $4
        StrCpy $PreviousCreated $5
        !insertmacro READ_ENTRY HKCU $PrivateFolder $PrivateCreated
    ${Else}
        SetShellVarContext current
        ; Windows' own place for programs of one user (FOLDERID_UserProgramFiles).
        StrCpy $1 "$LOCALAPPDATA\Programs\${PRODUCT}"
        !insertmacro READ_ENTRY HKCU $PreviousFolder $PreviousCreated
    ${EndIf}
    ; An earlier installation is updated where it is, unless /D= or the directory page
    ; moves it.
    ${If} $PreviousFolder != ""
        StrCpy $1 $PreviousFolder
    ${EndIf}
    ${If} $FolderGiven = 0
        StrCpy $INSTDIR $1
    ${EndIf}
FunctionEnd

; The directory page lets no folder by that the command line would refuse.
Function DirectoryChosen
    Push $INSTDIR
    Call FolderProblem
    Pop $0
    ${If} $0 != ""
        MessageBox MB_ICONSTOP $0
        Abort
    ${EndIf}
    Push $INSTDIR
    Call FullFolder
    Pop $INSTDIR
FunctionEnd

; Started after the question, Paytrove keeps its file, and the installation stops there
; rather than go on without it.
AllowSkipFiles off

; Takes an installation's folder and the topmost folder it made; removes it, after this
; installation has been written: a folder that is this one by another name is left alone.
Function RemoveOtherInstallation
    Exch $1
    Exch
    Exch $0
    Push $2
    !insertmacro SAME_FOLDER "" $0 $INSTDIR $2
    ${If} $2 = 0
        !insertmacro REMOVE_PROGRAMS $0
        SetFileAttributes "$0\uninstall.exe" NORMAL
        Delete /REBOOTOK "$0\uninstall.exe"
        !insertmacro REMOVE_MADE_FOLDERS "" $0 $1
    ${EndIf}
    Pop $2
    Pop $0
    Pop $1
FunctionEnd

Section
    ; Nothing changes while Paytrove runs, or cannot be written, in the folder it goes into
    ; or in one it leaves.
    !insertmacro WAIT_UNTIL_WRITABLE "" $INSTDIR
    ${If} $PreviousFolder != ""
        !insertmacro WAIT_UNTIL_WRITABLE "" $PreviousFolder
    ${EndIf}
    ${If} $PrivateFolder != ""
        !insertmacro WAIT_UNTIL_WRITABLE "" $PrivateFolder
    ${EndIf}

    ; The folder of an installation that this one updates, whatever name it was given by,
    ; keeps its own name and what it made.
    StrCpy $0 0
    ${If} $PreviousFolder != ""
        !insertmacro SAME_FOLDER "" $PreviousFolder $INSTDIR $0
        ${If} $0 = 1
            StrCpy $INSTDIR $PreviousFolder
            StrCpy $CreatedFolder $PreviousCreated
        ${EndIf}
    ${EndIf}
    ${If} $0 = 0
    ${AndIf} $PrivateFolder != ""
        !insertmacro SAME_FOLDER "" $PrivateFolder $INSTDIR $0
        ${If} $0 = 1
            StrCpy $INSTDIR $PrivateFolder
            StrCpy $CreatedFolder $PrivateCreated
        ${EndIf}
    ${EndIf}
    ${If} $0 = 0
        Push $INSTDIR
        Call TopmostMissingFolder
        Pop $CreatedFolder
    ${EndIf}

    SetFileAttributes "$INSTDIR\paytrove.exe" NORMAL
    SetFileAttributes "$INSTDIR\paytrove.com" NORMAL
    SetFileAttributes "$INSTDIR\uninstall.exe" NORMAL
    SetOutPath "$INSTDIR"
    ; Now that they are there, the folders are named by their long names.
    ${If} $0 = 0
        Push $INSTDIR
        Call LongFolder
        Pop $INSTDIR
        ${If} $CreatedFolder != ""
            Push $CreatedFolder
            Call LongFolder
            Pop $CreatedFolder
        ${EndIf}
    ${EndIf}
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
    WriteRegStr SHCTX "${UNINSTALL_KEY}" ${CREATED_FOLDER} "$CreatedFolder"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe"'
    ; Run in place (_?=), the uninstaller cannot delete its own file, which it reads as it
    ; runs; run without, it hands over to a copy of itself and returns at once. The quiet
    ; command has Command Prompt run a copy of it from the temporary folder in place of the
    ; installation's, and wait for it: whoever runs the command waits until everything is
    ; gone, uninstall.exe too, and learns from the exit status whether it worked. _?= takes
    ; the rest of the command line, spaces and all.
    WriteRegStr SHCTX "${UNINSTALL_KEY}" QuietUninstallString \
        '"$SYSDIR\cmd.exe" /d /c copy /y "$INSTDIR\uninstall.exe" "${UNINSTALLER_COPY}" >nul && start "" /wait "${UNINSTALLER_COPY}" /S _?=$INSTDIR'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" NoModify 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" NoRepair 1
    ; In KiB, as "Installed apps" expects it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" EstimatedSize $0

    ; Moved to another folder, the installation leaves nothing in the one before, which no
    ; uninstall entry names any more; nor does the administrator's own one stay.
    ${If} $PreviousFolder != ""
        Push $PreviousFolder
        Push $PreviousCreated
        Call RemoveOtherInstallation
    ${EndIf}
    ${If} $PrivateFolder != ""
        Push $PrivateFolder
        Push $PrivateCreated
        Call RemoveOtherInstallation
        SetShellVarContext current
        Delete "${SHORTCUT}"
        SetShellVarContext all
        DeleteRegKey HKCU "${UNINSTALL_KEY}"
        DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
    ${EndIf}
SectionEnd

; Which uninstall entry names the folder being removed: HKLM (for everyone, which only an
; administrator may remove), HKCU (for the user), or "" for neither, when the
; uninstaller removes the files of its folder and no entry or shortcut of another.
Var Scope
; The topmost folder the installation made.
Var MadeFolder

; Run from the installation's folder (with _?= and its folder), the uninstaller cannot
; delete its own file while it runs, so at the end it starts a copy of itself from the
; temporary folder with /AfterUninstall, which waits for it to end and then removes
; uninstall.exe and the folders. Run from elsewhere (the quiet uninstall command's copy, or
; the copy an uninstaller started without _?= hands over to at once), it removes everything
; itself.
!define AFTER_UNINSTALL "/AfterUninstall"

; Deletes uninstall.exe once the uninstaller that ran from it has ended, then the folders.
!macro REMOVE_UNINSTALLER_AFTER_IT_ENDS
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
    !insertmacro REMOVE_MADE_FOLDERS "un." $INSTDIR $MadeFolder
!macroend

; Takes the uninstall entry's key root; sets $Scope to it when its entry names this folder,
; by whatever name, and takes the entry's own name for it and what it made.
!macro FIND_ENTRY root
    !insertmacro READ_ENTRY ${root} $0 $1
    ${If} $0 != ""
        !insertmacro SAME_FOLDER "un." $0 $INSTDIR $3
        ${If} $3 = 1
            StrCpy $INSTDIR $0
            StrCpy $MadeFolder $1
            StrCpy $Scope ${root}
        ${EndIf}
    ${EndIf}
!macroend

Function un.onInit
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "${AFTER_UNINSTALL}" $1
    ${IfNot} ${Errors}
        ${GetOptions} $0 "/Made=" $MadeFolder
        ; Its turn comes when the uninstaller that started it ends.
        Push 10000
        Call un.TakeTurn
        Pop $1
        !insertmacro REMOVE_UNINSTALLER_AFTER_IT_ENDS
        Delete /REBOOTOK "$EXEPATH"
        RMDir /REBOOTOK "$EXEDIR"
        Quit
    ${EndIf}
    Call un.WaitForTurn
    ; A copy goes at the next restart, and so does the folder of its own that it has unless
    ; that is the temporary folder itself.
    !insertmacro SAME_FOLDER "un." $EXEDIR $INSTDIR $0
    ${If} $0 = 0
        Delete /REBOOTOK "$EXEPATH"
        !insertmacro SAME_FOLDER "un." $EXEDIR $TEMP $0
        ${If} $0 = 0
            RMDir /REBOOTOK "$EXEDIR"
        ${EndIf}
    ${EndIf}
    ; _?= is the rest of the command line: quoted, it names no installation.
    ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
        MessageBox MB_ICONSTOP "$(NoInstallation)" /SD IDOK
        SetErrorLevel 3 ; ERROR_PATH_NOT_FOUND
        Quit
    ${EndIf}

    StrCpy $Scope ""
    StrCpy $MadeFolder $INSTDIR
    !insertmacro FIND_ENTRY HKLM
    ${If} $Scope == ""
        !insertmacro FIND_ENTRY HKCU
    ${EndIf}
    ${If} $Scope == HKLM
        !insertmacro IS_ADMINISTRATOR $1
        ${If} $1 != "Admin"
            MessageBox MB_ICONSTOP "$(ForEveryone)" /SD IDOK
            SetErrorLevel ${ERROR_ACCESS_DENIED}
            Quit
        ${EndIf}
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
FunctionEnd

Section Uninstall
    !insertmacro WAIT_UNTIL_WRITABLE "un." $INSTDIR
    !insertmacro REMOVE_PROGRAMS $INSTDIR
    ; Started since the question, a program keeps its file: then the uninstall entry and the
    ; uninstaller stay, for another try once it is closed.
    ${If} ${FileExists} "$INSTDIR\paytrove.exe"
    ${OrIf} ${FileExists} "$INSTDIR\paytrove.com"
        MessageBox MB_ICONSTOP "$(CloseAndRemove)" /SD IDOK
        SetErrorLevel ${ERROR_SHARING_VIOLATION}
        Abort
    ${EndIf}
    ${If} $Scope != ""
        Delete "${SHORTCUT}"
        DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${EndIf}
    ; For one user, the installer made the user's list of uninstall entries if this was the
    ; first program there; empty, it goes again.
    ${If} $Scope == HKCU
        DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
    ${EndIf}

    !insertmacro SAME_FOLDER "un." $EXEDIR $INSTDIR $0
    ${If} $0 = 1
        ; Out of the folder, which cannot go while it is the current one.
        SetOutPath $TEMP
        GetTempFileName $0
        Delete $0
        CreateDirectory $0
        CopyFiles /SILENT "$EXEPATH" "$0\uninstall.exe"
        Exec '"$0\uninstall.exe" /S ${AFTER_UNINSTALL} /Made="$MadeFolder" _?=$INSTDIR'
    ${Else}
        !insertmacro REMOVE_UNINSTALLER_AFTER_IT_ENDS
    ${EndIf}
SectionEnd
