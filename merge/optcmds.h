// Analysis options, first form: the handlers through which the control and
// merge phases offer a word to the analysis options of one code. The options
// are not built yet, so no handler takes a word: found is 0.
#pragma once

#include "core/types.h"

namespace hx {

void optlsnike(const char* word, hxint& found);
void optnike(const char* word, hxint& found);
void optdyna3d(const char* word, hxint& found);
void optnastran(const char* word, hxint& found);
void optlsdyna(const char* word, hxint& found);
void opttopaz(const char* word, hxint& found);
void optnenastran(const char* word, hxint& found);
void opttascint(const char* word, hxint& found);
void optabaqstep(const char* word, hxint& found);
void optansys(const char* word, hxint& found);
void optflow(const char* word, hxint& found);
void optfluent(const char* word, hxint& found);
void optmarc(const char* word, hxint& found);
void optnekton(const char* word, hxint& found);
void optotopaz(const char* word, hxint& found);

}  // namespace hx
