// HTML normalisation for comparing renderings: a small tokenizer and a writer
// that drops the differences no reader of the page could see.
#include "html_normalizer.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace norla::conformance {
namespace {

// Tags whose surrounding whitespace a browser never shows.
constexpr std::string_view kBlockTags[] = {
    "article", "header",     "aside",    "hgroup", "blockquote", "hr",       "iframe",   "body",
    "li",      "map",        "button",   "object", "canvas",     "ol",       "caption",  "output",
    "col",     "p",          "colgroup", "pre",    "dd",         "progress", "div",      "section",
    "dl",      "table",      "td",       "dt",     "tbody",      "embed",    "textarea", "fieldset",
    "tfoot",   "figcaption", "th",       "figure", "thead",      "footer",   "tr",       "form",
    "ul",      "h1",         "h2",       "h3",     "h4",         "h5",       "h6",       "video",
    "script",  "style"};

// Linear search with exact, case-sensitive comparison; callers pass names already lowered by
// toLower, and the empty name of the initial state matches nothing.
bool isBlockTag(std::string_view name) {
  return std::find(std::begin(kBlockTags), std::end(kBlockTags), name) != std::end(kBlockTags);
}

// Named references a rendering may plausibly write. A name missing here stays
// as written on both sides of a comparison, so the table need not be complete.
constexpr std::pair<std::string_view, char32_t> kNamedReferences[] = {
    {"amp", U'&'},     {"lt", U'<'},      {"gt", U'>'},      {"quot", U'"'},    {"apos", U'\''},
    {"nbsp", 0xA0},    {"copy", 0xA9},    {"reg", 0xAE},     {"trade", 0x2122}, {"hellip", 0x2026},
    {"mdash", 0x2014}, {"ndash", 0x2013}, {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"ldquo", 0x201C},
    {"rdquo", 0x201D}, {"laquo", 0xAB},   {"raquo", 0xBB},   {"auml", 0xE4},    {"ouml", 0xF6},
    {"uuml", 0xFC},    {"Auml", 0xC4},    {"Ouml", 0xD6},    {"Uuml", 0xDC},    {"szlig", 0xDF},
    {"eacute", 0xE9},  {"AElig", 0xC6},   {"sect", 0xA7},
};

// ASCII whitespace plus vertical tab; bytes of UTF-8 sequences such as a no-break space never
// match.
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isHexDigit(char c) {
  // Setting bit 0x20 lowers an ASCII capital, so 'F' (0x46) becomes 'f' (0x66) and one range check
  // covers both cases.
  return isDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}
bool isAlnum(char c) {
  return isAsciiLetter(c) || isDigit(c);
}

// Only ASCII capitals change; bytes at or above 0x80 pass through.
std::string toLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
  return lower;
}

// Encodes in one to four bytes by range. For U+00E9: 0xC0 | (0xE9 >> 6) gives 0xC3, then 0x80 |
// (0xE9 & 0x3F) gives 0xA9. Callers pass only code points up to 0x10FFFF outside the surrogates,
// as scanReference and the name table provide.
void appendUtf8(char32_t cp, std::string& out) {
  auto byte = [&out](std::uint32_t value) { out.push_back(static_cast<char>(value)); };
  std::uint32_t v = cp;
  if (v < 0x80) {
    byte(v);
  } else if (v < 0x800) {
    byte(0xC0 | (v >> 6));
    byte(0x80 | (v & 0x3F));
  } else if (v < 0x10000) {
    byte(0xE0 | (v >> 12));
    byte(0x80 | ((v >> 6) & 0x3F));
    byte(0x80 | (v & 0x3F));
  } else {
    byte(0xF0 | (v >> 18));
    byte(0x80 | ((v >> 12) & 0x3F));
    byte(0x80 | ((v >> 6) & 0x3F));
    byte(0x80 | (v & 0x3F));
  }
}

// Even without a code point, the length lets callers skip the whole reference and copy it
// unchanged.
struct Reference {
  std::size_t length = 0;            // bytes of "&...;"
  std::optional<char32_t> codePoint; // absent: unknown name or unusable number
};

// Recognises "&name;", "&#digits;" or "&#xhex;" at text[pos] (an "&").
std::optional<Reference> scanReference(std::string_view text, std::size_t pos) {
  // Returns nothing unless a ";" closes a non-empty run of digits or a letter-led alphanumeric
  // name; the "&" is then ordinary text. A recognised but unusable reference still reports its
  // length.
  std::size_t i = pos + 1;
  Reference ref;
  if (i < text.size() && text[i] == '#') {
    ++i;
    bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    if (hex) ++i;
    std::size_t start = i;
    std::uint64_t value = 0;
    while (i < text.size() && (hex ? isHexDigit(text[i]) : isDigit(text[i]))) {
      // Once the value passes 0x10FFFF, later digits are still consumed but not added, so the
      // 64-bit value stays at most 0x10FFFF * 16 + 15. "&#1114112;" thus gives length 10 and no
      // code point.
      if (value <= 0x10FFFF) {
        char c = text[i];
        unsigned digit = isDigit(c) ? unsigned(c - '0') : unsigned((c | 0x20) - 'a' + 10);
        value = value * (hex ? 16 : 10) + digit;
      }
      ++i;
    }
    // No digits ("&#;", "&#x;") or no closing ";" means no reference at all.
    if (i == start || i >= text.size() || text[i] != ';') return std::nullopt;
    ref.length = i + 1 - pos;
    // Code points with no character behind them stay as written.
    if (value != 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF)) {
      ref.codePoint = static_cast<char32_t>(value);
    }
    return ref;
  }
  std::size_t start = i;
  while (i < text.size() && isAlnum(text[i])) ++i;
  if (i == start || !isAsciiLetter(text[start]) || i >= text.size() || text[i] != ';') {
    return std::nullopt;
  }
  ref.length = i + 1 - pos;
  std::string_view name = text.substr(start, i - start);
  // Names compare case-sensitively, so "Auml" and "auml" give different characters; a name not in
  // the table keeps its length and gets no code point.
  for (const auto& [known, cp] : kNamedReferences) {
    if (known == name) ref.codePoint = cp;
  }
  return ref;
}

// Decodes the references in an attribute value (the tokenizer hands values over
// raw), leaving unknown ones as written.
std::string decodeReferences(std::string_view text) {
  // Values decoded here are re-escaped by appendAttributeValue, so a value written with "&amp;",
  // "&#38;" or a raw "&" comes out the same.
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '&') {
      if (auto ref = scanReference(text, i)) {
        if (ref->codePoint) {
          appendUtf8(*ref->codePoint, out);
        } else {
          out.append(text.substr(i, ref->length));
        }
        i += ref->length;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

// Writes every value in one escaped form for double quotes; the apostrophe is escaped too, so the
// source's quote style does not matter.
void appendAttributeValue(std::string_view value, std::string& out) {
  for (char c : value) {
    switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    case '\'': out += "&#x27;"; break;
    default: out.push_back(c);
    }
  }
}

struct Attribute {
  std::string name;
  std::optional<std::string> value; // absent for a bare attribute name
};

struct Tag {
  std::string name;
  std::vector<Attribute> attributes;
  bool selfClosing = false;
  std::size_t length = 0; // bytes from "<" to ">" inclusive
};

// Parses a start tag at html[pos] ("<" followed by a letter). Returns nothing
// when no ">" closes it; the "<" is then text.
std::optional<Tag> parseStartTag(std::string_view html, std::size_t pos) {
  // The tag name runs to whitespace, "/" or ">" and is lowered; the loop then reads attributes
  // until ">" or "/>". Running out of input anywhere returns nothing.
  Tag tag;
  std::size_t i = pos + 1;
  std::size_t nameStart = i;
  while (i < html.size() && !isSpace(html[i]) && html[i] != '/' && html[i] != '>') ++i;
  tag.name = toLower(html.substr(nameStart, i - nameStart));
  for (;;) {
    while (i < html.size() && isSpace(html[i])) ++i;
    if (i >= html.size()) return std::nullopt;
    if (html[i] == '>') break;
    // A "/" not directly followed by ">" is skipped and reading goes on.
    if (html[i] == '/') {
      ++i;
      if (i < html.size() && html[i] == '>') {
        tag.selfClosing = true;
        break;
      }
      continue;
    }
    Attribute attribute;
    std::size_t attrStart = i;
    // An "=" ends the name except as its first character, so "=x" is read as a name.
    while (i < html.size() && !isSpace(html[i]) && html[i] != '/' && html[i] != '>' &&
           (html[i] != '=' || i == attrStart)) {
      ++i;
    }
    attribute.name = toLower(html.substr(attrStart, i - attrStart));
    std::size_t afterName = i;
    while (i < html.size() && isSpace(html[i])) ++i;
    if (i < html.size() && html[i] == '=') {
      ++i;
      while (i < html.size() && isSpace(html[i])) ++i;
      if (i >= html.size()) return std::nullopt;
      if (html[i] == '"' || html[i] == '\'') {
        // A quoted value runs to the next matching quote character and may hold ">" or whitespace.
        std::size_t close = html.find(html[i], i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        attribute.value = decodeReferences(html.substr(i + 1, close - i - 1));
        i = close + 1;
      } else {
        // An unquoted value ends only at whitespace or ">", so "/" and quotes inside it belong to
        // the value.
        std::size_t valueStart = i;
        while (i < html.size() && !isSpace(html[i]) && html[i] != '>') ++i;
        attribute.value = decodeReferences(html.substr(valueStart, i - valueStart));
      }
    } else {
      // Without "=", the spaces skipped while looking ahead are given back for the loop top to
      // skip again; the attribute stays bare.
      i = afterName;
    }
    tag.attributes.push_back(std::move(attribute));
  }
  // i is at the closing ">", so the length counts both "<" and ">".
  tag.length = i + 1 - pos;
  return tag;
}

// The writer keeps the state the whitespace rules depend on: what came last and
// whether we are inside <pre>.
class Normalizer {
public:
  // Single use: run moves out_ away on return, and normalizeHtml builds a fresh Normalizer for
  // each call.
  std::string run(std::string_view html);

private:
  enum class Last { StartTag, EndTag, Data, Other };

  void data(std::string_view text);
  void startTag(const Tag& tag);
  void endTag(std::string name);
  void reference(std::string_view written, std::optional<char32_t> codePoint);
  void verbatim(std::string_view text);
  void trimOutputEnd() {
    while (!out_.empty() && isSpace(out_.back())) out_.pop_back();
  }

  std::string out_;
  // Starting as StartTag with an empty lastTag_ means leading text follows a tag that is neither a
  // block tag nor br, so data collapses its whitespace but does not trim it.
  Last last_ = Last::StartTag;
  std::string lastTag_;
  bool inPre_ = false;
};

void Normalizer::data(std::string_view text) {
  // Outside <pre>, each whitespace run becomes one space. After a block tag the leading space is
  // dropped, and after a block end tag the trailing one too: in "</p>\n  <p>" nothing is left
  // between the tags.
  bool afterTag = last_ == Last::StartTag || last_ == Last::EndTag;
  bool afterBlockTag = afterTag && isBlockTag(lastTag_);
  // A line feed after <br>, with or without "/", is dropped even inside <pre>, so "<br />\nx" and
  // "<br>x" normalise alike.
  if (afterTag && lastTag_ == "br") {
    while (!text.empty() && text.front() == '\n') text.remove_prefix(1);
  }
  std::string piece;
  if (inPre_) {
    piece = text;
  } else {
    for (std::size_t i = 0; i < text.size();) {
      if (isSpace(text[i])) {
        piece.push_back(' ');
        while (i < text.size() && isSpace(text[i])) ++i;
      } else {
        piece.push_back(text[i++]);
      }
    }
    if (afterBlockTag) {
      if (!piece.empty() && piece.front() == ' ') piece.erase(0, 1);
      if (last_ == Last::EndTag && !piece.empty() && piece.back() == ' ') piece.pop_back();
    }
  }
  out_ += piece;
  last_ = Last::Data;
}

void Normalizer::startTag(const Tag& tag) {
  if (tag.name == "pre") inPre_ = true;
  // The pre flag is set before this trim. A block start tag removes whitespace already written
  // before it, even inside <pre>.
  if (isBlockTag(tag.name)) trimOutputEnd();
  out_ += '<';
  out_ += tag.name;
  // Attributes are sorted by name on a copy, compared byte by byte; the stable sort keeps repeated
  // names in source order.
  std::vector<Attribute> attributes = tag.attributes;
  std::stable_sort(attributes.begin(), attributes.end(),
                   [](const Attribute& a, const Attribute& b) { return a.name < b.name; });
  for (const Attribute& attribute : attributes) {
    out_ += ' ';
    out_ += attribute.name;
    if (attribute.value) {
      out_ += "=\"";
      appendAttributeValue(*attribute.value, out_);
      out_ += '"';
    }
  }
  out_ += '>';
  lastTag_ = tag.name;
  // A self-closing tag has no content, so what follows it is treated as
  // following an end tag.
  last_ = tag.selfClosing ? Last::EndTag : Last::StartTag;
}

void Normalizer::endTag(std::string name) {
  // Whitespace before </pre> is content and stays; other block end tags trim it.
  if (name == "pre") {
    inPre_ = false;
  } else if (isBlockTag(name)) {
    trimOutputEnd();
  }
  out_ += "</";
  out_ += name;
  out_ += '>';
  lastTag_ = std::move(name);
  last_ = Last::EndTag;
}

void Normalizer::reference(std::string_view written, std::optional<char32_t> codePoint) {
  // Unknown or unusable references stay as written. The four markup characters are re-escaped and
  // others written as UTF-8, so "&#60;", "&#x3C;" and "&lt;" all become "&lt;"; the apostrophe is
  // written raw.
  if (!codePoint) {
    out_ += written;
  } else if (*codePoint == U'&') {
    out_ += "&amp;";
  } else if (*codePoint == U'<') {
    out_ += "&lt;";
  } else if (*codePoint == U'>') {
    out_ += "&gt;";
  } else if (*codePoint == U'"') {
    out_ += "&quot;";
  } else {
    appendUtf8(*codePoint, out_);
  }
  // Decoded text bypasses data, so it is never collapsed, and Other keeps the text after it from
  // being treated as following a tag.
  last_ = Last::Other;
}

// Comments, declarations and processing instructions.
void Normalizer::verbatim(std::string_view text) {
  out_ += text;
  last_ = Last::Other;
}

std::string Normalizer::run(std::string_view html) {
  // textStart marks where pending text began; every token first hands the text before it to data
  // through flushText.
  std::size_t textStart = 0;
  auto flushText = [&](std::size_t end) {
    if (end > textStart) data(html.substr(textStart, end - textStart));
  };
  std::size_t i = 0;
  while (i < html.size()) {
    char c = html[i];
    if (c == '&') {
      if (auto ref = scanReference(html, i)) {
        flushText(i);
        reference(html.substr(i, ref->length), ref->codePoint);
        i += ref->length;
        textStart = i;
        continue;
      }
      // An "&" that starts no reference stays in the pending text.
      ++i;
      continue;
    }
    if (c != '<') {
      ++i;
      continue;
    }
    std::string_view rest = html.substr(i);
    std::size_t end = std::string_view::npos; // length of a verbatim token
    if (rest.starts_with("<![CDATA[")) {
      std::size_t close = rest.find("]]>");
      if (close != std::string_view::npos) {
        // CDATA passes through without touching the whitespace state.
        flushText(i);
        out_ += rest.substr(0, close + 3);
        i += close + 3;
        textStart = i;
        continue;
      }
    } else if (rest.starts_with("<!--")) {
      // Both are complete comments; searching for "-->" from offset 4 would miss their closing
      // dashes and run on into a later comment.
      if (rest.starts_with("<!-->")) {
        end = 5;
      } else if (rest.starts_with("<!--->")) {
        end = 6;
      } else if (std::size_t close = rest.find("-->", 4); close != std::string_view::npos) {
        end = close + 3;
      }
    } else if (rest.starts_with("<!") || rest.starts_with("<?")) {
      // Declarations and processing instructions end at the first ">"; without one, the "<" is
      // text.
      if (std::size_t close = rest.find('>'); close != std::string_view::npos) end = close + 1;
    } else if (rest.size() > 2 && rest[1] == '/' && isAsciiLetter(rest[2])) {
      std::size_t close = rest.find('>');
      if (close != std::string_view::npos) {
        // The end tag's name stops at whitespace or "/"; anything else before ">" is dropped.
        std::size_t nameEnd = 2;
        while (nameEnd < close && !isSpace(rest[nameEnd]) && rest[nameEnd] != '/') ++nameEnd;
        flushText(i);
        endTag(toLower(rest.substr(2, nameEnd - 2)));
        i += close + 1;
        textStart = i;
        continue;
      }
    } else if (rest.size() > 1 && isAsciiLetter(rest[1])) {
      // A start tag without a closing ">" leaves the "<" as text.
      if (auto tag = parseStartTag(html, i)) {
        flushText(i);
        startTag(*tag);
        i += tag->length;
        textStart = i;
        continue;
      }
    }
    if (end != std::string_view::npos) {
      flushText(i);
      verbatim(rest.substr(0, end));
      i += end;
      textStart = i;
      continue;
    }
    ++i; // a "<" that starts nothing is text
  }
  flushText(html.size());
  return std::move(out_);
}

} // namespace

std::string normalizeHtml(std::string_view html) {
  Normalizer normalizer;
  return normalizer.run(html);
}

} // namespace norla::conformance
