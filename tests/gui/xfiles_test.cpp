// The file services of the X layer: the write-permission test.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "gui/xfiles.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// The whole name counts, however long: a file at the end of a path of more
// than 255 characters is found and judged like any other.
TEST(Filewritable, TakesTheWholePath) {
  hxtest::Tempdir t("hxfiles");
  std::string path = t.dir;
  while (path.size() < 300) {
    path += "/" + std::string(40, 'd');
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
  }
  const std::string file = path + "/hsave";
  hxtest::writefile(file, "journal\n");
  ASSERT_GT(file.size(), 255u);
  hxint flag = -1;
  filewritable(file.data(), static_cast<hxint>(file.size()), flag);
  EXPECT_EQ(flag, 1);
  const std::string missing = path + "/nothing";
  filewritable(missing.data(), static_cast<hxint>(missing.size()), flag);
  EXPECT_EQ(flag, 0);
}

}  // namespace
