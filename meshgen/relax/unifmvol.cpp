// The uniform relaxation of volume regions (unifm3da): see unifm.h. The
// work area of a record, in this order: the interface items (13 words
// each), the node or group of each number, the group starts and members,
// the cell offsets, the enclosed, interior and Neumann sets, the cell list.
#include "meshgen/relax/unifm.h"

#include <bit>
#include <cstring>

#include "core/workspace.h"
#include "geometry/projection/projrelax.h"
#include "meshgen/relax/relaxrec.h"
#include "meshgen/relax/unifmcells.h"
#include "meshgen/relax/unifmgroups.h"
#include "meshgen/relax/unifmitems.h"
#include "meshgen/relax/unifmneumann.h"
#include "meshgen/relax/unifmnumber.h"
#include "meshgen/relax/unifmsetup.h"
#include "meshgen/relax/unifmsweep.h"
#include "part/bitfield.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/precstore.h"

namespace hx {

namespace {

// The surface lists of the nodes a sweep may put back onto surfaces: the
// interior nodes on partition indices, the numbers of the enclosed and the
// Neumann sets, and the corner numbers of the Neumann numbers' cells (their
// tangent planes).
void gathersurfs(Uvol& u) {
  u.surfs = Usurfs{};
  if (!srfattached()) return;
  std::vector<Srfentry> list;
  for (const Regbox& r : u.regions)
    for (hxint k = r[2]; k <= r[5]; k += u.s)
      for (hxint j = r[1]; j <= r[4]; j += u.s)
        for (hxint i = r[0]; i <= r[3]; i += u.s) {
          if (!u.part[0][i - 1] && !u.part[1][j - 1] && !u.part[2][k - 1]) continue;
          const hxint p = u.g.at(i, j, k);
          if (u.surfs.bypos.count(p) != 0) continue;
          srfattachlist(std::span<const hxint>(&i, 1), std::span<const hxint>(&j, 1),
                        std::span<const hxint>(&k, 1), list);
          if (list.empty()) continue;
          u.surfs.bypos[p] = u.surfs.lists.size();
          u.surfs.lists.push_back(list);
        }
  auto number = [&](hxint n) { usurfsadd(u.surfs, n, u.nums, u.D, u.G, u.members); };
  for (hxint n = 1; n <= u.nn; ++n) {
    if (bfget1(u.enclosed.data(), n - 1) != 0) number(n);
    if (bfget1(u.neumann.data(), n - 1) == 0) continue;
    number(n);
    for (hxint e = u.off[n - 1]; e < u.off[n]; ++e) {
      hxint i0 = 0, j0 = 0, k0 = 0;
      cellijk(u.nums.ni, u.nums.nj, u.cells[e - 1], i0, j0, k0);
      for (const auto& c : ucorner)
        number(u.nums.at(i0 + u.s * c[0], j0 + u.s * c[1], k0 + u.s * c[2]));
    }
  }
}

// The structures of one record in the work area; false when they do not fit.
bool layout(Uvol& u, Uwork& work, const std::vector<Regbox>& full, const std::int64_t sel[20],
            const std::vector<Regbox>& reduced, bool& neuflag) {
  Ushared sh;
  if (!unifmlayout(u.g, u.s, u.coordkind, work, full, 3, sh)) return false;
  Uarea& a = work.area;
  u.nums = work.nums;
  u.nn = sh.n;
  const std::span<std::int64_t> off = a.take(u.nn + 2);
  const hxint w = usetwords(u.nn);
  const std::span<std::int64_t> enclosed = a.take(w), interior = a.take(w), neumann = a.take(w);
  const hxint ncell = a.full() ? 0 : cellcount(u.nums, u.s, u.nn, off);
  const std::span<std::int64_t> cells = a.take(ncell);
  if (a.full()) return false;
  cellfill(u.nums, u.s, u.nn, off, cells);
  unifmenclosed(u.nums, full, u.s, off, cells, enclosed, interior);
  neuflag = neumannmark(u.nums, reduced, u.s, sel, interior, neumann);
  u.D = sh.D, u.G = sh.G, u.members = sh.members, u.off = off, u.cells = cells;
  u.enclosed = enclosed, u.interior = interior, u.neumann = neumann;
  return true;
}

}  // namespace

void unifm3da(const Nodegrid& g, const Realout second[3], double scale) {
  const hxint s = idxtab.nodestep;
  for ([[maybe_unused]] const Precitem item : preclive(Plist::relax)) {
    Urecord rec;
    if (!unifmrecord(3, rec)) continue;
    const std::vector<Regbox>& reduced = rec.reduced;
    const std::vector<Regbox>& full = rec.full;
    const hxint sweeps = rec.iterations;
    const double tol = rec.tol, w = rec.weight;
    std::int64_t sel[Relaxw::livewords];
    for (hxint q = 0; q < Relaxw::livewords; ++q) sel[q] = rec.words[Relaxw::livebits + q];
    bbmarkfree(1, g, full, s);
    Uwork work = unifmwork(g.ni, g.nj, g.nk);
    const Wapin pin;
    Uvol u{g};
    u.s = s;
    u.coordkind = partcoordkind();
    u.scale = scale;
    u.regions = full;
    const hxint size[3] = {g.ni, g.nj, g.nk};
    for (int d = 0; d < 3; ++d) {
      u.part[d].assign(static_cast<std::size_t>(size[d]), 0);
      for (hxint f = 1; f <= size[d]; ++f)
        u.part[d][f - 1] = (d == 0 ? isiindex(f) : (d == 1 ? isjindex(f) : iskindex(f))) != 0;
    }
    bool neuflag = false;
    if (!work.ok || !layout(u, work, full, sel, reduced, neuflag)) {
      unifmnoroom();
      bbmarkfree(0, g, full, s);
      continue;
    }
    gathersurfs(u);
    unifmcopy(g, second, full, s);
    hxint nwarn = 0;
    // The parity of the count: the last of a full run writes A.
    int flag = sweeps % 2 == 0 ? 1 : 0;
    for (hxint it = 1; it <= sweeps; ++it) {
      const Ubuffers b = ubuffers(g, second, flag == 1);
      unifmintsweep(u, b, w, nwarn);
      unifmbndsweep(u, b, w, nwarn);
      if (neuflag) neumannsweep(u, b, w, nwarn);
      if (tol >= unifmchange(g, second, full, s)) break;
      flag ^= 1;
    }
    pin.check();
    unifmfinish(g, full, s);
  }
}

}  // namespace hx
