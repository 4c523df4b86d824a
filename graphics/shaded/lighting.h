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
  // The set-up: done at the first call for the screen; the image output
  // mode in force (0 the screen, 2 grey, 3 colour); the screen's colour
  // tables made ready for drawing.
  hxint setup = 0;
  hxint imagemode = 0;
  hxint tablesready = 0;
};
namespace graphics {
inline Lighting lighting;  // the mutable instance: graphics/ only
}
inline const Lighting& lighting = graphics::lighting;

// Brings the set-up up to date: code 0 or above for the screen (1 before
// drawing a picture: the colour tables made ready too), nothing while an
// image mode is in force; -1 back to the screen, -2 the grey and -3 the
// colour image mode (the tables wait for the next drawing). The values
// above are kept as the lighting commands left them. The display's own
// colour description is not read yet: the shaded pictures draw nothing.
void lightmode(hxint code);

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
