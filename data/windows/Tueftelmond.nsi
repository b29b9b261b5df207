; The Windows installer: a per-user installation that needs no administrator, with a
; Start-menu entry and an uninstaller. makensis is given EXE, LICENSE, README, ICON, VERSION
; and OUTFILE on its command line.
Unicode true
; NSIS builds 32-bit installers unless told otherwise; a 32-bit installer under a 64-bit Wine
; exits 0 and installs nothing.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"

!define REGISTRY_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tueftelmond"

Name "Tüftelmond"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tueftelmond"
InstallDirRegKey HKCU "${REGISTRY_KEY}" "InstallLocation"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1031 "ProductName" "Tüftelmond"
VIAddVersionKey /LANG=1031 "FileDescription" "Tüftelmond einrichten"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "MIT-Lizenz"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File "/oname=Didoderuvod.exe" "${EXE}"
    File "/oname=LIZENZ.txt" "${LICENSE}"
    File "/oname=LIESMICH.txt" "${README}"
    WriteUninstaller "$INSTDIR\Deinstallieren.exe"
    CreateShortcut "$SMPROGRAMS\Tüftelmond.lnk" "$INSTDIR\Didoderuvod.exe" "" "$INSTDIR\Didoderuvod.exe" 0

    WriteRegStr HKCU "${REGISTRY_KEY}" "DisplayName" "Tüftelmond"
    WriteRegStr HKCU "${REGISTRY_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${REGISTRY_KEY}" "DisplayIcon" "$INSTDIR\Didoderuvod.exe"
    WriteRegStr HKCU "${REGISTRY_KEY}" "Publisher" "Tüftelmond-Team"
    WriteRegStr HKCU "${REGISTRY_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${REGISTRY_KEY}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
    WriteRegStr HKCU "${REGISTRY_KEY}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
    WriteRegDWORD HKCU "${REGISTRY_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${REGISTRY_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Tüftelmond.lnk"
    Delete "$INSTDIR\Didoderuvod.exe"
    Delete "$INSTDIR\LIZENZ.txt"
    Delete "$INSTDIR\LIESMICH.txt"
    Delete "$INSTDIR\Deinstallieren.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${REGISTRY_KEY}"
SectionEnd
