// page_fixture: writes the page that wrap makes of the body fragment on standard input, for the
// browser tests of the page scripts. Usage: page_fixture [--zoom FACTOR] [--dark] < body.html
#include "page/page.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--dark") {
      norla::page::darkMode = true;
    } else if (arg == "--zoom" && i + 1 < argc) {
      std::string_view value = argv[++i];
      auto [end, ec] =
          std::from_chars(value.data(), value.data() + value.size(), norla::page::pageZoom);
      if (ec != std::errc() || end != value.data() + value.size()) {
        std::fprintf(stderr, "page_fixture: bad zoom %s\n", argv[i]);
        return 2;
      }
    } else {
      std::fprintf(stderr, "usage: page_fixture [--zoom FACTOR] [--dark] < body.html\n");
      return 2;
    }
  }
  std::string body{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  std::string page = norla::page::wrap(body);
  std::fwrite(page.data(), 1, page.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
