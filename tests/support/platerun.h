// Runs commands that leave a plate or disk part open at its prompt and takes
// the part's node arrays as its loop leaves them (a plate is built only for
// its pictures and never stored, so the arrays are where it can be seen).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/partidx.h"
#include "tests/support/partrun.h"

namespace hxtest {

struct Plate {
  hx::hxint ni = 0, nj = 0;
  std::vector<double> x, y, z;
  std::vector<hx::hxint> code;
  std::string out;
  hx::hxint at(hx::hxint i, hx::hxint j) const { return (i - 1) + ni * (j - 1); }
};

// Runs the commands (a plate or disk part left open) and takes its arrays.
inline Plate runplate(const std::string& commands) {
  Partrun r;
  r.run("lsdyna keyword\n" + commands);
  Plate p;
  p.out = r.out;
  p.ni = hx::lastfulli();
  p.nj = hx::lastfullj();
  const hx::hxint n = p.ni * p.nj;
  if (hx::walen(hx::wa::xcoord) < n || hx::walen(hx::wa::ycoord) < n ||
      hx::walen(hx::wa::zcoord) < n || hx::walen(hx::wa::nodenum) < n) {
    ADD_FAILURE() << "the plate's arrays are gone\n" << r.out;
    return p;
  }
  const double* x = reinterpret_cast<const double*>(hx::wordptr(hx::wabase(hx::wa::xcoord)));
  const double* y = reinterpret_cast<const double*>(hx::wordptr(hx::wabase(hx::wa::ycoord)));
  const double* z = reinterpret_cast<const double*>(hx::wordptr(hx::wabase(hx::wa::zcoord)));
  const std::int64_t* c = hx::wordptr(hx::wabase(hx::wa::nodenum));
  p.x.assign(x, x + n);
  p.y.assign(y, y + n);
  p.z.assign(z, z + n);
  p.code.assign(c, c + n);
  return p;
}

}  // namespace hxtest
