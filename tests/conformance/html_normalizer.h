// Normalises HTML so that two renderings that differ only in insignificant
// ways (whitespace between blocks, attribute order, reference spelling) compare
// equal, the way the CommonMark examples are meant to be compared.
#pragma once

#include <string>
#include <string_view>

namespace norla::conformance {

// Tokenises `html` (tags, comments, declarations, processing instructions,
// CDATA sections, text, character references) and writes it back normalised:
// - text outside <pre> has each run of whitespace collapsed to one space;
// - whitespace after a block-level start tag and around a block-level end tag
//   is removed, and so is a line feed right after <br>;
// - tag and attribute names are lower-cased, attributes sorted by name, the
//   self-closing slash dropped (<hr /> becomes <hr>), attribute values written
//   between double quotes with & < > " ' escaped;
// - character references in text become their characters, except that
//   &, <, > and " are written as &amp; &lt; &gt; &quot;.
// Comments, declarations, processing instructions and CDATA pass verbatim.
std::string normalizeHtml(std::string_view html);

} // namespace norla::conformance
