// What the merge phase registers at start-up: see hooks.h.
#include "merge/hooks.h"

#include "core/codetable.h"
#include "core/elemgeom.h"
#include "core/runreset.h"
#include "geometry/fsetsurf.h"
#include "graphics/scenebox.h"
#include "graphics/setviews.h"
#include "input/builtins.h"
#include "merge/conddisp.h"
#include "merge/dynaopts.h"
#include "merge/featdefs.h"
#include "merge/dispwords.h"
#include "merge/jointdefs.h"
#include "merge/locwords.h"
#include "merge/rigidelems.h"
#include "merge/selwords.h"
#include "merge/savedviews.h"
#include "merge/features.h"
#include "merge/beamgen.h"
#include "merge/gather.h"
#include "merge/loadcurves.h"
#include "merge/lsdymat.h"
#include "merge/matcmds.h"
#include "merge/mattable.h"
#include "merge/mergecmds.h"
#include "partphase/namedsets.h"
#include "merge/optcmds.h"
#include "merge/planes.h"
#include "merge/qualkernels.h"
#include "merge/quality.h"
#include "merge/slicecut.h"
#include "merge/tolerance.h"
#include "merge/viewanim.h"
#include "partphase/feathooks.h"
#include "partphase/qualhooks.h"

namespace hx {

namespace {

// The material and option handlers of each code, and the settings blocks
// that they fill: the handlers that take only the found flag read the word
// from matcmdword, the others are given the word of eight characters.
void codecommands() {
  using O = Outcode;
  const Codecmds nike{[](const char*, hxint& f) { matnike(f); }, optnike};
  const Codecmds lsdyna{[](const char*, hxint& f) { matlsdyna(f); }, optlsdyna, dynareset};
  const Codecmds topaz{[](const char* w, hxint& f) { mattopaz(w, f, 8); }, opttopaz};
  attachcommands(O::lsnike3d, {[](const char*, hxint& f) { matlsnike(f); }, optlsnike});
  for (O c : {O::nike3d, O::onike3d, O::enike3d}) attachcommands(c, nike);
  attachcommands(O::dyna3d, {[](const char*, hxint& f) { matdyna3d(f); }, optdyna3d});
  attachcommands(O::nastran, {[](const char* w, hxint& f) { matnastran(w, f, 8); }, optnastran});
  for (O c : {O::lsdyna_fixed, O::lsdyna_keyword}) attachcommands(c, lsdyna);
  for (O c : {O::topaz3d, O::es3d}) attachcommands(c, topaz);
  attachcommands(O::otopaz3d, {topaz.material, optotopaz});
  attachcommands(O::nenastran, {[](const char* w, hxint& f) { matnenastran(w, f, 8); }, optnenastran});
  attachcommands(O::tascflow, {nullptr, opttascint});
  attachcommands(O::abaqus, {[](const char* w, hxint& f) { matabaqus(w, f, 8); }, optabaqstep});
  attachcommands(O::ansys, {[](const char* w, hxint& f) { matansys(w, f, 8); }, optansys});
  attachcommands(O::cfx4, {nullptr, optflow});
  attachcommands(O::fluentopts, {nullptr, optfluent});
  attachcommands(O::neutral, {[](const char* w, hxint& f) { matpatran(w, f, 8); }, nullptr});
  attachcommands(O::marc, {[](const char* w, hxint& f) { matmarc(w, f, 8); }, optmarc});
  for (O c : {O::nekton3d, O::nekton2d}) attachcommands(c, {nullptr, optnekton});
  attachcommands(O::fluent, {[](const char* w, hxint& f) { matfluent(w, f, 8); }, nullptr});
  attachcommands(O::starcd, {[](const char* w, hxint& f) { matstarcd(w, f, 8); }, nullptr});
  attachcommands(O::icfep, {[](const char* w, hxint& f) { maticfep(w, f, 8); }, nullptr});
}

}  // namespace

void mergehooks() {
  runreset(nlcrvreset);
  runreset(savedviewsreset);
  runreset(viewanimreset);
  runreset(locwordsreset);
  runreset(condshowreset);
  runreset(rbereset);
  runreset(dispwordsreset);
  runreset(selwordsreset);
  runreset(planesreset);
  runreset(featdefsreset);
  runreset(jointdefsreset);
  runreset(featuresreset);
  runreset(gatherreset);
  runreset(beamgenreset);
  runreset(lsdymatreset);
  runreset(mattablereset);
  runreset(mergecmdsreset);
  runreset(namedsetsreset);
  runreset(qualityreset);
  runreset(slicereset);
  runreset(tolerancereset);
  codecommands();
  sethexmeasures({.hex8 = hexgauss, .hex20 = hex20gauss});
  setqualkernels(qualkernelset());
  builtinint("nextlc", [] { return merge::nlcrv + 1; });
  builtinreal("mass", [] { return merge::qualstate.lastmass; });
  setfsetnodeshook(fsetnodelist);
  setsetviews({.nsetmembers = nsetmembers, .fsetmembers = fsetmembers});
  setfeathooks({.lccount = [] { return merge::nlcrv; },
                .lcdefined = lcdefined,
                .lsyscount = [] { return featcounts.lsys; },
                .sidhighest = [] { return featcounts.sid; },
                .sidraise = sidraise,
                .sidfirst = sidfirst,
                .syfplane = syfplane,
                .stonewall = stonewallplane,
                .spdpcount = [] { return featcounts.spd; },
                .spdpraise = spdpraise,
                .spdpdefined = spdpdefined,
                .jointdefined = jointdefined,
                .jointnodeput = jointnodeput,
                .vdcount = [] { return featcounts.vd; },
                .bsdcount = [] { return featcounts.bsd; },
                .nsetfind = nsetfind,
                .fsetfind = fsetfind,
                .esetfind = esetfind});
}

}  // namespace hx
