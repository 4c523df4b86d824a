// Analysis options: the handlers through which the control and merge phases
// offer a word to the analysis options of one code. The LS-DYNA options are
// built (analysis/options/lsdyopts, analysis/options/lsdydbase, analysis/options/lsdyloads),
// the DYNA3D options (analysis/options/dyna3dopts) share their Brode and gvst words,
// the NEKTON options are analysis/options/nekopts, the flow-code selectors and the
// TASCflow switch analysis/options/flowopts, the MARC options
// analysis/options/marcopts, the NIKE3D and LS-NIKE3D options
// analysis/options/nikeopts, the TOPAZ3D and ES3D options are built in
// analysis/topaz, the ANSYS options analysis/options/ansysopts and the
// ABAQUS step analysis/options/abqstep.
#pragma once

#include <string_view>

#include "core/outcode.h"
#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// The LS-NIKE3D and NIKE3D options (analysis/options/nikeopts): found 0
// when the word is none of the handler's keywords.
void optlsnike(const char* word, hxint& found);
void optnike(const char* word, hxint& found);
void optdyna3d(const char* word, hxint& found);
// The LS-DYNA options command (analysis/options/lsdyopts): the control-card words, the
// memory size, then the database words; found 1 when one of them took the word.
void optlsdyna(const char* word, hxint& found);
void opttascint(const char* word, hxint& found);
void optabaqstep(const char* word, hxint& found);
void optflow(const char* word, hxint& found);
void optfluent(const char* word, hxint& found);
// The MARC options (analysis/options/marcopts): one word and its operands
// into the run parameters marcopt; found 0 for a word that is none of them.
void optmarc(const char* word, hxint& found);
void optnekton(const char* word, hxint& found);

// The option handler of the code whose option commands are taken (settings
// parm::defcode): found 1 when it took the word.
void optionhandler(Outcode code, const char* word, hxint& found);

// The load-curve check of an option that names load curve n: a negative n
// is an input error (false); a positive n that names no defined curve is
// warned about and kept (true); the warning is lead, the number in 8
// columns and " not defined".
bool lccheck(hxint n, std::string_view lead = " warning - load curve ");

}  // namespace hx
