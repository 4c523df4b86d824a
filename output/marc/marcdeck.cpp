// The MARC deck driver: see marcdeck.h.
#include "output/marc/marcdeck.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "analysis/options/marcopts.h"
#include "core/elemgeom.h"
#include "core/numfield.h"
#include "core/ossvc.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/picstate.h"
#include "output/cardtext.h"
#include "output/marc/marcbeams.h"
#include "output/marc/marcdiscrete.h"
#include "output/marc/marcmatwrite.h"
#include "output/marc/marcsets.h"
#include "output/marc/marcshells.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

namespace marcdeckimpl {

// The widest number an I5 field holds.
constexpr hxint widest5 = 99999;

// The deck's own coordinates (by node index from 0) and its running state.
struct Marcdeck {
  std::vector<double> x, y, z;
  std::vector<hxint> types;   // the ELEMENTS list
  std::vector<hxint> elemmats;  // the material of each element, in the order of its deck number
  Marcnumbers numbers;          // the deck number of each written element
};

std::string bannerversion;
void keepversion(const char* version, hxint vlen, const char*, hxint, const char*, hxint) {
  const std::string_view v = trimmed(version, static_cast<std::size_t>(std::max<hxint>(vlen, 0)));
  bannerversion = std::string(v.substr(std::min(v.find_first_not_of(' '), v.size())));
}

// The mesh title's first 68 characters, control characters as blanks.
std::string titletext() {
  std::string t(titles.output, 68);
  for (char& c : t)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  return t;
}

std::string ints5(const hxint* v, std::size_t n) { return marcints5(v, n); }

void notbuilt(std::string_view what, hxint count) {
  if (count <= 0) return;
  putmsgtext(" warning - the MARC " + std::string(what) + " is not built yet: " + std::to_string(count) + " left out");
}

// The distinct corners of a brick (final numbers) in corner order, and the
// multiplicity of each.
hxint distinct(const hxint nd[8], hxint d[8], hxint mult[8]) {
  hxint k = 0;
  for (int c = 0; c < 8; ++c) {
    int j = 0;
    while (j < k && d[j] != nd[c]) ++j;
    if (j == k) {
      d[k] = nd[c];
      mult[k++] = 1;
    } else {
      ++mult[j];
    }
  }
  return k;
}

bool writtenbrick(const Brick8& b) { return b.mat > 0 && b.nodes[0] > 0; }

// Calls f(brick) for each written 8-node brick, f(brick, record) where f
// takes the record number too.
template <class F>
void eachbrick8(const Mergedmesh& mesh, F&& f) {
  Brick8 b{};
  for (hxint r = 1; r <= mesh.counts.brick8recs && deckstate.failed == 0; ++r) {
    mesh.bricks8(r, 1, &b);
    if (!writtenbrick(b)) continue;
    if constexpr (std::is_invocable_v<F, const Brick8&, hxint>)
      f(b, r);
    else
      f(b);
  }
}

void finals(const Mergedmesh& mesh, const Brick8& b, hxint nd[8]) {
  for (int c = 0; c < 8; ++c) nd[c] = mesh.nodes.merged(b.nodes[c]);
}

void point(const Mergedmesh& mesh, const Marcdeck& d, hxint f, double p[3]) {
  const auto i = static_cast<std::size_t>(std::max<hxint>(mesh.nodes.first(f) - 1, 0));
  p[0] = i < d.x.size() ? d.x[i] : 0.0;
  p[1] = i < d.y.size() ? d.y[i] : 0.0;
  p[2] = i < d.z.size() ? d.z[i] : 0.0;
}

void brick8types(const Mergedmesh& mesh, Marcdeck& d) {
  bool tet = false, hex = false;
  eachbrick8(mesh, [&](const Brick8& b) {
    hxint nd[8], dd[8], mult[8];
    finals(mesh, b, nd);
    const bool t = distinct(nd, dd, mult) == 4;
    if (t && !tet) d.types.push_back(134);
    if (!t && !hex) d.types.push_back(7);
    (t ? tet : hex) = true;
  });
}

// The CONNECTIVITY lines of the 8-node bricks, with their degenerate warnings.
void marcbrick8(const Mergedmesh& mesh, Marcdeck& d, hxint& elemcount) {
  static constexpr int faces[6][4] = {{0, 1, 2, 3}, {0, 3, 7, 4}, {4, 7, 6, 5}, {1, 5, 6, 2}, {7, 3, 2, 6}, {0, 4, 5, 1}};
  const hxint off = idoffsets.nodes;
  hxint warnings = 0;
  d.numbers.brick8.assign(static_cast<std::size_t>(std::max<hxint>(mesh.counts.brick8recs, 0)), 0);
  eachbrick8(mesh, [&](const Brick8& b, hxint r) {
    const hxint e = idoffsets.bricks + ++elemcount;
    d.numbers.brick8[static_cast<std::size_t>(r - 1)] = e;
    d.elemmats.push_back(b.mat);
    hxint nd[8], dd[8], mult[8];
    finals(mesh, b, nd);
    const hxint k = distinct(nd, dd, mult);
    auto warn = [&] {
      if (++warnings <= 10) putmsgtext(" warning -  element type " + fmti(7, 3) + " number " + fmti(e, 8) + " is degenerate");
    };
    if (k == 4) {
      double p[4][3];
      for (int j = 0; j < 4; ++j) point(mesh, d, dd[j], p[j]);
      double a[3], c[3], v[3];
      for (int q = 0; q < 3; ++q) {
        a[q] = p[2][q] - p[1][q];
        c[q] = p[0][q] - p[1][q];
      }
      v[0] = a[1] * c[2] - a[2] * c[1];
      v[1] = a[2] * c[0] - a[0] * c[2];
      v[2] = a[0] * c[1] - a[1] * c[0];
      double s = 0.0;
      for (int q = 0; q < 3; ++q) s += (p[3][q] - p[1][q]) * v[q];
      const hxint line[6] = {e, 134, off + dd[0], off + (s >= 0 ? dd[1] : dd[2]), off + (s >= 0 ? dd[2] : dd[1]),
                             off + dd[3]};
      deckput(ints5(line, 6));
      return;
    }
    double x[8], y[8], z[8];
    for (int c = 0; c < 8; ++c) {
      double p[3];
      point(mesh, d, nd[c], p);
      x[c] = p[0];
      y[c] = p[1];
      z[c] = p[2];
    }
    const double orient = hexcentrejac(x, y, z);
    bool decided = false;
    for (const auto& f : faces) {
      const hxint a = nd[f[0]], bb = nd[f[1]], c = nd[f[2]], g = nd[f[3]];
      if (a == bb || a == c || a == g || bb == c || bb == g || c == g) continue;
      decided = true;
      if (k == 6) {
        for (hxint j = 0; j < k; ++j)
          if (mult[j] == 3) warn();
      } else if (k != 8) {
        warn();
      }
      break;
    }
    if (!decided) warn();
    static constexpr int flip[8] = {0, 3, 2, 1, 4, 7, 6, 5};
    hxint line[10] = {e, 7};
    for (int c = 0; c < 8; ++c) line[2 + c] = off + nd[orient >= 0 ? c : flip[c]];
    deckput(ints5(line, 10));
  });
  if (warnings > 10)
    putmsgtext(" There were a total of " + fmti(warnings, 8) + " linear brick element warnings");
}

// The material element lists: for each material number that an element
// uses, the material's description, then the deck numbers of its elements
// in deck order over all element groups, sixteen to a line (" c" where the
// list goes on).
void materials(const Mergedmesh& mesh, const Marcdeck& d) {
  std::vector<std::pair<hxint, hxint>> bymat;  // (material, deck number)
  bymat.reserve(d.elemmats.size());
  for (std::size_t i = 0; i < d.elemmats.size(); ++i)
    if (d.elemmats[i] >= 1) bymat.emplace_back(d.elemmats[i], idoffsets.bricks + static_cast<hxint>(i) + 1);
  std::stable_sort(bymat.begin(), bymat.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  Marcmatwarn warn;
  std::vector<hxint> line;
  for (std::size_t i = 0; i < bymat.size() && deckstate.failed == 0;) {
    const hxint m = bymat[i].first;
    marcmatwrite(mesh, m, warn);
    for (; i < bymat.size() && bymat[i].first == m && deckstate.failed == 0;) {
      line.clear();
      for (; line.size() < 16 && i < bymat.size() && bymat[i].first == m; ++i) line.push_back(bymat[i].second);
      const bool more = i < bymat.size() && bymat[i].first == m;
      deckput(ints5(line.data(), line.size()) + (more ? " c" : ""));
    }
  }
  warn.report();
}

void coordinates(const Mergedmesh& mesh, const Marcdeck& d) {
  const hxint nn = mesh.nodes.nmerged;
  deckput("COORDINATES");
  deckput(fmti(3, 5) + fmti(nn, 5));
  char f[3][10];
  for (hxint k = 1; k <= nn && deckstate.failed == 0; ++k) {
    double p[3];
    point(mesh, d, k, p);
    for (int a = 0; a < 3; ++a) realfmt10(f[a], p[a]);
    deckput(fmti(idoffsets.nodes + k, 5) + std::string(f[0], 10) + std::string(f[1], 10) + std::string(f[2], 10));
  }
}

void fixeddisp(const Mergedmesh& mesh) {
  const hxint nn = mesh.nodes.nmerged;
  for (hxint dof = 1; dof <= 6 && deckstate.failed == 0; ++dof) {
    std::string buf;
    int held = 0;
    bool header = false;
    for (hxint k = 1; k <= nn; ++k) {
      hxint digits[6];
      octunpack6(digits, mesh.nodes.code(k));
      if (digits[dof - 1] == 0) continue;
      if (!header) {
        deckput("FIXED DISP");
        deckput(" ");
        deckput("0.0       ");
        deckput(fmti(dof, 5));
        header = true;
      }
      if (held == 10) {
        deckput(buf + " c");
        buf.clear();
        held = 0;
      }
      buf += fmti(idoffsets.nodes + k, 8);
      ++held;
    }
    if (held > 0) deckput(buf);
  }
}

void parametercards(const Mergedmesh& mesh, hxint elements, hxint nnodes, const Marcdeck& d, std::vector<hxint>& sectnums) {
  const Marcopt& o = marcopt();
  deckput("SIZING    " + fmti(o.maxall, 10) + fmti(elements, 5) + fmti(nnodes, 5) + fmti(0, 5) + fmti(0, 5));
  decktext();
  deckput(d.types.empty() ? std::string("ELEMENTS  ") : "ELEMENTS  " + ints5(d.types.data(), d.types.size()));
  sectnums = marcbeamsect(mesh);
  deckput("PROCESSOR " + fmti(o.ncpu, 5) + fmti(o.vlength, 5) + fmti(o.bmpar, 5));
  if (o.nolist == 1) deckput("$NO LIST");
  deckput("END       ");
  auto card = [](const char* word, std::initializer_list<hxint> v) {
    std::string s(word);
    for (const hxint x : v) s += fmti(x, 5);
    deckput(s);
  };
  if (o.elastic == 1) card("ELASTIC   ", {});
  if (o.linear != -1) card("LINEAR    ", {o.linear});
  if (o.fourier == 1) card("FOURIER   ", {o.nfexp, o.mxharm, o.nldff, o.frsy, o.mxst, o.imfss});
  if (o.dyop == 1) card("DYNAMIC   ", {o.dyoptype, o.mxmo, o.lancz, o.msrec});
  if (o.harm == 1) card("HARMONIC  ", {o.cxdp, o.xcit, o.xdll, o.nelx, o.inrt});
  if (o.spra == 1) card("RESPONSE  ", {o.sdpf});
  if (o.rpfl == 1) card("R-P FLOW  ", {});
  if (o.ldisp == 1) card("LARGE DISP", {});
  if (o.uplgr == 1) card("UPDATE    ", {});
  if (o.fspl == 1) card("FINITE    ", {});
  if (o.folf == 1) card("FOLLOW FOR", {});
  if (o.buck == 1) card("BUCKLE    ", {o.buckmax, o.buckpos, o.buckrec});
  if (o.creep == 1) card("CREEP     ", {o.creeptype, o.kelvin, o.maxwell});
  if (o.visco == 1) card("VISCO ELAS", {});
  if (o.couple == 1) card("COUPLE    ", {});
  if (o.pore == 1) card("PORE      ", {o.soiltype, o.soilstress});
}

// The shells of a group in the deck: their connectivity, their numbers for
// the sets and their materials in deck order.
void shellgroup(const std::vector<Marcshell>& shells, bool eightnode, Marcdeck& d, hxint& elemcount) {
  std::vector<hxint>& nums = eightnode ? d.numbers.shell8 : d.numbers.shell4;
  for (std::size_t i = 0; i < shells.size(); ++i) {
    nums.push_back(idoffsets.bricks + elemcount + static_cast<hxint>(i) + 1);
    d.elemmats.push_back(shells[i].mat);
  }
  marcshellconn(shells, eightnode, elemcount);
}

}  // namespace marcdeckimpl

void marcdeck(const Mergedmesh& mesh, Deck& deck) {
  using namespace marcdeckimpl;
  const Deckscope scope(deck, mesh);
  Marcdeck d;
  hxint bricks = 0;
  eachbrick8(mesh, [&](const Brick8&) { ++bricks; });
  const std::vector<Marcbeam> beams = marcbeamsof(mesh);
  const std::vector<Marcshell> shells4 = marcshellsof(mesh, false), shells8 = marcshellsof(mesh, true);
  const hxint elements = bricks + static_cast<hxint>(beams.size() + shells4.size() + shells8.size());
  const hxint topnode = idoffsets.nodes + mesh.nodes.nmerged, topelem = idoffsets.bricks + elements;
  if (topnode > widest5 || topelem > widest5) {
    putmsgtext(" error - node number " + std::to_string(topnode) + " or element number " + std::to_string(topelem) +
               " does not fit the 5 columns of the MARC cards: no deck is written");
    setdeckfailed(1);
    return;
  }
  putmsgtext(" creating MARC input deck");
  bannerversion.clear();
  verstrings(keepversion);
  hxint yy = 0, mo = 0, da = 0, h = 0, mi = 0, s = 0;
  std::string date = "unknown date";
  if (datetime(yy, mo, da, h, mi, s) != 0) date = fmtiz(yy, 4) + "-" + fmtiz(mo, 2) + "-" + fmtiz(da, 2);
  const std::string title = titletext();
  deckput("TITLE     " + title);
  deckput("TITLE     ");
  deckput("TITLE     MARC input deck written by Hexmaker");
  deckput("TITLE     version " + bannerversion + " on " + date);
  deckput("TITLE     ");
  deckput("TITLE     ");
  deckput("TITLE     " + title);
  tolcoords(mesh.nodes, coordtol.zerotol, d.x, d.y, d.z);
  if (!shells4.empty()) d.types.push_back(75);
  if (!shells8.empty()) d.types.push_back(22);
  if (mesh.counts.nbrick8 > 0) brick8types(mesh, d);
  for (hxint i = 1; mesh.counts.nbeam2 > 0 && i <= mesh.nbeamsections; ++i) {
    const hxint t = marcbeamtype(marcsectcode(mesh, i));
    if (t > 0 && std::find(d.types.begin(), d.types.end(), t) == d.types.end()) d.types.push_back(t);
  }
  std::vector<hxint> sectnums;
  parametercards(mesh, elements, mesh.nodes.nmerged, d, sectnums);
  deckput("CONNECTIVITY");
  deckput(fmti(elements, 5));
  hxint elemcount = 0;
  d.numbers.beam2.assign(static_cast<std::size_t>(std::max<hxint>(mesh.counts.nbeam2, 0)), 0);
  for (std::size_t i = 0; i < beams.size(); ++i) {
    d.numbers.beam2[static_cast<std::size_t>(beams[i].rec - 1)] = idoffsets.bricks + static_cast<hxint>(i) + 1;
    d.elemmats.push_back(beams[i].mat);
  }
  marcbeamconn(mesh, beams, sectnums, elemcount);
  const hxint start4 = elemcount;
  shellgroup(shells4, false, d, elemcount);
  if (mesh.counts.nbrick8 > 0) marcbrick8(mesh, d, elemcount);
  const hxint start8 = elemcount;
  shellgroup(shells8, true, d, elemcount);
  const hxint sets = marcshellsets(shells4) + marcshellsets(shells8);
  if (sets > 0 && deckstate.failed == 0) {
    deckput("GEOMETRY");
    deckput(fmti(sets, 5));
    marcshellgeom(shells4, start4);
    marcshellgeom(shells8, start8);
  }
  materials(mesh, d);
  if (deckstate.failed == 0) marcmasses(mesh);
  coordinates(mesh, d);
  if (deckstate.failed == 0) marcbeamgeom(mesh, beams, sectnums, d.x, d.y, d.z, 0);
  if (deckstate.failed == 0) marcnodesets(mesh);
  if (deckstate.failed == 0) marcelemsets(d.numbers);
  fixeddisp(mesh);
  if (deckstate.failed == 0) marcsprings(mesh);
  deckput("END POSITION");
  if (mesh.counts.nbeam3 > 0)
    putmsgtext(" warning - the MARC deck has no 3-node beams: " + std::to_string(mesh.counts.nbeam3) + " left out");
  notbuilt("20-node brick writer", mesh.counts.nbrick20);
}

std::string marcints5(const hxint* v, std::size_t n) {
  std::string s;
  for (std::size_t k = 0; k < n; ++k) s += fmti(v[k], 5);
  return s;
}

}  // namespace hx
