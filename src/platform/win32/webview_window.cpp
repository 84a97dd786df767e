// The Windows window: a top-level Win32 window whose client area is one WebView2 controller and,
// when the reader asks for it, the outline panel at its left.
// WebView2Loader.dll is loaded at run time from the executable's folder; the engine keeps its
// profile in %AppData%\<executable name>. Page functions travel through the page bridge
// (page_bridge.h) to the portable page host (page_host.h): a message posted by the page, answered
// by a script the host runs in the page.
#include "platform/config_folder.h"
#include "platform/dpi_pixels.h"
#include "platform/page_bridge.h"
#include "platform/page_host.h"
#include "platform/page_policy.h"
#include "platform/reader_downloads.h"
#include "platform/win32/com_handler.h"
#include "platform/win32/outline_panel.h"
#include "platform/win32/webview2_abi.h"
#include "platform/win32/windows_text.h"
#include "platform/window.h"

#include <algorithm>
#include <chrono>
#include <commdlg.h>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <dwmapi.h>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <shlwapi.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace norla::platform {
namespace {

using namespace webview2;
using win32::ComHandler;
using win32::ComRef;
using win32::narrow;
using win32::widen;

// The address the engine gives a page loaded from a string.
constexpr std::string_view kStringPageAddress = "about:blank";
// NavigateToString refuses text beyond about 1.5 MiB of UTF-8 (E_INVALIDARG at once); a page over
// this size, with room to spare, or one it refuses anyway, is served from memory under this
// address instead, which no network request ever reaches (the .invalid domain never resolves).
constexpr std::string_view kLargePageAddress = "https://page.norla.invalid/";
constexpr size_t kLargestStringPageBytes = 1'400'000;

// The loads a document's script makes on its own, refused so that it cannot reach a server
// (local ones included) or send what the page holds: fetch, XMLHttpRequest, EventSource,
// WebSocket and ping. Documents, styles, images, media, fonts and scripts still load.
constexpr WebResourceContext kRefusedRequests[] = {
    kXhrResource, kFetchResource, kEventSourceResource, kWebSocketResource, kPingResource};

// The value that names a dark title bar: DWMWA_USE_IMMERSIVE_DARK_MODE, and the number that
// Windows 10 builds before 20H1 used for it.
constexpr DWORD kDarkTitleBarAttribute = 20;
constexpr DWORD kDarkTitleBarAttributeBefore20H1 = 19;

// The icon group the executable carries.
constexpr int kIconGroup = 1;

constexpr wchar_t kWindowClass[] = L"norla.window";

// The WebView2 runtime that the window needs, and where to get it.
constexpr std::string_view kRuntimeHint =
    "install the Evergreen WebView2 Runtime from "
    "https://developer.microsoft.com/microsoft-edge/webview2/";

std::string hresultText(HRESULT result) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lx", static_cast<unsigned long>(result));
  return win32::systemMessage(static_cast<DWORD>(result)) + " (" + code + ")";
}

// The executable's full path, its folder and its file name.
struct ExecutablePlace {
  std::wstring folder;
  std::wstring name;
};
ExecutablePlace executablePlace() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {L".", L"norla.exe"};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return {L".", path};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

// AppsUseLightTheme under HKCU\...\Themes\Personalize: 0 asks for dark; anything else, or no
// value, means light.
bool appsUseDarkTheme() {
  DWORD value = 1;
  DWORD size = sizeof value;
  LSTATUS status = RegGetValueW(
      HKEY_CURRENT_USER, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
      L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
  return status == ERROR_SUCCESS && value == 0;
}

// The page's own background in the palette the page was made in, shown before its first paint.
COLORREF firstPaintColour(bool dark) {
  PageColour colour = pageBackground(dark);
  return RGB(colour.red, colour.green, colour.blue);
}

void applyTitleBarTheme(HWND window) {
  BOOL dark = appsUseDarkTheme() ? TRUE : FALSE;
  if (FAILED(DwmSetWindowAttribute(window, kDarkTitleBarAttribute, &dark, sizeof dark))) {
    DwmSetWindowAttribute(window, kDarkTitleBarAttributeBefore20H1, &dark, sizeof dark);
  }
}

// Per-monitor (v2) awareness, else the system-wide kind. The manifest asks for the same; a
// second request is refused harmlessly.
void becomeDpiAware() {
  if (!SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) &&
      GetLastError() != ERROR_ACCESS_DENIED) {
    SetProcessDPIAware();
  }
}

// `side` pixels at 96 DPI at `dpi`.
int scaled(int side, UINT dpi) {
  return pixelsAtDpi(side, kBaseDpi, dpi);
}

class WebViewWindow final : public Window {
public:
  WebViewWindow() = default;
  WebViewWindow(const WebViewWindow&) = delete;
  WebViewWindow& operator=(const WebViewWindow&) = delete;

  // Brings the window and its engine up; one line saying what is missing when that fails.
  std::optional<std::string> open(const WindowOptions& start) {
    const bool devTools = start.devTools;
    dark_ = start.dark;
    becomeDpiAware();
    HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(com)) return "COM could not be initialised: " + hresultText(com);
    comInitialised_ = true;

    ExecutablePlace place = executablePlace();
    std::wstring loaderPath = place.folder + L"\\WebView2Loader.dll";
    loader_ = LoadLibraryExW(loaderPath.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (loader_ == nullptr) {
      return "WebView2Loader.dll is missing beside " + narrow(place.name) + " (in " +
             narrow(place.folder) +
             "): copy the x64 WebView2Loader.dll of the Microsoft.Web.WebView2 package there, "
             "and " +
             std::string(kRuntimeHint);
    }
    auto createEnvironment = reinterpret_cast<CreateEnvironmentWithOptions>(reinterpret_cast<void*>(
        GetProcAddress(loader_, "CreateCoreWebView2EnvironmentWithOptions")));
    if (createEnvironment == nullptr) {
      return narrow(loaderPath) +
             " is not a WebView2 loader: replace it with the x64 WebView2Loader.dll of the "
             "Microsoft.Web.WebView2 package";
    }

    if (std::optional<std::string> failure = createNativeWindow()) return failure;

    // The engine's profile: %AppData%\<executable name>, else its own default beside the
    // executable.
    std::optional<std::wstring> appData = win32::environmentValue(L"APPDATA");
    std::wstring profile;
    if (appData && !appData->empty()) {
      profile = widen(windowsPathIn(narrow(*appData), narrow(place.name)));
    }

    std::shared_ptr<Creation> environment =
        create<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler, kIidEnvironmentCompleted,
               ICoreWebView2Environment>([&](auto* handler) {
          return createEnvironment(nullptr, profile.empty() ? nullptr : profile.c_str(), nullptr,
                                   handler);
        });
    if (environment->outcome == E_PENDING) return std::nullopt; // closed by the reader first
    if (FAILED(environment->outcome)) {
      if (environment->outcome == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)) {
        return "the WebView2 Runtime is not installed: " + std::string(kRuntimeHint);
      }
      return "the WebView2 environment could not be created: " + hresultText(environment->outcome) +
             "; " + std::string(kRuntimeHint);
    }
    environment_.reset(environment->take<ICoreWebView2Environment>());

    // A private session, as on Linux: the profile folder keeps no cookies, storage or history of
    // the documents shown.
    ICoreWebView2Environment10* environment10 = nullptr;
    if (FAILED(environment_->QueryInterface(kIidEnvironment10,
                                            reinterpret_cast<void**>(&environment10))) ||
        environment10 == nullptr) {
      return "the WebView2 Runtime is too old for a private session: " + std::string(kRuntimeHint);
    }
    ComRef<ICoreWebView2Environment10> privateEnvironment(environment10);
    ICoreWebView2ControllerOptions* options = nullptr;
    HRESULT optionsMade = privateEnvironment->CreateCoreWebView2ControllerOptions(&options);
    if (FAILED(optionsMade) || options == nullptr) {
      return "the private session could not be set up: " + hresultText(optionsMade);
    }
    ComRef<ICoreWebView2ControllerOptions> privateOptions(options);
    HRESULT madePrivate = privateOptions->put_IsInPrivateModeEnabled(TRUE);
    if (FAILED(madePrivate)) {
      return "the private session could not be set up: " + hresultText(madePrivate);
    }
    std::shared_ptr<Creation> controller =
        create<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler, kIidControllerCompleted,
               ICoreWebView2Controller>([&](auto* handler) {
          return privateEnvironment->CreateCoreWebView2ControllerWithOptions(
              window_, privateOptions.get(), handler);
        });
    // Closed by the reader first: the creation is still running, or has ended with E_ABORT as the
    // window went.
    if (closed_) return std::nullopt;
    if (FAILED(controller->outcome)) {
      return "the WebView2 controller could not be created: " + hresultText(controller->outcome);
    }
    controller_.reset(controller->take<ICoreWebView2Controller>());
    ICoreWebView2* webView = nullptr;
    if (FAILED(controller_->get_CoreWebView2(&webView)) || webView == nullptr) {
      return "the WebView2 controller has no web view";
    }
    webView_.reset(webView);
    return configureEngine(devTools);
  }

  ~WebViewWindow() override {
    for (const auto& [id, task] : timers_) {
      if (window_ != nullptr) KillTimer(window_, id);
    }
    timers_.clear();
    closeEngine();
    environment_.reset();
    if (window_ != nullptr && !closed_) {
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      DestroyWindow(window_);
    }
    if (loader_ != nullptr) FreeLibrary(loader_);
    if (comInitialised_) CoUninitialize();
  }

  void setTitle(std::string_view title) override {
    if (window_ != nullptr && !closed_) SetWindowTextW(window_, widen(title).c_str());
  }

  void setSize(int width, int height, SizeHint hint) override {
    if (window_ == nullptr || closed_) return;
    if (hint == SizeHint::Min) {
      // The smallest size of the whole window in device pixels, as given: WM_GETMINMAXINFO.
      minimumSize_ = POINT{width, height};
      return;
    }
    UINT dpi = GetDpiForWindow(window_);
    resizeClient(scaled(width, dpi), scaled(height, dpi), dpi);
  }

  void bind(const std::string& name, PageFunction handler) override {
    pages_.bind(name, std::move(handler));
  }

  void setOutline(Outline headings) override {
    if (outline_) outline_->setOutline(std::move(headings));
  }

  void setPage(std::string_view html) override {
    if (!webView_) return;
    if (html.size() > kLargestStringPageBytes) {
      servePage(std::string(html));
      return;
    }
    // The page is loaded once the script is in place for it, so that its functions exist before
    // the page's own scripts run.
    addBridgeScript(kStringPageAddress, [this, page = widen(html), html = std::string(html)] {
      HRESULT shown = webView_->NavigateToString(page.c_str());
      if (FAILED(shown)) servePage(html);
    });
  }

  void after(std::chrono::milliseconds delay, std::function<void()> task) override {
    if (window_ == nullptr || closed_) return;
    UINT_PTR id = nextTimer_++;
    auto milliseconds = static_cast<UINT>(
        std::clamp<int64_t>(delay.count(), USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM));
    if (SetTimer(window_, id, milliseconds, nullptr) != 0) timers_[id] = std::move(task);
  }

  std::optional<std::string> run() override {
    MSG message;
    while (!closed_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    // The quit message that the window's end posted has done its work; left in the queue it
    // would close the message box that reports an engine failure at once.
    PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    return engineFailure_;
  }

private:
  std::optional<std::string> createNativeWindow() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &WebViewWindow::procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    // Kept for the process's life, as the class that uses it.
    static HBRUSH background = CreateSolidBrush(firstPaintColour(dark_));
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = kWindowClass;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconGroup));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconGroup),
                                                        IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), 0));
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
      return "the window class could not be registered: " + win32::systemMessage(GetLastError());
    }
    window_ = CreateWindowExW(0, kWindowClass, L"", kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, this);
    if (window_ == nullptr) {
      return "the window could not be created: " + win32::systemMessage(GetLastError());
    }
    outline_ = std::make_unique<OutlinePanel>(
        window_, OutlinePanel::Actions{
                     [this](const std::string& id) { jumpTo(id); },
                     [this] {
                       if (controller_) controller_->MoveFocus(kMoveFocusProgrammatic);
                     },
                     [this] { outline_->show(!outline_->isShown()); },
                     [this] { fitEngine(); },
                 });
    UINT dpi = GetDpiForWindow(window_);
    resizeClient(scaled(kInitialWidth, dpi), scaled(kInitialHeight, dpi), dpi);
    applyTitleBarTheme(window_);
    ShowWindow(window_, SW_SHOWDEFAULT);
    UpdateWindow(window_);
    return std::nullopt;
  }

  // The page served from memory under its own address.
  void servePage(std::string html) {
    largePage_ = std::move(html);
    addBridgeScript(kLargePageAddress, [this] {
      HRESULT navigated = webView_->Navigate(widen(kLargePageAddress).c_str());
      if (FAILED(navigated)) failEngine("the page could not be loaded: " + hresultText(navigated));
    });
  }

  // Puts the page-function script for the page at `address` in place, and then runs `navigate`.
  void addBridgeScript(std::string_view address, std::function<void()> navigate) {
    ownAddress_ = std::string(address);
    std::wstring script = widen(
        pageBridgeScript(pages_.names(), ownAddress_, pages_.callSecret(), pages_.replyFunction()));
    auto* scriptAdded =
        ComHandler<ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler,
                   kIidAddScriptCompleted, HRESULT, LPCWSTR>::make([this, navigate](HRESULT added,
                                                                                    LPCWSTR) {
          if (!webView_) return S_OK;
          if (FAILED(added)) {
            failEngine("the page functions could not be set up: " + hresultText(added));
          } else {
            navigate();
          }
          return S_OK;
        });
    HRESULT started = webView_->AddScriptToExecuteOnDocumentCreated(script.c_str(), scriptAdded);
    scriptAdded->Release();
    if (FAILED(started)) {
      failEngine("the page functions could not be set up: " + hresultText(started));
    }
  }

  // Ends the view with a reason that run() gives back. The window closes from its own message
  // loop, as on the reader's close, and not inside the engine's call that reported the failure.
  void failEngine(std::string reason) {
    if (!engineFailure_) engineFailure_ = std::move(reason);
    if (window_ != nullptr && !closed_) PostMessageW(window_, WM_CLOSE, 0, 0);
  }

  // The engine's settings and the window's event handlers; one line saying what failed.
  std::optional<std::string> configureEngine(bool devTools) {
    ICoreWebView2Settings* settings = nullptr;
    if (SUCCEEDED(webView_->get_Settings(&settings)) && settings != nullptr) {
      settings->put_AreDevToolsEnabled(devTools ? TRUE : FALSE);
      settings->put_IsStatusBarEnabled(FALSE);
      settings->Release();
    }
    fitEngine();
    // Runtimes before the second controller interface keep their white first paint.
    ICoreWebView2Controller2* controller2 = nullptr;
    if (SUCCEEDED(
            controller_->QueryInterface(kIidController2, reinterpret_cast<void**>(&controller2))) &&
        controller2 != nullptr) {
      COLORREF background = firstPaintColour(dark_);
      controller2->put_DefaultBackgroundColor(
          Color{255, GetRValue(background), GetGValue(background), GetBValue(background)});
      controller2->Release();
    }
    auto* messages = ComHandler<ICoreWebView2WebMessageReceivedEventHandler, kIidWebMessageReceived,
                                ICoreWebView2*, ICoreWebView2WebMessageReceivedEventArgs*>::
        make([this](ICoreWebView2*, ICoreWebView2WebMessageReceivedEventArgs* args) {
          onMessage(args);
          return S_OK;
        });
    HRESULT added = webView_->add_WebMessageReceived(messages, &messageToken_);
    messages->Release();
    if (FAILED(added)) return "the page functions could not be set up: " + hresultText(added);
    messageToken_.registered = true;

    auto* requests =
        ComHandler<ICoreWebView2WebResourceRequestedEventHandler, kIidWebResourceRequested,
                   ICoreWebView2*, ICoreWebView2WebResourceRequestedEventArgs*>::
            make([this](ICoreWebView2*, ICoreWebView2WebResourceRequestedEventArgs* args) {
              onResourceRequested(args);
              return S_OK;
            });
    added = webView_->add_WebResourceRequested(requests, &requestToken_);
    requests->Release();
    if (SUCCEEDED(added)) {
      requestToken_.registered = true;
      added = webView_->AddWebResourceRequestedFilter(
          widen(std::string(kLargePageAddress) + "*").c_str(), kAllResources);
    }
    if (FAILED(added)) return "large pages could not be served: " + hresultText(added);
    for (WebResourceContext refused : kRefusedRequests) {
      added = webView_->AddWebResourceRequestedFilter(L"*", refused);
      if (FAILED(added)) {
        return "the document's own requests could not be refused: " + hresultText(added);
      }
    }

    auto* failures = ComHandler<ICoreWebView2ProcessFailedEventHandler, kIidProcessFailed,
                                ICoreWebView2*, ICoreWebView2ProcessFailedEventArgs*>::
        make([this](ICoreWebView2*, ICoreWebView2ProcessFailedEventArgs* args) {
          onEngineFailed(args);
          return S_OK;
        });
    added = webView_->add_ProcessFailed(failures, &failureToken_);
    failures->Release();
    if (FAILED(added)) {
      return "the web engine's failures could not be watched: " + hresultText(added);
    }
    failureToken_.registered = true;

    // A popup would be a second engine window outside every rule of this one: none opens.
    auto* newWindows =
        ComHandler<ICoreWebView2NewWindowRequestedEventHandler, kIidNewWindowRequested,
                   ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs*>::
            make([](ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs* args) {
              return args->put_Handled(TRUE);
            });
    added = webView_->add_NewWindowRequested(newWindows, &newWindowToken_);
    newWindows->Release();
    if (FAILED(added)) return "new windows could not be refused: " + hresultText(added);
    newWindowToken_.registered = true;

    if (std::optional<std::string> failure = guardDownloads()) return failure;
    if (std::optional<std::string> failure = trimContextMenu()) return failure;

    auto* keys =
        ComHandler<ICoreWebView2AcceleratorKeyPressedEventHandler, kIidAcceleratorKeyPressed,
                   ICoreWebView2Controller*, ICoreWebView2AcceleratorKeyPressedEventArgs*>::
            make([this](ICoreWebView2Controller*,
                        ICoreWebView2AcceleratorKeyPressedEventArgs* args) {
              onKey(args);
              return S_OK;
            });
    added = controller_->add_AcceleratorKeyPressed(keys, &keyToken_);
    keys->Release();
    if (FAILED(added)) return "the window's keys could not be set up: " + hresultText(added);
    keyToken_.registered = true;
    controller_->MoveFocus(kMoveFocusProgrammatic);
    return std::nullopt;
  }

  // A download writes nothing unless the reader asked for it: a link the reader clicked (the
  // engine reports the navigation as the reader's) or a context-menu save; it then waits for the
  // save dialog's answer. Any other download is cancelled before it has a destination.
  std::optional<std::string> guardDownloads() {
    ICoreWebView2_4* webView4 = nullptr;
    if (FAILED(webView_->QueryInterface(kIidCoreWebView2_4, reinterpret_cast<void**>(&webView4))) ||
        webView4 == nullptr) {
      return "the WebView2 Runtime is too old to ask before a download: " +
             std::string(kRuntimeHint);
    }
    webView4_.reset(webView4);
    auto* navigations =
        ComHandler<ICoreWebView2NavigationStartingEventHandler, kIidNavigationStarting,
                   ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs*>::
            make([this](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* args) {
              BOOL reader = FALSE;
              if (SUCCEEDED(args->get_IsUserInitiated(&reader)) && reader) {
                readerDownloads_.remember(
                    takeText(args, &ICoreWebView2NavigationStartingEventArgs::get_Uri));
              }
              return S_OK;
            });
    HRESULT added = webView_->add_NavigationStarting(navigations, &navigationToken_);
    navigations->Release();
    if (FAILED(added)) return "downloads could not be guarded: " + hresultText(added);
    navigationToken_.registered = true;
    auto* downloads = ComHandler<ICoreWebView2DownloadStartingEventHandler, kIidDownloadStarting,
                                 ICoreWebView2*, ICoreWebView2DownloadStartingEventArgs*>::
        make([this](ICoreWebView2*, ICoreWebView2DownloadStartingEventArgs* args) {
          onDownloadStarting(args);
          return S_OK;
        });
    added = webView4_->add_DownloadStarting(downloads, &downloadToken_);
    downloads->Release();
    if (FAILED(added)) return "downloads could not be guarded: " + hresultText(added);
    downloadToken_.registered = true;
    return std::nullopt;
  }

  // The engine's own context menu, less the items that would open another window (which opens
  // nothing here); a menu that offers to save what it was opened on lets that download ask. A
  // runtime without the event keeps its whole menu, whose new-window items then do nothing.
  std::optional<std::string> trimContextMenu() {
    ICoreWebView2_11* webView11 = nullptr;
    if (FAILED(
            webView_->QueryInterface(kIidCoreWebView2_11, reinterpret_cast<void**>(&webView11))) ||
        webView11 == nullptr) {
      return std::nullopt;
    }
    webView11_.reset(webView11);
    auto* menus =
        ComHandler<ICoreWebView2ContextMenuRequestedEventHandler, kIidContextMenuRequested,
                   ICoreWebView2*, ICoreWebView2ContextMenuRequestedEventArgs*>::
            make([this](ICoreWebView2*, ICoreWebView2ContextMenuRequestedEventArgs* args) {
              onContextMenu(args);
              return S_OK;
            });
    HRESULT added = webView11_->add_ContextMenuRequested(menus, &contextMenuToken_);
    menus->Release();
    if (FAILED(added)) return "the context menu could not be set up: " + hresultText(added);
    contextMenuToken_.registered = true;
    return std::nullopt;
  }

  // A text the engine hands over through `getter`, as UTF-8; empty when it has none.
  template <class Object, class Getter> static std::string takeText(Object* object, Getter getter) {
    LPWSTR text = nullptr;
    if (FAILED((object->*getter)(&text)) || text == nullptr) return {};
    std::string value = narrow(text);
    CoTaskMemFree(text);
    return value;
  }

  void onDownloadStarting(ICoreWebView2DownloadStartingEventArgs* args) {
    ICoreWebView2DownloadOperation* download = nullptr;
    std::string address;
    if (SUCCEEDED(args->get_DownloadOperation(&download)) && download != nullptr) {
      address = takeText(download, &ICoreWebView2DownloadOperation::get_Uri);
      download->Release();
    }
    ICoreWebView2Deferral* deferral = nullptr;
    if (!readerDownloads_.take(address) || FAILED(args->GetDeferral(&deferral)) ||
        deferral == nullptr) {
      args->put_Cancel(TRUE);
      return;
    }
    // The engine's own download list stays closed; the dialog is asked outside the engine's
    // call, which waits for the deferral.
    args->put_Handled(TRUE);
    std::wstring suggested =
        widen(takeText(args, &ICoreWebView2DownloadStartingEventArgs::get_ResultFilePath));
    args->AddRef();
    std::shared_ptr<ICoreWebView2DownloadStartingEventArgs> held(
        args, [](auto* object) { object->Release(); });
    std::shared_ptr<ICoreWebView2Deferral> waiting(deferral,
                                                   [](auto* object) { object->Release(); });
    after(std::chrono::milliseconds(0), [this, held, waiting, suggested] {
      std::optional<std::wstring> path = askWhereToSave(suggested);
      if (path) {
        held->put_ResultFilePath(path->c_str());
      } else {
        held->put_Cancel(TRUE);
      }
      waiting->Complete();
    });
  }

  // The system's save dialog, offering the file name the engine suggests; nothing when the reader
  // cancels. The dialog asks before replacing a file that exists.
  std::optional<std::wstring> askWhereToSave(const std::wstring& suggested) {
    std::wstring file(32768, L'\0');
    size_t slash = suggested.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? suggested : suggested.substr(slash + 1);
    std::copy_n(name.begin(), std::min(name.size(), file.size() - 1), file.begin());
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = window_;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrTitle = L"Save File";
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&dialog)) return std::nullopt;
    file.resize(std::wcslen(file.c_str()));
    return file;
  }

  void onContextMenu(ICoreWebView2ContextMenuRequestedEventArgs* args) {
    ICoreWebView2ContextMenuItemCollection* items = nullptr;
    if (FAILED(args->get_MenuItems(&items)) || items == nullptr) return;
    UINT32 count = 0;
    items->get_Count(&count);
    std::vector<std::string> saves;
    for (UINT32 at = count; at-- > 0;) {
      ICoreWebView2ContextMenuItem* item = nullptr;
      if (FAILED(items->GetValueAtIndex(at, &item)) || item == nullptr) continue;
      std::string name = takeText(item, &ICoreWebView2ContextMenuItem::get_Name);
      item->Release();
      // "openLinkInNewWindow", and any other "…InNew…" item the engine may offer.
      if (name.find("InNew") != std::string::npos) {
        items->RemoveValueAtIndex(at);
      } else if (name.rfind("save", 0) == 0) {
        saves.push_back(name);
      }
    }
    items->Release();
    if (saves.empty()) return;
    ICoreWebView2ContextMenuTarget* target = nullptr;
    if (FAILED(args->get_ContextMenuTarget(&target)) || target == nullptr) return;
    for (const std::string& save : saves) {
      if (save == "saveLinkAs") {
        readerDownloads_.remember(takeText(target, &ICoreWebView2ContextMenuTarget::get_LinkUri));
      } else if (save == "saveAs") {
        readerDownloads_.remember(takeText(target, &ICoreWebView2ContextMenuTarget::get_PageUri));
      } else {
        readerDownloads_.remember(takeText(target, &ICoreWebView2ContextMenuTarget::get_SourceUri));
      }
    }
    target->Release();
  }

  // Gives the engine up while its parent window still stands, as the engine asks: the handlers
  // registered are removed, and then the controller is closed.
  void closeEngine() {
    if (webView_) {
      if (messageToken_.registered) webView_->remove_WebMessageReceived(messageToken_);
      if (requestToken_.registered) webView_->remove_WebResourceRequested(requestToken_);
      if (failureToken_.registered) webView_->remove_ProcessFailed(failureToken_);
      if (newWindowToken_.registered) webView_->remove_NewWindowRequested(newWindowToken_);
      if (navigationToken_.registered) webView_->remove_NavigationStarting(navigationToken_);
      messageToken_.registered = requestToken_.registered = failureToken_.registered = false;
      newWindowToken_.registered = navigationToken_.registered = false;
    }
    if (webView4_ && downloadToken_.registered) webView4_->remove_DownloadStarting(downloadToken_);
    if (webView11_ && contextMenuToken_.registered) {
      webView11_->remove_ContextMenuRequested(contextMenuToken_);
    }
    downloadToken_.registered = contextMenuToken_.registered = false;
    webView4_.reset();
    webView11_.reset();
    if (controller_ && keyToken_.registered) {
      controller_->remove_AcceleratorKeyPressed(keyToken_);
      keyToken_.registered = false;
    }
    webView_.reset();
    if (controller_) controller_->Close();
    controller_.reset();
  }

  // What one of the engine's creations hands over: its outcome (E_PENDING while it runs) and the
  // object made. Shared with the creation's handler, which may still be called after the window
  // has given up waiting (the reader closed it first).
  struct Creation {
    HRESULT outcome = E_PENDING;
    IUnknown* created = nullptr;
    ~Creation() {
      if (created != nullptr) created->Release();
    }
    template <class Interface> Interface* take() {
      return static_cast<Interface*>(std::exchange(created, nullptr));
    }
  };

  // Starts a creation with `start` (given the handler to call back) and runs the event loop until
  // the handler has been called or the window has closed.
  template <class Handler, const GUID& kIid, class Created, class Start>
  std::shared_ptr<Creation> create(const Start& start) {
    auto creation = std::make_shared<Creation>();
    auto* handler = ComHandler<Handler, kIid, HRESULT, Created*>::make(
        [creation](HRESULT result, Created* created) {
          creation->outcome = SUCCEEDED(result) && created == nullptr ? E_POINTER : result;
          if (SUCCEEDED(result) && created != nullptr) {
            created->AddRef();
            creation->created = created;
          }
          return S_OK;
        });
    HRESULT started = start(handler);
    handler->Release();
    if (FAILED(started)) {
      creation->outcome = started;
    } else {
      waitFor([&] { return creation->outcome != E_PENDING; });
    }
    return creation;
  }

  // Runs the event loop until `done` holds; false when the window was closed first.
  bool waitFor(const std::function<bool()>& done) {
    MSG message;
    while (!done()) {
      if (closed_ || GetMessageW(&message, nullptr, 0, 0) <= 0) return false;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    return true;
  }

  void resizeClient(int width, int height, UINT dpi) {
    RECT outer{0, 0, width, height};
    AdjustWindowRectExForDpi(&outer, kStyle, FALSE, 0, dpi);
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  // The page takes the client area beside the outline panel, when that is shown.
  void fitEngine() {
    RECT client{};
    GetClientRect(window_, &client);
    const RECT page = outline_ ? outline_->layout(client, GetDpiForWindow(window_)) : client;
    if (controller_) controller_->put_Bounds(page);
  }

  // An in-page jump to the heading: a place in the engine's history, which Alt+Left returns
  // from. The whole address is assigned, so that the same heading twice scrolls there again.
  void jumpTo(const std::string& id) {
    if (!webView_) return;
    const std::string script =
        "location.href = location.href.split(\"#\")[0] + \"#\" + " + jsonStringLiteral(id) + ";";
    // A handler that does nothing, as for the bridge's replies.
    auto* done = ComHandler<ICoreWebView2ExecuteScriptCompletedHandler, kIidExecuteScriptCompleted,
                            HRESULT, LPCWSTR>::make([](HRESULT, LPCWSTR) { return S_OK; });
    webView_->ExecuteScript(widen(script).c_str(), done);
    done->Release();
  }

  // One message of the page bridge: its calls run in order, then are answered in the page. A
  // stranger's message gets no answer (page_host.h).
  void onMessage(ICoreWebView2WebMessageReceivedEventArgs* args) {
    std::string address = takeText(args, &ICoreWebView2WebMessageReceivedEventArgs::get_Source);
    std::string text =
        takeText(args, &ICoreWebView2WebMessageReceivedEventArgs::TryGetWebMessageAsString);
    std::optional<BridgeMessage> message = pages_.read(address, ownAddress_, text);
    if (!message) return;
    std::vector<std::optional<std::string>> refusals = pages_.run(*message);
    if (webView_) {
      std::wstring reply = widen(bridgeReplyScript(pages_.replyFunction(), *message, refusals));
      // A handler that does nothing: the reply's own result is of no use, and a handler is what
      // every documented caller passes.
      auto* done =
          ComHandler<ICoreWebView2ExecuteScriptCompletedHandler, kIidExecuteScriptCompleted,
                     HRESULT, LPCWSTR>::make([](HRESULT, LPCWSTR) { return S_OK; });
      webView_->ExecuteScript(reply.c_str(), done);
      done->Release();
    }
  }

  void onResourceRequested(ICoreWebView2WebResourceRequestedEventArgs* args) {
    WebResourceContext context = kAllResources;
    if (FAILED(args->get_ResourceContext(&context))) return;
    if (std::find(std::begin(kRefusedRequests), std::end(kRefusedRequests), context) !=
        std::end(kRefusedRequests)) {
      ICoreWebView2WebResourceResponse* refusal = nullptr;
      if (environment_ &&
          SUCCEEDED(
              environment_->CreateWebResourceResponse(nullptr, 403, L"Forbidden", L"", &refusal)) &&
          refusal != nullptr) {
        args->put_Response(refusal);
        reinterpret_cast<IUnknown*>(refusal)->Release();
      }
      return;
    }
    serveLargePage(args);
  }

  void serveLargePage(ICoreWebView2WebResourceRequestedEventArgs* args) {
    if (largePage_.empty() || !environment_) return;
    ICoreWebView2WebResourceRequest* request = nullptr;
    if (FAILED(args->get_Request(&request)) || request == nullptr) return;
    LPWSTR uri = nullptr;
    HRESULT got = request->get_Uri(&uri);
    request->Release();
    if (FAILED(got) || uri == nullptr) return;
    std::string address = narrow(uri);
    CoTaskMemFree(uri);
    if (address != kLargePageAddress) return;
    IStream* content = SHCreateMemStream(reinterpret_cast<const BYTE*>(largePage_.data()),
                                         static_cast<UINT>(largePage_.size()));
    if (content == nullptr) return;
    // The page carries the same policy as on Linux; one loaded from a string has no headers, and
    // there the refused requests above hold alone.
    std::wstring headers = L"Content-Type: text/html; charset=utf-8\nContent-Security-Policy: " +
                           widen(kContentSecurityPolicy);
    ICoreWebView2WebResourceResponse* response = nullptr;
    if (SUCCEEDED(environment_->CreateWebResourceResponse(content, 200, L"OK", headers.c_str(),
                                                          &response)) &&
        response != nullptr) {
      args->put_Response(response);
      reinterpret_cast<IUnknown*>(response)->Release();
    }
    content->Release();
  }

  // Ctrl+W and Ctrl+Q close the window, F9 shows or hides the outline; every other key keeps the
  // engine's own meaning.
  void onKey(ICoreWebView2AcceleratorKeyPressedEventArgs* args) {
    KeyEventKind kind = kKeyUp;
    UINT key = 0;
    if (FAILED(args->get_KeyEventKind(&kind)) || FAILED(args->get_VirtualKey(&key))) return;
    bool control = GetKeyState(VK_CONTROL) < 0;
    bool otherModifier = GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0;
    if (kind == kKeyDown && key == VK_F9 && !control && !otherModifier) {
      args->put_Handled(TRUE);
      if (outline_) outline_->show(!outline_->isShown());
      return;
    }
    if (kind != kKeyDown || !control || otherModifier || (key != 'W' && key != 'Q')) return;
    args->put_Handled(TRUE);
    if (window_ != nullptr && !closed_) PostMessageW(window_, WM_CLOSE, 0, 0);
  }

  void onEngineFailed(ICoreWebView2ProcessFailedEventArgs* args) {
    // Only the browser process and the page's own render process end the view; the engine
    // reports a hung page itself, and restarts its other processes (frames, GPU, utilities)
    // without help.
    ProcessFailedKind kind = kBrowserProcessExited;
    if (FAILED(args->get_ProcessFailedKind(&kind))) return;
    if (kind == kBrowserProcessExited) {
      failEngine("the web engine stopped");
    } else if (kind == kRenderProcessExited) {
      failEngine("the web engine's page process stopped");
    }
  }

  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT handled = 0;
    if (outline_ && outline_->handle(message, wParam, lParam, handled)) return handled;
    switch (message) {
    case WM_SIZE:
      // Minimised, the view is hidden rather than shrunk to nothing, so that the page never
      // sees (and reports) a size of 0 x 0.
      if (controller_) controller_->put_IsVisible(wParam == SIZE_MINIMIZED ? FALSE : TRUE);
      if (wParam != SIZE_MINIMIZED) fitEngine();
      return 0;
    case WM_CLOSE: closeEngine(); break;
    case WM_MOVE:
      if (controller_) controller_->NotifyParentWindowPositionChanged();
      break;
    case WM_GETMINMAXINFO:
      if (minimumSize_) {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = *minimumSize_;
      }
      return 0;
    case WM_DPICHANGED: {
      // The system's suggested place and size keep the window where it was, at the new scale.
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && controller_) {
        controller_->MoveFocus(kMoveFocusProgrammatic);
      }
      break;
    case WM_SETTINGCHANGE:
      if (lParam != 0 &&
          std::wcscmp(reinterpret_cast<const wchar_t*>(lParam), L"ImmersiveColorSet") == 0) {
        applyTitleBarTheme(window_);
      }
      break;
    case WM_TIMER: {
      auto timer = timers_.find(wParam);
      if (timer == timers_.end()) break;
      KillTimer(window_, wParam);
      std::function<void()> task = std::move(timer->second);
      timers_.erase(timer);
      task();
      return 0;
    }
    case WM_DESTROY:
      closed_ = true;
      for (const auto& [id, task] : timers_) KillTimer(window_, id);
      timers_.clear();
      PostQuitMessage(0);
      return 0;
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
  }

  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      auto* creation = reinterpret_cast<CREATESTRUCTW*>(lParam);
      auto* self = static_cast<WebViewWindow*>(creation->lpCreateParams);
      self->window_ = window;
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<WebViewWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    return self->handle(message, wParam, lParam);
  }

  static constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;

  HWND window_ = nullptr;
  HMODULE loader_ = nullptr;
  bool comInitialised_ = false;
  bool closed_ = false;
  std::optional<POINT> minimumSize_;
  ComRef<ICoreWebView2Environment> environment_;
  ComRef<ICoreWebView2Controller> controller_;
  ComRef<ICoreWebView2> webView_;
  ComRef<ICoreWebView2_4> webView4_;
  ComRef<ICoreWebView2_11> webView11_;
  // The event registrations to remove before the controller closes.
  struct Registration : EventRegistrationToken {
    bool registered = false;
  };
  Registration messageToken_{};
  Registration requestToken_{};
  Registration failureToken_{};
  Registration newWindowToken_{};
  Registration keyToken_{};
  Registration navigationToken_{};
  Registration downloadToken_{};
  Registration contextMenuToken_{};
  ReaderDownloads readerDownloads_;
  PageHost pages_;
  std::string ownAddress_{kStringPageAddress};
  std::string largePage_;
  std::map<UINT_PTR, std::function<void()>> timers_;
  UINT_PTR nextTimer_ = 1;
  std::optional<std::string> engineFailure_;
  // The palette of the page, as the program read the system's theme at start.
  bool dark_ = false;
  // The document's headings beside the page (F9).
  std::unique_ptr<OutlinePanel> outline_;
};

} // namespace

WindowResult createWindow(const WindowOptions& options) {
  auto window = std::make_unique<WebViewWindow>();
  if (std::optional<std::string> failure = window->open(options)) {
    return {nullptr, *failure};
  }
  return {std::move(window), {}};
}

void reportFailure(std::string_view line) {
  std::wstring text = L"norla cannot show the document: " + widen(line) + L".";
  MessageBoxW(nullptr, text.c_str(), L"norla", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

} // namespace norla::platform
