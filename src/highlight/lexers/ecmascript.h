// The rules JavaScript and TypeScript share: ECMAScript's lexical grammar
// with the dialect's own words added.
#pragma once

#include "highlight/rules.h"

namespace norla::highlight::lexers {

struct EcmascriptDialect {
  // Words that declare a name (interface, type, enum, ... in TypeScript).
  std::vector<std::string_view> declarations;
  // Further keywords of the dialect.
  std::vector<std::string_view> keywords;
  // Built-in type names (string, number, ... in TypeScript).
  std::vector<std::string_view> types;
  // Words that open a declaration whose name is a type.
  std::string_view typeDeclarationPattern;
};

std::vector<State> ecmascriptStates(const EcmascriptDialect& dialect);

} // namespace norla::highlight::lexers
