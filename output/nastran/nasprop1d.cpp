// The NASTRAN 1D property cards: see nasprop1d.h.
#include "output/nastran/nasprop1d.h"

#include <algorithm>
#include <string>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/beamrecs.h"
#include "output/cardtext.h"
#include "output/figurekeep.h"
#include "output/writers.h"

namespace hx {

namespace {

// The lumped areas of an offset-rod section's block.
constexpr hxint lumpedmost = 25;

// k is the card's own field number, counted from 1 for the name field, so field 4 is f[3]. A k of
// 0 would wrap to a huge index, so callers start at 1.
std::array<char, 8>& at(Nasfields& f, int k) { return f[static_cast<std::size_t>(k - 1)]; }

double mean(const Mergedmesh& mesh, hxint s, hxint a, hxint b) {
  return 0.5 * (mesh.beamsection(s, a) + mesh.beamsection(s, b));
}

// The start offset of a section's block from word w, 0 when it has none.
hxint blockat(const Mergedmesh& mesh, hxint s, hxint w) {
  const double v = mesh.beamsection(s, w);
  if (v == unsetreal) return 0;
  // A word without an integer value and a negative one both come out as 0, so callers can add
  // their word positions, which count from 1, to a start that is never below 0.
  return std::max<hxint>(realtoint(v).value_or(0), 0);
}

// The station words 8 to 15 (the stress-recovery points) of the first
// station in fields 2 to 9 as a continuation, or an all-blank one.
void stresspoints(const Mergedmesh& mesh, hxint s, Nascard& c, Nasfields& f, const char* card) {
  if (realtoint(mesh.beamsection(s, 22)).value_or(0) > 0) {
    // Word 23 gives the block's start. Field k takes block word 6 + k, so field 2 takes word 8 and
    // field 9 word 15.
    const hxint o = blockat(mesh, s, 23);
    for (int k = 2; k <= 9; ++k) nasrealfield(at(f, k), mesh.beamsectiondatum(o + 6 + k), card);
    c.put(f, 9, nasmode::more);
  } else {
    // The blank line still has to go out. The caller's next line is read by its place in the card,
    // and without this one its values would be taken for stress points.
    c.put(f, 0, nasmode::more);
  }
}

// The words go into consecutive fields in the order listed, so from plus the number of words must
// not pass field 10.
void reals(const Mergedmesh& mesh, hxint s, Nasfields& f, int from, std::initializer_list<hxint> words, const char* card) {
  int k = from;
  for (const hxint w : words) nasrealfield(at(f, k++), mesh.beamsection(s, w), card);
}

// Fields 2 and 3 already hold the property and material numbers when nastprop1d calls this. The
// same holds for the other card writers here, which fill from field 4 on.
void ptube(const Mergedmesh& mesh, hxint s, Nascard& c, Nasfields& f) {
  nasfield(at(f, 1), "PTUBE");
  reals(mesh, s, f, 4, {68, 65, 56, 69}, "PTUBE");
  c.put(f, 7, nasmode::one);
}

void prod(const Mergedmesh& mesh, hxint s, Nascard& c, Nasfields& f) {
  nasfield(at(f, 1), "PROD");
  nasrealfield(at(f, 4), mean(mesh, s, 32, 33), "PROD");
  nasrealfield(at(f, 5), mean(mesh, s, 28, 29), "PROD");
  reals(mesh, s, f, 6, {67, 56}, "PROD");
  c.put(f, 7, nasmode::one);
}

// A, I1, I2 and J (the means of their pairs) into fields from, from + 1 ...
void aij(const Mergedmesh& mesh, hxint s, Nasfields& f, int from, const char* card) {
  nasrealfield(at(f, from), mean(mesh, s, 32, 33), card);
  nasrealfield(at(f, from + 1), mean(mesh, s, 24, 25), card);
  nasrealfield(at(f, from + 2), mean(mesh, s, 26, 27), card);
  nasrealfield(at(f, from + 3), mean(mesh, s, 28, 29), card);
}

void pbar(const Mergedmesh& mesh, hxint s, Nascard& c, Nasfields& f) {
  nasfield(at(f, 1), "PBAR");
  aij(mesh, s, f, 4, "PBAR");
  nasrealfield(at(f, 8), mesh.beamsection(s, 56), "PBAR");
  // The card takes three lines: this one, the stress points and the line with words 40, 41 and 39.
  // The fields are reused from line to line, so each put has to come before the next line's values
  // are filled in.
  c.put(f, 8, nasmode::start);
  stresspoints(mesh, s, c, f, "PBAR");
  reals(mesh, s, f, 2, {40, 41, 39}, "PBAR");
  c.put(f, 4, nasmode::last);
}

void pbendpipe(const Mergedmesh& mesh, hxint s, Nascard& c, Nasfields& f, Badvalues& bad) {
  nasfield(at(f, 1), "PBEND");
  naswholefield(at(f, 4), mesh.beamsection(s, 63), bad);
  reals(mesh, s, f, 5, {64, 65, 66, 58, 59}, "PBEND");
  c.put(f, 9, nasmode::start);
  // Fields 2 and 3 were filled with the property and material numbers for the first line. They
  // have to be blanked here, or the continuation would repeat them.
  nasfield(at(f, 2), "");
  nasfield(at(f, 3), "");
  reals(mesh, s, f, 4, {56, 60, 61}, "PBEND");
  c.put(f, 6, nasmode::last);
}

// Unlike the pipe form, this one gives A, I1, I2 and J directly and has a line of stress points,
// so its words 56, 60, 61 and 62 come on the third line.
void pbendcurved(const Mergedmesh& mesh, hxint s, Nascard& c, Nasfields& f) {
  nasfield(at(f, 1), "PBEND");
  aij(mesh, s, f, 4, "PBEND");
  reals(mesh, s, f, 8, {58, 59}, "PBEND");
  c.put(f, 9, nasmode::start);
  stresspoints(mesh, s, c, f, "PBEND");
  reals(mesh, s, f, 2, {40, 41, 56, 60, 61, 62}, "PBEND");
  c.put(f, 7, nasmode::last);
}

// An integer by the nearest-integer rule (halves away from zero) into a
// field; blank when unset, and counted when it has none or does not fit.
void nintfield(std::array<char, 8>& f, double v, Badvalues& bad) {
  f.fill(' ');
  if (v == unsetreal) return;
  const std::optional<hxint> k = realtointmarc(v);
  // The field is cleared again after a failed conversion, so a number that does not fit leaves no
  // partial digits on the card.
  if (!k || !nasintfield(f, *k)) {
    f.fill(' ');
    ++bad.count;
  }
}

void pbcomp(const Mergedmesh& mesh, hxint s, Nascard& c, Nasfields& f, Badvalues& bad) {
  nasfield(at(f, 1), "PBCOMP");
  nasrealfield(at(f, 4), mean(mesh, s, 32, 33), "PBCOMP");
  nasrealfield(at(f, 5), mean(mesh, s, 24, 25), "PBCOMP");
  nasrealfield(at(f, 6), mean(mesh, s, 26, 27), "PBCOMP");
  nasrealfield(at(f, 7), mesh.beamsection(s, 39), "PBCOMP");
  nasrealfield(at(f, 8), mean(mesh, s, 28, 29), "PBCOMP");
  nasrealfield(at(f, 9), mesh.beamsection(s, 56), "PBCOMP");
  c.put(f, 9, nasmode::start);
  reals(mesh, s, f, 2, {40, 41}, "PBCOMP");
  // These four fields average words two apart: 48 with 50, 49 with 51, 52 with 54 and 53 with 55.
  nasrealfield(at(f, 4), mean(mesh, s, 48, 50), "PBCOMP");
  nasrealfield(at(f, 5), mean(mesh, s, 49, 51), "PBCOMP");
  nasrealfield(at(f, 6), mean(mesh, s, 52, 54), "PBCOMP");
  nasrealfield(at(f, 7), mean(mesh, s, 53, 55), "PBCOMP");
  const double symm = mesh.beamsection(s, 100);
  if (symm == unsetreal) {
    nasfield(at(f, 8), "");
  } else {
    // A positive word is written one lower and the rest unchanged: 1 gives 0, 3 gives 2, and 0
    // stays 0. A value without an integer counts as 0, while an unset word leaves the field blank.
    const hxint t = realtointmarc(symm).value_or(0);
    nintfield(at(f, 8), static_cast<double>(t > 0 ? t - 1 : t), bad);
  }
  // The block holds 25 points: a larger count reads no further.
  const double lw = mesh.beamsection(s, 20);
  const hxint lumped = lw == unsetreal ? 0 : std::clamp<hxint>(realtointmarc(lw).value_or(0), 0, lumpedmost);
  // The number of lumped areas has to be known before this line goes out, because it decides
  // whether the line closes the card or is followed by others.
  c.put(f, 8, lumped == 0 ? nasmode::last : nasmode::more);
  const double ow = mesh.beamsection(s, 21);
  const hxint o = ow == unsetreal ? 0 : std::max<hxint>(realtointmarc(ow).value_or(0), 0);
  for (hxint i = 1; i <= lumped; ++i) {
    // The block keeps its columns apart, 25 words each, at offsets 0, 25, 225 and 250. Point 3
    // therefore reads words o + 3, o + 28, o + 228 and o + 253. The last of them is a whole number
    // and goes through nintfield.
    nasrealfield(at(f, 2), mesh.beamsectiondatum(o + i), "PBCOMP");
    nasrealfield(at(f, 3), mesh.beamsectiondatum(o + 25 + i), "PBCOMP");
    nasrealfield(at(f, 4), mesh.beamsectiondatum(o + 225 + i), "PBCOMP");
    nintfield(at(f, 5), mesh.beamsectiondatum(o + 250 + i), bad);
    c.put(f, 5, i == lumped ? nasmode::last : nasmode::more);
  }
}

}  // namespace

void nasrealfield(std::array<char, 8>& f, double v, std::string_view card) {
  realfmt8b(f.data(), v);
  // An unset value has been written as blanks, so there are no figures to keep and no loss to
  // note.
  if (v != unsetreal) keepfield(f.data(), 8, v, Realform::noletter, card);
}

void naswholefield(std::array<char, 8>& f, double v, Badvalues& bad) {
  f.fill(' ');
  if (v == unsetreal) return;
  const std::optional<hxint> k = bad.take(v);
  // A value without an integer is counted by take, so what is added here is the integer too wide
  // for the field.
  if (k && !nasintfield(f, *k)) ++bad.count;
}

// The 0 for an unset word lies outside the kinds nastkind accepts, so nas1dlists passes over such
// a section.
hxint nassecttype(const Mergedmesh& mesh, hxint s) {
  const double v = mesh.beamsection(s, 57);
  return v == unsetreal ? 0 : realtoint(v).value_or(0);
}

bool nastkind(hxint t) { return t == nastype::beam3 || (t >= nastype::beam && t <= nastype::tube); }

// Section j owns positions heads[j - 1] up to but not including heads[j]. With base 100, secs {4,
// 9}, heads {1, 3, 4} and mats {0, 7, 8, 7}, section 9 with material 7 is found at position 3 and
// gives 103. nastprop1d must number its cards in this same order, or elements would name the wrong
// property.
hxint Nas1dlists::pid(hxint sect, hxint mat) const {
  const auto it = std::find(secs.begin(), secs.end(), sect);
  if (it == secs.end()) return -1;
  const std::size_t j = static_cast<std::size_t>(it - secs.begin()) + 1;
  for (hxint m = heads[j - 1]; m < heads[j]; ++m)
    if (mats[static_cast<std::size_t>(m)] == mat) return base + m;
  return -1;
}

void nastbeammats(const Mergedmesh& mesh, Nas1dlists& l) {
  const std::size_t n = l.secs.size();
  // Each section's materials in first-appearance order.
  std::vector<std::vector<hxint>> lists(n);
  const bool two = mesh.counts.nbeam2 > 0;
  const hxint records = two ? mesh.counts.nbeam2 : mesh.counts.nbeam3;
  for (hxint r = 1; r <= records; ++r) {
    const Beamrec b = beamrec(mesh, two ? 2 : 3, r);
    const hxint mat = b.i(4);
    const bool counts = two ? b.i(1) != 0 && b.i(2) != 0 && mat >= 0 : b.i(1) > 0 && b.middle > 0 && b.i(2) > 0 && mat > 0;
    if (!counts) continue;
    const auto it = std::find(l.secs.begin(), l.secs.end(), b.i(22));
    if (it == l.secs.end()) continue;
    std::vector<hxint>& list = lists[static_cast<std::size_t>(it - l.secs.begin())];
    // The search before the push keeps one entry for a pair however many beams use it, and leaves
    // the order of first appearance intact.
    if (std::find(list.begin(), list.end(), mat) == list.end()) list.push_back(mat);
  }
  l.heads.assign(1, 1);
  // Position 0 of mats is a filler, which lets positions count from 1 and makes the size of mats
  // one past the last position. Lists {7, 8}, {} and {7} give mats {0, 7, 8, 7} and heads {1, 3,
  // 3, 4}. The section without materials has two equal heads and so gets no card.
  l.mats.assign(1, 0);
  for (const std::vector<hxint>& list : lists) {
    l.mats.insert(l.mats.end(), list.begin(), list.end());
    l.heads.push_back(static_cast<hxint>(l.mats.size()));
  }
}

Nas1dlists nas1dlists(const Mergedmesh& mesh, hxint base) {
  Nas1dlists l;
  l.base = base;
  for (hxint k = 1; k <= mesh.nbeamsections; ++k)
    if (nastkind(nassecttype(mesh, k))) l.secs.push_back(k);
  // Without sections the default heads and mats stay, and top() then gives base itself, so no
  // property number is used up.
  if (!l.secs.empty()) nastbeammats(mesh, l);
  return l;
}

// Walks the section-material pairs in list order, puts the property and material numbers into the
// shared fields and hands them to the writer for the section's type. Bad values and missing
// materials are gathered on the way and reported once after the last card. A failed deck stops the
// walk before the next section.
void nastprop1d(Nasdeck& d, const Nas1dlists& l) {
  const Mergedmesh& mesh = deckmesh();
  d.props = l.base;
  if (l.secs.empty()) return;
  Nascard c;
  Nasfields f{};
  Badvalues bad;
  Nasnomat none;
  for (std::size_t i = 1; i <= l.secs.size() && deckstate.failed == 0; ++i) {
    const hxint s = l.secs[i - 1];
    for (hxint m = l.heads[i - 1]; m < l.heads[i]; ++m) {
      // The positions run on without a gap from 1, so the raised count equals base + m, the number
      // that pid gives for this pair.
      ++d.props;
      // The writers fill just the fields they need, so what the previous card left behind has to
      // be cleared first.
      for (auto& field : f) field.fill(' ');
      (void)nasintfield(at(f, 2), d.props);
      // The material card's identifier.
      const hxint mid = naspid(mesh, l.mats[static_cast<std::size_t>(m)]);
      (void)nasintfield(at(f, 3), mid);
      // A material without a card in the deck is noted but the property card is still written. It
      // is added once per card, so the count is of cards and not of materials.
      if (nasslot(mesh, mid, false) == 0) none.add(mid);
      switch (nassecttype(mesh, s)) {
        case nastype::beam: pbeamcard(mesh, s, c, f); break;
        case nastype::beam3: pbeam3card(mesh, s, c, f); break;
        case nastype::offsetrods: pbcomp(mesh, s, c, f, bad); break;
        case nastype::curved: pbendcurved(mesh, s, c, f); break;
        case nastype::pipe: pbendpipe(mesh, s, c, f, bad); break;
        case nastype::bar: pbar(mesh, s, c, f); break;
        case nastype::rod: prod(mesh, s, c, f); break;
        // nas1dlists admits the kinds of nastkind alone, and the others have their own cases
        // above, so tube is what is left.
        default: ptube(mesh, s, c, f); break;
      }
    }
  }
  bad.report("1D property cards");
  none.warn("NASTRAN");
}

void Nasnomat::warn(std::string_view code) const {
  if (count > 0)
    putmsgtext(" warning - " + std::to_string(count) + " 1D property cards name a material that has no " +
               std::string(code) + " MAT card" + runsnamed(mats, "material", "materials"));
}

void pbeamcard(const Mergedmesh& mesh, hxint s, Nascard& c, Nasfields& f) {
  // The section by its number, as "bsd" gave it (the property number is
  // the deck's own).
  auto warn = [&](const char* text) { putmsgtext(text + msgi(s, 6)); };
  nasfield(at(f, 1), "PBEAM");
  const hxint o = blockat(mesh, s, 23);
  // The stations of the data there are (the section command keeps ten).
  const hxint room = (static_cast<hxint>(mesh.beamsectiondata.size()) - o) / 15 + 1;
  // When the block starts far beyond the data, room turns negative and is raised to 0, which leads
  // to the branch without stations.
  const hxint n = std::min(realtoint(mesh.beamsection(s, 22)).value_or(0), std::max<hxint>(room, 0));
  // A station takes 15 words: word 1 its place along the beam from 0 to 1, words 2 to 7 the
  // section values and words 8 to 15 the stress points.
  auto sw = [&](hxint st, hxint w) { return mesh.beamsectiondatum(o + 15 * st + w); };
  // Words from..from+count-1 of station st into fields at, at + 1 ...
  auto words = [&](hxint st, hxint from, int count, int at0) {
    for (int k = 0; k < count; ++k) nasrealfield(at(f, at0 + k), sw(st, from + k), "PBEAM");
  };
  if (n <= 0) {
    c.put(f, 3, nasmode::start);
    c.put(f, 0, nasmode::more);
    putmsgtext(" warning - BSD " + msgi(s, 6) + " missing stress point data");
  } else {
    // The end stations are known by exactly 0.0 and 1.0, so a place of 0.999 counts as an
    // intermediate one. The value -1 stands for not found.
    hxint first = -1, last = -1;
    for (hxint st = 0; st < n; ++st) {
      if (sw(st, 1) == 0.0) first = st;
      if (sw(st, 1) == 1.0) last = st;
    }
    if (first == -1) {
      c.put(f, 3, nasmode::start);
      c.put(f, 0, nasmode::more);
      warn(" warning - missing first Stress Point of BSD ");
    } else {
      words(first, 2, 6, 4);
      c.put(f, 9, nasmode::start);
      words(first, 8, 8, 2);
      c.put(f, 9, nasmode::more);
    }
    // Each station after the first takes two lines, the values and then the stress points that the
    // YES announces.
    auto station = [&](hxint st, bool end) {
      nasfield(at(f, 2), "   YES");
      if (end) nasfield(at(f, 3), "   1.0");
      else nasrealfield(at(f, 3), sw(st, 1), "PBEAM");
      words(st, 2, 6, 4);
      c.put(f, 9, nasmode::more);
      words(st, 8, 8, 2);
      c.put(f, 9, nasmode::more);
    };
    // The first station already stands on the opening lines and the end station is kept for last,
    // so both are passed over here. The others follow in stored order.
    for (hxint st = 0; st < n; ++st)
      if (st != first && st != last) station(st, false);
    if (last == -1) warn(" warning - missing last Stress Point of BSD ");
    else station(last, true);
  }
  reals(mesh, s, f, 2, {40, 41, 42, 43, 44, 45, 46, 47}, "PBEAM");
  c.put(f, 9, nasmode::more);
  reals(mesh, s, f, 2, {48, 49, 50, 51, 52, 53, 54, 55}, "PBEAM");
  c.put(f, 9, nasmode::last);
}

// The card has three fixed stations of 30 words each, the first at block word 1, the second at 31
// and the third at 61. No station count is read.
void pbeam3card(const Mergedmesh& mesh, hxint s, Nascard& c, Nasfields& f) {
  const hxint o = blockat(mesh, s, 23);
  auto sw = [&](hxint st, hxint w) { return mesh.beamsectiondatum(o + 30 * st + w); };
  auto sec = [&](hxint w) { return mesh.beamsection(s, w); };
  auto r = [&](int k, double v) { nasrealfield(at(f, k), v, "PBEAM3"); };
  auto so = [&](int k, double v) {
    nasfield(at(f, k), v == unsetreal ? "" : v == 1.0 ? "  YES" : "  YESA");
  };
  nasfield(at(f, 1), "PBEAM3");
  r(4, sec(45));
  for (int k = 0; k < 4; ++k) r(5 + k, sw(0, 1 + k));
  r(9, sec(48));
  c.put(f, 9, nasmode::start);
  for (hxint st = 0; st < 3; ++st) {
    if (st > 0) {
      // Words 43 and 44 belong to the second and third stations. Word 42 is used further down for
      // the GRID or GAUSS field.
      so(2, sec(42 + st));
      nasfield(at(f, 3), "");
      r(4, sec(45 + st));
      for (int k = 0; k < 4; ++k) r(5 + k, sw(st, 1 + k));
      r(9, sec(48 + st));
      c.put(f, 9, nasmode::more);
    }
    for (int k = 0; k < 8; ++k) r(2 + k, sw(st, 5 + k));
    c.put(f, 9, nasmode::more);
  }
  r(2, sec(40));
  r(3, sec(41));
  for (hxint st = 0; st < 3; ++st) {
    r(4 + 2 * static_cast<int>(st), sw(st, 13));
    r(5 + 2 * static_cast<int>(st), sw(st, 14));
  }
  c.put(f, 9, nasmode::more);
  for (hxint st = 0; st < 3; ++st) {
    // The two word groups are interleaved by station: the second station puts words 52 and 55 into
    // fields 4 and 5.
    r(2 + 2 * static_cast<int>(st), sec(51 + st));
    r(3 + 2 * static_cast<int>(st), sec(54 + st));
  }
  r(8, sw(0, 15));
  r(9, sw(0, 16));
  c.put(f, 9, nasmode::more);
  r(2, sw(0, 17));
  // The first station's words 15 to 17 ended in field 2 of this line. The second station's go to
  // fields 3 to 5 and the third's to fields 6 to 8. Word 18 of the three stations follows as a
  // group of its own, starting in field 9 and running on to the next line.
  for (hxint st = 1; st < 3; ++st)
    for (int k = 0; k < 3; ++k) r(3 + 3 * static_cast<int>(st - 1) + k, sw(st, 15 + k));
  r(9, sw(0, 18));
  c.put(f, 9, nasmode::more);
  r(2, sw(1, 18));
  r(3, sw(2, 18));
  const double stress = sec(42);
  nasfield(at(f, 4), stress == unsetreal ? "" : stress == 1.0 ? "  GRID" : "  GAUSS");
  c.put(f, 4, nasmode::more);
  // The warping data: WC WYC WZC, WD WYD WZD ... of station A, then B, C.
  constexpr hxint order[12] = {19, 23, 27, 20, 24, 28, 21, 25, 29, 22, 26, 30};
  int k = 2;
  for (hxint st = 0; st < 3; ++st)
    for (const hxint w : order) {
      r(k, sw(st, w));
      if (k == 9) {
        c.put(f, 9, nasmode::more);
        k = 2;
      } else {
        ++k;
      }
    }
  // The loop places 36 values, eight to a line: four full lines have gone out and the last four
  // values wait in fields 2 to 5.
  c.put(f, 5, nasmode::last);
}

}  // namespace hx
