// The part display settings that are not view words: "sdint" and "bbint"
// (the interiors of surfaces and of block boundaries drawn or left out) and
// "update" (the built part saved as the starting state of the part's later
// previews). The picture path runs them after the part's preview.
#pragma once

namespace hx {

// True for "sdint", "bbint" and "update".
bool partsettingword(const char* word);
// Reads the word's operands and applies it.
void partsetting(const char* word);

}  // namespace hx
