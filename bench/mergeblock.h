// The scene of the display benchmarks: a merged block of n x n x n bricks
// turned by 30 degrees about two window axes and projected, drawn into the
// unit square of viewport 1 with the X layer's calls empty but for a count
// of the segments sent.
#pragma once

#include "graphics/devices/picout.h"
#include "graphics/view/viewedit.h"
#include "merge/mesh/gather.h"
#include "tests/support/meshfixture.h"

namespace hxbench {

inline long long picsegments = 0;  // the segments the picture sent

// m the benchmark's mesh fixture, kept by the caller for the scene's life.
inline void mergeblock(hxtest::Meshfixture& m, int n) {
  using namespace hx;
  m.block(n, n, n, {0.0, 0.0, 0.0}, 1.0 / n, 1);
  hxtest::Meshfixture::load();
  Xpicture x;
  x.displayopen = [] { return true; };
  x.picwinready = [](hxint) -> hxint { return 1; };
  x.polyline = [](const double*, const double*, hxint k) { picsegments += k - 1; };
  setxpicture(x);
  vpdefine(0.0, 1.0, 0.0, 1.0, 1, 9);
  viewrotate(1, 30.0);
  viewrotate(2, 30.0);
  mrgproject();
}

}  // namespace hxbench
