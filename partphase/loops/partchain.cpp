// The chain of the block part loop: see partchain.h.
#include "partphase/loops/partchain.h"

#include <iterator>
#include <span>

#include "core/textfmt.h"
#include "partphase/commands/bbcmds.h"
#include "partphase/commands/bccmds.h"
#include "partphase/commands/beamcmds.h"
#include "partphase/commands/blockcmds.h"
#include "partphase/commands/condcmds.h"
#include "partphase/commands/conscmds.h"
#include "partphase/commands/edgecmds.h"
#include "partphase/commands/exprcmds.h"
#include "partphase/commands/flowcmds.h"
#include "partphase/commands/holecmd.h"
#include "partphase/commands/idxedit.h"
#include "partphase/commands/jointcmd.h"
#include "partphase/commands/loadcmds.h"
#include "partphase/commands/nodepos.h"
#include "partphase/commands/projcmds.h"
#include "partphase/commands/propcmds.h"
#include "partphase/commands/regioncmds.h"
#include "partphase/commands/relaxcmds.h"
#include "partphase/commands/setcmds.h"
#include "partphase/commands/spacecmds.h"
#include "partphase/commands/springcmds.h"

namespace hx {

namespace {

using L = Loopword;
using A = Afterrule;

// A part command with its parser, form and rule. Every command has its
// parser: the parser is taken by reference, so a table entry without one
// does not compile.
consteval Chainentry cmd(const char* w, void (&p)(Pcall&), hxint form = 0, A after = A::none) {
  // The five values fill Chainentry in the order word, kind, parser, form, rule. The kind is fixed
  // to L::parser here, so in these tables that kind goes together with a parser pointer that is
  // set. The form has to be written out because the spelling does not give it: "b" and "bi" share
  // pcbconst with forms 0 and 1, but "setsori" and "namregi" keep form 0, and "tri" has a parser
  // of its own with form 0. Many words share both parser and form, such as "fd" and "fdc" with
  // pcspdp, so the entry's word is what tells them apart.
  return {w, L::parser, &p, form, after};
}
// Builds the entry of a word that has no parser function: the kind alone says what the word is.
// Synonyms share a kind, as "titl" and "title" do with L::title, and the form can still split one,
// as "meai" is L::measure with form 1 beside "mea" with form 0.
constexpr Chainentry own(const char* w, L kind, hxint form = 0) {
  // The parser pointer is null here, so code that walks a table must look at the kind before it
  // calls through the pointer. The rule is fixed to A::none, so a word that needs one of the other
  // rules has to be entered with cmd.
  return {w, kind, nullptr, form, A::none};
}

// From "sd" to "cycorsy", in the order of the comparisons.
constexpr Chainentry commands[] = {
    own("sd", L::sd), own("abort", L::abort), own("reso", L::reso), own("resoluti", L::reso),
    own("dc", L::dc),
    cmd("b", pcbconst), cmd("bi", pcbconst, 1), cmd("lb", pcbconst), cmd("lbi", pcbconst, 1),
    cmd("sfb", pcsfb), cmd("sfbi", pcsfb, 1), cmd("ll", pcload),
    cmd("de", pcdelete, 0, A::deleted), cmd("dei", pcdelete, 1, A::deleted),
    cmd("q", pcnodecopy, 0, A::flag), cmd("tr", pcregxform, 0, A::flag),
    cmd("tri", pctriprog, 0, A::flag), own("pt", L::pt),
    cmd("pa", pcmovepts, 0, A::always), cmd("pas", pcmovepts, 0, A::always), cmd("dom", pcdom),
    cmd("pb", pcmovepts, 0, A::always), cmd("pbs", pcmovepts, 0, A::always),
    cmd("ma", pcmovepts, 0, A::always), cmd("mb", pcmovepts, 0, A::always),
    cmd("mbi", pcmoveprog, 0, A::flag), cmd("mt", seqmt, 0, A::indicator), cmd("tn", seqmt),
    own("para", L::para), own("paramete", L::para),
    cmd("th", seqmt), cmd("nset", pcsetop), cmd("nseti", pcsetop, 1), cmd("fset", pcfsetop),
    cmd("fseti", pcfsetop, 1), cmd("eset", pcesetop), cmd("eseti", pcesetop, 1), cmd("hole", pchole),
    cmd("vorur", pcquafe), cmd("mti", seqmt, 1, A::indicator), cmd("tni", seqmt, 1),
    cmd("thi", seqmt, 1), cmd("pr", seqfl), cmd("pri", seqfl, 1), cmd("sc", pcorient),
    cmd("nr", seqfl), cmd("nri", seqfl, 1), cmd("sf", pcsf, 0, A::flag),
    cmd("sfi", pcsf, 1, A::flag), cmd("si", seqfl), cmd("sii", seqfl, 1),
    cmd("mom", pcspdp), cmd("frb", pcspdp), cmd("momi", pcspdp, 1), cmd("frbi", pcspdp, 1),
    cmd("por", pcregi), cmd("csf", pccsf), cmd("n", pcshellnorm), cmd("pori", pcregi, 1),
    cmd("fd", pcspdp), cmd("fdc", pcspdp), cmd("fds", pcspdp), cmd("fdi", pcspdp, 1),
    cmd("fdci", pcspdp, 1), cmd("fdsi", pcspdp, 1), cmd("shtoso", pcshtoso),
    cmd("shtosoi", pcshtoso, 1), cmd("fa", pcspdp), cmd("fai", pcspdp, 1), cmd("esh", pcesh),
    cmd("eshi", pcesh, 1), cmd("fc", pcspdp), cmd("fcc", pcspdp), cmd("fcs", pcspdp),
    cmd("fci", pcspdp, 1), cmd("fcci", pcspdp, 1), cmd("fcsi", pcspdp, 1), cmd("ft", pcspdp),
    cmd("vft", pcvft), cmd("vtm", pcvft), cmd("vfti", pcvft, 1), cmd("vtmi", pcvft, 1),
    cmd("cfc", pccfc), cmd("cfci", pccfc, 1), cmd("fti", pcspdp, 1), cmd("fv", pcspdp),
    cmd("fvc", pcspdp), cmd("fvs", pcspdp), cmd("fvi", pcspdp, 1), cmd("fvci", pcspdp, 1),
    cmd("fvsi", pcspdp, 1), cmd("fvv", pcfvv), cmd("fvvc", pcfvv), cmd("fvvs", pcfvv),
    cmd("fvvi", pcfvv, 1), cmd("fvvci", pcfvv, 1), cmd("fvvsi", pcfvv, 1),
    cmd("tm", pcspdp), cmd("tmi", pcspdp, 1), cmd("sw", pcspdp), cmd("swi", pcspdp, 1),
    cmd("syf", seqfl), cmd("syfi", seqfl, 1), cmd("tepro", pctepro, 0, A::tepro),
    cmd("x", pcexpr, 0, A::flag), cmd("y", pcexpr, 0, A::flag), cmd("z", pcexpr, 0, A::flag),
    cmd("t1", pcexpr, 0, A::flag), cmd("t2", pcexpr, 0, A::flag), cmd("t3", pcexpr, 0, A::flag),
    cmd("pramp", pcexpr, 0, A::flag), cmd("hfli", pcspdp, 1), cmd("cpl", pcequalsp, 0, A::flag),
    cmd("fl", seqfl), cmd("fbc", seqfl), cmd("starbc", seqfl), cmd("kivabc", seqfl),
    cmd("vfl", pcvfl), cmd("vrb", pcvfl), cmd("vcv", pcvfl), cmd("vfli", pcvfl, 1),
    cmd("vrbi", pcvfl, 1), cmd("vcvi", pcvfl, 1), cmd("hfl", pcspdp), cmd("fli", seqfl, 1),
    cmd("fbci", seqfl, 1), cmd("starbci", seqfl, 1), cmd("kivabci", seqfl, 1),
    cmd("efl", seqfl), cmd("geop", pcgeop), cmd("efli", seqfl, 1), cmd("geopi", pcgeop, 1),
    cmd("cv", seqfl), cmd("cvi", seqfl, 1), cmd("cvt", seqfl), cmd("cvti", seqfl, 1),
    cmd("rb", seqfl), cmd("rbi", seqfl, 1), cmd("ssf", pcssf, 0, A::flag),
    cmd("ssfi", pcssf, 1, A::flag), cmd("re", seqfl), cmd("bf", seqfl), cmd("reg", pcregi),
    cmd("regi", pcregi, 1), cmd("kiva3bc", pckiva3bc), cmd("kiva3bci", pckiva3bc, 1),
    cmd("rei", seqfl, 1), cmd("bfi", seqfl, 1), cmd("jt", pcjoint), cmd("or", pcor),
    cmd("setsor", pcinizone), cmd("setsori", pcinizone), cmd("inizone", pcinizone),
    cmd("inizonei", pcinizone), cmd("as", pcas, 0, A::flag), cmd("das", pcas, 0, A::flag),
    cmd("ms", pcmsurf, 0, A::always), cmd("res", pcres, 0, A::flag), cmd("npb", pcnpb),
    cmd("iss", seqfl), cmd("issi", seqfl, 1), cmd("lin", pchyr, 0, A::flag),
    cmd("ilin", pcilin, 0, A::flag), cmd("hyr", pchyr, 0, A::flag),
    cmd("lini", pchyr, 1, A::flag), cmd("ilini", pcilin, 1, A::flag),
    cmd("tf", pctransfin, 0, A::flag), cmd("tfi", pctransfin, 1, A::flag), cmd("mp", pcspdp),
    cmd("mpi", pcspdp, 1), cmd("v", pcspdp), cmd("vi", pcspdp, 1), cmd("epb", pcepb),
    cmd("fn", pcspdp), cmd("mdep", pcmdep), cmd("pm", pcpm), cmd("npm", pcpm),
    cmd("spdp", pcspdp), cmd("acc", pcspdp), cmd("accc", pcspdp), cmd("accs", pcspdp),
    cmd("vacc", pcfvv), cmd("vaccc", pcfvv), cmd("vaccs", pcfvv), cmd("chz", pcchz),
    cmd("chzi", pcchz, 1),
    own("titl", L::title), own("title", L::title),
    cmd("acci", pcspdp, 1), cmd("accci", pcspdp, 1), cmd("accsi", pcspdp, 1),
    cmd("vacci", pcfvv, 1), cmd("vaccci", pcfvv, 1), cmd("vaccsi", pcfvv, 1),
    cmd("esm", pcrelax, 0, A::esm), cmd("esmp", pcesmp, 0, A::always), cmd("tmplt", pctmplt),
    cmd("spp", pcspp, 0, A::always), cmd("shoff", seqmt), cmd("shoffi", seqmt, 1),
    cmd("relax", pcrelax, 0, A::flag), cmd("unifm", pcrelax, 0, A::flag),
    cmd("relaxi", pcrelax, 1, A::flag), cmd("unifmi", pcrelax, 1, A::flag), cmd("te", pcspdp),
    cmd("cur", pccur, 0, A::flag), cmd("curs", pccur, 0, A::flag),
    cmd("cure", pccur, 0, A::flag), cmd("curf", pccur, 0, A::flag),
    cmd("splint", pcsplint, 0, A::flag), cmd("edge", pccur, 0, A::flag),
    cmd("patch", pccur, 0, A::flag), cmd("tei", pcspdp, 1), cmd("vhg", seqmt),
    cmd("vhgi", seqmt, 1), cmd("demp", seqmt), cmd("dempi", seqmt, 1), cmd("vvhg", pcvvhg),
    cmd("ndl", pcndl), cmd("ndli", pcndl, 1), cmd("fni", pcspdp, 1),
    own("undo", L::undo), own("decmd", L::decmd), own("actcmd", L::actcmd),
    own("history", L::history), own("mseq", L::mseq), own("lmseq", L::mseq),
    own("insprt", L::insprt),
    cmd("clrghl", pcstrghl), cmd("strghl", pcstrghl), cmd("strghli", pcstrghl, 1),
    cmd("drs", pcdrs, 0, A::flag), cmd("nds", pcdrs, 0, A::flag),
    cmd("bb", pcbbmap, 0, A::bb), cmd("ve", pcspdp), cmd("dis", pcspdp), cmd("vei", pcspdp, 1),
    cmd("disi", pcspdp, 1), cmd("nmt", pcspdp), cmd("neu", pcneu), cmd("neui", pcneu, 1),
    cmd("nmti", pcspdp, 1), cmd("bludebb", pcbludebb), cmd("bv", seqfl), cmd("bvi", seqfl, 1),
    cmd("ol", seqfl), cmd("oli", seqfl, 1), cmd("trbb", pcbbi, 0, A::trbb),
    cmd("supblk", pcsupblk), cmd("namreg", pcnamreg), cmd("namregi", pcnamreg),
    cmd("flowint", pccfxbc), cmd("cfxbc", pccfxbc), cmd("flowinti", pccfxbc, 1),
    cmd("cfxbci", pccfxbc, 1), cmd("spring", pcspring), cmd("tme", pcrelaxpar, 0, A::flag),
    cmd("tmei", pcrelaxpar, 1, A::flag), cmd("il", seqfl), cmd("ili", seqfl, 1),
    own("cycorsy", L::cycorsy),
};

// From "darg" to "plot": region graphics, measures and "info", the beams
// along index lines, "plot".
constexpr Chainentry graphics[] = {
    cmd("darg", pcprogs, 0, A::regions), cmd("darged", pcprogs, 0, A::regions),
    own("measure", L::measure), own("mea", L::measure), own("meai", L::measure, 1),
    cmd("rg", pcprogs, 0, A::regions), cmd("rgi", pcprogs, 1, A::regions),
    cmd("arg", pcprogs, 0, A::regions), own("elm", L::elm),
    cmd("argi", pcprogs, 1, A::regions), cmd("rrg", pcprogs, 0, A::regions),
    own("elmoff", L::elmoff), cmd("rrgi", pcprogs, 1, A::regions), own("info", L::info),
    cmd("ibm", pcbeams), cmd("jbm", pcbeams), cmd("kbm", pcbeams), cmd("ibmi", pcbeams, 1),
    cmd("jbmi", pcbeams, 1), cmd("kbmi", pcbeams, 1),
    own("plot", L::plot),
};

// "mof", "cd", "pwd" and the picture words, the blank word among them.
constexpr Chainentry pictures[] = {
    own("mof", L::mof), own("cd", L::cd), own("pwd", L::pwd),
    own("set", L::picture), own("help", L::picture), own("refresh", L::picture),
    own("comp", L::picture), own("phys", L::picture), own("both", L::picture),
    own("fix", L::picture), own("unfix", L::picture), own("postscri", L::picture),
    own("cdinfo", L::picture), own("sdinfo", L::picture), own("poor", L::picture),
    own("draw", L::picture), own("center", L::picture), own("angle", L::picture),
    own("asds", L::picture), own("scal", L::picture), own("scale", L::picture),
    own("rsds", L::picture), own("xscl", L::picture), own("xscale", L::picture),
    own("yscl", L::picture), own("yscale", L::picture), own("zscale", L::picture),
    own("rx", L::picture), own("ry", L::picture), own("rz", L::picture), own(" ", L::picture),
    own("u", L::picture), own("d", L::picture), own("l", L::picture), own("trans", L::picture),
    own("asd", L::picture), own("dasd", L::picture), own("dsd", L::picture),
    own("rap", L::picture), own("acd", L::picture), own("dacd", L::picture),
    own("dcd", L::picture), own("zscl", L::picture), own("tvv", L::picture),
    own("zzz", L::picture), own("zzzz", L::picture), own("dp", L::picture), own("p", L::picture),
    own("dps", L::picture), own("dap", L::picture), own("ap", L::picture), own("aps", L::picture),
    own("dsds", L::picture), own("rasd", L::picture), own("rsd", L::picture),
    own("dcds", L::picture), own("racd", L::picture), own("rcd", L::picture),
    own("restore", L::picture), own("dbb", L::picture), own("rabb", L::picture),
    own("rbb", L::picture), own("dabb", L::picture), own("abb", L::picture),
    own("rbbs", L::picture), own("abbs", L::picture), own("dbbs", L::picture),
    own("rest", L::picture), own("zf", L::picture), own("r", L::picture),
    own("xtrans", L::picture), own("ytrans", L::picture), own("disp", L::picture),
    own("display", L::picture), own("zv", L::picture), own("update", L::picture),
    own("labels", L::picture), own("mlabs", L::picture), own("rp", L::picture),
    own("ansd", L::picture), own("sdint", L::picture), own("bbint", L::picture),
    own("zb", L::picture), own("acds", L::picture), own("rcds", L::picture),
    own("rps", L::picture), own(".", L::picture), own("m", L::picture), own("dm", L::picture),
    own("rm", L::picture), own("am", L::picture), own("dam", L::picture), own("ram", L::picture),
    own("dms", L::picture), own("rms", L::picture), own("ams", L::picture),
};

// The plate and disk loop: its own chain from "sd" to "ili", in the order
// of the comparisons. The words that move nodes or set element attributes
// in a block part do nothing here (noop).
constexpr Chainentry platecommands[] = {
    own("sd", L::sd), own("abort", L::abort), own("dc", L::dc),
    cmd("b", pcbconst), cmd("bi", pcbconst, 1), cmd("lb", pcbconst), cmd("lbi", pcbconst, 1),
    cmd("sfb", pcsfb), cmd("sfbi", pcsfb, 1), cmd("ll", pcload),
    cmd("de", pcdelete, 0, A::deleted), cmd("dei", pcdelete, 1, A::deleted),
    cmd("q", pcnodecopy, 0, A::flag), cmd("tr", pcregxform, 0, A::flag), own("tri", L::noop),
    own("pt", L::pt), own("pa", L::noop), own("pas", L::noop), cmd("dom", pcdom),
    own("pb", L::noop), own("pbs", L::noop), own("ma", L::noop), own("mb", L::noop),
    own("mbi", L::noop), own("mt", L::noop), own("tn", L::noop), own("para", L::para),
    own("paramete", L::para), own("th", L::noop), cmd("nset", pcsetop), cmd("nseti", pcsetop, 1),
    own("mti", L::noop), own("tni", L::noop), own("thi", L::noop), cmd("pr", seqfl),
    cmd("pri", seqfl, 1), cmd("sc", pcorient), cmd("nr", seqfl), cmd("nri", seqfl, 1),
    cmd("sf", pcsf, 0, A::flag), cmd("sfi", pcsf, 1, A::flag), cmd("si", seqfl),
    cmd("sii", seqfl, 1), cmd("mom", pcspdp), cmd("momi", pcspdp, 1), cmd("por", pcregi),
    cmd("csf", pccsf), cmd("n", pcshellnorm), cmd("pori", pcregi, 1), cmd("fd", pcspdp),
    cmd("fdc", pcspdp), cmd("fds", pcspdp), cmd("fdi", pcspdp, 1), cmd("fdci", pcspdp, 1),
    cmd("fdsi", pcspdp, 1), cmd("fa", pcspdp), cmd("fai", pcspdp, 1), cmd("fc", pcspdp),
    cmd("fcc", pcspdp), cmd("fcs", pcspdp), cmd("fci", pcspdp, 1), cmd("fcci", pcspdp, 1),
    cmd("fcsi", pcspdp, 1), cmd("ft", pcspdp), cmd("fti", pcspdp, 1), cmd("fv", pcspdp),
    cmd("fvc", pcspdp), cmd("fvs", pcspdp), cmd("fvi", pcspdp, 1), cmd("fvci", pcspdp, 1),
    cmd("fvsi", pcspdp, 1), cmd("tm", pcspdp), cmd("tmi", pcspdp, 1), cmd("sw", pcspdp),
    cmd("swi", pcspdp, 1), cmd("syf", seqfl), cmd("syfi", seqfl, 1),
    cmd("x", pcexpr, 0, A::flag), cmd("y", pcexpr, 0, A::flag), cmd("z", pcexpr, 0, A::flag),
    cmd("t1", pcexpr, 0, A::flag), cmd("t2", pcexpr, 0, A::flag), cmd("t3", pcexpr, 0, A::flag),
    cmd("pramp", pcexpr, 0, A::flag), cmd("hfli", pcspdp, 1), cmd("cpl", pcequalsp, 0, A::flag),
    cmd("fl", seqfl), cmd("hfl", pcspdp), cmd("fli", seqfl, 1), cmd("efl", seqfl),
    cmd("efli", seqfl, 1), cmd("cv", seqfl), cmd("cvi", seqfl, 1), cmd("cvt", seqfl),
    cmd("cvti", seqfl, 1), cmd("rb", seqfl), cmd("rbi", seqfl, 1),
    cmd("ssf", pcssf, 0, A::flag), cmd("ssfi", pcssf, 1, A::flag), cmd("re", seqfl),
    cmd("reg", pcregi), cmd("regi", pcregi, 1), cmd("rei", seqfl, 1), cmd("jt", pcjoint),
    cmd("or", pcor), cmd("setsor", pcinizone), cmd("setsori", pcinizone),
    cmd("inizone", pcinizone), cmd("inizonei", pcinizone), cmd("as", pcas, 0, A::flag),
    cmd("das", pcas, 0, A::flag), cmd("ms", pcmsurf, 0, A::taken),
    cmd("res", pcres, 0, A::flag), cmd("npb", pcnpb), cmd("iss", seqfl), cmd("issi", seqfl, 1),
    cmd("lin", pchyr, 0, A::flag), cmd("hyr", pchyr, 0, A::flag),
    cmd("lini", pchyr, 1, A::flag), cmd("tf", pctransfin, 0, A::flag),
    cmd("tfi", pctransfin, 1, A::flag), cmd("mp", pcspdp), cmd("mpi", pcspdp, 1),
    cmd("v", pcspdp), cmd("vi", pcspdp, 1), cmd("epb", pcepb), cmd("fn", pcspdp),
    cmd("mdep", pcmdep), own("pm", L::noop), own("npm", L::noop), cmd("spdp", pcspdp),
    cmd("acc", pcspdp), cmd("accc", pcspdp), cmd("accs", pcspdp), own("titl", L::title),
    own("title", L::title), cmd("acci", pcspdp, 1), cmd("accci", pcspdp, 1),
    cmd("accsi", pcspdp, 1), own("relax", L::noop), own("relaxi", L::noop), cmd("te", pcspdp),
    cmd("cur", pccur, 0, A::flag), cmd("curs", pccur, 0, A::flag),
    cmd("cure", pccur, 0, A::flag), cmd("curf", pccur, 0, A::flag),
    cmd("splint", pcsplint, 0, A::flag), cmd("edge", pccur, 0, A::flag),
    cmd("patch", pccur, 0, A::flag), cmd("tei", pcspdp, 1), own("vhg", L::noop),
    own("vhgi", L::noop), cmd("ndl", pcndl), cmd("ndli", pcndl, 1), cmd("fni", pcspdp, 1),
    own("undo", L::undo), own("decmd", L::decmd), own("actcmd", L::actcmd),
    own("history", L::history), own("mseq", L::mseq), own("insprt", L::insprt),
    cmd("drs", pcdrs, 0, A::flag), cmd("nds", pcdrs, 0, A::flag),
    cmd("bb", pcbbmap, 0, A::platebb), cmd("ve", pcspdp), cmd("vei", pcspdp, 1),
    cmd("bv", seqfl), cmd("bvi", seqfl, 1), cmd("ol", seqfl), cmd("oli", seqfl, 1),
    cmd("trbb", pcbbi, 0, A::trbb), cmd("supblk", pcsupblk), cmd("namreg", pcnamreg),
    cmd("namregi", pcnamreg), cmd("flowint", pccfxbc), cmd("flowinti", pccfxbc, 1),
    cmd("spring", pcspring), cmd("tme", pcrelaxpar, 0, A::flag),
    cmd("tmei", pcrelaxpar, 1, A::flag), cmd("il", seqfl), cmd("ili", seqfl, 1),
};

// The plate loop's words after the 2D curves: region graphics, measures,
// the beams along index lines.
constexpr Chainentry plategraphics[] = {
    cmd("darg", pcprogs, 0, A::regions), cmd("darged", pcprogs, 0, A::regions),
    cmd("rg", pcprogs, 0, A::regions), cmd("rgi", pcprogs, 1, A::regions),
    cmd("arg", pcprogs, 0, A::regions), cmd("argi", pcprogs, 1, A::regions),
    cmd("rrg", pcprogs, 0, A::regions), cmd("rrgi", pcprogs, 1, A::regions),
    own("measure", L::measure), own("mea", L::measure), own("meai", L::measure, 1),
    own("elm", L::elm), own("elmoff", L::elmoff),
    cmd("ibm", pcbeams), cmd("jbm", pcbeams), cmd("kbm", pcbeams), cmd("ibmi", pcbeams, 1),
    cmd("jbmi", pcbeams, 1), cmd("kbmi", pcbeams, 1),
};

// The plate loop's picture words: the first group (form 1) changes
// settings only, the second (form 0) draws.
constexpr Chainentry platepictures[] = {
    own("set", L::picture, 1), own("help", L::picture, 1), own("refresh", L::picture, 1),
    own("comp", L::picture, 1), own("phys", L::picture, 1), own("both", L::picture, 1),
    own("fix", L::picture, 1), own("unfix", L::picture, 1), own("postscri", L::picture, 1),
    own("cdinfo", L::picture, 1), own("sdinfo", L::picture, 1),
    own("poor", L::picture), own("draw", L::picture), own("center", L::picture),
    own("angle", L::picture), own("wangle", L::picture), own("asds", L::picture),
    own("scal", L::picture), own("scale", L::picture), own("rsds", L::picture),
    own("xscl", L::picture), own("xscale", L::picture), own("yscl", L::picture),
    own("yscale", L::picture), own("zscl", L::picture), own("zscale", L::picture),
    own("rx", L::picture), own("ry", L::picture), own("rz", L::picture), own(" ", L::picture),
    own("u", L::picture), own("d", L::picture), own("l", L::picture), own("trans", L::picture),
    own("asd", L::picture), own("dasd", L::picture), own("dsd", L::picture),
    own("dap", L::picture), own("acd", L::picture), own("dacd", L::picture),
    own("dcd", L::picture), own("dsds", L::picture), own("rasd", L::picture),
    own("rsd", L::picture), own("p", L::picture), own("dcds", L::picture),
    own("racd", L::picture), own("rcd", L::picture), own("restore", L::picture),
    own("rest", L::picture), own("zf", L::picture), own("dps", L::picture), own("r", L::picture),
    own("xtrans", L::picture), own("ytrans", L::picture), own("disp", L::picture),
    own("display", L::picture), own("zv", L::picture), own("update", L::picture),
    own("labels", L::picture), own("ap", L::picture), own("rp", L::picture),
    own("ansd", L::picture), own("sdint", L::picture), own("dp", L::picture),
    own("zb", L::picture), own("acds", L::picture), own("rcds", L::picture),
    own("aps", L::picture), own("rps", L::picture), own(".", L::picture),
};

// Maps a group to its word table. The result is a view of a constexpr array at namespace scope, so
// nothing is copied, the view and pointers into it stay good for the whole run, and the entries
// cannot be changed through it. The arrays differ in length, and each span takes its length from
// its own array, so adding a word needs no count to be kept up. The search, the whole-table view
// and the index below all come through here, which is why their positions agree.
std::span<const Chainentry> table(Chaingroup g) {
  // There is no default label, so a compiler that warns about unhandled enumerators can point out
  // a group added without its table. A new group needs its enumerator, its array and a case here.
  switch (g) {
    // The block part's table. A word that also stands in the plate table may carry another rule
    // there: "ms" has A::always here and A::taken in platecommands, "bb" has A::bb here and
    // A::platebb there. An entry found in one group therefore must not stand in for the same word
    // of the other.
    case Chaingroup::commands: return commands;
    // This table has "info" and "plot", which plategraphics lacks. The other words are the same in
    // both, but in another order.
    case Chaingroup::graphics: return graphics;
    // An entry of this group need not be of kind L::picture, since "mof", "cd" and "pwd" have
    // kinds of their own. The picture words here all have form 0, "set" and "help" included, so
    // the form does not separate settings from drawing as it does in platepictures.
    case Chaingroup::pictures: return pictures;
    // A word can be idle in a plate part in two ways. "tri" and "relax" are listed with L::noop,
    // so a search finds them and returns an entry; "ilin" is not listed at all, so a search
    // returns null. Taking a noop entry out would turn a known word without effect into one this
    // group does not know.
    case Chaingroup::platecommands: return platecommands;
    // The same words as graphics without "info" and "plot". Because the order differs, a position
    // taken from one table means nothing in the other: "measure" is at 2 in graphics and at 8
    // here.
    case Chaingroup::plategraphics: return plategraphics;
    // Every entry here is of kind L::picture, so the form and the word carry all the difference.
    // "wangle" is found only in this table, while "mof", "cd", "pwd" and "rap" are in the block
    // table but not in this one.
    case Chaingroup::platepictures: return platepictures;
  }
  // Reached only if g holds a value that is none of the enumerators above, for instance one cast
  // from an integer. Without this return such a value would run off the end of a function that
  // must return something, which is undefined behaviour; with it the block picture table is used.
  return pictures;
}

}  // namespace

// Searches one group in table order, starting at position from, and returns the first entry whose
// word matches. The pointer refers to the table itself, so the caller owns nothing and may keep
// it. To go on behind a hit, pass its chainindex plus 1. For example, "bi" in the commands group
// from 0 passes "sd", "abort", "reso", "resoluti", "dc" and "b" and is found at position 6; a
// search from 7 runs to the end and returns null.
const Chainentry* chainfind(Chaingroup group, const char* word, std::size_t from) {
  // The span is local, but it only refers to the static table, so the entry address returned below
  // outlives this call.
  const std::span<const Chainentry> t = table(group);
  // The bound is tested before an entry is read, so a start at or beyond the end reads nothing and
  // gives null. The graphics table has 21 entries: from 20 still tries "plot", from 21 tries none.
  // The position is unsigned, so a negative number passed in becomes a very large one and also
  // ends here. Should wordis accept several entries for one word, the earliest wins, so the order
  // of a table can matter when words are added.
  for (std::size_t e = from; e < t.size(); ++e)
    if (wordis(word, t[e].word)) return &t[e];
  // Null means only that no entry at or after from matched: "sd" is the first entry of commands,
  // and a search from 1 misses it. Callers have to test for null before they use the entry or hand
  // it to chainindex.
  return nullptr;
}

// Gives other files a whole table to walk, since the arrays themselves are visible only in this
// one. The entries come in the order chainfind tries them, so a position in this span is also a
// valid from value and equals what chainindex returns.
std::span<const Chainentry> chaingroup(Chaingroup group) { return table(group); }

// Turns an entry back into its position, the reverse of indexing the group's span. The entry must
// come from the same group: subtracting pointers into different arrays is undefined, and so is
// passing the null of a failed search. A copy of an entry does not work either, because the
// address is what counts and not the word.
std::size_t chainindex(Chaingroup group, const Chainentry* e) {
  // Pointer subtraction counts entries, not bytes, so the entry of "bi" in commands gives 6. The
  // difference is a signed type; for an entry of this table it is never below zero, so the cast to
  // size_t keeps its value.
  return static_cast<std::size_t>(e - table(group).data());
}

}  // namespace hx
