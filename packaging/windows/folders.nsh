; Folders as Windows knows them, for the installer and the uninstaller: which folder a path
; names, whatever its spelling, which of its folders the installer made, and which folders
; a path may name at all. Included by paytrove.nsi.

!define FILE_SHARE_ALL 7 ; read, write and delete
!define OPEN_EXISTING 3
!define FILE_FLAG_BACKUP_SEMANTICS 0x02000000 ; lets CreateFile open a folder
!define INVALID_HANDLE_VALUE -1

; Every program runs from a path of at most MAX_PATH (260) characters with the final NUL,
; so the folder keeps room for a backslash and uninstall.exe, the longest name inside.
!define MAX_FOLDER_LENGTH 245

!macro FOLDER_FUNCTIONS un
; Takes a path; returns the identity of the file or folder it names, its volume's serial
; number and its index on that volume, or "" when there is none. `.`, `..`, letter case, a
; trailing backslash, short names, junctions and substituted drives all give the same.
Function ${un}FileIdentity
    Exch $0
    Push $1
    Push $2
    Push $3
    Push $4
    Push $5
    ; No access is asked and every sharing is allowed, so that nobody else is disturbed.
    System::Call 'kernel32::CreateFileW(w r0, i 0, i ${FILE_SHARE_ALL}, p 0, \
        i ${OPEN_EXISTING}, i ${FILE_FLAG_BACKUP_SEMANTICS}, p 0)p.r1'
    StrCpy $0 ""
    ${If} $1 P<> ${INVALID_HANDLE_VALUE}
        System::Alloc 52 ; BY_HANDLE_FILE_INFORMATION
        Pop $2
        System::Call 'kernel32::GetFileInformationByHandle(p r1, p r2)i.r3'
        ${If} $3 <> 0
            ; The serial number follows the attributes and three FILETIMEs; the index,
            ; high and low, ends the structure.
            System::Call '*$2(i, i, i, i, i, i, i, i .r3, i, i, i, i .r4, i .r5)'
            StrCpy $0 "$3:$4:$5"
        ${EndIf}
        System::Free $2
        System::Call 'kernel32::CloseHandle(p r1)'
    ${EndIf}
    Pop $5
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Exch $0
FunctionEnd

; Takes two paths; returns 1 when they name the same folder, else 0. Folders that are not
; there are the same only when they are spelt alike (letter case aside).
Function ${un}SameFolder
    Exch $1
    Exch
    Exch $0
    Push $2
    Push $3
    Push $0
    Call ${un}FileIdentity
    Pop $2
    Push $1
    Call ${un}FileIdentity
    Pop $3
    ${If} $2 != ""
        ${If} $2 == $3
            StrCpy $0 1
        ${Else}
            StrCpy $0 0
        ${EndIf}
    ${ElseIf} $3 == ""
    ${AndIf} $0 == $1
        StrCpy $0 1
    ${Else}
        StrCpy $0 0
    ${EndIf}
    Pop $3
    Pop $2
    Exch
    Pop $1
    Exch $0
FunctionEnd

; Takes a folder and the topmost folder the installer made for it ("" when it made none);
; removes each of them that is empty, from the folder up to that one. Folders above it were
; there before, and stay even when empty.
Function ${un}RemoveMadeFolders
    Exch $1
    Exch
    Exch $0
    Push $2
    Push $3
    ; Only a folder above it, or itself: nothing a damaged entry names instead.
    StrLen $2 $1
    StrCpy $3 $0 $2
    StrCpy $2 $0 1 $2
    ${If} $2 == "\"
        StrCpy $2 ""
    ${EndIf}
    ${If} $1 != ""
    ${AndIf} $3 == $1
    ${AndIf} $2 == ""
        ${Do}
            RMDir $0
            ${If} $0 == $1
            ${OrIf} $0 == ""
                ${Break}
            ${EndIf}
            ${GetParent} $0 $0
        ${Loop}
    ${EndIf}
    Pop $3
    Pop $2
    Pop $0
    Pop $1
FunctionEnd
!macroend
!insertmacro FOLDER_FUNCTIONS ""
!insertmacro FOLDER_FUNCTIONS "un."

!macro SAME_FOLDER un first second result
    Push `${first}`
    Push `${second}`
    Call ${un}SameFolder
    Pop ${result}
!macroend

!macro REMOVE_MADE_FOLDERS un folder topmost
    Push `${folder}`
    Push `${topmost}`
    Call ${un}RemoveMadeFolders
!macroend

; Takes a folder; returns the topmost of the folders above it (itself included) that are not
; there yet, which installing into it makes, or "" when it is there.
Function TopmostMissingFolder
    Exch $0
    Push $1
    StrCpy $1 ""
    ${DoUntil} $0 == ""
        ${If} ${FileExists} "$0\*.*"
            ${Break}
        ${EndIf}
        StrCpy $1 $0
        ${GetParent} $0 $0
    ${Loop}
    StrCpy $0 $1
    Pop $1
    Exch $0
FunctionEnd

; Takes a folder that is there; returns it with each short name in its long form.
Function LongFolder
    Exch $0
    Push $1
    Push $2
    System::Call 'kernel32::GetLongPathNameW(w r0, w .r1, i ${NSIS_MAX_STRLEN})i.r2'
    ${If} $2 > 0
    ${AndIf} $2 < ${NSIS_MAX_STRLEN}
        StrCpy $0 $1
    ${EndIf}
    Pop $2
    Pop $1
    Exch $0
FunctionEnd

; Takes the text given for a folder; returns it as a full path without `.`, `..`, `/` or a
; trailing backslash, which is how the uninstall entry and the shortcut name it.
Function FullFolder
    Exch $0
    Push $1
    Push $2
    System::Call 'kernel32::GetFullPathNameW(w r0, i ${NSIS_MAX_STRLEN}, w .r1, p 0)i.r2'
    ${If} $2 > 0
    ${AndIf} $2 < ${NSIS_MAX_STRLEN}
        StrCpy $0 $1
    ${EndIf}
    ${Do}
        StrCpy $1 $0 "" -1
        StrLen $2 $0
        ${If} $1 != "\"
        ${OrIf} $2 <= 3
            ${Break}
        ${EndIf}
        StrCpy $0 $0 -1
    ${Loop}
    Pop $2
    Pop $1
    Exch $0
FunctionEnd

; The folder as given after /D=, which must end the command line. Windows hands it over as
; it was typed, quotes and all; NSIS, finding it no folder, would quietly take another.
Var FolderGiven ; 1 when the command line has a /D=
Var GivenFolder
Function ReadGivenFolder
    Push $0
    Push $1
    Push $2
    System::Call 'kernel32::GetCommandLineW()w.r0'
    StrCpy $FolderGiven 0
    StrCpy $GivenFolder ""
    StrLen $1 $0
    ${DoWhile} $1 > 0
        IntOp $1 $1 - 1
        StrCpy $2 $0 4 $1
        ${If} $2 S== " /D="
            StrCpy $FolderGiven 1
            IntOp $1 $1 + 4
            StrCpy $GivenFolder $0 "" $1
            ${Break}
        ${EndIf}
    ${Loop}
    Pop $2
    Pop $1
    Pop $0
FunctionEnd

; Takes a folder as given; returns "" when Paytrove can be installed there, or else the
; message that says why not, with the folder in $RefusedFolder (or its length in
; $RefusedLength) and the exit status that goes with it in $RefusedStatus. A folder must be
; a full path (a drive or a network share, then at least one folder), hold no character
; Windows forbids in a name, leave room for the longest path inside, and not be a file.
Var RefusedFolder
Var RefusedLength
Var RefusedStatus
!define ERROR_BAD_PATHNAME 161
!define ERROR_FILENAME_EXCED_RANGE 206
Function FolderProblem
    Exch $0
    Push $1
    Push $2
    Push $3
    StrCpy $RefusedFolder $0
    StrCpy $RefusedStatus ${ERROR_BAD_PATHNAME}
    StrCpy $3 "$(NotAFolder)"
    ; The start: two backslashes and a server's name, or a drive letter, a colon and a
    ; separator.
    StrCpy $2 $0 2
    ${If} $2 == "\\"
        StrCpy $2 $0 1 2
        ${If} $2 == "."
        ${OrIf} $2 == ""
            Goto refused ; a device, not a folder
        ${EndIf}
    ${Else}
        StrCpy $2 $0 1 1
        ${If} $2 != ":"
            Goto refused
        ${EndIf}
        StrCpy $2 $0 1 2
        ${If} $2 != "\"
        ${AndIf} $2 != "/"
            Goto refused
        ${EndIf}
        StrCpy $1 $0 1
        Push $1
        Call IsLetter
        Pop $1
        ${If} $1 == 0
            Goto refused
        ${EndIf}
    ${EndIf}
    ; Characters no name may hold; a colon only after the drive letter.
    StrLen $1 $0
    ${DoWhile} $1 > 0
        IntOp $1 $1 - 1
        StrCpy $2 $0 1 $1
        ${If} $2 == '"'
        ${OrIf} $2 == "<"
        ${OrIf} $2 == ">"
        ${OrIf} $2 == "|"
        ${OrIf} $2 == "*"
        ${OrIf} $2 == "?"
            Goto refused
        ${EndIf}
        ${If} $2 == ":"
        ${AndIf} $1 != 1
            Goto refused
        ${EndIf}
    ${Loop}
    Push $0
    Call FullFolder
    Pop $1
    ; A drive or a share of its own is no folder of Paytrove's.
    StrLen $2 $1
    ${If} $2 <= 3
        Goto refused
    ${EndIf}
    StrCpy $2 $1 2
    ${If} $2 == "\\"
        Push $1
        Call CountBackslashes
        Pop $2
        ${If} $2 < 4
            Goto refused
        ${EndIf}
    ${EndIf}
    ${If} ${FileExists} $1
    ${AndIfNot} ${FileExists} "$1\*.*"
        Goto refused ; a file
    ${EndIf}
    StrLen $2 $1
    ${If} $2 > ${MAX_FOLDER_LENGTH}
        ; Named in full, such a folder would make the message too wide to read.
        StrCpy $RefusedLength $2
        StrCpy $RefusedStatus ${ERROR_FILENAME_EXCED_RANGE}
        StrCpy $3 "$(FolderTooLong)"
        Goto refused
    ${EndIf}
    StrCpy $3 ""
    StrCpy $RefusedStatus 0
    refused:
    StrCpy $0 $3
    Pop $3
    Pop $2
    Pop $1
    Exch $0
FunctionEnd

; Takes one character; returns 1 for a letter of a drive, else 0.
Function IsLetter
    Exch $0
    Push $1
    Push $2
    StrCpy $1 0
    ${DoWhile} $1 < 26
        StrCpy $2 "ABCDEFGHIJKLMNOPQRSTUVWXYZ" 1 $1
        ${If} $2 == $0 ; letter case aside
            StrCpy $0 1
            Goto done
        ${EndIf}
        IntOp $1 $1 + 1
    ${Loop}
    StrCpy $0 0
    done:
    Pop $2
    Pop $1
    Exch $0
FunctionEnd

Function CountBackslashes
    Exch $0
    Push $1
    Push $2
    Push $3
    StrLen $1 $0
    StrCpy $3 0
    ${DoWhile} $1 > 0
        IntOp $1 $1 - 1
        StrCpy $2 $0 1 $1
        ${If} $2 == "\"
            IntOp $3 $3 + 1
        ${EndIf}
    ${Loop}
    StrCpy $0 $3
    Pop $3
    Pop $2
    Pop $1
    Exch $0
FunctionEnd
