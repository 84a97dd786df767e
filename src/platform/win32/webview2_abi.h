// The part of the WebView2 COM interface that the window uses, declared from the published ABI
// (interface ids and method order), so that the build needs no SDK. The runtime is reached at run
// time through WebView2Loader.dll.
//
// Where order matters: each interface below is a vtable, and a method's place in its declaration
// is its slot. Methods are declared in the published order up to the last one the window calls;
// later methods are left out, which is safe because nothing calls past the declared prefix. A
// method placed or typed wrongly calls another method of the engine, so the declarations never
// skip a slot: unused methods up to the last one used stay, with their real parameter types.
#pragma once

#include "platform/win32/lean_windows.h"

#include <objidl.h>
#include <unknwn.h>

namespace norla::platform::webview2 {

// Each add_ method fills in one of these, and the matching remove_ takes it back by value to
// unregister that handler; wrapping __int64 gives the struct the eight bytes and alignment that
// passing by value needs.
struct EventRegistrationToken {
  __int64 value;
};

// COREWEBVIEW2_COLOR.
struct Color {
  // One byte per channel in alpha, red, green, blue order. The four-byte struct is passed by value
  // to put_DefaultBackgroundColor, so reordering the fields would swap channels.
  BYTE A;
  BYTE R;
  BYTE G;
  BYTE B;
};

// The int base type holds each enum here at the size of a C int, the width the methods pass by
// value or write through their pointers; only the programmatic reason is named.
enum MoveFocusReason : int { kMoveFocusProgrammatic = 0 };
// COREWEBVIEW2_WEB_RESOURCE_CONTEXT: what kind of load a request is.
enum WebResourceContext : int {
  // These numbers are what the engine sends and compares, so each must stay as written; the values
  // skipped between them are simply left unnamed here.
  kAllResources = 0,
  kDocumentResource = 1,
  kStylesheetResource = 2,
  kImageResource = 3,
  kMediaResource = 4,
  kFontResource = 5,
  kScriptResource = 6,
  kXhrResource = 7,
  kFetchResource = 8,
  kEventSourceResource = 10,
  kWebSocketResource = 11,
  kPingResource = 14,
};
// Each key event reports one of these kinds. A press and its release arrive as separate events, so
// a handler that acts on a key sees it twice unless it checks the kind.
enum KeyEventKind : int { kKeyDown = 0, kKeyUp = 1, kSystemKeyDown = 2, kSystemKeyUp = 3 };
// get_ProcessFailedKind writes one of these into the caller's variable.
enum ProcessFailedKind : int {
  kBrowserProcessExited = 0,
  kRenderProcessExited = 1,
  kRenderProcessUnresponsive = 2,
};

// Declared ahead because handler and argument interfaces name these types before their
// definitions. ICoreWebView2WebResourceResponse is only passed by pointer here, so its incomplete
// declaration is enough.
struct ICoreWebView2;
struct ICoreWebView2Controller;
struct ICoreWebView2Environment;
struct ICoreWebView2WebResourceResponse;
struct ICoreWebView2ContextMenuItemCollection;

// {E562E4F0-D7FA-43AC-8D71-C05150499F00}
struct ICoreWebView2Settings : IUnknown {
  // Slots count from 3, after IUnknown's QueryInterface, AddRef and Release. get_IsScriptEnabled
  // is slot 3, and put_AreDevToolsEnabled, the last one declared, is slot 12.
  virtual HRESULT STDMETHODCALLTYPE get_IsScriptEnabled(BOOL* enabled) = 0;
  // Each property is a get_ and put_ pair in adjacent slots, getter first; swapping a pair would
  // read where the caller meant to write.
  virtual HRESULT STDMETHODCALLTYPE put_IsScriptEnabled(BOOL enabled) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsWebMessageEnabled(BOOL* enabled) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsWebMessageEnabled(BOOL enabled) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AreDefaultScriptDialogsEnabled(BOOL* enabled) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_AreDefaultScriptDialogsEnabled(BOOL enabled) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsStatusBarEnabled(BOOL* enabled) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsStatusBarEnabled(BOOL enabled) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_AreDevToolsEnabled(BOOL* enabled) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_AreDevToolsEnabled(BOOL enabled) = 0;
};

// {0F99A40C-E962-4207-9E92-E3D542EFF849}
struct ICoreWebView2WebMessageReceivedEventArgs : IUnknown {
  // The engine allocates a string written through an LPWSTR out parameter, and under COM's rule
  // for out strings the caller frees it with CoTaskMemFree.
  virtual HRESULT STDMETHODCALLTYPE get_Source(LPWSTR* source) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_WebMessageAsJson(LPWSTR* json) = 0;
  // Slot 5, the last that this declaration reaches; get_Source and get_WebMessageAsJson before it
  // hold slots 3 and 4.
  virtual HRESULT STDMETHODCALLTYPE TryGetWebMessageAsString(LPWSTR* text) = 0;
};

// {97055CD4-512C-4264-8B5F-E3F446CEA6A5}
struct ICoreWebView2WebResourceRequest : IUnknown {
  // Only slot 3 is declared, so the request's address is the only thing that can be read through
  // this declaration.
  virtual HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) = 0;
};

// {453E667F-12C7-49D4-BE6D-DDBE7956F57A}
struct ICoreWebView2WebResourceRequestedEventArgs : IUnknown {
  // An interface pointer written by a get_ method comes with a reference that the caller must
  // Release, as with any COM out pointer.
  virtual HRESULT STDMETHODCALLTYPE get_Request(ICoreWebView2WebResourceRequest** request) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Response(ICoreWebView2WebResourceResponse** response) = 0;
  // Slot 5 takes a response made by ICoreWebView2Environment::CreateWebResourceResponse, the only
  // maker of that type declared here.
  virtual HRESULT STDMETHODCALLTYPE put_Response(ICoreWebView2WebResourceResponse* response) = 0;
  // Typed as IUnknown**, which keeps the slot's pointer width. The object it yields can be asked
  // for ICoreWebView2Deferral through QueryInterface with kIidDeferral.
  virtual HRESULT STDMETHODCALLTYPE GetDeferral(IUnknown** deferral) = 0;
  // Slot 7, placed after the deferral, so every method before it must stay declared for this one
  // to be reached.
  virtual HRESULT STDMETHODCALLTYPE get_ResourceContext(WebResourceContext* context) = 0;
};

// {8155A9A4-1474-4A86-8CAE-151B0FA6B8CA}
struct ICoreWebView2ProcessFailedEventArgs : IUnknown {
  // The only method past IUnknown, in slot 3; it writes a ProcessFailedKind.
  virtual HRESULT STDMETHODCALLTYPE get_ProcessFailedKind(ProcessFailedKind* kind) = 0;
};

// {34ACB11C-FC37-4418-9132-F9C21D1EAFB9}
struct ICoreWebView2NewWindowRequestedEventArgs : IUnknown {
  // get_Uri is slot 3 and put_Handled slot 6. put_NewWindow and get_NewWindow sit between them, so
  // they stay, typed with the real ICoreWebView2 pointer.
  virtual HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_NewWindow(ICoreWebView2* newWindow) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_NewWindow(ICoreWebView2** newWindow) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Handled(BOOL handled) = 0;
};

// {9F760F8A-FB79-42BE-9990-7B56900FA9C7}
struct ICoreWebView2AcceleratorKeyPressedEventArgs : IUnknown {
  // The key's kind is slot 3. get_Handled and put_Handled, in slots 7 and 8, sit past the virtual
  // key, its lParam and the physical key status.
  virtual HRESULT STDMETHODCALLTYPE get_KeyEventKind(KeyEventKind* kind) = 0;
  // Writes the key's virtual-key code, the number space of the VK_ constants.
  virtual HRESULT STDMETHODCALLTYPE get_VirtualKey(UINT* key) = 0;
  // Writes the lParam of the key's window message as a signed INT, so its bits keep the layout of
  // a WM_KEYDOWN lParam.
  virtual HRESULT STDMETHODCALLTYPE get_KeyEventLParam(INT* lParam) = 0;
  // COREWEBVIEW2_PHYSICAL_KEY_STATUS: five UINT32 fields and a BOOL.
  virtual HRESULT STDMETHODCALLTYPE get_PhysicalKeyStatus(void* status) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Handled(BOOL* handled) = 0;
  // Slot 8, the last declared; it pairs with get_Handled in slot 7.
  virtual HRESULT STDMETHODCALLTYPE put_Handled(BOOL handled) = 0;
};

// {C10E7F7B-B585-46F0-A623-8BEFBF3E4EE0}
struct ICoreWebView2Deferral : IUnknown {
  // Slot 3 and takes no arguments. A deferral is obtained from GetDeferral on an event's
  // arguments.
  virtual HRESULT STDMETHODCALLTYPE Complete() = 0;
};

// {5B495469-E119-438A-9B18-7604F25F2E49}
struct ICoreWebView2NavigationStartingEventArgs : IUnknown {
  // get_Uri in slot 3 and get_IsUserInitiated in slot 4; nothing past them is reachable through
  // this declaration.
  virtual HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsUserInitiated(BOOL* userInitiated) = 0;
};

// {3D6B6CF2-AFE1-44C7-A995-C65117714336}
struct ICoreWebView2DownloadOperation : IUnknown {
  // The three event pairs take plain IUnknown handlers because only their slots matter; they fill
  // slots 3 to 8, so get_Uri lands in slot 9.
  virtual HRESULT STDMETHODCALLTYPE add_BytesReceivedChanged(IUnknown* handler,
                                                             EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_BytesReceivedChanged(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_EstimatedEndTimeChanged(IUnknown* handler,
                                                                EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  remove_EstimatedEndTimeChanged(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_StateChanged(IUnknown* handler,
                                                     EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_StateChanged(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* uri) = 0;
};

// {E99BBE21-43E9-4544-A732-282764EAFA60}
struct ICoreWebView2DownloadStartingEventArgs : IUnknown {
  // get_DownloadOperation is slot 3. The returned operation carries its own reference, which the
  // caller releases.
  virtual HRESULT STDMETHODCALLTYPE
  get_DownloadOperation(ICoreWebView2DownloadOperation** download) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Cancel(BOOL* cancel) = 0;
  // put_Cancel is slot 5 and get_Cancel slot 4, following the getter-first rule of the other
  // pairs.
  virtual HRESULT STDMETHODCALLTYPE put_Cancel(BOOL cancel) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ResultFilePath(LPWSTR* path) = 0;
  // An LPCWSTR argument is only read by the engine and stays owned by the caller, unlike the
  // LPWSTR that get_ResultFilePath writes in slot 6.
  virtual HRESULT STDMETHODCALLTYPE put_ResultFilePath(LPCWSTR path) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Handled(BOOL* handled) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Handled(BOOL handled) = 0;
  // Slot 10, the last one declared. Unlike the resource-request arguments, it returns the deferral
  // typed as ICoreWebView2Deferral directly.
  virtual HRESULT STDMETHODCALLTYPE GetDeferral(ICoreWebView2Deferral** deferral) = 0;
};

// {7AED49E3-A93F-497A-811C-749C6B6B6C65}
struct ICoreWebView2ContextMenuItem : IUnknown {
  // Only the name getter in slot 3 is declared.
  virtual HRESULT STDMETHODCALLTYPE get_Name(LPWSTR* name) = 0;
};

// {F562A2F5-C415-45CF-B909-D4B7C1E276D3}
struct ICoreWebView2ContextMenuItemCollection : IUnknown {
  // Indexes for GetValueAtIndex and RemoveValueAtIndex run from 0 to count minus 1; a count of 0
  // leaves none to fetch.
  virtual HRESULT STDMETHODCALLTYPE get_Count(UINT32* count) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetValueAtIndex(UINT32 index,
                                                    ICoreWebView2ContextMenuItem** item) = 0;
  // Slot 5 follows the count in slot 3 and the fetch in slot 4.
  virtual HRESULT STDMETHODCALLTYPE RemoveValueAtIndex(UINT32 index) = 0;
};

// {B8611D99-EED6-4F3F-902C-A198502AD472}
struct ICoreWebView2ContextMenuTarget : IUnknown {
  // COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND.
  virtual HRESULT STDMETHODCALLTYPE get_Kind(int* kind) = 0;
  // With get_Kind in slot 3, the getters run through slot 13. Each Has getter, in slots 8, 10 and
  // 12, sits just before the value it pairs with.
  virtual HRESULT STDMETHODCALLTYPE get_IsEditable(BOOL* editable) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsRequestedForMainFrame(BOOL* mainFrame) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_PageUri(LPWSTR* uri) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_FrameUri(LPWSTR* uri) = 0;
  // get_HasLinkUri is slot 8 and get_LinkUri slot 9. Both take a pointer the engine writes to, a
  // BOOL in the first and a string in the second.
  virtual HRESULT STDMETHODCALLTYPE get_HasLinkUri(BOOL* has) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_LinkUri(LPWSTR* uri) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_HasLinkText(BOOL* has) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_LinkText(LPWSTR* text) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_HasSourceUri(BOOL* has) = 0;
  // Slot 13, the last one declared, so all ten getters before it keep their places.
  virtual HRESULT STDMETHODCALLTYPE get_SourceUri(LPWSTR* uri) = 0;
};

// {A1D309EE-C03F-11EB-8529-0242AC130003}
struct ICoreWebView2ContextMenuRequestedEventArgs : IUnknown {
  // get_MenuItems is slot 3 and get_ContextMenuTarget slot 4. Each returns a referenced interface
  // that the caller releases.
  virtual HRESULT STDMETHODCALLTYPE
  get_MenuItems(ICoreWebView2ContextMenuItemCollection** items) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  get_ContextMenuTarget(ICoreWebView2ContextMenuTarget** target) = 0;
};

// {12AAE616-8CCB-44EC-BCB3-EB1831881635}
struct ICoreWebView2ControllerOptions : IUnknown {
  // The profile name pair is in slots 3 and 4 and the InPrivate pair in slots 5 and 6. Such
  // options come from CreateCoreWebView2ControllerOptions and go to
  // CreateCoreWebView2ControllerWithOptions.
  virtual HRESULT STDMETHODCALLTYPE get_ProfileName(LPWSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ProfileName(LPCWSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsInPrivateModeEnabled(BOOL* enabled) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsInPrivateModeEnabled(BOOL enabled) = 0;
};

// Handlers the window implements: one Invoke each, after IUnknown's three methods.
// {4E8A3389-C9D8-4BD2-B6B5-124FEE6CC14D}
struct ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler : IUnknown {
  // The engine calls Invoke, in slot 3, when creation ends; result must be checked before created
  // is used. The handler's QueryInterface is expected to answer kIidEnvironmentCompleted.
  virtual HRESULT STDMETHODCALLTYPE Invoke(HRESULT result, ICoreWebView2Environment* created) = 0;
};
// {6C4819F3-C9B7-4260-8127-C9F5BDE7F68C}
struct ICoreWebView2CreateCoreWebView2ControllerCompletedHandler : IUnknown {
  // Both CreateCoreWebView2Controller and CreateCoreWebView2ControllerWithOptions report here, so
  // one handler serves either path.
  virtual HRESULT STDMETHODCALLTYPE Invoke(HRESULT result, ICoreWebView2Controller* created) = 0;
};
// {57213F19-00E6-49FA-8E07-898EA01ECBD2}
struct ICoreWebView2WebMessageReceivedEventHandler : IUnknown {
  // sender is the web view that received the message. Following COM's rule for in parameters, args
  // is usable only during the call unless the handler AddRefs it.
  virtual HRESULT STDMETHODCALLTYPE Invoke(ICoreWebView2* sender,
                                           ICoreWebView2WebMessageReceivedEventArgs* args) = 0;
};
// {B99369F3-9B11-47B5-BC6F-8E7895FCEA17}
struct ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler : IUnknown {
  // id names the added script, the value that RemoveScriptToExecuteOnDocumentCreated takes to
  // remove it again.
  virtual HRESULT STDMETHODCALLTYPE Invoke(HRESULT result, LPCWSTR id) = 0;
};
// {49511172-CC67-4BCA-9923-137112F4C4CC}
struct ICoreWebView2ExecuteScriptCompletedHandler : IUnknown {
  // resultAsJson holds the script's result as JSON text, read only after result reports success.
  virtual HRESULT STDMETHODCALLTYPE Invoke(HRESULT result, LPCWSTR resultAsJson) = 0;
};
// {AB00B74C-15F1-4646-80E8-E76341D25D71}
struct ICoreWebView2WebResourceRequestedEventHandler : IUnknown {
  // Through args the handler reads the request and can put a response in its place; GetDeferral
  // lets the answer come after Invoke returns.
  virtual HRESULT STDMETHODCALLTYPE Invoke(ICoreWebView2* sender,
                                           ICoreWebView2WebResourceRequestedEventArgs* args) = 0;
};
// {79E0AEA4-990B-42D9-AA1D-0FCC2E5BC7F1}
struct ICoreWebView2ProcessFailedEventHandler : IUnknown {
  // Registered through ICoreWebView2::add_ProcessFailed; args reports which kind of process
  // failed.
  virtual HRESULT STDMETHODCALLTYPE Invoke(ICoreWebView2* sender,
                                           ICoreWebView2ProcessFailedEventArgs* args) = 0;
};
// {D4C185FE-C81C-4989-97AF-2D3FA7AB5651}
struct ICoreWebView2NewWindowRequestedEventHandler : IUnknown {
  // Registered through add_NewWindowRequested; args offers the target URI and put_Handled.
  virtual HRESULT STDMETHODCALLTYPE Invoke(ICoreWebView2* sender,
                                           ICoreWebView2NewWindowRequestedEventArgs* args) = 0;
};
// {B29C7E28-FA79-41A8-8E44-65811C76DCB2}
struct ICoreWebView2AcceleratorKeyPressedEventHandler : IUnknown {
  // Unlike the other handlers, the sender is the controller, because add_AcceleratorKeyPressed
  // belongs to ICoreWebView2Controller.
  virtual HRESULT STDMETHODCALLTYPE Invoke(ICoreWebView2Controller* sender,
                                           ICoreWebView2AcceleratorKeyPressedEventArgs* args) = 0;
};
// {9ADBE429-F36D-432B-9DDC-F8881FBD76E3}
struct ICoreWebView2NavigationStartingEventHandler : IUnknown {
  // Registered through add_NavigationStarting; args gives the URI and whether the user started the
  // navigation.
  virtual HRESULT STDMETHODCALLTYPE Invoke(ICoreWebView2* sender,
                                           ICoreWebView2NavigationStartingEventArgs* args) = 0;
};
// {EFEDC989-C396-41CA-83F7-07F845A55724}
struct ICoreWebView2DownloadStartingEventHandler : IUnknown {
  // Registered through ICoreWebView2_4::add_DownloadStarting, so it requires the web view to
  // answer kIidCoreWebView2_4.
  virtual HRESULT STDMETHODCALLTYPE Invoke(ICoreWebView2* sender,
                                           ICoreWebView2DownloadStartingEventArgs* args) = 0;
};
// {04D3FE1D-AB87-42FB-A898-DA241D35B63C}
struct ICoreWebView2ContextMenuRequestedEventHandler : IUnknown {
  // Registered through ICoreWebView2_11::add_ContextMenuRequested, so it requires the web view to
  // answer kIidCoreWebView2_11.
  virtual HRESULT STDMETHODCALLTYPE Invoke(ICoreWebView2* sender,
                                           ICoreWebView2ContextMenuRequestedEventArgs* args) = 0;
};

// {B96D755E-0319-4E92-A296-23436F46A1FC}
struct ICoreWebView2Environment : IUnknown {
  // Slot 3. The controller arrives later through the completed handler, not through a return
  // value.
  virtual HRESULT STDMETHODCALLTYPE CreateCoreWebView2Controller(
      HWND parent, ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* handler) = 0;
  // Slot 4. It wraps an IStream with a status code, a reason phrase and a headers string into a
  // response for put_Response.
  virtual HRESULT STDMETHODCALLTYPE
  CreateWebResourceResponse(IStream* content, int statusCode, LPCWSTR reasonPhrase, LPCWSTR headers,
                            ICoreWebView2WebResourceResponse** response) = 0;
  // Slot 5; the version string it writes is freed by the caller like any other LPWSTR out string.
  virtual HRESULT STDMETHODCALLTYPE get_BrowserVersionString(LPWSTR* version) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  add_NewBrowserVersionAvailable(IUnknown* handler, EventRegistrationToken* token) = 0;
  // Slot 7, the last slot of the base environment. A plain ICoreWebView2Environment pointer
  // promises nothing beyond it.
  virtual HRESULT STDMETHODCALLTYPE
  remove_NewBrowserVersionAvailable(EventRegistrationToken token) = 0;
};

// The environment's later interfaces, each adding to the one before, up to the one that makes
// controllers with options. {EE0EB9DF-6F12-46CE-B53F-3F47B9C928E0}
struct ICoreWebView2Environment10 : ICoreWebView2Environment {
  // ICoreWebView2Environment2
  virtual HRESULT STDMETHODCALLTYPE CreateWebResourceRequest(LPCWSTR uri, LPCWSTR method,
                                                             IStream* postData, LPCWSTR headers,
                                                             IUnknown** request) = 0;
  // ICoreWebView2Environment3
  virtual HRESULT STDMETHODCALLTYPE CreateCoreWebView2CompositionController(HWND parent,
                                                                            IUnknown* handler) = 0;
  // The added methods continue from slot 8, so CreateCoreWebView2PointerInfo lands in slot 10.
  virtual HRESULT STDMETHODCALLTYPE CreateCoreWebView2PointerInfo(IUnknown** pointerInfo) = 0;
  // ICoreWebView2Environment4
  virtual HRESULT STDMETHODCALLTYPE GetAutomationProviderForWindow(HWND window,
                                                                   IUnknown** provider) = 0;
  // ICoreWebView2Environment5
  virtual HRESULT STDMETHODCALLTYPE add_BrowserProcessExited(IUnknown* handler,
                                                             EventRegistrationToken* token) = 0;
  // Slot 13; the BrowserProcessExited pair fills slots 12 and 13.
  virtual HRESULT STDMETHODCALLTYPE remove_BrowserProcessExited(EventRegistrationToken token) = 0;
  // ICoreWebView2Environment6
  virtual HRESULT STDMETHODCALLTYPE CreatePrintSettings(IUnknown** settings) = 0;
  // ICoreWebView2Environment7
  virtual HRESULT STDMETHODCALLTYPE get_UserDataFolder(LPWSTR* folder) = 0;
  // ICoreWebView2Environment8
  virtual HRESULT STDMETHODCALLTYPE add_ProcessInfosChanged(IUnknown* handler,
                                                            EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_ProcessInfosChanged(EventRegistrationToken token) = 0;
  // Slot 18, after the ProcessInfosChanged pair in slots 16 and 17.
  virtual HRESULT STDMETHODCALLTYPE GetProcessInfos(IUnknown** infos) = 0;
  // ICoreWebView2Environment9
  virtual HRESULT STDMETHODCALLTYPE CreateContextMenuItem(LPCWSTR label, IStream* icon, int kind,
                                                          ICoreWebView2ContextMenuItem** item) = 0;
  // ICoreWebView2Environment10
  virtual HRESULT STDMETHODCALLTYPE
  CreateCoreWebView2ControllerOptions(ICoreWebView2ControllerOptions** options) = 0;
  // Slot 21. It is reachable only on an environment asked for kIidEnvironment10, since the base
  // interface stops at slot 7.
  virtual HRESULT STDMETHODCALLTYPE CreateCoreWebView2ControllerWithOptions(
      HWND parent, ICoreWebView2ControllerOptions* options,
      ICoreWebView2CreateCoreWebView2ControllerCompletedHandler* handler) = 0;
};

// {4D00C0D1-9434-4EB6-8078-8697A560334F}
struct ICoreWebView2Controller : IUnknown {
  // The controller's slots run from get_IsVisible at 3 to get_CoreWebView2 at 25.
  virtual HRESULT STDMETHODCALLTYPE get_IsVisible(BOOL* visible) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsVisible(BOOL visible) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Bounds(RECT* bounds) = 0;
  // Slot 6 takes the RECT by value; get_Bounds in slot 5 writes one through a pointer.
  virtual HRESULT STDMETHODCALLTYPE put_Bounds(RECT bounds) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ZoomFactor(double* factor) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ZoomFactor(double factor) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_ZoomFactorChanged(IUnknown* handler,
                                                          EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_ZoomFactorChanged(EventRegistrationToken token) = 0;
  // Slot 11 sets bounds and zoom in one call; the double is passed by value like the RECT.
  virtual HRESULT STDMETHODCALLTYPE SetBoundsAndZoomFactor(RECT bounds, double factor) = 0;
  // Slot 12 takes a MoveFocusReason by value as an int.
  virtual HRESULT STDMETHODCALLTYPE MoveFocus(MoveFocusReason reason) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_MoveFocusRequested(IUnknown* handler,
                                                           EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_MoveFocusRequested(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_GotFocus(IUnknown* handler,
                                                 EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_GotFocus(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_LostFocus(IUnknown* handler,
                                                  EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_LostFocus(EventRegistrationToken token) = 0;
  // Slot 19, typed with the real handler so that the window's own handler object can be passed
  // directly.
  virtual HRESULT STDMETHODCALLTYPE add_AcceleratorKeyPressed(
      ICoreWebView2AcceleratorKeyPressedEventHandler* handler, EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_AcceleratorKeyPressed(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ParentWindow(HWND* parent) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_ParentWindow(HWND parent) = 0;
  virtual HRESULT STDMETHODCALLTYPE NotifyParentWindowPositionChanged() = 0;
  // Slot 24; get_CoreWebView2 follows it in slot 25.
  virtual HRESULT STDMETHODCALLTYPE Close() = 0;
  // Writes the web view that this controller hosts, with a reference that the caller releases.
  virtual HRESULT STDMETHODCALLTYPE get_CoreWebView2(ICoreWebView2** webView) = 0;
};

// {C979903E-D4CA-4228-92EB-47EE3FA96EAB}
struct ICoreWebView2Controller2 : ICoreWebView2Controller {
  // Slots 26 and 27 directly follow get_CoreWebView2. A controller must first be asked for
  // kIidController2 before these slots can be used.
  virtual HRESULT STDMETHODCALLTYPE get_DefaultBackgroundColor(Color* color) = 0;
  // Takes the four-byte Color by value.
  virtual HRESULT STDMETHODCALLTYPE put_DefaultBackgroundColor(Color color) = 0;
};

// {76ECEACB-0462-4D94-AC83-423A6793775E}. Handlers of events the window does not use are
// declared as IUnknown: only their slots matter.
struct ICoreWebView2 : IUnknown {
  // The web view's slots run from get_Settings at 3 to remove_WindowCloseRequested at 60.
  virtual HRESULT STDMETHODCALLTYPE get_Settings(ICoreWebView2Settings** settings) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Source(LPWSTR* uri) = 0;
  // Navigate is slot 5 and NavigateToString slot 6; both take a string that the caller still owns.
  virtual HRESULT STDMETHODCALLTYPE Navigate(LPCWSTR uri) = 0;
  virtual HRESULT STDMETHODCALLTYPE NavigateToString(LPCWSTR html) = 0;
  // Slot 7; each add_ and remove_ pair below takes two consecutive slots.
  virtual HRESULT STDMETHODCALLTYPE add_NavigationStarting(
      ICoreWebView2NavigationStartingEventHandler* handler, EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_NavigationStarting(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_ContentLoading(IUnknown* handler,
                                                       EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_ContentLoading(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_SourceChanged(IUnknown* handler,
                                                      EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_SourceChanged(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_HistoryChanged(IUnknown* handler,
                                                       EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_HistoryChanged(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_NavigationCompleted(IUnknown* handler,
                                                            EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_NavigationCompleted(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_FrameNavigationStarting(IUnknown* handler,
                                                                EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  remove_FrameNavigationStarting(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_FrameNavigationCompleted(IUnknown* handler,
                                                                 EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  remove_FrameNavigationCompleted(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_ScriptDialogOpening(IUnknown* handler,
                                                            EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_ScriptDialogOpening(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_PermissionRequested(IUnknown* handler,
                                                            EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_PermissionRequested(EventRegistrationToken token) = 0;
  // Slot 25, after six unused event pairs that only keep their places.
  virtual HRESULT STDMETHODCALLTYPE add_ProcessFailed(
      ICoreWebView2ProcessFailedEventHandler* handler, EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_ProcessFailed(EventRegistrationToken token) = 0;
  // Slot 27; the completed handler receives the id of the added script.
  virtual HRESULT STDMETHODCALLTYPE AddScriptToExecuteOnDocumentCreated(
      LPCWSTR script,
      ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler* handler) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveScriptToExecuteOnDocumentCreated(LPCWSTR id) = 0;
  // Slot 29; the script's result comes back through the handler as JSON.
  virtual HRESULT STDMETHODCALLTYPE
  ExecuteScript(LPCWSTR script, ICoreWebView2ExecuteScriptCompletedHandler* handler) = 0;
  virtual HRESULT STDMETHODCALLTYPE CapturePreview(int format, IStream* image,
                                                   IUnknown* handler) = 0;
  virtual HRESULT STDMETHODCALLTYPE Reload() = 0;
  // PostWebMessageAsJson is slot 32 and PostWebMessageAsString slot 33.
  virtual HRESULT STDMETHODCALLTYPE PostWebMessageAsJson(LPCWSTR json) = 0;
  virtual HRESULT STDMETHODCALLTYPE PostWebMessageAsString(LPCWSTR text) = 0;
  // Slot 34; remove_WebMessageReceived follows in slot 35.
  virtual HRESULT STDMETHODCALLTYPE add_WebMessageReceived(
      ICoreWebView2WebMessageReceivedEventHandler* handler, EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_WebMessageReceived(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE CallDevToolsProtocolMethod(LPCWSTR method, LPCWSTR parameters,
                                                               IUnknown* handler) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_BrowserProcessId(UINT32* id) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CanGoBack(BOOL* can) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CanGoForward(BOOL* can) = 0;
  virtual HRESULT STDMETHODCALLTYPE GoBack() = 0;
  virtual HRESULT STDMETHODCALLTYPE GoForward() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDevToolsProtocolEventReceiver(LPCWSTR event,
                                                                     IUnknown** receiver) = 0;
  virtual HRESULT STDMETHODCALLTYPE Stop() = 0;
  // Slot 44, after the go-back, go-forward and stop methods.
  virtual HRESULT STDMETHODCALLTYPE add_NewWindowRequested(
      ICoreWebView2NewWindowRequestedEventHandler* handler, EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_NewWindowRequested(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_DocumentTitleChanged(IUnknown* handler,
                                                             EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_DocumentTitleChanged(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DocumentTitle(LPWSTR* title) = 0;
  virtual HRESULT STDMETHODCALLTYPE AddHostObjectToScript(LPCWSTR name, VARIANT* object) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveHostObjectFromScript(LPCWSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE OpenDevToolsWindow() = 0;
  virtual HRESULT STDMETHODCALLTYPE
  add_ContainsFullScreenElementChanged(IUnknown* handler, EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  remove_ContainsFullScreenElementChanged(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ContainsFullScreenElement(BOOL* contains) = 0;
  // Slot 55; requests reach its handler only for URIs and contexts added with
  // AddWebResourceRequestedFilter in slot 57.
  virtual HRESULT STDMETHODCALLTYPE add_WebResourceRequested(
      ICoreWebView2WebResourceRequestedEventHandler* handler, EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_WebResourceRequested(EventRegistrationToken token) = 0;
  // The context is passed as an int-sized WebResourceContext, and the uri is a pattern string that
  // the caller owns.
  virtual HRESULT STDMETHODCALLTYPE AddWebResourceRequestedFilter(LPCWSTR uri,
                                                                  WebResourceContext context) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  RemoveWebResourceRequestedFilter(LPCWSTR uri, WebResourceContext context) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_WindowCloseRequested(IUnknown* handler,
                                                             EventRegistrationToken* token) = 0;
  // Slot 60 is the last slot of the base web view. Anything past it requires one of the wider
  // interfaces below.
  virtual HRESULT STDMETHODCALLTYPE remove_WindowCloseRequested(EventRegistrationToken token) = 0;
};

// The web view's later interfaces, each adding to the one before: ICoreWebView2_4 brings the
// download event, ICoreWebView2_11 the context menu's. {20D02D59-6DF2-42DC-BD06-F98A694B1302}
struct ICoreWebView2_4 : ICoreWebView2 {
  // ICoreWebView2_2
  virtual HRESULT STDMETHODCALLTYPE
  add_WebResourceResponseReceived(IUnknown* handler, EventRegistrationToken* token) = 0;
  // The added methods continue from slot 61, so this remove_ is slot 62.
  virtual HRESULT STDMETHODCALLTYPE
  remove_WebResourceResponseReceived(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  NavigateWithWebResourceRequest(ICoreWebView2WebResourceRequest* request) = 0;
  virtual HRESULT STDMETHODCALLTYPE add_DOMContentLoaded(IUnknown* handler,
                                                         EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_DOMContentLoaded(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_CookieManager(IUnknown** manager) = 0;
  // Slot 67; the environment it writes carries a reference for the caller.
  virtual HRESULT STDMETHODCALLTYPE get_Environment(ICoreWebView2Environment** environment) = 0;
  // ICoreWebView2_3
  virtual HRESULT STDMETHODCALLTYPE TrySuspend(IUnknown* handler) = 0;
  virtual HRESULT STDMETHODCALLTYPE Resume() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsSuspended(BOOL* suspended) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetVirtualHostNameToFolderMapping(LPCWSTR host, LPCWSTR folder,
                                                                      int accessKind) = 0;
  virtual HRESULT STDMETHODCALLTYPE ClearVirtualHostNameToFolderMapping(LPCWSTR host) = 0;
  // ICoreWebView2_4
  virtual HRESULT STDMETHODCALLTYPE add_FrameCreated(IUnknown* handler,
                                                     EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_FrameCreated(EventRegistrationToken token) = 0;
  // Slot 75; remove_DownloadStarting follows in slot 76.
  virtual HRESULT STDMETHODCALLTYPE add_DownloadStarting(
      ICoreWebView2DownloadStartingEventHandler* handler, EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_DownloadStarting(EventRegistrationToken token) = 0;
};

// {0BE78E56-C193-4051-B943-23B460C08BDB}
struct ICoreWebView2_11 : ICoreWebView2_4 {
  // ICoreWebView2_5
  virtual HRESULT STDMETHODCALLTYPE
  add_ClientCertificateRequested(IUnknown* handler, EventRegistrationToken* token) = 0;
  // ICoreWebView2_11's own additions continue from slot 77, so this remove_ is slot 78.
  virtual HRESULT STDMETHODCALLTYPE
  remove_ClientCertificateRequested(EventRegistrationToken token) = 0;
  // ICoreWebView2_6
  virtual HRESULT STDMETHODCALLTYPE OpenTaskManagerWindow() = 0;
  // ICoreWebView2_7
  virtual HRESULT STDMETHODCALLTYPE PrintToPdf(LPCWSTR path, IUnknown* settings,
                                               IUnknown* handler) = 0;
  // ICoreWebView2_8
  virtual HRESULT STDMETHODCALLTYPE add_IsMutedChanged(IUnknown* handler,
                                                       EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_IsMutedChanged(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsMuted(BOOL* muted) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_IsMuted(BOOL muted) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  add_IsDocumentPlayingAudioChanged(IUnknown* handler, EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  remove_IsDocumentPlayingAudioChanged(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsDocumentPlayingAudio(BOOL* playing) = 0;
  // ICoreWebView2_9
  virtual HRESULT STDMETHODCALLTYPE
  add_IsDefaultDownloadDialogOpenChanged(IUnknown* handler, EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  remove_IsDefaultDownloadDialogOpenChanged(EventRegistrationToken token) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_IsDefaultDownloadDialogOpen(BOOL* open) = 0;
  virtual HRESULT STDMETHODCALLTYPE OpenDefaultDownloadDialog() = 0;
  virtual HRESULT STDMETHODCALLTYPE CloseDefaultDownloadDialog() = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DefaultDownloadDialogCornerAlignment(int* alignment) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DefaultDownloadDialogCornerAlignment(int alignment) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_DefaultDownloadDialogMargin(POINT* margin) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_DefaultDownloadDialogMargin(POINT margin) = 0;
  // ICoreWebView2_10
  virtual HRESULT STDMETHODCALLTYPE
  add_BasicAuthenticationRequested(IUnknown* handler, EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  remove_BasicAuthenticationRequested(EventRegistrationToken token) = 0;
  // ICoreWebView2_11
  virtual HRESULT STDMETHODCALLTYPE CallDevToolsProtocolMethodForSession(LPCWSTR session,
                                                                         LPCWSTR method,
                                                                         LPCWSTR parameters,
                                                                         IUnknown* handler) = 0;
  // Slot 100; remove_ContextMenuRequested in slot 101 is the last slot declared in the whole
  // header.
  virtual HRESULT STDMETHODCALLTYPE add_ContextMenuRequested(
      ICoreWebView2ContextMenuRequestedEventHandler* handler, EventRegistrationToken* token) = 0;
  virtual HRESULT STDMETHODCALLTYPE remove_ContextMenuRequested(EventRegistrationToken token) = 0;
};

// Interface ids, for the handlers' QueryInterface.
inline constexpr GUID kIidEnvironmentCompleted = {
    0x4e8a3389, 0xc9d8, 0x4bd2, {0xb6, 0xb5, 0x12, 0x4f, 0xee, 0x6c, 0xc1, 0x4d}};
// Each id here must carry the exact value of the interface it is named for, because QueryInterface
// compares all sixteen bytes. Being inline constexpr, each has one definition shared by every file
// that includes this header.
inline constexpr GUID kIidControllerCompleted = {
    0x6c4819f3, 0xc9b7, 0x4260, {0x81, 0x27, 0xc9, 0xf5, 0xbd, 0xe7, 0xf6, 0x8c}};
// The handler's QueryInterface answers this id for add_WebMessageReceived.
inline constexpr GUID kIidWebMessageReceived = {
    0x57213f19, 0x00e6, 0x49fa, {0x8e, 0x07, 0x89, 0x8e, 0xa0, 0x1e, 0xcb, 0xd2}};
// For the handler passed to AddScriptToExecuteOnDocumentCreated.
inline constexpr GUID kIidAddScriptCompleted = {
    0xb99369f3, 0x9b11, 0x47b5, {0xbc, 0x6f, 0x8e, 0x78, 0x95, 0xfc, 0xea, 0x17}};
// For the handler passed to ExecuteScript.
inline constexpr GUID kIidExecuteScriptCompleted = {
    0x49511172, 0xcc67, 0x4bca, {0x99, 0x23, 0x13, 0x71, 0x12, 0xf4, 0xc4, 0xcc}};
// For the handler passed to add_WebResourceRequested.
inline constexpr GUID kIidWebResourceRequested = {
    0xab00b74c, 0x15f1, 0x4646, {0x80, 0xe8, 0xe7, 0x63, 0x41, 0xd2, 0x5d, 0x71}};
// For the handler passed to add_ProcessFailed.
inline constexpr GUID kIidProcessFailed = {
    0x79e0aea4, 0x990b, 0x42d9, {0xaa, 0x1d, 0x0f, 0xcc, 0x2e, 0x5b, 0xc7, 0xf1}};
// For the handler passed to add_NewWindowRequested.
inline constexpr GUID kIidNewWindowRequested = {
    0xd4c185fe, 0xc81c, 0x4989, {0x97, 0xaf, 0x2d, 0x3f, 0xa7, 0xab, 0x56, 0x51}};
// For the handler passed to the controller's add_AcceleratorKeyPressed.
inline constexpr GUID kIidAcceleratorKeyPressed = {
    0xb29c7e28, 0xfa79, 0x41a8, {0x8e, 0x44, 0x65, 0x81, 0x1c, 0x76, 0xdc, 0xb2}};
// For the handler passed to add_NavigationStarting.
inline constexpr GUID kIidNavigationStarting = {
    0x9adbe429, 0xf36d, 0x432b, {0x9d, 0xdc, 0xf8, 0x88, 0x1f, 0xbd, 0x76, 0xe3}};
// For the handler passed to add_DownloadStarting.
inline constexpr GUID kIidDownloadStarting = {
    0xefedc989, 0xc396, 0x41ca, {0x83, 0xf7, 0x07, 0xf8, 0x45, 0xa5, 0x57, 0x24}};
// For the handler passed to add_ContextMenuRequested.
inline constexpr GUID kIidContextMenuRequested = {
    0x04d3fe1d, 0xab87, 0x42fb, {0xa8, 0x98, 0xda, 0x24, 0x1d, 0x35, 0xb6, 0x3c}};

// Ids of the interfaces the engine implements, for QueryInterface on its objects.
inline constexpr GUID kIidCoreWebView2 = {
    0x76eceacb, 0x0462, 0x4d94, {0xac, 0x83, 0x42, 0x3a, 0x67, 0x93, 0x77, 0x5e}};
// Asked of the engine's objects to get the base controller interface.
inline constexpr GUID kIidController = {
    0x4d00c0d1, 0x9434, 0x4eb6, {0x80, 0x78, 0x86, 0x97, 0xa5, 0x60, 0x33, 0x4f}};
// Asked of a controller before put_DefaultBackgroundColor is called; a failure means slots 26 and
// 27 are absent.
inline constexpr GUID kIidController2 = {
    0xc979903e, 0xd4ca, 0x4228, {0x92, 0xeb, 0x47, 0xee, 0x3f, 0xa9, 0x6e, 0xab}};
// The base environment id, covering slots 3 to 7.
inline constexpr GUID kIidEnvironment = {
    0xb96d755e, 0x0319, 0x4e92, {0xa2, 0x96, 0x23, 0x43, 0x6f, 0x46, 0xa1, 0xfc}};
// Asked of the settings object returned by get_Settings.
inline constexpr GUID kIidSettings = {
    0xe562e4f0, 0xd7fa, 0x43ac, {0x8d, 0x71, 0xc0, 0x51, 0x50, 0x49, 0x9f, 0x00}};
inline constexpr GUID kIidWebMessageReceivedArgs = {
    0x0f99a40c, 0xe962, 0x4207, {0x9e, 0x92, 0xe3, 0xd5, 0x42, 0xef, 0xf8, 0x49}};
inline constexpr GUID kIidWebResourceRequest = {
    0x97055cd4, 0x512c, 0x4264, {0x8b, 0x5f, 0xe3, 0xf4, 0x46, 0xce, 0xa6, 0xa5}};
inline constexpr GUID kIidWebResourceRequestedArgs = {
    0x453e667f, 0x12c7, 0x49d4, {0xbe, 0x6d, 0xdd, 0xbe, 0x79, 0x56, 0xf5, 0x7a}};
inline constexpr GUID kIidProcessFailedArgs = {
    0x8155a9a4, 0x1474, 0x4a86, {0x8c, 0xae, 0x15, 0x1b, 0x0f, 0xa6, 0xb8, 0xca}};
inline constexpr GUID kIidNewWindowRequestedArgs = {
    0x34acb11c, 0xfc37, 0x4418, {0x91, 0x32, 0xf9, 0xc2, 0x1d, 0x1e, 0xaf, 0xb9}};
inline constexpr GUID kIidAcceleratorKeyPressedArgs = {
    0x9f760f8a, 0xfb79, 0x42be, {0x99, 0x90, 0x7b, 0x56, 0x90, 0x0f, 0xa9, 0xc7}};
// When a web view refuses this id, slots 61 to 76, including the download event, cannot be called.
inline constexpr GUID kIidCoreWebView2_4 = {
    0x20d02d59, 0x6df2, 0x42dc, {0xbd, 0x06, 0xf9, 0x8a, 0x69, 0x4b, 0x13, 0x02}};
// When a web view refuses this id, slots 77 to 101, including the context menu event, cannot be
// called.
inline constexpr GUID kIidCoreWebView2_11 = {
    0x0be78e56, 0xc193, 0x4051, {0xb9, 0x43, 0x23, 0xb4, 0x60, 0xc0, 0x8b, 0xdb}};
// When an environment refuses this id, controllers can be made only through slot 3, without
// options.
inline constexpr GUID kIidEnvironment10 = {
    0xee0eb9df, 0x6f12, 0x46ce, {0xb5, 0x3f, 0x3f, 0x47, 0xb9, 0xc9, 0x28, 0xe0}};
// Asked of the object that CreateCoreWebView2ControllerOptions returns.
inline constexpr GUID kIidControllerOptions = {
    0x12aae616, 0x8ccb, 0x44ec, {0xbc, 0xb3, 0xeb, 0x18, 0x31, 0x88, 0x16, 0x35}};
// Turns the IUnknown from the resource-request arguments' GetDeferral into an
// ICoreWebView2Deferral.
inline constexpr GUID kIidDeferral = {
    0xc10e7f7b, 0xb585, 0x46f0, {0xa6, 0x23, 0x8b, 0xef, 0xbf, 0x3e, 0x4e, 0xe0}};
inline constexpr GUID kIidNavigationStartingArgs = {
    0x5b495469, 0xe119, 0x438a, {0x9b, 0x18, 0x76, 0x04, 0xf2, 0x5f, 0x2e, 0x49}};
inline constexpr GUID kIidDownloadOperation = {
    0x3d6b6cf2, 0xafe1, 0x44c7, {0xa9, 0x95, 0xc6, 0x51, 0x17, 0x71, 0x43, 0x36}};
inline constexpr GUID kIidDownloadStartingArgs = {
    0xe99bbe21, 0x43e9, 0x4544, {0xa7, 0x32, 0x28, 0x27, 0x64, 0xea, 0xfa, 0x60}};
inline constexpr GUID kIidContextMenuItem = {
    0x7aed49e3, 0xa93f, 0x497a, {0x81, 0x1c, 0x74, 0x9c, 0x6b, 0x6b, 0x6c, 0x65}};
inline constexpr GUID kIidContextMenuItemCollection = {
    0xf562a2f5, 0xc415, 0x45cf, {0xb9, 0x09, 0xd4, 0xb7, 0xc1, 0xe2, 0x76, 0xd3}};
inline constexpr GUID kIidContextMenuTarget = {
    0xb8611d99, 0xeed6, 0x4f3f, {0x90, 0x2c, 0xa1, 0x98, 0x50, 0x2a, 0xd4, 0x72}};
// The last id declared, for the context menu event's arguments.
inline constexpr GUID kIidContextMenuRequestedArgs = {
    0xa1d309ee, 0xc03f, 0x11eb, {0x85, 0x29, 0x02, 0x42, 0xac, 0x13, 0x00, 0x03}};

// WebView2Loader.dll's entry: the environment, given the engine's folder (null: the installed
// Evergreen runtime), the profile folder and options (null: the defaults).
using CreateEnvironmentWithOptions =
    HRESULT(STDAPICALLTYPE*)(LPCWSTR browserFolder, LPCWSTR userDataFolder, IUnknown* options,
                             ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* handler);

} // namespace norla::platform::webview2
