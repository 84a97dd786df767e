// No runaway state: every lexer, given each string, regular expression,
// comment and heredoc of its language opened, filled and closed (the table in
// openers.txt), is back where it started after the closer, so the rest of a
// file is not swallowed by a state that never ends.
#include "highlight/registry.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace norla::highlight {
namespace {

// Lexed after each piece, and once after itself as the yardstick.
constexpr std::string_view kProbe = "zq = 1\n";

struct Openers {
  std::string probe{kProbe};
  std::vector<std::string> pieces;
};

std::string unescaped(std::string_view field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\' || i + 1 == field.size()) {
      out += field[i];
      continue;
    }
    char next = field[++i];
    out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
  }
  return out;
}

// The table per lexer name; a lexer whose line reads "-" has no pieces.
std::map<std::string, Openers, std::less<>> readOpeners() {
  std::ifstream in(std::filesystem::path(NORLA_HIGHLIGHT_TEST_DIR) / "openers.txt");
  std::map<std::string, Openers, std::less<>> table;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, field;
    std::getline(fields, name, '\t');
    Openers& openers = table[name];
    while (std::getline(fields, field, '\t')) {
      if (field == "-") continue;
      if (field.starts_with("probe="))
        openers.probe = unescaped(std::string_view(field).substr(6));
      else
        openers.pieces.push_back(unescaped(field));
    }
  }
  return table;
}

// The token type of each of the last `tail` bytes of the text.
std::vector<TokenType> tailTypes(const Lexer& lexer, const std::string& text, std::size_t tail) {
  std::vector<TokenType> types;
  auto list = lexer.tokenise(text);
  if (!list) return types;
  for (const Token& token : list->tokens) types.insert(types.end(), token.text.size(), token.type);
  if (types.size() < tail) return {};
  return {types.end() - static_cast<std::ptrdiff_t>(tail), types.end()};
}

std::string describe(const std::vector<TokenType>& types) {
  std::string out;
  for (TokenType type : types) {
    out += tokenTypeName(type);
    out += ' ';
  }
  return out;
}

TEST(Openers, EveryLexerHasARow) {
  auto table = readOpeners();
  ASSERT_FALSE(table.empty()) << "openers.txt not found or empty";
  for (const Lexer& lexer : allLexers()) {
    EXPECT_TRUE(table.contains(lexer.name())) << lexer.name() << " has no line in openers.txt";
  }
  for (const auto& [name, openers] : table) {
    EXPECT_NE(lexerByName(name), nullptr) << "openers.txt names no lexer: " << name;
  }
}

TEST(Openers, TextAfterTheCloserIsOutsideTheState) {
  for (const auto& [name, openers] : readOpeners()) {
    const Lexer* lexer = lexerByName(name);
    if (lexer == nullptr) continue;
    const std::string& probe = openers.probe;
    std::vector<TokenType> expected = tailTypes(*lexer, probe + probe, probe.size());
    ASSERT_EQ(expected.size(), probe.size()) << name;
    for (const std::string& piece : openers.pieces) {
      SCOPED_TRACE(name + ": " + piece);
      std::vector<TokenType> got = tailTypes(*lexer, piece + probe, probe.size());
      EXPECT_EQ(describe(got), describe(expected));
    }
  }
}

} // namespace
} // namespace norla::highlight
