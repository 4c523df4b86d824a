// The ANSYS analysis controls, electromagnetic and dynamic analysis
// options: the fields of ansopt that whole runs of their words leave, read
// back against tables of expected values; the cyclic tables and the
// partial-solution labels with their room of twenty entries; the
// given-flags and the text fields each dynamic list blanks; the words
// refused, and the lists that go on after them.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "analysis/options/ansysopts.h"
#include "core/numfield.h"
#include "tests/analysis/ansysrun.h"
#include "tests/analysis/lsdysession.h"
#include "tests/support/matrun.h"

namespace ansysctltest {

using namespace hx;
using ansysrun::expectfields;
using ansysrun::run;
using ansysrun::text;

// Stands in the tables for a real value that has not been given. It is one of several such marks:
// counts and keys often start at -1, cyc_move starts at -100, and some numbers start at plain 0.
constexpr double U = unsetreal;

// Widens s with trailing blanks to n characters, the form in which the fixed-width text fields are
// compared: padded("D.txt", 80) is five characters and 75 blanks. s must not be longer than n,
// because the unsigned difference would wrap to a huge count and the string constructor would
// throw.
std::string padded(const std::string& s, std::size_t n) { return s + std::string(n - s.size(), ' '); }

// An empty run leaves the block at its start values, so this test fixes the baseline on which the
// "untouched" expectations of the later tests rest. A changed start value has to be changed here
// and in those tests.
TEST(Ansysctl, StartValues) {
  ASSERT_EQ(run("").status, 0);
  const Ansopt& a = ansopt();
  // The counts cyc_nnoddia and cyc_ndof start at -1, not 0, so that a list never given can be told
  // from one given empty, which leaves 0. Of the hfp and hfs groups the first frequency starts
  // unset, while the later numbers checked here start at 0. For the cyclic coefficients the last
  // place of the last record is sampled.
  expectfields({{"adams_nmodes", double(a.adams_nmodes), 0}, {"adapt_nsoln", double(a.adapt_nsoln), -1},
                {"adapt_stargt", a.adapt_stargt, 5.0},       {"adapt_ttargt", a.adapt_ttargt, 1.0},
                {"adapt_facmn", a.adapt_facmn, 0.25},        {"adapt_facmx", a.adapt_facmx, 2.0},
                {"cmat_symfac", a.cmat_symfac, 1.0},         {"cmat_grndkey", double(a.cmat_grndkey), -1},
                {"cut_pls", a.cut_pls, U},                   {"cut_crptype", double(a.cut_crptype), 0},
                {"cut_npoint", double(a.cut_npoint), -1},    {"cycdof", a.cycdof[19].coef[5], 0.0},
                {"cycnoddia", a.cycnoddia[0].excl, 0.0},     {"cyc_nnoddia", double(a.cyc_nnoddia), -1},
                {"cyc_ndof", double(a.cyc_ndof), -1},        {"cyc_toler", a.cyc_toler, U},
                {"cyc_move", double(a.cyc_move), -100},      {"dds_ndomains", double(a.dds_ndomains), -1},
                {"fsrs_time", a.fsrs_time, U},               {"gauge", double(a.gauge), -1},
                {"hfp_fbeg", a.hfp_fbeg, U},                 {"hfp_fend", a.hfp_fend, 0.0},
                {"hfs_fbeg", a.hfs_fbeg, U},                 {"hfs_port3", double(a.hfs_port3), 0},
                {"hfs_cfact", a.hfs_cfact, 0.0},             {"lmat_symfac", a.lmat_symfac, U},
                {"mon_node", double(a.mon_node), 0},         {"opn_value", a.opn_value, U},
                {"psolve_n", double(a.psolve_n), 0},         {"seexp_elem", double(a.seexp_elem), -1},
                {"seopt_prtkey", double(a.seopt_prtkey), 0}, {"sol_toler", a.sol_toler, 0.0}});
  // The two names of "cmatrix" start as blanks, but the other texts checked here start as NUL
  // characters. The text helper returns the full width, NULs included, so a field no command has
  // touched differs from one that a command has blanked.
  EXPECT_EQ(text(a.cmat_prefix), std::string(8, ' '));
  EXPECT_EQ(text(a.cmat_capname), std::string(8, ' '));
  EXPECT_EQ(text(a.hfs_emfpath), std::string(8, '\0'));
  EXPECT_EQ(text(a.seexp_imag), std::string(3, '\0'));
  EXPECT_EQ(text(a.psolvetab[0]), std::string(8, '\0'));
}

// The end-to-end case of the control prompt, read back from the block.
TEST(Ansysctl, ControlCaseReadBack) {
  const std::string src = hxtest::sourcedir();
  // An assertion, not an expectation: without the source tree there is no case to run, and the
  // block would say nothing about it.
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  ASSERT_EQ(lsdysession::runcase(src, "ansys-controls-control"), 1);
  const Ansopt& a = ansopt();
  // Neighbouring fields mostly get different numbers, so that values stored in the wrong order
  // show up: the ports run 1, 2, 3, 4, 5 from hfs_portin to hfs_emfport. Interval 1 has no
  // increment and so holds U and -100, while interval 2 holds all four of its numbers. The count
  // is 2, and noddia3 still at 0 shows that the third place was not written. Likewise dof1 was
  // given without coefficients and holds U in them, and dof2 holds 1 to 6.
  expectfields({{"adams_nmodes", double(a.adams_nmodes), 5},   {"adams_kstress", double(a.adams_kstress), 1},
                {"adams_kshell", double(a.adams_kshell), 2},   {"adapt_nsoln", double(a.adapt_nsoln), 3},
                {"adapt_stargt", a.adapt_stargt, 2},           {"adapt_ttargt", a.adapt_ttargt, 0.5},
                {"adapt_facmn", a.adapt_facmn, 0.5},           {"adapt_facmx", a.adapt_facmx, 4},
                {"adapt_kyps", double(a.adapt_kyps), 1},       {"adapt_kymac", double(a.adapt_kymac), 1},
                {"cmat_symfac", a.cmat_symfac, 2},             {"cmat_numcond", double(a.cmat_numcond), 4},
                {"cmat_grndkey", double(a.cmat_grndkey), 1},   {"cut_pls", a.cut_pls, 0.15},
                {"cut_crp", a.cut_crp, 0.1},                   {"cut_crptype", double(a.cut_crptype), 1},
                {"cut_dsp", a.cut_dsp, 1e7},                   {"cut_npoint", double(a.cut_npoint), 13},
                {"cut_noiter", double(a.cut_noiter), 1},       {"cyc_status", double(a.cyc_status), 1},
                {"cyc_default", double(a.cyc_default), 1},     {"cyc_toler", a.cyc_toler, 1e-4},
                {"cyc_move", double(a.cyc_move), 2},           {"cyc_nnoddia", double(a.cyc_nnoddia), 2},
                {"noddia1.start", a.cycnoddia[0].start, 0},    {"noddia1.end", a.cycnoddia[0].end, 3},
                {"noddia1.incr", a.cycnoddia[0].incr, U},      {"noddia1.excl", a.cycnoddia[0].excl, -100},
                {"noddia2.start", a.cycnoddia[1].start, 1},    {"noddia2.end", a.cycnoddia[1].end, 4},
                {"noddia2.incr", a.cycnoddia[1].incr, 1},      {"noddia2.excl", a.cycnoddia[1].excl, -1},
                {"noddia3", a.cycnoddia[2].end, 0},            {"cyc_ndof", double(a.cyc_ndof), 2},
                {"dof1.pair", a.cycdof[0].pair, 3},            {"dof1.coef1", a.cycdof[0].coef[0], U},
                {"dof1.coef6", a.cycdof[0].coef[5], U},        {"dof2.pair", a.cycdof[1].pair, 4},
                {"dof2.coef1", a.cycdof[1].coef[0], 1},        {"dof2.coef6", a.cycdof[1].coef[5], 6},
                {"dds_config", double(a.dds_config), 2},       {"dds_ndomains", double(a.dds_ndomains), 8},
                {"ematwr", double(a.ematwr), 1},               {"eresx", double(a.eresx), 2},
                {"expass", double(a.expass), 1},               {"fsrs_ldstep", double(a.fsrs_ldstep), 4},
                {"fsrs_time", a.fsrs_time, U},                 {"gauge", double(a.gauge), 0},
                {"hfscat", double(a.hfscat), 2},               {"hfp_fbeg", a.hfp_fbeg, 1e9},
                {"hfp_fend", a.hfp_fend, 2e9},                 {"hfp_finc", a.hfp_finc, 1e8},
                {"hfp_nmodes", double(a.hfp_nmodes), 3},       {"hfs_fbeg", a.hfs_fbeg, 1e9},
                {"hfs_fend", a.hfs_fend, 2e9},                 {"hfs_finc", a.hfs_finc, 1e8},
                {"hfs_portin", double(a.hfs_portin), 1},       {"hfs_portmatched", double(a.hfs_portmatched), 2},
                {"hfs_port2", double(a.hfs_port2), 3},         {"hfs_port3", double(a.hfs_port3), 4},
                {"hfs_emfport", double(a.hfs_emfport), 5},     {"hfs_phase", a.hfs_phase, 45},
                {"hfs_propdist", a.hfs_propdist, 0.5},         {"hfs_vfact", a.hfs_vfact, 1.5},
                {"hfs_cfact", a.hfs_cfact, 2.5},               {"lmat_symfac", a.lmat_symfac, 0.5},
                {"lumpm", double(a.lumpm), 1},                 {"mon_field", double(a.mon_field), 2},
                {"mon_node", double(a.mon_node), 10},          {"msave", double(a.msave), 1},
                {"opn_value", a.opn_value, 300},               {"opn_steps", double(a.opn_steps), 20},
                {"precision", double(a.precision), 1},         {"psolve_n", double(a.psolve_n), 20},
                {"rate", double(a.rate), 1},                   {"seexp_elem", double(a.seexp_elem), 0},
                {"seopt_genkey", double(a.seopt_genkey), 1},   {"seopt_prtkey", double(a.seopt_prtkey), 2},
                {"seopt_sstkey", double(a.seopt_sstkey), 3},   {"sol_optdef", double(a.sol_optdef), 1},
                {"sol_tspred", double(a.sol_tspred), 0},       {"sol_toler", a.sol_toler, 0.01}});
  // These names fill eight characters with trailing blanks and are kept in lower case, unlike the
  // "psolve" labels below, which are stored in upper case.
  EXPECT_EQ(text(a.cmat_prefix), "cond    ");
  EXPECT_EQ(text(a.cmat_capname), "cmat    ");
  EXPECT_EQ(text(a.hfs_emfpath), "emfp    ");
  EXPECT_EQ(text(a.hfs_mmfpath), "mmfp    ");
  EXPECT_EQ(text(a.lmat_prefix), "coil    ");
  EXPECT_EQ(text(a.lmat_curname), "curr    ");
  EXPECT_EQ(text(a.lmat_indname), "ind     ");
  // This field is four characters wide, so "rotz" fills it and no blank follows.
  EXPECT_EQ(text(a.mon_quantity), "rotz");
  // The labels of both commands in order; the refused 21st is not stored.
  EXPECT_EQ(text(a.psolvetab[0]), "EIGFULL ");
  // Places 0 to 2, 11 and 19 sample the start, the middle and the last entry of the table.
  // "REDWRITE" fills the whole width of eight, the shorter labels are padded.
  EXPECT_EQ(text(a.psolvetab[1]), "ELFORM  ");
  EXPECT_EQ(text(a.psolvetab[2]), "CGSOL   ");
  EXPECT_EQ(text(a.psolvetab[11]), "REDWRITE");
  EXPECT_EQ(text(a.psolvetab[19]), "EIGUNSYM");
  // File names keep the case in which they were written, since they may name files on a system
  // that tells cases apart. Their fields are 80 characters wide.
  EXPECT_EQ(text(a.seexp_file), padded("Matrix.sub", 80));
  EXPECT_EQ(text(a.seexp_doffile), padded("Dofs.txt", 80));
  EXPECT_EQ(text(a.seexp_imag), "ON ");
  EXPECT_EQ(text(a.seopt_file), padded("Se.Mat", 80));
  EXPECT_EQ(text(a.sol_presstiff), "INCP    ");
}

// What a command leaves of the fields it touches, one command (or a few)
// at a time from the start values.
TEST(Ansysctl, CommandsAndTheirFields) {
  // One run and what it must leave. The names in want are those the field lookup below knows, not
  // necessarily the members' own: "noddia1.incr" is cycnoddia[0].incr.
  struct Case {
    const char* commands;
    std::vector<std::pair<const char*, double>> want;
  };
  // Looks a value up by name at the moment of the call. The table of cases is built before its
  // commands are run, so it can hold names and wanted numbers but not the values themselves, as
  // the expectfields tables do.
  const auto field = [](const std::string& n) -> double {
    const Ansopt& a = ansopt();
    if (n == "adapt_nsoln") return double(a.adapt_nsoln);
    if (n == "adapt_stargt") return a.adapt_stargt;
    if (n == "adapt_kymac") return double(a.adapt_kymac);
    if (n == "cyc_nnoddia") return double(a.cyc_nnoddia);
    if (n == "noddia1.incr") return a.cycnoddia[0].incr;
    if (n == "noddia1.excl") return a.cycnoddia[0].excl;
    if (n == "cyc_ndof") return double(a.cyc_ndof);
    if (n == "dof1.pair") return a.cycdof[0].pair;
    if (n == "dof1.coef3") return a.cycdof[0].coef[2];
    if (n == "dds_config") return double(a.dds_config);
    if (n == "dds_ndomains") return double(a.dds_ndomains);
    if (n == "fsrs_time") return a.fsrs_time;
    if (n == "fsrs_ldstep") return double(a.fsrs_ldstep);
    if (n == "gauge") return double(a.gauge);
    if (n == "cmat_grndkey") return double(a.cmat_grndkey);
    if (n == "cmat_symfac") return a.cmat_symfac;
    if (n == "lumpm") return double(a.lumpm);
    if (n == "hfscat") return double(a.hfscat);
    if (n == "psolve_n") return double(a.psolve_n);
    if (n == "seexp_elem") return double(a.seexp_elem);
    // Without this failure a misspelt name would return 0 and silently pass wherever 0 is the
    // wanted value. A field used in a new case therefore needs its own line above.
    ADD_FAILURE() << "no field " << n;
    return 0;
  };
  // Entries with two commands show what the second one resets and what it keeps. In the second
  // "adapt" entry nsoln goes from 2 back to 5 when the next "adapt" begins, and then kymac becomes
  // 1. The labels of "psolve", by contrast, add up: two and two give 4. "hfeigopt cavity" writes
  // the same gauge field as "gauge" does, taking it from 1 to 0.
  const Case cases[] = {
      // "adapt" ended at once: the number of solutions is 5, the rest as it was.
      {"adapt ;", {{"adapt_nsoln", 5}, {"adapt_stargt", 5.0}, {"adapt_kymac", 0}}},
      {"adapt nsoln 2 ;\nadapt kymac 1 ;", {{"adapt_nsoln", 5}, {"adapt_kymac", 1}}},
      // One interval without increment: unset, and the exclusion flag -100.
      {"cycopt noddia 0 3 ; ; ;", {{"cyc_nnoddia", 1}, {"noddia1.incr", U}, {"noddia1.excl", -100}}},
      // A second "noddia" counts its own intervals from the first place.
      {"cycopt noddia 0 3 ; 1 4 ; ; ;\ncycopt noddia 5 6 2 ; ; ;",
       {{"cyc_nnoddia", 1}, {"noddia1.incr", 2}, {"noddia1.excl", -100}}},
      {"cycopt dof 3 ; ; ;", {{"cyc_ndof", 1}, {"dof1.pair", 3}, {"dof1.coef3", U}}},
      {"cycopt dof 7 1 2 3 4 5 6 ; ; ;", {{"cyc_ndof", 1}, {"dof1.pair", 7}, {"dof1.coef3", 3}}},
      {"cycopt noddia ; ;", {{"cyc_nnoddia", 0}, {"cyc_ndof", -1}}},
      {"ddsopt ;", {{"dds_config", -1}, {"dds_ndomains", 0}}},
      {"ddsopt config 1 ;\nddsopt ;", {{"dds_config", -1}, {"dds_ndomains", 0}}},
      // Each restart command puts both kinds back before its own.
      {"fsrs ldstep 3\nfsrs time 2.5", {{"fsrs_time", 2.5}, {"fsrs_ldstep", -1}}},
      {"fsrs time 2.5\nfsrs ldstep 3", {{"fsrs_time", U}, {"fsrs_ldstep", 3}}},
      {"gauge tree", {{"gauge", 0}}},
      {"gauge off", {{"gauge", 1}}},
      {"gauge off\nhfeigopt cavity", {{"gauge", 0}}},
      // The second "cmatrix" sets the ground key to 0 again before its list.
      {"cmatrix grndkey 3 condname abc ;\ncmatrix symfac 2 ;", {{"cmat_grndkey", 0}, {"cmat_symfac", 2}}},
      {"lumpm off", {{"lumpm", 0}}},
      {"hfscat scat", {{"hfscat", 1}}},
      {"psolve cgsol eigexp ;\npsolve triang elprep ;", {{"psolve_n", 4}}},
      {"seexp elenum 12 dofs off", {{"seexp_elem", 12}}},
  };
  for (const Case& c : cases) {
    // Each run begins from the start values again, so the order of the cases does not matter: the
    // empty "noddia" list expects cyc_ndof at -1 although the case before it left 1.
    const auto r = run(c.commands);
    // A failed run ends the whole test here, so the cases after it are not tried. The command text
    // is added to the message because the loop would otherwise not tell which case failed.
    ASSERT_EQ(r.status, 0) << c.commands << "\n" << r.out;
    for (const auto& [name, want] : c.want) EXPECT_EQ(field(name), want) << c.commands << ": " << name;
  }
  // The names of "cmatrix" keep their values unless given.
  ASSERT_EQ(run("cmatrix grndkey 3 condname abc ;\ncmatrix symfac 2 ;").status, 0);
  EXPECT_EQ(text(ansopt().cmat_prefix), "abc     ");
  EXPECT_EQ(text(ansopt().cmat_capname), std::string(8, ' '));
  ASSERT_EQ(run("psolve cgsol eigexp ;\npsolve triang elprep ;").status, 0);
  // The first command fills places 0 and 1, the second goes on at 2 and 3. Checking the last label
  // of each shows that the second command did not start again at the front.
  EXPECT_EQ(text(ansopt().psolvetab[1]), "EIGEXP  ");
  EXPECT_EQ(text(ansopt().psolvetab[3]), "ELPREP  ");
  ASSERT_EQ(run("seexp elenum 12 Dofs off").status, 0);
  // The form with an element number names no matrix file. The field then holds 80 blanks and not
  // the NULs it starts with, so the command does write it.
  EXPECT_EQ(text(ansopt().seexp_file), std::string(80, ' '));
  EXPECT_EQ(text(ansopt().seexp_imag), "OFF");
  ASSERT_EQ(run("solcontr 0 1 default 0.5").status, 0);
  // The word "default" is stored as blanks, not as itself. It still takes its place in the
  // command, so the 0.5 after it is read as the tolerance.
  EXPECT_EQ(text(ansopt().sol_presstiff), std::string(8, ' '));
  EXPECT_EQ(ansopt().sol_toler, 0.5);
}

TEST(Ansysctl, Refusals) {
  // The message pads the refused word to eight characters before " invalid", so "x" is followed by
  // eight blanks and "plastic" by two. The "cycopt" cases put the wrong word at two kinds of
  // place: where the terminator is due after a full set of numbers, and where the next entry or
  // the closing semicolon is due. "tree" is good for "gauge" but refused by "hfeigopt", although
  // both store into the same field. A load step of 0 has a message of its own.
  const hxtest::Refusal cases[] = {
      {"adams nmodes 1 modes 2 ;", " error - ANSYS option modes    invalid\n"},
      {"cutcontr crp 0.1 2 plastic ;", " error - ANSYS option plastic  invalid\n"},
      {"cmatrix symfac 2 ground ;", " error - ANSYS option ground   invalid\n"},
      {"cycopt noddia 0 3 1 -1 x ;", " error - ANSYS option x        invalid\n"},
      {"cycopt noddia 0 3 ; x", " error - ANSYS option x        invalid\n"},
      {"cycopt dof 3 1 2 3 4 5 6 x", " error - ANSYS option x        invalid\n"},
      {"cycopt dof 3 ; x", " error - ANSYS option x        invalid\n"},
      {"fsrs ldstep 0", " error - load step number must be positive\n"},
      {"fsrs step 3", " error - ANSYS option step     invalid\n"},
      {"lumpm yes", " error - ANSYS option yes      invalid\n"},
      {"monitor 1 2 pres", " error - ANSYS option pres     invalid\n"},
      {"psolve cgsol factor ;", " error - ANSYS option factor   invalid\n"},
      {"seexp matrix", " error - ANSYS option matrix   invalid\n"},
      {"seexp file m.sub d.txt imag", " error - ANSYS option imag     invalid\n"},
      {"solcontr 1 0 none 0.5", " error - ANSYS option none     invalid\n"},
      {"gauge none", " error - ANSYS option none     invalid\n"},
      {"hfeigopt tree", " error - ANSYS option tree     invalid\n"},
      {"hfscat on", " error - ANSYS option on       invalid\n"},
  };
  hxtest::expectrefusals("ansyopts", cases);
}

// A refused value is not stored; what was stored before the error stays.
TEST(Ansysctl, RefusedValuesNotStored) {
  // The runs in these tests that are expected to end in an error or inside a command pass false
  // here.
  auto r = run("fsrs ldstep 2\nfsrs ldstep 0", false);
  EXPECT_EQ(r.status, 1);
  // Neither 2 nor 0 is left: the second "fsrs" puts the load step back to -1 before it reads its
  // number, and the refused 0 is then not stored.
  EXPECT_EQ(ansopt().fsrs_ldstep, -1);
  r = run("monitor 3 12 temp\nmonitor 4 14 pres", false);
  EXPECT_EQ(r.status, 1);
  // The numbers 4 and 14 are stored as they are read, before the quantity is checked. The block
  // thus ends up with the field and node of the second command and the quantity "temp" of the
  // first.
  EXPECT_EQ(ansopt().mon_field, 4);
  EXPECT_EQ(ansopt().mon_node, 14);
  EXPECT_EQ(text(ansopt().mon_quantity), "temp");
  r = run("solcontr 1 0 nopl 0.5\nsolcontr 2 1 none 0.7", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(ansopt().sol_optdef, -1);
  // The label and the tolerance are still those of the first command. The 0.7 stands after the
  // refused word and does not reach the block.
  EXPECT_EQ(text(ansopt().sol_presstiff), "NOPL    ");
  EXPECT_EQ(ansopt().sol_toler, 0.5);
  r = run("gauge off\ngauge none", false);
  EXPECT_EQ(r.status, 1);
  // "gauge off" had left 1, but the refused command leaves -1, the start value, so the old choice
  // does not survive a wrong word. "hfscat" below behaves differently and keeps the 1 of its
  // earlier "scat".
  EXPECT_EQ(ansopt().gauge, -1);
  r = run("hfscat scat\nhfscat on", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(ansopt().hfscat, 1);
  r = run("seexp elenum 12 d.txt on\nseexp file m.sub d.txt imag", false);
  EXPECT_EQ(r.status, 1);
  // The 12 of the first command is gone, because the second "seexp" selects the file form, but the
  // "ON " stays, since the word in its place was refused.
  EXPECT_EQ(ansopt().seexp_elem, -1);
  EXPECT_EQ(text(ansopt().seexp_imag), "ON ");
  // An interval with a wrong terminator is not counted.
  r = run("cycopt noddia 0 3 ; 1 4 1 -1 x", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(ansopt().cyc_nnoddia, 1);
  // The end is still 0 and not 4, so the four numbers of an interval reach the table after its
  // terminator has been accepted. Storing them earlier would leave a half-accepted interval behind
  // the count.
  EXPECT_EQ(ansopt().cycnoddia[1].end, 0.0);
}

// The three tables hold twenty entries each: the 21st is refused with an
// error and an input error, and nothing past the tables is written.
TEST(Ansysctl, TablesRefuseTheTwentyFirstEntry) {
  std::string intervals, records, labels;
  for (int k = 1; k <= 21; ++k) {
    // Five entries a line, so that no line is too long.
    const std::string end = k % 5 == 0 ? "\n" : "";
    // Entry k is the interval from k to k + 1 with increment 1 and exclusion -1, so the place of
    // an entry can be read from its start: the twentieth starts at 20.
    intervals += " " + std::to_string(k) + " " + std::to_string(k + 1) + " 1 -1 ;" + end;
    records += " " + std::to_string(k) + " 1 2 3 4 5 6 ;" + end;
  }
  // Seven times three labels make 21, one more than the table holds even without the label that an
  // earlier command puts in first.
  for (int k = 1; k <= 7; ++k) labels += " cgsol eigdamp eigexp";
  // "status" stands before the table in the same command, so that the checks below can show that a
  // word read before the overflow keeps its effect.
  auto r = run("cycopt status noddia" + intervals + " ; ;", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(" error - ANSYS option noddia   holds 20 entries at most\n"), std::string::npos) << r.out;
  // One reference serves all three runs of this test: it shows the block as the latest run left
  // it, so each group of checks must come before the next run.
  const Ansopt& a = ansopt();
  EXPECT_EQ(a.cyc_nnoddia, 20);
  EXPECT_EQ(a.cycnoddia[19].start, 20);
  EXPECT_EQ(a.cyc_status, 1);
  EXPECT_EQ(a.cyc_default, -1);
  // The other cyclic table keeps its start count of -1, so the refused interval was not taken for
  // the start of anything else in the command.
  EXPECT_EQ(a.cyc_ndof, -1);
  r = run("cycopt dof" + records + " ; ;", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(" error - ANSYS option dof      holds 20 entries at most\n"), std::string::npos) << r.out;
  EXPECT_EQ(a.cyc_ndof, 20);
  // The first number of a record is its pair, here equal to its place, so 20 in the last entry
  // shows that the twentieth record was stored and the 21st did not replace it.
  EXPECT_EQ(a.cycdof[19].pair, 20);
  // The run before had stored a start of 1 here and had set cyc_status to 1. Both are back at
  // their start values, so nothing carries over from one run to the next.
  EXPECT_EQ(a.cycnoddia[0].start, 0.0);
  EXPECT_EQ(a.cyc_status, -1);
  // The labels add up over the commands: twenty of them are taken.
  r = run("psolve cgsol ;\npsolve" + labels + " ;", false);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find(" error - ANSYS option psolve   holds 20 entries at most\n"), std::string::npos)
      << r.out;
  EXPECT_EQ(a.psolve_n, 20);
  // Place 0 holds the "cgsol" of the first command, so place n holds label n of the second. Place
  // 18 gets the 18th label, the third of its group of three, "eigexp"; place 19 gets the 19th,
  // which begins a new group with "cgsol".
  EXPECT_EQ(text(a.psolvetab[18]), "EIGEXP  ");
  EXPECT_EQ(text(a.psolvetab[19]), "CGSOL   ");
  EXPECT_EQ(a.seexp_file[0], '\0');
}

// Typed at the terminal, where the run goes on after an input error: the
// forms that go on after a wrong word take the next line as theirs.
TEST(Ansysctl, TypedWordsGoOn) {
  // After the coupling records a wrong word is reported and the "cycopt"
  // list goes on; a wrong selection of "seexp" is reported and the command
  // goes on to its DOF file.
  auto r = hxtest::mattyped("ansyopts\ncycopt dof 3 ; x\nstatus ;\nseexp model\nD.txt on\nrate 1\n");
  // One message is for "x" and one for "model". A third would mean that a line typed after a wrong
  // word was not taken as the continuation.
  EXPECT_EQ(hxtest::countin(r.out, " error - ANSYS option "), 2) << r.out;
  const Ansopt& a = ansopt();
  EXPECT_EQ(a.cyc_ndof, 1);
  EXPECT_EQ(a.cyc_status, 1);
  EXPECT_EQ(text(a.seexp_doffile), padded("D.txt", 80));
  EXPECT_EQ(text(a.seexp_imag), "ON ");
  // "rate 1" is read as a command of its own, which shows that "seexp" was complete after "D.txt
  // on" and took nothing more.
  EXPECT_EQ(a.rate, 1);
  // "hfsweep" stops at the end of input after the third port: what was read
  // is stored, the rest keeps its start values.
  r = run("hfsweep 1 2 3 4 5 6 7", false);
  // Three frequencies and four ports use up the seven numbers, so hfs_port3 gets the 7. The port
  // after it is the first field left without input.
  expectfields({{"hfs_fbeg", a.hfs_fbeg, 1}, {"hfs_port3", double(a.hfs_port3), 7},
                {"hfs_emfport", double(a.hfs_emfport), 0}, {"hfs_cfact", a.hfs_cfact, 0.0}});
  EXPECT_EQ(a.hfs_emfpath[0], '\0');
}

}  // namespace ansysctltest

namespace ansysdyntest {

using namespace hx;
using ansysrun::expectfields;
using ansysrun::run;
using ansysrun::text;

constexpr double U = unsetreal;
// The text fields of the dynamic options are ten characters wide, not eight. This is what a list
// command leaves in them before reading its words; untouched fields hold ten NULs instead.
const std::string blank10(10, ' ');

TEST(Ansysdyn, StartValues) {
  ASSERT_EQ(run("").status, 0);
  const Ansopt& a = ansopt();
  // The given-flags are reals that start unset and become 1.0 when their list command is read,
  // which lets an empty list be told from a missing one. For the six damping values and the six
  // rigid labels the last place is the one sampled.
  expectfields({{"alphad", a.alphad, U},                 {"lvscale", a.lvscale, U},
                {"harfrq_given", a.harfrq_given, U},     {"hropt_given", a.hropt_given, U},
                {"hropt_maxmode", double(a.hropt_maxmode), -1}, {"mdamp_stloc", double(a.mdamp_stloc), -1},
                {"mdamp_v", a.mdamp_v[5], U},            {"modopt_nmode", double(a.modopt_nmode), -1},
                {"mxpand_signif", a.mxpand_signif, U},   {"rigid_given", a.rigid_given, U},
                {"subopt_jcgitr", double(a.subopt_jcgitr), -1}, {"timint_given", a.timint_given, U},
                {"tintp_tol", a.tintp_tol, U},           {"tintp_avsmooth", double(a.tintp_avsmooth), -1},
                {"trnopt_given", a.trnopt_given, U},     {"trnopt_minmode", double(a.trnopt_minmode), -1}});
  EXPECT_EQ(text(a.rigid_dof[5]), std::string(10, '\0'));
  EXPECT_EQ(text(a.trnopt_dmpkey), std::string(10, '\0'));
}

// The end-to-end case of the merge prompt, read back from the block.
TEST(Ansysdyn, MergeCaseReadBack) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  ASSERT_EQ(lsdysession::runcase(src, "ansys-dynamic-merge"), 1);
  const Ansopt& a = ansopt();
  // The keys of the damping values count from 1 and the array from 0, so "mdamp_v2" is mdamp_v[1].
  // Values not given between the others stay at U, which shows that each goes to the place its
  // number names and not to the next free one.
  expectfields({{"alphad", a.alphad, 0.1},                   {"betad", a.betad, 0.002},
                {"dmprat", a.dmprat, 0.02},                  {"harfrq_given", a.harfrq_given, 1.0},
                {"harfrq_beg", a.harfrq_beg, 1},             {"harfrq_end", a.harfrq_end, 100},
                {"hrexp", a.hrexp, 45},                      {"hropt_given", a.hropt_given, 1.0},
                {"hropt_maxmode", double(a.hropt_maxmode), 10}, {"hropt_minmode", double(a.hropt_minmode), 1},
                {"hrout_given", a.hrout_given, 1.0},         {"lvscale", a.lvscale, 2},
                {"mdamp_stloc", double(a.mdamp_stloc), 2},   {"mdamp_given", a.mdamp_given, 1.0},
                {"mdamp_v1", a.mdamp_v[0], U},               {"mdamp_v2", a.mdamp_v[1], 0.05},
                {"mdamp_v5", a.mdamp_v[4], U},               {"mdamp_v6", a.mdamp_v[5], 0.07},
                {"modopt_given", a.modopt_given, 1.0},       {"modopt_nmode", double(a.modopt_nmode), 10},
                {"modopt_freqb", a.modopt_freqb, 1},         {"modopt_freqe", a.modopt_freqe, 1000},
                {"modopt_prmode", double(a.modopt_prmode), 5}, {"modopt_cekey", double(a.modopt_cekey), 1},
                {"mxpand_given", a.mxpand_given, 1.0},       {"mxpand_nmode", double(a.mxpand_nmode), 10},
                {"mxpand_freqb", a.mxpand_freqb, 1},         {"mxpand_freqe", a.mxpand_freqe, 100},
                {"mxpand_signif", a.mxpand_signif, 0.001},   {"rigid_given", a.rigid_given, 1.0},
                {"subopt_given", a.subopt_given, 1.0},       {"subopt_subsiz", double(a.subopt_subsiz), 8},
                {"subopt_npad", double(a.subopt_npad), 4},   {"subopt_nperbk", double(a.subopt_nperbk), 6},
                {"subopt_numssi", double(a.subopt_numssi), 100}, {"subopt_nshift", double(a.subopt_nshift), 5},
                {"subopt_jcgitr", double(a.subopt_jcgitr), 12}, {"tintp_given", a.tintp_given, 1.0},
                {"timint_given", a.timint_given, 1.0},       {"tintp_gamma", a.tintp_gamma, 0.005},
                {"tintp_alpha", a.tintp_alpha, 0.25},        {"tintp_delta", a.tintp_delta, 0.5},
                {"tintp_theta", a.tintp_theta, 0.5},         {"tintp_oslm", a.tintp_oslm, 0.5},
                {"tintp_tol", a.tintp_tol, 0.2},             {"tintp_avsmooth", double(a.tintp_avsmooth), 1},
                {"trnopt_given", a.trnopt_given, 1.0},       {"trnopt_maxmode", double(a.trnopt_maxmode), 20},
                {"trnopt_minmode", double(a.trnopt_minmode), 2},
                // The cyclic intervals of the case: twenty stored, the 21st refused.
                {"cyc_nnoddia", double(a.cyc_nnoddia), 20},  {"noddia20.start", a.cycnoddia[19].start, 20},
                {"noddia20.end", a.cycnoddia[19].end, 21},   {"noddia20.incr", a.cycnoddia[19].incr, U},
                {"noddia20.excl", a.cycnoddia[19].excl, -100}});
  EXPECT_EQ(text(a.hropt_method), "full      ");
  EXPECT_EQ(text(a.hrout_reimky), "on        ");
  EXPECT_EQ(text(a.hrout_clust), "yes       ");
  EXPECT_EQ(text(a.hrout_mcont), "off       ");
  EXPECT_EQ(text(a.modopt_method), "lanb      ");
  EXPECT_EQ(text(a.modopt_nrmkey), "on        ");
  EXPECT_EQ(text(a.mxpand_elcalc), "yes       ");
  // Each label has a fixed place: "uz" is at 2 and "rotx" at 3 even though the place of "ux" is
  // blank. Blanks, not NULs, mark the labels left out, since "rigid" itself was given.
  EXPECT_EQ(text(a.rigid_dof[0]), blank10);
  EXPECT_EQ(text(a.rigid_dof[2]), "uz        ");
  EXPECT_EQ(text(a.rigid_dof[3]), "rotx      ");
  EXPECT_EQ(text(a.rigid_dof[5]), blank10);
  EXPECT_EQ(text(a.subopt_strmck), "on        ");
  EXPECT_EQ(text(a.timint_key), "on        ");
  EXPECT_EQ(text(a.timint_lab), "struc     ");
  EXPECT_EQ(text(a.trnopt_method), "full      ");
  EXPECT_EQ(text(a.trnopt_dmpkey), "modal     ");
}

// Each list command sets its given-flag and blanks its own text fields
// before its list; the numbers given before stay.
TEST(Ansysdyn, ListsStartTheirTexts) {
  auto r = run("hropt method full maxmode 3 ;\nhropt ;");
  ASSERT_EQ(r.status, 0) << r.out;
  const Ansopt& a = ansopt();
  EXPECT_EQ(a.hropt_given, 1.0);
  // The second "hropt" has an empty list, yet the method "full" is gone while maxmode keeps its 3.
  // The minmode was never given and still has its start value.
  EXPECT_EQ(text(a.hropt_method), blank10);
  EXPECT_EQ(a.hropt_maxmode, 3);
  EXPECT_EQ(a.hropt_minmode, -1);
  ASSERT_EQ(run("hrout reimky on clust yes ;\nhrout mcont no ;").status, 0);
  EXPECT_EQ(text(a.hrout_reimky), blank10);
  EXPECT_EQ(text(a.hrout_clust), blank10);
  EXPECT_EQ(text(a.hrout_mcont), "no        ");
  ASSERT_EQ(run("rigid ux uy uz ;\nrigid rotz ;").status, 0);
  // The first command had filled places 0 to 2. The second blanks them and puts "rotz" at 5, not
  // at 0, so the place depends on the label and not on the order of reading.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(text(a.rigid_dof[k]), blank10) << k;
  EXPECT_EQ(text(a.rigid_dof[5]), "rotz      ");
  // The flag alone, with nothing read: the other lists too.
  ASSERT_EQ(run("harfrq ;\nmdamp 1 ;\ntintp ;\ntimint ;").status, 0);
  // "mdamp" reads its 1 before the list begins, so mdamp_stloc is set although the list is empty.
  // "trnopt" was not given in this run, and its flag is still unset.
  expectfields({{"harfrq_given", a.harfrq_given, 1.0}, {"harfrq_beg", a.harfrq_beg, U},
                {"mdamp_given", a.mdamp_given, 1.0},   {"mdamp_stloc", double(a.mdamp_stloc), 1},
                {"tintp_given", a.tintp_given, 1.0},   {"timint_given", a.timint_given, 1.0},
                {"trnopt_given", a.trnopt_given, U}});
  EXPECT_EQ(text(a.timint_key), blank10);
  // The input ends in the list: the flag and what was read stay.
  r = run("trnopt method full", false);
  // The flag is already set when the input runs out, so it cannot be taken as a sign that the list
  // was closed by its semicolon.
  EXPECT_EQ(a.trnopt_given, 1.0);
  EXPECT_EQ(text(a.trnopt_method), "full      ");
  EXPECT_EQ(text(a.trnopt_dmpkey), blank10);
}

// A wrong word in a list is reported and the list goes on: typed at the
// terminal, where the run goes on after an input error, the values after
// it are taken.
TEST(Ansysdyn, WrongWordsGoOn) {
  // "bogus" is refused, and "nmode 10 ;" on the next line still belongs to "modopt". In the same
  // way "mdampv3 0.5 ;" goes on with the "mdamp" list after "mdampv7".
  auto r = hxtest::mattyped("ansyopts\nmodopt bogus\nnmode 10 ;\nmdamp 3 mdampv7 1\nmdampv3 0.5 ;\nlvscale 4\n");
  // Two messages for two wrong words: the "1" typed after "mdampv7" is not reported as a third, so
  // the rest of the line goes with the refused word.
  EXPECT_EQ(hxtest::countin(r.out, " error - ANSYS option "), 2) << r.out;
  EXPECT_NE(r.out.find(" error - ANSYS option bogus    invalid\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" error - ANSYS option mdampv7  invalid\n"), std::string::npos) << r.out;
  const Ansopt& a = ansopt();
  EXPECT_EQ(a.modopt_nmode, 10);
  EXPECT_EQ(a.mdamp_stloc, 3);
  // The number in the word counts from 1, so "mdampv3" is stored at index 2.
  EXPECT_EQ(a.mdamp_v[2], 0.5);
  // The command after the list is read normally, so the semicolon did close "mdamp" in spite of
  // the wrong word in it.
  EXPECT_EQ(a.lvscale, 4);
  // In a command file the same word ends the run.
  const hxtest::Refusal cases[] = {
      {"subopt subsiz 8 size 2 ;", " error - ANSYS option size     invalid\n"},
      {"rigid ux rx ;", " error - ANSYS option rx       invalid\n"},
      {"tintp gamma 0.1 beta 0.2 ;", " error - ANSYS option beta     invalid\n"},
  };
  hxtest::expectrefusals("ansyopts", cases);
}

}  // namespace ansysdyntest
