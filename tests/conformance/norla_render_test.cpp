// norla-render as a real process: arguments, exit statuses, error lines, and
// output identical to the in-process converter for files and standard input.
#include "markdown/converter.h"
#include "page/page.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace norla::conformance {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Owns a fresh folder under the system temp directory for one test, and deletes it with everything
// in it when the test ends.
struct TempDir {
  fs::path path;
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "norla-render-test.XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer it is given, so the pattern is a mutable string
    // and the path is taken from the edited name.
    path = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    fs::remove_all(path, ec);
  }
};

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream contents;
  contents << stream.rdbuf();
  return contents.str();
}

// Wraps the word in single quotes so that a path with spaces reaches the shell command as one
// argument.
std::string shellQuoted(const std::string& word) {
  return "'" + word + "'";
}

struct ProcessResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs norla-render with `args` (already shell-quoted where needed), standard
// input from `stdinFile` (or /dev/null) and standard output to `stdoutFile`
// (or a file of the temp folder).
ProcessResult render(const TempDir& dir, const std::string& args,
                     const fs::path& stdinFile = "/dev/null", const fs::path& stdoutFile = {}) {
  fs::path outPath = stdoutFile.empty() ? dir.path / "stdout" : stdoutFile;
  fs::path errPath = dir.path / "stderr";
  std::string command = shellQuoted(NORLA_RENDER_PATH) + " " + args + " <" +
                        shellQuoted(stdinFile) + " >" + shellQuoted(outPath) + " 2>" +
                        shellQuoted(errPath);
  int wait = std::system(command.c_str());
  ProcessResult run;
  // std::system returns a wait status here. A run ended by a signal maps to status -1, which no
  // expectation accepts.
  run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  // When the caller sent standard output elsewhere, such as /dev/full, there is no file of the
  // test to read back, so out stays empty.
  if (stdoutFile.empty()) run.out = readFile(outPath);
  run.err = readFile(errPath);
  return run;
}

// The body as the library writes it: the plain profile, or the viewer's converter.
std::string convertInProcess(const std::string& input, bool commonmark) {
  markdown::Converter plain;
  const markdown::Converter& converter = commonmark ? plain : page::markdownConverter;
  std::string html;
  // A true return from convert fails the test; the html written so far is returned either way.
  EXPECT_FALSE(converter.convert(input, html));
  return html;
}

TEST(NorlaRender, HelpAndUsageErrors) {
  TempDir dir;
  ProcessResult help = render(dir, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: norla-render")) << help.out;
  EXPECT_EQ(help.err, "");

  // An unknown long option, an unknown short option, and a second input file are each rejected
  // with status 2, nothing on standard output, and the usage text on standard error.
  for (const char* args : {"--bogus", "-x", "a.md b.md"}) {
    SCOPED_TRACE(args);
    ProcessResult bad = render(dir, args);
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("Usage: norla-render"), std::string::npos) << bad.err;
  }
}

// The version is the project's, on standard output whatever else the command line holds, since it
// is read before any input is.
TEST(NorlaRender, VersionIsTheProjects) {
  TempDir dir;
  for (const char* args : {"--version", "--dark --version", "--version missing.md"}) {
    SCOPED_TRACE(args);
    ProcessResult run = render(dir, args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "norla-render "s + NORLA_PROJECT_VERSION + "\n");
    EXPECT_EQ(run.err, "");
  }
}

TEST(NorlaRender, UnreadableInputIsOneLineAndStatusOne) {
  TempDir dir;
  std::string missing = (dir.path / "missing.md").string();
  ProcessResult run = render(dir, shellQuoted(missing));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  // The reason after the path is the system's text for ENOENT and, below, for EISDIR, so both
  // failures share one line format ending in a single newline.
  EXPECT_EQ(run.err, "norla-render: cannot read " + missing + ": No such file or directory\n");

  ProcessResult folder = render(dir, shellQuoted(dir.path.string()));
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.err, "norla-render: cannot read " + dir.path.string() + ": Is a directory\n");
}

TEST(NorlaRender, FailedWriteIsReported) {
  TempDir dir;
  writeFile(dir.path / "in.md", "# Title\n");
  // /dev/full accepts the open but fails every write with ENOSPC, so reading and converting
  // succeed and only the output fails. Only the message prefix is checked, since the reason text
  // follows it.
  ProcessResult run =
      render(dir, shellQuoted((dir.path / "in.md").string()), "/dev/null", "/dev/full");
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("norla-render: cannot write output: ")) << run.err;
}

TEST(NorlaRender, FileAndStandardInputMatchTheConverter) {
  TempDir dir;
  // 3u << 19 is 1572864, so the loop grows the input to at least 1.5 MiB of repeated paragraphs
  // and list items.
  std::string large;
  while (large.size() < (3u << 19)) large += "Some *text* and `code`, [a link](/x).\n\n- item\n";
  struct Input {
    const char* name;
    std::string bytes;
  };
  // The s suffix keeps the embedded NUL and the bytes after it; a plain literal would give a
  // string ending right after the a.
  const std::vector<Input> inputs = {
      {"CR LF and a NUL byte", "# T\r\n\r\na\0b *c*\r\n| x |\n|---|\n"s},
      {"empty", ""},
      {"larger than one read block", large},
  };
  for (const Input& input : inputs) {
    SCOPED_TRACE(input.name);
    fs::path file = dir.path / "in.md";
    writeFile(file, input.bytes);
    for (bool commonmark : {true, false}) {
      SCOPED_TRACE(commonmark ? "--commonmark" : "viewer profile");
      const std::string fragment = convertInProcess(input.bytes, commonmark);
      // page::wrap reads these globals. They are set to the defaults the binary uses without
      // --dark or --zoom, so the expected page matches what the runs produce.
      page::darkMode = false;
      page::pageZoom = 1;
      const std::string page = page::wrap(fragment);
      const std::string flag = commonmark ? "--commonmark " : "";
      const std::string quoted = shellQuoted(file.string());
      // Every run reads the same file as standard input, so the runs without a path, and the one
      // given -, convert the same bytes as the runs given the path.
      const std::vector<std::pair<std::string, const std::string*>> runs = {
          {flag + quoted, &page},
          {flag + "--fragment " + quoted, &fragment},
          {flag + "--fragment -", &fragment},
          {flag, &page}};
      for (const auto& [args, expected] : runs) {
        SCOPED_TRACE(args);
        ProcessResult run = render(dir, args, file);
        EXPECT_EQ(run.status, 0) << run.err;
        // Comparing with == keeps a failure from printing both outputs, which are large for the
        // 1.5 MiB input.
        EXPECT_TRUE(run.out == *expected) << "output differs from the in-process rendering";
      }
    }
  }
}

TEST(NorlaRender, DarkAndZoomShapeThePage) {
  TempDir dir;
  writeFile(dir.path / "in.md", "Hi\n");
  const std::string file = shellQuoted((dir.path / "in.md").string());
  // The zoom is written with four decimals, so 1.09375 becomes 1.0938 and 0.3 becomes 0.3000,
  // while --dark adds the dark class to body.
  for (const auto& [args, bodyTag] : std::vector<std::pair<std::string, std::string>>{
           {"", "<body class=\"markdown-body\" data-zoom=\"1.0000\">"},
           {"--dark ", "<body class=\"markdown-body dark\" data-zoom=\"1.0000\">"},
           {"--zoom 1.09375 ", "<body class=\"markdown-body\" data-zoom=\"1.0938\">"},
           {"--dark --zoom 0.3 ", "<body class=\"markdown-body dark\" data-zoom=\"0.3000\">"}}) {
    SCOPED_TRACE(args);
    ProcessResult run = render(dir, args + file);
    EXPECT_EQ(run.status, 0) << run.err;
    // The search includes the rendered paragraph and the script after it, so the body tag must
    // come directly before the fragment.
    EXPECT_NE(run.out.find(bodyTag + "<p>Hi</p>\n<script>"), std::string::npos) << run.out;
  }
  // A zoom that is not a number is a usage error with status 2, as unknown options are.
  ProcessResult bad = render(dir, "--zoom big " + file);
  EXPECT_EQ(bad.status, 2);
}

} // namespace
} // namespace norla::conformance
