// The interpreter of the commands valid in every phase: see globalcmds.h.
#include "main/globalcmds.h"

#include "core/endrun.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "geometry/ccpfit.h"
#include "geometry/crv3dcmd.h"
#include "input/tokens.h"
#include "main/gcmd.h"
#include "main/infocmds.h"
#include "main/settingcmds.h"
#include "main/surfcmds.h"
#include "main/textcmds.h"
#include "main/xfcmds.h"

namespace hx {

namespace {

// The groups of commands in the order of their comparisons. A keyword that
// stands in two groups belongs to the first.
constexpr Gtable (*chain[])() = {
    settingtable,  // tolerance and generation settings
    texttable,     // journal and text
    xftable,       // definitions, levels and transformations
    surftable,     // surface and curve definitions
    infotable,     // information
};

// "ccp": the control points that put one knot point of the last spline
// where the three coordinates say.
void ccp() {
  double r = 0.0, x = 0.0, y = 0.0, z = 0.0;
  hxint n = 0, i = 0;
  if (readreal(" index of knot point:", r, n) != Status::ok) return;
  if (readreal(" first coordinate of knot point:", x, i) != Status::ok) return;
  if (readreal(" second coordinate of knot point:", y, i) != Status::ok) return;
  if (readreal(" third coordinate of knot point:", z, i) != Status::ok) return;
  ccpfit(n, x, y, z);
}

}  // namespace

Everyanswer globalcmds(Wordview word) {
  Gctx c{word, 0, parmget(parm::noplot)};
  for (Gtable (*table)() : chain) {
    for (const Gcmd& g : table()) {
      if (wordis(word, g.word)) {
        const Handled h = g.run(c);
        return {h, c.referenced};
      }
    }
  }
  if (wordis(word, "ccp")) {
    ccp();
    return {Handled::taken, 0};
  }
  hxint status = 0;
  if (crv3dcmd(word, 0, c.picsoff, status) == Handled::taken) return {Handled::taken, 0};
  if (wordis(word, "stop")) endrun(1);
  return {};
}

void globalcmdsreset() {
  newparts = Newparts{};
}

}  // namespace hx
