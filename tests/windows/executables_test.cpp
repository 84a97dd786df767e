// What the built executables carry, read the way Windows reads it: norla.exe a GUI program with the
// icon group 1 (seven sizes), a manifest asking for per-monitor DPI awareness and the UTF-8 code
// page, and version information; norla-render.exe a console program. Both are found beside this
// test in the build tree.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// The build tree's top folder: this test is tests\windows\windows_system_tests.exe in it.
std::wstring buildFolder() {
  wchar_t path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  for (int up = 0; up < 3; ++up) folder = folder.substr(0, folder.find_last_of(L"\\/"));
  return folder;
}

// The PE subsystem field of an executable, or nothing when the file is not one.
std::optional<uint16_t> subsystemOf(const std::wstring& path) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() < sizeof(IMAGE_DOS_HEADER)) return std::nullopt;
  IMAGE_DOS_HEADER dos;
  std::memcpy(&dos, bytes.data(), sizeof dos);
  auto at = static_cast<size_t>(dos.e_lfanew);
  if (dos.e_magic != IMAGE_DOS_SIGNATURE || at + sizeof(IMAGE_NT_HEADERS64) > bytes.size()) {
    return std::nullopt;
  }
  IMAGE_NT_HEADERS64 headers;
  std::memcpy(&headers, bytes.data() + at, sizeof headers);
  if (headers.Signature != IMAGE_NT_SIGNATURE) return std::nullopt;
  return headers.OptionalHeader.Subsystem;
}

class Resources {
public:
  explicit Resources(const std::wstring& path)
      : module_(LoadLibraryExW(path.c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;
  ~Resources() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  bool loaded() const { return module_ != nullptr; }

  std::optional<std::string> bytes(LPCWSTR type, int id) const {
    HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(id), type);
    if (found == nullptr) return std::nullopt;
    HGLOBAL loaded = LoadResource(module_, found);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (data == nullptr) return std::nullopt;
    return std::string(static_cast<const char*>(data), SizeofResource(module_, found));
  }

private:
  HMODULE module_;
};

TEST(Executables, ViewerIsAGuiProgramAndTheRendererAConsoleOne) {
  std::wstring folder = buildFolder();
  EXPECT_EQ(subsystemOf(folder + L"\\norla.exe"), uint16_t{IMAGE_SUBSYSTEM_WINDOWS_GUI});
  EXPECT_EQ(subsystemOf(folder + L"\\tools\\norla-render.exe"),
            uint16_t{IMAGE_SUBSYSTEM_WINDOWS_CUI});
}

TEST(Executables, ViewerCarriesIconGroupOneManifestAndVersion) {
  std::wstring norla = buildFolder() + L"\\norla.exe";
  Resources resources(norla);
  ASSERT_TRUE(resources.loaded());

  // The icon group: a 6-byte header (reserved, type 1, count) and 14 bytes per image, whose first
  // byte is the width (0 for 256).
  std::optional<std::string> group = resources.bytes(MAKEINTRESOURCEW(14), 1); // RT_GROUP_ICON
  ASSERT_TRUE(group.has_value());
  ASSERT_GE(group->size(), 6u);
  auto word = [&](size_t at) {
    return static_cast<int>(static_cast<unsigned char>((*group)[at]) |
                            static_cast<unsigned char>((*group)[at + 1]) << 8);
  };
  EXPECT_EQ(word(2), 1);
  ASSERT_EQ(word(4), 7);
  ASSERT_EQ(group->size(), 6u + 7 * 14);
  std::vector<int> widths;
  for (int image = 0; image < 7; ++image) {
    int width = static_cast<unsigned char>((*group)[6 + 14 * image]);
    widths.push_back(width == 0 ? 256 : width);
  }
  EXPECT_EQ(widths, (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));

  std::optional<std::string> manifest = resources.bytes(MAKEINTRESOURCEW(24), 1); // RT_MANIFEST
  ASSERT_TRUE(manifest.has_value());
  EXPECT_NE(manifest->find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos);
  EXPECT_NE(manifest->find(">true/pm</dpiAware>"), std::string::npos);
  EXPECT_NE(manifest->find(">UTF-8</activeCodePage>"), std::string::npos);

  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeW(norla.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> version(size);
  ASSERT_TRUE(GetFileVersionInfoW(norla.c_str(), 0, size, version.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT fixedSize = 0;
  ASSERT_TRUE(VerQueryValueW(version.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileVersionMS,
            static_cast<DWORD>(NORLA_VERSION_MAJOR << 16 | NORLA_VERSION_MINOR));
  EXPECT_EQ(fixed->dwFileVersionLS, static_cast<DWORD>(NORLA_VERSION_PATCH << 16));
  wchar_t* description = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(version.data(), L"\\StringFileInfo\\040904b0\\FileDescription",
                             reinterpret_cast<void**>(&description), &length));
  EXPECT_EQ(std::wstring(description), L"norla Markdown viewer");
  wchar_t* original = nullptr;
  ASSERT_TRUE(VerQueryValueW(version.data(), L"\\StringFileInfo\\040904b0\\OriginalFilename",
                             reinterpret_cast<void**>(&original), &length));
  EXPECT_EQ(std::wstring(original), L"norla.exe");
}

} // namespace
