// The bevelled and flat buttons and the filled boxes of the menu, dialogue
// and history windows, each given by its centre, width and height in window
// pixels (y upwards) with a label centred in it: a raised bevelled button,
// a flat button whose label may be highlighted, and a box filled in one of
// five colour styles. The bevel colours are the widget toolkit's (light 7,
// dark 4, darkest 8, face 5); the labels take the widget font's metrics.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// A raised bevelled button over x - w/2 .. x + w/2 by y - h/2 .. y + h/2,
// its label in colour 4.
void button3d(double x, double w, double y, double h, std::string_view label);
// A flat button over the same box, its label in colour 4, or 3 when
// highlight is 1.
void drawflatbtn(double x, double y, double w, double h, std::string_view label, hxint highlight);
// A box filled 4 pixels inside its edges: style 2 in colour 9, 3 in 7, 4 in
// the face colour 5, 5 in 1, 6 in 8, any other style in the current colour;
// its label in colour 8 for style 6, 4 for styles 2 to 5, else the current
// colour.
void drawbox(hxint style, double x, double y, double w, double h, std::string_view label);

// The bevel of button3d from its lower left to its upper right corner:
// filled in the face colour; raised, light left and top edges
// over dark right and bottom ones, the inner right and bottom ones the
// darkest; sunken, filled with the darkest colour, the outer edges dark
// (left, top) and light, the inner ones dark and the face colour.
void bevelbox(double left, double bottom, double right, double top, bool sunken);
// The face of drawflatbtn: filled with the face colour, its left and top
// edges in colour 7, its bottom and right ones in colour 4.
void flatbox(double left, double bottom, double right, double top);
// A label centred in a box by the widget font's blank width and height.
void boxlabel(double left, double bottom, double right, double top, std::string_view label);

}  // namespace hx
