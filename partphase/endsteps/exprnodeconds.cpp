// The expression-valued nodal conditions: see exprnodeconds.h.
#include "partphase/endsteps/exprnodeconds.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/formeval.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/build/buildstate.h"
#include "partphase/endsteps/nodeconds.h"
#include "partphase/endsteps/trnodefile.h"

namespace hx {

namespace {

// Evaluates the commands' expressions at nodes and writes each result as a 10-word nodal-condition
// record, with reals kept as bit patterns and the kind in word 6. Each pass walks one part list
// through the record buffer, copies the expressions out with exprvalue, then visits the nodes of
// the record's region. Temperatures treat grid and transition nodes in separate functions that
// share put, which reads kind and curve from the buffer and so needs its record still current.
// Profiles and vectors handle both sorts of node in one pass through regionof and eachnode.
void put(hxint node, double value) {
  const hxint kind = pb(Vftw::kind);
  const hxint rec[10] = {node, pb(Vftw::curve), 0, 0, 0, std::bit_cast<hxint>(value), kind, 0, 0, 0};
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
  meshadd(kind == 3 ? &Meshcounts::ftcount : &Meshcounts::tmcount);
}

}  // namespace

// The operations and constants run in parallel, one constant to each operation, so the size of ops
// serves as the count for both.
double Exprvalue::at(double x, double y, double z, double i, double j, double k) const {
  double v = 0.0;
  expreval(v, x, y, z, 0.0, 0.0, 0.0, i, j, k, ops.data(), consts.data(), static_cast<hxint>(ops.size()));
  return v;
}

// The store holds the n operations first and their n constants after them, starting one past
// position a. With n = 3 and a = 10 the operations are words 11 to 13 and the constants 14 to 16;
// a count of 0 leaves both vectors empty.
Exprvalue exprvalue(Iword w) {
  Exprvalue e;
  const hxint n = pb(w), a = pb(w + 1);
  for (hxint q = 1; q <= n; ++q) {
    e.ops.push_back(waint(wa::expressions, a + q));
    e.consts.push_back(wareal(wa::expressions, a + n + q));
  }
  return e;
}

void exprnodetemps(const Nodegrid& g) {
  if (!precany(Plist::vft)) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::vft)) {
    if (!curregfull()) continue;
    hxint r[6];
    pbregion(r);
    const Exprvalue e = exprvalue(Vftw::expr);
    hxint lo[3], hi[3];
    // Bounds may come in either order and are clipped to the grid: 6..2 with ni = 4 becomes 2..4.
    // A region wholly outside ends with low above high, and the loops do nothing.
    for (int d = 0; d < 3; ++d) {
      lo[d] = std::max<hxint>(1, std::min(r[d], r[d + 3]));
      hi[d] = std::max(r[d], r[d + 3]);
    }
    hi[0] = std::min(hi[0], g.ni);
    hi[1] = std::min(hi[1], g.nj);
    hi[2] = std::min(hi[2], g.nk);
    for (hxint k = lo[2]; k <= hi[2]; ++k)
      for (hxint j = lo[1]; j <= hi[1]; ++j)
        for (hxint i = lo[0]; i <= hi[0]; ++i) {
          const hxint at = g.at(i, j, k);
          const hxint node = g.code(at);
          // Index points without a node are skipped before the expression is evaluated.
          if (!isnode(node)) continue;
          put(node, e.at(g.get(0, at), g.get(1, at), g.get(2, at), static_cast<double>(i),
                         static_cast<double>(j), static_cast<double>(k)));
        }
  }
}

void trexprnodetemps(const Nodegrid& g, hxint n) {
  if (n < 1 || !precany(Plist::vft)) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::vft)) {
    if (!curregfull()) continue;
    hxint r[6];
    pbregion(r);
    hxint box[6];
    // The bounds are only put in order here, not clipped to the grid as in exprnodetemps.
    for (int d = 0; d < 3; ++d) {
      box[d] = std::min(r[d], r[d + 3]);
      box[d + 3] = std::max(r[d], r[d + 3]);
    }
    const Exprvalue e = exprvalue(Vftw::expr);
    trnewnodesin(n, box, g, [&](const Trnode& t) { put(t.node, e.at(t.x, t.y, t.z, t.fi, t.fj, t.fk)); });
  }
}

namespace {

// The region of the record in the buffer, each pair of bounds low first,
// within the part.
bool regionof(const Nodegrid& g, hxint box[6]) {
  // A false return leaves box unset, so callers must skip the record.
  if (!curregfull()) return false;
  hxint r[6];
  pbregion(r);
  const hxint n[3] = {g.ni, g.nj, g.nk};
  for (int d = 0; d < 3; ++d) {
    // A region of 6..8 in a direction of 4 entries gives 6..4, which makes the grid loops of
    // eachnode empty.
    box[d] = std::max<hxint>(1, std::min(r[d], r[d + 3]));
    box[d + 3] = std::min(n[d], std::max(r[d], r[d + 3]));
  }
  return true;
}

// f(node, x, y, z, i, j, k) for each node of the box (i outermost, k
// innermost), then for each of the n transition nodes within 0.01 of it
// that is a node and not one of the grid's.
template <class F>
void eachnode(const Nodegrid& g, const hxint box[6], hxint n, F f) {
  // This nesting sets the order in which the records are written, the reverse of the temperature
  // pass, where k is outermost.
  for (hxint i = box[0]; i <= box[3]; ++i)
    for (hxint j = box[1]; j <= box[4]; ++j)
      for (hxint k = box[2]; k <= box[5]; ++k) {
        const hxint at = g.at(i, j, k);
        if (isnode(g.code(at)))
          f(g.code(at), g.get(0, at), g.get(1, at), g.get(2, at), static_cast<double>(i), static_cast<double>(j),
            static_cast<double>(k));
      }
  if (n >= 1)
    trnewnodesin(n, box, g, [&](const Trnode& t) { f(t.node, t.x, t.y, t.z, t.fi, t.fj, t.fk); });
}

}  // namespace

void tempprofile(const Nodegrid& g, hxint n) {
  if (!precany(Plist::tepro)) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::tepro)) {
    hxint box[6];
    if (!regionof(g, box)) continue;
    const Exprvalue a = exprvalue(Teprow::expr1), b = exprvalue(Teprow::expr2);
    const hxint curve = pb(Teprow::curve);
    eachnode(g, box, n, [&](hxint node, double x, double y, double z, double i, double j, double k) {
      // The two profile values take words 2 and 3, and the fixed kind 48 stands in word 6.
      const hxint rec[10] = {node, curve, std::bit_cast<hxint>(a.at(x, y, z, i, j, k)),
                             std::bit_cast<hxint>(b.at(x, y, z, i, j, k)), 0, 0, 48, 0, 0, 0};
      scrncput(rec);
      meshadd(&Meshcounts::nnodecond);
    });
  }
}

void exprvector(const Nodegrid& g, hxint coordkind, hxint n) {
  if (!precany(Plist::fvv)) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::fvv)) {
    hxint box[6];
    if (!regionof(g, box)) continue;
    hxint kind = pb(Fvvw::kind);
    // 0 Cartesian, 1 cylindrical, 2 spherical; the kind reduced to 2 or 20.
    int form = 0;
    // The hundreds carry the coordinate form and the rest the kind: 102 becomes form 1 with kind
    // 2, and 220 becomes form 2 with kind 20. Other values stay as they are, with form 0.
    if (kind == 120 || (kind >= 100 && kind <= 102)) form = 1, kind -= 100;
    else if (kind == 220 || (kind >= 200 && kind <= 202)) form = 2, kind -= 200;
    // The four expressions lie two words apart: the amplitude first, then the three components.
    const Exprvalue e[4] = {exprvalue(Fvvw::expr), exprvalue(Fvvw::expr + 2), exprvalue(Fvvw::expr + 4),
                            exprvalue(Fvvw::expr + 6)};
    const hxint curve = pb(Fvvw::curve);
    eachnode(g, box, n, [&](hxint node, double x, double y, double z, double i, double j, double k) {
      const double amp = e[0].at(x, y, z, i, j, k);
      double v[3] = {e[1].at(x, y, z, i, j, k), e[2].at(x, y, z, i, j, k), e[3].at(x, y, z, i, j, k)};
      if (form != 0) {
        // The components are copied because formvector takes them as input and writes its result
        // into v.
        const double p[3] = {x, y, z}, inc[3] = {v[0], v[1], v[2]};
        hxint d = 0;
        formvector(form == 2, coordkind, p, inc, v, d);
      }
      const auto bits = [](double w) { return std::bit_cast<hxint>(w); };
      const hxint rec[10] = {node, curve, bits(v[0]), bits(v[1]), bits(v[2]), bits(amp), kind, 0, 0, 0};
      scrncput(rec);
      meshadd(&Meshcounts::nnodecond);
      meshadd(&Meshcounts::nvelnodes);
    });
  }
}

}  // namespace hx
