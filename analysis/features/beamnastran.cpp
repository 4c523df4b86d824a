// The NASTRAN kinds of "bsd" beam sections, "bna1" to "bna9": beams, bars,
// rods, tubes, curved beams, pipes and cables, their stations along the
// beam, the lumped areas of the uniform beam and the release flags of the
// two ends. See beamsects.h.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "analysis/features/beamsects.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx::bsd {

namespace {

// The numbers are words of the section record. Two numbers name a property kept for both ends of
// the beam: the reports average words 32 and 33 for the area, or print them side by side for a
// tapered kind. One number, as 39 for iyz, is a single value. Several kinds share these entries,
// so a change here reaches all their tables.
constexpr Option area{"area", " cross sectional area:", 32, 33};
constexpr Option iyy{"iyy", " y-Moment of inertia:", 24, 25};
constexpr Option izz{"izz", " z-Moment of inertia:", 26, 27};
constexpr Option ixx{"ixx", " Torsional Moment of inertia:", 28, 29};
constexpr Option iyz{"iyz", " area product of inertia:", 39};
constexpr Option mass{"mass", " nonstructural mass per unit length:", 56};
constexpr Option rb{"rb", " bend radius of the line of centroids:", 58};
constexpr Option thetab{"thetab", " arc angle of element:", 59};
constexpr Option rc{"rc", " geometric centroid radial offset:", 60};
constexpr Option zc{"zc", " geometric centroid perpendicular offset:", 61};
constexpr Option wth{"wth", " wall thickness:", 65};

// Plain nsmmi and warp cover both words of a pair. The forms ending in 1 and 2 are for one end,
// and the word of that end comes first: nsmmi1 lists 44 before 45, nsmmi2 lists 45 before 44.
constexpr Option bna1[] = {{"nsmmi", " nonstructural mass moment:", 44, 45},
                           {"nsmmi1", " first nonstructural mass moment:", 44, 45, Store::pair},
                           {"nsmmi2", " last nonstructural mass moment:", 45, 44, Store::pair},
                           {"warp", " warpage coefficient:", 46, 47},
                           {"warp1", " first warpage coefficient:", 46, 47, Store::pair},
                           {"warp2", " last warpage coefficient:", 47, 46, Store::pair}};
constexpr Option bna2[] = {area, iyy, izz, iyz, ixx, mass};
constexpr Option bna3[] = {area, iyy, izz, ixx, rb, thetab, mass, rc, zc,
                           {"deltan", " neutral axis radial offset:", 62}};
constexpr Option bna4[] = {{"fsi", " flexibility & stress intensification:", 63},
                           {"mcsr", " mean cross sectional radius:", 64},
                           wth,
                           {"ip", " internal pressure:", 66},
                           rb,
                           thetab,
                           mass,
                           rc,
                           zc};
constexpr Option bna5[] = {area, iyy, izz, iyz, ixx, mass};
constexpr Option bna6[] = {area, ixx, {"tsc", " torsional stress coefficient:", 67}, mass};
constexpr Option bna7[] = {{"od", " outside diameter:", 68}, wth, mass, {"od2", " second outside diameter:", 69}};
constexpr Option bna8[] = {{"islack", " initial slack:", 101},
                           {"itens", " initial tension:", 102},
                           {"ats", " allowable tensile stress:", 103},
                           area,
                           iyz};

// Shared by cengrav and neuaxis; the uniform beam takes just the first two prompts.
constexpr std::string_view lastfour[] = {" first local y-coordinate:", " first local z-coordinate:",
                                         " last local y-coordinate:", " last local z-coordinate:"};
constexpr Multi shstf{"shstf", {" y-shear stiffness factor:", " z-shear stiffness factor:"}, 2, {40, 41}, {0, 0}};
constexpr Multi beammulti[] = {
    shstf,
    {"shrlf", {" y-shear relief coefficient:", " z-shear relief coefficient:"}, 2, {42, 43}, {0, 0}},
    {"cengrav", {lastfour[0], lastfour[1], lastfour[2], lastfour[3]}, 4, {48, 49, 50, 51}, {0, 0, 0, 0}},
    {"neuaxis", {lastfour[0], lastfour[1], lastfour[2], lastfour[3]}, 4, {52, 53, 54, 55}, {0, 0, 0, 0}},
};
// A uniform beam asks for one y and one z. The second list names the matching words of the last
// end, 50 and 51 for 48 and 49, and the report averages 48 with 50 and 49 with 51.
constexpr Multi uniformmulti[] = {
    shstf,
    {"cengrav", {lastfour[0], lastfour[1]}, 2, {48, 49}, {50, 51}},
    {"neuaxis", {lastfour[0], lastfour[1]}, 2, {52, 53}, {54, 55}},
};
constexpr Multi shstfonly[] = {shstf};

// The release flags: dx1 ... rz1 of end 1, then dx2 ... rz2.
constexpr std::string_view releases[12] = {"dx1", "dy1", "dz1", "rx1", "ry1", "rz1",
                                           "dx2", "dy2", "dz2", "rx2", "ry2", "rz2"};
bool release(Work& work, const char* w) {
  // The index runs through end 1 and then end 2, so ry2 is flag 10. A flag can be set here but not
  // cleared; false tells the caller to try the word against its other options.
  for (int k = 0; k < 12; ++k)
    if (wordis(w, releases[k])) {
      work.flags[k] = 1;
      return true;
    }
  return false;
}

// "sdr1" to "sdr4": the y and z of a stress recovery point into items[0..7]
// (items 8 to 15 of a station).
Took recovery(const char* w, double items[8]) {
  static constexpr std::string_view names[4] = {"sdr1", "sdr2", "sdr3", "sdr4"};
  for (int p = 0; p < 4; ++p) {
    if (!wordis(w, names[p])) continue;
    // Both coordinates go to v first, so input that ends between y and z leaves items as they
    // were. The pair of sdr3 lands in items[4] and items[5], items 12 and 13 of the station.
    double v[2];
    if (!readrealvals({" y-coordinate:", " z-coordinate:"}, v)) return Took::end;
    items[2 * p] = v[0];
    items[2 * p + 1] = v[1];
    return Took::yes;
  }
  return Took::no;
}

// A station's loop at " beam section option:" until ";" (true): the entry
// of the table that names a word goes to read (false: the command ends);
// a word that names none is the property error.
template <class T, std::size_t N, class Read>
bool stationloop(const T (&table)[N], Read read) {
  for (;;) {
    char w[8];
    // Input that ends before the ";" gives false, on which the callers drop their edited copy.
    if (readword(" beam section option:", w) != Status::ok) return false;
    if (wordis(w, ";")) return true;
    const T* it = nullptr;
    // The scan runs to the end of the table, so if two entries matched, the later one would be
    // used.
    for (const T& i : table)
      if (wordis(w, i.word)) it = &i;
    if (it == nullptr) {
      badproperty();
      return false;
    }
    if (!read(*it)) return false;
  }
}

// The station items that " beam section option:" of "spcsd" sets.
struct Item {
  // Items count from 1 within a station. Item 1, the position, is not in the table because spcsd
  // asks for it before the loop.
  std::string_view word, prompt;
  int item;
};
// An sdr entry gives the item of its y, and the z goes to the next: sdr2 fills 10 and 11. Its
// prompt is not used, since spcsd asks for the pair with prompts of its own.
constexpr Item stationitems15[] = {
    {"area", " area of beam cross section:", 2},       {"iyy", " area y-moment of inertia:", 3},
    {"izz", " area z-moment of inertia:", 4},          {"iyz", " area product of inertia:", 5},
    {"ixx", " torsional stiffness:", 6},               {"mass", " nonstructural mass per unit length:", 7},
    {"sdr1", " y-coordinate:", 8},                     {"sdr2", " y-coordinate:", 10},
    {"sdr3", " y-coordinate:", 12},                    {"sdr4", " y-coordinate:", 14},
};

// "spcsd" of "bna1": a station found by its position (within 1e-5) or a
// new one, edited, written at its ";".
bool spcsd(Work& work) {
  // The block is prepared before any station is read from it. After that the work is done on a
  // local copy, and a command that ends early never reaches the writes at the bottom.
  stationblock(work);
  double x = 0.0;
  if (!readrealval(" relative position along beam:", x)) return false;
  hxint t = 0;
  const hxint have = std::min(work.stations, maxstations);
  // Each station takes stationitems words with the position first, so station 2 has its position
  // at stationitems + 1. The search stops at the first station close enough.
  for (hxint q = 1; q <= have && t == 0; ++q)
    if (std::abs(stationget(work, stationitems * (q - 1) + 1) - x) < 1e-5) t = q;
  // A new station is appended, not sorted in: positions entered as 0, 1, 0.5 stay in that order.
  if (t == 0) t = have + 1;
  // The block holds ten stations: an eleventh would run past it.
  if (t > maxstations) {
    inputerrtext(" error - too many items in the list");
    return false;
  }
  const hxint at = stationitems * (t - 1);
  double items[stationitems + 1] = {};
  // Starting from the stored values lets a command change one item and keep the rest. Item 1 is
  // left out because x replaces it.
  for (hxint i = 2; i <= stationitems; ++i) items[i] = stationget(work, at + i);
  // A stress recovery point reads its y, then its z.
  const bool written = stationloop(stationitems15, [&](const Item& it) {
    if (it.item < 8) return readrealval(it.prompt, items[it.item]);
    double v[2];
    if (!readrealvals({" y-coordinate:", " z-coordinate:"}, v)) return false;
    items[it.item] = v[0];
    items[it.item + 1] = v[1];
    return true;
  });
  if (!written) return false;
  // The position is rewritten even for a station that was found: entering 0.500001 for one at 0.5
  // moves it there.
  stationset(work, at + 1, x);
  for (hxint i = 2; i <= stationitems; ++i) stationset(work, at + i, items[i]);
  // Editing station 2 of 5 keeps the count at 5; appending a sixth raises it to 6.
  work.stations = std::max(work.stations, t);
  return true;
}

// "cstype" of "bna2": the lumped-area cross section and its lists.
constexpr Column lumppoints[] = {{" next y-coordinate:", 0}, {" next z-coordinate:", 25}};
// The offsets are the columns the report reads with cv(): 225 + j is the lumped area of point j
// and 250 + j its material, next to its y at j and z at 25 + j. The lists belong together by row.
constexpr Column lumpareas[] = {{" next lumped area:", 225}};
constexpr Column lumpmats[] = {{" next material:", 250}};
bool lumpedsection(const Section& s, Work& work) {
  hxint t = 0;
  if (!readintval(" cross section type:", t)) return false;
  if (t < 0 || t > 5) {
    inputerrtext(" error - " + fmti(t, 6) + " an illegal cross section type: the lumped-area sections are 0 to 5");
    return false;
  }
  const bool goes = kindloop(" cross section option:", [&](const char* w) {
    if (wordis(w, "cscrv")) return readlist(work, lumppoints, true) ? Took::yes : Took::end;
    if (wordis(w, "cssar")) return readlist(work, lumpareas, false) ? Took::yes : Took::end;
    if (wordis(w, "cssmat")) return readlist(work, lumpmats, false) ? Took::yes : Took::end;
    return Took::no;
  });
  // The type is stored plus one: type 2 becomes 3, which the report names symmetric about y, and a
  // stored 0 falls to its unknown text. Word 100 keeps its old value when the option loop ends
  // early.
  if (goes) s.set(100, static_cast<double>(t + 1));
  return goes;
}

// "bna3", "bna5": station 1's stress recovery points, written at the ";"
// of the loop with position 0; the station count then 1.
template <class F>
bool firststation(Work& work, std::string_view prompt, F options) {
  stationblock(work);
  double items[8];
  // Station 1 starts with the first word of the block, so its item 8 + q needs no station offset.
  for (int q = 0; q < 8; ++q) items[q] = stationget(work, 8 + q);
  const bool goes = kindloop(prompt, [&](const char* w) {
    Took t = recovery(w, items);
    if (t == Took::no) t = options(w);
    return t;
  });
  if (!goes) return false;
  stationset(work, 1, 0.0);
  for (int q = 0; q < 8; ++q) stationset(work, 8 + q, items[q]);
  // The count is set, not raised, so stations beyond the first drop out of use. Items 2 to 7 of
  // station 1 are not touched.
  work.stations = 1;
  return true;
}

// "bna9": three stations A, B, C of 30 items in a block of their own.
constexpr hxint abcwords = 90, abcitems = 30;
struct Abcitem {
  std::string_view word, prompt;
  int target;  // 1..30 an item; -1 to -4 record words 44, 47, 50, 53 + k
};
// The item order is not that of the words: iy goes to item 2 and iz to item 1.
constexpr Abcitem abcitems30[] = {
    {"a", " area of beam cross section:", -1},
    {"iy", " area y-moment of inertia:", 2},
    {"iz", " area z-moment of inertia:", 1},
    {"iyz", " area product of inertia:", 3},
    {"j", " torsional stiffness:", 4},
    {"nsm", " nonstructural mass per unit length:", -2},
    {"cy", " y-coordinate:", 5},
    {"cz", " z-coordinate:", 6},
    {"dy", " y-coordinate:", 7},
    {"dz", " z-coordinate:", 8},
    {"ey", " y-coordinate:", 9},
    {"ez", " z-coordinate:", 10},
    {"fy", " y-coordinate:", 11},
    {"fz", " z-coordinate:", 12},
    {"ny", " Neutral axis y-coordinate:", 13},
    {"nz", " Neutral axis z-coordinate:", 14},
    {"my", " Center of gravity y-coordinate:", -3},
    {"mz", " Center of gravity z-coordinate:", -4},
    {"nsiy", " NSM moments of inertia y-axis:", 15},
    {"nsiz", " NSM moments of inertia z-axis:", 16},
    {"nsiyz", " NSM product of inertia:", 17},
    {"cw", " Warping coefficient:", 18},
    {"w1", " Warping function at 1:", 19},
    {"w2", " Warping function at 2:", 20},
    {"w3", " Warping function at 3:", 21},
    {"w4", " Warping function at 4:", 22},
    {"wy1", " Warping function y-gradient at 1:", 23},
    {"wy2", " Warping function y-gradient at 2:", 24},
    {"wy3", " Warping function y-gradient at 3:", 25},
    {"wy4", " Warping function y-gradient at 4:", 26},
    {"wz1", " Warping function z-gradient at 1:", 27},
    {"wz2", " Warping function z-gradient at 2:", 28},
    {"wz3", " Warping function z-gradient at 3:", 29},
    {"wz4", " Warping function z-gradient at 4:", 30},
};
// Each base is followed by one word for each of A, B and C: the area of B is word 44 + 2 = 46, and
// my of C, target -3, is word 50 + 3 = 53. Other kinds use the same words differently, 46 being a
// warpage coefficient in bna1, so they must be read together with the kind in word 57.
constexpr hxint abcrecord[4] = {44, 47, 50, 53};

bool abcstation(const Section& s, const Work& work, hxint k) {
  // Station B takes words 31 to 60 of the block. As in spcsd, copies are edited and stored after
  // the ";".
  const hxint at = abcitems * (k - 1);
  double rec[4], items[abcitems + 1] = {};
  for (int q = 0; q < 4; ++q) rec[q] = s.get(abcrecord[q] + k);
  for (hxint i = 1; i <= abcitems; ++i) items[i] = stationget(work, at + i);
  const bool written = stationloop(abcitems30, [&](const Abcitem& it) {
    // Both arms are double variables, so the conditional yields the chosen variable itself and the
    // value read lands in it. Target -1 picks rec[0], -4 picks rec[3].
    return readrealval(it.prompt, it.target > 0 ? items[it.target] : rec[-it.target - 1]);
  });
  if (!written) return false;
  for (int q = 0; q < 4; ++q) s.set(abcrecord[q] + k, rec[q]);
  for (hxint i = 1; i <= abcitems; ++i) stationset(work, at + i, items[i]);
  return true;
}

bool threestations(const Section& s, Work& work) {
  // The old block is kept only if the record already had this kind and the block has this layout's
  // size; otherwise words laid out for another kind would be read as A, B and C. The test needs
  // the old kind, so it comes before word 57 is set.
  if (!(s.get(57) == 32.0 && blockwords(work.block) == abcwords)) {
    s.set(57, 32.0);
    work.block = newblock(abcwords);
  }
  // Words 40 to 44 hold ky, kz, stress, sob and soc, in this order, and end just below 45, the
  // first word of the station values.
  for (int k = 0; k < 5; ++k) work.settings[k] = s.get(40 + k);
  work.threestations = true;
  work.stations = 6;
  return kindloop(" beam option:", [&](const char* w) {
    double v = 0.0;
    if (wordis(w, "ky") || wordis(w, "kz")) {
      if (!readrealval(wordis(w, "ky") ? " y-shear effectiveness:" : " z-shear effectiveness:", v))
        return Took::end;
      work.settings[wordis(w, "ky") ? 0 : 1] = v;
      return Took::yes;
    }
    struct Ask {
      std::string_view word, prompt, first, second;
      int setting;
    };
    static constexpr Ask asks[] = {{"stress", " Stress location (Grid,Gauss) :", "grid", "gauss", 2},
                                   {"sob", " stress output at B (YES,YESA):", "yes", "yesa", 3},
                                   {"soc", " stress output at C (YES,YESA):", "yes", "yesa", 4}};
    for (const Ask& a : asks) {
      if (!wordis(w, a.word)) continue;
      const int k = answer(a.prompt, {a.first, a.second});
      if (k < 0) return Took::end;
      // The place in the answer list is stored plus one: gauss is 1 and becomes 2.
      work.settings[a.setting] = static_cast<double>(k + 1);
      return Took::yes;
    }
    static constexpr std::string_view stations[3] = {"csda", "csdb", "csdc"};
    for (hxint k = 1; k <= 3; ++k)
      if (wordis(w, stations[k - 1])) return abcstation(s, work, k) ? Took::yes : Took::end;
    return Took::no;
  });
}

struct Nastran {
  std::string_view word;
  int code;
};
// The code is the kind kept in word 57. The gap from 18 to 30 belongs to the ANSYS and LS-DYNA
// kinds of the reports. A new kind needs a row here and a case in nastrankind.
constexpr Nastran nastrans[] = {{"bna1", 11}, {"bna2", 12}, {"bna3", 13}, {"bna4", 14}, {"bna5", 15},
                                {"bna6", 16}, {"bna7", 17}, {"bna8", 31}, {"bna9", 32}};

}  // namespace

std::vector<std::string_view> nastranwords() {
  std::vector<std::string_view> v;
  for (const Nastran& n : nastrans) v.push_back(n.word);
  return v;
}

std::string_view nastranword(hxint code) {
  for (const Nastran& n : nastrans)
    if (n.code == code) return n.word;
  return {};
}

bool isnastran(const char* w) {
  for (const Nastran& n : nastrans)
    if (wordis(w, n.word)) return true;
  return false;
}

bool nastrankind(const Section& s, Work& work, const char* w) {
  // The word should be one that isnastran accepts: any other leaves code 0, which is written to
  // word 57 before the switch returns false.
  int code = 0;
  for (const Nastran& n : nastrans)
    if (wordis(w, n.word)) code = n.code;
  // bna9 branches off before word 57 is written, because threestations compares its old value.
  if (code == 32) return threestations(s, work);
  s.set(57, static_cast<double>(code));
  // Builds a handler that tries the single-value options first and the multiple ones next. The
  // returned lambda copies the spans, which point at tables that live as long as the program, but
  // holds s by reference. An empty multis has no entries to match.
  auto simple = [&](std::span<const Option> options, std::span<const Multi> multis) {
    return [&s, options, multis](const char* o) {
      Took t = option(s, o, options);
      if (t == Took::no) t = multi(s, o, multis);
      return t;
    };
  };
  switch (code) {
    case 11:
      return kindloop(" beam option:", [&](const char* o) {
        // The release flags come first, then the special word, then the tables; each step sees
        // just the words the one before did not take.
        if (release(work, o)) return Took::yes;
        if (wordis(o, "spcsd")) return spcsd(work) ? Took::yes : Took::end;
        return simple(bna1, beammulti)(o);
      });
    case 12:
      return kindloop(" uniform beam cross section option:", [&](const char* o) {
        if (release(work, o)) return Took::yes;
        if (wordis(o, "cstype")) return lumpedsection(s, work) ? Took::yes : Took::end;
        return simple(bna2, uniformmulti)(o);
      });
    case 13: return firststation(work, " curved beam option:", simple(bna3, shstfonly));
    case 14: return kindloop(" elbow & curved pipe option:", simple(bna4, {}));
    case 15:
      // firststation has already tried the stress recovery words when this handler is called.
      return firststation(work, " simple beam (bar) option:", [&](const char* o) {
        if (release(work, o)) return Took::yes;
        return simple(bna5, shstfonly)(o);
      });
    case 16: return kindloop(" rod option:", simple(bna6, {}));
    case 17: return kindloop(" tube option:", simple(bna7, {}));
    case 31: return kindloop(" cable option:", simple(bna8, {}));
    default: return false;
  }
}

}  // namespace hx::bsd
