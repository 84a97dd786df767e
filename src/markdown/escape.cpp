// Escaping for HTML output. Each function scans with a byte table and appends
// unchanged runs in one piece; these run over every byte of the document.
#include "markdown/escape.h"

#include "markdown/entities.h"

#include <array>
#include <cstddef>

namespace norla::markdown {
namespace {

// Plain escaping: table value 0 copies the byte, any other value indexes the
// replacement.
constexpr std::string_view kHtmlReplacements[] = {"",     "&amp;",  "&lt;",
                                                  "&gt;", "&quot;", "\xEF\xBF\xBD"};

constexpr std::array<unsigned char, 256> makeHtmlTable() {
  std::array<unsigned char, 256> table{};
  table['&'] = 1;
  table['<'] = 2;
  table['>'] = 3;
  table['"'] = 4;
  table[0] = 5;
  return table;
}
constexpr std::array<unsigned char, 256> kHtmlTable = makeHtmlTable();

// What the URL rule does with a byte. Lead2..Lead4 equal the sequence length
// announced by the lead byte's bit pattern.
enum UrlClass : unsigned char { Pass, Encode, Lead2 = 2, Lead3 = 3, Lead4 = 4, Percent, Amp };

constexpr std::array<UrlClass, 256> makeUrlTable() {
  std::array<UrlClass, 256> table{};
  for (std::size_t b = 0; b < 0x80; ++b) table[b] = Encode;
  for (char c = 'a'; c <= 'z'; ++c) table[static_cast<unsigned char>(c)] = Pass;
  for (char c = 'A'; c <= 'Z'; ++c) table[static_cast<unsigned char>(c)] = Pass;
  for (char c = '0'; c <= '9'; ++c) table[static_cast<unsigned char>(c)] = Pass;
  for (char c : std::string_view("@!#$'()*+,-./:;=?_~"))
    table[static_cast<unsigned char>(c)] = Pass;
  table['&'] = Amp;
  table['%'] = Percent;
  // 80-BF (continuation bytes) and F8-FF begin no UTF-8 sequence and pass.
  for (std::size_t b = 0x80; b < 0x100; ++b) table[b] = Pass;
  for (std::size_t b = 0xC0; b < 0xE0; ++b) table[b] = Lead2;
  for (std::size_t b = 0xE0; b < 0xF0; ++b) table[b] = Lead3;
  for (std::size_t b = 0xF0; b < 0xF8; ++b) table[b] = Lead4;
  return table;
}
constexpr std::array<UrlClass, 256> kUrlTable = makeUrlTable();

constexpr bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

void appendPercentEncoded(unsigned char byte, std::string& out) {
  constexpr char kHex[] = "0123456789ABCDEF";
  const char encoded[] = {'%', kHex[byte >> 4], kHex[byte & 0x0F]};
  out.append(encoded, 3);
}

} // namespace

void escapeHtml(std::string_view text, std::string& out) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char kind = kHtmlTable[static_cast<unsigned char>(text[i])];
    if (kind == 0) continue;
    out.append(text.data() + run, i - run);
    out.append(kHtmlReplacements[kind]);
    run = i + 1;
  }
  out.append(text.data() + run, text.size() - run);
}

void escapeUrl(std::string_view url, std::string& out) {
  const std::size_t size = url.size();
  std::size_t run = 0;
  std::size_t i = 0;
  while (i < size) {
    const UrlClass kind = kUrlTable[static_cast<unsigned char>(url[i])];
    if (kind == Pass) {
      ++i;
      continue;
    }
    out.append(url.data() + run, i - run);
    switch (kind) {
    case Amp:
      out.append("&amp;");
      ++i;
      break;
    case Percent:
      if (i + 2 < size && isHexDigit(url[i + 1])) {
        // The byte after the hex digit is taken as it is, so it may need plain escaping.
        out.push_back('%');
        escapeHtml(url.substr(i + 1, 2), out);
        i += 3;
      } else {
        out.append("%25");
        ++i;
      }
      break;
    case Lead2:
    case Lead3:
    case Lead4: {
      // A truncated sequence ends at the first byte that is no continuation
      // byte; that byte is then examined on its own.
      std::size_t end = i + 1;
      while (end < size && end - i < static_cast<std::size_t>(kind) &&
             (static_cast<unsigned char>(url[end]) & 0xC0) == 0x80) {
        ++end;
      }
      for (; i < end; ++i) appendPercentEncoded(static_cast<unsigned char>(url[i]), out);
      break;
    }
    case Encode:
    case Pass:
      appendPercentEncoded(static_cast<unsigned char>(url[i]), out);
      ++i;
      break;
    }
    run = i;
  }
  out.append(url.data() + run, size - run);
}

void unescapeText(std::string_view text, std::string& out) {
  std::size_t run = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\\' && i + 1 < text.size() &&
        isAsciiPunctuation(static_cast<unsigned char>(text[i + 1]))) {
      out.append(text.data() + run, i - run);
      out.push_back(text[i + 1]);
      i += 2;
      run = i;
    } else if (c == '&') {
      // The pending run goes out first; when no reference starts here the "&"
      // simply stays at the head of the next run.
      out.append(text.data() + run, i - run);
      run = i;
      if (const std::size_t consumed = decodeReference(text, i, out); consumed > 0) {
        i += consumed;
        run = i;
      } else {
        ++i;
      }
    } else {
      ++i;
    }
  }
  out.append(text.data() + run, text.size() - run);
}

} // namespace norla::markdown
