// The 2D curve command frame: see crv2dcmd.h.
#include "geometry/curves2d/crv2dcmd.h"

#include <string>

#include "core/textfmt.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves2d/crv2d3d.h"
#include "geometry/curves2d/crv2darcs.h"
#include "geometry/curves2d/crv2dcopy.h"
#include "geometry/curves2d/crv2dcross.h"
#include "geometry/curves2d/crv2dedge.h"
#include "geometry/curves2d/crv2dellarc.h"
#include "geometry/curves2d/crv2dfillet.h"
#include "geometry/curves2d/crv2dfunc.h"
#include "geometry/curves2d/crv2dinterp.h"
#include "geometry/curves2d/crv2dline.h"
#include "geometry/curves2d/crv2doffcmd.h"
#include "geometry/curves2d/crv2dprint.h"
#include "geometry/curves2d/crv2dpts.h"
#include "geometry/curves2d/crv2dradial.h"
#include "geometry/curves2d/crv2dspline.h"
#include "geometry/curves2d/crv2dtable.h"
#include "geometry/curves2d/crv2dtabspline.h"
#include "geometry/curves2d/crv2dtanarc.h"
#include "geometry/curves2d/crv2dtanline.h"
#include "geometry/curves2d/crv2dxform.h"
#include "input/cmdwords.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Reads a curve number from 0 to ldnumbermax and opens that curve. 0 asks for the next free
// number: with ncrv2d at 4, entering 0 opens curve 5. A failed read returns before crv2dsize and
// crv2dstart are called.
void ld() {
  crv2dgrowpoints();
  hxint n = 0;
  if (!readintin(" 2D curve definition number:", n, 0, ldnumbermax,
                 " error - 2D curve number must be non-negative", " error - 2D curve number too large"))
    return;
  if (n == 0) {
    // The range check of the prompt covers only the typed number, so the number derived from 0
    // needs its own test before ncrv2d + 1 is formed.
    if (ncrv2d >= ldnumbermax) {
      inputerrtext(" error - 2D curve number too large");
      return;
    }
    n = ncrv2d + 1;
  }
  crv2dsize(n);
  crv2dstart(n);
}

// Does no work of its own: its table row clears the continuation flag and insists on a current
// curve, and that is its whole effect.
void apld() {}

// The keywords in the order of their test: first those that need no current
// curve.
struct Crv2dkey {
  const char* word;
  // Handlers take and return nothing, so a failure inside one is not passed back and the word
  // still counts as found.
  void (*run)();
  bool needscurve;
  bool tabreset;  // clears the polar table's continuation flag
};

// The needscurve column decides, not the place in the table: "it2dc", "ctbc" and "ftbc" stand
// among rows that need a curve and do not need one themselves. Two words may share a handler, as
// "lscr" and "lscx" do.
constexpr Crv2dkey keys[] = {
    {"ld", ld, false, true},          {"ld3d2d", crv2dld3d2d, false, true},
    {"lcc", crv2dlcc, false, true},   {"lrl", crv2dlrl, false, true},
    {"ltbos", crv2dltbos, false, false}, {"ldprnt", crv2dldprnt, false, false},
    {"lsca", crv2dlsca, false, false},  {"lscr", crv2dlscr, false, false},
    {"lscx", crv2dlscr, false, false},  {"lscz", crv2dlscz, false, false},
    {"lrot", crv2dlrot, false, false},  {"lt", crv2dlt, false, false},
    {"ladv", crv2dlt, false, false},  {"rlns", crv2drlns, false, false},
    {"rln", crv2drln, false, false},   {"apld", apld, true, true},
    {"lp", crv2dlp, true, true},      {"lp2", crv2dlp, true, true},
    {"lq", crv2dlq, true, true},      {"lpil", crv2dlpil, true, true},
    {"it2dc", crv2dit2dc, false, false}, {"lpta", crv2dlpta, true, true},
    {"ltas", crv2dltas, true, true},  {"lep", crv2dlep, true, true},
    {"lod", crv2dlod, true, true},     {"lnof", crv2dlnof, true, true},
    {"lnrm", crv2dlnrm, true, true},    {"lfil", crv2dlfil, true, true},
    {"lap", crv2dlap, true, true},    {"lar", crv2dlar, true, true},
    {"ltp", crv2dltp, true, true},     {"lpt", crv2dlpt, true, true},
    {"lat", crv2dlat, true, true},     {"lad", crv2dlad, true, true},
    {"lvc", crv2dlvc, true, true},     {"lstl", crv2dlstl, true, true},
    {"ltbc", crv2dltbc, true, true},    {"ctbc", crv2dctbc, false, true},
    {"ctbo", crv2dctbo, true, false},   {"ftbc", crv2dftbc, false, true},
    {"ftbo", crv2dftbo, true, false},   {"ltbo", crv2dltbo, true, false},
    {"lint", crv2dlint, true, true},    {"csp2", crv2dcsp2, true, true},
    {"fws2", crv2dfws2, true, true},    {"2dfunc", crv2d2dfunc, true, true},
    {"rseg", crv2drseg, true, true},    {"lo", crv2dlo, true, true},
};

}  // namespace

void crv2dcmd(hxint& found) {
  found = 0;
  for (const Crv2dkey& k : keys) {
    if (!wordis(matcmdword, k.word)) continue;
    found = 1;
    // Cleared before the curve test, so a keyword refused for want of a current curve has still
    // ended the table's continuation.
    if (k.tabreset) setldtabflag(0);
    if (k.needscurve && crv2dcur <= 0) {
      inputerrtext(" error - no 2D curve initialized - use LD");
      return;
    }
    k.run();
    return;
  }
}

// The two range tests come first so that the descriptor is read only for numbers from 1 to ncrv2d.
bool crv2dexists(hxint n) {
  if (n <= 0) {
    inputerrtext(" error - 2D curve number must be non-negative");
    return false;
  }
  if (n > ncrv2d) {
    inputerrtext(" error - 2D curve number too large");
    return false;
  }
  // A number within range can still be a curve without points or with a single one; neither has a
  // segment to work on.
  if (lddescword(n, lddesc::npts) <= 1) {
    inputerrtext(" error - 2D curve number" + fmti(n, 3) + " does not exist");
    return false;
  }
  return true;
}

}  // namespace hx
