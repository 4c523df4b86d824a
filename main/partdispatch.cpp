// The part table and the part-type dispatcher: see partdispatch.h.
#include "main/partdispatch.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/codetable.h"
#include "core/matrec.h"
#include "core/nodescratch.h"
#include "core/realarr.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesfirst.h"
#include "geometry/iges/igesnrbcache.h"
#include "input/comments.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/tokens.h"
#include "main/beamparts.h"
#include "main/blockparts.h"
#include "main/globalcmds.h"
#include "main/initconst.h"
#include "main/runstate.h"
#include "merge/mesh/gather.h"
#include "merge/loop/mergecmds.h"
#include "partphase/sets/namedsets.h"
#include "part/histtable.h"
#include "part/meshcounts.h"
#include "part/partopts.h"
#include "part/partidx.h"
#include "part/parttable.h"
#include "part/xfstack.h"
#include "partphase/build/bludepart.h"
#include "partphase/build/enddriver.h"
#include "partphase/endsteps/endsteps.h"
#include "partphase/endsteps/elemsets.h"
#include "partphase/endsteps/facesets.h"
#include "partphase/endsteps/nodesets.h"
#include "partphase/pictures/partpic.h"
#include "readers/frame/meshreaders.h"
#include "readers/frame/readtx.h"
#include "readers/viewpoint/vpmesh.h"

namespace hx {

namespace {

enum class Kind { none, beam, blude, block, plate, aquad, cylinder, disk, readmesh, lattice };
enum class Mesh { other, viewpoint, nastran, dyna3d, lsdyna, dynain, iges, neutral };

Kind kindof(Wordview w, hxint& csys) {
  csys = 0;
  if (wordis(w, "beam")) return Kind::beam;
  if (wordis(w, "cbeam")) {
    csys = 2;
    return Kind::beam;
  }
  if (wordis(w, "sbeam")) {
    csys = 3;
    return Kind::beam;
  }
  if (wordis(w, "blude")) return Kind::blude;
  if (wordis(w, "bloc") || wordis(w, "block")) return Kind::block;
  if (wordis(w, "plate")) return Kind::plate;
  if (wordis(w, "aquad")) return Kind::aquad;
  if (wordis(w, "cyli") || wordis(w, "cylinder")) {
    csys = 2;
    return Kind::cylinder;
  }
  if (wordis(w, "disk")) {
    csys = 2;
    return Kind::disk;
  }
  if (wordis(w, "readmesh")) return Kind::readmesh;
  if (wordis(w, "lattice")) return Kind::lattice;
  return Kind::none;
}

Mesh meshkind(const char* t) {
  static constexpr struct {
    const char* word;
    Mesh kind;
  } types[] = {{"viewpoin", Mesh::viewpoint}, {"nastran", Mesh::nastran}, {"dyna3d", Mesh::dyna3d},
               {"lsdyna", Mesh::lsdyna},      {"dynain", Mesh::dynain},   {"iges", Mesh::iges},
               {"neutral", Mesh::neutral}};
  for (const auto& m : types)
    if (wordis(t, m.word)) return m.kind;
  return Mesh::other;
}

void meshend(Mesh m) {
  switch (m) {
    case Mesh::nastran: rdnastranend(); break;
    case Mesh::dyna3d: rddyna3dend(); break;
    case Mesh::lsdyna: rdlsdynaend(); break;
    case Mesh::dynain: rddynainend(); break;
    case Mesh::iges: rdigesend(); break;
    case Mesh::neutral: rdneutralend(); break;
    default: break;
  }
}

void drop() { parmset(parm::nparts, parmget(parm::nparts) - 1); }

void flushnodes(hxint n) {
  if (scrnodes.page.count <= 0) return;
  const Wapin pin;
  scrndflush(partbox(n));
  pin.check();
}

// The two ViewPoint file names; false when the part is not read.
bool viewpointnames() {
  for (char* name : {partstate.vpname1, partstate.vpname2}) {
    hxint st = 0;
    readfilename(" Viewpoint element file:", name, linelen, st);
    if (st == -1) {
      putmsgtext(" error - filename too long (max of 256 characters)");
      inputerr(1);
      return false;
    }
    if (st != 0) return false;
  }
  return true;
}

// The opening step of "readmesh"; false when the part is to be dropped.
bool openmesh(Mesh& m, hxint n) {
  hxint st = 0;
  if (readword(" type of file:", partstate.meshtype) != Status::ok) return false;
  m = meshkind(partstate.meshtype);
  switch (m) {
    case Mesh::viewpoint:
      if (!viewpointnames()) return false;
      partstate.vpname1[linelen] = partstate.vpname2[linelen] = '\0';
      vpmeshread(std::string(trimmed(partstate.vpname1, linelen)),
                 std::string(trimmed(partstate.vpname2, linelen)), n, st);
      if (st != 0) return false;
      flushnodes(n);
      return true;
    case Mesh::nastran: rdnastranscan(st); break;
    case Mesh::dyna3d: rddyna3dopen(st); break;
    case Mesh::lsdyna: rdlsdynaopen(st); break;
    case Mesh::dynain: rddynainopen(st); break;
    case Mesh::iges:
      rdigesopen(st);
      if (st == 0) flushnodes(n);
      break;
    case Mesh::neutral: rdneutralopen(st); break;
    case Mesh::other:
      // A type no reader knows would make an empty part: refused instead.
      putmsgtext(" error - unknown type of file: " + std::string(trimmed(partstate.meshtype, 8)));
      inputerr(1);
      return false;
  }
  if (st != 0) {
    meshend(m);
    return false;
  }
  return true;
}

// The per-part state at a part command, and the part's two records with
// the first numbers of every kind of mesh item.
void openrecords(hxint n) {
  partstate = Partstate{};
  partoptsstart(matnums.defmatno);
  // The part's material comes into being with it, as the part's "mate"
  // brings one (the default is held to matnumbermax where it is read).
  raisemaxmatno(matnums.defmatno);
  sethanded(1.0);
  lcsysoff();
  parmset(parm::partexprs, 0);
  parmset(parm::parttepro, 0);

  partemptybox(n);
  setpartreal(n, Partreal::temp, newparts.deftemp);
  if (partvel.flag == 1) {
    for (int w = 0; w < 9; ++w) setpartreal(n, partvelword(w), partvel.value[w]);
    // A record left by a dropped part must not keep saying "no velocity".
    setpartint(n, Partint::velocity, 0);
  } else {
    setpartint(n, Partint::velocity, -1);
  }
  fsettmpclr();
  esettmpclr();
  if (walen(wa::multiregion) > 0) waensure(wa::multiregion, 0);
  for (const Partrange& r : partranges) setpartint(n, r.first, mesh.*r.count + 1);
  setpartint(n, Partint::taskstep, 0);
  setpartint(n, Partint::gridcopies, 0);
}

// The build step of one copy; false when the part is dropped.
bool buildcopy(Kind kind, Mesh m, hxint n, hxint copy, hxint msum, hxint& outl) {
  hxint st = 0;
  switch (kind) {
    case Kind::beam: beambuild(copy); return true;
    case Kind::block:
    case Kind::cylinder: endpartprep(1, copy, outl); return true;
    case Kind::blude:
      bludesetup(std::string_view(partstate.bludeface, 8), partstate.bludemode, copy, st);
      if (st != 0) {
        blockend();
        return false;
      }
      endpartprep(2, copy, outl);
      bludebuild(partstate.bludemode, copy, outl);
      return true;
    case Kind::plate:
    case Kind::disk: platebuild(copy, outl); return true;
    case Kind::lattice: latticebuild(copy); return true;
    case Kind::readmesh: break;
    default: return true;
  }
  switch (m) {
    case Mesh::nastran: rdnastran(copy, n, st); break;
    case Mesh::dyna3d: rddyna3d(st); break;
    case Mesh::lsdyna: {
      // The deck's materials are offset by the copy's increments alone.
      const hxint m0 = repopts.partmat;
      setpartmat(msum);
      rdlsdyna(st);
      setpartmat(m0 + msum);
      break;
    }
    case Mesh::dynain:
      // The file's identifiers belong to one copy: the others are not made.
      if (copy == 0) rddynain(st);
      else if (copy == 1) putmsgtext(" warning - dynain part is not replicated");
      break;
    case Mesh::iges: rdiges(st); break;
    case Mesh::neutral: rdneutral(msum, st); break;
    default: return true;
  }
  if (st != 0) {
    meshend(m);
    return false;
  }
  return true;
}

// Every copy that the level transformations and the part's repeats ask
// for; false when the part was dropped.
bool buildstage(Kind kind, Mesh m, hxint n, hxint& outl) {
  levinit(wa::partdup22, wa::partdup23);
  hxint copy = 0;
  for (;;) {
    hxint so = 0;
    levadvance(wa::partdup22, wa::partdup23, so);
    if (so == 2) return true;
    repinit(wa::globrot, wa::globtrans, wa::locrot, wa::loctrans);
    for (;;) {
      hxint si = 0;
      repadvance(si, wa::globrot, wa::globtrans, wa::locrot, wa::loctrans);
      if (si == 2) {
        if (so == 0) return true;
        break;
      }
      xfhanded();
      hxint msum = 0;
      for (hxint p = 0; p < xfstack.stackcount; ++p) msum += xfstack.matinc[p] * (xfstack.counter[p] - 1);
      const hxint m0 = repopts.partmat;
      partstate.sioffset = xfsioffset();
      setpartmat(m0 + msum);
      if (!buildcopy(kind, m, n, copy, msum, outl)) return false;
      flushnodes(n);
      ++copy;
      setpartmat(m0);
      ++partstate.copycount;
      if (si != 0) continue;
      if (so != 0) break;
      return true;
    }
  }
}

void cleanup(Kind kind, Mesh m) {
  switch (kind) {
    case Kind::beam: beamend(); break;
    case Kind::plate:
    case Kind::disk: plateend(); break;
    case Kind::block:
    case Kind::cylinder:
    case Kind::blude: blockend(); break;
    case Kind::lattice: latticeend(); break;
    case Kind::readmesh: meshend(m); break;
    default: break;
  }
}

}  // namespace

void partdispatch(Wordview word) {
  histclear();
  igesreset();
  partpicnewpart();
  const Outcode code = parmget(parm::outcode);
  const hxint n = parmget(parm::nparts);
  hxint csys = 0;
  const Kind kind = kindof(word, csys);
  openrecords(n);
  setpartcsys(csys);

  Mesh m = Mesh::other;
  std::optional<Readcheckpoint> tx;
  hxint st = 0;
  switch (kind) {
    case Kind::beam:
      beamsetup(st);
      if (st == -1) return drop();
      break;
    case Kind::blude: {
      double id = 0.0;
      hxint iid = 0;
      if (readreal(" initial face id:", id, iid) != Status::ok) return drop();
      partstate.bludeid = id;
      partstate.bludemode = iid;
      if (readword(" Face set name:", partstate.bludeface) != Status::ok) return drop();
      sethistpartkind(2);
      blockphase(2, st);
      if (st == -1) {
        blockend();
        return drop();
      }
      break;
    }
    case Kind::block:
    case Kind::cylinder:
      // The history listing names the kind of the part it lists.
      sethistpartkind(kind == Kind::cylinder ? 1 : 0);
      blockphase(1, st);
      if (st == -1) {
        blockend();
        return drop();
      }
      break;
    case Kind::plate:
    case Kind::disk:
      platephase(st);
      if (st == -1) {
        plateend();
        return drop();
      }
      break;
    case Kind::aquad: aquadpart(st); break;
    case Kind::readmesh:
      // A mesh that does not read leaves the model as it was.
      tx.emplace();
      if (!openmesh(m, n)) {
        tx->rollback();
        return drop();
      }
      break;
    case Kind::lattice:
      latticeopts(st);
      if (st != 0) {
        latticeend();
        return drop();
      }
      break;
    case Kind::none: return drop();
  }

  hxint outl = 0;
  const hxint outline = walen(wa::wirecoord);
  if (!(kind == Kind::readmesh && m == Mesh::viewpoint) && !buildstage(kind, m, n, outl)) {
    if (tx) tx->rollback();
    return drop();
  }

  if (walen(wa::bitarrays) < floordiv(mesh.nnode - 1, 64) + 1)
    waensure(wa::bitarrays, floordiv(mesh.nnode - 1, 64) + 1);
  nsetapply();
  nsettmpclr();
  fsetapply();
  esetapply();
  setpartcsys(0);
  cleanup(kind, m);
  const bool blocky = kind == Kind::block || kind == Kind::cylinder || kind == Kind::blude;
  // A driver that split the part into no structured block leaves the part
  // one record of its own.
  if (blocky && codehas(code, Cap::taskblocks) && blockcount >= n) {
    partblocks(n);
    return;
  }
  if (outline >= 1) wasetint(wa::wirecoord, outline, outl + 1);
  waensure(wa::wirecoord, walen(wa::wirecoord) + 2);
  partlastnums(n);
}

void partblocks(hxint n) {
  const hxint nb = blockcount;
  if (walen(wa::parttab44) < partintwords * nb) {
    waensure(wa::wirecoord, walen(wa::wirecoord) + nb - n);
    // The records of the blocks need their room in the part table itself.
    wasetlen(wa::parttab44, partintwords * nb);
    wasetlen(wa::parttab25, partrealwords * nb);
    wacommit();
  }
  const Meshcounts& m = mesh;
  for (hxint b = 1; b <= nb; ++b) {
    if (b < n) continue;
    char text[78];
    hxint st = 0;
    commentget(1, b, text, 78, st);
    long long e[6] = {};
    const std::string s(text, 78);
    // A block without its grid line (a transition of an AUTODYN part whose
    // generator saved none) holds nothing of the grids: its ranges are
    // empty after the record before, so that the next record follows on.
    const bool grid = st == 0 && std::sscanf(s.c_str(), "%lld %lld %lld %lld %lld %lld", &e[0], &e[1],
                                             &e[2], &e[3], &e[4], &e[5]) == 6;
    if (!grid && b <= n) continue;
    // The line holds the block's box in full indices; its nodes and cells
    // were written at the part's node step (every second index of a
    // quadratic part), and the ranges are counted so, or they would claim
    // nodes of the parts that follow.
    const hxint step = std::max<hxint>(idxtab.nodestep, 1);
    const hxint a = (e[1] - e[0]) / step, bb = (e[3] - e[2]) / step, c = (e[5] - e[4]) / step;
    const hxint nodes = grid ? (a + 1) * (bb + 1) * (c + 1) : 0;
    using enum Partint;
    auto put = [&](Partint w, hxint v) { setpartint(b, w, v); };
    auto prev = [&](Partint w) { return partint(b - 1, w); };
    // The ranges that take the current counts in every block record.
    const struct {
      Partint word;
      hxint count;
    } current[] = {{lastbeam2, m.nbeam2},   {lastface4, m.nface4rec},  {lastnodecond, m.nnodecond},
                   {lastbeam3, m.nbeam3},   {lastbrick20, m.nbrick20}, {lastshell8, m.nshell8},
                   {lastface8, m.nface8rec}};
    const hxint shell = a == 0 ? bb * c : bb == 0 ? c * a : c == 0 ? a * bb : 0;
    const bool solid = a != 0 && bb != 0 && c != 0;
    const hxint faces = 2 * (a * bb + bb * c + c * a);
    if (b == 1 && n == 1) {
      for (const Partrange& r : partranges) put(r.first, 1);
      put(lastnode, nodes);
      put(lastnode2, nodes);
      for (const auto& cw : current) put(cw.word, cw.count);
      put(lastquadface, m.nquadface);
      put(lastshell4, solid ? 0 : shell);
      put(lastbrick8, solid ? a * bb * c : 0);
      put(lastlinface, solid ? faces : 0);
    } else {
      for (const Partrange& r : partranges) put(r.first, prev(r.last) + 1);
      put(lastnode, prev(lastnode) + nodes);
      put(lastnode2, prev(lastnode2) + nodes);
      for (const auto& cw : current) put(cw.word, cw.count);
      put(lastquadface, prev(lastquadface));
      put(lastbrick8, prev(lastbrick8) + (solid ? a * bb * c : 0));
      put(lastshell4, prev(lastshell4) + (solid ? 0 : shell));
      put(lastlinface, prev(lastlinface) + (solid ? faces : shell));
    }
    if (b >= n && n < nb) partemptybox(b);
    // A block moves and is warm as its part is: its record has the part's
    // velocity, or none ("no velocity" is -1, not the 0 of a new record),
    // and the part's temperature, which tells its nodes' own temperatures
    // from those that "te" gave.
    if (b > n) {
      put(velocity, partint(n, velocity));
      for (int w = 0; w < 9; ++w) setpartreal(b, partvelword(w), partreal(n, partvelword(w)));
      setpartreal(b, Partreal::temp, partreal(n, Partreal::temp));
    }
  }
  parmset(parm::nparts, nb);
}

void partdispatchreset() {
  partstate = Partstate{};
}

}  // namespace hx
