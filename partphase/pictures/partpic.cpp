// The pictures of the part being defined: see partpic.h.
#include "partphase/pictures/partpic.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/uihooks.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/zbufseg.h"
#include "graphics/display/redraw.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/shaded/viewmerge.h"
#include "graphics/shaded/viewpart.h"
#include "graphics/shaded/lighting.h"
#include "graphics/view/partdepth.h"
#include "graphics/view/projpart.h"
#include "graphics/view/scenebox.h"
#include "graphics/view/scrext.h"
#include "graphics/view/viewedit.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/annotate.h"
#include "graphics/wireframe/partwire.h"
#include "graphics/wireframe/wireframe.h"
#include "input/message.h"
#include "input/picstate.h"
#include "input/tokens.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "partphase/build/enddriver.h"
#include "partphase/commands/idxedit.h"
#include "partphase/loops/nodearrays.h"
#include "partphase/loops/partloops.h"
#include "partphase/pictures/partsettings.h"
#include "partphase/pictures/partview.h"

namespace hx {

namespace {

// The windows the next picture goes to, the kinds drawn last and the state
// of a hidden-line picture that waits for room.
struct Partpics {
  hxint physwin = 1, compwin = 1;
  hxint partpickind = 0, comppickind = 0, lastpickind = 0;
  hxint savedkind = 0;   // the kind of a picture that a resumed call goes on with
  hxint entryphys = 1, entrycomp = 1;  // the windows chosen before the picture's request
  hxint firstpic = 0;    // a picture of a kind was drawn
  bool fitnext = true;   // the next projection fits the views to the part anew
  bool compfitnext = true;  // the next fits the computational view (its index space changed)
};
Partpics pics;

Hlpasses passes;

hxint fullnodes() {
  return std::max<hxint>(lastfulli(), 1) * std::max<hxint>(lastfullj(), 1) * std::max<hxint>(lastfullk(), 1);
}

// The views fitted to the open part when the part is new to its loop or
// its scene box was empty.
void fitviews() {
  if (pics.compfitnext || pics.fitnext) compviewfit();
  pics.compfitnext = false;
  if (!pics.fitnext && viewstate.scenefit != 1) return;
  pics.fitnext = false;
  partpicsetup();
}

// The open part projected for the physical window (work arrays 1 to 3
// after the first N' words) and the computational window (work array 27).
void project(bool phys, bool comp) {
  regionedgemaps();
  const hxint nn = fullnodes();
  const hxint np = nn + (nn & 1);
  const hxint ni = std::max<hxint>(idxtab.nred[0], 1), nj = std::max<hxint>(idxtab.nred[1], 1),
              nk = std::max<hxint>(idxtab.nred[2], 1);
  const hxint nr = ni * nj * nk;
  for (hxint a : {wa::xcoord, wa::ycoord, wa::zcoord}) waensuremin(a, 2 * np);
  waensuremin(wa::piccoord, 3 * nr);
  fitviews();
  if (phys) {
    const Partgrid g = openpartgrid();
    const Viewstate& v = viewstate;
    projpart(g, Realout(wordptr(wabase(wa::ycoord)) + np), Realout(wordptr(wabase(wa::xcoord)) + np),
             Realout(wordptr(wabase(wa::zcoord)) + np), v.scenemin, v.scenemax, v.axscale, v.angle, v.zoom, false);
  }
  if (comp) {
    double* b = reinterpret_cast<double*>(wordptr(wabase(wa::piccoord)));
    for (hxint q = 0; q < 3 * nr; ++q) b[q] = 0.0;
    projidxnodes(ni, nj, nk, compview.rot, b, b + nr, b + 2 * nr, compview.ascale, compview.angle, compview.zoom);
  }
  redrawpartmesh(nn);
}

// The open plate projected flat for the physical window (work arrays 1
// and 2 after the first N' words) and its index plane for the
// computational window (work array 27).
void projectplate(bool phys, bool comp) {
  const hxint nn = std::max<hxint>(lastfulli(), 1) * std::max<hxint>(lastfullj(), 1);
  const hxint np = nn + (nn & 1);
  const hxint ni = std::max<hxint>(idxtab.nred[0], 1), nr = ni * std::max<hxint>(idxtab.nred[1], 1);
  for (hxint a : {wa::xcoord, wa::ycoord}) waensuremin(a, 2 * np);
  waensuremin(wa::piccoord, 3 * nr);
  if (pics.compfitnext || pics.fitnext) compviewfit();
  pics.compfitnext = false;
  if (pics.fitnext || viewstate.scenefit == 1) {
    pics.fitnext = false;
    platefit(platescenebox(openpartgrid()));
  }
  if (phys) {
    const Viewstate& v = viewstate;
    projplate(openpartgrid(), Realout(wordptr(wabase(wa::ycoord)) + np),
              Realout(wordptr(wabase(wa::xcoord)) + np), v.scenemin, v.scenemax, v.axscale, v.zoom);
  }
  if (comp) {
    double* b = reinterpret_cast<double*>(wordptr(wabase(wa::piccoord)));
    for (hxint q = 0; q < 3 * nr; ++q) b[q] = 0.0;
    projidx2d(ni, b, b + nr, compview.ascale, compview.zoom);
  }
  redrawplatemesh(nn);
}

// The wire frame of the open plate drawn in the windows chosen.
void drawplate() {
  regionedgemaps();
  projectplate(pics.physwin == 1, pics.compwin == 1);
  redrawpartdrawn(pics.physwin == 1, pics.compwin == 1);
  if (pics.physwin == 1) redrawpart("p");
  if (pics.compwin == 1) redrawpart("c");
}

bool pictureson() { return parmget(parm::noplot) == 0 && !gnogui(); }

// A wire frame of the part phase was drawn before: the one a redraw repeats.
bool drawnbefore() { return redrawstate.partpicstate == 2 || redrawstate.compkind == 2; }

// The physical hidden-line passes into the stored picture data of the
// window, the computational ones into work array 37: the room each has for
// its segments besides the fixed words of the part (14 and 8 a node).
hxint physroom() { return (zbufsegsize(1, 2) - 14 * fullnodes()) / 5; }
hxint comproom() { return (walen(wa::hidline37) - 8 * fullnodes()) / 5; }

// One hidden-line pass: false (and the mode for the resumed call) when its
// store overflowed.
bool runpass(void (*pass)(hxint, bool&), hxint room, hxint overflowmode, hxint& mode) {
  bool overflow = false;
  pass(hlcapacity(room), overflow);
  if (!overflow) return true;
  mode = overflowmode;
  return false;
}

// The computational hidden-line picture: the window's frame and the part's
// faces filled into the visibility raster.
void comphlpicture() {
  rasterclear();
  picopen();
  if (uihooks.compwinframe != nullptr) uihooks.compwinframe();
  if (uihooks.compwinredraw != nullptr) uihooks.compwinredraw(1, 1);
  if (redrawstate.ijklabels == 1) drwijklabels();
  pencolor(itemcolor(1));
  hlcompfill();
  if (redrawstate.comptriad == 1) dsptriad();
  picclose();
}

}  // namespace

hxint picturekind(const char* word) {
  static constexpr Wordcode<hxint> kinds[] = {{"poor", 2}, {"disp", 4}, {"display", 4}, {"draw", 5},
                                              {"tvv", 6},  {"zzz", 8},  {"zzzz", 10}};
  return wordcode(word, kinds);
}

void partpicsetup() { viewfit(partscenebox(openpartgrid()), true); }

void partpicfitnext(bool newpart) {
  pics.compfitnext = true;
  if (newpart) pics.fitnext = true;
}

void partpicnewpart() {
  pics.partpickind = 0;
  pics.comppickind = 0;
  redrawpartnone();
}

hxint partpicsteps(hxint kind, hxint request, bool named, hxint& mode) {
  Partloop& pl = partphase::partloop;
  const bool resumed = mode != 0;
  auto windowsback = [] {
    pics.physwin = pics.entryphys;
    pics.compwin = pics.entrycomp;
  };
  if (resumed) {
    kind = pics.savedkind;
  } else {
    pics.savedkind = 0;
    pics.entryphys = pics.physwin;
    pics.entrycomp = pics.compwin;
    if (request % 4 == 2 || request % 4 == 3) pics.physwin = 1;
    if (request >= 4) pics.compwin = 1;
  }
  pl.redrawmode = 0;
  if (parmget(parm::noplot) != 0) {
    windowsback();
    return mode = 0;
  }
  const bool phys = pics.physwin == 1, comp = pics.compwin == 1;
  const bool changed = pl.partpicstate != 0;
  // A window that is off still shows the part again after it changed, in
  // the kind it was drawn in last.
  const bool physagain = !phys && changed;
  const bool compagain = !comp && changed;
  auto drew = [&] {
    if (pl.partpicstate == 1) pl.partpicstate = -1;
  };
  const bool hlphys = (kind == 4 && phys) || (physagain && pics.partpickind == 4);
  const bool hlcomp = (kind == 2 || kind == 4 || kind == 6 || kind == 8 || kind == 10) && (comp || compagain);
  if (!resumed) {
    pics.savedkind = kind;
    if (named && kind != 0) uptoken();
    project(phys || changed, comp || changed);
    if (pics.firstpic == 0 && kind >= 1) pics.firstpic = 1;
    if ((kind == 6 && phys) || (physagain && pics.partpickind == 6)) {
      pics.partpickind = 6;
      drew();
      viewpart();
      redrawpartkinds(6, 0);
    } else if ((kind == 8 || kind == 10) && phys) {
      pics.partpickind = kind;
    } else if (hlphys) {
      pics.partpickind = 4;
      drew();
      drawpart();
      disppart();
      redrawpartkinds(4, 0);
    }
    if ((kind == 4 || kind == 6 || kind == 8 || kind == 10) && (comp || compagain)) {
      pics.comppickind = 4;
      drew();
      if (passes.vpselect(2) == 1) comphlpicture();
      redrawpartkinds(0, 4);
    }
    if (((kind == 2 || kind == 5) && phys) || (physagain && pics.partpickind == 2)) {
      pics.partpickind = 2;
      drew();
      redrawpartdrawn(true, false);
      redrawpart("p");
    }
    if ((kind == 2 || kind == 5) && (comp || compagain)) {
      pics.comppickind = 2;
      drew();
      redrawpartdrawn(false, true);
      redrawpart("c");
    }
  }
  if ((!resumed || mode == 1 || mode == 3) && hlphys && passes.vpselect(1) == 1) {
    if (mode != 3 && !runpass(passes.physmesh, physroom(), 1, mode)) return mode;
    if (!runpass(passes.physlines, physroom(), 3, mode)) return mode;
    mode = 0;
    compwindow(-2);
  }
  if (kind >= 1) pics.lastpickind = kind;
  if (hlcomp && passes.vpselect(2) == 1) {
    if (mode != 4 && !runpass(passes.compedges, comproom(), 2, mode)) return mode;
    if (!runpass(passes.complines, comproom(), 4, mode)) return mode;
    mode = 0;
    compwindow(-3);
  }
  mode = 0;
  setpictkind(pics.partpickind);
  windowsback();
  return 0;
}

bool partpicwindow() {
  if (!pictureson()) return true;
  if (passes.vpselect(1) == 0) {
    putmsgtext(" error - cannot open physical window for graphics");
    return false;
  }
  if (passes.imgcreate() == 0) return false;
  lightmode(1);
  const hxint b = passes.imgwords(), d = std::max<hxint>(passes.imgdepth(), 1);
  zbufsegroom(1, b + 16 * b / d + 8210, 2);
  return true;
}

bool partpicture(hxint kind, hxint request, bool named) {
  hxint mode = 0;
  for (;;) {
    if (!partpicwindow()) return false;
    const hxint c1 = physroom(), c2 = comproom();
    if (partpicsteps(kind, request, named, mode) == 0) {
      // The change is shown: windows off are not drawn again for it.
      if (partloop.partpicstate == -1) partphase::partloop.partpicstate = 0;
      return true;
    }
    const hxint n = fullnodes();
    // The store that ran out grows to 6.25 times the room it had.
    if (mode == 1 || mode == 3) {
      zbufsegroom(1, static_cast<hxint>(6.25 * static_cast<double>(hlcapacity(c1))) + 14 * n, 2);
    } else {
      waensuremin(wa::hidline37, 8 * n + static_cast<hxint>(6.25 * static_cast<double>(hlcapacity(c2))));
    }
  }
}

Hlpasses::Hlpasses()
    : physmesh(hlphysmesh), physlines(hlphyslines), compedges(hlcompedges), complines(hlcomplines),
      vpselect(hx::vpselect), imgcreate(rasterimage), imgwords(rasterwords), imgdepth(rasterdepth) {}

void sethlpasses(const Hlpasses& p) { passes = p; }

bool partdisplay(const char* word) {
  // Every word of the block loop's picture path makes the physical window
  // ready first, as a picture does, with pictures on only: off, no word
  // ends the part. The plate loop's words draw through platedisplay.
  if (partloop.plate == 0 && !partpicwindow()) return false;
  const bool refresh = wordis(word, "refresh");
  if (wordin(word, {"comp", "phys", "both"})) {
    pics.physwin = wordis(word, "comp") ? 0 : 1;
    pics.compwin = wordis(word, "phys") ? 0 : 1;
    if (!gnogui() && uihooks.postevent != nullptr) uihooks.postevent(21);
    return true;
  }
  const bool phys = pics.physwin == 1, comp = pics.compwin == 1;
  if (partviewsetting(word)) {
    (void)partviewword(word, phys, comp);
    return true;
  }
  const bool setting = partsettingword(word);
  // The picture path shows the part as its recorded commands now make it,
  // pictures on or off (the end of the part builds it again).
  if (partloop.partchanged != 0) {
    partnodeinit(lastfulli(), lastfullj(), lastfullk());
    partpreview(lastfulli(), lastfullj(), lastfullk());
  }
  if (setting) {
    partsetting(word);
    return true;
  }
  if (refresh) {
    if (pictureson() && pics.lastpickind >= 1) return partpicture(pics.lastpickind, 0, false);
    return true;
  }
  if (partviewword(word, phys, comp, true)) {
    (void)partviewword(word, phys, comp);
    return true;
  }
  // A picture word, or any other word of the picture path: a picture of
  // its kind (none for a word that names none) at once.
  if (!pictureson()) return true;
  const hxint kind = picturekind(word);
  return partpicture(kind, partloop.redrawmode, true);
}

void partcentre(bool phys, bool comp) {
  const Partgrid g = openpartgrid();
  if (!g.open) return;
  fitviews();
  if (phys) {
    Scrext e;
    if (partscreenext(e)) fitrectangle(e.x.lo, e.x.hi, e.y.lo, e.y.hi);
  }
  if (comp) {
    const hxint ni = std::max<hxint>(idxtab.nred[0], 1), nj = std::max<hxint>(idxtab.nred[1], 1),
                nk = std::max<hxint>(idxtab.nred[2], 1);
    const std::size_t nr = static_cast<std::size_t>(ni * nj * nk);
    std::vector<double> wy(nr), wx(nr), d(nr);
    projidxnodes(ni, nj, nk, compview.rot, wy.data(), wx.data(), d.data(), compview.ascale, 0.0, compview.zoom);
    Scrext e;
    hxint v = 0;
    for (hxint k = 1; k <= nk; ++k)
      for (hxint j = 1; j <= nj; ++j)
        for (hxint i = 1; i <= ni; ++i) {
          if (!bfgetnode(i, j, k, v)) continue;
          const auto q = static_cast<std::size_t>((i - 1) + ni * ((j - 1) + nj * (k - 1)));
          scrextent(1, &wx[q], &wy[q], &d[q], e);
        }
    if (!e.empty()) compfitrectangle(e.x.lo, e.x.hi, e.y.lo, e.y.hi);
  }
}

void platecentre(bool phys, bool comp) {
  // The views fitted first when they never were (the arrays may move).
  projectplate(false, false);
  const Partgrid g = openpartgrid();
  if (!g.open) return;
  if (phys) {
    const hxint nn = std::max<hxint>(lastfulli(), 1) * std::max<hxint>(lastfullj(), 1);
    std::vector<double> wy(static_cast<std::size_t>(nn)), wx(wy.size());
    const Viewstate& v = viewstate;
    projplate(g, Realout(wy.data()), Realout(wx.data()), v.scenemin, v.scenemax, v.axscale, v.zoom);
    Partwire p;
    Scrext e;
    if (partwiregather(p, false)) scrextplate(g, p.facemaps, p.edgemaps, p.we, Realarr(wx.data()), Realarr(wy.data()), e);
    if (!e.empty()) flatfitrectangle(false, e.x.lo, e.x.hi, e.y.lo, e.y.hi);
  }
  if (comp) {
    const hxint ni = std::max<hxint>(idxtab.nred[0], 1), nj = std::max<hxint>(idxtab.nred[1], 1);
    const std::size_t nr = static_cast<std::size_t>(ni * nj);
    std::vector<double> wy(nr), wx(nr);
    projidx2d(ni, wy.data(), wx.data(), compview.ascale, compview.zoom);
    Scrext e;
    hxint v = 0;
    for (hxint j = 1; j <= nj; ++j)
      for (hxint i = 1; i <= ni; ++i) {
        if (!bfgetnode(i, j, 1, v)) continue;
        const auto q = static_cast<std::size_t>((i - 1) + ni * (j - 1));
        e.x.widen(wx[q]);
        e.y.widen(wy[q]);
      }
    if (!e.empty()) flatfitrectangle(true, e.x.lo, e.x.hi, e.y.lo, e.y.hi);
  }
}

bool platedisplay(const char* word) {
  const bool refresh = wordis(word, "refresh");
  if (!refresh && !wordin(word, {"draw", "poor", "disp", "display"})) return false;
  if (pictureson() && (!refresh || drawnbefore())) drawplate();
  return true;
}

bool partredraw(bool plate) {
  hxint& r = partphase::partloop.redrawmode;
  if (r == 0 || !lineused()) return true;
  const hxint request = r;
  r = 0;
  if (!pictureson()) return true;
  if (plate) {
    if (drawnbefore()) drawplate();
    return true;
  }
  // The picture drawn last is drawn again with the new settings.
  if (pics.lastpickind >= 1) return partpicture(pics.lastpickind, request, false);
  return true;
}

void partwinsboth() {
  pics.physwin = 1;
  pics.compwin = 1;
}

void partpicreset() {
  pics = Partpics{};
  passes = Hlpasses{};
}

}  // namespace hx
