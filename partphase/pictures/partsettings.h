// The part display settings that are not view words: "set" (the shared
// reader of graphics/display/setoption on the part phase's own default picture
// word, colour stamps and image size), "sdint" and "bbint" (the interiors
// of surfaces and of block boundaries drawn or left out) and "update" (the
// built part saved as the starting state of the part's later previews). The
// picture path runs them after the part's preview.
#pragma once

#include "core/types.h"

namespace hx {

struct Partdisp {
  char defpicword[8] = {'d', 'i', 's', 'p', ' ', ' ', ' ', ' '};  // the default picture word ("set tv")
  hxint colorseq = 0;   // the last colour stamp of "set pcolor", "mcolor", "allpcolr"
  hxint imagesize = 0;  // the raster image's side ("set preso"); 0 none asked
};
namespace partphase {
inline Partdisp partdisp;  // the mutable instance: partphase/ only
}
inline const Partdisp& partdisp = partphase::partdisp;

// True for "set", "sdint", "bbint" and "update".
bool partsettingword(const char* word);
// Reads the word's operands and applies it; plate for the plate loop, whose
// "update" saves the plate's x, y, node words and two edge-ratio sections.
void partsetting(const char* word, bool plate = false);

// The per-run reset (registered at start-up by partphase/hooks).
void partsettingsreset();

}  // namespace hx
