// The part display settings that are not view words: "sdint" and "bbint"
// (the interiors of surfaces and of block boundaries drawn or left out) and
// "update" (the built part saved as the starting state of the part's later
// previews). The picture path runs them after the part's preview.
#pragma once

namespace hx {

// True for "sdint", "bbint" and "update".
bool partsettingword(const char* word);
// Reads the word's operands and applies it; plate for the plate loop, whose
// "update" saves the plate's x, y, node words and two edge-ratio sections.
void partsetting(const char* word, bool plate = false);

}  // namespace hx
