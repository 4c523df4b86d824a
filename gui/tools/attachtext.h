// The command texts of the "Attach" and "Project" actions for the region
// selected on the computational window's scales: the coordinates a picked
// point gives ("pb"), a node label ("pbs"), a surface ("patch", "sfi ...
// sd"), a 3D curve ("cur ", "curs", "cure", "curf"), a surface edge
// ("edge") and a block boundary ("bb"); and the angle of a picked point
// brought next to the selection's for a cylindrical part.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

// The angle theta (degrees) of a picked point of radius r taken within half
// a turn of the reference angle of the selection: the reference itself at
// r = 0, theta unchanged when no reference is known.
double attachtheta(double theta, double r, double reference, bool known);

// The letters and values of the chosen coordinates: "x", "y", "z" of the
// toggles that are on, one blank, then their values in the scaled exponent
// form 1.234568E+00 (all three, "xyz", when none is on), blanks squeezed.
std::string attachcoords(const bool on[3], const double c[3]);

// The kinds of attachment target.
namespace attachkind {
inline constexpr hxint point = 0, surface = 1, edge = 3, curve = 4, statuspoint = 8, bb = 13;
inline constexpr bool nodelabel(hxint k) { return k == 2 || k == 5 || k == 7; }
}  // namespace attachkind

// A surface, curve or interface number as the actions write it from the
// selection: a surface and an interface right-justified in 5 columns, a
// curve without leading blanks.
std::string attachnumber(hxint kind, hxint n);

// The command line (without its line end) of "Attach" for the region text
// region (as selregtext gives it: blanks about it) and a target: for a
// point (kinds 0 and 8) the coordinates' text of attachcoords; for a node
// label the label, the toggles' letters in on; else the label's text or
// the number's (attachnumber). curve is the "curtyp" choice 0 to 3. Empty
// for a kind without a command.
std::string attachline(hxint kind, std::string_view region, std::string_view target, const bool on[3],
                       hxint curve);
// The command line of "Project": "sfi", the region text, "sd " and the
// surface's label text or number.
std::string projectline(std::string_view region, std::string_view surface);

}  // namespace hx
