// The spacing and distribution commands of the part phase: see spacecmds.h.
#include "partphase/commands/spacecmds.h"

#include <cstdint>

#include "core/realarr.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/progression.h"
#include "part/regions.h"

namespace hx {

namespace {

// The region into words 1-6; false after msg when it is a single node.
bool linesregion(Pcall& c, const char* msg) {
  // The data words of the longest of the line records, the spline's.
  pbclear(Regionw::data, Curvew::words);
  // Leaves the region in idxtab.regin, the first corner in elements 0 to 2 and the second in 3 to
  // 5. The callers' later tests and loops read it from there.
  if (!pcregion(c)) return false;
  const hxint* r = idxtab.regin;
  if (r[0] == r[3] && r[1] == r[4] && r[2] == r[5]) {
    inputerrtext(msg);
    c.status = 1;
    return false;
  }
  return true;
}

// Puts the region held in idxtab.regin into the record. The commands call it once their operands
// have been read and before the record is stored.
void setregion() { pbsetregion(idxtab.regin); }

// Reads a real that must be above zero; zero itself is refused with msg. False covers both a
// failed read and a refused value, so callers just return.
bool positive(const char* prompt, const char* msg, double& v) {
  if (!readrealval(prompt, v)) return false;
  if (v <= 0.0) {
    inputerrtext(msg);
    return false;
  }
  return true;
}

}  // namespace

// Equal spacing is stored as a ratio spacing whose ratio is 1.0, the same kind of record that
// pcres writes.
void pcequalsp(Pcall& c) {
  c.status = 1;
  pbclear(Regionw::data, Spacingw::words);
  if (!pcregion(c)) return;
  pbset(Spacingw::kind, spacing::ratio);
  pbset(Spacingw::value, 1.0);
  const hxint* r = idxtab.regin;
  hxint extended = 0, last = 0;
  for (hxint d = 1; d <= 3; ++d)
    if (r[d - 1] != r[d + 2]) {
      ++extended;
      last = d;
    }
  hxint d = last;
  // The direction is asked for unless exactly one index varies. Region (1,1,1) to (5,1,1) gives
  // extended 1 and d 1 with no prompt; (1,1,1) to (5,4,1) gives extended 2 and starts from d 2,
  // which the typed word can replace. A single node starts from 0, so it fails below unless a
  // direction is typed.
  if (extended != 1) {
    char w[8];
    if (readword(" i, j, or k-direction:", w) != Status::ok) return;
    if (wordis(w, "1") || wordis(w, "i")) d = 1;
    else if (wordis(w, "2") || wordis(w, "j")) d = 2;
    else if (wordis(w, "3") || wordis(w, "k")) d = 3;
    if (d == 0) {
      // A single node has no direction to take.
      inputerrtext(" error - illegal index direction");
      return;
    }
  }
  pbset(Spacingw::dir, d);
  setregion();
  pclines(Plist::spacing, Spacingw::words, d);
  c.status = 0;
}

// Stores the ratio as spacing records and, where the edge ratio array already has room for this
// part, writes it there too. Both happen after every operand has been accepted, so a refused ratio
// changes neither.
void pcres(Pcall& c) {
  c.status = 1;
  if (!linesregion(c, " error - cannot interpolate 1 element")) return;
  pbset(Spacingw::kind, spacing::ratio);
  const hxint d = pcdirection(" i,j, or k-direction:");
  if (d == 0) return;
  double ratio = 0.0;
  if (!positive(" ratio:", " error - illegal ratio, must be greater than 0.0", ratio)) return;
  pbset(Spacingw::dir, d);
  pbset(Spacingw::value, ratio);
  setregion();
  // The ratio at once into the part's edge ratios, when they are laid out.
  const hxint ni = idxtab.nred[0], nj = idxtab.nred[1], nk = idxtab.nred[2];
  const hxint m = ni * nj * nk;
  // The array holds three blocks of m ratios, one for each direction. If the part has no size yet
  // or the array is shorter than that, the records alone carry the ratio.
  if (m > 0 && walen(wa::edgeratio) >= 3 * m) {
    // Starts at the block of direction d. With ni 4, nj 3 and nk 2, m is 24, so direction 2 begins
    // 24 words in, and node (2,3,1) has index 2 + 4 * (2 + 3 * 0) = 10 within it.
    Realout a(wordptr(wabase(wa::edgeratio)) + (d - 1) * m);
    const hxint* r = idxtab.regin;
    hxint hi[3] = {r[3], r[4], r[5]};
    // An edge is kept at its lower node, so the last node along d starts no edge of the region:
    // nodes 2 to 5 give the edges at 2, 3 and 4. The other two directions keep their full range.
    --hi[d - 1];
    for (hxint i = r[0]; i <= hi[0]; ++i)
      for (hxint j = r[1]; j <= hi[1]; ++j)
        for (hxint k = r[2]; k <= hi[2]; ++k)
          if (i >= 1 && j >= 1 && k >= 1 && i <= ni && j <= nj && k <= nk)
            a.set(i + ni * ((j - 1) + nj * (k - 1)), ratio);
  }
  pclines(Plist::spacing, Spacingw::words, d);
  c.status = 0;
}

// Serves both words: "das" stores a size for each end, "as" stores one size and marks its end by
// the sign.
void pcas(Pcall& c) {
  c.status = 1;
  if (!linesregion(c, " error - cannot interpolate 1 elemet")) return;
  const bool das = wordis(c.word, "das");
  pbset(Spacingw::kind, das ? spacing::das : spacing::as);
  const hxint d = pcdirection(" i,j, or k-direction:");
  if (d == 0) return;
  pbset(Spacingw::dir, d);
  constexpr const char* gap = " error - illegal gap, must be greater than 0.0";
  if (das) {
    double t1 = 0.0, t2 = 0.0;
    if (!positive(" first element thickness:", gap, t1)) return;
    if (!positive(" last element thickness:", gap, t2)) return;
    pbset(Spacingw::value, t1);
    pbset(Spacingw::last, t2);
  } else {
    hxint option = 0;
    if (!readintval(" first (0) or last (1) element:", option)) return;
    if (option != 0 && option != 1) {
      inputerrtext(" error - illegal option for absolute spacing");
      return;
    }
    double t = 0.0;
    if (!positive(option == 0 ? " first element thickness:" : " last element thickness:", gap, t))
      return;
    // Sizes are above zero here, so the sign is free to tell the end: 0.25 is a first element of
    // 0.25, -0.25 a last element of that size.
    pbset(Spacingw::value, option == 0 ? t : -t);
  }
  setregion();
  pclines(Plist::spacing, Spacingw::words, d);
  c.status = 0;
}

void pcdrs(Pcall& c) {
  c.status = 1;
  if (!linesregion(c, " error - cannot interpolate 1 node")) return;
  const hxint d = pcdirection(" i,j, or k-direction:");
  if (d == 0) return;
  pbset(Distw::dir, d);
  if (wordis(c.word, "drs")) {
    pbset(Distw::kind, distkind::drs);
    // Each form zeroes the words of the other. Accepted ratios and function numbers are above
    // zero, so a zero there means the word does not apply to this record.
    pbset(Distw::ndf, 0);
    double a = 0.0, b = 0.0;
    constexpr const char* bad = " error - illegal ratio, must be greater than 0.0";
    if (!positive(" first ratio:", bad, a)) return;
    if (!positive(" second ratio:", bad, b)) return;
    pbset(Distw::ratio1, a);
    pbset(Distw::ratio2, b);
  } else {
    pbset(Distw::kind, distkind::nds);
    pbset(Distw::ratio1, 0.0);
    pbset(Distw::ratio2, 0.0);
    hxint f = 0;
    if (!readintval(" nodal density function number:", f)) return;
    if (f <= 0) {
      inputerrtext(" error - nodal density function number must be positive");
      return;
    }
    pbset(Distw::ndf, f);
  }
  setregion();
  pclines(Plist::dists, Distw::words, d);
  c.status = 0;
}

void pcsplint(Pcall& c) {
  c.status = 1;
  constexpr const char* one = " error - cannot splint 1 node";
  if (!linesregion(c, one)) return;
  const hxint d = pcdirection(" i, j, or k direction:");
  if (d == 0) return;
  // linesregion refuses only a single node. A region from (1,1,1) to (4,1,1) passes it, yet has
  // one node along j, and a spline in that direction needs at least two.
  if (idxtab.regin[d - 1] == idxtab.regin[d + 2]) {
    inputerrtext(one);
    return;
  }
  char w[8];
  if (readword(" end points derivative option:", w) != Status::ok) return;
  // The option is one word with a digit for each end: "01" leaves the first end without a tangent
  // and asks for the three components at the second. Any other character in either place is
  // refused.
  auto flag = [](char ch) { return ch == '0' ? 0 : (ch == '1' ? 1 : -1); };
  const int f1 = flag(w[0]), f2 = flag(w[1]);
  if (f1 < 0 || f2 < 0) {
    inputerrtext(" error - illegal cubic spline boundary condition");
    return;
  }
  static constexpr const char* prompts[2][3] = {
      {" x-component of first tangent:", " y-component of first tangent:",
       " z-component of first tangent:"},
      {" x-component of second tangent:", " y-component of second tangent:",
       " z-component of second tangent:"}};
  const int given[2] = {f1, f2};
  for (int e = 0; e < 2; ++e) {
    pbset(Curvew::given + e, given[e]);
    for (int x = 0; x < 3; ++x) {
      // Stays in the record as the filler for a component that was not asked for; the given word
      // of that end tells the two cases apart.
      double v = 1.0e30;
      if (given[e] == 1 && !readrealval(prompts[e][x], v)) return;
      pbset(Curvew::tangent + (3 * e + x), v);
    }
  }
  pbset(Curvew::kind, attkind::splint);
  pbset(Curvew::dir, d);
  setregion();
  pclines(Plist::curves, Curvew::words, d);
  c.status = 0;
}

// Takes a region or a progression and works out which points, edges, faces and volumes it holds
// before asking for the property, since the checks depend on them. It stores through pcrecord or
// pcrecordprog, not line by line through pclines.
void pcgeop(Pcall& c) {
  c.status = 1;
  pbclear(Regionw::data, Geopw::words);
  hxint p = 0, e = 0, f = 0, v = 0;
  if (c.form == 0) {
    if (!pcregion(c)) return;
    regiontype(idxtab.regin, p, e, f, v);
  } else {
    if (!pcprogression(c, Geopw::words, 50)) return;
    progkind(p, e, f, v);
  }
  // Refuses an operand made up of nodes alone. A progression that has nodes beside edges, faces or
  // volumes goes on.
  if (p != 0 && e == 0 && f == 0 && v == 0) {
    inputerrtext(" error - cannot assign geometric property to a node");
    return;
  }
  const hxint d = pcdirection(" i,j, or k-direction:");
  if (d == 0) return;
  pbset(Geopw::dir, d);
  char w[8];
  if (readword(" geometric property:", w) != Status::ok) return;
  if (wordis(w, "arc")) {
    pbset(Geopw::prop, 1);
  } else if (wordis(w, "fsp")) {
    // Spherical curvature needs faces with no edges or volumes among them. Nodes in a progression
    // are not tested here, so they do not prevent it.
    if (f == 0 || e != 0 || v != 0) {
      inputerrtext(" error - illegal region for spherical curvature");
      return;
    }
    pbset(Geopw::prop, 2);
  } else {
    inputerrtext(" error - illegal geometric property");
    return;
  }
  if (c.form == 0) {
    setregion();
    pcrecord(Plist::geop, Geopw::words);
  } else {
    pcrecordprog(Plist::geop, Geopw::words);
  }
  c.status = 0;
}

}  // namespace hx
