// The LS-DYNA equations of state ("lsdyeos") and the record words that an
// equation of state shares with the keywords every LS-DYNA material has.
#pragma once

#include "analysis/materials/lsdyreader.h"
#include "core/types.h"

namespace hx {

// The reader of equation-of-state type t for material curmatno: types 2 to
// 13 their own, type 1 and every other number that of type 1. The words go
// to 71 and up of the material's record, the title to the
// equation-of-state titles, the curves of type 11 to work array eosdata.
void lsdyeosread(hxint t);
// The descriptor that type t runs.
const Lsdymodel& lsdyeosmodel(hxint t);

// The word an equation of state shares with a common keyword: word 171
// ("cabrz", and the point count of types 8 and 9). The format keeps both; a
// material given both users of it is warned of once.
enum class Sharedword { cabrz };
// One user of the word given for material m (eos: the equation of state's).
void lsdysharedword(hxint m, Sharedword w, bool eos);

// The per-run reset (registered at start-up by analysis/hooks).
void lsdyeosreset();

}  // namespace hx
