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
    {{}, "NIKE3D"},  // every NIKE3D and LS-NIKE3D option word is built
    {{}, "LS-NIKE3D"},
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
