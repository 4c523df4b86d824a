// The writers' own files: names from the output name, files written beside
// their names and renamed into place, checked writes, binary records.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/textfmt.h"
#include "output/outfiles.h"
#include "tests/support/capture.h"
#include "tests/support/session.h"

namespace {

using hx::Outfile;
using hxtest::fileexists;
using hxtest::readfile;

// The names of a folder's entries that begin with prefix.
std::vector<std::string> entries(const std::string& dir, const std::string& prefix) {
  std::vector<std::string> out;
  const std::string cmd = "ls -a '" + dir + "'";
  if (std::FILE* p = ::popen(cmd.c_str(), "r")) {  // test inspection only
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p) != nullptr) {
      std::string s(buf);
      if (!s.empty() && s.back() == '\n') s.pop_back();
      if (s.rfind(prefix, 0) == 0) out.push_back(s);
    }
    ::pclose(p);
  }
  return out;
}

struct OutfilesTest : testing::Test {
  hxtest::Tempdir tmp{"hxoutfiles"};
  hx::hxint gui = hx::runmode.guiflag;
  void SetUp() override {
    hx::setguiflag(0);
    hx::outfilesreset();
  }
  void TearDown() override {
    hx::outfilesreset();
    hx::setguiflag(gui);
  }
};

// A side file is the whole output name and its suffix, whatever its length
// and its folders; a fixed name stands in the output file's folder.
TEST_F(OutfilesTest, NamesComeFromTheWholeOutputName) {
  EXPECT_EQ(hx::sidename(".stl"), "hexmkro.stl");
  EXPECT_EQ(hx::fixedname("kiva4grid"), "kiva4grid");
  const std::string longname = "runs/a_rather_long_folder_name_of_many_letters/case_number_one/out.0001";
  hx::setoutname(longname, "runs/a_rather_long_folder_name_of_many_letters/case_number_one/out");
  EXPECT_EQ(hx::sidename(".vrt"), longname + ".vrt");
  EXPECT_EQ(hx::fixedname("VOLGRID"), "runs/a_rather_long_folder_name_of_many_letters/case_number_one/VOLGRID");
  EXPECT_EQ(hx::outbase(), "runs/a_rather_long_folder_name_of_many_letters/case_number_one/out");
  hx::setoutname("/abs.dat", "/abs.dat");
  EXPECT_EQ(hx::fixedname("nekbc"), "/nekbc");
}

// A file is written under a temporary name beside its own: its name
// appears only when the file is complete, an earlier file of that name
// stays as it was until then, and a file dropped (by an early return, as a
// writer's end by an error) leaves nothing behind and the earlier file
// whole.
TEST_F(OutfilesTest, AFileReachesItsNameOnlyWhenComplete) {
  const std::string name = tmp.path("out.stl");
  hxtest::writefile(name, "the user's file\n");
  {
    Outfile f;
    const auto said = hxtest::stdoutlines([&] { f.open(name); });
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], " output file name is " + name);
    f.line("solid Hexmaker");
    f.deck().flush();
    EXPECT_EQ(readfile(name), "the user's file\n");
    EXPECT_EQ(entries(tmp.dir, "out.stl").size(), 2u);  // the file and the one beside it
  }
  EXPECT_EQ(readfile(name), "the user's file\n");
  EXPECT_EQ(entries(tmp.dir, "out.stl"), std::vector<std::string>{"out.stl"});
  {
    Outfile f;
    f.open(name, hx::Outsaid::quiet);
    f.line("solid Hexmaker");
    f.line("endsolid Hexmaker");
    f.close();
    EXPECT_FALSE(f.isopen());
  }
  EXPECT_EQ(readfile(name), "solid Hexmaker\nendsolid Hexmaker\n");
  EXPECT_EQ(entries(tmp.dir, "out.stl"), std::vector<std::string>{"out.stl"});
}

// A file is made readable and writable by all as the file-creation mask
// allows (0666 under it).
TEST_F(OutfilesTest, AFileTakesItsModeFromTheMask) {
  const mode_t old = ::umask(027);
  {
    Outfile f;
    f.open(tmp.path("m.bin"), hx::Outsaid::quiet);
    f.int4(1);
    f.close();
  }
  ::umask(old);
  struct stat st {};
  ASSERT_EQ(::stat(tmp.path("m.bin").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// Binary items are little-endian; an unformatted record is its length in
// four bytes, its bytes and the length again; a patch puts bytes in place
// of those written (a count known at the end).
TEST_F(OutfilesTest, BinaryItemsAndRecords) {
  const std::string name = tmp.path("b.dat");
  {
    Outfile f;
    f.open(name, hx::Outsaid::quiet);
    f.int4(0x01020304);
    f.real4(1.0f);
    f.int8(-2);
    f.real8(0.5);
    const char rec[3] = {'a', 'b', 'c'};
    f.record(rec, 3);
    f.record(nullptr, 0);
    const std::int32_t n = 7;
    unsigned char le[4] = {static_cast<unsigned char>(n), 0, 0, 0};
    f.patch(0, le, 4);
    f.int4(9);
    f.close();
  }
  const std::string b = readfile(name);
  const std::string want = std::string("\x07\x00\x00\x00", 4) + std::string("\x00\x00\x80\x3f", 4) +
                           std::string("\xfe\xff\xff\xff\xff\xff\xff\xff", 8) +
                           std::string("\x00\x00\x00\x00\x00\x00\xe0\x3f", 8) + std::string("\x03\x00\x00\x00", 4) +
                           "abc" + std::string("\x03\x00\x00\x00", 4) + std::string(8, '\0') +
                           std::string("\x09\x00\x00\x00", 4);
  EXPECT_EQ(b, want);
}

// Numbered names are taken by an exclusive create: the names that exist
// are passed over, the first free one is made and kept while the file is
// written; a file dropped gives its name back; with every name taken
// nothing is opened.
TEST_F(OutfilesTest, NumberedNamesByExclusiveCreate) {
  auto namer = [this](hx::hxint n) { return tmp.path("gr01_" + hx::fmtiz(n, 3) + ".grd"); };
  hxtest::writefile(namer(1), "one");
  hxtest::writefile(namer(2), "two");
  {
    Outfile f;
    ASSERT_TRUE(f.opennumbered(namer, 1, 999, hx::Outsaid::quiet));
    EXPECT_EQ(f.name(), namer(3));
    EXPECT_TRUE(fileexists(namer(3)));  // held while the file is written
    Outfile g;
    ASSERT_TRUE(g.opennumbered(namer, 1, 999, hx::Outsaid::quiet));
    EXPECT_EQ(g.name(), namer(4));
    f.line("grid");
    f.close();
  }
  EXPECT_EQ(readfile(namer(3)), "grid\n");
  EXPECT_FALSE(fileexists(namer(4)));
  EXPECT_EQ(readfile(namer(1)), "one");
  Outfile h;
  EXPECT_FALSE(h.opennumbered(namer, 1, 3, hx::Outsaid::quiet));
  EXPECT_FALSE(h.isopen());
}

// A file that cannot be made, in a folder where nothing can be made or on
// a full device, is reported once through the write-error report and ends
// the run as an error, leaving nothing behind. Numbered names stop at the
// first failure that is not a name taken.
TEST_F(OutfilesTest, FailuresEndTheRun) {
  const std::string ro = tmp.path("ro");
  ASSERT_EQ(::mkdir(ro.c_str(), 0555), 0);
  // (root writes into a read-only folder: there only the device is tried.)
  const bool rofolder = ::access(ro.c_str(), W_OK) != 0;
  struct Case {
    const char* what;
    bool numbered;
    std::string name;
  };
  // A folder that is not there fails as a read-only one does, for root too.
  const std::string gone = tmp.path("gone");
  std::vector<Case> cases = {{"full device", false, "/dev/full"},
                             {"missing folder", false, gone + "/x.stl"},
                             {"missing folder, numbered", true, gone}};
  if (rofolder) {
    cases.push_back({"read-only folder", false, ro + "/x.stl"});
    cases.push_back({"read-only folder, numbered", true, ro});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int status = 0;
    int tries = 0;
    const auto out = hxtest::capturestdout(
        [&] {
          Outfile f;
          if (c.numbered) {
            (void)f.opennumbered(
                [&](hx::hxint n) {
                  ++tries;
                  return c.name + "/gr01_" + hx::fmtiz(n, 3) + ".grd";
                },
                1, 999, hx::Outsaid::quiet);
          } else {
            f.open(c.name, hx::Outsaid::quiet);
          }
          f.text(std::string(1 << 16, 'x'));
          f.close();
        },
        status);
    EXPECT_EQ(status, 1);
    ASSERT_FALSE(out.empty());
    bool reported = false;
    for (const auto& l : out) reported |= l.find(" Error : Write error on unit number") == 0;
    EXPECT_TRUE(reported);
    EXPECT_EQ(out.back(), "  ERROR TERMINATION");
    if (c.numbered) {
      EXPECT_EQ(tries, 1);
    }
  }
  if (rofolder) {
    EXPECT_EQ(entries(ro, "").size(), 2u);  // "." and ".."
  }
  ::chmod(ro.c_str(), 0755);
}

// A file that a library writes by name: the library writes a temporary
// name beside the real one, which takes the real name when committed and
// is removed otherwise.
TEST_F(OutfilesTest, LibraryFilesAreRenamedOrRemoved) {
  const std::string name = tmp.path("case.sami");
  {
    hx::Libfile f(name);
    EXPECT_NE(f.path(), name);
    EXPECT_TRUE(fileexists(f.path()));
    hxtest::writefile(f.path(), "silo");
  }
  EXPECT_FALSE(fileexists(name));
  EXPECT_EQ(entries(tmp.dir, "case.sami"), std::vector<std::string>{});
  {
    hx::Libfile f(name);
    hxtest::writefile(f.path(), "silo");
    f.commit();
  }
  EXPECT_EQ(readfile(name), "silo");
  EXPECT_EQ(entries(tmp.dir, "case.sami"), std::vector<std::string>{"case.sami"});
}

// Free-format records: a blank, then integers in 22 columns, reals as
// 1PG24.15E3 writes them, texts as they stand; a long record broken after
// a fixed count of items.
TEST_F(OutfilesTest, FreeFormatRecords) {
  EXPECT_EQ(hx::freereal(1.5), "   1.50000000000000     ");
  EXPECT_EQ(hx::freereal(0.0), "   0.00000000000000     ");
  EXPECT_EQ(hx::freereal(-123.25), "  -123.250000000000     ");
  EXPECT_EQ(hx::freereal(1e-5), "  1.000000000000000E-005");
  EXPECT_EQ(hx::freereal(-2.5e20), " -2.500000000000000E+020");
  const std::string name = tmp.path("free.dat");
  {
    Outfile f;
    f.open(name, hx::Outsaid::quiet);
    hx::Freerec r(f, 3);
    r << hx::hxint{12} << 1.5 << std::string_view("ab") << hx::hxint{-4};
    r.end();
    r.end();
    f.close();
  }
  EXPECT_EQ(readfile(name), " " + std::string(20, ' ') + "12   1.50000000000000     ab\n " + std::string(20, ' ') + "-4\n");
}

}  // namespace
