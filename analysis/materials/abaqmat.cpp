// The ABAQUS material command: see abaqmat.h.
//
// One keyword table drives the loop: each keyword names a reader of the
// generic kinds (values into record words, a flag, a word chosen from a
// list, an option loop, a table of values) with its prompts and words.
#include "analysis/materials/abaqmat.h"

#include <string>

#include "analysis/materials/abaqtable.h"
#include "analysis/materials/matcmds.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/textfmt.h"
#include "geometry/curves/curves2d.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Reads one material's ABAQUS keywords from the input and stores them. abaqmats selects the
// material, puts its number in an Abqcmd, then reads word after word, finds each in one of three
// keyword tables and runs the reader paired with it. Readers defined here write straight into the
// material's record words; the tables from abqthermkeys and abqinelkeys lead to readers that can
// also append rows to a work array. A reader that returns false ends the whole command, and what
// was stored before that stays.
struct Eltype {
  const char* word;
  hxint code;
};
// The thousands digit is the family: 6 solids, 5 membranes, 4 shells, 3
// trusses, 2 beams.
constexpr Eltype eltypes[] = {
    {"c3d", 6000},    {"c3dh", 6001},   {"c3di", 6010},   {"c3dih", 6011},   {"c3dr", 6020},
    {"c3drh", 6021},  {"c3dm", 6030},   {"c3dmh", 6031},  {"c3dt", 6100},    {"c3dht", 6101},
    {"c3drt", 6110},  {"c3drht", 6111}, {"c3dmt", 6120},  {"c3dmht", 6121},  {"dc3d", 6200},
    {"dcc3d", 6300},  {"dcc3dd", 6310}, {"dc3de", 6400},  {"c3dp", 6500},    {"c3dph", 6501},
    {"c3drp", 6510},  {"c3drph", 6511}, {"c3dmp", 6520},  {"c3dmph", 6521},  {"ac3d", 6600},
    {"c3de", 6700},   {"c3dre", 6710},  {"coh3d", 6800},  {"coh3dp", 6810},  {"m3d", 5000},
    {"m3dr", 5010},   {"s", 4000},      {"sr", 4010},     {"sr5", 4020},     {"ds", 4100},
    {"srt", 4110},    {"t3d", 3000},    {"t3dh", 3001},   {"t3dt", 3100},    {"t3de", 3200},
    {"b3", 2000},     {"b3h", 2001},    {"pipe3", 2100},  {"pipe3h", 2101},  {"b3os", 2200},
    {"b3osh", 2201}};

bool aqeltyp(const Abqcmd& c) {
  char w[8];
  if (readword(" Element type:", w) != Status::ok) return false;
  const hxint code = abqeltype(w);
  // Zero means that the name is not in eltypes, so no entry of that table may use 0 as its code. A
  // refused name leaves the header word as it was.
  if (code == 0) return c.fail(" error - illegal element type");
  setmatint(c.material(), Matint::abqeltype, code);
  return true;
}

// Words until one that is no option: ";" ends the keyword, another word is
// an error.
bool optloop(const Abqcmd& c, std::string_view prompt, std::span<const Abqkeyword> opts) {
  // Each option stores its values as it runs, so an unknown word ends the command but does not
  // undo the options before it. An option may come more than once; the later values overwrite the
  // earlier ones.
  for (;;) {
    char w[8];
    if (readword(prompt, w) != Status::ok) return false;
    const Abqkeyword* k = nullptr;
    for (const Abqkeyword& o : opts)
      if (wordis(w, o.word)) k = &o;
    if (k == nullptr) return wordis(w, ";") ? true : c.failword(w);
    if (!k->run(c)) return false;
  }
}

// A word chosen from a list, its value into record word at.
struct Choice {
  const char* word;
  double value;
};
// Stores the number paired with the matching word, so the record keeps 3 for "relax" and not the
// text. With no match the record word keeps its value and the command ends with the caller's error
// text.
bool choose(const Abqcmd& c, std::string_view prompt, std::span<const Choice> choices, hxint at,
            std::string_view error) {
  char w[8];
  if (readword(prompt, w) != Status::ok) return false;
  for (const Choice& k : choices)
    if (wordis(w, k.word)) {
      c.set(at, k.value);
      return true;
    }
  return c.fail(error);
}

// An integer from lo to hi into record word at.
bool intin(const Abqcmd& c, std::string_view prompt, hxint lo, hxint hi, hxint at, std::string_view error) {
  hxint n = 0;
  if (!readintval(prompt, n)) return false;
  // Both bounds are allowed: with 1 and 4, as for the cohesive stack direction, 4 is stored and 5
  // is refused before anything is written.
  if (n < lo || n > hi) return c.fail(error);
  c.set(at, static_cast<double>(n));
  return true;
}

// Values, then a level (or a flag) into record word at.
template <const auto& vals, hxint at, int level>
bool valuesthen(const Abqcmd& c) {
  // The values go into the record one by one as they are read; the level follows only when all of
  // them were read.
  if (!c.values(vals)) return false;
  c.set(at, level);
  return true;
}
// The array is a template argument because a keyword holds a plain function pointer, which cannot
// carry data of its own. Such an array needs static storage, hence the constants at namespace
// scope.
template <const auto& vals>
bool valuesonly(const Abqcmd& c) {
  return c.values(vals);
}
template <hxint at>
bool flag(const Abqcmd& c) {
  c.set(at, 1.0);
  return true;
}

// The second member here is a word of the material record, because Abqcmd::values passes it to
// set. The table shapes use the same type with a position inside a staged row.
constexpr Rowval dens[] = {{" Mass Density:", 1}};
constexpr Rowval depv[] = {{" Number Of Dependent Variables:", 13}};
constexpr Rowval mpmf[] = {{" Mass Proportional Damping Factor:", 10}};
constexpr Rowval spdf[] = {{" Stiffness Proportional Damping Factor:", 11}};
constexpr Rowval fcdf[] = {{" Fraction For Composite Damping Factor:", 12}};
constexpr Rowval inelst[] = {{" heat flux per volume:", 134}};
constexpr Rowval ayld[] = {{" Ratio sigma11/sigma0:", 82}, {" Ratio sigma22/sigma0:", 83},
                           {" Ratio sigma33/sigma0:", 84}, {" Ratio tau12/sigma0:", 85},
                           {" Ratio tau13/sigma0:", 86},   {" Ratio tau23/sigma0:", 87}};
constexpr Rowval answel[] = {{" first ratio r11:", 106}, {" second ratio r22:", 107}, {" third ratio r33:", 108}};
constexpr Rowval scontrol[] = {{" first scale factor:", 143}, {" second scale factor:", 144},
                               {" third scale factor:", 145}};
constexpr Rowval weight[] = {{" Weight factor:", 142}};
constexpr Rowval cohit[] = {{" cohesive initial thickness:", 157}};

template <hxint at>
constexpr Rowval ratio[] = {{" ratio:", at}};
constexpr Abqkeyword fara[] = {{"aqfr1", valuesonly<ratio<67>>}, {"aqfr2", valuesonly<ratio<68>>},
                               {"aqfr3", valuesonly<ratio<69>>}, {"aqfr4", valuesonly<ratio<70>>}};

constexpr Rowval shrt1[] = {{" rho for dry concrete:", 71}};
constexpr Rowval shrt2[] = {{" epsilon for dry concrete:", 72}};
constexpr Rowval shrt3[] = {{" rho for wet concrete:", 73}};
constexpr Rowval shrt4[] = {{" epsilon for wet concrete:", 74}};
constexpr Abqkeyword sret[] = {{"aqshrt1", valuesonly<shrt1>}, {"aqshrt2", valuesonly<shrt2>},
                               {"aqshrt3", valuesonly<shrt3>}, {"aqshrt4", valuesonly<shrt4>}};

constexpr Rowval sww[] = {{" specific weight of water:", 41}};
constexpr Rowval pris[] = {{" permeability k:", 43}};
constexpr Rowval pror[] = {{" permeability k11:", 43}, {" permeability k22:", 44}, {" permeability k33:", 45}};
// The three permeability forms share the words from 43 on, so word 42 (1, 2 or 3) is needed to
// read them: word 44 holds k22 after aqpror but k12 after aqpran. A shorter form given later does
// not clear the words it does not use.
constexpr Rowval pran[] = {{" permeability k11:", 43}, {" permeability k12:", 44}, {" permeability k22:", 45},
                           {" permeability k13:", 46}, {" permeability k23:", 47}, {" permeability k33:", 48}};
constexpr Rowval voids[] = {{" voids ratio:", 49}};
constexpr Abqkeyword perm[] = {{"aqsww", valuesonly<sww>},         {"aqpris", valuesthen<pris, 42, 1>},
                               {"aqpror", valuesthen<pror, 42, 2>}, {"aqpran", valuesthen<pran, 42, 3>},
                               {"aqvoid", valuesonly<voids>}};

constexpr Rowval asat[] = {{" saturation rate:", 98}};
constexpr Rowval hshift[] = {{" rate of kinematic shift:", 99}};
constexpr Abqkeyword ornl[] = {{"aqaornl", valuesonly<asat>}, {"aqhornl", valuesonly<hshift>},
                               {"aqmornl", flag<100>},        {"aqrornl", flag<101>}};

constexpr Rowval clayint[] = {{" intercept e1:", 122},
                              {" logarithm plastic bulk modulus:", 120},
                              {" stress ratio at critical state:", 121},
                              {" size of yield surface on wet side:", 123},
                              {" ratio of stresses:", 124}};
// Word 122 is the intercept e1 when word 119 is 1 and the initial yield surface size when it is 2,
// so the two lists must stay matched to their levels in clay. The array order is the prompt order,
// not the record order.
constexpr Rowval claynoint[] = {{" logarithm plastic bulk modulus:", 120},
                                {" stress ratio at critical state:", 121},
                                {" initial yield surface size:", 122},
                                {" size of yield surface on wet side:", 123},
                                {" ratio of stresses:", 124}};
constexpr Abqkeyword clay[] = {{"aqint", valuesthen<clayint, 119, 1>}, {"aqnoint", valuesthen<claynoint, 119, 2>}};

constexpr Choice hourglass[] = {{"combined", 1}, {"enhanced", 2}, {"relax", 3}, {"stiffnes", 4}, {"viscous", 5}};
constexpr Choice split[] = {{"average", 1}, {"centroid", 2}, {"orthogon", 3}};

constexpr Rowval orientpts[] = {{" first x-coordinate:", 146},  {" first y-coordinate:", 147},
                                {" first z-coordinate:", 148},  {" second x-coordinate:", 149},
                                {" second y-coordinate:", 150}, {" second z-coordinate:", 151}};
constexpr Rowval orientangle[] = {{" angle of rotation:", 153}};
bool aqorient(const Abqcmd& c) {
  char w[8];
  if (readword(" orientation type:", w) != Status::ok) return false;
  if (!wordis(w, "coor")) return c.fail(" error - illegal Orientation type");
  // The && chain fixes the order of the prompts: six coordinates, the direction, then the angle. A
  // direction other than 1 or 2 ends the command with the coordinates already stored and the angle
  // not asked for.
  return c.values(orientpts) && intin(c, " local direction:", 1, 2, 152, " error - illegal local direction") &&
         c.values(orientangle);
}

// The keywords that store single values, in the order they are tested.
constexpr Abqkeyword singlekeys[] = {
    {"aqeltyp", aqeltyp},
    {"aqdens", valuesonly<dens>},
    {"aqdepv", valuesonly<depv>},
    {"aqperm", [](const Abqcmd& c) { return optloop(c, " Permeability option or ; :", perm); }},
    {"aqheat", flag<118>},
    {"aqmpmf", valuesonly<mpmf>},
    {"aqspdf", valuesonly<spdf>},
    {"aqfcdf", valuesonly<fcdf>},
    {"aqnocs", flag<61>},
    {"aqnots", flag<62>},
    {"aqfara", [](const Abqcmd& c) { return optloop(c, " Failure Ratios option or ; :", fara); }},
    {"aqsret", [](const Abqcmd& c) { return optloop(c, " Shear Retention option or ; :", sret); }},
    {"aqayld", valuesonly<ayld>},
    {"aqornl",
     [](const Abqcmd& c) {
       // Set before the options are read, so that a bare ";" still marks the keyword as given.
       c.set(97, 1.0);
       return optloop(c, " ORNL option or ; :", ornl);
     }},
    {"aqanswel", valuesonly<answel>},
    {"aqclay", [](const Abqcmd& c) { return abqchoose(c, " Clay Plasticity option:", clay, nullptr); }},
    {"aqwater", flag<138>},
    {"aqinelst", valuesonly<inelst>},
    {"scontrol", valuesonly<scontrol>},
    {"hourglas",
     [](const Abqcmd& c) { return choose(c, " Hour glass option:", hourglass, 139, " error - illegal Hourglass option"); }},
    {"kinsplit",
     [](const Abqcmd& c) {
       return choose(c, " Kinematic Split option:", split, 140, " error - illegal Kinematic Split option");
     }},
    {"sorder", flag<141>},
    {"weight", valuesonly<weight>},
    {"aqorient", aqorient},
    {"aqcohr",
     [](const Abqcmd& c) { return intin(c, " cohesive response:", 1, 3, 154, " error - illegal cohesive response"); }},
    {"aqcohsd",
     [](const Abqcmd& c) {
       return intin(c, " cohesive stack direction:", 1, 4, 155, " error - illegal cohesive stack direction");
     }},
    {"aqcohtf",
     [](const Abqcmd& c) {
       return intin(c, " cohesive thickness type:", 1, 2, 156, " error - illegal cohesive thickness type");
     }},
    {"aqcohit", valuesonly<cohit>}};

const Abqkeyword* findkeyword(const char* w) {
  // The tables are searched in this order and the first match wins, so a word repeated in a later
  // table would not be reached. The pointer returned leads into a table with static storage and
  // stays valid.
  for (std::span<const Abqkeyword> t : {std::span<const Abqkeyword>(singlekeys), abqthermkeys(), abqinelkeys()})
    for (const Abqkeyword& k : t)
      if (wordis(w, k.word)) return &k;
  return nullptr;
}

}  // namespace

hxint abqeltype(const char* word8) {
  for (const Eltype& e : eltypes)
    if (wordis(word8, e.word)) return e.code;
  return 0;
}

void abaqmats() {
  if (!matselect()) return;
  // The number is copied once here, so all readers write to the same material even if matnums
  // changes during the command.
  const Abqcmd c(matnums.curmatno);
  setmatint(c.material(), Matint::number, c.material());
  for (;;) {
    char w[8];
    if (readword(" parameter or ; :", w) != Status::ok) return;
    // Called before the test for ";", so the closing word is passed on as well.
    setmatcmdword(w);
    if (wordis(w, ";")) return;
    const Abqkeyword* k = findkeyword(w);
    if (k == nullptr) {
      (void)c.fail(" error - illegal ABAQUS material/element option");
      return;
    }
    if (!k->run(c)) return;
  }
}

void matabaqus(const char* word, hxint& found, hxint) {
  // found reports only that the word was recognised: it is 1 even when the command stopped on an
  // input error, and 0 for any other word, whatever it held before.
  found = wordis(word, "abaqmats") ? 1 : 0;
  if (found == 1) abaqmats();
}

}  // namespace hx
