// The merge-phase draw picture: see mrgdraw.h.
#include "graphics/wireframe/mrgdraw.h"

#include <bit>
#include <string>

#include "core/settings.h"
#include "core/textfmt.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "graphics/display/grafpar.h"
#include "graphics/display/redraw.h"
#include "graphics/wireframe/annotate.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/elemwire.h"
#include "graphics/wireframe/facecond.h"
#include "graphics/wireframe/geomlabels.h"
#include "graphics/wireframe/grids.h"
#include "graphics/wireframe/labelmap.h"
#include "graphics/wireframe/mrgctx.h"
#include "graphics/wireframe/mrgitems.h"
#include "graphics/wireframe/nodecond.h"
#include "graphics/wireframe/pointitems.h"
#include "input/message.h"
#include "input/picstate.h"
#include "part/bbstore.h"

namespace hx {

namespace {

// Draws the whole merge picture into the physical window, from the bottom layer up: mesh,
// surfaces, curves, grids, particles, then the entries of the display list. drawmerge builds one
// merged-mesh context and hands it to the drawers, and drawentry picks the drawer for each entry
// from its kind and up to four parameter words. The label maps must be grown before the context is
// made, because the context holds bare pointers into the work space. The title switch in the
// context is set again just before the entries are drawn.
double real(std::int64_t w) { return std::bit_cast<double>(w); }

// One entry of the display list with its parameter words.
void drawentry(const Mrgctx& c, hxint kind, const std::int64_t* w, hxint backplane) {
  switch (kind) {
    // Kinds -2 and -1 only call setters. Their word holds the bit pattern of a double, so it is
    // reinterpreted, not converted: an integer 2 stored there would be read as a number close to
    // zero.
    case -2: setconeangle(real(w[0])); break;
    case -1: settokenscale(real(w[0])); break;
    case 1: drwconsnodes(c, w[0]); break;
    case 2: drwsymnodes(c, w[0]); break;
    case 3: {
      // Only the low byte of the second word is used; a blank there becomes an empty string.
      std::string side(1, static_cast<char>(w[1] & 0xff));
      while (!side.empty() && side.back() == ' ') side.pop_back();
      drwsinodes(c, w[0], side);
      break;
    }
    case 4: case 8: case 9: case 10: case 11: case 22: case 46: case 63: drwfacecond(c, 0, kind); break;
    case 5: case 21: case 76: drwfacecond(c, w[0], kind); break;
    // drwnodecond takes the kind before the number, the reverse of drwfacecond above.
    case 13: case 14: drwnodecond(c, kind, 0); break;
    case 6: case 7: case 15: case 16: case 27: case 80: case 81: case 82: case 83: case 84: case 85: case 86:
    case 87:
      drwnodecond(c, kind, w[0]);
      break;
    case 12: drwjoint(c, w[0]); break;
    case 17: drwlocaxes(c, axisword(w[0])); break;
    case 18: drwnodeprt(c); break;
    case 19: drwprtblk(c, kind, w[0], w[1], w[2], w[3], backplane); break;
    // The division is whole: w[0] = 20 passes 3, and the undivided 20 still goes along as the last
    // word.
    case 67: drwprtblk(c, kind, w[0] / 6, 0, 0, w[0], backplane); break;
    case 23: drwnodenums(c); break;
    case 24: drwelemlabels(c, 3); break;
    case 25: drwelemlabels(c, 2); break;
    case 26: drwelemlabels(c, 1); break;
    case 95: drwelemlabels2(c, 3); break;
    case 32: drwelemlabels2(c, 2); break;
    case 30: drwelemlabels2(c, 1); break;
    case 33: drwnodelabels(c, w[0], w[1]); break;
    case 38: drwcfxbc(c, w[0]); break;
    case 39: drwnormals(c); break;
    case 40: drwresnum(c); break;
    case 41: drwlocated(c, 8, 3, w[0]); break;
    case 43: drwlocated(c, 4, 2, w[0]); break;
    case 44: drwlocated(c, 2, 1, w[0]); break;
    case 45: drwlocated(c, 8, 5, w[0]); break;
    case 52: drwlocated(c, 20, 6, w[0]); break;
    case 96: drwlocated(c, 3, 4, w[0]); break;
    case 42: drwlocated(c, 1, 0, w[0]); break;
    // Drawers that do not take the context get just its title switch, so they follow the same
    // one-title rule as the others.
    case 47: drawsrf(c.title); break;
    case 48: drawsrfpts(c.title); break;
    case 49: drawsrfedge(c.title); break;
    case 50: drwmoment(c, kind, w[0], w[1]); break;
    case 51: drawcrv3d(c.title); break;
    case 53: drawcrvpts(c.title); break;
    case 54: drwbvel(c); break;
    case 56: drwinitvel(c); break;
    case 55: drwinout(c, 1); break;
    case 62: drwinout(c, 2); break;
    case 57: drwpartlbl(c); break;
    case 58: drwsprings(c, w[0]); break;
    case 59: drwptmass(c); break;
    case 60: drwnodeset(c, w[0], w[1]); break;
    case 61: drwvhg(c, w[0], w[1], backplane); break;
    case 64: drwfredges(c); break;
    case 65: drwthick(c); break;
    case 66: case 88: drwfrfaces(c, kind); break;
    case 68: drwonodeset(c, w[0], w[1], w[2], w[3]); break;
    case 69: drwloccon(c, w[0]); break;
    case 70: drwtempro(c, w[0]); break;
    case 71: drwalesmooth(c); break;
    case 72: drwcomments(c, w[0], w[1]); break;
    case 73: drwfaceset(c, 0, w[0], w[1]); break;
    case 74: drwfaceset(c, 1, w[0], w[1]); break;
    case 77: drawbb(c.title); break;
    case 78: drwspwf(c, w[0]); break;
    case 79: drwspw(c, w[0]); break;
    case 89: drwdetpts(c, 1); break;
    case 90: drwdetpts(c, 2); break;
    case 91: drwfluentbc(c, w[0]); break;
    case 92: drwstarbc(c, w[0]); break;
    case 93: drwkivabc(c, w[0]); break;
    case 94: drwparticlenum(c, "sph"); break;
    case 98: drwparticlenum(c, "dem"); break;
    case 97: drwmpce(c); break;
    default: break;  // 20, 28, 29, 31, 34, 35, 36, 37, 75 and the unknown kinds draw nothing
  }
}

}  // namespace

// The kinds drawmerge leaves out while text is suppressed. A kind missing here is still drawn
// then, so a new kind that should vanish with the text has to be added to this list as well as to
// drawentry.
bool labelkind(hxint kind) {
  switch (kind) {
    case 23: case 24: case 25: case 26: case 30: case 32: case 95: case 47: case 48: case 49: case 51: case 53:
    case 57: case 77:
      return true;
    default:
      return false;
  }
}

void drawmerge(hxint backplane) {
  // Leaves before picopen, so no picclose is owed, and the mergeadded setting stays as it was for
  // the next picture.
  if (vpselect(1) == 0) {
    putmsgtext(" error - cannot open physical window for graphics");
    return;
  }
  picklabelstart();
  const bool suppressed = textswitch(0);
  picopen();
  // The label pictures' maps lie in the window's stored picture data, which
  // the picture before may have left smaller: grown now, before the context
  // and the element lists hold views of the arrays that growth would move.
  labelmaproom();
  // Not const, because the title switch is changed further down. Nothing from here to the last
  // drawer may grow work arrays 7 or 8, or the pointers inside go stale.
  Mrgctx c = mrgctx();
  const Drawset& d = drawset;
  const bool captionon = (grafpar.captionsw & 1) != 0;
  if (captionon) {
    pencolor(1);
    if (!suppressed) {
      if (titles.piclen > 0) picdrawtext(0.01, 1.0 - c.ch, trimmed(titles.picture, 80), 0);
      // This is the line where a drawer puts its own title, so the default text is written only
      // when the list is empty. With ch = 0.02 the picture title sits at 0.98 and this one at
      // 0.96.
      if (d.kinds.empty()) picdrawtext(0.01, 1.0 - 2.0 * c.ch, "Hexmaker Draw", 0);
    }
  }
  // Kind 36 counts only as the first entry; further down the list it falls to the default case of
  // drawentry and draws nothing.
  const bool exploded = !d.kinds.empty() && d.kinds.front() == 36;
  const Polylists p = polylists();
  const Elemshow s = elemshow();
  pencolor(itemcolor(1));
  if (exploded) {
    drwxplelems1(c, p, s, backplane, d.explode);
    if (p.f1 > 0 || p.f3 > 0) {
      pencolor(itemcolor(1));
      drwxplelems2(c, p, s, d.explode);
    }
  } else {
    drwelems1(c, p, s, backplane);
    if (p.f1 > 0 || p.f3 > 0) {
      pencolor(itemcolor(1));
      drwelems2(c, p, s);
    }
  }
  drawfitsurf(1);
  pencolor(itemcolor(3));
  for (hxint n = 1; n <= nsurf; ++n) drwsurface(n, d.sdintoff);
  pencolor(7);
  for (hxint k = 1; k <= crv3dtab.crv3dcount; ++k) drwpolyz(k);
  pencolor(5);
  for (hxint v = 1; v <= bbstorage.highest; ++v) drwbbgrid(v, d.bbintoff);
  if (grafpar.triad == 1) drwtriad("X", "Y", "Z");
  // A presence flag and its switch must both be 1; if both pairs hold, the particles are still
  // drawn by a single call.
  if ((d.sphpresent == 1 && d.sph == 1) || (d.dempresent == 1 && d.dem == 1)) drwparticles(c);
  if (grafpar.grid > 0) {
    pencolor(itemcolor(2));
    drwaxisticks();
  }
  pencolor(itemcolor(3));
  // An exploded picture skips the entire list, including the entries that follow the leading 36.
  if (!d.kinds.empty() && !exploded) {
    // Several entries: no drawer writes a title of its own.
    const hxint count = static_cast<hxint>(d.kinds.size());
    // Replaces the switch mrgctx set from the caption setting alone. The joint title below uses
    // the same line as a drawer's own, so the two would overprint if both were written. Each
    // element of d.kinds counts here, whatever its kind.
    c.title = captionon && count == 1;
    forentries(d, [&](hxint kind, const std::int64_t* words, hxint n) {
      // Words an entry does not supply read as 0 in drawentry, which may look at all four. The
      // copy relies on n being at most 4.
      std::int64_t w[4] = {0, 0, 0, 0};
      for (hxint i = 0; i < n; ++i) w[i] = words[i];
      if (!(suppressed && labelkind(kind))) drawentry(c, kind, w, backplane);
    });
    if (count > 1 && captionon) {
      pencolor(1);
      picdrawtext(0.01, 1.0 - 2.0 * c.ch, "Hexmaker Multiple Labels", 0);
    }
  }
  piclabels();
  picclose();
  // Cleared only after the drawers have run, since degencounting reads it: degenerate faces are
  // counted in the first picture after a condition is added, not in later redraws.
  parmset(parm::mergeadded, 0);
}

}  // namespace hx
