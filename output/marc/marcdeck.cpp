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
#include "core/scratchrec.h"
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

// A brick of either kind as its writers read it: the final numbers of its
// corners, those of its twelve mid-side nodes (20-node bricks) on the edges
// 1-2, 2-3, 3-4, 4-1, 5-6, 6-7, 7-8, 8-5, 1-5, 2-6, 3-7, 4-8, and its material.
struct Marcbrick {
  hxint nd[20];
  hxint mat;
};

// The two brick kinds: their record files, their MARC types and texts.
struct Brickkind {
  bool quadratic;
  hxint type, tettype;
  const char* total;  // the kind's word in the warnings' total
};
constexpr Brickkind linear{false, 7, 134, "linear"};
constexpr Brickkind quadratic{true, 21, 127, "quadratic"};

// Calls f(brick, record) for each written brick of the kind (a positive
// material and a first node), its nodes as final numbers.
template <class F>
void eachbrick(const Mergedmesh& mesh, const Brickkind& kind, F&& f) {
  Marcbrick b{};
  if (!kind.quadratic) {
    // The 8-node records read in batches.
    mesh.forbricks8([&](hxint r, const Brick8& b8) {
      if (deckstate.failed != 0 || b8.mat <= 0 || b8.nodes[0] <= 0) return;
      b.mat = b8.mat;
      for (hxint c = 0; c < 8; ++c) b.nd[c] = mesh.nodes.merged(b8.nodes[c]);
      f(b, r);
    });
    return;
  }
  const hxint recs = mesh.counts.brick20recs;
  for (hxint r = 1; r <= recs && deckstate.failed == 0; ++r) {
    hxint rec[29] = {};
    mesh.brick20(r, rec);
    b.mat = rec[Br20w::mat];
    if (b.mat <= 0 || rec[0] <= 0) continue;
    for (hxint c = 0; c < 20; ++c) b.nd[c] = mesh.nodes.merged(rec[c]);
    f(b, r);
  }
}

void point(const Mergedmesh& mesh, const Marcdeck& d, hxint f, double p[3]) {
  const auto i = static_cast<std::size_t>(std::max<hxint>(mesh.nodes.first(f) - 1, 0));
  p[0] = i < d.x.size() ? d.x[i] : 0.0;
  p[1] = i < d.y.size() ? d.y[i] : 0.0;
  p[2] = i < d.z.size() ? d.z[i] : 0.0;
}

// The nodes of the tetrahedron of a brick collapsed to the four distinct
// corners dd: the corners, then (20-node bricks) the mid-side nodes of its
// edges D1-D2, D2-D3, D1-D3, D1-D4, D2-D4, D3-D4, each taken from the last
// brick edge that joins the same two corners. False when an edge of the
// tetrahedron has no such brick edge (no mid-side node to write).
bool tetnodes(const Brickkind& kind, const Marcbrick& b, const hxint dd[4], hxint t[10]) {
  std::fill(t, t + 10, 0);
  std::copy(dd, dd + 4, t);
  if (!kind.quadratic) return true;
  static constexpr int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                       {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  static constexpr int tetedges[6][2] = {{0, 1}, {1, 2}, {0, 2}, {0, 3}, {1, 3}, {2, 3}};
  for (int k = 0; k < 12; ++k) {
    const hxint u = b.nd[edges[k][0]], w = b.nd[edges[k][1]];
    if (u == w) continue;
    for (int q = 0; q < 6; ++q) {
      const hxint du = dd[tetedges[q][0]], dw = dd[tetedges[q][1]];
      if ((u == du && w == dw) || (u == dw && w == du)) t[4 + q] = b.nd[8 + k];
    }
  }
  return std::find(t + 4, t + 10, 0) == t + 10;
}

// The line of the tetrahedron (of type tettype, n nodes t) with the corners
// turned so that the fourth lies on the positive side of the first three;
// the count of its numbers.
hxint tetline(const Mergedmesh& mesh, const Marcdeck& d, hxint tettype, hxint n, const hxint t[10], hxint e,
              hxint line[12]) {
  double p[4][3];
  for (int j = 0; j < 4; ++j) point(mesh, d, t[j], p[j]);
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
  static constexpr int turned[10] = {0, 2, 1, 3, 6, 5, 4, 7, 9, 8};
  line[0] = e;
  line[1] = tettype;
  for (hxint k = 0; k < n; ++k) line[2 + k] = idoffsets.nodes + t[s >= 0 ? k : turned[k]];
  return 2 + n;
}

// The types of the kind's bricks in the order of their first appearance: the
// tetrahedron for a brick of four distinct corners, else the brick.
void bricktypes(const Mergedmesh& mesh, const Brickkind& kind, Marcdeck& d) {
  bool tet = false, hex = false;
  eachbrick(mesh, kind, [&](const Marcbrick& b, hxint) {
    hxint dd[8], mult[8], t10[10];
    const bool t = distinct(b.nd, dd, mult) == 4;
    if (t && !tetnodes(kind, b, dd, t10)) {
      if (std::find(d.types.begin(), d.types.end(), linear.tettype) == d.types.end()) d.types.push_back(linear.tettype);
      return;
    }
    if (t && !tet) d.types.push_back(kind.tettype);
    if (!t && !hex) d.types.push_back(kind.type);
    (t ? tet : hex) = true;
  });
}

// The CONNECTIVITY lines of the kind's bricks, with their degenerate
// warnings; each written brick's deck number kept by record.
void marcbricks(const Mergedmesh& mesh, const Brickkind& kind, Marcdeck& d, std::vector<hxint>& numbers,
                hxint& elemcount) {
  static constexpr int faces[6][4] = {{0, 1, 2, 3}, {0, 3, 7, 4}, {4, 7, 6, 5}, {1, 5, 6, 2}, {7, 3, 2, 6}, {0, 4, 5, 1}};
  static constexpr int flip[20] = {0, 3, 2, 1, 4, 7, 6, 5, 11, 10, 9, 8, 15, 14, 13, 12, 16, 19, 18, 17};
  const hxint off = idoffsets.nodes;
  hxint warnings = 0, linearised = 0;
  numbers.assign(static_cast<std::size_t>(std::max<hxint>(kind.quadratic ? mesh.counts.brick20recs
                                                                         : mesh.counts.brick8recs, 0)), 0);
  // Sixteen numbers and " c" on the first line, the rest on the second.
  auto put = [](const hxint* line, hxint n) {
    if (n <= 16) return deckput(ints5(line, static_cast<std::size_t>(n)));
    deckput(ints5(line, 16) + " c");
    deckput(ints5(line + 16, static_cast<std::size_t>(n - 16)));
  };
  eachbrick(mesh, kind, [&](const Marcbrick& b, hxint r) {
    const hxint e = idoffsets.bricks + ++elemcount;
    numbers[static_cast<std::size_t>(r - 1)] = e;
    d.elemmats.push_back(b.mat);
    hxint dd[8], mult[8], line[22];
    const hxint k = distinct(b.nd, dd, mult);
    auto warn = [&] {
      if (++warnings <= 10)
        putmsgtext(" warning -  element type " + fmti(kind.type, 3) + " number " + fmti(e, 8) + " is degenerate");
    };
    if (k == 4) {
      hxint t[10];
      if (tetnodes(kind, b, dd, t)) return put(line, tetline(mesh, d, kind.tettype, kind.quadratic ? 10 : 4, t, e, line));
      // A mid-side node without a source: the corners alone, as the linear
      // tetrahedron, rather than a node 0.
      if (++linearised <= 10)
        putmsgtext(" warning - 20-node brick " + fmti(e, 8) + " of four corners is written as a 4-node tetrahedron");
      return put(line, tetline(mesh, d, linear.tettype, 4, t, e, line));
    }
    double x[8], y[8], z[8];
    for (int c = 0; c < 8; ++c) {
      double p[3];
      point(mesh, d, b.nd[c], p);
      x[c] = p[0];
      y[c] = p[1];
      z[c] = p[2];
    }
    const double orient = hexcentrejac(x, y, z);
    bool decided = false;
    for (const auto& f : faces) {
      const hxint a = b.nd[f[0]], bb = b.nd[f[1]], c = b.nd[f[2]], g = b.nd[f[3]];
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
    const hxint n = kind.quadratic ? 20 : 8;
    line[0] = e;
    line[1] = kind.type;
    for (hxint c = 0; c < n; ++c) line[2 + c] = off + b.nd[orient >= 0 ? c : flip[c]];
    put(line, 2 + n);
  });
  if (warnings > 10)
    putmsgtext(" There were a total of " + fmti(warnings, 8) + " " + kind.total + " brick element warnings");
  if (linearised > 10)
    putmsgtext(" There were a total of " + fmti(linearised, 8) + " 20-node bricks written as 4-node tetrahedra");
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
  for (const Brickkind& kind : {linear, quadratic}) eachbrick(mesh, kind, [&](const Marcbrick&, hxint) { ++bricks; });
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
  if (mesh.counts.nbrick8 > 0) bricktypes(mesh, linear, d);
  if (mesh.counts.nbrick20 > 0) bricktypes(mesh, quadratic, d);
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
  if (mesh.counts.nbrick8 > 0) marcbricks(mesh, linear, d, d.numbers.brick8, elemcount);
  const hxint start8 = elemcount;
  shellgroup(shells8, true, d, elemcount);
  if (mesh.counts.nbrick20 > 0) marcbricks(mesh, quadratic, d, d.numbers.brick20, elemcount);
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
}

std::string marcints5(const hxint* v, std::size_t n) {
  std::string s;
  for (std::size_t k = 0; k < n; ++k) s += fmti(v[k], 5);
  return s;
}

}  // namespace hx
