// Page assembly: the viewer's converter, the document and error pages, and the page template
// that carries the stylesheet and the two page scripts.
#include "page/page.h"

#include "page/assets.h"

#include <array>
#include <charconv>

namespace norla::page {

bool darkMode = false;
double pageZoom = 1;

// Fenced code is written plain until the highlighter's fence renderer is plugged in here.
const markdown::Converter markdownConverter{
    .options = {.tables = true,
                .strikethrough = true,
                .extendedAutolinks = true,
                .taskLists = true,
                .typographer = true,
                .headingIds = true},
    .renderFence = {},
};

namespace {

// "%.4f" without the C library's locale: to_chars always writes a point and rounds a tie to the
// even digit, as printf does.
void appendZoom(double zoom, std::string& out) {
  std::array<char, 400> buffer{}; // wide enough for the largest double in fixed notation
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), zoom,
                              std::chars_format::fixed, 4);
  out.append(buffer.data(), result.ptr);
}

} // namespace

std::string renderMarkdown(std::string_view text) {
  std::string body;
  if (auto error = markdownConverter.convert(text, body)) {
    return renderError("Render error: " + error->message);
  }
  return wrap(body);
}

std::string renderError(std::string_view message) {
  std::string body = "<h1>norla</h1><p><code>";
  for (char c : message) {
    switch (c) {
    case '&': body.append("&amp;"); break;
    case '\'': body.append("&#39;"); break;
    case '<': body.append("&lt;"); break;
    case '>': body.append("&gt;"); break;
    case '"': body.append("&#34;"); break;
    default: body.push_back(c);
    }
  }
  body.append("</code></p>");
  return wrap(body);
}

std::string wrap(std::string_view body) {
  constexpr std::string_view head = "<!doctype html><html><head><meta charset=\"utf-8\">"
                                    "<meta name=\"color-scheme\" content=\"light dark\"><style>";
  constexpr std::string_view bodyOpen = "</style></head><body class=\"";
  constexpr std::string_view zoomOpen = "\" data-zoom=\"";
  constexpr std::string_view zoomClose = "\">";
  constexpr std::string_view scriptOpen = "<script>";
  constexpr std::string_view tail = "</script></body></html>";

  std::string page;
  page.reserve(head.size() + pageStyle.size() + 64 + body.size() + zoomScript.size() +
               resizeScript.size() + tail.size());
  page.append(head);
  page.append(pageStyle);
  page.append(bodyOpen);
  page.append(darkMode ? "markdown-body dark" : "markdown-body");
  page.append(zoomOpen);
  appendZoom(pageZoom, page);
  page.append(zoomClose);
  page.append(body);
  page.append(scriptOpen);
  page.append(zoomScript);
  page.append(resizeScript);
  page.append(tail);
  return page;
}

} // namespace norla::page
