// Helpers shared by the highlighter tests: the golden token file format and
// the switch that lets the golden test rewrite its files.
#pragma once

#include "highlight/lexer.h"

#include <span>
#include <string>

namespace norla::highlight::test {

// Set by `--update-golden` on the test command line.
inline bool& updateGolden() {
  static bool update = false;
  return update;
}

// One token per line: the type's name, a tab, and the text in double quotes
// with \n \t \r \\ \" and \xNN for other control bytes.
inline std::string describeTokens(std::span<const Token> tokens) {
  std::string out;
  static constexpr char kHex[] = "0123456789abcdef";
  for (const Token& token : tokens) {
    out += tokenTypeName(token.type);
    out += "\t\"";
    for (char c : token.text) {
      switch (c) {
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          out += "\\x";
          out += kHex[static_cast<unsigned char>(c) >> 4];
          out += kHex[static_cast<unsigned char>(c) & 15];
        } else {
          out += c;
        }
      }
    }
    out += "\"\n";
  }
  return out;
}

inline std::string joinTokens(std::span<const Token> tokens) {
  std::string out;
  for (const Token& token : tokens) out += token.text;
  return out;
}

} // namespace norla::highlight::test
