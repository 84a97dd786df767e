// ECMAScript's lexical grammar as rules. A '/' starts a regular expression
// where an expression may start (the root state) and divides after an operand
// (the "after" state, entered after names, literals and closing brackets).
#include "highlight/lexers/ecmascript.h"

#include "highlight/lexers/common.h"

namespace norla::highlight::lexers {

using enum TokenType;

namespace {

// kStart holds the bytes that may start a word in the word tables below: letters, _, $ and the
// kNonAscii set. kRest adds digits, so x1 is one word, while in 1x the word cannot begin at the
// digit.
constexpr ByteSet kStart = ByteSet::of("a-zA-Z_$") | kNonAscii;
constexpr ByteSet kRest = ByteSet::of("a-zA-Z0-9_$") | kNonAscii;

constexpr std::string_view kEscape =
    R"(\\(?:x[0-9a-fA-F]{2}|u[0-9a-fA-F]{4}|u\{[0-9a-fA-F]+\}|[0-7]{1,3}|[\s\S]))";

// Takes a by value, appends all of b and returns the result. It adds a dialect's words to the
// shared lists; duplicates are kept.
std::vector<std::string_view> joined(std::vector<std::string_view> a,
                                     const std::vector<std::string_view>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

} // namespace

// Division and regular expressions are told apart by state. Operands push "after", where a / is
// division and pops; in root a / starts a regex. For a / b / c: a pushes after, / is an operator
// and pops, then b pushes after again. For x = /ab+/g: = pushes nothing, so the / in root opens a
// regex literal.
std::vector<State> ecmascriptStates(const EcmascriptDialect& dialect) {
  std::vector<Rule> root = {
      // Line breaks apart from blanks, so the line-start rule sees the indentation.
      span(ByteSet::of("\r\n"), ByteSet::of("\r\n"), Text),
      rx(R"(\A#![^\n]*)", CommentHashbang),
      // Classes are bounded so that a line of unclosed brackets is not rescanned.
      rx(R"(/(?![*/])(?:[^/\\\[\n]++|\\[^\n]|\[(?:[^\]\\\n]|\\[^\n]){0,64}\])++/[dgimsuvy]*)",
         LiteralStringRegex, Push{"after"}),
      // A method or function defined on its own line: name(params) {
      rx(R"(^([ \t]*)(?:(static|async|get|set|public|private|protected|override)([ \t]+))?(?:(async|get|set|static)([ \t]+))?(\*?)(?!(?:if|for|while|switch|catch|with|function|return|await|typeof|new|else|do|super|this)\b)()" NORLA_DOLLAR_IDENTIFIER
         R"()(?=[ \t]*(?:<[^<>\n]*>)?\([^()\n]*\)[ \t]*(?::[^{\n]*)?\{))",
         byGroups({Text, Keyword, Text, Keyword, Text, Operator, NameFunction})),
      span(kBlanks, kBlanks, Text),
      include("comments"),
      rx(R"((function)(?![\w$])(\*?)([ \t]*)()" NORLA_DOLLAR_IDENTIFIER R"()?)",
         byGroups({KeywordDeclaration, Operator, Text, NameFunction})),
      rx(R"((class)(\s+)()" NORLA_DOLLAR_IDENTIFIER R"())",
         byGroups({KeywordDeclaration, Text, NameClass})),
      // A name bound to a function: const name = (...) => or = function.
      rx(R"((const|let|var)(\s+)()" NORLA_DOLLAR_IDENTIFIER
         R"()(\s*)(=)(?=\s*(?:async\s*)?(?:function\b|\([^()]{0,400}\)\s*(?::[^=\n]*)?=>|)" NORLA_DOLLAR_IDENTIFIER
         R"(\s*=>)))",
         byGroups({KeywordDeclaration, Text, NameFunction, Text, Operator})),
      rx(R"(@[A-Za-z_$][\w$.]*)", NameDecorator),
      lit({"\""}, LiteralStringDouble, Push{"double"}),
      lit({"'"}, LiteralStringSingle, Push{"single"}),
      lit({"`"}, LiteralStringBacktick, Push{"template"}),
      include("numbers"),
      // After a dot comes a property, never a keyword.
      rx(R"((\??\.)(#?)" NORLA_DOLLAR_IDENTIFIER R"())", byGroups({Punctuation, NameOther}),
         Push{"after"}),
      rx(R"(#)" NORLA_DOLLAR_IDENTIFIER, NameOther, Push{"after"}),
  };
  // Added only when the dialect supplies a pattern. Its three groups are coloured, in order, as
  // declaration keyword, text and class name. It sits ahead of the word tables below.
  if (!dialect.typeDeclarationPattern.empty()) {
    root.push_back(
        rx(dialect.typeDeclarationPattern, byGroups({KeywordDeclaration, Text, NameClass})));
  }
  // Words in the first table push nothing, so return /x/ still lexes a regex. The second table
  // pushes after, and its default NameOther makes any other identifier an operand too. Closing
  // brackets push after, so in (a) / 2 the / divides.
  std::vector<Rule> tail = {
      // Words after which an expression (and so a regular expression) may start.
      wordTable(
          {
              {Keyword, joined({"await",   "break",  "case",  "catch",   "continue", "debugger",
                                "default", "do",     "else",  "finally", "for",      "if",
                                "return",  "switch", "throw", "try",     "while",    "with",
                                "yield",   "async",  "of",    "static",  "extends"},
                               dialect.keywords)},
              {KeywordDeclaration,
               joined({"var", "let", "const", "function", "class"}, dialect.declarations)},
              {KeywordNamespace, {"import", "export", "from"}},
              {KeywordReserved,
               {"enum", "implements", "interface", "package", "private", "protected", "public"}},
              {OperatorWord, {"typeof", "instanceof", "in", "delete", "void", "new"}},
          },
          std::nullopt)
          .withChars(kStart, kRest),
      // Operands: a '/' after them divides.
      wordTable(
          {
              {KeywordConstant, {"true", "false", "null", "undefined", "NaN", "Infinity"}},
              {Keyword, {"this", "super"}},
              {KeywordType, dialect.types},
              {NameException,
               {"Error", "AggregateError", "EvalError", "RangeError", "ReferenceError",
                "SyntaxError", "TypeError", "URIError"}},
              {NameBuiltin,
               {"Array",
                "ArrayBuffer",
                "Atomics",
                "BigInt",
                "BigInt64Array",
                "BigUint64Array",
                "Boolean",
                "DataView",
                "Date",
                "FinalizationRegistry",
                "Float32Array",
                "Float64Array",
                "Function",
                "Int8Array",
                "Int16Array",
                "Int32Array",
                "Intl",
                "JSON",
                "Map",
                "Math",
                "Number",
                "Object",
                "Promise",
                "Proxy",
                "Reflect",
                "RegExp",
                "Set",
                "SharedArrayBuffer",
                "String",
                "Symbol",
                "Uint8Array",
                "Uint8ClampedArray",
                "Uint16Array",
                "Uint32Array",
                "WeakMap",
                "WeakRef",
                "WeakSet",
                "globalThis",
                "parseInt",
                "parseFloat",
                "isNaN",
                "isFinite",
                "decodeURI",
                "decodeURIComponent",
                "encodeURI",
                "encodeURIComponent",
                "eval",
                "console",
                "window",
                "document",
                "require",
                "module",
                "exports",
                "process",
                "setTimeout",
                "setInterval",
                "clearTimeout",
                "clearInterval",
                "fetch",
                "queueMicrotask",
                "structuredClone",
                "arguments"}},
          },
          NameOther)
          .withChars(kStart, kRest)
          .then(Push{"after"}),
      lit({")", "]", "}"}, Punctuation, Push{"after"}),
      rx(R"(>>>=|\.\.\.|===|!==|\*\*=|<<=|>>=|>>>|&&=|\|\|=|\?\?=|=>|==|!=|<=|>=|&&|\|\||\?\?|\*\*|\+\+|--|<<|>>|[-+*/%&|^]=|[-+*/%&|^~!<>=?])",
         Operator),
      lit({"(", "[", "{", ";", ",", ":", "."}, Punctuation),
  };
  // The tail goes after the fixed rules and the optional type rule, completing root.
  root.insert(root.end(), tail.begin(), tail.end());

  // In "after", blanks and comments keep the state, / or /= is emitted as an operator and pops,
  // and anything else pops without consuming so root lexes it afresh. Closing quotes replace the
  // string state with after, so "a" / 2 divides. A template's ${ pushes template-field, which
  // counts nested { } through "braces", so ${ {a:1}.a } closes on the correct brace. A $ not
  // followed by { stays literal text.
  return {
      {"root", std::move(root)},
      {"comments",
       {
           lineComment("//"),
           cBlockComment(),
       }},
      // Blanks only: a line break goes back to root, where line-start rules apply.
      {"after",
       {
           span(kBlanks, kBlanks, Text),
           include("comments"),
           rx(R"(/=?)", Operator, Pop{}),
           otherwise(Pop{}),
       }},
      {"double",
       {
           rx(R"([^"\\\n]+)", LiteralStringDouble), rx(kEscape, LiteralStringEscape),
           lit({"\""}, LiteralStringDouble, Replace{"after"}),
           otherwise(Pop{}), // an unclosed string ends with its line
       }},
      {"single",
       {
           rx(R"([^'\\\n]+)", LiteralStringSingle),
           rx(kEscape, LiteralStringEscape),
           lit({"'"}, LiteralStringSingle, Replace{"after"}),
           otherwise(Pop{}),
       }},
      {"numbers",
       numbers(
           {.prefixedSuffix = "n?", .legacyOctal = true, .longSuffix = "n", .push = {"after"}})},
      {"template",
       {
           rx(R"([^`\\$]+)", LiteralStringBacktick),
           rx(kEscape, LiteralStringEscape),
           lit({"${"}, LiteralStringInterpol, Push{"template-field"}),
           lit({"`"}, LiteralStringBacktick, Replace{"after"}),
           lit({"$"}, LiteralStringBacktick),
       }},
      {"template-field",
       {
           lit({"}"}, LiteralStringInterpol, Pop{}),
           lit({"{"}, Punctuation, Push{"braces"}),
           include("root"),
       }},
      {"braces",
       {
           lit({"}"}, Punctuation, Pop{}),
           lit({"{"}, Punctuation, Push{"braces"}),
           include("root"),
       }},
  };
}

} // namespace norla::highlight::lexers
