// The ANSYS springs and point masses: see ansdiscrete.h.
#include "output/ansys/ansdiscrete.h"

#include <algorithm>
#include <bit>
#include <span>
#include <string>

#include "analysis/materials/mattable.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/springends.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// "R," with the set number in five columns (all its digits past them: a
// free-format field) and the values in the 11-column exponent field.
void rcard(hxint set, const double* v, int count) {
  std::string line = " R,";
  intcol(line, set, 5);
  for (int i = 0; i < count; ++i) line += "," + ansreal(v[i], 11, 4);
  deckput(line);
}

// The material's element-type number for a discrete element, 0 when it has
// none (its elements are skipped and counted).
hxint discretetype(const Ansdeck& d, hxint g) { return g >= 1 && g <= d.mesh.mats.count ? std::max<hxint>(d.typeof(g), 0) : 0; }

struct Springpass {
  Ansdeck& d;
  int pass;
  hxint mat, type;
  Warnlimit& warnings;
  bool typed = false;
  void report(const std::string& text) { warnings.warn(text); }
  // TYPE before the first element of the pass.
  void typecard() {
    if (typed) return;
    typed = true;
    deckput("    TYPE," + ansfield(type, 8, "the ITYPE field", "the TYPE commands"));
    d.lasttype = type;
  }
  void realset(double stiffness, double damping) {
    const hxint s = d.nexttype();
    const double v[3] = {stiffness, damping, 0.0};
    rcard(s, v, 3);
    deckput("    REAL," + ansfield(s, 8, "the NSET field", "the REAL commands"));
  }
  void element(hxint record, hxint a, hxint b) {
    // A spring written in both passes keeps its first element number.
    const Spreadarray<hxint>& w = d.written[static_cast<int>(Anskind::spring)];
    const bool seen = record >= 1 && record <= static_cast<hxint>(w.size()) && w[static_cast<std::size_t>(record - 1)] != 0;
    const hxint number = d.addelement(Anskind::spring, seen ? 0 : record);
    deckput("    EN," + ansfield(number, 8, "the IEL field", "the EN commands") + "," + ansfield(a + idoffsets.nodes, 8, "a node field", "the EN commands") + "," + ansfield(b + idoffsets.nodes, 8, "a node field", "the EN commands"));
  }
};

// The force scale of a spring: a scale of 0 is none given (a spring read
// from a deck), 1.
double forcescale(double scale) { return scale == 0.0 ? 1.0 : scale; }

// The stiffness and damping of a spring surface of kind 1, 2, 3 or 7;
// false for any other kind.
bool surfacevalues(const Mergedmesh& mesh, hxint k, double& stiffness, double& damping) {
  const hxint kind = listword(mesh.springdefs, Mergedmesh::springdefwords, k, Spdw::kind);
  const double p1 = listreal(mesh.springdefs, Mergedmesh::springdefwords, k, Spdw::params);
  const double p2 = listreal(mesh.springdefs, Mergedmesh::springdefwords, k, Spdw::params + 1);
  stiffness = damping = 0.0;
  if (kind == 1 || kind == 3) stiffness = p1;
  else if (kind == 2) damping = p1;
  else if (kind == 7) stiffness = p1, damping = p2;
  else return false;
  return true;
}

// The passes of the springs: the translational spring material's, the
// torsional one's, then one for each freedom.
constexpr int springpasses = 2 + 6;

// The spring of end codes c1, c2 in pass p (1 to springpasses).
Springfit fitof(int pass, hxint c1, hxint c2) {
  hxint f1[6], f2[6];
  octunpack6(f1, c1);
  octunpack6(f2, c2);
  return springfit(pass, f1, f2);
}

// The end codes of every spring, in the order of the passes' loops: the
// surfaces' springs (both ends by their flags, the second end first, as
// the deck's element takes them), then the numbered springs.
template <class F>
void eachspringcodes(const Mergedmesh& mesh, F f) {
  const hxint listed = listrecords(mesh.springelems, Mergedmesh::springelemwords);
  for (hxint j = 1; j <= listed; ++j)
    f(listword(mesh.springelems, Mergedmesh::springelemwords, j, Spdelemw::dofs2),
      listword(mesh.springelems, Mergedmesh::springelemwords, j, Spdelemw::dofs1));
  const hxint numbered = listrecords(mesh.springs, Mergedmesh::springwords);
  for (hxint i = 1; i <= numbered; ++i) {
    auto w = [&](hxint n) { return listword(mesh.springs, Mergedmesh::springwords, i, n); };
    if (w(1) <= 0 || w(2) <= 0 || w(4) <= 0 || w(5) <= 0) continue;
    f(w(3), w(6));
  }
}

}  // namespace

Springfit springfit(int pass, const hxint f1[6], const hxint f2[6]) {
  int m1 = 0, r1 = 0, m2 = 0, r2 = 0;
  bool same = true, any = false;
  for (int j = 0; j < 6; ++j) {
    (j < 3 ? m1 : r1) += f1[j] != 0 ? 1 : 0;
    (j < 3 ? m2 : r2) += f2[j] != 0 ? 1 : 0;
    same = same && (f1[j] != 0) == (f2[j] != 0);
    any = any || f1[j] != 0;
  }
  // A spring that the element along or about the line of its nodes does
  // not take, of the same freedoms at both ends: an element of one
  // freedom for each of them.
  const bool single = same && any &&
                      (springfit(1, m1, r1, m2, r2) == Springfit::report || springfit(2, m1, r1, m2, r2) == Springfit::report);
  if (pass > 2) return single && f1[pass - 3] != 0 ? Springfit::write : Springfit::skip;
  return single ? Springfit::skip : springfit(pass, m1, r1, m2, r2);
}

Ansysspringneeds ansspringneeds(const Mergedmesh& mesh) {
  Ansysspringneeds needs;
  eachspringcodes(mesh, [&](hxint c1, hxint c2) {
    for (int pass = 1; pass <= springpasses; ++pass) {
      if (fitof(pass, c1, c2) != Springfit::write) continue;
      if (pass <= 2) needs.spring[pass - 1] = true;
      else needs.freedom[pass - 3] = true;
    }
  });
  return needs;
}

Springfit springfit(int pass, int m1, int r1, int m2, int r2) {
  if (pass == 1) {
    const bool t1 = m1 > 0 || r1 == 0, t2 = m2 > 0 || r2 == 0;
    if (t1 != t2) return Springfit::report;
    if (m1 > 0 && m2 == 0) return r2 > 0 ? Springfit::skip : m1 == 3 ? Springfit::write : Springfit::report;
    if (m1 > 0) return m1 == 3 && m2 == 3 ? Springfit::write : Springfit::report;
    if (r1 > 0) return Springfit::skip;
    if (m2 == 0) return r2 > 0 ? Springfit::skip : Springfit::write;
    return m2 == 3 ? Springfit::write : Springfit::report;
  }
  const bool s1 = m1 == 0 || r1 > 0, s2 = m2 == 0 || r2 > 0;
  if (s1 != s2) return Springfit::report;
  if ((m1 > 0 && r1 == 0) || (m2 > 0 && r2 == 0)) return Springfit::skip;
  return (r1 == 0 || r1 == 3) && (r2 == 0 || r2 == 3) ? Springfit::write : Springfit::report;
}

void ansprings(Ansdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  const hxint surfaces = listrecords(mesh.springdefs, Mergedmesh::springdefwords);
  const hxint listed = listrecords(mesh.springelems, Mergedmesh::springelemwords);
  const hxint numbered = listrecords(mesh.springs, Mergedmesh::springwords);
  if (listed + numbered <= 0) return;
  d.zerowritten(Anskind::spring, listed + numbered);
  Warnlimit warnings;
  hxint untyped = 0;
  const hxint first = d.elemcount;
  if (ansysadds.spring[0] <= 0 && ansysadds.spring[1] <= 0 &&
      std::all_of(std::begin(ansysadds.freedom), std::end(ansysadds.freedom), [](hxint g) { return g <= 0; }))
    putmsgtext(" warning - " + msgi(listed + numbered, 8) + " springs not written: the deck has no spring material");
  else
    (void)groundedleft(mesh, "ANSYS");  // a COMBIN14 joins two nodes
  hxint single = 0;
  auto material = [](int pass) { return pass <= 2 ? ansysadds.spring[pass - 1] : ansysadds.freedom[pass - 3]; };
  // A spring's faults are said once: in the first pass that runs, or the
  // first that would write it.
  int firstrun = 0;
  auto writing = [&](hxint c1, hxint c2) {
    for (int q = 1; q <= springpasses; ++q)
      if (material(q) > 0 && fitof(q, c1, c2) == Springfit::write) return q;
    return 0;
  };
  for (int pass = 1; pass <= springpasses; ++pass) {
    const hxint g = material(pass);
    if (g <= 0) continue;
    if (firstrun == 0) firstrun = pass;
    const bool once = pass == firstrun;
    const hxint type = discretetype(d, g);
    Springpass p{d, pass, g, type, warnings};
    // Spring surfaces.
    for (hxint k = 1; k <= surfaces; ++k) {
      const hxint count = listword(mesh.springdefs, Mergedmesh::springdefwords, k, Spdw::count);
      const hxint before = listword(mesh.springdefs, Mergedmesh::springdefwords, k, Spdw::before);
      if (count <= 0) continue;
      double stiffness = 0.0, damping = 0.0;
      if (!surfacevalues(mesh, k, stiffness, damping)) {
        if (once) p.warnings.warn(k, "spring surfaces", " warning - spring surface " + msgi(k, 6) + " incorrect for ANSYS");
        continue;
      }
      // A real set for each run of elements of one force scale: the
      // definition's stiffness and damping times the scale.
      double scaled = 0.0;
      bool first = true;
      for (hxint j = before + 1; j <= before + count && j >= 1 && j <= listed; ++j) {
        const hxint a = d.index(listword(mesh.springelems, Mergedmesh::springelemwords, j, Spdelemw::second));
        const hxint b = d.index(listword(mesh.springelems, Mergedmesh::springelemwords, j, Spdelemw::first));
        const hxint c1 = listword(mesh.springelems, Mergedmesh::springelemwords, j, Spdelemw::dofs2);
        const hxint c2 = listword(mesh.springelems, Mergedmesh::springelemwords, j, Spdelemw::dofs1);
        const Springfit fit = fitof(pass, c1, c2);
        if (fit == Springfit::skip) continue;
        if (fit == Springfit::report) {
          p.report(" warning - surface:" + msgi(k, 6) + ", spring:" + msgi(j - before, 6) + " incompatible conditions for ANSYS");
          continue;
        }
        if (a < 1 || b < 1) {
          // An end without a node of the deck: no element names node 0
          // (reported once, in the first pass that would write it).
          if (pass == writing(c1, c2))
            p.report(" warning - surface:" + msgi(k, 6) + ", spring:" + msgi(j - before, 6) + " incomplete");
          continue;
        }
        if (type <= 0) {
          ++untyped;
          continue;
        }
        p.typecard();
        const double scale = forcescale(listreal(mesh.springelems, Mergedmesh::springelemwords, j, Spdelemw::scale));
        if (first || scale != scaled) p.realset(stiffness * scale, damping * scale);
        first = false;
        scaled = scale;
        p.element(j, a, b);
        single += pass > 2 ? 1 : 0;
      }
    }
    // Numbered springs.
    for (hxint i = 1; i <= numbered; ++i) {
      auto w = [&](hxint n) { return listword(mesh.springs, Mergedmesh::springwords, i, n); };
      if (w(1) <= 0 || w(2) <= 0 || w(4) <= 0 || w(5) <= 0) continue;
      hxint ends[2] = {0, 0};
      for (int e = 0; e < 2; ++e) {
        const hxint kind = w(1 + 3 * e), ref = w(2 + 3 * e);
        ends[e] = kind == 2 ? listword(mesh.masspoints, Mergedmesh::masswords, ref, 1) : ref;
      }
      if (ends[0] <= 0 || ends[1] <= 0 || d.index(ends[0]) < 1 || d.index(ends[1]) < 1) {
        if (once) p.report(" warning - numbered spring " + msgi(i, 6) + " incomplete");
        continue;
      }
      const hxint k = w(7);
      double stiffness = 0.0, damping = 0.0;
      if (k < 1 || k > surfaces) {
        if (once) p.report(" warning - spring " + msgi(i, 6) + " has no properties");
        continue;
      }
      if (!surfacevalues(mesh, k, stiffness, damping)) {
        if (once) p.report(" warning - numbered spring " + msgi(i, 6) + " incorrect for ANSYS");
        continue;
      }
      const Springfit fit = fitof(pass, w(3), w(6));
      if (fit == Springfit::skip) continue;
      if (fit == Springfit::report) {
        p.report(" warning - numbered spring " + msgi(i, 6) + " incompatible conditions for ANSYS");
        continue;
      }
      if (type <= 0) {
        ++untyped;
        continue;
      }
      p.typecard();
      const double scale = forcescale(listreal(mesh.springs, Mergedmesh::springwords, i, 8));
      p.realset(stiffness * scale, damping * scale);
      p.element(listed + i, d.index(ends[0]), d.index(ends[1]));
      single += pass > 2 ? 1 : 0;
    }
  }
  warnings.close(" warning - there were " + msgi(warnings.count(), 6) + " warnings when writing springs");
  if (d.elemcount - single > first)
    putmsgtext(" warning - the ANSYS deck writes " + msgi(d.elemcount - single - first, 8) +
               " spring elements (COMBIN14) each along the line of its nodes or about it, not one a freedom");
  if (untyped > 0)
    putmsgtext(" warning - " + msgi(untyped, 8) + " spring elements without an element type not written");
}

void ansmasses(Ansdeck& d) {
  const Mergedmesh& mesh = d.mesh;
  const hxint n116 = listrecords(mesh.masses, Mergedmesh::masswords);
  const hxint n117 = listrecords(mesh.masspoints, Mergedmesh::masswords);
  if (n116 <= 0 && n117 <= 0) return;
  d.zerowritten(Anskind::mass, n116 + n117);
  const hxint g = ansysadds.pointmass;
  const hxint t = discretetype(d, g);
  bool typed = false;
  hxint untyped = 0, set = 0;
  double last[6] = {};
  for (hxint r = 1; r <= n116 + n117; ++r) {
    const std::span<const std::int64_t> list = r <= n116 ? mesh.masses : mesh.masspoints;
    const hxint q = r <= n116 ? r : r - n116;
    const hxint i = listword(list, Mergedmesh::masswords, q, 1);
    const hxint k = i > 0 ? d.index(i) : 0;
    if (k < 1) continue;
    if (t <= 0) {
      ++untyped;
      continue;
    }
    if (!typed) {
      deckput("   TYPE," + ansfield(t, 8, "the ITYPE field", "the TYPE commands"));
      d.lasttype = t;
      typed = true;
    }
    hxint own[6];
    octunpack6(own, listword(list, Mergedmesh::masswords, q, 8));
    const double mass = listreal(list, Mergedmesh::masswords, q, 2);
    const double values[6] = {mass, mass, mass, listreal(list, Mergedmesh::masswords, q, 3),
                              listreal(list, Mergedmesh::masswords, q, 4), listreal(list, Mergedmesh::masswords, q, 5)};
    double v[6];
    // A freedom the node holds takes the mass too: it is still the model's
    // mass (its weight, its total); one the mass excludes takes none.
    for (int j = 0; j < 6; ++j) v[j] = own[j] != 0 ? 0.0 : values[j];
    // Every set is defined once: a mass whose values differ from the last
    // set's takes a new one (a set redefined would give every earlier mass
    // of it the last values).
    if (set == 0 || !std::equal(v, v + 6, last)) {
      set = d.nexttype();
      std::copy(v, v + 6, last);
      rcard(set, v, 6);
      deckput("   REAL," + ansfield(set, 8, "the NSET field", "the REAL commands"));
    }
    const hxint number = d.addelement(Anskind::mass, r);
    deckput("    EN," + ansfield(number, 8, "the IEL field", "the EN commands") + "," + ansfield(k + idoffsets.nodes, 8, "a node field", "the EN commands"));
  }
  if (untyped > 0) putmsgtext(" warning - " + msgi(untyped, 8) + " point masses without an element type not written");
}

}  // namespace hx
