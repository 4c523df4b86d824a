// Start-up options and run files: the work-space size, the key=value
// options, the numbered suffixes and the journal back-ups.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "main/runfiles.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// Sets the process arguments for the readers of the start-up.
struct Args {
  // Owns the characters that argv points into, so it must not change once argv is filled: an
  // insertion could move the strings and leave the pointers dangling. That is why "hx", the
  // program name in place 0, goes in first.
  std::vector<std::string> words;
  std::vector<char*> argv;
  explicit Args(std::vector<std::string> a) : words(std::move(a)) {
    words.insert(words.begin(), "hx");
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    // The count leaves out the closing null pointer, as argc does for main.
    setprogargs(static_cast<int>(words.size()), argv.data());
  }
  // Takes the arguments back before the strings die, so the next reader in this process finds an
  // empty list.
  ~Args() { setprogargs(0, nullptr); }
};

// One unit of "len=" is 125000 words: 20 gives 2500000, and 200000 gives 25000000000, which needs
// more than 32 bits. The cases accept 1 and 200000 and refuse 0 and 200001; a refused specifier
// falls back to the 5000000 words of a run without one.
TEST(Worklen, SpecifiersAndTheirSizes) {
  struct Case {
    std::vector<std::string> args;
    hxint words;
    // Tells a refused specifier from an absent one, since both give the same size.
    bool warns;
  };
  // A specifier may be spread over up to three arguments, split on either side of the equals sign.
  const Case cases[] = {
      {{}, 5000000, false},
      {{"-nogui", "i=x"}, 5000000, false},
      {{"len=20"}, 2500000, false},
      {{"len=", "20"}, 2500000, false},
      {{"len", "=20"}, 2500000, false},
      {{"len", "=", "20"}, 2500000, false},
      {{"len=1"}, 125000, false},
      {{"len=200000"}, 25000000000, false},
      {{"len=0"}, 5000000, true},
      {{"len=200001"}, 5000000, true},
      {{"len=20x"}, 5000000, true},
      {{"len=-5"}, 5000000, true},
      {{"-nogui", "len"}, 5000000, true},
      {{"len="}, 5000000, true},
      {{"len", "="}, 5000000, true},
      // The first argument that begins with "len" decides.
      {{"length=30", "len=30"}, 5000000, true},
      {{"len=30", "length=20"}, 3750000, false},
  };
  for (const Case& c : cases) {
    hxtest::Hxrun capture;  // only for its directory
    Args a(c.args);
    // Text still buffered from before would otherwise land in the capture. The terminal unit is
    // flushed after the call for the opposite reason: its warning has to arrive before the capture
    // ends.
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    const hxint w = worklen();
    (void)unitflush(termout);
    const std::string out = testing::internal::GetCapturedStdout();
    // Labels a failure; the first case has no argument 0 to read.
    const std::string what = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(w, c.words) << what;
    // Compares two truth values, so a missing warning fails as well as an unexpected one.
    EXPECT_EQ(out.find("Invalid \"len=\" specifier") != std::string::npos, c.warns) << what;
  }
}

// The letter just before the equals sign is the key, in either case: i fills slot 1, o slot 2, s
// slot 3 and g slot 5, and "xs=j" counts as s. A value ends at a comma or a closing quote but
// keeps blanks and further equals signs. An empty "o=" leaves the default name in place.
TEST(Keyvalueopts, SlotsKeysQuotesAndTheLastKey) {
  struct Case {
    std::vector<std::string> args;
    int slot;
    std::string value;
    // The key of the last option as it was typed, or 0 when that option is not one of the keys, as
    // with "len=20".
    char lastkey;
  };
  const Case cases[] = {
      {{"i=run.inp"}, 1, "run.inp", 'i'},
      {{"I=run.inp"}, 1, "run.inp", 'I'},
      {{"O=deck"}, 2, "deck", 'O'},
      {{"s=myrun", "o=out"}, 3, "myrun", 'o'},
      {{"o=out", "s=myrun"}, 2, "out", 's'},
      {{"g=nogui"}, 5, "nogui", 'g'},
      {{"i=my file"}, 1, "my file", 'i'},
      {{"i=", "\"my file\""}, 1, "my file", 'i'},
      {{"i=\"my file\"x", "o=y"}, 1, "my file", 'o'},
      {{"o=", "out"}, 2, "out", 'o'},
      {{"xs=j"}, 3, "j", 's'},
      {{"i=a,b"}, 1, "a", 'i'},
      {{"i=a=b"}, 1, "a=b", 'i'},
      {{"s=j", "len=20"}, 3, "j", 0},
      {{"s", "=", "j"}, 3, "j", 's'},
      {{"o="}, 2, "hexmkro", 'o'},
  };
  for (const Case& c : cases) {
    Args a(c.args);
    Runnames names;
    // No case expects this value, so the 0 after "len=20" has to be stored by the call itself.
    char lastkey = 'z';
    ASSERT_TRUE(keyvalueopts(names, lastkey)) << c.args[0];
    // Slots count from 1, the array from 0.
    EXPECT_EQ(std::string(trimmed(names.name[c.slot - 1], 257)), c.value) << c.args[0];
    EXPECT_EQ(lastkey, c.lastkey) << c.args[0];
  }
}

// The value has to match as a whole: "nogui" sets noplot, "noguix" does not.
TEST(Keyvalueopts, GraphicsValueNoguiTurnsPicturesOff) {
  parmset(parm::noplot, 0);
  {
    Args a({"G=nogui"});
    Runnames names;
    char lastkey = 0;
    ASSERT_TRUE(keyvalueopts(names, lastkey));
  }
  EXPECT_EQ(parmget(parm::noplot), 1);
  // The setting is global and would carry the 1 of the first half into the second check.
  parmset(parm::noplot, 0);
  {
    Args a({"g=noguix"});
    Runnames names;
    char lastkey = 0;
    ASSERT_TRUE(keyvalueopts(names, lastkey));
  }
  EXPECT_EQ(parmget(parm::noplot), 0);
}

// The valid "i=run.inp" ahead of the long option is not kept either: slot 1 stays blank and slot 2
// holds its default.
TEST(Keyvalueopts, AnOptionLineTooLongIsRefusedWhole) {
  Args a({"i=run.inp", "o=" + std::string(260, 'x')});
  Runnames names;
  char lastkey = 0;
  EXPECT_FALSE(keyvalueopts(names, lastkey));
  EXPECT_EQ(std::string(trimmed(names.name[0], 257)), "");
  EXPECT_EQ(std::string(trimmed(names.name[1], 257)), "hexmkro");
}

TEST(Suffixes, NamesuffixAndFreesuffix) {
  hxtest::Hxrun r;
  char name[80];
  putfield(name, 80, "out rest");
  // The suffix goes in at the first blank, so ".0007" covers " rest".
  namesuffix(name, 7);
  EXPECT_EQ(std::string(trimmed(name, 80)), "out.0007");
  // Only two columns are free after 78 letters. The five characters of the suffix take the last
  // columns of the field, and the name is cut to 75.
  putfield(name, 80, std::string(78, 'a'));
  namesuffix(name, 12);
  EXPECT_EQ(std::string(trimmed(name, 80)), std::string(75, 'a') + ".0012");

  // A blank name has no suffix to offer and gives -1.
  putfield(name, 80, "");
  EXPECT_EQ(freesuffix(name), -1);
  const std::string base = r.path("out");
  putfield(name, 80, base);
  EXPECT_EQ(freesuffix(name), 0);
  hxtest::writefile(base + ".0000", "");
  hxtest::writefile(base + ".0001", "");
  // The result is the first number whose file does not exist: 0 and 1 are taken, so 2.
  EXPECT_EQ(freesuffix(name), 2);
}

// Each run moves the journals one place down: three runs leave the first
// run's journal in hsave##, the second's in hsave# and the third's in hsave.
TEST(Journal, BackupsOverThreeRuns) {
  // One directory serves all three runs, because each run has to find the journals of the one
  // before.
  hxtest::Hxrun r;
  for (int k = 1; k <= 3; ++k) {
    r.put("case.hx", "c run " + std::to_string(k) + "\nend\n");
    ASSERT_EQ(r.run({"-nogui", "i=case.hx"}), 0) << r.out;
  }
  EXPECT_NE(r.file("hsave##").find("c run 1"), std::string::npos);
  EXPECT_NE(r.file("hsave#").find("c run 2"), std::string::npos);
  EXPECT_NE(r.file("hsave").find("c run 3"), std::string::npos);
  // The new journal starts empty and is not appended to the old one.
  EXPECT_EQ(r.file("hsave").find("c run 2"), std::string::npos);
}

// A symbolic link planted under the name of a run file is refused: the run
// ends with an error naming it, and the file it points to is untouched.
TEST(Journal, RunFilesNeverFollowALink) {
  struct Case {
    const char* link;
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {"hsave#", {"-nogui", "i=case.hx"}, " Hexmaker : Error : Cannot copy hsave# to hsave##"},
      {"hsave", {"-nogui", "i=case.hx"}, " Hexmaker : Error : Cannot copy hsave to hsave#"},
      {"hsave", {"-nogui", "i=case.hx", "s=hsave"}, " Hexmaker : Error : Cannot create session file"},
      {"hxhist", {"-nogui", "i=case.hx"}, " Hexmaker : Error : Cannot create hxhist file"},
  };
  for (const Case& c : cases) {
    hxtest::Hxrun r;
    r.put("victim", "not a journal\n");
    // The link needs this name free, as symlink fails on an existing file.
    if (std::string(c.link) != "hsave") {
      r.put("hsave", "old journal\n");
    }
    ASSERT_EQ(::symlink("victim", r.path(c.link).c_str()), 0);
    r.put("case.hx", "end\n");
    EXPECT_EQ(r.run(c.args), 1) << c.link << "\n" << r.out;
    EXPECT_EQ(r.file("victim"), "not a journal\n") << c.link;
    EXPECT_NE(r.out.find(std::string(c.message) + "\n                    " + c.link +
                         " is a symbolic link\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("ERROR TERMINATION"), std::string::npos) << c.link;
    // lstat looks at the link itself, where stat would follow it to the victim. The link must
    // still be there, neither removed nor replaced.
    struct stat st {};
    ASSERT_EQ(::lstat(r.path(c.link).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << c.link;
    // A refused hxhist also leaves the journals where they were, not moved one place down.
    if (std::string(c.link) != "hsave") {
      EXPECT_EQ(r.file("hsave"), "old journal\n") << c.link;
    }
  }
}

// A journal that cannot be backed up (here the back-up name is taken by a
// directory) is left as it was, and the run ends.
TEST(Journal, AFailedBackupKeepsTheOldJournals) {
  hxtest::Hxrun r;
  r.put("hsave", "old journal\n");
  r.put("hsave#", "older journal\n");
  ASSERT_EQ(::mkdir(r.path("hsave##").c_str(), 0700), 0);
  r.put("case.hx", "end\n");
  EXPECT_EQ(r.run({"-nogui", "i=case.hx"}), 1) << r.out;
  EXPECT_NE(r.out.find(" Hexmaker : Error : Cannot copy hsave# to hsave##\n                    Is a directory\n"),
            std::string::npos)
      << r.out;
  // The older back-up is moved first, so its failure stops the run before hsave can overwrite
  // hsave#.
  EXPECT_EQ(r.file("hsave"), "old journal\n");
  EXPECT_EQ(r.file("hsave#"), "older journal\n");
  EXPECT_NE(r.out.find("ERROR TERMINATION"), std::string::npos);
}

// A back-up name that holds a link is replaced by the back-up itself.
TEST(Journal, BackupReplacesALinkAtItsName) {
  // A link is refused as the source of a copy, but at the destination it gives way to a regular
  // file, and its target is not written through.
  hxtest::Hxrun r;
  r.put("victim", "not a journal\n");
  r.put("hsave", "old journal\n");
  ASSERT_EQ(::symlink("victim", r.path("hsave##").c_str()), 0);
  r.put("hsave#", "older journal\n");
  r.put("case.hx", "end\n");
  ASSERT_EQ(r.run({"-nogui", "i=case.hx"}), 0) << r.out;
  EXPECT_EQ(r.file("victim"), "not a journal\n");
  EXPECT_EQ(r.file("hsave##"), "older journal\n");
  EXPECT_EQ(r.file("hsave#"), "old journal\n");
  struct stat st {};
  ASSERT_EQ(::lstat(r.path("hsave##").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
}

// The journal named as the input file (by its own name or through a link)
// is refused before anything is opened: the input file keeps its lines.
TEST(Journal, TheInputFileIsNeverTheJournal) {
  for (const std::string journal : {"case.hx", "other.hx"}) {
    hxtest::Hxrun r;
    r.put("case.hx", "c a command file\nend\n");
    if (journal == "other.hx") {
      // A hard link gives one file two names, so comparing names would not find the match.
      ASSERT_EQ(::link(r.path("case.hx").c_str(), r.path("other.hx").c_str()), 0);
    }
    EXPECT_EQ(r.run({"-nogui", "i=case.hx", "s=" + journal}), 1) << r.out;
    EXPECT_EQ(r.file("case.hx"), "c a command file\nend\n");
    EXPECT_NE(r.out.find(" Hexmaker : Error : Cannot create session file\n                    " + journal +
                         " is the input file\n"),
              std::string::npos)
        << r.out;
  }
}

TEST(Journal, HeaderNamesTheInputFileAndTheRun) {
  hxtest::Hxrun r;
  r.put("case.hx", "end\n");
  ASSERT_EQ(r.run({"-nogui", "i=case.hx"}), 0) << r.out;
  const std::string j = r.file("hsave");
  const std::string dash(55, '-');
  const std::vector<std::string> want = {
      "",
      "c " + dash + " c",
      "c ",
      "c HEXMAKER LINUX VERSION 4.0.1    DATE  6/01/19",
      "c      ( 64 bit, X-windows graphics)",
  };
  std::size_t at = 0;
  for (const std::string& line : want) {
    const std::size_t nl = j.find('\n', at);
    // Without this stop, a missing newline would make nl + 1 wrap to 0 and the search start over
    // at the top.
    ASSERT_NE(nl, std::string::npos);
    EXPECT_EQ(j.substr(at, nl - at), line);
    at = nl + 1;
  }
  // User, machine, date and time differ between runs, so just their labels are checked.
  EXPECT_EQ(j.substr(at, 13), "c      User: ");
  EXPECT_NE(j.find("     Machine: "), std::string::npos);
  EXPECT_NE(j.find("\nc      Run Date: "), std::string::npos);
  EXPECT_NE(j.find("     Run Time: "), std::string::npos);
  EXPECT_NE(j.find("\nc \nc Input File: case.hx\nc \nc " + dash + " c\nc \n"), std::string::npos);
}

TEST(Journal, WithoutAnInputFileTheHeaderSaysNone) {
  hxtest::Hxrun r;
  ASSERT_EQ(r.run({"-nogui"}, "end\n"), 0) << r.out;
  EXPECT_NE(r.file("hsave").find("\nc Input File: NONE\n"), std::string::npos);
  EXPECT_NE(r.out.find(" control>"), std::string::npos);
}

}  // namespace

namespace {

TEST(Controlphase, EveryEndWordEndsTheRunNormally) {
  for (const char* w : {"end", "stop", "quit", "exit", "bye", "adio", "adios"}) {
    hxtest::Hxrun r;
    // A further line follows the end word, and the run must still finish with status 0.
    r.put("case.hx", std::string("c before the end word\n") + w + "\nblox\n");
    EXPECT_EQ(r.run({"-nogui", "i=case.hx"}), 0) << w << "\n" << r.out;
    EXPECT_NE(r.out.find("NORMAL TERMINATION"), std::string::npos) << w;
    // The journal shows the end word as carried out: in upper case, except
    // "stop", which the control-phase interpreter takes before the loop.
    std::string upper(w);
    if (upper != "stop")
      for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
    // The newlines on both sides demand a whole line, so "ADIO" is not found inside "ADIOS".
    EXPECT_NE(r.file("hsave").find("\n" + upper + "\n"), std::string::npos) << w;
  }
}

}  // namespace
