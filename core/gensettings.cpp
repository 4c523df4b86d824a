// The generation and output settings: see gensettings.h.
#include "core/gensettings.h"

namespace hx {

namespace {
// One record holds every setting: the setters store what they are given, leaving ranges to their
// callers, and readers share it by const reference.
Gensettings state;

}  // namespace

const Gensettings& gensettings() { return state; }
void setndigits(hxint n) {
  state.ndigits = n;
  state.digitsflag = 1;
}
void setnektol2(double t) { state.nektol2 = t; }
void setinttr(double p) { state.inttr = p; }
void setmaxpasses(hxint n) { state.maxpasses = n; }
void setinterptype(hxint n) { state.interptype = n; }
void setcurvetype(hxint c) { state.curvetype = c; }
void setfoldcheck(hxint c) { state.foldcheck = c; }
void setshellproj(hxint c) { state.shellproj = c; }
void setelvotest(hxint c) { state.elvotest = c; }
void setintorder(hxint n) { state.intorder = n; }

void gensettingsreset() {
  // Assigning in place restores the struct's defaults, digitsflag included, and keeps references
  // already handed out valid.
  state = Gensettings{};
}

}  // namespace hx
