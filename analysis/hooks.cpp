// What the analysis-code definitions register at start-up: see hooks.h.
#include "analysis/hooks.h"

#include "analysis/features/arrivals.h"
#include "analysis/features/beamsects.h"
#include "analysis/features/failnodes.h"
#include "analysis/features/featdefs.h"
#include "analysis/features/detpoints.h"
#include "analysis/features/features.h"
#include "analysis/features/intrules.h"
#include "analysis/features/jointdefs.h"
#include "analysis/features/loadcurves.h"
#include "analysis/features/planes.h"
#include "analysis/features/slidedir.h"
#include "analysis/features/volumes.h"
#include "analysis/materials/ansymat.h"
#include "analysis/materials/lsdymat.h"
#include "analysis/materials/matcmds.h"
#include "analysis/materials/matkeep.h"
#include "analysis/materials/mattable.h"
#include "analysis/materials/patranmats.h"
#include "analysis/materials/starmats.h"
#include "analysis/nastran/nastmats.h"
#include "analysis/nastran/nastopts.h"
#include "analysis/nike/nikemat.h"
#include "analysis/options/abqstep.h"
#include "analysis/options/ansysopts.h"
#include "analysis/options/dyna3dopts.h"
#include "analysis/options/dynaopts.h"
#include "analysis/options/flowopts.h"
#include "analysis/options/marcopts.h"
#include "analysis/options/nekopts.h"
#include "analysis/options/optcmds.h"
#include "analysis/topaz/topazmats.h"
#include "analysis/topaz/topazopts.h"
#include "core/codetable.h"
#include "core/runreset.h"
#include "input/builtins.h"
#include "partphase/commands/feathooks.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

// The material and option handlers of each code, and the settings blocks
// that they fill: the handlers that take only the found flag read the word
// from matcmdword, the others are given the word of eight characters.
void codecommands() {
  using O = Outcode;
  // Handlers are stored in a two-argument form, the word and the found flag. matnike takes the
  // flag alone, so a captureless lambda drops the word and passes the flag on by reference, which
  // lets the caller see what matnike sets.
  const Codecmds nike{[](const char*, hxint& f) { matnike(f); }, optnike};
  // The third member is the code's reset. An entry that gives only two handlers, such as nike,
  // registers none.
  const Codecmds lsdyna{[](const char*, hxint& f) { matlsdyna(f); }, optlsdyna, dynareset};
  // The 8 is the length of the word. matfluent, maticfep and matmarc take the same argument but
  // leave it unused, since they match the word with wordis.
  const Codecmds topaz{[](const char* w, hxint& f) { mattopaz(w, f, 8); }, opttopaz};
  attachcommands(O::lsnike3d, {[](const char*, hxint& f) { matlsnike(f); }, optlsnike});
  // One object serves all three codes, so a change to nike reaches each of them; lsnike3d has its
  // own pair.
  for (O c : {O::nike3d, O::onike3d, O::enike3d}) attachcommands(c, nike);
  attachcommands(O::dyna3d, {[](const char*, hxint& f) { matdyna3d(f); }, optdyna3d, cmdstatereset});
  attachcommands(O::nastran, {matnastran, optnastran});
  for (O c : {O::lsdyna_fixed, O::lsdyna_keyword}) attachcommands(c, lsdyna);
  for (O c : {O::topaz3d, O::es3d}) attachcommands(c, topaz);
  // Borrows the material handler of topaz and differs in its options only: a change to that lambda
  // also changes this code.
  attachcommands(O::otopaz3d, {topaz.material, optotopaz});
  attachcommands(O::nenastran, {matnenastran, optnenastran});
  // A null first member means that the code has options but no material command; a null second
  // member, as for neutral, means the reverse.
  attachcommands(O::tascflow, {nullptr, opttascint, tascintreset});
  attachcommands(O::abaqus, {[](const char* w, hxint& f) { matabaqus(w, f, 8); }, optabaqstep, abqstepreset});
  attachcommands(O::ansys, {[](const char* w, hxint& f) { matansys(w, f, 8); }, optansys, ansoptreset});
  attachcommands(O::cfx4, {nullptr, optflow});
  attachcommands(O::fluentopts, {nullptr, optfluent});
  attachcommands(O::neutral, {matpatran, nullptr});
  // found tells that the word was taken, not that the command succeeded: for "marcmats" matmarc
  // sets it to 1 and then reads the whole command, even if that ends in an input error. For
  // another word it sets 0 and reads nothing.
  attachcommands(O::marc, {[](const char* w, hxint& f) { matmarc(w, f, 8); }, optmarc, marcoptreset});
  for (O c : {O::nekton3d, O::nekton2d}) attachcommands(c, {nullptr, optnekton, nekparreset});
  attachcommands(O::fluent, {[](const char* w, hxint& f) { matfluent(w, f, 8); }, nullptr});
  attachcommands(O::starcd, {matstarcd, nullptr});
  attachcommands(O::icfep, {[](const char* w, hxint& f) { maticfep(w, f, 8); }, nullptr});
}

}  // namespace

// A new feature table with per-run contents needs its reset registered here too, or its entries
// could carry over into the next run.
void analysishooks() {
  runreset(nlcrvreset);
  runreset(planesreset);
  runreset(featdefsreset);
  runreset(bsd::blocksreset);
  runreset(arrivalsreset);
  runreset(jointdefsreset);
  runreset(failnodesreset);
  runreset(slidedirreset);
  runreset(intrulesreset);
  runreset(detpointsreset);
  runreset(lsdymatreset);
  runreset(mattablereset);
  runreset(matkeepreset);
  runreset(ansymatreset);
  runreset(nastcardsreset);
  codecommands();
  // Evaluated at each use, so it follows the curves defined so far: with nlcrv at 4 the word gives
  // 5.
  builtinint("nextlc", [] { return analysis::nlcrv + 1; });
  // The counts are passed as lambdas because they change as commands run; a plain number would
  // stay at its start-up value. Designated initializers must keep the order in which the struct
  // declares its members.
  setfeathooks({.lccount = [] { return analysis::nlcrv; },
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
                .vdrevolve = vdrevolve,
                .bsdcount = [] { return featcounts.bsd; },
                .nsetfind = nsetfind,
                .fsetfind = fsetfind,
                .esetfind = esetfind});
}

}  // namespace hx
