// The set definitions, coordinate systems, constraints and initial
// conditions of the NE/NASTRAN deck: the SPC1, SPCADD and TIC cards and the
// nodal constraint records through the NASTRAN deck's writers, the rest
// here.
#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/motiondir.h"
#include "output/nastran/nascords.h"
#include "output/nastran/nasdiscrete.h"
#include "output/nastran/nassets.h"
#include "output/nastran/nasspc.h"
#include "output/nastran/nastherm.h"
#include "output/nenastran/nensections.h"
#include "output/symmnodes.h"
#include "output/symmtab.h"
#include "partphase/sets/namedsets.h"

namespace hx {

void nensets(Nendeck& d) {
  const Mergedmesh& mesh = d.m();
  Nassetnumbers numbers;
  bool banner = false;
  for (hxint s = 2; s <= setcounts.nnsets; ++s) {
    char name[8];
    nsetname(s, name);
    if (name[0] == ' ') continue;
    std::vector<char> marks;
    if (!nsetmarks(mesh, s, d.grids, marks)) continue;
    if (!banner) nenbanner("NODE SETS");
    banner = true;
    const std::string n8(name, 8);
    deckput("$ Node set " + n8);
    const hxint number = numbers.next(idoffsets.nsets);
    putmsgtext(" warning - node set " + n8 + " written as set number " + msgi(number, 8));
    nassetlines(number, marks, idoffsets.nodes);
  }
  // A member's deck element number: the base of its kind, in the order the
  // deck writes them (2-node beams, 8-node and 20-node bricks, 4-node and
  // 8-node shells), plus its index; the 3-node beams have no cards here.
  const Mergedcounts& c = mesh.counts;
  hxint base[esetkinds + 1] = {};
  hxint size[esetkinds + 1] = {};
  size[ekind::beam2] = c.nbeam2;
  size[ekind::brick8] = c.nbrick8;
  size[ekind::brick20] = c.nbrick20;
  size[ekind::shell4] = c.nshell4;
  size[ekind::shell8] = c.nshell8;
  base[ekind::beam2] = 0;
  base[ekind::brick8] = c.nbeam2;
  base[ekind::brick20] = base[ekind::brick8] + c.nbrick8;
  base[ekind::shell4] = base[ekind::brick20] + c.nbrick20;
  base[ekind::shell8] = base[ekind::shell4] + c.nshell4;
  const hxint elements = base[ekind::shell8] + c.nshell8;
  hxint beams3 = 0;
  for (hxint s = 2; s <= setcounts.nesets; ++s) {
    char name[8];
    esetname(s, name);
    if (name[0] == ' ') continue;
    std::vector<char> marks(static_cast<std::size_t>(elements) + 1, 0);
    bool any = false;
    for (hxint k = 1; k <= esetkinds; ++k) {
      for (const hxint e : esetentries(s, k)) {
        const hxint member = static_cast<hxint>(setkey(esetentryword(e, 1)));
        if (k == ekind::beam3) {
          ++beams3;
          continue;
        }
        if (member < 1 || member > size[k]) continue;
        marks[static_cast<std::size_t>(base[k] + member)] = 1;
        any = true;
      }
    }
    if (!any) continue;
    const std::string n8(name, 8);
    deckput("$ Element set " + n8);
    const hxint number = numbers.next(idoffsets.esets);
    putmsgtext(" warning - element set " + n8 + " written as set number " + msgi(number, 8));
    nassetlines(number, marks, idoffsets.bricks);
  }
  if (beams3 > 0)
    putmsgtext(" warning - " + std::to_string(beams3) +
               " 3-node beam(s) of element sets left out: the NE/NASTRAN deck writes no 3-node beams");
}

void nencord(Nendeck& d) {
  const Mergedmesh& mesh = d.m();
  bool banner = false;
  auto head = [&] {
    if (!banner) nenbanner("COORDINATE SYSTEMS");
    banner = true;
  };
  // A number below the highest one defined that no command defined has no
  // system: a card of zeros would be refused by every reader.
  const std::vector<char> written = nastsystems(mesh);
  for (hxint i = 1; i <= d.user; ++i) {
    if (i >= static_cast<hxint>(written.size()) || written[static_cast<std::size_t>(i)] == 0) continue;
    const double a[3] = {mesh.sysword(i, 1), mesh.sysword(i, 2), mesh.sysword(i, 3)};
    const double z[3] = {a[0] + mesh.sysword(i, 6), a[1] + mesh.sysword(i, 9), a[2] + mesh.sysword(i, 12)};
    const double xz[3] = {a[0] + mesh.sysword(i, 4), a[1] + mesh.sysword(i, 7), a[2] + mesh.sysword(i, 10)};
    head();
    cord2rcard(0, z, xz, a, i);
  }
  if (symmplane(1) == 0) return;
  symmnodes();
  const Symmtables& t = symmtables;
  const double origin[3] = {0.0, 0.0, 0.0};
  for (hxint j = 1; j <= symmdircount(); ++j) {
    head();
    cord2rcard(0, t.dir[j], t.perp[j], origin, ++d.systems);
  }
}

void nenspc1(Nendeck& d, hxint& maxset) { nastspc1(nennasdeck(d), maxset); }

void nentic(Nendeck& d) {
  // No card at all when a set number below 0 is among them.
  const Mergedmesh& mesh = d.m();
  hxint rec[10];
  bool any = false;
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    const hxint k = rec[Ncw::kind];
    if (k != 27 && k != 56 && k != 57 && k != 58) continue;
    if (rec[1] < 0) return;
    any = true;
  }
  if (any) nastic(nennasdeck(d));
}

void nenspcd(Nendeck& d) {
  const Mergedmesh& mesh = d.m();
  bool banner = false;
  hxint oblique = 0;
  Motionsleft left;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != 1) continue;
    const hxint s = d.seq(rec[Ncw::node]);
    if (s < 1 || s > d.grids) continue;
    const Nasmotion mo = nasmotion(rec);
    if (!mo.direction) {
      left.add(1);
      continue;
    }
    if (mo.oblique) ++oblique;
    for (int a = 0; a < 3; ++a) {
      if (mo.u[a] == 0.0) continue;
      if (!banner) nenbanner("SINGLE POINT CONSTRAINTS ");
      banner = true;
      // The motion's component is held in the SPC set that SPC= selects,
      // and moved by the SPCD of the load set of the same number (by 0
      // for an amplitude of 0).
      Nenline("SPC").i(rec[1]).i(d.gridof(s)).i(a + 1).r(0.0).put();
      Nenline("SPCD").i(rec[1]).i(d.gridof(s)).i(a + 1).r(mo.v[a]).put();
    }
  }
  nasobliquewarn(oblique, "NE/NASTRAN");
  left.warn();
}

void nennodecons(Nendeck& d) {
  Nasdeck t = nennasdeck(d);
  nastlocalbc(t);
  d.cd = std::move(t.cd);
  d.codes = std::move(t.codes);
}

}  // namespace hx
