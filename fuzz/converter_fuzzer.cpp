// Fuzz target: the Markdown converter. The first byte picks the profile: bits 0-5 switch the
// extensions (tables, strikethrough, extended autolinks, task lists, typographer, heading ids),
// bit 6 hands fenced code to the viewer's highlighting hook, bit 7 also converts with a drain
// that takes the output away between blocks. The rest of the input is the document.
#include "fuzz_checks.h"
#include "markdown/converter.h"
#include "page/page.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace norla;
  if (size == 0) return 0;
  const unsigned profile = data[0];
  const std::string_view document(reinterpret_cast<const char*>(data) + 1, size - 1);

  markdown::Converter converter;
  converter.options.tables = (profile & 0x01) != 0;
  converter.options.strikethrough = (profile & 0x02) != 0;
  converter.options.extendedAutolinks = (profile & 0x04) != 0;
  converter.options.taskLists = (profile & 0x08) != 0;
  converter.options.typographer = (profile & 0x10) != 0;
  converter.options.headingIds = (profile & 0x20) != 0;
  if ((profile & 0x40) != 0) converter.renderFence = page::markdownConverter.renderFence;

  std::string out;
  if (const auto error = converter.convert(document, out)) {
    fuzz::fail("convert reported an error: " + error->message);
  }

  if ((profile & 0x80) != 0) {
    // Draining between blocks must not change what the reader of the stream gets.
    std::string streamed;
    markdown::Converter draining = converter;
    draining.drain = [&streamed](std::string& part) -> std::optional<markdown::ConvertError> {
      streamed += part;
      part.clear();
      return std::nullopt;
    };
    std::string rest;
    if (const auto error = draining.convert(document, rest)) {
      fuzz::fail("convert with a drain reported an error: " + error->message);
    }
    streamed += rest;
    if (streamed != out) fuzz::fail("the drained output differs from the whole output");
  }

  if (fuzz::isValidUtf8(document) && !fuzz::isValidUtf8(out)) {
    fuzz::fail("valid UTF-8 in, invalid UTF-8 out");
  }

  // Without a '<' in the document there is no raw HTML and no angle-bracket autolink, so every
  // tag in the output is the writer's own.
  if (document.find('<') == std::string_view::npos) {
    const auto ids = fuzz::checkOwnMarkup(out);
    if (!converter.options.headingIds && !ids.empty()) fuzz::fail("a heading id while ids are off");
    std::set<std::string_view> seen;
    for (const std::string_view id : ids) {
      if (!seen.insert(id).second) fuzz::fail("heading id used twice: " + std::string(id));
    }
  }
  return 0;
}
