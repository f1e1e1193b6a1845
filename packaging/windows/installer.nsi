; SPDX-License-Identifier: GPL-3.0-or-later
; The installer of the Windows program, for the user alone, without
; administrator rights: the program folder under %LOCALAPPDATA%\Programs, an
; entry in the user's Start menu and in "Apps & Features", and an uninstaller
; that removes exactly what the installer put there. The user's settings
; (HKEY_CURRENT_USER\Software\TarvoLinkGenerator) stay unless the user ticks
; "Einstellungen löschen" or passes /EINSTELLUNGEN to a silent uninstall.
;
; Made by installer.cmake, which defines VERSION, QUELLE (the portable
; folder), DATEIEN (the list of its files for the uninstaller), SYMBOL and
; AUSGABE.

Unicode true
; A 64-bit installer for a 64-bit program; it also runs where Windows (or
; Wine) has no 32-bit part.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define PRODUKT "Tarvo Linkgenerator"
!define PROGRAMM "tarvo-linkgenerator.exe"
!define DEINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\TarvoLinkgenerator"
!define EINSTELLUNGEN "Software\TarvoLinkGenerator"

Name "${PRODUKT} ${VERSION}"
OutFile "${AUSGABE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUKT}"
InstallDirRegKey HKCU "${DEINSTALLATION}" "InstallLocation"
BrandingText "${PRODUKT} ${VERSION}"

!define MUI_ICON "${SYMBOL}"
!define MUI_UNICON "${SYMBOL}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAMM}"
!define MUI_FINISHPAGE_RUN_TEXT "${PRODUKT} jetzt starten"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_GERMAN} "ProductName" "${PRODUKT}"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileDescription" "${PRODUKT} – Installation"
VIAddVersionKey /LANG=${LANG_GERMAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_GERMAN} "LegalCopyright" "GNU General Public License, Version 3 oder neuer"

; A running program would keep its files: it is asked to end, saving its
; settings, through its own command line (which does nothing when none runs).
!macro programmBeenden
    ${If} ${FileExists} "$INSTDIR\${PROGRAMM}"
        ExecWait '"$INSTDIR\${PROGRAMM}" --quit'
    ${EndIf}
!macroend

Section "${PRODUKT}" AbschnittProgramm
    SectionIn RO
    !insertmacro programmBeenden
    SetOutPath "$INSTDIR"
    File /r "${QUELLE}/*.*"
    WriteUninstaller "$INSTDIR\Deinstallieren.exe"
    SetShellVarContext current
    CreateShortcut "$SMPROGRAMS\${PRODUKT}.lnk" "$INSTDIR\${PROGRAMM}" "" \
        "$INSTDIR\${PROGRAMM}" 0 SW_SHOWNORMAL "" "${PRODUKT}"
    WriteRegStr HKCU "${DEINSTALLATION}" "DisplayName" "${PRODUKT}"
    WriteRegStr HKCU "${DEINSTALLATION}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${DEINSTALLATION}" "Publisher" "Tarvo Linkgenerator-Projekt"
    WriteRegStr HKCU "${DEINSTALLATION}" "DisplayIcon" "$INSTDIR\${PROGRAMM}"
    WriteRegStr HKCU "${DEINSTALLATION}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${DEINSTALLATION}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
    WriteRegStr HKCU "${DEINSTALLATION}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
    WriteRegDWORD HKCU "${DEINSTALLATION}" "NoModify" 1
    WriteRegDWORD HKCU "${DEINSTALLATION}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${DEINSTALLATION}" "EstimatedSize" $0
SectionEnd

Section "un.${PRODUKT}" AbschnittEntfernen
    SectionIn RO
    !insertmacro programmBeenden
    SetShellVarContext current
    Delete "$SMPROGRAMS\${PRODUKT}.lnk"
    ; Only what the installer put there: a folder chosen by the user may
    ; hold other files.
    !include "${DATEIEN}"
    Delete "$INSTDIR\Deinstallieren.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${DEINSTALLATION}"
SectionEnd

Section /o "un.Einstellungen löschen" AbschnittEinstellungen
    DeleteRegKey HKCU "${EINSTELLUNGEN}"
SectionEnd

LangString DESC_AbschnittEntfernen ${LANG_GERMAN} "Das Programm, sein Startmenü-Eintrag und seine Deinstallation."
LangString DESC_AbschnittEinstellungen ${LANG_GERMAN} "Auch die gespeicherten Einstellungen, den Verlauf und die eigenen Linkstandards löschen."
!insertmacro MUI_UNFUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${AbschnittEntfernen} $(DESC_AbschnittEntfernen)
    !insertmacro MUI_DESCRIPTION_TEXT ${AbschnittEinstellungen} $(DESC_AbschnittEinstellungen)
!insertmacro MUI_UNFUNCTION_DESCRIPTION_END

; A silent uninstall removes the settings only when told: /EINSTELLUNGEN.
Function un.onInit
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/EINSTELLUNGEN" $1
    ${IfNot} ${Errors}
        SectionSetFlags ${AbschnittEinstellungen} ${SF_SELECTED}
    ${EndIf}
FunctionEnd
