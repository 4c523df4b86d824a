// The interpreter of the 3D curve commands: see crv3dcmd.h.
#include "geometry/curves/crv3dcmd.h"

#include <algorithm>
#include <string>

#include "core/textfmt.h"
#include "geometry/curves/crvkeys.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/xform.h"

namespace hx {

namespace {

// The keywords in the order of their comparison, with whether they need a
// current curve.
struct Crvkey {
  const char* word;
  Crvhandler run;
  bool needscurve;
};

// Taken without reading or changing anything, so that the word counts as a curve command.
void apcurd(Crvcall&) {}

void curd(Crvcall&) {
  double r = 0.0;
  hxint n = 0;
  if (readreal(" curve definition number:", r, n) != Status::ok) return;
  // The number is recorded before the range checks, so a refused number is recorded too.
  setcrvlastnum(n);
  if (n < 1) {
    inputerrtext(" error - curve definition number must be positive");
    return;
  }
  if (n > crv3dnumbermax) return inputerrtext(crv3dnumbertoolarge);
  crv3ddefine(n);
}

void igescd(Crvcall& c) {
  if (c.number < 1) {
    inputerrtext(" error - curve definition number must be positive");
    return;
  }
  if (c.number > crv3dnumbermax) return inputerrtext(crv3dnumbertoolarge);
  crv3ddefine(c.number);
}

void rmseg(Crvcall&) { crv3drmseg(); }

// Words that share a handler are told apart, where it matters, by the word passed in Crvcall:
// crvprojcur relaxes the curve for "pscur" alone. The words marked false run without a current
// curve, among them those that define one.
constexpr Crvkey keys[] = {
    {"apcurd", apcurd, false},   {"curd", curd, false},       {"igescd", igescd, false},
    {"igc", crvigc, true},     {"igcs", crvigcs, true},    {"igcsa", crvigcsa, true},
    {"contour", crvcontour, true}, {"cpcd", crvcpcd, true},    {"cpcds", crvcpcds, true},
    {"ld2d3d", crvld2d3d, true},  {"intcur", crvintcur, true},  {"3dfunc", crv3dfunc, true},
    {"lp3", crvlp3, true},       {"twsurf", crvtwsurf, true},  {"arc3", crvarc3, true},
    {"csp3", crvcsp3, true},     {"bsp3", crvbsp3, true},     {"nrb3", crvbsp3, true},
    {"projcur", crvprojcur, true}, {"pscur", crvprojcur, true},   {"lp3pt", crvlp3pt, true},
    {"se", crvsedge, true},      {"sdedge", crvsedge, true},  {"rmseg", rmseg, false},
};

}  // namespace

// This list is kept apart from the table above and leaves out "apcurd", "curd", "igescd", "igcs"
// and "igcsa"; a new keyword after which the picture is to be drawn again must be entered in both.
bool iscrv3dword(Wordview word) {
  return wordin(word, {"se", "sdedge", "rmseg", "igc", "contour", "cpcd", "cpcds", "ld2d3d",
                       "intcur", "3dfunc", "lp3", "twsurf", "arc3", "csp3", "bsp3", "nrb3",
                       "projcur", "pscur", "lp3pt"});
}

Handled crv3dcmd(Wordview word, hxint number, hxint copy, Crvxform& rec, hxint curveflag,
                 hxint& err) {
  err = 0;
  for (const Crvkey& k : keys) {
    if (!wordis(word, k.word)) continue;
    // The word counts as taken even when no curve is current: the error has been told, and the
    // caller must not try the word as something else.
    if (k.needscurve && crvneedcurrent() == 0) return Handled::taken;
    Crvcall c{word, number, copy, rec, curveflag, err};
    k.run(c);
    return Handled::taken;
  }
  return Handled::no;
}

hxint crvneedcurrent() {
  const hxint c = crv3dtab.crv3dcur;
  if (c != 0) return c;
  inputerrtext(" error - no curve initialized (use CURD)");
  return 0;
}

bool readlistterm() {
  char w[8];
  if (readword(" ; :", w) != Status::ok) return false;
  if (wordis(w, ";")) return true;
  inputerrtext(" error - " + std::string(w, 8) + " ia an illegal list terminator");
  return false;
}

// The look ahead does not consume the ";", which is left for readlistterm. A ";" at once gives an
// empty list and true, so callers must allow for no points.
bool readptlist(std::vector<double>& pts) {
  for (;;) {
    Status st = Status::ok;
    const bool end = peekterm(" x-coordinate of next point or ; :", st);
    if (st != Status::ok) return false;
    if (end) break;
    double v[3];
    if (!readrealvals({" x-coordinate of next point:", " y-coordinate of next point:",
                       " z-coordinate of next point:"},
                      v))
      return false;
    pts.insert(pts.end(), {v[0], v[1], v[2]});
  }
  return readlistterm();
}

bool crvcommonend(std::vector<double>& pts, Crvxform& rec, bool readxf, hxint splinedef) {
  if (readxf) {
    // The transformation is read into locals and copied when n comes back as at least 1, so an
    // input that ends here leaves the caller's record as it was.
    double m[9], t[3], normrec[5];
    hxint n = 1;
    readxform(m, t, n, normrec);
    if (n < 1) return false;
    std::copy(m, m + 9, rec.m);
    std::copy(t, t + 3, rec.t);
  }
  const auto np = pts.size() / 3;
  for (std::size_t j = 0; j < np; ++j) {
    double* p = pts.data() + 3 * j;
    // The old coordinates are saved first because the loop overwrites p row by row while later
    // rows still need all three.
    const double x = p[0], y = p[1], z = p[2];
    for (int r = 0; r < 3; ++r) p[r] = rec.t[r] + rec.m[3 * r] * x + rec.m[3 * r + 1] * y + rec.m[3 * r + 2] * z;
  }
  const hxint c = crv3dtab.crv3dcur;
  // With no points or no current curve nothing is joined, yet the result is true: false is kept
  // for the ended input.
  if (pts.empty() || c == 0) return true;
  const hxint have = crv3dnpts(c);
  if (pts.size() == 3 && have > 0) {
    // A single point closes the curve when it is one of its ends.
    const double tau = 1e-13 * crv3dbox(c).diag2();
    const Vec3 p{pts[0], pts[1], pts[2]};
    const Vec3 f = crv3dpoint(c, 1), l = crv3dpoint(c, have);
    // The distances are squared, so the factor 1e-13 in tau stands for about 3.2e-7 of the box
    // diagonal.
    const bool atf = norm2(p - f) <= tau, atl = norm2(p - l) <= tau;
    // A point that meets both ends belongs to a curve already closed, and nothing is added. At one
    // end, the other end is appended, giving a two-point segment that closes the curve; at
    // neither, the point is joined as it is.
    if (atf && atl) return true;
    if (atl) pts.insert(pts.end(), {f.x, f.y, f.z});
    else if (atf) pts.insert(pts.end(), {l.x, l.y, l.z});
  }
  // The segment is filled in and its box taken after the transformation and the closing point, so
  // the box fits the points as stored.
  Crvseg seg;
  seg.source = crvsrc::command;
  seg.number = crv3dtab.crvlastnum;
  seg.splinedef = splinedef;
  crv3dsetword(c, crv3dword::igesdir, 0);
  crv3dsetword(c, crv3dword::igesseq, -1);
  crv3daddseg(c, pts, seg, ptsbox3(pts.data(), static_cast<hxint>(pts.size() / 3)));
  return true;
}

}  // namespace hx
