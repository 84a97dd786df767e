// Fuzz target: the fence attribute list. The input is an info string; its attribute list is
// read, turned into a block layout, and a short block is written with that layout.
#include "fuzz_checks.h"
#include "highlight/fence_attributes.h"
#include "highlight/formatter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace norla::highlight;
  namespace fuzz = norla::fuzz;
  const std::string_view info(reinterpret_cast<const char*>(data), size);

  const auto list = parseFenceAttributes(info);
  if (!list) return 0;
  if (info.find('{') == std::string_view::npos || info.front() == '{') {
    fuzz::fail("a list read from an info string with no '{' after its start");
  }
  const bool off = highlightingOff(*list);
  if (off != (findAttribute(*list, "nohl") != nullptr)) fuzz::fail("nohl found and not found");

  const BlockFormat format = blockFormatFromAttributes(*list);
  const auto byFirst = [](const LineRange& a, const LineRange& b) { return a.first < b.first; };
  if (!std::is_sorted(format.highlightedRanges.begin(), format.highlightedRanges.end(), byFirst)) {
    fuzz::fail("highlighted ranges out of order");
  }

  // Three lines, the last without a line break, written the way a fence would be.
  const Token tokens[] = {{TokenType::Keyword, "if x:\n"},
                          {TokenType::Text, "  "},
                          {TokenType::LiteralString, "'<y>'\n"},
                          {TokenType::Comment, "# end"}};
  std::string out;
  formatHighlighted(tokens, format, out);
  fuzz::checkOwnMarkup(out);
  return 0;
}
