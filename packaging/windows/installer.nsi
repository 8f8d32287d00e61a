; The Windows installer: the one program file for the invoking user alone (no
; administrator), a Start-menu entry, and an uninstaller that the system's
; Apps list shows and that removes exactly what was installed.
; The build (Installer.cmake) passes GV_EDITION_NSH, the edition's names.
; 64-bit like the program, which needs 64-bit Windows anyway.
Target amd64-unicode
!include "${GV_EDITION_NSH}"
!include "FileFunc.nsh"
!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${GV_PROGRAM_NAME}"
!define PROGRAM_EXE "${GV_PROGRAM_NAME}.exe"
!define SHORTCUT "$SMPROGRAMS\${GV_SHORTCUT_NAME}.lnk"

Name "${GV_SHORT_TITLE}"
OutFile "${GV_SETUP_FILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${GV_PROGRAM_NAME}"
; A second install goes where the first one is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
ManifestDPIAware true
BrandingText "${GV_SHORT_TITLE} ${GV_VERSION}"

; No copyright line: the program's own version resource states none either.
!pragma warning disable 9100
VIProductVersion "${GV_VERSION}.0"
VIAddVersionKey "ProductName" "${GV_SHORT_TITLE}"
VIAddVersionKey "FileDescription" "${GV_SHORT_TITLE} setup"
VIAddVersionKey "FileVersion" "${GV_VERSION}"
VIAddVersionKey "ProductVersion" "${GV_VERSION}"
VIAddVersionKey "CompanyName" "${GV_PUBLISHER}"

!define MUI_ICON "${GV_ICON_FILE}"
!define MUI_UNICON "${GV_ICON_FILE}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM_EXE}"
!insertmacro MUI_PAGE_LICENSE "${GV_LICENCE_FILE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section
  SetOutPath "$INSTDIR"
  File "/oname=${PROGRAM_EXE}" "${GV_PROGRAM_FILE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The .exe's own icon resource, so the entry looks like the program.
  CreateShortcut "${SHORTCUT}" "$INSTDIR\${PROGRAM_EXE}" "" "$INSTDIR\${PROGRAM_EXE}" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${GV_SHORT_TITLE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM_EXE},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${GV_VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${GV_PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${GV_WEB_ADDRESS}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  ; A running program cannot be deleted: stop before anything is gone, so
  ; that the entry stays and the uninstall can be done again.
  ClearErrors
  Delete "$INSTDIR\${PROGRAM_EXE}"
  IfErrors 0 +3
    MessageBox MB_OK|MB_ICONSTOP "Close ${GV_SHORT_TITLE}, then uninstall it again." /SD IDOK
    Abort
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: the folder may have been chosen with other files in it.
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
