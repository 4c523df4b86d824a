// What the surface constructors share to read their operands: see sdinput.h.
#include "geometry/surfaces/sdinput.h"

#include <algorithm>
#include <cmath>

#include "core/status.h"
#include "geometry/surfaces/geomset.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/xform.h"

namespace hx {

// Wraps the token readers for the surface constructors, which get back either a usable value or a
// false or nonzero status to return. The curve number checks report through sdfail, whose own
// result is the status.
hxint sdfail(hxint status, std::string_view text) {
  inputerrtext(text);
  return status;
}

bool sdreal(std::string_view prompt, double& v) {
  double r = 0.0;
  hxint iv = 0;
  if (readreal(prompt, r, iv) != Status::ok) return false;
  // Written on success alone, so v otherwise keeps the caller's value.
  v = r;
  return true;
}

bool sdxform(double m[9], double t[3], double& normal) {
  double normrec[5] = {};
  const bool read = sdxform(m, t, normrec);
  normal = normrec[0];
  return read;
}

bool sdxform(double m[9], double t[3], double normrec[5]) {
  hxint n = 1;
  for (int k = 0; k < 5; ++k) normrec[k] = 0.0;
  readxform(m, t, n, normrec);
  return n >= 1;
}

void sdxfwords(const double m[9], const double t[3], double xf[12]) {
  for (int k = 0; k < 3; ++k) xf[k] = t[k];
  for (int k = 0; k < 9; ++k) xf[3 + k] = m[k];
}

void sdxfparts(const double xf[12], double m[9], double t[3]) {
  for (int k = 0; k < 3; ++k) t[k] = xf[k];
  for (int k = 0; k < 9; ++k) m[k] = xf[3 + k];
}

hxint sdtablecount(double v) {
  bool fits = true;
  const hxint n = realtoint(v, fits);
  // The sign picks the bound when the value does not fit: 1e300 gives 10^9 and -1e300 gives -1, so
  // a caller's range test still fails on the right side.
  if (!fits) return v > 0.0 ? 1000000000 : -1;
  return std::clamp<hxint>(n, -1, 1000000000);
}

hxint sdcount(hxint least, double c) { return geomcount(least, c / geomset().getol); }

hxint sdcurve2d(double v, Crv2dref& ref) {
  const double c = std::trunc(v);
  if (!(c > 0.0))
    return sdfail(sdst::refused, " error - 2D curve definition number must greater than 0");
  // Compared as doubles, so the cast below stays in range. 3.9 has become 3 by now, while 0.5
  // became 0 and was refused.
  if (c > static_cast<double>(ncrv2d))
    return sdfail(sdst::refused, " error - 2D curve definition number is too large");
  ref = crv2dref(static_cast<hxint>(c));
  if (ref.count < 2) return sdfail(sdst::refused, " error - numbered line is not defined");
  return sdst::ok;
}

}  // namespace hx
