// The TOPAZ3D and ES3D analysis options: twin handlers of one keyword table
// into the TOPAZ fields of dynaopt and the emissivity table emisstab
// (analysis/options/dynaopts.h), which the TOPAZ3D and ES3D deck writers
// read. opttopaz serves codes 12 and 14, its command word "es3dopts"
// making 14 the active code; optotopaz serves the older deck of code 48,
// which knows neither "cgtol" nor "tzmem" and has fewer choices.
#pragma once

#include "core/types.h"

namespace hx {

// One keyword with its operands: found 1 when the word is a keyword of the
// handler (it has been read and, where its check allows, stored), else 0
// and nothing is read.
void opttopaz(const char* word, hxint& found);
void optotopaz(const char* word, hxint& found);

}  // namespace hx
