; The Windows installer of norla (makensis, from cmake/windows-installer.cmake, which passes the
; version and the paths of what goes in as /D definitions).
; Per user by default, into %LOCALAPPDATA%\Programs\norla with no administrator rights;
; /AllUsers from an elevated prompt installs per machine into Program Files. Either way: a Start
; menu entry, norla under "Open with" for .md and .markdown (its own ProgID, never the default
; program), and an uninstaller listed in "Apps & features". /S installs and uninstalls silently.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include LogicLib.nsh
!include FileFunc.nsh

!define PRODUCT norla
!define PUBLISHER "The norla developers"
!define PROG_ID "norla.MarkdownDocument"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\norla"
; Where the Evergreen WebView2 Runtime records its version, per machine (its 32-bit registry view)
; and per user.
!define WEBVIEW2_CLIENT "Microsoft\EdgeUpdate\Clients\{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}"
!define WEBVIEW2_URL "https://developer.microsoft.com/microsoft-edge/webview2/"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=1033 ProductName "${PRODUCT}"
VIAddVersionKey /LANG=1033 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 FileVersion "${VERSION}"
VIAddVersionKey /LANG=1033 CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=1033 FileDescription "norla ${VERSION} installer"
VIAddVersionKey /LANG=1033 LegalCopyright "${PUBLISHER}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Var allUsers

; Per machine only when asked for and already elevated: the installer never asks for rights.
!macro chooseScope un
Function ${un}chooseScope
  StrCpy $allUsers 0
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $R1
  ${IfNot} ${Errors}
    UserInfo::GetAccountType
    Pop $R2
    ${If} $R2 != "Admin"
      MessageBox MB_OK|MB_ICONSTOP "Installing norla for all users needs an elevated prompt. Without /AllUsers it is installed for you alone." /SD IDOK
      SetErrorLevel 3
      Quit
    ${EndIf}
    StrCpy $allUsers 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd
!macroend
!insertmacro chooseScope ""
!insertmacro chooseScope "un."

Function .onInit
  Call chooseScope
  ${If} $allUsers == 1
    StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
  ${EndIf}
FunctionEnd

; Tells the reader, once the files are in place, when the engine norla shows pages with is missing.
; norla itself says the same at start; nothing is downloaded.
Function checkWebView2Runtime
  ReadRegStr $R0 HKLM "SOFTWARE\WOW6432Node\${WEBVIEW2_CLIENT}" "pv"
  ${If} $R0 == ""
  ${OrIf} $R0 == "0.0.0.0"
    ReadRegStr $R0 HKCU "Software\${WEBVIEW2_CLIENT}" "pv"
  ${EndIf}
  ${If} $R0 == ""
  ${OrIf} $R0 == "0.0.0.0"
    DetailPrint "The Microsoft Edge WebView2 Runtime is not installed."
    MessageBox MB_OK|MB_ICONINFORMATION "norla is installed, but it needs the Microsoft Edge WebView2 Runtime to show documents, and that is not installed on this computer.$\r$\n$\r$\nGet the Evergreen WebView2 Runtime from$\r$\n${WEBVIEW2_URL}$\r$\nand install it; norla then starts without installing again." /SD IDOK
  ${EndIf}
FunctionEnd

Section "norla"
  SetOutPath "$INSTDIR"
  File "/oname=norla.exe" "${NORLA_EXE}"
  File "/oname=norla-render.exe" "${NORLA_RENDER_EXE}"
  File "/oname=WebView2Loader.dll" "${WEBVIEW2_LOADER}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\norla.lnk" "$INSTDIR\norla.exe" "" "$INSTDIR\norla.exe" 0

  ; "Open with": a ProgID of norla's own, listed beside .md and .markdown; the extensions' default
  ; program stays the reader's choice. SHCTX is HKCU per user, HKLM per machine.
  WriteRegStr SHCTX "Software\Classes\${PROG_ID}" "" "Markdown document"
  WriteRegStr SHCTX "Software\Classes\${PROG_ID}\DefaultIcon" "" '"$INSTDIR\norla.exe",0'
  WriteRegStr SHCTX "Software\Classes\${PROG_ID}\shell\open\command" "" '"$INSTDIR\norla.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\.md\OpenWithProgids" "${PROG_ID}" ""
  WriteRegStr SHCTX "Software\Classes\.markdown\OpenWithProgids" "${PROG_ID}" ""
  WriteRegStr SHCTX "Software\Classes\Applications\norla.exe" "FriendlyAppName" "norla"
  WriteRegStr SHCTX "Software\Classes\Applications\norla.exe\SupportedTypes" ".md" ""
  WriteRegStr SHCTX "Software\Classes\Applications\norla.exe\SupportedTypes" ".markdown" ""
  WriteRegStr SHCTX "Software\Classes\Applications\norla.exe\shell\open\command" "" '"$INSTDIR\norla.exe" "%1"'

  ; The entry of "Apps & features".
  ${If} $allUsers == 1
    StrCpy $R0 '"$INSTDIR\uninstall.exe" /AllUsers'
  ${Else}
    StrCpy $R0 '"$INSTDIR\uninstall.exe"'
  ${EndIf}
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "norla"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\norla.exe",0'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" "$R0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" "$R0 /S"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $R1 $R2 $R3
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $R1

  ; Explorer reads the associations again.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  Call checkWebView2Runtime
SectionEnd

Function un.onInit
  Call un.chooseScope
FunctionEnd

Section "Uninstall"
  Delete "$INSTDIR\norla.exe"
  Delete "$INSTDIR\norla-render.exe"
  Delete "$INSTDIR\WebView2Loader.dll"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The per-user programs folder is made on demand, by the first installer that uses it; left
  ; empty, it goes too.
  ${If} $allUsers == 0
    RMDir "$LOCALAPPDATA\Programs"
  ${EndIf}
  Delete "$SMPROGRAMS\norla.lnk"

  DeleteRegKey SHCTX "Software\Classes\${PROG_ID}"
  DeleteRegValue SHCTX "Software\Classes\.md\OpenWithProgids" "${PROG_ID}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.md\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.md"
  DeleteRegValue SHCTX "Software\Classes\.markdown\OpenWithProgids" "${PROG_ID}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.markdown\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.markdown"
  DeleteRegKey SHCTX "Software\Classes\Applications\norla.exe"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"

  ; The engine's cache and storage of the reader running the uninstaller go too; the settings
  ; file (%APPDATA%\norla\config.json) stays.
  SetShellVarContext current
  RMDir /r "$APPDATA\norla.exe"

  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
