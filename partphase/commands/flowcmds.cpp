// The flow-solver region commands: see flowcmds.h.
#include "partphase/commands/flowcmds.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/cmdline.h"
#include "input/comments.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/precstore.h"

namespace hx {

namespace {

// A porosity read with its prompt into w, in 0.0 to 1.0.
bool porosity(std::string_view prompt, Rword w) {
  // Both limits are accepted. The word w is set only after the range test, so a refused value
  // never reaches the record.
  double p = 0.0;
  if (!readrealval(prompt, p)) return false;
  if (p < 0.0 || p > 1.0) {
    inputerrtext(" error - REFLEQS porosity must be between 0 and 1");
    return false;
  }
  pbset(w, p);
  return true;
}

// A word of a table into w; false after an abort or, with its message, a
// word the table does not hold.
bool tableword(std::string_view prompt, std::span<const Wordcode<hxint>> table, Iword w,
               std::string_view refusal) {
  // An aborted read returns without a message from here; only an unknown word prints the refusal.
  char a[8];
  if (readword(prompt, a) != Status::ok) return false;
  for (const Wordcode<hxint>& e : table)
    if (wordis(a, e.word)) {
      pbset(w, e.code);
      return true;
    }
  inputerrtext(refusal);
  return false;
}

// The long and short words share a code, so "n" and "north" both record 1.
constexpr Wordcode<hxint> refleqsfaces[] = {{"n", 1}, {"north", 1}, {"s", 2}, {"south", 2},
                                            {"e", 3}, {"east", 3},  {"w", 4}, {"west", 4},
                                            {"l", 5}, {"low", 5},   {"h", 6}, {"high", 6}};
// Kept apart from the face words because the letters overlap: "w" is 4 as a face and 1 as a
// boundary type, and "s" is 2 there and 5 here.
constexpr Wordcode<hxint> refleqsbcs[] = {{"w", 1}, {"wall", 1}, {"p", 2}, {"pressure", 2},
                                          {"m", 3}, {"mass", 3}, {"d", 4}, {"mdot", 4},
                                          {"s", 5}, {"symm", 5}};
// Types 3 and 7 make the command read further values after the type.
constexpr Wordcode<hxint> porositytypes[] = {{"v", 1}, {"vw", 2}, {"vt", 3}, {"w", 4},
                                             {"s", 5}, {"l", 6},  {"vc", 7}};

}  // namespace

// Writes two sorts of record to the same list, told apart by their kind word: 1 for a boundary
// region of faces, 2 for a porosity region of faces or volumes.
void pcregi(Pcall& c) {
  c.status = 1;
  pcclear();
  // Zero stands for no comment line and stays unless a quoted text is saved below.
  pbset(Flowregw::comment, 0);
  Pcsel s;
  if (!pcselect(c, Flowregw::words, 25, s)) return;
  if (wordin(c.word, {"reg", "regi"})) {
    if (s.face == 0 || s.volume != 0) {
      inputerrtext(" error - REFLEQS region must be only faces");
      return;
    }
    pbset(Flowregw::kind, 1);
    if (!tableword(" face (N,S,E,W,L,H):", refleqsfaces, Flowregw::face,
                   " error - illegal REFLEQS face identifier") ||
        !tableword(" boundary type (W,P,M,D,S):", refleqsbcs, Flowregw::bctype,
                   " error - illegal REFLEQS boundary condition"))
      return;
    pcstore(c, Plist::flowregs, Flowregw::words);
    c.status = 0;
    return;
  }
  // Looser than the test for "reg": volumes are allowed, alone or together with faces.
  if (s.face == 0 && s.volume == 0) {
    inputerrtext(" error - REFLEQS porosity region must be a face or volume");
    return;
  }
  pbset(Flowregw::kind, 2);
  if (!porosity(" porosity [0.0,1.0]:", Flowregw::porosity)) return;
  constexpr std::string_view prompt = " porosity type (V,VW,VT,W,S,L,VC):";
  char a[8];
  if (readword(prompt, a) != Status::ok) return;
  // A quoted text before the type is saved as a comment line for the deck.
  bool quoted = false;
  // Filled only when a quoted text was read, so it may be used only under quoted.
  char comment[80];
  if (wordis(a, "\"")) {
    quoted = true;
    std::memset(comment, ' ', sizeof comment);
    // At most 80 characters are kept, and the rest of the buffer stays blank: a text of 30 is
    // followed by 50 blanks. The buffer holds it until the whole line has been accepted.
    std::memcpy(comment, cmdline.quotetext, static_cast<std::size_t>(std::min<hxint>(cmdline.quotelen, 80)));
    if (readword(prompt, a) != Status::ok) return;
  }
  // The codes start at 1, which leaves 0 to mean a word that is not in the table.
  const hxint type = wordcode(a, porositytypes);
  if (type == 0) {
    inputerrtext(" error - illegal REFLEQS porosity condition");
    return;
  }
  // In a record of kind 2 the face word holds the porosity type, so a reader must look at the kind
  // before using it.
  pbset(Flowregw::face, type);
  if (type == 3 && !pcreal(" temperature:", Flowregw::temp)) return;
  // The three directional porosities go into consecutive words, each with the same 0 to 1 test as
  // the first one.
  if (type == 7 &&
      (!porosity(" West porosity [0.0,1.0]:", Flowregw::porosities) ||
       !porosity(" South porosity [0.0,1.0]:", Flowregw::porosities + 1) ||
       !porosity(" Low porosity [0.0,1.0]:", Flowregw::porosities + 2)))
    return;
  // Saved only now, so a refused line leaves no comment behind. When the store is full the text is
  // dropped and the region is still recorded with comment 0.
  if (quoted && static_cast<hxint>(commentstore.line.size()) < maxcomments) {
    commentput(0, 1, comment);
    // The size after the put is the number of the new line counted from 1: with 4 lines stored
    // before, the record gets 5.
    pbset(Flowregw::comment, static_cast<hxint>(commentstore.line.size()));
  }
  pcstore(c, Plist::flowregs, Flowregw::words);
  c.status = 0;
}

// One record holds one option; its values start at Cfcw::values, and the option code tells how
// many of them count.
void pccfc(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Cfcw::words, 20, s)) return;
  if (!s.faceonly()) {
    inputerrtext(" error - illegal selection for CFC");
    return;
  }
  char id[8];
  if (readword(" identifier:", id) != Status::ok) return;
  // The eight characters of the identifier fit in one word, which is stored as an integer.
  hxint packed = 0;
  packtext(id, 8, &packed, 1);
  pbset(Cfcw::ident, packed);
  pbset(Cfcw::zero, 0);
  char o[8];
  if (readword(" command option:", o) != Status::ok) return;
  static constexpr Wordcode<hxint> options[] = {
      {"fv", 1}, {"ft", 2},  {"fsp", 3}, {"ol", 4},   {"il", 5},   {"wall", 6},
      {"ufl", 7}, {"vfl", 8}, {"wfl", 9}, {"tfl", 10}, {"spf", 11}, {"ob", 12}};
  const hxint code = wordcode(o, options);
  if (code == 0) {
    inputerrtext(" error - CFC option");
    return;
  }
  pbset(Cfcw::option, code);
  const Rword v = Cfcw::values;
  bool ok = true;
  // Options that take the same values share a case: "fv" and "il" read three velocities, "fsp" and
  // "spf" a species number and an amplitude, and the three from "ufl" to "wfl" one amplitude. What
  // sets them apart later is the option code.
  switch (code) {
    case 1:
    case 5:
      ok = pcreal(" velocity in the x-direction:", v) && pcreal(" velocity in the y-direction:", v + 1) &&
           pcreal(" velocity in the z-direction:", v + 2);
      break;
    case 2: ok = pcreal(" fixed temperature:", v); break;
    case 3:
    case 11: ok = pcreal(" species number:", v) && pcreal(" amplitude:", v + 1); break;
    case 4: ok = pcreal(" pressure:", v); break;
    case 7:
    case 8:
    case 9: ok = pcreal(" amplitude:", v); break;
    case 10: ok = pcreal(" temperature:", v); break;
    default: break;  // "wall", "ob": no values
  }
  // A failed read ends here with status 1, before anything is stored.
  if (!ok) return;
  pcstore(c, Plist::cfc, Cfcw::words);
  c.status = 0;
}

namespace {

// Ties the word typed after "flowint" to the letter written into the packed label, and to the sort
// of selection it demands.
struct Ifacetype {
  std::string_view word;
  char letter;
  bool volume;  // the type takes volumes, else faces
};
// Each letter is used once, since it alone carries the type in the label: "symmet" has S, so
// "solid" has L.
constexpr Ifacetype ifacetypes[] = {
    {"press", 'P', false},  {"symmet", 'S', false}, {"wall", 'W', false}, {"cndbdy", 'C', false},
    {"user2d", '2', false}, {"outlet", 'O', false}, {"inlet", 'I', false}, {"solid", 'L', true},
    {"solcon", 'N', true},  {"porous", 'R', true},  {"user3d", '3', true}};

constexpr hxint namewords = flowlabelnamewords;
// The name words come first, then the kind, then a count, so a name may take at most 10 of the 12
// words.
constexpr hxint entrywords = 12;   // words of an entry of the region-name table

}  // namespace

// Finds the entry with this name and kind, or appends one, and returns its number from 1. The same
// name under another kind gets an entry of its own. Names are compared as packed words, so callers
// must pack them alike.
hxint flowlabelentry(const hxint name[flowlabelnamewords], hxint kind) {
  const hxint n = walen(wa::flowlabels) / entrywords;
  for (hxint e = 1; e <= n; ++e) {
    // Entries count from 1 while at is the offset before the entry: entry 3 has at = 24 and its
    // name starts at word 25.
    const hxint at = entrywords * (e - 1);
    if (waint(wa::flowlabels, at + namewords + 1) != kind) continue;
    bool same = true;
    for (hxint w = 0; w < namewords && same; ++w) same = waint(wa::flowlabels, at + 1 + w) == name[w];
    if (same) return e;
  }
  const hxint at = entrywords * n;
  waensure(wa::flowlabels, at + entrywords);
  for (hxint w = 0; w < namewords; ++w) wasetint(wa::flowlabels, at + 1 + w, name[w]);
  wasetint(wa::flowlabels, at + namewords + 1, kind);
  // A new entry starts with count 0, which flowlabelcount adds to.
  wasetint(wa::flowlabels, at + namewords + 2, 0);
  return n + 1;
}

hxint flowlabelentries() { return walen(wa::flowlabels) / entrywords; }

hxint flowlabelkind(hxint entry) {
  // An entry number outside the table gives kind 0.
  return entry >= 1 && entry <= flowlabelentries() ? waint(wa::flowlabels, entrywords * (entry - 1) + namewords + 1) : 0;
}

std::string flowlabelname(hxint entry) {
  if (entry < 1 || entry > flowlabelentries()) return {};
  hxint words[namewords];
  for (hxint w = 0; w < namewords; ++w) words[w] = waint(wa::flowlabels, entrywords * (entry - 1) + 1 + w);
  char text[8 * namewords];
  // Passed in as the room of the buffer and used afterwards as the length of the text.
  hxint len = 8 * namewords;
  unpacktext(words, namewords, text, len);
  return std::string(trimmed(text, static_cast<std::size_t>(len)));
}

void flowlabelcount(hxint entry, hxint add) {
  // There is no range test as in the two functions above, so entry must be a number that
  // flowlabelentry returned.
  const hxint at = entrywords * (entry - 1) + namewords + 2;
  wasetint(wa::flowlabels, at, waint(wa::flowlabels, at) + add);
}

// "flowint" and "flowinti" read an interface type and an optional orientation before the name; the
// other words go straight to the name. Refusals after the selection print their own message and
// set status 2, while an aborted read leaves 1.
void pccfxbc(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Namregw::flowwords, 30, s)) return;
  const bool flowint = wordin(c.word, {"flowint", "flowinti"});
  const Ifacetype* type = nullptr;
  // The letter used by the words without a type; it is the same one that "user3d" has.
  char letter = '3';
  if (flowint) {
    char w[8];
    if (readword(" Interface Type:", w) != Status::ok) return;
    for (const Ifacetype& t : ifacetypes)
      if (wordis(w, t.word)) type = &t;
    if (type == nullptr) {
      putmsgtext(" error - illegal interface type");
      c.status = 2;
      return;
    }
    letter = type->letter;
    // A face type must find a face and a volume type a volume. Other kinds in the selection only
    // draw a warning, and the command goes on.
    if (!type->volume) {
      if (s.face == 0) {
        putmsgtext(" error - selection must be a face");
        c.status = 2;
        return;
      }
      if (s.point != 0 || s.edge != 0 || s.volume != 0)
        putmsgtext(" warning - points, edges, solids ignored in command");
    } else {
      if (s.volume == 0) {
        putmsgtext(" error - selection must be a solid");
        c.status = 2;
        return;
      }
      if (s.point != 0 || s.edge != 0 || s.face != 0)
        putmsgtext(" warning - points, edges, faces ignored in command");
    }
  }
  // The name in a buffer of its own.
  std::array<char, 80> name;
  name.fill(' ');
  if (readname(" Name of Region:", name) != Status::ok) return;
  hxint sign = 0;
  if (flowint) {
    // A name made only of signs is taken as the orientation, and the real name is then read into
    // the cleared buffer. "-" gives 1, "+" gives 2 and both together give 3.
    const std::string_view n = trimmed(name.data(), 80);
    if (n == "-") sign = 1;
    else if (n == "+") sign = 2;
    else if (n == "+-" || n == "-+") sign = 3;
    if (sign != 0) {
      // type cannot be null here: sign is nonzero only for "flowint", which has already refused an
      // unknown type.
      if (type->volume) {
        putmsgtext(" error - orientation not allowed for solids");
        c.status = 2;
        return;
      }
      name.fill(' ');
      if (readname(" Name of Region:", name) != Status::ok) return;
    }
  }
  auto len = static_cast<hxint>(trimlen(name.data(), 80));
  // The label below puts up to three characters before the name, so 77 is the most that fits in
  // 80.
  if (len >= 78) {
    putmsgtext(" warning - region name truncated to 77 characters");
    len = 77;
  }
  hxint packed[namewords];
  packtext(name.data(), len, packed, namewords);
  // The entry is found by the bare name, without letter or orientation, so regions of different
  // types with the same name share it. This must come before packed is filled again with the
  // label.
  pbset(Namregw::entry, flowlabelentry(packed, flowlabelboundary));
  std::string text;
  // The label is the character 27, the letter, the orientation as a byte when there is one, then
  // the name. An "inlet" with "+" and the name "duct" gives 27, I, 2, duct.
  text.push_back(static_cast<char>(27));
  text.push_back(letter);
  if (sign != 0) text.push_back(static_cast<char>(sign));
  text.append(name.data(), static_cast<std::size_t>(len));
  packtext(text.data(), static_cast<hxint>(text.size()), packed, namewords);
  for (hxint w = 0; w < namewords; ++w) pbset(Namregw::text + w, packed[w]);
  pcstore(c, Plist::namregs, Namregw::flowwords);
  c.status = 0;
}

void pcinizone(Pcall& c) {
  c.status = 1;
  pcclear();
  // Works on a copy of the call so that form can be set from the word itself. The selection and
  // the store both use the copy, while the status goes back through c.
  Pcall f = c;
  f.form = wordin(c.word, {"setsori", "inizonei"}) ? 1 : 0;
  Pcsel s;
  if (!pcselect(f, Inizonew::words, 35, s)) return;
  static constexpr Wordcode<hxint> variables[] = {
      {"nvu", 1},  {"nvv", 2},   {"nvw", 3},    {"nvpp", 4}, {"nvk1", 5}, {"nvk2", 6},
      {"nvd1", 7}, {"nvd2", 8},  {"nvh", 9},    {"nvrx", 10}, {"nvry", 11}, {"nvrz", 12},
      {"narho", 13}, {"nap", 14}, {"nat", 15},  {"len", 16}};
  if (!tableword(" variable name:", variables, Inizonew::var, " error - illegal varaible name")) return;
  // The variable comes first for both families. "setsor" then reads two numbers as kind 1, and the
  // "inizone" words read an array name as kind 2.
  if (wordin(c.word, {"setsor", "setsori"})) {
    pbset(Inizonew::kind, 1);
    if (!pcreal(" coefficient:", Inizonew::coef) || !pcreal(" source value:", Inizonew::source)) return;
  } else {
    pbset(Inizonew::kind, 2);
    static constexpr Wordcode<hxint> arrays[] = {{"va", 1}, {"vb", 2}, {"vc", 3}, {"vd", 4},
                                                 {"ve", 5}, {"vf", 6}, {"vu", 7}, {"vi", 8}};
    if (!tableword(" array name:", arrays, Inizonew::array, " error - illegal array name")) return;
  }
  pcstore(f, Plist::inizone, Inizonew::words);
  c.status = 0;
}

void pcneu(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Neuw::words, 50, s)) return;
  static constexpr Wordcode<hxint> flags[] = {{"on", 2}, {"off", 1}};
  char w[8];
  if (readword(" Neumann condition on or off:", w) != Status::ok) return;
  // The table holds 2 for "on" and 1 for "off" so that 0 can mean an unknown word.
  const hxint f = wordcode(w, flags);
  if (f == 0) {
    inputerrtext(" error - illegal activation flag");
    return;
  }
  // Shifts the code to the stored flag: "on" gives 1 and "off" gives 0.
  pbset(Neuw::on, f - 1);
  pcstore(c, Plist::neu, Neuw::words);
  c.status = 0;
}

}  // namespace hx
