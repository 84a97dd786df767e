// The hand-declared WebView2 interfaces (platform/win32/webview2_abi.h) against the SDK's
// published header, WebView2.h: each interface's id, and each declared method's vtable slot. A
// method declared out of place would call another method of the engine on a reader's machine;
// here it fails instead.
#include "platform/win32/webview2_abi.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace norla::platform::webview2 {
namespace {

// The SDK's declarations: each interface's id and its methods in vtable order after IUnknown's
// three (slots 0-2), as WebView2.h declares them.
struct SdkInterface {
  // Matched by exact spelling against the names DECLARED stringizes and the names in declaredIds;
  // a misspelling makes sdkInterface return null and the test fail.
  const char* name;
  // Uppercase 8-4-4-4-12 hex without braces, the form guidText prints, compared as text; the same
  // id in lowercase would not match.
  const char* iid;
  // Index 0 is vtable slot 3, just after IUnknown; a later interface's list repeats its base's
  // methods first.
  std::vector<const char*> methods;
};

// Methods in vtable order, `base` first.
std::vector<const char*> joined(std::vector<const char*> base,
                                std::initializer_list<const char*> added) {
  // base is taken by value, so the caller's list is left as it was; added goes on its end in
  // order.
  base.insert(base.end(), added);
  return base;
}

// ICoreWebView2's 58 methods in vtable order, get_Settings at slot 3 to
// remove_WindowCloseRequested at slot 60; built once on first call and shared by webView4 and
// sdkInterfaces.
const std::vector<const char*>& webView() {
  // Navigate is at index 2, so its slot is 3 + 2 = 5.
  static const std::vector<const char*> methods = {"get_Settings",
                                                   "get_Source",
                                                   "Navigate",
                                                   "NavigateToString",
                                                   "add_NavigationStarting",
                                                   "remove_NavigationStarting",
                                                   "add_ContentLoading",
                                                   "remove_ContentLoading",
                                                   "add_SourceChanged",
                                                   "remove_SourceChanged",
                                                   "add_HistoryChanged",
                                                   "remove_HistoryChanged",
                                                   "add_NavigationCompleted",
                                                   "remove_NavigationCompleted",
                                                   "add_FrameNavigationStarting",
                                                   "remove_FrameNavigationStarting",
                                                   "add_FrameNavigationCompleted",
                                                   "remove_FrameNavigationCompleted",
                                                   "add_ScriptDialogOpening",
                                                   "remove_ScriptDialogOpening",
                                                   "add_PermissionRequested",
                                                   "remove_PermissionRequested",
                                                   "add_ProcessFailed",
                                                   "remove_ProcessFailed",
                                                   "AddScriptToExecuteOnDocumentCreated",
                                                   "RemoveScriptToExecuteOnDocumentCreated",
                                                   "ExecuteScript",
                                                   "CapturePreview",
                                                   "Reload",
                                                   "PostWebMessageAsJson",
                                                   "PostWebMessageAsString",
                                                   "add_WebMessageReceived",
                                                   "remove_WebMessageReceived",
                                                   "CallDevToolsProtocolMethod",
                                                   "get_BrowserProcessId",
                                                   "get_CanGoBack",
                                                   "get_CanGoForward",
                                                   "GoBack",
                                                   "GoForward",
                                                   "GetDevToolsProtocolEventReceiver",
                                                   "Stop",
                                                   "add_NewWindowRequested",
                                                   "remove_NewWindowRequested",
                                                   "add_DocumentTitleChanged",
                                                   "remove_DocumentTitleChanged",
                                                   "get_DocumentTitle",
                                                   "AddHostObjectToScript",
                                                   "RemoveHostObjectFromScript",
                                                   "OpenDevToolsWindow",
                                                   "add_ContainsFullScreenElementChanged",
                                                   "remove_ContainsFullScreenElementChanged",
                                                   "get_ContainsFullScreenElement",
                                                   "add_WebResourceRequested",
                                                   "remove_WebResourceRequested",
                                                   "AddWebResourceRequestedFilter",
                                                   "RemoveWebResourceRequestedFilter",
                                                   "add_WindowCloseRequested",
                                                   "remove_WindowCloseRequested"};
  // A reference to the function-local static, which lives until the program ends.
  return methods;
}

// ICoreWebView2_2, _3 and _4 after ICoreWebView2.
const std::vector<const char*>& webView4() {
  // 58 + 16 = 74 methods: add_WebResourceResponseReceived is index 58, slot 61, and
  // add_DownloadStarting index 72, slot 75.
  static const std::vector<const char*> methods = joined(
      webView(), {"add_WebResourceResponseReceived", "remove_WebResourceResponseReceived",
                  "NavigateWithWebResourceRequest", "add_DOMContentLoaded",
                  "remove_DOMContentLoaded", "get_CookieManager", "get_Environment", "TrySuspend",
                  "Resume", "get_IsSuspended", "SetVirtualHostNameToFolderMapping",
                  "ClearVirtualHostNameToFolderMapping", "add_FrameCreated", "remove_FrameCreated",
                  "add_DownloadStarting", "remove_DownloadStarting"});
  // Returned by reference, like webView, so webView11 builds on the same list.
  return methods;
}

// ICoreWebView2_5 to _11 after ICoreWebView2_4.
const std::vector<const char*>& webView11() {
  // 74 + 25 = 99 methods: add_ClientCertificateRequested is index 74, slot 77, and
  // remove_ContextMenuRequested index 98, slot 101.
  static const std::vector<const char*> methods =
      joined(webView4(), {"add_ClientCertificateRequested",
                          "remove_ClientCertificateRequested",
                          "OpenTaskManagerWindow",
                          "PrintToPdf",
                          "add_IsMutedChanged",
                          "remove_IsMutedChanged",
                          "get_IsMuted",
                          "put_IsMuted",
                          "add_IsDocumentPlayingAudioChanged",
                          "remove_IsDocumentPlayingAudioChanged",
                          "get_IsDocumentPlayingAudio",
                          "add_IsDefaultDownloadDialogOpenChanged",
                          "remove_IsDefaultDownloadDialogOpenChanged",
                          "get_IsDefaultDownloadDialogOpen",
                          "OpenDefaultDownloadDialog",
                          "CloseDefaultDownloadDialog",
                          "get_DefaultDownloadDialogCornerAlignment",
                          "put_DefaultDownloadDialogCornerAlignment",
                          "get_DefaultDownloadDialogMargin",
                          "put_DefaultDownloadDialogMargin",
                          "add_BasicAuthenticationRequested",
                          "remove_BasicAuthenticationRequested",
                          "CallDevToolsProtocolMethodForSession",
                          "add_ContextMenuRequested",
                          "remove_ContextMenuRequested"});
  // Built once; the lists of _4 and _11 share their leading methods with ICoreWebView2's.
  return methods;
}

// The SDK's side of both tests: one entry per interface the window declares, looked up by name.
const std::vector<SdkInterface>& sdkInterfaces() {
  // Handler interfaces list only Invoke, so it must sit at slot 3; ICoreWebView2Settings lists all
  // its methods even where fewer are declared, so each declared one has its position.
  static const std::vector<SdkInterface> interfaces = {
      {"ICoreWebView2Settings",
       "E562E4F0-D7FA-43AC-8D71-C05150499F00",
       {"get_IsScriptEnabled", "put_IsScriptEnabled", "get_IsWebMessageEnabled",
        "put_IsWebMessageEnabled", "get_AreDefaultScriptDialogsEnabled",
        "put_AreDefaultScriptDialogsEnabled", "get_IsStatusBarEnabled", "put_IsStatusBarEnabled",
        "get_AreDevToolsEnabled", "put_AreDevToolsEnabled", "get_AreDefaultContextMenusEnabled",
        "put_AreDefaultContextMenusEnabled", "get_AreHostObjectsAllowed",
        "put_AreHostObjectsAllowed", "get_IsZoomControlEnabled", "put_IsZoomControlEnabled",
        "get_IsBuiltInErrorPageEnabled", "put_IsBuiltInErrorPageEnabled"}},
      {"ICoreWebView2WebMessageReceivedEventArgs",
       "0F99A40C-E962-4207-9E92-E3D542EFF849",
       {"get_Source", "get_WebMessageAsJson", "TryGetWebMessageAsString"}},
      {"ICoreWebView2WebResourceRequest",
       "97055CD4-512C-4264-8B5F-E3F446CEA6A5",
       {"get_Uri", "put_Uri", "get_Method", "put_Method", "get_Content", "put_Content",
        "get_Headers"}},
      {"ICoreWebView2WebResourceRequestedEventArgs",
       "453E667F-12C7-49D4-BE6D-DDBE7956F57A",
       {"get_Request", "get_Response", "put_Response", "GetDeferral", "get_ResourceContext"}},
      {"ICoreWebView2ProcessFailedEventArgs",
       "8155A9A4-1474-4A86-8CAE-151B0FA6B8CA",
       {"get_ProcessFailedKind"}},
      {"ICoreWebView2NewWindowRequestedEventArgs",
       "34ACB11C-FC37-4418-9132-F9C21D1EAFB9",
       {"get_Uri", "put_NewWindow", "get_NewWindow", "put_Handled", "get_Handled",
        "get_IsUserInitiated", "GetDeferral", "get_WindowFeatures"}},
      {"ICoreWebView2AcceleratorKeyPressedEventArgs",
       "9F760F8A-FB79-42BE-9990-7B56900FA9C7",
       {"get_KeyEventKind", "get_VirtualKey", "get_KeyEventLParam", "get_PhysicalKeyStatus",
        "get_Handled", "put_Handled"}},
      {"ICoreWebView2NewWindowRequestedEventHandler",
       "D4C185FE-C81C-4989-97AF-2D3FA7AB5651",
       {"Invoke"}},
      {"ICoreWebView2AcceleratorKeyPressedEventHandler",
       "B29C7E28-FA79-41A8-8E44-65811C76DCB2",
       {"Invoke"}},
      {"ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler",
       "4E8A3389-C9D8-4BD2-B6B5-124FEE6CC14D",
       {"Invoke"}},
      {"ICoreWebView2CreateCoreWebView2ControllerCompletedHandler",
       "6C4819F3-C9B7-4260-8127-C9F5BDE7F68C",
       {"Invoke"}},
      {"ICoreWebView2WebMessageReceivedEventHandler",
       "57213F19-00E6-49FA-8E07-898EA01ECBD2",
       {"Invoke"}},
      {"ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler",
       "B99369F3-9B11-47B5-BC6F-8E7895FCEA17",
       {"Invoke"}},
      {"ICoreWebView2ExecuteScriptCompletedHandler",
       "49511172-CC67-4BCA-9923-137112F4C4CC",
       {"Invoke"}},
      {"ICoreWebView2WebResourceRequestedEventHandler",
       "AB00B74C-15F1-4646-80E8-E76341D25D71",
       {"Invoke"}},
      {"ICoreWebView2ProcessFailedEventHandler",
       "79E0AEA4-990B-42D9-AA1D-0FCC2E5BC7F1",
       {"Invoke"}},
      {"ICoreWebView2Environment",
       "B96D755E-0319-4E92-A296-23436F46A1FC",
       {"CreateCoreWebView2Controller", "CreateWebResourceResponse", "get_BrowserVersionString",
        "add_NewBrowserVersionAvailable", "remove_NewBrowserVersionAvailable"}},
      {"ICoreWebView2Controller",
       "4D00C0D1-9434-4EB6-8078-8697A560334F",
       {"get_IsVisible",
        "put_IsVisible",
        "get_Bounds",
        "put_Bounds",
        "get_ZoomFactor",
        "put_ZoomFactor",
        "add_ZoomFactorChanged",
        "remove_ZoomFactorChanged",
        "SetBoundsAndZoomFactor",
        "MoveFocus",
        "add_MoveFocusRequested",
        "remove_MoveFocusRequested",
        "add_GotFocus",
        "remove_GotFocus",
        "add_LostFocus",
        "remove_LostFocus",
        "add_AcceleratorKeyPressed",
        "remove_AcceleratorKeyPressed",
        "get_ParentWindow",
        "put_ParentWindow",
        "NotifyParentWindowPositionChanged",
        "Close",
        "get_CoreWebView2"}},
      {"ICoreWebView2Controller2",
       "C979903E-D4CA-4228-92EB-47EE3FA96EAB",
       {"get_IsVisible",
        "put_IsVisible",
        "get_Bounds",
        "put_Bounds",
        "get_ZoomFactor",
        "put_ZoomFactor",
        "add_ZoomFactorChanged",
        "remove_ZoomFactorChanged",
        "SetBoundsAndZoomFactor",
        "MoveFocus",
        "add_MoveFocusRequested",
        "remove_MoveFocusRequested",
        "add_GotFocus",
        "remove_GotFocus",
        "add_LostFocus",
        "remove_LostFocus",
        "add_AcceleratorKeyPressed",
        "remove_AcceleratorKeyPressed",
        "get_ParentWindow",
        "put_ParentWindow",
        "NotifyParentWindowPositionChanged",
        "Close",
        "get_CoreWebView2",
        "get_DefaultBackgroundColor",
        "put_DefaultBackgroundColor"}},
      {"ICoreWebView2", "76ECEACB-0462-4D94-AC83-423A6793775E", webView()},
      // Each later interface holds the one before it, and adds its own methods after.
      {"ICoreWebView2_4", "20D02D59-6DF2-42DC-BD06-F98A694B1302", webView4()},
      {"ICoreWebView2_11", "0BE78E56-C193-4051-B943-23B460C08BDB", webView11()},
      {"ICoreWebView2Environment10", "EE0EB9DF-6F12-46CE-B53F-3F47B9C928E0",
       joined({"CreateCoreWebView2Controller", "CreateWebResourceResponse",
               "get_BrowserVersionString", "add_NewBrowserVersionAvailable",
               "remove_NewBrowserVersionAvailable"},
              {"CreateWebResourceRequest", "CreateCoreWebView2CompositionController",
               "CreateCoreWebView2PointerInfo", "GetAutomationProviderForWindow",
               "add_BrowserProcessExited", "remove_BrowserProcessExited", "CreatePrintSettings",
               "get_UserDataFolder", "add_ProcessInfosChanged", "remove_ProcessInfosChanged",
               "GetProcessInfos", "CreateContextMenuItem", "CreateCoreWebView2ControllerOptions",
               "CreateCoreWebView2ControllerWithOptions",
               "CreateCoreWebView2CompositionControllerWithOptions"})},
      {"ICoreWebView2ControllerOptions",
       "12AAE616-8CCB-44EC-BCB3-EB1831881635",
       {"get_ProfileName", "put_ProfileName", "get_IsInPrivateModeEnabled",
        "put_IsInPrivateModeEnabled"}},
      {"ICoreWebView2Deferral", "C10E7F7B-B585-46F0-A623-8BEFBF3E4EE0", {"Complete"}},
      {"ICoreWebView2NavigationStartingEventArgs",
       "5B495469-E119-438A-9B18-7604F25F2E49",
       {"get_Uri", "get_IsUserInitiated", "get_IsRedirected", "get_RequestHeaders", "get_Cancel",
        "put_Cancel", "get_NavigationId"}},
      {"ICoreWebView2DownloadOperation",
       "3D6B6CF2-AFE1-44C7-A995-C65117714336",
       {"add_BytesReceivedChanged", "remove_BytesReceivedChanged", "add_EstimatedEndTimeChanged",
        "remove_EstimatedEndTimeChanged", "add_StateChanged", "remove_StateChanged", "get_Uri",
        "get_ContentDisposition", "get_MimeType", "get_TotalBytesToReceive", "get_BytesReceived",
        "get_EstimatedEndTime", "get_ResultFilePath", "get_State", "get_InterruptReason", "Cancel",
        "Pause", "Resume", "get_CanResume"}},
      {"ICoreWebView2DownloadStartingEventArgs",
       "E99BBE21-43E9-4544-A732-282764EAFA60",
       {"get_DownloadOperation", "get_Cancel", "put_Cancel", "get_ResultFilePath",
        "put_ResultFilePath", "get_Handled", "put_Handled", "GetDeferral"}},
      {"ICoreWebView2ContextMenuItem",
       "7AED49E3-A93F-497A-811C-749C6B6B6C65",
       {"get_Name", "get_Label", "get_CommandId", "get_ShortcutKeyDescription", "get_Icon",
        "get_Kind", "put_IsEnabled", "get_IsEnabled", "put_IsChecked", "get_IsChecked",
        "get_Children", "add_CustomItemSelected", "remove_CustomItemSelected"}},
      {"ICoreWebView2ContextMenuItemCollection",
       "F562A2F5-C415-45CF-B909-D4B7C1E276D3",
       {"get_Count", "GetValueAtIndex", "RemoveValueAtIndex", "InsertValueAtIndex"}},
      {"ICoreWebView2ContextMenuTarget",
       "B8611D99-EED6-4F3F-902C-A198502AD472",
       {"get_Kind", "get_IsEditable", "get_IsRequestedForMainFrame", "get_PageUri", "get_FrameUri",
        "get_HasLinkUri", "get_LinkUri", "get_HasLinkText", "get_LinkText", "get_HasSourceUri",
        "get_SourceUri", "get_HasSelection", "get_SelectionText"}},
      {"ICoreWebView2ContextMenuRequestedEventArgs",
       "A1D309EE-C03F-11EB-8529-0242AC130003",
       {"get_MenuItems", "get_ContextMenuTarget", "get_Location", "put_SelectedCommandId",
        "get_SelectedCommandId", "put_Handled", "get_Handled", "GetDeferral"}},
      {"ICoreWebView2NavigationStartingEventHandler",
       "9ADBE429-F36D-432B-9DDC-F8881FBD76E3",
       {"Invoke"}},
      {"ICoreWebView2DownloadStartingEventHandler",
       "EFEDC989-C396-41CA-83F7-07F845A55724",
       {"Invoke"}},
      {"ICoreWebView2ContextMenuRequestedEventHandler",
       "04D3FE1D-AB87-42FB-A898-DA241D35B63C",
       {"Invoke"}},
  };
  // The vector is built once and its entries stay in place, so sdkInterface may hand out pointers
  // into it.
  return interfaces;
}

// The vtable slot of a virtual method, read from its member pointer: in the C++ ABI that GCC
// follows (MinGW included), a pointer to a virtual member holds 1 plus the method's byte offset
// in the vtable.
template <class Method> long slotOf(Method method) {
  // Member pointers here are two words, function part then this-adjustment; the assert stops a
  // build where they are some other size.
  static_assert(sizeof(Method) == 2 * sizeof(uintptr_t));
  // The words are copied out with memcpy rather than read through a cast of the member pointer.
  uintptr_t words[2];
  std::memcpy(words, &method, sizeof words);
  // An even first word is a plain function address, so the method is not virtual; -1 never equals
  // a slot from the SDK lists, which start at 3.
  if ((words[0] & 1) == 0) return -1; // not virtual
  // On 64-bit, slot 5 is byte offset 40, the word holds 41, and (41 - 1) / 8 gives 5 back.
  return static_cast<long>((words[0] - 1) / sizeof(void*));
}

// One declared method and the vtable slot the window's header gives it.
struct Declared {
  const char* interfaceName;
  const char* method;
  // -1 when the header declares the method non-virtual.
  long slot;
};

// #Interface and #Method stringize the names so the lookup uses the same spelling as the C++;
// &Interface::Method does not compile if the header lacks the method.
#define DECLARED(Interface, Method)                                                                \
  Declared {                                                                                       \
#Interface, #Method, slotOf(&Interface::Method)                                                \
  }

// Every method the window's header declares.
std::vector<Declared> declaredMethods() {
  // Built fresh on each call and checked one by one by name, so the order of entries does not
  // matter. Inherited methods reached through a later interface, such as
  // ICoreWebView2_4::get_Settings (index 0, slot 3) or ICoreWebView2_11::add_DownloadStarting
  // (index 72, slot 75), are found because that interface's SDK list repeats its base's methods.
  return {
      DECLARED(ICoreWebView2Settings, get_IsScriptEnabled),
      DECLARED(ICoreWebView2Settings, put_IsScriptEnabled),
      DECLARED(ICoreWebView2Settings, get_IsWebMessageEnabled),
      DECLARED(ICoreWebView2Settings, put_IsWebMessageEnabled),
      DECLARED(ICoreWebView2Settings, get_AreDefaultScriptDialogsEnabled),
      DECLARED(ICoreWebView2Settings, put_AreDefaultScriptDialogsEnabled),
      DECLARED(ICoreWebView2Settings, get_IsStatusBarEnabled),
      DECLARED(ICoreWebView2Settings, put_IsStatusBarEnabled),
      DECLARED(ICoreWebView2Settings, get_AreDevToolsEnabled),
      DECLARED(ICoreWebView2Settings, put_AreDevToolsEnabled),
      DECLARED(ICoreWebView2WebMessageReceivedEventArgs, get_Source),
      DECLARED(ICoreWebView2WebMessageReceivedEventArgs, get_WebMessageAsJson),
      DECLARED(ICoreWebView2WebMessageReceivedEventArgs, TryGetWebMessageAsString),
      DECLARED(ICoreWebView2WebResourceRequest, get_Uri),
      DECLARED(ICoreWebView2WebResourceRequestedEventArgs, get_Request),
      DECLARED(ICoreWebView2WebResourceRequestedEventArgs, get_Response),
      DECLARED(ICoreWebView2WebResourceRequestedEventArgs, put_Response),
      DECLARED(ICoreWebView2WebResourceRequestedEventArgs, GetDeferral),
      DECLARED(ICoreWebView2WebResourceRequestedEventArgs, get_ResourceContext),
      DECLARED(ICoreWebView2ProcessFailedEventArgs, get_ProcessFailedKind),
      DECLARED(ICoreWebView2NewWindowRequestedEventArgs, get_Uri),
      DECLARED(ICoreWebView2NewWindowRequestedEventArgs, put_NewWindow),
      DECLARED(ICoreWebView2NewWindowRequestedEventArgs, get_NewWindow),
      DECLARED(ICoreWebView2NewWindowRequestedEventArgs, put_Handled),
      DECLARED(ICoreWebView2AcceleratorKeyPressedEventArgs, get_KeyEventKind),
      DECLARED(ICoreWebView2AcceleratorKeyPressedEventArgs, get_VirtualKey),
      DECLARED(ICoreWebView2AcceleratorKeyPressedEventArgs, get_KeyEventLParam),
      DECLARED(ICoreWebView2AcceleratorKeyPressedEventArgs, get_PhysicalKeyStatus),
      DECLARED(ICoreWebView2AcceleratorKeyPressedEventArgs, get_Handled),
      DECLARED(ICoreWebView2AcceleratorKeyPressedEventArgs, put_Handled),
      DECLARED(ICoreWebView2NewWindowRequestedEventHandler, Invoke),
      DECLARED(ICoreWebView2AcceleratorKeyPressedEventHandler, Invoke),
      DECLARED(ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler, Invoke),
      DECLARED(ICoreWebView2CreateCoreWebView2ControllerCompletedHandler, Invoke),
      DECLARED(ICoreWebView2WebMessageReceivedEventHandler, Invoke),
      DECLARED(ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler, Invoke),
      DECLARED(ICoreWebView2ExecuteScriptCompletedHandler, Invoke),
      DECLARED(ICoreWebView2WebResourceRequestedEventHandler, Invoke),
      DECLARED(ICoreWebView2ProcessFailedEventHandler, Invoke),
      DECLARED(ICoreWebView2Environment, CreateCoreWebView2Controller),
      DECLARED(ICoreWebView2Environment, CreateWebResourceResponse),
      DECLARED(ICoreWebView2Controller, get_IsVisible),
      DECLARED(ICoreWebView2Controller, put_IsVisible),
      DECLARED(ICoreWebView2Controller, get_Bounds),
      DECLARED(ICoreWebView2Controller, put_Bounds),
      DECLARED(ICoreWebView2Controller, get_ZoomFactor),
      DECLARED(ICoreWebView2Controller, put_ZoomFactor),
      DECLARED(ICoreWebView2Controller, add_ZoomFactorChanged),
      DECLARED(ICoreWebView2Controller, remove_ZoomFactorChanged),
      DECLARED(ICoreWebView2Controller, SetBoundsAndZoomFactor),
      DECLARED(ICoreWebView2Controller, MoveFocus),
      DECLARED(ICoreWebView2Controller, add_MoveFocusRequested),
      DECLARED(ICoreWebView2Controller, remove_MoveFocusRequested),
      DECLARED(ICoreWebView2Controller, add_GotFocus),
      DECLARED(ICoreWebView2Controller, remove_GotFocus),
      DECLARED(ICoreWebView2Controller, add_LostFocus),
      DECLARED(ICoreWebView2Controller, remove_LostFocus),
      DECLARED(ICoreWebView2Controller, add_AcceleratorKeyPressed),
      DECLARED(ICoreWebView2Controller, remove_AcceleratorKeyPressed),
      DECLARED(ICoreWebView2Controller, get_ParentWindow),
      DECLARED(ICoreWebView2Controller, put_ParentWindow),
      DECLARED(ICoreWebView2Controller, NotifyParentWindowPositionChanged),
      DECLARED(ICoreWebView2Controller, Close),
      DECLARED(ICoreWebView2Controller, get_CoreWebView2),
      DECLARED(ICoreWebView2Controller2, Close),
      DECLARED(ICoreWebView2Controller2, get_DefaultBackgroundColor),
      DECLARED(ICoreWebView2Controller2, put_DefaultBackgroundColor),
      DECLARED(ICoreWebView2, get_Settings),
      DECLARED(ICoreWebView2, get_Source),
      DECLARED(ICoreWebView2, Navigate),
      DECLARED(ICoreWebView2, NavigateToString),
      DECLARED(ICoreWebView2, add_NavigationStarting),
      DECLARED(ICoreWebView2, remove_NavigationStarting),
      DECLARED(ICoreWebView2, add_ContentLoading),
      DECLARED(ICoreWebView2, remove_ContentLoading),
      DECLARED(ICoreWebView2, add_SourceChanged),
      DECLARED(ICoreWebView2, remove_SourceChanged),
      DECLARED(ICoreWebView2, add_HistoryChanged),
      DECLARED(ICoreWebView2, remove_HistoryChanged),
      DECLARED(ICoreWebView2, add_NavigationCompleted),
      DECLARED(ICoreWebView2, remove_NavigationCompleted),
      DECLARED(ICoreWebView2, add_FrameNavigationStarting),
      DECLARED(ICoreWebView2, remove_FrameNavigationStarting),
      DECLARED(ICoreWebView2, add_FrameNavigationCompleted),
      DECLARED(ICoreWebView2, remove_FrameNavigationCompleted),
      DECLARED(ICoreWebView2, add_ScriptDialogOpening),
      DECLARED(ICoreWebView2, remove_ScriptDialogOpening),
      DECLARED(ICoreWebView2, add_PermissionRequested),
      DECLARED(ICoreWebView2, remove_PermissionRequested),
      DECLARED(ICoreWebView2, add_ProcessFailed),
      DECLARED(ICoreWebView2, remove_ProcessFailed),
      DECLARED(ICoreWebView2, AddScriptToExecuteOnDocumentCreated),
      DECLARED(ICoreWebView2, RemoveScriptToExecuteOnDocumentCreated),
      DECLARED(ICoreWebView2, ExecuteScript),
      DECLARED(ICoreWebView2, CapturePreview),
      DECLARED(ICoreWebView2, Reload),
      DECLARED(ICoreWebView2, PostWebMessageAsJson),
      DECLARED(ICoreWebView2, PostWebMessageAsString),
      DECLARED(ICoreWebView2, add_WebMessageReceived),
      DECLARED(ICoreWebView2, remove_WebMessageReceived),
      DECLARED(ICoreWebView2, CallDevToolsProtocolMethod),
      DECLARED(ICoreWebView2, get_BrowserProcessId),
      DECLARED(ICoreWebView2, get_CanGoBack),
      DECLARED(ICoreWebView2, get_CanGoForward),
      DECLARED(ICoreWebView2, GoBack),
      DECLARED(ICoreWebView2, GoForward),
      DECLARED(ICoreWebView2, GetDevToolsProtocolEventReceiver),
      DECLARED(ICoreWebView2, Stop),
      DECLARED(ICoreWebView2, add_NewWindowRequested),
      DECLARED(ICoreWebView2, remove_NewWindowRequested),
      DECLARED(ICoreWebView2, add_DocumentTitleChanged),
      DECLARED(ICoreWebView2, remove_DocumentTitleChanged),
      DECLARED(ICoreWebView2, get_DocumentTitle),
      DECLARED(ICoreWebView2, AddHostObjectToScript),
      DECLARED(ICoreWebView2, RemoveHostObjectFromScript),
      DECLARED(ICoreWebView2, OpenDevToolsWindow),
      DECLARED(ICoreWebView2, add_ContainsFullScreenElementChanged),
      DECLARED(ICoreWebView2, remove_ContainsFullScreenElementChanged),
      DECLARED(ICoreWebView2, get_ContainsFullScreenElement),
      DECLARED(ICoreWebView2, add_WebResourceRequested),
      DECLARED(ICoreWebView2, remove_WebResourceRequested),
      DECLARED(ICoreWebView2, AddWebResourceRequestedFilter),
      DECLARED(ICoreWebView2, RemoveWebResourceRequestedFilter),
      DECLARED(ICoreWebView2, add_WindowCloseRequested),
      DECLARED(ICoreWebView2, remove_WindowCloseRequested),
      DECLARED(ICoreWebView2_4, add_WebResourceResponseReceived),
      DECLARED(ICoreWebView2_4, remove_WebResourceResponseReceived),
      DECLARED(ICoreWebView2_4, NavigateWithWebResourceRequest),
      DECLARED(ICoreWebView2_4, add_DOMContentLoaded),
      DECLARED(ICoreWebView2_4, remove_DOMContentLoaded),
      DECLARED(ICoreWebView2_4, get_CookieManager),
      DECLARED(ICoreWebView2_4, get_Environment),
      DECLARED(ICoreWebView2_4, TrySuspend),
      DECLARED(ICoreWebView2_4, Resume),
      DECLARED(ICoreWebView2_4, get_IsSuspended),
      DECLARED(ICoreWebView2_4, SetVirtualHostNameToFolderMapping),
      DECLARED(ICoreWebView2_4, ClearVirtualHostNameToFolderMapping),
      DECLARED(ICoreWebView2_4, add_FrameCreated),
      DECLARED(ICoreWebView2_4, remove_FrameCreated),
      DECLARED(ICoreWebView2_4, add_DownloadStarting),
      DECLARED(ICoreWebView2_4, remove_DownloadStarting),
      DECLARED(ICoreWebView2_4, get_Settings),
      DECLARED(ICoreWebView2_11, add_ClientCertificateRequested),
      DECLARED(ICoreWebView2_11, remove_ClientCertificateRequested),
      DECLARED(ICoreWebView2_11, OpenTaskManagerWindow),
      DECLARED(ICoreWebView2_11, PrintToPdf),
      DECLARED(ICoreWebView2_11, add_IsMutedChanged),
      DECLARED(ICoreWebView2_11, remove_IsMutedChanged),
      DECLARED(ICoreWebView2_11, get_IsMuted),
      DECLARED(ICoreWebView2_11, put_IsMuted),
      DECLARED(ICoreWebView2_11, add_IsDocumentPlayingAudioChanged),
      DECLARED(ICoreWebView2_11, remove_IsDocumentPlayingAudioChanged),
      DECLARED(ICoreWebView2_11, get_IsDocumentPlayingAudio),
      DECLARED(ICoreWebView2_11, add_IsDefaultDownloadDialogOpenChanged),
      DECLARED(ICoreWebView2_11, remove_IsDefaultDownloadDialogOpenChanged),
      DECLARED(ICoreWebView2_11, get_IsDefaultDownloadDialogOpen),
      DECLARED(ICoreWebView2_11, OpenDefaultDownloadDialog),
      DECLARED(ICoreWebView2_11, CloseDefaultDownloadDialog),
      DECLARED(ICoreWebView2_11, get_DefaultDownloadDialogCornerAlignment),
      DECLARED(ICoreWebView2_11, put_DefaultDownloadDialogCornerAlignment),
      DECLARED(ICoreWebView2_11, get_DefaultDownloadDialogMargin),
      DECLARED(ICoreWebView2_11, put_DefaultDownloadDialogMargin),
      DECLARED(ICoreWebView2_11, add_BasicAuthenticationRequested),
      DECLARED(ICoreWebView2_11, remove_BasicAuthenticationRequested),
      DECLARED(ICoreWebView2_11, CallDevToolsProtocolMethodForSession),
      DECLARED(ICoreWebView2_11, add_ContextMenuRequested),
      DECLARED(ICoreWebView2_11, remove_ContextMenuRequested),
      DECLARED(ICoreWebView2_11, add_DownloadStarting),
      DECLARED(ICoreWebView2Environment, get_BrowserVersionString),
      DECLARED(ICoreWebView2Environment, add_NewBrowserVersionAvailable),
      DECLARED(ICoreWebView2Environment, remove_NewBrowserVersionAvailable),
      DECLARED(ICoreWebView2Environment10, CreateWebResourceRequest),
      DECLARED(ICoreWebView2Environment10, CreateCoreWebView2CompositionController),
      DECLARED(ICoreWebView2Environment10, CreateCoreWebView2PointerInfo),
      DECLARED(ICoreWebView2Environment10, GetAutomationProviderForWindow),
      DECLARED(ICoreWebView2Environment10, add_BrowserProcessExited),
      DECLARED(ICoreWebView2Environment10, remove_BrowserProcessExited),
      DECLARED(ICoreWebView2Environment10, CreatePrintSettings),
      DECLARED(ICoreWebView2Environment10, get_UserDataFolder),
      DECLARED(ICoreWebView2Environment10, add_ProcessInfosChanged),
      DECLARED(ICoreWebView2Environment10, remove_ProcessInfosChanged),
      DECLARED(ICoreWebView2Environment10, GetProcessInfos),
      DECLARED(ICoreWebView2Environment10, CreateContextMenuItem),
      DECLARED(ICoreWebView2Environment10, CreateCoreWebView2ControllerOptions),
      DECLARED(ICoreWebView2Environment10, CreateCoreWebView2ControllerWithOptions),
      DECLARED(ICoreWebView2Environment10, CreateWebResourceResponse),
      DECLARED(ICoreWebView2ControllerOptions, get_ProfileName),
      DECLARED(ICoreWebView2ControllerOptions, put_ProfileName),
      DECLARED(ICoreWebView2ControllerOptions, get_IsInPrivateModeEnabled),
      DECLARED(ICoreWebView2ControllerOptions, put_IsInPrivateModeEnabled),
      DECLARED(ICoreWebView2Deferral, Complete),
      DECLARED(ICoreWebView2NavigationStartingEventArgs, get_Uri),
      DECLARED(ICoreWebView2NavigationStartingEventArgs, get_IsUserInitiated),
      DECLARED(ICoreWebView2DownloadOperation, add_BytesReceivedChanged),
      DECLARED(ICoreWebView2DownloadOperation, remove_BytesReceivedChanged),
      DECLARED(ICoreWebView2DownloadOperation, add_EstimatedEndTimeChanged),
      DECLARED(ICoreWebView2DownloadOperation, remove_EstimatedEndTimeChanged),
      DECLARED(ICoreWebView2DownloadOperation, add_StateChanged),
      DECLARED(ICoreWebView2DownloadOperation, remove_StateChanged),
      DECLARED(ICoreWebView2DownloadOperation, get_Uri),
      DECLARED(ICoreWebView2DownloadStartingEventArgs, get_DownloadOperation),
      DECLARED(ICoreWebView2DownloadStartingEventArgs, get_Cancel),
      DECLARED(ICoreWebView2DownloadStartingEventArgs, put_Cancel),
      DECLARED(ICoreWebView2DownloadStartingEventArgs, get_ResultFilePath),
      DECLARED(ICoreWebView2DownloadStartingEventArgs, put_ResultFilePath),
      DECLARED(ICoreWebView2DownloadStartingEventArgs, get_Handled),
      DECLARED(ICoreWebView2DownloadStartingEventArgs, put_Handled),
      DECLARED(ICoreWebView2DownloadStartingEventArgs, GetDeferral),
      DECLARED(ICoreWebView2ContextMenuItem, get_Name),
      DECLARED(ICoreWebView2ContextMenuItemCollection, get_Count),
      DECLARED(ICoreWebView2ContextMenuItemCollection, GetValueAtIndex),
      DECLARED(ICoreWebView2ContextMenuItemCollection, RemoveValueAtIndex),
      DECLARED(ICoreWebView2ContextMenuTarget, get_Kind),
      DECLARED(ICoreWebView2ContextMenuTarget, get_IsEditable),
      DECLARED(ICoreWebView2ContextMenuTarget, get_IsRequestedForMainFrame),
      DECLARED(ICoreWebView2ContextMenuTarget, get_PageUri),
      DECLARED(ICoreWebView2ContextMenuTarget, get_FrameUri),
      DECLARED(ICoreWebView2ContextMenuTarget, get_HasLinkUri),
      DECLARED(ICoreWebView2ContextMenuTarget, get_LinkUri),
      DECLARED(ICoreWebView2ContextMenuTarget, get_HasLinkText),
      DECLARED(ICoreWebView2ContextMenuTarget, get_LinkText),
      DECLARED(ICoreWebView2ContextMenuTarget, get_HasSourceUri),
      DECLARED(ICoreWebView2ContextMenuTarget, get_SourceUri),
      DECLARED(ICoreWebView2ContextMenuRequestedEventArgs, get_MenuItems),
      DECLARED(ICoreWebView2ContextMenuRequestedEventArgs, get_ContextMenuTarget),
      DECLARED(ICoreWebView2NavigationStartingEventHandler, Invoke),
      DECLARED(ICoreWebView2DownloadStartingEventHandler, Invoke),
      DECLARED(ICoreWebView2ContextMenuRequestedEventHandler, Invoke),
  };
}

// The interface ids the window's header carries, by interface.
struct DeclaredId {
  // Must match an SdkInterface name exactly; EveryDeclaredIdIsTheSdks asserts the lookup succeeds.
  const char* interfaceName;
  // A reference to the header's constant, so the comparison reads the header's own bytes.
  const GUID& iid;
};
// The header's ids, paired with the SDK names, in the same count as sdkInterfaces
// (EveryDeclaredIdIsTheSdks asserts equal sizes).
const std::vector<DeclaredId>& declaredIds() {
  // Built once on first call, like the SDK list.
  static const std::vector<DeclaredId> ids = {
      {"ICoreWebView2Settings", kIidSettings},
      {"ICoreWebView2WebMessageReceivedEventArgs", kIidWebMessageReceivedArgs},
      {"ICoreWebView2WebResourceRequest", kIidWebResourceRequest},
      {"ICoreWebView2WebResourceRequestedEventArgs", kIidWebResourceRequestedArgs},
      {"ICoreWebView2ProcessFailedEventArgs", kIidProcessFailedArgs},
      {"ICoreWebView2NewWindowRequestedEventArgs", kIidNewWindowRequestedArgs},
      {"ICoreWebView2AcceleratorKeyPressedEventArgs", kIidAcceleratorKeyPressedArgs},
      {"ICoreWebView2NewWindowRequestedEventHandler", kIidNewWindowRequested},
      {"ICoreWebView2AcceleratorKeyPressedEventHandler", kIidAcceleratorKeyPressed},
      {"ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler", kIidEnvironmentCompleted},
      {"ICoreWebView2CreateCoreWebView2ControllerCompletedHandler", kIidControllerCompleted},
      {"ICoreWebView2WebMessageReceivedEventHandler", kIidWebMessageReceived},
      {"ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler", kIidAddScriptCompleted},
      {"ICoreWebView2ExecuteScriptCompletedHandler", kIidExecuteScriptCompleted},
      {"ICoreWebView2WebResourceRequestedEventHandler", kIidWebResourceRequested},
      {"ICoreWebView2ProcessFailedEventHandler", kIidProcessFailed},
      {"ICoreWebView2Environment", kIidEnvironment},
      {"ICoreWebView2Controller", kIidController},
      {"ICoreWebView2Controller2", kIidController2},
      {"ICoreWebView2", kIidCoreWebView2},
      {"ICoreWebView2_4", kIidCoreWebView2_4},
      {"ICoreWebView2_11", kIidCoreWebView2_11},
      {"ICoreWebView2Environment10", kIidEnvironment10},
      {"ICoreWebView2ControllerOptions", kIidControllerOptions},
      {"ICoreWebView2Deferral", kIidDeferral},
      {"ICoreWebView2NavigationStartingEventArgs", kIidNavigationStartingArgs},
      {"ICoreWebView2DownloadOperation", kIidDownloadOperation},
      {"ICoreWebView2DownloadStartingEventArgs", kIidDownloadStartingArgs},
      {"ICoreWebView2ContextMenuItem", kIidContextMenuItem},
      {"ICoreWebView2ContextMenuItemCollection", kIidContextMenuItemCollection},
      {"ICoreWebView2ContextMenuTarget", kIidContextMenuTarget},
      {"ICoreWebView2ContextMenuRequestedEventArgs", kIidContextMenuRequestedArgs},
      {"ICoreWebView2NavigationStartingEventHandler", kIidNavigationStarting},
      {"ICoreWebView2DownloadStartingEventHandler", kIidDownloadStarting},
      {"ICoreWebView2ContextMenuRequestedEventHandler", kIidContextMenuRequested},
  };
  // A reference to the static vector.
  return ids;
}

// Writes a GUID in the SDK text form: Data1 as 8 hex digits, Data2 and Data3 as 4, then the eight
// Data4 bytes as two digits each with a dash after the second.
std::string guidText(const GUID& id) {
  // 36 characters plus the terminating NUL fit in 40.
  char text[40];
  // Uppercase %X matches the SdkInterface ids; Data1 is cast to unsigned long to match %lX.
  std::snprintf(text, sizeof text, "%08lX-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                static_cast<unsigned long>(id.Data1), id.Data2, id.Data3, id.Data4[0], id.Data4[1],
                id.Data4[2], id.Data4[3], id.Data4[4], id.Data4[5], id.Data4[6], id.Data4[7]);
  // The character array becomes a std::string up to its NUL.
  return text;
}

// A linear search by name: the first entry that matches, or null when none does.
const SdkInterface* sdkInterface(const std::string& name) {
  for (const SdkInterface& entry : sdkInterfaces()) {
    // Compares the std::string with the const char* by contents, not by pointer.
    if (name == entry.name) return &entry;
  }
  // Null makes the callers' ASSERT_NE fail for that interface name.
  return nullptr;
}

// For each declared method, looks up its interface's SDK list, finds the method's position and
// checks that the header puts it at 3 plus that position.
TEST(WebView2Abi, EveryDeclaredMethodSitsInTheSdksSlot) {
  for (const Declared& declared : declaredMethods()) {
    // Names the interface and method in the failure output, since the loop covers every declared
    // method.
    SCOPED_TRACE(std::string(declared.interfaceName) + "::" + declared.method);
    const SdkInterface* sdk = sdkInterface(declared.interfaceName);
    // ASSERT returns from the test, so a failing lookup also stops the check of the methods listed
    // after it.
    ASSERT_NE(sdk, nullptr);
    // -1 stands for not found, the same value slotOf gives for a non-virtual method.
    long expected = -1;
    // The whole list is scanned; if a name appeared twice the later position would win.
    for (size_t at = 0; at < sdk->methods.size(); ++at) {
      // QueryInterface, AddRef and Release hold slots 0 to 2: ICoreWebView2Controller2::Close is
      // index 21, so slot 24.
      if (std::string(sdk->methods[at]) == declared.method) expected = 3 + static_cast<long>(at);
    }
    // The method name is not in the SDK list for this interface, so no slot can be compared.
    ASSERT_NE(expected, -1) << "the SDK declares no such method";
    // A method declared out of place, or not virtual (slot -1), fails here with both numbers
    // shown.
    EXPECT_EQ(declared.slot, expected);
  }
}

// The header and the SDK list must cover the same interfaces, and each header id printed as text
// must equal the SDK's.
TEST(WebView2Abi, EveryDeclaredIdIsTheSdks) {
  // Equal sizes catch an interface added to one list without the other.
  ASSERT_EQ(declaredIds().size(), sdkInterfaces().size());
  for (const DeclaredId& declared : declaredIds()) {
    // Names the interface in the failure output.
    SCOPED_TRACE(declared.interfaceName);
    const SdkInterface* sdk = sdkInterface(declared.interfaceName);
    // A header id for an interface the SDK list does not name fails here.
    ASSERT_NE(sdk, nullptr);
    // Compared as uppercase text, the form guidText prints and the SDK entries use.
    EXPECT_EQ(guidText(declared.iid), sdk->iid);
  }
}

// The slot reading itself, on an interface of known shape: a method moved in the declaration is
// seen as moved.
struct Shifted : IUnknown {
  // Follows IUnknown's three methods, so slotOf must read 3 for it.
  virtual HRESULT STDMETHODCALLTYPE first() = 0;
  // Declared after first, so its slot must be 4.
  virtual HRESULT STDMETHODCALLTYPE second() = 0;
};
// Checks slotOf itself on slots whose values follow from declaration order, so the ABI tests above
// rest on a reading known to work.
TEST(WebView2Abi, SlotsAreReadFromTheDeclarationOrder) {
  // QueryInterface takes slot 0, so AddRef is 1 and Release 2.
  EXPECT_EQ(slotOf(&IUnknown::AddRef), 1);
  EXPECT_EQ(slotOf(&IUnknown::Release), 2);
  // A method of a type derived from IUnknown starts at slot 3, as the SDK lists assume.
  EXPECT_EQ(slotOf(&Shifted::first), 3);
  EXPECT_EQ(slotOf(&Shifted::second), 4);
}

} // namespace
} // namespace norla::platform::webview2
