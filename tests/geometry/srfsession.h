// The fixture of the surface tests that run commands from an input file:
// an empty surface table, the geometry settings and the closest-point
// cache at their start, and the session the commands run in.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesviews.h"
#include "geometry/iges/igessurfs.h"
#include "geometry/iges/igestables.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/surftable.h"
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
  static bool has(const std::string& out, const std::string& text) {
    return out.find(text) != std::string::npos;
  }
};

// A session whose IGES tables start and end empty (the tests fill them).
struct Igessession : Srfsession {
  void SetUp() override {
    Srfsession::SetUp();
    hx::igestablesreset();
    hx::igesviewsreset();
    hx::igessurfsreset();
  }
  void TearDown() override {
    hx::igestablesreset();
    hx::igesviewsreset();
  }
};

// The grid record of surface n, its word w, its point (i, j).
inline hx::Gridrec gridrecof(hx::hxint n) {
  using namespace hx;
  Gridrec r;
  r.off = srfentryword(n, srfword::offset);
  r.ni = static_cast<hxint>(wareal(wa::surfaces, r.off + gridw::ni));
  r.nj = static_cast<hxint>(wareal(wa::surfaces, r.off + gridw::nj));
  r.nb = 1;
  for (int d = 0; d < 3; ++d) r.nb *= static_cast<hxint>(wareal(wa::surfaces, r.off + gridw::nbx + d));
  r.E = waint(wa::surfaces, r.index() + r.nb + 1);
  return r;
}
inline double gridword(const hx::Gridrec& r, hx::hxint w) { return hx::wareal(hx::wa::surfaces, r.off + w); }
inline hx::Vec3 gridpt(const hx::Gridrec& r, hx::hxint i, hx::hxint j) {
  return {hx::wareal(hx::wa::surfaces, r.x(i, j)), hx::wareal(hx::wa::surfaces, r.y(i, j)),
          hx::wareal(hx::wa::surfaces, r.z(i, j))};
}

}  // namespace hxtest
