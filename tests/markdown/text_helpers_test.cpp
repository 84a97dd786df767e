// Tests for the converter's text helpers: character references, escaping,
// UTF-8 decoding, the Unicode character classes and case folding.
#include "markdown/entities.h"
#include "markdown/escape.h"
#include "markdown/unicode.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace norla::markdown {
namespace {

using namespace std::string_literals;

// Shows control and non-ASCII bytes readably in failure messages.
std::string visible(std::string_view bytes) {
  std::string shown;
  for (const char c : bytes) {
    // The cast to unsigned char keeps bytes 0x80 and above from turning negative, which would send
    // byte >> 4 outside kHex.
    const auto byte = static_cast<unsigned char>(c);
    // Only 0x20 to 0x7E are copied as they are; tab, newline, DEL and every byte of a multi-byte
    // UTF-8 sequence are written as escapes.
    if (byte >= 0x20 && byte < 0x7F) {
      shown.push_back(c);
    } else {
      // Each other byte becomes four characters, high nibble first and in upper case: byte 0xC3
      // shows as \xC3 and byte 0x0A as \x0A.
      constexpr char kHex[] = "0123456789ABCDEF";
      shown += "\\x";
      shown.push_back(kHex[byte >> 4]);
      shown.push_back(kHex[byte & 0x0F]);
    }
  }
  return shown;
}

// An empty expected value means lookupEntity found nothing. The names that only add characters
// after the longest name must also fail, so the lookup does not match a prefix of the name it is
// given.
TEST(EntityLookup, FindsHtml5NamesOnly) {
  struct Case {
    std::string_view name;
    std::string_view expected;
  };
  const std::vector<Case> cases = {
      {"amp", "&"},
      {"AMP", "&"},
      {"sect", "§"},
      {"ngE", "\xE2\x89\xA7\xCC\xB8"}, // U+2267 U+0338: two code points
      {"nvlt", "<\xE2\x83\x92"},
      {"fjlig", "fj"},
      {"Tab", "\t"},
      {"AElig", "Æ"},                           // first name of the table
      {"zwnj", "\xE2\x80\x8C"},                 // last name of the table
      {"CounterClockwiseContourIntegral", "∳"}, // the longest name
      {"Amp", ""},                              // names are case-sensitive
      {"nosuchname", ""},
      {"amp;", ""},
      {"&amp", ""},
      {"", ""},
      {"CounterClockwiseContourIntegralX", ""},
      {"CounterClockwiseContourIntegralXYZ", ""},
  };
  for (const Case& c : cases) {
    // All cases run inside one test, so the trace names the case that failed.
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(lookupEntity(c.name), c.expected);
  }
}

// decodeReference starts at pos and appends the decoded text to out. It returns how many bytes the
// reference spans, counting the "&" and the ";". For example, "&sect;x" consumes 6 bytes and
// leaves the "x", while "a&lt;b" at pos 1 consumes 4.
TEST(DecodeReference, NamedAndNumericForms) {
  struct Case {
    std::string text;
    std::size_t pos;
    std::size_t consumed; // 0: no reference, nothing appended
    std::string expected;
  };
  // The UTF-8 bytes of U+FFFD. The numeric cases expect them for zero, for surrogates and for
  // values past U+10FFFF.
  const std::string fffd = "\xEF\xBF\xBD";
  // Too many digits and a bad value are treated differently. Up to seven decimal or six hex
  // digits, the text is still a reference even when its value is out of range: it is consumed and
  // gives U+FFFD. One more digit means there is no reference at all, so 0 bytes are consumed.
  const std::vector<Case> cases = {
      {"&amp;", 0, 5, "&"},
      {"&sect;x", 0, 6, "§"},
      {"a&lt;b", 1, 4, "<"},
      {"&ngE;", 0, 5, "\xE2\x89\xA7\xCC\xB8"},
      {"&amp", 0, 0, ""},   // no semicolon
      {"&copy ", 0, 0, ""}, // legacy names also need the semicolon
      {"&nosuch;", 0, 0, ""},
      {"&;", 0, 0, ""},
      {"& amp;", 0, 0, ""},
      {"&am-p;", 0, 0, ""},
      {"&" + std::string(33, 'a') + ";", 0, 0, ""},
      {"&", 0, 0, ""},
      {"x", 0, 0, ""},
      {"&#35;", 0, 5, "#"},
      {"&#0035;", 0, 7, "#"},
      {"&#X22;", 0, 6, "\""},
      {"&#xe4;", 0, 6, "ä"},
      {"&#0;", 0, 4, fffd},
      {"&#x0000;", 0, 8, fffd},
      {"&#xD800;", 0, 8, fffd},
      {"&#xdfff;", 0, 8, fffd},
      {"&#55296;", 0, 8, fffd}, // D800 in decimal
      {"&#xD7FF;", 0, 8, "\xED\x9F\xBF"},
      {"&#x10FFFF;", 0, 10, "\xF4\x8F\xBF\xBF"},
      {"&#1114111;", 0, 10, "\xF4\x8F\xBF\xBF"},
      {"&#x110000;", 0, 10, fffd},
      {"&#1114112;", 0, 10, fffd},
      {"&#9999999;", 0, 10, fffd}, // seven digits: the longest decimal form
      {"&#12345678;", 0, 0, ""},   // eight digits
      {"&#xFFFFFF;", 0, 10, fffd}, // six hex digits: the longest hex form
      {"&#x1234567;", 0, 0, ""},   // seven hex digits
      {"&#;", 0, 0, ""},
      {"&#x;", 0, 0, ""},
      {"&#xG;", 0, 0, ""},
      {"&#12a;", 0, 0, ""},
      {"&#35", 0, 0, ""},
      {"&#x", 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Because out starts with "pre:", the test shows that decodeReference appends instead of
    // replacing, and that a failed decode appends nothing.
    std::string out = "pre:";
    EXPECT_EQ(decodeReference(c.text, c.pos, out), c.consumed);
    EXPECT_EQ(out, "pre:" + c.expected);
  }
}

// Every scalar value is covered, 1,112,064 of them: the 0x110000 code points minus the 0x800
// surrogates.
TEST(Utf8, AppendAndDecodeRoundTripEveryScalarValue) {
  std::string encoded;
  for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    // Surrogates are skipped because appendUtf8 writes U+FFFD for them, so they could not
    // round-trip.
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    encoded.clear();
    appendUtf8(cp, encoded);
    std::size_t length = 0;
    const char32_t decoded = decodeUtf8(encoded, 0, &length);
    // Walking backwards from the end of the buffer must give the same character that the forward
    // decode gave.
    const char32_t before = decodeUtf8Before(encoded, encoded.size());
    if (decoded != cp || length != encoded.size() || before != cp) {
      ADD_FAILURE() << "code point " << static_cast<unsigned>(cp) << " as " << visible(encoded);
      // The loop stops at the first mismatch, so a broken encoder reports one failure instead of
      // one for each code point.
      return;
    }
  }
}

TEST(Utf8, AppendWritesShortestFormAndReplacesNonScalars) {
  struct Case {
    char32_t cp;
    std::string_view expected;
  };
  // The cases sit on each side of the points where the encoded length grows: 0x7F/0x80,
  // 0x7FF/0x800 and 0xFFFF/0x10000. The top value 0x10FFFF and two non-scalars are added.
  const std::vector<Case> cases = {
      {0x41, "A"},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      {0xD800, "\xEF\xBF\xBD"},
      {0x110000, "\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.cp));
    std::string out;
    appendUtf8(c.cp, out);
    // Comparing the visible forms makes a mismatch print as hex escapes instead of raw bytes.
    EXPECT_EQ(visible(out), visible(c.expected));
  }
}

TEST(Utf8, DecodeIsLenientAboutMalformedInput) {
  struct Case {
    std::string_view bytes;
    char32_t cp;
    std::size_t length;
  };
  // For each malformed case the result is U+FFFD with length 1. A caller that advances by length
  // therefore moves past only the first byte and tries again at the next one.
  const std::vector<Case> cases = {
      {"a", 'a', 1},
      {"ä", 0xE4, 2},
      {"€", 0x20AC, 3},
      {"😀", 0x1F600, 4},
      {"\xEF\xBF\xBD", 0xFFFD, 3}, // a genuine U+FFFD
      {"\xC3", 0xFFFD, 1},         // truncated at the end
      {"\xC3\x41", 0xFFFD, 1},     // continuation missing
      {"\xF0\x9F\x98", 0xFFFD, 1},
      {"\x80", 0xFFFD, 1},     // stray continuation byte
      {"\xC0\x80", 0xFFFD, 1}, // overlong NUL
      {"\xE0\x80\x80", 0xFFFD, 1},
      {"\xF0\x80\x80\x80", 0xFFFD, 1},
      {"\xED\xA0\x80", 0xFFFD, 1},     // surrogate D800
      {"\xF4\x90\x80\x80", 0xFFFD, 1}, // 110000
      {"\xF5\x80\x80\x80", 0xFFFD, 1},
      {"\xFF", 0xFFFD, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.bytes));
    std::size_t length = 0;
    EXPECT_EQ(decodeUtf8(c.bytes, 0, &length), c.cp);
    EXPECT_EQ(length, c.length);
  }
}

TEST(Utf8, DecodeBeforeFindsTheCharacterEndingAtPos) {
  struct Case {
    std::string_view bytes;
    std::size_t pos;
    char32_t cp;
  };
  // pos is one past the last byte of the wanted character. For example, in "x😀" at 5, bytes 1 to 4
  // form U+1F600. An empty string at 0, or a pos that falls inside a character, gives U+FFFD.
  const std::vector<Case> cases = {
      {"ab", 2, 'b'},
      {"ab", 1, 'a'},
      {"aä", 3, 0xE4},
      {"€x", 3, 0x20AC},
      {"x😀", 5, 0x1F600},
      {"ä", 1, 0xFFFD},     // pos inside a character
      {"ä\xA4", 3, 0xFFFD}, // stray continuation byte after a character
      {"\xA4", 1, 0xFFFD},
      {"\x80\x80\x80\x80", 4, 0xFFFD}, // more continuation bytes than any character has
      {"a\xBD", 2, 0xFFFD},
      {"\xED\xA0\x80", 3, 0xFFFD}, // encoded surrogate
      {"", 0, 0xFFFD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.bytes) + " at " + std::to_string(c.pos));
    EXPECT_EQ(decodeUtf8Before(c.bytes, c.pos), c.cp);
  }
}

TEST(Utf8, ForwardAndBackwardWalksAgree) {
  // The text mixes valid one- to four-byte characters with malformed bytes, so both decoders must
  // split the malformed parts the same way.
  const std::string text =
      "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80z\x80\xC3(\xED\xA0\x80\xF4\x8F\xBF\xBF";
  std::vector<char32_t> forward;
  std::vector<std::size_t> ends;
  // pos grows by the length decodeUtf8 reports, and ends keeps the offset just past each piece for
  // the backward check.
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t length = 0;
    forward.push_back(decodeUtf8(text, pos, &length));
    pos += length;
    ends.push_back(pos);
  }
  // The count pins down how the forward decoder split the text. If it changes, the backward
  // comparison below would be pairing different pieces.
  ASSERT_EQ(forward.size(), 12u);
  for (std::size_t i = 0; i < ends.size(); ++i) {
    SCOPED_TRACE(i);
    // From each forward end, decodeUtf8Before must return the same value the forward decode
    // returned, whether that is a real character or U+FFFD.
    EXPECT_EQ(decodeUtf8Before(text, ends[i]), forward[i]);
  }
}

TEST(EscapeHtml, EscapesTheFourSpecialsAndNul) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const std::string longRun(10000, 'x');
  // NUL becomes U+FFFD and the single quote passes unescaped. "&" is always escaped, so an
  // existing reference such as "&amp;" is escaped a second time. The 10,000-byte runs check the
  // plain text copied on both sides of a special character.
  const std::vector<Case> cases = {
      {"", ""},
      {"plain text", "plain text"},
      {"a<b>&\"c'd", "a&lt;b&gt;&amp;&quot;c'd"},
      {"&amp;", "&amp;amp;"},
      {"a\0b"s, "a\xEF\xBF\xBD\x62"},
      {"\0\0"s, "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"<<>>", "&lt;&lt;&gt;&gt;"},
      {"ä \xFF\x80", "ä \xFF\x80"}, // non-ASCII and invalid bytes pass
      {longRun + "<" + longRun + "\"", longRun + "&lt;" + longRun + "&quot;"},
  };
  for (const Case& c : cases) {
    // Only the first 40 bytes go into the trace, so the long case does not flood a failure
    // message.
    SCOPED_TRACE(visible(c.text.substr(0, 40)));
    // The prefix shows that escapeHtml appends to out.
    std::string out = "kept|";
    escapeHtml(c.text, out);
    EXPECT_EQ(out, "kept|" + c.expected);
  }
}

TEST(EscapeUrl, PercentEncodesAndPlainEscapes) {
  struct Case {
    std::string url;
    std::string expected;
  };
  // An existing "%" followed by two hex digits passes. A "%" without a hex digit after it becomes
  // %25, as in "%%41": the first "%" becomes %25 and "%41" passes. Bytes shaped like a UTF-8
  // character are percent-encoded, a byte that begins no character passes raw, and "&" is written
  // as &amp;.
  const std::vector<Case> cases = {
      {"http://example.com/a b", "http://example.com/a%20b"},
      {"/path%20with%2Fescapes", "/path%20with%2Fescapes"},
      {"%", "%25"},
      {"a%zz", "a%25zz"},
      {"%4", "%254"},    // a hex digit but only one byte after the "%"
      {"%4<", "%4&lt;"}, // the second byte passes whatever it is
      {"%a\"", "%a&quot;"},
      {"%%41", "%25%41"},
      {"ä", "%C3%A4"},
      {"€😀", "%E2%82%AC%F0%9F%98%80"},
      {"a\\b", "a%5Cb"},
      {"[x]", "%5Bx%5D"},
      {"a&b", "a&amp;b"},
      {"\"<>", "%22%3C%3E"},
      {"`^{|}", "%60%5E%7B%7C%7D"},
      {"@!#$'()*+,-./:;=?_~", "@!#$'()*+,-./:;=?_~"},
      {"AZaz09", "AZaz09"},
      {"\0\t\x7F"s, "%00%09%7F"},
      {"\xA4", "\xA4"}, // a continuation byte begins no character
      {"ä\xA4", "%C3%A4\xA4"},
      {"\xF8\xFF", "\xF8\xFF"},
      {"\xC3\x41", "%C3A"}, // truncated sequence: only its lead byte is encoded
      {"\xE2\x82", "%E2%82"},
      {"\xC0\xAF", "%C0%AF"}, // overlong, but shaped like a character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.url));
    std::string out = "kept|";
    escapeUrl(c.url, out);
    EXPECT_EQ(visible(out), visible("kept|" + c.expected));
  }
}

TEST(UnescapeText, ResolvesBackslashEscapesAndReferences) {
  struct Case {
    std::string_view text;
    std::string_view expected;
  };
  // A backslash is dropped only before ASCII punctuation. In "\\\\*" the first pair gives one
  // backslash and the star stays plain. Text made plain by an escape is not decoded again, so
  // "\\&amp;" keeps its reference as text.
  const std::vector<Case> cases = {
      {"", ""},
      {"plain", "plain"},
      {"\\*not emphasis\\*", "*not emphasis*"},
      {"c\\+\\+", "c++"},
      {"\\a\\ b", "\\a\\ b"}, // only ASCII punctuation can be escaped
      {"\\\\", "\\"},
      {"a\\", "a\\"},
      {"\\\\*", "\\*"},
      {"&amp;", "&"},
      {"&copy;&#65;&#x42;", "©AB"},
      {"&nosuch; & &amp", "&nosuch; & &amp"},
      {"\\&amp;", "&amp;"}, // an escaped "&" starts no reference
      {"x\\[y\\]&lt;z&gt;", "x[y]<z>"},
      {"&#0;", "\xEF\xBF\xBD"},
      {"<b>\"", "<b>\""}, // no HTML escaping here
      {"foo&", "foo&"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    std::string out = "kept|";
    unescapeText(c.text, out);
    EXPECT_EQ(out, "kept|" + std::string(c.expected));
  }
}

TEST(CharacterClasses, AsciiPunctuationIsThe32Characters) {
  std::string punctuation;
  // All 256 byte values are tried, so the expected string shows both which 32 characters pass and
  // that nothing else does, in ascending order.
  for (int c = 0; c < 256; ++c) {
    if (isAsciiPunctuation(static_cast<unsigned char>(c)))
      punctuation.push_back(static_cast<char>(c));
  }
  EXPECT_EQ(punctuation, "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~");
}

TEST(CharacterClasses, SampleOfCharacters) {
  struct Case {
    char32_t c;
    bool whitespace;
    bool punctuation;
    bool punctuationOrSymbol;
    bool letter;
    bool digit;
  };
  const std::vector<Case> cases = {
      {' ', true, false, false, false, false},
      {'\t', true, false, false, false, false},
      {'\v', true, false, false, false, false},
      {'\f', true, false, false, false, false},
      {0x1C, false, false, false, false, false}, // information separator: no White_Space
      {0x00, false, false, false, false, false},
      {0x85, true, false, false, false, false},
      {0xA0, true, false, false, false, false},
      {0x1680, true, false, false, false, false},
      {0x2003, true, false, false, false, false},
      {0x2028, true, false, false, false, false},
      {0x3000, true, false, false, false, false},
      {0x200B, false, false, false, false, false}, // zero width space is a format character
      {'!', false, true, true, false, false},
      {'_', false, true, true, false, false},
      {'$', false, false, true, false, false},
      {'+', false, false, true, false, false},
      {'~', false, false, true, false, false},
      {0xA7, false, true, true, false, false},    // section sign, Po
      {0xA9, false, false, true, false, false},   // copyright sign, So
      {0xB4, false, false, true, false, false},   // acute accent, Sk
      {0x2014, false, true, true, false, false},  // em dash, Pd
      {0x201C, false, true, true, false, false},  // left double quotation mark, Pi
      {0x20AC, false, false, true, false, false}, // euro sign, Sc
      {0x3001, false, true, true, false, false},
      {0x1F600, false, false, true, false, false},
      {'a', false, false, false, true, false},
      {'Z', false, false, false, true, false},
      {0xE4, false, false, false, true, false},
      {0x3A3, false, false, false, true, false},
      {0x2B0, false, false, false, true, false}, // modifier letter, Lm
      {0x4E2D, false, false, false, true, false},
      {'7', false, false, false, false, true},
      {0x663, false, false, false, false, true},   // Arabic-Indic digit three
      {0xB2, false, false, false, false, false},   // superscript two is No
      {0x2165, false, false, false, false, false}, // Roman numeral six is Nl
      {0x378, false, false, false, false, false},  // unassigned
      {0x10FFFF, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.c));
    EXPECT_EQ(isUnicodeWhitespace(c.c), c.whitespace);
    EXPECT_EQ(isUnicodePunctuation(c.c), c.punctuation);
    EXPECT_EQ(isPunctuationOrSymbol(c.c), c.punctuationOrSymbol);
    EXPECT_EQ(isLetter(c.c), c.letter);
    EXPECT_EQ(isDigit(c.c), c.digit);
  }
}

// The hand-written ASCII table and the generated one must not drift apart.
TEST(CharacterClasses, AsciiFastPathAgreesWithTheGeneratedTables) {
  for (char32_t c = 0; c < 0x80; ++c) {
    SCOPED_TRACE(static_cast<unsigned>(c));
    // Each of the 128 ASCII values must have the same entry in kAsciiClasses as classOf computes.
    // In ASCII, isPunctuationOrSymbol must also equal isAsciiPunctuation, so the 32 ASCII
    // punctuation characters include symbols.
    EXPECT_EQ(detail::kAsciiClasses[c], detail::classOf(c));
    EXPECT_EQ(isPunctuationOrSymbol(c), isAsciiPunctuation(static_cast<unsigned char>(c)));
  }
}

TEST(FoldCase, FullUnicodeFolding) {
  struct Case {
    std::string_view text;
    std::string_view expected;
  };
  // Folding can change the byte length, as "ẞ" to "ss" and "ΐ" to three code points show.
  // Malformed bytes are copied unchanged, while valid characters around them are still folded.
  const std::vector<Case> cases = {
      {"", ""},
      {"Hello WORLD 123 [x]", "hello world 123 [x]"},
      {"ẞ", "ss"},
      {"Straße", "strasse"},
      {"ΣΑΣ", "σασ"},
      {"σας", "σασ"}, // final sigma folds like the other two
      {"Ǆ", "ǆ"},
      {"ǅ", "ǆ"},
      {"ǆ", "ǆ"},
      {"ÄBC", "äbc"},
      {"ﬁ", "fi"},
      {"\xE2\x84\xAA", "k"},                    // Kelvin sign
      {"ΐ", "\xCE\xB9\xCC\x88\xCC\x81"},        // one character to three
      {"İ", "i\xCC\x87"},                       // default folding, not the Turkic one
      {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8"}, // Deseret: beyond the BMP
      {"A\xFF\x42\xC3", "a\xFF\x62\xC3"},       // malformed bytes are kept
      {"\xC3\xC3\x84", "\xC3\xC3\xA4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(visible(c.text));
    // The capital K in the prefix shows that foldCase leaves the existing contents of out alone
    // and folds only what it appends.
    std::string out = "Kept|";
    foldCase(c.text, out);
    EXPECT_EQ(visible(out), visible("Kept|" + std::string(c.expected)));
  }
}

} // namespace
} // namespace norla::markdown
