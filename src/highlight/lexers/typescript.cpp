// TypeScript: JavaScript with type declarations, modifiers and the built-in
// type names.
#include "highlight/lexers/common.h"
#include "highlight/lexers/ecmascript.h"
#include "highlight/lexers/lexers.h"

namespace norla::highlight::lexers {
namespace {

// Fills an EcmascriptDialect with TypeScript's extra words and lets ecmascriptStates build the
// whole state table from it.
std::vector<State> states() {
  EcmascriptDialect dialect;
  dialect.declarations = {"declare", "namespace", "module", "abstract", "readonly"};
  dialect.keywords = {"as",        "is",       "keyof",    "infer",  "asserts",
                      "satisfies", "override", "accessor", "unique", "out"};
  dialect.types = {"string", "number", "boolean", "any",   "unknown",
                   "never",  "object", "symbol",  "bigint"};
  // Group 1 is the keyword, group 2 the blanks and group 3 the declared name. The name must be
  // followed by a blank, '<', '=', '{' or '.', so in type Pair<T> = [T, T] both the keyword and
  // Pair are taken, while a name followed by ';' is not.
  dialect.typeDeclarationPattern =
      R"((interface|type|enum|namespace|module)([ \t]+)()" NORLA_DOLLAR_IDENTIFIER
      R"()(?=[\s<={.]))";
  return ecmascriptStates(dialect);
}

} // namespace

NORLA_LEXER_ENTRY LexerDefinition typescript() {
  return {"TypeScript",
          {"typescript", "ts", "tsx", "mts", "cts"},
          {"*.ts", "*.tsx", "*.mts", "*.cts"},
          &states};
}

} // namespace norla::highlight::lexers
