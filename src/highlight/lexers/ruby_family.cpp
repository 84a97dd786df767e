/*
 * Builds the string states Ruby and Crystal share. This lets double-quoted strings, backtick
 * commands and /regular expressions/ treat #{} alike in both languages, while each language passes
 * in its own escape pattern and regex closer.
 */
#include "highlight/lexers/ruby_family.h"

namespace norla::highlight::lexers {

using enum TokenType;

// "interpolation" pops on an unmatched '}', and each bare '{' inside it pushes "braces". In
// "#{h.map { |x| x }}" the block's braces therefore pair up, and only the last '}' ends the
// interpolation.
std::vector<State> rubyFamilyStringStates(std::string_view escape, std::string_view regexEnd) {
  return {
      {"interpolated",
       {
           lit({"#{"}, LiteralStringInterpol, Push{"interpolation"}),
           rx(R"(#[@$][\w\x{80}-\x{10FFFF}]+)", LiteralStringInterpol),
           rx(escape, LiteralStringEscape),
       }},
      {"interpolation",
       {lit({"}"}, LiteralStringInterpol, Pop{}), lit({"{"}, Punctuation, Push{"braces"}),
        include("root")}},
      {"braces",
       {lit({"}"}, Punctuation, Pop{}), lit({"{"}, Punctuation, Push{"braces"}), include("root")}},
      {"dstring",
       {rx(R"([^"\\#]+)", LiteralStringDouble), include("interpolated"),
        lit({"\""}, LiteralStringDouble, Pop{}), lit({"#"}, LiteralStringDouble)}},
      {"backtick",
       {rx(R"([^`\\#]+)", LiteralStringBacktick), include("interpolated"),
        lit({"`"}, LiteralStringBacktick, Pop{}), lit({"#"}, LiteralStringBacktick)}},
      {"regex",
       {rx(R"([^/\\#]+)", LiteralStringRegex),
        lit({"#{"}, LiteralStringInterpol, Push{"interpolation"}),
        rx(R"(\\[\s\S]?)", LiteralStringRegex), rx(regexEnd, LiteralStringRegex, Pop{}),
        lit({"#"}, LiteralStringRegex)}},
  };
}

} // namespace norla::highlight::lexers
