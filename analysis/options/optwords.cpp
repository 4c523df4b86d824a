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

struct Family {
  std::span<const Cmdword> words;
  const char* code;
};
const Family families[] = {
    {{}, "LS-DYNA"},  // every LS-DYNA option word is built
    {{}, "DYNA3D"},  // every DYNA3D option word is built
    {nike, "NIKE3D"},
    {lsnike, "LS-NIKE3D"},
    {{}, "NASTRAN"},  // every NASTRAN and NE/NASTRAN card is built
    {{}, "NE/NASTRAN"},
    {{}, "TOPAZ3D"},  // every TOPAZ3D and ES3D option is built
    {{}, "TOPAZ3D"},
    {{}, "TASCflow"},  // "tascint" is built
    {{}, "ABAQUS"},  // the ABAQUS step is built
    {ansys, "ANSYS"},
    {{}, "MARC"},  // every MARC option word is built
    {{}, "NEKTON"},  // every NEKTON option word is built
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
