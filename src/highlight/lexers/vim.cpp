// Vim script (legacy and Vim9): " and # comments where a command starts,
// Ex commands and declarations, scoped variables (g: s: l: a: b: w: t: v:),
// &options, @registers and $ENV, builtin functions, strings (single-quoted
// without escapes, double-quoted with), numbers and operators. Vim9 '#'
// comments are comments (a reading of Vim9 script that only knows the
// legacy '"' comment shows them as code). Operators are punctuation and
// calls of builtin functions plain names, as the usual convention has them;
// Ex command names are keywords only where a command is meant, not every
// variable that shares a command's name. The names :set takes are options,
// built into the editor; a '"' with no closing '"' on its line begins a
// trailing comment. Other names (local variables, calls of functions) are
// plain text, as the editor's own highlighting leaves them. Readings that
// differ on purpose: a scoped variable (s:name) is one variable, not a
// command named by its scope letter followed by text; a word that merely
// abbreviates an Ex command (x, col, check) is a keyword only where a
// command stands.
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
           // A comment where a command may start: at a line's start or after '|'.
           rx(R"(^([ \t]*)("[^\n]*))", byGroups({Text, Comment})),
           rx(R"((?:^|(?<=[ \t]))#(?!\{)[^\n]*)", Comment),
           rx(R"(^([ \t]*)(\\))", byGroups({Text, Punctuation})),
           blanks(),
           // A '"' that no other '"' on its line closes begins a comment
           // after a command (set nobackup  " no backup files).
           rx(R"x((?<=[ \t])"[^"\n]*+$)x", Comment),
           lit({"'"}, LiteralStringSingle, Push{"single"}),
           lit({"\""}, LiteralStringDouble, Push{"double"}),
           // :set and its kin name options, built into the editor.
           rx(R"((?<![\w:#.&])(set|setlocal|setglobal|setl|setg|se)(?=[ \t]))", Keyword,
              Push{"options"}),
           rx(R"(0[xX][0-9a-fA-F]+|0[bB][01]+|0[oO]?[0-7]+(?![\d.]))", LiteralNumber),
           rx(R"(\d+(?:\.\d+(?:[eE][+-]?\d+)?)?)", LiteralNumber),
           rx(R"([gslabwtv]:\w+|[gslabwtv]:(?=[\s\[.]))", NameVariable),
           rx(R"(&(?:[gl]:)?[a-z]{2,})", NameVariable),
           rx(R"(\$\w+)", NameVariable),
           rx(R"(@[\w"*+:/.-])", NameVariable),
           rx(R"(<(?:[A-Z][\w-]*|[A-Za-z]-[\w-]+|silent|buffer|expr|nowait|unique|script|special|cr|esc|tab|space|bs|leader)>)",
              NameLabel),
           rx(R"((fu(?:n(?:c(?:t(?:i(?:o(?:n)?)?)?)?)?)?|def)(!?)([ \t]+)((?:[gs]:|<SID>)?[\w#.:]+))",
              byGroups({Keyword, Keyword, Text, NameFunction})),
           wordTable(
               {
                   {Keyword, {"if",         "elseif",       "else",        "endif",      "for",
                              "endfor",     "while",        "endwhile",    "try",        "catch",
                              "finally",    "endtry",       "throw",       "return",     "break",
                              "continue",   "function",     "endfunction", "endfunc",    "endfun",
                              "fu",         "endf",         "def",         "enddef",     "let",
                              "unlet",      "const",        "var",         "final",      "call",
                              "execute",    "exe",          "echo",        "echomsg",    "echoerr",
                              "echon",      "set",          "setlocal",    "setglobal",  "augroup",
                              "autocmd",    "au",           "command",     "com",        "normal",
                              "norm",       "silent",       "sil",         "syntax",     "syn",
                              "highlight",  "hi",           "map",         "nmap",       "vmap",
                              "imap",       "xmap",         "omap",        "cmap",       "noremap",
                              "nnoremap",   "vnoremap",     "inoremap",    "xnoremap",   "onoremap",
                              "cnoremap",   "unmap",        "nunmap",      "source",     "runtime",
                              "export",     "import",       "vim9script",  "class",      "endclass",
                              "interface",  "endinterface", "enum",        "endenum",    "abstract",
                              "static",     "public",       "this",        "type",       "filetype",
                              "delcommand", "redraw",       "startinsert", "stopinsert", "wincmd",
                              "is",         "isnot",        "in",          "abort",      "range",
                              "dict",       "closure",      "noclear",     "finish",     "lockvar",
                              "unlockvar",  "eval"}},
                   {KeywordConstant, {"true", "false", "null"}},
                   {KeywordType,
                    {"number", "string", "float", "bool", "list", "blob", "any", "void", "job",
                     "channel", "func"}},
               },
               Text)
               .withChars(kIdentStart, kIdentRest),
           rx(R"(==[#?]?|!=[#?]?|=~[#?]?|!~[#?]?|>=[#?]?|<=[#?]?|->|\.\.=?|\+=|-=|\*=|/=|\.=|&&|\|\||\?\?|[-+*/%!=<>?:.|])",
              Punctuation),
           lit({"(", ")", "[", "]", "{", "}", ",", ";"}, Punctuation),
           rx(R"([^\s\w"'])", Text),
       }},
      // The options of one :set command, each with an optional value, up to
      // the end of the line or a '|'.
      {"options",
       {
           blanks(),
           rx(R"(t_\w\w|(?:no|inv)?[a-z][a-z0-9]*+)", NameBuiltin, Push{"option-value"}),
           rx(R"x((?<=[ \t])"[^\n]*)x", Comment),
           otherwise(Pop{}),
       }},
      {"option-value",
       {
           rx(R"([-+^]?=|[&!?<])", Operator),
           rx(R"((?:[^\s\\|]++|\\.)++)", Text, Pop{}),
           otherwise(Pop{}),
       }},
      {"single",
       {
           rx(R"([^'\n]+)", LiteralStringSingle),
           lit({"''"}, LiteralStringEscape),
           lit({"'"}, LiteralStringSingle, Pop{}),
           otherwise(Pop{}),
       }},
      quotedLineString("double", '"', LiteralStringDouble,
                       escapePattern(R"(\\"befnrt<e)", kOctal3 | kHex2 | kUnicode4 | kUnicode8)),
  };
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition vim() {
  return {"VimL",
          {"vim", "viml", "vimscript"},
          {"*.vim", ".vimrc", ".exrc", ".gvimrc", "_vimrc", "_exrc", "_gvimrc", "vimrc", "gvimrc"},
          &states};
}

} // namespace norla::highlight::lexers
