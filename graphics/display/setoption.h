// "set" and its options, one reader for the phases that take it: the
// colours of parts, materials and surfaces (their default colour and
// stamps), the lighting of the shaded pictures, the raster image size, the
// default picture word, the colour-blind and background switches, the
// colours of the drawing classes and the line thickness. The merge phase and
// the part phase take every option; the plate and disk loop only the colours
// of five drawing classes and the line thickness; the control phase the
// default picture word, the colour switches, the colours of the six
// drawing classes and the line thickness. The phases differ in a
// few prompts and messages, in which refusals also report an input error,
// and in the redraw each change asks for; each keeps its own default
// picture word, colour stamp and image size.
#pragma once

#include "core/types.h"

namespace hx {

enum class Setphase { merge, part, plate, control };

// What a change asks of the caller's pictures.
enum class Setredraw {
  none,     // nothing
  redraw,   // a redraw of the pictures
  windows,  // both picture windows, and a redraw
};

// The settings of the caller's phase that "set" writes, and its redraw.
struct Setstate {
  char* deftv = nullptr;           // the default picture word ("tv"), 8 characters
  hxint* colorstamp = nullptr;     // the last colour stamp ("pcolor", "mcolor", "allpcolr")
  hxint* imagesize = nullptr;      // the raster image's side ("preso")
  void (*redraw)(Setredraw) = nullptr;
};

// Reads the option at " option:" and its operands, and applies it. A read
// that reports the end of input ends the word without a change.
void setoption(Setphase phase, const Setstate& state);

// The rounding rules of "preso" and "spow": the image side (a multiple of
// 4, at least 512) and the specular power (even, at least 2).
hxint presoside(hxint v);
hxint specpower(hxint v);

}  // namespace hx
