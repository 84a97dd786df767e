// A stand-in for WebView2Loader.dll on a machine without the WebView2 Runtime, which is what
// Wine is: its entry answers the way the loader does when it finds no runtime installed, so that
// norla.exe goes through its whole window set-up before it learns that the engine is missing.
// (Microsoft's loader itself is not available to this build.)
#include <windows.h>

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE
    CreateCoreWebView2EnvironmentWithOptions(LPCWSTR, LPCWSTR, IUnknown*, IUnknown*) {
  return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
}
