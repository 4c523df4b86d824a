// The material-boundary segments of a part: see matsegs.h.
#include "partphase/build/matsegs.h"

#include <algorithm>

#include "core/scratchrec.h"
#include "graphics/view/partwalk.h"
#include "input/xform.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/precwords.h"
#include "part/regiontests.h"
#include "partphase/commands/parseframe.h"

namespace hx {

namespace {

// The full-index box of the reduced box lo..hi.
void fullbox(const hxint lo[3], const hxint hi[3], hxint box[6]) {
  for (int d = 0; d < 3; ++d) {
    box[d] = redfull(d, lo[d]);
    box[d + 3] = redfull(d, hi[d]);
  }
}

// The material of the cell at lowest reduced corner c, or of the face
// plane at c (flat in direction d) when d >= 0: the last material record
// that holds it, else the part's.
hxint materialat(const hxint c[3], int flat, hxint material) {
  hxint hi[3] = {c[0] + 1, c[1] + 1, c[2] + 1};
  if (flat >= 0) hi[flat] = c[flat];
  hxint box[6];
  fullbox(c, hi, box);
  double thick = 0.0, offset = 0.0, pointval = 0.0;
  regsettings(box, material, thick, offset, pointval);
  return material;
}

bool cellat(const hxint c[3]) { return bfgetcell(c[0], c[1], c[2]); }

class Segments {
 public:
  Segments(hxint partno, hxint material)
      : partno(partno), material(material),
        stats(partphase::l60stats.order[idxtab.nodestep == 2 ? 1 : 0]) {}

  // The face normal to direction d (0 i) at lowest reduced corner f.
  void face(int d, const hxint f[3]) {
    hxint state = 0;
    if (!bfgetface(d + 1, f[0], f[1], f[2], state) || state == 0) return;
    const int a = (d + 1) % 3, b = (d + 2) % 3;
    hxint hi[3] = {f[0], f[1], f[2]};
    ++hi[a];
    ++hi[b];
    hxint box[6];
    fullbox(f, hi, box);
    const hxint nj = box[a + 3] - box[a], nk = box[b + 3] - box[b];
    hxint below[3] = {f[0], f[1], f[2]};
    --below[d];
    const hxint r = f[d], n = idxtab.nred[d];
    const hxint companion = idxtab.saved[d][r - 1];
    if (state == 1) {
      if (regpaircover(box) != 0) return;
      hxint mat = 0, side = 0;
      if (r > 1 && companion >= 1 && cellat(below)) {
        mat = materialat(below, -1, material);
        side = -(d + 1);
      }
      if (mat <= 0) {
        if (companion < 0) {
          mat = materialat(f, d, material);
          side = -(d + 1);
        } else if (r < n && cellat(f)) {
          mat = materialat(f, -1, material);
          side = d + 1;
        }
      }
      if (mat <= 0) return;
      store(f, hi, mat, side);
      count(nj, nk, 1);
      return;
    }
    // Between two cells: a segment for each side when their materials
    // differ; a side without material bounds nothing of its own.
    const hxint lower = materialat(below, -1, material);
    const hxint upper = materialat(f, -1, material);
    if (lower == upper) return;
    hxint sides = 0;
    if (lower > 0) {
      store(f, hi, lower, -(d + 1));
      ++sides;
    }
    if (upper > 0) {
      store(f, hi, upper, d + 1);
      ++sides;
    }
    count(nj, nk, sides);
  }

 private:
  hxint partno, material;
  Segstats& stats;

  void store(const hxint lo[3], const hxint hi[3], hxint mat, hxint side) {
    const hxint region[6] = {lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]};
    pbsetregion(region);
    pbclear(Matsegw::data, Matsegw::words);
    pbset(Matsegw::segment, ++stats.segments);
    pbset(Matsegw::mat, mat);
    pbset(Matsegw::part, partno);
    pbset(Matsegw::side, side);
    pbset(Matsegw::code, fc4topopatch);
    pcorpt(Matsegw::orptmode, Matsegw::orptpoint, false);
    // Under the part's last command number and with no region record of its
    // own: the segments are no commands of the user's.
    precaddseq(Plist::matsegs, precseq(), Matsegw::words);
  }

  // The face's share of the statistics, taken times times (1, or 2 for a
  // face between two materials).
  void count(hxint nj, hxint nk, hxint times) {
    if (times == 0) return;
    stats.maxelems = std::max(stats.maxelems, times * nj * nk);
    stats.perimeter += times * 2 * (nj + nk);
    stats.elems += times * nj * nk;
    stats.maxside = std::max({stats.maxside, nj + 1, nk + 1});
    stats.maxnodes = std::max(stats.maxnodes, (nj + 1) * (nk + 1));
  }
};

}  // namespace

void matsegs(hxint partno, hxint material) {
  Segments s(partno, material);
  const hxint* n = idxtab.nred;
  for (int d = 0; d < 3; ++d) {
    const int a = (d + 1) % 3, b = (d + 2) % 3;
    if (n[a] < 2 || n[b] < 2) continue;
    hxint last[3] = {n[0] - 1, n[1] - 1, n[2] - 1};
    last[d] = n[d];
    hxint f[3];
    for (f[2] = 1; f[2] <= last[2]; ++f[2])
      for (f[1] = 1; f[1] <= last[1]; ++f[1])
        for (f[0] = 1; f[0] <= last[0]; ++f[0]) s.face(d, f);
  }
}

void matsegsreset() { partphase::l60stats = L60stats{}; }

}  // namespace hx
