// The ANSYS material command "ansymats" (matansys, analysis/materials/matcmds.h):
// one material of the ANSYS deck, its element type ("stif" and the
// number, record word 2) and its properties until ";": up to five
// coefficients in the words of a property block, or a list of up to 100
// values (a temperature table) appended to work array ansystemp, the block
// saying where it lies; element options, hardening and rate words.
#pragma once

#include "core/types.h"

namespace hx {

// The temperature-table buffer: list j for property block j (1 to 42); it
// keeps its values from command to command for the run.
inline constexpr hxint ansyblocks = 42;
inline constexpr hxint ansylistmax = 100;
struct Ansylists {
  double value[ansyblocks][ansylistmax] = {};
};
namespace analysis {
inline Ansylists ansylists;  // the mutable instance: analysis/ only
}
inline const Ansylists& ansylists = analysis::ansylists;

// The element type number of an answer to " User Element Type:": "stif" and
// one to three digits (the first not 0; character 8 not looked at); 0 for
// an answer without "stif"; -1 for a "stif" answer that breaks the form.
hxint ansyeltype(const char* word8);

// The command after its word.
void ansymats();

// The per-run reset of the state of this file (registered at start-up by
// analysis/hooks).
void ansymatreset();

}  // namespace hx
