// The material commands of every code, reached through the code table
// (core/codetable): the LS-DYNA command is in analysis/materials/lsdymat,
// the DYNA3D one in analysis/dyna3d/dynamat, the NIKE3D one in
// analysis/nike/nikemat, the MARC, Fluent and ICFEP ones in analysis/marc,
// the PATRAN and STAR-CD ones in analysis/materials/patranmats and
// analysis/materials/starmats, the TOPAZ3D and ES3D one in analysis/topaz.
// Handlers that take only the found flag read the word from matcmdword
// (geometry/curves/curves2d.h); the others are given the word and its
// length.
#pragma once

#include "core/outcode.h"
#include "core/types.h"

namespace hx {

// The LS-NIKE material command "lsnkmats" (analysis/dyna3d/lsnkmat; the
// word in matcmdword, while parm::defcode names a code).
void matlsnike(hxint& found);
// The DYNA3D material commands "dynamats" and "dynaeos" (the word in
// matcmdword, while parm::defcode names a code).
void matdyna3d(hxint& found);
// The LS-DYNA material commands "lsdymats", "lsdyeos" and "lsdythmt" (the
// word in matcmdword, while parm::defcode names a code).
void matlsdyna(hxint& found);
void matabaqus(const char* word, hxint& found, hxint n);
void matansys(const char* word, hxint& found, hxint n);
void matmarc(const char* word, hxint& found, hxint n);
void matfluent(const char* word, hxint& found, hxint n);
void maticfep(const char* word, hxint& found, hxint n);

// The material handler of a definition code (settings parm::defcode); the
// handlers of the first form read the word from matcmdword, which the caller
// fills.
void materialhandler(Outcode code, const char* word, hxint& found);

}  // namespace hx
