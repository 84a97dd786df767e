// Running a helper program and reading what it prints: the program search the way Windows does
// it, and a launch with standard output captured. POSIX (posix_spawn, poll) in posix/, Win32
// (CreateProcessW, overlapped pipes) in win32/; the POSIX half is what the tests drive.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norla::platform {

// The first `name` on PATH (on Windows with each PATHEXT extension), as an absolute path. Nothing
// when there is none, when the first one is found through a relative PATH element, or when a
// `name` in the working directory, which Windows would run first, is not that very file (unless
// the variable NoDefaultCurrentDirectoryInExePath exists).
std::optional<std::string> findProgram(std::string_view name);

struct ProgramOutcome {
  std::optional<int> exitStatus; // nothing when the program did not exit normally
  std::string output;            // standard output; standard error is drained and dropped
};

// Runs `program` (a path) with `arguments` (argv[0] first), standard input empty, and waits for
// it, reading its output meanwhile. Nothing when it could not be started.
std::optional<ProgramOutcome> runCapturingOutput(const std::string& program,
                                                 const std::vector<std::string>& arguments);

} // namespace norla::platform
