// Analysis options, first form: see optcmds.h.
#include "analysis/options/optcmds.h"

#include "analysis/options/abqstep.h"
#include "analysis/options/lsdyloads.h"
#include "analysis/options/optwords.h"
#include "core/codetable.h"

namespace hx {

// The handlers not built yet: each answers its own words, which say that
// they are not built; optflow and optfluent take no word.
void optlsnike(const char* word, hxint& found) { found = optnotbuilt(Optfamily::lsnike, word); }
void optnike(const char* word, hxint& found) { found = optnotbuilt(Optfamily::nike, word); }
// The DYNA3D options share the Brode blast words, offered first, and the
// gravity loading by depth with the LS-DYNA options.
void optdyna3d(const char* word, hxint& found) {
  lsdybrode(word, found);
  if (found == 1) return;
  if (wordis(word, "gvst")) {
    found = 1;
    gravload();
    return;
  }
  found = optnotbuilt(Optfamily::dyna3d, word);
}
void opttascint(const char* word, hxint& found) { found = optnotbuilt(Optfamily::tascflow, word); }
// The ABAQUS options: the step command.
void optabaqstep(const char* word, hxint& found) {
  found = wordis(word, "abstep") ? 1 : 0;
  if (found == 1) abqstep();
}
void optflow(const char*, hxint& found) { found = 0; }
void optfluent(const char*, hxint& found) { found = 0; }
void optmarc(const char* word, hxint& found) { found = optnotbuilt(Optfamily::marc, word); }
void optnekton(const char* word, hxint& found) { found = optnotbuilt(Optfamily::nekton, word); }

void optionhandler(Outcode code, const char* word, hxint& found) {
  if (const Cmdfn f = codecmds(code).option; f != nullptr) f(word, found);
}

}  // namespace hx
