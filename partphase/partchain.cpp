// The chain of the block part loop: see partchain.h.
#include "partphase/partchain.h"

#include <iterator>
#include <span>

#include "core/textfmt.h"
#include "partphase/nodepos.h"
#include "partphase/projcmds.h"
#include "partphase/relaxcmds.h"
#include "partphase/edgecmds.h"
#include "partphase/spacecmds.h"

namespace hx {

namespace {

using L = Loopword;
using A = Afterrule;

// A part command with its parser (nullptr: not built yet), form and rule.
constexpr Chainentry cmd(const char* w, Pcfunc p, hxint form = 0, A after = A::none) {
  // The braces fill the entry by position, so the order here has to follow the order of the
  // members of Chainentry. The form is stated per entry because it can't be derived from a
  // trailing "i": "sf" and "sfi" share pcsf and differ by form 0 and 1, while "mbi" has form 0
  // with a parser of its own, pcmoveprog. For example cmd("sfi", pcsf, 1, A::flag) gives {"sfi",
  // L::parser, pcsf, 1, A::flag}.
  return {w, L::parser, p, form, after};
}
// A word handled by its kind instead of a parser; the null parser, form 0 and A::none only fill
// the remaining members. Since entries of kind L::parser can hold a null parser too, the kind and
// not the pointer tells the two sorts apart. Several spellings may share a kind, as "reso" and
// "resoluti" do with L::reso. Long words are entered cut to eight characters, the length of a
// command word: "resoluti", "paramete", "postscri".
constexpr Chainentry own(const char* w, L kind) { return {w, kind, nullptr, 0, A::none}; }

// From "sd" to "cycorsy", in the order of the comparisons.
constexpr Chainentry commands[] = {
    own("sd", L::sd), own("abort", L::abort), own("reso", L::reso), own("resoluti", L::reso),
    own("dc", L::dc),
    cmd("b", nullptr), cmd("bi", nullptr), cmd("lb", nullptr), cmd("lbi", nullptr),
    cmd("sfb", nullptr), cmd("sfbi", nullptr), cmd("ll", nullptr),
    cmd("de", nullptr, 0, A::changed), cmd("dei", nullptr, 0, A::changed),
    cmd("q", pcnodecopy, 0, A::flag), cmd("tr", pcregxform, 0, A::flag),
    cmd("tri", nullptr, 0, A::flag), own("pt", L::pt),
    cmd("pa", pcmovepts, 0, A::always), cmd("pas", pcmovepts, 0, A::always), cmd("dom", nullptr),
    cmd("pb", pcmovepts, 0, A::always), cmd("pbs", pcmovepts, 0, A::always),
    cmd("ma", pcmovepts, 0, A::always), cmd("mb", pcmovepts, 0, A::always),
    cmd("mbi", pcmoveprog, 0, A::flag), cmd("mt", nullptr, 0, A::indicator), cmd("tn", nullptr),
    own("para", L::para), own("paramete", L::para),
    cmd("th", nullptr), cmd("nset", nullptr), cmd("nseti", nullptr, 1), cmd("fset", nullptr),
    cmd("fseti", nullptr, 1), cmd("eset", nullptr), cmd("eseti", nullptr, 1), cmd("hole", nullptr),
    cmd("vorur", pcquafe), cmd("mti", nullptr, 1, A::indicator), cmd("tni", nullptr, 1),
    cmd("thi", nullptr, 1), cmd("pr", nullptr), cmd("pri", nullptr, 1), cmd("sc", nullptr),
    cmd("nr", nullptr), cmd("nri", nullptr, 1), cmd("sf", pcsf, 0, A::flag),
    cmd("sfi", pcsf, 1, A::flag), cmd("si", nullptr), cmd("sii", nullptr, 1),
    cmd("mom", nullptr), cmd("frb", nullptr), cmd("momi", nullptr, 1), cmd("frbi", nullptr, 1),
    cmd("por", nullptr), cmd("csf", nullptr), cmd("n", nullptr), cmd("pori", nullptr, 1),
    cmd("fd", nullptr), cmd("fdc", nullptr), cmd("fds", nullptr), cmd("fdi", nullptr, 1),
    cmd("fdci", nullptr, 1), cmd("fdsi", nullptr, 1), cmd("shtoso", nullptr),
    cmd("shtosoi", nullptr), cmd("fa", nullptr), cmd("fai", nullptr, 1), cmd("esh", nullptr),
    cmd("eshi", nullptr, 1), cmd("fc", nullptr), cmd("fcc", nullptr), cmd("fcs", nullptr),
    cmd("fci", nullptr, 1), cmd("fcci", nullptr, 1), cmd("fcsi", nullptr, 1), cmd("ft", nullptr),
    cmd("vft", nullptr), cmd("vtm", nullptr), cmd("vfti", nullptr, 1), cmd("vtmi", nullptr, 1),
    cmd("cfc", nullptr), cmd("cfci", nullptr, 1), cmd("fti", nullptr, 1), cmd("fv", nullptr),
    cmd("fvc", nullptr), cmd("fvs", nullptr), cmd("fvi", nullptr, 1), cmd("fvci", nullptr, 1),
    cmd("fvsi", nullptr, 1), cmd("fvv", nullptr), cmd("fvvc", nullptr), cmd("fvvs", nullptr),
    cmd("fvvi", nullptr, 1), cmd("fvvci", nullptr, 1), cmd("fvvsi", nullptr, 1),
    cmd("tm", nullptr), cmd("tmi", nullptr, 1), cmd("sw", nullptr), cmd("swi", nullptr, 1),
    cmd("syf", nullptr), cmd("syfi", nullptr, 1), cmd("tepro", nullptr, 0, A::tepro),
    cmd("x", nullptr, 0, A::flag), cmd("y", nullptr, 0, A::flag), cmd("z", nullptr, 0, A::flag),
    cmd("t1", nullptr, 0, A::flag), cmd("t2", nullptr, 0, A::flag), cmd("t3", nullptr, 0, A::flag),
    cmd("pramp", nullptr, 0, A::flag), cmd("hfli", nullptr, 1), cmd("cpl", pcequalsp, 0, A::flag),
    cmd("fl", nullptr), cmd("fbc", nullptr), cmd("starbc", nullptr), cmd("kivabc", nullptr),
    cmd("vfl", nullptr), cmd("vrb", nullptr), cmd("vcv", nullptr), cmd("vfli", nullptr, 1),
    cmd("vrbi", nullptr, 1), cmd("vcvi", nullptr, 1), cmd("hfl", nullptr), cmd("fli", nullptr, 1),
    cmd("fbci", nullptr, 1), cmd("starbci", nullptr, 1), cmd("kivabci", nullptr, 1),
    cmd("efl", nullptr), cmd("geop", pcgeop), cmd("efli", nullptr, 1), cmd("geopi", pcgeop, 1),
    cmd("cv", nullptr), cmd("cvi", nullptr, 1), cmd("cvt", nullptr), cmd("cvti", nullptr, 1),
    cmd("rb", nullptr), cmd("rbi", nullptr, 1), cmd("ssf", pcssf, 0, A::flag),
    cmd("ssfi", pcssf, 1, A::flag), cmd("re", nullptr), cmd("bf", nullptr), cmd("reg", nullptr),
    cmd("regi", nullptr, 1), cmd("kiva3bc", nullptr), cmd("kiva3bci", nullptr, 1),
    cmd("rei", nullptr, 1), cmd("bfi", nullptr, 1), cmd("jt", nullptr), cmd("or", nullptr),
    cmd("setsor", nullptr), cmd("setsori", nullptr), cmd("inizone", nullptr),
    cmd("inizonei", nullptr), cmd("as", pcas, 0, A::flag), cmd("das", pcas, 0, A::flag),
    cmd("ms", pcmsurf, 0, A::always), cmd("res", pcres, 0, A::flag), cmd("npb", nullptr),
    cmd("iss", nullptr), cmd("issi", nullptr, 1), cmd("lin", pchyr, 0, A::flag),
    cmd("ilin", pcilin, 0, A::flag), cmd("hyr", pchyr, 0, A::flag),
    cmd("lini", pchyr, 1, A::flag), cmd("ilini", pcilin, 1, A::flag),
    cmd("tf", pctransfin, 0, A::flag), cmd("tfi", pctransfin, 1, A::flag), cmd("mp", nullptr),
    cmd("mpi", nullptr, 1), cmd("v", nullptr), cmd("vi", nullptr, 1), cmd("epb", nullptr),
    cmd("fn", nullptr), cmd("mdep", nullptr), cmd("pm", nullptr), cmd("npm", nullptr),
    cmd("spdp", nullptr), cmd("acc", nullptr), cmd("accc", nullptr), cmd("accs", nullptr),
    cmd("vacc", nullptr), cmd("vaccc", nullptr), cmd("vaccs", nullptr), cmd("chz", nullptr),
    cmd("chzi", nullptr, 1),
    own("titl", L::title), own("title", L::title),
    cmd("acci", nullptr, 1), cmd("accci", nullptr, 1), cmd("accsi", nullptr, 1),
    cmd("vacci", nullptr, 1), cmd("vaccci", nullptr, 1), cmd("vaccsi", nullptr, 1),
    cmd("esm", pcrelax, 0, A::esm), cmd("esmp", nullptr, 0, A::always), cmd("tmplt", nullptr),
    cmd("spp", nullptr, 0, A::always), cmd("shoff", nullptr), cmd("shoffi", nullptr, 1),
    cmd("relax", pcrelax, 0, A::flag), cmd("unifm", pcrelax, 0, A::flag),
    cmd("relaxi", pcrelax, 1, A::flag), cmd("unifmi", pcrelax, 1, A::flag), cmd("te", nullptr),
    cmd("cur", pccur, 0, A::flag), cmd("curs", pccur, 0, A::flag),
    cmd("cure", pccur, 0, A::flag), cmd("curf", pccur, 0, A::flag),
    cmd("splint", pcsplint, 0, A::flag), cmd("edge", pccur, 0, A::flag),
    cmd("patch", pccur, 0, A::flag), cmd("tei", nullptr, 1), cmd("vhg", nullptr),
    cmd("vhgi", nullptr, 1), cmd("demp", nullptr), cmd("dempi", nullptr, 1), cmd("vvhg", nullptr),
    cmd("ndl", nullptr), cmd("ndli", nullptr, 1), cmd("fni", nullptr, 1),
    own("undo", L::notbuilt), own("decmd", L::notbuilt), own("actcmd", L::notbuilt),
    own("history", L::notbuilt), own("mseq", L::notbuilt), own("lmseq", L::notbuilt),
    own("insprt", L::notbuilt),
    cmd("clrghl", nullptr), cmd("strghl", nullptr), cmd("strghli", nullptr),
    cmd("drs", pcdrs, 0, A::flag), cmd("nds", pcdrs, 0, A::flag),
    cmd("bb", nullptr, 0, A::bb), cmd("ve", nullptr), cmd("dis", nullptr), cmd("vei", nullptr, 1),
    cmd("disi", nullptr, 1), cmd("nmt", nullptr), cmd("neu", nullptr), cmd("neui", nullptr, 1),
    cmd("nmti", nullptr, 1), cmd("bludebb", nullptr), cmd("bv", nullptr), cmd("bvi", nullptr, 1),
    cmd("ol", nullptr), cmd("oli", nullptr, 1), cmd("trbb", nullptr, 0, A::trbb),
    cmd("supblk", nullptr), cmd("namreg", nullptr), cmd("namregi", nullptr),
    cmd("flowint", nullptr), cmd("cfxbc", nullptr), cmd("flowinti", nullptr),
    cmd("cfxbci", nullptr), cmd("spring", nullptr), cmd("tme", pcrelaxpar, 0, A::flag),
    cmd("tmei", pcrelaxpar, 1, A::flag), cmd("il", nullptr), cmd("ili", nullptr, 1),
    own("cycorsy", L::cycorsy),
};

// From "darg" to "plot": region graphics, measures and "info", the beams
// along index lines, "plot".
constexpr Chainentry graphics[] = {
    own("darg", L::notbuilt), own("darged", L::notbuilt), own("measure", L::notbuilt),
    own("mea", L::notbuilt), own("meai", L::notbuilt), own("rg", L::notbuilt),
    own("rgi", L::notbuilt), own("arg", L::notbuilt), own("elm", L::notbuilt),
    own("argi", L::notbuilt), own("rrg", L::notbuilt), own("elmoff", L::notbuilt),
    own("rrgi", L::notbuilt), own("info", L::notbuilt),
    cmd("ibm", nullptr), cmd("jbm", nullptr), cmd("kbm", nullptr), cmd("ibmi", nullptr, 1),
    cmd("jbmi", nullptr, 1), cmd("kbmi", nullptr, 1),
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

// Maps a group to its array without copying it. The arrays have static storage, so the span and
// any pointer to an entry taken from it stay valid for the whole run, and repeated calls for one
// group start at the same address. chainfind and chainindex rely on this: the first hands out a
// pointer into the array, the second measures that pointer against the start of the array.
std::span<const Chainentry> table(Chaingroup g) {
  switch (g) {
    // The array converts to a span that carries its own entry count, so an entry added to or
    // removed from a table needs no length adjusted anywhere in this file.
    case Chaingroup::commands: return commands;
    case Chaingroup::graphics: return graphics;
    // Every value other than the two above ends here, so the function returns a table on all
    // paths. A further group would need a case of its own, or its searches would run through the
    // picture words.
    default: return pictures;
  }
}

}  // namespace

// Searches one group in table order, beginning at entry from, and returns a pointer to the first
// entry whose word matches, so the earlier of two equal words would win. The start index lets a
// caller carry on behind an entry it already has. In the commands "sd" is entry 0, "abort" 1 and
// "reso" 2: a search for "reso" from 0 gives entry 2, and one from 3 no longer sees it. The result
// belongs to the table and is not to be freed.
const Chainentry* chainfind(Chaingroup group, const char* word, std::size_t from) {
  const std::span<const Chainentry> t = table(group);
  // The bound is tested before the first access, so a start at or past the end is allowed and
  // simply finds nothing. That happens when a search is resumed behind the last entry of a group,
  // where from equals t.size().
  for (std::size_t e = from; e < t.size(); ++e)
    if (wordis(word, t[e].word)) return &t[e];
  // Null means that this group lacks the word from the start index on, not that the word is
  // unknown: "plot" sought among the commands gives null although the graphics table holds it. The
  // result has to be tested before it is dereferenced or given to chainindex.
  return nullptr;
}

// The tables are local to this file, so this is how other code walks a whole group. The view is
// read-only, and its positions are the same ones that chainfind takes as its start and chainindex
// returns.
std::span<const Chainentry> chaingroup(Chaingroup group) { return table(group); }

// Turns an entry found by chainfind back into its position. The entry must be non-null and come
// from the same group, because subtracting pointers into different arrays is undefined. For "dc"
// among the commands the result is 4, and a search meant to go on behind it starts at 4 + 1 = 5.
std::size_t chainindex(Chaingroup group, const Chainentry* e) {
  // The difference of two entry pointers counts entries, not bytes, and is signed. For an entry of
  // the group it lies between 0 and the table size less one, so the cast to an unsigned index
  // keeps its value.
  return static_cast<std::size_t>(e - table(group).data());
}

}  // namespace hx
