// The command line's words as UTF-8. Windows hands `main` its words in the ANSI code page unless
// the system honours the manifest's UTF-8 code page (older systems and Wine do not), which turns
// a name outside that code page into question marks; its UTF-16 command line holds them whole.
#pragma once

#include <string>
#include <vector>

namespace norla::platform {

// The words, the program's name first: `argv` on POSIX, the UTF-16 command line on Windows.
std::vector<std::string> commandLineWords(int argc, char** argv);

} // namespace norla::platform
