// Objective-C (2.0, with the modern literals) and Objective-C++: C's (or
// C++'s) grammar plus @"strings", @keywords, class and protocol names at
// @interface and @implementation, method names where declared, and the
// runtime's types and constants.
#include "highlight/lexers/c_dialects.h"
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> objcStates() {
  CFamilyDialect dialect;
  dialect.words = cDialectWords(objectiveCWords());
  dialect.leading = objectiveCRules();
  dialect.leading.push_back(cFunctionDefinition());
  return cFamilyStates(dialect);
}

std::vector<State> objcppStates() {
  CFamilyDialect dialect;
  std::vector<WordGroup> extra = objectiveCWords();
  extra.push_back(
      {Keyword, {"class",        "namespace",        "template",  "typename", "public",
                 "private",      "protected",        "virtual",   "new",      "delete",
                 "this",         "operator",         "try",       "catch",    "throw",
                 "using",        "constexpr",        "decltype",  "explicit", "friend",
                 "mutable",      "noexcept",         "override",  "final",    "static_cast",
                 "dynamic_cast", "reinterpret_cast", "const_cast"}});
  extra.push_back({KeywordConstant, {"nullptr"}});
  dialect.words = cDialectWords(extra);
  dialect.leading = objectiveCRules();
  dialect.leading.push_back(cFunctionDefinition());
  return cFamilyStates(dialect);
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition objectiveC() {
  // *.m is Objective-C's over MATLAB's.
  return {
      "Objective-C", {"objc", "objective-c", "objectivec", "obj-c"}, {"*.m"}, &objcStates, {}, 1};
}

NORLA_LEXER_ENTRY LexerDefinition objectiveCpp() {
  return {"Objective-C++",
          {"objective-c++", "objc++", "objectivec++", "obj-c++"},
          {"*.mm"},
          &objcppStates};
}

} // namespace norla::highlight::lexers
