# The Windows installer (target norla_installer, with NSIS's makensis from Debian's nsis package):
# norla.exe, norla-render.exe and Microsoft's WebView2Loader.dll in one self-extracting
# norla-<version>-setup.exe in the build folder. NSIS rather than an MSI: one program installs per
# user without asking for rights, per machine when asked, and tells the reader about a missing
# WebView2 Runtime, all in the same script; its uninstaller is written by the installer itself.
find_program(NORLA_MAKENSIS makensis)
# Microsoft's loader cannot be built here: its path is given (scripts/package-check gives the
# tests' stand-in).
set(NORLA_WEBVIEW2_LOADER "" CACHE FILEPATH
    "The x64 WebView2Loader.dll (Microsoft.Web.WebView2 NuGet package) put beside norla.exe")
if(NOT NORLA_MAKENSIS OR NOT NORLA_WEBVIEW2_LOADER)
  return()
endif()

set(NORLA_INSTALLER ${PROJECT_BINARY_DIR}/norla-${PROJECT_VERSION}-setup.exe)
set(installer_script ${PROJECT_SOURCE_DIR}/data/windows-installer.nsi)
add_custom_command(
  OUTPUT ${NORLA_INSTALLER}
  COMMAND
    ${NORLA_MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${PROJECT_VERSION}
    -DVERSION_QUAD=${PROJECT_VERSION}.0 -DOUTFILE=${NORLA_INSTALLER}
    -DNORLA_EXE=$<TARGET_FILE:norla> -DNORLA_RENDER_EXE=$<TARGET_FILE:norla-render>
    -DWEBVIEW2_LOADER=${NORLA_WEBVIEW2_LOADER} -DICON=${NORLA_WINDOWS_ICON} ${installer_script}
  DEPENDS ${installer_script} norla norla-render ${NORLA_WEBVIEW2_LOADER} ${NORLA_WINDOWS_ICON}
  COMMENT "Packing the Windows installer"
  VERBATIM)
add_custom_target(norla_installer DEPENDS ${NORLA_INSTALLER})
