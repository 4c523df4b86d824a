// Named node, face and element sets, first form: the set counts and the
// operations the main driver calls around parts and decks. No command
// creates a set yet, so there is nothing for the operations to change.
#pragma once

#include "core/types.h"

namespace hx {

struct Setcounts {
  hxint nfsets = 0;  // face sets: 1 once work array 148 is created
  hxint nesets = 0;  // element sets: 1 once work array 155 is created
};
namespace merge {
inline Setcounts setcounts;  // the mutable instance: merge/ only
}
inline const Setcounts& setcounts = merge::setcounts;
// The set counts (the start-up makes the first face set and element set).
void setnfsets(hxint n);
void setnesets(hxint n);

// Brings the named sets up to date before an output deck is written.
void setsprep();
// Empty the face, element and node sets whose names begin with a blank.
void fsettmpclr();
void esettmpclr();
void nsettmpclr();

}  // namespace hx
