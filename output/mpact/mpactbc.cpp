// The boundary-condition sections of the MPACT data file: see mpactbc.h.
#include "output/mpact/mpactbc.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string>
#include <vector>

#include "core/faces.h"
#include "core/gensettings.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/deckints.h"
#include "output/mpact/mpfe.h"
#include "output/pressdir.h"

namespace hx {

namespace {

// The digits of v (1 for v below 10).
int digits(hxint v) {
  int n = 1;
  for (; v >= 10; v /= 10) ++n;
  return n;
}
std::string num(hxint v) { return fmti(v, digits(v < 0 ? -v : v) + (v < 0 ? 1 : 0)); }

// The field of realfmtw(w): its first w characters.
std::string realfield(hxint w, double v) {
  char f[48];
  realfmtw(w, f, v);
  return std::string(f, static_cast<std::size_t>(w));
}

// The "BC_Geometry" lines of a section: the head, then the entries; an
// entry that would pass column limit starts a new line with the prefix.
class Geometry {
 public:
  Geometry(Outfile& f, std::string head, std::string prefix, std::size_t limit)
      : f_(f), line_(std::move(head)), prefix_(std::move(prefix)), limit_(limit) {}
  void add(const std::string& entry) {
    if (line_.size() + entry.size() > limit_ && any_) {
      f_.line(line_);
      line_ = prefix_;
    }
    line_ += entry;
    any_ = true;
  }
  bool any() const { return any_; }
  void end() {
    if (any_) f_.line(line_);
  }

 private:
  Outfile& f_;
  std::string line_, prefix_;
  std::size_t limit_;
  bool any_ = false;
};

// Ends a section of the compact form (numbers in their digits): its
// geometry, type, variables, values and combined set.
void section(Mpdat& d, Geometry& g, const char* type, const std::string& vars, const std::string& values, hxint table) {
  g.end();
  const std::string n = num(d.bc);
  d.dat.line("BC_Type " + n + " " + type);
  d.dat.line("BC_Type_Variables " + n + vars);
  d.dat.line("BC_Type_Values " + n + values);
  d.dat.line("BC_Combined_Set " + n + " " + n + " " + n + " " + n + " " + n + " " + num(table));
  ++d.bc;
}

// Whether every item of the list is marked.
bool allmarked(const std::vector<char>& mark, const std::vector<hxint>& items) {
  for (const hxint v : items)
    if (v < 1 || v >= static_cast<hxint>(mark.size()) || mark[static_cast<std::size_t>(v)] == 0) return false;
  return !items.empty();
}

// The new number of the node of a nodal-condition record; 0 for none.
hxint recordnode(const Cosimmesh& cm, const hxint nc[10]) {
  return isnoderecord(nc[Ncw::kind], nc[Ncw::node]) ? cm.newnum(nc[Ncw::node]) : 0;
}

// Each nodal-condition record of the kind whose node has a new number: fn
// with that number and the record.
template <class Fn>
void nodalrecords(const Mpdat& d, hxint kind, Fn&& fn) {
  const Mergedmesh& mesh = d.cm.mesh();
  hxint nc[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, nc);
    if (nc[Ncw::kind] != kind) continue;
    const hxint v = recordnode(d.cm, nc);
    if (v >= 1) fn(v, nc);
  }
}

// The faces whose nodes are all marked, then the edges whose nodes are all
// marked and whose inner nodes no such face covers, then the marked nodes
// left: the entries of each, handed on by kind (7 faces, 8 edges, 3 nodes).
template <class Fn>
void entities(const Mpdat& d, const std::vector<char>& mark, Fn&& entry) {
  std::vector<char> covered(mark.size(), 0);
  auto cover = [&](const std::vector<hxint>& items) {
    for (const hxint v : items)
      if (v >= 1 && v < static_cast<hxint>(covered.size())) covered[static_cast<std::size_t>(v)] = 1;
  };
  for (const Topoentity& f : d.model.faces)
    if (allmarked(mark, f.items)) {
      entry(7, f.id);
      cover(f.items);
    }
  entry(-7, 0);
  for (const Topoentity& e : d.model.edges) {
    if (!allmarked(mark, e.items)) continue;
    bool inner = false;
    for (std::size_t k = 1; k + 1 < e.items.size(); ++k) inner |= covered[static_cast<std::size_t>(e.items[k])] != 0;
    if (inner) continue;
    entry(8, e.id);
    cover(e.items);
  }
  entry(-8, 0);
  for (hxint v = 1; v < static_cast<hxint>(mark.size()); ++v)
    if (mark[static_cast<std::size_t>(v)] != 0 && covered[static_cast<std::size_t>(v)] == 0) entry(3, v);
  entry(-3, 0);
}

}  // namespace

void mptimetables(Mpdat& d) {
  const Mergedcurves& lc = d.cm.mesh().curves;
  const hxint w = std::min<hxint>(gensettings().ndigits + 7, 40);
  const int k = lc.count < 10 ? 1 : digits(lc.count);
  d.dat.line("BC_TimeTable 0 0.0 0.0 1.0 1.0");
  for (hxint h = 1; h <= lc.count; ++h) {
    const hxint n = lc.word(h, Lcw::points);
    if (n < 1) continue;
    const hxint start = lc.word(h, Lcw::start);
    std::string line = "BC_TimeTable " + fmti(h, k);
    for (hxint v = 0; v < 2 * n; ++v) {
      if (static_cast<hxint>(line.size()) > 87 - w) {
        d.dat.line(line);
        line.clear();
      }
      line += " " + realfield(w, lc.point(start + v));
    }
    if (!line.empty()) d.dat.line(line);
  }
}

void mpfixedbc(Mpdat& d) {
  static constexpr const char* names[6] = {"Dispx", "Dispy", "Dispz", "Rotx ", "Roty ", "Rotz "};
  const Mergednodes& nodes = d.cm.mesh().nodes;
  const hxint nn = d.cm.nnew();
  const int fw = digits(static_cast<hxint>(d.model.faces.size()));
  const int ew = digits(static_cast<hxint>(d.model.edges.size()));
  const int nw = nn < 11 ? 1 : digits(nn - 1);
  // The passes: the nodes' constraint codes under time table 0, then the
  // constraint records of each set id, in order of first appearance, under
  // the set id as their time table (each record its node and the bits of
  // its freedoms).
  struct Pass {
    hxint table = 0;
    std::vector<std::pair<hxint, unsigned>> nodes;
  };
  std::vector<Pass> passes;
  nodalrecords(d, nckind::setcons, [&](hxint v, const hxint nc[10]) {
    const hxint table = nc[Ncsetw::set];
    auto it = std::find_if(passes.begin(), passes.end(), [&](const Pass& p) { return p.table == table; });
    if (it == passes.end()) it = passes.insert(passes.end(), Pass{table, {}});
    unsigned bits = 0;
    for (int c = 0; c < 6; ++c) bits |= nc[Ncsetw::flag[c]] == 1 ? 1u << c : 0u;
    it->nodes.emplace_back(v, bits);
  });
  std::vector<char> mark(static_cast<std::size_t>(nn) + 1, 0);
  for (std::size_t p = 0; p <= passes.size(); ++p)
    for (int c = 0; c < 6; ++c) {
      bool anyfixed = false;
      if (p == 0) {
        for (hxint v = 1; v <= nn; ++v) {
          const hxint code = nodes.code(nodes.merged(d.cm.oldnum(v)));
          mark[static_cast<std::size_t>(v)] = ((code >> (3 * c)) & 7) != 0 ? 1 : 0;
          anyfixed |= mark[static_cast<std::size_t>(v)] != 0;
        }
      } else {
        std::fill(mark.begin(), mark.end(), 0);
        for (const auto& [v, bits] : passes[p - 1].nodes)
          if ((bits >> c) & 1u) mark[static_cast<std::size_t>(v)] = 1, anyfixed = true;
      }
      if (!anyfixed) continue;
      const hxint table = p == 0 ? 0 : passes[p - 1].table;
      const std::string vars = std::string(" ") + names[c];
      std::optional<Geometry> g;
      entities(d, mark, [&](int kind, hxint id) {
        if (kind < 0) {
          if (g && g->any()) section(d, *g, "BC_NodeFixed", vars, " 0.0", table);
          g.reset();
          return;
        }
        // Face and edge sections go on after one blank, node sections with
        // the entry's own.
        if (!g) g.emplace(d.dat, "BC_Geometry " + num(d.bc), kind == 3 ? "" : " ", 88);
        const int width = kind == 7 ? fw : kind == 8 ? ew : nw;
        g->add(" " + std::to_string(kind) + " " + fmti(id, width));
      });
    }
}

void mpforcebc(Mpdat& d) {
  // The force definitions in order of first appearance: the load curve,
  // the components and the scale factor, equal word for word.
  std::vector<std::array<hxint, 5>> defs;
  std::vector<std::vector<hxint>> defnodes;
  nodalrecords(d, nckind::force, [&](hxint v, const hxint nc[10]) {
    const std::array<hxint, 5> key = {nc[Ncloadw::curve], nc[Ncloadw::comp], nc[Ncloadw::comp + 1], nc[Ncloadw::comp + 2],
                                      nc[Ncloadw::scale]};
    auto it = std::find(defs.begin(), defs.end(), key);
    if (it == defs.end()) {
      defs.push_back(key);
      defnodes.emplace_back();
      it = defs.end() - 1;
    }
    defnodes[static_cast<std::size_t>(it - defs.begin())].push_back(v);
  });
  const hxint nn = d.cm.nnew();
  std::vector<char> mark(static_cast<std::size_t>(nn) + 1, 0);
  for (std::size_t q = 0; q < defs.size(); ++q) {
    std::fill(mark.begin(), mark.end(), 0);
    for (const hxint v : defnodes[q]) mark[static_cast<std::size_t>(v)] = 1;
    Geometry g(d.dat, "BC_Geometry " + fmti(d.bc, 6), std::string(18, ' '), 79 + 9);
    entities(d, mark, [&](int kind, hxint id) {
      if (kind > 0) g.add(" " + std::to_string(kind) + " " + fmti(id, 6));
    });
    if (!g.any()) continue;
    g.end();
    const std::string n = fmti(d.bc, 6);
    const double scale = std::bit_cast<double>(defs[q][4]);
    std::string values;
    for (int k = 1; k <= 3; ++k) values += " " + fmte(std::bit_cast<double>(defs[q][static_cast<std::size_t>(k)]) * scale, 13, 6);
    d.dat.line("BC_Type " + n + " BC_Force");
    d.dat.line("BC_Type_Variables " + n + " DISPX DISPY DISPZ");
    d.dat.line("BC_Type_Values " + n + values);
    d.dat.line("BC_Combined_Set " + n + n + n + n + n + fmti(defs[q][0], 6));
    ++d.bc;
  }
}

bool mpforcesfit(const Mergedmesh& mesh) {
  hxint nc[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, nc);
    if (nc[Ncw::kind] == nckind::force && !deckint(nc[Ncloadw::curve], 6, "the load curve field", "the nodal force lines"))
      return false;
  }
  return true;
}

void mppressures(Mpdat& d, bool quadratic) {
  const Mergedmesh& mesh = d.cm.mesh();
  const Cosimkind kind = quadratic ? Cosimkind::brick20 : Cosimkind::brick8;
  // The MPACT face of a record's face: of a brick, or of a tetrahedron
  // after "alltets" (by the tetrahedron's faces of core/faces: 1-2-3,
  // 1-2-4, 2-3-4, 1-3-4 its local faces 0, 1, 3, 2).
  static constexpr hxint brickface[6] = {4, 0, 2, 1, 3, 5};
  static constexpr hxint tetface[4] = {0, 1, 3, 2};
  struct Press {
    hxint curve;
    std::int64_t value;
    std::vector<hxint> codes;
  };
  std::vector<Press> defs;
  hxint noface = 0;  // the pressures on no face of their element's record
  const hxint recs = quadratic ? mesh.counts.face8recs : mesh.counts.face4recs;
  hxint f[26] = {};
  for (hxint r = 1; r <= recs; ++r) {
    hxint curve = 0, value = 0, brick = 0, face = 0;
    if (quadratic) {
      mesh.face8(r, f);
      if (f[Fc8w::kind] != fc4pressure) continue;
      curve = f[Fcpressw::curve8], value = f[Fcpressw::value8], brick = f[Fc8w::brick], face = f[Fc8w::brick + 1];
    } else {
      mesh.face4(r, f);
      if (f[Fc4w::mat] != fc4pressure) continue;
      curve = f[Fcpressw::curve4], value = f[Fcpressw::value4], brick = f[Fc4w::brick], face = f[Fc4w::brick + 1];
    }
    const hxint g = d.cm.globalof(kind, brick);
    const Cosimtype type = g < 1 ? Cosimtype::none : mptype(d.cm.elem(g), Mpmode::mpact);
    if (type == Cosimtype::none) continue;
    hxint local = -1;
    if (mesh.alltets) {
      local = face >= 1 && face <= 4 ? tetface[face - 1] : -1;
    } else if (type == Cosimtype::tetra4 || type == Cosimtype::tetra10) {
      // A collapsed brick written as a tetrahedron: the face of its record
      // whose corners are the face's, numbered as the faces of "alltets".
      hxint n[27] = {};
      (void)d.cm.asrecord(g, type, n);
      const hxint c[4] = {n[0], type == Cosimtype::tetra4 ? n[1] : n[2], type == Cosimtype::tetra4 ? n[2] : n[5],
                          type == Cosimtype::tetra4 ? n[3] : n[9]};
      hxint at[4];
      // (A triangle's fourth corner, 0, its third again.)
      for (int q = 0; q < 4; ++q) at[q] = f[Fc4w::nodes + q] > 0 ? d.cm.newnum(f[Fc4w::nodes + q]) : q > 0 ? at[q - 1] : 0;
      const int t = solidfaceof(Solid::tetra, c, at);
      local = t >= 1 ? tetface[t - 1] : -1;
    } else {
      local = face >= 1 && face <= 6 ? brickface[face - 1] : -1;
    }
    if (local < 0) {
      ++noface;
      continue;
    }
    // The pressure pushes into the brick where positive: the model's
    // direction by the face's corners.
    if (pressuresign(mesh, f, brick, quadratic) < 0)
      value = std::bit_cast<hxint>(signedpressure(std::bit_cast<double>(value), -1));
    auto it = std::find_if(defs.begin(), defs.end(), [&](const Press& p) { return p.curve == curve && p.value == value; });
    if (it == defs.end()) it = defs.insert(defs.end(), Press{curve, value, {}});
    it->codes.push_back(6 * (g - 1) + local);
  }
  if (noface > 0)
    putmsgtext(" warning - " + counted(noface, "pressure face", "pressure faces") +
               " on no face of the element the MPACT deck writes left out");
  const int gw = digits(static_cast<hxint>(d.model.faceelems.size()));
  const int ew = digits(d.cm.base(kind) + (quadratic ? mesh.counts.nbrick20 : mesh.counts.nbrick8));
  const hxint w = std::min<hxint>(gensettings().ndigits + 7, 20);
  for (Press& p : defs) {
    std::sort(p.codes.begin(), p.codes.end());
    p.codes.erase(std::unique(p.codes.begin(), p.codes.end()), p.codes.end());
    auto marked = [&](hxint code) { return std::binary_search(p.codes.begin(), p.codes.end(), code); };
    const std::string values = realfield(w, -std::bit_cast<double>(p.value));
    std::vector<hxint> covered;
    {
      Geometry g(d.dat, "BC_Geometry " + num(d.bc), " ", 88);
      for (const Topoentity& e : d.model.faceelems) {
        if (e.items.empty() || !std::all_of(e.items.begin(), e.items.end(), marked)) continue;
        g.add(" 7 " + fmti(e.id, gw));
        covered.insert(covered.end(), e.items.begin(), e.items.end());
      }
      if (g.any()) section(d, g, "BC_Pressure", "", values, p.curve);
    }
    std::sort(covered.begin(), covered.end());
    Geometry g(d.dat, "BC_Geometry " + num(d.bc) + " ", " ", 88);
    for (const hxint code : p.codes)
      if (!std::binary_search(covered.begin(), covered.end(), code))
        g.add("1 " + fmti(code / 6 + 1, ew) + " " + std::to_string(code % 6) + " ");
    if (g.any()) section(d, g, "BC_Pressure", "", values, p.curve);
  }
}

}  // namespace hx
