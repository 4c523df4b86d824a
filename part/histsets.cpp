// History text of the block-boundary interface, grid decomposition, print
// block, flow and porous region, named region and set commands.
#include <cstdint>
#include <string>

#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/histtext.h"

namespace hx {

namespace {

// Unpacks up to cap characters of m packed words.
std::string unpackwords(const std::int64_t* words, hxint m, hxint cap) {
  // The buffer starts as cap blanks and len goes in as its capacity. The resize then cuts the
  // string to whatever length unpacktext leaves in len, so trailing blanks may remain and callers
  // trim them where it matters.
  std::string t(static_cast<std::size_t>(cap), ' ');
  hxint len = cap;
  unpacktext(words, m, t.data(), len);
  t.resize(static_cast<std::size_t>(len));
  return t;
}

// Writes the operator, a gap and then the name of the set. The stride is the distance in words
// between two entries of the name array arr, so it must fit the array passed with it.
void setoperation(Histout& o, Plist kind, hxint arr, hxint stride) {
  switch (o.i(Setw::op)) {
    case 1: o.lit("- "); break;
    case 2: o.lit("and "); break;
    case 3: o.lit("or "); break;
    case 4: o.lit("= "); break;
    // Code 5 has a sign for node sets alone; for the other kinds it adds nothing and the gap below
    // still follows.
    case 5:
      if (kind == Plist::nsets) o.lit("+ ");
      break;
    default: break;
  }
  o.lit(" ");
  o.at(o.pos + 1);
  const hxint set = o.i(Setw::set);
  // Entries count from 1: set 3 with stride 6 starts at word 13, and words 13 and 14 are read. A
  // set below 1, or one whose second word lies past the array, leaves the line with the operator
  // and no name.
  const hxint w = stride * (set - 1) + 1;
  if (set < 1 || w + 1 > walen(arr)) return;
  const std::int64_t words[2] = {waint(arr, w), waint(arr, w + 1)};
  std::string name = unpackwords(words, 2, 8);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  o.lit(name);
}

// One kind of flow region: the letter is compared with the second character of the stored name,
// descr opens the description column and keyword goes to the argument line.
struct Flowtype {
  char letter;
  const char* descr;
  const char* keyword;
};
constexpr Flowtype flowtypes[] = {
    {'I', " INLET named", "inlet "},
    {'O', " OUTLET named", "outlet "},
    {'P', " PRESSURE FACE named", "press "},
    {'S', " SYMMETRY FACE named", "symmet "},
    {'W', " WALL named", "wall "},
    {'C', " CONDUCTING BOUNDARY named", "cndbdy "},
    {'2', " USER-DEFINED 2D region named", "user2d "},
    {'L', " NON-CONDUCTING SOLID named", "solid "},
    {'N', " CONDUCTING SOLID named", "solcon "},
    {'R', " POROUS REGION named", "porous "},
    {'3', " USER-DEFINED 3D region named", "user3d "},
};

// The first character decides the form. An escape character means a flow region, stored as escape,
// type letter, an optional side byte and then the name. Anything else, an empty text included, is
// shown as a plain named region.
void textnamregs(Histout& o) {
  std::int64_t words[8];
  for (int w = 0; w < 8; ++w) words[w] = o.i(Namregw::name + w);
  const std::string text = unpackwords(words, 8, 50);
  if (text.empty() || text[0] != '\x1b') {
    o.word = "namreg";
    const std::string name = text.substr(0, 32);
    o.descr = " region named \"" + name + "\"";
    o.lit(name + " ");
    return;
  }
  o.word = "flowint";
  const std::string t = unpackwords(words, 8, 32);
  // Stays null for a letter missing from the table; the keyword is then left out and the
  // description begins with the quoted name.
  const Flowtype* type = nullptr;
  if (t.size() >= 2)
    for (const Flowtype& f : flowtypes)
      if (f.letter == t[1]) type = &f;
  hxint side = 0;
  std::size_t from = 2;
  // A third byte below 4 is a side code and not part of the name. The unsigned cast keeps bytes of
  // 128 and above from turning negative and passing the test. For example escape, W, 2, "abc"
  // gives the arguments "wall + abc " and a description ending in "(right)".
  if (t.size() >= 3 && static_cast<unsigned char>(t[2]) < 4) {
    side = t[2];
    from = 3;
  }
  const std::string name = t.size() > from ? t.substr(from) : std::string();
  if (type != nullptr) o.lit(type->keyword);
  if (side == 1) o.lit("- ");
  else if (side == 2) o.lit("+ ");
  else if (side == 3) o.lit("+- ");
  o.lit(name + " ");
  std::string d = type != nullptr ? type->descr : "";
  d += side != 0 ? "  \"" : " \"";
  d += name + "\"";
  if (side == 1) d += " (left)";
  else if (side == 2) d += " (right)";
  else if (side == 3) d += " (double)";
  o.descr = d;
}

// The word at Flowregw::face has two uses: in kind 1 it is a face number from 1 to 6, in kind 2 it
// selects the porosity keyword. Any other kind leaves the command word and description as they
// were.
void textflowregs(Histout& o) {
  if (o.i(Flowregw::kind) == 1) {
    o.word = "reg";
    o.descr = "region ";
    static const char* const faces[6] = {"n ", "s ", "e ", "w ", "l ", "h "};
    static const char* const types[5] = {"w ", "p ", "m ", "d ", "s "};
    const hxint f = o.i(Flowregw::face), b = o.i(Flowregw::bctype);
    // Codes are checked before they index the tables, so a value out of range drops its letter and
    // the rest is still written.
    if (f >= 1 && f <= 6) o.lit(faces[f - 1]);
    if (b >= 1 && b <= 5) o.lit(types[b - 1]);
  } else if (o.i(Flowregw::kind) == 2) {
    o.word = "por";
    o.descr = "porosity ";
    o.reals(Flowregw::porosity, Flowregw::porosity);
    switch (o.i(Flowregw::face)) {
      case 1: o.lit("v "); break;
      case 2: o.lit("vw "); break;
      case 3:
        o.lit("vt ");
        o.reals(Flowregw::temp, Flowregw::temp);
        break;
      case 4: o.lit("w "); break;
      case 5: o.lit("s "); break;
      case 6: o.lit("l "); break;
      case 7:
        o.lit("vc ");
        o.reals(Flowregw::porosities, Flowregw::porosities + 2);
        break;
      default: break;
    }
  }
}

}  // namespace

// Returns false, with o untouched, for a kind that is not handled here. True means that the kind
// was recognised, even when a value in the record was out of range and left no text.
bool histtextsets(Plist kind, Histout& o) {
  switch (kind) {
    case Plist::bb:
      o.word = o.i(Bbw::side) == 1 ? "bb {m}" : "bb {s}";
      o.descr = "block boundary interface ";
      o.ints(Bbw::iface, Bbw::iface);
      if (o.i(Bbw::mapflag) >= 1 && o.i(Bbw::mapflag) <= 8) {
        o.lit("map ");
        o.ints(Bbw::mapflag, Bbw::mapflag);
      }
      // A negative position means that there is no name. Zero passes this test but writes nothing,
      // because precname ignores an index below 1.
      if (o.i(Bbw::textpos) >= 0) o.name(o.i(Bbw::textpos));
      o.lit("; ");
      return true;
    case Plist::trbb:
      o.word = "trbb";
      o.descr = "transition block boundary interface ";
      o.ints(Trbbw::iface, Trbbw::iface);
      // The option word acts as two flags: 1 gives "sw", 2 gives "alt" and 3 gives both, in this
      // order.
      if (o.i(Trbbw::options) == 1 || o.i(Trbbw::options) == 3) o.lit("sw ");
      if (o.i(Trbbw::options) == 2 || o.i(Trbbw::options) == 3) o.lit("alt ");
      if (o.i(Trbbw::mapflag) >= 1 && o.i(Trbbw::mapflag) <= 8) {
        o.lit("map ");
        o.ints(Trbbw::mapflag, Trbbw::mapflag);
      }
      if (o.i(Trbbw::textpos) >= 0) o.name(o.i(Trbbw::textpos));
      o.lit("; ");
      return true;
    case Plist::supblk: o.word = "supblk"; o.descr = "supblk - grid decomposition "; return true;
    case Plist::npb: o.word = "npb"; o.descr = "nodal print block "; return true;
    case Plist::epb: o.word = "epb"; o.descr = "element print block "; return true;
    case Plist::flowregs: textflowregs(o); return true;
    case Plist::nsets:
      o.word = "nset";
      o.descr = "node set ";
      // The name arrays differ in entry size: 4 words for node sets, 6 for face sets and 8 for
      // element sets.
      setoperation(o, Plist::nsets, wa::nodeset118, 4);
      return true;
    case Plist::namregs: textnamregs(o); return true;
    case Plist::fsets:
      o.word = "fset";
      o.descr = "face set ";
      setoperation(o, Plist::fsets, wa::faceset, 6);
      return true;
    case Plist::esets:
      o.word = "eset";
      o.descr = "element set ";
      setoperation(o, Plist::esets, wa::elemsetname, 8);
      return true;
    default: return false;
  }
}

}  // namespace hx
