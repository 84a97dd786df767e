// XML 1.0: the declaration and processing instructions, doctype and other
// declarations, comments, CDATA sections, namespaced tags and attributes, and
// entity and character references.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// Runs without "<" or "&" are Text and a well-formed reference is NameEntity. A "&" or "<" that
// starts nothing known falls to its own one-character Text rule, so lexing always advances. A
// declaration such as "<!DOCTYPE r [ ... ]>" is one token: its bracketed internal subset is taken
// lazily up to the first "]", or to the end of input when none closes it. Open tags push tag;
// close tags are matched whole in one rule.
std::vector<State> states() {
  // Inside tag a quote pushes double or single, which pop at the matching quote and still class
  // references in the value as NameEntity; "/>" and ">" pop back to root.
  return {
      {"root",
       {
           rx(R"([^<&]+)", Text),
           rx(R"(&(?:#[0-9]+|#x[0-9a-fA-F]+|[A-Za-z_:][\w:.-]*);)", NameEntity),
           lit({"&"}, Text),
           delimited("<?", "?>", CommentPreproc),
           markupComment(),
           lit({"<![CDATA["}, CommentPreproc, Push{"cdata"}),
           rx(R"(<![A-Za-z][^>\[]*(?:\[[\s\S]*?(?:\]|\z))?\s*>?)", CommentPreproc),
           rx(R"((<)([A-Za-z_:\x{80}-\x{10FFFF}][\w:.\x{80}-\x{10FFFF}-]*))",
              byGroups({Punctuation, NameTag}), Push{"tag"}),
           rx(R"((<\/)([A-Za-z_:\x{80}-\x{10FFFF}][\w:.\x{80}-\x{10FFFF}-]*)(\s*)(>))",
              byGroups({Punctuation, NameTag, Text, Punctuation})),
           lit({"<"}, Text),
       }},
      // A CDATA section's text, in a state so that one of any size stays text.
      {"cdata",
       {
           rx(R"([^\]]++)", Text),
           lit({"]]>"}, CommentPreproc, Pop{}),
           lit({"]"}, Text),
       }},
      {"tag",
       {
           span(kSpaces, kSpaces, Text),
           lit({"/>", ">"}, Punctuation, Pop{}),
           rx(R"([A-Za-z_:\x{80}-\x{10FFFF}][\w:.\x{80}-\x{10FFFF}-]*)", NameAttribute),
           lit({"="}, Operator),
           lit({"\""}, LiteralStringDouble, Push{"double"}),
           lit({"'"}, LiteralStringSingle, Push{"single"}),
       }},
      {"double",
       {
           rx(R"([^"&]+)", LiteralStringDouble),
           rx(R"(&(?:#[0-9]+|#x[0-9a-fA-F]+|[A-Za-z_:][\w:.-]*);)", NameEntity),
           lit({"&"}, LiteralStringDouble),
           lit({"\""}, LiteralStringDouble, Pop{}),
       }},
      {"single",
       {
           rx(R"([^'&]+)", LiteralStringSingle),
           rx(R"(&(?:#[0-9]+|#x[0-9a-fA-F]+|[A-Za-z_:][\w:.-]*);)", NameEntity),
           lit({"&"}, LiteralStringSingle),
           lit({"'"}, LiteralStringSingle, Pop{}),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition xml() {
  return {"XML",
          {"xml", "xsl", "xslt", "svg", "rss", "xsd", "wsdl", "plist"},
          {"*.xml",   "*.xsl",     "*.xslt",  "*.rss",    "*.xsd",    "*.wsdl",
           "*.wsf",   "*.svg",     "*.plist", "*.csproj", "*.vbproj", "*.fsproj",
           "*.props", "*.targets", "*.resx",  "*.xaml",   "*.xhtml",  "*.kml",
           "*.gpx",   "*.pom",     "*.dtd",   "*.xul",    "*.rdf",    "*.atom"},
          &states};
}

} // namespace norla::highlight::lexers
