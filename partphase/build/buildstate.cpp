// The part-generation state: see buildstate.h.
#include "partphase/build/buildstate.h"

#include <algorithm>

#include "core/workspace.h"
#include "graphics/devices/zbufseg.h"
#include "part/partidx.h"
#include "partphase/loops/partloops.h"

namespace hx {

namespace {

// Takes whichever is larger, the node count rounded up to even or eight times the largest face. A
// 5 x 5 x 5 part gives max(126, 200) = 200 words, a 10 x 10 x 10 part max(1000, 800) = 1000.
hxint stretchlen(hxint ni, hxint nj, hxint nk) {
  const hxint n = ni * nj * nk;
  const hxint nn = n + (n % 2);
  const hxint face = std::max({ni * nj, nj * nk, ni * nk});
  return std::max(nn, 8 * face);
}

}  // namespace

hxint buildscratchwords(hxint ni, hxint nj, hxint nk, hxint h) {
  const hxint n = ni * nj * nk;
  const hxint nn = n + (n % 2);
  const hxint face = std::max({ni * nj, nj * nk, ni * nk});
  // Hole data takes h words plus one bit per hole and face node: with h = 2 and a face of 100, 2 +
  // 3 + 1 = 6 words.
  const hxint holes = h > 0 ? h + floordiv(face * h - 1, 64) + 1 : 0;
  return 6 * stretchlen(ni, nj, nk) + floordiv(nn - 1, 64) + 1 + 1 + holes;
}

hxint buildscratchbase() {
  // An even start moves up one word, which the spare word in buildscratchwords pays for: 10
  // becomes 11, and 11 stays.
  const hxint b = zbufsegbase(2, 1);
  return 2 * (b / 2) + 1;
}

// Needs scrlen from genstatepart. Stretch 6 is the bit array right behind the six full stretches,
// not a stretch of scrlen words.
std::int64_t* scratchstretch(hxint s) {
  return wordptr(buildscratchbase()) + s * genstate.scrlen;
}

void genstatepart(hxint ni, hxint nj, hxint nk, hxint coordkind, hxint elemkind) {
  Genstate& g = partphase::genstate;
  g.ni = ni;
  g.nj = nj;
  g.nk = nk;
  const hxint n = ni * nj * nk;
  g.nn = n + (n % 2);
  g.nri = idxtab.nred[0];
  g.nrj = idxtab.nred[1];
  g.nrk = idxtab.nred[2];
  g.maxdim = std::max({ni, nj, nk});
  g.maxface = std::max({ni * nj, nj * nk, ni * nk});
  g.stride = std::max(7 * g.maxdim + 9, 2 * g.maxface + 4);
  g.coordkind = coordkind;
  g.elemkind = elemkind;
  g.scrlen = stretchlen(ni, nj, nk);
}

void setbuildinputs(hxint mat, double thick, hxint intset, hxint flip) {
  Genstate& g = partphase::genstate;
  g.mat = mat;
  g.thick = thick;
  g.intset = intset;
  g.flip = flip;
}

void setholefactor(double f) { partphase::genstate.holefactor = f; }

void setloadrotate(bool on) { partphase::genstate.loadrotate = on ? 1 : 0; }

void setrelaxflags(hxint esm, hxint unifm) {
  partphase::genstate.esm = esm;
  partphase::partflags.unifrelax = unifm;
}

void setbbflags(hxint offset, hxint samepart) {
  partphase::genstate.bboffset = offset;
  partphase::genstate.bbsamepart = samepart;
}

namespace {
Meshwatch watcher = nullptr;
}  // namespace

void setmeshwatch(Meshwatch watch) { watcher = watch; }

void meshwatch(bool starting) {
  if (watcher != nullptr) watcher(starting);
}

// Drops the run settings along with the part's, so a watcher has to be set after this reset.
void buildstatereset() {
  partphase::genstate = Genstate{};
  watcher = nullptr;
}

}  // namespace hx
