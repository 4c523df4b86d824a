// The MARC run parameters: the option record marcopt that the MARC option
// words fill (work space, processors, Fourier analysis, dynamics,
// buckling, creep, soil analysis and the on-switches) and the MARC deck
// writer reads for the parameter section of the deck. The handler of the
// words is optmarc (analysis/options/optcmds.h).
#pragma once

#include <type_traits>

#include "core/types.h"

namespace hx {

// One record of 8-byte integers, in the order the deck writer reads it.
// A switch starts at 0 and becomes 1 when its word is given.
struct Marcopt {
  hxint maxall = 20000;  // words in the MARC work space, at least 20000
  hxint ncpu = 1;        // number of processors
  hxint vlength = 32;    // optimal vector length
  hxint bmpar = 0;
  hxint nolist = 0;
  hxint elastic = 0;
  hxint linear = -1;  // stress-strain law saved: 1 "w", 0 "wo", -1 not given
  hxint fourier = 0;
  hxint nfexp = 0;   // number of Fourier expansions
  hxint mxharm = 0;  // maximum number of harmonics
  hxint nldff = 0;   // number of degrees of freedom
  hxint frsy = 0;    // Fourier symmetry flag, -2 to 2
  hxint mxst = 24;   // maximum Fourier expansion stations
  hxint imfss = 0;
  hxint dyop = 0;      // dynamic analysis requested
  hxint dyoptype = 0;  // 1 modal, 2 Newmark, 3 Houbolt, 4 central difference
  hxint mxmo = 0;      // maximum number of modes
  hxint lancz = 0;
  hxint msrec = 0;
  hxint harm = 0;
  hxint cxdp = 0;
  hxint xcit = 0;  // maximum number of excitations
  hxint xdll = 0;  // maximum number of excitation load lists
  hxint nelx = 0;  // maximum number of elements
  hxint inrt = 0;
  hxint spra = 0;  // spectrum response; a refused "sdpf" clears it
  hxint sdpf = 0;  // number of data points
  hxint rpfl = 0;
  hxint ldisp = 0;
  hxint uplgr = 0;
  hxint fspl = 0;
  hxint folf = 0;
  hxint buck = 0;     // buckling requested; 0 after a refused "buck"
  hxint buckmax = 0;  // maximum number of buckling modes
  hxint buckpos = 0;  // number of positive buckling modes
  hxint buckrec = 0;  // recovery or storing: 1 yes, 0 no
  hxint creep = 0;
  hxint creeptype = 0;  // 0 to 2
  hxint kelvin = 0;     // Kelvin model: 1 yes, 0 no
  hxint maxwell = 0;    // implicit Maxwell creep: 1 yes, 0 no
  hxint visco = 0;
  hxint couple = 0;
  hxint pore = 0;        // soil analysis requested
  hxint soiltype = 0;    // type of soil analysis, 0 to 2
  hxint soilstress = 0;  // soil stress analysis: 1 yes, 0 no
};
static_assert(std::is_trivially_copyable_v<Marcopt> && sizeof(Marcopt) == 45 * sizeof(hxint));

// The record; only the MARC option words write it.
const Marcopt& marcopt();
// The record back to its start values: the settings block of the MARC code
// in the code table, reset with every run.
void marcoptreset();

}  // namespace hx
