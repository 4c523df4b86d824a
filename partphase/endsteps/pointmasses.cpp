// The point masses and springs of a part: see pointmasses.h.
#include "partphase/endsteps/pointmasses.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "meshgen/interp/nodegrid.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/numbering.h"
#include "partphase/endsteps/trnodefile.h"

namespace hx {

namespace {

// The parts the dispatcher finished before the current one.
hxint partsbefore() { return parmget(parm::nparts) - 1; }

// Words 2 to 8 of a point-mass entry from the record in the buffer.
void massvalues(hxint at, hxint base) {
  // Entry words are counted from 1 and base is the place before the first, so the seven record
  // words land in base+2 to base+8. Word base+1, the node, is left to the caller.
  for (hxint w = 0; w < 7; ++w) wasetint(at, base + 2 + w, pb(Iword{Pmassw::mass.n + w}));
}

// The record must still be in the buffer when add runs, because massvalues reads it again for
// every node found.
void regionmass(const Nodegrid& g, hxint ntrans) {
  // curregfull turns the region in the buffer into full indices, so it has to come before
  // pbregion. A region it refuses gives no entries.
  if (!curregfull()) return;
  hxint r[6];
  pbregion(r);
  auto add = [](hxint node) {
    // The entry count is taken from the array's length, so each entry goes after those of earlier
    // regions and parts. With 16 words stored, n is 2, the array grows to 24 words and the node
    // goes into word 17.
    const hxint n = walen(wa::ptmass116) / pmasswords;
    waensure(wa::ptmass116, pmasswords * (n + 1));
    const hxint base = pmasswords * n;
    wasetint(wa::ptmass116, base + 1, node);
    massvalues(wa::ptmass116, base);
  };
  // The bounds may be given in either order, and both the loops and the box below need the lower
  // one first.
  hxint lo[3], hi[3];
  for (int d = 0; d < 3; ++d) {
    lo[d] = std::min(r[d], r[d + 3]);
    hi[d] = std::max(r[d], r[d + 3]);
  }
  for (hxint k = lo[2]; k <= hi[2]; ++k)
    for (hxint j = lo[1]; j <= hi[1]; ++j)
      for (hxint i = lo[0]; i <= hi[0]; ++i) {
        const hxint n = g.code(g.at(i, j, k));
        if (isnode(n) && n <= mesh.nnode) add(n);
      }
  if (ntrans < 1) return;
  const hxint box[6] = {lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]};
  trnewnodesin(ntrans, box, g, [&](const Trnode& t) {
    if (t.node <= mesh.nnode) add(t.node);
  });
}

// The position is the command's number shifted by its increment for each part built before. In the
// third part, number 5 with increment 10 gives 2 * 10 + 5 = 25.
void nodemass() {
  const hxint p = satadd(satmul(partsbefore(), pb(Pmassw::inc)), pb(Pmassw::node));
  if (p < 1) {
    putmsgtext(" warning - point mass position" + fmti(p, 8) + " is below 1: the mass is not stored");
    return;
  }
  if (p > wakeyedmax(pmasswords)) {
    putmsgtext(" warning - point mass position " + std::to_string(p) + " is too large: the mass is not stored");
    return;
  }
  // The node is made only after both checks on the position, so a refused mass makes no node.
  const hxint node = pagenode(pb(Pmassw::point), pb(Pmassw::point + 1), pb(Pmassw::point + 2), pb(Pmassw::dof));
  // The table keeps the entries of higher positions stored before.
  waensuremin(wa::ptmass117, pmasswords * p);
  // Positions count from 1: position 3 has base 16 and fills words 17 to 24.
  const hxint base = pmasswords * (p - 1);
  wasetint(wa::ptmass117, base + 1, node);
  massvalues(wa::ptmass117, base);
}

// The node at reduced indices (r, s, t): false when an index lies outside
// the part's lists; node 0 when it names no node.
bool reducednode(const Nodegrid& g, const hxint red[3], hxint& node) {
  // The index lists hold signed full indices and only the size counts here. A zero entry is no
  // error: it returns true with node 0, and the spring is stored without that end.
  hxint f[3];
  for (int d = 0; d < 3; ++d) {
    if (red[d] < 1 || red[d] > idxtab.nred[d]) return false;
    f[d] = std::abs(idxtab.red[d][red[d] - 1]);
  }
  node = 0;
  if (f[0] < 1 || f[1] < 1 || f[2] < 1) return true;
  const hxint w = g.code(g.at(f[0], f[1], f[2]));
  if (isnode(w)) node = w;
  return true;
}

}  // namespace

// The walk puts one record after another into the buffer, where both forms read it. A form other
// than 1 or 2 stores nothing.
void pointmasses(hxint ntrans) {
  if (!precany(Plist::pmass)) return;
  const Nodegrid g = partgrid(genstate.ni, genstate.nj, genstate.nk);
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::pmass)) {
    if (pb(Pmassw::form) == 1) regionmass(g, ntrans);
    else if (pb(Pmassw::form) == 2) nodemass();
  }
}

// s must be at least 1, which applysprings checks first. With one record in the table and s = 3,
// the table grows to 42 words, words 15 to 42 are cleared and 28 is returned. A record that is
// already there keeps its words.
hxint springslot(hxint s) {
  const hxint count = walen(wa::springdamp) / springrecwords;
  if (s > count) {
    waensure(wa::springdamp, springrecwords * s);
    for (hxint w = springrecwords * count + 1; w <= springrecwords * s; ++w) wasetint(wa::springdamp, w, 0);
  }
  return springrecwords * (s - 1);
}

void applysprings() {
  if (!precany(Plist::springs)) return;
  const Nodegrid g = partgrid(genstate.ni, genstate.nj, genstate.nk);
  const hxint before = partsbefore();
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::springs)) {
    const hxint s = satadd(satmul(before, pb(Springw::sinc)), pb(Springw::number));
    if (s < 1) {
      putmsgtext(" warning - spring" + fmti(s, 8) + " is numbered below 1: it is not stored");
      continue;
    }
    if (s > wakeyedmax(springrecwords)) {
      putmsgtext(" warning - spring " + std::to_string(s) + " is numbered too high: it is not stored");
      continue;
    }
    // The ends by indices first: an end outside the part stores nothing.
    hxint ends[2] = {0, 0};
    bool inside = true;
    for (int e = 0; e < 2; ++e) {
      const Iword first = e == 0 ? Springw::end1 : Springw::end2;
      // Only an end of kind 1 is given by indices. The other kinds skip the lookup and leave
      // ends[e] at 0.
      if ((e == 0 ? pb(Springw::kind1) : pb(Springw::kind2)) != 1) continue;
      const hxint red[3] = {pb(first), pb(first + 1), pb(first + 2)};
      inside = inside && reducednode(g, red, ends[e]);
    }
    if (!inside) {
      putmsgtext(" warning - spring" + fmti(s, 8) + " has an end outside the part: it is not stored");
      continue;
    }
    // The table is touched only once the number and both ends have passed, so a refused spring
    // neither grows it nor clears anything.
    const hxint base = springslot(s);
    auto put = [&](hxint w, hxint v) { wasetint(wa::springdamp, base + w, v); };
    // Word 7 is written only for a positive number. Otherwise it keeps what the record had, which
    // is 0 in a new one.
    if (pb(Springw::sddn) > 0) put(7, satadd(pb(Springw::sddn), satmul(before, pb(Springw::sminc))));
    for (int e = 0; e < 2; ++e) {
      const hxint kind = e == 0 ? pb(Springw::kind1) : pb(Springw::kind2);
      // Each end takes three words, 1 to 3 for the first and 4 to 6 for the second: its kind, its
      // node or point-mass position, and its direction word.
      const hxint w0 = e == 0 ? 1 : 4;
      if (kind == 1 && ends[e] != 0) {
        put(w0, 1);
        put(w0 + 1, ends[e]);
      } else if (kind == 2) {
        put(w0, 2);
        // The end names a point-mass position by the same rule as nodemass, so the end's increment
        // has to match that of the mass for both to meet at one position in later parts.
        put(w0 + 1, satadd(satmul(before, pb(e == 0 ? Springw::pminc1 : Springw::pminc2)),
                           pb(e == 0 ? Springw::end1 : Springw::end2)));
      }
      const hxint dof = e == 0 ? pb(Springw::dof1) : pb(Springw::dof2);
      // The value -1 leaves the direction word as it stands.
      if (dof != -1) put(w0 + 2, dof);
    }
    // Words 8 to 14 are seven consecutive record words, copied unchanged from amp onwards.
    for (hxint w = 0; w < 7; ++w) put(8 + w, pb(Iword{Springw::amp.n + w}));
  }
}

}  // namespace hx
