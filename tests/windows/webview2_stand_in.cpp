// A stand-in for WebView2Loader.dll and the engine behind it, for running norla.exe under Wine:
// the loader's entry and the environment, controller and web view objects as the WebView2
// reference describes them. It shows nothing; it records what norla asks of it, and a test drives
// the engine's events through it.
//
// The folder named by NORLA_STAND_IN_FOLDER (a Windows path) is its whole interface:
//   calls.log  one line per call norla makes and per event fired, in order (line breaks in texts
//              written as \n); at unload, the objects still referenced
//   page.html  the page as the engine would show it: the text given to NavigateToString, or the
//              served response's stream read to its end
//   script.js  the last script norla asked to run at document start
//   commands   lines the test appends; read every few milliseconds on norla's own thread
// Commands: close | minimize | restore | dpi DPI LEFT TOP RIGHT BOTTOM | failed KIND |
//           message SOURCE HEX-TEXT | request URI CONTEXT | new-window URI |
//           key MODIFIERS KEY (modifiers: ctrl, shift, alt joined by +, or none; KEY a letter
//               or F1 to F12) |
//           navigate URI user|script (a navigation starting, the reader's or a script's) |
//           download URI (a download starting; the outcome is recorded, and its bytes written
//           where it was decided: the host's path, or unasked the Downloads folder in the stand-in
//           folder) | context-menu LINK SOURCE NAMES (a context menu on a link and a source, -
//           for none, with the items named, comma-separated; the items left are recorded)
// NORLA_STAND_IN_STRING_LIMIT lowers NavigateToString's limit (bytes of UTF-8);
// NORLA_STAND_IN_FAIL names methods (add_WebMessageReceived, AddWebResourceRequestedFilter, ...)
// that fail with E_FAIL, and interfaces (ICoreWebView2_4, ICoreWebView2Environment10) that an
// older runtime lacks.
// NORLA_STAND_IN_HOLD_CONTROLLER=1 keeps the controller's creation waiting until its parent
// window is destroyed, which completes it with E_ABORT, as the engine does.
#include "platform/win32/webview2_abi.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace norla::platform::webview2;

// NavigateToString's limit: the longest page it takes, in bytes of UTF-8. Longer text is refused
// with E_INVALIDARG at once.
constexpr size_t kLongestStringPage = 1'572'834;

std::wstring folder;
// A message-only window that runs the tasks posted by later() and the command poll. It is created
// on the first call to the exported entry, on the calling thread, so that thread must pump
// messages for any completion or command to happen.
HWND pump = nullptr;
// Carries a heap-allocated std::function in LPARAM. pumpProcedure runs it and then deletes it.
constexpr UINT kRunTask = WM_APP + 1;
// Identifies the 20 ms timer that makes the pump re-read the commands file.
constexpr UINT_PTR kPollTimer = 1;
// Byte offset into the commands file up to which lines have already been run. It only moves past
// whole lines, so a half-written line is read again on the next tick.
uint64_t commandsRead = 0;
// Live objects per kind. Counted's constructor adds one and its destructor takes one away. DllMain
// reports every kind whose count is not zero at unload.
std::map<std::string, long> liveObjects;

// Converts a NUL-terminated wide string to UTF-8. The first call measures the output including the
// terminator, so a result of 1 means an empty string. For example, L"ab" measures 3 and yields 2
// bytes. A null pointer becomes the text "(null)" so that the log still shows the argument was
// absent.
std::string utf8(LPCWSTR text) {
  if (text == nullptr) return "(null)";
  int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 1) return {};
  std::string out(static_cast<size_t>(length - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), length, nullptr, nullptr);
  return out;
}

// Uses the explicit size, so no terminator is counted. An empty input measures 0 and gives an
// empty wide string.
std::wstring wide(const std::string& text) {
  int length =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length);
  return out;
}

// Out-strings are allocated with CoTaskMemAlloc because COM callers free them with CoTaskMemFree.
// The copy includes the terminator. If the allocation fails, the result is null.
LPWSTR taskText(const std::string& text) {
  std::wstring value = wide(text);
  auto* out = static_cast<LPWSTR>(CoTaskMemAlloc((value.size() + 1) * sizeof(wchar_t)));
  if (out != nullptr) std::copy(value.c_str(), value.c_str() + value.size() + 1, out);
  return out;
}

// Replaces or appends to folder\name. A file that cannot be opened is silently skipped. The write
// loop sends at most 1 << 20 bytes per call, so a 2,500,000-byte page takes three writes:
// 1,048,576 + 1,048,576 + 402,848. It stops on an error or a zero-byte write.
void writeFile(const wchar_t* name, const std::string& bytes, bool append) {
  std::wstring path = folder + L"\\" + name;
  HANDLE file = CreateFileW(path.c_str(), append ? FILE_APPEND_DATA : GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            append ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  for (size_t at = 0; at < bytes.size();) {
    DWORD written = 0;
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - at, 1 << 20));
    if (!WriteFile(file, bytes.data() + at, chunk, &written, nullptr) || written == 0) break;
    at += written;
  }
  CloseHandle(file);
}

// Writes to a full path rather than a file in the folder, in one write with no sharing. It returns
// true only if every byte went out. DownloadArgs::decide uses this to choose between "saved" and
// "could not be written".
bool writeAt(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool wrote = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return wrote && written == bytes.size();
}

// Each call is exactly one line of calls.log. A newline in the text becomes the two characters \n
// and a carriage return is dropped. The file is opened and closed on every call, so a test may
// read the log at any moment.
void record(const std::string& line) {
  if (folder.empty()) return;
  std::string escaped;
  for (char c : line) {
    if (c == '\n') {
      escaped += "\\n";
    } else if (c != '\r') {
      escaped.push_back(c);
    }
  }
  writeFile(L"calls.log", escaped + "\n", true);
}

// Reads a variable of up to 511 characters. A missing variable gives length 0. A longer one makes
// GetEnvironmentVariableW return the size it needs (512 or more) and leave the buffer unfilled.
// Both cases yield an empty string.
std::string environmentText(const wchar_t* name) {
  wchar_t value[512] = L"";
  DWORD length = GetEnvironmentVariableW(name, value, 512);
  return length > 0 && length < 512 ? utf8(value) : std::string();
}

// True when the test asked `method` to fail.
bool failing(const std::string& method) {
  // Padding with spaces and turning commas into spaces makes only whole names match. For example,
  // "add_X,add_Y" becomes " add_X add_Y ", which contains " add_Y " but not " add_Z ". The
  // variable is re-read on every check, and each match is logged.
  std::string names = " " + environmentText(L"NORLA_STAND_IN_FAIL") + " ";
  for (char& c : names) {
    if (c == ',') c = ' ';
  }
  if (names.find(" " + method + " ") == std::string::npos) return false;
  record(method + " failed as asked");
  return true;
}

// Read on every NavigateToString. When the variable is unset or empty, the built-in limit applies.
size_t longestStringPage() {
  std::string limit = environmentText(L"NORLA_STAND_IN_STRING_LIMIT");
  return limit.empty() ? kLongestStringPage : std::stoul(limit);
}

// Completions run after the current call has returned, on the pump's thread, in posting order, the
// way the engine completes asynchronously. The heap copy of the task lives until pumpProcedure
// deletes it.
void later(std::function<void()> task) {
  PostMessageW(pump, kRunTask, 0, reinterpret_cast<LPARAM>(new std::function<void()>(task)));
}

// A COM object of the stand-in: counted, and listed by kind while alive.
template <class Interface> class Counted : public Interface {
public:
  // The object starts with one reference, owned by whoever called new. The optional base IID lets
  // an object answer for the interface its own extends. For example, a Controller answers both
  // ICoreWebView2Controller2 and ICoreWebView2Controller.
  Counted(const char* kind, const GUID& iid, const GUID& baseIid = IID_IUnknown)
      : kind_(kind), iid_(iid), baseIid_(baseIid) {
    ++liveObjects[kind_];
  }
  virtual ~Counted() { --liveObjects[kind_]; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

  // IUnknown, the object's own IID and its base IID all return the same pointer, because each
  // class implements a single interface chain. Every success adds a reference for the caller.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualGUID(iid, IID_IUnknown) || IsEqualGUID(iid, iid_) || IsEqualGUID(iid, baseIid_)) {
      *object = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  // Deletes the object when the count reaches zero, which also lowers its liveObjects entry. It
  // returns the count that is left.
  ULONG STDMETHODCALLTYPE Release() override {
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

private:
  const char* kind_;
  GUID iid_;
  GUID baseIid_;
  ULONG references_ = 1;
};

// Owns one reference to a COM object: it adds one on construction from a pointer and releases it
// on destruction. It keeps handlers and objects alive inside posted lambdas, event tables and
// firing loops.
template <class Interface> struct Held {
  Interface* object = nullptr;
  Held() = default;
  explicit Held(Interface* given) : object(given) {
    if (object != nullptr) object->AddRef();
  }
  Held(const Held& other) : Held(other.object) {}
  // Copy-and-swap: the by-value parameter has already added its reference. After the swap, the
  // previously held object is released when the parameter goes out of scope, so assigning an
  // object to itself keeps it alive.
  Held& operator=(Held other) {
    std::swap(object, other.object);
    return *this;
  }
  ~Held() {
    if (object != nullptr) object->Release();
  }
};

// Defines a method that norla is not expected to call. It logs "unexpected NAME" and returns
// E_NOTIMPL, so any stray call shows up in calls.log.
#define NOT_USED(name, ...)                                                                        \
  HRESULT STDMETHODCALLTYPE name(__VA_ARGS__) override {                                           \
    record("unexpected " #name);                                                                   \
    return E_NOTIMPL;                                                                              \
  }

// The handlers of one event, by token.
template <class Handler> class Event {
public:
  // The name is used both in log lines and in the "add_NAME" key that NORLA_STAND_IN_FAIL can
  // match.
  explicit Event(const char* name) : name_(name) {}
  // Null arguments are refused without a log line. A requested failure happens before anything is
  // stored. Tokens count up from 1 and are never reused within one event, so the second
  // registration on an event gets token 2.
  HRESULT add(Handler* handler, EventRegistrationToken* token) {
    if (handler == nullptr || token == nullptr) return E_INVALIDARG;
    if (failing(std::string("add_") + name_)) return E_FAIL;
    token->value = ++last_;
    handlers_.emplace(token->value, Held<Handler>(handler));
    record(std::string("add_") + name_ + " " + std::to_string(token->value));
    return S_OK;
  }
  // Always returns S_OK. A token that is not registered, such as one already removed, is only
  // marked "unknown" in the log, which lets a test spot a double removal.
  HRESULT remove(EventRegistrationToken token) {
    bool known = handlers_.erase(token.value) > 0;
    record(std::string("remove_") + name_ + " " + std::to_string(token.value) +
           (known ? "" : " unknown"));
    return S_OK;
  }
  template <class... Arguments> void fire(Arguments... arguments) {
    // A copy: a handler may remove itself or others.
    std::vector<Held<Handler>> current;
    for (const auto& [token, handler] : handlers_) current.push_back(handler);
    for (const Held<Handler>& handler : current) {
      // Handlers are called in token order, that is, registration order. A failing handler is
      // logged and the rest are still called with the same arguments.
      HRESULT result = handler.object->Invoke(arguments...);
      if (FAILED(result))
        record(std::string(name_) + " handler returned " + std::to_string(result));
    }
  }
  // Releases every handler's reference. Controller::Close calls this so that nothing registered
  // outlives the close.
  void clear() { handlers_.clear(); }
  size_t size() const { return handlers_.size(); }

private:
  const char* name_;
  int64_t last_ = 0;
  std::map<int64_t, Held<Handler>> handlers_;
};

// Only the two setters norla uses are recorded. get_Settings hands out a fresh Settings each time.
class Settings final : public Counted<ICoreWebView2Settings> {
public:
  Settings() : Counted("settings", kIidSettings) {}
  NOT_USED(get_IsScriptEnabled, BOOL*)
  NOT_USED(put_IsScriptEnabled, BOOL)
  NOT_USED(get_IsWebMessageEnabled, BOOL*)
  NOT_USED(put_IsWebMessageEnabled, BOOL)
  NOT_USED(get_AreDefaultScriptDialogsEnabled, BOOL*)
  NOT_USED(put_AreDefaultScriptDialogsEnabled, BOOL)
  NOT_USED(get_IsStatusBarEnabled, BOOL*)
  HRESULT STDMETHODCALLTYPE put_IsStatusBarEnabled(BOOL enabled) override {
    record("put_IsStatusBarEnabled " + std::to_string(enabled));
    return S_OK;
  }
  NOT_USED(get_AreDevToolsEnabled, BOOL*)
  HRESULT STDMETHODCALLTYPE put_AreDevToolsEnabled(BOOL enabled) override {
    record("put_AreDevToolsEnabled " + std::to_string(enabled));
    return S_OK;
  }
};

// The source and text come straight from a "message" command, the text already turned from hex
// into bytes.
class MessageArgs final : public Counted<ICoreWebView2WebMessageReceivedEventArgs> {
public:
  MessageArgs(std::string source, std::string text)
      : Counted("web message", kIidWebMessageReceivedArgs), source_(std::move(source)),
        text_(std::move(text)) {}
  // The caller owns the returned string and frees it with CoTaskMemFree.
  HRESULT STDMETHODCALLTYPE get_Source(LPWSTR* source) override {
    *source = taskText(source_);
    return S_OK;
  }
  NOT_USED(get_WebMessageAsJson, LPWSTR*)
  HRESULT STDMETHODCALLTYPE TryGetWebMessageAsString(LPWSTR* text) override {
    *text = taskText(text_);
    return S_OK;
  }

private:
  std::string source_;
  std::string text_;
};

// A fresh Request is created for each get_Request call; the caller owns its single reference.
class Request final : public Counted<ICoreWebView2WebResourceRequest> {
public:
  explicit Request(std::string uri) : Counted("request", kIidWebResourceRequest), uri_(uri) {}
  HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) override {
    *uri = taskText(uri_);
    return S_OK;
  }

private:
  std::string uri_;
};

// The response a host makes with CreateWebResourceResponse; only the engine reads it.
class Response final : public Counted<IUnknown> {
public:
  Response(IStream* stream, int code, std::string text)
      : Counted("response", IID_IUnknown), content(stream), status(code), headers(std::move(text)) {
  }
  // Keeps the host's stream alive until the response itself goes. serve reads it from its current
  // position to the end.
  Held<IStream> content;
  // The status code as the host passed it. It is logged as "answered N" or "served URI N".
  int status;
  // The host's header text, converted to UTF-8 and only logged.
  std::string headers;
};

class RequestedArgs final : public Counted<ICoreWebView2WebResourceRequestedEventArgs> {
public:
  RequestedArgs(std::string uri, WebResourceContext context)
      : Counted("resource request", kIidWebResourceRequestedArgs), uri_(std::move(uri)),
        context_(context) {}
  // Gives back the reference that put_Response took.
  ~RequestedArgs() override {
    if (response != nullptr) response->Release();
  }
  HRESULT STDMETHODCALLTYPE get_Request(ICoreWebView2WebResourceRequest** request) override {
    *request = new Request(uri_);
    return S_OK;
  }
  NOT_USED(get_Response, ICoreWebView2WebResourceResponse**)
  HRESULT STDMETHODCALLTYPE put_Response(ICoreWebView2WebResourceResponse* given) override {
    // The pointer given is the object that CreateWebResourceResponse returned, a Response handed
    // out through IUnknown, so it is taken back as a Response.
    auto* next = reinterpret_cast<Response*>(given);
    // The new response gains its reference before the old one is released, so putting the same
    // response twice does not free it.
    if (next != nullptr) next->AddRef();
    if (response != nullptr) response->Release();
    response = next;
    return S_OK;
  }
  NOT_USED(GetDeferral, IUnknown**)
  HRESULT STDMETHODCALLTYPE get_ResourceContext(WebResourceContext* context) override {
    *context = context_;
    return S_OK;
  }
  // Public so that request() and serve() can read the host's answer after the handlers have
  // returned. It stays null when no handler answered.
  Response* response = nullptr;

private:
  std::string uri_;
  WebResourceContext context_;
};

class NewWindowArgs final : public Counted<ICoreWebView2NewWindowRequestedEventArgs> {
public:
  explicit NewWindowArgs(std::string uri)
      : Counted("new-window request", kIidNewWindowRequestedArgs), uri_(std::move(uri)) {}
  ~NewWindowArgs() override {
    if (newWindow != nullptr) newWindow->Release();
  }
  HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) override {
    *uri = taskText(uri_);
    return S_OK;
  }
  // As with put_Response, the reference is added before the old window is released. Passing null
  // clears the window.
  HRESULT STDMETHODCALLTYPE put_NewWindow(ICoreWebView2* given) override {
    if (given != nullptr) given->AddRef();
    if (newWindow != nullptr) newWindow->Release();
    newWindow = given;
    return S_OK;
  }
  // The caller gets its own reference, or null when no handler supplied a window.
  HRESULT STDMETHODCALLTYPE get_NewWindow(ICoreWebView2** window) override {
    if (newWindow != nullptr) newWindow->AddRef();
    *window = newWindow;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_Handled(BOOL value) override {
    handled = value;
    return S_OK;
  }
  // Both fields are read by the "new-window" command once the handlers have returned, to log
  // "handled" and "given a web view".
  BOOL handled = FALSE;
  ICoreWebView2* newWindow = nullptr;

private:
  std::string uri_;
};

class KeyArgs final : public Counted<ICoreWebView2AcceleratorKeyPressedEventArgs> {
public:
  explicit KeyArgs(UINT key) : Counted("key press", kIidAcceleratorKeyPressedArgs), key_(key) {}
  // The event always reports a key going down. No key-up is ever sent.
  HRESULT STDMETHODCALLTYPE get_KeyEventKind(KeyEventKind* kind) override {
    *kind = kKeyDown;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_VirtualKey(UINT* key) override {
    *key = key_;
    return S_OK;
  }
  NOT_USED(get_KeyEventLParam, INT*)
  NOT_USED(get_PhysicalKeyStatus, void*)
  HRESULT STDMETHODCALLTYPE get_Handled(BOOL* value) override {
    *value = handled;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_Handled(BOOL value) override {
    handled = value;
    return S_OK;
  }
  // Starts FALSE. The "key" command reads it after firing to log "handled" or "left to the
  // engine".
  BOOL handled = FALSE;

private:
  UINT key_;
};

class FailureArgs final : public Counted<ICoreWebView2ProcessFailedEventArgs> {
public:
  // The kind is the number given in the "failed" command, passed on unchecked as a
  // ProcessFailedKind.
  explicit FailureArgs(int kind) : Counted("process failure", kIidProcessFailedArgs), kind_(kind) {}
  HRESULT STDMETHODCALLTYPE get_ProcessFailedKind(ProcessFailedKind* kind) override {
    *kind = static_cast<ProcessFailedKind>(kind_);
    return S_OK;
  }

private:
  int kind_;
};

class NavigationArgs final : public Counted<ICoreWebView2NavigationStartingEventArgs> {
public:
  // reader is true only when the command's last word is "user". Any other word makes it a script's
  // navigation.
  NavigationArgs(std::string uri, bool reader)
      : Counted("navigation", kIidNavigationStartingArgs), uri_(std::move(uri)), reader_(reader) {}
  HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) override {
    *uri = taskText(uri_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_IsUserInitiated(BOOL* reader) override {
    *reader = reader_ ? TRUE : FALSE;
    return S_OK;
  }

private:
  std::string uri_;
  bool reader_;
};

// Only the URI can be read. Registering for its progress events counts as unexpected.
class DownloadOperation final : public Counted<ICoreWebView2DownloadOperation> {
public:
  explicit DownloadOperation(std::string uri)
      : Counted("download operation", kIidDownloadOperation), uri_(std::move(uri)) {}
  NOT_USED(add_BytesReceivedChanged, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_BytesReceivedChanged, EventRegistrationToken)
  NOT_USED(add_EstimatedEndTimeChanged, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_EstimatedEndTimeChanged, EventRegistrationToken)
  NOT_USED(add_StateChanged, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_StateChanged, EventRegistrationToken)
  HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) override {
    *uri = taskText(uri_);
    return S_OK;
  }

private:
  std::string uri_;
};

// A download starting: decided when the event's handlers return, or, when one took a deferral,
// when that is completed. Its bytes are written where it was decided.
class DownloadArgs final : public Counted<ICoreWebView2DownloadStartingEventArgs> {
public:
  // The Downloads folder is created if it is missing; a failure because it already exists is
  // ignored. The default name is whatever follows the last '/': "x/y/report.txt" gives
  // Downloads\report.txt. A URI with no '/' gives npos + 1 = 0, so the whole URI is used as the
  // name.
  explicit DownloadArgs(std::string uri)
      : Counted("download", kIidDownloadStartingArgs), uri_(std::move(uri)) {
    CreateDirectoryW((folder + L"\\Downloads").c_str(), nullptr);
    defaultPath_ = folder + L"\\Downloads\\" + wide(uri_.substr(uri_.find_last_of('/') + 1));
    path_ = defaultPath_;
  }
  // An undecided download usually means a deferral was taken and never completed.
  ~DownloadArgs() override {
    if (!decided_) record("download " + uri_ + " never decided");
  }
  // Set by GetDeferral. The "download" command then leaves the decision to Deferral::Complete
  // instead of deciding once the handlers return.
  bool deferred = false;

  // Runs at most once; later calls return at once. Cancelling wins over saving. Otherwise a
  // placeholder text is written to the chosen path. The log says "unasked" whenever the path still
  // equals the default, which includes a host that set that same path itself.
  void decide() {
    if (decided_) return;
    decided_ = true;
    if (cancel_) {
      record("download " + uri_ + " cancelled");
    } else if (writeAt(path_, "the bytes of " + uri_)) {
      record("download " + uri_ + (path_ == defaultPath_ ? " saved unasked to " : " saved to ") +
             utf8(path_.c_str()));
    } else {
      record("download " + uri_ + " could not be written to " + utf8(path_.c_str()));
    }
  }

  HRESULT STDMETHODCALLTYPE
  get_DownloadOperation(ICoreWebView2DownloadOperation** download) override {
    *download = new DownloadOperation(uri_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Cancel(BOOL* cancel) override {
    *cancel = cancel_ ? TRUE : FALSE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_Cancel(BOOL cancel) override {
    // A change after the decision is logged and stored, but decide will not run again, so it has
    // no effect.
    if (decided_) record("download " + uri_ + ": put_Cancel after the decision");
    cancel_ = cancel != FALSE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_ResultFilePath(LPWSTR* path) override {
    *path = taskText(utf8(path_.c_str()));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_ResultFilePath(LPCWSTR path) override {
    // Same rule as put_Cancel. A null path is refused with E_INVALIDARG and the current path
    // stays.
    if (decided_) record("download " + uri_ + ": put_ResultFilePath after the decision");
    if (path == nullptr) return E_INVALIDARG;
    path_ = path;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Handled(BOOL* handled) override {
    *handled = handled_ ? TRUE : FALSE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_Handled(BOOL handled) override {
    handled_ = handled != FALSE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDeferral(ICoreWebView2Deferral** deferral) override;

private:
  std::string uri_;
  std::wstring defaultPath_;
  std::wstring path_;
  bool cancel_ = false;
  bool handled_ = false;
  bool decided_ = false;
};

// Holds its download through Held, so the arguments outlive the "download" command's own Release
// for as long as the host keeps the deferral.
class Deferral final : public Counted<ICoreWebView2Deferral> {
public:
  explicit Deferral(DownloadArgs* download)
      : Counted("deferral", kIidDeferral), download_(download) {}
  // Releasing without Complete leaves the download undecided, and DownloadArgs logs "never
  // decided" when its last reference goes.
  ~Deferral() override {
    if (!completed_) record("deferral released without Complete");
  }
  HRESULT STDMETHODCALLTYPE Complete() override {
    // A second Complete is refused with ERROR_INVALID_STATE and does not decide again.
    if (completed_) return kInvalidStateLater;
    completed_ = true;
    download_.object->decide();
    return S_OK;
  }

private:
  static constexpr HRESULT kInvalidStateLater = HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
  Held<DownloadArgs> download_;
  bool completed_ = false;
};

// Every call makes a new Deferral and marks the download deferred. The first one completed decides
// the download; a later Complete on another deferral reaches decide, which returns at once.
HRESULT STDMETHODCALLTYPE DownloadArgs::GetDeferral(ICoreWebView2Deferral** deferral) {
  deferred = true;
  *deferral = new Deferral(this);
  return S_OK;
}

class MenuItem final : public Counted<ICoreWebView2ContextMenuItem> {
public:
  explicit MenuItem(std::string itemName)
      : Counted("context menu item", kIidContextMenuItem), name(std::move(itemName)) {}
  HRESULT STDMETHODCALLTYPE get_Name(LPWSTR* value) override {
    *value = taskText(name);
    return S_OK;
  }
  // Public so that the "context-menu" command can list the names of the items still present after
  // the handlers ran.
  std::string name;
};

// The collection owns one reference per item and releases them in its destructor.
class MenuItems final : public Counted<ICoreWebView2ContextMenuItemCollection> {
public:
  MenuItems() : Counted("context menu items", kIidContextMenuItemCollection) {}
  ~MenuItems() override {
    for (MenuItem* item : items) item->Release();
  }
  HRESULT STDMETHODCALLTYPE get_Count(UINT32* count) override {
    *count = static_cast<UINT32>(items.size());
    return S_OK;
  }
  // Valid indexes run from 0 to count - 1. The caller receives its own reference to the item.
  HRESULT STDMETHODCALLTYPE GetValueAtIndex(UINT32 index,
                                            ICoreWebView2ContextMenuItem** item) override {
    if (index >= items.size()) return E_INVALIDARG;
    items[index]->AddRef();
    *item = items[index];
    return S_OK;
  }
  // The removed item's reference is released and later items shift down one place, so a host
  // removing several items must allow for the shift.
  HRESULT STDMETHODCALLTYPE RemoveValueAtIndex(UINT32 index) override {
    if (index >= items.size()) return E_INVALIDARG;
    items[index]->Release();
    items.erase(items.begin() + index);
    return S_OK;
  }
  std::vector<MenuItem*> items;
};

// An empty link or source stands for "none". The command turns "-" into an empty string, so
// HasLinkUri and HasSourceUri report FALSE for it.
class MenuTarget final : public Counted<ICoreWebView2ContextMenuTarget> {
public:
  MenuTarget(std::string link, std::string source)
      : Counted("context menu target", kIidContextMenuTarget), link_(std::move(link)),
        source_(std::move(source)) {}
  NOT_USED(get_Kind, int*)
  NOT_USED(get_IsEditable, BOOL*)
  NOT_USED(get_IsRequestedForMainFrame, BOOL*)
  HRESULT STDMETHODCALLTYPE get_PageUri(LPWSTR* uri) override {
    *uri = taskText("about:blank");
    return S_OK;
  }
  NOT_USED(get_FrameUri, LPWSTR*)
  HRESULT STDMETHODCALLTYPE get_HasLinkUri(BOOL* has) override {
    *has = link_.empty() ? FALSE : TRUE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_LinkUri(LPWSTR* uri) override {
    *uri = taskText(link_);
    return S_OK;
  }
  NOT_USED(get_HasLinkText, BOOL*)
  NOT_USED(get_LinkText, LPWSTR*)
  HRESULT STDMETHODCALLTYPE get_HasSourceUri(BOOL* has) override {
    *has = source_.empty() ? FALSE : TRUE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_SourceUri(LPWSTR* uri) override {
    *uri = taskText(source_);
    return S_OK;
  }

private:
  std::string link_;
  std::string source_;
};

// The target is built fresh on each get_ContextMenuTarget call from the two texts stored here.
class MenuArgs final : public Counted<ICoreWebView2ContextMenuRequestedEventArgs> {
public:
  MenuArgs(std::string link, std::string source)
      : Counted("context menu request", kIidContextMenuRequestedArgs), link_(std::move(link)),
        source_(std::move(source)) {}
  // Releases the reference taken when the collection was created at construction.
  ~MenuArgs() override { menu->Release(); }
  HRESULT STDMETHODCALLTYPE get_MenuItems(ICoreWebView2ContextMenuItemCollection** items) override {
    // The caller's reference is added, so the collection outlives the arguments if the host keeps
    // it.
    menu->AddRef();
    *items = menu;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE
  get_ContextMenuTarget(ICoreWebView2ContextMenuTarget** target) override {
    *target = new MenuTarget(link_, source_);
    return S_OK;
  }
  // Created with one reference owned by these arguments. runCommand fills it before firing and
  // lists what is left afterwards.
  MenuItems* menu = new MenuItems();

private:
  std::string link_;
  std::string source_;
};

class ControllerOptions final : public Counted<ICoreWebView2ControllerOptions> {
public:
  ControllerOptions() : Counted("controller options", kIidControllerOptions) {}
  NOT_USED(get_ProfileName, LPWSTR*)
  NOT_USED(put_ProfileName, LPCWSTR)
  NOT_USED(get_IsInPrivateModeEnabled, BOOL*)
  HRESULT STDMETHODCALLTYPE put_IsInPrivateModeEnabled(BOOL enabled) override {
    record("put_IsInPrivateModeEnabled " + std::to_string(enabled));
    // Read by CreateCoreWebView2ControllerWithOptions to log which kind of profile was asked for.
    inPrivate = enabled != FALSE;
    return S_OK;
  }
  bool inPrivate = false;
};

// Logs any call made after Close and returns true, which makes the caller return kInvalidState
// without doing anything.
bool closedCall(const char* method, bool closed) {
  if (closed) record(std::string("after Close: ") + method);
  return closed;
}
constexpr HRESULT kInvalidState = HRESULT_FROM_WIN32(ERROR_INVALID_STATE);

// The web view of a runtime that has the context-menu event (ICoreWebView2_11) and every
// interface before it.
class WebView final : public Counted<ICoreWebView2_11> {
public:
  WebView() : Counted("web view", kIidCoreWebView2) {}

  // ICoreWebView2_4 and ICoreWebView2_11 are answered with the same pointer, since this class
  // implements the _11 chain, which includes _4. Naming ICoreWebView2_4 in NORLA_STAND_IN_FAIL
  // hides both, and each refused query is logged.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object != nullptr &&
        (IsEqualGUID(iid, kIidCoreWebView2_4) || IsEqualGUID(iid, kIidCoreWebView2_11))) {
      // A runtime from before the download event has neither.
      if (failing("ICoreWebView2_4")) {
        *object = nullptr;
        return E_NOINTERFACE;
      }
      *object = static_cast<ICoreWebView2_11*>(this);
      AddRef();
      return S_OK;
    }
    return Counted::QueryInterface(iid, object);
  }

  // Set by Controller::Close. From then on every recorded method logs the call and returns
  // kInvalidState.
  bool closed = false;
  Event<ICoreWebView2WebMessageReceivedEventHandler> messages{"WebMessageReceived"};
  Event<ICoreWebView2WebResourceRequestedEventHandler> requests{"WebResourceRequested"};
  Event<ICoreWebView2ProcessFailedEventHandler> failures{"ProcessFailed"};
  Event<ICoreWebView2NewWindowRequestedEventHandler> newWindows{"NewWindowRequested"};
  Event<ICoreWebView2NavigationStartingEventHandler> navigations{"NavigationStarting"};
  Event<ICoreWebView2DownloadStartingEventHandler> downloads{"DownloadStarting"};
  Event<ICoreWebView2ContextMenuRequestedEventHandler> menus{"ContextMenuRequested"};
  // Filters are kept in the order they were added and are never removed. filtered() takes the
  // first one that fits.
  std::vector<std::pair<std::string, WebResourceContext>> filters;

  // Releases every handler of the web view's events. The controller's own key event is cleared
  // separately in Close.
  void closeEvents() {
    messages.clear();
    requests.clear();
    failures.clear();
    newWindows.clear();
    navigations.clear();
    downloads.clear();
    menus.clear();
  }

  // The caller owns the single reference of the new Settings object.
  HRESULT STDMETHODCALLTYPE get_Settings(ICoreWebView2Settings** settings) override {
    if (closedCall("get_Settings", closed)) return kInvalidState;
    *settings = new Settings();
    return S_OK;
  }
  NOT_USED(get_Source, LPWSTR*)
  HRESULT STDMETHODCALLTYPE Navigate(LPCWSTR uri) override {
    if (closedCall("Navigate", closed)) return kInvalidState;
    std::string address = utf8(uri);
    record("Navigate " + address);
    Held<WebView> self(this);
    later([self, address] { self.object->serve(address); });
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE NavigateToString(LPCWSTR html) override {
    if (closedCall("NavigateToString", closed)) return kInvalidState;
    if (html == nullptr) return E_INVALIDARG;
    std::string page = utf8(html);
    // The size is measured in UTF-8 bytes, not characters, and a page exactly at the limit is
    // accepted. For example, with a limit of 10, a 10-byte page is shown and an 11-byte page is
    // refused.
    if (page.size() > longestStringPage()) {
      record("NavigateToString refused " + std::to_string(page.size()) + " bytes");
      return E_INVALIDARG;
    }
    record("NavigateToString " + std::to_string(page.size()) + " bytes");
    // page.html is replaced, so it always holds the most recent page shown.
    writeFile(L"page.html", page, false);
    record("page shown about:blank");
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE
  add_NavigationStarting(ICoreWebView2NavigationStartingEventHandler* handler,
                         EventRegistrationToken* token) override {
    if (closedCall("add_NavigationStarting", closed)) return kInvalidState;
    return navigations.add(handler, token);
  }
  HRESULT STDMETHODCALLTYPE remove_NavigationStarting(EventRegistrationToken token) override {
    if (closedCall("remove_NavigationStarting", closed)) return kInvalidState;
    return navigations.remove(token);
  }
  NOT_USED(add_ContentLoading, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_ContentLoading, EventRegistrationToken)
  NOT_USED(add_SourceChanged, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_SourceChanged, EventRegistrationToken)
  NOT_USED(add_HistoryChanged, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_HistoryChanged, EventRegistrationToken)
  NOT_USED(add_NavigationCompleted, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_NavigationCompleted, EventRegistrationToken)
  NOT_USED(add_FrameNavigationStarting, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_FrameNavigationStarting, EventRegistrationToken)
  NOT_USED(add_FrameNavigationCompleted, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_FrameNavigationCompleted, EventRegistrationToken)
  NOT_USED(add_ScriptDialogOpening, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_ScriptDialogOpening, EventRegistrationToken)
  NOT_USED(add_PermissionRequested, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_PermissionRequested, EventRegistrationToken)
  HRESULT STDMETHODCALLTYPE add_ProcessFailed(ICoreWebView2ProcessFailedEventHandler* handler,
                                              EventRegistrationToken* token) override {
    if (closedCall("add_ProcessFailed", closed)) return kInvalidState;
    return failures.add(handler, token);
  }
  HRESULT STDMETHODCALLTYPE remove_ProcessFailed(EventRegistrationToken token) override {
    if (closedCall("remove_ProcessFailed", closed)) return kInvalidState;
    return failures.remove(token);
  }
  HRESULT STDMETHODCALLTYPE AddScriptToExecuteOnDocumentCreated(
      LPCWSTR script,
      ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler* handler) override {
    if (closedCall("AddScriptToExecuteOnDocumentCreated", closed)) return kInvalidState;
    if (failing("AddScriptToExecuteOnDocumentCreated")) return E_FAIL;
    // script.js is replaced on each call, so only the last script is kept. A requested failure
    // leaves the file untouched.
    writeFile(L"script.js", utf8(script), false);
    record("AddScriptToExecuteOnDocumentCreated");
    Held<ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler> done(handler);
    // The completion arrives later with S_OK and the id "1" every time. The Held copy keeps the
    // handler alive until then.
    later([done] {
      if (done.object != nullptr) done.object->Invoke(S_OK, L"1");
    });
    return S_OK;
  }
  NOT_USED(RemoveScriptToExecuteOnDocumentCreated, LPCWSTR)
  HRESULT STDMETHODCALLTYPE
  ExecuteScript(LPCWSTR script, ICoreWebView2ExecuteScriptCompletedHandler* handler) override {
    if (closedCall("ExecuteScript", closed)) return kInvalidState;
    record("ExecuteScript " + utf8(script));
    Held<ICoreWebView2ExecuteScriptCompletedHandler> done(handler);
    // Each script is logged but not run. Its completion reports the JSON result null.
    later([done] {
      if (done.object != nullptr) done.object->Invoke(S_OK, L"null");
    });
    return S_OK;
  }
  NOT_USED(CapturePreview, int, IStream*, IUnknown*)
  NOT_USED(Reload)
  NOT_USED(PostWebMessageAsJson, LPCWSTR)
  NOT_USED(PostWebMessageAsString, LPCWSTR)
  HRESULT STDMETHODCALLTYPE
  add_WebMessageReceived(ICoreWebView2WebMessageReceivedEventHandler* handler,
                         EventRegistrationToken* token) override {
    if (closedCall("add_WebMessageReceived", closed)) return kInvalidState;
    return messages.add(handler, token);
  }
  HRESULT STDMETHODCALLTYPE remove_WebMessageReceived(EventRegistrationToken token) override {
    if (closedCall("remove_WebMessageReceived", closed)) return kInvalidState;
    return messages.remove(token);
  }
  NOT_USED(CallDevToolsProtocolMethod, LPCWSTR, LPCWSTR, IUnknown*)
  NOT_USED(get_BrowserProcessId, UINT32*)
  NOT_USED(get_CanGoBack, BOOL*)
  NOT_USED(get_CanGoForward, BOOL*)
  NOT_USED(GoBack)
  NOT_USED(GoForward)
  NOT_USED(GetDevToolsProtocolEventReceiver, LPCWSTR, IUnknown**)
  NOT_USED(Stop)
  HRESULT STDMETHODCALLTYPE
  add_NewWindowRequested(ICoreWebView2NewWindowRequestedEventHandler* handler,
                         EventRegistrationToken* token) override {
    if (closedCall("add_NewWindowRequested", closed)) return kInvalidState;
    return newWindows.add(handler, token);
  }
  HRESULT STDMETHODCALLTYPE remove_NewWindowRequested(EventRegistrationToken token) override {
    if (closedCall("remove_NewWindowRequested", closed)) return kInvalidState;
    return newWindows.remove(token);
  }
  NOT_USED(add_DocumentTitleChanged, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_DocumentTitleChanged, EventRegistrationToken)
  NOT_USED(get_DocumentTitle, LPWSTR*)
  NOT_USED(AddHostObjectToScript, LPCWSTR, VARIANT*)
  NOT_USED(RemoveHostObjectFromScript, LPCWSTR)
  NOT_USED(OpenDevToolsWindow)
  NOT_USED(add_ContainsFullScreenElementChanged, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_ContainsFullScreenElementChanged, EventRegistrationToken)
  NOT_USED(get_ContainsFullScreenElement, BOOL*)
  HRESULT STDMETHODCALLTYPE
  add_WebResourceRequested(ICoreWebView2WebResourceRequestedEventHandler* handler,
                           EventRegistrationToken* token) override {
    if (closedCall("add_WebResourceRequested", closed)) return kInvalidState;
    return requests.add(handler, token);
  }
  HRESULT STDMETHODCALLTYPE remove_WebResourceRequested(EventRegistrationToken token) override {
    if (closedCall("remove_WebResourceRequested", closed)) return kInvalidState;
    return requests.remove(token);
  }
  HRESULT STDMETHODCALLTYPE AddWebResourceRequestedFilter(LPCWSTR uri,
                                                          WebResourceContext context) override {
    if (closedCall("AddWebResourceRequestedFilter", closed)) return kInvalidState;
    if (failing("AddWebResourceRequestedFilter")) return E_FAIL;
    std::string pattern = utf8(uri);
    // The context is logged as its number. The pattern is kept in the UTF-8 form that matches()
    // compares.
    record("AddWebResourceRequestedFilter " + pattern + " " + std::to_string(context));
    filters.emplace_back(pattern, context);
    return S_OK;
  }
  NOT_USED(RemoveWebResourceRequestedFilter, LPCWSTR, WebResourceContext)
  NOT_USED(add_WindowCloseRequested, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_WindowCloseRequested, EventRegistrationToken)
  NOT_USED(add_WebResourceResponseReceived, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_WebResourceResponseReceived, EventRegistrationToken)
  NOT_USED(NavigateWithWebResourceRequest, ICoreWebView2WebResourceRequest*)
  NOT_USED(add_DOMContentLoaded, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_DOMContentLoaded, EventRegistrationToken)
  NOT_USED(get_CookieManager, IUnknown**)
  NOT_USED(get_Environment, ICoreWebView2Environment**)
  NOT_USED(TrySuspend, IUnknown*)
  NOT_USED(Resume)
  NOT_USED(get_IsSuspended, BOOL*)
  NOT_USED(SetVirtualHostNameToFolderMapping, LPCWSTR, LPCWSTR, int)
  NOT_USED(ClearVirtualHostNameToFolderMapping, LPCWSTR)
  NOT_USED(add_FrameCreated, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_FrameCreated, EventRegistrationToken)
  HRESULT STDMETHODCALLTYPE add_DownloadStarting(ICoreWebView2DownloadStartingEventHandler* handler,
                                                 EventRegistrationToken* token) override {
    if (closedCall("add_DownloadStarting", closed)) return kInvalidState;
    return downloads.add(handler, token);
  }
  HRESULT STDMETHODCALLTYPE remove_DownloadStarting(EventRegistrationToken token) override {
    if (closedCall("remove_DownloadStarting", closed)) return kInvalidState;
    return downloads.remove(token);
  }
  NOT_USED(add_ClientCertificateRequested, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_ClientCertificateRequested, EventRegistrationToken)
  NOT_USED(OpenTaskManagerWindow)
  NOT_USED(PrintToPdf, LPCWSTR, IUnknown*, IUnknown*)
  NOT_USED(add_IsMutedChanged, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_IsMutedChanged, EventRegistrationToken)
  NOT_USED(get_IsMuted, BOOL*)
  NOT_USED(put_IsMuted, BOOL)
  NOT_USED(add_IsDocumentPlayingAudioChanged, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_IsDocumentPlayingAudioChanged, EventRegistrationToken)
  NOT_USED(get_IsDocumentPlayingAudio, BOOL*)
  NOT_USED(add_IsDefaultDownloadDialogOpenChanged, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_IsDefaultDownloadDialogOpenChanged, EventRegistrationToken)
  NOT_USED(get_IsDefaultDownloadDialogOpen, BOOL*)
  NOT_USED(OpenDefaultDownloadDialog)
  NOT_USED(CloseDefaultDownloadDialog)
  NOT_USED(get_DefaultDownloadDialogCornerAlignment, int*)
  NOT_USED(put_DefaultDownloadDialogCornerAlignment, int)
  NOT_USED(get_DefaultDownloadDialogMargin, POINT*)
  NOT_USED(put_DefaultDownloadDialogMargin, POINT)
  NOT_USED(add_BasicAuthenticationRequested, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_BasicAuthenticationRequested, EventRegistrationToken)
  NOT_USED(CallDevToolsProtocolMethodForSession, LPCWSTR, LPCWSTR, LPCWSTR, IUnknown*)
  HRESULT STDMETHODCALLTYPE
  add_ContextMenuRequested(ICoreWebView2ContextMenuRequestedEventHandler* handler,
                           EventRegistrationToken* token) override {
    if (closedCall("add_ContextMenuRequested", closed)) return kInvalidState;
    return menus.add(handler, token);
  }
  HRESULT STDMETHODCALLTYPE remove_ContextMenuRequested(EventRegistrationToken token) override {
    if (closedCall("remove_ContextMenuRequested", closed)) return kInvalidState;
    return menus.remove(token);
  }

private:
  // A filter's pattern: * stands for any text.
  static bool matches(std::string_view pattern, std::string_view uri) {
    // Everything before the first star must match exactly. The rest of the pattern is then tried
    // against every tail of the URI from that position, including the empty tail, and recursion
    // handles any further stars. For example, "a*c" against "abc": the prefix "a" matches, "c"
    // fails against "bc", then matches "c".
    size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == uri;
    if (uri.substr(0, star) != pattern.substr(0, star)) return false;
    for (size_t at = star; at <= uri.size(); ++at) {
      if (matches(pattern.substr(star + 1), uri.substr(at))) return true;
    }
    return false;
  }

public:
  // A load the page makes: the host's answer when a filter takes it, else the network's.
  void request(const std::string& uri, WebResourceContext context) {
    if (!filtered(uri, context)) {
      record("request " + uri + " " + std::to_string(context) + " left to the network");
      return;
    }
    // The handlers see this load as a WebResourceRequested event. Afterwards the answer, if any,
    // is read from args->response and logged with its status.
    auto* args = new RequestedArgs(uri, context);
    requests.fire(static_cast<ICoreWebView2*>(this),
                  static_cast<ICoreWebView2WebResourceRequestedEventArgs*>(args));
    record("request " + uri + " " + std::to_string(context) +
           (args->response != nullptr ? " answered " + std::to_string(args->response->status)
                                      : " left to the network"));
    args->Release();
  }

private:
  bool filtered(const std::string& uri, WebResourceContext context) const {
    for (const auto& [pattern, filterContext] : filters) {
      // A filter takes the load when its pattern matches and it was added for all resources or for
      // this load's context.
      if (matches(pattern, uri) && (filterContext == kAllResources || filterContext == context)) {
        return true;
      }
    }
    return false;
  }

  // The engine's load of `uri`: the host's WebResourceRequested handlers answer it when a filter
  // takes it; nothing else can be reached here.
  void serve(const std::string& uri) {
    // A Navigate task can reach the pump after Close. It is then dropped without a log line.
    if (closed) return;
    // Only a filter that takes document loads lets the host answer a page. Without one, the page
    // fails.
    if (!filtered(uri, kDocumentResource)) {
      record("page failed " + uri + ": no host answers");
      return;
    }
    auto* args = new RequestedArgs(uri, kDocumentResource);
    requests.fire(static_cast<ICoreWebView2*>(this),
                  static_cast<ICoreWebView2WebResourceRequestedEventArgs*>(args));
    Response* response = args->response;
    if (response == nullptr) {
      record("page failed " + uri + ": no response");
    } else {
      std::string body;
      char buffer[65536];
      for (;;) {
        ULONG read = 0;
        // IStream::Read continues from the stream's current position. Bytes returned alongside a
        // failure are kept before the loop stops. A read of zero bytes marks the end of the
        // stream.
        HRESULT result = response->content.object->Read(buffer, sizeof buffer, &read);
        body.append(buffer, read);
        if (FAILED(result) || read == 0) break;
      }
      record("served " + uri + " " + std::to_string(response->status) + " " +
             std::to_string(body.size()) + " bytes; headers " + response->headers);
      // The body read from the stream replaces page.html, just as NavigateToString's text does.
      writeFile(L"page.html", body, false);
      record("page shown " + uri);
    }
    args->Release();
  }
};

// Forward-declared so that `current` can point at a controller before the class is defined.
class Controller;
// The controller that norla.exe was given, while it lives: the commands act on it.
Controller* current = nullptr;

class Controller final : public Counted<ICoreWebView2Controller2> {
public:
  // The controller owns one reference to its web view, created here and released in the
  // destructor. The base IID lets it answer ICoreWebView2Controller as well as
  // ICoreWebView2Controller2.
  explicit Controller(HWND parent)
      : Counted("controller", kIidController2, kIidController), parent_(parent) {
    view_ = new WebView();
  }
  ~Controller() override {
    // Clears the controller the commands act on once its last reference goes, so later event
    // commands find no controller and are logged as unknown.
    if (current == this) current = nullptr;
    if (!closed_) record("controller released without Close");
    view_->Release();
  }
  HWND parent() const { return parent_; }
  Event<ICoreWebView2AcceleratorKeyPressedEventHandler> keys{"AcceleratorKeyPressed"};
  WebView* view() const { return view_; }

  NOT_USED(get_IsVisible, BOOL*)
  HRESULT STDMETHODCALLTYPE put_IsVisible(BOOL visible) override {
    if (closedCall("put_IsVisible", closed_)) return kInvalidState;
    record("put_IsVisible " + std::to_string(visible));
    return S_OK;
  }
  NOT_USED(get_Bounds, RECT*)
  HRESULT STDMETHODCALLTYPE put_Bounds(RECT bounds) override {
    if (closedCall("put_Bounds", closed_)) return kInvalidState;
    record("put_Bounds " + std::to_string(bounds.left) + " " + std::to_string(bounds.top) + " " +
           std::to_string(bounds.right) + " " + std::to_string(bounds.bottom));
    return S_OK;
  }
  NOT_USED(get_ZoomFactor, double*)
  NOT_USED(put_ZoomFactor, double)
  NOT_USED(add_ZoomFactorChanged, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_ZoomFactorChanged, EventRegistrationToken)
  NOT_USED(SetBoundsAndZoomFactor, RECT, double)
  HRESULT STDMETHODCALLTYPE MoveFocus(MoveFocusReason reason) override {
    if (closedCall("MoveFocus", closed_)) return kInvalidState;
    record("MoveFocus " + std::to_string(reason));
    return S_OK;
  }
  NOT_USED(add_MoveFocusRequested, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_MoveFocusRequested, EventRegistrationToken)
  NOT_USED(add_GotFocus, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_GotFocus, EventRegistrationToken)
  NOT_USED(add_LostFocus, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_LostFocus, EventRegistrationToken)
  HRESULT STDMETHODCALLTYPE
  add_AcceleratorKeyPressed(ICoreWebView2AcceleratorKeyPressedEventHandler* handler,
                            EventRegistrationToken* token) override {
    if (closedCall("add_AcceleratorKeyPressed", closed_)) return kInvalidState;
    return keys.add(handler, token);
  }
  HRESULT STDMETHODCALLTYPE remove_AcceleratorKeyPressed(EventRegistrationToken token) override {
    if (closedCall("remove_AcceleratorKeyPressed", closed_)) return kInvalidState;
    return keys.remove(token);
  }
  NOT_USED(get_ParentWindow, HWND*)
  NOT_USED(put_ParentWindow, HWND)
  HRESULT STDMETHODCALLTYPE NotifyParentWindowPositionChanged() override {
    if (closedCall("NotifyParentWindowPositionChanged", closed_)) return kInvalidState;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Close() override {
    if (closedCall("Close", closed_)) return kInvalidState;
    std::string left;
    // Counts the handlers still registered on each of the eight events, so the log shows what
    // norla left registered when it closed.
    for (auto [name, count] : {std::pair{"WebMessageReceived", view_->messages.size()},
                               std::pair{"WebResourceRequested", view_->requests.size()},
                               std::pair{"ProcessFailed", view_->failures.size()},
                               std::pair{"NewWindowRequested", view_->newWindows.size()},
                               std::pair{"NavigationStarting", view_->navigations.size()},
                               std::pair{"DownloadStarting", view_->downloads.size()},
                               std::pair{"ContextMenuRequested", view_->menus.size()},
                               std::pair{"AcceleratorKeyPressed", keys.size()}}) {
      if (count > 0) left += std::string(" ") + name + "=" + std::to_string(count);
    }
    // Also notes whether the parent window was already destroyed when Close came.
    record(std::string("Close") + (IsWindow(parent_) ? "" : " after the parent window's end") +
           (left.empty() ? "" : "; handlers still registered:" + left));
    // The controller and its web view are both marked closed before the handlers are cleared. Any
    // later call on either is therefore refused, including a second Close.
    closed_ = true;
    view_->closed = true;
    view_->closeEvents();
    keys.clear();
    return S_OK;
  }
  NOT_USED(get_DefaultBackgroundColor, Color*)
  HRESULT STDMETHODCALLTYPE put_DefaultBackgroundColor(Color color) override {
    if (closedCall("put_DefaultBackgroundColor", closed_)) return kInvalidState;
    record("put_DefaultBackgroundColor " + std::to_string(color.A) + " " + std::to_string(color.R) +
           " " + std::to_string(color.G) + " " + std::to_string(color.B));
    // The window's own first paint: its class brush.
    LOGBRUSH brush{};
    // The parent class's background brush is logged next to the requested colour. A brush that
    // GetObjectW cannot describe, or one that is not BS_SOLID, is recorded as "not a solid
    // colour".
    auto handle = reinterpret_cast<HBRUSH>(GetClassLongPtrW(parent_, GCLP_HBRBACKGROUND));
    if (GetObjectW(handle, sizeof brush, &brush) == sizeof brush && brush.lbStyle == BS_SOLID) {
      record("window brush " + std::to_string(GetRValue(brush.lbColor)) + " " +
             std::to_string(GetGValue(brush.lbColor)) + " " +
             std::to_string(GetBValue(brush.lbColor)));
    } else {
      record("window brush not a solid colour");
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_CoreWebView2(ICoreWebView2** webView) override {
    if (closedCall("get_CoreWebView2", closed_)) return kInvalidState;
    // The caller gets its own reference, so the web view stays alive as long as norla holds it,
    // even after the controller goes.
    view_->AddRef();
    *webView = view_;
    return S_OK;
  }

private:
  HWND parent_;
  bool closed_ = false;
  WebView* view_;
};

// The engine's view window, a child of the controller's parent. A creation still running when the
// parent is destroyed ends with E_ABORT as the child goes with it, inside the parent's
// DestroyWindow.
std::map<HWND, Held<ICoreWebView2CreateCoreWebView2ControllerCompletedHandler>> heldCreations;

// The child's WM_DESTROY arrives during the parent's DestroyWindow. The handler is copied out
// before its entry is erased, so it stays alive while it is invoked with E_ABORT and a null
// controller.
LRESULT CALLBACK viewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    auto held = heldCreations.find(window);
    if (held != heldCreations.end()) {
      auto handler = held->second;
      heldCreations.erase(held);
      record("controller creation aborted: its parent window is gone");
      handler.object->Invoke(E_ABORT, nullptr);
    }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// A zero-size visible child of the parent. Its only role is to be destroyed along with the parent,
// which is what ends a held creation. The window class is registered again on every call.
HWND createView(HWND parent) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = viewProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"norla.webview2-stand-in.view";
  RegisterClassExW(&windowClass);
  return CreateWindowExW(0, windowClass.lpszClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                         parent, nullptr, windowClass.hInstance, nullptr);
}

// The environment of a runtime that makes controllers with options (ICoreWebView2Environment10).
class Environment final : public Counted<ICoreWebView2Environment10> {
public:
  // The base IID lets the environment answer ICoreWebView2Environment as well as
  // ICoreWebView2Environment10.
  Environment() : Counted("environment", kIidEnvironment10, kIidEnvironment) {}
  // A runtime from before controller options (private mode) has no ICoreWebView2Environment10.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    // Naming ICoreWebView2Environment10 in NORLA_STAND_IN_FAIL refuses only that interface. The
    // base environment and IUnknown still answer, as on a runtime without controller options.
    if (object != nullptr && IsEqualGUID(iid, kIidEnvironment10) &&
        failing("ICoreWebView2Environment10")) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    return Counted::QueryInterface(iid, object);
  }
  HRESULT STDMETHODCALLTYPE CreateCoreWebView2Controller(
      HWND parent, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* handler) override {
    record("CreateCoreWebView2Controller");
    return createController(parent, handler);
  }
  NOT_USED(get_BrowserVersionString, LPWSTR*)
  NOT_USED(add_NewBrowserVersionAvailable, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_NewBrowserVersionAvailable, EventRegistrationToken)
  NOT_USED(CreateWebResourceRequest, LPCWSTR, LPCWSTR, IStream*, LPCWSTR, IUnknown**)
  NOT_USED(CreateCoreWebView2CompositionController, HWND, IUnknown*)
  NOT_USED(CreateCoreWebView2PointerInfo, IUnknown**)
  NOT_USED(GetAutomationProviderForWindow, HWND, IUnknown**)
  NOT_USED(add_BrowserProcessExited, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_BrowserProcessExited, EventRegistrationToken)
  NOT_USED(CreatePrintSettings, IUnknown**)
  NOT_USED(get_UserDataFolder, LPWSTR*)
  NOT_USED(add_ProcessInfosChanged, IUnknown*, EventRegistrationToken*)
  NOT_USED(remove_ProcessInfosChanged, EventRegistrationToken)
  NOT_USED(GetProcessInfos, IUnknown**)
  NOT_USED(CreateContextMenuItem, LPCWSTR, IStream*, int, ICoreWebView2ContextMenuItem**)
  HRESULT STDMETHODCALLTYPE
  CreateCoreWebView2ControllerOptions(ICoreWebView2ControllerOptions** options) override {
    // The caller owns the single reference of the new options object.
    record("CreateCoreWebView2ControllerOptions");
    *options = new ControllerOptions();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE CreateCoreWebView2ControllerWithOptions(
      HWND parent, ICoreWebView2ControllerOptions* options,
      ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* handler) override {
    if (options == nullptr) return E_INVALIDARG;
    // The options are taken to be the object CreateCoreWebView2ControllerOptions returned, and its
    // private-mode flag is read directly.
    bool inPrivate = static_cast<ControllerOptions*>(options)->inPrivate;
    record(std::string("CreateCoreWebView2ControllerWithOptions ") +
           (inPrivate ? "in private mode" : "with a profile kept on disk"));
    return createController(parent, handler);
  }

private:
  HRESULT createController(HWND parent,
                           ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* handler) {
    // A null handler or an invalid parent window is refused at once, and the handler is never
    // called.
    if (handler == nullptr || !IsWindow(parent)) return E_INVALIDARG;
    wchar_t hold[8] = L"";
    GetEnvironmentVariableW(L"NORLA_STAND_IN_HOLD_CONTROLLER", hold, 8);
    HWND view = createView(parent);
    // With the hold variable set to "1", the handler is parked under the view window and completes
    // only with E_ABORT when the parent is destroyed.
    if (hold[0] == L'1') {
      heldCreations.emplace(view, Held(handler));
      return S_OK;
    }
    Held done(handler);
    later([done, parent] {
      // The parent may be destroyed between the call and the task. In that case the creation ends
      // with E_ABORT and no controller is made.
      if (!IsWindow(parent)) {
        done.object->Invoke(E_ABORT, nullptr);
        return;
      }
      auto* controller = new Controller(parent);
      // The newest controller becomes the one that commands act on.
      current = controller;
      done.object->Invoke(S_OK, controller);
      // Drops the creation reference, so from here on the handler's own AddRef is what keeps the
      // controller alive.
      controller->Release();
    });
    return S_OK;
  }

public:
  HRESULT STDMETHODCALLTYPE
  CreateWebResourceResponse(IStream* content, int status, LPCWSTR reason, LPCWSTR headers,
                            ICoreWebView2WebResourceResponse** response) override {
    // The reason phrase is only logged. The stream, status and header text go into the Response
    // for serve or request to read.
    record("CreateWebResourceResponse " + std::to_string(status) + " " + utf8(reason));
    *response = reinterpret_cast<ICoreWebView2WebResourceResponse*>(
        static_cast<IUnknown*>(new Response(content, status, utf8(headers))));
    return S_OK;
  }
};

// Each pair of hex digits becomes one byte, so six digits give three bytes. A single trailing
// digit is ignored.
std::string unhex(const std::string& hex) {
  std::string out;
  for (size_t at = 0; at + 1 < hex.size(); at += 2) {
    out.push_back(static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16)));
  }
  return out;
}

// Splits on single spaces and skips empty pieces, so "a  b" gives two words, not three.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < line.size()) {
    size_t end = line.find(' ', at);
    if (end == std::string::npos) end = line.size();
    if (end > at) out.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

void runCommand(const std::string& line) {
  std::vector<std::string> word = words(line);
  if (word.empty()) return;
  // At most the first 200 characters of the command are logged.
  record("command " + line.substr(0, 200));
  HWND parent = current != nullptr ? current->parent() : nullptr;
  // While a controller creation is held, there is no current controller. The parent is then found
  // through the held view window, so "close" can still destroy the window and end the creation
  // with E_ABORT.
  if (parent == nullptr && !heldCreations.empty()) parent = GetParent(heldCreations.begin()->first);
  const std::string& verb = word[0];
  if (verb == "close") {
    // Posting WM_CLOSE leaves it to norla's own window procedure, on its next message, to decide
    // how to close.
    if (parent != nullptr) PostMessageW(parent, WM_CLOSE, 0, 0);
  } else if (verb == "minimize" || verb == "restore") {
    if (parent != nullptr) ShowWindow(parent, verb == "minimize" ? SW_MINIMIZE : SW_RESTORE);
  } else if (verb == "dpi" && word.size() == 6) {
    UINT dpi = static_cast<UINT>(std::stoul(word[1]));
    RECT suggested{std::stoi(word[2]), std::stoi(word[3]), std::stoi(word[4]), std::stoi(word[5])};
    if (parent != nullptr) {
      // Sent, not posted, so the suggested rectangle on this stack stays valid while norla handles
      // the message. The same DPI is given for both axes.
      SendMessageW(parent, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                   reinterpret_cast<LPARAM>(&suggested));
    }
  } else if (verb == "failed" && word.size() == 2 && current != nullptr) {
    // Each event verb needs its exact word count and a current controller. Any other form falls
    // through to "unknown command".
    auto* args = new FailureArgs(std::stoi(word[1]));
    // The Held reference keeps the web view alive while its handlers run, even if one of them
    // closes or releases the controller.
    Held<WebView> view(current->view());
    view.object->failures.fire(static_cast<ICoreWebView2*>(view.object),
                               static_cast<ICoreWebView2ProcessFailedEventArgs*>(args));
    args->Release();
  } else if (verb == "message" && word.size() == 3 && current != nullptr) {
    auto* args = new MessageArgs(word[1], unhex(word[2]));
    Held<WebView> view(current->view());
    view.object->messages.fire(static_cast<ICoreWebView2*>(view.object),
                               static_cast<ICoreWebView2WebMessageReceivedEventArgs*>(args));
    args->Release();
  } else if (verb == "request" && word.size() == 3 && current != nullptr) {
    Held<WebView> view(current->view());
    view.object->request(word[1], static_cast<WebResourceContext>(std::stoi(word[2])));
  } else if (verb == "new-window" && word.size() == 2 && current != nullptr) {
    auto* args = new NewWindowArgs(word[1]);
    Held<WebView> view(current->view());
    view.object->newWindows.fire(static_cast<ICoreWebView2*>(view.object),
                                 static_cast<ICoreWebView2NewWindowRequestedEventArgs*>(args));
    record("new window " + word[1] + (args->handled ? " handled" : " left to the engine") +
           (args->newWindow != nullptr ? ", given a web view" : ""));
    args->Release();
  } else if (verb == "key" && word.size() == 3 && current != nullptr) {
    // The key as the engine reports it, with the modifiers named held down in this thread's
    // keyboard state meanwhile (ctrl, shift, alt, or none).
    BYTE saved[256];
    // The modifiers are found by substring in the first word. "ctrl+shift" holds Ctrl and Shift
    // and clears Alt, and "none" clears all three. The keyboard state is restored once the
    // handlers return.
    GetKeyboardState(saved);
    BYTE held[256];
    std::copy(saved, saved + 256, held);
    for (const char* modifier : {"ctrl", "shift", "alt"}) {
      int virtualKey = modifier[0] == 'c' ? VK_CONTROL : modifier[0] == 's' ? VK_SHIFT : VK_MENU;
      held[virtualKey] = word[1].find(modifier) != std::string::npos ? 0x80 : 0;
    }
    SetKeyboardState(held);
    // A letter is its own virtual key; F1 to F12 are the function keys.
    UINT virtualKey = static_cast<UINT>(static_cast<unsigned char>(word[2][0]));
    // A lone "F" is the letter key. "F5" gives VK_F1 + 5 - 1, that is, VK_F5.
    if (word[2].size() > 1 && word[2][0] == 'F') {
      virtualKey = VK_F1 + static_cast<UINT>(std::stoi(word[2].substr(1))) - 1;
    }
    auto* args = new KeyArgs(virtualKey);
    // Keeps the controller alive while its key handlers run.
    Held<Controller> controller(current);
    controller.object->keys.fire(static_cast<ICoreWebView2Controller*>(controller.object),
                                 static_cast<ICoreWebView2AcceleratorKeyPressedEventArgs*>(args));
    SetKeyboardState(saved);
    record("key " + word[1] + " " + word[2] + (args->handled ? " handled" : " left to the engine"));
    args->Release();
  } else if (verb == "navigate" && word.size() == 3 && current != nullptr) {
    auto* args = new NavigationArgs(word[1], word[2] == "user");
    Held<WebView> view(current->view());
    view.object->navigations.fire(static_cast<ICoreWebView2*>(view.object),
                                  static_cast<ICoreWebView2NavigationStartingEventArgs*>(args));
    record("navigation " + word[1] + " " + word[2]);
    args->Release();
  } else if (verb == "download" && word.size() == 2 && current != nullptr) {
    auto* args = new DownloadArgs(word[1]);
    Held<WebView> view(current->view());
    view.object->downloads.fire(static_cast<ICoreWebView2*>(view.object),
                                static_cast<ICoreWebView2DownloadStartingEventArgs*>(args));
    // A deferral taken by a handler postpones the decision until it is completed. Otherwise the
    // download is decided as soon as the handlers return.
    if (args->deferred) {
      record("download " + word[1] + " deferred");
    } else {
      args->decide();
    }
    // If a deferral is still held, it keeps the arguments alive past this Release.
    args->Release();
  } else if (verb == "context-menu" && word.size() == 4 && current != nullptr) {
    // "-" stands for no link or no source. The names are split at commas, so "a,b" gives two
    // items, and two commas in a row give an item with an empty name.
    auto* args = new MenuArgs(word[1] == "-" ? "" : word[1], word[2] == "-" ? "" : word[2]);
    for (size_t at = 0; at < word[3].size();) {
      size_t end = std::min(word[3].find(',', at), word[3].size());
      args->menu->items.push_back(new MenuItem(word[3].substr(at, end - at)));
      at = end + 1;
    }
    Held<WebView> view(current->view());
    view.object->menus.fire(static_cast<ICoreWebView2*>(view.object),
                            static_cast<ICoreWebView2ContextMenuRequestedEventArgs*>(args));
    std::string shown;
    // Lists, in order, only the items the handlers left in the collection.
    for (MenuItem* item : args->menu->items) shown += (shown.empty() ? "" : ",") + item->name;
    record("context menu shown " + shown);
    args->Release();
  } else {
    record("unknown command " + line);
  }
}

void readCommands() {
  std::wstring path = folder + L"\\commands";
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  LARGE_INTEGER start;
  start.QuadPart = static_cast<LONGLONG>(commandsRead);
  std::string text;
  // Reads everything from the last consumed offset to the current end of the file.
  if (SetFilePointerEx(file, start, nullptr, FILE_BEGIN)) {
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
      text.append(buffer, read);
    }
  }
  CloseHandle(file);
  // Whole lines only; a line still being written waits for the next look.
  size_t end = text.rfind('\n');
  if (end == std::string::npos) return;
  // Only bytes up to and including the last newline count as read. For example, with "close\nmin"
  // pending, the offset moves on by 6 and "min" is read again on the next tick.
  commandsRead += end + 1;
  for (size_t at = 0; at <= end;) {
    size_t lineEnd = text.find('\n', at);
    runCommand(text.substr(at, lineEnd - at));
    at = lineEnd + 1;
  }
}

// Runs the tasks that later() posted and, on each tick of the poll timer, the commands that have
// arrived. Both happen on the thread that created the pump.
LRESULT CALLBACK pumpProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kRunTask) {
    auto* task = reinterpret_cast<std::function<void()>*>(lParam);
    (*task)();
    delete task;
    return 0;
  }
  if (message == WM_TIMER && wParam == kPollTimer) {
    readCommands();
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void startPump() {
  // Only the first environment creation sets up the pump. The folder is read once, here.
  if (pump != nullptr) return;
  wchar_t path[MAX_PATH] = L"";
  if (GetEnvironmentVariableW(L"NORLA_STAND_IN_FOLDER", path, MAX_PATH) > 0) folder = path;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = pumpProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"norla.webview2-stand-in";
  RegisterClassExW(&windowClass);
  // HWND_MESSAGE makes a window that is never shown and receives only the messages sent or posted
  // to it.
  pump = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                         windowClass.hInstance, nullptr);
  // The commands file is polled every 20 milliseconds for as long as the pump window exists.
  SetTimer(pump, kPollTimer, 20, nullptr);
}

} // namespace

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE CreateCoreWebView2EnvironmentWithOptions(
    LPCWSTR browserFolder, LPCWSTR userDataFolder, IUnknown* options,
    ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* handler) {
  // The pump must exist before the first record and before later() posts anything.
  startPump();
  record("CreateCoreWebView2EnvironmentWithOptions browser=" + utf8(browserFolder) +
         " profile=" + utf8(userDataFolder) + " options=" + (options ? "set" : "none"));
  // A null handler is refused after the call has been logged, and no environment is made.
  if (handler == nullptr) return E_POINTER;
  Held done(handler);
  later([done] {
    auto* environment = new Environment();
    done.object->Invoke(S_OK, environment);
    // Drops the creation reference, so the handler's own reference decides how long the
    // environment lives.
    environment->Release();
  });
  return S_OK;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  // At unload, the objects still referenced are counted per kind from liveObjects.
  if (reason == DLL_PROCESS_DETACH) {
    // Unloaded while the process goes on: nothing of this DLL's code may be called later.
    if (reserved == nullptr && pump != nullptr) {
      // Stops the timer and destroys the pump so that no message reaches this DLL's window
      // procedure after it is gone. A null reserved means FreeLibrary rather than the end of the
      // process.
      KillTimer(pump, kPollTimer);
      DestroyWindow(pump);
    }
    std::string left;
    for (const auto& [kind, count] : liveObjects) {
      if (count != 0) left += " " + kind + "=" + std::to_string(count);
    }
    record("unload; objects still referenced:" + (left.empty() ? std::string(" none") : left));
  }
  return TRUE;
}
