// Page assembly: the viewer's converter, the document and error pages, and the page template
// that carries the stylesheet and the two page scripts.
#include "page/page.h"

#include "page/assets.h"
#include "page/code_fence.h"

#include <array>
#include <charconv>
#include <new>

namespace norla::page {

bool darkMode = false;
double pageZoom = 1;

// The viewer's profile: every extension on, fenced code highlighted with class-based markup.
const markdown::Converter markdownConverter{
    .options = markdown::kViewerOptions,
    .renderFence = renderCodeFence,
    .drain = {},
    .inputDone = {},
    .headingWritten = {},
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

namespace {

// The page's bytes around its body, with room for the zoom factor.
size_t templateBytes() {
  return pageStyle.size() + 256 + zoomScript.size() + resizeScript.size();
}

// The twelve pieces of the page: the first seven before the body, the last four after it.
void appendPageStart(std::string& page) {
  page.append("<!doctype html><html><head><meta charset=\"utf-8\">"
              "<meta name=\"color-scheme\" content=\"light dark\"><style>");
  page.append(pageStyle);
  page.append("</style></head><body class=\"");
  page.append(darkMode ? "markdown-body dark" : "markdown-body");
  page.append("\" data-zoom=\"");
  appendZoom(pageZoom, page);
  page.append("\">");
}

void appendPageEnd(std::string& page) {
  page.append("<script>");
  page.append(zoomScript);
  page.append(resizeScript);
  page.append("</script></body></html>");
}

} // namespace

std::string renderMarkdown(std::string_view text, const std::function<void(size_t)>& inputDone,
                           std::vector<DocumentHeading>* headings) {
  // The body is converted straight into the page, which is reserved by an estimate so that it
  // is neither held twice nor copied as it grows: highlighted markup runs to about two and a half
  // times its source. Capacity that is never written costs address space, not memory.
  std::string page;
  try {
    page.reserve(templateBytes() + 3 * text.size());
  } catch (const std::bad_alloc&) {
    // Without the room the page grows as it is written; the conversion reports running out.
  }
  appendPageStart(page);
  markdown::Converter converter = markdownConverter;
  converter.inputDone = inputDone;
  if (headings != nullptr) {
    headings->clear();
    converter.headingWritten = [headings](const markdown::Heading& heading) {
      headings->push_back({heading.level, std::string(heading.text), std::string(heading.id)});
    };
  }
  if (auto error = converter.convert(text, page)) {
    page = {};
    if (headings != nullptr) *headings = {};
    return renderError("Render error: " + error->message);
  }
  appendPageEnd(page);
  return page;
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
  std::string page;
  page.reserve(templateBytes() + body.size());
  appendPageStart(page);
  page.append(body);
  appendPageEnd(page);
  return page;
}

std::string pageStart() {
  std::string page;
  appendPageStart(page);
  return page;
}

std::string pageEnd() {
  std::string page;
  appendPageEnd(page);
  return page;
}

} // namespace norla::page
