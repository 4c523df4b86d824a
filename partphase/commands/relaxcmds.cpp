// The relaxation and interpolation commands: see relaxcmds.h.
#include "partphase/commands/relaxcmds.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "meshgen/relax/relaxrec.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/progression.h"
#include "part/regions.h"
#include "partphase/build/buildstate.h"
#include "partphase/loops/partloops.h"

namespace hx {

namespace {

// The live records of list 54 ("neu") are marked in words 14-33: 1280 bits.
constexpr hxint maxlivebits = 64 * Relaxw::livewords;

// Words 14-33 of the record buffer: the bits of the active records of list
// 54, at most as many as the words hold (one warning when there are more).
void putlivebits() {
  std::int64_t bits[Relaxw::livewords] = {};
  // Exactly 1280 active records still fit, so the warning starts with the 1281st.
  if (preclivebits(Plist::neu, bits, maxlivebits) > maxlivebits)
    putmsgtext(" warning - only the first 1280 \"neu\" records are marked for this relaxation");
  for (hxint w = 0; w < Relaxw::livewords; ++w) pbset(Relaxw::livebits + w, bits[w]);
}

// The three sweep parameters, with their checks; false (status set) when
// the command is not recorded.
bool readsweeps(Pcall& c, const char* countprompt) {
  // Status tells the caller what failed: 2 an operand that could not be read, 3 a count below 1, 4
  // a negative tolerance. It is still 2 on success, so the caller must set 0 itself. The buffer is
  // written only after all three values have been read; the weight has no range check.
  c.status = 2;
  hxint n = 0;
  if (!readintval(countprompt, n)) return false;
  if (n < 1) {
    c.status = 3;
    inputerrtext(" error - number of iterations must be positive");
    return false;
  }
  double tol = 0.0;
  if (!readrealval(" minimum relative change:", tol)) return false;
  if (tol < 0.0) {
    c.status = 4;
    inputerrtext(" error - relaxation tolerance must be non-negative");
    return false;
  }
  double w = 0.0;
  if (!readrealval(" weight factor:", w)) return false;
  pbset(Relaxw::sweeps, n);
  pbset(Relaxw::tol, tol);
  pbset(Relaxw::weight, w);
  return true;
}

// Both comparisons are strict, so ranges that merely touch do not overlap: 1-3 and 3-5 fail on 3 <
// 3, while 1-3 and 2-5 overlap.
bool openoverlap(hxint alo, hxint ahi, hxint blo, hxint bhi) { return alo < bhi && blo < ahi; }

std::string regiontext(const hxint* r) {
  std::string s;
  for (int w = 0; w < 6; ++w) s.append(fmti(r[w], 5));
  return s;
}

// The regions of a region-form "relax", "esm" or "unifm" joined by "&".
std::vector<std::array<hxint, 6>> joined;

// The region just read joins the list; false, with the error, when the list is full.
bool joinregion() {
  if (static_cast<hxint>(joined.size()) >= relaxmaxregions) {
    inputerrtext(" error - too many regions for one command");
    return false;
  }
  std::array<hxint, 6> r;
  // The region is copied because the next readregion puts its result into the same idxtab.regin.
  for (int w = 0; w < 6; ++w) r[w] = idxtab.regin[w];
  joined.push_back(r);
  return true;
}

}  // namespace

// Each pair is compared once, and the search stops at the first overlap. Faces 1 1 1 to 3 4 1 and
// 3 1 1 to 5 4 1 lie in the same k plane but only touch at i = 3, so they pass; if the second
// began at i = 2, the result would be -1.
hxint relaxoverlap(const std::array<hxint, 6>* r, hxint n) {
  for (hxint a = 0; a < n; ++a)
    for (hxint b = a + 1; b < n; ++b) {
      // nca and ncb count the directions in which a region has no extent: 0 for a volume, 1 for a
      // face. consta and constb name that direction and are used only when the count is 1. A face
      // paired with a volume is never reported.
      int consta = -1, constb = -1, nca = 0, ncb = 0;
      for (int d = 0; d < 3; ++d) {
        if (r[a][d] == r[a][d + 3]) consta = d, ++nca;
        if (r[b][d] == r[b][d + 3]) constb = d, ++ncb;
      }
      bool over = false;
      if (nca == 1 && ncb == 1) {
        if (consta == constb && r[a][consta] == r[b][consta]) {
          over = true;
          for (int d = 0; d < 3; ++d)
            if (d != consta && !openoverlap(r[a][d], r[a][d + 3], r[b][d], r[b][d + 3])) over = false;
        }
      } else if (nca == 0 && ncb == 0) {
        over = true;
        for (int d = 0; d < 3; ++d)
          if (!openoverlap(r[a][d], r[a][d + 3], r[b][d], r[b][d + 3])) over = false;
      }
      if (over) {
        putmsgtext(std::string(" warning -      region ")
                       .append(regiontext(r[a].data()))
                       .append("  overlaps with region ")
                       .append(regiontext(r[b].data())));
        return -1;
      }
    }
  return 0;
}

// Form 0 gathers regions joined by "&" in the list `joined`; the other form reads one progression.
// Both then share the sweep parameters, the subtype and the live bits, and differ again in how the
// record is stored. Nothing is recorded and no run flag changes until all operands have been
// accepted.
void pcrelax(Pcall& c) {
  c.status = 1;
  const bool esm = wordis(c.word, "esm");
  const bool unifm = wordis(c.word, "unifm") || wordis(c.word, "unifmi");
  joined.clear();
  hxint p = 0, e = 0, f = 0, v = 0;
  if (c.form == 0) {
    bool faces = false;
    for (;;) {
      hxint st = 0;
      readregion(0, st);
      if (st != 0) return;
      regiontype(idxtab.regin, p, e, f, v);
      if (p != 0 || e != 0) {
        inputerrtext(" error - illegal selection for equipotential relaxation");
        return;
      }
      // The first region decides whether the command works on faces or volumes, and later ones
      // must match it.
      if (joined.empty()) faces = f != 0;
      const bool othertype = faces != (f != 0);
      // Several faces may be joined by any of these commands, but several volumes only by "unifm";
      // "esm" takes no volume in this form, not even a single one.
      if (othertype || (esm && v != 0) || (!joined.empty() && v != 0 && !unifm)) {
        inputerrtext(" error - illegal region");
        return;
      }
      if (!joinregion()) return;
      hxint iv = 0, kind = 0;
      double rv = 0.0;
      std::array<char, 24> text{};
      if (readnumword(" & or number of relaxation iterations:", iv, rv, text, kind) != Status::ok)
        return;
      // A number ends the region list. It has only been looked at so far; readsweeps reads it as
      // the iteration count.
      if (kind == 2) break;
      char word[8];
      if (readword(" & :", word) != Status::ok) return;
      if (!wordis(word, "&")) {
        inputerrtext(" error - illegal relax option");
        return;
      }
    }
    // Checked once the list is complete, since each region has to be compared with all the others.
    // relaxoverlap has by then printed the pair, and the error here ends the command.
    if (joined.size() >= 2 &&
        relaxoverlap(joined.data(), static_cast<hxint>(joined.size())) == -1) {
      inputerrtext(" error - regions are overlapping");
      return;
    }
  } else {
    if (!pcprogression(c, Relaxw::words, 35)) return;
    progkind(p, e, f, v);
    // In a progression, points and edges are tolerated as long as it also yields a face or a
    // volume; the region form above refuses them.
    if (f == 0 && v == 0) {
      inputerrtext(" error - illegal selection for equipotential relaxation");
      return;
    }
  }
  if (!readsweeps(c, " number of relaxation iterations:")) return;
  if (esm) {
    double a = 0.0, b = 0.0;
    if (!readrealval(" alpha:", a) || !readrealval(" beta:", b)) {
      c.status = 2;
      return;
    }
    pbset(Relaxw::alpha, a);
    pbset(Relaxw::beta, b);
  } else {
    // This function does not clear the record buffer itself, so words without an operand are set
    // explicitly. Otherwise the alpha and beta of an earlier "esm" could end up in this record.
    pbset(Relaxw::alpha, 0.0);
    pbset(Relaxw::beta, 0.0);
  }
  // The record is complete: the run's flags and the store.
  pbset(Relaxw::subtype, unifm ? relaxsub::unifm : (esm ? relaxsub::esm : relaxsub::equipot));
  // setrelaxflags takes both run flags at once, so each call passes the current value of the flag
  // it does not mean to change.
  if (unifm) setrelaxflags(genstate.esm, 1);
  if (esm) setrelaxflags(1, partflags.unifrelax);
  // -1 stands for "no region table". 0 cannot serve, because it is the offset of a table written
  // to an empty work array.
  pbset(Relaxw::joined, -1);
  // The bits are a snapshot taken when the command is read: "neu" records entered later are not
  // marked in this record.
  putlivebits();
  pbset(Relaxw::spare, 0);
  if (c.form == 0) {
    const hxint n = static_cast<hxint>(joined.size());
    if (n > 1) {
      // The table is appended at the end of the work array: one count word and six words per
      // region. With 19 words in use, three regions need 19 + 18 + 1 = 38, and the record keeps
      // offset 19.
      const hxint at = walen(wa::multiregion);
      waensuremin(wa::multiregion, at + 6 * n + 1);
      wasetint(wa::multiregion, boxlistcount(at), n);
      for (hxint b = 0; b < n; ++b)
        for (int w = 0; w < 6; ++w)
          wasetint(wa::multiregion, boxlistbox(at, b) + w, joined[static_cast<std::size_t>(b)][w]);
      pbset(Relaxw::joined, at);
    }
    // The first region also goes into the record's own region words, so a command with a single
    // region needs no table.
    pbsetregion(joined[0].data());
    pcrecord(Plist::relax, Relaxw::words);
  } else {
    pcrecordprog(Plist::relax, Relaxw::words);
  }
  c.status = 0;
}

// Works like pcrelax for one region or one progression, without joining. The live-bit words are
// cleared rather than filled, so these records mark no "neu" records, and the remaining parameter
// words are set one by one below.
void pcrelaxpar(Pcall& c) {
  c.status = 1;
  pbclear(Relaxw::livebits, Relaxw::livebits.n + Relaxw::livewords - 1);
  hxint p = 0, e = 0, f = 0, v = 0;
  if (c.form == 0) {
    if (!pcregion(c)) return;
    regiontype(idxtab.regin, p, e, f, v);
  } else {
    if (!pcprogression(c, Relaxw::words, 35)) return;
    progkind(p, e, f, v);
  }
  if (f == 0 && v == 0) {
    inputerrtext(" error - illegal selection for elliptic relaxation");
    return;
  }
  pbset(Relaxw::joined, -1);
  // From here on a failure leaves the status set by readsweeps (2, 3 or 4) instead of 1.
  if (!readsweeps(c, " number of iterations:")) return;
  pbset(Relaxw::subtype, relaxsub::tme);
  pbset(Relaxw::alpha, 0.0);
  pbset(Relaxw::beta, 0.0);
  pbset(Relaxw::spare, 0);
  if (c.form == 0)
    pcrecord(Plist::relax, Relaxw::words);
  else
    pcrecordprog(Plist::relax, Relaxw::words);
  c.status = 0;
}

void pctransfin(Pcall& c) {
  c.status = 1;
  // This command has no sweep parameters, so the words from the sweep count to the end of the
  // record are cleared; just the joined and subtype words are set afterwards.
  pbclear(Relaxw::sweeps, Relaxw::words);
  hxint p = 0, e = 0, f = 0, v = 0;
  if (c.form == 0) {
    if (!pcregion(c)) return;
    regiontype(idxtab.regin, p, e, f, v);
  } else {
    if (!pcprogression(c, Relaxw::words, 35)) return;
    progkind(p, e, f, v);
  }
  // Stricter than pcrelaxpar: a single point or edge in the selection is enough to refuse it, even
  // beside faces or volumes.
  if ((f == 0 && v == 0) || p != 0 || e != 0) {
    inputerrtext(" error - illegal selection for transfinite interpolation");
    return;
  }
  pbset(Relaxw::joined, -1);
  pbset(Relaxw::subtype, v != 0 ? relaxsub::tfvol : relaxsub::tfface);
  if (c.form == 0)
    pcrecord(Plist::relax, Relaxw::words);
  else
    pcrecordprog(Plist::relax, Relaxw::words);
  c.status = 0;
}

namespace {

// One record of its own command: the box in words 1-6 and the rest given.
void hyrrecord(Plist list, const hxint box[6], hxint n) {
  // The other words of the record must already be in the buffer, which is why hyredge and hyrface
  // set theirs before calling this.
  pbsetregion(box);
  precregion(Regform::box);
  precadd(list, n);
}

// An edge of ratio 1.0 along direction d (1 i, 2 j, 3 k).
void hyredge(hxint d, hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2) {
  const hxint box[6] = {i1, j1, k1, i2, j2, k2};
  pbset(Spacingw::value, 1.0);
  pbset(Spacingw::dir, d);
  pbset(Spacingw::kind, spacing::ratio);
  pbset(Spacingw::last, 0.0);
  hyrrecord(Plist::spacing, box, Spacingw::words);
}

void hyrface(const hxint box[6]) {
  // 1.0 marks a record made by "hyr"; the plain interpolation commands store 0.0 in the same word.
  pbset(Linw::hyr, 1.0);
  hyrrecord(Plist::lin, box, Linw::words);
}

}  // namespace

// Any word other than "hyr" makes one plain interpolation record from a region or a progression.
// "hyr" takes a single region and expands it at once into separate records: equal-ratio edges in
// the spacing list, then faces, and for a volume the volume itself, in the interpolation list.
void pchyr(Pcall& c) {
  c.status = 1;
  if (!wordis(c.word, "hyr")) {
    hxint p = 0, e = 0, f = 0, v = 0;
    if (c.form == 0) {
      if (!pcregion(c)) return;
      regiontype(idxtab.regin, p, e, f, v);
    } else {
      if (!pcprogression(c, Linw::words, 50)) return;
      progkind(p, e, f, v);
      // A progression may contain points next to larger regions; it is refused only when it
      // consists of nothing but points.
      if (e != 0 || f != 0 || v != 0) p = 0;
    }
    if (p != 0) {
      inputerrtext(" error - interpolation cannot be done on a node");
      return;
    }
    pbset(Linw::hyr, 0.0);
    if (c.form == 0)
      pcrecord(Plist::lin, Linw::words);
    else
      pcrecordprog(Plist::lin, Linw::words);
    c.status = 0;
    return;
  }
  if (!pcregion(c)) return;
  hxint p = 0, e = 0, f = 0, v = 0;
  const hxint* r = idxtab.regin;
  regiontype(r, p, e, f, v);
  if (p != 0) {
    inputerrtext(std::string(" error - illegal selection for the hyper ").append("region interpolation"));
    return;
  }
  const hxint i1 = r[0], j1 = r[1], k1 = r[2], i2 = r[3], j2 = r[4], k2 = r[5];
  // A volume gives 12 edge records, four along each direction, then its six faces and the volume:
  // 12 entries in the spacing list and 7 in the interpolation list. The first argument of hyredge
  // must be the direction in which the two corners differ.
  if (v != 0) {
    hyredge(3, i1, j1, k1, i1, j1, k2);
    hyredge(3, i1, j2, k1, i1, j2, k2);
    hyredge(2, i1, j1, k1, i1, j2, k1);
    hyredge(2, i1, j1, k2, i1, j2, k2);
    hyredge(3, i2, j1, k1, i2, j1, k2);
    hyredge(3, i2, j2, k1, i2, j2, k2);
    hyredge(2, i2, j1, k1, i2, j2, k1);
    hyredge(2, i2, j1, k2, i2, j2, k2);
    hyredge(1, i1, j1, k1, i2, j1, k1);
    hyredge(1, i1, j1, k2, i2, j1, k2);
    hyredge(1, i1, j2, k1, i2, j2, k1);
    hyredge(1, i1, j2, k2, i2, j2, k2);
    const hxint faces[6][6] = {{i1, j1, k1, i1, j2, k2}, {i2, j1, k1, i2, j2, k2},
                               {i1, j1, k1, i2, j1, k2}, {i1, j2, k1, i2, j2, k2},
                               {i1, j1, k1, i2, j2, k1}, {i1, j1, k2, i2, j2, k2}};
    for (const auto& fc : faces) hyrface(fc);
    const hxint vol[6] = {i1, j1, k1, i2, j2, k2};
    hyrface(vol);
  } else if (f != 0) {
    // The face's directions in the order i, j, k: first a, second b.
    int cdir = 0;
    for (int d = 0; d < 3; ++d)
      if (r[d] == r[d + 3]) cdir = d;
    // a and b are the two directions other than cdir: 1 and 2 for cdir 0, 0 and 2 for cdir 1, 0
    // and 1 for cdir 2.
    const int a = cdir == 0 ? 1 : 0, b = cdir == 2 ? 1 : 2;
    // Collapses the face to one of its edges by giving direction `at` a single value. For the face
    // 1 1 3 to 5 4 3, a is 0 and b is 1, so edge(b, a, r[a]) records 1 1 3 to 1 4 3 along
    // direction 2; the + 1 turns the index into hyredge's numbering from 1.
    auto edge = [&](int along, int at, hxint atval) {
      hxint lo[3] = {r[0], r[1], r[2]}, hi[3] = {r[3], r[4], r[5]};
      lo[at] = hi[at] = atval;
      hyredge(along + 1, lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
    };
    edge(b, a, r[a]);
    edge(b, a, r[a + 3]);
    edge(a, b, r[b]);
    edge(a, b, r[b + 3]);
    hyrface(r);
  }
  c.status = 0;
}

void pcquafe(Pcall& c) {
  c.status = 1;
  pbclear(Vorurw::mat, Vorurw::words);
  joined.clear();
  for (;;) {
    hxint st = 0;
    readregion(0, st);
    if (st != 0) return;
    hxint p = 0, e = 0, f = 0, v = 0;
    regiontype(idxtab.regin, p, e, f, v);
    if (f == 0) {
      inputerrtext(" error - illegal region selected");
      return;
    }
    if (!joinregion()) return;
    hxint iv = 0, kind = 0;
    double rv = 0.0;
    std::array<char, 24> text{};
    if (readnumword(" & or an option:", iv, rv, text, kind) != Status::ok) return;
    // Only a lone "&" continues the list; the blank in text[1] rules out longer words that begin
    // with it. Anything else is left unread for the option loop.
    if (kind != 3 || text[0] != '&' || text[1] != ' ') break;
    char word[8];
    if (readword(" & :", word) != Status::ok) return;
  }
  hxint ncurves = 0, mat = 0;
  // "mat" and ";" end the command, while "crv" returns for another option. In "crv 4 7 ; mat 3"
  // the first ";" closes only the curve list, and "mat 3" then ends the command without a further
  // ";".
  for (bool more = true; more;) {
    char word[8];
    if (readword(" option or ; :", word) != Status::ok) return;
    if (wordis(word, "crv")) {
      for (;;) {
        hxint iv = 0, kind = 0;
        double rv = 0.0;
        std::array<char, 24> text{};
        if (readnumword(" next curve number or ; :", iv, rv, text, kind) != Status::ok) return;
        if (kind != 2) break;
        hxint n = 0;
        if (!readintval(" next curve number or ; :", n)) return;
        // The record holds 20 curves; a 21st is refused rather than written
        // over the region-table word.
        if (ncurves >= Vorurw::maxcurves) {
          inputerrtext(" error - too many curves for one command");
          return;
        }
        pbset(Vorurw::curves + ncurves, n);
        // The count runs on over repeated "crv" options, so the limit of 20 applies to the whole
        // command.
        ++ncurves;
      }
      Status ps = Status::ok;
      if (!peekterm(" :", ps)) {
        if (ps == Status::ok) inputerrtext(" error - illegal option");
        return;
      }
      if (readword(" :", word) != Status::ok) return;
    } else if (wordis(word, "mat")) {
      if (!readintval(" material number:", mat)) return;
      more = false;
    } else if (wordis(word, ";")) {
      more = false;
    } else {
      inputerrtext(" error - illegal option");
      return;
    }
  }
  // The material is 0 when "mat" was not given.
  pbset(Vorurw::mat, mat);
  pbset(Vorurw::ncurves, ncurves);
  // Every command stores its region table, one region included, so that the
  // step that reads the table through its word (Vorurw::table) always finds
  // this command's.
  const hxint n = static_cast<hxint>(joined.size());
  const hxint at = walen(wa::multiregion);
  waensuremin(wa::multiregion, at + 6 * n + 1);
  wasetint(wa::multiregion, boxlistcount(at), n);
  for (hxint b = 0; b < n; ++b)
    for (int w = 0; w < 6; ++w)
      wasetint(wa::multiregion, boxlistbox(at, b) + w, joined[static_cast<std::size_t>(b)][w]);
  pbset(Vorurw::table, at);
  // joined[0] always exists here, because the region loop can be left normally only after a region
  // has joined the list.
  for (int w = 0; w < 6; ++w) pbset(Regionw::lo + w, joined[0][w]);
  pcrecord(Plist::vorur, Vorurw::words);
  c.status = 0;
}

}  // namespace hx
