// What the fuzz targets share: stopping with a message on a broken invariant, a strict UTF-8
// check, and a check of markup that the converter and the highlighter wrote themselves.
#pragma once

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace norla::fuzz {

// libFuzzer treats an abort as a crash and saves the input that caused it.
[[noreturn]] inline void fail(std::string_view message) {
  std::fprintf(stderr, "fuzz invariant broken: %.*s\n", static_cast<int>(message.size()),
               message.data());
  std::abort();
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
inline bool isValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf; // allowed range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
      length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
      length = 3;
      if (lead == 0xe0) low = 0xa0;
      if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
      length = 4;
      if (lead == 0xf0) low = 0x90;
      if (lead == 0xf4) high = 0x8f;
    } else {
      return false;
    }
    if (text.size() - i < length) return false;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    if (second < low || second > high) return false;
    for (std::size_t k = 2; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// Checks markup written from a source with no '<' in it, so that every '<' in it is a tag the
// writer produced: each names an element the writers know, tags nest properly, every element
// opened is closed, and no attribute value holds a '<' (values are escaped source text), except
// the "<br>" an image description keeps for a hard line break.
// Returns the heading ids found, for the caller to check.
inline std::vector<std::string_view> checkOwnMarkup(std::string_view html) {
  static constexpr std::array<std::string_view, 29> kKnown = {
      "a",    "blockquote", "br",    "code",  "del", "div",   "em",    "h1", "h2", "h3",
      "h4",   "h5",         "h6",    "hr",    "img", "input", "li",    "ol", "p",  "pre",
      "span", "strong",     "table", "tbody", "td",  "th",    "thead", "tr", "ul"};
  static constexpr std::array<std::string_view, 4> kVoid = {"br", "hr", "img", "input"};
  std::vector<std::string_view> open;
  std::vector<std::string_view> headingIds;
  std::size_t i = 0;
  while ((i = html.find('<', i)) != std::string_view::npos) {
    const std::size_t tagStart = i;
    ++i;
    const bool closing = i < html.size() && html[i] == '/';
    if (closing) ++i;
    const std::size_t nameStart = i;
    while (i < html.size() &&
           ((html[i] >= 'a' && html[i] <= 'z') || (html[i] >= '0' && html[i] <= '9'))) {
      ++i;
    }
    const std::string_view name = html.substr(nameStart, i - nameStart);
    const std::string context(html.substr(tagStart, 60));
    if (std::find(kKnown.begin(), kKnown.end(), name) == kKnown.end()) {
      fail("a '<' that starts no tag the writer knows: " + context);
    }
    // Up to the '>' that ends the tag, skipping quoted attribute values.
    const bool heading = !closing && name.size() == 2 && name[0] == 'h' && name[1] != 'r';
    for (;;) {
      if (i >= html.size()) fail("an unfinished tag: " + context);
      const char c = html[i];
      if (c == '>') break;
      if (c == '<') fail("a '<' inside a tag: " + context);
      if (c == '"') {
        const std::size_t end = html.find('"', i + 1);
        if (end == std::string_view::npos) fail("an unterminated attribute value: " + context);
        // Values hold escaped text, which has no '<' of its own; an alt text writes a hard line
        // break as in running text, "<br>" and a line feed.
        const std::string_view value = html.substr(i + 1, end - i - 1);
        const bool alt = name == "img" && html.substr(0, i).ends_with(" alt=");
        for (std::size_t at = value.find('<'); at != std::string_view::npos;
             at = value.find('<', at + 1)) {
          if (!alt || value.substr(at, 5) != "<br>\n") {
            fail("a '<' inside an attribute value: " + context);
          }
        }
        if (heading && html.substr(0, i).ends_with(" id=")) {
          headingIds.push_back(html.substr(i + 1, end - i - 1));
        }
        i = end;
      }
      ++i;
    }
    ++i;
    if (closing) {
      if (open.empty() || open.back() != name)
        fail("a closing tag that closes nothing open: " + context);
      open.pop_back();
    } else if (std::find(kVoid.begin(), kVoid.end(), name) == kVoid.end()) {
      open.push_back(name);
    }
  }
  if (!open.empty()) fail("an element left open: <" + std::string(open.back()) + ">");
  return headingIds;
}

} // namespace norla::fuzz
