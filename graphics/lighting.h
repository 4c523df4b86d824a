// The lighting of the shaded pictures: two coloured directional light
// sources, the specular colour, the specular, ambient and diffuse constants
// and the specular power with its cut-off. The table of picture parameters
// prints these values and reads them back; the shaded pictures read them.
#pragma once

#include "core/types.h"

namespace hx {

struct Lighting {
  double dir[2][3] = {{0.602, 0.758, 0.248}, {-0.4, -0.75, 0.54}};  // normalised at the reset
  double color[2][3] = {{0.8, 0.77, 0.77}, {0.75, 0.75, 0.8}};
  double specular[3] = {1.0, 1.0, 1.0};
  double specconst = 1.0;
  double ambient = 0.15;
  double diffuse = 1.5;
  hxint power = 8;
  double cutoff = 0.0;  // exp(-40.295959646294 / power)
};
namespace graphics {
inline Lighting lighting;  // the mutable instance: graphics/ only
}
inline const Lighting& lighting = graphics::lighting;

// Light k (1 or 2; any other number is ignored): its direction, normalised
// (a zero vector leaves it), or its colour.
void lightdir(double x, double y, double z, hxint k);
void lightcolor(double r, double g, double b, hxint k);
void specularcolor(double r, double g, double b);
void specularconst(double v);
void ambientconst(double v);
void diffuseconst(double v);
void specularpower(hxint n);

// The per-run reset: the start values, directions normalised (registered
// at start-up by graphics/hooks).
void lightingreset();

}  // namespace hx
