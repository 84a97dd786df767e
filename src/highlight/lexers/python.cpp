// Python 3: keywords and soft keywords, builtins, exceptions and dunder
// names, definitions, decorators, imports, numbers with underscores, and
// every string form (prefixes, triple quotes, raw, f-strings with
// replacement fields), docstrings included.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

#include <string>

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

// One opening quote: id goes into the generated state name, open is both the opener and the
// closer, ch builds the body class and the stray-quote rule, triple allows the string to span
// lines, and type is the token for its text.
struct Quote {
  std::string_view id;
  std::string_view open;
  char ch;
  bool triple;
  TokenType type;
};
// Triple quotes come first because openers are generated in this order, so """x""" opens a
// triple-quoted string rather than an empty "" followed by more text.
constexpr Quote kQuotes[] = {
    {"tdq", R"(""")", '"', true, LiteralStringDouble},
    {"tsq", "'''", '\'', true, LiteralStringSingle},
    {"dq", "\"", '"', false, LiteralStringDouble},
    {"sq", "'", '\'', false, LiteralStringSingle},
};

struct Prefix {
  std::string_view id;
  std::string_view pattern;
  bool raw;
  bool f;
};
// The plain pattern can match nothing, so an unprefixed 'x' opens through it with an empty affix
// group. The b and u prefixes share that non-raw, non-f treatment, and rb or br take the raw one.
constexpr Prefix kPrefixes[] = {
    {"rf", "[fF][rR]|[rR][fF]", true, true},
    {"f", "[fF]", false, true},
    {"r", "[rR][bB]?|[bB][rR]", true, false},
    {"plain", "[uUbB]?", false, false},
};

constexpr std::string_view kEscape =
    R"(\\(?:[\n\\'"abfnrtv]|[0-7]{1,3}|x[0-9a-fA-F]{2}|N\{[^}\n]*\}|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}))";

struct StringForms {
  std::vector<Rule> openers;
  std::vector<State> states;
};

// One state per quote and prefix; generated once, copied into each build.
const StringForms& stringForms() {
  // The lambda runs on the first call only. Four quotes times four prefixes give sixteen openers
  // and sixteen states.
  static const StringForms forms = [] {
    StringForms out;
    for (const Quote& q : kQuotes) {
      std::string quoteChar(1, q.ch);
      for (const Prefix& p : kPrefixes) {
        // Names pair the quote id with the prefix id, as in string-sq-rf. The string is built as a
        // temporary and passed through keep, and the returned view is what the state and its Push
        // store.
        std::string_view name = keep("string-" + std::string(q.id) + "-" + std::string(p.id));
        // For sq with the r prefix the regex reads ([rR][bB]?|[bB][rR])('). The group keeps the
        // alternation away from the quote, group 1 becomes the affix, and group 2 takes the
        // quote's token type.
        out.openers.push_back(
            rx(keep("(" + std::string(p.pattern) + ")(" + std::string(q.open) + ")"),
               byGroups({LiteralStringAffix, q.type}), Push{name}));
        std::vector<Rule> rules;
        // The doubled {{ and }} are listed before the single {, so they read as escapes instead of
        // opening a replacement field.
        if (p.f) {
          rules.push_back(lit({"{{", "}}"}, LiteralStringEscape));
          rules.push_back(lit({"{"}, LiteralStringInterpol, Push{"fstring-field"}));
        }
        if (p.raw) {
          // In a raw string a backslash escapes nothing but still keeps the
          // quote after it inside the string.
          rules.push_back(rx(R"(\\[\s\S])", q.type));
        } else {
          // A backslash-newline is among these escapes and is matched before the line-break rule,
          // so a continued single-quoted string does not end there.
          rules.push_back(rx(kEscape, LiteralStringEscape));
        }
        rules.push_back(lit({q.open}, q.type, Pop{}));
        // A single-quoted string ends at an unescaped line break even when it is unclosed, and the
        // break is lexed as Text, so the damage from an unterminated 'x stays on its own line.
        if (!q.triple) rules.push_back(lit({"\n"}, Text, Pop{}));
        // The class excludes the backslash, the quote character, braces in f-strings and the
        // newline in single-line forms. For string-dq-f it comes out as [^\\"{}\n]+.
        std::string body =
            "[^\\\\" + quoteChar + (p.f ? "{}" : "") + (q.triple ? "" : "\\n") + "]+";
        rules.push_back(rx(keep(body), q.type));
        // These are leftovers the body rule refuses: a lone quote inside a triple string (the "
        // before b in """a"b"""), a backslash that no escape matched, and a single } in an
        // f-string.
        rules.push_back(lit({keep(quoteChar), "\\", "}"}, q.type));
        out.states.push_back({name, std::move(rules)});
      }
    }
    return out;
  }();
  return forms;
}

// Root is built from fixed head rules, then the string openers, then the tail. Openers precede the
// word table, so rb'x' opens a raw bytes string instead of lexing rb as a name. The docstring
// rules precede the openers, so a triple quote that begins its line is a docstring.
std::vector<State> states() {
  const StringForms& forms = stringForms();
  // match and case count as keywords only if the line ends in a colon, with an optional comment
  // after it, and no =, ., ( or similar follows the word. So match x: is a keyword, while match =
  // re.match(p, s) leaves match a name. The type rule needs [ or = after the alias name, leaving
  // type(x) to the builtin table.
  std::vector<Rule> root = {
      // Line breaks apart from blanks, so the line-start rules see the indentation.
      span(ByteSet::of("\r\n"), ByteSet::of("\r\n"), Text),
      rx(R"(\A#![^\n]*)", CommentHashbang),
      // A triple-quoted string standing alone on its line documents what it opens.
      rx(R"(^([ \t]*)([rRuU]?)("""))", byGroups({Text, LiteralStringAffix, LiteralStringDoc}),
         Push{"doc-tdq"}),
      rx(R"(^([ \t]*)([rRuU]?)('''))", byGroups({Text, LiteralStringAffix, LiteralStringDoc}),
         Push{"doc-tsq"}),
      rx(R"(^([ \t]*)(@[ \t]*[A-Za-z_][\w.]*))", byGroups({Text, NameDecorator})),
      rx(R"((def)([ \t]+)(__\w+__)(?!\w))",
         byGroups({KeywordDeclaration, Text, NameFunctionMagic})),
      rx(R"((def)([ \t]+)()" NORLA_IDENTIFIER R"())",
         byGroups({KeywordDeclaration, Text, NameFunction})),
      rx(R"((class)([ \t]+)()" NORLA_IDENTIFIER R"())",
         byGroups({KeywordDeclaration, Text, NameClass})),
      rx(R"(^([ \t]*)(from)([ \t]+))", byGroups({Text, KeywordNamespace, Text}), Push{"from"}),
      rx(R"(^([ \t]*)(import)([ \t]+))", byGroups({Text, KeywordNamespace, Text}), Push{"import"}),
      // Soft keywords: match and case open a statement that ends in a colon.
      rx(R"(^([ \t]*)(match|case)(?![\w.(=]|[ \t]*[=.,)\]:])(?=[^\n]*:[ \t]*(?:#[^\n]*)?$))",
         byGroups({Text, Keyword})),
      rx(R"(^([ \t]*)(type)([ \t]+)()" NORLA_IDENTIFIER R"()(?=[ \t]*[\[=]))",
         byGroups({Text, KeywordDeclaration, Text, NameClass})),
      span(ByteSet::of(" \t\f"), ByteSet::of(" \t\f"), Text),
      lineComment("#"),
      rx(R"(\\\n)", Text),
  };
  root.insert(root.end(), forms.openers.begin(), forms.openers.end());
  // The dot rule precedes the word table, so in obj.print the name after the dot is a plain name,
  // not a builtin.
  std::vector<Rule> tail = {
      include("numbers"),
      rx(R"(__(?:name|file|doc|package|spec|loader|builtins|all|debug|dict|slots|module|qualname|annotations|path|version)__(?!\w))",
         NameVariableMagic),
      rx(R"(__\w+__(?!\w))", NameFunctionMagic),
      // After a dot comes an attribute, never a keyword or builtin.
      rx(R"((\.)()" NORLA_IDENTIFIER R"())", byGroups({Punctuation, Name})),
      wordTable(
          {
              {Keyword, {"assert", "async",  "await",   "break", "continue", "del",    "elif",
                         "else",   "except", "finally", "for",   "if",       "lambda", "pass",
                         "raise",  "return", "try",     "while", "with",     "yield",  "as"}},
              {KeywordDeclaration, {"def", "class", "global", "nonlocal"}},
              {KeywordNamespace, {"import", "from"}},
              {KeywordConstant, {"True", "False", "None"}},
              {OperatorWord, {"and", "or", "not", "in", "is"}},
              {NameBuiltinPseudo, {"self", "cls", "Ellipsis", "NotImplemented"}},
              {NameBuiltin,
               {"abs",        "aiter",       "all",          "anext",     "any",     "ascii",
                "bin",        "bool",        "breakpoint",   "bytearray", "bytes",   "callable",
                "chr",        "classmethod", "compile",      "complex",   "delattr", "dict",
                "dir",        "divmod",      "enumerate",    "eval",      "exec",    "filter",
                "float",      "format",      "frozenset",    "getattr",   "globals", "hasattr",
                "hash",       "help",        "hex",          "id",        "input",   "int",
                "isinstance", "issubclass",  "iter",         "len",       "list",    "locals",
                "map",        "max",         "memoryview",   "min",       "next",    "object",
                "oct",        "open",        "ord",          "pow",       "print",   "property",
                "range",      "repr",        "reversed",     "round",     "set",     "setattr",
                "slice",      "sorted",      "staticmethod", "str",       "sum",     "super",
                "tuple",      "type",        "vars",         "zip"}},
              {NameException,
               {"ArithmeticError",
                "AssertionError",
                "AttributeError",
                "BaseException",
                "BaseExceptionGroup",
                "BlockingIOError",
                "BrokenPipeError",
                "BufferError",
                "BytesWarning",
                "ChildProcessError",
                "ConnectionAbortedError",
                "ConnectionError",
                "ConnectionRefusedError",
                "ConnectionResetError",
                "DeprecationWarning",
                "EOFError",
                "EncodingWarning",
                "EnvironmentError",
                "Exception",
                "ExceptionGroup",
                "FileExistsError",
                "FileNotFoundError",
                "FloatingPointError",
                "FutureWarning",
                "GeneratorExit",
                "IOError",
                "ImportError",
                "ImportWarning",
                "IndentationError",
                "IndexError",
                "InterruptedError",
                "IsADirectoryError",
                "KeyError",
                "KeyboardInterrupt",
                "LookupError",
                "MemoryError",
                "ModuleNotFoundError",
                "NameError",
                "NotADirectoryError",
                "NotImplementedError",
                "OSError",
                "OverflowError",
                "PendingDeprecationWarning",
                "PermissionError",
                "ProcessLookupError",
                "RecursionError",
                "ReferenceError",
                "ResourceWarning",
                "RuntimeError",
                "RuntimeWarning",
                "StopAsyncIteration",
                "StopIteration",
                "SyntaxError",
                "SyntaxWarning",
                "SystemError",
                "SystemExit",
                "TabError",
                "TimeoutError",
                "TypeError",
                "UnboundLocalError",
                "UnicodeDecodeError",
                "UnicodeEncodeError",
                "UnicodeError",
                "UnicodeTranslateError",
                "UnicodeWarning",
                "UserWarning",
                "ValueError",
                "Warning",
                "ZeroDivisionError"}},
          },
          Name),
      rx(R"(\*\*=?|//=?|>>=?|<<=?|:=|->|[-+*/%@&|^<>=!]=|[-+*/%@&|^~<>=])", Operator),
      lit({"(", ")", "[", "]", "{", "}", ",", ":", ".", ";"}, Punctuation),
  };
  root.insert(root.end(), tail.begin(), tail.end());

  // from reads dotted or relative module names until import pops it; import takes names, commas
  // and as-aliases and pops on anything else. In f"{d['k']:>10}", [ pushes fstring-nested, so 'k'
  // and ] are lexed inside it. Then : replaces the field with fstring-format, which takes >10 and
  // pops at }. A colon inside brackets never starts a format, because the nested state has no
  // colon rule.
  std::vector<State> out = {
      {"root", std::move(root)},
      {"numbers", numbers({.separatorAfterPrefix = true, .floatSuffix = "[jJ]"})},
      {"from",
       {
           span(ByteSet::of(" \t"), ByteSet::of(" \t"), Text),
           rx(R"(\\\n)", Text),
           rx(R"((import)(?!\w))", KeywordNamespace, Pop{}),
           rx(R"(\.*)" NORLA_DOTTED_IDENTIFIER R"(|\.+)", NameNamespace),
           otherwise(Pop{}),
       }},
      {"import",
       {
           span(ByteSet::of(" \t"), ByteSet::of(" \t"), Text),
           rx(R"(\\\n)", Text),
           rx(R"((as)([ \t]+)()" NORLA_IDENTIFIER R"())", byGroups({Keyword, Text, NameNamespace})),
           rx(NORLA_DOTTED_IDENTIFIER, NameNamespace),
           lit({","}, Punctuation),
           otherwise(Pop{}),
       }},
      // Inside {...} of an f-string: an expression, then !r, = or a :format.
      {"fstring-field",
       {
           lit({"}"}, LiteralStringInterpol, Pop{}),
           rx(R"(=?![rsa](?=[:}]))", LiteralStringInterpol),
           rx(R"(=(?=[ \t]*[:}]))", LiteralStringInterpol),
           lit({":"}, LiteralStringInterpol, Replace{"fstring-format"}),
           lit({"(", "[", "{"}, Punctuation, Push{"fstring-nested"}),
           include("root"),
       }},
      {"fstring-nested",
       {
           lit({")", "]", "}"}, Punctuation, Pop{}),
           lit({"(", "[", "{"}, Punctuation, Push{"fstring-nested"}),
           include("root"),
       }},
      {"fstring-format",
       {
           lit({"}"}, LiteralStringInterpol, Pop{}),
           lit({"{"}, LiteralStringInterpol, Push{"fstring-field"}),
           rx(R"([^{}\n]+)", LiteralStringInterpol),
           otherwise(Pop{}),
       }},
      {"doc-tdq",
       {
           rx(kEscape, LiteralStringEscape),
           lit({R"(""")"}, LiteralStringDoc, Pop{}),
           rx(R"([^\\"]+)", LiteralStringDoc),
           lit({"\"", "\\"}, LiteralStringDoc),
       }},
      {"doc-tsq",
       {
           rx(kEscape, LiteralStringEscape),
           lit({"'''"}, LiteralStringDoc, Pop{}),
           rx(R"([^\\']+)", LiteralStringDoc),
           lit({"'", "\\"}, LiteralStringDoc),
       }},
  };
  // None of the fixed state names begins with string-, so the generated states cannot clash with
  // them.
  out.insert(out.end(), forms.states.begin(), forms.states.end());
  return out;
}

} // namespace

// The aliases and globs also send Bazel and Starlark build files such as BUILD, WORKSPACE and
// *.bzl, plus SConstruct, to this lexer.
NORLA_LEXER_ENTRY LexerDefinition python() {
  return {"Python",
          {"python", "py", "python3", "py3", "sage", "bazel", "starlark"},
          {"*.py", "*.pyw", "*.pyi", "*.jy", "*.sage", "*.sc", "SConstruct", "SConscript", "*.bzl",
           "BUCK", "BUILD", "BUILD.bazel", "WORKSPACE", "*.tac"},
          &states,
          {},
          1}; // *.sc over Scala
}

} // namespace norla::highlight::lexers
