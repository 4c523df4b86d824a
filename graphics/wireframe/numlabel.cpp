// The number labels of the pictures: see numlabel.h.
#include "graphics/wireframe/numlabel.h"

#include <cmath>

#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/labelmap.h"

namespace hx {

std::string numtext(hxint n) {
  const std::string t = std::to_string(n);
  // The minus sign counts toward the ten: 1234567890 is kept, -1234567890 becomes ten asterisks.
  return t.size() > 10 ? std::string(10, '*') : t;
}

void labelcells(double cw, double ch, double& w, hxint& h) {
  w = 512.0 * cw;
  // Floor plus one gives a whole row count above the exact height: 0.02 gives 10.24, so 11 rows.
  // The width stays fractional.
  h = static_cast<hxint>(std::floor(512.0 * ch)) + 1;
}

void numlabel(hxint number, double x, double y, double depth, std::int64_t* map, double w, hxint h) {
  // The negated test also drops a NaN depth.
  if (!(depth < depthset.cut) || map == nullptr) return;
  const double tx = x + 0.0025, ty = y + 0.0025;
  if (!(tx > 0.0 && tx < 0.995 && ty > 0.0 && ty < 0.995)) return;
  const hxint n = intwidth(number);
  // A free spot is claimed by this call, so it follows the depth and window tests; otherwise an
  // undrawn label would block later ones.
  if (labelclash(labelcol(tx), labelrowup(ty), map, w, h, n) != 0) return;
  const std::string t = numtext(number);
  // A label the registry refuses keeps its cells and is not drawn.
  if (piclabeladd(tx, ty, t, 1, 6) == 0) picdrawtext(tx, ty, t, 1);
}

void numlabelc(hxint number, double x, double y, double depth, std::int64_t* map, double ch, double w, hxint h) {
  if (!(depth < depthset.cut) || map == nullptr) return;
  const hxint n = intwidth(number);
  // Half the text width, turned from cells into window units: w 5.12 and four characters shift x
  // left by 0.02.
  const double tx = x - 0.5 * w * static_cast<double>(n) / 512.0, ty = y - 0.3 * ch;
  if (!(tx > 0.0 && tx < 0.995 && ty > 0.0 && ty < 0.995)) return;
  if (labelclash(labelcol(tx), labelrowup(ty), map, w, h, n) != 0) return;
  picdrawtext(tx, ty, numtext(number), 1);
}

}  // namespace hx
