// Analysis options, first form: see optcmds.h.
#include "merge/optcmds.h"

namespace hx {

void optlsnike(const char*, hxint& found) { found = 0; }
void optnike(const char*, hxint& found) { found = 0; }
void optdyna3d(const char*, hxint& found) { found = 0; }
void optnastran(const char*, hxint& found) { found = 0; }
void optlsdyna(const char*, hxint& found) { found = 0; }
void opttopaz(const char*, hxint& found) { found = 0; }
void optnenastran(const char*, hxint& found) { found = 0; }
void opttascint(const char*, hxint& found) { found = 0; }
void optabaqstep(const char*, hxint& found) { found = 0; }
void optansys(const char*, hxint& found) { found = 0; }
void optflow(const char*, hxint& found) { found = 0; }
void optfluent(const char*, hxint& found) { found = 0; }
void optmarc(const char*, hxint& found) { found = 0; }
void optnekton(const char*, hxint& found) { found = 0; }
void optotopaz(const char*, hxint& found) { found = 0; }

}  // namespace hx
