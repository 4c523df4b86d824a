// The load cards of the keyword deck: the user's load curves
// (*DEFINE_CURVE), the nodal forces, moments and follower loads
// (*LOAD_NODE_POINT), the pressures on faces (*LOAD_SEGMENT), the tractions
// on face sets (*LOAD_SEGMENT_SET_NONUNIFORM) and the Brode blast
// (*LOAD_BRODE). A load curve keeps its own number in the deck; a card names
// the curve its condition holds, and one that is not defined is still
// written, with a warning.
#pragma once

#include <string_view>

#include "core/mergedmesh.h"
#include "core/types.h"
#include "output/faceconds.h"
#include "input/warnlimit.h"

namespace hx {

// Checks that load curve n is defined (n 0 or less: nothing): otherwise
// the counter rises and " warning - ", the 10-character text, " load
// curve ", n and " not defined" are printed. The writers of several codes
// share it.
void lcdcheck(std::string_view text10, hxint n, hxint& counter);
// The same among the warnings of a pass that may name many curves: each
// curve of a text named once, for ten curves, every warning counted
// (Warnlimit); lcdclose says the pass's closing line (" warning - there
// were N load curve warnings", the curves past the tenth named before it).
// The curves are named as numbers in the closing line (by default the
// text's, "Nodal Load load curves").
void lcdcheck(std::string_view text10, hxint n, Warnlimit& warnings, std::string_view numbers = {});
void lcdclose(const Warnlimit& warnings);

// Whether the face files of the view hold a face condition (a record that
// is not a shell).
bool faceconds(const Mergedmesh& mesh);
// Whether face condition c lies on an element the deck leaves out: an
// 8-node shell, which the keyword deck has no card for.
inline bool kwfaceleft(const Facecond& c) { return c.quadratic && c.onshell(); }

void loadcurvecards();
void nodeloadcards();
void pressurecards();
void tractioncards();
void brodecards();
// The density-depth load: the part set of its materials, the curve of its
// density and depth pairs, and *LOAD_DENSITY_DEPTH naming both.
void densitydepthcards();

}  // namespace hx
