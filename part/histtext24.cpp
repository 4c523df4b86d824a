// History text of the block-boundary interface, grid decomposition, print
// block, flow and porous region, named region and set commands (kinds 24,
// 26, 27, 28, 29, 33, 36, 38, 43 and 44).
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
  // The buffer must have its full size before the call, because the characters are written
  // straight into it; it is then cut to the returned length. Trailing blanks are left for the
  // caller to strip.
  std::string t(static_cast<std::size_t>(cap), ' ');
  hxint len = cap;
  unpacktext(words, m, t.data(), len);
  t.resize(static_cast<std::size_t>(len));
  return t;
}

void setoperation(Histout& o, hxint kind, hxint arr, hxint stride) {
  switch (o.wi(9)) {
    case 1: o.lit("- "); break;
    case 2: o.lit("and "); break;
    case 3: o.lit("or "); break;
    case 4: o.lit("= "); break;
    case 5:
      // The "+ " sign exists for node sets only; for face and element sets code 5 writes no
      // operator.
      if (kind == 36) o.lit("+ ");
      break;
    default: break;
  }
  o.lit(" ");
  // The skipped position shows as a blank because the scratch line starts out blank. After "and "
  // at position 1, the name begins at position 7.
  o.at(o.pos + 1);
  const hxint set = o.wi(7);
  // The name fills the first two words of each set's entry, and stride is the entry size in words.
  // For node sets, with stride 4, set 3 has its name in words 9 and 10.
  const hxint w = stride * (set - 1) + 1;
  if (set < 1 || w + 1 > walen(arr)) return;
  const std::int64_t words[2] = {waint(arr, w), waint(arr, w + 1)};
  std::string name = unpackwords(words, 2, 8);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  o.lit(name);
}

// The letter is the key found in the record, the keyword goes into the arguments and descr opens
// the description.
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

void kind38(Histout& o) {
  std::int64_t words[8];
  for (int w = 0; w < 8; ++w) words[w] = o.wi(7 + w);
  const std::string text = unpackwords(words, 8, 50);
  // A leading escape character marks a flow interface; text without it is a plain region name.
  if (text.empty() || text[0] != '\x1b') {
    o.word = "namreg";
    const std::string name = text.substr(0, 32);
    o.descr = " region named \"" + name + "\"";
    o.lit(name + " ");
    return;
  }
  o.word = "flowint";
  const std::string t = unpackwords(words, 8, 32);
  const Flowtype* type = nullptr;
  // The second character is the type letter. An unknown one leaves type null, and the row then
  // shows the name without a keyword.
  if (t.size() >= 2)
    for (const Flowtype& f : flowtypes)
      if (f.letter == t[1]) type = &f;
  hxint side = 0;
  std::size_t from = 2;
  // The third character is a side code only if it is below 4; otherwise it already belongs to the
  // name. The cast keeps characters above 127 from turning negative and passing as a side. Type
  // 'I', side 2 and name fan give the arguments "inlet + fan ".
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

void kind33(Histout& o) {
  // Word 8 changes meaning with word 7: a face for "reg", a form of porosity for "por". For a
  // region, 5 in word 8 and 2 in word 9 give "l p ".
  if (o.wi(7) == 1) {
    o.word = "reg";
    o.descr = "region ";
    static const char* const faces[6] = {"n ", "s ", "e ", "w ", "l ", "h "};
    static const char* const types[5] = {"w ", "p ", "m ", "d ", "s "};
    const hxint f = o.wi(8), b = o.wi(9);
    if (f >= 1 && f <= 6) o.lit(faces[f - 1]);
    if (b >= 1 && b <= 5) o.lit(types[b - 1]);
  } else if (o.wi(7) == 2) {
    o.word = "por";
    o.descr = "porosity ";
    // The value in word 10 is shown for every form; only forms 3 and 7 add further reals.
    o.reals(10, 10);
    switch (o.wi(8)) {
      case 1: o.lit("v "); break;
      case 2: o.lit("vw "); break;
      case 3:
        o.lit("vt ");
        o.reals(11, 11);
        break;
      case 4: o.lit("w "); break;
      case 5: o.lit("s "); break;
      case 6: o.lit("l "); break;
      case 7:
        o.lit("vc ");
        o.reals(12, 14);
        break;
      default: break;
    }
  }
}

}  // namespace

bool histtext24(hxint kind, Histout& o) {
  switch (kind) {
    case 24:
      o.word = o.wi(8) == 1 ? "bb {m}" : "bb {s}";
      o.descr = "block boundary interface ";
      o.ints(7, 7);
      // Map codes outside 1 to 8 are not shown.
      if (o.wi(28) >= 1 && o.wi(28) <= 8) {
        o.lit("map ");
        o.ints(28, 28);
      }
      if (o.wi(27) >= 0) o.name(o.wi(27));
      o.lit("; ");
      return true;
    case 26:
      o.word = "trbb";
      o.descr = "transition block boundary interface ";
      o.ints(7, 7);
      // Word 21 combines two switches: 1 gives "sw ", 2 gives "alt " and 3 gives both.
      if (o.wi(21) == 1 || o.wi(21) == 3) o.lit("sw ");
      if (o.wi(21) == 2 || o.wi(21) == 3) o.lit("alt ");
      if (o.wi(22) >= 1 && o.wi(22) <= 8) {
        o.lit("map ");
        o.ints(22, 22);
      }
      if (o.wi(20) >= 0) o.name(o.wi(20));
      o.lit("; ");
      return true;
    case 27: o.word = "supblk"; o.descr = "supblk - grid decomposition "; return true;
    case 28: o.word = "npb"; o.descr = "nodal print block "; return true;
    case 29: o.word = "epb"; o.descr = "element print block "; return true;
    case 33: kind33(o); return true;
    case 36:
      o.word = "nset";
      o.descr = "node set ";
      // The stride must match the entry size of the named array, or names of other sets would be
      // read from set 2 on.
      setoperation(o, 36, wa::nodeset118, 4);
      return true;
    case 38: kind38(o); return true;
    case 43:
      o.word = "fset";
      o.descr = "face set ";
      setoperation(o, 43, wa::faceset, 6);
      return true;
    case 44:
      o.word = "eset";
      o.descr = "element set ";
      setoperation(o, 44, wa::elemsetname, 8);
      return true;
    default: return false;
  }
}

}  // namespace hx
