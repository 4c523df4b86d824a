// The NASTRAN material command: the slots, record words and ply chain that
// whole runs leave (read back by tables of expected words, as no NASTRAN
// deck is written yet), its refusals, and the handlers of each code.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "analysis/materials/mattable.h"
#include "analysis/nastran/nastmats.h"
#include "core/codetable.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/matrun.h"
#include "tests/support/session.h"

namespace nastmatstest {

using namespace hx;

// The value of a record word that no keyword has set. The tests compare words with it by plain
// equality, so it must be an ordinary number that equals itself; a NaN would fail every such
// check.
constexpr double U = unsetreal;

// For command texts that are to run through: the last argument is true. The tests below that
// expect exit status 1 call matrun themselves with false.
hxtest::Matresult session(const std::string& commands) { return hxtest::matrun("nastran", commands, true); }

// One expected record word of a slot.
struct Word {
  // The place in the material table, not the number the user gave: the first material defined
  // lands in slot 2 whatever its number.
  hxint slot;
  // Index into the record words as matw takes it. The header words, with the number and type, are
  // read apart through math.
  hxint word;
  // Compared exactly, so U can be given here for a word that must still be unset.
  double value;
};

// Every keyword row of the types: the keyword with its operands, the record
// word and the value it stores there.
struct Row {
  // Text and not a number, because property names such as "pshell" and "pcomp" stand in the same
  // place of the command as "1" or "10".
  const char* type;
  // May be empty, which tests what choosing the type stores by itself: "pshell" alone puts 2 in
  // word 100. A keyword with a list of its own carries the ";" that closes that list; the one that
  // closes the material is added by checkrows.
  const char* words;
  // The same keyword can have another word in each type: rho is word 24 in type 1, 27 in type 2,
  // 23 in type 4 and 42 in type 9. A row therefore holds for its own type only.
  hxint at;
  // What is stored, which need not be the operand: "teth 2.5" of type 3 is expected as 2, while
  // "tex 1.5" beside it keeps its fraction.
  double value;
};

// A row checks one word, so a keyword that fills several has several rows: "g 1 2 3 4 5 6" is
// checked at its two ends, words 21 and 26. Some operands sit on the edge of what is accepted and
// pair with the refusals further down: nu -1 passes and -1.5 does not, cp 0 passes and -2 does
// not, e1 -2 passes and 0 does not.
const Row rows[] = {
    {"1", "e 2e11", 21, 2e11},           {"1", "g 8e10", 22, 8e10},
    {"1", "nu -1", 23, -1.0},            {"1", "rho 7800", 24, 7800},
    {"1", "a 1.2e-5", 25, 1.2e-5},       {"1", "tref 20", 26, 20},
    {"1", "ge 0.01", 27, 0.01},          {"1", "st 400", 28, 400},
    {"1", "sc 300", 29, 300},            {"1", "ss 200", 30, 200},
    {"1", "r1 1", 61, 1},                {"1", "r2 2", 62, 2},
    {"1", "r3 3", 63, 3},                {"1", "r4 4", 64, 4},
    {"1", "r5 5", 65, 5},                {"1", "r7 7", 67, 7},
    {"1", "r8 8", 68, 8},                {"1", "r9 9", 69, 9},
    {"1", "r10 10", 70, 10},             {"1", "psolid", 100, 1.0},
    {"1", "psolid in 2.7", 101, 2},      {"1", "psolid stress 3", 102, 3},
    {"1", "psolid isop 1", 103, 1},      {"1", "psolid fctn 4", 104, 4},
    {"1", "psolid corot 1", 106, 1},     {"1", "psolid cordm ry 90 ;", 125, 1.0},
    {"1", "psolid cordm ry 90 ;", 130, -1.0}, {"1", "pshear", 100, 3.0},
    {"1", "pshear t 0.5", 105, 0.5},     {"1", "pshear nsm 0.2", 110, 0.2},
    {"1", "pshear f1 0.3", 114, 0.3},    {"1", "pshear f2 0.4", 115, 0.4},
    {"1", "nlelast", 51, 1.0},           {"1", "nlelast plastic", 51, 2.0},
    {"1", "tid 4", 52, 4},               {"1", "hslope 1e9", 53, 1e9},
    {"1", "yldfun 2", 54, 2},            {"1", "hrule 3", 55, 3},
    {"1", "inyldp 250", 56, 250},        {"1", "ifangl 30", 57, 30},
    {"1", "mcsid mx 3 my 4 ;", 6, 5.0},  {"1", "mcsid mx 3 my 4 ;", 7, 8.0},
    {"2", "g 1 2 3 4 5 6", 21, 1},       {"2", "g 1 2 3 4 5 6", 26, 6},
    {"2", "rho 9", 27, 9},               {"2", "a1 1", 28, 1},
    {"2", "a2 2", 29, 2},                {"2", "a12 3", 30, 3},
    {"2", "tref 4", 31, 4},              {"2", "ge 5", 32, 5},
    {"2", "st 6", 33, 6},                {"2", "sc 7", 34, 7},
    {"2", "ss 8", 35, 8},                {"2", "r1 1", 61, 1},
    {"2", "r6 6", 66, 6},                {"2", "r7 7", 67, 7},
    {"2", "r10 10", 70, 10},             {"2", "r12 12", 72, 12},
    {"2", "r15 15", 75, 15},             {"2", "mcsid mx 0.5 ;", 4, 0.5},
    {"3", "ex 1", 21, 1},                {"3", "etheta 2", 22, 2},
    {"3", "ez 3", 23, 3},                {"3", "nuxtheta 0.1", 24, 0.1},
    {"3", "nuthetaz 0.2", 25, 0.2},      {"3", "nuzx 0.3", 26, 0.3},
    {"3", "rho 4", 27, 4},               {"3", "gzx 5", 30, 5},
    {"3", "ax 6", 31, 6},                {"3", "atheta 7", 32, 7},
    {"3", "az 8", 33, 8},                {"3", "tref 9", 34, 9},
    {"3", "ge 10", 35, 10},              {"3", "r1 1", 81, 1},
    {"3", "r6 6", 86, 6},                {"3", "r7 7", 87, 7},
    {"3", "r10 10", 90, 10},             {"3", "r13 13", 93, 13},
    {"3", "r15 15", 95, 15},             {"3", "tex 1.5", 51, 1.5},
    {"3", "teth 2.5", 52, 2},            {"3", "tez 3", 53, 3},
    {"3", "tnuxth 4", 54, 4},            {"3", "thuthz 5", 55, 5},
    {"3", "tnuzx 6", 56, 6},             {"3", "trho 7", 57, 7},
    {"3", "tgzx 8", 60, 8},              {"3", "tax 9", 61, 9},
    {"3", "tath 10", 62, 10},            {"3", "taz 11", 63, 11},
    {"pshell", "", 100, 2.0},            {"pshell", "mid1 3", 116, 3},
    {"pshell", "t 0.1", 105, 0.1},       {"pshell", "mid2 4", 106, 4},
    {"pshell", "t3 0.2", 107, 0.2},      {"pshell", "mid3 5", 108, 5},
    {"pshell", "tst 0.8", 109, 0.8},     {"pshell", "nsm 0.3", 110, 0.3},
    {"pshell", "z1 -0.05", 111, -0.05},  {"pshell", "z2 0.05", 112, 0.05},
    {"pshell", "mid4 6", 113, 6},        {"pcomp", "", 100, 5.0},
    {"pcomp", "pcz0 -1", 118, -1},       {"pcomp", "pcnsm 2", 110, 2},
    {"pcomp", "pcsb 3", 119, 3},         {"pcomp", "pcft 3", 120, 3},
    {"pcomp", "pctref 20", 121, 20},     {"pcomp", "pcge 0.1", 122, 0.1},
    {"pcomp", "pclam 1", 123, 1},
    {"4", "k 21.5", 21, 21.5},
    {"4", "cp 22.5", 22, 22.5},
    {"4", "rho 23.5", 23, 23.5},
    {"4", "h 24.5", 24, 24.5},
    {"4", "mu 25.5", 25, 25.5},
    {"4", "hgen 26.5", 26, 26.5},
    {"4", "refenth 27.5", 27, 27.5},
    {"4", "tch 28.5", 28, 28.5},
    {"4", "tdelta 29.5", 29, 29.5},
    {"4", "qlat 30.5", 30, 30.5},
    {"4", "r1 61.5", 61, 61.5},
    {"4", "r2 62.5", 62, 62.5},
    {"4", "r4 64.5", 64, 64.5},
    {"4", "r5 65.5", 65, 65.5},
    {"4", "r6 66.5", 66, 66.5},
    {"4", "psolid in 3", 101, 3},
    {"5", "kxx 21", 21, 21},
    {"5", "kxy 22", 22, 22},
    {"5", "kxz 23", 23, 23},
    {"5", "kyy 24", 24, 24},
    {"5", "kyz 25", 25, 25},
    {"5", "kzz 26", 26, 26},
    {"5", "cp 0", 27, 0},
    {"5", "rho 28", 28, 28},
    {"5", "hgen 29", 29, 29},
    {"5", "tkxx 61", 61, 61},
    {"5", "tkxy 62", 62, 62},
    {"5", "tkxz 63", 63, 63},
    {"5", "tkyy 64", 64, 64},
    {"5", "tkyz 65", 65, 65},
    {"5", "tkzz 66", 66, 66},
    {"5", "tcp 68", 68, 68},
    {"5", "thgen 69", 69, 69},
    {"5", "psolid isop 2", 103, 2},
    {"8", "e1 21", 21, 21},
    {"8", "e2 22", 22, 22},
    {"8", "v12 23", 23, 23},
    {"8", "g12 24", 24, 24},
    {"8", "g1z 25", 25, 25},
    {"8", "g2z 26", 26, 26},
    {"8", "rho 27", 27, 27},
    {"8", "a1 28", 28, 28},
    {"8", "a2 29", 29, 29},
    {"8", "tref 30", 30, 30},
    {"8", "xt 31", 31, 31},
    {"8", "xc 32", 32, 32},
    {"8", "yt 33", 33, 33},
    {"8", "yc 34", 34, 34},
    {"8", "s 35", 35, 35},
    {"8", "ge 36", 36, 36},
    {"8", "f12 37", 37, 37},
    {"8", "e1 -2", 21, -2},
    {"8", "strn", 38, 1.0},
    {"8", "r1 1", 61, 1},
    {"8", "r2 2", 62, 2},
    {"8", "r3 3", 63, 3},
    {"8", "r4 4", 64, 4},
    {"8", "r5 5", 65, 5},
    {"8", "r6 6", 66, 6},
    {"8", "r7 7", 67, 7},
    {"8", "r8 8", 68, 8},
    {"8", "r9 9", 69, 9},
    {"8", "r11 11", 71, 11},
    {"8", "r12 12", 72, 12},
    {"8", "r13 13", 73, 13},
    {"8", "r14 14", 74, 14},
    {"8", "r15 15", 75, 15},
    {"8", "r16 16", 76, 16},
    {"8", "r17 17", 77, 17},
    {"8", "te1 1.5", 51, 1.5},
    {"8", "te2 2.5", 52, 2},
    {"8", "tnu12 3.5", 53, 3},
    {"8", "tg12 4", 54, 4},
    {"8", "tg1z 5", 55, 5},
    {"8", "tg2z 6", 56, 6},
    {"8", "trho 7", 57, 7},
    {"8", "ta1 8", 58, 8},
    {"8", "ta2 9", 59, 9},
    {"9", "g11 21", 21, 21},
    {"9", "g12 22", 22, 22},
    {"9", "g13 23", 23, 23},
    {"9", "g14 24", 24, 24},
    {"9", "g15 25", 25, 25},
    {"9", "g16 26", 26, 26},
    {"9", "g22 27", 27, 27},
    {"9", "g23 28", 28, 28},
    {"9", "g24 29", 29, 29},
    {"9", "g25 30", 30, 30},
    {"9", "g26 31", 31, 31},
    {"9", "g33 32", 32, 32},
    {"9", "g34 33", 33, 33},
    {"9", "g35 34", 34, 34},
    {"9", "g36 35", 35, 35},
    {"9", "g44 36", 36, 36},
    {"9", "g45 37", 37, 37},
    {"9", "g46 38", 38, 38},
    {"9", "g55 39", 39, 39},
    {"9", "g56 40", 40, 40},
    {"9", "g66 41", 41, 41},
    {"9", "rho 42", 42, 42},
    {"9", "a1 43", 43, 43},
    {"9", "a2 44", 44, 44},
    {"9", "a3 45", 45, 45},
    {"9", "a4 46", 46, 46},
    {"9", "a5 47", 47, 47},
    {"9", "a6 48", 48, 48},
    {"9", "tref 49", 49, 49},
    {"9", "ge 50", 50, 50},
    {"9", "r1 61", 61, 61},
    {"9", "r2 62", 62, 62},
    {"9", "r3 63", 63, 63},
    {"9", "r4 64", 64, 64},
    {"9", "r5 65", 65, 65},
    {"9", "r6 66", 66, 66},
    {"9", "r7 67", 67, 67},
    {"9", "r8 68", 68, 68},
    {"9", "r9 69", 69, 69},
    {"9", "r10 70", 70, 70},
    {"9", "r11 71", 71, 71},
    {"9", "r12 72", 72, 72},
    {"9", "r13 73", 73, 73},
    {"9", "r14 74", 74, 74},
    {"9", "r15 75", 75, 75},
    {"9", "r16 76", 76, 76},
    {"9", "r17 77", 77, 77},
    {"9", "r18 78", 78, 78},
    {"9", "r19 79", 79, 79},
    {"9", "r20 80", 80, 80},
    {"9", "r21 81", 81, 81},
    {"9", "r22 82", 82, 82},
    {"9", "r23 83", 83, 83},
    {"9", "r24 84", 84, 84},
    {"9", "r25 85", 85, 85},
    {"9", "r26 86", 86, 86},
    {"9", "r27 87", 87, 87},
    {"9", "r28 88", 88, 88},
    {"9", "r30 90", 90, 90},
    {"9", "", 100, 1.0},
    {"9", "corot 1", 106, 1},
    {"10", "bulk 21", 21, 21},
    {"10", "rho 22", 22, 22},
    {"10", "ss 23", 23, 23},
    {"10", "ge 24", 24, 24},
    {"10", "alpha 25", 25, 25},
    {"10", "", 100, 1.0},
    {"10", "in 2", 101, 2},
    {"10", "cordm ;", 127, 1.0},
};

// Each row in a definition of its own, of material number 4, which takes
// slot 2 (slot 1 is the all-zero start slot).
void checkrows(const char* select, const char* command, std::span<const Row> table, Outcode owner) {
  // A run for each row keeps a word stored by one keyword from satisfying the row of another, and
  // lets the slot checks below be the same for every row.
  for (const Row& r : table) {
    // The row {"1", "e 2e11", ...} becomes "nastmats 4 1 e 2e11 ;". With "psolid cordm ry 90 ;"
    // the text ends in two semicolons, the first for the coordinate list and the second for the
    // material.
    const auto s = hxtest::matrun(select, std::string(command) + " 4 " + r.type + " " + r.words + " ;", true);
    // A failed run leaves nothing worth reading in the slot, so this leaves checkrows at once; the
    // rows after it are then not tried. The run's output is printed to show the message.
    ASSERT_EQ(s.status, 0) << r.type << " " << r.words << "\n" << s.out;
    // The start slot counts, so 2 means that exactly one material was made. It must hold before
    // slot 2 is read below.
    ASSERT_EQ(matnums.maxmatno, 2) << r.words;
    // Header word 6 holds the user's number. Number 4 and slot 2 differ on purpose of the check: a
    // mix-up of the two would show here.
    EXPECT_EQ(hxtest::math(2, 6), 4) << r.words;
    // The owner tells a NASTRAN slot from a NE/NASTRAN one, which can carry the same number and
    // type.
    EXPECT_EQ(matowner(2), owner);
    // Allows a difference of a few units in the last place, which matters for words that are
    // computed, such as those of a rotation by 90 degrees. The lists of plies further down are
    // compared exactly instead.
    EXPECT_DOUBLE_EQ(hxtest::matw(2, r.at), r.value) << r.type << " " << r.words;
  }
}

// Also covers the property types: "pshell" and "pcomp" are given here in place of a type number,
// which nensmats does not take.
TEST(Nastmats, EveryKeywordRow) { checkrows("nastran", "nastmats", rows, Outcode::nastran); }

// The NE/NASTRAN rows: its own fields and curves, the nonlinear data, and
// the property reader in every type (material number 4).
const Row nensrows[] = {
    {"1", "te 0.25", 61, 0.25},
    {"1", "tg 0.25", 62, 0.25},
    {"1", "tnu 0.25", 63, 0.25},
    {"1", "trho 0.25", 64, 0.25},
    {"1", "ta 0.25", 65, 0.25},
    {"1", "tge 0.25", 67, 0.25},
    {"1", "tstt 0.25", 68, 0.25},
    {"1", "tsc 0.25", 69, 0.25},
    {"1", "tss 0.25", 70, 0.25},
    {"1", "e 0.25", 21, 0.25},
    {"1", "nu 0.25", 23, 0.25},
    {"1", "nlelast", 51, 1.0},
    {"2", "tg11 61", 61, 61},
    {"2", "tg12 62", 62, 62},
    {"2", "tg13 63", 63, 63},
    {"2", "tg22 64", 64, 64},
    {"2", "tg23 65", 65, 65},
    {"2", "tg33 66", 66, 66},
    {"2", "trho 67", 67, 67},
    {"2", "ta1 68", 68, 68},
    {"2", "ta2 69", 69, 69},
    {"2", "ta3 70", 70, 70},
    {"2", "tge 72", 72, 72},
    {"2", "tstt 73", 73, 73},
    {"2", "tsc 74", 74, 74},
    {"2", "tss 75", 75, 75},
    {"2", "nlelast", 51, U},
    {"2", "plastic", 51, 2.0},
    {"3", "ex 2", 21, 2},
    {"3", "ge 3", 35, 3},
    {"4", "k 21", 21, 21},
    {"4", "cp 22", 22, 22},
    {"4", "rho 23", 23, 23},
    {"4", "h 24", 24, 24},
    {"4", "mu 25", 25, 25},
    {"4", "hgen 26", 26, 26},
    {"4", "tk 61", 61, 61},
    {"4", "tcp 62", 62, 62},
    {"4", "th 64", 64, 64},
    {"4", "tmu 65", 65, 65},
    {"4", "thgen 66", 66, 66},
    {"5", "kxx 21", 21, 21},
    {"5", "kxy 22", 22, 22},
    {"5", "kxz 23", 23, 23},
    {"5", "kyy 24", 24, 24},
    {"5", "kyz 25", 25, 25},
    {"5", "kzz 26", 26, 26},
    {"5", "cp 27", 27, 27},
    {"5", "rho 28", 28, 28},
    {"5", "hgen 29", 29, 29},
    {"5", "tkxx 61", 61, 61},
    {"5", "tkzz 66", 66, 66},
    {"5", "tcp 67", 67, 67},
    {"5", "thgen 69", 69, 69},
    {"8", "te1 61", 61, 61},
    {"8", "te2 62", 62, 62},
    {"8", "tnu12 63", 63, 63},
    {"8", "tg12 64", 64, 64},
    {"8", "tg1z 65", 65, 65},
    {"8", "tg2z 66", 66, 66},
    {"8", "trho 67", 67, 67},
    {"8", "ta1 68", 68, 68},
    {"8", "ta2 69", 69, 69},
    {"8", "txt 71", 71, 71},
    {"8", "txc 72", 72, 72},
    {"8", "tyt 73", 73, 73},
    {"8", "tyc 74", 74, 74},
    {"8", "ts 75", 75, 75},
    {"8", "tge 76", 76, 76},
    {"8", "tf12 77", 77, 77},
    {"8", "e1 21", 21, 21},
    {"8", "s 35", 35, 35},
    {"9", "matrix 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41", 21, 21},
    {"9", "matrix 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41", 41, 41},
    {"9", "a 1 2 3 4 5 6", 43, 1},
    {"9", "a 1 2 3 4 5 6", 48, 6},
    {"9", "rho 42", 42, 42},
    {"9", "tref 49", 49, 49},
    {"9", "ge 50", 50, 50},
    {"9", "tg11 61", 61, 61},
    {"9", "tg12 62", 62, 62},
    {"9", "tg13 63", 63, 63},
    {"9", "tg14 64", 64, 64},
    {"9", "tg15 65", 65, 65},
    {"9", "tg16 66", 66, 66},
    {"9", "tg22 67", 67, 67},
    {"9", "tg23 68", 68, 68},
    {"9", "tg24 69", 69, 69},
    {"9", "tg25 70", 70, 70},
    {"9", "tg26 71", 71, 71},
    {"9", "tg33 72", 72, 72},
    {"9", "tg34 73", 73, 73},
    {"9", "tg35 74", 74, 74},
    {"9", "tg36 75", 75, 75},
    {"9", "tg44 76", 76, 76},
    {"9", "tg45 77", 77, 77},
    {"9", "tg46 78", 78, 78},
    {"9", "tg55 79", 79, 79},
    {"9", "tg56 80", 80, 80},
    {"9", "tg66 81", 81, 81},
    {"9", "trho 82", 82, 82},
    {"9", "ta1 83", 83, 83},
    {"9", "ta2 84", 84, 84},
    {"9", "ta3 85", 85, 85},
    {"9", "ta4 86", 86, 86},
    {"9", "ta5 87", 87, 87},
    {"9", "ta6 88", 88, 88},
    {"9", "tge 90", 90, 90},
    {"3", "psolid", 100, 1.0},
    {"3", "pshell", 100, 2.0},
    {"3", "pshear", 100, 3.0},
    {"3", "pbeam", 100, 4.0},
    {"3", "pcomp", 100, 5.0},
    {"3", "in 1", 101, 1},
    {"3", "stress 2", 102, 2},
    {"3", "isop 3", 103, 3},
    {"3", "fctn 4", 104, 4},
    {"3", "cordm ;", 127, 1.0},
    {"3", "mapp 0", 116, 0.0},
    {"3", "mapp 1", 116, 4.0},
    {"3", "mapp 2", 106, 4.0},
    {"3", "mapp 3", 108, 4.0},
    {"3", "mapp 4", 113, 4.0},
    {"3", "mid1 9", 116, 9},
    {"3", "t 0.1", 105, 0.1},
    {"3", "mid2 8", 106, 8},
    {"3", "t3 0.2", 107, 0.2},
    {"3", "mid3 7", 108, 7},
    {"3", "tst 0.3", 109, 0.3},
    {"3", "nsm 0.4", 110, 0.4},
    {"3", "z1 0.5", 111, 0.5},
    {"3", "z2 0.6", 112, 0.6},
    {"3", "mid4 6", 113, 6},
    {"3", "f1 0.7", 114, 0.7},
    {"3", "f2 0.8", 115, 0.8},
    {"3", "pczo 0.9", 118, 0.9},
    {"3", "pcsb 1.1", 119, 1.1},
    {"3", "pcft 2", 120, 2},
    {"3", "pctref 20", 121, 20},
    {"3", "pcge 0.2", 122, 0.2},
    {"3", "pclam 0", 123, 0},
    {"3", "pc1ang 30", 124, 30},
    {"3", "sout 1", 131, 1},
    {"3", "pshell mid1 9", 116, 4.0},
};

// The mapp rows show where the material puts its own number 4: mapp 1 to 4 choose words 116, 106,
// 108 and 113, the words that mid1 to mid4 fill. The last row shows that after "pshell" word 116
// has the material's own number even though mid1 gives 9; without "pshell" the 9 is stored. In
// type 2 "nlelast" is accepted yet leaves word 51 unset, while "plastic" sets it to 2.
TEST(Nastmats, EveryNenastranKeywordRow) { checkrows("nenstopt", "nensmats", nensrows, Outcode::nenastran); }

// NE/NASTRAN gives materials, thicknesses and angles as separate lists, which have to be merged
// into one group of four words a ply: material, thickness, angle, flag. Covered are lists of
// unequal length, a refusal after complete lists, and no lists.
TEST(Nastmats, NenastranPlies) {
  // Three materials, one thickness, no angles, no flags: the warning, and
  // three plies with the thickness repeated, angle and flag 0.
  auto s = hxtest::matrun("nenstopt", "nensmats 12 1 pshell mid1 7 pcmat 1 2 3 ; pcthck 0.5 ; ;", true);
  // Lists of unequal length are no error: the run still ends with status 0 and only the warning
  // tells of it.
  ASSERT_EQ(s.status, 0) << s.out;
  // Three materials, one thickness and no angle trigger it.
  EXPECT_NE(s.out.find(" warning - number of ply materials, angles, and thicknesses differ"), std::string::npos);
  // The first word is the position where the next entry would begin, the second the number of ply
  // words: 3 plies of 4 words make 12, with the 2 leading words 14, so the next position is 15.
  // The -1 there ends the chain.
  EXPECT_EQ(hxtest::arrayreals(wa::shmatang),
            (std::vector<double>{15, 12, 1, 0.5, 0, 0, 2, 0.5, 0, 0, 3, 0.5, 0, 0, -1}));
  // The record keeps the position, counted from 1, of its entry in the ply array; the first entry
  // starts at 1.
  EXPECT_EQ(hxtest::matw(2, nastw::plypos), 1.0);
  EXPECT_EQ(hxtest::matw(2, 116), 12.0);  // the shell's membrane material is its own number
  // An illegal word after a list: the message, and the plies still built.
  s = hxtest::matrun("nenstopt", "nensmats 5 1 pcmat 4 5 ; pcthck 1 2 ; pcbeta 0 90 ; bogus ;", false);
  // The illegal word must still fail the run, although the plies before it are kept.
  EXPECT_EQ(s.status, 1);
  // The message pads the word to eight characters, hence the run of spaces after "bogus".
  EXPECT_NE(s.out.find(" error - bogus    is an illegal NASTRAN material option"), std::string::npos) << s.out;
  // Two plies need 8 words and the 2 leading ones, so the next position is 11. Thicknesses 1 and 2
  // and angles 0 and 90 are matched to materials 4 and 5 in order; the flags, not given, are 0.
  EXPECT_EQ(hxtest::arrayreals(wa::shmatang), (std::vector<double>{11, 8, 4, 1, 0, 0, 5, 2, 90, 0, -1}));
  // No lists: nothing appended, word 117 as it was.
  s = hxtest::matrun("nenstopt", "nensmats 5 1 e 1 ;", true);
  // With no plies the array holds its end mark alone.
  EXPECT_EQ(hxtest::arrayreals(wa::shmatang), std::vector<double>{-1.0});
  EXPECT_EQ(hxtest::matw(2, nastw::plypos), U);
}

// The codes are switched within one run, so both definitions of number 5 are in the table when the
// third command looks for its slot.
TEST(Nastmats, NenastranAndNastranSlotsApart) {
  // One identifier under both codes: each family finds its own slot.
  const auto s = hxtest::matrun("nastran", "nastmats 5 1 e 1 ;\nnenstopt\nnensmats 5 1 e 2 ;\nnastopts\nnastmats 5 1 rho 3 ;", true);
  ASSERT_EQ(s.status, 0) << s.out;
  // The start slot and one slot for each code; the third command must not add a fourth.
  EXPECT_EQ(matnums.maxmatno, 3);
  EXPECT_EQ(hxtest::matw(2, 21), 1.0);
  // The rho of the second nastmats joined the e of the first in slot 2. Had the search gone by
  // number alone or taken the latest slot, it could have ended in slot 3.
  EXPECT_EQ(hxtest::matw(2, 24), 3.0);
  // NE/NASTRAN's e is untouched by the commands on either side of it.
  EXPECT_EQ(hxtest::matw(3, 21), 2.0);
}

// A number alone does not identify a slot: material 7 and shell property 7 live side by side. The
// commands alternate between them, so each has to search for its slot and cannot go on with the
// last one used.
TEST(Nastmats, SlotsFoundAgain) {
  const auto s = session(
      "nastmats 7 1 e 2e11 nu 0.3 ;\n"
      "nastmats 7 pshell mid1 7 t 0.01 ;\n"
      "nastmats 7 1 rho 7800 ;\n"
      "nastmats 7 pshell nsm 2 ;\n"
      "nastmats 5 1 e 1 ;");
  // The words of the slots are of use only if all five commands were taken.
  ASSERT_EQ(s.status, 0) << s.out;
  // Material 7, property 7 and material 5 in slots 2, 3 and 4.
  EXPECT_EQ(matnums.maxmatno, 4);
  // Slot, then header word 6 (the number) and header word 7 (the type). A property has no type
  // number from the user, so its header carries a code for it.
  const hxint heads[][3] = {{2, 7, 1}, {3, 7, nastpshellcode}, {4, 5, 1}};
  for (const auto& h : heads) {
    EXPECT_EQ(hxtest::math(h[0], 6), h[1]) << h[0];
    EXPECT_EQ(hxtest::math(h[0], 7), h[2]) << h[0];
    EXPECT_EQ(matowner(h[0]), Outcode::nastran) << h[0];
  }
  // Words from both commands of a pair must be present together, which shows that the second added
  // to the record and did not restart it. Word 22 is the g that was never given: it stays unset
  // and is not worked out from e and nu.
  const Word words[] = {
      {2, 21, 2e11}, {2, 23, 0.3}, {2, 24, 7800}, {2, 22, U},  // redefined in place
      {3, 116, 7},   {3, 105, 0.01}, {3, 110, 2}, {3, 100, 2.0},
      {4, 21, 1},
  };
  for (const Word& w : words) EXPECT_EQ(hxtest::matw(w.slot, w.word), w.value) << w.slot << " " << w.word;
}

// A change to the fluid type clears the material constants but not the start of the record, where
// the coordinate system lies.
TEST(Nastmats, FluidKeepsTheFirstTwentyWords) {
  // A fluid over a type-1 material of the same number keeps its coordinate
  // system; a refused stress leaves the words beside it.
  const auto s = session("nastmats 5 1 mcsid mx 3 my 4 ; e 7 ;\nnastmats 5 10 bulk 2 ;");
  ASSERT_EQ(s.status, 0) << s.out;
  // The second command took over slot 2 and changed its type from 1 to 10.
  EXPECT_EQ(hxtest::math(2, 7), 10);
  // The mx 3 given with type 1 is still there.
  EXPECT_EQ(hxtest::matw(2, 1), 3.0);
  // Word 21 was e 7 in type 1 and is bulk in type 10, so only the new value may be found.
  EXPECT_EQ(hxtest::matw(2, 21), 2.0);
  // Type 10 sets this by itself, as its row with no keywords in the table above also shows.
  EXPECT_EQ(hxtest::matw(2, 100), 1.0);
  const auto t = hxtest::matrun("nastran", "nastmats 5 8 yt 1 yc -1 ;", false);
  EXPECT_EQ(t.status, 1);
  // yt was read before the refusal and stays.
  EXPECT_EQ(hxtest::matw(2, 33), 1.0);
  // The refused yc is not stored, so its word is still unset.
  EXPECT_EQ(hxtest::matw(2, 34), U);
  EXPECT_EQ(hxtest::matw(2, 35), U);
}

// The opposite of the case before it for the constants: giving the same number with another type
// keeps the slot but none of the old values, since the same word would mean something else in the
// new type.
TEST(Nastmats, TypeChangeReinitialises) {
  const auto s = session("nastmats 5 1 e 3 rho 4 ;\nnastmats 5 2 rho 9 ;");
  ASSERT_EQ(s.status, 0) << s.out;
  EXPECT_EQ(matnums.maxmatno, 2);
  EXPECT_EQ(hxtest::math(2, 7), 2);
  // The e 3 of type 1 must not turn up as the first g of type 2.
  EXPECT_EQ(hxtest::matw(2, 21), U);
  // rho moves from word 24 in type 1 to word 27 in type 2, so the 9 is read from its new place.
  EXPECT_EQ(hxtest::matw(2, 27), 9.0);
}

// Here pclist gives whole plies, four operands each, and two composites share one array.
TEST(Nastmats, PlyChain) {
  const auto s = session(
      "nastmats 8 pcomp pclist 1 0.1 0 1 7 0.2 45 0 ; ;\n"
      "nastmats 9 pcomp pcft 2 pclist 3 0.5 90 1 ; ;");
  ASSERT_EQ(s.status, 0) << s.out;
  // The first entry has 2 plies, 8 words, and with its 2 leading words fills positions 1 to 10, so
  // it points to 11. The second starts there with 1 ply, 4 words, and points to 11 + 2 + 4 = 17,
  // where the -1 stands.
  const std::vector<double> chain = {11, 8, 1, 0.1, 0, 1, 7, 0.2, 45, 0, 17, 4, 3, 0.5, 90, 1, -1};
  EXPECT_EQ(hxtest::arrayreals(wa::shmatang), chain);
  EXPECT_EQ(hxtest::matw(2, nastw::plypos), 1.0);
  // Property 9 finds its plies by this position, the same 11 that the first entry points to.
  EXPECT_EQ(hxtest::matw(3, nastw::plypos), 11.0);
  // An option given before the ply list in the same command is kept.
  EXPECT_EQ(hxtest::matw(3, 120), 2.0);
  // A composite without plies appends nothing.
  const auto t = session("nastmats 8 pcomp pcge 1 ;");
  ASSERT_EQ(t.status, 0) << t.out;
  // This is a new run, so nothing of the two composites above may remain in the array.
  EXPECT_EQ(hxtest::arrayreals(wa::shmatang), std::vector<double>{-1.0});
  EXPECT_EQ(hxtest::matw(2, nastw::plypos), U);
}

// lsdymats takes its number as the slot itself. NASTRAN's material 7 sits in slot 2, so LS-DYNA's
// material 2 falls on it although the two numbers differ.
TEST(Nastmats, NumberedCommandOverNastranSlotWarns) {
  const auto s = session("nastmats 7 1 e 1 ;\nlsdymats 2 1 struct e 2.1e11 pr 0.3 rho 7800 ;");
  EXPECT_NE(s.out.find(" warning - material        2 overwrites a NASTRAN material slot"), std::string::npos)
      << s.out;
  // The slot no longer counts as NASTRAN's once it is overwritten.
  EXPECT_EQ(matowner(2), Outcode::none);
}

// Several refusals depend on the context and not on the word: t is accepted after pshear, cordm
// after psolid, and in of type 4 after psolid, but not alone. Others are gaps in a numbered
// series, such as r6 in type 1, whose neighbours r5 and r7 have rows in the table. The integer
// limit is tried both at its first refused value, 1e8, and beyond it.
TEST(Nastmats, Refusals) {
  const hxtest::Refusal cases[] = {
      {"nastmats 0 1 ;", " error - material number        0 must be positive"},
      {"nastmats -3 1 ;", " error - material number       -3 must be positive"},
      {"nastmats 1e8 1 ;", " error - integer value too large (100000000 or more)"},
      {"nastmats 5 6 ;", " error - material type        6 not supported"},
      {"nastmats 5 pbar ;", " error - material type pbar     not supported"},
      {"nastmats 5 1 nu 0.5 ;", " error - Poisson's ratio  5.000E-01 must be from\n         -1.0 to 0.5 excluding 0.5"},
      {"nastmats 5 1 nu -1.5 ;", " error - Poisson's ratio -1.500E+00 must be from"},
      {"nastmats 5 3 ex 0 ;", " error - Young's modulus  0.000E+00 must be positive"},
      {"nastmats 5 3 ez -2 ;", " error - Young's modulus -0.200E+01 must be positive"},
      {"nastmats 5 3 gzx 0 ;", " error - Shear modulus  0.000E+00 must be positive"},
      {"nastmats 5 1 tid 0 ;", " error - load curve number must be positive"},
      {"nastmats 5 pcomp pcft 4 ;", " error - illegal failure theory option"},
      {"nastmats 5 pcomp pclam 2 ;", " error - illegal symmetric lamination option"},
      {"nastmats 5 1 t 1 ;", " error - t        is an illegal NASTRAN material option"},
      {"nastmats 5 1 r6 1 ;", " error - r6       is an illegal NASTRAN material option"},
      {"nastmats 5 2 plastic ;", " error - plastic  is an illegal NASTRAN material option"},
      {"nastmats 5 2 r11 1 ;", " error - r11      is an illegal NASTRAN material option"},
      {"nastmats 5 1 cordm ry 9 ;", " error - cordm    is an illegal NASTRAN material option"},
      {"nastmats 5 pshell mid1 1e9 ;", " error - integer value too large (100000000 or more)"},
      {"nastmats 5 8 e1 0 ;", " error - Modulus of elasticity  0.000E+00 cannot be zero"},
      {"nastmats 5 8 g12 0 ;", " error - Transverse shear modulus  0.000E+00 must be positive"},
      {"nastmats 5 8 xc -1 ;", " error - Longitudinal stress -1.000E+00 must be positive"},
      {"nastmats 5 8 yc -1 ;", " error - Lateral stress -1.000E+00 must be positive"},
      {"nastmats 5 8 s 0 ;", " error - Inplane shear stress  0.000E+00 must be positive"},
      {"nastmats 5 5 cp -2 ;", " error - Thermal capacity -2.000E+00 must be non-negative"},
      {"nastmats 5 8 r10 1 ;", " error - r10      is an illegal NASTRAN material option"},
      {"nastmats 5 9 r29 1 ;", " error - r29      is an illegal NASTRAN material option"},
      {"nastmats 5 4 r3 1 ;", " error - r3       is an illegal NASTRAN material option"},
      {"nastmats 5 4 in 1 ;", " error - in       is an illegal NASTRAN material option"},
  };
  hxtest::expectrefusals("nastran", cases);
  // The two commands do not take the same words: type 10 and qlat belong to nastmats and are
  // refused here. mapp 5 is one past the last value that has a row above.
  const hxtest::Refusal nens[] = {
      {"nensmats 5 10 ;", " error - material type       10 not supported"},
      {"nensmats 5 pshell ;", " error - expecting a floating point number"},
      {"nensmats 5 1 mapp 5 ;", " error - illegal shell material application"},
      {"nensmats 5 4 qlat 1 ;", " error - qlat     is an illegal NASTRAN material option"},
      {"nensmats 5 1 corot 1 ;", " error - corot    is an illegal NASTRAN material option"},
      {"nensmats 5 1 pcft 9 ;", " error - illegal failure theory option"},
      {"nensmats 0 1 ;", " error - material number        0 must be positive"},
  };
  hxtest::expectrefusals("nenstopt", nens);
}

// The two kinds of refusal treat the old value differently, so a change to one reader must not be
// copied to the other without a look at this test.
TEST(Nastmats, RefusedValuesLeaveTheirWords) {
  // A refused ratio is unset, a refused load curve keeps the word it had;
  // the words before the refusal stay.
  auto s = hxtest::matrun("nastran", "nastmats 5 1 e 3 nu 0.5 ;", false);
  EXPECT_EQ(s.status, 1);
  // Read before the refused nu in the same command.
  EXPECT_EQ(hxtest::matw(2, 21), 3.0);
  EXPECT_EQ(hxtest::matw(2, 23), U);
  s = hxtest::matrun("nastran", "nastmats 5 1 tid 4 ;\nnastmats 5 1 tid -1 ;", false);
  EXPECT_EQ(s.status, 1);
  // The first command stored 4 and the second, refused, found the same slot and left it.
  EXPECT_EQ(hxtest::matw(2, 52), 4.0);
}

// Both directions are checked: a code that lacks a handler it should have fails, and so does one
// that has gained a handler without being listed here.
TEST(Nastmats, HandlersOfEachCode) {
  using O = Outcode;
  // The codes with a material handler of their own and those with an option
  // handler; every other code from 3 to 48, and 60, has none.
  const O withmat[] = {O::lsnike3d, O::nike3d, O::dyna3d, O::onike3d, O::nastran, O::lsdyna_fixed,
                       O::lsdyna_keyword, O::enike3d, O::topaz3d, O::es3d, O::nenastran,
                       O::abaqus, O::ansys, O::neutral, O::marc, O::fluent, O::starcd, O::otopaz3d};
  const O withopt[] = {O::lsnike3d, O::nike3d, O::dyna3d, O::onike3d, O::nastran, O::lsdyna_fixed,
                       O::lsdyna_keyword, O::enike3d, O::topaz3d, O::es3d, O::nenastran,
                       O::tascflow, O::abaqus, O::ansys, O::cfx4, O::fluentopts, O::marc,
                       O::nekton3d, O::nekton2d, O::otopaz3d};
  // Plain search through a list; the span lets the two arrays of different length share it.
  auto in = [](O c, std::span<const O> list) {
    for (O o : list)
      if (o == c) return true;
    return false;
  };
  for (hxint n = 3; n <= 48; ++n) {
    const O c = static_cast<O>(n);
    // The two lists are not the same: neutral, fluent and starcd have a material handler and no
    // option handler, while tascflow and cfx4 have it the other way round. Each pointer is
    // therefore tested on its own.
    EXPECT_EQ(codecmds(c).material != nullptr, in(c, withmat)) << n;
    EXPECT_EQ(codecmds(c).option != nullptr, in(c, withopt)) << n;
  }
  // Lies outside the range of the loop, so it is checked by itself.
  EXPECT_EQ(codecmds(O::nek5000).option, nullptr);
  // Having some handler is not enough: the table must lead to the NASTRAN one.
  EXPECT_EQ(codecmds(O::nastran).material, &matnastran);
  // The NASTRAN handler takes its own word only.
  hxint found = 1;
  matnastran("lsdymats", found);
  EXPECT_EQ(found, 0);
}

}  // namespace nastmatstest
