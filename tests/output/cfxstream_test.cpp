// The CFX-5 binary stream: its magic and version text, and items of 4
// bytes little-endian.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/runmode.h"
#include "output/cfd/cfxstream.h"
#include "tests/support/session.h"

namespace {

TEST(Cfxstream, MagicVersionAndItems) {
  hxtest::Tempdir tmp("hxcfxstream");
  // The flag is shared by the whole process, so its value is kept here and put back at the end for
  // later tests.
  const hx::hxint gui = hx::runmode.guiflag;
  hx::setguiflag(0);
  const std::string name = tmp.path("cfx");
  {
    hx::Cfxstream s;
    s.begin(name);
    s.write4(static_cast<const std::int32_t*>(nullptr), 0);  // writes nothing
    s.close();
  }
  // The explicit lengths keep the embedded zero bytes, at which a plain literal would stop: 4 + 4,
  // then 20 characters and their terminator.
  const std::string head = std::string("5XFC\0\0\0\0", 8) + std::string("Version number: 5.6S\0", 21);
  EXPECT_EQ(hxtest::readfile(name), head);
  {
    hx::Cfxstream s;
    s.begin(name);
    const std::int32_t v[2] = {1, -2};
    s.write4(v, 2);
    const float f[1] = {1.0f};
    s.write4f(f, 1);
    s.writec("ab", 2);
    s.zeros(1);
    s.close();
  }
  // -2 is fe ff ff ff and 1.0f, 0x3f800000, is 00 00 80 3f; "ab" stands apart because \x3f would
  // take a and b as further hex digits.
  EXPECT_EQ(hxtest::readfile(name), head + std::string("\1\0\0\0\xfe\xff\xff\xff\0\0\x80\x3f", 12) + "ab" + std::string(2, '\0'));
  hx::setguiflag(gui);
}

}  // namespace
