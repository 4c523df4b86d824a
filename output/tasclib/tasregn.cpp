// The regions of TASCLIB: see tasregn.h.
#include "output/tasclib/tasregn.h"

#include <algorithm>

#include "core/textfmt.h"
#include "output/deckints.h"
#include "output/tasclib/tasblof.h"
#include "output/tasclib/tasrecords.h"
#include "output/tasclib/tasstate.h"
#include "output/tasclib/tastext.h"

namespace hx {

namespace {

bool isletter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isdigit10(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Tastoken tastoken(std::string_view text, hxint start, bool skip, bool letters, bool digits, std::string_view extra,
                  bool other, std::size_t size) {
  Tastoken t;
  // start counts from 1; smaller values mean the beginning of the text.
  std::size_t k = start >= 1 ? static_cast<std::size_t>(start - 1) : 0;
  if (skip)
    while (k < text.size() && (text[k] == ' ' || text[k] == '\t')) ++k;
  // With only blanks left, next goes back to 1 whatever start was, and the token is empty.
  if (text.substr(std::min(k, text.size())).find_first_not_of(' ') == std::string_view::npos) {
    t.next = 1;
    return t;
  }
  const std::size_t from = k;
  auto takes = [&](char c) {
    return (letters && isletter(c)) || (digits && isdigit10(c)) || extra.find(c) != std::string_view::npos ||
           (other && !isletter(c) && !isdigit10(c) && c != ' ');
  };
  while (k < text.size() && takes(text[k])) ++k;
  t.stop = k < text.size() ? text[k] : ' ';
  t.token.assign(text.substr(from, k - from));
  // The token is cut after the scan, so next still lies behind the full run. With size 20, a run
  // of 25 characters from position 1 gives 20 characters, next 26 and toolong.
  if (t.token.size() > size) {
    t.token.resize(size);
    t.toolong = true;
  }
  t.next = static_cast<hxint>(k) + 1;
  return t;
}

Tastoken taslabeltoken(std::string_view text, hxint start) { return tastoken(text, start, true, true, true, "_", false, 20); }

namespace {

hxint twregn(Tasdb& db, std::string_view label, const std::vector<Tassubregion>& subs) {
  if (!tasstate(db, "INIT")) return 31001;
  hxint code = 0;
  if (!db.grdvars) {
    // Not an end: the region is still checked and written, and this code is returned unless a
    // later check returns its own.
    code = 31002;
    taspending(db, {"Node coordinates not yet written to GRD file."});
  }
  const Tastoken t = taslabeltoken(label, 1);
  const hxint trimmedlen = static_cast<hxint>(trimlen(label.data(), label.size()));
  // The token has to reach the end of the trimmed label. "WALL_1" gives next 7 for length 6 and
  // passes; "WALL_1 X" also gives 7, but for length 8, and is refused. next = 1 means that nothing
  // was taken.
  if (t.next <= 1 || t.next <= trimmedlen) {
    taspending(db, {"Input parameter error.", "Illegal region label \"" + trimtext(label) + "\"."});
    return 31003;
  }
  const std::string name = trimtext(t.token);
  const auto nsubr = static_cast<hxint>(subs.size());
  if (nsubr <= 0) {
    taspending(db, {"Input parameter error.", "Illegal number of subregions = " + tasitoa(nsubr),
                    "for definition of region \"" + name + "\"."});
    return 31003;
  }
  const hxint nreg = tasnreg(db);
  struct Checked {
    hxint lo[3], hi[3];
    hxint f = 0;
    std::string subname;
  };
  // All subregions are checked and collected here before the first record goes out, so a bad one
  // leaves no partly written region in the file.
  std::vector<Checked> out;
  for (hxint h = 1; h <= nsubr; ++h) {
    const Tassubregion& r = subs[static_cast<std::size_t>(h - 1)];
    Checked c;
    for (int d = 0; d < 3; ++d) {
      c.lo[d] = std::min(r[static_cast<std::size_t>(2 * d)], r[static_cast<std::size_t>(2 * d + 1)]);
      c.hi[d] = std::max(r[static_cast<std::size_t>(2 * d)], r[static_cast<std::size_t>(2 * d + 1)]);
    }
    const hxint n = r[6];
    if (n < 0 || n > nreg) {
      taspending(db, {"Input parameter error.", "Illegal subgrid block index = " + tasitoa(n),
                      "Must lie between 1 and " + tasitoa(nreg),
                      "Used in subregion " + tasitoa(h) + " of region \"" + name + "\"."});
      return 31003;
    }
    std::string sname;
    // Index 0 looks up registry entry 0, and index 1 falls back on that entry when its own lookup
    // fails.
    if (tasregname(db, n, sname) != 0 && !(n == 1 && tasregname(db, 0, sname) == 0)) {
      taspending(db, {"Unable to find subgrid number " + tasitoa(n) + "."});
      return 31000;
    }
    std::array<hxint, 15> w{};
    if (GRDREG(db, sname, 1, w) != 0) {
      taspending(db, {"Internal error in TWREGN for subgrid " + trimtext(sname), "Could not retrieve subgrid information."});
      return 31000;
    }
    const hxint dims[3] = {w[0], w[5], w[10]};
    // The limits are already sorted, so testing the lower against 1 and the upper against the size
    // is enough. The pair 5, 0 becomes 0..5 and fails at its lower end.
    for (int d = 0; d < 3; ++d)
      if (c.lo[d] < 1 || c.hi[d] > dims[d]) {
        std::string text = tasrangetext(sname, c.lo[0], c.hi[0], c.lo[1], c.hi[1], c.lo[2], c.hi[2]);
        if (text.size() > 20) text.resize(20);
        taspending(db, {"Input parameter error.", "Illegal subregion: " + text,
                        "for subregion " + tasitoa(h) + " of region \"" + name + "\".",
                        "Subregion limits out of bounds - subgrid block dimensions are: " + tasitoa(dims[0]) + " x " +
                            tasitoa(dims[1]) + " x " + tasitoa(dims[2])});
        return 31003;
      }
    c.subname = trimtext(sname);
    // A negative value is the length of the subgrid name and announces a name record after the
    // subregion's line: "INLET" gives -5. With a single subgrid, or index 0, the field is 0 and no
    // name follows.
    c.f = nreg > 1 && n > 0 ? -lentrim1(c.subname) : 0;
    out.push_back(c);
  }
  if (!db.grd.open) {
    taspending(db, {"Unable to write region information to GRD file."});
    return 31004;
  }
  // The file gets the name in upper case, while the messages above show it as the caller wrote it.
  const std::string upper = upcased(name);
  Outfile& f = db.grd.out;
  tasintline(f, {105, 0, 1});
  // Counts the record with the region's name and one for each subregion, so 3 subregions give 4.
  tasintline(f, {1, 1, nsubr + 1});
  f.line(fmti(static_cast<hxint>(upper.size()), 2) + " " + upper +
         deckfmti(nsubr, 6, "the subregion count", "the region records"));
  for (const Checked& c : out) {
    std::string line;
    for (int d = 0; d < 3; ++d)
      line += deckfmti(c.lo[d], 6, "an index field", "the subregion records") +
              deckfmti(c.hi[d], 6, "an index field", "the subregion records");
    line += deckfmti(c.f, 6, "the subgrid field", "the subregion records") + " A       ";
    f.line(line);
    // Has to come directly after its subregion's line, whose negative field gives the length of
    // this name.
    if (c.f < 0) f.line(c.subname);
  }
  tasintline(f, {0, 0, 0});
  return code;
}

}  // namespace

hxint TWREGN(Tasdb& db, std::string_view label, const std::vector<Tassubregion>& subregions) {
  // twregn only queues its message texts and returns a code; passing the result through here hands
  // each outcome, 0 included, to TGPERR once.
  const hxint code = twregn(db, label, subregions);
  TGPERR(db, code);
  return code;
}

}  // namespace hx
