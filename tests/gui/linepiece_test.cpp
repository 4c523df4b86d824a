// The pieces of a long command text: never more than the 256 characters of
// a command line, cut after a blank where there is one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/windows/linepiece.h"

namespace {

using namespace hx;

std::vector<std::size_t> pieces(std::string_view text) {
  std::vector<std::size_t> out;
  while (!text.empty()) {
    const std::size_t n = linepiece(text);
    out.push_back(n);
    text.remove_prefix(n);
  }
  return out;
}

TEST(Linepiece, CutAtTheLastBlankWithin256) {
  using V = std::vector<std::size_t>;
  const std::string words = [] {
    std::string t;
    while (t.size() < 300) t += "abcdefghi ";  // a blank every tenth character
    return t.substr(0, 300);
  }();
  struct Case {
    const char* what;
    std::string text;
    V want;
  };
  const Case cases[] = {
      {"empty", "", {}},
      {"short", "sf 1 2", {6}},
      {"exactly a line", std::string(256, 'a'), {256}},
      {"one over, no blank", std::string(257, 'a'), {256, 1}},
      {"300 without a blank", std::string(300, 'a'), {256, 44}},
      {"300 with blanks", words, {250, 50}},
      {"blank at 256", std::string(255, 'a') + " " + std::string(10, 'b'), {256, 10}},
      {"blank at 257 only", std::string(256, 'a') + " b", {256, 2}},
      {"blank first", " " + std::string(300, 'a'), {1, 256, 44}},
  };
  for (const Case& c : cases) {
    const V got = pieces(c.text);
    EXPECT_EQ(got, c.want) << c.what;
    for (std::size_t n : got) EXPECT_LE(n, piecemax) << c.what;
  }
}

}  // namespace
