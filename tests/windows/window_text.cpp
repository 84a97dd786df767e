// Prints the visible top-level windows titled as the first argument, under the same Windows
// session (Wine prefix), with the text of each of their controls: one line for the window
// ("window <class> <title>"), then one line per control ("control <class> <text>", line breaks in
// a text shown as \n; a list box's is followed by "listbox shown|hidden COUNT" and one line
// "item <text>" per row), and "foreground" when that window is the one that takes the keyboard.
// Exits with 0 when such a window exists and 2 when none does. The message-box check reads what a
// box really shows through it, and waits until the box takes the keys before it presses one.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <cstdio>
#include <string>
#include <vector>
#include <windows.h>

namespace {

std::string utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                 nullptr, nullptr);
  std::string text(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size,
                      nullptr, nullptr);
  return text;
}

std::wstring textOf(HWND window) {
  int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  int got = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(got < 0 ? 0 : got));
  return text;
}

std::wstring classOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

std::string oneLine(const std::wstring& text) {
  std::string line;
  for (char c : utf8(text)) {
    if (c == '\r') continue;
    if (c == '\n')
      line += "\\n";
    else
      line.push_back(c);
  }
  return line;
}

struct Search {
  std::wstring title;
  std::vector<HWND> found;
};

BOOL CALLBACK visitTopLevel(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  if (IsWindowVisible(window) && textOf(window) == search->title) search->found.push_back(window);
  return TRUE;
}

// A list box's rows: whether it is shown and how many rows it has, then one line per row.
void printListBox(HWND list) {
  const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  std::printf("listbox %s %ld\n", IsWindowVisible(list) ? "shown" : "hidden",
              static_cast<long>(count < 0 ? 0 : count));
  for (LRESULT row = 0; row < count; ++row) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
    std::wstring text(static_cast<size_t>(length < 0 ? 0 : length) + 1, L'\0');
    const LRESULT got = SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(row),
                                     reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(got < 0 ? 0 : got));
    std::printf("item %s\n", oneLine(text).c_str());
  }
}

BOOL CALLBACK printControl(HWND control, LPARAM) {
  const std::wstring type = classOf(control);
  std::printf("control %s %s\n", utf8(type).c_str(), oneLine(textOf(control)).c_str());
  if (lstrcmpiW(type.c_str(), L"ListBox") == 0) printListBox(control);
  return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_text TITLE\n");
    return 64;
  }
  Search search{argv[1], {}};
  EnumWindows(&visitTopLevel, reinterpret_cast<LPARAM>(&search));
  for (HWND window : search.found) {
    std::printf("window %s %s\n", utf8(classOf(window)).c_str(), oneLine(textOf(window)).c_str());
    EnumChildWindows(window, &printControl, 0);
    if (GetForegroundWindow() == window) std::printf("foreground\n");
  }
  std::fflush(stdout);
  return search.found.empty() ? 2 : 0;
}
