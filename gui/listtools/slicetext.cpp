// The slicing-plane tool's command text: see slicetext.h.
#include "gui/listtools/slicetext.h"

#include <cmath>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "geometry/surfaces/surftable.h"
#include "gui/windows/builttext.h"
#include "gui/x11/xdisplay.h"

namespace hx {

namespace {

// Set by slicecmd when the show command is accepted. While it is nonzero, the next slicecmd or
// sliceunshow clears that surface.
hxint shown = 0;  // the surface that shows the plane; 0 none

std::string field12(double v) {
  // The buffer has no room for a terminator, so the string is built with an explicit length.
  char f[12];
  realfmt12(f, v);
  return std::string(f, 12);
}

// The text squeezed: single blanks between the fields, none in front.
std::string squeezed(std::string s) {
  const hxint n = squeezeblanks(s.data(), static_cast<hxint>(s.size()));
  s.resize(static_cast<std::size_t>(n));
  return s;
}

void append(const std::string& text) { (void)cmdappend(text, !builtwaiting(), true, false); }

}  // namespace

// Option 1 takes the typed normal unscaled, option 2 the direction from p1 to p2, and the rest the
// cross product of p1p2 and p1p3, so swapping p2 and p3 turns the normal round.
bool slicenormal(const Sliceplane& p, double n[3]) {
  double v[3] = {0, 0, 0};
  if (p.option == 1) {
    for (int i = 0; i < 3; ++i) v[i] = p.n[i];
  } else {
    double a[3], b[3];
    for (int i = 0; i < 3; ++i) {
      a[i] = p.p2[i] - p.p1[i];
      b[i] = p.p3[i] - p.p1[i];
    }
    if (p.option == 2) {
      for (int i = 0; i < 3; ++i) v[i] = a[i];
    } else {
      v[0] = a[1] * b[2] - a[2] * b[1];
      v[1] = a[2] * b[0] - a[0] * b[2];
      v[2] = a[0] * b[1] - a[1] * b[0];
    }
    double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // Avoids dividing by zero: the components stay 0, and the function returns false.
    if (len == 0.0) len = 1e-10;
    for (double& c : v) c /= len;
  }
  for (int i = 0; i < 3; ++i) n[i] = v[i];
  return v[0] != 0.0 || v[1] != 0.0 || v[2] != 0.0;
}

std::string slicetext(const double n[3], const double p1[3]) {
  // The plane is n . x + d = 0 through p1: normal (0, 0, 1) at height 5 gives d = -5.
  const double d = -(n[0] * p1[0] + n[1] * p1[1] + n[2] * p1[2]);
  std::string s = "slice ";
  for (double v : {n[0], n[1], n[2], d}) s += field12(v) + " ";
  // The text is 6 + 4 * 13 = 58 characters, so the cut at 60 loses no field.
  return squeezed(s.substr(0, 60));
}

std::string sliceshowtext(const Sliceplane& p, const double n[3], hxint k) {
  std::string s = "sd " + fmti(k, 8);
  const auto fields = [&](const double* v) {
    for (int i = 0; i < 3; ++i) s += field12(v[i]) + " ";
  };
  if (p.option == 3) {
    s += " pl3 rt ";
    fields(p.p1);
    s += " rt ";
    fields(p.p2);
    s += " rt ";
    fields(p.p3);
  } else {
    s += " plan ";
    fields(p.p1);
    fields(n);
  }
  return squeezed(s) + ";";
}

void slicecmd(hxint action, const Sliceplane& p) {
  (void)sliceunshow();
  if (action == 0) {
    append("slice off ");
    return;
  }
  if (action != 1 && action != 2) return;
  double n[3];
  if (!slicenormal(p, n)) {
    // A plane needs a normal: "slice 0.0 0.0 0.0 0.0" would be none.
    xbell();
    return;
  }
  if (action == 1) {
    append(slicetext(n, p.p1));
    return;
  }
  // The first free entry is reused before the table is extended: with entry 2 of 3 free, k is 2,
  // otherwise 4.
  hxint k = nsurf + 1;
  for (hxint s = 1; s <= nsurf; ++s)
    if (srfentryword(s, srfword::type) <= 0) {
      k = s;
      break;
    }
  if (!cmdappend(sliceshowtext(p, n, k), !builtwaiting(), true, false)) return;
  // Remembered after the command was accepted, so a refused one never leads sliceunshow to clear a
  // surface the tool did not make.
  shown = k;
  (void)cmdappend("tvv", false, true, false);
}

hxint sliceunshow() {
  const hxint k = shown;
  if (k != 0) {
    surfclear(k);
    shown = 0;
  }
  return k;
}

hxint sliceshown() { return shown; }

// Forgets the number without clearing the surface, unlike sliceunshow.
void slicetextreset() { shown = 0; }

}  // namespace hx
