// The material records: material m has an 11-word integer header in work
// array matheader and a 240-word real parameter record in work array
// matparams, at words 11(m - 1) + 1 and 240(m - 1) + 1. The material
// commands fill them; the deck writers, the pictures and the dispatchers
// read them. Words not named here belong to the material models that define
// them.
#pragma once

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
// Raises the highest material number to m when it is higher.
void raisemaxmatno(hxint m);
void setmaxmatno(hxint m);

// Words of the header.
enum class Matint : hxint {
  number = 1,   // the material number
  elclass = 3,  // element class: 0 solid, 1 thick shell, 2 beam
  display = 5,  // display flag: 1 shown
  model = 7,    // the material model (LS-DYNA type)
  eos = 8,      // equation-of-state type, at least 1 when the material has one
  origin = 9,   // 100 for a material made by a mesh reader
  colour = 11,  // colour stamp
};
// Words of the parameter record.
enum class Matreal : hxint {
  density = 4,
};

constexpr hxint matintpos(hxint m, Matint w) {
  return matheaderwords * (m - 1) + static_cast<hxint>(w);
}
constexpr hxint matrealpos(hxint m, Matreal w) {
  return matparamwords * (m - 1) + static_cast<hxint>(w);
}
inline hxint matint(hxint m, Matint w) { return waint(wa::matheader, matintpos(m, w)); }
inline double matreal(hxint m, Matreal w) { return wareal(wa::matparams, matrealpos(m, w)); }

// Makes the material records hold n materials; deferred growth, carried out
// at the work space's next commit. A count too large for 64 bits asks for
// the most there is, which the work space refuses with its report.
inline void matroom(hxint n) {
  hxint h = 0;
  hxint p = 0;
  if (__builtin_mul_overflow(n, matheaderwords, &h)) h = INT64_MAX;
  if (__builtin_mul_overflow(n, matparamwords, &p)) p = INT64_MAX;
  wasetlen(wa::matheader, h);
  wasetlen(wa::matparams, p);
}

}  // namespace hx
