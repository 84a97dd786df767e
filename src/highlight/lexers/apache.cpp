// Apache HTTP Server configuration (2.4): directives, <Section> containers
// with their arguments, the directives' well-known keyword values (On, Off,
// None, All...), numbers, quoted strings and ${VARIABLE} references; other
// arguments are plain text, as the server reads them per directive.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           whitespace(),
           lineComment("#", Comment),
           rx(R"((</?[A-Za-z][\w:.-]*)([^>\n]*)(>))",
              byGroups({NameTag, usingState("section"), NameTag})),
           rx(R"([A-Za-z][\w-]*)", NameBuiltin, Push{"arguments"}),
           rx(R"([^\s#<]+|<)", Text),
       }},
      {"section",
       {
           blanks(),
           rx(R"("(?:[^"\\\n]++|\\.)*+"?)", LiteralString),
           rx(R"([^\s"]+)", LiteralString),
       }},
      {"arguments",
       {
           blanks(),
           rx(R"(\\\n)", Text),
           rx(R"((?=\n)|\z)", Text, Pop{}),
           lineComment("#", Comment),
           rx(R"("(?:[^"\\\n]++|\\.)*+"?)", LiteralStringDouble),
           rx(R"(\d+(?:\.\d+)*(?=[\s]|\z))", LiteralNumber),
           wordTable(
               {{Keyword,
                 {"on",       "off",    "none",    "any",        "all",         "double", "email",
                  "dns",      "min",    "minimal", "os",         "productonly", "full",   "emerg",
                  "alert",    "crit",   "error",   "warn",       "notice",      "info",   "debug",
                  "registry", "script", "inetd",   "standalone", "user",        "group"}}},
               std::nullopt)
               .ignoreCase()
               .withChars(ByteSet::of("a-zA-Z"), ByteSet::of("a-zA-Z")),
           rx(R"([^\s"\\]+)", Text),
           lit({"\\", "\""}, Text),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition apache() {
  return {"ApacheConf",
          {"apache", "apacheconf", "aconf"},
          {".htaccess", "apache.conf", "apache2.conf", "httpd.conf"},
          &states};
}

} // namespace norla::highlight::lexers
