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

// The ANSYS deck's temporary materials: the two request words of the ANSYS
// material set-up (1 when a command needs the material), a material of
// model code 14 with the value v and one of model code 21 added, and the
// last added material dropped. No command requests them yet.
namespace merge {
inline hxint ansysreq[2] = {0, 0};  // the mutable instance: merge/ only
}
inline const hxint (&ansysreq)[2] = merge::ansysreq;
void setansysreq(int k, hxint v);
void matadd14(double v);
void matadd21();
void matdroplast();

}  // namespace hx
