// The display layer's first form: the integer reader of environment values.
#include <gtest/gtest.h>

#include <optional>

#include "gui/xdisplay.h"

namespace {

using namespace hx;

// A null pointer gives no value, while an empty text gives 0. Each leading minus flips the sign,
// so "--12" is 12 and a lone "-" is 0; digits too many for the integer give no value.
TEST(Xenvint, DigitsAndLeadingMinusSigns) {
  struct Case {
    const char* text;
    std::optional<hxint> value;
  };
  const Case cases[] = {
      {"12", 12},          {"-12", -12},     {"--12", 12},        {"", 0},
      {"-", 0},            {"12a", std::nullopt}, {"1-2", std::nullopt}, {" 12", std::nullopt},
      {"+5", std::nullopt}, {"007", 7},        {"99999999999999999999", std::nullopt},
      {nullptr, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(xenvint(c.text), c.value) << (c.text ? c.text : "(absent)");
}

}  // namespace
