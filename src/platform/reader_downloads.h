// Which downloads the window lets ask for a place to save: those of addresses the reader asked
// for (a clicked link, a context-menu save), each once. Every other download, started by a document
// on its own, is cancelled before it writes anything. The same rule on every system; each window
// tells it what the reader asked for, in its engine's terms.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace norla::platform {

class ReaderDownloads {
public:
  // Addresses asked for whose download has not started yet. A handful is plenty: the oldest gives
  // way when a reader clicks through many links that never become downloads.
  static constexpr std::size_t kRemembered = 16;

  // The reader asked for `address`: a download of it may follow.
  void remember(std::string_view address);
  // True, once, for a download of an address the reader asked for.
  bool take(std::string_view address);

private:
  std::vector<std::string> asked_;
};

} // namespace norla::platform
