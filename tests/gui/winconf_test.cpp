// The window configuration file: its name, the bounded reading of its
// lines, keys, integer fields, settings digits and rotation angles, and the
// write under a temporary name renamed over the old file.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "gui/windows/winconf.h"

namespace {

using namespace hx;
namespace fs = std::filesystem;

// The name is made unique in place, since mkdtemp overwrites the six X characters; t must
// therefore be a writable string and not a literal. The destructor removes the whole tree, so a
// test may leave files, links and directories behind.
struct Tmpdir {
  fs::path dir;
  Tmpdir() {
    std::string t = (fs::temp_directory_path() / "winconf.XXXXXX").string();
    dir = ::mkdtemp(t.data());
  }
  ~Tmpdir() { fs::remove_all(dir); }
  std::string at(const char* name) const { return (dir / name).string(); }
};

// Opened in binary so that the comparison sees the bytes as written. A name that can't be opened
// gives an empty string, the same as an empty file.
std::string slurp(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The environment belongs to the whole process, so HOME is put back at the end. The one assertion
// that can leave early stands before the first setenv.
TEST(Winconf, NameFromHomeOrThePasswordEntry) {
  const char* old = std::getenv("HOME");
  // A copy is needed because the pointer from getenv may no longer hold the old value once setenv
  // has run.
  const std::string keep = old != nullptr ? old : "";
  const passwd* pw = ::getpwuid(::getuid());
  ASSERT_NE(pw, nullptr);
  // Copied out of the passwd record, whose storage a later password lookup may overwrite. With the
  // trailing slash dropped, a home of "/" becomes empty and the expected name still has just one
  // slash.
  std::string own = pw->pw_dir;
  if (!own.empty() && own.back() == '/') own.pop_back();
  ::setenv("HOME", "/home/me/", 1);
  EXPECT_EQ(winconfname(), "/home/me/.hxwindowsizes");
  ::setenv("HOME", "/home/me", 1);
  EXPECT_EQ(winconfname(), "/home/me/.hxwindowsizes");
  ::setenv("HOME", "/", 1);
  EXPECT_EQ(winconfname(), "/.hxwindowsizes");
  // Without a home the user's own one, never the root directory.
  ::setenv("HOME", "", 1);
  EXPECT_EQ(winconfname(), own + "/.hxwindowsizes");
  ::unsetenv("HOME");
  EXPECT_EQ(winconfname(), own + "/.hxwindowsizes");
  // HOME is unset at this point, so a process that started without it is left as it was.
  if (old != nullptr) ::setenv("HOME", keep.c_str(), 1);
}

// An accepted key is lowered, loses its blanks and is followed by one blank and the values, whose
// inner spacing stays. A refused line gives 0 and is overwritten with blanks at its old length:
// "He_lp = 1" leaves nine. A key without values gives -1, and what is left of that line isn't
// checked.
TEST(Winconf, KeysOfLines) {
  struct Case {
    const char* line;
    hxint result;
    const char* after;  // the line as it is left
  };
  const Case cases[] = {
      {"Line Editing  =     3   700", 11, "lineediting 3   700"},
      {"  physical3=  5 6", 9, "physical3 5 6"},
      {"HELP   =   10", 4, "help 10"},
      {"2D Curves     =     1", 8, "2dcurves 1"},
      {"icblind      =     1", 7, "icblind 1"},
      {"Help =   ", -1, nullptr},
      {"Help 10 20", 0, "          "},                // no "="
      {"He_lp = 1", 0, "         "},                  // not a key character
      {"Help =\t1", 0, "        "},                   // a control character
      {"Help = 1 2\x01", 0, "           "},           // anywhere in the line
      {"Help = 1 = 2", 4, "help 1 = 2"},              // the first "=" ends the key
  };
  for (const Case& c : cases) {
    // The table's text is copied because cfgline rewrites the string it is given.
    std::string l = c.line;
    EXPECT_EQ(cfgline(l), c.result) << c.line;
    if (c.after != nullptr) {
      EXPECT_EQ(l, c.after) << c.line;
    }
  }
}

// The limit of five characters counts the sign, so "-1234" passes and "-12345" doesn't. The end is
// the index just after the number, which lets a caller go on from there: in "  7  8" the first
// field ends at 3, and reading from 3 skips two blanks and ends at 6.
TEST(Winconf, IntegerFields) {
  struct Case {
    const char* text;
    std::size_t from;
    bool number;
    hxint value;
    std::size_t end;
  };
  const Case cases[] = {
      {"12345", 0, true, 12345, 5},   {"123456", 0, false, 0, 0},  // six characters
      {"-1234", 0, true, -1234, 5},   {"-12345", 0, false, 0, 0},
      {"  7  8", 0, true, 7, 3},      {"  7  8", 3, true, 8, 6},
      {"-", 0, false, 0, 0},          {"12a", 0, false, 0, 0},
      {"1-2", 0, false, 0, 0},        {"", 0, false, 0, 0},
      {"     ", 0, false, 0, 0},      {"99999999999999999999", 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    // Starts at a value no case expects, which shows that a refused field sets the end to 0 and
    // doesn't merely leave it alone.
    std::size_t end = 99;
    const auto v = cfgint(c.text, c.from, end);
    EXPECT_EQ(v.has_value(), c.number) << c.text;
    if (v) {
      EXPECT_EQ(*v, c.value) << c.text;
    }
    EXPECT_EQ(end, c.end) << c.text;
  }
}

TEST(Winconf, FieldsAndDigits) {
  struct Case {
    const char* text;
    bool ok;
    hxint values[6];
    const char* digits;  // the eleven digits read
  };
  const Case cases[] = {
      {"10 400 20 300 0 0", true, {10, 400, 20, 300, 0, 0}, "00000000000"},
      {"     3   752     3   752   180   180 10200011101", true, {3, 752, 3, 752, 180, 180},
       "10200011101"},
      {"1 2 3 4 5 6 12*45", true, {1, 2, 3, 4, 5, 6}, "12000000000"},  // stops at "*"
      {"1 2 3 4 5 6 123456789012345", true, {1, 2, 3, 4, 5, 6}, "12345678901"},
      {"1 2 3 4 5", false, {}, nullptr},                      // ends before the sixth
      {"1 2 3 123456 5 6", false, {}, nullptr},              // a field of six characters
      {"1 2 x 4 5 6", false, {}, nullptr},
  };
  for (const Case& c : cases) {
    // Both arrays start at zero, so digits absent from the text are expected as 0: "12*45" gives
    // 1, 2 and nine zeros.
    hxint v[6] = {}, d[11] = {};
    EXPECT_EQ(cfgnums(c.text, v, d), c.ok) << c.text;
    if (!c.ok) continue;
    for (int k = 0; k < 6; ++k) EXPECT_EQ(v[k], c.values[k]) << c.text << " field " << k;
    std::string got;
    for (hxint x : d) got += static_cast<char>('0' + x);
    EXPECT_EQ(got, c.digits) << c.text;
  }
}

// Axes 1, 2 and 3 stand for x, y and z, and 0 goes with a missing angle. The number must be finite
// and fill the rest of the line; 1e400 is refused because it exceeds the range of a double. Unlike
// the keys, the axis letters must be lower case.
TEST(Winconf, RotationAngles) {
  struct Case {
    const char* line;
    hxint axis;
    double angle;
  };
  const Case cases[] = {
      {"rx 30.00000", 1, 30.0}, {"rz -1.5", 3, -1.5},   {"ry   45", 2, 45.0},
      {"ry nan", 0, 0},         {"rx inf", 0, 0},       {"rx -infinity", 0, 0},
      {"rx 1e400", 0, 0},       {"rw 1", 0, 0},         {"rx", 0, 0},
      {"rx 1.5abc", 0, 0},      {"rxx 1", 0, 0},        {"Rx 1", 0, 0},
  };
  for (const Case& c : cases) {
    hxint axis = 7;
    const auto a = cfgangle(c.line, axis);
    EXPECT_EQ(axis, c.axis) << c.line;
    EXPECT_EQ(a.has_value(), c.axis != 0) << c.line;
    if (a) {
      EXPECT_DOUBLE_EQ(*a, c.angle) << c.line;
    }
  }
}

TEST(Winconf, LinesReadWithBounds) {
  Tmpdir t;
  const std::string name = t.at(".hxwindowsizes");
  {
    // The block closes the stream, so the text is flushed before the file is read.
    std::ofstream out(name, std::ios::binary);
    // The tail of a long line is skipped, never read as a line of its own.
    out << std::string(130, 'a') << "Help = 1 2 3 4 5 6\r\n";
    // The x lies beyond the 128 characters kept and is dropped with the rest of its line. The last
    // line has no line feed and still counts.
    out << "Command = 1\r\n" << std::string(5000, ' ') << "x\n" << "last";
  }
  const auto lines = cfgreadlines(name);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], std::string(128, 'a'));
  EXPECT_EQ(lines[1], "Command = 1 ");  // the carriage return made a blank
  EXPECT_EQ(lines[2], std::string(128, ' '));
  EXPECT_EQ(lines[3], "last");
  EXPECT_TRUE(cfgreadlines(t.at("none")).empty());
  EXPECT_TRUE(cfgreadlines("").empty());
}

TEST(Winconf, WrittenWholeAndRenamedOverTheOld) {
  Tmpdir t;
  const std::string name = t.at(".hxwindowsizes");
  const std::string other = t.at("elsewhere");
  {
    std::ofstream(other) << "kept\n";
  }
  // A plain open for writing would follow the link and overwrite "elsewhere"; a rename replaces
  // the link itself.
  fs::create_symlink(other, name);
  ASSERT_TRUE(cfgwrite(name, {"Help          =    10   400", "thlin        =     2"}));
  // The link is replaced by the file, its target untouched.
  EXPECT_FALSE(fs::is_symlink(name));
  EXPECT_EQ(slurp(name), "Help          =    10   400\nthlin        =     2\n");
  EXPECT_EQ(slurp(other), "kept\n");
  // Two entries, the new file and the link's old target, show that no temporary name remains after
  // success.
  EXPECT_EQ(std::distance(fs::directory_iterator(t.dir), fs::directory_iterator()), 2);

  // A failed write keeps the old file and leaves no temporary behind.
  const std::string dirname = t.at("adir");
  // A file can't be renamed over a directory, which makes the write fail at its last step.
  fs::create_directory(dirname);
  {
    std::ofstream(dirname + "/inside") << "x";
  }
  EXPECT_FALSE(cfgwrite(dirname, {"Help = 1"}));
  EXPECT_TRUE(fs::is_directory(dirname));
  EXPECT_FALSE(cfgwrite(t.at("nodir/.hxwindowsizes"), {"Help = 1"}));
  EXPECT_FALSE(cfgwrite("", {"Help = 1"}));
  // Three entries now: the configuration file, "elsewhere" and "adir".
  EXPECT_EQ(std::distance(fs::directory_iterator(t.dir), fs::directory_iterator()), 3);
}

}  // namespace
