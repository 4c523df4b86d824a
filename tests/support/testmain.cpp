// The main program of every unit-test program: the hooks, built-in words
// and per-run resets that the layers register at the start of the program,
// checked as the program checks them, then the tests.
#include <cstdio>

#include <gtest/gtest.h>

#include "main/hooks.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  hx::hookinit();
  const hx::Hooknames missing = hx::hooksmissing();
  for (const std::string& name : missing) std::fprintf(stderr, "hook not registered: %s\n", name.c_str());
  if (!missing.empty()) return 1;
  return RUN_ALL_TESTS();
}
