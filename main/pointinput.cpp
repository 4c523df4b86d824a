// Point input, first form: see pointinput.h.
#include "main/pointinput.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "core/textfmt.h"
#include "geometry/ptident.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

constexpr double deg2rad = 3.141592653589793 / 180.0;

}  // namespace

void readptid(double& x, double& y, double& z, hxint& status) { ptidcoords(x, y, z, status); }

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
