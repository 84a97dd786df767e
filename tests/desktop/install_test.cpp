// The installed tree: `cmake --install` of the build tree into a temporary prefix, then the
// binaries, the desktop entry, the icon sizes and the metainfo checked there, with the desktop
// entry and AppStream validators run on the installed files; and the Windows icon of the build.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string appId = NORLA_APP_ID;
// What a desktop expects: the hicolor sizes that launchers, docks and the Windows shell ask for.
constexpr std::array<int, 7> iconSizes = {16, 24, 32, 48, 64, 128, 256};

struct Outcome {
  int status = -1;
  std::string output;
};

std::string shellQuoted(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted.push_back(c);
    }
  }
  return quoted + "'";
}

// Runs a program and returns its exit status with its standard output and error together.
Outcome run(const std::vector<std::string>& argv) {
  std::string command;
  for (const std::string& word : argv) command += shellQuoted(word) + " ";
  command += "2>&1";
  Outcome result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer{};
  size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    result.output.append(buffer.data(), got);
  }
  int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t bigEndian32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

uint32_t littleEndian(const std::string& bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t i = width; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

struct PngHeader {
  uint32_t width = 0;
  uint32_t height = 0;
  int bitDepth = 0;
  int colourType = 0;
};

// The image header of PNG bytes; nothing when they are not a PNG file.
std::optional<PngHeader> pngHeader(const std::string& bytes) {
  static const std::string signature = "\x89PNG\r\n\x1a\n";
  if (bytes.size() < 26 || bytes.compare(0, 8, signature) != 0 ||
      bytes.compare(12, 4, "IHDR") != 0) {
    return std::nullopt;
  }
  return PngHeader{bigEndian32(bytes, 16), bigEndian32(bytes, 20),
                   static_cast<unsigned char>(bytes[24]), static_cast<unsigned char>(bytes[25])};
}

fs::path buildIconPng(int size) {
  std::string side = std::to_string(size);
  return fs::path(NORLA_ICON_THEME_DIR) / "hicolor" / (side + "x" + side) / "apps" /
         (appId + ".png");
}

// The key-value pairs of the [Desktop Entry] group.
std::map<std::string, std::string> desktopEntry(const std::string& text) {
  std::map<std::string, std::string> entries;
  std::istringstream lines(text);
  std::string line;
  bool inGroup = false;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      inGroup = line == "[Desktop Entry]";
      continue;
    }
    size_t equals = line.find('=');
    if (inGroup && equals != std::string::npos) {
      entries[line.substr(0, equals)] = line.substr(equals + 1);
    }
  }
  return entries;
}

// One `cmake --install` per test process, into a prefix that the process removes at its end.
class InstalledTree : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/norla-install-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
      installFailure_ = "cannot make a temporary folder";
      return;
    }
    prefix_ = pattern;
    Outcome install =
        run({NORLA_CMAKE, "--install", NORLA_BUILD_DIR, "--prefix", prefix_.string()});
    if (install.status != 0) installFailure_ = "cmake --install failed:\n" + install.output;
  }

  static void TearDownTestSuite() {
    std::error_code ignored;
    if (!prefix_.empty()) fs::remove_all(prefix_, ignored);
  }

  void SetUp() override { ASSERT_EQ(installFailure_, "") << "installing into " << prefix_; }

  static fs::path installed(const std::string& relative) { return prefix_ / relative; }

  static inline fs::path prefix_;
  static inline std::string installFailure_;
};

TEST_F(InstalledTree, BinariesAreExecutableInBin) {
  for (const char* name : {"norla", "norla-render"}) {
    SCOPED_TRACE(name);
    fs::path binary = installed(std::string("bin/") + name);
    struct stat info {};
    ASSERT_EQ(stat(binary.c_str(), &info), 0) << binary << " is missing";
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_NE(info.st_mode & S_IXUSR, 0u) << binary << " is not executable";
  }
  // The installed converter runs on its own, away from the build tree.
  Outcome render = run({installed("bin/norla-render").string(), "/dev/null"});
  EXPECT_EQ(render.status, 0) << render.output;
}

TEST_F(InstalledTree, EveryIconSizeIsAnRgbaPngOfThatSize) {
  for (int size : iconSizes) {
    SCOPED_TRACE("size " + std::to_string(size));
    std::string side = std::to_string(size);
    fs::path png =
        installed("share/icons/hicolor/" + side + "x" + side + "/apps/" + appId + ".png");
    std::optional<std::string> bytes = readFile(png);
    ASSERT_TRUE(bytes) << png << " is missing";
    std::optional<PngHeader> header = pngHeader(*bytes);
    ASSERT_TRUE(header) << png << " is not a PNG file";
    EXPECT_EQ(header->width, static_cast<uint32_t>(size));
    EXPECT_EQ(header->height, static_cast<uint32_t>(size));
    EXPECT_EQ(header->bitDepth, 8);
    EXPECT_EQ(header->colourType, 6) << "not RGBA";
  }
}

// The icon is drawn once: the scalable icon is that drawing itself.
TEST_F(InstalledTree, ScalableIconIsTheDrawing) {
  std::optional<std::string> installedSvg =
      readFile(installed("share/icons/hicolor/scalable/apps/" + appId + ".svg"));
  std::optional<std::string> drawing = readFile(NORLA_ICON_SVG);
  ASSERT_TRUE(installedSvg) << "the scalable icon is missing";
  ASSERT_TRUE(drawing);
  EXPECT_EQ(*installedSvg, *drawing);
}

TEST_F(InstalledTree, DesktopEntryOpensMarkdownAndValidates) {
  fs::path file = installed("share/applications/" + appId + ".desktop");
  std::optional<std::string> text = readFile(file);
  ASSERT_TRUE(text) << file << " is missing";
  std::map<std::string, std::string> entry = desktopEntry(*text);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Type", "Application"}, {"Exec", "norla %f"}, {"MimeType", "text/markdown;text/x-markdown;"},
      {"Terminal", "false"},   {"Icon", appId},
  };
  for (const auto& [key, value] : expected) {
    SCOPED_TRACE(key);
    EXPECT_EQ(entry[key], value);
  }
  EXPECT_NE((";" + entry["Categories"]).find(";Viewer;"), std::string::npos)
      << "Categories=" << entry["Categories"];

  // The validator prints warnings and hints even when it exits with 0; a clean entry has none.
  Outcome validate = run({NORLA_DESKTOP_FILE_VALIDATE, file.string()});
  EXPECT_EQ(validate.status, 0);
  EXPECT_EQ(validate.output, "");
}

TEST_F(InstalledTree, MetainfoDescribesTheInstalledApplicationAndValidates) {
  fs::path file = installed("share/metainfo/" + appId + ".metainfo.xml");
  std::optional<std::string> text = readFile(file);
  ASSERT_TRUE(text) << file << " is missing";
  for (const std::string& element :
       {"<id>" + appId + "</id>",
        "<launchable type=\"desktop-id\">" + appId + ".desktop</launchable>",
        "<release version=\"" + std::string(NORLA_PROJECT_VERSION) + "\""}) {
    SCOPED_TRACE(element);
    EXPECT_NE(text->find(element), std::string::npos);
  }

  // The tree check also finds the desktop entry that the metainfo launches.
  Outcome validate =
      run({NORLA_APPSTREAMCLI, "validate-tree", "--no-net", "--pedantic", prefix_.string()});
  EXPECT_EQ(validate.status, 0) << validate.output;
}

// The man pages: compressed as Debian installs them, of the project's version, formatted by man
// without a warning, and norla-render's page names every option its usage names.
TEST_F(InstalledTree, ManPagesFormatCleanlyAndCoverTheOptions) {
  for (const char* program : {"norla", "norla-render"}) {
    SCOPED_TRACE(program);
    fs::path page = installed(std::string("share/man/man1/") + program + ".1.gz");
    ASSERT_TRUE(fs::is_regular_file(page)) << page << " is missing";
    Outcome text = run({"gzip", "-dc", page.string()});
    ASSERT_EQ(text.status, 0) << text.output;
    size_t title = text.output.find("\n.TH ");
    ASSERT_NE(title, std::string::npos);
    std::string titleLine =
        text.output.substr(title + 1, text.output.find('\n', title + 1) - title);
    EXPECT_NE(titleLine.find("\"norla " NORLA_PROJECT_VERSION "\""), std::string::npos)
        << titleLine;

    Outcome warnings = run({"sh", "-c",
                            std::string(NORLA_MAN) + " --warnings -E UTF-8 -l -Tutf8 -Z " +
                                shellQuoted(page.string()) + " >/dev/null"});
    EXPECT_EQ(warnings.status, 0);
    EXPECT_EQ(warnings.output, "");

    if (std::string(program) != "norla-render") continue;
    Outcome usage = run({installed("bin/norla-render").string(), "--help"});
    std::istringstream words(usage.output);
    std::string word;
    int options = 0;
    while (words >> word) {
      if (!word.starts_with("--")) continue;
      ++options;
      std::string option = word.substr(0, word.find_first_of("]|"));
      // roff writes the page's hyphens as \-.
      std::string roff;
      for (char c : option) roff += c == '-' ? std::string("\\-") : std::string(1, c);
      EXPECT_NE(text.output.find(roff), std::string::npos) << option << " is not in the man page";
    }
    EXPECT_GE(options, 6) << usage.output;
  }
}

struct IcoImage {
  int side = 0;
  std::string data;
};

// The images of an .ico container, in directory order; nothing when the container is broken.
std::optional<std::vector<IcoImage>> icoImages(const std::string& ico) {
  if (ico.size() < 6 || littleEndian(ico, 0, 2) != 0 || littleEndian(ico, 2, 2) != 1) {
    return std::nullopt;
  }
  size_t count = littleEndian(ico, 4, 2);
  if (ico.size() < 6 + 16 * count) return std::nullopt;
  std::vector<IcoImage> images;
  for (size_t i = 0; i < count; ++i) {
    size_t entry = 6 + 16 * i;
    int width = static_cast<unsigned char>(ico[entry]);
    int height = static_cast<unsigned char>(ico[entry + 1]);
    if (width != height || littleEndian(ico, entry + 4, 2) != 1 ||
        littleEndian(ico, entry + 6, 2) != 32) {
      return std::nullopt;
    }
    size_t size = littleEndian(ico, entry + 8, 4);
    size_t offset = littleEndian(ico, entry + 12, 4);
    if (offset > ico.size() || size > ico.size() - offset) return std::nullopt;
    // A side of 256 is stored as 0.
    images.push_back({width == 0 ? 256 : width, ico.substr(offset, size)});
  }
  return images;
}

// The .ico holds the seven rendered sizes, each the very PNG that the hicolor theme gets.
TEST(WindowsIcon, HoldsTheSevenRenderedSizes) {
  std::optional<std::string> ico = readFile(NORLA_WINDOWS_ICON);
  ASSERT_TRUE(ico) << NORLA_WINDOWS_ICON << " is missing";
  std::optional<std::vector<IcoImage>> images = icoImages(*ico);
  ASSERT_TRUE(images) << "not a valid .ico";
  ASSERT_EQ(images->size(), iconSizes.size());
  for (size_t i = 0; i < iconSizes.size(); ++i) {
    SCOPED_TRACE("size " + std::to_string(iconSizes[i]));
    EXPECT_EQ((*images)[i].side, iconSizes[i]);
    std::optional<std::string> png = readFile(buildIconPng(iconSizes[i]));
    ASSERT_TRUE(png);
    EXPECT_TRUE((*images)[i].data == *png) << "the image differs from the rendered PNG";
  }
}

#ifdef NORLA_WINDRES
// A resource of a compiled .res file: its type and name when they are numbers, and its data.
struct Resource {
  std::optional<uint32_t> type;
  std::optional<uint32_t> name;
  std::string data;
};

// A type or name field: 0xFFFF and a number, or a zero-terminated UTF-16 string.
std::optional<uint32_t> resourceId(const std::string& res, size_t& at) {
  if (littleEndian(res, at, 2) == 0xFFFF) {
    uint32_t id = littleEndian(res, at + 2, 2);
    at += 4;
    return id;
  }
  while (at + 2 <= res.size() && littleEndian(res, at, 2) != 0) at += 2;
  at += 2;
  return std::nullopt;
}

std::vector<Resource> resources(const std::string& res) {
  std::vector<Resource> found;
  size_t at = 0;
  while (at + 16 <= res.size()) {
    size_t dataSize = littleEndian(res, at, 4);
    size_t headerSize = littleEndian(res, at + 4, 4);
    if (headerSize < 16 || at + headerSize + dataSize > res.size()) break;
    size_t field = at + 8;
    Resource resource;
    resource.type = resourceId(res, field);
    resource.name = resourceId(res, field);
    resource.data = res.substr(at + headerSize, dataSize);
    found.push_back(resource);
    at += headerSize + (dataSize + 3) / 4 * 4;
  }
  return found;
}

// The resource script, compiled as the Windows build compiles it, gives icon group 1 with the
// seven sizes, each pointing to an icon resource that holds the rendered PNG.
TEST(WindowsIcon, ResourceScriptCompilesToIconGroupOne) {
  char pattern[] = "/tmp/norla-res-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  fs::path folder = pattern;
  fs::path res = folder / "norla.res";
  Outcome compile = run({NORLA_WINDRES, "--input", NORLA_WINDOWS_RESOURCE, "--output-format=res",
                         "--output", res.string()});
  std::optional<std::string> bytes = readFile(res);
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  ASSERT_EQ(compile.status, 0) << compile.output;
  ASSERT_TRUE(bytes);

  constexpr uint32_t iconType = 3;
  constexpr uint32_t groupIconType = 14;
  std::vector<Resource> all = resources(*bytes);
  std::map<uint32_t, std::string> icons;
  std::vector<const Resource*> groups;
  for (const Resource& resource : all) {
    if (resource.type == iconType && resource.name) icons[*resource.name] = resource.data;
    if (resource.type == groupIconType) groups.push_back(&resource);
  }
  ASSERT_EQ(groups.size(), 1u) << "the executable carries one icon group";
  ASSERT_EQ(groups[0]->name, std::optional<uint32_t>(1));
  const std::string& group = groups[0]->data;
  ASSERT_GE(group.size(), 6u);
  ASSERT_EQ(littleEndian(group, 4, 2), iconSizes.size());
  ASSERT_EQ(group.size(), 6 + 14 * iconSizes.size());
  for (size_t i = 0; i < iconSizes.size(); ++i) {
    SCOPED_TRACE("size " + std::to_string(iconSizes[i]));
    size_t entry = 6 + 14 * i;
    int side = static_cast<unsigned char>(group[entry]);
    EXPECT_EQ(side == 0 ? 256 : side, iconSizes[i]);
    uint32_t id = littleEndian(group, entry + 12, 2);
    ASSERT_EQ(icons.count(id), 1u) << "no icon resource " << id;
    std::optional<std::string> png = readFile(buildIconPng(iconSizes[i]));
    ASSERT_TRUE(png);
    EXPECT_TRUE(icons[id] == *png) << "icon resource " << id << " differs from the rendered PNG";
  }
}
#endif

} // namespace
