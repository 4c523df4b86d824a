// The output-format dispatcher: see outdispatch.h.
#include "main/outdispatch.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/realarr.h"
#include "core/runmode.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/units.h"
#include "core/nodetable.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/mergeoct.h"
#include "gui/mrgpic.h"
#include "input/message.h"
#include "main/phaseloop.h"
#include "main/runstate.h"
#include "merge/matcmds.h"
#include "merge/mattable.h"
#include "output/symmtab.h"
#include "output/tascflow.h"
#include "output/writers.h"
#include "part/meshcounts.h"

namespace hx {

namespace {

// The merged node table (work array 7) of n rows.
hxint colpos(hxint n, Nodecol c, hxint i) { return nodecolpos(n, c, i); }
hxint nmap(hxint n, hxint i) { return waint(wa::work7, colpos(n, Nodecol::merged, i)); }
hxint nodecode(hxint n, hxint i) { return waint(wa::work7, colpos(n, Nodecol::code, i)); }
void setcode(hxint n, hxint i, hxint v) { wasetint(wa::work7, colpos(n, Nodecol::code, i), v); }
double coord(hxint n, Nodecol c, hxint i) { return wareal(wa::work7, colpos(n, c, i)); }

// The merged number of a node number, 0 for an unset one.
hxint merged(hxint n, hxint node) { return node >= 1 && node <= n ? nmap(n, node) : 0; }

void markcode(hxint n, hxint node, hxint mark) {
  const hxint m = merged(n, node);
  if (m >= 1 && m <= n) setcode(n, m, nodecode(n, m) | mark);
}

void symmetry(hxint n) {
  symmreset();
  hxint taken = 0;
  for (hxint i = 1; i <= n; ++i) {
    const hxint m = nmap(n, i);
    if (m <= taken) continue;
    ++taken;
    hxint flags[6];
    const hxint c = nodecode(n, m);
    for (int d = 0; d < 6; ++d) flags[d] = (c >> (3 * d)) & 1;
    symmnodesetup(i, coord(n, Nodecol::x, i), coord(n, Nodecol::y, i), coord(n, Nodecol::z, i), flags);
    hxint nc = 0;
    for (int d = 0; d < 6; ++d)
      nc |= std::max<hxint>((c >> (3 * d)) & 1, flags[d] != 0 ? 1 : 0) << (3 * d);
    setcode(n, m, nc);
  }
}

void tascflow(hxint n) {
  hxint a = std::max<hxint>(3 * n, 3000);
  hxint b = std::max<hxint>(4 * n, 4000);
  hxint st = 0;
  tascsize(std::string_view(runmode.names.name[1], linelen + 1), a, b, st);
  if (st != 0) return;
  wrtascflow(st);
  for (hxint i = 1; i <= n; ++i) wasetint(wa::work7, colpos(n, Nodecol::merged, i), i);
  if (st != 0) putmsgtext(" warning - TASCFLOW data base write failed");
}

void ansys(hxint n) {
  for (hxint k = 0; k < 2; ++k) {
    if (ansysreq[k] != 1) continue;
    matadd14(k);
    setansysreq(static_cast<int>(k), -matnums.maxmatno);
  }
  const bool masses = walen(wa::ptmass116) >= 8 || walen(wa::ptmass117) >= 8;
  if (masses) matadd21();
  waensuremin(wa::eleminvert, n);
  wransys();
  if (masses) matdroplast();
}

void cfx4(hxint n) {
  (void)n;
  hxint e = 20000;
  for (;;) {
    const hxint blocks = parm16val();
    waensuremin(wa::zbuffer, 42 * blocks + (blkmaxsize() - 1) / 64 + 1 + (blocks - 1) / 64 + 1);
    hxint st = 0;
    wrcfx4(e, st);
    if (st == 0) return;
    if (!growroom(e, true)) return;
  }
}

void fluent(hxint n) {
  hxint e = 10 * (3 * mesh.nbrick8 + mesh.nlinface / 2) + 100;
  for (;;) {
    waensuremin(wa::work8, e + 2 * n + mesh.nbrick8);
    hxint st = 0;
    wrfluent(e, st);
    if (st != 2) return;
    if (!growroom(e, false)) return;
    (void)unitrewind(deckunit);
  }
}

// The writer of the code, with its preparation.
void writer(Outcode code, hxint n) {
  switch (code) {
    case Outcode::autodyn: wrautodyn(); break;
    case Outcode::lsnike3d: wrlsnike(); break;
    case Outcode::nike3d: wrnike3d(); break;
    case Outcode::dyna3d: wrdyna3d(); break;
    case Outcode::onike3d: wronike3d(); break;
    case Outcode::nastran: wrnastran(); break;
    case Outcode::lsdyna_fixed: wrlsdynafx(); break;
    case Outcode::lsdyna_keyword:
      if (lskwitems() > 0) lskwprep();
      wrlsdynakw();
      break;
    case Outcode::enike3d: wrenike3d(); break;
    case Outcode::topaz3d: wrtopaz3d(); wrfacet(); break;
    case Outcode::exodus: exopsets(); wrexodus(); break;
    case Outcode::es3d: wres3d(); break;
    case Outcode::sami: wrsami(); break;
    case Outcode::nenastran: wrnenastran(); break;
    case Outcode::ale3d: wrale3d(); break;
    case Outcode::poly3d: wrpoly3d(); break;
    case Outcode::tascflow: tascflow(n); break;
    case Outcode::universal: wruniversal(); break;
    case Outcode::abaqus: wrabaqus(); break;
    case Outcode::ansys: ansys(n); break;
    case Outcode::cfx4: cfx4(n); break;
    case Outcode::neutral:
      waensuremin(wa::eleminvert, (mesh.nshell4 + mesh.nbrick8 + mesh.nbrick20 + mesh.nshell8 - 1) / 64 + 1);
      wrneutral();
      break;
    case Outcode::marc: wrmarc(); break;
    case Outcode::nekton3d: wrnekton3d(); break;
    case Outcode::nekton2d: wrnekton2d(); break;
    case Outcode::gridgen: wrgridgen(); break;
    case Outcode::fluent: fluent(n); break;
    case Outcode::gemini: wrgemini(); break;
    case Outcode::plot3d: wrplot3d(0); break;
    case Outcode::refleqs: wrrefleqs(); break;
    case Outcode::cfdace:
      wrplot3d(1);
      if (const hxint st = unitclose(deckunit); st != 0) {
        putmsgtext(" error - cannot close the PLOT3D part of the CFD-ACE files");
        setdeckfailed(1);
        return;
      }
      wrcfdace();
      break;
    case Outcode::starcd: wrstarcd(); break;
    case Outcode::fidap: wrfidap(); break;
    case Outcode::iri: wriri(); break;
    case Outcode::viewpoint: wrviewpoint(); break;
    case Outcode::gila: wrgila(); break;
    case Outcode::crc: wrcrc(); break;
    case Outcode::cf3d: wrcf3d(); break;
    case Outcode::otopaz3d: wrotopaz(); wrfacet(); break;
    case Outcode::topaz3d2: wrtopaz3d2(); break;
    case Outcode::dynain: wrdynain(); break;
    case Outcode::kiva: {
      const hxint s = parmget(parm::lastnode);
      waensuremin(wa::work8, std::max(2 * ((s - 1) / 64) + 8 * mesh.nnodecond + 2,
                                  17 * mesh.nbrick8 + 2 * n + 3));
      wrkiva();
      break;
    }
    case Outcode::cfx5:
    case Outcode::cfx5b:
      waensuremin(wa::work8, mesh.nbrick8 + n);
      wrcfx5(code == Outcode::cfx5b ? 1 : 0);
      break;
    case Outcode::icfep: wricfep(); break;
    case Outcode::sap2000: {
      char name[80];
      std::fill(name, name + 80, ' ');
      std::copy_n("sapmesh", 7, name);
      wrsap2000(name);
      break;
    }
    case Outcode::mpacta: wrmpacta(); break;
    case Outcode::kiva3v: wrkiva3v(); break;
    case Outcode::mpact: wrmpact(); break;
    case Outcode::cosim: wrcosim(); break;
    case Outcode::nek5000: wrnek5000(); break;
    case Outcode::stl1:
    case Outcode::stl2:
    case Outcode::stl3:
    case Outcode::stl4: wrstl(stlmode(code)); break;
    default: break;  // codes without a writer
  }
}

}  // namespace

bool growroom(hxint& estimate, bool doubling) {
  const hxint next = doubling ? 2 * estimate : static_cast<hxint>(1.1 * static_cast<double>(estimate));
  if (estimate > roomlimit / 2 || next > roomlimit) {
    putmsgtext(" error - the room estimate of the deck writer exceeds the largest work space");
    setdeckfailed(1);
    return false;
  }
  // An estimate too small to grow by a tenth still grows by one word.
  estimate = next > estimate ? next : estimate + 1;
  return true;
}

void markbeamnodes(hxint n) {
  scrbm2rew();
  hxint rec[27];
  hxint grp[3];
  for (hxint k = 0; k < scrstate.bm2.count; ++k) {
    scrbm2get(rec, grp);
    if (rec[Bm2w::nodes] <= 0 || rec[Bm2w::mat] <= 0) continue;
    markcode(n, rec[Bm2w::nodes], beammark);
    markcode(n, rec[Bm2w::nodes + 1], beammark);
  }
}

void markshellnodes(hxint n) {
  scrfc4rew();
  hxint rec[17];
  for (hxint k = 0; k < scrstate.fc4.count; ++k) {
    scrfc4get(rec);
    const hxint* node = rec + Fc4w::nodes;
    const hxint* node5 = rec + Fc4w::nodes5;
    if (rec[Fc4w::mat] <= 0 || node[0] <= 0) continue;
    const hxint kind = rec[Fc4w::kind] == 0 ? 1 : rec[Fc4w::kind];
    // Nodes 5 to 8 of an 8-node record follow the record's first real.
    hxint nodes[8] = {node[0], node[1], node[2], node[3], node5[0], node5[1], node5[2], node5[3]};
    const hxint count = kind < 0 && node5[0] > 0 ? 8 : node[3] == 0 ? 3 : 4;
    if (kind == -1) continue;
    for (hxint j = 0; j < count; ++j) markcode(n, nodes[j], shellmark);
  }
}

void countbricks(hxint n, Outcode code) {
  Outcounts& c = outcounts;
  c.tshellcount = 0;
  const bool thick = outcodes::thickshells.has(code);
  const bool rotations = outcodes::brickrotfixed.has(code);
  if (!thick && !rotations) {
    c.solidcount = mesh.nbrick8;
    return;
  }
  c.solidcount = 0;
  scrbr8rew();
  hxint rec[10];
  for (hxint k = 0; k < scrstate.br8.count; ++k) {
    hxint reordered = 0;
    const Wapin pin;
    const std::int64_t* base = wordptr(wabase(wa::work7));
    scrbr8get(rec, reordered, Realarr(base + colpos(n, Nodecol::x, 0)),
              Realarr(base + colpos(n, Nodecol::y, 0)), Realarr(base + colpos(n, Nodecol::z, 0)));
    pin.check();
    const hxint m = rec[Br8w::mat];
    if (m <= 0) continue;
    if (thick && m <= matnums.maxmatno && matint(m, Matint::elclass) == 1) ++c.tshellcount;
    else ++c.solidcount;
    if (!rotations) continue;
    for (int j = 0; j < 8; ++j) {
      const hxint t = merged(n, rec[Br8w::nodes + j]);
      if (t < 1 || t > n) continue;
      const hxint cd = nodecode(n, t);
      if ((cd & (beammark | shellmark)) == 0) setcode(n, t, cd | rotfixed);
    }
  }
}

void outdispatch(hxint n) {
  const Outcode code = parmget(parm::outcode);
  if (code == Outcode::none) {
    putmsgtext(" warning - no output option was specified");
    return;
  }
  // The node data as the merge phase left it, put back at the end.
  std::vector<hxint> keepmap(static_cast<std::size_t>(n));
  std::vector<hxint> keepcode(static_cast<std::size_t>(n));
  for (hxint i = 1; i <= n; ++i) {
    keepmap[i - 1] = nmap(n, i);
    keepcode[i - 1] = waint(wa::work7, colpos(n, Nodecol::code, i));
  }

  if (n > 0) {
    const Wapin pin;
    const hxint base = wabase(wa::work7);
    mergeoctmax(wordptr(base + colpos(n, Nodecol::merged, 0)),
                wordptr(base + colpos(n, Nodecol::code, 0)), n);
    pin.check();
  }
  if (mesh.nbeam2 > 0) markbeamnodes(n);
  if (mesh.nshell4 > 0) markshellnodes(n);
  if (mesh.nbrick8 > 0) countbricks(n, code);
  symmetry(n);
  writer(code, n);
  mrgpicsetup();

  for (hxint i = 1; i <= n; ++i) {
    wasetint(wa::work7, colpos(n, Nodecol::merged, i), keepmap[i - 1]);
    wasetint(wa::work7, colpos(n, Nodecol::code, i), keepcode[i - 1]);
  }
}

void outdispatchreset() {
  outcounts = Outcounts{};
}

}  // namespace hx
