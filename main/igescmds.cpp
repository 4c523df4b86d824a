// The IGES commands of every phase: see igescmds.h.
#include "main/igescmds.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/runmode.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves/curves3d.h"
#include "geometry/curves/crv3dcmd.h"
#include "geometry/iges/igesplanes.h"
#include "geometry/iges/igessurfs.h"
#include "geometry/iges/igescrveval.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igesfile.h"
#include "geometry/iges/igestables.h"
#include "geometry/iges/igesviews.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/iges/igeswrite.h"
#include "geometry/surfaces/sdcommand.h"
#include "geometry/surfaces/surfextent.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/view/viewstate.h"
#include "input/cmdline.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/picstate.h"
#include "input/tokens.h"
#include "input/xform.h"
#include "graphics/display/dispsel.h"
#include "main/pointinput.h"

namespace hx {

namespace {

constexpr hxint namemax = 256;

// A file name into the field; false when the input ended or the name was
// too long (after the message).
bool filename(std::string_view prompt, std::string& into) {
  into.clear();
  char buf[namemax + 1];
  hxint st = 0;
  readfilename(prompt, buf, namemax + 1, st);
  if (st == -1) {
    inputerrtext(" error - filename too long (max of 256 characters)");
    return false;
  }
  if (st != 0) return false;
  into = std::string(trimmed(buf, namemax + 1));
  return true;
}

bool number(std::string_view prompt, hxint& n) {
  double r = 0.0;
  return readreal(prompt, r, n) == Status::ok;
}

// The surface types made from the NURBS and from the other IGES entities.
bool nurbsmade(hxint t) { return t == 16 || t == 27 || (t >= 30 && t <= 37); }
bool igesmade(hxint t) { return t == 18 || t == 28 || (t >= 45 && t <= 52); }

// The length of a surface's stored data block, up to its grid parameters:
// a grid block's from its counts and the entry count E that ends its
// bucket index (-1 when that index lies beyond the surface data).
hxint blocklength(hxint type, hxint d) {
  auto R = [&](hxint k) { return static_cast<hxint>(wareal(wa::surfaces, d + k) + 0.5); };
  if (type == 27 || type == 28) return R(16) + R(1) + R(2);
  const hxint nb = R(9) * R(10) * R(11), last = d + 42 + 3 * R(1) * R(2) + nb;
  if (last < 1 || last > walen(wa::surfaces)) return -1;
  return R(2) + R(1) * (3 * R(2) + 1) + nb + waint(wa::surfaces, last) + 43;
}

std::string name80(const std::string& n) {
  std::string s = n.substr(0, std::min<std::size_t>(n.size(), 80));
  s.resize(80, ' ');
  return s;
}

// "igesfile".
Handled igesfile(Gctx&) {
  if (!filename(" IGES file name:", igesstate.filename)) return Handled::taken;
  igesmark();
  hxint first[igeskinds], last[igeskinds];
  if (igesfilecmd(igesstate.filename, first, last) != Status::ok) return Handled::taken;
  hxint st = 0;
  igesfileadd(igesstate.filename, st);
  if (st != 0) {
    inputerrtext(" error - too many IGES files");
    return Handled::taken;
  }
  return Handled::redraw;
}

// The surfaces of one kind written to the cache: the first surface made
// from each placement of each entity; false after a failed write.
bool savesurfaces(hxint kind, bool (*made)(hxint)) {
  const double origin[3] = {0, 0, 0}, id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::vector<double> placements;
  for (hxint i = 1; i <= igescount(kind); ++i) {
    const Igesentry& e = igesentry(kind, i);
    if (e.placement != 1) continue;
    const hxint p = igesxfchain(i, kind, origin, id, placements);
    for (hxint k = 1; k <= p; ++k) {
      for (hxint j = 1; j <= nsurf; ++j) {
        if (!made(srftype(j))) continue;
        const hxint m = srfentryword(j, srfword::igesentry);
        if (m < 1 || m > igescount(kind)) continue;
        const Igesentry& f = igesentry(kind, m);
        if (f.dirptr != e.dirptr || f.placement != k) continue;
        const hxint d = srfentryword(j, srfword::offset2);
        if (d < 0) break;
        const hxint len = blocklength(srftype(j), d);
        // A block that the stored counts would carry past the data is
        // skipped, not read beyond the array.
        if (len < 0 || d + len > walen(wa::surfaces)) {
          putmsgtext(" warning - the data of surface " + fmti(j, 8) + " are not saved: its length " +
                     fmti(len, 10) + " exceeds the surface data");
          break;
        }
        std::vector<double> data(static_cast<std::size_t>(len));
        for (hxint w = 0; w < len; ++w) data[static_cast<std::size_t>(w)] = wareal(wa::surfaces, d + 1 + w);
        if (igesbput(igesfilekey(igesentkey(kind, i)), name80(igesfileof(i, kind)), data) != Status::ok)
          return false;
        break;
      }
    }
  }
  return true;
}

// The 3D curves made from one IGES curve each, one block for each placement
// of every entity: its points and box.
bool savecurves() {
  const double origin[3] = {0, 0, 0}, id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::vector<double> placements;
  for (hxint i = 1; i <= igescount(igescurve); ++i) {
    const Igesentry& e = igesentry(igescurve, i);
    if (e.placement != 1) continue;
    const hxint p = igesxfchain(i, igescurve, origin, id, placements);
    for (hxint k = 1; k <= p; ++k) {
      for (hxint j = 1; j <= crv3dtab.crv3dcount; ++j) {
        const std::vector<double> pts = crv3dpoints(j);
        if (pts.empty()) continue;
        const hxint m = waint(wa::c3dptr, crv3dwords * (j - 1) + crv3dword::igesseq);
        if (m < 1 || m > igescount(igescurve)) continue;
        const Igesentry& f = igesentry(igescurve, m);
        if (f.dirptr != e.dirptr || f.placement != k) continue;
        std::vector<double> data = pts;
        for (hxint w = 0; w < 6; ++w) data.push_back(wareal(wa::c3dptr, crv3dwords * (j - 1) + crv3dword::box + w));
        Igeskey key = igesentkey(igescurve, i);
        key.type = -key.type;
        if (igesbput(igesfilekey(key), name80(igesfileof(i, igescurve)), data) != Status::ok) return false;
        break;
      }
    }
  }
  return true;
}

// "saveiges": a failure closes and removes the partial cache, reported once.
Handled saveiges(Gctx&) {
  if (!filename(" IGES binary file name:", igesstate.binname)) return Handled::taken;
  if (igesbopen(igesstate.binname) != Status::ok) return Handled::taken;
  if (!savesurfaces(igesnurbs, nurbsmade) || !savesurfaces(igessurf, igesmade) || !savecurves() ||
      igescache.outfailed) {
    (void)igesbclose(true);
    putmsgtext(" error - cannot write IGES binary file " + igesstate.binname);
    return Handled::taken;
  }
  (void)igesbclose();
  return Handled::taken;
}

Handled useiges(Gctx&) {
  if (!filename(" IGES binary file name:", igesstate.binname)) return Handled::taken;
  (void)igesbuse(igesstate.binname);
  return Handled::taken;
}

// The transformation of a conversion; false when the input ended.
bool conversionxform(bool clear) {
  if (clear) {
    for (double& w : igesstate.xform) w = 0.0;
  }
  // The identity to start with, so that an immediate ";" moves nothing to
  // the origin.
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, t[3] = {0, 0, 0}, normal[5] = {};
  hxint n = 1;
  readxform(m, t, n, normal);
  if (n < 0) return false;
  for (int k = 0; k < 9; ++k) igesstate.xform[k] = m[k];
  for (int k = 0; k < 3; ++k) igesstate.xform[9 + k] = t[k];
  return true;
}

// The placement block of the creators from a conversion's transformation
// (the matrix by rows, then the translation): the origin, then the matrix
// by columns.
Igesblock igesblockof(const double* xf) {
  Igesblock b;
  for (int k = 0; k < 3; ++k) b.w[k] = xf[9 + k];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) b.w[3 + i + 3 * j] = xf[3 * i + j];
  return b;
}

// The transformation words of the grid builders from a conversion's
// transformation: the translation, then the matrix by rows.
std::array<double, 12> igesxfwords(const double* xf) {
  std::array<double, 12> w{};
  for (int k = 0; k < 3; ++k) w[static_cast<std::size_t>(k)] = xf[9 + k];
  for (int k = 0; k < 9; ++k) w[static_cast<std::size_t>(3 + k)] = xf[k];
  return w;
}

// The display state of the surfaces made: shown while a part-phase or
// merge-phase picture is up and commands come from the terminal.
hxint displaystate() {
  const bool picture = parmget(parm::noplot) == 0 && (runmode.cmdphase == 2 || runmode.cmdphase == 3);
  return picture && cmdline.curunit == termin ? sdshown : sdnotshown;
}

// Room for w words of cached surface data and 1000 more behind the surface
// data, made at once so that loading them moves no array: the capacity
// grows, the length stays.
void surfroom(hxint w) {
  const hxint len = walen(wa::surfaces);
  waensure(wa::surfaces, len + w + 1000);
  waensure(wa::surfaces, len);
}

// "nurbsd", "igessd", "igespd": a range of one surface table.
struct Rangecmd {
  hxint kind;
  std::string_view first, last, small, large;
  int width;
};

Handled rangesurfaces(const Rangecmd& r, Gctx& c) {
  hxint f = 0, l = 0, s = 0;
  if (!number(r.first, f)) return Handled::taken;
  const hxint count = igescount(r.kind);
  auto check = [&](hxint v) {
    if (v < 1) {
      inputerrtext(std::string(r.small).append(fmti(v, r.width)).append(" must be positive"));
      return false;
    }
    if (v > count) {
      inputerrtext(std::string(r.small).append(fmti(v, r.width)).append(r.large).append(fmti(count, r.width)));
      return false;
    }
    return true;
  };
  if (!check(f)) return Handled::taken;
  if (!number(r.last, l) || !check(l)) return Handled::taken;
  if (!number(" first surface definition number:", s)) return Handled::taken;
  if (s < 1) {
    inputerrtext(" error - surface definition number must be positive");
    return Handled::taken;
  }
  if (!srfnumberok(satadd(s, l - f))) return Handled::taken;
  igessrfnumset(s);
  if (!conversionxform(true)) return Handled::taken;
  srfgrow(std::max(nsurf, s + l - f));
  if (r.kind != igesplane) surfroom(r.kind == igesnurbs ? igesnrbwords(f, l) : igessrfwords(f, l));
  hxint found = 0;
  if (r.kind == igesplane) igesplnsd(igesblockof(igesstate.xform), s, f, l, 1, displaystate(), found);
  else igessrfsd(r.kind, igesxfwords(igesstate.xform).data(), s, f, l, 1, displaystate(), found);
  if (found == 1) c.referenced = 1;
  if (igesdirstate.labelson == 1) surfnameindex();
  return Handled::redraw;
}

Handled nurbsd(Gctx& c) {
  return rangesurfaces({igesnurbs, " first NURBS number:", " last NURBS number:", " error - NURBS number ",
                        " exceeds the number of NURBS ", 8},
                       c);
}
Handled igessd(Gctx& c) {
  return rangesurfaces({igessurf, " first IGES surface number:", " last IGES surface number:",
                        " error - IGES surface number ", " exceeds the maximum of ", 8},
                       c);
}
Handled igespd(Gctx& c) {
  return rangesurfaces({igesplane, " first IGES plane number:", " last IGES plane number:",
                        " error - IGES plane number ", " exceeds the number of IGES plane ", 8},
                       c);
}

// The curve record of a conversion's transformation (the matrix by rows,
// then the translation).
Crvxform crvxformof(const double* xf) {
  Crvxform rec;
  std::copy(xf, xf + 9, rec.m);
  std::copy(xf + 9, xf + 12, rec.t);
  return rec;
}

// Room for the 3D curves of a file, made at once so that the curves do not
// move the arrays one by one: 320 point words for each placement to be
// made, a record and a segment for each entry. Only a head start: nested
// subfigures can multiply the placements of a small file, so the room is
// held to roommax words an array and the curves grow the rest themselves.
void crvroom(hxint placements, hxint entries) {
  constexpr hxint roommax = 10000000;
  const std::pair<hxint, hxint> need[] = {{wa::c3ddata, satmul(320, placements)},
                                          {wa::c3dptr, satmul(crv3dwords, entries)},
                                          {wa::compcurves, satmul(crvsegwords, entries)}};
  for (const auto& [a, w] : need) {
    const hxint len = walen(a);
    waensure(a, len + std::clamp<hxint>(w, 0, roommax));
    waensure(a, len);
  }
}

// IGES curve entries first..last as the 3D curves numbered from c on, made
// by the 3D curve commands with the transformation of the conversion: each
// curve started by "igescd", then made from its entry by "igcs".
void convertcurves(hxint first, hxint last, hxint c) {
  Crvxform rec = crvxformof(igesstate.xform);
  for (hxint i = first; i <= last; ++i, ++c) {
    hxint st = 0;
    (void)crv3dcmd(Wordview("igescd  ", 8), c, 0, rec, 0, st);
    (void)crv3dcmd(Wordview("igcs    ", 8), i, 0, rec, 0, st);
  }
}

Handled igescd(Gctx&) {
  hxint f = 0, l = 0, cn = 0;
  const hxint count = igescount(igescurve);
  const std::string head = " error - IGES curve sequence number ";
  if (!number(" first IGES curve sequence number:", f)) return Handled::taken;
  if (f < 1) return inputerrtext(head + fmti(f, 6) + " must be positive"), Handled::taken;
  if (f > count) return inputerrtext(head + fmti(f, 6) + " exceeds maximum " + fmti(count, 6)), Handled::taken;
  if (!number(" last IGES curve sequence number:", l)) return Handled::taken;
  if (l < f) return inputerrtext(head + fmti(l, 6) + " must be positive"), Handled::taken;
  if (l > count) return inputerrtext(head + fmti(l, 6) + " exceeds maximum " + fmti(count, 6)), Handled::taken;
  if (!number(" first 3D curve definition number:", cn)) return Handled::taken;
  if (cn < 1) {
    inputerrtext(" error - curve definition number must be positive");
    return Handled::redraw;
  }
  if (!conversionxform(false)) return Handled::taken;
  convertcurves(f, l, cn);
  return Handled::redraw;
}

Handled iges(Gctx& c) {
  hxint s = 0, cn = 0;
  if (!filename(" IGES file name:", igesstate.filename)) return Handled::taken;
  if (!number(" first surface definition number:", s)) return Handled::taken;
  if (s < 1) return inputerrtext(" error - surface definition number must be positive"), Handled::taken;
  if (!srfnumberok(s)) return Handled::taken;
  if (!number(" first 3D curve definition number:", cn)) return Handled::taken;
  if (cn < 1) return inputerrtext(" error - curve definition number must be positive"), Handled::taken;
  igessrfnumset(s);
  if (!conversionxform(true)) return Handled::taken;
  igesmark();
  hxint first[igeskinds], last[igeskinds];
  if (igesfilecmd(igesstate.filename, first, last) != Status::ok) return Handled::taken;
  hxint st = 0;
  igesfileadd(igesstate.filename, st);
  if (st != 0) {
    inputerrtext(" error - too many IGES files");
    return Handled::taken;
  }
  // The surfaces of the file, numbered from s on in the order NURBS, other
  // IGES surfaces, planes; of an entity placed several times only its
  // first entry, the builder making the further placements itself.
  const auto brought = [&](hxint kind) { return last[kind - 1] - first[kind - 1] + 1; };
  surfroom(igesnrbwords(first[igesnurbs - 1], igesdistinct(igesnurbs, first[igesnurbs - 1], last[igesnurbs - 1])) +
           igessrfwords(first[igessurf - 1], igesdistinct(igessurf, first[igessurf - 1], last[igessurf - 1])));
  for (const hxint kind : {igesnurbs, igessurf, igesplane}) {
    if (brought(kind) <= 0) continue;
    const hxint f = first[kind - 1];
    const hxint m = igesdistinct(kind, f, last[kind - 1]);
    // The surfaces of a file follow a first number held to the tables' limit:
    // their count is bounded by the file.
    srfgrow(std::max(nsurf, satadd(s, m - f)));
    hxint found = 0;
    if (kind == igesplane) igesplnsd(igesblockof(igesstate.xform), s, f, m, 0, displaystate(), found);
    else igessrfsd(kind, igesxfwords(igesstate.xform).data(), s, f, m, 0, displaystate(), found);
    if (found == 1) c.referenced = 1;
    s = satadd(s, m - f + 1);
  }
  // The curves, numbered from cn on in the order of their entities; a
  // curve that another entity uses (a composite's member, a trimming curve)
  // is not made but keeps its number, and the further placements go to the
  // numbers reserved after the file's curves.
  if (brought(igescurve) > 0) {
    igescrvnumset(cn);
    const hxint f = first[igescurve - 1], l = last[igescurve - 1];
    const hxint m = igesdistinct(igescurve, f, l);
    crvroom(m - f + 1 + igesinstcount(igescurve, f, l), l - f + 1);
    Crvxform rec = crvxformof(igesstate.xform);
    for (hxint i = f; i <= m; ++i, cn = satadd(cn, 1)) {
      hxint used = 0;
      igesentword(i, used);
      if (used != 0) continue;
      hxint st = 0;
      (void)crv3dcmd(Wordview("igescd  ", 8), cn, 0, rec, 0, st);
      (void)crv3dcmd(Wordview("igcs    ", 8), i, 0, rec, 0, st);
    }
  }
  if (igesdirstate.labelson == 1) surfnameindex();
  return Handled::redraw;
}

// The redraw request of the level and group commands: an empty scene is
// fitted again, and the refresh bit set.
Handled redrawrequest() {
  if (viewstate.scenefit == 1) setscenefit(2);
  refreshbit();
  return Handled::redraw;
}

void showlevel(hxint n, hxint sv, hxint cv, bool others) {
  for (hxint s = 1; s <= nsurf; ++s)
    if (srftype(s) >= 1 && srfentryword(s, srfword::igesdir) == n) srfsetword(s, srfword::display, sv);
  for (hxint k = 1; k <= crv3dtab.crv3dcount; ++k) {
    const hxint at = crv3dwords * (k - 1);
    if (waint(wa::c3dptr, at + crv3dword::igesdir) == n) wasetint(wa::c3dptr, at + crv3dword::display, cv);
    else if (others) wasetint(wa::c3dptr, at + crv3dword::display, 0);
  }
}

// The members of group n shown with the values; false (after the warning)
// when the group does not exist or is empty.
bool showgroup(hxint n, hxint sv, hxint cv) {
  if (n < 1 || n > igesgroupcount()) {
    putmsgtext(" warning - IGES group " + fmti(n, 6) + " does not exist");
    return false;
  }
  if (igesgroup(n) <= 0) {
    putmsgtext(" warning - IGES group " + fmti(n, 6) + " contains no entities");
    return false;
  }
  std::vector<hxint> members, classes;
  igesgrpmem(n, members, classes);
  igesentshow(members, classes, sv, cv);
  return true;
}

Handled dlvdgrp(Gctx& c) {
  uptoken();
  hxint n = 0;
  if (!number(wordis(c.word, "dlv") ? " IGES level number:" : " IGES group number:", n)) return Handled::taken;
  if (n < 1) return inputerrtext(" error - number must be positive"), Handled::taken;
  hidesurfcurves();
  if (wordis(c.word, "dlv")) showlevel(n, 2, 1, true);
  else (void)showgroup(n, 2, 1);
  surfextentshown();
  return redrawrequest();
}

Handled alvrlv(Gctx& c) {
  uptoken();
  hxint n = 0;
  if (!number(" IGES level number:", n)) return Handled::taken;
  const bool add = wordis(c.word, "alv");
  if (n >= 0) showlevel(n, add ? 2 : 0, add ? 1 : 0, false);
  surfextentshown();
  return redrawrequest();
}

Handled agrprgrp(Gctx& c) {
  uptoken();
  hxint n = 0;
  if (!number(" IGES group number:", n)) return Handled::taken;
  const bool add = wordis(c.word, "agrp");
  // A missing group changes nothing and asks for no redraw.
  if (!showgroup(n, add ? 2 : 0, add ? 1 : 0)) return Handled::redraw;
  if (add) surfextentshown();
  return redrawrequest();
}

Handled dlvs(Gctx&) {
  uptoken();
  if (!showigeslevels()) return Handled::taken;
  surfextentshown();
  (void)redrawrequest();
  return Handled::taken;
}

Handled dgrps(Gctx&) {
  uptoken();
  if (!showigesgroups()) return Handled::taken;
  surfextentshown();
  return redrawrequest();
}

// An option word into a settings slot.
void wordoption(std::string_view prompt, std::initializer_list<Wordcode<>> table, Intslot slot) {
  char w[8];
  if (readword(prompt, w) != Status::ok) return;
  for (const Wordcode<>& c : table)
    if (wordis(w, c.word)) return parmset(slot, c.code);
  inputerrtext(" error - illegal option");
}

void proe() { wordoption(" option on, 118, or off:", {{"on", 1}, {"118", 2}, {"off", 0}}, parm::igesproe); }
void trimming() { wordoption(" IGES trimming surfaces on or off:", {{"on", 0}, {"off", 1}}, parm::igestrim); }

void catia() {
  hxint n = 0;
  if (!number(" numeric option:", n)) return;
  if (n < 0 || n > 31) return inputerrtext(" error - illegal option");
  parmset(parm::igescatia, n);
}

void igesfx() {
  hxint n = 0;
  if (!number(" numeric option:", n)) return;
  if (n != 0 && n != 1) return inputerrtext(" error - illegal IGES bug fix option");
  setigesfx(n);
  // The surfaces' views carry the transformation as the option read it.
  igesviewsreset();
}

void unigraf() {
  hxint n = 0;
  if (number(" numeric option:", n)) parmset(parm::igesunigraf, n);
}
void trimdc() {
  hxint n = 0;
  if (number(" domain curve trimming flag:", n)) parmset(parm::igestrimdc, n);
}
void ltrim() {
  hxint n = 0;
  if (number(" maximum trimming space:", n)) parmset(parm::igesltrim, n);
}

void igeslbls() {
  char w[8];
  if (readword(" option on or off:", w) != Status::ok) return;
  if (wordis(w, "on")) igeslabelsset(1);
  else if (wordis(w, "off")) igeslabelsset(0);
  else inputerrtext(" error - illegal option");
}

void mazt() {
  double t = 0.0;
  if (readrealval(" tolerance:", t)) setcrv2dtol(t);
}

void wiges() {
  if (!filename(" IGES file name:", igesstate.filename)) return;
  char w[8];
  if (readword(" next option or ; :", w) != Status::ok) return;
  if (!wordis(w, "sl")) inputerrtext(" error - illegal wiges option", 0);
  std::vector<hxint> list(5000);
  hxint n = 0, st = 0;
  readsurflist("surface number", list.data(), 5000, n, st);
  if (st != 0) return;
  // The status is told by the writer's messages; the command goes on to its ";".
  (void)wigescmd(igesoutunit, igesscratchunit, igesstate.filename, list.data(), n);
  if (readword(" next option or ; :", w) != Status::ok) return;
  if (!wordis(w, ";")) inputerrtext(" error - illegal wiges option");
}

constexpr Gcmd commands[] = {
    // IGES files and cache
    {"igesfile", igesfile}, {"saveiges", saveiges}, {"useiges", useiges},
    // conversions
    {"nurbsd", nurbsd}, {"igessd", igessd}, {"igespd", igespd}, {"igescd", igescd}, {"iges", iges},
    // levels and groups
    {"dlv", dlvdgrp}, {"dgrp", dlvdgrp}, {"agrp", agrprgrp}, {"alv", alvrlv}, {"rgrp", agrprgrp},
    {"rlv", alvrlv}, {"dlvs", dlvs}, {"dgrps", dgrps},
    // options, output and listing
    {"mazt", taken<mazt>}, {"igeslbls", taken<igeslbls>}, {"proe", taken<proe>},
    {"catia", taken<catia>}, {"igesfx", taken<igesfx>}, {"unigraf", taken<unigraf>},
    {"trimdc", taken<trimdc>}, {"ltrim", taken<ltrim>}, {"wiges", taken<wiges>},
    {"trimming", taken<trimming>}, {"ligent", taken<igesentinfo>},
};

}  // namespace

void igesstatereset() { igesstate = Igesstate{}; }

Gtable igestable() { return commands; }

}  // namespace hx
