// The ABAQUS material command: the material records and the tables of
// values it leaves after whole runs of command files, and its refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/materials/abaqmat.h"
#include "analysis/materials/matcmds.h"
#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/matrun.h"
#include "tests/support/session.h"

namespace abaqtest {

using namespace hx;

// The mark of a word or table slot that was never given a value. It is distinct from 0.0, so a
// test can tell a number given as zero from one left out.
constexpr double U = unsetreal;

// Both lookups count from 1: word k of material m in the real record here, and in the integer
// header below. The header holds the material number in word 1 and the element type code in word
// 2.
double w(hxint m, hxint k) { return hxtest::matw(m, k); }
hxint h(hxint m, hxint k) { return hxtest::math(m, k); }
// The whole array shared by the tables of all materials, read in the order the tables were stored.
// Offsets kept in the material records count from 0 into it.
std::vector<double> data() { return hxtest::arrayreals(wa::abaqmat); }

using Result = hxtest::Matresult;
// The records and tables stay readable after the run returns, and the assertions depend on that. A
// further call starts from an empty table array, so its offsets begin at 0 again. The runs that
// expect a refusal pass false for ends.
Result session(const std::string& commands, bool ends = true) { return hxtest::matrun("abaqus", commands, ends); }

TEST(Abaqmat, EmptyMaterialAndDensity) {
  Result r = session("abaqmats 4 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(matnums.maxmatno, 4);
  EXPECT_EQ(h(4, 1), 4);
  EXPECT_EQ(h(4, 2), 0);
  // Stops at the first word that is not unset, so one wrong fill does not print 237 failures.
  for (hxint k = 1; k <= 237; ++k) ASSERT_EQ(w(4, k), U) << k;
  EXPECT_EQ(walen(wa::abaqmat), 0);
  // Materials below the new number have zero words.
  EXPECT_EQ(w(2, 1), 0.0);
  r = session("abaqmats 4 aqdens 2.7e-9 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(w(4, 1), 2.7e-9);
}

TEST(Abaqmat, SingleValueKeywords) {
  const Result r = session(
      "abaqmats 2 aqeltyp c3dr aqdepv 3 aqmpmf 0.1 aqspdf 0.2 aqfcdf 0.3 aqinelst 9\n"
      " aqheat aqnocs aqnots aqwater sorder weight 0.7 scontrol 1 2 3\n"
      " aqayld 1 2 3 4 5 6 aqanswel 7 8 9\n"
      " aqfara aqfr2 0.5 aqfr4 0.6 ; aqsret aqshrt3 0.8 ;\n"
      " aqperm aqsww 10 aqpror 1 2 3 aqvoid 0.4 ; aqornl aqhornl 5 aqrornl ;\n"
      " aqclay aqnoint 11 12 13 14 15 hourglas stiffness kinsplit orthogonal\n"
      " aqorient coor 1 2 3 4 5 6 2 30 aqcohr 3 aqcohsd 4 aqcohtf 1 aqcohit 0.01 ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // The c3d family's 6000 plus 20 for the r suffix.
  EXPECT_EQ(h(2, 2), 6020);
  const std::vector<std::pair<hxint, double>> words = {
      {13, 3},    {10, 0.1},  {11, 0.2},  {12, 0.3},  {134, 9},   {118, 1},   {61, 1},   {62, 1},
      {138, 1},   {141, 1},   {142, 0.7}, {143, 1},   {145, 3},   {82, 1},    {87, 6},   {106, 7},
      {108, 9},   {67, U},    {68, 0.5},  {70, 0.6},  {73, 0.8},  {71, U},    {41, 10},  {43, 1},
      {45, 3},    {42, 2},    {46, U},    {49, 0.4},  {97, 1},    {98, U},    {99, 5},   {100, U},
      {101, 1},   {119, 2},   {120, 11},  {121, 12},  {122, 13},  {124, 15},  {139, 4},  {140, 3},
      {146, 1},   {151, 6},   {152, 2},   {153, 30},  {154, 3},   {155, 4},   {156, 1},  {157, 0.01}};
  // The list names first and last words of several runs, which checks both start and length:
  // aqclay's 11 to 15 fill words 120 to 124, and the six coordinates fill 146 to 151. The U
  // entries check options left out inside a block: aqfara with only aqfr2 and aqfr4 must leave
  // word 67 unset.
  for (const auto& [k, v] : words) EXPECT_EQ(w(2, k), v) << "word " << k;
}

// A name with an unknown tail (c3drx) or one that is only part of a family name (c) gives code 0,
// and aqeltyp refuses such a word.
TEST(Abaqmat, ElementTypes) {
  const std::pair<const char*, hxint> cases[] = {
      {"c3d", 6000}, {"c3dmht", 6121}, {"coh3dp", 6810}, {"m3dr", 5010}, {"s", 4000},
      {"srt", 4110}, {"t3de", 3200},   {"b3osh", 2201},  {"c3drx", 0},   {"c", 0}};
  for (const auto& [name, code] : cases) {
    char word[8];
    std::string n(name);
    // The name is blank-padded to the full 8 characters because the array has no terminator.
    // Without this the copy would leave the tail of word uninitialised.
    n.resize(8, ' ');
    n.copy(word, 8);
    EXPECT_EQ(abqeltype(word), code) << name;
  }
}

TEST(Abaqmat, ThermalAndElasticTables) {
  Result r = session(
      "abaqmats 1 aqtherm aqexze 20 aqexze 25 aqnpm aqexis 1.2e-5 ; ;\n"
      " aqtherm aqnpm aqexor 1 2 3 aqotmp 100 aqofv 7 8 9 ; ; 4 5 6 ; ;\n"
      " aqlath ; aqspec 5 ; ; aqspec 6 aqotmp 20 ; 7 ; ;\n"
      " aqhyper aqsepp 2 1 2 3 4 5 6 7 100 ;\n"
      " aqusmt aqumusy 1 2 3 4 5 ;\n"
      " aqelas aqelis 200e9 0.3 ; ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // Tables lie end to end, each row padded with U to its table's width. The orthotropic width of 7
  // is 3 coefficients, 1 temperature and 3 field values, so the row 4 5 6 gets four U. The
  // polynomial row is 20 wide: 1 to 5 lead, nine slots stay unset, 6 and 7 follow, and the
  // temperature 100 comes last.
  const std::vector<double> expect = {
      1.2e-5, U,                              // isotropic expansion, width 2
      1, 2, 3, 100, 7, 8, 9, 4, 5, 6, U, U, U, U,  // orthotropic, width 7
      5,                                      // specific heat, width 1
      6, 20, 7, U,                            // specific heat with a temperature, width 2
      1, 2, 3, 4, 5, U, U, U, U, U, U, U, U, U, 6, 7, U, U, U, 100,  // polynomial of order 2
      1, 2, 3, 4, 5,                          // user material
      200e9, 0.3, U};                         // isotropic elasticity
  EXPECT_EQ(data(), expect);
  // The second expansion table replaced the first's record words.
  EXPECT_EQ(w(1, 14), 25.0);
  EXPECT_EQ(w(1, 15), 2.0);
  EXPECT_EQ(w(1, 16), 2.0);
  EXPECT_EQ(w(1, 17), 3.0);
  EXPECT_EQ(w(1, 18), 2.0);
  EXPECT_EQ(w(1, 19), 1.0);
  // An empty latent heat table: its offset, no rows.
  EXPECT_EQ(w(1, 37), 16.0);
  EXPECT_EQ(w(1, 36), 0.0);
  // The second aqspec: the first one used the single value at offset 16, so this one starts at 17
  // with two rows of two, and the polynomial then starts at 21.
  EXPECT_EQ(w(1, 39), 17.0);
  EXPECT_EQ(w(1, 38), 2.0);
  EXPECT_EQ(w(1, 40), 2.0);
  EXPECT_EQ(w(1, 110), 21.0);
  EXPECT_EQ(w(1, 109), 2.0);
  EXPECT_EQ(w(1, 111), 1.0);
  EXPECT_EQ(w(1, 54), 41.0);
  EXPECT_EQ(w(1, 55), 1.0);
  EXPECT_EQ(w(1, 56), 5.0);
  EXPECT_EQ(w(1, 59), 46.0);
  EXPECT_EQ(w(1, 60), 1.0);
  EXPECT_EQ(w(1, 57), 3.0);
  EXPECT_EQ(w(1, 58), 1.0);

  // The other thermal and transport tables, hypo- and porous elasticity.
  r = session(
      "abaqmats 1 aqtherm aqmstr aqexor 1 2 3 aqeps 4 aqotmp 5 ; ; aqtherm aqporf 6 aqofv 1 2 ; ; ;\n"
      " aqcond aqcdan 1 2 3 4 5 6 aqotmp 7 ; ; aqporo 9 aqprfl 8 ; ; aqacm 50 1 2 3 4 ;\n"
      " aqdepl 1 2 3 4 5 6 ; aqhypo aqhomi 1 2 3 4 5 ; aqpore aqcpsm 1 0.3 2 aqofv 4 ; ; ; aqhyper aqseps ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // Values are stored in the table's order, not the order typed: "aqporo 9 aqprfl 8" becomes U, 8,
  // 9.
  const std::vector<double> expect2 = {1, 2, 3, 4, 5,  6, U, 1, 2,  1, 2, 3, 4, 5, 6, 7,
                                       U, 8, 9,  1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5,
                                       1, 0.3, 2, U, 4};
  EXPECT_EQ(data(), expect2);
  EXPECT_EQ(w(1, 20), 2.0);
  EXPECT_EQ(w(1, 22), 0.0);
  EXPECT_EQ(w(1, 23), 1.0);
  EXPECT_EQ(w(1, 24), 1.0);
  EXPECT_EQ(w(1, 25), 1.0);
  EXPECT_EQ(w(1, 26), 5.0);
  EXPECT_EQ(w(1, 27), 2.0);
  EXPECT_EQ(w(1, 33), 3.0);
  EXPECT_EQ(w(1, 34), 0.0);
  EXPECT_EQ(w(1, 35), 1.0);
  EXPECT_EQ(w(1, 50), 16.0);
  EXPECT_EQ(w(1, 30), 50.0);
  // 5 + 4 + 7 + 3 values of the expansion, pore fluid, conductivity and porosity tables come
  // before it.
  EXPECT_EQ(w(1, abqacousticpos), 19.0);
  // Acoustic rows are pairs, so 1 2 3 4 counts as two rows.
  EXPECT_EQ(w(1, 31), 2.0);
  EXPECT_EQ(w(1, 53), 1.0);
  EXPECT_EQ(w(1, 113), 1.0);
  EXPECT_EQ(w(1, 114), 2.0);
  EXPECT_EQ(w(1, 117), 1.0);
  EXPECT_EQ(w(1, 109), 0.0);
  // "hourglas" and "aqacm" keep both, in either order: the hourglass code
  // in word 139, the acoustic table's position in a word of its own.
  for (const char* cmd : {"abaqmats 1 aqacm 50 1 2 ; hourglas relax ;", "abaqmats 1 hourglas relax aqacm 50 1 2 ; ;"}) {
    r = session(cmd);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(w(1, 139), 3.0) << cmd;
    // Offset 0 is a real position, the start of the array, and not a sign that the table is
    // absent.
    EXPECT_EQ(w(1, abqacousticpos), 0.0) << cmd;
    EXPECT_EQ(w(1, 31), 1.0) << cmd;
  }
}

TEST(Abaqmat, InelasticAndViscoelasticTables) {
  Result r = session(
      "abaqmats 1 aqdppm aqdpm1 30 aqdpm2 1 ; ; aqplas 250 0 ; 300 0.1 ; ;\n"
      " aqcree aqhscre 1 2 3 4 5 aqswel xyz aqconc 1 2 ; aqtens ;\n"
      " aqvisco aqvisc3 aqprny1 0.5 aqprny2 0.4 1.0 aqprny1 0.2 2.0 ;\n"
      " aqvisco aqvisc1 1 2 3 ; aqcycl aqcycl2 10 0 20 ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  const std::vector<double> expect = {30, 1, U, U,           // Drucker-Prager, width 4
                                      250, 0, U, 300, 0.1, U,  // plasticity, width 3
                                      1, 2,                    // concrete
                                      0.5, 0.4, 1.0, 0.2, U, 2.0,  // Prony series: an absent ratio is unset
                                      1, 2, 3, U, U, U,        // one entry, k1 not given
                                      10, 0, 20};
  EXPECT_EQ(data(), expect);
  EXPECT_EQ(w(1, 75), 0.0);
  EXPECT_EQ(w(1, 76), 1.0);
  EXPECT_EQ(w(1, 77), 0.0);
  EXPECT_EQ(w(1, 78), 4.0);
  EXPECT_EQ(w(1, 79), U);
  EXPECT_EQ(w(1, 80), 2.0);
  // The five aqhscre constants go straight into the record and add nothing to the table array.
  for (hxint k = 91; k <= 95; ++k) EXPECT_EQ(w(1, k), static_cast<double>(k - 90));
  EXPECT_EQ(w(1, 96), 4.0);
  EXPECT_EQ(w(1, 102), U);  // "aqswel" with another word stores nothing
  EXPECT_EQ(w(1, 64), 1.0);
  // Empty aqtens still records where it would start: 4 + 6 + 2 values precede it.
  EXPECT_EQ(w(1, 65), 12.0);
  EXPECT_EQ(w(1, 66), 0.0);
  // The second aqvisco rewrites the words of the first, so this is the offset of the aqvisc1
  // entry, 12 + 6. The Prony rows stay in the array.
  EXPECT_EQ(w(1, 135), 18.0);
  EXPECT_EQ(w(1, 136), 1.0);
  EXPECT_EQ(w(1, 131), 24.0);
  EXPECT_EQ(w(1, 133), 2.0);
  EXPECT_EQ(w(1, 132), 1.0);

  r = session(
      "abaqmats 1 aqplas aqkihard 250 0 aqotmp 20 aqofv 1 2 ; ; ; aqcree aqthcre 1 2 3 4 ;\n"
      " aqrdvp 1 2 ; ; aqswel aqdtswe 3 aqotmp 4 ; ; aqyield 5 6 ; ; aqfoam 1 2 3 4 5 ; ;\n"
      " aqvisco aqvisc2 1 2 100 3 4 ; ; aqdppm ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  // In the aqvisc2 row the 100 typed third is stored last, after 3 and 4.
  const std::vector<double> expect2 = {250, 0, 20, 1, 2,  1, 2, 3, 4,  1, 2, U,  3, 4,  5, 6, U,
                                       1, 2, 3, 4, 5, U,  1, 2, 3, 4, 100};
  EXPECT_EQ(data(), expect2);
  EXPECT_EQ(w(1, 79), 1.0);
  EXPECT_EQ(w(1, 81), 2.0);
  EXPECT_EQ(w(1, 96), 2.0);
  // With aqthcre word 91 is the offset of a table, here after the 5 plasticity values, whereas
  // with aqhscre it is the first constant. Word 96 tells which form applies.
  EXPECT_EQ(w(1, 91), 5.0);
  EXPECT_EQ(w(1, 92), 1.0);
  EXPECT_EQ(w(1, 89), 1.0);
  EXPECT_EQ(w(1, 102), 2.0);
  EXPECT_EQ(w(1, 104), 1.0);
  EXPECT_EQ(w(1, 126), 1.0);
  EXPECT_EQ(w(1, 129), 1.0);
  EXPECT_EQ(w(1, 136), 2.0);
  EXPECT_EQ(w(1, 137), 1.0);
  EXPECT_EQ(w(1, 76), 0.0);  // an empty Drucker-Prager table
}

// The rows are staged in storage of the command's own, however many.
TEST(Abaqmat, ManyRowsAreAllKept) {
  std::string rows;
  // The first value of each row is its own number, so a lost or shifted row shows in the data.
  for (int i = 0; i < 3000; ++i) rows += std::to_string(i) + " 0.5\n";
  const Result r = session("abaqmats 1 aqconc\n" + rows + "; ;");
  ASSERT_EQ(r.status, 0) << r.out.substr(0, 2000);
  EXPECT_EQ(w(1, 64), 3000.0);
  ASSERT_EQ(walen(wa::abaqmat), 6000);
  // wareal counts from 1, so 5999 is the first value of the last pair.
  EXPECT_EQ(wareal(wa::abaqmat, 5999), 2999.0);
}

TEST(Abaqmat, TablesAppendAcrossCommands) {
  const Result r = session("abaqmats 1 aqconc 1 2 ; ;\nabaqmats 1 aqconc 3 4 ; ;");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(data(), (std::vector<double>{1, 2, 3, 4}));
  // The record now points at the second table only. The first pair stays in the array with no word
  // of this material leading to it.
  EXPECT_EQ(w(1, 63), 2.0);
  EXPECT_EQ(w(1, 64), 1.0);
}

TEST(Abaqmat, Refusals) {
  // Texts that end in a newline also fix that the echoed word closes the message. For aqprny1 0.5
  // the echoed word is the semicolon, met where the relaxation time was due.
  const hxtest::Refusal cases[] = {
      {"abaqmats 1 xyz", " error - illegal ABAQUS material/element option"},
      {"abaqmats 1 aqeltyp c3drx", " error - illegal element type"},
      {"abaqmats 1 hourglas abc", " error - illegal Hourglass option"},
      {"abaqmats 1 kinsplit abc", " error - illegal Kinematic Split option"},
      {"abaqmats 1 aqorient xyz", " error - illegal Orientation type"},
      {"abaqmats 1 aqcohr 4", " error - illegal cohesive response"},
      {"abaqmats 1 aqcohsd 0", " error - illegal cohesive stack direction"},
      {"abaqmats 1 aqcohtf 3", " error - illegal cohesive thickness type"},
      {"abaqmats 1 aqclay xyz", " error - illegal option - xyz\n"},
      {"abaqmats 1 aqfara aqfr1 0.5 xyz", " error - illegal option - xyz\n"},
      {"abaqmats 1 aqtherm xyz", " error - illegal thermal expansion option"},
      {"abaqmats 1 aqtherm aqnpm aqexis 1 xyz", " error - illegal thermal expansion option"},
      {"abaqmats 1 aqcond xyz", " error - illegal level of anisotrophy"},
      {"abaqmats 1 aqcond aqcdis 1 xyz", " error - illegal conductivity option"},
      {"abaqmats 1 aqhyper aqsepp 5", " error - illegal option - aqsepp\n"},
      {"abaqmats 1 aqvisco aqvisc3 aqprny1 0.5 ;", " error - illegal option - ;\n"},
      {"abaqmats 1 aqplas xyz", " error - illegal option - xyz\n"},
      {"abaqmats 0", " error - material number must be positive"},
      {"abaqmats 100001", " warning - material number too large - no action taken"},
  };
  hxtest::expectrefusals("abaqus", cases);
  // A refused number leaves the records as they were.
  Result r = session("", false);
  // Taken before the next session replaces the store, as the length a run without any material
  // command leaves.
  const hxint before = walen(wa::matparams);
  r = session("abaqmats -2", false);
  EXPECT_EQ(matnums.maxmatno, 1);
  EXPECT_EQ(walen(wa::matparams), before);
  // The coordinates read before a bad local direction stay.
  r = session("abaqmats 1 aqorient coor 1 2 3 4 5 6 3", false);
  EXPECT_NE(r.out.find(" error - illegal local direction"), std::string::npos) << r.out;
  EXPECT_EQ(w(1, 146), 1.0);
  EXPECT_EQ(w(1, 151), 6.0);
  // The direction is checked before it is stored, so the word keeps its unset mark.
  EXPECT_EQ(w(1, 152), U);
  // An error in the third table keeps the first two; the third is begun only.
  r = session("abaqmats 1 aqconc 1 2 ; aqtens 3 4 ; aqlath 5 6 7 :", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(data(), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(w(1, 66), 1.0);
  // The offset is written when a table begins, but the row count and the rows only when it ends.
  // After the error the count is therefore U, not the 0 of an empty table, and 5 6 7 never reach
  // the array.
  EXPECT_EQ(w(1, 37), 4.0);
  EXPECT_EQ(w(1, 36), U);
}

// After a dropped material the arrays are longer than maxmatno: a material
// command for the next number must still count it.
TEST(Abaqmat, NumberBeyondADroppedMaterialIsCounted) {
  hxtest::Session s;
  // The input holds only what follows the command word, since the body calls the command itself
  // with the word and its length of 8.
  s.run("3 ;\n", [] {
    setmaxmatno(2);
    matsize();
    matadd21();
    matdroplast();
    hxint found = 0;
    matabaqus("abaqmats", found, 8);
    EXPECT_EQ(found, 1);
  });
  // The count must follow the number given, from 2 to 3, even though the arrays are already long
  // enough and need not grow.
  EXPECT_EQ(matnums.maxmatno, 3);
  EXPECT_EQ(h(3, 1), 3);
  // The record is set to unset afresh, so nothing of the dropped material shows through.
  EXPECT_EQ(w(3, 2), U);
}

}  // namespace abaqtest
