// The commands the block part loop carries out itself: see loopcmds.h.
#include "partphase/loops/loopcmds.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/settings.h"
#include "core/textfmt.h"
#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/sdcommand.h"
#include "graphics/devices/zbufseg.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/picstate.h"

namespace hx {

bool loopsd(bool plate) {
  // Shown at once while pictures are on and the command is typed.
  const hxint display =
      parmget(parm::noplot) == 0 && cmdline.curunit == termin ? sdshown : sdnotshown;
  hxint found = 0;
  // A number below 1 is refused without the input-error report: the part
  // goes on, from a command file too.
  sdinterp(plate ? " surface name/number:" : " surface definition number:", display, found, false,
           plate);
  // The picture points of the largest surface picture fit work array 47.
  const hxint need = 3 * geomset().maxpicgrid;
  if (walen(wa::surfpiccoord) < need) waensure(wa::surfpiccoord, need);
  return found == 1;
}

void loopreso(hxint& visbits) {
  uptoken();
  hxint v = 0;
  if (!readintval(" resolution:", v)) return;
  if (v <= 1) {
    restorevisres();
    return;
  }
  if (v > visresmax) return putmsgtext(visrestoolarge);
  const hxint res = std::max<hxint>(v, 10), res2 = res * res;
  hxint words = picstate.zbufwords;
  const bool grow = 3 * (res2 / 64) + res2 / 4 + 5 > words;
  if (grow) words = res2 / 4 + 3 * (std::max<hxint>(res2, 262144) / 64) + 5;
  // The two segments the raster needs, or the size as it was.
  if (grow && 2 * words > wafreewords()) return putmsgtext(visrestoolarge);
  visbits = 3 * (res2 / 64);
  if (grow) {
    zbufsegroom(1, words, 1);
    zbufsegroom(1, words, 2);
  }
  setvisres(res);
  setzbufwords(words);
}

void looptitle() {
  char text[80];
  std::memcpy(text, titles.output, 80);
  restofline(text, 1, 80);
  parttitle(text);
}

}  // namespace hx
