// Constants, settings and the initial work arrays of the start-up: see
// initconst.h. The escape and tab characters of the command reader, the
// mask tables of the packed bit fields and the bit-reversed byte table of
// the projection's bucket grids are fixed when the program is built.
#include "main/initconst.h"

#include <cmath>
#include <numbers>

#include "core/nodescratch.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "gui/zbufseg.h"
#include "merge/namedsets.h"

namespace hx {

namespace {

// Creates array n with len words (an array created empty exists, with its
// place, but holds nothing).
void create(hxint n, hxint len) {
  if (len > 0) {
    waensure(n, len);
  } else {
    waensure(n, 1);
    waensure(n, 0);
  }
}

void setwords(hxint n, std::initializer_list<hxint> values) {
  waensure(n, static_cast<hxint>(values.size()));
  hxint j = 1;
  for (hxint v : values) wasetint(n, j++, v);
}

void raster() {
  const hxint cells = rastercells;
  const hxint s = cells / 4 + 3 * cells / 64 + 5;  // 77,829 words
  wasetlen(wa::zbuffer, s + 4096);
  zbufsegreq(1, s + 4096, 1);
  zbufsegreq(2, s + 4096, 1);
  wasetlen(wa::work7, s);
  wasetlen(wa::compmesh, 3 * cells / 64 + cells / 4 + 1);
  wacommit();
}

void constants() {
  const double pi = std::numbers::pi;
  shconst.pi = pi;
  shconst.pi2 = pi;
  shconst.degrad = pi / 180.0;
  shconst.degrad2 = pi / 180.0;
  shconst.third = 1.0 / 3.0;
  shconst.sixth = 1.0 / 6.0;
  shconst.twentyseventh = 1.0 / 27.0;
  shconst.fourpithirds = 4.0 * pi / 3.0;
  shconst.twopithirds = 2.0 * pi / 3.0;
  shconst.expmax = 88.722839111673;
  for (int i = 0; i < 3; ++i) {
    shconst.emptybox[i] = unsetreal;
    shconst.emptybox[3 + i] = -unsetreal;
  }
}

void settings() {
  static constexpr Intslot zero[] = {parm::nodesize,  parm::nodepages,  parm::nlocxf,
                                     parm::nglobxf,   parm::nlevxf,     parm::mergesize,
                                     parm::numrule,   parm::nparts,     parm::igescatia,
                                     parm::parttepro, parm::igesunigraf};
  parmset(parm::outcode, Outcode::none);
  for (const Intslot s : zero) parmset(s, 0);
  parmset(parm::exch1, 1);
  parmset(parm::exch2, 2);
  parmset(parm::exch3, 3);
  parmset(parm::igesltrim, 2000000);
}

void arrays() {
  // a
  for (hxint n : {10}) create(n, 3);
  for (hxint n : {11, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 39, 20, 21, 42, 44, 45, 47, 69, 70,
                  71, 72, 73, 78})
    create(n, 1);
  create(80, 4);
  for (hxint n : {99, 193, 160, 46}) create(n, 1);
  create(65, 2);
  create(64, 1);
  waensure(80, 1);
  for (hxint n : {81, 83, 84, 85, 86, 87, 88, 94, 102, 77}) create(n, 1);
  // b
  create(133, 100);
  create(136, 0);
  create(137, 1);
  waensure(94, 0);
  for (hxint n = 138; n <= 145; ++n) create(n, 13);
  // c
  for (hxint n : {76, 128, 127, 7, 8, 12, 13, 230}) {
    waensure(n, 1);
    waensure(n, 0);
  }
  create(166, 500);
  // d
  for (hxint n : {42, 69, 87, 88}) wasetreal(n, 1, -1.0);
  wasetint(73, 1, 0);
  // e: coordinates, node numbers and node constraints, created empty
  for (hxint n = 1; n <= 5; ++n) create(n, 0);
  // f
  waensure(159, 3);
  waensure(159, 0);
  create(123, 0);
  setwords(118, {0, 0, -1, 0});
  create(119, 0);
  waensure(133, 0);
  // g
  setcounts.nfsets = 1;
  setwords(148, {0, 0, -1, -1, -1, -1});
  waensure(149, 16);
  waensure(149, 0);
  // h
  setcounts.nesets = 1;
  setwords(155, {0, 0, -1, -1, -1, -1, -1, -1});
  waensure(156, 16);
  waensure(156, 0);
  // i
  waensure(191, 3);
  wasetint(191, 3, -1);
  create(17, 1);
}

}  // namespace

void initconst() {
  raster();
  constants();
  // The node page buffer starts empty; 200 words are reserved.
  scrndreset();
  wareserve(1, 200, 0);
  settings();
  arrays();
}

}  // namespace hx
