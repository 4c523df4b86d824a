// The NASTRAN coordinate systems: see nascords.h.
#include "output/nastran/nascords.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/wordops.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/lsdyna/spclocal.h"
#include "output/nastran/nascard.h"
#include "output/nastran/nasdiscrete.h"
#include "output/symmnodes.h"
#include "output/symmtab.h"
#include "output/writers.h"

namespace hx {

namespace {

// Turns local systems, symmetry directions and nodal constraint directions into CORD2R cards, and
// records for each output node the system and constraint code its GRID card takes. The node passes
// fill d.cd and d.codes, which nasgrid reads, so they must run before it. New systems are numbered
// by counting d.systems up, so nastcord has to come before nastnodecord.
constexpr hxint lbkind = 26, onevector = 46, twovectors = 47;

// The buffer has no room for a terminating null, so the string is built with its length.
std::string real8(double v) {
  char f[8];
  nasreal(f, 8, v, "CORD2R");
  return std::string(f, 8);
}

// The node tables from 1 by output node: the mesh's codes until a record
// replaces one.
void tables(Nasdeck& d) {
  // Filled tables must stay as they are, since they may hold earlier records. While no record
  // needs them they stay empty, which nasgrid takes as no local systems.
  if (!d.cd.empty()) return;
  d.cd.assign(static_cast<std::size_t>(d.nout) + 1, 0);
  d.codes.assign(static_cast<std::size_t>(d.nout) + 1, 0);
  // Once the tables exist nasgrid reads every node's code from them, so nodes without a record
  // need their mesh code here.
  for (hxint m = 1; m <= d.nout; ++m) d.codes[static_cast<std::size_t>(m)] = deckmesh().nodes.code(m);
}

}  // namespace

// PC is read in mode 1 too, so the caller must pass three readable values even when they are
// replaced.
void cord2rcard(hxint mode, const double pb[3], const double pc[3], const double pa[3], hxint cid) {
  double c[3] = {pc[0], pc[1], pc[2]};
  if (mode == 1) {
    const double dv[3] = {pb[0] - pa[0], pb[1] - pa[1], pb[2] - pa[2]};
    const double len = std::sqrt(dv[0] * dv[0] + dv[1] * dv[1] + dv[2] * dv[2]);
    const double ax = std::fabs(dv[0]), ay = std::fabs(dv[1]), az = std::fabs(dv[2]);
    // The smallest component is the axis farthest from parallel to z, so its perpendicular part
    // cannot vanish; ties take the lower axis. With PA at 0 and PB at (0, 0, 2), e is 0, z is (0,
    // 0, 1) and PC becomes (2, 0, 0).
    const int e = ax <= ay && ax <= az ? 0 : ay <= az ? 1 : 2;
    // A zero length leaves the third point on the first.
    double z[3] = {0.0, 0.0, 0.0};
    if (len > 0.0)
      for (int k = 0; k < 3; ++k) z[k] = dv[k] / len;
    for (int k = 0; k < 3; ++k) c[k] = pa[k] + ((k == e ? 1.0 : 0.0) - z[e] * z[k]) * len;
  }
  char id[8], rid[8];
  nasint(id, cid, 8, "the CID field", "the CORD2R cards");
  nasint(rid, 0, 8);
  std::string line = "CORD2R  " + std::string(id, 8) + std::string(rid, 8);
  for (int k = 0; k < 3; ++k) line += real8(pa[k]);
  for (int k = 0; k < 3; ++k) line += real8(pb[k]);
  deckput(line);
  deckput("+       " + real8(c[0]) + real8(c[1]) + real8(c[2]));
}

std::vector<char> nastsystems(const Mergedmesh& mesh) {
  std::vector<char> written(static_cast<std::size_t>(std::max<hxint>(mesh.nsystems, 0)) + 1, 0);
  for (hxint i = 1; i <= mesh.nsystems; ++i) written[static_cast<std::size_t>(i)] = mesh.sysword(i, 13) == 1.0 ? 1 : 0;
  hxint nc[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, nc);
    // The range test keeps the write inside the table; numbers outside it are counted by
    // nastlocalbc.
    if (nc[Ncw::kind] == lbkind && nc[1] >= 1 && nc[1] <= mesh.nsystems) written[static_cast<std::size_t>(nc[1])] = 1;
  }
  return written;
}

void nastcord(Nasdeck& d) {
  const Mergedmesh& mesh = deckmesh();
  const std::vector<char> written = nastsystems(mesh);
  for (hxint i = 1; i <= mesh.nsystems && deckstate.failed == 0; ++i) {
    if (written[static_cast<std::size_t>(i)] == 0) continue;
    const double a[3] = {mesh.sysword(i, 1), mesh.sysword(i, 2), mesh.sysword(i, 3)};
    // Words 4 to 12 hold the axes by columns: 6, 9 and 12 are the z direction, 4, 7 and 10 the x
    // direction.
    const double b[3] = {a[0] + mesh.sysword(i, 6), a[1] + mesh.sysword(i, 9), a[2] + mesh.sysword(i, 12)};
    const double c[3] = {a[0] + mesh.sysword(i, 4), a[1] + mesh.sysword(i, 7), a[2] + mesh.sysword(i, 10)};
    cord2rcard(0, b, c, a, i);
  }
  if (symmplane(1) == 0) return;
  symmnodes();
  const Symmtables& t = symmtables;
  const double origin[3] = {0.0, 0.0, 0.0};
  // Direction i must get number nsystems + i, because nasgrid computes CD that way: with 3 systems
  // and 2 directions, 4 and 5.
  for (hxint i = 1; i <= symmdircount() && deckstate.failed == 0; ++i)
    cord2rcard(0, t.dir[i], t.perp[i], origin, ++d.systems);
}

void nastlocalbc(Nasdeck& d) {
  const Mergedmesh& mesh = deckmesh();
  hxint nc[10], invalid = 0;
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, nc);
    if (nc[Ncw::kind] != lbkind) continue;
    const hxint n = mesh.nodes.merged(nc[Ncw::node]);
    if (n < 1 || n > d.nout) continue;
    // A system never defined: the GRID card names it all the same (CD), and
    // the deck says so, as the keyword and DYNA3D decks do.
    if (nc[1] < 1 || nc[1] > mesh.nsystems || !localsysdefined(mesh, nc[1])) ++invalid;
    tables(d);
    // The flags are not contiguous: word 6 is passed over.
    const hxint flags[6] = {nc[2], nc[3], nc[4], nc[5], nc[7], nc[8]};
    hxint code = 0;
    octpack6(flags, code);
    d.cd[static_cast<std::size_t>(n)] = nc[1];
    d.codes[static_cast<std::size_t>(n)] = code;
  }
  if (invalid > 0) putmsgtext(" warning - " + msgi(invalid, 6) + " single point constraints with invalid systems");
}

// Records of nodes that get no card count too, so the result may exceed every CD written.
hxint nastlocalbctop(const Mergedmesh& mesh) {
  hxint top = 0, nc[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, nc);
    if (nc[Ncw::kind] == lbkind) top = std::max(top, nc[1]);
  }
  return top;
}

void nastnodecord(Nasdeck& d) {
  const Mergedmesh& mesh = deckmesh();
  hxint nc[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs && deckstate.failed == 0; ++r) {
    mesh.nodecond(r, nc);
    const hxint kind = nc[Ncw::kind];
    // A record with code 0 constrains nothing and gets no card.
    if ((kind != onevector && kind != twovectors) || nc[5] == 0) continue;
    const hxint slot = nc[Ncw::node];
    const hxint n = mesh.nodes.merged(slot);
    if (n < 1 || n > d.nout) continue;
    tables(d);
    const double p[3] = {mesh.nodes.x(slot), mesh.nodes.y(slot), mesh.nodes.z(slot)};
    // The vector components are doubles kept bit for bit in integer words, relative to the node.
    auto vec = [&](int w, double out[3]) {
      for (int k = 0; k < 3; ++k) out[k] = p[k] + std::bit_cast<double>(nc[w + k]);
    };
    double b[3], c[3] = {0.0, 0.0, 0.0};
    vec(2, b);
    if (kind == twovectors) vec(7, c);
    cord2rcard(kind == onevector ? 1 : 0, b, c, p, ++d.systems);
    // This replaces what nastlocalbc stored for the node, as nasdeck calls it earlier.
    d.cd[static_cast<std::size_t>(n)] = d.systems;
    d.codes[static_cast<std::size_t>(n)] = nc[5];
  }
}

void symmlostwarn(const hxint flags[6], hxint node, Warnlimit& count) {
  if (std::none_of(flags, flags + 6, [](hxint f) { return f != 0; })) return;
  // The direction is shared state left by symmcombine, so this call must follow it for the same
  // point.
  const double* dir = symmtables.curdir;
  const hxint j = symmdirfind(dir[0], dir[1], dir[2]);
  if (j < 1) return;
  double r[9];
  symmdirsys(j, r);
  for (int i = 0; i < 3; ++i) {
    if ((flags[i] != 0 || flags[i + 3] != 0) && axisof(r[3 * i], r[3 * i + 1], r[3 * i + 2]) == 0) {
      count.warn(" warning - constrainst for node " + msgi(node, 6) + " lost to symmetry plane");
      // One warning a node is enough, however many axes are affected.
      return;
    }
  }
}

}  // namespace hx
