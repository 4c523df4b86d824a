// The main program of every unit-test program: the hooks that the layers
// register at the start of the program, then the tests.
#include <gtest/gtest.h>

#include "main/hooks.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  hx::hookinit();
  return RUN_ALL_TESTS();
}
