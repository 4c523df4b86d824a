// The view commands of the merge phase: see viewwords.h.
#include "merge/pictures/viewwords.h"

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "core/nodetable.h"
#include "core/realarr.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/view/ctrdepth.h"
#include "graphics/view/viewedit.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/zrange.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/loop/mergecmds.h"
#include "merge/mesh/gather.h"
#include "part/meshcounts.h"

namespace hx {

namespace {

void changed() { viewchanged(); }
bool readone(std::string_view prompt, double& v) { return readviewreal(prompt, v); }

// The angle is read before anything else happens, so an abandoned prompt leaves both the view and
// the pending depth request as they were.
void rotate(hxint axis) {
  double t = 0.0;
  if (!readone(" angle of rotation:", t)) return;
  // The recentring must come before the turn because it measures depth along the present line of
  // sight. It clears depthpend, so further rotations skip the gathering and projection until the
  // request is set again.
  if (viewstate.depthpend == 1 && viewstate.panflag == 0) viewrecentre();
  viewrotate(axis, t);
  changed();
}

void translate(Viewdir dir, std::string_view prompt) {
  double d = 0.0;
  if (!readone(prompt, d)) return;
  viewtranslate(dir, d);
  changed();
}

// Both words share one path: "zb" with 4 zooms by 1 / 4 = 0.25. The test for a factor of 0 or less
// comes before that division, so 0 never reaches it.
void zoom(bool back) {
  double f = 0.0;
  if (!readone(back ? " reciprical zoom factor:" : " zoom factor:", f)) return;
  if (f <= 0.0) {
    inputerrtext(" error - illegal zoom factor", 1);
    return;
  }
  viewzoomby(back ? 1.0 / f : f);
  changed();
}

void centre() {
  static constexpr std::string_view prompts[] = {
      " x-center of rotation:", " y-center of rotation:", " z-center of rotation:"};
  // Each coordinate takes effect as soon as it is read. Abandoning the y prompt therefore keeps
  // the new x, with its redraw already requested.
  for (int k = 0; k < 3; ++k) {
    double c = 0.0;
    if (!readone(prompts[k], c)) return;
    setviewcentre(k, c);
    changed();
  }
}

void angle() {
  double a = 0.0;
  if (!readone(" perspective angle:", a)) return;
  if (!perspok(a)) return;
  // The operand is checked in degrees and stored in radians: 30 becomes about 0.5236.
  setperspangle(a * std::numbers::pi / 180.0);
  changed();
}

// An axis of 0, 1 or 2 names x, y or z; "scal" passes -1 instead of an axis.
void scale(int axis, std::string_view prompt) {
  double v = 0.0;
  if (!readone(prompt, v)) return;
  if (!axscaleok(v)) return;
  setaxscale(axis, v);
  changed();
}

}  // namespace

bool readviewreal(std::string_view prompt, double& v) {
  hxint iv = 0;
  return readreal(prompt, v, iv) == Status::ok;
}

// Only raises a flag, nothing is drawn here.
void viewchanged() { merge::mrgstate.viewchg = true; }

void viewrecentre() {
  const Viewstate& v = viewstate;
  // The middle of the scene and its window position: the reference that
  // the faces under the picture centre must come near.
  double m[3];
  for (int k = 0; k < 3; ++k) m[k] = (v.scenemin[k] + v.scenemax[k]) / 2.0;
  double ref[3];
  const hxint one = 1;
  hxint count = 0;
  // One point is projected through a list holding just the number 1. The window y is passed ahead
  // of x, as in the projxyz call below, so that ref holds x, y and depth in that order.
  projsel(1, &ref[1], &ref[0], &ref[2], &m[0], &m[1], &m[2], v.axscale, &one, v.zoom, count);
  mrgpicgather();
  // The count is read after the gathering, so that it belongs to the same mesh as the node table
  // in work7. With no nodes the lists stay empty and the surfaces alone can still supply a depth.
  const hxint n = mesh.nnode;
  std::vector<double> x(static_cast<std::size_t>(n)), y(x.size()), z(x.size());
  std::vector<double> px(x.size()), py(x.size()), pd(x.size());
  if (n > 0) {
    const Wapin pin;
    const std::int64_t* t = wordptr(wabase(wa::work7));
    // Column positions count from 1, hence the - 1 on the pointer; cx(1) is then the x of the
    // first node.
    const Realarr cx(t + nodecolpos(n, Nodecol::x, 1) - 1), cy(t + nodecolpos(n, Nodecol::y, 1) - 1),
        cz(t + nodecolpos(n, Nodecol::z, 1) - 1);
    for (hxint k = 1; k <= n; ++k) {
      const auto i = static_cast<std::size_t>(k - 1);
      x[i] = cx(k);
      y[i] = cy(k);
      z[i] = cz(k);
    }
    pin.check();
    projxyz(n, py.data(), px.data(), pd.data(), x.data(), y.data(), z.data(), v.axscale, v.zoom);
  }
  Zrange r;
  {
    const Wapin pin;
    // The mesh and then the surfaces go into the same range r, so the depth found below covers
    // both.
    zrmesh(mrgshown(), Projpts{px.data(), py.data(), pd.data()}, ref, v.zoom, r);
    pin.check();
  }
  zrsurfaces(ref, v.zoom, v.angle, r);
  if (r.lo < 3.16e18 && v.scale != 0.0) {
    // The max keeps hi from counting when it lies below lo: 2 and 6 give 4, but a lo of 2 with a
    // smaller hi gives 2.
    const double t = (r.lo + std::max(r.lo, r.hi)) / 2.0;
    const double* c = v.centre;
    // The shift has only a depth component, so the picture does not move sideways. It is the
    // wanted depth less the present depth of the centre: with t = 4, a scale of 2 and a present
    // depth of 0.5 it is 1.5.
    const double d[3] = {0.0, 0.0,
                         t / v.scale - (v.rot[6] * c[0] + v.rot[7] * c[1] + v.rot[8] * c[2])};
    viewmovecentre(d);
  }
  // Cleared even when no depth was found and the centre stayed, or the next rotation would search
  // again.
  setdepthpend(0);
}

void viewcmd(Wordview word) {
  uptoken();
  if (wordis(word, "rx")) rotate(1);
  else if (wordis(word, "ry")) rotate(2);
  else if (wordis(word, "rz")) rotate(3);
  else if (wordin(word, {"u", "ytrans"})) translate(Viewdir::up, " distance up:");
  else if (wordis(word, "d")) translate(Viewdir::down, " distance down:");
  else if (wordis(word, "l")) translate(Viewdir::left, " distance left:");
  else if (wordin(word, {"r", "xtrans"})) translate(Viewdir::right, " distance right:");
  else if (wordis(word, "zf")) zoom(false);
  else if (wordis(word, "zb")) zoom(true);
  else if (wordis(word, "trans")) centre();
  else if (wordis(word, "fix")) viewfix();
  else if (wordis(word, "unfix")) viewunfix();
  else if (wordis(word, "angle")) angle();
  else if (wordin(word, {"scal", "scale"})) scale(-1, " scale factor:");
  else if (wordin(word, {"xscl", "xscale"})) scale(0, " x-scale factor:");
  else if (wordin(word, {"yscl", "yscale"})) scale(1, " y-scale factor:");
  else if (wordin(word, {"zscl", "zscale"})) scale(2, " z-scale factor:");
}

}  // namespace hx
