// The pass after the terminate section of an IGES file: see igespostproc.h.
#include "geometry/iges/igespostproc.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "core/settings.h"
#include "core/textfmt.h"
#include "geometry/iges/igescrveval.h"
#include "geometry/iges/igescrvprep.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igesparrec.h"
#include "geometry/iges/igessrffind.h"
#include "input/message.h"

namespace hx {

namespace {

// Finishes the parameter records of one IGES file once all are stored: pointers read as D sequence
// numbers become entity numbers, entities with unusable references are dropped, transformation
// chains are folded into the placed records, and derived words and kind numbers are filled in. The
// steps run in that order because each reads what the one before left behind. They pass their
// results through the parameter store and the directory rather than through arguments. The
// sequence look-up is shared too, and must be reset to the file's entry range before a pointer is
// converted. A failure sets readfail and ends the pass with a failed status; a dropped entity only
// brings a warning.
Igesdirstate& st() { return geometry::igesdirstate; }
hxint& counter(Igeskind k) { return st().kindcnt[static_cast<int>(k)]; }

// Type 0 stands both for an index outside the directory and for a dropped entity, so pointers of 0
// or -1 can be tested without a range check first.
hxint etype(hxint e) { return e >= 1 && e <= igesdircount() ? igesdirget(e, igesdw::type) : 0; }
bool valid(hxint e) { return etype(e) != 0; }


// The records whose P[2..13] are the entity's placement (the others keep
// data there).
bool placed(hxint t) {
  switch (t) {
    case 100: case 102: case 104: case 106: case 108: case 110: case 112: case 114: case 116: case 118:
    case 120: case 122: case 126: case 128: case 140: case 142: case 144: case 308: case 408:
      return true;
    default:
      return false;
  }
}

// A run of n words from P[k] of a record, held to the record.
hxint runlen(hxint off, hxint k, hxint n) {
  // The last word that may be touched is P[length - 2]. With length 20 and k = 15, a count of 50
  // is cut to 4, giving P[15..18]. A negative count, or a dropped record with length 0, gives an
  // empty run.
  return std::clamp<hxint>(n, 0, std::max<hxint>(igesparint(off, igespw::length) - 1 - k, 0));
}

// The entries of the file by their D sequence numbers, for the look-ups
// that the sequence does not give at once.
struct Seqmap {
  hxint first = 0, count = 0;
  std::unordered_map<hxint, hxint> highest;  // sequence number -> highest index with it
  bool built = false;

  void reset(hxint f, hxint n) {
    first = f;
    count = n;
    highest.clear();
    built = false;
  }

  hxint seqof(hxint i) { return igesdirget(first + i - 1, igesdw::seq); }
  // The index n of the entry with sequence number a, walking down from
  // min(a div 2 + 1, count); 0 when there is none.
  hxint find(hxint a) {
    // An entry takes two directory lines, so sequence numbers normally run 1, 3, 5 and so on: a =
    // 7 gives 7 / 2 + 1 = 4, the fourth entry. The look-ups below serve only files that are
    // numbered otherwise.
    const hxint start = std::min(a / 2 + 1, count);
    if (start >= 1 && seqof(start) == a) return start;
    if (!built) {
      // Built on the first miss and kept until reset. Going upwards lets a repeated sequence
      // number end with its highest index.
      for (hxint i = 1; i <= count; ++i) highest[seqof(i)] = i;
      built = true;
    }
    const auto it = highest.find(a);
    if (it == highest.end()) return 0;
    // A highest index at or below start is what the downward walk would meet first. One above
    // start does not rule out a lower duplicate: with start 4 and the number at entries 3 and 9,
    // the walk returns 3; with entry 9 alone the result is 0.
    if (it->second <= start) return it->second;
    for (hxint i = start; i >= 1; --i)
      if (seqof(i) == a) return i;
    return 0;
  }
};
Seqmap seqmap;

// Zero and negative words mean no pointer and stay as they are. The index found is relative to the
// file, so with first = 101 the fourth entry becomes entity 104. With mark set the target counts
// as part of another entity; igesplanesload keeps that word as owned, and igesplnsd then makes no
// surface of its own for such a plane.
Status de2ent(hxint& word, bool mark) {
  const hxint a = word;
  if (a <= 0) return Status::ok;
  const hxint n = seqmap.find(a);
  if (n == 0) {
    putmsgtext(" IGES Directory Entry sequence number " + fmti(a, 5) + " not found");
    word = 0;
    st().readfail = 1;
    inputerr(1);
    return Status::failed;
  }
  word = n + seqmap.first - 1;
  if (mark) igesdirset(word, igesdw::referenced, 1);
  return Status::ok;
}

// P[k .. k + n - 1] of a record converted.
void convert(hxint off, hxint k, hxint n, bool mark) {
  // Each word may be converted only once, since an entity number converted again would be looked
  // up as a sequence number. The status is dropped here so that the remaining pointers are still
  // converted and reported; pointers() tests readfail at its end.
  for (hxint j = k; j < k + runlen(off, k, n); ++j) {
    hxint w = igesparint(off, j);
    (void)de2ent(w, mark);
    igesparsetint(off, j, w);
  }
}

// Step 1: every pointer of the file's records an entity number.
Status pointers(hxint first, hxint count) {
  for (hxint e = first; e < first + count; ++e) {
    const hxint t = etype(e);
    if (t == 0) continue;
    hxint x = igesdirget(e, igesdw::xform);
    (void)de2ent(x, false);
    igesdirset(e, igesdw::xform, x);
    const hxint off = igesrecof(e);
    if (off < 0) continue;
    switch (t) {
      case 102: convert(off, 15, igesparint(off, 14), true); break;
      case 108: convert(off, 18, 1, true); break;
      case 118: case 120: convert(off, 14, 2, true); break;
      case 122: convert(off, 14, 1, true); break;
      case 136: {
        // The nodes stay D sequence numbers; the associativities and
        // properties become entities.
        const hxint n = std::max<hxint>(igesparint(off, 2), 0);
        // The two counts follow the n nodes, and their pointers follow the counts: with n = 8 they
        // are P[13] and P[14], and the pointers start at P[15]. Negative counts are taken as 0 so
        // that they cannot shorten the other run.
        const hxint na = std::max<hxint>(igesparint(off, n + 5), 0), np = std::max<hxint>(igesparint(off, n + 6), 0);
        convert(off, n + 7, satadd(na, np), true);
        break;
      }
      case 140: convert(off, 18, 1, true); break;
      case 142: convert(off, 15, 3, true); break;
      case 144:
        // Only the base surface is marked as referenced; the outer boundary at P[17] and the inner
        // ones from P[23] are converted without a mark.
        convert(off, 14, 1, true);
        convert(off, 17, 1, false);
        convert(off, 23, igesparint(off, 16), false);
        break;
      case 308: convert(off, 17, igesparint(off, 16), false); break;
      case 402: {
        const hxint f = igesdirget(e, igesdw::form);
        if (f == 1 || f == 7 || f == 14 || f == 15) convert(off, 3, igesparint(off, 2), false);
        break;
      }
      case 408: convert(off, 14, 1, false); break;
      case 418: {
        convert(off, 3, 1, false);
        const hxint n = runlen(off, 4, igesparint(off, 1));
        convert(off, 4, n, false);
        // Null, negative and unresolved pointers all end as -1 here, the max first bringing
        // negatives to 0.
        for (hxint j = 4; j < 4 + n; ++j) igesparsetint(off, j, igesnegpointer(std::max<hxint>(igesparint(off, j), 0)));
        break;
      }
      default: break;
    }
  }
  // Tested once after all entities, so one run reports every pointer that was not found.
  return st().readfail != 0 ? Status::failed : Status::ok;
}

// Step 2: the dropping passes.
struct Validator {
  hxint first, count;

  void drop(hxint e) {
    // Length 0 empties every later run over the record and type 0 makes valid() false, so entities
    // that still name this one are caught by the validity tests.
    const hxint off = igesrecof(e);
    if (off >= 0) igesparsetint(off, igespw::length, 0);
    igesdirset(e, igesdw::type, 0);
  }
  void warn(std::string_view text, hxint e) { putmsgtext(std::string(text) + fmti(e - first + 1, 6)); }
  void unref(hxint e) {
    if (valid(e)) igesdirset(e, igesdw::referenced, 0);
  }
  // P[k .. k + n - 1] naming e become -1.
  void unname(hxint off, hxint k, hxint n, hxint e) {
    for (hxint j = k; j < k + runlen(off, k, n); ++j)
      if (igesparint(off, j) == e) igesparsetint(off, j, -1);
  }
  // The kind numbers after a dropped one of its kind move down by one.
  void renumber(hxint dropped, bool curves) {
    // Keeps the numbers of a kind without gaps: when curve 3 of 5 goes, 4 and 5 become 3 and 4,
    // and the caller lowers the counter to match. The dropped entity must still have its record,
    // as its own number is read from there.
    for (hxint e = first; e < first + count; ++e) {
      const hxint t = etype(e), off = igesrecof(e);
      if (off < 0 || e == dropped) continue;
      const bool same = curves ? igescurvetype(t, igesdirget(e, igesdw::form)) : igesothertype(t);
      if (same && igesparint(off, igespw::kindnum) > igesparint(igesrecof(dropped), igespw::kindnum))
        igesparsetint(off, igespw::kindnum, igesparint(off, igespw::kindnum) - 1);
    }
  }
  void dropcurve(hxint e) {
    renumber(e, true);
    --counter(Igeskind::curve);
    // References become -1 instead of being closed up here; the next pass removes such members
    // from composites and judges the surfaces that have lost a curve.
    for (hxint r = first; r < first + count; ++r) {
      const hxint off = igesrecof(r);
      if (off < 0) continue;
      switch (etype(r)) {
        case 102: unname(off, 15, igesparint(off, 14), e); break;
        case 118: case 120: unname(off, 14, 2, e); break;
        case 122: unname(off, 14, 1, e); break;
        case 142: unname(off, 16, 2, e); break;
        case 144:
          unname(off, 17, 1, e);
          unname(off, 23, igesparint(off, 16), e);
          break;
        default: break;
      }
    }
    warn(" warning - illegal IGES composite curve, DE", e);
    drop(e);
  }
  void dropsurface(hxint e, std::string_view text) {
    renumber(e, false);
    --counter(Igeskind::surf);
    warn(text, e);
    drop(e);
  }

  // One pass: whether anything dropped.
  bool pass() {
    // A drop can invalidate an entity already checked in this pass, such as a surface at entry 3
    // on a curve at entry 9, so the caller repeats until nothing drops. This ends because each
    // true result has set at least one type to 0, and no type is restored.
    bool dropped = false;
    for (hxint e = first; e < first + count; ++e) {
      const hxint t = etype(e), off = igesrecof(e);
      if (t == 0 || off < 0) continue;
      const auto P = [&](hxint k) { return igesparint(off, k); };
      switch (t) {
        case 102: {
          const hxint m = runlen(off, 15, P(14));
          hxint kept = 0;
          for (hxint j = 0; j < m; ++j) {
            const hxint w = P(15 + j);
            // Closes the list up in place: kept never passes j, so no unread member is
            // overwritten. Members 5, 0, 9 become 5, 9 with a count of 2.
            if (valid(w)) igesparsetint(off, 15 + kept++, w);
          }
          igesparsetint(off, 14, kept);
          if (kept == 0) {
            dropcurve(e);
            dropped = true;
          }
          break;
        }
        case 118: case 120: case 122: {
          // A directrix is evaluated: it must be a curve.
          const bool ok = t == 122 ? valid(P(14)) && igescurvetype(etype(P(14)), igesdirget(P(14), igesdw::form))
                                   : valid(P(14)) && valid(P(15));
          if (ok) break;
          dropsurface(e, t == 118   ? " warning - illegal IGES ruled surface DE"
                         : t == 120 ? " warning - illegal IGES surface of revolution DE"
                                    : " warning - illegal IGES tabulated surface DE");
          dropped = true;
          break;
        }
        case 140:
          if (valid(P(18))) break;
          warn(" warning - illegal IGES offset surface DE", e);
          drop(e);
          dropped = true;
          break;
        case 142: {
          bool bad = false;
          if (!valid(P(15))) {
            // Without its surface the record goes, and the curve at P[17] is released from its
            // referenced mark. If the surface is there, one valid curve of the two is enough.
            unref(P(17));
            bad = true;
          } else if (!valid(P(16)) && !valid(P(17))) {
            bad = true;
          }
          if (!bad) break;
          warn(" warning - illegal IGES curve on a parametric surface, DE", e);
          drop(e);
          dropped = true;
          break;
        }
        case 144: {
          const hxint ni = runlen(off, 23, P(16));
          bool ok = valid(P(14)) && valid(P(17));
          for (hxint j = 0; ok && P(16) >= 1 && j < ni; ++j) ok = valid(P(23 + j));
          if (ok) break;
          // The base surface loses its referenced mark, so it can stand as a surface of its own
          // once the trimmed entity is gone.
          unref(P(14));
          // The model-space curves of the boundaries that stay.
          const auto boundary = [&](hxint b) {
            const hxint boff = igesrecof(b);
            if (boff >= 0 && etype(b) == 142) unref(igesparint(boff, 17));
          };
          boundary(P(17));
          for (hxint j = 0; j < ni; ++j) boundary(P(23 + j));
          warn(" warning - illegal IGES trimmed parametric surface entity, DE", e);
          drop(e);
          dropped = true;
          break;
        }
        case 402: {
          const hxint f = igesdirget(e, igesdw::form);
          if (f != 1 && f != 7 && f != 14 && f != 15) break;
          const hxint n = runlen(off, 3, P(2));
          bool ok = true;
          for (hxint j = 0; ok && j < n; ++j) ok = valid(P(3 + j));
          if (ok) break;
          warn(" warning - illegal IGES group associativityentity, DE", e);
          drop(e);
          dropped = true;
          break;
        }
        default: break;
      }
    }
    return dropped;
  }
};

bool feknown(hxint topo) {
  switch (topo) {
    case 1: case 2: case 3: case 5: case 6: case 12: case 13: case 14: case 15: case 17: case 18: case 27:
    case 29: case 31: case 32: case 33: case 35:
      return true;
    default:
      return false;
  }
}

// Step 3: each placed entity's matrix followed by its chain of
// transformation entities; a chain longer than the entities is a loop.
Status chains(hxint first, hxint count) {
  // Type 124 is not among the placed types, so the transformation records themselves are never
  // rewritten. Several entities can therefore share a chain, in whatever order they come, without
  // a matrix being applied twice.
  for (hxint e = first; e < first + count; ++e) {
    const hxint off = igesrecof(e);
    if (off < 0 || !placed(etype(e))) continue;
    std::array<double, 12> m{};
    for (hxint k = 0; k < 12; ++k) m[static_cast<std::size_t>(k)] = igesparreal(off, igespw::matrix + k);
    hxint t = igesdirget(e, igesdw::xform), steps = 0;
    // A null pointer has type 0 and ends the chain, as does any entity that is not a
    // transformation.
    while (etype(t) == 124 && igesrecof(t) >= 0) {
      if (++steps > igesdircount()) {
        putmsgtext(" error - IGES transformation matrices that refer to each other in a loop, DE" +
                   fmti(e - first + 1, 6));
        st().readfail = 1;
        return Status::failed;
      }
      std::array<double, 12> x{};
      const hxint toff = igesrecof(t);
      for (hxint k = 0; k < 12; ++k) x[static_cast<std::size_t>(k)] = igesparreal(toff, igespw::matrix + k);
      igesxfcompose(m, x);
      t = igesdirget(t, igesdw::xform);
    }
    for (hxint k = 0; k < 12; ++k) igesparsetreal(off, igespw::matrix + k, m[static_cast<std::size_t>(k)]);
  }
  return Status::ok;
}

// Step 4: the derived words of composite curves and surfaces of revolution.
Status derived(hxint first, hxint count) {
  for (hxint e = first; e < first + count; ++e) {
    const hxint off = igesrecof(e), t = etype(e);
    if (off < 0) continue;
    if (t == 102) {
      const hxint m0 = runlen(off, 15, igesparint(off, 14));
      hxint m = 0;
      for (hxint j = 0; j < m0; ++j) {
        const hxint w = igesparint(off, 15 + j), wt = etype(w);
        // Points (116) and connect points (132) have no length along the curve and are taken out
        // before the lengths are stored.
        if (wt != 116 && wt != 132) igesparsetint(off, 15 + m++, w);
      }
      igesparsetint(off, 14, m);
      // The lengths start at the first even index past the members: for m = 3 the members fill
      // P[15..17] and the lengths P[18..20]; for m = 4 the members end at P[18] and the lengths
      // start at P[20].
      const hxint at = 2 * (m / 2) + 16;
      for (hxint j = 0; j < m; ++j) {
        const hxint w = igesparint(off, 15 + j), wt = etype(w), woff = igesrecof(w);
        // A member of type 106 is tested as form 11 whatever form its directory entry has. A
        // member that is no curve fails the whole file, not just this composite.
        if (!igescurvetype(wt, wt == 106 ? 11 : 0) || woff < 0) {
          putmsgtext(" error - IGES composite curve with illegal entity type " + fmti(wt, 4));
          st().readfail = 1;
          return Status::failed;
        }
        double len = 0.0;
        igesmemberlen(woff, wt, len);
        igesparsetreal(off, at + j, len);
      }
    }
  }
  // The surfaces on curves, once every composite has its lengths.
  for (hxint e = first; e < first + count; ++e) {
    const hxint off = igesrecof(e), t = etype(e);
    if (off < 0) continue;
    if (t == 122) {
      double p[3] = {};
      // The point is zeroed again on failure because the evaluation may have filled part of it;
      // P[19..21] is then a plain copy of P[16..18]. Otherwise an end point (1, 2, 8) and a
      // directrix point (1, 2, 3) at parameter 0 give the vector (0, 0, 5).
      if (igescurvent(igesparint(off, 14)) == 0 || igescurveval(0, 0.0, p[0], p[1], p[2]) != Status::ok)
        p[0] = p[1] = p[2] = 0.0;
      for (hxint k = 0; k < 3; ++k) igesparsetreal(off, 19 + k, igesparreal(off, 16 + k) - p[k]);
    } else if (t == 120) {
      const hxint line = igesparint(off, 14), loff = igesrecof(line);
      // With an axis that is not a line entity, P[18..23] are left as they were.
      if (etype(line) != 110 || loff < 0) continue;
      std::array<double, 6> axis{};
      igesrevaxis(loff, axis);
      for (hxint k = 0; k < 6; ++k) igesparsetreal(off, 18 + k, axis[static_cast<std::size_t>(k)]);
    }
  }
  return Status::ok;
}

// The pointer table kind a base surface type gives, with its counter; none
// for a base that no table takes.
bool surfacekind(hxint t, Igeskind& k) {
  if (t == 128) k = Igeskind::nurbs;
  else if (t == 108) k = Igeskind::plane;
  else if (igesothertype(t)) k = Igeskind::surf;
  else return false;
  return true;
}

// The range of base b of type bt into P[at .. at + 3] of a record; the
// kind number, or 0 for a base that no pointer table takes.
hxint baserange(hxint off, hxint at, hxint b, hxint bt) {
  Igeskind k{};
  // Returns before any range word is written and before a number is taken from a counter.
  if (!surfacekind(bt, k)) return 0;
  std::array<double, 4> r{};
  if (bt == 108 || !igesbaserange(b, r)) igeszero4(r);
  for (hxint j = 0; j < 4; ++j) igesparsetreal(off, at + j, r[static_cast<std::size_t>(j)]);
  return igeskindnext(k);
}

// Steps 5 and 6: offset surfaces, then trimmed ones, numbered by the
// table their base surface takes them into (none: no number).
void surfacekinds(hxint first, hxint count) {
  // Offsets come first because the second loop reads the base type that this one leaves at P[19].
  for (hxint e = first; e < first + count; ++e) {
    const hxint off = igesrecof(e);
    if (off < 0 || etype(e) != 140) continue;
    const hxint b = igesparint(off, 18), bt = etype(b);
    igesparsetint(off, 19, bt);
    igesparsetint(off, igespw::kindnum, baserange(off, 22, b, bt));
  }
  // With this setting not 0, trimmed surfaces get neither a base type, a range nor a kind number
  // here.
  if (parmget(parm::igestrim) != 0) return;
  for (hxint e = first; e < first + count; ++e) {
    const hxint off = igesrecof(e);
    if (off < 0 || etype(e) != 144) continue;
    hxint b = igesparint(off, 14), bt = etype(b);
    igesparsetint(off, 22, bt);
    // A trimmed offset surface is numbered by the surface under the offset: for 144 on 140 on 128,
    // P[22] keeps 140, while the range and the number come from the NURBS surface.
    if (bt == 140) {
      const hxint boff = igesrecof(b);
      b = boff >= 0 ? igesparint(boff, 18) : 0;
      bt = boff >= 0 ? igesparint(boff, 19) : 0;
    }
    igesparsetint(off, igespw::kindnum, baserange(off, 18, b, bt));
  }
}

}  // namespace

Status igesde2ent(hxint& word, bool mark, hxint first, hxint count) {
  // Points the shared look-up at the caller's range and discards its map, so a call that misses
  // the direct guess builds the map anew.
  seqmap.reset(first, count);
  return de2ent(word, mark);
}

// Applies the line's own placement, held as three rows of four words with the translation last, to
// its end points at P[14..16] and P[17..19]. The output is the direction, not normalised, then the
// start point: a line from (0, 0, 0) to (0, 0, 2) moved by (1, 0, 0) gives 0, 0, 2, 1, 0, 0.
void igesrevaxis(hxint lineoff, std::span<double, 6> out) {
  double p[2][3];
  for (int i = 0; i < 2; ++i)
    for (int c = 0; c < 3; ++c) {
      double v = igesparreal(lineoff, igespw::matrix + 4 * c + 3);
      for (int j = 0; j < 3; ++j) v += igesparreal(lineoff, igespw::matrix + 4 * c + j) * igesparreal(lineoff, 14 + 3 * i + j);
      p[i][c] = v;
    }
  for (int c = 0; c < 3; ++c) {
    out[static_cast<std::size_t>(c)] = p[1][c] - p[0][c];
    out[static_cast<std::size_t>(3 + c)] = p[0][c];
  }
}

void igeszero4(std::span<double, 4> range) { std::fill(range.begin(), range.end(), 0.0); }

Status igespostproc(hxint first, hxint count) {
  seqmap.reset(first, count);
  // Stops before validation, since pointers that were not found are now 0 and their owners would
  // be dropped as illegal entities.
  if (pointers(first, count) != Status::ok) return Status::failed;
  Validator v{first, count};
  while (v.pass()) {
  }
  for (hxint e = first; e < first + count; ++e) {
    const hxint off = igesrecof(e);
    if (etype(e) == 136 && off >= 0 && !feknown(igesparint(off, 1))) v.drop(e);
  }
  // Chains must be folded first: igesrevaxis uses the line's matrix words as the line's full
  // placement. The kind numbers come last, when the drops have settled the counters.
  if (chains(first, count) != Status::ok || derived(first, count) != Status::ok) return Status::failed;
  surfacekinds(first, count);
  return Status::ok;
}

}  // namespace hx
