// Page assembly: the one complete HTML page that the window shows, built from
// the document (renderMarkdown) or a message (renderError).
#pragma once

#include "markdown/converter.h"

#include <functional>
#include <string>
#include <string_view>

namespace norla::page {

// Set once by main before the page is built; read by wrap.
extern bool darkMode;
extern double pageZoom;

// The viewer's converter: every extension on, fenced code highlighted. Built
// before main runs and never changed.
extern const markdown::Converter markdownConverter;

// `inputDone`, when given, is told as the conversion goes how many leading bytes of `text` it
// will not read again (see markdown::Converter::inputDone).
std::string renderMarkdown(std::string_view text,
                           const std::function<void(size_t)>& inputDone = {});
std::string renderError(std::string_view message);
std::string wrap(std::string_view body);

// The page around the body, in two parts: wrap(body) is pageStart() + body +
// pageEnd(). For writing a page whose body is streamed.
std::string pageStart();
std::string pageEnd();

} // namespace norla::page
