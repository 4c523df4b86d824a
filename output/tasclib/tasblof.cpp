// The block-off of TASCLIB: see tasblof.h.
#include "output/tasclib/tasblof.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/textfmt.h"
#include "output/deckints.h"
#include "output/tasclib/tasinit.h"
#include "output/tasclib/taspad.h"
#include "output/tasclib/tasrecords.h"
#include "output/tasclib/tasstate.h"
#include "output/tasclib/tastext.h"
#include "output/tasclib/taswork.h"

namespace hx {

// Inverts the one-based node numbering in which i runs fastest, then j, then k. In a box of 4 by 3
// by 2 nodes from (1,1,1), node 18 gives k = 1 + 17/12 = 2, remainder 5, j = 1 + 5/4 = 2 and i = 1
// + 5%4 = 2. The upper k bound has no part in the result.
void NODIJK(hxint& i, hxint& j, hxint& k, hxint node, hxint i1, hxint i2, hxint j1, hxint j2, hxint k1, hxint k2) {
  (void)k2;
  const hxint ni = i2 - i1 + 1, nj = j2 - j1 + 1;
  k = k1 + (node - 1) / (ni * nj);
  const hxint r = (node - 1) % (ni * nj);
  j = j1 + r / ni;
  i = i1 + r % ni;
}

// Equal bounds shrink to one number and a blank name drops the suffix: i 2 to 4, j 1, k 3 to 5 of
// A reads [2:4,1,3:5]:A.
std::string tasrangetext(std::string_view name, hxint i1, hxint i2, hxint j1, hxint j2, hxint k1, hxint k2) {
  auto range = [](hxint a, hxint b) { return a == b ? tasitoa(a) : tasitoa(a) + ":" + tasitoa(b); };
  std::string t = "[" + range(i1, i2) + "," + range(j1, j2) + "," + range(k1, k2) + "]";
  const std::string n = trimtext(name);
  if (!n.empty()) t += ":" + n;
  return t;
}

namespace {

// An object of the file: its label, subgrid name (blank in the whole-grid
// form), dimensions and map, and its boxes' first entry and count.
struct Boobject {
  std::string label, name;
  hxint dims[3] = {0, 0, 0};
  // Three groups of five words, one per axis of the whole grid: the first is a dimension, the
  // other four an offset and the factors of the subgrid's i, j and k.
  std::array<hxint, 15> map{};
  // first counts from zero in boxes, not words: box e starts at word 3 * e of the list.
  hxint first = 0, count = 0;
};

std::string nospace(hxint words) { return "Could not allocate an additional " + tasitoa(words) + " words."; }

// Cuts as well as fills: a label longer than w loses its tail, so the columns after it stay in
// place.
std::string pad(std::string s, std::size_t w) {
  s.resize(w, ' ');
  return s;
}

// Collects the boxes of one call and writes the BCF file when the block-off is complete: at once
// for the whole grid, but only at the call for the last outstanding subgrid otherwise. Until then
// the boxes wait in named work arrays and db.nbo.
hxint twblof(Tasdb& db, std::span<const hxint> flags, hxint nsub) {
  if (!tasstate(db, "INIT")) return 30501;
  if (!tasstate(db, "DIMS")) {
    taspending(db, {"Grid dimension information incomplete.",
                    "TWGDIM must be called once for each subgrid before TWBLOF can be called."});
    return 30504;
  }
  const hxint nreg = tasnreg(db);
  std::array<hxint, 15> g{};
  if (GRDREG(db, "", 1, g) != 0 || g[0] == 0 || g[5] == 0 || g[10] == 0) {
    taspending(db, {"Cannot retrieve grid dimensions.", "Ensure that TWGDIM is called before TWBLOF."});
    return 30500;
  }
  if (g[10] == 1) {
    taspending(db, {"Cannot write block-off for a 2-D problem."});
    return 30505;
  }
  if (nsub < 0 || nsub > nreg) {
    taspending(db, {"Input error: bad subgrid index " + tasitoa(nsub) + ".", "Must lie between 0 and " + tasitoa(nreg)});
    return 30505;
  }
  // A grid of one subgrid takes the whole-grid form even when nsub is 1.
  const bool persub = nreg > 1 && nsub > 0;
  hxint id = g[0], jd = g[5], kd = g[10];
  std::string subname;
  std::array<hxint, 15> w{};
  hxint ng = 0;
  if (persub) {
    if (tasregname(db, nsub, subname) != 0) {
      taspending(db, {"Unable to get label of subgrid number " + tasitoa(nsub) + "."});
      return 30500;
    }
    if (GRDREG(db, subname, 1, w) != 0) {
      taspending(db, {"Cannot retrieve dimensions of subgrid " + trimtext(subname) + ".",
                      "Ensure that TWGDIM is called before TWBLOF."});
      return 30500;
    }
    id = w[0], jd = w[5], kd = w[10];
    // Bookkeeping kept between calls: word 0 counts the subgrids done, words 1 to nreg hold each
    // one's first box, the next nreg words its box count. A first box of -1 marks a subgrid not
    // yet given, which is how a second call for it is refused.
    Tasarray a;
    a.name = "_BLOCK_OFF_NG";
    if (tasinquire(db, 1, a) == 0) {
      if (!tasfind(db, "_BLOCK_OFF_NG", true, a) || a.d[0] != 2 * nreg + 1 || a.d[1] != 1 || a.d[2] != 1 ||
          a.d[3] != 1 || a.d[4] != 1) {
        taspending(db, {"Bad integer workspace dimensions."});
        return 30500;
      }
      ng = a.pos;
    } else {
      if (tasalloc(db, ng, 2 * nreg + 1, 1, 1, 1, 1, "_BLOCK_OFF_NG", -2) != 0) {
        taspending(db, {"Not enough INTEGER workspace.", nospace(2 * nreg + 1)});
        return 30506;
      }
      db.i(ng) = 0;
      for (hxint n = 1; n <= nreg; ++n) db.i(ng + n) = -1;
    }
    if (db.i(ng + nsub) != -1) {
      taspending(db, {"Block-off is already defined on subgrid #" + tasitoa(nsub)});
      return 30507;
    }
  }
  const hxint total = id * jd * kd;
  hxint copy = 0;
  if (tasalloc(db, copy, id, jd, kd, 1, 1, "_BLOCK_OFF_COPY", -2) != 0) {
    taspending(db, {"Not enough INTEGER workspace.", nospace(total)});
    return 30506;
  }
  for (hxint m = 1; m <= total; ++m) {
    // Flags missing at the end of a short span count as 0, not blocked.
    const hxint v = m <= static_cast<hxint>(flags.size()) ? flags[static_cast<std::size_t>(m - 1)] : 0;
    if (v != 0 && v != 1) {
      hxint i = 0, j = 0, k = 0;
      NODIJK(i, j, k, m, 1, id, 1, jd, 1, kd);
      taspending(db, {"Input error: bad IBO value at " + tasrangetext(persub ? subname : "", i, i, j, j, k, k),
                      "Value must be either 0 or 1.  Value given was " + tasitoa(v)});
      return 30505;
    }
    // The box search works on this copy, with 1 for blocked and -1 for open, so the caller's flags
    // stay untouched.
    db.i(copy + m - 1) = v == 1 ? 1 : -1;
  }
  hxint list = 0, cap = 0;
  Tasarray b;
  auto grow = [&]() {
    // Grows by a fifth but by at least ten boxes: 100 becomes 120, then 144, then 173.
    const hxint newcap = std::max<hxint>(static_cast<hxint>(std::lround(1.2 * static_cast<double>(cap))), cap + 10);
    if (tasgrow(db, list, 3, newcap, 1, 1, 1, "_BLOCK_OFF", -2) != 0) {
      taspending(db, {"Not enough INTEGER workspace.", nospace(3 * newcap)});
      return false;
    }
    cap = newcap;
    return true;
  };
  if (!tasfind(db, "_BLOCK_OFF", true, b)) {
    db.nbo = 0;
    if (tasalloc(db, list, 3, 100, 1, 1, 1, "_BLOCK_OFF", -2) != 0) {
      taspending(db, {"Not enough INTEGER workspace.", nospace(300)});
      return 30506;
    }
    cap = 100;
  } else {
    list = b.pos;
    cap = b.d[1];
    // A list filled exactly by earlier subgrids is grown first, so the search starts with room for
    // at least one box.
    if (db.nbo >= cap && !grow()) return 30506;
  }
  hxint added = 0;
  for (int growths = 0;; ++growths) {
    // The ranges end one short of the node dimensions because a flag stands for the cell at its
    // first corner: 5 by 4 by 3 nodes hold 4 by 3 by 2 cells. A non-zero result is taken as lack
    // of room, and the search is repeated from the same first box with a longer list.
    if (FEASMB(db, list + 3 * db.nbo, added, cap - db.nbo, copy, 1, id - 1, 1, jd - 1, 1, kd - 1, id, jd) == 0) break;
    if (growths >= 100 || !grow()) return 30506;
  }
  (void)tasfree(db, "_BLOCK_OFF_COPY", 0);
  std::vector<Boobject> objects;
  if (persub) {
    db.i(ng + nsub) = db.nbo;
    db.i(ng + nreg + nsub) = added;
    ++db.i(ng);
    // db.nbo moves on only while subgrids are outstanding. With 2, 0 and 3 boxes in turn, the
    // first boxes are 0, 2 and 2. Each subgrid has its own entry, so the calls may come in any
    // order.
    if (db.i(ng) < nreg) {
      db.nbo += added;
      return 0;
    }
    // Objects follow subgrid order, whatever the order of the calls.
    for (hxint n = 1; n <= nreg; ++n) {
      Boobject o;
      if (tasregname(db, n, o.name) != 0 || GRDREG(db, o.name, 1, o.map) != 0) {
        taspending(db, {"Cannot retrieve dimensions of subgrid " + trimtext(o.name) + ".",
                        "Ensure that TWGDIM is called before TWBLOF."});
        return 30500;
      }
      o.label = trimtext(o.name) + "_OBJ";
      o.dims[0] = o.map[0], o.dims[1] = o.map[5], o.dims[2] = o.map[10];
      o.first = db.i(ng + n);
      o.count = db.i(ng + nreg + n);
      objects.push_back(o);
    }
  } else {
    Boobject o;
    o.label = "BLOCK_OFF";
    o.dims[0] = id, o.dims[1] = jd, o.dims[2] = kd;
    o.first = db.nbo;
    o.count = added;
    objects.push_back(o);
  }
  // The embedded block-off: the padding cells of a grid of subgrids.
  std::vector<std::array<hxint, 2>> embedded;
  Tasarray pad3;
  if (nreg > 1 && tasfind(db, "IJSTFE", true, pad3))
    for (hxint r = 0; r < pad3.d[1]; ++r)
      if (db.i(pad3.pos + 3 * r) == 1) embedded.push_back({db.i(pad3.pos + 3 * r + 1), db.i(pad3.pos + 3 * r + 2)});
  std::string fname;
  if (const hxint st = tasfileopen(db, "BCF", db.bcf, fname); st != 0) {
    if (st == 1) {
      taspending(db, {"Unable to find information for BCF file."});
      return 30502;
    }
    taspending(db, {"Unable to write block-off information to file.", "Could not open file: " + fname});
    return 30503;
  }
  filemsg("W", "BCF", fname);
  Outfile& f = db.bcf.out;
  f.line("BOB3D_BCF");
  f.line("0");
  hxint withboxes = 0, boxes = 0;
  // Objects without boxes are left out here and in both record loops below, so the counts in the
  // headers match what follows them.
  for (const Boobject& o : objects)
    if (o.count > 0) {
      ++withboxes;
      boxes += o.count;
    }
  auto entry = [&](hxint e, int w) { return db.i(list + 3 * e + w); };
  // A number of five columns of the records.
  auto i5 = [](hxint v, const char* field) { return deckfmti(v, 5, field, "the block-off records"); };
  const std::string reals15 = "  0.0000000E+00   0.0000000E+00   0.0000000E+00   0.0000000E+00   0.0000000E+00 ";
  if (withboxes > 0) {
    f.line("$$$BRS");
    f.line(persub ? "$$$BOZ" : "$$$BOY");
    f.line(i5(withboxes, "the object count"));
    for (const Boobject& o : objects) {
      if (o.count == 0) continue;
      f.line(pad(o.label, 40) + " " + fmti(1, 5));
      f.line(reals15);
      if (persub) f.line(pad(o.name, 40));
      f.line(i5(o.count, "the box count"));
      for (hxint e = o.first; e < o.first + o.count; ++e) {
        hxint a[3], z[3];
        NODIJK(a[0], a[1], a[2], entry(e, 1), 1, o.dims[0], 1, o.dims[1], 1, o.dims[2]);
        NODIJK(z[0], z[1], z[2], entry(e, 2), 1, o.dims[0], 1, o.dims[1], 1, o.dims[2]);
        // Cell numbers become node ranges, hence the added 1: cells 2 to 3 span nodes 2:4, and a
        // single cell 3 spans 3:4.
        std::string t = tasrangetext(persub ? o.name : "", a[0], z[0] + 1, a[1], z[1] + 1, a[2], z[2] + 1);
        if (t.size() > 40) t.resize(40);
        f.line(" " + t);
      }
    }
    f.line("$$$BRE");
  }
  if (withboxes > 0 || !embedded.empty()) {
    const hxint nobj = withboxes + (embedded.empty() ? 0 : 1);
    const hxint nbox = boxes + static_cast<hxint>(embedded.size());
    f.line("$$$OBJ");
    // The count allows one line for each object and six for each box, the same rule by which the
    // pointer p advances. Objects of 2 and 3 boxes get pointers 1 and 14, and the total is 2 + 6 *
    // 5 = 32.
    f.line(i5(nobj, "the object count") + deckfmti(nobj + 6 * nbox, 6, "the line count", "the block-off records"));
    const std::string reals9 = "    0.000     0.000     0.000     0.000     0.000 ";
    hxint p = 1;
    for (const Boobject& o : objects) {
      if (o.count == 0) continue;
      f.line(pad(o.label, 40) + fmti(1, 5) + " " + i5(p, "the pointer field") + " " + i5(o.count, "the box count") + " ");
      p += 1 + 6 * o.count;
      for (hxint e = o.first; e < o.first + o.count; ++e) {
        hxint a[3], z[3];
        NODIJK(a[0], a[1], a[2], entry(e, 1), 1, o.dims[0], 1, o.dims[1], 1, o.dims[2]);
        NODIJK(z[0], z[1], z[2], entry(e, 2), 1, o.dims[0], 1, o.dims[1], 1, o.dims[2]);
        hxint lo[3], hi[3];
        for (int d = 0; d < 3; ++d) {
          if (!persub) {
            // These fields hold first and last cells, so the whole-grid form needs no added 1.
            lo[d] = a[d];
            hi[d] = z[d];
            continue;
          }
          const hxint* c = &o.map[static_cast<std::size_t>(5 * d + 1)];
          const hxint u = c[0] + c[1] * a[0] + c[2] * a[1] + c[3] * a[2];
          // The far corner is mapped as a node, one past the last cell, and the 1 is taken off
          // after sorting, which keeps reversed axes right. With offset 10 and factor -1, cells 2
          // to 3 have nodes 2 and 4, mapped to 8 and 6, giving cells 6 to 7.
          const hxint v = c[0] + c[1] * (z[0] + 1) + c[2] * (z[1] + 1) + c[3] * (z[2] + 1);
          lo[d] = std::min(u, v);
          hi[d] = std::max(u, v) - 1;
        }
        std::string line;
        for (int d = 0; d < 3; ++d) line += i5(lo[d], "an index field");
        for (int d = 0; d < 3; ++d) line += i5(hi[d], "an index field");
        f.line(line + reals9);
      }
    }
    if (!embedded.empty()) {
      f.line(pad("EMBEDD_BLOCK_OFF", 40) + fmti(1, 5) + " " + i5(p, "the pointer field") + " " +
             i5(static_cast<hxint>(embedded.size()), "the box count") + " ");
      for (const auto& e : embedded) {
        hxint a[3], z[3];
        // Padding cells are already numbered in the whole grid, so its dimensions decode them and
        // no subgrid map applies.
        NODIJK(a[0], a[1], a[2], e[0], 1, g[0], 1, g[5], 1, g[10]);
        NODIJK(z[0], z[1], z[2], e[1], 1, g[0], 1, g[5], 1, g[10]);
        std::string line;
        for (int d = 0; d < 3; ++d) line += i5(a[d], "an index field");
        for (int d = 0; d < 3; ++d) line += i5(z[d], "an index field");
        f.line(line + reals9);
      }
    }
  }
  (void)tasfree(db, "_BLOCK_OFF", 0);
  // Released only after the file is written, since the calls for the earlier subgrids left their
  // boxes and counts there.
  if (persub) (void)tasfree(db, "_BLOCK_OFF_NG", 0);
  return 0;
}

}  // namespace

// The single exit for all the early returns: each status, 0 included, passes through TGPERR after
// any message text has been left pending.
hxint TWBLOF(Tasdb& db, std::span<const hxint> flags, hxint nsub) {
  const hxint code = twblof(db, flags, nsub);
  TGPERR(db, code);
  return code;
}

}  // namespace hx
