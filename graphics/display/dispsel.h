// Display selection lists: the routines behind the show and hide commands of
// the phases, which read a list of numbers and set or clear the display
// flags of materials, parts, surfaces and 3D curves, show the geometry of
// IGES levels and groups, spread materials and parts for an exploded view,
// mask the nodes of the displayed elements, and delete materials.
#pragma once

#include <cstdint>
#include <vector>

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// Material m's display flag set to v where m has its records (matrecorded);
// a material named before its records are made is left alone.
void setmatshown(hxint m, hxint v);
// "dms" hides every material first, "rms" hides the listed ones, any other
// word shows them; the same for parts ("dps", "rps"; 0 the last part).
// False when the list was not read (nothing changed).
bool showmats(Wordview word);
bool showparts(Wordview word);
// Mode 1: everything hidden first, then the listed shown; 3: hidden; any
// other: shown. A composite surface flags its defined members instead.
// False when the list was not read.
bool showsurfs(hxint mode);
bool showcurves(hxint mode);
// The defined surfaces that surface s stands for: itself, or the defined
// members of a composite; none when s is not defined.
std::vector<hxint> surfstandsfor(hxint s);
// Whether 3D curve c exists (1 .. the curve count, with points), and its
// display word (1 shown, 0 hidden; a number outside the table is ignored).
bool curvedefined(hxint c);
void setcurveshown(hxint c, hxint v);
// Every defined surface and every 3D curve hidden.
void hidesurfcurves();
// Every defined surface and 3D curve hidden, then those of the listed
// levels, or made from the members of the listed groups, shown. False when
// the list was not read (nothing changed).
bool showigeslevels();
bool showigesgroups();
// The surfaces (by class: 1 NURBS, 3 other IGES surfaces, 4 planes) and 3D
// curves (class 2) made from the members get the given display values.
void igesentshow(const std::vector<hxint>& members, const std::vector<hxint>& classes,
                 hxint surfvalue, hxint curvevalue);
// The explode offsets: a vector, then lists moved by it, twice it, ...
void matoffsets();
void partoffsets();
// The listed materials' records cleared.
void delmatlist();
// The bits (renumbered node - 1) of the nodes of every element of a shown
// part and a shown material; renumber maps a node to its number (null: the
// same).
void dispnodemask(std::int64_t* bits, hxint nnodes, const std::int64_t* renumber);

}  // namespace hx
