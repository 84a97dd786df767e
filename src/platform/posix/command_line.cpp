/*
 * Copies the argc words of argv into strings, unchanged.
 */
#include "platform/command_line.h"

namespace norla::platform {

std::vector<std::string> commandLineWords(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

} // namespace norla::platform
