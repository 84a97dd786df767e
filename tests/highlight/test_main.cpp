// The test runner. `highlight_tests --update-golden` rewrites the golden token
// files from the current lexers (only where the tokens add up to the sample).
#include "golden.h"

#include <cstring>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--update-golden") == 0) norla::highlight::test::updateGolden() = true;
  }
  return RUN_ALL_TESTS();
}
