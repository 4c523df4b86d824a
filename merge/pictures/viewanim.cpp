// The view animation of the merge phase: see viewanim.h.
#include "merge/pictures/viewanim.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "graphics/view/viewedit.h"
#include "graphics/view/viewutil.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/loop/mergecmds.h"
#include "merge/pictures/dispwords.h"
#include "merge/pictures/savedviews.h"

namespace hx {

namespace {

constexpr double pi = std::numbers::pi;

// Element (i, j) from 1 of a matrix stored column after column.
double el(const double* m, int i, int j) { return m[(i - 1) + 3 * (j - 1)]; }

const Savedview& slotof(hxint v) { return savedviews.slot[v - 1]; }

// An integer operand; false when the command is abandoned.
bool readcount(std::string_view prompt, hxint& n) {
  double r = 0.0;
  return readreal(prompt, r, n) == Status::ok;
}

// A view number, checked to name a saved view; false when refused or not read.
bool readview(std::string_view prompt, hxint& v) {
  if (!readcount(prompt, v)) return false;
  if (v < 1 || v > savedviewslots) {
    inputerrtext(" error - view number " + fmti(v, 8) + " not between 1 and " + fmti(savedviewslots, 8), 1);
    return false;
  }
  // A slot counts as saved while its zoom is above 0.
  if (slotof(v).zoom <= 0.0) {
    inputerrtext(" error - view number " + fmti(v, 8) + " not initialized", 1);
    return false;
  }
  return true;
}

// The axis of a half turn R = 2 a a^T - I, from its diagonal; the signs of
// the components from the off-diagonal terms.
void halfturnaxis(const double* r, double a[3]) {
  const double under[3] = {-(el(r, 2, 2) + el(r, 3, 3)) / 2.0, -(el(r, 1, 1) + el(r, 3, 3)) / 2.0,
                           -(el(r, 1, 1) + el(r, 2, 2)) / 2.0};
  double len = 0.0;
  for (int q = 0; q < 3; ++q) {
    a[q] = under[q] > 1e-5 ? std::sqrt(under[q]) : 0.0;
    len += a[q] * a[q];
  }
  len = std::sqrt(len);
  if (len > 0.0)
    for (int q = 0; q < 3; ++q) a[q] /= len;
  if (a[0] < 1.0 && a[1] < 1.0 && a[2] < 1.0) {
    if (el(r, 2, 1) >= 0.0) {
      if (el(r, 3, 1) < 0.0 || el(r, 3, 2) < 0.0) a[2] = -a[2];
    } else if (el(r, 3, 1) > 0.0) {
      a[1] = -a[1];
    } else {
      a[0] = -a[0];
    }
  }
}

// The frames after the operands, each drawn by the picture word; with
// pictures off only the first.
void play() {
  Viewanim& a = merge::viewanim;
  for (;;) {
    if (a.counter == a.frames[a.k] && !animsegment()) return;
    animframe();
    mrgrunpicture(Wordview(a.word, 8));
    if (mrgpicturesoff()) {
      a.k = 0;
      return;
    }
  }
}

}  // namespace

void axisrotation(const double axis[3], double angle, double m[9]) {
  const double c = std::cos(angle), s = std::sin(angle), u = 1.0 - c;
  const double x = axis[0], y = axis[1], z = axis[2];
  const double r[9] = {c + u * x * x,     u * x * y + s * z, u * x * z - s * y,
                       u * x * y - s * z, c + u * y * y,     u * y * z + s * x,
                       u * x * z + s * y, u * y * z - s * x, c + u * z * z};
  for (int q = 0; q < 9; ++q) m[q] = r[q];
}

bool animsegment() {
  Viewanim& a = merge::viewanim;
  if (a.k == a.n - 1 || a.n < 1) {
    a.k = 0;
    return false;
  }
  a.counter = 0;
  ++a.k;
  const hxint va = a.views[a.k - 1], vb = a.views[a.k];
  // The last segment gets one frame more, so that it ends nearer its view.
  if (a.k == a.n - 1 && va != vb) ++a.frames[a.k];
  a.step = (a.mode == 1 ? 1.0 : pi) / static_cast<double>(a.frames[a.k]);
  a.t = -a.step;
  const double* ra = slotof(va).rot;
  const double* rb = slotof(vb).rot;
  mat3mulat(ra, rb, a.rel);
  const double* r = a.rel;
  const double c = (el(r, 1, 1) + el(r, 2, 2) + el(r, 3, 3) - 1.0) / 2.0;
  if (c >= 0.99999) {
    a.theta = 0.0;
    a.axis[0] = 0.0;
    a.axis[1] = 0.0;
    a.axis[2] = 1.0;
  } else if (c <= -0.99999) {
    a.theta = pi;
    halfturnaxis(r, a.axis);
  } else {
    a.theta = std::acos(c);
    const double d = 2.0 * std::sin(a.theta);
    a.axis[0] = (el(r, 3, 2) - el(r, 2, 3)) / d;
    a.axis[1] = (el(r, 1, 3) - el(r, 3, 1)) / d;
    a.axis[2] = (el(r, 2, 1) - el(r, 1, 2)) / d;
  }
  return true;
}

void animframe() {
  Viewanim& a = merge::viewanim;
  a.t += a.step;
  ++a.counter;
  if (a.mode == 1) {
    a.w = a.t;
    a.s = 1.0 - a.t;
  } else {
    a.s = (std::cos(a.t) + 1.0) / 2.0;
    a.w = 1.0 - a.s;
  }
  const Savedview& va = slotof(a.views[a.k - 1]);
  const Savedview& vb = slotof(a.views[a.k]);
  for (int q = 0; q < 3; ++q) setviewcentre(q, a.s * va.centre[q] + a.w * vb.centre[q]);
  setviewzoom(a.s * va.zoom + a.w * vb.zoom);
  setperspangle(a.s * va.angle + a.w * vb.angle);
  double m[9], rot[9];
  axisrotation(a.axis, a.w * a.theta, m);
  mat3mul(va.rot, m, rot);
  setviewrot(rot);
  setdepthpend(0);
}

void animcmd(Wordview word) {
  Viewanim next;
  next.mode = wordis(word, "avc") ? 2 : 1;
  // Not marked as a display command for the journal: the journal drops a
  // marked "av" with everything up to the next ";", which its operands
  // never end with, so the commands typed after it would be lost there.
  if (readword(" graphics option:", next.word) != Status::ok) return;
  if (!wordin(next.word, {"poor", "draw", "tvv", "view", "disp", "display"}))
    return inputerrtext(" error - " + std::string(next.word, 8) + " illegal graphics option", 1);
  if (!readcount(" number of views:", next.n)) return;
  if (next.n <= 0) return inputerrtext(" error - number of views " + fmti(next.n, 8) + "must be positive", 1);
  if (next.n > animviewsmax)
    return inputerrtext(" error - number of views " + fmti(next.n, 8) + " must be no greater than 30", 1);
  for (hxint k = 1; k < next.n; ++k) {
    if (!readview(" view number:", next.views[k - 1])) return;
    hxint f = 0;
    if (!readcount(" number of frames:", f)) return;
    if (f <= 0) return inputerrtext(" error - number of frames " + fmti(f, 8) + " must be positive", 1);
    next.frames[k] = f + 1;
  }
  if (!readview(" last view number:", next.views[next.n - 1])) return;
  next.frames[0] = 0;
  next.k = 0;
  next.counter = 0;
  merge::viewanim = next;
  play();
}

void viewanimreset() { merge::viewanim = Viewanim{}; }

}  // namespace hx
