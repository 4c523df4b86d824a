// The lighting of the shaded pictures: see lighting.h.
#include "graphics/shaded/lighting.h"

#include <cmath>

namespace hx {

void lightmode(hxint code) {
  Lighting& l = graphics::lighting;
  if (code >= 0) {
    if (l.imagemode != 0) return;
    l.setup = 1;
    if (code == 1) l.tablesready = 1;
  } else if (code == -1) {
    l.imagemode = 0;
  } else if (code == -2 || code == -3) {
    l.imagemode = -code;
    l.tablesready = 0;
  }
}

void lightdir(double x, double y, double z, hxint k) {
  if (k != 1 && k != 2) return;
  const double l = std::sqrt(x * x + y * y + z * z);
  if (!(l > 0.0)) return;
  double* d = graphics::lighting.dir[k - 1];
  d[0] = x / l;
  d[1] = y / l;
  d[2] = z / l;
}

void lightcolor(double r, double g, double b, hxint k) {
  if (k != 1 && k != 2) return;
  double* c = graphics::lighting.color[k - 1];
  c[0] = r;
  c[1] = g;
  c[2] = b;
}

void specularcolor(double r, double g, double b) {
  double* c = graphics::lighting.specular;
  c[0] = r;
  c[1] = g;
  c[2] = b;
}

void specularconst(double v) { graphics::lighting.specconst = v; }
void ambientconst(double v) { graphics::lighting.ambient = v; }
void diffuseconst(double v) { graphics::lighting.diffuse = v; }

void specularpower(hxint n) {
  graphics::lighting.power = n;
  // A power of 0 has no highlight.
  graphics::lighting.cutoff = n != 0 ? std::exp(-40.295959646294 / static_cast<double>(n)) : 0.0;
}

void lightingreset() {
  graphics::lighting = Lighting{};
  const Lighting start;
  for (hxint k = 1; k <= 2; ++k)
    lightdir(start.dir[k - 1][0], start.dir[k - 1][1], start.dir[k - 1][2], k);
  specularpower(start.power);
}

}  // namespace hx
