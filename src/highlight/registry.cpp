// The lexer table, built once from the lexer files' entry functions, and the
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
    for (lexers::LexerEntry make : lexers::registeredLexers()) {
      list.emplace_back(make(), &kResolver);
    }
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

bool matchesFileName(const Lexer& lexer, std::string_view base) {
  const auto& patterns = lexer.definition().filenames;
  return std::any_of(patterns.begin(), patterns.end(),
                     [&](std::string_view pattern) { return wildcardMatch(pattern, base); });
}

// Whether `a` wins a file name that both match: the higher priority. Equal
// priorities are a tie the registry check refuses; should one remain, the name
// that sorts first takes it, so the table's order never decides.
bool winsOver(const Lexer& a, const Lexer& b) {
  int pa = a.definition().priority, pb = b.definition().priority;
  return pa != pb ? pa > pb : a.name() < b.name();
}

// The lexer with a pattern matching the file name that wins over the others.
const Lexer* byFileName(std::span<const Lexer> lexers, std::string_view fileName) {
  std::string_view base = baseName(fileName);
  const Lexer* best = nullptr;
  for (const Lexer& lexer : lexers) {
    if (matchesFileName(lexer, base) && (best == nullptr || winsOver(lexer, *best))) best = &lexer;
  }
  return best;
}

// The file names a pattern stands for at the least: '*' as nothing, '?' as
// one letter and each member of a "[...]" class in turn.
void exampleNames(std::string_view pattern, std::string prefix, std::vector<std::string>& out) {
  std::size_t at = pattern.find_first_of("*?[");
  if (at == std::string_view::npos) {
    out.push_back(prefix.append(pattern));
    return;
  }
  prefix.append(pattern.substr(0, at));
  std::string_view rest = pattern.substr(at + 1);
  if (pattern[at] == '*') return exampleNames(rest, prefix, out);
  if (pattern[at] == '?') return exampleNames(rest, prefix + 'x', out);
  std::size_t close = rest.find(']', 1);
  if (close == std::string_view::npos) return exampleNames(rest, prefix + '[', out);
  for (char member : rest.substr(0, close)) {
    if (member != '!' && member != '^' && member != '-') {
      exampleNames(rest.substr(close + 1), prefix + member, out);
    }
  }
}

// File names that two lexers match at the same priority (each pattern's
// example names tried against every lexer), and patterns no file name can match.
void findTies(std::span<const Lexer> lexers, std::vector<std::string>& problems) {
  std::vector<std::string> reported;
  for (const Lexer& lexer : lexers) {
    for (std::string_view pattern : lexer.definition().filenames) {
      if (pattern.find_first_of("/\\") != std::string_view::npos) {
        problems.push_back(std::string(lexer.name()) + ": the pattern '" + std::string(pattern) +
                           "' names a folder, and file names are matched without theirs");
        continue;
      }
      std::vector<std::string> names;
      exampleNames(pattern, {}, names);
      for (const std::string& name : names) {
        const Lexer* best = byFileName(lexers, name);
        if (best == nullptr) continue; // a pattern that matches none of its own names
        for (const Lexer& other : lexers) {
          if (&other == best || !matchesFileName(other, name) ||
              other.definition().priority != best->definition().priority ||
              std::find(reported.begin(), reported.end(), name) != reported.end()) {
            continue;
          }
          reported.push_back(name);
          problems.push_back("file name '" + name + "': " + std::string(best->name()) + " and " +
                             std::string(other.name()) + " match it at priority " +
                             std::to_string(other.definition().priority) +
                             "; raise one's priority");
        }
      }
    }
  }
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
  return checkLexers(registry());
}

std::vector<std::string> checkLexers(std::span<const Lexer> lexers) {
  std::vector<std::string> problems;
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
  findTies(lexers, problems);
  return problems;
}

} // namespace norla::highlight
