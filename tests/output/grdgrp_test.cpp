// The grouped grid files' names: each taken by an exclusive create, a name
// that exists passed over, the group number going on from the last one of
// the run, and any other failure reported once.
#include <gtest/gtest.h>

#include <string>

#include "core/runmode.h"
#include "output/cfd/grdgrp.h"
#include "output/outfiles.h"
#include "tests/support/capture.h"
#include "tests/support/session.h"

namespace {

struct GrdgrpTest : testing::Test {
  hxtest::Tempdir tmp{"hxgrdgrp"};
  hx::hxint gui = hx::runmode.guiflag;
  void SetUp() override {
    hx::setguiflag(0);
    hx::grdgrpreset();
    hx::setoutname(tmp.path("run"), tmp.path("run"));
  }
  void TearDown() override {
    hx::grdgrpreset();
    hx::outfilesreset();
    hx::setguiflag(gui);
  }
};

TEST_F(GrdgrpTest, NamesThatExistArePassedOver) {
  hxtest::writefile(tmp.path("gr01_001.grd"), "taken");
  hxtest::writefile(tmp.path("gr02_002.grd"), "taken");
  std::vector<std::string> names;
  const auto out = hxtest::stdoutlines([&] {
    for (int k = 0; k < 3; ++k) {
      hx::Outfile f;
      ASSERT_TRUE(hx::grdgrpopen(f, k == 0));
      f.line("grid");
      f.close();
      names.push_back(f.name());
    }
    hx::Outfile g;
    ASSERT_TRUE(hx::grdgrpopen(g, true));  // the next group of the run
    names.push_back(g.name());
    g.close();
  });
  EXPECT_EQ(names, (std::vector<std::string>{tmp.path("gr02_001.grd"), tmp.path("gr02_003.grd"), tmp.path("gr02_004.grd"),
                                             tmp.path("gr03_001.grd")}));
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(out[0], " Output File Group is gr02");
  EXPECT_EQ(out[1], " List of Output Files:");
  EXPECT_EQ(hxtest::readfile(tmp.path("gr02_002.grd")), "taken");
  EXPECT_EQ(hxtest::readfile(tmp.path("gr02_003.grd")), "grid\n");
}

// A folder where no file can be made: reported once, and the run ends,
// without a walk through every number.
TEST_F(GrdgrpTest, AnotherFailureIsReportedOnce) {
  hx::setoutname(tmp.path("gone/run"), tmp.path("gone/run"));
  int status = 0;
  const auto out = hxtest::capturestdout(
      [&] {
        hx::Outfile f;
        (void)hx::grdgrpopen(f, true);
      },
      status);
  EXPECT_EQ(status, 1);
  int reports = 0;
  for (const auto& l : out) reports += l.find(" error - cannot create output file") == 0 ? 1 : 0;
  EXPECT_EQ(reports, 1);
}

}  // namespace
