// Material commands, first form: the handlers through which the control and
// merge phases offer a word to the material definitions of one code. The
// definitions are not built yet, so no handler takes a word: found is 0.
// Handlers of the first form read the word from matcmdword (geometry/
// curves2d.h); the others are given the word and its length.
#pragma once

#include "core/types.h"

namespace hx {

void matlsnike(hxint& found);
void matnike(hxint& found);
void matdyna3d(hxint& found);
void matlsdyna(hxint& found);
void matnastran(const char* word, hxint& found, hxint n);
void mattopaz(const char* word, hxint& found, hxint n);
void matnenastran(const char* word, hxint& found, hxint n);
void matabaqus(const char* word, hxint& found, hxint n);
void matansys(const char* word, hxint& found, hxint n);
void matpatran(const char* word, hxint& found, hxint n);
void matmarc(const char* word, hxint& found, hxint n);
void matfluent(const char* word, hxint& found, hxint n);
void matstarcd(const char* word, hxint& found, hxint n);
void maticfep(const char* word, hxint& found, hxint n);

}  // namespace hx
