// The offset curve commands: see crv2doffcmd.h.
#include "geometry/curves2d/crv2doffcmd.h"

#include <vector>

#include "core/textfmt.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves2d/crv2dappend.h"
#include "geometry/curves2d/crv2doffset.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// The source curve, typed negative for the other direction: false when the
// command ends (its message given).
bool offsource(hxint& n, hxint& dir) {
  // The range is symmetric because the sign carries the direction: -5 gives curve 5 with dir -1.
  if (!readintin(" 2D curve number to offset:", n, -ldnumbermax, ldnumbermax,
                 " error - 2D curve number too large"))
    return false;
  dir = n < 0 ? -1 : 1;
  if (n < 0) n = -n;
  if (n == 0) {
    inputerrtext(" error - 2D curve number must be non-negative");
    return false;
  }
  if (n > ncrv2d) {
    inputerrtext(" error - 2D curve number too large");
    return false;
  }
  const std::string gone = " error - 2D curve number" + fmti(n, 3) + " does not exist";
  if (lddescword(n, lddesc::first) == 0) {
    putmsgtext(gone);
    saveline();
    return false;
  }
  // An offset needs a direction, hence at least two points.
  if (lddescword(n, lddesc::npts) <= 1 || crv2dref(n).count <= 1) {
    inputerrtext(gone);
    return false;
  }
  return true;
}

// The general offset of code 1 or 2 from its values v.
void general(hxint code, hxint n, hxint dir, const double* v) {
  // src holds its own points, so appending cannot disturb them even when the source is the current
  // curve.
  const std::vector<double> src = crv2dpoints(n);
  double x1 = v[1], z1 = v[2], x2 = v[3], z2 = v[4];
  std::vector<double> out;
  Ext2d ext;
  // On a failure nothing is appended.
  if (crv2doffset(src, code, v[0], x1, z1, x2, z2, dir, out, ext) != 0) {
    inputerrtext(" error - 2D curve is badly conditioned for an offset");
    return;
  }
  crv2dappendpoly(out, ext);
}

}  // namespace

void crv2dlod() {
  hxint n = 0, dir = 1;
  if (!offsource(n, dir)) return;
  // Only v[0] is read; the end points in v[1] to v[4] stay zero for code 1.
  double v[5] = {};
  if (!readreal2vals({" offset:"}, v)) return;
  general(1, n, dir, v);
}

void crv2dlo() {
  hxint n = 0, dir = 1;
  if (!offsource(n, dir)) return;
  // The reverse of crv2dlod: the offset v[0] stays zero, and the four coordinates are read from v
  // + 1 on, where general expects them.
  double v[5] = {};
  if (!readreal2vals({" x-coordinate of first point:", " z-coordinate of first point:",
                      " x-coordinate of last point:", " z-coordinate of last point:"},
                     v + 1))
    return;
  general(2, n, dir, v);
}

void crv2dlnof() {
  hxint n = 0, dir = 1;
  if (!offsource(n, dir)) return;
  double d = 0.0;
  if (!readreal2vals({" offset:"}, &d)) return;
  const std::vector<double> src = crv2dpoints(n);
  std::vector<double> out;
  Ext2d ext;
  // The source's stored end tangents go in as they stand for either direction, with dir passed
  // beside them. Unlike in general, there is no status to test before appending.
  crv2dnoffset(src, d, dir, ldextword(n, ldext::t0x), ldextword(n, ldext::t0z),
               ldextword(n, ldext::t1x), ldextword(n, ldext::t1z), out, ext);
  crv2dappendpoly(out, ext);
}

}  // namespace hx
