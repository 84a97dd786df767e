// The outline panel of the Windows window: the document's headings in a list box at the left of
// the page, indented by level, to jump by. Enter or a click on a row jumps to its heading; a
// letter moves to the next heading starting with it (the list box's own search); Escape gives the
// keyboard back to the page; the handle between panel and page sets the panel's width.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include "platform/outline.h"

#include <functional>
#include <string>
#include <windows.h>

namespace norla::platform {

class OutlinePanel {
public:
  struct Actions {
    std::function<void(const std::string& id)> jump;
    std::function<void()> focusPage;
    std::function<void()> toggle;   // F9 pressed in the panel
    std::function<void()> relayout; // the panel's width changed
  };

  // The panel's controls are children of `parent`, hidden until shown.
  OutlinePanel(HWND parent, Actions actions);
  OutlinePanel(const OutlinePanel&) = delete;
  OutlinePanel& operator=(const OutlinePanel&) = delete;

  void setOutline(Outline headings);
  bool isShown() const { return shown_; }
  // Shows the panel with the keyboard in its list, or hides it.
  void show(bool shown);
  // Places the panel at the left of `client` and returns what is left for the page.
  RECT layout(RECT client, UINT dpi);

  // The parent's messages that concern the panel: drawing and measuring its rows, its
  // notifications, its keys and dragging the handle. True when handled, with `result` set.
  bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
  void jumpToSelected();
  LPARAM rowHeight() const;
  void draw(const DRAWITEMSTRUCT& item);

  HWND parent_;
  Actions actions_;
  HWND title_ = nullptr;
  HWND list_ = nullptr;
  HWND empty_ = nullptr;
  Outline outline_;
  bool shown_ = false;
  // The panel's width at 96 DPI, as the reader last dragged it.
  int width_ = 240;
  // The handle's place in the parent while the panel is shown, and whether it is being dragged.
  RECT handle_{};
  bool dragging_ = false;
  UINT dpi_ = 96;
};

} // namespace norla::platform
