// Deck writers, first form: one entry for every writer that the output-format
// dispatcher calls. No writer is built yet: each reports that the deck of its
// code cannot be written and marks the deck as failed, so that the main
// program drops the file instead of leaving an empty deck under the name.
#pragma once

#include <string_view>

#include "core/types.h"

namespace hx {

// Set by a writer that could not write its deck; the main program then
// removes the file and does not count it. Cleared before each deck.
struct Deckstate {
  hxint failed = 0;
};
inline Deckstate deckstate;

void wrautodyn();  // 2 AUTODYN
void wrlsnike();  // 3 LS-NIKE3D
void wrnike3d();  // 4 NIKE3D
void wrdyna3d();  // 5 DYNA3D
void wronike3d();  // 6 ONIKE3D
void wrnastran();  // 7 NASTRAN
void wrlsdynafx();  // 8 LS-DYNA fixed format
void wrlsdynakw();  // 9 LS-DYNA keyword
void wrenike3d();  // 10 ENIKE3D
void wrtopaz3d();  // 12 TOPAZ3D
void wrexodus();  // 13 EXODUS II
void wres3d();  // 14 ES3D
void wrsami();  // 15 SAMI
void wrnenastran();  // 16 NE/NASTRAN
void wrale3d();  // 17 ALE3D
void wrpoly3d();  // 23 POLY3D
void wruniversal();  // 25 UNIVERSAL
void wrabaqus();  // 27 ABAQUS
void wransys();  // 28 ANSYS
void wrneutral();  // 31 NEUTRAL
void wrmarc();  // 32 MARC
void wrnekton3d();  // 33 NEKTON 3-D
void wrnekton2d();  // 34 NEKTON 2-D
void wrgridgen();  // 35 GRIDGEN3
void wrgemini();  // 37 GEMINI
void wrrefleqs();  // 39 REFLEQS
void wrcfdace();  // 40 CFD-ACE
void wrstarcd();  // 41 STAR-CD
void wrfidap();  // 42 FIDAP
void wriri();  // 43 IRI
void wrviewpoint();  // 44 ViewPoint
void wrgila();  // 45 GILA
void wrcrc();  // 46 CRC
void wrcf3d();  // 47 CF3D
void wrotopaz();  // 48 OTOPAZ3D
void wrtopaz3d2();  // 49 TOPAZ3D2
void wrdynain();  // 50 DYNAIN
void wrkiva();  // 51 KIVA
void wricfep();  // 54 ICFEP
void wrmpacta();  // 56 MPACTA
void wrkiva3v();  // 57 KIVA-3V
void wrmpact();  // 58 MPACT
void wrcosim();  // 59 COSIM
void wrnek5000();  // 60 NEK5000
// SAP2000 (code 55), given its 80-character file name ("sapmesh").
void wrsap2000(const char* name80);
// TOPAZ3D and OTOPAZ3D: the FACET input deck that follows the main deck.
void wrfacet();
// PLOT3D (variant 0) and the PLOT3D part of CFD-ACE (variant 1).
void wrplot3d(hxint variant);
// CFX-5 (variant 0) and its second form (variant 1).
void wrcfx5(hxint variant);
// STL, mode 1 to 4 (output codes 61 to 64); opens its own file.
void wrstl(hxint mode);
// FLUENT with a room estimate: status 2 when the estimate was too small.
void wrfluent(hxint room, hxint& status);
// CFX-4 and FLOW3D with a room estimate: status non-zero when too small.
void wrcfx4(hxint room, hxint& status);
// TASCflow: status non-zero when the database could not be written.
void wrtascflow(hxint& status);
// The largest node count of the structured blocks, and the count kept in setting 16.
hxint blkmaxsize();
hxint parm16val();
// The keyword pre-pass of the LS-DYNA deck; the number of items it has.
hxint lskwitems();
void lskwprep();
// The EXODUS II property sets and the set sizes the EXODUS II and SAMI writers need.
void exopsets();

}  // namespace hx
