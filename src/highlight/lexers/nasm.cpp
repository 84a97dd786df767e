// x86 assembly in NASM's syntax (also read well enough for FASM and YASM
// sources): ; comments, labels, the instruction at the head of each
// statement, registers, directives and preprocessor %macros, size and
// segment words, strings and numbers in NASM's notations (0x1F, 1Fh, 0b101).
// A statement's first word is its instruction (a function name), the rest of
// its names variables, as the usual convention has them.
#include "highlight/lexers/common.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  return {
      {"root",
       {
           lineBreaks(),
           blanks(),
           lineComment(";"),
           rx(R"(%[ \t]*[A-Za-z_]\w*[^\n;]*)", CommentPreproc),
           // A label: name: or .local: at the head of a statement.
           rx(R"([A-Za-z_.?@$][\w.?@$#]*:)", NameLabel),
           // Data and reservation directives declare what a label names.
           rx(R"((?i:(?:times|equ|resb|resw|resd|resq|rest|reso|resy|db|dw|dd|dq|dt|do|dy|rb|rw|rd|rq|du|dp|df|rf|rp|rt)\b))",
              KeywordDeclaration, Push{"operands"}),
           rx(R"((?i:(section|segment|global|extern|bits|use16|use32|use64|default|cpu|org|align|alignb|struc|endstruc|istruc|iend|at|incbin|format|entry|include|macro|endm|local|public|proc|endp|label|virtual|end|if|else|repeat|while|common|import|data|code|readable|writeable|writable|executable|file)\b))",
              Keyword, Push{"operands"}),
           rx(R"((?i:(byte|word|dword|qword|tword|oword|yword|zword|ptr|near|far|short|rel|abs|strict|nosplit|seg|wrt)\b))",
              KeywordType),
           rx(R"((?i:(?:[re]?[abcd]x|[abcd][hl]|[re]?(?:si|di|sp|bp|ip)|[sd]il|[sb]pl|r(?:[89]|1[0-5])[dwb]?|[cdefgs]s|[xyz]mm\d{1,2}|st\d?|[cdt]r\d|k[0-7]|mm[0-7]|e?flags|rflags)\b))",
              NameBuiltin),
           rx(R"(0[xX][0-9a-fA-F_]+|\$[0-9][0-9a-fA-F_]*|[0-9][0-9a-fA-F_]*[hH]\b)",
              LiteralNumberHex),
           rx(R"(0[bB][01_]+|[01][01_]*[bByY]\b)", LiteralNumberBin),
           rx(R"(0[oOqQ][0-7_]+|[0-7][0-7_]*[oOqQ]\b)", LiteralNumberOct),
           rx(R"(\d+\.\d+(?:[eE][+-]?\d+)?)", LiteralNumberFloat),
           rx(R"(\d[\d_]*[dD]?\b)", LiteralNumberInteger),
           rx(R"('[^'\n]*'?|"[^"\n]*"?|`(?:\\.|[^`\\\n])*`?)", LiteralString),
           // The first word of a statement is its instruction (or a macro's name).
           rx(R"((?<![\w.?@$#])[A-Za-z_.?@$][\w.?@$#]*)", NameFunction, Push{"operands"}),
           rx(R"([-+*/%|&^~!<>=]+)", Operator),
           lit({"(", ")", "[", "]", "{", "}", ",", ":", "."}, Punctuation),
       }},
      // After a statement's head: its operands, names are plain up to the line's end.
      {"operands",
       {
           rx(R"((?=\n|;))", Text, Pop{}),
           blanks(),
           rx(R"((?i:(byte|word|dword|qword|tword|oword|yword|zword|ptr|near|far|short|rel|abs|strict|nosplit|seg|wrt|dup)\b))",
              KeywordType),
           rx(R"((?i:(?:[re]?[abcd]x|[abcd][hl]|[re]?(?:si|di|sp|bp|ip)|[sd]il|[sb]pl|r(?:[89]|1[0-5])[dwb]?|[cdefgs]s|[xyz]mm\d{1,2}|st\d?|[cdt]r\d|k[0-7]|mm[0-7]|e?flags|rflags)\b))",
              NameBuiltin),
           rx(R"(0[xX][0-9a-fA-F_]+|\$[0-9][0-9a-fA-F_]*|[0-9][0-9a-fA-F_]*[hH]\b)",
              LiteralNumberHex),
           rx(R"(0[bB][01_]+|[01][01_]*[bByY]\b)", LiteralNumberBin),
           rx(R"(\d+\.\d+(?:[eE][+-]?\d+)?)", LiteralNumberFloat),
           rx(R"(\d[\d_]*[dD]?\b)", LiteralNumberInteger),
           rx(R"('[^'\n]*'?|"[^"\n]*"?|`(?:\\.|[^`\\\n])*`?)", LiteralString),
           rx(R"((?i:(?:equ|db|dw|dd|dq|dt|do|dy|resb|resw|resd|resq|rest|reso|times|dup)\b))",
              Keyword),
           rx(R"([A-Za-z_.?@$][\w.?@$#]*)", NameVariable),
           rx(R"([-+*/%|&^~!<>=]+)", Operator),
           rx(R"([^\s\w;'"`]|\w)", Punctuation),
       }},
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition nasm() {
  return {"NASM", {"nasm", "asm", "x86asm", "fasm", "yasm"}, {"*.asm", "*.nasm", "*.ASM"}, &states};
}

} // namespace norla::highlight::lexers
