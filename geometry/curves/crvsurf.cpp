// The segments taken from geometry that exists: "se"/"sdedge" (an edge of a
// surface), "contour" (a surface's grid lines or a 3D curve between two
// identified points), "cpcd"/"cpcds" (a copy of a whole 3D curve).
// "contour" and "cpcd" journal themselves as "lp3" with the coordinates, so
// that a replay needs neither the surface nor the curve they came from.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "geometry/curves/crvkeys.h"
#include "geometry/curves/ptident.h"
#include "geometry/curves/srfcurves.h"
#include "geometry/surfaces/srfdata.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "input/cmdline.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

void refuse(Crvcall& c, std::string_view msg, hxint err = 0) {
  inputerrtext(msg);
  if (err != 0) c.err = err;
}

void pushpt(std::vector<double>& v, Vec3 p) { v.insert(v.end(), {p.x, p.y, p.z}); }

// The points of a contour between two identifiers of one curve or surface;
// empty after the message.
std::vector<double> contourpoints(Crvcall& c, const Ptid& a, const Ptid& b) {
  std::vector<double> pts;
  if (a.kind != b.kind) {
    refuse(c, " error - point identifiers of different types");
    return pts;
  }
  if (a.a != b.a) {
    refuse(c, " error - surface/curve numbers in identifiers differ");
    return pts;
  }
  if (a.kind == 1) {
    for (hxint j = std::min(a.b, b.b); j <= std::max(a.b, b.b); ++j) pushpt(pts, crv3dpoint(a.a, j));
    return pts;
  }
  const Srfdata d = srfdataof(a.a);
  if (d.kind == Srfkind::grid) {
    if (a.c == b.c) {
      for (hxint i = std::min(a.b, b.b); i <= std::max(a.b, b.b); ++i) pushpt(pts, d.gridpt(i, a.c));
    } else if (a.b == b.b) {
      for (hxint j = std::min(a.c, b.c); j <= std::max(a.c, b.c); ++j) pushpt(pts, d.gridpt(a.b, j));
    } else {
      pts = gridpathcurve(a.a, a.b, a.c, b.b, b.c);
    }
    if (pts.empty()) refuse(c, " error - surface contour cannot be constructed");
    return pts;
  }
  // Facet and masked patch surfaces: the path refined onto the surface.
  pushpt(pts, ptidpoint(a));
  pushpt(pts, ptidpoint(b));
  double lo[3], hi[3], diag = 0.0;
  if (srfstoredbox(a.a, lo, hi))
    diag = std::sqrt((hi[0] - lo[0]) * (hi[0] - lo[0]) + (hi[1] - lo[1]) * (hi[1] - lo[1]) +
                     (hi[2] - lo[2]) * (hi[2] - lo[2]));
  patchpathcurve(a.a, pts, 5e-5 * (diag == 0.0 ? 1.0 : diag));
  return pts;
}

// One line into the journal, as the reader echoes the lines it used: the
// head without its display commands, the points as they stand.
void journalline(const std::string& text, Echofilter filter) {
  journalecho(text.c_str(), static_cast<hxint>(text.size()), filter);
}

// The journal's record of a contour or copy: the line as far as it has been
// read ("lp3" in place of the keyword), then one line a point of three
// 10-character fields, the last ending " ;"; the rest of the line is read
// next as it stands.
void journalaslp3(const std::vector<double>& pts) {
  const hxint pos = cmdline.pos;
  std::string head(cmdline.rawline, static_cast<std::size_t>(std::min<hxint>(pos - 1, linelen)));
  journalline(head, Echofilter::display);
  const std::size_t n = pts.size() / 3;
  for (std::size_t k = 0; k < n; ++k) {
    std::string line;
    for (int c = 0; c < 3; ++c) {
      char f[10];
      realfmt10(f, pts[3 * k + static_cast<std::size_t>(c)]);
      if (c > 0) line += ' ';
      line.append(f, 10);
    }
    if (k + 1 == n) line += " ;";
    journalline(line, Echofilter::none);
  }
  keeprestofline();
}

// "contour" after its keyword: the two identifiers, the points, the
// journal, the common end.
void contourrest(Crvcall& c, const Ptid* given) {
  Ptid id[2];
  for (int k = 0; k < 2; ++k) {
    if (given != nullptr) {
      id[k] = given[k];
      continue;
    }
    char name[80];
    if (readname(k == 0 ? " first point identifier:" : " second point identifier:", name) != Status::ok) return;
    id[k] = ptidparse(trimmed(name, 80));
    if (id[k].kind == 0) return;
    droptoken(" ", 1);
  }
  std::vector<double> pts = contourpoints(c, id[0], id[1]);
  if (pts.empty()) return;
  journalaslp3(pts);
  (void)crvcommonend(pts, c.rec, true);
}

// The checks of a curve to copy; false (error flag 3) after the message.
bool copyable(Crvcall& c, hxint n) {
  const char* msg = nullptr;
  if (n < 1) msg = " error - curve definition number must be positive";
  else if (n > crv3dtab.crv3dcount) msg = " error - 3D curve number exceeds the number of defined 3D curves.";
  else if (n == crv3dtab.crv3dcur) msg = " error - present curve can not be interpolated";
  if (msg != nullptr) {
    refuse(c, msg, crverrrefused);
    return false;
  }
  if (crv3dnpts(n) < 2) {
    refuse(c, " error - 3D curve number " + fmti(n, 8) + " is not defined", crverrrefused);
    return false;
  }
  return true;
}

}  // namespace

void crvsedge(Crvcall& c) {
  char name[80];
  if (readname(" surface edge identifier:", name) != Status::ok) return;
  std::string id(trimmed(name, 80));
  for (char& ch : id) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  const std::size_t dot = id.find('.');
  hxint s = 0, e = 0;
  if (dot == std::string::npos || dot + 1 >= id.size() || dot == 0)
    return refuse(c, " error - illegal edge identifier");
  const std::string_view head = std::string_view(id).substr(0, dot);
  bool named = false;
  for (const char ch : head) named = named || !std::isdigit(static_cast<unsigned char>(ch));
  if (named) s = surfbyname(srfnamekey(head.substr(0, 8)));
  else if (!ptidnumber(head, s)) return refuse(c, " error - illegal edge identifier");
  if (!ptidnumber(std::string_view(id).substr(dot + 1), e)) return refuse(c, " error - illegal edge identifier");
  setcrvlastnum(s);
  if (s < 1) return refuse(c, " error - surface definition number must be positive");
  if (s > nsurf) return refuse(c, " error - surface definition exceeds defined surface numbers");
  const Srfdata d = srfdataof(s);
  if (d.kind == Srfkind::undefined) return refuse(c, " error - surface not defined");
  if (d.kind == Srfkind::noedges) return refuse(c, " error - illegal surface type with no edges");
  std::vector<double> pts;
  if (d.kind == Srfkind::grid) {
    if (e < 1 || e > 4) return refuse(c, " error - illegal edge identifier");
    pts = srfgridside(d, e);
  } else {
    std::vector<hxint> list;
    if (!srfboundary(d, e, list)) return refuse(c, " error - exceeds number of boundary curves");
    for (const hxint q : list) pushpt(pts, d.point(q));
  }
  if (pts.empty()) return refuse(c, " error - surface not defined");
  Crvseg seg;
  seg.source = crvsrc::surfedge;
  seg.number = s;
  seg.edge = e;
  crv3daddseg(crv3dtab.crv3dcur, pts, seg, ptsbox3(pts.data(), static_cast<hxint>(pts.size() / 3)));
}

void crvcontour(Crvcall& c) {
  droptoken("lp3", 3);
  contourrest(c, nullptr);
}

void crvcpcd(Crvcall& c) {
  droptoken("lp3", 3);
  const hxint first = cmdline.tokstart, last = cmdline.tokend;
  double r = 0.0;
  hxint n = 0;
  if (readreal(" 3D curve number to copy:", r, n) != Status::ok) return;
  if (n < 1 || n > crv3dtab.crv3dcount || n == crv3dtab.crv3dcur || crv3dnpts(n) < 2) {
    tokenrestore(first, last, "cpcd", 4);
    (void)copyable(c, n);
    return;
  }
  droptoken(" ", 1);
  const Ptid ids[2] = {{1, n, 1, 0}, {1, n, crv3dnpts(n), 0}};
  contourrest(c, ids);
}

void crvcpcds(Crvcall& c) {
  if (!copyable(c, c.copy)) return;
  std::vector<double> pts = crv3dpoints(c.copy);
  (void)crvcommonend(pts, c.rec, false);
}

}  // namespace hx
