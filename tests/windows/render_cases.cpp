// The render comparison's Windows side in one process: runs norla-render's command for every case
// of a list and keeps what each wrote, so that hundreds of pages need one start of the system
// under test instead of one each.
//   render_cases LIST
// Each line of LIST is a case: the file that receives its standard output, then the words of its
// command line, separated by tabs. Beside each output file go OUTPUT.err (what the command wrote to
// standard error) and OUTPUT.status (its exit status). Exits 1 when the list or an output file
// cannot be used; the cases' own statuses are in their files.
#include "render_command.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) fields.push_back(field);
  return fields;
}

bool writeFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
  return static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: render_cases LIST\n";
    return 1;
  }
  std::ifstream list(argv[1], std::ios::binary);
  if (!list) {
    std::cerr << "render_cases: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::string line;
  size_t cases = 0;
  while (std::getline(list, line)) {
    std::vector<std::string> fields = splitTabs(line);
    if (fields.empty()) continue;
    const std::string output = fields.front();
    std::string out, err;
    const norla::render::Streams streams{[&out](std::string_view text) {
                                           out.append(text);
                                           return true;
                                         },
                                         [&err](std::string_view text) { err.append(text); }};
    const int status = norla::render::runRenderCommand(
        std::vector<std::string>(fields.begin() + 1, fields.end()), streams);
    if (!writeFile(output, out) || !writeFile(output + ".err", err) ||
        !writeFile(output + ".status", std::to_string(status))) {
      std::cerr << "render_cases: cannot write " << output << "\n";
      return 1;
    }
    ++cases;
  }
  std::cout << cases << " cases rendered\n";
  return 0;
}
