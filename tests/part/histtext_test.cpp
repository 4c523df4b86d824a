// History table: the texts of one command of each recorded kind, and the
// frame: states, numbers, region and progression texts, box lists.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/settings.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/cmdline.h"
#include "part/histtable.h"
#include "part/idxsel.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/progression.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

// Table fields have a fixed width and are padded with blanks, so n is the width of the field.
// Leading blanks stay, which lets the tests check the column a text starts in: "    4     "
// becomes "    4", and a field of blanks becomes "".
std::string rtrim(const char* f, std::size_t n) {
  while (n > 0 && f[n - 1] == ' ') --n;
  return std::string(f, n);
}

// Record words of one command: integers or reals by word number.
struct Words {
  // Starts at zero, so a word a case leaves unset reads as integer 0 or as real 0.0, whichever way
  // its kind takes it.
  std::int64_t w[41] = {};
  // m counts from 1, as the word numbers of the records do. The reference returned lets settings
  // be chained, and a lambda ending in such a chain still returns a copy, since its deduced return
  // type drops the reference.
  Words& i(int m, hxint v) {
    w[m - 1] = v;
    return *this;
  }
  // Keeps the bit pattern of the real without converting it: r(7, 1) stores the bits of 1.0, which
  // is a different word from i(7, 1). When both are used on one word, the later call wins.
  Words& r(int m, double v) {
    w[m - 1] = std::bit_cast<std::int64_t>(v);
    return *this;
  }
};

// Texts in work array 43: a plain text (its length at P, then the packed
// characters), or an expression of q compiled items (its length at P + 2q + 1).
hxint storetext(const std::string& t, hxint q = -1) {
  // Each text goes behind the present end of the array, so the positions returned for earlier
  // texts stay valid.
  const hxint p = walen(wa::expressions) + 1;
  // For q = 1 the length stands at P + 3 and the characters from P + 4. The 2q + 1 words before
  // the length are left unwritten here. The default q = -1 puts the length at P itself.
  const hxint lead = q >= 0 ? 2 * q + 1 : 0;
  // Eight characters to a word, rounded up: the 9 characters of "x=    i+1" take 2 words, an empty
  // text takes none.
  const hxint m = (static_cast<hxint>(t.size()) + 7) / 8;
  waensure(wa::expressions, p + lead + m);
  wasetint(wa::expressions, p + lead, static_cast<hxint>(t.size()));
  // One word more than needed, so that the vector is not empty when the text is and m is 0.
  std::vector<hxint> packed(static_cast<std::size_t>(m) + 1);
  packtext(t.data(), static_cast<hxint>(t.size()), packed.data(), m);
  for (hxint k = 0; k < m; ++k) wasetint(wa::expressions, p + lead + 1 + k, packed[static_cast<std::size_t>(k)]);
  return p;
}

// A 16-character set name in a set table of the given stride.
void setname(hxint arr, hxint stride, hxint set, const std::string& name) {
  // Grows the table just when the set lies past its end. With stride 6, set 2 needs 12 words and
  // has its name in words 7 and 8; the rest of its entry is left as it is.
  if (walen(arr) < stride * set) waensure(arr, stride * set);
  std::string n = name;
  n.resize(16, ' ');
  hxint packed[2];
  packtext(n.data(), 16, packed, 2);
  wasetint(arr, stride * (set - 1) + 1, packed[0]);
  wasetint(arr, stride * (set - 1) + 2, packed[1]);
}

// Overwrites eight words whatever the length of the text: words 7 to 14 for first = 7. Other words
// in that range must therefore be set after this call, as the kind 48 case does with its words 9
// and 10.
void packinto(Words& w, int first, const std::string& t) {
  hxint packed[8] = {};
  packtext(t.data(), static_cast<hxint>(t.size()), packed, 8);
  for (int k = 0; k < 8; ++k) w.w[first - 1 + k] = packed[k];
}

// Fixture with a small part of 4 x 2 x 3 reduced indices. The full indices behind them differ from
// the reduced ones (i: 1, 5, 9, 13), so a text that mixes up the two is noticed.
class History : public ::testing::Test {
 protected:
  // Also called from inside tests to start afresh. Since it uses up command number 1, the first
  // command a test records has number 2. The work arrays holding expressions, set names and box
  // lists must keep their contents through it, because tests fill them before a further call.
  void SetUp() override {
    hxtest::emptystore();
    clearhistreset();
    hxtest::setpartlists({1, 5, 9, 13}, {1, 3}, {1, 11, 21});
    clearidxsel();
    precregion(Regform::none);  // command 1 is never shown
  }
  // Records a command of one kind with the box (1, 1, 1)-(2, 2, 2).
  static void command(hxint kind, const Words& w, Regform form = Regform::box) {
    // Words 1 to 6 of the buffer serve twice: precregion takes the box from them, while some kinds
    // (20 and 37) keep data of their own there. The box is therefore put in for that one call and
    // the command's words are put back before precadd. Without that, the kind 20 case would show
    // the box's 1 1 in place of its 2 3.
    for (int m = 0; m < 41; ++m) part::precbuf[m] = w.w[m];
    const hxint box[6] = {1, 1, 1, 2, 2, 2};
    std::int64_t keep[6];
    for (int m = 0; m < 6; ++m) keep[m] = precbuf[m];
    for (int m = 0; m < 6; ++m) part::precbuf[m] = box[m];
    precregion(form);
    for (int m = 0; m < 6; ++m) part::precbuf[m] = keep[m];
    precadd(hxtest::list(kind), 41);
  }
  // r counts from 1 and is not checked here, so tests assert nrows before they ask for a row.
  static const Histrow& row(hxint r) { return histtable.rows[static_cast<std::size_t>(r - 1)]; }
};

// The three texts are compared with trailing blanks removed but leading ones kept. descr is what
// fits in 30 characters, which is why some expected descriptions stop in the middle of a word,
// such as "expression for the x-coordinat".
struct Kindcase {
  hxint kind;
  std::function<Words()> words;
  const char* word;
  const char* descr;
  const char* args;
};

// The stored texts, names and pairs are laid down once, ahead of the table, because the cases
// capture their positions. A kind has several cases where a code in its words changes the command
// word or the form of the arguments.
TEST_F(History, TextOfEachKind) {
  // The stored text includes the command word and blanks up to column 6; the arguments expected of
  // kind 18 are what follows, "i+1".
  const hxint expr1 = storetext("x=    i+1", 1);
  const hxint tname = storetext("ro 0 0 45");
  // The item count given here must be the one the case puts in its record, since the length is
  // looked up at P + 2q + 1. tempty has length 0 and must still give its own ";" in the arguments.
  const hxint ta = storetext("t*2", 2), tb = storetext("300", 1), tempty = storetext("", 1);
  const hxint tc = storetext("c", 1), td = storetext("d", 1), tx = storetext("x+y", 3);
  const hxint t20 = storetext("20", 1), tq = storetext("q", 1);
  setname(wa::nodeset118, 4, 1, "top");
  setname(wa::faceset, 6, 2, "inlet");
  setname(wa::elemsetname, 8, 1, "solid");
  waensure(wa::mtvpairs, 12);
  const hxint pairs[4] = {4, 8, 6, 9};
  // Pairs take two words each, so pair 5 is in words 9 and 10 and pair 6 in words 11 and 12. The
  // kind 23 case names pairs 5 to 6 and gets "4 8 6 9" after its first three numbers.
  for (int e = 0; e < 4; ++e) wasetint(wa::mtvpairs, 9 + e, pairs[e]);

  // In the first case words 7 to 12 stand for dx, dy, dz, rx, ry and rz: a 0 or 1 is printed with
  // its name, while the 5 in word 10 leaves rx out. In the second case the value 2 leaves out dy
  // to ry in the same way, so just "dx 1 rz 0" remains.
  const std::vector<Kindcase> cases = {
      {3, [] { return Words().i(13, 2).i(14, 4).i(7, 1).i(8, 1).i(9, 0).i(10, 5).i(11, 0).i(12, 0); }, "lb",
       "local boundary", "4 dx 1 dy 1 dz 0 ry 0 rz 0 ;"},
      {3, [] { return Words().i(13, 1).i(7, 1).i(8, 2).i(9, 2).i(10, 2).i(11, 2).i(12, 0); }, "b", "boundary",
       "dx 1 rz 0 ;"},
      {4, [] { return Words(); }, "de", "delete", ""},
      {5, [] { return Words().i(7, 0).i(8, 1).i(10, 1).i(12, 1); }, "pb", "place region", ""},
      {5, [] { return Words().i(7, 4).i(8, 0).r(9, 1.5).i(10, 1).i(12, 0).r(13, -1); }, "mb", "move region",
       "xz 1.5 -1.0"},
      {5, [&] { return Words().i(7, 3).i(26, tname); }, "tr", "transform", "ro 0 0 45"},
      {6, [] { return Words().i(7, 3).r(8, 1.5).r(9, 0).r(10, 2).r(11, 0.5).r(12, 1); }, "ll", "load",
       "3 1.5 0.0 2.0 0.5 1.0"},
      {7, [] { return Words().i(7, 4).i(8, 7).r(10, 0.5); }, "vhg", "volumetric heat", "7 0.5"},
      {7, [] { return Words().i(7, 6).r(12, -0.25); }, "shoff", "shell offset", "-0.25"},
      {8, [] { return Words().i(7, 1).i(28, 3); }, "sf", "surface projection", "sd 3"},
      {8, [] { return Words().i(7, 3).r(15, 3).r(14, 2); }, "sf", "surface projection", "cry 2"},
      {8, [] { return Words().i(7, 5).r(8, 1).r(9, 2).r(10, 3).r(11, 0.5); }, "sf", "surface projection",
       "sp 1.0 2.0 3.0 0.5"},
      {9, [] { return Words().i(12, 17).i(7, 2).r(8, 1.5).i(9, 1 + 64 + 512); }, "spdp", "master springs",
       "2 m 1.5 dx dz rx"},
      {9, [] { return Words().i(12, 61).i(7, 1).r(8, 2).r(9, 0.6).r(10, 0.8).r(11, 1); }, "frb",
       "prescribed rotational boundary", "1 2.0 a v 0.6 0.8 1.0"},
      {9, [] { return Words().i(12, 61).i(7, 1).r(8, 2).r(9, 0.6).r(10, 0.8).r(11, 0); }, "frb",
       "prescribed rotational boundary", "1 2.0 a"},
      {9, [] { return Words().i(12, 2).i(7, 3).r(8, 1).i(13, 1).r(14, 5).r(15, 2).r(9, 1).r(10, 0).r(11, 0); },
       "fv", "velocity", "3 1.0 exclude birth 2.0 death 5.0 1.0 0.0 0.0"},
      {9, [] { return Words().i(12, 20).i(7, 3).r(8, 1).r(14, 5).r(15, 2); }, "acc", "acceleration",
       "3 1.0 death 5.0 birth 2.0 0.0 0.0 0.0"},
      {9, [] { return Words().i(12, 22).i(7, 1).r(8, 2.5); }, "hfl", "nodal heat flux", "heat 2.5"},
      {9, [] { return Words().i(12, 7); }, "", "", ""},
      {10, [] { return Words().i(7, 5).i(8, 10).r(9, 0.001).r(10, 0.5).i(11, -1).r(12, 1).r(13, 2); }, "esm",
       "elliptic smoothing", "10 0.001 0.5 1.0 2.0"},
      {11, [] { return Words(); }, "lin", "linear interpolation", ""},
      {12, [] { return Words().i(9, 2).i(8, 2).r(7, -0.5); }, "as", "relative space of nodes", "j 1 0.5"},
      {12, [] { return Words().i(9, 3).i(8, 1).r(7, 1.5).r(10, 0.25); }, "das", "relative space of nodes",
       "i 1.5 0.25"},
      {13, [] { return Words().r(7, 1).r(8, 2).r(9, 3).r(10, 0.5); }, "mdep", "momentum deposition",
       "1.0 2.0 3.0 0.5"},
      {15, [] { return Words().r(7, 0.5); }, "n", "shell face orientation not set", ""},
      {15, [] { return Words().r(7, -1).r(8, 1).r(9, 2).r(10, 3); }, "n", "orient shell face away from", ""},
      {16, [] { return Words().i(13, -34).i(7, 99).i(8, 4); }, "fbc", "fluent boundary condition", "4"},
      {16, [] { return Words().i(13, -34).i(7, 14).i(8, 4); }, "fbc", "fluent boundary condition", "fan 4"},
      {16, [] { return Words().i(13, -2).i(9, 3).i(10, 0).r(7, 0.1).r(8, 0.2); }, "si", "sliding interface",
       "3 s 0.0 0.0 0.1 0.2"},
      {16, [] { return Words().i(13, -6).i(7, 0).r(8, 1.5).r(9, 0); }, "re", "radiation enclosure",
       "0 1.5 yes"},
      {17,
       [] {
         // Words 27 and 29 leave no trace in the arguments, while words 28 and 30 appear as "sthi1
         // 0.5" and "sthi2 0.8".
         return Words().i(7, -2).i(8, 2).i(9, 3).i(10, 1).i(11, 6).i(12, 5).r(27, -3.16e18).r(29, -3.16e18)
             .r(28, 0.5).r(30, 0.8);
       },
       "jbm", "beams in j-direction", "2 3 1 none sthi1 0.5 sthi2 0.8 reverse 5"},
      {18, [&] { return Words().i(7, 1).i(8, 1).i(9, expr1); }, "x=", "expression for the x-coordinat", "i+1"},
      {19, [] { return Words().i(28, 4); }, "ssf", "shell surface projection", "4"},
      {20, [] { return Words().i(1, 2).i(2, 3).i(8, 1).i(9, 2).i(10, 3).i(11, 4).i(12, 1).i(14, 8); }, "jt",
       "joints", "2 3 n 2 3 4 dy ;"},
      {21, [] { return Words().i(7, 1).i(8, 3); }, "or", "brick orientation", "i k"},
      {22, [] { return Words().i(9, 1).i(11, 2).r(7, 1.5).r(8, 0.5); }, "drs", "double relative spacing",
       "j 1.5 0.5"},
      {23, [] { return Words().i(7, 1).i(8, 2).i(9, 3).i(10, 5).i(11, 6); }, "mtv", "material volume",
       "1 2 3 4 8 6 9"},
      {24, [] { return Words().i(7, 5).i(8, 1).i(27, -1); }, "bb {m}", "block boundary interface", "5 ;"},
      {24, [&] { return Words().i(7, 5).i(8, 2).i(28, 3).i(27, tname); }, "bb {s}", "block boundary interface",
       "5 map 3 ro 0 0 45 ;"},
      {25, [] { return Words().i(7, 3); }, "sd", "face surface", "3 face"},
      {26, [] { return Words().i(7, 2).i(21, 3).i(20, -1); }, "trbb", "transition block boundary inte",
       "2 sw alt ;"},
      {27, [] { return Words(); }, "supblk", "supblk - grid decomposition", ""},
      {28, [] { return Words(); }, "npb", "nodal print block", ""},
      {29, [] { return Words(); }, "epb", "element print block", ""},
      {30, [] { return Words().i(7, 2); }, "sc", "ALE smoothing constraints", "j"},
      {31, [] { return Words().i(7, 4).r(8, 2.5); }, "ndl", "nodal distributed loads", "4 2.5"},
      {32, [] { return Words().i(8, 4).i(9, 3).i(10, 4); }, "edge", "distribute edge along surface", "3.4"},
      {32, [] { return Words().i(8, 6).i(17, 2).i(9, 0).i(10, 1).r(14, 1).r(15, 2).r(16, 3); }, "splint",
       "spline interpolation of edges", "j 01 1.0 2.0 3.0"},
      {33, [] { return Words().i(7, 1).i(8, 4).i(9, 2); }, "reg", "region", "w p"},
      {33, [] { return Words().i(7, 2).r(10, 0.5).i(8, 7).r(12, 0.1).r(13, 0.2).r(14, 0.3); }, "por",
       "porosity", "0.5 vc 0.1 0.2 0.3"},
      {34, [] { return Words().i(10, 1).i(7, 13).r(8, 1.5).r(9, 2); }, "setsor", "source terms", "narho 1.5 2.0"},
      {34, [] { return Words().i(10, 2).i(7, 2).i(11, 1); }, "inizone", "initial conditions", "nvv va"},
      {35, [] { return Words().i(12, 1).r(13, 2.5).r(14, 1.5); }, "pm", "point mass", "2.5 ixx 1.5"},
      {36, [] { return Words().i(7, 1).i(9, 5); }, "nset", "node set", "+   top"},
      {37,
       [] {
         // Uses words 1 to 4 for its own numbers, which appear as "v1 1 2 3" and "pm2 7". The case
         // therefore also depends on command() putting these words back after the region has been
         // recorded.
         return Words().i(7, 3).i(8, 1).i(9, 1).i(1, 1).i(2, 2).i(3, 3).i(10, 1).i(12, 2).i(4, 7).i(13, 1)
             .r(17, 1.0).r(20, -1.0);
       },
       "spring", "spring", "3 v1 1 2 3 pm2 7"},
      {38, [] { Words w; packinto(w, 7, "inflow"); return w; }, "namreg", " region named \"inflow\"", "inflow"},
      {38, [] { Words w; packinto(w, 7, std::string("\x1bW\x01w1")); return w; }, "flowint",
       " WALL named  \"w1\" (left)", "wall - w1"},
      {39, [] { return Words().i(7, 2).i(8, 5); }, "csf", "cross section forces", "2 5"},
      {40, [] { return Words().i(13, 1).i(14, 0).i(7, 1).i(8, 1); }, "sfb", "surface boundary constraint",
       "m none t"},
      {41, [&] { return Words().i(7, 2).i(8, 2).i(9, ta).i(10, 1).i(11, tb); }, "tepro", "tempurature profile",
       "2 t*2; 300;"},
      {42,
       [&] {
         // Words 8 to 15 are four pairs of item count and text position. The first has count 2,
         // matching the q = 2 that ta was stored with; the other three have count 1. A count that
         // disagreed with the stored text would make some other word be read as its length.
         return Words().i(16, 20).i(7, 1).i(8, 2).i(9, ta).i(10, 1).i(11, tempty).i(12, 1).i(13, tc).i(14, 1)
             .i(15, td);
       },
       "vacc", "functional acc.", "1 t*2; ; c; d;"},
      {43, [] { return Words().i(7, 2).i(9, 2); }, "fset", "face set", "and   inlet"},
      {44, [] { return Words().i(7, 1).i(9, 0); }, "eset", "element set", "  solid"},
      {45, [&] { return Words().i(7, 5).i(8, 3).i(9, tx); }, "vvhg", "functional heat generation", "5 x+y"},
      {46, [&] { return Words().i(7, 4).i(9, 1).i(10, t20); }, "vtm", "functional initial temp", "20"},
      {47, [&] { return Words().i(7, -23).i(8, 6).i(10, 1).i(11, tq); }, "vfl", "functional heat flux", "6 q"},
      {48, [] { Words w; packinto(w, 7, "inlet1"); w.w[8] = 0; return w.i(9, 9).r(10, 0.5); }, "cfc",
       "convective flow condition", "inlet1 wfl 0.5"},
      {50, [] { return Words().i(7, 1).i(8, 4).r(9, 0.5).r(10, 2); }, "esmp", "elliptic smoothing parameter",
       "1 4 0.5 2.0"},
      {51, [] { return Words().i(7, 3); }, "tmplt", "template for spherical project", "3"},
      {52, [] { return Words().i(7, 5).r(8, 1).i(11, 2); }, "spp", "spherical projection", "  1.0 0.0 0.0 2"},
      {53, [] { return Words().i(15, 7).i(7, 1).i(8, 0).i(9, 5).i(10, 0).i(11, 1).i(12, 1); }, "b", "boundary",
       "sid 7 dx 1 dy 0 rx 0 ry 1 rz 1"},
      {54, [] { return Words().i(7, 1); }, "neu", "Neumann boundary", "on"},
      {55, [] { return Words().i(7, 3).i(8, 2).i(9, 1).i(10, 2).i(11, 3); }, "shtoso", "shell-to-solid",
       "3 i 2 3"},
      {56, [] { return Words(); }, "", "unknown", ""},
      {57, [] { return Words().i(7, 9); }, "chz", "Cohesive Elements", "9"},
      {58, [] { return Words().i(11, 4).r(12, 0.5); }, "esh", "Embedded Shells", "4 0.5 ;"},
      {59,
       [] { return Words().r(12, 1).r(13, 0.5).r(17, 1).r(14, 0.25).i(18, 3); }, "hole", "Hole",
       "0.0 0.0 0.0 0.0 0.0 1.0 0.5 fn 0.0 0.0 1.0 inr 0.25 net 3 ;"},
      {60, [] { return Words(); }, "", "unknown", ""},
      {61, [] { return Words(); }, "", "unknown", ""},
      {62, [] { return Words().i(8, 2).i(9, 4).i(10, 7).i(7, 2).i(29, -1); }, "vorur", "auto quad extrude",
       "crv 4 7 ; mat 2 ;"},
      {62, [] { return Words().i(29, -1); }, "vorur", "auto quad extrude", ";"},
  };
  // Each case starts from an empty store, so its command is the sole row and has number 2 whatever
  // ran before it.
  for (const Kindcase& c : cases) {
    SetUp();
    command(c.kind, c.words());
    precdescribe(Histmode::listing);
    // Stops the test here when the table is empty, since row(1) would then index past the rows.
    ASSERT_EQ(histtable.nrows, 1) << "kind " << c.kind;
    const Histrow& r = row(1);
    EXPECT_EQ(r.kind, hxtest::list(c.kind));
    EXPECT_EQ(rtrim(r.word, 10), c.word) << "kind " << c.kind;
    EXPECT_EQ(rtrim(r.descr, 30), c.descr) << "kind " << c.kind;
    EXPECT_EQ(rtrim(r.args, 300), c.args) << "kind " << c.kind << " " << c.word;
    EXPECT_EQ(rtrim(r.state, 15), "active");
    // Compared without trimming, so that the position of the digit in the ten characters is
    // checked too.
    EXPECT_EQ(std::string(r.number, 10), "    2     ");
  }
}

// The three commands have numbers 2, 3 and 4, and their rows come in that order although the last
// one recorded has the lowest kind.
TEST_F(History, RegionTexts) {
  // A box in reduced and full indices, a command without region, and a
  // progression.
  command(4, Words());
  // precregion starts a new command, and a precadd after it belongs to that command, so the two
  // have to come in this order.
  precregion(Regform::none);
  precadd(hxtest::list(11), 7);
  hxtest::setprogressions({{{1, -3, 4}, {1, 2}, {-3}}});
  precregion(Regform::progression);
  precadd(hxtest::list(3), 15);
  precdescribe(Histmode::listing);
  ASSERT_EQ(histtable.nrows, 3);
  EXPECT_EQ(rtrim(row(1).regred, 300), "region  1 1 1 2 2 2");
  EXPECT_EQ(rtrim(row(1).regfull, 300), "region  1 1 1 5 3 11");
  EXPECT_EQ(rtrim(row(2).regred, 300), "no domain");
  EXPECT_EQ(rtrim(row(2).regfull, 300), "no domain");
  // The minus sign of an index is kept in the text, and each direction's list ends with its own
  // semicolon.
  EXPECT_EQ(rtrim(row(3).regred, 300), "progression 1 -3 4; 1 2; -3;");
  // The size of each index is looked up and its sign carried over: in i, -3 becomes -9 and 4
  // becomes 13; in k, -3 becomes -21.
  EXPECT_EQ(rtrim(row(3).regfull, 300), "progression 1 -9 13 ;1 3 ;-21 ;");
  EXPECT_EQ(rtrim(row(3).word, 10), "i");  // kind 3 with form 0 flags: no word of its own
  EXPECT_EQ(rtrim(row(3).number, 10), "    4");
}

TEST_F(History, StatesAndRows) {
  // Command 2 in two lists shows one row from the lower kind; a list-8
  // record with word 29 set is never shown; a deactivated command shows so.
  Words w;
  command(12, w.i(9, 1).i(8, 1).r(7, 2));
  // With no precregion in between, this second record belongs to command 2 as well.
  precadd(Plist::dists, Distw::words);
  // Takes number 3 although it gets no row, which is why the load command below is number 4.
  command(8, Words().i(29, 1).i(28, 5));
  command(6, Words().i(7, 1));
  // The arrays per list start at 0, so index 5 is list 6, whose last record is the one just added.
  const hxint p = partrecords.last[5];
  // The last word of the record, at p + reclen - 1, is made negative. The row then reads
  // "deactivated", yet its number column still shows 4 without a sign.
  wasetreal(wa::command, p + partrecords.reclen[5] - 1, -4.0);
  precdescribe(Histmode::listing);
  ASSERT_EQ(histtable.nrows, 2);
  EXPECT_EQ(row(1).kind, Plist::spacing);
  EXPECT_EQ(rtrim(row(1).word, 10), "res");
  EXPECT_EQ(rtrim(row(2).state, 15), "deactivated");
  EXPECT_EQ(rtrim(row(2).number, 10), "    4");
  // Both shown commands, 2 and 4, turn "inactive" with this value, so a command whose number
  // equals it is included. The state also takes the place of "deactivated" in the second row.
  part::partrecords.previewseq = 4;
  precdescribe(Histmode::listing);
  EXPECT_EQ(rtrim(row(1).state, 15), "inactive");
  EXPECT_EQ(rtrim(row(2).state, 15), "inactive");
}

// Command 1 has been recorded by SetUp but has no record in a list. The description must set the
// row count to 0 here, not leave that of an earlier table.
TEST_F(History, EmptyTable) {
  precdescribe(Histmode::listing);
  EXPECT_EQ(histtable.nrows, 0);
}

TEST_F(History, BoxListRows) {
  // A relaxation command over three boxes joined by "&".
  waensure(wa::multiregion, 20);
  // A list named by position 1 has its count in word 2 and its boxes from word 3, six words each.
  // Three boxes end at word 20, the size ensured above.
  wasetint(wa::multiregion, 2, 3);
  const hxint boxes[3][6] = {{1, 1, 1, 2, 2, 2}, {2, 1, 1, 3, 2, 2}, {3, 1, 1, 4, 2, 3}};
  for (int b = 0; b < 3; ++b)
    for (int w = 0; w < 6; ++w) wasetint(wa::multiregion, 3 + 6 * b + w, boxes[b][w]);
  // Word 11 holds the position 1 of the box list. The kind 10 case of the table of kinds has -1
  // there and gets a single row.
  command(10, Words().i(7, 1).i(8, 5).r(9, 0.01).r(10, 1).i(11, 1));
  precdescribe(Histmode::listing);
  ASSERT_EQ(histtable.nrows, 3);
  EXPECT_EQ(rtrim(row(1).regred, 300), "region  1 1 1 2 2 2 &");
  // Rows after the first have eight blanks where "region  " stood, so the indices stay in line,
  // and a row that is not the last ends with "&".
  EXPECT_EQ(rtrim(row(2).regred, 300), "        2 1 1 3 2 2 &");
  EXPECT_EQ(rtrim(row(3).regred, 300), "        3 1 1 4 2 3");
  // Reduced 3 1 1 to 4 2 3 in full indices: i gives 9 and 13, j gives 1 and 3, k gives 1 and 21.
  EXPECT_EQ(rtrim(row(3).regfull, 300), "        9 1 1 13 3 21");
  EXPECT_EQ(row(3).kind, Plist::relax);
  // A continuation row still holds the kind of its command and the number of its box, though its
  // word is blank, so it can be traced back to the record.
  EXPECT_EQ(row(3).box, 3);
  EXPECT_EQ(rtrim(row(2).word, 10), "");
  EXPECT_EQ(rtrim(row(1).word, 10), "relax");
  EXPECT_EQ(rtrim(row(1).args, 300), "5 0.01 1.0");
  // A "vorur" command over two of the boxes: the rows of its own table, not
  // of a box list named by its third curve.
  SetUp();
  // A list at position 7, with its count in word 8 and its boxes from word 9, laid over the one
  // above: its second box is the old third one.
  wasetint(wa::multiregion, 8, 2);
  // Word 29 names this list. Word 11, the third curve, is 1 and so would also pass for the
  // position of the old list; taking it for that would give three rows instead of two.
  command(62, Words().i(8, 3).i(9, 4).i(10, 5).i(11, 1).i(29, 7));
  precdescribe(Histmode::listing);
  ASSERT_EQ(histtable.nrows, 2);
  // The first row shows the region recorded with the command, not the first box of the list, which
  // is 2 1 1 3 2 2.
  EXPECT_EQ(rtrim(row(1).regred, 300), "region  1 1 1 2 2 2 &");
  EXPECT_EQ(rtrim(row(2).regred, 300), "        3 1 1 4 2 3");
  EXPECT_EQ(rtrim(row(1).args, 300), "crv 4 5 1 ; ;");
}

TEST_F(History, FilterByTheHistoryRegion) {
  // Two commands: one in the first i interval, one in the third; with the
  // selection on the third interval only the second is shown (mode 1).
  command(4, Words());
  // Written out by hand because command() has a fixed box. This one spans reduced i from 3 to 4,
  // the third interval.
  for (int m = 0; m < 6; ++m) part::precbuf[m] = std::array<hxint, 6>{3, 1, 1, 4, 2, 2}[static_cast<std::size_t>(m)];
  precregion(Regform::box);
  precadd(hxtest::list(11), 7);
  // Direction 0 is i. Selecting its interval 3 matches the second command's box and leaves out the
  // first, which spans i from 1 to 2.
  part::compidxsel[idxselspan(0, 3)] = 1;
  part::histwin = Histwin{};
  precdescribe(Histmode::asked);
  ASSERT_EQ(histtable.nrows, 1);
  EXPECT_EQ(rtrim(row(1).word, 10), "lin");
  precdescribe(Histmode::listing);  // no filter when listing
  EXPECT_EQ(histtable.nrows, 2);
}

}  // namespace

namespace {

using namespace hx;

// Texts too long for their room must end in asterisks and stay within the field. The integer has
// 12 digits for a field of 10, so ten asterisks are expected.
TEST_F(History, TextLimits) {
  // An integer argument too wide for its field, and a progression whose
  // reduced text passes the end of its field.
  command(6, Words().i(7, 123456789012).r(8, 0).r(9, 0).r(10, 0).r(11, 0).r(12, 0));
  // Reduced indices up to 175 are used below, so the i list is made long enough. Each full index
  // equals its reduced one, which makes both region texts overflow.
  part::idxtab.nred[0] = 200;
  for (int r = 0; r < 200; ++r) part::idxtab.red[0][r] = r + 1;
  part::progtab = Progtab{};
  part::progtab.n[0] = 75;
  // 75 entries of three digits and a blank take 300 characters, and the 12 of "progression " come
  // before them, so the i list alone passes the 300 of the field.
  for (int e = 0; e < 75; ++e) part::progtab.list[0][e] = 101 + e;
  part::progtab.n[1] = 1;
  part::progtab.list[1][0] = 1;
  part::progtab.n[2] = 1;
  part::progtab.list[2][0] = 1;
  precregion(Regform::progression);
  precadd(hxtest::list(11), 7);
  precdescribe(Histmode::listing);
  ASSERT_EQ(histtable.nrows, 2);
  EXPECT_EQ(rtrim(row(1).args, 300).substr(0, 11), "********** ");
  // Taken at full width without trimming, because the last two positions are checked.
  const std::string red(row(2).regred, 300);
  EXPECT_EQ(red.substr(0, 16), "progression 101 ");
  EXPECT_EQ(red.substr(298, 2), " *");
  // The first semicolon would follow the i list, which is already cut off.
  EXPECT_EQ(red.find(';'), std::string::npos);
  EXPECT_EQ(row(2).regfull[299], '*');
  // The same list gives "lin" over a box and "lini" over a progression.
  EXPECT_EQ(rtrim(row(2).word, 10), "lini");
}

TEST_F(History, ListingInTheHistoryFile) {
  const std::string file = ::testing::TempDir() + "hxhist_listing";
  // The listing is written to unit 22, so the unit has to be open before precdescribe. It is
  // closed and opened again as an old file to read the lines from the start.
  ASSERT_EQ(unitopen(22, file, {.status = Fstatus::replace}), 0);
  parmset(parm::nparts, 3);
  part::histwin = Histwin{};
  // Coordinates in steps of 0.5 for every reduced index: four in i, two in j and three in k, which
  // give the three coordinate lines expected below.
  for (int d = 0; d < 3; ++d)
    for (int r = 0; r < part::idxtab.nred[d]; ++r) part::partcoord.value[d][r] = 0.5 * r;
  command(4, Words());
  command(6, Words().i(7, 2).r(8, 1).r(9, 0).r(10, 0).r(11, 1).r(12, 1));
  precdescribe(Histmode::listing);
  ASSERT_EQ(unitclose(22), 0);
  std::vector<std::string> lines;
  ASSERT_EQ(unitopen(22, file, {.status = Fstatus::old}), 0);
  // Reads until the status is no longer 0, at the end of the file, so surplus lines at the end are
  // collected too.
  for (std::string l; unitreadline(22, l) == 0;) lines.push_back(l);
  ASSERT_EQ(unitclose(22, true), 0);
  // Column headings with their padding. The column of arguments is 21 characters wide after "2 1.0
  // 0.0 0.0 1.0 1.0", and the rows add one blank, hence the 22 blanks in the row of "de", which
  // has no arguments.
  const std::string cmd = "CMD    ", reg = "Region/Pro", arg = "Arguments  ", num = " CMD# ", act = "Act/Deact   ";
  const std::vector<std::string> want = {
      "PART #:     3",
      "",
      "block",
      "1 5 9 13 ;",
      "1 3 ;",
      "1 11 21 ;",
      "0.0 0.5 1.0 1.5 ",
      "0.0 0.5 ",
      "0.0 0.5 1.0 ",
      "",
      // The Arguments column is as wide as its longest text (21 characters).
      cmd + " " + reg + "    " + arg + std::string(10, ' ') + "    " + num + "   " + act + " ",
      std::string(80, '-'),
      "de      " + std::string(" 1 1 1 2 2 2") + "  " + std::string(22, ' ') + "   c " + "    2  " +
          "active" + std::string(7, ' '),
      "ll      " + std::string(" 1 1 1 2 2 2") + "  " + "2 1.0 0.0 0.0 1.0 1.0 " + "   c " + "    3  " +
          "active" + std::string(7, ' '),
      "",
      "",
  };
  // Comparing the whole list also checks the number of lines, the blank ones and the trailing
  // blanks.
  EXPECT_EQ(lines, want);
}

}  // namespace
