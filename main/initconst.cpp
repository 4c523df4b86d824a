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
#include "graphics/devices/zbufseg.h"
#include "partphase/sets/namedsets.h"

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
    shconst.emptybox[i] = bigreal;
    shconst.emptybox[3 + i] = -bigreal;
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
  for (hxint n : {wa::c2ddef}) create(n, 3);
  for (hxint n :
       {wa::c2dptr,   wa::temparr,  wa::parttab44, wa::parttab25, wa::globrot,     wa::globtrans,
        wa::locrot,   wa::loctrans, wa::deton,     wa::hidline36, wa::hidline37,   wa::edgeratio,
        wa::lcptr,    wa::lcdata,   wa::slideif42, wa::matheader, wa::matparams,   wa::surfpiccoord,
        wa::shmatang, wa::eosdata,  wa::work71,    wa::bitarrays, wa::redidxnodes, wa::compsurf})
    create(n, 1);
  create(wa::nurbsparm, 4);
  for (hxint n : {wa::bbif99, wa::rebuild, wa::bbifint, wa::surfaces}) create(n, 1);
  create(wa::iges65, 2);
  create(wa::iges64, 1);
  waensure(wa::nurbsparm, 1);
  for (hxint n : {wa::nurbswork, wa::c3dptr, wa::c3ddata, wa::compcurves, wa::specpoly,
                  wa::beamintrule, wa::shellintrule, wa::igesbindir, wa::wirecoord, wa::histtable})
    create(n, 1);
  // b
  create(wa::ptoldata, 100);
  create(wa::buoyancy, 0);
  create(wa::lists, 1);
  waensure(wa::igesbindir, 0);
  for (hxint n = wa::tvv138; n <= wa::tvv145; ++n) create(n, 13);
  // c
  for (hxint n : {wa::beamxsect, wa::surffit, wa::beamxdata, wa::work7, wa::work8, wa::surf, wa::surfptr, wa::holemaps}) {
    waensure(n, 1);
    waensure(n, 0);
  }
  create(wa::mergepartid, 500);
  // d
  for (hxint n : {wa::slideif42, wa::shmatang, wa::beamintrule, wa::shellintrule}) wasetreal(n, 1, -1.0);
  wasetint(wa::redidxnodes, 1, 0);
  // e: coordinates, node numbers and node constraints, created empty
  for (hxint n = wa::xcoord; n <= wa::nodecons; ++n) create(n, 0);
  // f
  waensure(wa::surfcolor, 3);
  waensure(wa::surfcolor, 0);
  create(wa::nodesets, 0);
  waensure(wa::nodeset118, 4);
  create(wa::nodeset119, 0);
  waensure(wa::ptoldata, 0);
  // g
  waensure(wa::faceset, 6);
  waensure(wa::facesetlist, 16);
  waensure(wa::facesetlist, 0);
  // h
  waensure(wa::elemsetname, 8);
  waensure(wa::elemsetmass, 16);
  waensure(wa::elemsetmass, 0);
  // The slot-1 words of the set headers.
  setsinit();
  // i
  waensure(wa::polysetdata, 3);
  wasetint(wa::polysetdata, 3, -1);
  create(wa::extpoly, 1);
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

void initconstreset() {
  shconst = Shconst{};
}

}  // namespace hx
