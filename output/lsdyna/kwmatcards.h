// What the files of the keyword deck's material section share: the material
// words, the element class and the steps that the section driver calls in
// turn (the data cards of the models, the section block).
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace hx {

struct Cardline;
struct Mergedmesh;

// Header word k and parameter word k of material l.
hxint kwh(hxint l, hxint k);
double kww(hxint l, hxint k);
// The two integer readings of a real word: halves away from zero, and the
// word plus one half truncated toward zero; both saturated at the 64-bit
// limits, NaN read as 0.
hxint kwnearest(double v);
hxint kwhalfup(double v);

// The element classes of the section (from header word 3).
namespace kwclass {
inline constexpr hxint solid = 0, beam = 1, shell = 2, tshell = 3, sph = 5;
}  // namespace kwclass

// The 10-column real field of v into c, the unset real as its NULL text.
Cardline& kwrealfield(Cardline& c, double v);
// The integer field v of the word w into c (8 columns, or width), an empty field for
// the unset real. A number wider than its field is an error of the deck,
// never asterisks: said once, and the deck marked failed, so that the main
// program drops it.
Cardline& kwintfield(Cardline& c, double w, hxint v, int width = 8);

// Whether model has data cards: a slot of any other model (among them
// those above the name table) is not written.
bool kwhascards(hxint model);

// The data cards of material l (not imported): the load-curve check, then
// the cards of its model. Models without a branch write none.
void kwmatdata(hxint model, hxint l, bool variant, hxint cls);

// The checks that both LS-DYNA decks make of material l: the load curves
// its model and equation of state name (" warning - load curve ... does
// not exist"), the shell or beam integration rule its quadrature word
// names, a discrete beam's local coordinate system.
void kwmatlccheck(hxint model, hxint eos, hxint l);
void kwshellrulecheck(hxint l);
void kwbeamrulecheck(hxint l);
void kwbeamlsyscheck(hxint l, hxint model);

// The element orders of the bricks of each material (by material, from
// 1): bit 0 for an 8-node brick, bit 1 for a 20- or 27-node one; empty for
// a mesh of no quadratic brick.
std::vector<std::uint8_t> kwbrickorders(const Mergedmesh& mesh);

// The section block of material l; the section id it wrote (l), or 0.
// A solid section given no formulation takes that of its bricks' order
// (orders, of kwbrickorders).
hxint kwsection(hxint l, hxint model, bool imported, const std::vector<std::uint8_t>& orders);

}  // namespace hx
