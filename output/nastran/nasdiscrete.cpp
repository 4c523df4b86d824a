// The NASTRAN point masses and springs: see nasdiscrete.h.
#include "output/nastran/nasdiscrete.h"

#include <cmath>
#include <cstring>
#include <string>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/nastran/nascard.h"
#include "output/symmtab.h"
#include "output/writersvc.h"

namespace hx {

namespace {

constexpr double axistol = 1.110223e-13;

// A line of fields of 8 columns after the card's name.
struct Line8 {
  char buf[80];
  char* p;
  const char* card;
  explicit Line8(const char* name) : card(name) {
    std::memset(buf, ' ', 8);
    std::memcpy(buf, name, std::strlen(name));
    p = buf + 8;
  }
  void i8(hxint v) { p = nasint(p, v, 8); }
  void blank() {
    std::memset(p, ' ', 8);
    p += 8;
  }
  void r8(double v) {
    if (ansunsetlike(v)) {
      std::memset(p, ' ', 8);
    } else {
      nasreal(p, 8, v, card);
    }
    p += 8;
  }
  static bool ansunsetlike(double v) { return v == unsetreal; }
  void put() { deckput(std::string_view(buf, static_cast<std::size_t>(p - buf))); }
};

// The local axes of the node's symmetry direction as global axes: ax[i]
// the global axis local axis i is parallel to (0 none); false when the
// node lies on no symmetry plane (the global axes).
bool localaxes(const Mergedmesh& mesh, hxint slot, hxint ax[3]) {
  const hxint k = nodesymmdir(mesh.nodes.x(slot), mesh.nodes.y(slot), mesh.nodes.z(slot));
  if (k <= 0) {
    for (int i = 0; i < 3; ++i) ax[i] = i + 1;
    return false;
  }
  double r[9];
  symmdirsys(k, r);
  for (int i = 0; i < 3; ++i) ax[i] = axisof(r[3 * i], r[3 * i + 1], r[3 * i + 2]);
  return true;
}


}  // namespace

hxint axisof(double a, double b, double c) {
  const double t = axistol;
  if (std::fabs(a) < t && std::fabs(b) < t) return std::fabs(c) >= t ? 3 : 0;
  if (std::fabs(a) < t) return std::fabs(c) < t ? 2 : 0;
  return std::fabs(b) < t && std::fabs(c) < t ? 1 : 0;
}

void nastmass(Nasdeck& d) {
  const Mergedmesh& mesh = deckmesh();
  Warnlimit w;
  for (const std::span<const std::int64_t> list : {mesh.masses, mesh.masspoints}) {
    const hxint n = listrecords(list, Mergedmesh::masswords);
    for (hxint q = 1; q <= n; ++q) {
      const hxint slot = static_cast<hxint>(listword(list, Mergedmesh::masswords, q, 1));
      if (slot <= 0) continue;
      const hxint out = mesh.nodes.merged(slot);
      if (out <= 0) continue;
      const double mass = listreal(list, Mergedmesh::masswords, q, 2);
      hxint e[6];
      octunpack6(e, static_cast<hxint>(listword(list, Mergedmesh::masswords, q, 8)));
      // The mass on the translations, the inertias about the axes (given,
      // else 0: no card) on the rotations; on the freedoms its node holds
      // too, where it is still the model's mass (its weight, its total).
      auto card = [&](hxint j) {
        const double value = j <= 3 ? mass : listreal(list, Mergedmesh::masswords, q, j - 1);
        if (!(value > 0.0)) return;
        Line8 l("CMASS2");
        l.i8(idoffsets.bricks + ++d.elements);
        l.r8(value);
        l.i8(out + idoffsets.nodes);
        l.i8(j);
        l.put();
      };
      hxint ax[3];
      if (!localaxes(mesh, slot, ax)) {
        for (hxint j = 1; j <= 6; ++j)
          if (e[j - 1] == 0) card(j);
        continue;
      }
      bool incompatible = false;
      for (int i = 0; i < 3; ++i) incompatible |= ax[i] == 0 && (e[i] == 0 || e[i + 3] == 0);
      if (incompatible) {
        w.warn(" warning - point mass node " + msgi(out, 6) + " incompatible with symmetry planes");
        continue;
      }
      for (int i = 0; i < 3; ++i) {
        if (ax[i] < 1) continue;
        if (e[i] == 0) card(ax[i]);
        if (e[i + 3] == 0) card(ax[i] + 3);
      }
    }
  }
  w.close(" warning - there were " + msgi(w.count(), 6) + " warnings when writing point masses");
}

void nastsprings(Nasdeck& d) {
  const Mergedmesh& mesh = deckmesh();
  const hxint propbase = d.props;
  const std::string code(d.codename);
  const hxint ndefs = listrecords(mesh.springdefs, Mergedmesh::springdefwords);
  Warnlimit w;
  auto defword = [&](hxint j, hxint k) { return listword(mesh.springdefs, Mergedmesh::springdefwords, j, k); };
  auto defreal = [&](hxint j, hxint k) { return listreal(mesh.springdefs, Mergedmesh::springdefwords, j, k); };
  auto goodkind = [](hxint k) { return k == 1 || k == 2 || k == 3 || k == 7 || k == 10; };
  // One element between two nodes of given freedom flags; the messages by
  // what names it.
  struct Who {
    hxint surface, element, spring;
  };
  // The PELAS values of definition j (K, GE and S; unset where its kind
  // gives none).
  struct Pelas {
    double k = unsetreal, ge = unsetreal, s = unsetreal;
  };
  auto pelasof = [&](hxint j) {
    Pelas v;
    switch (static_cast<hxint>(defword(j, Spdw::kind))) {
      case 1:
      case 3: v.k = defreal(j, 2); break;
      case 2: v.ge = defreal(j, 2); break;
      case 7:
        v.k = defreal(j, 2);
        v.ge = defreal(j, 3);
        break;
      case 10:
        v.k = defreal(j, 2);
        v.ge = defreal(j, 3);
        v.s = defreal(j, 4);
        break;
      default: break;
    }
    return v;
  };
  // One element between two nodes of given freedom flags, its force scaled
  // by scale: a scalar spring of the definition's property (CELAS1), or
  // where the scale is neither 1 nor 0 (none given) one of its own
  // stiffness, the property's times the scale (CELAS2); the messages by what
  // names it. A spring of one node (n2 0) is grounded: its second grid and
  // component are blank.
  auto element = [&](hxint pid, const Pelas& prop, double scale, hxint n1, hxint f1code, hxint n2, hxint f2code,
                     Who who, auto&& propcheck) {
    const hxint slots[2] = {n1, n2};
    const bool grounded = n2 == 0;
    hxint f[2][6], ax[2][3] = {};
    octunpack6(f[0], f1code);
    octunpack6(f[1], f2code);
    // A spring of a region pair given no freedom takes all six ("spdp").
    const bool allsix = who.spring == 0 && f1code == 0 && f2code == 0;
    for (int e = 0; e < (grounded ? 1 : 2); ++e) {
      for (hxint& v : f[e]) v = allsix || v != 0 ? 1 : 0;
      const bool local = localaxes(mesh, slots[e], ax[e]);
      bool bad = false;
      for (int i = 0; local && i < 3; ++i) bad |= ax[e][i] == 0 && (f[e][i] == 1 || f[e][i + 3] == 1);
      if (bad) {
        if (who.spring > 0)
          w.warn(" warning - spring " + msgi(who.spring, 6) + ", node " + msgi(slots[e], 6) +
                " incompatible with symmetry planes");
        else
          w.warn(" warning - surface " + msgi(who.surface, 6) + " spring " + msgi(who.element, 6) + " node " +
                msgi(slots[e], 6) + " incompatible with sym plane");
        return;
      }
    }
    const hxint out1 = mesh.nodes.merged(n1) + idoffsets.nodes, out2 = grounded ? 0 : mesh.nodes.merged(n2) + idoffsets.nodes;
    // A scale of 0 is none given (a spring read from a deck), as the
    // keyword deck's S field takes it.
    const bool own = scale != 1.0 && scale != 0.0 && prop.k != unsetreal;
    auto celas = [&](hxint c1, hxint c2) {
      Line8 l(own ? "CELAS2" : "CELAS1");
      l.i8(idoffsets.bricks + ++d.elements);
      if (own) l.r8(prop.k * scale);
      else l.i8(pid);
      l.i8(out1);
      l.i8(c1);
      if (grounded) {
        l.blank();
        l.blank();
      } else {
        l.i8(out2);
        l.i8(c2);
      }
      if (own) {
        l.r8(prop.ge);
        l.r8(prop.s);
      }
      l.put();
    };
    hxint sum[2] = {0, 0};
    for (int e = 0; e < 2; ++e)
      for (const hxint v : f[e]) sum[e] += v;
    if (grounded) {
      // One spring a freedom of its node.
      propcheck();
      for (int j = 0; j < 6; ++j)
        if (f[0][j] == 1) celas(j + 1, 0);
      return;
    }
    if (sum[0] == 1 && sum[1] == 1) {
      propcheck();
      hxint c[2] = {0, 0};
      for (int e = 0; e < 2; ++e)
        for (int j = 0; j < 6; ++j)
          if (f[e][j] == 1) c[e] = j + 1;
      celas(c[0], c[1]);
      return;
    }
    // The inverse maps: the local axis parallel to each global axis.
    hxint inv[2][4] = {};
    for (int e = 0; e < 2; ++e)
      for (int i = 0; i < 3; ++i)
        if (ax[e][i] >= 1) inv[e][ax[e][i]] = i + 1;
    for (int g = 1; g <= 3; ++g) {
      const hxint l = inv[0][g];
      if (l >= 1 && f[0][l - 1] != f[1][l - 1]) {
        if (who.spring > 0)
          w.warn(" warning - numbered spring " + msgi(who.spring, 6) + " incompatible conditions for " +
                code);
        else
          w.warn(" warning - surface:" + msgi(who.surface, 6) + ", spring:" + msgi(who.element, 6) +
                " incompatible conditions for " + code);
        return;
      }
    }
    propcheck();
    for (int g = 1; g <= 6; ++g) {
      const int a = g <= 3 ? g : g - 3, off = g <= 3 ? 0 : 3;
      if (inv[0][a] < 1 || inv[1][a] < 1) continue;
      const hxint l1 = inv[0][a] + off, l2 = inv[1][a] + off;
      if (f[0][l1 - 1] == 1 && f[1][l2 - 1] == 1) celas(l1, l2);
    }
  };
  for (hxint j = 1; j <= ndefs; ++j) {
    if (!goodkind(static_cast<hxint>(defword(j, Spdw::kind))))
      w.warn(propbase + j, "spring surfaces", " warning - spring surface " + msgi(propbase + j, 6) + " incorrect for " + code);
    const Pelas prop = pelasof(j);
    Line8 l("PELAS");
    l.i8(propbase + j);
    // K has no default (a definition without a stiffness has none); a blank
    // GE or S is 0.
    l.r8(prop.k == unsetreal ? 0.0 : prop.k);
    l.r8(prop.ge);
    l.r8(prop.s);
    l.put();
    const hxint count = static_cast<hxint>(defword(j, Spdw::count)), first = static_cast<hxint>(defword(j, Spdw::before));
    for (hxint e = first + 1; e <= first + count; ++e) {
      auto ew = [&](hxint k2) { return static_cast<hxint>(listword(mesh.springelems, Mergedmesh::springelemwords, e, k2)); };
      const hxint n1 = ew(1), n2 = ew(3);
      if (n1 <= 0 || n2 <= 0) continue;
      element(propbase + j, prop, listreal(mesh.springelems, Mergedmesh::springelemwords, e, Spdelemw::scale), n1, ew(6), n2,
              ew(7), Who{j, e, 0}, [] {});
    }
  }
  const hxint nsprings = listrecords(mesh.springs, Mergedmesh::springwords);
  for (hxint s = 1; s <= nsprings; ++s) {
    auto sw = [&](hxint k2) { return static_cast<hxint>(listword(mesh.springs, Mergedmesh::springwords, s, k2)); };
    hxint ends[2] = {0, 0}, codes[2] = {sw(3), sw(6)};
    bool skip = false;
    for (int e = 0; e < 2; ++e) {
      const hxint kind = sw(1 + 3 * e), ref = sw(2 + 3 * e);
      if (kind <= 0 && ref <= 0) continue;  // a grounded end
      if (kind <= 0 || ref <= 0) skip = true;
      ends[e] = kind == 2 ? static_cast<hxint>(listword(mesh.masspoints, Mergedmesh::masswords, ref, 1)) : ref;
      if (ends[e] <= 0) skip = true;
    }
    // A spring grounded at its first end is written grounded at its second.
    if (ends[0] == 0) {
      std::swap(ends[0], ends[1]);
      std::swap(codes[0], codes[1]);
    }
    if (skip || ends[0] <= 0) continue;
    const hxint def = sw(7);
    auto propcheck = [&] {
      if (def >= 1 && def <= ndefs) {
        if (!goodkind(static_cast<hxint>(defword(def, Spdw::kind))))
          w.warn(def, "springs", " warning - spring " + msgi(def, 6) + " has incorrect properties for " + code);
      } else {
        w.warn(def, "springs", " warning - spring " + msgi(def, 6) + " has no properties");
      }
    };
    const Pelas prop = def >= 1 && def <= ndefs ? pelasof(def) : Pelas{};
    element(propbase + def, prop, listreal(mesh.springs, Mergedmesh::springwords, s, 8), ends[0], codes[0], ends[1],
            codes[1], Who{0, 0, s}, propcheck);
  }
  w.close(" warning - there were " + msgi(w.count(), 6) + " warnings when writing springs");
}

}  // namespace hx
