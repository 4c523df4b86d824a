// The keyword table of the merge phase: see mergewords.h.
#include "merge/loop/mergewords.h"

#include <cstring>

#include "core/codetable.h"
#include "core/runmode.h"
#include "core/settings.h"
#include "graphics/devices/picout.h"
#include "graphics/display/redraw.h"
#include "input/coordsys.h"
#include "input/expreval.h"
#include "input/params.h"
#include "input/picstate.h"
#include "input/tokens.h"
#include "merge/mesh/alltets.h"
#include "merge/conditions/beamgen.h"
#include "merge/conditions/buoycmd.h"
#include "merge/pictures/conddisp.h"
#include "merge/loop/condwords.h"
#include "merge/mesh/deletion.h"
#include "merge/pictures/dispwords.h"
#include "merge/conditions/elemcondcmd.h"
#include "merge/conditions/flowfacecmd.h"
#include "merge/mesh/gather.h"
#include "merge/conditions/jointwords.h"
#include "merge/pictures/labelwords.h"
#include "merge/loop/mergecmds.h"
#include "merge/loop/locwords.h"
#include "merge/quality/massprops.h"
#include "merge/quality/measure.h"
#include "merge/loop/modelinfo.h"
#include "merge/conditions/nodeloadcmd.h"
#include "analysis/options/optcmds.h"
#include "merge/pictures/picfit.h"
#include "merge/conditions/pointwords.h"
#include "merge/quality/quality.h"
#include "merge/pictures/savedviews.h"
#include "merge/pictures/selwords.h"
#include "merge/conditions/setwords.h"
#include "merge/conditions/springcmd.h"
#include "merge/conditions/tiebreaks.h"
#include "merge/mesh/tolerance.h"
#include "merge/pictures/viewanim.h"
#include "merge/pictures/viewwords.h"
#include "part/partidx.h"

namespace hx {

namespace {

// "titl", "title": the rest of the line is the picture title; the output
// title follows it while its length is still 0.
void titlerun(Wordview) {
  char text[80];
  std::memcpy(text, titles.picture, 80);
  restofline(text, 1, 80);
  mergetitle(text);
}

void paramrun(Wordview) { paramcmd(); }
void partmoderun(Wordview) { partmodecmd(); }
void postscrirun(Wordview) { postscricmd(); }
void dcrun(Wordview) { deskcalc(); }
// "ztol": the smallest absolute coordinate that the writers keep.
void ztolrun(Wordview) {
  double v = 0.0;
  if (readrealval(" smallest absolute coordinate:", v)) setzerotol(v);
}
void tolrun(Wordview word) { (void)tolwords(word); }
void delemrun(Wordview) { delemcmd(); }
void sizerun(Wordview) { mrgbbox(); }
void bmrun(Wordview) { beamcmd(); }
void measurerun(Wordview) { measurecmd(); }
void bmsrun(Wordview) { beamsetcmd(); }
void massrun(Wordview) { masscmd(); }
void inforun(Wordview) { meshsummary(); }
void springrun(Wordview) { springcmd(); }
void deformrun(Wordview) { deformcmd(); }
void epbrun(Wordview) { epbcmd(); }
void vvhgrun(Wordview) { vhgcmd(); }
void tibrkrun(Wordview) { tiebrkcmd(); }
void buoyrun(Wordview) { buoycmd(); }
void cfcrun(Wordview) { cfccmd(); }
void delspdrun(Wordview) { delspdcmd(); }
void delspdsrun(Wordview) { delspdscmd(); }
void alltetsrun(Wordview) {
  if (alltetscmd()) mrgrestart();
}
// An analysis-option selector: the code whose option commands are taken.
void optselect(Wordview word) { parmset(parm::defcode, optfamily(word, false)); }

// The runs, in the order of the comparisons; the comment names the
// commands' concern.
constexpr Cmdword first[] = {
    // the phase's own words
    cmdloop("cont"), cmdloop("continue"), cmdloop("end"), cmdloop("stop"), cmdloop("quit"),
    cmdloop("exit"), cmdloop("bye"), cmdloop("adio"), cmdloop("adios"), cmdrun("refp", masspropcmd),
    cmdrun("cent", masspropcmd), cmdrun("centroid", masspropcmd), cmdrun("tmas", masspropcmd), cmdrun("pmas", masspropcmd),
    cmdrun("tmass", masspropcmd), cmdrun("pmass", masspropcmd), cmdrun("para", paramrun),
    cmdrun("paramete", paramrun), cmdrun("titl", titlerun), cmdrun("title", titlerun),
    cmdrun("mass", massrun), cmdrun("partmode", partmoderun), cmdloop("write"), cmdloop("control"),
    cmdloop("block"), cmdloop("blude"), cmdloop("beam"), cmdloop("cbeam"), cmdloop("sbeam"),
    cmdloop("readmesh"), cmdloop("lattice"), cmdloop("extrude"), cmdloop("cylinder"),
    // view
    cmdrun("angle", viewcmd),
    // display settings
    cmdrun("sclexp", dispword), cmdrun("expoff", dispword), cmdrun("iniexp", dispword), cmdrun("pexp", dispword),
    cmdrun("set", dispword), cmdrun("mexp", dispword), cmdrun("sdint", dispword), cmdrun("bbint", dispword),
    // joints, masses, spot welds, rigid elements
    cmdrun("jt", jointword), cmdrun("npm", pointword), cmdrun("pm", pointword),
    // sets
    cmdrun("nset", setword), cmdrun("eset", setword), cmdrun("fset", setword), cmdrun("pset", setword),
    // conditions
    cmdrun("fd", condword), cmdrun("acc", condword), cmdrun("fv", condword), cmdrun("fc", condword),
    cmdrun("ve", condword), cmdrun("fa", condword), cmdrun("mom", condword), cmdrun("b", condword),
    cmdrun("lb", condword), cmdrun("sw", condword), cmdrun("ft", condword), cmdrun("frb", condword),
    cmdrun("ffc", condword), cmdrun("fmom", condword), cmdrun("fvv", condword),
    cmdrun("vacc", condword), cmdrun("te", condword), cmdrun("tm", condword),
    cmdrun("mp", condword), cmdrun("v", condword), cmdrun("si", condword), cmdrun("npb", condword),
    cmdrun("tepro", condword), cmdrun("dis", condword), cmdrun("mpce", condword), cmdrun("deform", deformrun),
    cmdrun("tibrk", tibrkrun), cmdrun("pr", condword), cmdrun("fl", condword), cmdrun("cv", condword),
    cmdrun("rb", condword), cmdrun("re", condword), cmdrun("efl", condword), cmdrun("bf", condword), cmdrun("nr", condword),
    cmdrun("syf", condword), cmdrun("iss", condword), cmdrun("cvt", condword), cmdrun("bv", condword),
    cmdrun("ol", condword), cmdrun("il", condword), cmdrun("fbc", condword), cmdrun("starbc", condword),
    cmdrun("kivabc", condword), cmdrun("tract", condword), cmdrun("cfxbc", condword), cmdrun("dsload", condword),
    cmdrun("cfc", cfcrun), cmdrun("mt", condword), cmdrun("epb", epbrun), cmdrun("vvhg", vvhgrun),
    // joints, masses, spot welds, rigid elements
    cmdrun("spwf", jointword),
    // sets
    cmdrun("cfxsd", setword), cmdrun("chz", setword),
    // joints, masses, spot welds, rigid elements
    cmdrun("spwd", jointword), cmdrun("spotinfo", jointword), cmdrun("spw", jointword), cmdrun("rbe", jointword),
    // sets
    cmdrun("smags", setword),
    // joints, masses, spot welds, rigid elements
    cmdrun("spel", jointword),
    // beams
    cmdrun("bm", bmrun), cmdrun("bms", bmsrun),
    // load switches, calculator
    cmdrun("rsl", nodeloadcmd), cmdrun("infol", nodeloadcmd), cmdrun("rml", nodeloadcmd),
    // sets
    cmdrun("onset", setword),
    // joints, masses, spot welds, rigid elements
    cmdrun("pminfo", pointword),
    // load switches, calculator
    cmdrun("dc", dcrun),
    // joints, masses, spot welds, rigid elements
    cmdrun("jtinfo", jointword),
    // sets
    cmdrun("mvnset", setword), cmdrun("rvnset", setword), cmdrun("adnset", setword),
    // display settings
    cmdrun("etd", dispword),
    // sets
    cmdrun("crvnset", setword),
    // view
    cmdrun("scal", viewcmd), cmdrun("scale", viewcmd), cmdrun("xscl", viewcmd), cmdrun("xscale", viewcmd),
    cmdrun("yscl", viewcmd), cmdrun("yscale", viewcmd), cmdrun("zscl", viewcmd), cmdrun("zscale", viewcmd),
    // display settings
    cmdrun("nopl", dispword), cmdrun("noplot", dispword), cmdrun("plot", dispword),
    // picture selection
    cmdrun("dps", selword), cmdrun("aps", selword), cmdrun("rps", selword),
    // information and definitions
    cmdloop("sd"), cmdrun("spring", springrun), cmdrun("info", inforun),
};

// The second run, after the output-code names: from "ztol" to "otz3dops".
constexpr Cmdword second[] = {
    // information and definitions
    cmdrun("ztol", ztolrun),
    // view
    cmdrun("rx", viewcmd), cmdrun("trans", viewcmd),
    // picture fitting
    cmdrun("center", centercmd),
    // saved views
    cmdrun("dpic", savedviewcmd), cmdrun("rpic", savedviewcmd),
    // view
    cmdrun("fix", viewcmd),
    // saved views
    cmdrun("shv", savedviewcmd), cmdrun("sv", savedviewcmd),
    // view
    cmdrun("unfix", viewcmd), cmdrun("ry", viewcmd), cmdrun("rz", viewcmd),
    // saved views
    cmdrun("rest", savedviewcmd), cmdrun("restore", savedviewcmd),
    // node merging
    cmdrun("toleranc", tolrun), cmdrun("tole", tolrun), cmdrun("t", tolrun), cmdrun("tp", tolrun),
    // the phase's own words
    cmdrun("postscri", postscrirun),
    // node merging
    cmdrun("stoleran", tolrun), cmdrun("stol", tolrun), cmdrun("st", tolrun),
    cmdrun("stp", tolrun), cmdrun("trprt", tolrun), cmdrun("mnl", tolrun),
    // condition display
    cmdrun("co", condcmd), cmdrun("conditio", condcmd),
    // labels
    cmdrun("la", labelscmd), cmdrun("labels", labelscmd), cmdrun("mlabs", mlabscmd),
    // display settings
    cmdrun("exp", dispword),
    // deletion
    cmdrun("delspd", delspdrun), cmdrun("delspds", delspdsrun), cmdrun("delem", delemrun),
    // view
    cmdrun("u", viewcmd), cmdrun("ytrans", viewcmd), cmdrun("d", viewcmd), cmdrun("l", viewcmd), cmdrun("zb", viewcmd),
    cmdrun("zf", viewcmd), cmdrun("r", viewcmd), cmdrun("xtrans", viewcmd),
    // node merging
    cmdrun("bpto", tolrun), cmdrun("bptol", tolrun), cmdrun("bnstol", tolrun),
    cmdrun("ptol", tolrun),
    // picture selection
    cmdrun("m", selword), cmdrun("dm", selword), cmdrun("dam", selword), cmdrun("ram", selword), cmdrun("p", selword),
    cmdrun("dp", selword), cmdrun("dms", selword), cmdrun("ams", selword), cmdrun("rms", selword),
    // view animation
    cmdrun("av", animcmd), cmdrun("avc", animcmd),
    // display settings
    cmdrun("poor", dispword), cmdrun("display", dispword), cmdrun("disp", dispword), cmdrun("draw", dispword),
    cmdrun("tvv", dispword), cmdrun("view", dispword), cmdrun("reso", dispword), cmdrun("resoluti", dispword),
    // the fast pictures a display mode may name, run by the automatic redraw
    cmdrun("zzz", dispword), cmdrun("zzzz", dispword),
    // picture selection
    cmdrun("dap", selword), cmdrun("rap", selword),
    // display settings
    cmdrun("frame", dispword), cmdrun("fram", dispword), cmdrun("noframe", dispword), cmdrun("nofr", dispword),
    // measure, analysis-option selectors
    cmdrun("measure", measurerun),
    // picture selection
    cmdrun("elm", selword), cmdrun("elmoff", selword), cmdrun("ap", selword), cmdrun("dbb", selword),
    cmdrun("abb", selword), cmdrun("rbb", selword), cmdrun("dabb", selword), cmdrun("rabb", selword),
    cmdrun("dbbs", selword), cmdrun("abbs", selword), cmdrun("rbbs", selword), cmdrun("dsd", selword),
    cmdrun("dasd", selword), cmdrun("asd", selword), cmdrun("dsds", selword), cmdrun("asds", selword),
    cmdrun("rsds", selword), cmdrun("rsd", selword), cmdrun("rasd", selword), cmdrun("ansd", selword),
    // node merging
    cmdrun("mrgnds", tolrun),
    // information and definitions
    cmdloop("sdinfo"),
    // picture selection
    cmdrun("dcd", selword), cmdrun("acd", selword), cmdrun("rcd", selword), cmdrun("dcds", selword),
    cmdrun("acds", selword), cmdrun("rcds", selword), cmdrun("racd", selword), cmdrun("dacd", selword),
    // information and definitions
    cmdloop("cdinfo"),
    // picture selection
    cmdrun("rp", selword), cmdrun("am", selword), cmdrun("rm", selword),
    // information and definitions
    cmdrun("size", sizerun),
    // node and element location
    cmdrun("ajnp", locword), cmdrun("sajnp", locword), cmdrun("ajel", locword), cmdrun("sajel", locword),
    cmdrun("nodcor", locword), cmdrun("snodcor", locword), cmdrun("pn", locword), cmdrun("refe", locword),
    cmdrun("referenc", locword), cmdrun("cenref", locword),
    // conditions
    cmdrun("buoy", buoyrun),
    // tetrahedra
    cmdrun("alltets", alltetsrun),
    // measure, analysis-option selectors
    cmdrun("dynaopts", optselect), cmdrun("lsnkopts", optselect), cmdrun("nikeopts", optselect),
    cmdrun("nastopts", optselect), cmdrun("nenstopt", optselect), cmdrun("lsdyopts", optselect),
    cmdrun("flueopts", optselect), cmdrun("flowopts", optselect), cmdrun("ansyopts", optselect),
    cmdrun("abaqstep", optselect), cmdrun("tz3dopts", optselect), cmdrun("marcopts", optselect),
    cmdrun("otz3dops", optselect),
};

}  // namespace

std::span<const Cmdword> mergefirstrun() { return first; }
std::span<const Cmdword> mergesecondrun() { return second; }

}  // namespace hx
