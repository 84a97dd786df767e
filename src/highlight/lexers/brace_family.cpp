// The shared brace-language rules: comments, annotations, declarations,
// strings (with the dialect's interpolation), numbers and operators.
#include "highlight/lexers/brace_family.h"

#include <string>

namespace norla::highlight::lexers {

using enum TokenType;

namespace {

// A string body: text, escapes, interpolation, the closer (pops). A string
// that is not multi-line ends with its line.
State stringState(std::string_view name, std::string_view closer, TokenType type,
                  const BraceDialect& d, bool multiLine, bool escapes) {
  std::string stops = "\\\\";
  if (d.interpolation == "$") stops += "$";
  stops += quoteForPattern(closer.substr(0, 1));
  if (!multiLine) stops += "\\n";
  std::vector<Rule> rules = {rx(keep("[^" + stops + "]+"), type)};
  if (d.interpolation == "$") {
    rules.push_back(rx(R"(\$)" NORLA_IDENTIFIER, LiteralStringInterpol));
    rules.push_back(lit({"${"}, LiteralStringInterpol, Push{"interpolation"}));
  } else if (d.interpolation == "\\(" && escapes) {
    rules.push_back(lit({"\\("}, LiteralStringInterpol, Push{"interpolation"}));
  }
  if (escapes) rules.push_back(rx(d.escape, LiteralStringEscape));
  if (closer == R"(""")" && d.rawTripleStrings) rules.push_back(rx(R"("{3,})", type, Pop{}));
  rules.push_back(lit({closer}, type, Pop{}));
  rules.push_back(rx(keep("[\\\\$" + quoteForPattern(closer.substr(0, 1)) + "]"), type));
  if (!multiLine) rules.push_back(otherwise(Pop{}));
  return {name, std::move(rules)};
}

} // namespace

Rule typedFunctionDeclaration() {
  return rx(
      R"(^([ \t]*)((?:(?!(?:if|while|for|switch|return|new|throw|catch|else|assert|await|yield|case)\b))" NORLA_IDENTIFIER
      R"((?:<[^<>\n]{0,80}>)?\??(?:\[\])*[ \t]+)+)()" NORLA_IDENTIFIER R"()(?=[ \t]*\())",
      byGroups({Text, usingState("root"), NameFunction}));
}

std::vector<State> braceFamilyStates(const BraceDialect& d) {
  std::vector<Rule> root = {lineBreaks()};
  append(root, d.leading);
  root.push_back(blanks());
  append(root, {lineComment("//"), cBlockComment()});
  if (!d.extraLineComment.empty()) root.push_back(lineComment(d.extraLineComment));
  if (d.annotations) {
    root.push_back(rx(R"(@)" NORLA_IDENTIFIER R"((?:\.)" NORLA_IDENTIFIER ")*", NameDecorator));
  }
  if (!d.namespaceKeywords.empty()) {
    root.push_back(rx(keep("(" + std::string(d.namespaceKeywords) +
                           ")([ \\t]+)(" NORLA_DOTTED_IDENTIFIER "(?:\\.\\*)?)"),
                      byGroups({d.namespaceKeywordType, Text, NameNamespace})));
  }
  if (!d.classKeywords.empty()) {
    root.push_back(rx(keep("(" + std::string(d.classKeywords) + ")([ \\t]+)(" NORLA_IDENTIFIER ")"),
                      byGroups({d.classKeywordType, Text, NameClass})));
  }
  if (!d.functionKeywords.empty()) {
    // fun name, fun <T> name, fun Type.name (the last part is the name).
    root.push_back(rx(keep("(" + std::string(d.functionKeywords) +
                           ")([ \\t]+)((?:<[^>\\n]{0,80}>[ \\t]*)?(?:" NORLA_IDENTIFIER
                           "(?:<[^<>\\n]{0,80}>)?\\??\\.)*)(" NORLA_IDENTIFIER ")"),
                      byGroups({d.functionKeywordType, Text, usingState("root"), NameFunction})));
  }
  if (!d.variableKeywords.empty()) {
    root.push_back(
        rx(keep("(" + std::string(d.variableKeywords) + ")([ \\t]+)(" NORLA_IDENTIFIER ")"),
           byGroups({KeywordDeclaration, Text, NameVariable})));
  }
  bool interpolates = !d.interpolation.empty();
  if (d.tripleQuotedStrings) root.push_back(lit({R"(""")"}, d.doubleStringType, Push{"triple"}));
  root.push_back(lit({"\""}, d.doubleStringType, Push{"string"}));
  if (d.singleQuotedStrings) {
    if (d.tripleQuotedStrings)
      root.push_back(lit({"'''"}, LiteralStringSingle, Push{"triple-single"}));
    root.push_back(lit({"'"}, LiteralStringSingle, Push{"single"}));
  } else {
    root.push_back(
        rx(keep("'(?:" + std::string(d.escape) + R"(|[^\\'\n]){1,2}')"), LiteralStringChar));
  }
  if (d.backtickStrings) {
    root.push_back(delimited("`", "`", LiteralStringBacktick));
  } else {
    root.push_back(rx(R"(`[^`\n]*`)", Name));
  }
  root.push_back(include("numbers"));
  root.push_back(rx(R"((\.)()" NORLA_IDENTIFIER ")", byGroups({d.punctuationType, d.memberType})));
  root.push_back(wordTable(d.words, d.otherNames));
  root.push_back(rx(
      R"(\.\.\.|\.\.<|\.\.|->|=>|::|\?\.|\?:|!!|\+\+|--|&&|\|\||<<=|>>=|===|!==|[-+*/%&|^!=<>]=|[-+*/%&|^~!=<>?])",
      Operator));
  root.push_back(lit({"(", ")", "[", "]", "{", "}", ",", ";", ".", ":", "#", "@", "$", "\\"},
                     d.punctuationType));

  std::vector<State> states = {{"root", std::move(root)}, {"numbers", numbers(d.numbers)}};
  states.push_back(stringState("string", "\"", d.doubleStringType, d, false, true));
  if (d.tripleQuotedStrings) {
    states.push_back(
        stringState("triple", R"(""")", d.doubleStringType, d, true, !d.rawTripleStrings));
  }
  if (d.singleQuotedStrings) {
    states.push_back(stringState("single", "'", LiteralStringSingle, d, false, true));
    if (d.tripleQuotedStrings) {
      states.push_back(stringState("triple-single", "'''", LiteralStringSingle, d, true, true));
    }
  }
  if (interpolates) {
    // ${ ... } or \( ... ): the host language inside, brackets counted.
    std::string_view close = d.interpolation == "$" ? "}" : ")";
    std::string_view open = d.interpolation == "$" ? "{" : "(";
    states.push_back({"interpolation",
                      {lit({close}, LiteralStringInterpol, Pop{}),
                       lit({open}, Punctuation, Push{"interpolation-nest"}), include("root")}});
    states.push_back({"interpolation-nest",
                      {lit({close}, Punctuation, Pop{}),
                       lit({open}, Punctuation, Push{"interpolation-nest"}), include("root")}});
  }
  return states;
}

} // namespace norla::highlight::lexers
