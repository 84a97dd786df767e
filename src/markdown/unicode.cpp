// Unicode helpers: the strict UTF-8 decoding behind the inline fast paths,
// the ICU character classes and full case folding.
#include "markdown/unicode.h"

#include "markdown/entities.h"

#include <cstdint>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace norla::markdown {
namespace detail {
namespace {

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

bool inCategories(char32_t c, std::uint32_t mask) {
  return (U_GET_GC_MASK(static_cast<UChar32>(c)) & mask) != 0;
}

} // namespace

char32_t decodeUtf8NonAscii(std::string_view s, std::size_t pos, std::size_t* length) {
  if (length != nullptr) *length = 1;
  const auto lead = static_cast<unsigned char>(s[pos]);
  std::size_t count = 0;
  char32_t cp = 0;
  // The second byte's range excludes overlong forms, surrogates and values
  // beyond U+10FFFF (the well-formed sequences of Unicode's table 3-7).
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    count = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    count = 3;
    cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    count = 4;
    cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return kReplacementChar;
  }
  if (s.size() - pos < count) return kReplacementChar;
  for (std::size_t i = 1; i < count; ++i) {
    const auto byte = static_cast<unsigned char>(s[pos + i]);
    if (i == 1 ? (byte < low || byte > high) : !isContinuation(byte)) return kReplacementChar;
    cp = (cp << 6) | (byte & 0x3F);
  }
  if (length != nullptr) *length = count;
  return cp;
}

char32_t decodeUtf8BeforeNonAscii(std::string_view s, std::size_t pos) {
  std::size_t start = pos - 1;
  while (start > 0 && pos - start < 4 && isContinuation(static_cast<unsigned char>(s[start]))) {
    --start;
  }
  std::size_t length = 0;
  const char32_t cp = decodeUtf8NonAscii(s, start, &length);
  // A valid character that ends before pos leaves stray continuation bytes.
  return start + length == pos ? cp : kReplacementChar;
}

bool icuIsWhitespace(char32_t c) {
  return u_isUWhiteSpace(static_cast<UChar32>(c)) != 0;
}
bool icuIsPunctuation(char32_t c) {
  return inCategories(c, U_GC_P_MASK);
}
bool icuIsPunctuationOrSymbol(char32_t c) {
  return inCategories(c, U_GC_P_MASK | U_GC_S_MASK);
}
bool icuIsLetter(char32_t c) {
  return inCategories(c, U_GC_L_MASK);
}
bool icuIsDigit(char32_t c) {
  return inCategories(c, U_GC_ND_MASK);
}

} // namespace detail

namespace {

// Folds the collected non-ASCII characters with ICU and appends them as UTF-8.
void flushFolded(std::u16string& pending, std::u16string& folded, std::string& out) {
  if (pending.empty()) return;
  const auto pendingLength = static_cast<int32_t>(pending.size());
  // Full folding turns one code point into at most three BMP ones.
  folded.resize(pending.size() * 3);
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = u_strFoldCase(folded.data(), static_cast<int32_t>(folded.size()), pending.data(),
                                 pendingLength, U_FOLD_CASE_DEFAULT, &status);
  if (status == U_BUFFER_OVERFLOW_ERROR) {
    folded.resize(static_cast<std::size_t>(length));
    status = U_ZERO_ERROR;
    length = u_strFoldCase(folded.data(), length, pending.data(), pendingLength,
                           U_FOLD_CASE_DEFAULT, &status);
  }
  // Should ICU ever refuse, the text is kept as it is rather than dropped.
  const std::u16string_view result =
      U_SUCCESS(status) ? std::u16string_view(folded.data(), static_cast<std::size_t>(length))
                        : std::u16string_view(pending);
  for (int32_t i = 0; i < static_cast<int32_t>(result.size());) {
    UChar32 cp = 0;
    U16_NEXT(result.data(), i, static_cast<int32_t>(result.size()), cp);
    appendUtf8(static_cast<char32_t>(cp), out);
  }
  pending.clear();
}

void appendUtf16(char32_t cp, std::u16string& to) {
  if (cp < 0x10000) {
    to.push_back(static_cast<char16_t>(cp));
  } else {
    to.push_back(static_cast<char16_t>(0xD7C0 + (cp >> 10)));
    to.push_back(static_cast<char16_t>(0xDC00 | (cp & 0x3FF)));
  }
}

} // namespace

void foldCase(std::string_view utf8, std::string& out) {
  std::u16string pending;
  std::u16string folded;
  std::size_t i = 0;
  while (i < utf8.size()) {
    // ASCII runs are lower-cased in place after one append; case folding maps
    // each code point on its own, so they need no ICU.
    std::size_t end = i;
    while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) < 0x80) ++end;
    if (end > i) {
      flushFolded(pending, folded, out);
      const std::size_t from = out.size();
      out.append(utf8.data() + i, end - i);
      for (std::size_t k = from; k < out.size(); ++k) {
        if (out[k] >= 'A' && out[k] <= 'Z') out[k] = static_cast<char>(out[k] + ('a' - 'A'));
      }
      i = end;
      continue;
    }
    std::size_t length = 0;
    const char32_t cp = decodeUtf8(utf8, i, &length);
    if (cp == kReplacementChar && length == 1) {
      flushFolded(pending, folded, out);
      out.push_back(utf8[i]);
    } else {
      appendUtf16(cp, pending);
    }
    i += length;
  }
  flushFolded(pending, folded, out);
}

} // namespace norla::markdown
