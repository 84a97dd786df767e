// lexer_worst_case: for every lexer, finds the input it highlights slowest per
// byte and whether the time grows faster than the input, so rules that
// backtrack or rescan show up before a reader's document finds them.
#include "highlight/block_format.h"
#include "highlight/formatter.h"
#include "highlight/lexer.h"
#include "highlight/registry.h"
#include "hostile_inputs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using norla::highlight::allLexers;
using norla::highlight::Lexer;

constexpr std::string_view kUsage =
    "Usage: lexer_worst_case [--sizes S1,S2] [--top K] [--runs N] [--max-texts N]\n"
    "                        [--max-seconds T] [--lexer NAME] [--save DIR] CORPUS_DIR...\n"
    "       lexer_worst_case --make-corpus OUT_DIR GOLDEN_DIR [--random N]\n"
    "\n"
    "Times tokenising plus writing the markup for every lexer on adversarial inputs\n"
    "grown to two sizes (default 65536,524288 bytes) and prints, per lexer, the\n"
    "slowest input, its speed at both sizes and its growth (time ratio divided by\n"
    "size ratio: 1.0 is linear) next to its typical speed (the median over all its\n"
    "inputs at the larger size). Inputs: each file of the corpus folders (its first\n"
    "byte modulo the number of lexers picks the lexer in registry order, the rest is\n"
    "the text), repeated, kept open with a run of each of its last distinct bytes,\n"
    "and cut in the middle by a run of its middle byte and one of blanks; and\n"
    "the hostile rows the lexer tests share, repeated after their fixed start.\n"
    "Each measurement runs in a child process stopped after --max-seconds of CPU\n"
    "time (default 20) and then reads \"timeout\". --top K prints the K slowest\n"
    "inputs per lexer; --runs N times each input N times and keeps the best\n"
    "(default 3); --max-texts N takes each lexer's N longest corpus texts (default\n"
    "64); --lexer NAME measures one lexer. --save DIR writes each lexer's\n"
    "slowest input at the first size in the corpus encoding. --make-corpus writes a\n"
    "corpus from the golden samples and N random texts per lexer (default 6).\n"
    "Exit status: 0 when every lexer stays linear and fast, 1 when one does not,\n"
    "2 on bad usage or unreadable input.\n";

// A worst input grows this much faster than its size, or runs below this speed
// at the larger size, to be reported.
constexpr double kGrowthLimit = 1.5;
constexpr double kSlowMBs = 2.0;

struct Options {
  std::size_t small = 64 * 1024;
  std::size_t large = 512 * 1024;
  std::size_t top = 1;
  int runs = 3;
  std::size_t maxTexts = 64;
  double maxSeconds = 20;
  std::string lexer;
  std::optional<fs::path> save;
  std::vector<fs::path> corpora;
};

// How a base text becomes an input of a given size.
enum class Growth : std::uint8_t {
  Repeat,    // the text again and again
  TailRun,   // the text, then one byte to the end
  MiddleRun, // the text's first half, one byte, the second half
  Hostile,   // a hostile row's prefix, then its fragment again and again
};

struct Input {
  std::string description;
  std::string text;
  Growth growth = Growth::Repeat;
  char fill = 0;
  const norla::highlight::test::HostileInput* hostile = nullptr;

  std::string grownTo(std::size_t size) const {
    std::string out;
    out.reserve(size);
    switch (growth) {
    case Growth::Hostile: out = norla::highlight::test::hostileText(*hostile, size); break;
    case Growth::Repeat:
      while (out.size() < size) out += text;
      break;
    case Growth::TailRun:
      out = text;
      if (out.size() < size) out.append(size - out.size(), fill);
      break;
    case Growth::MiddleRun: {
      std::size_t mid = text.size() / 2;
      out.assign(text, 0, mid);
      if (text.size() < size) out.append(size - text.size(), fill);
      out.append(text, mid);
      break;
    }
    }
    out.resize(size);
    return out;
  }
};

// Times of one input; none where the child measuring it ran out of time.
struct Measured {
  const Input* input = nullptr;
  std::optional<double> smallSeconds;
  std::optional<double> largeSeconds;
  double screenGrowth = 1;

  std::optional<double> smallMBs(const Options& o) const { return mbs(o.small, smallSeconds); }
  std::optional<double> largeMBs(const Options& o) const { return mbs(o.large, largeSeconds); }
  // Time ratio over size ratio; unknown when either size ran out of time.
  std::optional<double> growth(const Options& o) const {
    if (!smallSeconds || !largeSeconds) return std::nullopt;
    return (*largeSeconds / std::max(*smallSeconds, 1e-9)) /
           (static_cast<double>(o.large) / static_cast<double>(o.small));
  }
  // Seconds per byte at the larger size; an input that ran out of time is
  // worse than any that did not.
  double cost(const Options& o) const {
    if (!smallSeconds) return 2e9;
    if (!largeSeconds) return 1e9 + *smallSeconds;
    return *largeSeconds / static_cast<double>(o.large);
  }
  static std::optional<double> mbs(std::size_t bytes, std::optional<double> seconds) {
    if (!seconds) return std::nullopt;
    return static_cast<double>(bytes) / 1e6 / std::max(*seconds, 1e-9);
  }
};

double cpuNow() {
  timespec ts{};
  // The thread clock: the process clock turns coarse once a CPU limit is set.
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Tokenise and write the markup, as the viewer does for one code block. The
// markup buffer is kept between runs so that the times are the highlighter's,
// not the kernel's handing out fresh pages.
double highlightOnce(const Lexer& lexer, const std::string& text) {
  static std::string markup;
  double start = cpuNow();
  auto list = lexer.tokenise(text);
  markup.clear();
  if (list) norla::highlight::formatHighlighted(list->tokens, {}, markup);
  return cpuNow() - start;
}

// Best of at least `runs` (the first one warms the allocator) and at most
// `maxRuns`; short timings get more runs, their noise being larger.
double bestSeconds(const Lexer& lexer, const std::string& text, int runs, int maxRuns = 50) {
  double best = 1e30, total = 0;
  for (int i = 0; i < maxRuns; ++i) {
    double t = highlightOnce(lexer, text);
    best = std::min(best, t);
    total += t;
    if (i + 1 >= runs && (total > 0.03 || t > 1.0)) break;
  }
  return best;
}

// Runs `measure` in a child process given `limitSeconds` of CPU time, so a
// runaway input is reported as such instead of stalling the search. The child
// hands each time to `report` as soon as it has it; the result holds those that
// arrived before it finished or was stopped.
template <typename Measure>
std::vector<double> isolated(double limitSeconds, const Measure& measure) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  std::fflush(stdout);
  pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return {};
  }
  if (child == 0) {
    close(fds[0]);
    rlimit limit{};
    limit.rlim_cur = static_cast<rlim_t>(std::ceil(limitSeconds));
    limit.rlim_max = limit.rlim_cur + 1;
    setrlimit(RLIMIT_CPU, &limit);
    bool ok = true;
    measure([&](double value) {
      ok = ok && write(fds[1], &value, sizeof value) == static_cast<ssize_t>(sizeof value);
    });
    _exit(ok ? 0 : 1);
  }
  close(fds[1]);
  std::vector<double> values;
  double value = 0;
  while (read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
    values.push_back(value);
  }
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return values;
}

std::string printable(std::string_view text, std::size_t limit) {
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    switch (c) {
    case '\n': out += "\\n"; break;
    case '\t': out += "\\t"; break;
    case '\r': out += "\\r"; break;
    case '\\': out += "\\\\"; break;
    case '"': out += "\\\""; break;
    default:
      if (c < 0x20 || c >= 0x7f) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        out += hex;
      } else {
        out += static_cast<char>(c);
      }
    }
  }
  if (text.size() > limit) out += "...";
  return out;
}

std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool writeFile(const fs::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  return static_cast<bool>(out);
}

struct CorpusText {
  std::string name;
  std::string text;
};

// Each lexer's texts from the corpus folders; false when a folder is unreadable.
bool readCorpora(const Options& options, std::vector<std::vector<CorpusText>>& byLexer) {
  std::size_t count = allLexers().size();
  byLexer.assign(count, {});
  for (const fs::path& dir : options.corpora) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) {
      std::fprintf(stderr, "lexer_worst_case: cannot read %s: %s\n", dir.c_str(),
                   ec.message().c_str());
      return false;
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : it) {
      if (entry.is_regular_file(ec)) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      auto data = readFile(file);
      if (!data || data->size() < 2) continue;
      std::size_t index = static_cast<unsigned char>((*data)[0]) % count;
      byLexer[index].push_back({file.filename().string(), data->substr(1)});
    }
  }
  // Fuzz corpora hold thousands of small files: the longest distinct ones
  // carry the most structure to grow.
  for (auto& texts : byLexer) {
    std::stable_sort(texts.begin(), texts.end(), [](const CorpusText& a, const CorpusText& b) {
      return a.text.size() > b.text.size();
    });
    std::set<std::string> seen;
    std::vector<CorpusText> kept;
    for (CorpusText& t : texts) {
      if (kept.size() >= options.maxTexts) break;
      if (seen.insert(t.text).second) kept.push_back(std::move(t));
    }
    texts = std::move(kept);
  }
  return true;
}

std::vector<Input> inputsFor(const Lexer& lexer, const std::vector<CorpusText>& texts,
                             std::size_t small) {
  std::vector<Input> inputs;
  for (const norla::highlight::test::HostileInput& row : norla::highlight::test::kHostileInputs) {
    if (!row.lexer.empty() && row.lexer != lexer.name()) continue;
    std::string repeat = "repeat \"" + printable(row.fragment, 16) + "\"";
    if (!row.prefix.empty()) repeat = "\"" + printable(row.prefix, 16) + "\" then " + repeat;
    inputs.push_back({repeat, {}, Growth::Hostile, 0, &row});
  }
  for (const CorpusText& corpus : texts) {
    // The same base at both sizes, so the growth compares like with like.
    std::string base = corpus.text.substr(0, small / 2);
    inputs.push_back({corpus.name + ": repeated", base, Growth::Repeat, 0});
    std::vector<char> lastBytes;
    for (std::size_t i = base.size(); i-- > 0 && lastBytes.size() < 3;) {
      if (std::find(lastBytes.begin(), lastBytes.end(), base[i]) == lastBytes.end()) {
        lastBytes.push_back(base[i]);
      }
    }
    for (char c : lastBytes) {
      inputs.push_back({corpus.name + ": then a run of \"" + printable(std::string(1, c), 4) + "\"",
                        base, Growth::TailRun, c});
    }
    // The middle byte, and a blank: a rule that looks past blanks for what
    // follows them would rescan a long run of them.
    std::string middles{base[base.size() / 2]};
    if (middles[0] != ' ') middles += ' ';
    for (char middle : middles) {
      inputs.push_back({corpus.name + ": a run of \"" + printable(std::string(1, middle), 4) +
                            "\" in the middle",
                        base, Growth::MiddleRun, middle});
    }
  }
  return inputs;
}

struct LexerResult {
  const Lexer* lexer = nullptr;
  std::vector<Input> inputs;
  std::vector<Measured> measured; // worst first
  double typicalMBs = 0;
  std::size_t byteIndex = 0;
};

LexerResult measureLexer(const Lexer& lexer, std::size_t index,
                         const std::vector<CorpusText>& texts, const Options& options) {
  LexerResult result;
  result.lexer = &lexer;
  result.byteIndex = index;
  result.inputs = inputsFor(lexer, texts, options.small);
  // Screening: every input once at both sizes, to pick the few worth timing
  // carefully. Both sizes, because a pattern that runs out of its match
  // budget only does so past some length.
  std::vector<Measured> screened;
  std::vector<double> speeds;
  for (const Input& input : result.inputs) {
    Measured m;
    m.input = &input;
    std::vector<double> times = isolated(options.maxSeconds, [&](const auto& report) {
      report(bestSeconds(lexer, input.grownTo(options.small), 2, 2));
      report(bestSeconds(lexer, input.grownTo(options.large), 2, 2));
    });
    if (!times.empty()) m.smallSeconds = times[0];
    if (times.size() > 1) m.largeSeconds = times[1];
    auto growth = m.growth(options);
    m.screenGrowth = growth ? *growth : 1e9;
    speeds.push_back(m.largeMBs(options).value_or(0));
    screened.push_back(m);
  }
  std::sort(speeds.begin(), speeds.end());
  result.typicalMBs = speeds.empty() ? 0 : speeds[speeds.size() / 2];

  std::set<const Input*> chosen;
  auto pick = [&](auto worse, std::size_t count) {
    auto order = screened;
    std::sort(order.begin(), order.end(), worse);
    for (std::size_t i = 0; i < order.size() && i < count; ++i) chosen.insert(order[i].input);
  };
  pick([&](const Measured& a, const Measured& b) { return a.cost(options) > b.cost(options); },
       std::max<std::size_t>(options.top, 3));
  pick([](const Measured& a, const Measured& b) { return a.screenGrowth > b.screenGrowth; }, 3);

  // Careful timing: best of --runs, each size in its own child; a size that
  // already ran out of time while screening is not run again.
  for (const Measured& s : screened) {
    if (!chosen.count(s.input)) continue;
    Measured m = s;
    auto timed = [&](std::size_t size) -> std::optional<double> {
      std::vector<double> times = isolated(options.maxSeconds, [&](const auto& report) {
        report(bestSeconds(lexer, s.input->grownTo(size), options.runs));
      });
      if (times.empty()) return std::nullopt;
      return times.front();
    };
    if (m.smallSeconds) m.smallSeconds = timed(options.small);
    if (m.smallSeconds && m.largeSeconds) m.largeSeconds = timed(options.large);
    result.measured.push_back(m);
  }
  std::sort(
      result.measured.begin(), result.measured.end(),
      [&](const Measured& a, const Measured& b) { return a.cost(options) > b.cost(options); });
  return result;
}

bool flagged(const Measured& m, const Options& options) {
  auto growth = m.growth(options);
  auto large = m.largeMBs(options);
  return !growth || *growth > kGrowthLimit || !large || *large < kSlowMBs;
}

std::optional<std::vector<std::size_t>> parseSizes(std::string_view text) {
  std::vector<std::size_t> sizes;
  while (!text.empty()) {
    std::size_t comma = text.find(',');
    std::string part(text.substr(0, comma));
    char* end = nullptr;
    unsigned long long value = std::strtoull(part.c_str(), &end, 10);
    std::string_view suffix = end;
    if (suffix == "K" || suffix == "k")
      value *= 1024;
    else if (suffix == "M" || suffix == "m")
      value *= 1024 * 1024;
    else if (!suffix.empty() || part.empty())
      return std::nullopt;
    if (value == 0) return std::nullopt;
    sizes.push_back(static_cast<std::size_t>(value));
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
  }
  if (sizes.size() != 2 || sizes[0] >= sizes[1]) return std::nullopt;
  return sizes;
}

std::string slug(std::string_view name) {
  std::string out;
  for (char c : name) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
      out += c;
    else if (c >= 'A' && c <= 'Z')
      out += static_cast<char>(c - 'A' + 'a');
    else if (c == '+')
      out += "p";
    else if (c == '#')
      out += "sharp";
    else
      out += '_';
  }
  return out;
}

// The golden samples (each under its lexer's byte) and random texts: seeds
// for the search until a fuzz corpus exists.
int makeCorpus(const fs::path& out, const fs::path& golden, int randomPerLexer) {
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "lexer_worst_case: cannot create %s\n", out.c_str());
    return 2;
  }
  auto lexers = allLexers();
  auto indexOf = [&](const Lexer* lexer) -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < lexers.size(); ++i) {
      if (&lexers[i] == lexer) return i;
    }
    return std::nullopt;
  };
  std::vector<std::string> samples;
  fs::directory_iterator it(golden, ec);
  if (ec) {
    std::fprintf(stderr, "lexer_worst_case: cannot read %s\n", golden.c_str());
    return 2;
  }
  // Each folder holds the samples of the lexer it is named after.
  std::vector<fs::path> files;
  for (const auto& folder : it) {
    if (!folder.is_directory()) continue;
    for (const auto& entry : fs::directory_iterator(folder.path(), ec)) {
      if (entry.is_regular_file() && entry.path().extension() != ".tokens") {
        files.push_back(entry.path());
      }
    }
  }
  std::sort(files.begin(), files.end());
  int written = 0;
  for (const fs::path& file : files) {
    const Lexer* lexer = norla::highlight::lookupLexer(file.parent_path().filename().string());
    auto index = lexer ? indexOf(lexer) : std::nullopt;
    auto text = readFile(file);
    if (!index || !text) {
      std::fprintf(stderr, "lexer_worst_case: no lexer for %s; skipped\n", file.c_str());
      continue;
    }
    samples.push_back(*text);
    std::string data(1, static_cast<char>(*index));
    std::string name =
        "golden-" + file.parent_path().filename().string() + "-" + file.filename().string();
    if (!writeFile(out / name, data + *text)) return 2;
    ++written;
  }
  std::mt19937 random(20240611);
  const std::string_view alphabet = "{}[]()<>\"'`$#@/*\\\n\n\t  =:;,.-+!?&|%^~0123456789abcxyzEX_";
  for (std::size_t index = 0; index < lexers.size(); ++index) {
    for (int n = 0; n < randomPerLexer; ++n) {
      std::string text;
      std::size_t length = 200 + random() % 1800;
      if (n % 3 == 0 || samples.empty()) {
        for (std::size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
      } else if (n % 3 == 1) {
        for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(random() & 0xff);
      } else {
        while (text.size() < length) {
          const std::string& from = samples[random() % samples.size()];
          if (from.empty()) continue;
          text += from.substr(random() % from.size(), random() % 200);
        }
      }
      std::string name = "random-" + slug(lexers[index].name()) + "-" + std::to_string(n);
      if (!writeFile(out / name, std::string(1, static_cast<char>(index)) + text)) return 2;
      ++written;
    }
  }
  std::printf("wrote %d corpus files to %s\n", written, out.c_str());
  return 0;
}

int run(const Options& options) {
  std::vector<std::vector<CorpusText>> byLexer;
  if (!readCorpora(options, byLexer)) return 2;
  auto lexers = allLexers();
  std::printf("sizes %zu and %zu bytes; growth = time ratio / size ratio (1.00 = linear)\n\n",
              options.small, options.large);
  std::printf("%-13s %8s %9s %9s %7s  %s\n", "lexer", "typical", "MB/s@S1", "MB/s@S2", "growth",
              "worst input");
  std::vector<std::string> bad;
  std::size_t inputCount = 0;
  for (std::size_t i = 0; i < lexers.size(); ++i) {
    const Lexer& lexer = lexers[i];
    if (!options.lexer.empty() && lexer.name() != options.lexer) continue;
    if (!lexer.prepare()) {
      std::printf("%-13s its rules cannot be prepared\n", std::string(lexer.name()).c_str());
      bad.push_back(std::string(lexer.name()));
      continue;
    }
    LexerResult result = measureLexer(lexer, i, byLexer[i], options);
    inputCount += result.inputs.size();
    for (std::size_t k = 0; k < result.measured.size() && k < options.top; ++k) {
      const Measured& m = result.measured[k];
      auto cell = [](std::optional<double> value, const char* format) {
        char text[32];
        if (value)
          std::snprintf(text, sizeof text, format, *value);
        else
          std::snprintf(text, sizeof text, "%s", "timeout");
        return std::string(text);
      };
      std::printf("%-13s %8.1f %9s %9s %7s%s %s  [%s]\n",
                  k == 0 ? std::string(lexer.name()).c_str() : "", result.typicalMBs,
                  cell(m.smallMBs(options), "%.2f").c_str(),
                  cell(m.largeMBs(options), "%.2f").c_str(),
                  cell(m.growth(options), "%.2f").c_str(), flagged(m, options) ? " !" : "  ",
                  m.input->description.c_str(), printable(m.input->grownTo(48), 32).c_str());
    }
    if (result.measured.empty()) continue;
    const Measured& worst = result.measured.front();
    if (flagged(worst, options)) bad.push_back(std::string(lexer.name()));
    if (options.save) {
      std::error_code ec;
      fs::create_directories(*options.save, ec);
      std::string data(1, static_cast<char>(result.byteIndex));
      data += worst.input->grownTo(options.small);
      if (!writeFile(*options.save / ("worst-" + slug(lexer.name())), data)) {
        std::fprintf(stderr, "lexer_worst_case: cannot write to %s\n", options.save->c_str());
        return 2;
      }
    }
  }
  std::string names;
  for (const std::string& name : bad) names += (names.empty() ? "" : ", ") + name;
  std::printf("\nsummary: %zu inputs; %zu lexer(s) super-linear (growth > %.1f) or slow "
              "(< %.0f MB/s)%s%s\n",
              inputCount, bad.size(), kGrowthLimit, kSlowMBs, bad.empty() ? "" : ": ",
              names.c_str());
  return bad.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
  Options options;
  std::vector<std::string_view> args(argv + 1, argv + argc);
  auto usage = [] {
    std::fwrite(kUsage.data(), 1, kUsage.size(), stderr);
    return 2;
  };
  if (!args.empty() && args[0] == "--make-corpus") {
    if (args.size() != 3 && !(args.size() == 5 && args[3] == "--random")) return usage();
    int randomCount = args.size() == 5 ? std::atoi(std::string(args[4]).c_str()) : 6;
    return makeCorpus(fs::path(args[1]), fs::path(args[2]), std::max(randomCount, 0));
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    bool hasValue = i + 1 < args.size();
    auto number = [&](auto& into) {
      into = static_cast<std::remove_reference_t<decltype(into)>>(
          std::strtod(std::string(args[++i]).c_str(), nullptr));
      return into > 0;
    };
    if (arg == "--sizes" && hasValue) {
      auto sizes = parseSizes(args[++i]);
      if (!sizes) return usage();
      options.small = (*sizes)[0];
      options.large = (*sizes)[1];
    } else if (arg == "--top" && hasValue) {
      if (!number(options.top)) return usage();
    } else if (arg == "--runs" && hasValue) {
      if (!number(options.runs)) return usage();
    } else if (arg == "--max-texts" && hasValue) {
      if (!number(options.maxTexts)) return usage();
    } else if (arg == "--max-seconds" && hasValue) {
      if (!number(options.maxSeconds)) return usage();
    } else if (arg == "--lexer" && hasValue) {
      options.lexer = args[++i];
    } else if (arg == "--save" && hasValue) {
      options.save = fs::path(args[++i]);
    } else if (arg.starts_with("--")) {
      return usage();
    } else {
      options.corpora.emplace_back(arg);
    }
  }
  // Freed memory stays with the process, so repeated runs reuse warm pages at
  // both sizes: fresh pages cost several times what the lexing does, and
  // large blocks would otherwise get them on every run and small ones not.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  if (!options.lexer.empty() && norla::highlight::lexerByName(options.lexer) == nullptr) {
    std::fprintf(stderr, "lexer_worst_case: no lexer named %s\n", options.lexer.c_str());
    return 2;
  }
  return run(options);
}
