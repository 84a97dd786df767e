/*
 * Shows the document's headings beside the page using three child controls of the parent window: a
 * title, an owner-drawn list box and a label for an outline with no headings. setOutline refills
 * the list from the stored headings. show picks which controls are visible and where the keyboard
 * goes, and layout places them at the dragged width and returns the rest of the client area for
 * the page. The parent forwards its messages to handle, which measures and draws rows, turns keys
 * and clicks into the Actions callbacks and drags the handle strip.
 */
#include "platform/win32/outline_panel.h"

#include "platform/dpi_pixels.h"
#include "platform/win32/windows_text.h"

#include <algorithm>
#include <utility>
#include <windowsx.h>

namespace norla::platform {
namespace {

// The list box's control id among the window's children.
constexpr int kListId = 0x4f4c;
// Sizes at 96 DPI: the narrowest panel and the narrowest page beside it, the handle between them,
// the title's height, a row's padding and each level's indent.
constexpr int kNarrowest = 160;
// layout keeps at least kNarrowestPage plus kHandle for the page, unless that would push the panel
// below kNarrowest, which always wins.
constexpr int kNarrowestPage = 200;
constexpr int kHandle = 5;
constexpr int kTitleHeight = 28;
constexpr int kRowPadding = 6;
constexpr int kIndentPerLevel = 16;
constexpr int kTextMargin = 8;

int at(int pixels, UINT dpi) {
  return pixelsAtDpi(pixels, kBaseDpi, dpi);
}

// Controls start at zero size and without WS_VISIBLE; layout and show give them a place and make
// them appear. For a child window the HMENU argument carries its control id, and the stock font
// set here is the one rowHeight measures.
HWND child(HWND parent, const wchar_t* type, const wchar_t* text, DWORD style, int id = 0) {
  HWND control = CreateWindowExW(0, type, text, WS_CHILD | style, 0, 0, 0, 0, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
  if (control != nullptr) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
  }
  return control;
}

} // namespace

OutlinePanel::OutlinePanel(HWND parent, Actions actions)
    : parent_(parent), actions_(std::move(actions)) {
  // The title comes just before the list, so that a screen reader names the list by it.
  title_ = child(parent_, L"STATIC", L"Outline", SS_LEFT | SS_CENTERIMAGE);
  // LBS_OWNERDRAWFIXED makes the list send WM_MEASUREITEM and WM_DRAWITEM to the parent, and
  // LBS_WANTKEYBOARDINPUT makes it send WM_VKEYTOITEM, so the parent must pass these to handle.
  // Without LBS_SORT a row's index stays equal to its heading's index in outline_, which draw,
  // jumpToSelected and clicks rely on.
  list_ = child(parent_, L"LISTBOX", L"Outline",
                WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                    LBS_WANTKEYBOARDINPUT | LBS_NOINTEGRALHEIGHT,
                kListId);
  empty_ = child(parent_, L"STATIC", L"This document has no headings.", SS_LEFT);
  dpi_ = GetDpiForWindow(parent_);
  // The list box asked its rows' height while it was being made, before the parent could pass
  // the question here.
  if (list_ != nullptr) SendMessageW(list_, LB_SETITEMHEIGHT, 0, rowHeight());
}

// Measures on the parent's device context with the stock font selected, then puts the old font
// back before releasing the context; a row is the font's height plus the scaled padding.
LPARAM OutlinePanel::rowHeight() const {
  TEXTMETRICW metrics{};
  HDC context = GetDC(parent_);
  HGDIOBJ old = SelectObject(context, GetStockObject(DEFAULT_GUI_FONT));
  GetTextMetricsW(context, &metrics);
  SelectObject(context, old);
  ReleaseDC(parent_, context);
  return metrics.tmHeight + at(kRowPadding, dpi_);
}

void OutlinePanel::setOutline(Outline headings) {
  outline_ = std::move(headings);
  if (list_ == nullptr) return;
  SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list_, LB_RESETCONTENT, 0, 0);
  size_t bytes = 0;
  // Only a reservation hint for LB_INITSTORAGE: each text's size plus its terminator, in two-byte
  // wide characters, so three headings of 10 give 66 bytes.
  for (const OutlineEntry& entry : outline_) bytes += (entry.text.size() + 1) * sizeof(wchar_t);
  SendMessageW(list_, LB_INITSTORAGE, outline_.size(), static_cast<LPARAM>(bytes));
  for (const OutlineEntry& entry : outline_) {
    const std::wstring text = win32::widen(entry.text);
    const LRESULT row =
        SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (row >= 0) SendMessageW(list_, LB_SETITEMDATA, static_cast<WPARAM>(row), entry.level);
  }
  SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
  if (shown_) show(true);
}

void OutlinePanel::show(bool shown) {
  // Read before anything is hidden, because hiding the focused list moves the focus away; it
  // decides whether the keyboard goes back to the page.
  const HWND focus = GetFocus();
  const bool hadKeys = focus != nullptr && focus == list_;
  shown_ = shown;
  const bool empty = outline_.empty();
  ShowWindow(title_, shown ? SW_SHOW : SW_HIDE);
  ShowWindow(list_, shown && !empty ? SW_SHOW : SW_HIDE);
  ShowWindow(empty_, shown && empty ? SW_SHOW : SW_HIDE);
  if (actions_.relayout) actions_.relayout();
  if (shown && !empty) {
    // With no current row, the first one is selected so that the keyboard has a row to start from.
    if (SendMessageW(list_, LB_GETCURSEL, 0, 0) == LB_ERR) SendMessageW(list_, LB_SETCURSEL, 0, 0);
    SetFocus(list_);
  } else if (!shown && hadKeys && actions_.focusPage) {
    actions_.focusPage();
  }
}

RECT OutlinePanel::layout(RECT client, UINT dpi) {
  dpi_ = dpi;
  if (!shown_) {
    handle_ = RECT{};
    return client;
  }
  const auto height = static_cast<int>(client.bottom - client.top);
  const auto clientWidth = static_cast<int>(client.right - client.left);
  // At 96 DPI, a client 1000 wide gives widest = max(160, 1000 - 205) = 795, so a width_ of 240
  // stays 240, the handle spans 240 to 245 and the page starts at 245. At 300 wide, widest =
  // max(160, 95) = 160 and the panel is 160 whatever was dragged.
  const int widest = std::max(at(kNarrowest, dpi), clientWidth - at(kNarrowestPage + kHandle, dpi));
  const int width = std::clamp(at(width_, dpi), at(kNarrowest, dpi), widest);
  const int title = at(kTitleHeight, dpi);
  const int margin = at(kTextMargin, dpi);
  MoveWindow(title_, client.left + margin, client.top, width - margin, title, TRUE);
  MoveWindow(list_, client.left, client.top + title, width, std::max(0, height - title), TRUE);
  MoveWindow(empty_, client.left + margin, client.top + title, width - margin,
             std::max(0, height - title), TRUE);
  handle_ =
      RECT{client.left + width, client.top, client.left + width + at(kHandle, dpi), client.bottom};
  // The strip between panel and page belongs to no child control, so the parent is made to repaint
  // it at its new place.
  InvalidateRect(parent_, &handle_, TRUE);
  RECT page = client;
  page.left = handle_.right;
  return page;
}

void OutlinePanel::jumpToSelected() {
  const LRESULT row = SendMessageW(list_, LB_GETCURSEL, 0, 0);
  if (row < 0 || static_cast<size_t>(row) >= outline_.size()) return;
  if (actions_.jump) actions_.jump(outline_[static_cast<size_t>(row)].id);
}

// Rows are drawn with the system's list colours, each set in by its level.
void OutlinePanel::draw(const DRAWITEMSTRUCT& item) {
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (item.itemID != static_cast<UINT>(-1) && item.itemID < outline_.size()) {
    const OutlineEntry& entry = outline_[item.itemID];
    const std::wstring text = win32::widen(entry.text);
    RECT place = item.rcItem;
    // Level 1 starts at the text margin and each deeper level adds 16 at 96 DPI, so level 3 starts
    // 8 + 2 × 16 = 40 pixels in.
    place.left += at(kTextMargin + (entry.level - 1) * kIndentPerLevel, dpi_);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &place,
              DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  }
  if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(item.hDC, &item.rcItem);
}

bool OutlinePanel::handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
  case WM_MEASUREITEM: {
    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (measure->CtlID != kListId) return false;
    measure->itemHeight = static_cast<UINT>(rowHeight());
    result = TRUE;
    return true;
  }
  case WM_DRAWITEM: {
    const auto* drawn = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (drawn->CtlID != kListId) return false;
    draw(*drawn);
    result = TRUE;
    return true;
  }
  case WM_VKEYTOITEM:
    if (reinterpret_cast<HWND>(lParam) != list_) return false;
    // For WM_VKEYTOITEM, -2 tells the list box the key is fully handled and -1 lets it do its own
    // action, such as moving by arrow or by first letter.
    switch (LOWORD(wParam)) {
    case VK_RETURN: jumpToSelected(); break;
    case VK_ESCAPE:
      if (actions_.focusPage) actions_.focusPage();
      break;
    case VK_F9:
      if (actions_.toggle) actions_.toggle();
      break;
    default: result = -1; return true; // the list box's own keys: arrows, letters
    }
    result = -2;
    return true;
  case WM_PARENTNOTIFY: {
    // A click on a row jumps, also on the row already selected, which the list box would not
    // report. The list box selects the row itself as the click reaches it.
    if (LOWORD(wParam) != WM_LBUTTONDOWN || !shown_ || outline_.empty()) return false;
    // The click point arrives in the parent's client coordinates and is mapped into the list's
    // coordinates before rows are tested.
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    MapWindowPoints(parent_, list_, &point, 1);
    RECT inside{};
    GetClientRect(list_, &inside);
    if (!PtInRect(&inside, point)) return false;
    const LRESULT hit = SendMessageW(list_, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
    // LB_ITEMFROMPOINT sets the high word when the point lies below the last row; only a hit on an
    // existing heading jumps.
    if (HIWORD(hit) != 0 || LOWORD(hit) >= outline_.size()) return false;
    SendMessageW(list_, LB_SETCURSEL, LOWORD(hit), 0);
    if (actions_.jump) actions_.jump(outline_[LOWORD(hit)].id);
    result = 0;
    return true;
  }
  case WM_SETCURSOR: {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(parent_, &point);
    if (!shown_ || !PtInRect(&handle_, point)) return false;
    SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32644))); // IDC_SIZEWE
    result = TRUE;
    return true;
  }
  case WM_LBUTTONDOWN: {
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (!shown_ || !PtInRect(&handle_, point)) return false;
    dragging_ = true;
    SetCapture(parent_);
    result = 0;
    return true;
  }
  case WM_MOUSEMOVE:
    if (!dragging_) return false;
    // The pointer's x is converted back to the base DPI, so the width keeps its size when the DPI
    // changes later; here only kNarrowest bounds it, and layout clamps the upper end.
    width_ = std::max(kNarrowest, MulDiv(GET_X_LPARAM(lParam), static_cast<int>(kBaseDpi),
                                         static_cast<int>(dpi_)));
    if (actions_.relayout) actions_.relayout();
    result = 0;
    return true;
  case WM_LBUTTONUP:
  case WM_CAPTURECHANGED:
    if (!dragging_) return false;
    dragging_ = false;
    if (message == WM_LBUTTONUP) ReleaseCapture();
    result = 0;
    return true;
  default: return false;
  }
}

} // namespace norla::platform
