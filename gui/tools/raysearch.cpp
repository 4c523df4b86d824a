// The ray searches of the earlier parts' points and of the block-boundary
// interfaces' points: see raysearch.h.
#include "gui/tools/raysearch.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/realarr.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/redraw.h"
#include "graphics/view/partdepth.h"
#include "graphics/view/partwalk.h"
#include "graphics/view/projscene.h"
#include "graphics/view/zrange.h"
#include "graphics/wireframe/elemwire.h"
#include "graphics/wireframe/mrgctx.h"
#include "gui/tools/hilite.h"
#include "gui/tools/picking.h"
#include "gui/tools/transforms.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/ifqueue.h"
#include "input/coordsys.h"
#include "part/bbstore.h"
#include "part/partidx.h"
#include "part/partopts.h"

namespace hx {

namespace {

bool borderonly = false;

// The picture kind of a shaded part picture.
constexpr hxint shadedpicture = 6;

// The open part of the part phases is cylindrical: the picks then project
// and show its points as (r, theta in degrees, z) of the active local
// system.
bool cylpart() {
  const hxint phase = guiphasecode();
  return (phase == ifcode::part || phase == ifcode::part2) && partcoordkind() == 2;
}

// Cartesian model point p strictly nearer to the ray than best and shown
// by the raster: best lowered to its squared distance, and in q the point
// in the form the pick projects it by (a cylindrical part's polar form).
bool nearer(const Ray& r, const double p[3], double& best, const Depthraster& raster, double q[3]) {
  const double s = raydist2(r, p[0], p[1], p[2], 0);
  if (!(s < best)) return false;
  double c[3] = {p[0], p[1], p[2]};
  hxint convert = 0;
  if (cylpart()) {
    globaltolcs(c[0], c[1], c[2]);
    double radius = 0.0, theta = 0.0;
    cart2pol(c[0], c[1], radius, theta);
    c[0] = radius;
    c[1] = theta;
    convert = 1;
  }
  if (!rasterseen(c[0], c[1], c[2], convert, raster)) return false;
  best = s;
  for (int e = 0; e < 3; ++e) q[e] = c[e];
  return true;
}

Rayhit hitat(hxint n, hxint owner, const double q[3]) {
  Rayhit h;
  h.n = n;
  h.i = owner;
  h.x = q[0];
  h.y = q[1];
  h.z = q[2];
  return h;
}

}  // namespace

bool bbpickborder() { return borderonly; }
void setbbpickborder(bool on) { borderonly = on; }
void raysearchreset() { borderonly = false; }

Rayhit raywireframe(const Ray& r, double& best, const Depthraster& raster) {
  Rayhit hit;
  withoutlines([&](const std::int64_t* list, Realarr x, Realarr y, Realarr z, hxint rows) {
    // Per part in part order a count word, then chains of a length and that
    // many node rows, a length 0 ending the part; a count 0 ends the list.
    // Walked within the array's words only: a length running past them
    // ends the walk.
    const hxint words = walen(wa::wirecoord);
    hxint at = 0;
    for (hxint part = 1; at < words && list[at] != 0; ++part) {
      ++at;
      const bool shown = partshown(part);
      while (at < words && list[at] != 0) {
        const hxint len = list[at++];
        if (len < 0 || len > words - at) return;
        for (hxint k = 0; shown && k < len; ++k) {
          const hxint node = list[at + k];
          if (node < 1 || node > rows) continue;
          const double p[3] = {x(node), y(node), z(node)};
          double q[3];
          if (nearer(r, p, best, raster, q)) hit = hitat(node, part, q);
        }
        at += len;
      }
      ++at;
    }
  });
  return hit;
}

Rayhit raypolyparts(const Ray& r, double& best, const Depthraster& raster) {
  Rayhit hit;
  const Mrgctx c = mrgctx();
  if (c.n < 1) return hit;
  const Polylists p = polylists();
  const Elemshow e = elemshow();
  // The records the picture draws: their class switched on, their part and
  // their material shown.
  auto visit = [&](const std::int64_t* nodes, int count, hxint part) {
    for (int k = 0; k < count; ++k) {
      const hxint node = nodes[k];
      if (!c.has(node)) continue;
      const double q[3] = {c.rowcoord(node, 0), c.rowcoord(node, 1), c.rowcoord(node, 2)};
      double o[3];
      if (nearer(r, q, best, raster, o)) hit = hitat(node, part, o);
    }
  };
  // The four corners of a face, the two ends of a beam.
  for (hxint cls = 1; cls <= 3; ++cls)
    forclassrecs(p, e, false, cls, [&](const std::int64_t* w) { visit(w, cls == 3 ? 2 : 4, rec6part(w[4])); });
  // The eight nodes round a face, and its centre when it has one.
  for (hxint cls = 1; cls <= 3; ++cls)
    forclassrecs(p, e, true, cls, [&](const std::int64_t* w) { visit(w, w[8] != 0 ? 9 : 8, rec11part(w[9])); });
  return hit;
}

Rayhit rayprevpart(const Ray& r, double& best, const Depthraster& raster) {
  if (redrawstate.partpicstate == shadedpicture) return raypolyparts(r, best, raster);
  return raywireframe(r, best, raster);
}

Rayhit raybbgrid(hxint v, const Ray& r, double& best, const Depthraster& raster) {
  Rayhit hit;
  if (v < 1 || bbrec::words * v > walen(wa::bbifint) || bbrecword(v, bbrec::kind) != 1) return hit;
  const hxint form = bbrecword(v, bbrec::form);
  const hxint m = bbrecword(v, bbrec::m), n = bbrecword(v, bbrec::n), o = bbrecword(v, bbrec::offset);
  if (form % 10 != 1 || m < 1 || n < 1 || o < 0) return hit;
  // The four planes (x, y, z, number) within array 46, the sizes compared
  // before they are multiplied.
  const hxint room = (walen(wa::surfaces) - o) / 4;
  if (n > room || m > room / n) return hit;
  const hxint np = m * n;
  const std::int64_t* w = wordptr(wabase(wa::surfaces)) + o;
  const Realarr x(w), y(w + np), z(w + 2 * np);
  const bool skipcentres = form / 10 + 1 == 2 && elemorder.kind != 3;
  for (hxint j = 1; j <= n; ++j)
    for (hxint i = 1; i <= m; ++i) {
      if (borderonly && i != 1 && i != m && j != 1 && j != n) continue;
      if (skipcentres && i % 2 == 0 && j % 2 == 0) continue;
      const hxint q = i + m * (j - 1);
      const hxint number = w[3 * np + q - 1];
      if (number < 1) continue;
      const double p[3] = {x(q), y(q), z(q)};
      double c[3];
      if (nearer(r, p, best, raster, c)) hit = hitat(number, v, c);
    }
  return hit;
}

Rayhit raybbcmd(hxint b, const Partgrid& g, const Bbxform& f, const hxint reg[6], const Ray& r, double& best,
                const Depthraster& raster) {
  Rayhit hit;
  const hxint dim = bbregiondim(reg);
  if (dim > 2 || !bbregionpresent(reg)) return hit;
  // Full indices within the part's node arrays only.
  const hxint dims[3] = {g.n1, g.n2, g.n3};
  hxint lo[3], hi[3];
  for (int d = 0; d < 3; ++d) {
    lo[d] = redfull(d, std::min(reg[d], reg[d + 3]));
    hi[d] = redfull(d, std::max(reg[d], reg[d + 3]));
    if (lo[d] == 0 || hi[d] == 0 || hi[d] > dims[d]) return hit;
  }
  // A face region's two varying directions, for its quadratic centres.
  int a = -1, c = -1;
  for (int d = 0; d < 3; ++d) {
    if (hi[d] == lo[d]) continue;
    if (a < 0) a = d;
    else c = d;
  }
  const bool skipcentres = dim == 2 && c >= 0 && g.step == 2 && elemorder.kind != 3;
  hxint number = 0;
  hxint p[3];
  for (p[2] = lo[2]; p[2] <= hi[2]; ++p[2])
    for (p[1] = lo[1]; p[1] <= hi[1]; ++p[1])
      for (p[0] = lo[0]; p[0] <= hi[0]; ++p[0]) {
        ++number;
        if (skipcentres && (p[a] - lo[a] + 1) % 2 == 0 && (p[c] - lo[c] + 1) % 2 == 0) continue;
        double o[3], q[3];
        regionpoint(g, p[0], p[1], p[2], f.m, f.t, o);
        if (nearer(r, o, best, raster, q)) hit = hitat(number, b, q);
      }
  return hit;
}

Rayhit raybbnode(const Ray& r, double& best, const Depthraster& raster) {
  Rayhit hit;
  for (hxint v = 1; v <= bbstorage.highest; ++v) {
    const Rayhit h = raybbgrid(v, r, best, raster);
    if (h.n != 0) hit = h;
  }
  if (guiphasecode() == ifcode::part)
    forpartbbregions([&](hxint b, const Partgrid& g, const Bbxform& f, const hxint reg[6]) {
      const Rayhit h = raybbcmd(b, g, f, reg, r, best, raster);
      if (h.n != 0) hit = h;
      return false;
    });
  return hit;
}

std::string partpointlabel(hxint part, hxint point) { return std::to_string(part) + "," + std::to_string(point); }

std::string bbpointlabel(hxint bb, hxint point) { return "BB" + std::to_string(bb) + "." + std::to_string(point); }

}  // namespace hx
