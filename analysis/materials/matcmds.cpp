// Material commands: see matcmds.h.
#include "analysis/materials/matcmds.h"

#include <initializer_list>

#include "core/codetable.h"
#include "core/textfmt.h"
#include "geometry/curves/curves2d.h"
#include "input/cmdwords.h"

namespace hx {

namespace {

// A material command not built yet: its own words say so and take their
// operands; found 1 for them.
void notbuilt(const char* word, std::initializer_list<const char*> own, hxint& found) {
  found = 0;
  for (const char* w : own) {
    if (!wordis(word, w)) continue;
    found = 1;
    notbuiltword("material command", Wordview(word, 8), ops::line);
    return;
  }
}

}  // namespace

void mattopaz(const char* word, hxint& found, hxint) {
  notbuilt(word, {"tz3dmats", "otz3dmat", "mat"}, found);
}

void materialhandler(Outcode code, const char* word, hxint& found) {
  if (const Cmdfn f = codecmds(code).material; f != nullptr) f(word, found);
}

}  // namespace hx
