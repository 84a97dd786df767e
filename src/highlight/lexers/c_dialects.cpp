// The shared word lists and rules of the C family's further dialects.
#include "highlight/lexers/c_dialects.h"

#include "highlight/lexers/common.h"

#include <algorithm>
#include <set>

namespace norla::highlight::lexers {

using enum TokenType;

// Merges in two passes: every word of extra is first erased from all base groups, then each extra
// group is appended to the base group of its type, or added as a new group when none has that
// type. With extra {KeywordType: bool, half} and {NameBuiltin: self}, bool leaves and rejoins
// KeywordType at its end, half follows it, and a NameBuiltin group is pushed. A second extra group
// of the same type merges into the first, since find_if also sees pushed groups.
std::vector<WordGroup> cDialectWords(const std::vector<WordGroup>& extra) {
  std::vector<WordGroup> groups = {
      {Keyword, {"auto",         "break",
                 "case",         "const",
                 "continue",     "default",
                 "do",           "else",
                 "extern",       "for",
                 "goto",         "if",
                 "inline",       "register",
                 "restrict",     "return",
                 "sizeof",       "static",
                 "switch",       "typedef",
                 "volatile",     "while",
                 "struct",       "union",
                 "enum",         "asm",
                 "__asm__",      "__attribute__",
                 "__inline",     "__restrict",
                 "__volatile__", "__extension__",
                 "_Alignas",     "_Alignof",
                 "_Atomic",      "_Generic",
                 "_Noreturn",    "_Static_assert",
                 "_Thread_local"}},
      {KeywordType,
       {"bool",      "char",     "double",    "float",    "int",      "long",    "short",
        "signed",    "unsigned", "void",      "_Bool",    "_Complex", "size_t",  "ssize_t",
        "ptrdiff_t", "intptr_t", "uintptr_t", "int8_t",   "int16_t",  "int32_t", "int64_t",
        "uint8_t",   "uint16_t", "uint32_t",  "uint64_t", "wchar_t"}},
      {KeywordConstant, {"true", "false", "NULL"}},
  };
  std::set<std::string_view> moved;
  for (const WordGroup& group : extra) moved.insert(group.words.begin(), group.words.end());
  for (WordGroup& group : groups) {
    std::erase_if(group.words, [&](std::string_view w) { return moved.contains(w); });
  }
  for (const WordGroup& group : extra) {
    auto same = std::find_if(groups.begin(), groups.end(),
                             [&](const WordGroup& g) { return g.type == group.type; });
    if (same == groups.end()) {
      groups.push_back(group);
    } else {
      same->words.insert(same->words.end(), group.words.begin(), group.words.end());
    }
  }
  return groups;
}

// Like the C lexer's leading rule, but it also skips lines opening with new, delete or throw, and
// lets each type word carry a <...> of up to 80 bytes with no ; { } ( ) or newline, and a &
// reference: vector<int> &items( gives items as NameFunction.
Rule cFunctionDefinition() {
  return rx(
      R"(^(?!(?:return|if|while|for|switch|else|case|do|goto|sizeof|typedef|struct|union|enum|new|delete|throw)\b)((?:)" NORLA_IDENTIFIER
      R"((?:<[^;{}()\n]{0,80}>)?(?:[ \t]*\*+[ \t]*|[ \t]*&[ \t]*|[ \t]+))+)()" NORLA_IDENTIFIER
      R"()(?=[ \t]*\())",
      byGroups({usingState("root"), NameFunction}));
}

// Order matters: @" strings come first, the @keyword list needs \b so @endless is not @end, and
// the bare @ before [, {, (, a digit or a letter is punctuation only after those have failed. A
// method line such as - (void)setValue:(id)v gives -, relexes (void) through root, and tags
// setValue; the return type may hold one level of nested parentheses.
std::vector<Rule> objectiveCRules() {
  return {
      rx(R"(@"(?:[^"\\\n]++|\\[^\n])*+"?)", LiteralString),
      rx(R"((?:NS|UI|CG|CF|CA|RCT)[A-Z]\w*)", NameBuiltinPseudo),
      rx(R"((@(?:interface|implementation|protocol|class))([ \t]+)()" NORLA_IDENTIFIER ")",
         byGroups({Keyword, Text, NameClass})),
      rx(R"(@(?:end|property|synthesize|dynamic|selector|encode|optional|required|public|private|protected|package|try|catch|finally|throw|synchronized|autoreleasepool|import|available|compatibility_alias|defs)\b)",
         Keyword),
      rx(R"(@(?=[\[{(\dA-Za-z]))", Punctuation),
      // - (void)name or + (instancetype)name: at a line start.
      rx(R"(^([-+])([ \t]*)(\([^()\n]*(?:\([^()\n]*\)[^()\n]*)*\))?([ \t]*)()" NORLA_IDENTIFIER ")",
         byGroups({Punctuation, Text, usingState("root"), Text, NameFunction})),
  };
}

std::vector<WordGroup> objectiveCWords() {
  return {
      {NameBuiltin, {"self", "super", "nil", "Nil"}},
      {Keyword,
       {"in",
        "out",
        "inout",
        "oneway",
        "bycopy",
        "byref",
        "nonatomic",
        "atomic",
        "strong",
        "weak",
        "assign",
        "copy",
        "retain",
        "readonly",
        "readwrite",
        "nullable",
        "nonnull",
        "_Nullable",
        "_Nonnull",
        "__weak",
        "__strong",
        "__block",
        "__unsafe_unretained",
        "__kindof",
        "getter",
        "setter"}},
      {KeywordType,
       {"id", "BOOL", "SEL", "IMP", "Class", "instancetype", "NSInteger", "NSUInteger"}},
      {KeywordConstant, {"YES", "NO"}},
  };
}

} // namespace norla::highlight::lexers
