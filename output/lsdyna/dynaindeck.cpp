// The dynain deck: see dynaindeck.h.
#include "output/deckcheck.h"
#include "output/lsdyna/dynaindeck.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/gensettings.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/degen.h"
#include "output/lsdyna/kwdeck.h"
#include "output/lsdyna/nodetexts.h"
#include "output/lsdyna/setcards.h"
#include "output/lsdyna/shellcards.h"
#include "output/nosection.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The file identifiers of one kind, handed out in order: the map's pairs
// whose identifier is positive (a deleted element's pair is 0), then, once
// they are used up, the numbers above the file's largest.
// Each with the kind's offset ("offset"), as the keyword deck numbers them.
struct Fileids {
  std::span<const hxint> ids;
  hxint offset = 0, top = 0, pos = 0, extra = 0;
  Fileids(std::span<const hxint> s, hxint off) : ids(s), offset(off) {
    for (const hxint v : s) top = std::max(top, v);
  }
  hxint next() {
    const auto size = static_cast<hxint>(ids.size());
    while (pos < size && ids[static_cast<std::size_t>(pos)] <= 0) ++pos;
    if (pos < size) return offset + ids[static_cast<std::size_t>(pos++)];
    return offset + top + ++extra;
  }
};

// The identifier of node index j: its file identifier, or a number above
// the file's largest for a node the file did not give; with the nodes'
// offset.
struct Nodeids {
  std::span<const hxint> ids;
  hxint top = 0, n = 0;
  Nodeids(std::span<const hxint> s, hxint nodes) : ids(s), n(nodes) {
    for (const hxint v : s) top = std::max(top, v);
  }
  hxint operator()(hxint j) const {
    const auto k0 = static_cast<hxint>(ids.size());
    if (j >= 1 && j <= k0 && ids[static_cast<std::size_t>(j - 1)] > 0)
      return idoffsets.nodes + ids[static_cast<std::size_t>(j - 1)];
    return idoffsets.nodes + (j > k0 ? top + (j - k0) : top + (n - k0) + j);
  }
};

// Coordinates by node index.
struct Indexxyz final : Nodexyz {
  void at(hxint j, double p[3]) const override {
    for (int a = 0; a < 3; ++a) p[a] = deckmesh().nodes.coord(j, a);
  }
};

// The solids the deck writes, fn(running number s, brick) of each: those of
// a material, not of an excluded part.
template <class Fn>
void eachsolid(const Mergedmesh& mesh, Fn fn) {
  hxint s = 0, p = 1;
  const hxint parts = mesh.nparts();
  for (hxint r = 1; r <= mesh.counts.brick8recs; ++r) {
    Brick8 b;
    mesh.bricks8(r, 1, &b);
    if (b.mat <= 0) continue;
    ++s;
    while (p < parts && r > mesh.part(p).lastbrick8) ++p;
    if (p <= parts && mesh.part(p).excluded) continue;
    fn(s, b);
  }
}

// The shells the deck writes, fn(running number f, record) of each.
template <class Fn>
void eachshell(const Mergedmesh& mesh, Fn fn) {
  hxint f = 0, p = 1;
  const hxint parts = mesh.nparts();
  hxint rec[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, rec);
    if (rec[Fc4w::mat] <= 0 || rec[Fc4w::kind] == -1) continue;
    ++f;
    while (p < parts && f > mesh.part(p).lastshell4) ++p;
    if (p <= parts && mesh.part(p).excluded) continue;
    fn(f, rec);
  }
}

// The node indices the deck writes: each of a merged number in the deck,
// but one that no element of the deck holds where another of its merged
// number is held (a node of an element the deck leaves out, which would
// stand in it tied to that node and held by nothing). By node index, from 1.
std::vector<char> writtennodes(const Mergedmesh& mesh) {
  const Mergednodes& nd = mesh.nodes;
  std::vector<char> held(static_cast<std::size_t>(std::max<hxint>(nd.n, 0)) + 1, 0);
  eachsolid(mesh, [&](hxint, const Brick8& b) {
    for (const hxint n : b.nodes)
      if (n >= 1 && n <= nd.n) held[static_cast<std::size_t>(n)] = 1;
  });
  eachshell(mesh, [&](hxint, const hxint* rec) {
    for (int c = 0; c < 4; ++c)
      if (const hxint n = rec[Fc4w::nodes + c]; n >= 1 && n <= nd.n) held[static_cast<std::size_t>(n)] = 1;
  });
  std::vector<char> mergedheld(static_cast<std::size_t>(std::max<hxint>(nd.nmerged, 0)) + 1, 0);
  for (hxint j = 1; j <= nd.n; ++j)
    if (const hxint m = nd.merged(j); m > 0 && held[static_cast<std::size_t>(j)] != 0) mergedheld[static_cast<std::size_t>(m)] = 1;
  std::vector<char> out(held.size(), 0);
  for (hxint j = 1; j <= nd.n; ++j) {
    const hxint m = nd.merged(j);
    out[static_cast<std::size_t>(j)] = m > 0 && (held[static_cast<std::size_t>(j)] != 0 || mergedheld[static_cast<std::size_t>(m)] == 0);
  }
  return out;
}

// A shell card's real: G13.6, every figure of its 13 columns kept.
std::string keptg136(double v) {
  std::string f = fmtg(v, 13, 6);
  if (f.size() == 13) kwkeep(f.data(), 13, v);
  return f;
}

// How far the node line's G16.9 text of coordinate x lies from it: its
// rounding to nine significant figures (ten in the exponent form, below 0.1
// and from 10^9).
double g169error(double x) {
  const double a = std::fabs(x);
  if (a == 0.0 || !std::isfinite(a)) return 0.0;
  const int e = static_cast<int>(std::floor(std::log10(a)));
  const int figures = a >= 0.1 && a < 1e9 ? 9 : 10;
  const double scale = std::pow(10.0, figures - 1 - e);
  const double p = a * scale;
  return std::fabs(p - std::nearbyint(p)) / scale;
}

// Whether the node lines take their long texts: every figure of their 16
// columns (realfmt16full), where nine would move some node by more than a
// thousandth of an element edge at it, or where "ndigits" asks for more
// than nine.
bool longdynain(const Mergedmesh& mesh, const std::vector<char>& written) {
  if (gensettings().digitsflag != 0 && gensettings().ndigits > 9) return true;
  // The node index written for each merged number (its nodes lie at one
  // place): the first written, -1 where none is.
  std::vector<hxint> order(static_cast<std::size_t>(std::max<hxint>(mesh.nodes.nmerged, 0)) + 1, -1);
  for (hxint j = 1; j <= mesh.nodes.n; ++j)
    if (const hxint m = mesh.nodes.merged(j); m > 0 && written[static_cast<std::size_t>(j)] != 0 &&
                                             order[static_cast<std::size_t>(m)] < 0)
      order[static_cast<std::size_t>(m)] = j;
  return longnodetexts(mesh, order, coordtol.zerotol, g169error);
}

void nodegroup(const Nodeids& id, const std::vector<char>& written) {
  const Mergedmesh& mesh = deckmesh();
  kwheading("NODES");
  deckput("*NODE");
  const double zt = coordtol.zerotol;
  const bool longtexts = longdynain(mesh, written);
  if (longtexts)
    deckfigures(9, fieldreadback<realfmt16full, 16>,
                "the significant figures of the *NODE cards, all their 16 columns hold, change by more than a tenth:"
                " the model lies too far from the origin for its size");
  else
    deckfigures(9, nullptr,
                "the 9 significant figures of the *NODE cards change by more than a tenth: the model lies too far"
                " from the origin for its size");
  for (hxint p = 1; p <= mesh.nparts(); ++p) {
    const Mergedpart& part = mesh.part(p);
    if (part.excluded) continue;
    for (hxint j = part.firstnode; j <= part.lastnode; ++j) {
      const hxint m = mesh.nodes.merged(j);
      if (m <= 0 || written[static_cast<std::size_t>(j)] == 0) continue;
      hxint f[6];
      octunpack6(f, mesh.nodes.code(m));
      std::string line;
      intcol(line, id(j), 8);
      for (int a = 0; a < 3; ++a) {
        const double v = tolcoord(mesh.nodes.coord(j, a), zt);
        line += ' ';
        if (longtexts) {
          char t[16];
          realfmt16full(t, v);
          line.append(t, 16);
        } else {
          line += fmtg(v, 16, 9, true);
        }
      }
      line += ' ';
      intcol(line, kwdof(f), 8);
      line += ' ';
      intcol(line, kwdof(f + 3), 8);
      deckpacked(std::move(line));
    }
  }
}

// The corners of a brick in the form the deck takes (node indices); false
// for a shape that has none (written as read).
bool solidform(hxint c[8]) {
  const Indexxyz xyz;
  hxint u[8];
  int k = 0;
  for (int q = 0; q < 8; ++q)
    if (std::find(u, u + k, c[q]) == u + k) u[k++] = c[q];
  if (k == 8) {
    if (nodejac(xyz, c) < 0.0)
      for (int q = 0; q < 4; ++q) std::swap(c[q], c[q + 4]);
    return true;
  }
  if (k == 7 || k == 6) {
    for (const Hexcase& h : hexrot()) {
      hxint r[8];
      for (int q = 0; q < 8; ++q) r[q] = c[h[static_cast<std::size_t>(q)] - 1];
      if (k == 7 ? r[6] != r[7] : (r[2] != r[6] || r[3] != r[7])) continue;
      const bool pos = nodejac(xyz, r) >= 0.0;
      const hxint out7[8] = {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[6]};
      const hxint neg7[8] = {r[1], r[0], r[3], r[2], r[5], r[4], r[6], r[6]};
      const hxint out6[8] = {r[5], r[1], r[0], r[4], r[2], r[2], r[3], r[3]};
      const hxint neg6[8] = {r[1], r[5], r[4], r[0], r[2], r[2], r[3], r[3]};
      const hxint* o = k == 7 ? (pos ? out7 : neg7) : (pos ? out6 : neg6);
      std::copy(o, o + 8, c);
      return true;
    }
    return false;
  }
  if (k == 4) {
    double p[4][3];
    for (int q = 0; q < 4; ++q) xyz.at(u[q], p[q]);
    double a[3], b[3], w[3];
    for (int q = 0; q < 3; ++q) {
      a[q] = p[2][q] - p[1][q];
      b[q] = p[0][q] - p[1][q];
      w[q] = p[3][q] - p[1][q];
    }
    const double t = (a[1] * b[2] - a[2] * b[1]) * w[0] + (a[2] * b[0] - a[0] * b[2]) * w[1] +
                     (a[0] * b[1] - a[1] * b[0]) * w[2];
    c[0] = u[0];
    c[1] = t < 0.0 ? u[2] : u[1];
    c[2] = t < 0.0 ? u[1] : u[2];
    for (int q = 3; q < 8; ++q) c[q] = u[3];
    return true;
  }
  return false;
}

void solidgroup(const Nodeids& id) {
  const Mergedmesh& mesh = deckmesh();
  Fileids ids(mesh.dynain.solids, idoffsets.bricks);
  hxint written = 0;
  Warnlimit bad;
  eachsolid(mesh, [&](hxint s, const Brick8& b) {
    hxint c[8];
    std::copy(b.nodes, b.nodes + 8, c);
    if (!solidform(c)) {
      std::copy(b.nodes, b.nodes + 8, c);
      // A pyramid, said to be degenerate all the same, is written base
      // first and apex last, turned where it came inside out.
      bool turned = false;
      (void)pyramidnodes(Indexxyz{}, c, turned);
      bad.warn(" warning - solid element number " + msgi(s, 8) + " is degenerate");
    }
    if (written++ == 0) {
      kwheading("ELEMENT CARDS FOR SOLID ELEMENTS ");
      deckput("*ELEMENT_SOLID");
    }
    std::string line;
    intcol(line, ids.next(), 8);
    line += ' ';
    intcol(line, b.mat, 8);
    for (const hxint n : c) {
      line += ' ';
      intcol(line, id(n), 8);
    }
    deckpacked(std::move(line));
  });
  bad.close(" There are " + msgi(bad.count(), 8) + " bad solid element conditions");
}

void shellgroup(const Nodeids& id) {
  const Mergedmesh& mesh = deckmesh();
  if (mesh.counts.nshell4 <= 0) return;
  Fileids ids(mesh.dynain.shells, idoffsets.shells);
  // A triangle of a repeated diagonal is warned of apart: the conditions
  // counted are those of fewer corners.
  Warnlimit bad, diagonal;
  // A shell card of no thickness takes its part's section's, in the deck
  // that includes this one: those whose material gives none either are
  // named, as the keyword deck names them.
  Nosection thickless = Nosection::shells("their element cards give a thickness of 0.0");
  int open = 0;  // the form of the last shell: 1 thickness, 2 beta
  eachshell(mesh, [&](hxint f, const hxint* rec) {
    const hxint mat = rec[Fc4w::mat];
    hxint nd[4];
    double t[4];
    for (int c = 0; c < 4; ++c) {
      nd[c] = rec[Fc4w::nodes + c];
      t[c] = std::bit_cast<double>(rec[Fc4w::thick + c]);
    }
    if (nothickness(t) && !sectionthick(mesh.mats, mat)) thickless.add(mat);
    if (nd[3] == 0) nd[3] = nd[2];
    const int d = shelldistinct(nd);
    if (d == 3) {
      if (!shelltriangle(nd, t)) diagonal.warn(" warning - shell element " + msgi(f, 8) + " is degenerate");
    } else if (d < 3) {
      bad.warn(" warning - shell element " + msgi(f, 8) + " is degenerate");
    }
    const double beta = std::bit_cast<double>(rec[Fc4w::beta]);
    const int form = beta != 0.0 && beta != unsetreal ? 2 : 1;
    if (open == 0) {
      kwheading("ELEMENT CARDS FOR SHELL ELEMENTS");
      if (form == 2) kwcomment(5, -1);
    }
    if (form != open) deckput(form == 2 ? "*ELEMENT_SHELL_BETA" : "*ELEMENT_SHELL_THICKNESS");
    open = form;
    std::string line;
    intcol(line, ids.next(), 8);
    line += ' ';
    intcol(line, mat, 8);
    for (const hxint n : nd) {
      line += ' ';
      intcol(line, id(n), 8);
    }
    deckpacked(std::move(line));
    line.clear();
    for (int c = 0; c < 4; ++c) {
      if (c > 0) line += ' ';
      line += keptg136(t[c]);
    }
    if (form == 2) line += ' ' + keptg136(beta);
    deckpacked(std::move(line));
  });
  diagonal.close(" there are " + msgi(diagonal.count(), 8) + " shell elements degenerate across a diagonal");
  bad.close(" there are " + msgi(bad.count(), 8) + " bad shell element conditions");
  thickless.close();
}

// The nodes that share a merged number, tied with failure: one node set and
// one tie a group, in ascending merged number.
void tiedsets(const Nodeids& id, const std::vector<char>& written) {
  const Mergednodes& nd = deckmesh().nodes;
  std::vector<std::pair<hxint, hxint>> pairs;
  for (hxint j = 1; j <= nd.n; ++j)
    if (nd.merged(j) > 0 && written[static_cast<std::size_t>(j)] != 0) pairs.emplace_back(nd.merged(j), id(j));
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  hxint g = 0;
  std::vector<hxint> members;
  for (std::size_t a = 0; a < pairs.size();) {
    std::size_t b = a + 1;
    while (b < pairs.size() && pairs[b].first == pairs[a].first) ++b;
    if (b - a >= 2) {
      if (g++ == 0) kwheading("TIED NODE SETS WITH FAILURE ");
      members.clear();
      for (std::size_t q = a; q < b; ++q) members.push_back(pairs[q].second);
      setlistcard(0, g, "NODEID", nullptr, 0);
      setlistcard(0, 0, "NODEID", members.data(), static_cast<hxint>(members.size()));
      setlistcard(0, -1, "NODEID", nullptr, 0);
      deckput("*CONSTRAINED_TIED_NODES_FAILURE");
      std::string line;
      intcol(line, g, 8);
      line += ' ' + fmtg(1.0, 10, 3, true);
      deckpacked(std::move(line));
    }
    a = b;
  }
}

}  // namespace

void dynaindeck(const Mergedmesh& mesh, Deck& deck) {
  const Deckscope scope(deck, mesh);
  mesh.check();
  putmsgtext(" creating LS-DYNA dynain input deck");
  const Nodeids id(mesh.dynain.nodes, mesh.nodes.n);
  const std::vector<char> written = writtennodes(mesh);
  nodegroup(id, written);
  solidgroup(id);
  shellgroup(id);
  tiedsets(id, written);
  mesh.check();
}

}  // namespace hx
