// Page assembly: the one complete HTML page that the window shows, built from
// the document (renderMarkdown) or a message (renderError).
#pragma once

#include "markdown/converter.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace norla::page {

// Set once by main before the page is built; read by wrap.
extern bool darkMode;
extern double pageZoom;

// The viewer's converter: every extension on, fenced code highlighted. Built
// before main runs and never changed.
extern const markdown::Converter markdownConverter;

// A heading of the document: its level, the text the reader sees and its id in the page.
struct DocumentHeading {
  int level = 1;
  std::string text;
  std::string id;
};

// `inputDone`, when given, is told as the conversion goes how many leading bytes of `text` it
// will not read again (see markdown::Converter::inputDone). `headings`, when given, receives the
// document's headings in order; it is left empty when the conversion fails, as the page is then
// the error page.
std::string renderMarkdown(std::string_view text, const std::function<void(size_t)>& inputDone = {},
                           std::vector<DocumentHeading>* headings = nullptr);
std::string renderError(std::string_view message);
std::string wrap(std::string_view body);

// The page around the body, in two parts: wrap(body) is pageStart() + body +
// pageEnd(). For writing a page whose body is streamed.
std::string pageStart();
std::string pageEnd();

} // namespace norla::page
