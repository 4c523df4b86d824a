// The STL file: see stl.h.
#include "output/surface/stl.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/numfield.h"
#include "core/runmode.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/picstate.h"
#include "output/deckcheck.h"
#include "output/outfiles.h"
#include "input/warnlimit.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

namespace {

constexpr std::int64_t low28 = (std::int64_t{1} << 28) - 1;

struct Pt {
  double x, y, z;
};

Pt operator-(const Pt& a, const Pt& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// The facets of one call: the file, its form, the shift of the "3D Print"
// forms, the facets written and the warnings.
class Stlout {
 public:
  Stlout(bool binary, std::string name) : binary_(binary), name_(std::move(name)) {}
  Pt shift{0.0, 0.0, 0.0};
  Warnlimit warns;
  hxint facets = 0;

  // Whether the binary file can hold the vertex p (shifted), which is node
  // (or the centre of polygon r when node is 0): a coordinate beyond the
  // 4-byte range would be written as infinity. The first that cannot is
  // kept for the refusal, and the file is not written.
  bool holds(const Pt& p, hxint node, hxint r) {
    if (!binary_) return true;
    if (!refusal_.empty()) return false;
    const double v[3] = {p.x, p.y, p.z};
    for (int a = 0; a < 3; ++a) {
      if (floatholds(v[a])) continue;
      refusal_ = floatpast(a, v[a], node > 0 ? "node " + std::to_string(node) : "the centre of polygon " + std::to_string(r));
      return false;
    }
    return true;
  }

  // The ASCII file begins at once, the binary one with its first facet.
  void asciibegin(const std::string& solid) {
    file_.open(name_, Outsaid::quiet);
    file_.line("solid " + solid);
  }
  void facet(const Pt& n, const Pt& a, const Pt& b, const Pt& c) {
    ++facets;
    if (binary_) {
      if (!file_.isopen()) binbegin();
      char* p = file_.deck().room(50);
      const float v[12] = {static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z),
                           static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(a.z),
                           static_cast<float>(b.x), static_cast<float>(b.y), static_cast<float>(b.z),
                           static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.z)};
      for (int k = 0; k < 12; ++k) {
        const auto u = std::bit_cast<std::uint32_t>(v[k]);
        for (int b8 = 0; b8 < 4; ++b8) *p++ = static_cast<char>((u >> (8 * b8)) & 0xffu);
      }
      *p++ = 0;
      *p++ = 0;
      file_.deck().done(p);
      return;
    }
    Deck& d = file_.deck();
    // Five lines of at most 64 bytes.
    char* p = d.room(320);
    p = put(p, "facet normal", n);
    p = put(p, "  outer loop\n");
    p = put(p, "    vertex", a);
    p = put(p, "    vertex", b);
    p = put(p, "    vertex", c);
    p = put(p, "  endloop\nendfacet\n");
    d.done(p);
  }
  // The end of the file; the binary file's count goes in last, as the
  // facets written.
  // False when the file is refused.
  bool end(const std::string& solid) {
    if (!refusal_.empty()) {
      if (file_.isopen()) file_.drop();
      putmsgtext(" error - " + refusal_ + " does not fit a 4-byte real: no STL file is written");
      setdeckfailed(1);
      return false;
    }
    if (!binary_) {
      file_.line("endsolid " + solid);
      file_.close();
      return true;
    }
    if (!file_.isopen()) {
      putmsgtext(" warning - no STL file written: no facet to write");
      countdecks(-1);
      return true;
    }
    unsigned char count[4];
    const auto c = static_cast<std::uint32_t>(facets);
    for (int k = 0; k < 4; ++k) count[k] = static_cast<unsigned char>((c >> (8 * k)) & 0xffu);
    file_.patch(80, count, 4);
    file_.close();
    return true;
  }

 private:
  // The 80-byte header: the run title's first 72 characters and 8 blanks;
  // a header that would begin with "solid" (which readers take for an
  // ASCII file's first word) begins with "Hexmaker" instead of ending in
  // the blanks.
  void binbegin() {
    file_.open(name_, Outsaid::quiet);
    std::string h(titles.output, 72);
    std::string lead = h.substr(0, 5);
    for (char& ch : lead) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    h = lead == "solid" ? "Hexmaker" + h : h + std::string(8, ' ');
    file_.text(h);
    file_.int4(0);
  }
  static char* put(char* p, const char* text) {
    const std::size_t n = std::strlen(text);
    std::memcpy(p, text, n);
    return p + n;
  }
  static char* put(char* p, const char* lead, const Pt& v) {
    p = put(p, lead);
    for (const double c : {v.x, v.y, v.z}) {
      *p++ = ' ';
      realfmt16(p, c);
      p += freeexponent(p, 16);
    }
    *p++ = '\n';
    return p;
  }
  bool binary_;
  std::string name_;
  Outfile file_;
  std::string refusal_;
};

// The solid's name in the ASCII file: the run title's first 16 characters
// cut at the first blank, "Hexmaker" when that leaves nothing.
std::string solidname() {
  std::string s(titles.output, 16);
  const std::size_t blank = s.find(' ');
  if (blank != std::string::npos) s.replace(blank, std::string::npos, 16 - blank, ' ');
  if (s.find_first_not_of(' ') == std::string::npos) s = "Hexmaker        ";
  return s;
}

Pt cross(const Pt& a, const Pt& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// An edge scaled by the power of two that brings its largest component
// near 1, so that the product of two edges of a triangle 1e10 by 1e300
// (or 1e-200 by 1e-200) neither overflows to NaN nor underflows to no
// normal; a power of two leaves every bit of the normal of a usual
// triangle as it was. 0 for an edge of no length.
Pt unitscaled(const Pt& e) {
  const double m = std::max({std::fabs(e.x), std::fabs(e.y), std::fabs(e.z)});
  if (!(m > 0.0) || !std::isfinite(m)) return {0.0, 0.0, 0.0};
  const int p = -std::ilogb(m);
  return {std::ldexp(e.x, p), std::ldexp(e.y, p), std::ldexp(e.z, p)};
}

// The facet of the triangle (a, b, c) with the normal (c - b) x (a - b),
// made of the edges scaled first; false for a flat one (no normal).
bool tri(Stlout& out, const Pt& a, const Pt& b, const Pt& c) {
  // The product scaled again: two edges of one direction but for 1e-200
  // give a normal whose squares would underflow.
  const Pt n = unitscaled(cross(unitscaled(c - b), unitscaled(a - b)));
  const double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  if (!(len > 0.0)) return false;
  out.facet({n.x / len, n.y / len, n.z / len}, a, b, c);
  return true;
}

// The polygons of one list as the writer reads them.
class Polys {
 public:
  Polys(const Mergedmesh& mesh, bool second) : mesh_(mesh), p_(mesh.flow.polys), second_(second) {}
  hxint count() const { return second_ ? p_.qshells : p_.shells; }
  // Whether polygon r is shown: its kind switched on, its part and its
  // material shown.
  bool selected(hxint r) const {
    hxint part = 0, mat = 0;
    if (second_) {
      if (!p_.classes[r <= p_.qfaces ? 5 : 4]) return false;
      const std::int64_t w = p_.word11(r, 10);
      mat = w & 4095;
      part = (w >> 12) & 4095;
    } else {
      if (!p_.classes[r <= p_.faces ? 2 : 1]) return false;
      const std::int64_t w = p_.word6(r, 5);
      mat = w & low28;
      part = (w >> 28) & low28;
    }
    return p_.shown(part) && mesh_.mats.header(mat, Matint::display) != 0;
  }
  // The node that stands for node index i: the first of its merged number.
  hxint rep(hxint i) const {
    const hxint f = mesh_.nodes.first(mesh_.nodes.merged(i));
    return f > 0 ? f : i;
  }
  Pt at(hxint node) const { return {mesh_.nodes.x(node), mesh_.nodes.y(node), mesh_.nodes.z(node)}; }
  // The representatives of polygon r's nodes (4 or 8) in record order,
  // and its distinct ones in the order of first appearance.
  int nodes(hxint r, hxint* all, hxint* distinct) const {
    const int k = second_ ? 8 : 4;
    int n = 0;
    for (int q = 0; q < k; ++q) {
      all[q] = rep(second_ ? p_.word11(r, q + 1) : p_.word6(r, q + 1));
      bool seen = false;
      for (int t = 0; t < n; ++t) seen |= distinct[t] == all[q];
      if (!seen) distinct[n++] = all[q];
    }
    return n;
  }
  hxint centre(hxint r) const { return rep(p_.word11(r, 9)); }

 private:
  const Mergedmesh& mesh_;
  const Mergedpolys& p_;
  bool second_;
};

// The quadratic centre of the distinct nodes of a second-order face, one
// coordinate: the mid-side nodes weighed against the corners.
double quadcentre(const double* q, int n) {
  if (n == 6) return (4.0 * (q[1] + q[3] + q[5]) - (q[0] + q[2] + q[4])) / 9.0;
  if (n == 8) return (q[1] + q[3] + q[5] + q[7]) / 2.0 - (q[0] + q[2] + q[4] + q[6]) / 4.0;
  double s = 0.0;
  for (int k = 0; k < n; ++k) s += q[k];
  return n > 0 ? s / n : 0.0;
}

void degenerate(Stlout& out, bool second, hxint r) {
  if (out.warns.take())
    out.warns.say(std::string(second ? " warning - quadratic polygon " : " warning - linear polygon ") + msgi(r, 8) +
               " portion degenerate and ignored");
}

}  // namespace

void wrtstl(const Mergedmesh& mesh, Deck&) {
  const hxint mode = codenum(parmget(parm::outcode)) - 60;
  const bool binary = mode == 2 || mode == 4;
  const bool print3d = mode == 1 || mode == 2;
  const std::string name = sidename(".stl");
  putmsgtext(std::string(binary ? " creating Binary STL " : " creating ASCII STL ") +
             (print3d ? "3D Print file " : "surface file ") + name);
  // The binary file's 4-byte reals keep some seven figures, the text file's
  // 16 columns at least seven.
  if (binary)
    deckfloats("the 4-byte reals of the STL file change by more than a tenth: the model lies too far from the origin for its size or is too small for them");
  else
    deckfigures(7, fieldreadback<realfmt16, 16>,
                "the 16 columns of the STL vertices change by more than a tenth: the model lies too far from the origin for its size");
  const bool second = mesh.flow.polys.shells <= 0;
  const Polys polys(mesh, second);
  const bool kind3 = mesh.elemkind == 3;
  const hxint count = polys.count();

  // Pass 1: the keys of the polygons shown (their mean height), and the
  // least coordinates of their nodes for the "3D Print" forms.
  // A linear polygon's nodes and corners are kept from this pass for the
  // next, which takes the polygons in another order: its lookups would
  // each wait on memory.
  struct Key {
    double z;
    hxint r;
    std::size_t held;  // its entry of the kept corners (linear polygons)
    bool operator<(const Key& o) const { return z < o.z || (z == o.z && r < o.r); }
  };
  struct Corners {
    hxint all[4];
    Pt p[4];
  };
  std::vector<Key> keys;
  std::vector<Corners> held;
  keys.reserve(static_cast<std::size_t>(std::max<hxint>(count, 0)));
  if (!second) held.reserve(keys.capacity());
  Pt lo{3.16e18, 3.16e18, 3.16e18};
  auto least = [&](hxint node) {
    const Pt p = polys.at(node);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
  };
  hxint all[8], distinct[8];
  for (hxint r = 1; r <= count; ++r) {
    if (!polys.selected(r)) continue;
    const int n = polys.nodes(r, all, distinct);
    double z[8];
    for (int k = 0; k < n; ++k) z[k] = polys.at(distinct[k]).z;
    double key = 0.0;
    if (second && kind3) {
      key = polys.at(polys.centre(r)).z;
      if (print3d) least(polys.centre(r));
    } else if (second) {
      key = quadcentre(z, n);
    } else {
      for (int k = 0; k < n; ++k) key += z[k];
      key /= n;
    }
    if (print3d)
      for (int k = 0; k < n; ++k) least(distinct[k]);
    keys.push_back({key, r, held.size()});
    if (!second) {
      Corners c;
      for (int q = 0; q < 4; ++q) {
        c.all[q] = all[q];
        c.p[q] = polys.at(all[q]);
      }
      held.push_back(c);
    }
  }
  // Lowest first; among equal heights the order of the list.
  std::sort(keys.begin(), keys.end());

  Stlout out(binary, name);
  if (print3d && !keys.empty()) out.shift = lo;
  const std::string solid = solidname();
  if (!binary) out.asciibegin(solid);
  // Pass 2: the facets, polygon by polygon.
  for (const Key& k : keys) {
    const hxint r = k.r;
    if (!second) {
      const Corners& c = held[k.held];
      for (int q = 0; q < 4; ++q) all[q] = c.all[q];
      int n = 0;
      for (int q = 0; q < 4; ++q) {
        bool seen = false;
        for (int t = 0; t < q; ++t) seen |= all[t] == all[q];
        n += seen ? 0 : 1;
      }
      Pt p[4];
      bool held4 = true;
      for (int q = 0; q < 4; ++q) {
        p[q] = c.p[q] - out.shift;
        held4 = held4 && out.holds(p[q], mesh.nodes.merged(all[q]), r);
      }
      if (!held4) break;
      if (n < 3) {
        degenerate(out, false, r);
        continue;
      }
      if (n == 3) {
        // A triangle whose repeated corner stands anywhere but last: the
        // triangle of its three corners in their order round the face (a
        // face whose opposite corners are one node is no triangle).
        int at = -1;
        for (int q = 0; q < 4; ++q)
          if (all[q] == all[(q + 1) % 4]) at = q;
        if (at < 0) {
          degenerate(out, false, r);
          continue;
        }
        Pt t[3];
        for (int q = 0; q < 3; ++q) t[q] = p[(at + 1 + q) % 4];
        if (!tri(out, t[0], t[1], t[2])) degenerate(out, false, r);
        continue;
      }
      if (!tri(out, p[0], p[1], p[2])) degenerate(out, false, r);
      if (!tri(out, p[2], p[3], p[0])) degenerate(out, false, r);
      continue;
    }
    const int n = polys.nodes(r, all, distinct);
    Pt q[8];
    bool held8 = true;
    for (int t = 0; t < n; ++t) {
      q[t] = polys.at(distinct[t]) - out.shift;
      held8 = held8 && out.holds(q[t], mesh.nodes.merged(distinct[t]), r);
    }
    if (!held8) break;
    Pt m{};
    if (n != 6 && n != 8) {
      degenerate(out, true, r);
      continue;
    }
    if (kind3) {
      m = polys.at(polys.centre(r)) - out.shift;
    } else {
      double cx[8], cy[8], cz[8];
      for (int t = 0; t < n; ++t) {
        cx[t] = q[t].x;
        cy[t] = q[t].y;
        cz[t] = q[t].z;
      }
      m = {quadcentre(cx, n), quadcentre(cy, n), quadcentre(cz, n)};
    }
    if (!out.holds(m, kind3 ? mesh.nodes.merged(polys.centre(r)) : 0, r)) break;
    for (int j = 0; j < n; ++j) {
      const Pt& a = q[j];
      const Pt& b = q[(j + 1) % n];
      // The triangle (a, b, m), its normal (m - b) x (a - b).
      if (!tri(out, a, b, m)) degenerate(out, true, r);
    }
  }
  if (!out.end(solid)) return;
  if (out.warns.count() >= 1)
    out.warns.say(" warning - there were " + msgi(out.warns.count(), 6) + " warnings when writing STL file" +
                  out.warns.notprinted());
}

}  // namespace hx
