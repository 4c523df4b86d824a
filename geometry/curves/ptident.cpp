// Point identifiers: see ptident.h.
#include "geometry/curves/ptident.h"

#include <cctype>
#include <string>

#include "core/textfmt.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/srfdata.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Turns text such as 5.2 or 7.3.4 into the point it names, in two stages joined by a Ptid:
// ptidparse checks the text and resolves it to indexes, then ptidpoint looks up the coordinates.
// The ranges are checked only in the first stage, so ptidpoint relies on a Ptid that came through
// it with kind 1 or 2. ptidcoords runs both behind a prompt. Every refusal that has a message
// passes through refuse, whose default Ptid has kind 0.
Ptid refuse(std::string_view msg) {
  inputerrtext(msg);
  return {};
}

// The extra triangles of a masked patch: corner j of triangle t is its
// extra point 3 (t - 1) + j.
hxint masktriangles(const Srfdata& d) { return d.nextra / 3; }

}  // namespace

bool ptidnumber(std::string_view f, hxint& v) {
  // The limit of 24 is the size of t, which putfield fills below. Only digits pass, so a signed
  // part such as -1 is no number.
  if (f.empty() || f.size() > 24) return false;
  for (const char ch : f)
    if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
  char t[24];
  putfield(t, 24, f);
  hxint st = 0;
  textnum(t, v, st);
  return st == 0;
}

Ptid ptidparse(std::string_view raw, const Ptidtexts& texts) {
  std::string text(raw);
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  const std::size_t lead = text.find_first_not_of(' ');
  const std::string_view id = lead == std::string::npos ? std::string_view{}
                                                        : std::string_view(text).substr(lead);
  constexpr std::string_view illegal = " error - illegal point identifier";
  const std::size_t d1 = id.find('.');
  if (d1 == std::string_view::npos || d1 == 0) return refuse(illegal);
  const std::string_view first = id.substr(0, d1);
  const std::size_t e2 = id.find_first_of(". ;", d1 + 1);
  const std::string_view second =
      id.substr(d1 + 1, e2 == std::string_view::npos ? id.npos : e2 - d1 - 1);
  std::string_view third;
  bool three = false;
  if (e2 != std::string_view::npos && id[e2] == '.') {
    three = true;
    const std::size_t e3 = id.find_first_of(" ;", e2 + 1);
    third = id.substr(e2 + 1, e3 == std::string_view::npos ? id.npos : e3 - e2 - 1);
  }
  bool named = false;
  for (const char ch : first) named = named || !std::isdigit(static_cast<unsigned char>(ch));
  hxint a = 0, b = 0, c = 0;
  if (named) {
    // One non-digit makes the first part a name, and names belong to surfaces only, so a name with
    // a single index is refused.
    if (!three) return refuse(illegal);
    a = surfbyname(srfnamekey(first.substr(0, 8)));
  } else if (!ptidnumber(first, a)) {
    return refuse(illegal);
  }
  if (!ptidnumber(second, b) || (three && !ptidnumber(third, c))) return refuse(illegal);
  if (!three) {
    if (a < 1 || a > crv3dtab.crv3dcount) return refuse(texts.curverange);
    const hxint n = crv3dnpts(a);
    if (n < 1) return refuse(texts.curvenone);
    if (b == 0) b = n;
    if (b < 1 || b > n) return refuse(" error - indexed point does not exist");
    return {1, a, b, 0};
  }
  if (a < 1 || a > nsurf) return refuse(texts.surfrange);
  if (srftype(a) < 1) return refuse(texts.surfnone);
  const Srfdata d = srfdataof(a);
  if (!d.hasdata) return {};
  hxint ilim = d.nu, jlim = d.nv;
  if (d.kind == Srfkind::facet) {
    ilim = d.nfacets;
    jlim = 4;
  } else if (d.kind == Srfkind::masked) {
    ilim = d.nu + masktriangles(d);
    if (b > d.nu) jlim = 3;
  }
  // On a masked patch the last first index can lie among the extra triangles, so jlim is settled
  // again before a zero c takes it. With nu 5 and nextra 6, ilim is 7, and indexes 0.0 become 7.3.
  if (b == 0) b = ilim;
  if (d.kind == Srfkind::masked && b > d.nu) jlim = 3;
  if (c == 0) c = jlim;
  if (b < 1 || b > ilim) return refuse(" error - first index out of range for surface" + fmti(a, 4));
  if (c < 1 || c > jlim) return refuse(" error - second index out of range for surface" + fmti(a, 4));
  return {2, a, b, c};
}

Vec3 ptidpoint(const Ptid& id) {
  if (id.kind == 1) return crv3dpoint(id.a, id.b);
  const Srfdata d = srfdataof(id.a);
  if (d.kind == Srfkind::facet) return d.point(d.facetnode(id.b, id.c));
  // The extra points follow the nu * nv grid points. With nu 5 and nv 4, indexes 7.2 give point 20
  // + 3 * 1 + 2 = 25.
  if (d.kind == Srfkind::masked && id.b > d.nu)
    return d.point(d.nu * d.nv + 3 * (id.b - d.nu - 1) + id.c);
  return d.gridpt(id.b, id.c);
}

void ptidcoords(double& x, double& y, double& z, hxint& status, const Ptidtexts& texts) {
  // Set first, so that each early return reports failure and leaves x, y and z untouched.
  status = 1;
  char name[80];
  if (readname(" surface or curve point identifier:", name) != Status::ok) return;
  const Ptid id = ptidparse(trimmed(name, 80), texts);
  if (id.kind == 0) return;
  const Vec3 p = ptidpoint(id);
  x = p.x, y = p.y, z = p.z;
  status = 0;
}

}  // namespace hx
