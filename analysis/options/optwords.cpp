// The analysis-option words not built yet: see optwords.h.
#include "analysis/options/optwords.h"

#include <cstddef>
#include <string>

namespace hx {

namespace {

constexpr Cmdword nb(const char* w, hxint operands = ops::line) { return cmdnotbuilt(w, operands); }

// Each table holds the words of its handler in the order the handler tries
// them; a word that reads one value takes one operand, a switch none, the
// others (lists, records, several keyword groups) the rest of the line.

// DYNA3D options.
constexpr Cmdword dyna3d[] = {
    nb("term", 1),
    nb("snrs", 1), nb("tssf", 1), nb("teo", 1), nb("ihq", 1), nb("qh", 1), nb("ibq", 1),
    nb("q1", 1), nb("q2", 1), nb("plas", 1), nb("stat", 1), nb("prtflg", 1), nb("itrx", 1),
    nb("tolrx", 1), nb("facrx", 1), nb("scftrx", 1), nb("stss", 1), nb("iif", 1), nb("stsm", 1),
    nb("tsmin", 1), nb("ticsf", 1), nb("rayl", 1), nb("prti", 1), nb("plti", 1), nb("itss", 1),
    nb("pnlt", 1), nb("lcmax", 1), nb("nrest", 1), nb("nrunr", 1), nb("ssdm", 0), nb("stup", 0),
    nb("drdb", 0), nb("rfpf", 1), nb("defpf", 1), nb("edsdf", 1), nb("sfor", 1), nb("grav", 4),
    nb("ngrav", 6), nb("xvel", 2), nb("yvel", 2), nb("zvel", 2),
};

// NIKE3D options.
constexpr Cmdword nike[] = {
    nb("anal", 1), nb("analysis", 1), nb("bwm", 1), nb("bwmo", 1), nb("nste", 1), nb("nstep", 1),
    nb("nsteps", 1), nb("delt", 1), nb("dcto", 1), nb("dctol", 1), nb("ecto", 1), nb("ectol", 1),
    nb("iprt", 1), nb("iplt", 1), nb("nip1", 1), nb("nip2", 1), nb("teo", 1), nb("nibs", 1),
    nb("nibsr", 1), nb("msrf", 1), nb("neig", 1), nb("grav", 4), nb("ngrav", 6), nb("xvel", 2),
    nb("yvel", 2), nb("zvel", 2), nb("mxnre", 1), nb("opnit", 1), nb("mnss", 1), nb("mxss", 1),
    nb("nrest", 1), nb("ssdm", 0), nb("lsto", 1), nb("lstol", 1), nb("iobuf", 1), nb("stifcore", 1),
    nb("brstif", 0), nb("nunload", 1), nb("munload", 1), nb("dispnode", 1), nb("dispdir", 1),
    nb("arcl", 1), nb("arclcm", 1), nb("arcldamp", 0), nb("islvdt", 1), nb("nsmd", 1), nb("smd", 1),
    nb("maxmem", 1), nb("nbsr", 1), nb("nbei", 1), nb("auto", 0), nb("fixed", 0), nb("ratl", 0),
    nb("cost", 0), nb("sw3", 0), nb("sw6", 0), nb("sw7", 0), nb("shift", 1), nb("itewin", 1),
    nb("sfor", 1), nb("bfor", 1), nb("bfgscore", 0), nb("noarclda", 0), nb("lsolver", 1),
    nb("mxitls", 1), nb("ictol", 1), nb("ilsbuf", 1), nb("prlis", 1), nb("segs", 1), nb("bef", 1),
    nb("begs", 1), nb("nsbrr", 1), nb("accflg", 1), nb("maxaug", 1), nb("igapfg", 1),
    nb("altol", 1), nb("retol", 1), nb("itpro", 1),
};

// LS-NIKE3D options.
constexpr Cmdword lsnike[] = {
    nb("anal", 1), nb("analysis", 1), nb("bwm", 1), nb("bwmo", 1), nb("nste", 1), nb("nstep", 1),
    nb("nsteps", 1), nb("delt", 1), nb("dcto", 1), nb("dctol", 1), nb("ecto", 1), nb("ectol", 1),
    nb("iprt", 1), nb("iplt", 1), nb("nip1", 1), nb("nip2", 1), nb("teo", 1), nb("nibs", 1),
    nb("nibsr", 1), nb("msrf", 1), nb("neig", 1), nb("grav", 4), nb("ngrav", 6), nb("xvel", 2),
    nb("yvel", 2), nb("zvel", 2), nb("mxnre", 1), nb("opnit", 1), nb("mnss", 1), nb("mxss", 1),
    nb("nrest", 1), nb("ssdm", 0), nb("lsto", 1), nb("lstol", 1), nb("iobuf", 1), nb("stifcore", 1),
    nb("brstif", 0), nb("nunload", 1), nb("munload", 1), nb("dispnode", 1), nb("dispdir", 1),
    nb("arcl", 1), nb("arclcm", 1), nb("arcldamp", 0), nb("islvdt", 1), nb("nsmd", 1),
    nb("imass", 1), nb("neeig", 0), nb("auto", 1), nb("frqsht", 1), nb("memsol", 1), nb("ioro", 1),
    nb("npsd", 1), nb("icnvrg", 1), nb("initstr", 0), nb("necho", 1), nb("n3decho", 1),
    nb("n1decho", 1), nb("n2decho", 1), nb("ifpri", 1), nb("icnt1", 1), nb("icnt2", 1),
    nb("idynrst", 1), nb("penldc", 1), nb("penstab", 1), nb("lauto", 1), nb("nusrldp", 1),
    nb("ifb", 0), nb("iffd", 0), nb("dtroc", 1), nb("ndpt", 1), nb("ifdof", 1), nb("dsfct", 1),
    nb("fsfct", 1), nb("lclod1", 1), nb("lclod2", 1), nb("infnm1", 1), nb("infnm2", 1),
    nb("target", 1), nb("sprcnt1", 1), nb("sprcnt2", 1), nb("sclmin", 1), nb("sclmax", 1),
    nb("ncycsp", 1),
};

// The TASCflow interface switch.
constexpr Cmdword tascflow[] = {
    nb("tascint", 1),
};

// ANSYS options: the analysis controls and electromagnetic options, then
// the dynamic analysis options.
constexpr Cmdword ansys[] = {
    nb("adams"), nb("adapt"), nb("cmatrix"), nb("cutcontr"), nb("cycopt"), nb("ddsopt"),
    nb("ematwr", 1), nb("eresx", 1), nb("expass", 1), nb("fsrs"), nb("gauge", 1), nb("hfeigopt", 1),
    nb("hfscat", 1), nb("hfpcswp"), nb("hfsweep"), nb("lmatrix"), nb("lumpm", 1), nb("monitor"),
    nb("msave", 1), nb("opncontr"), nb("precisio", 1), nb("psolve"), nb("rate", 1), nb("seexp"),
    nb("seopt"), nb("solcontr"), nb("alphad", 1), nb("betad", 1), nb("dmprat", 1), nb("harfrq"),
    nb("hrexp", 1), nb("hropt"), nb("hrout"), nb("lvscale", 1), nb("mdamp"), nb("modopt"),
    nb("mxpand"), nb("rigid"), nb("subopt"), nb("timint"), nb("tintp"), nb("trnopt"),
};

// MARC options.
constexpr Cmdword marc[] = {
    nb("maxall", 1), nb("cpu", 1), nb("vlength", 1), nb("bmpar", 0), nb("nolist", 0),
    nb("elastic", 0), nb("linear", 1), nb("fourier", 0), nb("nfexp", 1), nb("mxharm", 1),
    nb("nldff", 1), nb("frsy", 1), nb("mxst", 1), nb("imfss", 0), nb("dyop", 1), nb("mxmo", 1),
    nb("lancz", 0), nb("msrec", 0), nb("harm", 0), nb("cxdp", 0), nb("xcit", 1), nb("xdll", 1),
    nb("nelx", 1), nb("inrt", 0), nb("spra", 0), nb("sdpf", 1), nb("rpfl", 0), nb("ldisp", 0),
    nb("uplgr", 0), nb("fspl", 0), nb("folf", 0), nb("buck", 3), nb("creep", 3), nb("visco", 0),
    nb("couple", 0), nb("pore", 2),
};

// NEKTON and NEK5000 options.
constexpr Cmdword nekton[] = {
    nb("nekopts", 0), nb("ifflow", 1), nb("ifheat", 1), nb("iftran", 1), nb("ifnav1", 1),
    nb("ifnav2", 1), nb("ifnav3", 1), nb("ifnav4", 1), nb("ifnav5", 1), nb("ifnav6", 1),
    nb("ifnav7", 1), nb("ifnav8", 1), nb("ifnav9", 1), nb("ifnav10", 1), nb("ifnav11", 1),
    nb("iftmsh1", 1), nb("iftmsh2", 1), nb("iftmsh3", 1), nb("iftmsh4", 1), nb("iftmsh5", 1),
    nb("iftmsh6", 1), nb("iftmsh7", 1), nb("iftmsh8", 1), nb("iftmsh9", 1), nb("iftmsh10", 1),
    nb("iftmsh11", 1), nb("iftmsh12", 1), nb("ifaxis", 1), nb("ifstrs", 1), nb("ifsplit", 1),
    nb("ifmgrid", 1), nb("ifmodel", 1), nb("ifkeps", 1), nb("ifmvbd", 1), nb("ifchar", 1),
    nb("ifvsht", 1), nb("iftlog", 1), nb("ifdirs", 1), nb("ifptbg", 1), nb("ifcomp", 1),
    nb("ifxyo", 1), nb("ifvo", 1), nb("ifpo", 1), nb("ifto", 1), nb("iftgo", 1), nb("iflomach", 1),
    nb("ifsync", 1), nb("ifuservp", 1), nb("aneden", 1), nb("anevis", 1), nb("anebet", 1),
    nb("anegth", 1), nb("anepgr", 1), nb("aneflo", 1), nb("anerho", 1), nb("anecon", 1),
    nb("aneqvo", 1), nb("anefin", 1), nb("anenst", 1), nb("anedt", 1), nb("aneioc", 1),
    nb("aneiot", 1), nb("aneios", 1), nb("anemxh", 1), nb("aneaxi", 1), nb("anegri", 1),
    nb("aneint", 1), nb("anenor", 1), nb("anediv", 1), nb("anehel", 1), nb("anenps", 1),
    nb("anetlr", 1), nb("anetla", 1), nb("anecou", 1), nb("anetor", 1), nb("anetme", 1),
    nb("anepop", 1), nb("anegas", 1), nb("anelom", 1), nb("anemxg", 1), nb("anemxn", 1),
    nb("anetld", 1), nb("anetln", 1), nb("anengr", 1), nb("anenr2", 1), nb("anenr3", 1),
    nb("anenr4", 1), nb("anenr5", 1), nb("anevhs", 1), nb("anepoi", 1), nb("anefsd", 1),
    nb("aneirs", 1), nb("anecnf", 1), nb("anepge", 1), nb("anemix", 1), nb("anehip", 1),
    nb("anehim", 1), nb("anepss", 1), nb("p06", 1), nb("p09", 1), nb("anenab", 1), nb("anemhd", 1),
    nb("aneuse", 1), nb("anenpe", 1), nb("anenbe", 1), nb("p33", 1), nb("p34", 1), nb("p35", 1),
    nb("anexmg", 1), nb("p40", 1), nb("p41", 1), nb("p42", 1), nb("p43", 1), nb("p44", 1),
    nb("p45", 1), nb("p46", 1), nb("p47", 1), nb("p48", 1), nb("p49", 1), nb("p50", 1),
    nb("p51", 1), nb("p53", 1), nb("p54", 1), nb("p55", 1), nb("p56", 1), nb("p57", 1),
    nb("p58", 1), nb("p59", 1), nb("p60", 1), nb("p61", 1), nb("p62", 1), nb("anewds", 1),
    nb("p64", 1), nb("p65", 1), nb("p66", 1), nb("p67", 1), nb("p68", 1), nb("p69", 1),
    nb("p70", 1), nb("p71", 1), nb("p72", 1), nb("p73", 1), nb("p74", 1), nb("p75", 1),
    nb("p76", 1), nb("p77", 1), nb("p78", 1), nb("p79", 1), nb("p80", 1), nb("p81", 1),
    nb("p82", 1), nb("p83", 1), nb("p84", 1), nb("p85", 1), nb("p86", 1), nb("p87", 1),
    nb("p88", 1), nb("p89", 1), nb("p90", 1), nb("p91", 1), nb("p92", 1), nb("p93", 1),
    nb("p94", 1), nb("p95", 1), nb("p96", 1), nb("p97", 1), nb("p98", 1), nb("p99", 1),
    nb("p100", 1), nb("p101", 1), nb("p102", 1), nb("p103", 1), nb("p104", 1), nb("p105", 1),
    nb("p106", 1), nb("p107", 1), nb("p108", 1), nb("p109", 1), nb("p110", 1), nb("p111", 1),
    nb("p112", 1), nb("p113", 1), nb("p114", 1), nb("p115", 1), nb("anenlx", 1), nb("anenly", 1),
    nb("anenlz", 1),
};

struct Family {
  std::span<const Cmdword> words;
  const char* code;
};
const Family families[] = {
    {{}, "LS-DYNA"},  // every LS-DYNA option word is built
    {dyna3d, "DYNA3D"},
    {nike, "NIKE3D"},
    {lsnike, "LS-NIKE3D"},
    {{}, "NASTRAN"},  // every NASTRAN and NE/NASTRAN card is built
    {{}, "NE/NASTRAN"},
    {{}, "TOPAZ3D"},  // every TOPAZ3D and ES3D option is built
    {{}, "TOPAZ3D"},
    {tascflow, "TASCflow"},
    {{}, "ABAQUS"},  // the ABAQUS step is built
    {ansys, "ANSYS"},
    {marc, "MARC"},
    {nekton, "NEKTON"},
};

}  // namespace

std::span<const Cmdword> optwordsnotbuilt(Optfamily f) {
  return families[static_cast<std::size_t>(f)].words;
}

bool optnotbuilt(Optfamily f, const char* word) {
  const Family& fam = families[static_cast<std::size_t>(f)];
  const Cmdword* c = cmdfind(fam.words, Wordview(word, 8));
  if (c == nullptr) return false;
  notbuiltword(std::string(fam.code) + " option", Wordview(word, 8), c->operands);
  return true;
}

}  // namespace hx
