// The merge phase's "view" picture: the merged mesh shaded and lit into the
// shaded raster (faces flat-shaded with their edges while grid lines are
// shown, smooth without them; the section of the slicing plane), the
// rectangles of the titles and legends kept free, the raster put into the
// picture window or written as the "hximage.ps" raster image, the titles
// over it. What it does not draw yet it names in one warning.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/shaded/vwfaces.h"
#include "graphics/view/projscene.h"
#include "graphics/view/zrange.h"
#include "graphics/wireframe/elemwire.h"
#include "graphics/wireframe/mrgctx.h"

namespace hx {

// The title of a display-list kind in a view picture (its parameter words
// w) and the title width the kind's table gives; "Hexmaker" and 0 for a
// kind the view picture does not show (part: the part phase's picture,
// which titles fewer kinds).
struct Viewkind {
  std::string title;
  hxint width = 0;
};
Viewkind viewkind(hxint kind, const std::int64_t* w, bool part = false);
// The kinds the part picture neither draws nor titles.
bool viewpartskips(hxint kind);
// The picture title of a view picture of the display list (kinds and their
// words) and the width of its reserved band (the title drawn): "Hexmaker
// view" without grid lines or with an empty list, "Hexmaker exploded view",
// "Hexmaker Multiple Labels" for two or more entries, else the kind's.
std::string viewtitle(const std::vector<hxint>& kinds, const std::vector<std::int64_t>& words, bool grid,
                      hxint& width, bool part = false);

// The slicing plane's section of the merged mesh, which the merge phase
// cuts: its polygon records (10 words each), their count and the section
// points' model coordinates; false when there is none. Registered by the
// merge phase at start-up.
using Viewslicehook = bool (*)(const std::int64_t*& recs, hxint& npoly, std::vector<double>& x,
                               std::vector<double>& y, std::vector<double>& z);
void setviewslicehook(Viewslicehook f);

// The merged mesh of a view picture, not exploded, as both view pictures
// draw it: the nodes its polygon records name, each mapped to the
// projected row (of c.proj) of its merged group; c, p and e outlive it.
class Vwmerged {
 public:
  Vwmerged(const Mrgctx& c, const Polylists& p, const Elemshow& e);
  ~Vwmerged();
  Vwmerged(const Vwmerged&) = delete;
  Vwmerged& operator=(const Vwmerged&) = delete;
  // The projected points by node and the lists as the depth ranges read
  // them.
  const Projpts& projected() const { return pp; }
  const Shownnodes& shown() const { return sn; }
  // The depth range of the first-order polygons, then of the second-order
  // ones when there are any.
  void range(Zrange& zr) const;
  // The projected points in vp's raster units (its depth mapping made).
  Vwpoints points(const Viewpic& vp) const;
  // The first-order faces and beams, then the second-order faces and
  // lines: with grid lines vwfacegrid and vwquadfaces (the special
  // polygons of l when special is 0), without them lit smooth (vwelemfaces,
  // vwqelemfaces, with the special polygons of l). s: the first-order
  // classes; the second-order ones are e's.
  void draw(Vwraster& r, const Vwpoints& pts, const Vwlists& l, const Vwswitches& s, bool grid,
            hxint special) const;

 private:
  const Mrgctx& c;
  const Polylists& p;
  const Elemshow& e;
  std::vector<std::int64_t> map;
  Projpts pp;
  Shownnodes sn;
};

// The switches of the merged-mesh passes of vp: e's first-order classes,
// the back-plane removal flag, vp's orientation sign and the slicing plane,
// whose raster form goes into vp's raster.
Vwswitches vwmeshswitches(Viewpic& vp, const Elemshow& e);

// The picture; mode 1 from the redraw (the axes made here), 0 from the
// interpreter.
void viewmerge(hxint mode);

}  // namespace hx
