/*
 * Takes the words from the process's own UTF-16 command line and narrows each, falling back to
 * argv only when the split fails.
 */
#include "platform/command_line.h"

#include "platform/win32/windows_text.h"

#include <shellapi.h>

namespace norla::platform {

std::vector<std::string> commandLineWords(int argc, char** argv) {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words == nullptr) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> result;
  result.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) result.push_back(win32::narrow(words[i]));
  // The array came from CommandLineToArgvW and is freed with LocalFree.
  LocalFree(words);
  return result;
}

} // namespace norla::platform
