// The lexer table, built once from the per-language definitions, and the
// lookup of a language word in it.
#include "highlight/registry.h"

#include "highlight/lexers/lexers.h"
#include "highlight/wildcard.h"

#include <algorithm>

namespace norla::highlight {
namespace {

const std::vector<Lexer>& registry();

// Lexers in the table find the lexers they hand text to in the same table.
class RegistryResolver final : public LexerResolver {
public:
  const Lexer* byName(std::string_view name) const override { return lexerByName(name); }
  const Lexer* byWord(std::string_view word) const override { return lookupLexer(word); }
};

const RegistryResolver kResolver;

const std::vector<Lexer>& registry() {
  static const std::vector<Lexer> lexers = [] {
    std::vector<Lexer> list;
    for (LexerDefinition (*make)() : lexers::kAll) list.emplace_back(make(), &kResolver);
    return list;
  }();
  return lexers;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view baseName(std::string_view path) {
  std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The lexer of highest priority with a pattern matching the file name; the
// earlier one in the table on a tie.
const Lexer* byFileName(std::span<const Lexer> lexers, std::string_view fileName) {
  std::string_view base = baseName(fileName);
  const Lexer* best = nullptr;
  for (const Lexer& lexer : lexers) {
    const LexerDefinition& def = lexer.definition();
    bool matches =
        std::any_of(def.filenames.begin(), def.filenames.end(),
                    [&](std::string_view pattern) { return wildcardMatch(pattern, base); });
    if (matches && (best == nullptr || def.priority > best->definition().priority)) best = &lexer;
  }
  return best;
}

} // namespace

const Lexer* lookupLexer(std::string_view word) {
  return lookupLexerIn(registry(), word);
}

const Lexer* lookupLexerIn(std::span<const Lexer> lexers, std::string_view word) {
  for (const Lexer& lexer : lexers) {
    if (lexer.name() == word) return &lexer;
  }
  for (const Lexer& lexer : lexers) {
    const auto& aliases = lexer.definition().aliases;
    if (std::find(aliases.begin(), aliases.end(), word) != aliases.end()) return &lexer;
  }
  for (const Lexer& lexer : lexers) {
    if (equalsIgnoringCase(lexer.name(), word)) return &lexer;
  }
  for (const Lexer& lexer : lexers) {
    for (std::string_view alias : lexer.definition().aliases) {
      if (equalsIgnoringCase(alias, word)) return &lexer;
    }
  }
  std::string asExtension = "filename.";
  asExtension.append(word);
  const Lexer* byExtension = byFileName(lexers, asExtension);
  const Lexer* byWholeName = byFileName(lexers, word);
  if (byWholeName != nullptr &&
      (byExtension == nullptr ||
       byWholeName->definition().priority > byExtension->definition().priority)) {
    return byWholeName;
  }
  return byExtension;
}

const Lexer* lexerByName(std::string_view name) {
  for (const Lexer& lexer : registry()) {
    if (lexer.name() == name) return &lexer;
  }
  return nullptr;
}

std::span<const Lexer> allLexers() {
  return registry();
}

std::vector<std::string> checkRegistry() {
  std::vector<std::string> problems;
  const auto& lexers = registry();
  for (std::size_t i = 0; i < lexers.size(); ++i) {
    for (std::string& problem : lexers[i].problems()) problems.push_back(std::move(problem));
    const LexerDefinition& def = lexers[i].definition();
    for (std::size_t j = 0; j < i; ++j) {
      const LexerDefinition& other = lexers[j].definition();
      if (equalsIgnoringCase(def.name, other.name)) {
        problems.push_back(std::string(def.name) + ": name also used by " +
                           std::string(other.name));
      }
      for (std::string_view alias : def.aliases) {
        bool taken = equalsIgnoringCase(alias, other.name) ||
                     std::any_of(other.aliases.begin(), other.aliases.end(),
                                 [&](std::string_view a) { return equalsIgnoringCase(a, alias); });
        if (taken) {
          problems.push_back(std::string(def.name) + ": alias '" + std::string(alias) +
                             "' also used by " + std::string(other.name));
        }
      }
    }
  }
  return problems;
}

} // namespace norla::highlight
