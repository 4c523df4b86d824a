// Deck writers, first form: one entry for every writer that the output-format
// dispatcher calls. No writer is built yet: each reports that the deck of its
// code cannot be written and marks the deck as failed, so that the main
// program drops the file instead of leaving an empty deck under the name.
#pragma once

#include "core/types.h"

namespace hx {

// Set by a writer that could not write its deck; the main program then
// removes the file and does not count it. Cleared before each deck.
struct Deckstate {
  hxint failed = 0;
};
namespace output {
inline Deckstate deckstate;  // the mutable instance: output/ only
}
inline const Deckstate& deckstate = output::deckstate;
// The deck marked as failed (1), or cleared (0) before the next one.
void setdeckfailed(hxint failed);

void wrautodyn();  // AUTODYN
void wrlsnike();  // LS-NIKE3D
void wrnike3d();  // NIKE3D
void wrdyna3d();  // DYNA3D
void wronike3d();  // ONIKE3D
void wrnastran();  // NASTRAN
void wrlsdynafx();  // LS-DYNA fixed format
void wrlsdynakw();  // LS-DYNA keyword
void wrenike3d();  // ENIKE3D
void wrtopaz3d();  // TOPAZ3D
void wrexodus();  // EXODUS II
void wres3d();  // ES3D
void wrsami();  // SAMI
void wrnenastran();  // NE/NASTRAN
void wrale3d();  // ALE3D
void wrpoly3d();  // POLY3D
void wruniversal();  // UNIVERSAL
void wrabaqus();  // ABAQUS
void wransys();  // ANSYS
void wrneutral();  // NEUTRAL
void wrmarc();  // MARC
void wrnekton3d();  // NEKTON 3-D
void wrnekton2d();  // NEKTON 2-D
void wrgridgen();  // GRIDGEN3
void wrgemini();  // GEMINI
void wrrefleqs();  // REFLEQS
void wrcfdace();  // CFD-ACE
void wrstarcd();  // STAR-CD
void wrfidap();  // FIDAP
void wriri();  // IRI
void wrviewpoint();  // ViewPoint
void wrgila();  // GILA
void wrcrc();  // CRC
void wrcf3d();  // CF3D
void wrotopaz();  // OTOPAZ3D
void wrtopaz3d2();  // TOPAZ3D2
void wrdynain();  // DYNAIN
void wrkiva();  // KIVA
void wricfep();  // ICFEP
void wrmpacta();  // MPACTA
void wrkiva3v();  // KIVA-3V
void wrmpact();  // MPACT
void wrcosim();  // COSIM
void wrnek5000();  // NEK5000
// SAP2000, given its 80-character file name ("sapmesh").
void wrsap2000(const char* name80);
// TOPAZ3D and OTOPAZ3D: the FACET input deck that follows the main deck.
void wrfacet();
// PLOT3D (variant 0) and the PLOT3D part of CFD-ACE (variant 1).
void wrplot3d(hxint variant);
// CFX-5 (variant 0) and its second form (variant 1).
void wrcfx5(hxint variant);
// STL, mode 1 to 4 (Outcode::stl1 to stl4); opens its own file.
void wrstl(hxint mode);
// FLUENT with a room estimate: status 2 when the estimate was too small.
void wrfluent(hxint room, hxint& status);
// CFX-4 and FLOW3D with a room estimate: status non-zero when too small.
void wrcfx4(hxint room, hxint& status);
// TASCflow: status non-zero when the database could not be written.
void wrtascflow(hxint& status);
// The largest node count of the structured blocks, and the count kept in parm::nparts.
hxint blkmaxsize();
hxint parm16val();
// The keyword pre-pass of the LS-DYNA deck; the number of items it has.
hxint lskwitems();
void lskwprep();
// The EXODUS II property sets and the set sizes the EXODUS II and SAMI writers need.
void exopsets();

// The per-run reset of the state of this file (registered at start-up by
// output/hooks).
void writersreset();

}  // namespace hx
