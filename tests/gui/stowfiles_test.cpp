// The stow files: their directory records, blocks appended after what an
// existing file holds, a full directory, files that are no stow files left
// alone, and the tidying at the end of the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "core/textfmt.h"
#include "core/units.h"
#include "gui/dialogues/dlgbuild.h"
#include "gui/dialogues/dlgmatch.h"
#include "gui/dialogues/stowfiles.h"

namespace stowfilestest {

using namespace hx;
namespace fs = std::filesystem;

std::string record(const fs::path& f, hxint r) {
  Fopen how;
  how.status = Fstatus::old;
  how.access = Faccess::direct;
  how.action = Faction::read;
  how.recl = stowrecl;
  Unitscope u(48, f.native(), how);
  std::string rec(static_cast<std::size_t>(stowrecl), ' ');
  if (u.status() != 0 || unitreadrec(48, r, rec.data(), stowrecl) != 0) return {};
  return rec;
}
void setrecord(const fs::path& f, hxint r, const std::string& rec) {
  Fopen how;
  how.status = Fstatus::old;
  how.access = Faccess::direct;
  how.recl = stowrecl;
  Unitscope u(48, f.native(), how);
  ASSERT_EQ(u.status(), 0);
  ASSERT_EQ(unitwriterec(48, r, rec.data(), stowrecl), 0);
}
std::string bytes(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

Dialogue dialogue(const std::string& file, const std::string& text) {
  const Dmatched m = dlgmatch(dlgsection(file, 52), text);
  Dialogue g;
  EXPECT_EQ(m.status, 0);
  EXPECT_EQ(dlgbuild(m.desc, 80, g), dbuild::built);
  return g;
}

struct Stow : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    stowreset();
    dir = fs::temp_directory_path() / ("hxstow" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    setstowprefix(dir.native() + "/");
  }
  void TearDown() override {
    stowreset();
    fs::remove_all(dir);
  }
};

TEST(Stowfiles, DigitsAndDirectory) {
  const std::pair<hxint, const char*> digits[] = {{2, "1"}, {3, "2"}, {5, "2"}, {4, "3"}, {6, "4"}, {7, ""}};
  for (const auto& [phase, digit] : digits) EXPECT_EQ(stowdigit(phase), digit) << phase;
  Stowdir d;
  d.count = 2;
  d.last = 60;
  d.start[0] = 8;
  d.start[1] = 34;
  d.label[1] = "second    ";
  const std::array<std::string, 7> r = stowdirrecords(d);
  EXPECT_EQ(r[0].substr(0, 24), "     2    60     8    34");
  Stowdir back;
  ASSERT_TRUE(stowdirparse(r, back));
  EXPECT_EQ(back.start[1], 34);
  EXPECT_EQ(back.label[1], "second    ");
  // Not a stow directory: a count past twenty, starts out of order, text.
  for (const char* first : {"    21    60     8", "     2    60    34     8", "hello"}) {
    std::array<std::string, 7> bad = r;
    bad[0] = std::string(first);
    bad[0].resize(58, ' ');
    EXPECT_FALSE(stowdirparse(bad, back)) << first;
  }
}

TEST(Stowfiles, BlockRecords) {
  const Dialogue g = dialogue("CMD a\na #x|y|z|\n", "cmd 1 2 3");
  const std::vector<std::string> b = stowblock(g, Fieldcheck{}, Stowedit{}, "lab");
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b[0].substr(0, 15), "*****lab       ");
  EXPECT_EQ(b[1].substr(0, 30), "     8124920     1     3     1");
  // One text record, the seven chunks from the slots' 2498 to 2504, then
  // two field records: fields 1 and 2, then field 3 with zeros beside it.
  const std::size_t fields = 2 + 1 + 7;
  EXPECT_EQ(b[2].substr(0, 9), "#x|y|z|  ");
  EXPECT_EQ(b[fields].substr(0, 14), "      2      4");
  EXPECT_EQ(b[fields + 1].substr(0, 14), "      6      0");
  EXPECT_EQ(b[fields + 1].substr(48, 10), "    1    0");
  // One group record, then the command's words.
  EXPECT_EQ(b[fields + 2].substr(0, 14), "      1      0");
  EXPECT_EQ(b[fields + 3].substr(0, 3), "  5");
  EXPECT_EQ(b[fields + 4].substr(0, 6), "CMD a ");
  EXPECT_EQ(b.size(), fields + 2 + 1 + 2 + 8);
  // Without fields and groups one record of zeros each.
  Dialogue none;
  none.text.assign(dlgtextsize, ' ');
  const std::vector<std::string> z = stowblock(none, Fieldcheck{}, Stowedit{}, "x");
  ASSERT_EQ(z.size(), 2u + 1 + 6 + 1 + 1 + 2 + 8);
  EXPECT_EQ(z[9], "      0      0        0        0       0       0    0    0");
  EXPECT_EQ(z[10].substr(0, 56), std::string(8, ' ').replace(0, 8, "      0 ").substr(0, 0) +
                                     "      0      0      0      0      0      0      0      0");
}

TEST_F(Stow, AppendsAfterAnExistingFileAndStopsWhenFull) {
  const Dialogue g = dialogue("CMD a\na #x|\n", "cmd 4");
  stowopen(3);
  std::string label = "first";
  hxint status = -1;
  dlgstow(g, Fieldcheck{}, Stowedit{}, label, status);
  ASSERT_EQ(status, stowed::done);
  const fs::path f = dir / "2";
  const hxint len = static_cast<hxint>(stowblock(g, Fieldcheck{}, Stowedit{}, "x").size());
  EXPECT_EQ(record(f, 1).substr(0, 24), "     1" + fmti(7 + len, 6) + "     8     0");
  // A later visit to the phase reads the directory and goes on after it.
  stowopen(5);
  EXPECT_EQ(stowstate().dir.count, 1);
  for (int k = 2; k <= stowplaces; ++k) {
    label = "n" + std::to_string(k);
    dlgstow(g, Fieldcheck{}, Stowedit{}, label, status);
    ASSERT_EQ(status, stowed::done) << k;
  }
  EXPECT_EQ(record(f, 1).substr(0, 24), "    20" + fmti(7 + 20 * len, 6) + "     8" + fmti(8 + len, 6));
  EXPECT_EQ(record(f, 8).substr(0, 15), "*****first     ");
  EXPECT_EQ(record(f, 4).substr(0, 20), "first     n2        ");
  const std::string before = bytes(f);
  label = "more";
  dlgstow(g, Fieldcheck{}, Stowedit{}, label, status);
  EXPECT_EQ(status, stowed::full);
  EXPECT_EQ(label, "NO SPACE  ");
  EXPECT_EQ(bytes(f), before);
}

TEST_F(Stow, ForeignFilesAreLeftAlone) {
  const Dialogue g = dialogue("CMD a\na #x|\n", "cmd 4");
  // A file "3" that is no stow file is never written.
  { std::ofstream(dir / "3") << "results of another program\n"; }
  stowopen(4);
  EXPECT_FALSE(stowstate().writable);
  std::string label = "x";
  hxint status = -1;
  dlgstow(g, Fieldcheck{}, Stowedit{}, label, status);
  EXPECT_EQ(status, stowed::foreign);
  EXPECT_EQ(bytes(dir / "3"), "results of another program\n");
  // A stow file "1" of another run holding nothing, and one this run wrote
  // and emptied, and one this run wrote that no longer reads: only the
  // second goes at the end of the run.
  stowopen(2);
  dlgstow(g, Fieldcheck{}, Stowedit{}, label, status);
  ASSERT_EQ(status, stowed::done);
  setrecord(dir / "1", 1, stowdirrecords(Stowdir{})[0]);
  stowopen(6);
  dlgstow(g, Fieldcheck{}, Stowedit{}, label, status);
  ASSERT_EQ(status, stowed::done);
  setrecord(dir / "4", 1, std::string(58, '#'));
  fs::copy_file(dir / "1", dir / "2");
  stowclean();
  EXPECT_FALSE(fs::exists(dir / "1"));
  EXPECT_TRUE(fs::exists(dir / "2"));
  EXPECT_TRUE(fs::exists(dir / "3"));
  EXPECT_TRUE(fs::exists(dir / "4"));
}

TEST_F(Stow, ADialogueBeyondTheFieldsIsNotStowed) {
  Dialogue g = dialogue("CMD a\na #x|\n", "cmd 4");
  g.field(1).start = 12345678;  // past an I7 field
  stowopen(2);
  std::string label = "x";
  hxint status = -1;
  dlgstow(g, Fieldcheck{}, Stowedit{}, label, status);
  EXPECT_EQ(status, stowed::unfit);
  EXPECT_FALSE(fs::exists(dir / "1"));
}

}  // namespace stowfilestest
