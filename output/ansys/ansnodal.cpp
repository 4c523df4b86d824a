// The ANSYS nodal cards: see ansnodal.h.
#include "output/ansys/ansnodal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/message.h"
#include "analysis/options/ansysopts.h"
#include "output/cardtext.h"
#include "output/curveshapes.h"
#include "output/motiondir.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// Kinds of the nodal-condition records that these cards take.
constexpr hxint kforce = 0, kdisp = 1, kvolt = 8, krot = 23, kmag = 24, kmoment = 25;

void dcard(const char* key, hxint k, const char* label, double v) {
  deckput(std::string(key) + ansfield(k + idoffsets.nodes, 8, "the NODE field", key[4] == 'F' ? "the F commands" : "the D commands") + "," + label + "," + ansreal(v, 13, 6));
}

bool rotation(const Ansdeck& d, hxint k) {
  return k >= 1 && k <= static_cast<hxint>(d.rotnodes.size()) && d.rotnodes[static_cast<std::size_t>(k - 1)] != 0;
}

// The records of the nodal-condition file in order: the record, its deck
// node and its reals at words 3 to 6.
template <class F>
void eachcondition(const Ansdeck& d, F f) {
  for (hxint r = 1; r <= d.mesh.counts.nodecondrecs; ++r) {
    hxint rec[10] = {};
    d.mesh.nodecond(r, rec);
    const hxint k = d.index(rec[Ncw::node]);
    if (k < 1) continue;
    double v[4];
    for (int i = 0; i < 4; ++i) v[i] = std::bit_cast<double>(rec[2 + i]);
    f(rec[Ncw::kind], k, v);
  }
}

}  // namespace

void ansrotnodes(Ansdeck& d) {
  d.rotnodes.assign(static_cast<std::size_t>(d.ndeck), 0);
  auto mark = [&](hxint i) {
    const hxint k = d.index(i);
    if (k >= 1) d.rotnodes[static_cast<std::size_t>(k - 1)] = 1;
  };
  const Mergedmesh& mesh = d.mesh;
  // The 8-node shells and the 3-node beams carry rotations as the 4-node
  // shells and the 2-node beams do, at every node.
  eachrotnode(mesh, mark);
  // The two nodes of every spring of the spring surfaces.
  const hxint defs = static_cast<hxint>(mesh.springdefs.size()) / Mergedmesh::springdefwords;
  const hxint listed = static_cast<hxint>(mesh.springelems.size()) / Mergedmesh::springelemwords;
  for (hxint k = 0; k < defs; ++k) {
    const std::int64_t* w = mesh.springdefs.data() + Mergedmesh::springdefwords * k;
    const hxint count = w[Spdw::count - 1], before = w[Spdw::before - 1];
    if (count < 0) continue;
    for (hxint j = std::max<hxint>(before, 0); j < before + count && j < listed; ++j) {
      const std::int64_t* e = mesh.springelems.data() + Mergedmesh::springelemwords * j;
      if (e[Spdelemw::second - 1] > 0) mark(e[Spdelemw::second - 1]);
      if (e[Spdelemw::first - 1] > 0) mark(e[Spdelemw::first - 1]);
    }
  }
  // The two ends of every numbered spring, an end at a point mass by its
  // mass's node.
  const hxint numbered = static_cast<hxint>(mesh.springs.size()) / Mergedmesh::springwords;
  const hxint points = static_cast<hxint>(mesh.masspoints.size()) / Mergedmesh::masswords;
  for (hxint i = 0; i < numbered; ++i) {
    const std::int64_t* w = mesh.springs.data() + Mergedmesh::springwords * i;
    if (w[0] <= 0 || w[3] <= 0 || w[1] < 1 || w[4] < 1) continue;
    hxint ends[2];
    for (int e = 0; e < 2; ++e) {
      const hxint ref = w[1 + 3 * e];
      ends[e] = w[3 * e] != 2 ? ref : ref <= points ? mesh.masspoints[static_cast<std::size_t>(Mergedmesh::masswords * (ref - 1))] : 0;
    }
    if (ends[0] > 0 && ends[1] > 0) {
      mark(ends[0]);
      mark(ends[1]);
    }
  }
}

void ansdisp(const Ansdeck& d) {
  static constexpr const char* labels[6] = {"UX", "UY", "UZ", "ROTX", "ROTY", "ROTZ"};
  // The fixed freedoms of every node (most have none: large chunks).
  ansnodetext(d, [&](hxint k, std::string& text, char&) {
    const hxint code = d.mesh.nodes.code(d.mesh.nodes.mergedin(d.inverse[static_cast<std::size_t>(k - 1)]));
    if (code == 0) return;
    hxint f[6];
    octunpack6(f, code);
    const int last = rotation(d, k) ? 6 : 3;
    for (int j = 0; j < last; ++j)
      if (f[j] != 0) text += "    D," + ansfield(k + idoffsets.nodes, 8, "the NODE field", "the D commands") + "," + labels[j] + ",0.0\n";
  }, hxint{1} << 16);
  // A prescribed motion: its amplitude along the unit vector of its
  // direction, on the global axes of its components, which hold the
  // freedoms across an oblique direction as well (said once); each freedom
  // of the direction at 0 where the amplitude is 0; a motion of no
  // direction left out and named.
  hxint oblique = 0;
  Motionsleft left;
  eachcondition(d, [&](hxint kind, hxint k, const double* v) {
    if (kind == kdisp) {
      double u[3];
      if (!motionunit(v, u)) {
        left.add(kind);
        return;
      }
      if ((u[0] != 0.0 ? 1 : 0) + (u[1] != 0.0 ? 1 : 0) + (u[2] != 0.0 ? 1 : 0) >= 2) ++oblique;
      for (int j = 0; j < 3; ++j)
        if (u[j] != 0.0) dcard("    D,", k, labels[j], u[j] * v[3]);
    } else if (kind == krot && rotation(d, k)) {
      for (int j = 0; j < 3; ++j)
        if (v[j] != 0.0) dcard("    D,", k, labels[3 + j], v[j]);
    }
  });
  if (oblique > 0)
    putmsgtext(" warning - the ANSYS deck gives " + std::to_string(oblique) +
               " node(s) a prescribed displacement along an oblique direction on the global axes of its components, which"
               " hold the nodes' freedoms across the direction on those axes as well");
  left.warn();
}

void ansforce(const Ansdeck& d) {
  static constexpr const char* forces[3] = {"FX", "FY", "FZ"};
  static constexpr const char* moments[3] = {"MX", "MY", "MZ"};
  eachcondition(d, [&](hxint kind, hxint k, const double* v) {
    if (kind != kforce && kind != kmoment) return;
    for (int j = 0; j < 3; ++j)
      if (const double p = v[j] * v[3]; p != 0.0) dcard("    F,", k, kind == kforce ? forces[j] : moments[j], p);
  });
}

void anscurveshapes(const Ansdeck& d) {
  // The deck's one load step ramps each load from 0 to its amplitude over
  // its time (TIME, 1 unless given).
  curveshapesleft(d.mesh, Outcode::ansys, ansopt().antime > 0 ? ansopt().antime : 1.0,
                  [&](hxint n) { return d.index(n) >= 1; });
}

void ansvolt(const Ansdeck& d) {
  eachcondition(d, [&](hxint kind, hxint k, const double* v) {
    if (kind == kvolt) dcard("    D,", k, "VOLT", v[3]);
    else if (kind == kmag) dcard("    D,", k, "MAG", v[3]);
  });
}

}  // namespace hx
