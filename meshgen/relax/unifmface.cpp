// The uniform relaxation of face regions (unifm3db): see unifm.h. The work
// area of a record, in this order: the interface items (13 words each), the
// node or group of each number, the group starts and members, the quad
// starts, the movable bits, the quad list. After each iteration the moved
// nodes are put back onto their curves and surfaces.
#include "meshgen/relax/unifm.h"

#include <bit>
#include <cstring>

#include "core/workspace.h"
#include "geometry/projection/projrelax.h"
#include "meshgen/attach/attachpass.h"
#include "meshgen/relax/relaxrec.h"
#include "meshgen/relax/unifmgroups.h"
#include "meshgen/relax/unifmitems.h"
#include "meshgen/relax/unifmnumber.h"
#include "meshgen/relax/unifmquad.h"
#include "meshgen/relax/unifmsetup.h"
#include "part/bitfield.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/precstore.h"

namespace hx {

namespace {

bool layout(Uface& u, Uwork& work, const std::vector<Regbox>& full) {
  Ushared sh;
  if (!unifmlayout(u.g, u.s, u.coordkind, work, full, 2, sh)) return false;
  Uarea& a = work.area;
  u.nums = work.nums;
  u.n = sh.n;
  const std::span<std::int64_t> P = a.take(u.n + 2), bits = a.take(usetwords(u.n));
  if (a.full()) return false;
  const std::span<std::int64_t> quads = a.take(quadcount(u.nums, full, u.s, u.n, P));
  if (a.full()) return false;
  quadfill(u.nums, full, u.s, u.n, P, quads);
  fanclosed(u.g.words, u.nums, full, u.s, P, quads, bits);
  smoothbits(u.nums, u.n, sh.D, bits, sh.G, sh.members);
  u.D = sh.D, u.G = sh.G, u.members = sh.members, u.P = P, u.quads = quads, u.bits = bits;
  return true;
}

// The surfaces of the movable numbers.
void gathersurfs(Uface& u) {
  u.surfs = Usurfs{};
  if (!srfattached()) return;
  for (hxint n = 1; n <= u.n; ++n)
    if (bfget1(u.bits.data(), n - 1) != 0) usurfsadd(u.surfs, n, u.nums, u.D, u.G, u.members);
}

}  // namespace

void unifm3db(const Nodegrid& g, const Realout second[3], double scale) {
  const hxint s = idxtab.nodestep;
  const Nodegrid gb{{second[0], second[1], second[2]}, g.words, g.ni, g.nj, g.nk};
  for ([[maybe_unused]] const Precitem item : preclive(Plist::relax)) {
    Urecord rec;
    if (!unifmrecord(2, rec)) continue;
    const std::vector<Regbox>& reduced = rec.reduced;
    const std::vector<Regbox>& full = rec.full;
    const hxint iterations = rec.iterations;
    const double tol = rec.tol, w = rec.weight;
    bbmarkfree(1, g, full, s);
    Uwork work = unifmwork(g.ni, g.nj, g.nk);
    const Wapin pin;
    Uface u{g};
    u.s = s;
    u.coordkind = partcoordkind();
    u.scale = scale;
    u.regions = full;
    if (!work.ok || !layout(u, work, full)) {
      unifmnoroom();
      bbmarkfree(0, g, full, s);
      continue;
    }
    gathersurfs(u);
    unifmcopy(g, second, full, s);
    hxint nwarn = 0;
    int p = iterations % 2 == 0 ? 1 : 0;
    for (hxint it = 1; it <= iterations; ++it) {
      const Ubuffers b = ubuffers(g, second, p == 1);
      unifmface(u, b, w);
      unifmbnd(u, b, w, nwarn);
      const Nodegrid& dst = p == 1 ? gb : g;
      for (std::size_t r = 0; r < full.size(); ++r) {
        regedgefix(dst, reduced[r].data(), scale);
        regedgedist(dst, reduced[r].data(), scale);
        projsfnodes(dst, full[r].data(), relaxmoved);
      }
      const double m = unifmchange(g, second, full, s);
      // A stop keeps the parity: the part keeps the positions before this
      // iteration.
      if (!(m > tol)) break;
      p = 1 - p;
    }
    if (p == 0) unifmcopy(g, second, full, s, true);
    pin.check();
    unifmfinish(g, full, s);
  }
}

}  // namespace hx
