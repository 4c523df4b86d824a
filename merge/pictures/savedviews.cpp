// The saved views and the table of picture parameters: see savedviews.h.
#include "merge/pictures/savedviews.h"

#include <string>
#include <string_view>

#include "graphics/shaded/lighting.h"
#include "graphics/view/viewedit.h"
#include "graphics/view/viewstate.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/mesh/gather.h"
#include "merge/pictures/viewwords.h"

namespace hx {

namespace {

void changed() { viewchanged(); }
bool readone(std::string_view prompt, double& v) { return readviewreal(prompt, v); }

// The view number of "sv" and "shv", from 0; -1 when refused or not read.
int slotnumber() {
  // The number arrives both as a real and as an integer, and the integer is the one used. Typed
  // numbers start at 1, so view 1 is slot 0; callers must test for -1 before indexing.
  double r = 0.0;
  hxint n = 0;
  if (readreal(" view number:", r, n) != Status::ok) return -1;
  if (n < 1 || n > savedviewslots) {
    inputerrtext(" error - view number " + fmti(n, 8) + " not between 1 and " +
                     fmti(savedviewslots, 8),
                 1);
    return -1;
  }
  return static_cast<int>(n - 1);
}

// Keeps rotation, centre, zoom and perspective angle. Pan, axis scales, fixed centre and lighting
// are not stored, so showing the view later leaves them as they then are.
void save() {
  const int k = slotnumber();
  if (k < 0) return;
  Savedview& s = merge::savedviews.slot[k];
  const Viewstate& v = viewstate;
  for (int q = 0; q < 9; ++q) s.rot[q] = v.rot[q];
  for (int q = 0; q < 3; ++q) s.centre[q] = v.centre[q];
  s.zoom = v.zoom;
  s.angle = v.angle;
}

// Goes through the view setters rather than writing the state, and announces the change once,
// after the last of them. A slot not saved since the last reset gives the default values of
// Savedview.
void show() {
  const int k = slotnumber();
  if (k < 0) return;
  const Savedview& s = savedviews.slot[k];
  setviewrot(s.rot);
  for (int q = 0; q < 3; ++q) setviewcentre(q, s.centre[q]);
  setviewzoom(s.zoom);
  setperspangle(s.angle);
  setdepthpend(0);
  changed();
}

// One value of the table: a blank and 13 columns, one digit before the
// point and six after.
std::string val(double v) { return " " + fmtpe(v, 13, 6); }
std::string three(const double* v) { return val(v[0]) + val(v[1]) + val(v[2]); }

// The values come out in the order in which readtable asks for them, from the rotation to the
// specular power. A change to one of the two needs the same change in the other.
void table() {
  const Viewstate& v = viewstate;
  const Lighting& l = lighting;
  putmsgtext(" Table Of Picture Parameters");
  // Each line is one column of the matrix as readtable names it: words 0 to 2 are (1,1), (2,1) and
  // (3,1).
  for (int j = 0; j < 3; ++j) putmsgtext(three(v.rot + 3 * j));
  // The flag has a field one character wide: 7 prints as "7", while 12 or -1 prints as "*" and
  // keeps the columns in place.
  const std::string flag = v.panflag >= 0 && v.panflag <= 9 ? std::to_string(v.panflag) : "*";
  putmsgtext(" " + flag + val(v.angle) + val(v.zoom));
  putmsgtext(three(v.axscale));
  putmsgtext(three(v.centre));
  putmsgtext(three(v.fixcen));
  putmsgtext(three(l.dir[0]));
  putmsgtext(three(l.dir[1]));
  putmsgtext(three(l.color[0]));
  putmsgtext(three(l.color[1]));
  putmsgtext(three(l.specular));
  putmsgtext(val(l.specconst) + val(l.ambient) + val(l.diffuse));
  putmsgtext(" " + fmti(l.power, 8));
}

// Three values at their prompts; false when one was not read.
bool triple(const std::string_view (&prompts)[3], double v[3]) {
  // Stops at the first value not read, leaving v partly filled, so callers must not use it after
  // false.
  for (int k = 0; k < 3; ++k)
    if (!readone(prompts[k], v[k])) return false;
  return true;
}

// Each value goes into the view the moment it is read; a lighting triple
// that is not complete is not passed on.
void readtable() {
  // The prompts run down the columns, matching the storage order, so k is also the index into the
  // matrix: k = 3 is element (1,2).
  static constexpr std::string_view rot[9] = {
      " rotation matrix (1,1):", " rotation matrix (2,1):", " rotation matrix (3,1):",
      " rotation matrix (1,2):", " rotation matrix (2,2):", " rotation matrix (3,2):",
      " rotation matrix (1,3):", " rotation matrix (2,3):", " rotation matrix (3,3):"};
  for (int k = 0; k < 9; ++k) {
    double x = 0.0;
    if (!readone(rot[k], x)) return;
    // The setter takes a whole matrix, so the current one is copied and one element replaced. If
    // reading stops after four values, the view holds four new elements and five old ones.
    double r[9];
    for (int q = 0; q < 9; ++q) r[q] = viewstate.rot[q];
    r[k] = x;
    setviewrot(r);
  }
  double x = 0.0;
  hxint flag = 0;
  // The flag is taken from the integer result; the real in x is overwritten by the next read.
  if (readreal(" fix flag:", x, flag) != Status::ok) return;
  setfixview(flag);
  if (!readone(" angle of perspective:", x)) return;
  setperspangle(x);
  if (!readone(" dimension of object:", x)) return;
  setviewzoom(x);
  static constexpr std::string_view scales[3] = {
      " scale in x-direction:", " scale in y-direction:", " scale in z-direction:"};
  for (int k = 0; k < 3; ++k) {
    if (!readone(scales[k], x)) return;
    setaxscalevalue(k, x);
  }
  static constexpr std::string_view centres[3] = {" x-center:", " y-center:", " z-center:"};
  for (int k = 0; k < 3; ++k) {
    if (!readone(centres[k], x)) return;
    setviewcentre(k, x);
  }
  static constexpr std::string_view fixed[3] = {" fixed x-center:", " fixed y-center:",
                                                " fixed z-center:"};
  for (int k = 0; k < 3; ++k) {
    if (!readone(fixed[k], x)) return;
    setfixcentre(k, x);
  }
  static constexpr std::string_view dirs[3] = {" lighting in the x-direction:",
                                               " lighting in the y-direction:",
                                               " lighting in the z-direction:"};
  static constexpr std::string_view colors[3] = {" lighting red:", " lighting green:",
                                                 " lighting blue:"};
  static constexpr std::string_view spec[3] = {" specular red:", " specular green:",
                                               " specular blue:"};
  double t[3];
  // Lights are numbered from 1 in these calls, while the table prints them from index 0. Both
  // directions are asked for before both colours.
  for (hxint k = 1; k <= 2; ++k) {
    if (!triple(dirs, t)) return;
    lightdir(t[0], t[1], t[2], k);
  }
  for (hxint k = 1; k <= 2; ++k) {
    if (!triple(colors, t)) return;
    lightcolor(t[0], t[1], t[2], k);
  }
  if (!triple(spec, t)) return;
  specularcolor(t[0], t[1], t[2]);
  if (!readone(" specular constant:", x)) return;
  specularconst(x);
  if (!readone(" ambient constant:", x)) return;
  ambientconst(x);
  if (!readone(" diffusion constant:", x)) return;
  diffuseconst(x);
  hxint power = 0;
  if (readreal(" specular power:", x, power) != Status::ok) return;
  specularpower(power);
  // Reached only when every value was read. A read that fails earlier returns with the values so
  // far in place but without this call.
  changed();
}

// Depth cut and zoom are reset in either case; the rest depends on panflag. With 1 the view
// returns to its reference rotation and fixed centre with no pan, otherwise to the identity
// rotation and the box of the mesh.
void restore() {
  setdepthcut(1.5, 0.0);
  setviewzoom(1.0);
  changed();
  const Viewstate& v = viewstate;
  if (v.panflag == 1) {
    setviewpan(0.0, 0.0);
    setviewrot(v.refrot);
    for (int k = 0; k < 3; ++k) setviewcentre(k, v.fixcen[k]);
  } else {
    static constexpr double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    setviewrot(identity);
    // The box is taken from the gathered mesh, so the gather has to come first.
    mrgpicgather();
    mrgpicbox();
  }
  setdepthpend(0);
}

}  // namespace

// "dpic" and "rpic" go straight to their tables, while the others call uptoken first. Any word
// other than the four tested restores the view, so this must be registered for the intended words
// alone.
void savedviewcmd(Wordview word) {
  if (wordis(word, "dpic")) table();
  else if (wordis(word, "rpic")) readtable();
  else {
    uptoken();
    if (wordis(word, "sv")) save();
    else if (wordis(word, "shv")) show();
    else restore();
  }
}

// Assigning a fresh object puts every slot back to its default values, so no view saved in an
// earlier run can be shown.
void savedviewsreset() { merge::savedviews = Savedviews{}; }

}  // namespace hx
