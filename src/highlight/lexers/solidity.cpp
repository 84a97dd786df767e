// Solidity (0.8): contract, interface, library, function, modifier and event
// names where declared, the elementary types (uint256, bytes32, ...), units,
// NatSpec comments, single- and double-quoted strings, hex and unicode
// string literals and numbers.
// Function, modifier and event names are function names where declared (the
// usual convention makes them variables); declared variables are variables;
// other names are plain text. Visibility, state mutability and override
// words (public, view, pure, virtual, override) and the data locations
// (memory, storage, calldata) are keywords of the grammar, not names.
#include "highlight/lexers/brace_family.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

using enum TokenType;

std::vector<State> states() {
  BraceDialect d;
  d.words = {
      {Keyword,
       {"abstract",  "anonymous", "as",          "assembly",  "break",    "catch",   "constant",
        "continue",  "do",        "else",        "emit",      "external", "for",     "if",
        "immutable", "indexed",   "internal",    "is",        "memory",   "new",     "override",
        "payable",   "private",   "public",      "pure",      "return",   "returns", "revert",
        "storage",   "calldata",  "try",         "unchecked", "view",     "virtual", "while",
        "using",     "delete",    "constructor", "fallback",  "receive",  "type",    "let",
        "switch",    "case",      "default",     "leave",     "unicode",  "hex"}},
      {KeywordDeclaration,
       {"contract", "interface", "library", "function", "modifier", "event", "error", "struct",
        "enum"}},
      {KeywordNamespace, {"import", "pragma"}},
      {KeywordType,
       {"address", "bool", "string", "bytes", "byte", "int", "uint", "fixed", "ufixed", "mapping",
        "var"}},
      {KeywordConstant,
       {"true", "false", "wei", "gwei", "ether", "seconds", "minutes", "hours", "days", "weeks"}},
      {NameBuiltin,
       {"msg", "block", "tx", "abi", "this", "super", "require", "assert", "keccak256", "sha256",
        "ecrecover", "addmod", "mulmod", "selfdestruct", "gasleft", "blockhash"}},
  };
  d.leading = {
      // A declared variable or parameter: a type, data location or visibility words, the name.
      rx(R"(((?:(?:u?int|bytes|u?fixed)\d*(?:x\d+)?|address|bool|string|mapping[ \t]*\([^;{}\n]{0,200}?\))(?:\[\d*\])*(?:[ \t]+(?:public|private|internal|constant|immutable|memory|storage|calldata|payable|indexed|override))*[ \t]+)()" NORLA_IDENTIFIER
         R"()(?=[ \t]*[;=,)]))",
         byGroups({usingState("root"), NameVariable})),
      rx(R"((?:u?int|bytes|u?fixed)\d+(?:x\d+)?\b)", KeywordType),
      rx(R"((pragma)([ \t]+)(solidity|abicoder|experimental)([^;\n]*))",
         byGroups({KeywordNamespace, Text, Keyword, Text})),
      rx(R"((?:hex|unicode)(?=["']))", LiteralStringAffix),
      // from is a keyword only before an import's path; elsewhere it is a name.
      rx(R"(from(?=[ \t]+["']))", Keyword),
  };
  d.classKeywords = "contract|interface|library|struct|enum";
  d.classKeywordType = KeywordDeclaration;
  d.functionKeywords = "function|modifier|event|error";
  d.functionKeywordType = KeywordDeclaration;
  d.otherNames = Text;
  d.memberType = Text;
  d.annotations = false;
  d.singleQuotedStrings = true;
  d.numbers = {.separator = "_", .octalPrefix = false};
  return braceFamilyStates(d);
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition solidity() {
  return {"Solidity", {"solidity", "sol"}, {"*.sol"}, &states};
}

} // namespace norla::highlight::lexers
