// Start-up: the version record.
#include <gtest/gtest.h>

#include <string>

#include "main/startup.h"

namespace {

std::string rawfield(const char* f, std::size_t n) { return std::string(f, n); }

TEST(Setversion, FillsCutsAndKeeps) {
  hx::setversion(" 4.0.1", 6, " 6/01/19", 8, "2019", 4);
  EXPECT_EQ(rawfield(hx::versionrec.version, 8), " 4.0.1  ");
  EXPECT_EQ(rawfield(hx::versionrec.date, 8), " 6/01/19");
  EXPECT_EQ(rawfield(hx::versionrec.year, 4), "2019");

  // A NUL ends the copy early, a long text is cut at the field, and a length
  // of 0 or less leaves the field as it was.
  hx::setversion("ab\0cd", 5, "0123456789", 10, "1999", 0);
  EXPECT_EQ(rawfield(hx::versionrec.version, 8), "ab      ");
  EXPECT_EQ(rawfield(hx::versionrec.date, 8), "01234567");
  EXPECT_EQ(rawfield(hx::versionrec.year, 4), "2019");
  hx::setversion("x", -1, "y", 0, "20", 2);
  EXPECT_EQ(rawfield(hx::versionrec.version, 8), "ab      ");
  EXPECT_EQ(rawfield(hx::versionrec.year, 4), "20  ");
}

}  // namespace
