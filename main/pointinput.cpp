// Point input, first form: see pointinput.h.
#include "main/pointinput.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "core/textfmt.h"
#include "geometry/surfnames.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

constexpr double deg2rad = 3.141592653589793 / 180.0;

void refuse(std::string_view msg, hxint& status) {
  inputerrtext(msg);
  status = 1;
}

// One field of an identifier as an integer; false when it is none.
bool field(std::string_view f, hxint& v) {
  if (f.empty() || f.size() > 24) return false;
  char t[24];
  putfield(t, 24, f);
  hxint st = 0;
  textnum(t, v, st);
  return st == 0;
}

}  // namespace

void readptid(double& x, double& y, double& z, hxint& status) {
  (void)x, (void)y, (void)z;
  status = 1;
  char name[80];
  if (readname(" surface or curve point identifier:", name) != Status::ok) return;
  const std::string_view id = trimmed(name, 80);
  const std::size_t d1 = id.find('.');
  if (d1 == std::string_view::npos) return refuse(" error - illegal point identifier", status);
  const std::size_t d2 = id.find('.', d1 + 1);
  const std::string_view f1 = id.substr(0, d1);
  const std::string_view f2 = id.substr(d1 + 1, d2 == std::string_view::npos ? id.npos : d2 - d1 - 1);
  hxint a = 0, b = 0, c = 0;
  if (!field(f1, a) || !field(f2, b)) return refuse(" error - illegal point identifier", status);
  if (d2 == std::string_view::npos) {
    // No 3D curve can be defined yet.
    return refuse(" error - 3D curve number out of range", status);
  }
  if (!field(id.substr(d2 + 1), c)) return refuse(" error - illegal point identifier", status);
  // No surface holds a point grid yet.
  if (a < 1 || a > nsurf) return refuse(" error - surface number out of range", status);
  refuse(" error - surface does not exist", status);
}

void readcoord(double& x, double& y, double& z, std::string& text, hxint& status) {
  status = 2;
  char w[8];
  if (readwordtxt(" coordinate option (rt,cy,sp,pt):", w, text) != Status::ok) return;
  double v[3];
  hxint iv = 0;
  auto read3 = [&](std::string_view p1, std::string_view p2, std::string_view p3) {
    const std::string_view p[3] = {p1, p2, p3};
    for (int k = 0; k < 3; ++k) {
      if (readrealtxt(p[k], v[k], iv, text) != Status::ok) return false;
    }
    return true;
  };
  if (wordis(w, "rt")) {
    if (!read3(" x-coordinate:", " y-coordinate:", " z-coordinate:")) return;
    x = v[0], y = v[1], z = v[2];
  } else if (wordis(w, "cy")) {
    if (!read3(" radial coordinate:", " angular coordinate:", " z-coordinate:")) return;
    x = v[0] * std::cos(v[1] * deg2rad);
    y = v[0] * std::sin(v[1] * deg2rad);
    z = v[2];
  } else if (wordis(w, "sp")) {
    if (!read3(" radial coordinate:", " angular coordinate:", " azimuthal coordinate:")) return;
    x = v[0] * std::cos(v[2] * deg2rad) * std::cos(v[1] * deg2rad);
    y = v[0] * std::cos(v[2] * deg2rad) * std::sin(v[1] * deg2rad);
    z = v[0] * std::sin(v[2] * deg2rad);
  } else if (wordis(w, "pt")) {
    readptid(x, y, z, status);
    return;
  } else {
    status = 3;
    putmsgtext(" error - illegal coordinate option");
    inputerr(1);
    return;
  }
  status = 0;
}

}  // namespace hx
