// The cut of a region's polygon surfaces: see psurfcut.h.
#include "quadmesh/cut/psurfcut.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <utility>
#include <vector>

#include "input/message.h"
#include "quadmesh/cut/cutassign.h"
#include "quadmesh/cut/cutline.h"
#include "quadmesh/cut/cutlocate.h"
#include "quadmesh/cut/cuttrace.h"
#include "quadmesh/cut/psurftrim.h"
#include "quadmesh/cut/trimdist.h"
#include "quadmesh/psurf/psurfsetup.h"
#include "quadmesh/qmregion.h"

namespace hx {

namespace {

// Whether no two crossings of one edge of s in the cut list from head lie
// at one place (within a millionth of tol); else node, the edge's end they
// lie by.
bool crossingsapart(const Qmpsurf& s, Cutpt* head, double tol, Vec3& node) {
  std::vector<const Cutpt*> on;
  for (const Cutpt* c = head; c != nullptr; c = c->next)
    if (c->kind == cutkind::onedge && c->na >= 0 && c->nb >= 0 && c->na < s.nnode && c->nb < s.nnode) on.push_back(c);
  const auto key = [](const Cutpt* c) { return std::make_pair(std::min(c->na, c->nb), std::max(c->na, c->nb)); };
  std::sort(on.begin(), on.end(), [&](const Cutpt* a, const Cutpt* b) { return key(a) < key(b); });
  for (std::size_t i = 0; i < on.size(); ++i)
    for (std::size_t j = i + 1; j < on.size() && key(on[j]) == key(on[i]); ++j)
      if (norm(on[i]->p - on[j]->p) <= 1e-6 * tol) {
        const Vec3 a = s.pos(on[i]->na), b = s.pos(on[i]->nb);
        node = norm(on[i]->p - a) <= norm(on[i]->p - b) ? a : b;
        return false;
      }
  return true;
}

}  // namespace

bool psurfcut(Qmpsurflist& list, const double* x, const double* y, const double* z, hxint n, double& hedge) {
  hedge = 1e20;
  for (const Qmpsurf& s : list) hedge = std::min(hedge, s.hedge);
  if (n <= 0 || list.empty()) return true;
  double lo[3] = {x[0], y[0], z[0]}, hi[3] = {x[0], y[0], z[0]};
  for (hxint k = 0; k < n; ++k) {
    const double p[3] = {x[k], y[k], z[k]};
    for (int d = 0; d < 3; ++d) lo[d] = std::min(lo[d], p[d]), hi[d] = std::max(hi[d], p[d]);
  }
  const double width = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
  // The messages name points and lengths in space, not in the region's
  // frame.
  const Qmframe& frame = qmregion.frame;
  std::vector<Vec3> line;
  double cuttol = 0.0;
  if (!cutlineprep(list, x, y, z, n, line, cuttol)) return false;
  cutlinethin(line, 1, cuttol);
  // Fewer than three distinct points close no region.
  std::vector<Vec3> distinct;
  for (const Vec3& p : line)
    if (std::none_of(distinct.begin(), distinct.end(), [&](Vec3 q) { return norm(p - q) <= cuttol; }) &&
        distinct.size() < 3)
      distinct.push_back(p);
  if (distinct.size() < 3) {
    putmsgtext(" warning - the outline of the quad mesher's region has fewer than three distinct points:"
               " it cuts nothing");
    return true;
  }
  const std::vector<Vec3> given = line;
  const std::vector<Cutrow> rows = cutlocate(list, line, cuttol);
  // A point whose foot on a surface lies farther off than the region is
  // wide (a cell rising steeply beside the region, where the closest
  // point does not hold) is no place to cut.
  for (std::size_t k = 0; k < rows.size(); ++k)
    for (std::size_t i = 0; i < rows[k].loc.size() && i < given.size(); ++i)
      if (rows[k].loc[i] != -1 && norm(rows[k].pts[i] - given[i]) > width) {
        const Vec3 p = frame.world(given[i]), q = frame.world(rows[k].pts[i]);
        char text[240];
        std::snprintf(text, sizeof text,
                      " error - point %.6g, %.6g, %.6g of the quad mesher's outline falls on its surface at %.6g,"
                      " %.6g, %.6g, farther off than the region is wide (%.6g): it cannot be cut",
                      p.x, p.y, p.z, q.x, q.y, q.z, frame.scale * width);
        putmsgtext(text);
        return false;
      }
  Cutarena arena;
  std::vector<Cutpt*> heads(list.size(), nullptr);
  for (std::size_t k = 0; k < list.size(); ++k)
    if (!cuttrace(list[k], arena, rows[k], cuttol, heads[k])) return false;
  // Two crossings of one edge at one place (both sides of a slot that
  // passes a node where many elements meet within the cut's tolerance,
  // each crossing beside it pulled that far off it onto the same point)
  // leave the region no width between them: no trimming follows them.
  for (std::size_t k = 0; k < list.size(); ++k)
    if (Vec3 node{}; !crossingsapart(list[k], heads[k], cuttol, node)) {
      const Vec3 w = frame.world(node);
      char text[300];
      std::snprintf(text, sizeof text,
                    " error - two sides of the quad mesher's outline pass within the cut's tolerance (%.3g) of"
                    " node %.6g, %.6g, %.6g of its surface, where the cut lays them on one point: it cannot be cut",
                    frame.scale * cuttol, w.x, w.y, w.z);
      putmsgtext(text);
      return false;
    }
  if (!cutassign(list, heads, line, cuttol)) return false;
  // Twice the largest distance of each flagged surface's trimming path.
  // A trimming tolerance whose thrice (the reach within which the trimming
  // keeps boundary points off the ends of their edges) spans the region
  // (an element there far wider than the region, whose closest points hold
  // no better than a fraction of its size) leaves nothing to tell apart.
  for (std::size_t k = 0; k < list.size(); ++k) {
    if (list[k].cutflag != 1) continue;
    list[k].trimtol = 2.0 * qmtrimdist(list, heads[k], list[k].id, cuttol);
    if (!(3.0 * list[k].trimtol < width)) {
      char text[240];
      std::snprintf(text, sizeof text,
                    " error - the quad mesher's region is %.6g wide, within three times the trimming tolerance"
                    " %.6g of surface %lld (an element there far wider than the region): it cannot be cut",
                    frame.scale * width, frame.scale * list[k].trimtol, static_cast<long long>(list[k].id));
      putmsgtext(text);
      return false;
    }
  }
  Qmpsurflist out;
  for (std::size_t k = 0; k < list.size(); ++k) {
    std::vector<Qmpsurf> pieces;
    if (!psurftrim(list[k], static_cast<hxint>(k), arena, heads[k], list[k].trimtol, pieces)) return false;
    if (pieces.empty()) {
      Qmpsurf& s = list[k];
      if (s.bndcode.empty()) s.bndcode.assign(static_cast<std::size_t>(bndcodewords(s.nbnd)), 0);
      out.push_back(std::move(s));
      continue;
    }
    for (Qmpsurf& p : pieces) {
      psurfbins(p);
      out.push_back(std::move(p));
    }
  }
  list = std::move(out);
  return true;
}

}  // namespace hx
