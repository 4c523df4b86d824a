// The sweeps of a NASTRAN build over the parsed entries, as the READ
// (nasread.cpp) runs them: the properties and the material orientation
// (nasprops.cpp), the materials (nasmats.cpp) and their records
// (nasmatrec.cpp), the solid and shell elements (nassolids.cpp), the shear
// panels, springs, beams and spot welds (nasbeams.cpp), the loads
// (nasloads.cpp) and the summary with the conversion tables
// (nassummary.cpp).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "readers/nastran/nasstate.h"

namespace hx {

// What a handler made of the sweep's entry.
enum class Nasgot { handled, notmine, failed };

// Material matbase + p of triple p, its records made when it is new: words
// 1-171 and 175 of its parameter record unset, 172-174 zero, its header
// zero. 0 when it lies beyond the most materials a command may name.
hxint nasmaterial(hxint p);
// The triple's material for (first b, second a, kind c): the position
// through tripfindadd and its material made.
hxint nastriplemat(hxint c, hxint b, hxint a);
// The material of an element of property kind c: that of its property id
// pid, or, for a blank property field (given false), of the property whose
// id is the element's own when the deck has one, else the one material of
// the kind's elements without a property (the first pass has no property
// of every element id to make a material of).
hxint naselemmat(hxint c, hxint pid, bool given, hxint eid);
// Words 1-171 and 175 of material m's parameter record unset, 172-174 zero.
void nasmatinit(hxint m);
// Every material of the part whose header word 6 is mid: header word 7 the
// type code and the words given; false when none carries mid.
struct Naswordval {
  hxint word;
  double value;
};
bool nasmatfill(hxint mid, hxint type, const std::vector<Naswordval>& values);

// Sweep 1 at the first build: a property entry.
Nasgot nasproperty(Nassweep& s);
// The material orientation of the solids with a CORDM, once the systems
// are resolved (every build).
void nasorient();
// Sweep 2: a material entry; the end of the sweep (the headers' word 6
// their own numbers).
Nasgot nasmatentry(Nassweep& s);
void nasmatend();
// Before sweep 3 of a deck whose quadratic elements leave some mid-side
// grids blank: the mid-side grid each edge of them is given by any element
// (by its corners' node indices), which the elements that leave that edge's
// blank take.
void nasedgegrids();
// Sweep 3: an element entry (Nasgot::failed: an undefined grid, reported).
Nasgot nassolidshell(Nassweep& s);
Nasgot nasotherelem(Nassweep& s);
// Sweep 4: a load entry.
Nasgot nasload(Nassweep& s);
// The node of a GRID id (the mesh's node number), 0 after the message
// " error - undefined node " when the deck has no such GRID.
hxint nasnode(hxint id, hxint line);
// The number of local coordinate system sys of the deck among the model's
// systems, added when none is equal (search false: added, its caller
// having found none).
hxint naslsys(const Nassys& sys, bool search = true);
// The element-sweep warning of an element without a usable property (its
// second line when not empty), printed while the build's count is at most
// naswarnmax; the count raised.
void naspropwarn(std::string_view line1, std::string_view line2);
// Why an element of property pid has none it can take, after " has no
// properties": the deck's entry of that id is of a name the reader does
// not take, or it has none of the kinds (as "PBAR") of that id.
std::string naspropcause(hxint pid, std::string_view kinds);
// Whether the next such warning is printed (when not, its count is raised
// here): its lines need not be made otherwise.
bool naswarnwanted();
// The summary, the conversion tables and the totals of a build, then the
// warning of what the read passed over of the deck and made of what it
// leaves out (nasleftwarn).
void nassummary(bool firstbuild);
void nasleftwarn();
// The element id list sorted, the excluded part's element lists filled.
void naselemsdone();

}  // namespace hx
