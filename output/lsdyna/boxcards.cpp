// The box definitions of the keyword deck: see boxcards.h.
#include "output/lsdyna/boxcards.h"

#include <bit>
#include <cmath>
#include <string>

#include "core/mergedmesh.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwdeck.h"

namespace hx {

// Goes once through the mesh's volumes and writes those of the four box kinds, skipping the rest
// while keeping their numbers, so a box's identifier is its place in the volume list. An SPH box
// may first put a vector, numbered from the shared deck state, and ends with a curve card whose
// doubtful curves are warned of and totalled at the end.
void boxcards() {
  const Mergedmesh& mesh = deckmesh();
  Kwdeck& k = output::kwstate;
  // The kinds and the volume words are separate arrays; the shorter one bounds the loop so that
  // neither is read past its end.
  const hxint count = std::min<hxint>(static_cast<hxint>(mesh.volumekinds.size()),
                                      static_cast<hxint>(mesh.volumes.size()) / Mergedmesh::volumewords);
  bool headed = false;
  Warnlimit curvewarnings;
  for (hxint n = 1; n <= count; ++n) {
    const hxint kind = mesh.volumekinds[static_cast<std::size_t>(n - 1)];
    auto w = [&](hxint q) {
      return std::bit_cast<double>(mesh.volumes[static_cast<std::size_t>(Mergedmesh::volumewords * (n - 1) + q - 1)]);
    };
    // Whole numbers are stored as doubles, so they are rounded: 2.9999 gives 3.
    auto iw = [&](hxint q) { return static_cast<hxint>(std::lround(w(q))); };
    if (kind != 6 && kind != 7 && kind != 8 && kind != 11) continue;
    if (kind != 11 && !headed) {
      kwheading("DEFINED BOXES ");
      headed = true;
    }
    hxint vid = 0;
    // The vector runs from the origin to words 7 to 9; when all are zero, none is written and the
    // box card names vector 0.
    if (kind == 11 && (w(7) != 0.0 || w(8) != 0.0 || w(9) != 0.0)) {
      vid = idoffsets.vecids + ++k.vectors;
      deckput("*DEFINE_VECTOR");
      Cardline().i(vid).text("0.").text("0.").text("0.").r(w(7)).r(w(8)).r(w(9)).put();
    }
    static constexpr const char* keys[4] = {"*DEFINE_BOX", "*DEFINE_BOX_ADAPTIVE", "*DEFINE_BOX_COARSEN",
                                            "*DEFINE_BOX_SPH"};
    // Kinds 6, 7 and 8 take keys 0, 1 and 2; kind 11 takes key 3.
    deckput(keys[kind == 11 ? 3 : kind - 6]);
    Cardline c;
    // The words hold one corner, then the other, while the card wants pairs by axis, hence the
    // order 1, 4, 2, 5, 3, 6.
    c.i(n).r(w(1)).r(w(4)).r(w(2)).r(w(5)).r(w(3)).r(w(6));
    if (kind == 8) c.i(iw(7));
    if (kind == 11) c.i(vid);
    c.put();
    if (kind == 7) Cardline().i(iw(7)).i(iw(8)).put();
    if (kind == 11) {
      hxint curve = iw(10);
      // A curve of fewer than two points counts as not defined. The warning leaves a positive
      // number on the card; a negative one becomes 0.
      if (curve <= 0 || !mesh.curves.defined(curve) || mesh.curves.word(curve, Lcw::points) < 2) {
        curvewarnings.warn(curve, "SPH box load curves", " warning   SPH BOX load curve " + msgi(curve, 10) + " not defined");
      }
      if (curve < 0) curve = 0;
      Cardline().i(curve).i(iw(11)).put();
    }
  }
  curvewarnings.close(" warning - there were " + msgi(curvewarnings.count(), 6) + " SPH boxes of a load curve not defined");
}

}  // namespace hx
