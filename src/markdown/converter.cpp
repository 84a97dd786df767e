// The converter's entry: block pass, then the writer, which runs the inline
// pass leaf by leaf.
#include "markdown/converter.h"

#include "markdown/blocks.h"
#include "markdown/escape.h"
#include "markdown/html_writer.h"

#include <cstring>
#include <new>
#include <string>

namespace norla::markdown {

std::optional<ConvertError> Converter::convert(std::string_view input, std::string& out) const {
  // Converting holds a few records per block and per inline item besides the
  // output: a document too large for the memory at hand fails as a whole.
  try {
    // NUL bytes become U+FFFD everywhere, raw HTML included; most documents have none.
    const std::string_view original = input;
    std::string replaced;
    if (std::memchr(input.data(), '\0', input.size()) != nullptr) {
      replaced.reserve(input.size() + 16);
      for (const char c : input) {
        if (c == '\0')
          replaced.append("\xEF\xBF\xBD");
        else
          replaced.push_back(c);
      }
      input = replaced;
      // The conversion reads only the copy from here on.
      if (inputDone) inputDone(original.size());
    }
    out.reserve(out.size() + input.size() + input.size() / 4);
    ReferenceMap refs;
    refs.limitExpansion(input.size());
    const BlockTree doc = parseBlocks(input, options, refs);
    return writeHtml(doc, refs, *this, out, replaced.empty());
  } catch (const std::bad_alloc&) {
    return ConvertError{"not enough memory to convert the document (" +
                        std::to_string(input.size()) + " bytes)"};
  }
}

void writePlainCodeBlock(const FencedCode& block, std::string& out) {
  const std::string_view word = block.info.substr(0, block.info.find(' '));
  if (word.empty()) {
    out.append("<pre><code>");
  } else {
    std::string unescaped;
    unescapeText(word, unescaped);
    out.append("<pre><code class=\"language-");
    escapeHtml(unescaped, out);
    out.append("\">");
  }
  escapeHtml(block.content, out);
  out.append("</code></pre>\n");
}

} // namespace norla::markdown
