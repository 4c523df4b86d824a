// The DYNA3D rigid-body sections: the rigid body merges (pairs of the
// deck's materials by their new numbers, after the merges defined), the
// extra nodes of rigid bodies (condition records of their material), the
// joints (after the joints defined, at most the table's), and the rigid
// bodies with inertial properties, which the model does not keep: read so
// that the deck reads on past them. See d3dread.h.
#include <algorithm>
#include <utility>
#include <vector>

#include "analysis/features/jointdefs.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "part/meshcounts.h"
#include "readers/dyna3d/d3dread.h"

namespace hx {

namespace {

constexpr hxint extranode = 6;

D3end merges(D3read& r) {
  for (hxint i = 1; i <= r.c(23); ++i) {
    if (!r.next()) return D3end::summary;
    const hxint a = r.i(1, 5), b = r.i(6, 5);
    if (r.badfield) return D3end::summary;
    const hxint ma = r.material(a);
    if (ma == 0) return D3end::stop;
    const hxint mb = r.material(b);
    if (mb == 0) return D3end::stop;
    const hxint k = r.merge0 + i;
    if (walen(wa::rigidmerge) < 2 * k) waensure(wa::rigidmerge, 2 * k);
    wasetint(wa::rigidmerge, 2 * k - 1, ma);
    wasetint(wa::rigidmerge, 2 * k, mb);
    r.merges = i;
  }
  return D3end::go;
}

D3end extranodes(D3read& r) {
  std::vector<std::pair<hxint, hxint>> sets;
  for (hxint i = 0; i < r.c(56); ++i) {
    if (!r.next()) return D3end::summary;
    const hxint m0 = r.i(1, 5), n = r.i(6, 5);
    if (r.badfield) return D3end::summary;
    const hxint m = r.material(m0);
    if (m == 0) return D3end::stop;
    if (n < 0) return r.illegal();
    sets.emplace_back(m, n);
  }
  const std::size_t w = r.large ? 8 : 5;
  for (const auto& [m, n] : sets) {
    // A set of no node still has its (empty) card.
    hxint left = n;
    do {
      const hxint k = std::min<hxint>(left, 10);
      if (!r.next()) return D3end::summary;
      hxint nodes[10];
      if (k > 0 && !r.nodefields(nodes, static_cast<int>(k), 1, w)) return r.ended();
      for (hxint j = 0; j < k; ++j) {
        const hxint rec[10] = {nodes[j], m, 0, 0, 0, 0, extranode, 0, 0, 0};
        scrncput(rec);
        meshadd(&Meshcounts::nnodecond);
      }
      left -= k;
    } while (left > 0);
  }
  return D3end::go;
}

D3end joints(D3read& r) {
  const hxint j = r.c(55);
  if (j <= 0) return D3end::go;
  if (r.joint0 + j > jointcount) {
    putmsgtext(" error - too many joints");
    inputerr(1);
    r.status = 1;
    return D3end::summary;
  }
  const std::size_t w = r.large ? 8 : 5;
  for (hxint i = 1; i <= j; ++i) {
    if (!r.next()) return D3end::summary;
    const double penalty = r.r(1, 10);
    const hxint type = r.i(11, 5);
    hxint n[6];
    for (std::size_t q = 0; q < 6; ++q) n[q] = r.i(16 + w * q, w);
    if (r.badfield) return D3end::summary;
    // A kind outside the table's would be kept and written by no deck.
    if (type < 1 || type > 6) return r.illegal();
    for (hxint& v : n)
      if (v >= 1 && (v = r.node(v)) == 0) return D3end::stop;
    jointread(r.joint0 + i, type, penalty, n);
    r.joints = i;
  }
  return D3end::go;
}

}  // namespace

D3end d3drigid(D3read& r) {
  for (D3end (*section)(D3read&) : {merges, extranodes, joints})
    if (const D3end e = section(r); e != D3end::go) return e;
  return D3end::go;
}

D3end d3dinertia(D3read& r) {
  for (hxint i = 0; i < r.c(62); ++i) {
    if (!r.next()) return D3end::summary;
    (void)r.i(1, 5);
    for (std::size_t k = 0; k < 4; ++k) (void)r.r(6 + 10 * k, 10);
    if (r.badfield) return D3end::summary;
    for (int c = 0; c < 2; ++c) {
      if (!r.next()) return D3end::summary;
      for (std::size_t k = 0; k < 6; ++k) (void)r.r(1 + 10 * k, 10);
      if (r.badfield) return D3end::summary;
    }
  }
  return D3end::go;
}

}  // namespace hx
