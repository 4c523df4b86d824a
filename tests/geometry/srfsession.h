// The fixture of the surface tests that run commands from an input file:
// an empty surface table, the geometry settings and the closest-point
// cache at their start, and the session the commands run in.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "geometry/geomset.h"
#include "geometry/projsurf.h"
#include "geometry/surftable.h"
#include "tests/support/session.h"

namespace hxtest {

struct Srfsession : ::testing::Test {
  Session s;
  void SetUp() override {
    hx::geometry::nsurf = 0;
    hx::geomsetreset();
    hx::projsurfreset();
  }
  // The text run as the input file; the output.
  std::string file(const std::string& text) { return runwords(s, text); }
};

}  // namespace hxtest
