// Character references: the HTML5 entity names, numeric references and the
// UTF-8 encoder they share.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace norla::markdown {

// The longest HTML5 entity name has 31 characters; longer runs of letters and
// digits after "&" are rejected without a table lookup.
inline constexpr std::size_t kMaxEntityNameLength = 32;

// The UTF-8 text of the HTML5 entity `name` (given without "&" and ";"), or an
// empty view when `name` is no entity name. Names are case-sensitive.
std::string_view lookupEntity(std::string_view name);

// Decodes the character reference that starts at text[pos] (an "&"): a named
// one "&name;", a decimal one "&#" 1-7 digits ";" or a hexadecimal one "&#x"
// or "&#X" 1-6 hex digits ";". On success appends the replacement text to `out`
// and returns the number of bytes consumed, "&" and ";" included; otherwise
// appends nothing and returns 0. A numeric reference to 0, to a surrogate or
// beyond U+10FFFF gives U+FFFD.
std::size_t decodeReference(std::string_view text, std::size_t pos, std::string& out);

// Appends `cp` encoded as UTF-8. Surrogates and values beyond U+10FFFF, which
// have no UTF-8 form, are written as U+FFFD.
void appendUtf8(char32_t cp, std::string& out);

} // namespace norla::markdown
