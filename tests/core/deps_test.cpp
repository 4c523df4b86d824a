// The libraries the writers and the interface call are linked and answer.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <exodusII.h>
#include <hdf5.h>
#include <netcdf.h>
#include <silo.h>
#include <zlib.h>

#include <string>

TEST(Dependencies, LibrariesAnswer) {
  EXPECT_FALSE(std::string(nc_inq_libvers()).empty());
  unsigned maj = 0, min = 0, rel = 0;
  EXPECT_GE(H5get_libversion(&maj, &min, &rel), 0);
  EXPECT_GE(maj, 1u);
  EXPECT_FALSE(std::string(DBVersion()).empty());
  EXPECT_FALSE(std::string(zlibVersion()).empty());
  const int oldopts = ex_opts(0);
  EXPECT_GE(oldopts, 0);
  ex_opts(oldopts);
  // No display is needed to ask Xlib for the name it would connect to.
  EXPECT_NE(XDisplayName(":7"), nullptr);
}
