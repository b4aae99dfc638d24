; SPDX-FileCopyrightText: 2026 The Zarnivo developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer of Zarnivo, made by scripts/windows:
;   makensis -DVERSION=1.2.3 -DSTAGE=<installed folder> -DOUTFILE=<setup.exe> zarnivo.nsi
; Installs for all users into Program Files (asking for an administrator) or for the current user
; alone (/AllUsers, /CurrentUser, or the page that asks); /S installs silently, for all users where
; the installer runs as an administrator. Windows 10 or later, 64-bit.
; A 64-bit installer, as the programs are: it starts on no 32-bit Windows at all.
Target amd64-unicode
!include MUI2.nsh
!include x64.nsh
!include WinVer.nsh

!define PRODUCT "Зарніво"
!define PUBLISHER "The Zarnivo developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zarnivo"
!define MENU_FOLDER "$SMPROGRAMS\${PRODUCT}"
!define PROGRAM_ENTRY "${PRODUCT} — тест-приклад.lnk"
!define EDITOR_ENTRY "Редактор тестів Зарніво.lnk"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Zarnivo"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION} · Windows 10 або новіша, 64-бітна"
SetCompressor /SOLID lzma
ShowInstDetails nevershow
ShowUninstDetails nevershow

!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "Програма встановить ${PRODUCT} ${VERSION}: тест для учнів, редактор тестів для вчителя й тест-приклад.$\r$\n$\r$\nПотрібна Windows 10 або новіша, 64-бітна."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\COPYING.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Ukrainian"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "FileDescription" "Встановлення ${PRODUCT}"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "LegalCopyright" "GPL-3.0-or-later"

Function .onInit
    ${IfNot} ${RunningX64}
    ${OrIfNot} ${AtLeastWin10}
        MessageBox MB_ICONSTOP "${PRODUCT} потребує Windows 10 або новішої, 64-бітної." /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    SetRegView 64
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Зарніво" Main
    SectionIn RO
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; "Start in" is the folder SetOutPath names last: the program takes the test of the folder it
    ; starts in.
    CreateDirectory "${MENU_FOLDER}"
    SetOutPath "$INSTDIR\sample"
    CreateShortcut "${MENU_FOLDER}\${PROGRAM_ENTRY}" "$INSTDIR\zarnivo.exe" "" \
        "$INSTDIR\zarnivo.exe" 0 SW_SHOWNORMAL "" "Тест-приклад: формули зведення"
    SetOutPath "$INSTDIR\examples"
    CreateShortcut "${MENU_FOLDER}\${EDITOR_ENTRY}" "$INSTDIR\zarnivo-editor.exe" "" \
        "$INSTDIR\zarnivo-editor.exe" 0 SW_SHOWNORMAL "" "Напишіть тест і побачте його малюнки"
    SetOutPath "$INSTDIR"

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zarnivo.exe"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only a folder this installer made is removed whole: one that holds no zarnivo.exe keeps what
; is in it but the uninstaller.
Section "Uninstall"
    Delete "${MENU_FOLDER}\${PROGRAM_ENTRY}"
    Delete "${MENU_FOLDER}\${EDITOR_ENTRY}"
    RMDir "${MENU_FOLDER}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${If} ${FileExists} "$INSTDIR\zarnivo.exe"
        RMDir /r "$INSTDIR"
    ${Else}
        Delete "$INSTDIR\uninstall.exe"
        RMDir "$INSTDIR"
    ${EndIf}
SectionEnd
