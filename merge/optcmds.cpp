// Analysis options, first form: see optcmds.h.
#include "merge/optcmds.h"

#include "merge/optwords.h"

namespace hx {

namespace {

// Chooses an output code from an options word, and passes an option word to the handler of a given
// code. optselector does the first through the table below; optionhandler does the second through
// a switch in which related codes share one handler. The answer travels back only through the
// reference found: most handlers here store what optnotbuilt returns for their family, and two
// store 0 whatever the word is.
constexpr Wordcode<Outcode> selectors[] = {
    {"dynaopts", Outcode::dyna3d},     {"lsnkopts", Outcode::lsnike3d},
    {"nikeopts", Outcode::nike3d},     {"nastopts", Outcode::nastran},
    {"nenstopt", Outcode::nenastran},  {"lsdyopts", Outcode::lsdyna_fixed},
    {"flueopts", Outcode::fluentopts}, {"flowopts", Outcode::cfx4},
    {"ansyopts", Outcode::ansys},      {"abaqstep", Outcode::abaqus},
    {"tz3dopts", Outcode::topaz3d},    {"marcopts", Outcode::marc},
    {"otz3dops", Outcode::otopaz3d},
};

}  // namespace

// "nekopts" is not in the table, so it selects a code only when control is true. With control
// false it goes through wordcode like any word the table does not list.
Outcode optselector(Wordview word, bool control) {
  if (control && wordis(word, "nekopts")) return Outcode::nekton3d;
  return wordcode(word, selectors);
}

// The handlers not built yet: each answers its own words, which say that
// they are not built; optflow and optfluent take no word.
void optlsnike(const char* word, hxint& found) { found = optnotbuilt(Optfamily::lsnike, word); }
void optnike(const char* word, hxint& found) { found = optnotbuilt(Optfamily::nike, word); }
void optdyna3d(const char* word, hxint& found) { found = optnotbuilt(Optfamily::dyna3d, word); }
void optnastran(const char* word, hxint& found) { found = optnotbuilt(Optfamily::nastran, word); }
void opttopaz(const char* word, hxint& found) { found = optnotbuilt(Optfamily::topaz, word); }
void optnenastran(const char* word, hxint& found) {
  found = optnotbuilt(Optfamily::nenastran, word);
}
void opttascint(const char* word, hxint& found) { found = optnotbuilt(Optfamily::tascflow, word); }
void optabaqstep(const char* word, hxint& found) { found = optnotbuilt(Optfamily::abaqus, word); }
void optansys(const char* word, hxint& found) { found = optnotbuilt(Optfamily::ansys, word); }
void optflow(const char*, hxint& found) { found = 0; }
void optfluent(const char*, hxint& found) { found = 0; }
void optmarc(const char* word, hxint& found) { found = optnotbuilt(Optfamily::marc, word); }
void optnekton(const char* word, hxint& found) { found = optnotbuilt(Optfamily::nekton, word); }
void optotopaz(const char* word, hxint& found) { found = optnotbuilt(Optfamily::otopaz, word); }

// found is written only by the handler that is called. A code without a case, such as
// Outcode::kiva, reaches default and leaves found as the caller set it, so the caller must give it
// a value beforehand.
void optionhandler(Outcode code, const char* word, hxint& found) {
  switch (code) {
    case Outcode::lsnike3d: optlsnike(word, found); break;
    // These three codes differ only in the deck they name; an option word gets the same answer
    // under each of them.
    case Outcode::nike3d:
    case Outcode::onike3d:
    case Outcode::enike3d: optnike(word, found); break;
    case Outcode::dyna3d: optdyna3d(word, found); break;
    case Outcode::nastran: optnastran(word, found); break;
    case Outcode::lsdyna_fixed:
    case Outcode::lsdyna_keyword: optlsdyna(word, found); break;
    case Outcode::topaz3d:
    case Outcode::es3d: opttopaz(word, found); break;
    case Outcode::nenastran: optnenastran(word, found); break;
    case Outcode::tascflow: opttascint(word, found); break;
    case Outcode::abaqus: optabaqstep(word, found); break;
    case Outcode::ansys: optansys(word, found); break;
    // optflow does not look at the word, so under this code found comes back 0 for every word.
    case Outcode::cfx4: optflow(word, found); break;
    case Outcode::fluentopts: optfluent(word, found); break;
    case Outcode::marc: optmarc(word, found); break;
    case Outcode::nekton3d:
    case Outcode::nekton2d: optnekton(word, found); break;
    case Outcode::otopaz3d: optotopaz(word, found); break;
    default: break;
  }
}

}  // namespace hx
