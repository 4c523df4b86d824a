// The LS-DYNA material command (matlsdyna, analysis/materials/matcmds.h): "lsdymats"
// defines a material model, "lsdyeos" an equation of state, "lsdythmt" a
// thermal material. Each model reader prompts " parameter or ; :" for its own
// keywords and hands every other word to lsdymatcom, the keywords all
// models share: density, viscosities, title, element class and formulation,
// section data, smoothing, failure, thermal expansion, construction stages.
// The word numbers they store are the layout the LS-DYNA deck writers read
// (the shared ones named in core/matrec.h).
#pragma once

#include "core/types.h"

namespace hx {

// 1 once a failure keyword other than "impulse" was given, for the run:
// the keyword deck then writes "*MAT_ADD_EROSION" cards.
namespace analysis {
inline hxint matfailflag = 0;  // the mutable instance: analysis/ only
}
inline const hxint& matfailflag = analysis::matfailflag;

// The thermal materials of LS-DYNA: per material, words of work array
// dynthermint (integers) and dynthermreal (reals).
inline constexpr hxint thermintwords = 2;
inline constexpr hxint thermrealwords = 55;

// One common keyword (in matcmdword) for material curmatno; status 1 only
// for ";" (the caller's parameter loop then ends).
void lsdymatcom(hxint& status);
// The same with the title keywords writing line curmatno of another title
// table (titleline, null above its last line titlemax): the
// equation-of-state titles.
void lsdymatcom(hxint& status, char* (*titleline)(hxint mat), hxint titlemax);

// The start of a definition for lsdymatcom: the common keywords it has
// seen are forgotten.
void lsdymatcomstart();

// True for the material types "lsdymats" accepts.
bool lsdylegaltype(hxint type);

// The per-run reset of the state of this file (registered at start-up by
// analysis/hooks).
void lsdymatreset();

}  // namespace hx
