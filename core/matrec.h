// The material records: material m has an 11-word integer header in work
// array matheader and a 240-word real parameter record in work array
// matparams, at words 11(m - 1) + 1 and 240(m - 1) + 1. The material
// commands fill them; the deck writers, the pictures and the dispatchers
// read them. Words not named here belong to the material models that define
// them.
#pragma once

#include <string_view>

#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"

namespace hx {

inline constexpr hxint matheaderwords = 11;
inline constexpr hxint matparamwords = 240;

// The material numbers: the default material of new parts ("mate"), the
// current material of the material commands, and the highest material for
// which the records are sized.
struct Matnums {
  hxint defmatno = 1;
  hxint curmatno = 1;
  hxint maxmatno = 1;
};
namespace core {
extern Matnums matnums;  // the mutable instance: core/ only
}
inline const Matnums& matnums = core::matnums;
void setdefmatno(hxint m);
void setcurmatno(hxint m);
// The highest material number that a command may bring into being by
// naming it (its records then take 25 million words); a higher one is
// refused with the warning matnumbertoolarge, before anything is raised,
// so that a mistyped number cannot ask for more memory than the machine
// holds.
inline constexpr hxint matnumbermax = 100000;
inline constexpr std::string_view matnumbertoolarge = " warning - material number too large - no action taken";
// Raises the highest material number to m when it is higher and makes the
// records hold every material up to the highest, at once (new words zero):
// every raise goes through here, so that the records are never shorter
// than maxmatno says. A number above matnumbermax raises and grows nothing
// and gives false; the commands refuse such a number with its warning
// before they get here. (setmaxmatno only puts back a number, as after the
// materials a deck added for its writer are dropped.)
bool raisemaxmatno(hxint m);
void setmaxmatno(hxint m);
// The records made to hold maxmatno materials, at once; an array already
// longer keeps its length, so that the header words a command gave
// materials above maxmatno ("icfepmat") stay.
void matsize();

// Words of the header.
enum class Matint : hxint {
  number = 1,     // the material number (ABAQUS)
  bulktype = 1,   // LS-DYNA: the bulk viscosity type
  hgtype = 2,     // LS-DYNA: the hourglass viscosity type
  abqeltype = 2,  // ABAQUS: the element-type code
  marctype = 1,   // MARC: the material type code (1 to 27)
  marcnumber = 2,  // MARC: the material number
  icfepeltype = 3,  // ICFEP: the element type
  elclass = 3,    // element class (matclass::): 0 solid, 1 thick shell, 2 beam, 3 shell, 5 SPH
  thickrule = 4,  // DYNA3D "ltmn" 1, "ltmx" 2: the brick edge the TOPAZ decks lay along 1-5
  display = 5,  // display flag: 1 shown
  nastid = 6,   // NASTRAN family: the material or property identifier of the slot
  tzcurve = 6,  // TOPAZ3D: the thermal generation curve, a signed load curve number
  model = 7,    // the material model (LS-DYNA type)
  fluentcell = 7,  // Fluent: the cell type (0 to 2 valid)
  eos = 8,      // equation-of-state type, at least 1 when the material has one
  origin = 9,   // 100 for a material made by a mesh reader, nasreadorigin filled by the NASTRAN reader
  colour = 11,  // colour stamp
};
// Words of the parameter record: the density, and the words the LS-DYNA
// material commands share with the LS-DYNA deck writers.
enum class Matreal : hxint {
  bqq = 1,      // quadratic bulk viscosity
  bql = 2,      // linear bulk viscosity
  hgq = 3,      // hourglass viscosity
  density = 4,
  sect1 = 10,   // the first section value (thickness at node 1 ...); 11 to 15 the next
  quad = 16,    // quadrature rule; -n a user rule or beam section n
  aet = 20,     // ambient element type
  migl = 69,    // initialization for gravity loading, 0 or 1
  excl = 118,   // exclusion number
  elform = 120,  // element formulation
  listlen = 169,  // length of the longest value list a model read
  pfail = 172,   // failure pressure; 173 to 177 the other failure criteria
  impulse = 178,  // failure stress impulse
  anglepos = 179,  // position of the material's angle list in work array 69
  cstageadd = 202,  // construction stage to add the part
  cstagerem = 203,  // construction stage to remove the part
  addtelc = 204,    // thermal expansion load curve
  addtescale = 205,  // thermal expansion scale
  explodex = 238,   // the explode offsets of the exploded picture
  explodey = 239,
  explodez = 240,
};

// Header word origin of a material the NASTRAN reader filled from a deck's
// material entry: its words in the layout of the NE/NASTRAN material
// command (the property's on the material's own record), which both
// NASTRAN decks read. Not 100: the LS-DYNA decks take a material of 100 as
// one the keyword reader made.
inline constexpr hxint nasreadorigin = 101;

// Word elform of a material whose definition gave no formulation: below
// every code, so that its section takes the default of its element class.
inline constexpr double noelform = -1.0;

// The element classes of Matint::elclass.
namespace matclass {
inline constexpr hxint brick = 0, tshell = 1, beam = 2, shell = 3, sph = 5;
}  // namespace matclass

constexpr hxint matintpos(hxint m, Matint w) {
  return matheaderwords * (m - 1) + static_cast<hxint>(w);
}
constexpr hxint matrealpos(hxint m, Matreal w) {
  return matparamwords * (m - 1) + static_cast<hxint>(w);
}
// Whether material m has its records: every raise sizes them, but a
// number put back by setmaxmatno, or a test's, sizes nothing, so a word is
// written only where this holds.
inline bool matrecorded(hxint m) {
  return m >= 1 && m <= matnums.maxmatno && walen(wa::matheader) >= wawords(m, matheaderwords) &&
         walen(wa::matparams) >= wawords(m, matparamwords);
}
inline hxint matint(hxint m, Matint w) { return waint(wa::matheader, matintpos(m, w)); }
inline double matreal(hxint m, Matreal w) { return wareal(wa::matparams, matrealpos(m, w)); }
inline void setmatint(hxint m, Matint w, hxint v) { wasetint(wa::matheader, matintpos(m, w), v); }
inline void setmatreal(hxint m, Matreal w, double v) {
  wasetreal(wa::matparams, matrealpos(m, w), v);
}

// Makes the material records hold n materials; deferred growth, carried out
// at the work space's next commit. A count too large for 64 bits asks for
// the most there is, which the work space refuses with its report.
inline void matroom(hxint n) {
  wasetlen(wa::matheader, wawords(n, matheaderwords));
  wasetlen(wa::matparams, wawords(n, matparamwords));
}

// The per-run reset of the state of this file (registered at start-up by
// core/hooks).
void matrecreset();

}  // namespace hx
