// The interpreter of the commands valid in every phase: see globalcmds.h.
#include "main/globalcmds.h"

#include <string>

#include "core/endrun.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "geometry/curves/ccpfit.h"
#include "geometry/curves/crv3dcmd.h"
#include "input/message.h"
#include "input/tokens.h"
#include "main/gcmd.h"
#include "main/annocmds.h"
#include "main/bbcmds.h"
#include "main/calccmds.h"
#include "main/defcmds.h"
#include "main/delcmds.h"
#include "main/featcmds.h"
#include "main/geomlist.h"
#include "main/graphcmds.h"
#include "main/helpcmd.h"
#include "main/igescmds.h"
#include "main/infocmds.h"
#include "main/meshopts.h"
#include "main/picset.h"
#include "main/settingcmds.h"
#include "main/surfcmds.h"
#include "main/textcmds.h"
#include "main/xfcmds.h"

namespace hx {

namespace {

// The groups of commands in the order of their comparisons. A keyword that
// stands in two groups belongs to the first.
constexpr Gtable (*chain[])() = {
    settingtable,  // tolerance and generation settings
    pictable,      // picture settings
    annotable,     // picture annotations
    texttable,     // journal and text
    meshopttable,  // quad mesher and output options
    xftable,       // definitions, levels and transformations
    deftable,      // definitions
    calctable,     // geometry calculator
    feattable,     // analysis features
    igestable,     // IGES files, conversions, levels and groups, options
    surftable,     // surface and curve definitions
    geomlisttable,  // geometry listings
    infotable,     // information
    deltable,      // deletions and set comments
    bbtable,       // block-boundary interfaces
    graphtable,    // graphs
    helptable,     // the command reference
};

// "ccp": the control points that put one knot point of the last spline
// where the three coordinates say.
void ccp() {
  double r = 0.0, x = 0.0, y = 0.0, z = 0.0;
  hxint n = 0, i = 0;
  if (readreal(" index of knot point:", r, n) != Status::ok) return;
  if (readreal(" first coordinate of knot point:", x, i) != Status::ok) return;
  if (readreal(" second coordinate of knot point:", y, i) != Status::ok) return;
  if (readreal(" third coordinate of knot point:", z, i) != Status::ok) return;
  ccpfit(n, x, y, z);
}

// "ild", "mld", "dld": the command lines of the Line Editing window's
// insertions, moves and deletions of a 2D curve's points. No command of
// the program changes a stored 2D curve by them (the window's edits stay in
// its own picture, and it says so): each is refused and takes the rest of
// its own line only, never a line after it.
void lineedit(Wordview word) {
  putmsgtext(" error - command " + std::string(trimmed(word.data(), 8)) + " changes no 2D curve: its points stay as they are");
  skiptosemi();
}

// Every word of the commands of every phase, in the order of their
// comparisons, grouped by concern. The built ones are carried out by the
// groups' tables above, "ccp", the 3D curve commands and the Line Editing
// window's words, which are refused (lineedit).
constexpr Cmdword everywords[] = {
    // tolerance and generation settings
    cmdloop("nerl"), cmdloop("vigq"), cmdloop("meshscal"), cmdloop("t"), cmdloop("tole"),
    cmdloop("toleranc"), cmdloop("tp"), cmdloop("st"), cmdloop("stol"), cmdloop("stoleran"),
    cmdloop("stp"), cmdloop("smgap"), cmdloop("fetol"), cmdloop("errmod"), cmdloop("mxp"),
    cmdloop("intyp"), cmdloop("curtyp"), cmdloop("chkfolds"), cmdloop("accuracy"),
    cmdloop("ndigits"), cmdloop("getol"), cmdloop("inttr"), cmdloop("npll"), cmdloop("prtrnd"),
    cmdloop("elvotest"), cmdloop("tanglemp"), cmdloop("nektol"),
    // picture settings
    cmdloop("titl"), cmdloop("title"), cmdloop("caption"), cmdloop("grid"),
    cmdloop("triad"), cmdloop("rindex"), cmdloop("ibzone"), cmdloop("gset"),
    cmdloop("backplan"), cmdloop("zclip"), cmdloop("slice"), cmdloop("nopl"),
    cmdloop("noplot"), cmdloop("plot"), cmdloop("autodraw"), cmdloop("epsf"),
    // picture annotations
    cmdloop("ad"), cmdloop("pad"), cmdloop("dad"), cmdloop("rad"),
    cmdloop("aad"), cmdloop("dads"), cmdloop("daad"), cmdloop("raad"),
    // journal and text
    cmdloop("save"), cmdloop("saveas"), cmdloop("comment"), cmdloop("echo"),
    cmdloop("becho"), cmdloop("verbatim"),
    // quad mesher and output options
    cmdloop("temp"), cmdloop("gtemp"), cmdloop("quadrati"), cmdloop("triquadr"),
    cmdloop("linear"), cmdloop("sparticl"), cmdloop("demicle"), cmdloop("lcrtgl"),
    cmdloop("arquah"), cmdloop("esquah"), cmdloop("offset"), cmdloop("qsnglcri"),
    cmdloop("qconcav"), cmdloop("qresolve"), cmdloop("qrefnn"), cmdloop("qcritang"),
    cmdloop("sfasprat"), cmdloop("sfmxpled"), cmdloop("rfholes"), cmdloop("qkink"),
    // definitions, levels and numbering
    cmdloop("pslv"), cmdloop("pplv"), cmdloop("lev"), cmdloop("mns"), cmdloop("gmi"),
    cmdloop("gsii"), cmdloop("lmi"), cmdloop("lsii"), cmdloop("jd"), cmdloop("box"),
    cmdloop("tpara"), cmdloop("tparamet"), cmdloop("lsbsd"), cmdloop("def"),
    cmdloop("orpt"), cmdloop("edgefile"), cmdloop("plan"), cmdloop("plane"),
    cmdloop("arri"), cmdloop("cooref"), cmdloop("ptcor"), cmdloop("array"),
    // geometry calculator
    cmdloop("distance"), cmdloop("subang"), cmdloop("inprod"), cmdloop("tricent"),
    cmdloop("bulc"), cmdloop("circent"), cmdloop("crprod"), cmdloop("sp4pt"),
    cmdloop("locate"), cmdloop("project"), cmdloop("pptcd"),
    // coordinate transformations
    cmdloop("trapt"), cmdloop("gct"), cmdloop("lct"), cmdloop("lsys"),
    // analysis features
    cmdloop("tmm"), cmdloop("bsd"), cmdloop("vd"), cmdloop("spd"),
    cmdloop("bind"), cmdloop("sind"), cmdloop("mpc"), cmdloop("rigid"),
    cmdloop("mpcinfo"), cmdloop("sid"), cmdloop("lcd"), cmdloop("lchead"),
    cmdloop("flcd"), cmdloop("detp"), cmdloop("trp"), cmdloop("shso"),
    cmdloop("spwd"), cmdloop("rigbm"), cmdloop("bfd"),
    // IGES files and cache
    cmdloop("igesfile"), cmdloop("saveiges"), cmdloop("useiges"),
    // IGES conversion
    cmdloop("nurbsd"), cmdloop("igessd"), cmdloop("igespd"), cmdloop("igescd"),
    cmdloop("iges"),
    // IGES level and group display
    cmdloop("dlv"), cmdloop("dgrp"), cmdloop("agrp"), cmdloop("alv"),
    cmdloop("rgrp"), cmdloop("rlv"), cmdloop("dlvs"), cmdloop("dgrps"),
    // IGES options, output and listing
    cmdloop("mazt"), cmdloop("igeslbls"), cmdloop("proe"), cmdloop("catia"),
    cmdloop("igesfx"), cmdloop("unigraf"), cmdloop("trimdc"), cmdloop("ltrim"),
    cmdloop("wiges"), cmdloop("trimming"), cmdloop("ligent"),
    // surfaces and curves
    cmdloop("pvpn"), cmdloop("mvpn"), cmdloop("purge"), cmdloop("wrvpsd"), cmdloop("wrsd"),
    cmdloop("trsd"), cmdloop("sd"), cmdloop("vpsd"), cmdloop("wfsd"), cmdloop("stlsd"),
    cmdloop("cpcds"), cmdloop("cosurf"),
    // geometry listings
    cmdloop("sdinfo"), cmdloop("cdinfo"), cmdloop("lasd"), cmdloop("lacd"),
    cmdloop("lcsd"),
    // information
    cmdloop("nsetinfo"), cmdloop("pinf"), cmdloop("pinfo"), cmdloop("jtinfo"),
    cmdloop("plinfo"), cmdloop("ldinfo"), cmdloop("lcinfo"), cmdloop("apainfo"),
    cmdloop("painfo"), cmdloop("lsysinfo"), cmdloop("siinfo"), cmdloop("spinfo"),
    cmdloop("bsinfo"), cmdloop("report"), cmdloop("bbinfo"), cmdloop("fsetinfo"),
    cmdloop("esetinfo"),
    // deletions
    cmdloop("delnset"), cmdloop("delsd"), cmdloop("delsds"), cmdloop("delcd"),
    cmdloop("delcds"), cmdloop("delld"), cmdloop("dellds"), cmdloop("delset"),
    cmdloop("delmats"),
    // set comments
    cmdloop("nsetc"), cmdloop("fsetc"), cmdloop("esetc"),
    // block-boundary interfaces
    cmdloop("mbb"), cmdloop("getbb"),
    // graphs
    cmdloop("ndd"), cmdloop("dndd"), cmdloop("dist"), cmdloop("distribu"), cmdloop("lcv"),
    cmdloop("lv"), cmdloop("lvs"), cmdloop("ckl"), cmdloop("lvi"),
    // the line-editing window's changes of a 2D curve
    cmdrun("ild", lineedit), cmdrun("mld", lineedit), cmdrun("dld", lineedit),
    // the knot point of a spline curve
    cmdloop("ccp"),
    // the 3D curve commands
    cmdloop("se"), cmdloop("sdedge"), cmdloop("rmseg"), cmdloop("igc"),
    cmdloop("igcs"), cmdloop("igcsa"), cmdloop("contour"), cmdloop("cpcd"),
    cmdloop("ld2d3d"), cmdloop("intcur"), cmdloop("3dfunc"), cmdloop("lp3"),
    cmdloop("twsurf"), cmdloop("arc3"), cmdloop("csp3"), cmdloop("bsp3"),
    cmdloop("nrb3"), cmdloop("projcur"), cmdloop("pscur"), cmdloop("lp3pt"),
    // the command reference
    cmdloop("help"), cmdloop("?"),
    // the end of the chain
    cmdloop("stop"),
};

}  // namespace

std::span<const Cmdword> everyphasewords() { return everywords; }

Everyanswer globalcmds(Wordview word) {
  Gctx c{word, 0, parmget(parm::noplot)};
  for (Gtable (*table)() : chain) {
    for (const Gcmd& g : table()) {
      if (wordis(word, g.word)) {
        const Handled h = g.run(c);
        return {h, c.referenced};
      }
    }
  }
  if (wordis(word, "ccp")) {
    ccp();
    return {Handled::taken, 0};
  }
  hxint status = 0;
  Crvxform rec;
  if (crv3dcmd(word, 0, 0, rec, 0, status) == Handled::taken) return {Handled::taken, 0};
  if (cmdtable(everywords, word)) return {Handled::taken, 0};
  if (wordis(word, "stop")) endrun(1);
  return {};
}

void globalcmdsreset() {
  newparts = Newparts{};
}

}  // namespace hx
