// The MARC option words: the run parameters they leave in marcopt after
// whole runs of command files, field by field against the start values,
// the refusals with their messages (a refused value never stored), the
// end-to-end cases read back, and the handler the MARC code selects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "analysis/options/marcopts.h"
#include "analysis/options/optcmds.h"
#include "core/codetable.h"
#include "tests/support/matrun.h"
#include "tests/support/session.h"

namespace marcoptstest {

using namespace hx;

using Field = hxint Marcopt::*;
struct Named {
  const char* name;
  Field field;
};
// Every field of the record, in its order.
const Named fields[] = {
    {"maxall", &Marcopt::maxall},   {"ncpu", &Marcopt::ncpu},
    {"vlength", &Marcopt::vlength}, {"bmpar", &Marcopt::bmpar},
    {"nolist", &Marcopt::nolist},   {"elastic", &Marcopt::elastic},
    {"linear", &Marcopt::linear},   {"fourier", &Marcopt::fourier},
    {"nfexp", &Marcopt::nfexp},     {"mxharm", &Marcopt::mxharm},
    {"nldff", &Marcopt::nldff},     {"frsy", &Marcopt::frsy},
    {"mxst", &Marcopt::mxst},       {"imfss", &Marcopt::imfss},
    {"dyop", &Marcopt::dyop},       {"dyoptype", &Marcopt::dyoptype},
    {"mxmo", &Marcopt::mxmo},       {"lancz", &Marcopt::lancz},
    {"msrec", &Marcopt::msrec},     {"harm", &Marcopt::harm},
    {"cxdp", &Marcopt::cxdp},       {"xcit", &Marcopt::xcit},
    {"xdll", &Marcopt::xdll},       {"nelx", &Marcopt::nelx},
    {"inrt", &Marcopt::inrt},       {"spra", &Marcopt::spra},
    {"sdpf", &Marcopt::sdpf},       {"rpfl", &Marcopt::rpfl},
    {"ldisp", &Marcopt::ldisp},     {"uplgr", &Marcopt::uplgr},
    {"fspl", &Marcopt::fspl},       {"folf", &Marcopt::folf},
    {"buck", &Marcopt::buck},       {"buckmax", &Marcopt::buckmax},
    {"buckpos", &Marcopt::buckpos}, {"buckrec", &Marcopt::buckrec},
    {"creep", &Marcopt::creep},     {"creeptype", &Marcopt::creeptype},
    {"kelvin", &Marcopt::kelvin},   {"maxwell", &Marcopt::maxwell},
    {"visco", &Marcopt::visco},     {"couple", &Marcopt::couple},
    {"pore", &Marcopt::pore},       {"soiltype", &Marcopt::soiltype},
    {"soilstress", &Marcopt::soilstress},
};

// The start values of the fields that do not start at 0.
hxint startvalue(Field f) {
  const std::pair<Field, hxint> starts[] = {{&Marcopt::maxall, 20000},
                                            {&Marcopt::ncpu, 1},
                                            {&Marcopt::vlength, 32},
                                            {&Marcopt::linear, -1},
                                            {&Marcopt::mxst, 24}};
  for (const auto& [g, v] : starts)
    if (g == f) return v;
  return 0;
}

using Values = std::initializer_list<std::pair<Field, hxint>>;

// The record holds the values given, every other field its start value.
void expectrecord(Values given, const std::string& what) {
  const Marcopt& r = marcopt();
  for (const Named& n : fields) {
    hxint want = startvalue(n.field);
    for (const auto& [f, v] : given)
      if (f == n.field) want = v;
    EXPECT_EQ(r.*n.field, want) << what << ": " << n.name;
  }
}

using Optrun = hxtest::Matresult;
// "marcopts" and the words at the control prompt of a MARC run, to "end"
// or the end of the file.
Optrun session(const std::string& words, bool ends = true) {
  return hxtest::matrun("marc", "marcopts\n" + words, ends);
}

// The same words typed at the terminal, where a refusal lets the run go on.
Optrun typed(const std::string& words) {
  hxtest::Hxrun r;
  Optrun res;
  res.status = r.run({"-nogui"}, "marc\nmarcopts\n" + words + "\nend\n");
  res.out = r.out;
  return res;
}

TEST(Marcopts, RecordLayoutAndStartValues) {
  ASSERT_EQ(std::size(fields) * sizeof(hxint), sizeof(Marcopt));
  // The fields lie in the record's order, one word each.
  const Marcopt probe{};
  for (std::size_t k = 0; k < std::size(fields); ++k)
    EXPECT_EQ(reinterpret_cast<const char*>(&(probe.*fields[k].field)) - reinterpret_cast<const char*>(&probe),
              static_cast<std::ptrdiff_t>(k * sizeof(hxint)))
        << fields[k].name;
  marcoptreset();
  expectrecord({}, "start");
  EXPECT_EQ(marcopt().maxall, 20000);
  EXPECT_EQ(marcopt().linear, -1);
}

// Each value word's checks and the multi-operand words' steps, typed at the
// terminal, where a refusal lets the run go on: what the words leave, and
// the message of the refusal (none for words all accepted); in a command
// file a refusal or the end of the file ends the run.
TEST(Marcopts, ChecksAndRefusals) {
  using M = Marcopt;
  const std::string large = " error - integer value too large (100000000 or more)";
  // How the words are given: typed at the terminal; a command file that
  // the refusal ends (its clearing comes before the message that ends the
  // run); a command file that ends before the words do.
  enum How { typedin, file, cut };
  const struct {
    const char* words;
    std::string message;
    Values left;
    How how = typedin;
  } rows[] = {
      {"maxall 19999", " error - work space must be at least 20000", {}},
      {"maxall 20000", "", {{&M::maxall, 20000}}},
      // A number of 1e8 or more is refused as too large, and not stored.
      {"maxall 30000\nmaxall 100000000", large, {{&M::maxall, 30000}}},
      {"xcit 5\nxcit 100000000", large, {{&M::xcit, 5}}},
      {"cpu 0", " error - number of CPUs must be positive", {}},
      {"vlength 0", " error - vector length must be positive", {}},
      {"nfexp 0", " error - number of Fourier expansions must be positive", {}},
      {"mxharm 0", " error - number of harmonics must be positive", {}},
      {"nldff -1", " error - degrees of freedoms must be positive", {}},
      {"frsy -2", "", {{&M::frsy, -2}}},
      {"frsy 2\nfrsy 3", " error - illegal Fourier expansion symmetry option", {{&M::frsy, 2}}},
      {"frsy -3", " error - illegal Fourier expansion symmetry option", {}},
      {"mxst 0", " error - number of Fourier expansion stations must be positive", {}},
      {"mxmo 5\nmxmo 0", " error - number of modes must be positive", {{&M::mxmo, 5}}},
      {"xcit 4\nxcit 0\nxdll 3\nxdll 0\nnelx 9\nnelx 0\nsdpf 2\nsdpf 0", "", {}},
      {"xcit -1", " error - maximum number excitations must be non-negative", {}},
      {"xdll -1", " error - maximum number of lists must be non-negative", {}},
      {"nelx -1", " error - maximum number of elements must be non-negative", {}},
      // A refused number of data points clears the spectrum response.
      {"spra\nsdpf 5\nsdpf -1", " error - number of data points must be non-negative", {{&M::sdpf, 5}}},
      {"linear w\nlinear x", " error - illegal linear option", {{&M::linear, 1}}},
      {"linear wo", "", {{&M::linear, 0}}},
      {"dyop modal\ndyop sideways",
       " error - illegal dynamic analysis option",
       {{&M::dyop, 1}, {&M::dyoptype, 1}}},
      {"dyop houbolt", "", {{&M::dyop, 1}, {&M::dyoptype, 3}}},
      // 0 modes are accepted, though the message says "positive".
      {"buck 0 0 no", "", {{&M::buck, 1}}},
      {"buck 5 -1", " error - number of modes must be positive", {{&M::buckmax, 5}}},
      {"buck -1", " error - number of modes must be positive", {}},
      {"buck 5 2 maybe", " error - illegal recovery or store option", {{&M::buckmax, 5}, {&M::buckpos, 2}}},
      {"creep 3", " error - illegal creep type", {{&M::creep, 1}}},
      {"creep 1 maybe", " error illegal Creep Kelvin Model option", {{&M::creep, 1}, {&M::creeptype, 1}}},
      {"creep 1 y maybe",
       " error - illegal Implicit Maxwell Creep option",
       {{&M::creep, 1}, {&M::creeptype, 1}, {&M::kelvin, 1}}},
      {"creep 0 n yes", "", {{&M::creep, 1}, {&M::maxwell, 1}}},
      {"pore 1 y", "", {{&M::pore, 1}, {&M::soiltype, 1}, {&M::soilstress, 1}}},
      {"pore 3", " error - illegal soil analysis option", {}},
      {"pore 1 maybe", " error - illegal soil stress analysis option", {{&M::soiltype, 1}}},
      // The end of the input ends the command with what it stored.
      {"buck 4",
       " error - end of input: the command waiting for \"number of positive buckling modes:\" was left incomplete",
       {{&M::buck, 1}, {&M::buckmax, 4}},
       cut},
      {"dyop", " error - end of input: the command waiting for \"dynamic analysis option:\" was left incomplete",
       {{&M::dyop, 1}},
       cut},
      {"spra\nsdpf -1", " error - number of data points must be non-negative", {}, file},
      {"buck 5 -1", " error - number of modes must be positive", {{&M::buckmax, 5}}, file},
      {"buck 5 2 maybe",
       " error - illegal recovery or store option",
       {{&M::buckmax, 5}, {&M::buckpos, 2}},
       file},
  };
  for (const auto& row : rows) {
    const Optrun r = row.how == typedin ? typed(row.words) : session(row.words, row.how == file);
    // From the standard input an error is counted as in a file: the run
    // goes on, and ends as an error.
    EXPECT_EQ(r.status, row.how == typedin && row.message.empty() ? 0 : 1) << row.words << "\n" << r.out;
    if (row.message.empty()) {
      EXPECT_EQ(r.out.find(" error"), std::string::npos) << row.words << "\n" << r.out;
    } else {
      EXPECT_NE(r.out.find(row.message + "\n"), std::string::npos) << row.words << "\n" << r.out;
    }
    expectrecord(row.left, row.words);
  }
}

// Every switch word sets its own field, of the word's name, only.
TEST(Marcopts, SwitchWords) {
  for (const char* word : {"bmpar", "nolist", "elastic", "fourier", "imfss", "lancz", "msrec", "harm", "cxdp",
                           "inrt", "spra", "rpfl", "ldisp", "uplgr", "fspl", "folf", "visco", "couple"}) {
    const Named* n = std::find_if(std::begin(fields), std::end(fields),
                                  [&](const Named& f) { return std::string_view(f.name) == word; });
    ASSERT_NE(n, std::end(fields)) << word;
    const Optrun r = session(word);
    EXPECT_EQ(r.status, 0) << word << "\n" << r.out;
    expectrecord({{n->field, 1}}, word);
  }
}

// The end-to-end cases, run as they stand: every word at the control and at
// the merge prompt, and every refusal at the terminal, read back from the
// record.
TEST(Marcopts, TheCasesLeaveTheirParameters) {
  const std::string src = hxtest::sourcedir();
  ASSERT_FALSE(src.empty()) << "the source tree is not found";
  using M = Marcopt;
  const struct {
    const char* name;
    Values left;
    bool terminal = false;  // the case types its commands at the terminal
  } cases[] = {
      {"marc-options",
       {{&M::maxall, 20000}, {&M::ncpu, 4},     {&M::vlength, 64},  {&M::bmpar, 1},     {&M::nolist, 1},
        {&M::elastic, 1},    {&M::linear, 0},   {&M::fourier, 1},   {&M::nfexp, 2},     {&M::mxharm, 5},
        {&M::nldff, 3},      {&M::frsy, -2},    {&M::mxst, 30},     {&M::imfss, 1},     {&M::dyop, 1},
        {&M::dyoptype, 4},   {&M::mxmo, 12},    {&M::lancz, 1},     {&M::msrec, 1},     {&M::harm, 1},
        {&M::cxdp, 1},       {&M::xcit, 3},     {&M::xdll, 2},      {&M::nelx, 800},    {&M::inrt, 1},
        {&M::spra, 1},       {&M::sdpf, 7},     {&M::rpfl, 1},      {&M::ldisp, 1},     {&M::uplgr, 1},
        {&M::fspl, 1},       {&M::folf, 1},     {&M::buck, 1},      {&M::buckmax, 6},   {&M::buckpos, 4},
        {&M::buckrec, 1},    {&M::creep, 1},    {&M::creeptype, 2}, {&M::kelvin, 1},    {&M::maxwell, 0},
        {&M::visco, 1},      {&M::couple, 1},   {&M::pore, 1},      {&M::soiltype, 2},  {&M::soilstress, 1}}},
      {"marc-options-merge",
       {{&M::maxall, 500000}, {&M::ncpu, 2},    {&M::vlength, 128}, {&M::bmpar, 1},     {&M::nolist, 1},
        {&M::elastic, 1},     {&M::linear, 1},  {&M::fourier, 1},   {&M::nfexp, 1},     {&M::mxharm, 2},
        {&M::nldff, 6},       {&M::frsy, 2},    {&M::mxst, 12},     {&M::imfss, 1},     {&M::dyop, 1},
        {&M::dyoptype, 2},    {&M::mxmo, 8},    {&M::lancz, 1},     {&M::msrec, 1},     {&M::harm, 1},
        {&M::cxdp, 1},        {&M::xcit, 1},    {&M::xdll, 4},      {&M::inrt, 1},      {&M::spra, 1},
        {&M::rpfl, 1},        {&M::ldisp, 1},   {&M::uplgr, 1},     {&M::fspl, 1},      {&M::folf, 1},
        {&M::buck, 1},        {&M::buckmax, 2}, {&M::pore, 1},      {&M::visco, 1},     {&M::couple, 1},
        {&M::creep, 1},       {&M::creeptype, 1}, {&M::kelvin, 1}}},
      {"marc-options-end-of-input", {{&M::soiltype, 1}}},
      // Every refusal at the terminal, where the run goes on: only the
      // steps before each refusal stay.
      {"marc-options-terminal",
       {{&M::dyop, 1}, {&M::buckmax, 5}, {&M::buckpos, 2}, {&M::creep, 1}, {&M::creeptype, 1}, {&M::kelvin, 1},
        {&M::soiltype, 1}},
       true},
  };
  for (const auto& c : cases) {
    const std::string dir = std::string(src) + "/tests/cases/" + c.name;
    const std::string text = hxtest::readfile(dir + (c.terminal ? "/stdin" : "/case.hx"));
    ASSERT_FALSE(text.empty()) << c.name;
    hxtest::Hxrun r;
    if (c.terminal) {
      // The case's errors are counted from the standard input too.
      const std::string status = hxtest::readfile(dir + "/expected.status");
      EXPECT_EQ(r.run({"-nogui"}, text), status.empty() ? 0 : std::stoi(status)) << c.name << "\n" << r.out;
    } else {
      r.put("case.hx", text);
      EXPECT_EQ(r.run({"-nogui", "i=case.hx"}), 1) << c.name << "\n" << r.out;
    }
    expectrecord(c.left, c.name);
  }
}

// The MARC code selects optmarc and resets its record with every run; the
// words of another code are not its own, nor its words another code's.
TEST(Marcopts, HandlerOfTheMarcCode) {
  EXPECT_EQ(codecmds(Outcode::marc).option, &optmarc);
  EXPECT_EQ(codecmds(Outcode::marc).settingsreset, &marcoptreset);
  marcoptreset();
  hxint found = 0;
  optionhandler(Outcode::marc, "bmpar   ", found);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(marcopt().bmpar, 1);
  optionhandler(Outcode::marc, "endtim  ", found);
  EXPECT_EQ(found, 0);
  optionhandler(Outcode::lsdyna_keyword, "nolist  ", found);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(marcopt().nolist, 0);

  // A run starts from the start values.
  (void)session("cpu 8\npore 2 n");
  EXPECT_EQ(marcopt().ncpu, 8);
  (void)session("");
  expectrecord({}, "second run");

  const Optrun r = session("endtim 5");
  EXPECT_NE(r.out.find(" error - keyword endtim   is not a recognized command"), std::string::npos) << r.out;
  const Optrun l = hxtest::matrun("lsdyna keyword", "lsdyopts\nmaxall 30000", true);
  EXPECT_EQ(l.status, 1);
  EXPECT_NE(l.out.find(" error - keyword maxall   is not a recognized command"), std::string::npos) << l.out;
  expectrecord({}, "maxall under LS-DYNA");
}

}  // namespace marcoptstest
