// The GNU assembler's syntax (AT&T x86 and the common directives; GNU as
// 2.40 manual): # and // line comments, /* */ blocks, C preprocessor lines,
// labels, .directives, the mnemonic that starts a statement, %registers,
// $immediates, numbers in each base, 'c characters and "strings".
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
           rx(R"((?m)^[ \t]*#[ \t]*(?:include|define|undef|if|ifdef|ifndef|else|elif|endif|error|pragma)\b[^\n]*)",
              CommentPreproc),
           cBlockComment(),
           lineComment("#"),
           lineComment("//"),
           rx(R"(([\w.$]+|\d+)(:))", byGroups({NameLabel, Punctuation})),
           rx(R"(\.[a-zA-Z_][\w.]*)", NameAttribute, Push{"operands"}),
           rx(R"([\w.$]++)", NameFunction, Push{"operands"}),
           lit({";"}, Punctuation),
           rx(R"([\s\S])", Text),
       }},
      {"operands",
       {
           rx(R"(\n)", Text, Pop{}),
           blanks(),
           lit({";"}, Punctuation, Pop{}),
           cBlockComment(),
           rx(R"((?:#|//)[^\n]*)", CommentSingle),
           rx(R"(%[a-zA-Z][\w.]*)", NameVariable),
           rx(R"("(?:[^"\\\n]++|\\.)*+"?)", LiteralString),
           rx(R"('(?:\\.|[^\\\n]))", LiteralStringChar),
           rx(R"(\$?-?0[xX][0-9a-fA-F]+)", LiteralNumberHex),
           rx(R"(\$?-?0[bB][01]+)", LiteralNumberBin),
           rx(R"(\$?-?\d+[fb](?!\w))", NameLabel),
           rx(R"(\$?-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?)", LiteralNumberInteger),
           rx(R"(\$[\w.$]+)", NameConstant),
           rx(R"(@[\w]+)", NameAttribute),
           rx(R"([\w.$]+)", NameVariable),
           lit({"(", ")", ",", "[", "]", "{", "}"}, Punctuation),
           rx(R"([-+*/%<>&|^~!=:])", Operator),
           rx(R"([^\n])", Text),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition gas() {
  return {"GAS", {"gas", "gnu-asm", "att-asm"}, {"*.s", "*.S"}, &states};
}

} // namespace norla::highlight::lexers
