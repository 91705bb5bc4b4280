; Per-user installer of the packed program; built by scripts/windows/installer.sh, which passes
;   VERSION  x.y.z.w from CMakeLists.txt
;   DIST     the packed folder (build-win/dist/Zephyrix_Config)
;   LISTS    folder holding files.nsh / unfiles.nsh, the folder's files by name
;   SIZE_KB  the folder's size, for Apps & features
;   LICENCE  the GPL's text the folder carries, with Windows line ends, for the licence page
;   OUTFILE  the setup program to write
;   ICON     (optional) the program's icon
; Switches besides /S and /D=: /ASSOCIATE=1 takes the .map association even from another program,
; /ASSOCIATE=0 never takes it; without one, it is taken only when no other program has it.
; A 64-bit stub, so the installer runs where only 64-bit Windows code does (wine64 too).
Target amd64-unicode
Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"

!define PRODUCT "Zephyrix Config"
!define PUBLISHER "Zephyrix"
!define EXE "Zephyrix_Config.exe"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ZephyrixConfig"
!define PROGID "ZephyrixConfig.map"
!define MAP_KEY "Software\Classes\.map"
!define USER_CHOICE "Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts\.map\UserChoice"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINST_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "Zephyrix Configuration Tool"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Zephyrix Configuration Tool Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) the Zephyrix configuration tool's authors; GPL-3.0-or-later"

; Who opens .map for this user now ("" for nobody, or us); what this user's own .map named before
; we took it (MapHadPrevious 0: nothing), for the uninstaller to give it back; the text above the
; components.
Var MapOwner
Var MapPrevious
Var MapHadPrevious
Var ComponentsTop

!ifdef ICON
  !define MUI_ICON "${ICON}"
  !define MUI_UNICON "${ICON}"
!endif
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_COMPONENTSPAGE_TEXT_TOP "$ComponentsTop"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"

; The GPL asks for no acceptance: the licence page is read and left with Next, no "I agree".
!define MUI_PAGE_HEADER_TEXT "Licence"
!define MUI_PAGE_HEADER_SUBTEXT "${PRODUCT} is free software under the GNU GPL, version 3 or later."
!define MUI_LICENSEPAGE_TEXT_TOP "The GNU General Public License, version 3:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "You need not accept this licence to install or use ${PRODUCT}. It gives you the right to copy, change and pass on the program under its terms. Click Next to continue."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "-Remove the installed version"
  ; An older install goes through its own uninstaller: it removes the files it put there, which
  ; may not all be ours any more, and leaves the user's files alone. _?= keeps it in place, so
  ; ExecWait waits for it, and its own copy is deleted here.
  ReadRegStr $0 HKCU "${UNINST_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\uninstall.exe"
    ExecWait '"$0\uninstall.exe" /S _?=$0'
    Delete "$0\uninstall.exe"
    RMDir "$0"
  ${EndIf}
SectionEnd

Section "Zephyrix Config (required)" SecProgram
  SectionIn RO
  !include "${LISTS}/files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

  WriteRegStr HKCU "${UNINST_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINST_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINST_KEY}" "DisplayIcon" '"$INSTDIR\${EXE}",0'
  WriteRegStr HKCU "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINST_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINST_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKCU "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINST_KEY}" "NoRepair" 1
SectionEnd

; The list is narrow: what the box does is said above it (.onInit).
Section "Open .map profiles with ${PRODUCT}" SecAssociate
  WriteRegStr HKCU "Software\Classes\${PROGID}" "" "Zephyrix key map"
  WriteRegStr HKCU "Software\Classes\${PROGID}\DefaultIcon" "" '"$INSTDIR\${EXE}",0'
  WriteRegStr HKCU "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'
  WriteRegStr HKCU "${MAP_KEY}" "" "${PROGID}"
  ; The uninstaller gives .map back to what this user's own key named before (nothing: the
  ; machine-wide association shows through again).
  ${If} $MapHadPrevious == 1
    WriteRegStr HKCU "${UNINST_KEY}" "MapPreviousProgId" "$MapPrevious"
  ${EndIf}
  ; SHCNE_ASSOCCHANGED: Explorer picks up the new association without a new logon.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; The profile library is the user's: kept unless asked for here (never in a silent uninstall).
Section /o "un.Remove my profiles and their rules" UnSecProfiles
  RMDir /r "$LOCALAPPDATA\Zephyrix_Config\profiles"
  RMDir "$LOCALAPPDATA\Zephyrix_Config"
SectionEnd

Function .onInit
  ; Per user: $SMPROGRAMS and the like are the user's own, never All Users'.
  SetShellVarContext current

  ; What this user's key names now; while that is us, what the installed version took it from.
  StrCpy $MapHadPrevious 0
  ClearErrors
  ReadRegStr $MapPrevious HKCU "${MAP_KEY}" ""
  ${IfNot} ${Errors}
  ${AndIf} $MapPrevious != ""
    StrCpy $MapHadPrevious 1
  ${EndIf}
  ${If} $MapPrevious == "${PROGID}"
    StrCpy $MapHadPrevious 0
    ClearErrors
    ReadRegStr $MapPrevious HKCU "${UNINST_KEY}" "MapPreviousProgId"
    ${IfNot} ${Errors}
      StrCpy $MapHadPrevious 1
    ${EndIf}
  ${EndIf}

  ; Who opens .map for this user: a choice made in Explorer's "Open with" comes first, then the
  ; user's classes, then the machine's.
  ReadRegStr $MapOwner HKCU "${USER_CHOICE}" "ProgId"
  ${If} $MapOwner == ""
    ReadRegStr $MapOwner HKCU "${MAP_KEY}" ""
  ${EndIf}
  ${If} $MapOwner == ""
    ReadRegStr $MapOwner HKLM "${MAP_KEY}" ""
  ${EndIf}
  ${If} $MapOwner == "${PROGID}"
    StrCpy $MapOwner ""
  ${EndIf}

  ; The box starts ticked while nobody else has .map; /ASSOCIATE= overrides that, silent or not.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/ASSOCIATE=" $1
  ${If} ${Errors}
    StrCpy $1 ""
    ${If} $MapOwner != ""
      StrCpy $1 0
    ${EndIf}
  ${ElseIf} $1 != 0
  ${AndIf} $1 != 1
    MessageBox MB_OK|MB_ICONSTOP "/ASSOCIATE takes 1 (open .map files with ${PRODUCT}) or 0 (leave them as they are), not $\"$1$\"." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
  ${If} $1 == 0
    !insertmacro UnselectSection ${SecAssociate}
  ${EndIf}

  ${If} $MapOwner == ""
    StrCpy $ComponentsTop "Open .map profiles with ${PRODUCT}: double-click a profile to load it into ${PRODUCT}. Clear the box to leave .map files as they are."
  ${Else}
    ; The owner by the name its class gives itself, where it gives one.
    ReadRegStr $2 HKCU "Software\Classes\$MapOwner" ""
    ${If} $2 == ""
      ReadRegStr $2 HKLM "Software\Classes\$MapOwner" ""
    ${EndIf}
    ${If} $2 == ""
      StrCpy $2 $MapOwner
    ${EndIf}
    StrCpy $ComponentsTop ".map files open with $\"$2$\" now. Tick Open .map profiles to load a profile into ${PRODUCT} with a double-click instead; uninstalling ${PRODUCT} gives .map back to $\"$2$\"."
  ${EndIf}
FunctionEnd

Section "Uninstall"
  SectionIn RO
  !include "${LISTS}/unfiles.nsh"
  Delete "$INSTDIR\uninstall.exe"
  ; Without /r: a folder that still holds a user's file stays.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  ; .map is a common extension: it is given back only while it still opens with us; a program
  ; that took it since keeps it.
  ReadRegStr $0 HKCU "${MAP_KEY}" ""
  ${If} $0 == "${PROGID}"
    ClearErrors
    ReadRegStr $1 HKCU "${UNINST_KEY}" "MapPreviousProgId"
    ${If} ${Errors}
      DeleteRegValue HKCU "${MAP_KEY}" ""
      DeleteRegKey /ifempty HKCU "${MAP_KEY}"
    ${Else}
      WriteRegStr HKCU "${MAP_KEY}" "" "$1"
    ${EndIf}
  ${EndIf}
  DeleteRegKey HKCU "Software\Classes\${PROGID}"
  DeleteRegKey HKCU "${UNINST_KEY}"
  ; Start at sign-in goes with the program.
  DeleteRegValue HKCU "Software\Microsoft\Windows\CurrentVersion\Run" "Zephyrix Config"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
