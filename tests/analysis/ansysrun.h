// Whole runs of ANSYS option words for the option tests, and the fields of
// the block ansopt they leave, compared with tables of expected values (no
// ANSYS options deck is written yet).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/matrun.h"

namespace ansysrun {

// The commands after "ansyopts", then "end" unless ends is false.
inline hxtest::Matresult run(const std::string& commands, bool ends = true) {
  return hxtest::matrun("ansyopts", commands, ends);
}

struct Field {
  const char* name;
  double got;
  double want;
};
inline void expectfields(const std::vector<Field>& fields) {
  for (const Field& f : fields) EXPECT_EQ(f.got, f.want) << f.name;
}

// A text field with all its characters.
template <std::size_t N>
std::string text(const char (&t)[N]) {
  return std::string(t, N);
}

}  // namespace ansysrun
