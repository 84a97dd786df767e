// page_build: the viewer's page for one file, built the way the viewer builds it before its
// window opens (loadDocument: the file read whole, converted, put in the page), and written to
// standard output. compare.sh reads its peak memory over the file's size.
#include "app/document.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: page_build FILE\n");
    return 2;
  }
  const norla::app::PageAndTitle document =
      norla::app::loadDocument(std::vector<std::string>{argv[0], argv[1]});
  const std::string& page = document.page;
  return std::fwrite(page.data(), 1, page.size(), stdout) == page.size() ? 0 : 1;
}
