// The scalar output of TASCLIB: see tasscal.h.
#include "output/tasclib/tasscal.h"

#include <algorithm>
#include <array>
#include <string>

#include "output/tasclib/tasinit.h"
#include "output/tasclib/taspad.h"
#include "output/tasclib/tasparams.h"
#include "output/tasclib/tasrecords.h"
#include "output/tasclib/tasstate.h"
#include "output/tasclib/tastext.h"
#include "output/tasclib/tastopo.h"
#include "output/tasclib/taswork.h"

namespace hx {

namespace {

// Writes the fields of the grid to the two files held in the database, X, Y and Z to GRD and other
// names to RSO. Both public routines check the INIT and DIMS states, fetch the global dimensions
// from the registry, get the file open and headed, settle the variable's tag, write, and end in
// the error report. The block routine also adds the padding after the first heading of a grid of
// several subgrids, and gathers the blocks in a workspace array until a counter array shows that
// all are in. Both arrays live in the workspace between calls, so the blocks may come in any
// order.
bool gridkind(const std::string& name) { return name == "X" || name == "Y" || name == "Z"; }

// The file of the kind opened and headed; the code (the write routine's
// codes: base + 2 no file information, + 3 not opened or not headed).
hxint openhead(Tasdb& db, const std::string& kind, hxint base, hxint ni, hxint nj, hxint nk, hxint n, bool headonly) {
  Tasfile& f = kind == "GRD" ? db.grd : db.rso;
  // An open file is taken as headed, so the headers, and the padding that hangs on the result -1,
  // are not written again.
  if (f.open) return 0;
  std::string name;
  // Only a GRD file is opened here; an RSO file that is not open yet ends in base + 2, so 30602
  // for TWSSCL and 30202 for TWSCAL.
  if (kind != "GRD" || tasfileopen(db, "GRD", f, name) == 1) {
    taspending(db, {"Unable to find information for " + kind + " file."});
    return base + 2;
  }
  if (!f.open) {
    taspending(db, {"Unable to write " + kind + " file.", "Could not open file: " + name});
    return base + 3;
  }
  f.form = 1;
  fileform(db, f.form, kind);
  filemsg("W", kind, name);
  (void)univhead(f.out);
  (void)restarthead(f.out, ni, nj, nk, nk == 1 ? 2 : 3);
  if (headonly || n < 2) return 0;
  if (sgtophead(db, f.out, "GRD") != 0) {
    taspending(db, {"Unable to write GRD file.", "Error writing subgrid information to file."});
    return base + 3;
  }
  return -1;  // headed; the padding is the caller's
}

// The padding of the global grid: its cell boxes into "IJSTFE" and the
// topology section.
hxint padding(Tasdb& db, hxint ni, hxint nj, hxint nk) {
  hxint work = 0, list = 0;
  const hxint a = tasalloc(db, work, ni, nj, nk, 1, 1, "IJSTFE_WORK", -2);
  // Read after the work array is taken, so the list can claim the largest integer block still
  // left, in triples: 1000 free words give m = 333.
  const hxint m = taswsstat(db).largesti / 3;
  if (a != 0 || m < 1 || tasalloc(db, list, 3, m, 1, 1, 1, "IJSTFE", -2) != 0) {
    (void)tasfree(db, "IJSTFE_WORK", 0);
    taspending(db, {"Not enough INTEGER workspace."});
    return 30606;
  }
  hxint c = 0;
  const hxint st = padassemble(db, list, c, m, work, ni, nj, nk);
  (void)tasfree(db, "IJSTFE_WORK", 0);
  if (st == 1) {
    (void)tasfree(db, "IJSTFE", 0);
    taspending(db, {"Not enough INTEGER workspace."});
    return 30606;
  }
  if (st == 2) {
    (void)tasfree(db, "IJSTFE", 0);
    taspending(db, {"Error assembling global grid padding."});
    return 30600;
  }
  // No box found means no topology section at all; the list is dropped and the call still
  // succeeds.
  if (c == 0) {
    (void)tasfree(db, "IJSTFE", 0);
    return 0;
  }
  (void)tasalloc(db, list, 3, c, 1, 1, 1, "IJSTFE", -2);
  // The interface arrays go first because tastopowrite writes each section it finds; here only the
  // padding is wanted.
  for (const char* n : {"MINTRF", "INTREF", "MIFACE", "IFACE", "MICTFE"}) (void)tasfree(db, n, 0);
  // Without an ICTFFE array its size may still stand as a parameter, which tastopowrite would take
  // in the array's place.
  if (tasfree(db, "ICTFFE", 0) != 0) (void)pardelete(db, "_TOPOL_ICTFFE");
  if (tastopowrite(db, db.grd.out, "GRD") != 0) {
    taspending(db, {"Unable to write GRD file.", "Error writing f.e. padding to file."});
    return 30602;
  }
  return 0;
}

// The whole array of the variable written from values.
void writevar(Tasdb& db, Tasfile& f, std::span<const double> values, hxint t, const std::string& name, hxint ni,
              hxint nj, hxint nk) {
  // Tag 50 marks a variable without a tag of its own, which is written under its name instead.
  if (t != 50) RFOUT(f.out, values, t, ni, nj, nk);
  else RFOUTA(f.out, values, name, ni, nj, nk);
  // TWINTF checks this flag before it writes the interfaces.
  if (&f == &db.grd) db.grdvars = true;
}

hxint twsscl(Tasdb& db, std::string_view given, std::span<const double> values, hxint b) {
  if (!tasstate(db, "INIT")) return 30601;
  if (!tasstate(db, "DIMS")) {
    taspending(db, {"Grid dimension information incomplete.",
                    "TWGDIM must be called once for each subgrid before TWSSCL can be called."});
    return 30604;
  }
  const std::string name = trimtext(upcased(given.substr(0, std::min<std::size_t>(given.size(), 20))));
  const std::string kind = gridkind(name) ? "GRD" : "RSO";
  const hxint n = tasnreg(db);
  std::array<hxint, 15> g{};
  // The empty name is the global grid; words 0, 5 and 10 are its dimensions, each followed by the
  // four words of the map for that index.
  if (GRDREG(db, "", 1, g) != 0 || g[0] == 0 || g[5] == 0 || g[10] == 0) {
    taspending(db, {"Cannot retrieve grid dimensions.", "Ensure that TWGDIM was called before TWSSCL."});
    return 30600;
  }
  const hxint ni = g[0], nj = g[5], nk = g[10];
  if (b < 0 || b > n) {
    taspending(db, {"Invalid subgrid block index: " + tasitoa(b) + ".", "Must lie between 0 and " + tasitoa(n, 20)});
    return 30605;
  }
  if (const hxint h = openhead(db, kind, 30600, ni, nj, nk, n, false); h > 0) {
    return h;
  } else if (h < 0) {
    if (const hxint p = padding(db, ni, nj, nk); p != 0) return p;
  }
  Tasfile& f = kind == "GRD" ? db.grd : db.rso;
  Tasarray a;
  const bool found = tasfind(db, name, false, a);
  hxint t = 0;
  std::array<hxint, 5> d{};
  if (found) {
    t = a.tag;
    for (int k = 0; k < 5; ++k) d[static_cast<std::size_t>(k)] = a.d[k];
  } else {
    std::string nm = name;
    vardims(db, t, nm, 2, d, ni, nj, nk);
  }
  if (t == 0) t = 50;
  // Coordinates are kept in the workspace even for a single block; other variables need an array
  // only while the blocks of several subgrids come in.
  const bool accumulate = kind == "GRD" || (n >= 2 && b >= 1);
  const hxint total = ni * nj * nk;
  hxint pos = a.pos;
  if (accumulate) {
    if (!found) {
      if (tasalloc(db, pos, ni, nj, nk, 1, 1, name, t) != 0) {
        taspending(db, {"Not enough REAL workspace."});
        return 30607;
      }
      // Nodes that no block covers are written as zero. With one block the copy below fills the
      // array instead.
      if (n >= 2) std::fill(&db.r(pos), &db.r(pos) + total, 0.0);
    } else if (a.d[0] != ni || a.d[1] != nj || a.d[2] != nk || a.d[3] != 1 || a.d[4] != 1 || a.tag < 0) {
      taspending(db, {"Bad workspace partition dimensions."});
      return 30600;
    }
  }
  // The values already span the whole grid here, so they go to the file at once and no counter is
  // kept.
  if (!accumulate || n == 1 || b == 0) {
    if (kind == "GRD") std::copy(values.begin(), values.begin() + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(values.size()), total), &db.r(pos));
    writevar(db, f, values, t, name, ni, nj, nk);
    return 0;
  }
  // Block b delivered into the array of the global grid.
  const std::string counter = ("_NG_" + name).substr(0, 20);
  // The counter has n + 1 integers: word 0 counts the blocks delivered, word b is 1 once block b
  // is in.
  Tasarray c;
  hxint cp = 0;
  if (!tasfind(db, counter, true, c)) {
    if (tasalloc(db, cp, n + 1, 1, 1, 1, 1, counter, -2) != 0) {
      taspending(db, {"Not enough INTEGER workspace."});
      return 30606;
    }
    std::fill(&db.i(cp), &db.i(cp) + n + 1, 0);
  } else if (c.d[0] != n + 1 || c.d[1] != 1 || c.d[2] != 1 || c.d[3] != 1 || c.d[4] != 1 || c.tag >= 0) {
    taspending(db, {"Bad integer workspace partition dimensions."});
    return 30600;
  } else {
    cp = c.pos;
  }
  // A second delivery would raise the count twice and let the array be written with another block
  // still lacking.
  if (db.i(cp + b) != 0) {
    taspending(db, {"Scalar field \"" + name + "\" already defined on subgrid block #" + tasitoa(b, 20)});
    return 30608;
  }
  std::string sname;
  if (tasregname(db, b, sname) != 0) {
    taspending(db, {"Unable to get label of subgrid number " + tasitoa(b) + "."});
    return 30600;
  }
  std::array<hxint, 15> w{};
  if (GRDREG(db, sname, 1, w) != 0) {
    taspending(db, {"Cannot retrieve dimensions of subgrid " + tasitoa(b) + ".", "Ensure that TWGDIM is called before TWSSCL."});
    return 30600;
  }
  // The values run with i fastest, then j, then k; a list shorter than the block ends the filling
  // early.
  std::size_t v = 0;
  for (hxint k = 1; k <= w[10]; ++k)
    for (hxint j = 1; j <= w[5]; ++j)
      for (hxint i = 1; i <= w[0] && v < values.size(); ++i, ++v) {
        // The map is an offset plus one factor per local index: with words 10, 1, 0, 0 the local i
        // = 1 lands on I = 11.
        const hxint I = w[1] + w[2] * i + w[3] * j + w[4] * k;
        const hxint J = w[6] + w[7] * i + w[8] * j + w[9] * k;
        const hxint K = w[11] + w[12] * i + w[13] * j + w[14] * k;
        // A node mapped outside the global grid is skipped, but its value is still used up, so the
        // later ones keep their places. Where blocks share a node, the one delivered last stays.
        if (I >= 1 && I <= ni && J >= 1 && J <= nj && K >= 1 && K <= nk)
          db.r(pos - 1 + I + ni * (J - 1) + ni * nj * (K - 1)) = values[v];
      }
  ++db.i(cp);
  db.i(cp + b) = 1;
  // With three subgrids the third delivery writes the field. Freeing the counter then lets the
  // same name be delivered afresh, as for a next set of results.
  if (db.i(cp) >= n) {
    writevar(db, f, std::span<const double>(&db.r(pos), static_cast<std::size_t>(total)), t, name, ni, nj, nk);
    (void)tasfree(db, counter, 0);
    if (kind != "GRD") (void)tasfree(db, name, 0);
  }
  return 0;
}

}  // namespace

// The error report is made here once, so each early return of twsscl needs only its code and the
// pending lines.
hxint TWSSCL(Tasdb& db, std::string_view name, std::span<const double> values, hxint block) {
  const hxint code = twsscl(db, name, values, block);
  TGPERR(db, code);
  return code;
}

// Opens the file with headonly set, so openhead gives 0 or an error here and neither subgrid
// topology nor padding is written. The values go straight out, without a copy in the workspace.
hxint TWSCAL(Tasdb& db, std::string_view given, std::span<const double> values) {
  hxint code = 0;
  if (!tasstate(db, "INIT")) {
    code = 30201;
  } else if (!tasstate(db, "DIMS")) {
    code = 30204;
    taspending(db, {"Grid dimension information incomplete.", "TWGDIM has not yet been called."});
  } else {
    const std::string name = trimtext(upcased(given.substr(0, std::min<std::size_t>(given.size(), 20))));
    const std::string kind = gridkind(name) ? "GRD" : "RSO";
    std::array<hxint, 15> g{};
    if (GRDREG(db, "", 1, g) != 0 || g[0] == 0 || g[5] == 0 || g[10] == 0) {
      code = 30200;
      taspending(db, {"Cannot retrieve grid dimensions.", "Ensure that TWGDIM was called before TWSCAL."});
    } else if (const hxint h = openhead(db, kind, 30200, g[0], g[5], g[10], 1, true); h > 0) {
      code = h;
    } else {
      Tasarray a;
      // The tag of an array already in the workspace wins; otherwise vardims looks it up, and 50
      // is the fallback.
      hxint t = tasfind(db, name, false, a) ? a.tag : 0;
      if (t == 0) {
        std::array<hxint, 5> d{};
        std::string nm = name;
        vardims(db, t, nm, 2, d, g[0], g[5], g[10]);
      }
      if (t == 0) t = 50;
      writevar(db, kind == "GRD" ? db.grd : db.rso, values, t, name, g[0], g[5], g[10]);
    }
  }
  TGPERR(db, code);
  return code;
}

}  // namespace hx
