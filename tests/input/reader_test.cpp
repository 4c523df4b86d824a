// The line reader, its journal echo and the operand readers, driven through
// a small command loop over readword and readreal; the buffer lent to the
// reader of another file's lines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/endrun.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "input/params.h"
#include "input/tokens.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

using Loop = hxtest::Wordloop;
using Words = std::vector<std::string>;

// The end report as the terminal shows it. In the journal the same lines carry a c in their first
// column, which makes them comments if the journal is read back as input.
const std::string normalend = "       0 OUTPUT FILE(S) WRITTEN\n  NORMAL TERMINATION\n";

TEST(Nextline, FileLinesLowerCaseTabsCarriageReturnsAndEcho) {
  Session s;
  // The carriage return disappears and the tab becomes one blank, which is why the second line is
  // echoed with a blank before x;y. The blank line gives no word but still has its own echo.
  s.input("in.hx", "Abc  GHI\r\n\tx;y\n\nend\n");
  Loop loop;
  s.run("", std::ref(loop));
  EXPECT_EQ(loop.words, (Words{"abc", "ghi", "x", ";", "y"}));
  EXPECT_EQ(s.status, 0);
  // Each line is echoed when the next is requested; a blank line as two blanks.
  EXPECT_EQ(s.journal, "abc  ghi\n x;y\n  \nend\nc      0 OUTPUT FILE(S) WRITTEN\nc  NORMAL TERMINATION\n");
  EXPECT_EQ(std::string(cmdline.rawline, 3), "end");
}

TEST(Nextline, RawLineKeepsTheCase) {
  Session s;
  s.input("in.hx", "Name File.TXT\nend\n");
  std::string name;
  s.run("", [&] {
    char w[8];
    ASSERT_EQ(readword(" control>", w), Status::ok);
    char n80[80];
    ASSERT_EQ(readname(" name:", n80), Status::ok);
    name = std::string(trimmed(n80, 80));
    // Reading the first word has lowered its letters in the line buffer, while the name keeps its
    // capitals. File names depend on this.
    EXPECT_EQ(std::string(cmdline.line, 13), "name File.TXT");
  });
  EXPECT_EQ(name, "File.TXT");
}

TEST(Nextline, EndOfFileGoesToTheTerminalAndEndOfInputEndsTheRun) {
  Session s;
  s.input("in.hx", "x\n");
  Loop loop;
  s.run("y\n", std::ref(loop));
  EXPECT_EQ(loop.words, (Words{"x", "y"}));
  EXPECT_EQ(s.status, 0);
  // The two prompts belong to y and to the request that meets the end of the input; the line from
  // the file was read without a prompt.
  EXPECT_EQ(s.out, " control> control>" + normalend);
  // An echo keeps at least two columns; the last typed line is written once,
  // although the end of the input came after it.
  EXPECT_EQ(s.journal, "x \ny \nc      0 OUTPUT FILE(S) WRITTEN\nc  NORMAL TERMINATION\n");
}

TEST(Nextline, GraphicsNoguiPromptWithoutLineEndAndEndOfInput) {
  Session s;
  Session::setgnogui();
  Loop loop;
  s.run("rx 30\n", std::ref(loop));
  EXPECT_EQ(loop.words, (Words{"rx", "30"}));
  EXPECT_EQ(s.status, 0);
  // The second prompt is the request that finds no more input; this ends the run normally with
  // status 0.
  EXPECT_EQ(s.out, " control> control>" + normalend);
}

TEST(Nextline, LongTerminalLinesAreCutWithAWarning) {
  const std::string longline = "aa " + std::string(97, 'b');  // 100 characters
  Session s;
  Loop loop;
  s.run(longline + "\nend\n", std::ref(loop));
  // Two limits apply in turn: the line is cut to 80 columns, leaving 77 of the 97 letters, and the
  // word taken from it is cut to 8.
  EXPECT_EQ(loop.words, (Words{"aa", std::string(8, 'b')}));
  EXPECT_EQ(s.out, " control> warning - input line longer than 80 characters: the rest is ignored\n"
                   " control>" + normalend);
  EXPECT_EQ(s.journal, "aa " + std::string(77, 'b') + "\nend\nc      0 OUTPUT FILE(S) WRITTEN\nc  NORMAL TERMINATION\n");

  Session g;
  // In this mode the limit is 256 columns: three for "aa " and 253 letters. The line ends on both
  // sides of the searched text prove that the echo has exactly this length.
  Session::setgnogui();
  Loop gl;
  g.run("aa " + std::string(297, 'b') + "\nend\n", std::ref(gl));
  EXPECT_NE(g.journal.find("\naa " + std::string(253, 'b') + "\n"), std::string::npos);
  EXPECT_NE(g.out.find(" warning - input line longer than 256 characters"), std::string::npos);
}

TEST(Nextline, CarriageReturnIsABlankOnTheTerminal) {
  Session s;
  Loop loop;
  s.run("x\r\nend\r\n", std::ref(loop));
  EXPECT_EQ(loop.words, (Words{"x"}));
  EXPECT_EQ(s.status, 0);
}

TEST(Interrupt, TerminalLinesRunUntilResumeThenTheRestOfTheLine) {
  // Without a command file the two lines come from the terminal, where a carriage return must not
  // stick to the word: with it, end would not be recognised.
  Session s;
  s.input("in.hx", "aa interrupt bb\ndd\nend\n");
  Loop loop;
  s.run("tt\nresume\n", std::ref(loop));
  // The word interrupt sets the rest of the file line aside, the terminal supplies tt, and resume
  // brings bb back before the next file line is read. Neither control word reaches the loop.
  EXPECT_EQ(loop.words, (Words{"aa", "tt", "bb", "dd"}));
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(s.out, " control> control>" + normalend);
  // The interrupted line is echoed in two pieces with the terminal line between them, so the
  // journal holds the words in the order in which they were carried out.
  EXPECT_EQ(s.journal, "aa\ntt\n  bb\ndd\nend\nc      0 OUTPUT FILE(S) WRITTEN\nc  NORMAL TERMINATION\n");
  EXPECT_EQ(panelbtnlocked, 0);
}

// With no command file there is nothing to interrupt, so both words go to the loop as they are,
// the first cut to eight characters.
TEST(Interrupt, OrdinaryWordAtTheTerminal) {
  Session s;
  Loop loop;
  s.run("interrupt resume\nend\n", std::ref(loop));
  EXPECT_EQ(loop.words, (Words{"interrup", "resume"}));
}

// The three terminal lines must not move the line count of the file: the faulty val x is its
// second line and is reported as such.
TEST(Interrupt, LineNumbersOfTheFileGoOnAfterResume) {
  Session s;
  s.input("in.hx", "aa interrupt\nval x\n");
  Loop loop;
  s.run("tt\ntt2\nresume\n", std::ref(loop));
  EXPECT_EQ(s.status, 1);
  EXPECT_NE(s.out.find(" This error was found on line number        2 near the caret."),
            std::string::npos)
      << s.out;
}

// An error in a typed line drops the rest of that line, not the file line set aside: bb still
// arrives after resume. The error was typed, so the run ends with status 0.
TEST(Interrupt, ATerminalErrorKeepsTheInterruptedRest) {
  Session s;
  s.input("in.hx", "aa interrupt bb\nend\n");
  Loop loop;
  s.run("val x\nresume\n", std::ref(loop));
  EXPECT_EQ(loop.words, (Words{"aa", "val?", "bb"}));
  EXPECT_EQ(s.status, 0);
}

TEST(Readers, IntegerHeldToItsRange) {
  // Below the range one text, above it the other; beyond 64 bits the
  // integer saturates and is above the range too.
  struct Case {
    const char* text;
    bool taken;
    const char* message;
  } cases[] = {
      {"1", true, ""},
      {"7", true, ""},
      {"0", false, " error - low"},
      {"-3", false, " error - low"},
      {"8", false, " error - high"},
      {"[10**300]", false, " error - high"},
      {"2305843009213693952", false, " error - high"},
  };
  for (const Case& c : cases) {
    Session s;
    hxint v = -1;
    // The result starts as the opposite of what is expected, so a run that stops before the reader
    // returns fails the test.
    bool taken = !c.taken;
    s.input("in.hx", std::string(c.text) + "\n");
    input::msgstate.errmode = 2;  // an error suspends the file instead of ending the run
    s.run("", [&] { taken = readintin(" n:", v, 1, 7, " error - low", " error - high"); });
    EXPECT_EQ(taken, c.taken) << c.text;
    if (c.taken) {
      EXPECT_EQ(v, std::stoll(c.text)) << c.text;
    } else {
      EXPECT_EQ(v, -1) << c.text;  // left as it was
      // The wrong message must be absent too: a reader that reported both would pass the search
      // for the right one.
      const std::string other = std::string(c.message) == " error - low" ? " error - high" : " error - low";
      EXPECT_NE(s.out.find(std::string(c.message) + "\n"), std::string::npos) << c.text << s.out;
      EXPECT_EQ(s.out.find(other), std::string::npos) << c.text;
    }
  }
}

TEST(Readers, IntegerBeyondSixtyFourBitsIsRefusedWhateverWroteIt) {
  // A literal, a parameter and an expression alike: the saturated integer
  // would pass a sign test and any bound up to the end of the integers.
  struct Case {
    const char* text;
    bool taken;
    hxint value;
  } cases[] = {
      {"9223372036854775807", true, INT64_MAX},
      {"-9223372036854775808", true, INT64_MIN},
      {"12.7", true, 12},
      {"9223372036854775808", false, 0},
      {"1e38", false, 0},
      {"-1e19", false, 0},
      {"[10**300]", false, 0},
      {"[2**1023]", false, 0},
      {"%big", false, 0},
  };
  for (const Case& c : cases) {
    Session s;
    hxint v = -1;
    bool taken = !c.taken;
    // The first line defines big and is taken by paramcmd; the reader under test then starts on
    // the second line.
    s.input("in.hx", "big 1e30 ;\n" + std::string(c.text) + "\n");
    input::msgstate.errmode = 2;  // an error suspends the file instead of ending the run
    s.run("", [&] {
      paramcmd();
      taken = readintval(" n:", v);
    });
    EXPECT_EQ(taken, c.taken) << c.text;
    // A refused value leaves the variable as it was, here -1, so a caller must go by the result
    // and not by the variable.
    EXPECT_EQ(v, c.taken ? c.value : -1) << c.text;
    EXPECT_EQ(s.out.find(" error - integer value too large\n") != std::string::npos, !c.taken) << c.text << s.out;
  }
}

TEST(Readers, AnEightColumnNumberFitsItsFieldSignIncluded) {
  // 99999999 and -9999999 fill eight columns; one digit more grows the field.
  struct Case {
    hxint v;
    bool fits;
  } cases[] = {{99999999, true}, {-9999999, true}, {0, true}, {100000000, false}, {-10000000, false}};
  for (const Case& c : cases) {
    Session s;
    bool fits = !c.fits;
    s.run("", [&] { fits = fitseight(c.v); });
    EXPECT_EQ(fits, c.fits) << c.v;
    // The message has to appear exactly when the number does not fit. The minus sign takes a
    // column, so -10000000 with its eight digits needs nine and is refused.
    EXPECT_EQ(s.out.find(std::string(int8toolarge)) != std::string::npos, !c.fits) << c.v << s.out;
  }
}

// In the default error mode an error in a command file is final: the report is followed by the end
// of the run with status 1. The caret stands under the first column of the refused operand, column
// 6, after five blanks.
TEST(Inputerr, CommandFileReportNamesFileLineAndCaretAndEndsTheRun) {
  Session s;
  s.input("in.hx", "aa\nval  xyz\nbb\n");
  Loop loop;
  s.run("", std::ref(loop));
  EXPECT_EQ(s.status, 1);
  const std::string stars(40, '*');
  EXPECT_EQ(s.out, " error - expecting a floating point number\n" + stars +
                       "\nINPUT FILE NAME:\n" + s.path("in.hx") + "\n" + stars +
                       "\n This error was found on line number        2 near the caret.\n"
                       "val  xyz\n     ^\n"
                       "       0 OUTPUT FILE(S) WRITTEN\n       1 ERROR(S)\n  ERROR TERMINATION\n");
}

TEST(Inputerr, TerminalErrorResetsTheLineAndEchoesEscape) {
  Session s;
  Loop loop;
  s.run("val 1 val x more\nend\n", std::ref(loop));
  // The error drops the rest of the typed line, so more never reaches the loop, and reading goes
  // on with the next line.
  EXPECT_EQ(loop.words, (Words{"val=1", "val?"}));
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(runcounts.errors, 0);  // terminal errors are not counted
  EXPECT_EQ(s.out, " control> error - expecting a floating point number\n"
                   "val 1 val x more\n          ^\n control>" + normalend);
  // The echo stops before the refused operand, and the word escape is written after it. Read back
  // as input, the journal abandons the command at the same place instead of repeating the error.
  EXPECT_EQ(s.journal, "val 1 val\nescape\nend\nc      0 OUTPUT FILE(S) WRITTEN\nc  NORMAL TERMINATION\n");
}

// After the error the file is set aside as by an interrupt. On resume it goes on with the next
// line: bb comes, and the refused x does not come back.
TEST(Inputerr, ErrorModeTwoSuspendsTheFileUntilResume) {
  Session s;
  s.input("in.hx", "aa\nval x\nbb\nend\n");
  input::msgstate.errmode = 2;
  Loop loop;
  s.run("tt\nresume\n", std::ref(loop));
  EXPECT_EQ(loop.words, (Words{"aa", "val?", "tt", "bb"}));
  EXPECT_EQ(s.status, 1);  // an error was counted: no normal end
  EXPECT_EQ(runcounts.errors, 1);
  EXPECT_NE(s.out.find("line number        2 near"), std::string::npos);
  EXPECT_EQ(s.journal,
            "aa\nval\nescape\ntt\n  \nbb\nend\nc      0 OUTPUT FILE(S) WRITTEN\nc      1 ERROR(S)\n"
            "c  ERROR TERMINATION\n");
}

TEST(Escape, TheCharacterAndTheWordAbandonTheCommand) {
  Session s;
  // The blank after the escape character also ends the hexadecimal escape in the literal; written
  // without it, the 5 would be taken as a third hex digit.
  s.input("in.hx", "val \x1b 5\naa escape bb\n\x1b end\n");
  Loop loop;
  s.run("", std::ref(loop));
  // The first escape stands where val expects its operand, so val fails and the 5 is dropped. The
  // word escape in the second line drops bb in the same way.
  EXPECT_EQ(loop.words, (Words{"val?", "aa", "<esc>", "<esc>"}));
  EXPECT_EQ(s.status, 0);  // column 1 escape before "end": "end" is read next
  // The journal shows a blank for the escape character; an operand abandoned by it is followed by
  // the word escape.
  EXPECT_EQ(s.journal, "val  escape\naa escape bb\n  end\nc      0 OUTPUT FILE(S) WRITTEN\nc  NORMAL TERMINATION\n");
}

// Brackets do not behave alike: ( stays with the text after it, ) with the text before it, [
// stands alone and ] closes the token before it. A lone c or $ starts a comment, while cc and $a
// are ordinary tokens. A quoted text is one token together with the semicolon behind it, and
// braces nest.
TEST(Tokens, ScannerTable) {
  struct Case {
    const char* line;
    Words tokens;
  } cases[] = {
      {"rx 30", {"rx", "30"}},
      {"name(1,2) x", {"name", "(1", ",", "2)", "x"}},
      {"a=5", {"a", "=", "5"}},
      {"x; y", {"x", ";", "y"}},
      {"$a b $ rest", {"$a", "b"}},
      {"aa c bb", {"aa"}},
      {"aa cc", {"aa", "cc"}},
      {"\"Quoted Text\";z", {"\"quoted text\";", "z"}},
      {"a [b c] d", {"a", "[", "b", "c]", "d"}},
      {"abc:def", {"abc", ":", "def"}},
      {"a { skip } b", {"a", "b"}},
      {"a {x{y}z} b", {"a", "b"}},
  };
  for (const Case& c : cases) {
    Session s;
    // The second line is a marker: when the rest of the first is a comment, the scanner moves on
    // to zzzz, and the loop stops there.
    s.input("in.hx", std::string(c.line) + "\nzzzz\n");
    Words got;
    s.run("", [&] {
      for (;;) {
        hxint ts = 0;
        hxint te = 0;
        ASSERT_EQ(nexttoken(" control>", ts, te, false), Status::ok);
        // Both columns count from 1 and include the ends: in rx 30 the second token has columns 4
        // and 5, so it starts at offset 3 and has length 2.
        const std::string tok(cmdline.line + ts - 1, static_cast<std::size_t>(te - ts + 1));
        if (tok == "zzzz") break;
        got.push_back(tok);
        // nexttoken reports the columns of a token; taking it is left to the caller, who has to
        // move the position past its end before asking again.
        input::cmdline.pos = te + 1;
      }
    });
    EXPECT_EQ(got, c.tokens) << c.line;
  }
}

TEST(Tokens, BraceCommentOverThreeLines) {
  Session s;
  // The inner pair of braces opens and closes on the second line, so the comment must count its
  // depth across lines: ending at the first closing brace would hand out three as a word.
  s.input("in.hx", "aa { one\n two {nested}\n three } bb\nend\n");
  Loop loop;
  s.run("", std::ref(loop));
  EXPECT_EQ(loop.words, (Words{"aa", "bb"}));
}

TEST(Readers, OperandsOnTheLineOrPrompted) {
  Session s;
  Loop loop;
  s.run("val 30\nval\n40\nend\n", std::ref(loop));
  EXPECT_EQ(loop.words, (Words{"val=30", "val=40"}));
  // The second val finds no operand on its line, so the reader shows its own prompt, value:, and
  // takes 40 from the line typed there.
  EXPECT_EQ(s.out, " control> control> value: control>" + normalend);
}

TEST(Readers, RealsAndTheirIntegers) {
  struct Case {
    const char* text;
    double real;
    hxint integer;
  } cases[] = {
      {"1.5", 1.5, 1},
      {"2.9999999999999996", 2.9999999999999996, 3},
      {"1000000000", 1e9, 1000000000},
      {"-1e12", -1e12, -1000000000000},
      {"1.5d2", 150.0, 150},
      {"5.", 5.0, 5},
      // Longer than 24 characters: converted whole, the exponent kept.
      {"1.2345678901234567890123e5", 123456.78901234567890123, 123456},
      // An integer keeps every digit, where its real cannot.
      {"9007199254740993", 9007199254740992.0, 9007199254740993},
      {"-9007199254740995", -9007199254740996.0, -9007199254740995},
  };
  for (const Case& c : cases) {
    Session s;
    double r = 0;
    hxint i = 0;
    Status st = Status::failed;
    s.input("in.hx", std::string(c.text) + "\n");
    s.run("", [&] { st = readreal(" value:", r, i); });
    EXPECT_EQ(st, Status::ok) << c.text;
    EXPECT_EQ(r, c.real) << c.text;
    EXPECT_EQ(i, c.integer) << c.text;
  }
}

// A reader asked for an integer still accepts a real and cuts it, 2.9 to 2, or takes its exponent,
// 1e10. The largest 64-bit integer passes with its digits intact, while twenty nines are refused
// with the same message as a word.
TEST(Readers, IntegerKind) {
  struct Case {
    const char* text;
    Status status;
    hxint integer;
  } cases[] = {
      {"12", Status::ok, 12},
      {"2.9", Status::ok, 2},
      {"1e10", Status::ok, 10000000000},
      {"9223372036854775807", Status::ok, 9223372036854775807LL},
      {"99999999999999999999", Status::failed, 0},
      {"abc", Status::failed, 0},
  };
  for (const Case& c : cases) {
    Session s;
    hxint i = -1;
    double r = 0;
    Status st = Status::notmine;  // not yet set: a reader gives ok or failed
    hxint kind = kindint;
    char w[8];
    s.input("in.hx", std::string(c.text) + "\n");
    input::msgstate.errmode = 2;  // an error suspends the file instead of ending the run
    s.run("", [&] { st = readvalue(" n:", w, i, r, kind); });
    EXPECT_EQ(st, c.status) << c.text;
    if (c.status == Status::ok) {
      EXPECT_EQ(i, c.integer) << c.text;
    } else {
      EXPECT_NE(s.out.find(" error - expecting an integer"), std::string::npos) << c.text;
    }
  }
}

TEST(Readers, QuotedWordKeepsItsText) {
  Session s;
  s.input("in.hx", "\"AbC\" next\n");
  char w[8];
  char w2[8];
  s.run("", [&] {
    ASSERT_EQ(readword(" w:", w), Status::ok);
    ASSERT_EQ(readword(" w:", w2), Status::ok);
  });
  // A quoted text arrives as a word holding just the quote mark; the text itself is kept in
  // cmdline with its case and its length. It is still there after the next word has been read, as
  // the checks below show.
  EXPECT_EQ(std::string(w, 8), "\"       ");
  EXPECT_EQ(std::string(cmdline.quotetext, 3), "AbC");
  EXPECT_EQ(cmdline.quotelen, 3);
  EXPECT_EQ(std::string(w2, 8), "next    ");
}

// The kind is decided by the spelling, 2 for a number and 3 for a word. A d exponent or a missing
// first digit makes it a word here, although numclass gives such texts a number class.
TEST(Readers, NumwordLooksWithoutTaking) {
  struct Case {
    const char* text;
    hxint kind;
    hxint integer;
  } cases[] = {
      {"1e5", 2, 100000}, {"e5", 3, 0},       {"1d5", 3, 0},  {"12.5", 2, 12},
      {"[1+2]", 2, 0},    {"%abc", 2, 0},     {"abc", 3, 0},  {"5e3e", 3, 0},
      {"2e9", 2, 2000000000},
  };
  for (const Case& c : cases) {
    Session s;
    s.input("in.hx", std::string(c.text) + "\n");
    hxint i = -1;
    double r = -1;
    hxint kind = 0;
    Status st = Status::failed;
    char t24[24];
    s.run("", [&] { st = readnumword(" x:", i, r, t24, kind); });
    EXPECT_EQ(st, Status::ok) << c.text;
    EXPECT_EQ(kind, c.kind) << c.text;
    if (c.kind == 2) {
      EXPECT_EQ(i, c.integer) << c.text;
    }
    // The position is still at column 1, so the caller can choose a reader by the kind and read
    // the same token again.
    EXPECT_EQ(cmdline.pos, 1) << c.text;
  }
}

TEST(Readers, NamesPathsAndTheRestOfTheLine) {
  Session s;
  s.input("in.hx", "\"/A b/c\" x\nFile.Txt;y\ncmd Rest Of Line\nabcdef\n");
  char path[257];
  hxint len = 0;
  char name[80];
  char field[20];
  hxint fst = 0;
  char small[5];
  s.run("", [&] {
    ASSERT_EQ(readpath(" path:", path, len), Status::ok);
    // Setting the position to lineend gives up the rest of the line, here x, so that the next
    // reader starts on a new one.
    input::cmdline.pos = lineend;
    ASSERT_EQ(readname(" name:", name), Status::ok);
    // The name ends before the semicolon, which stays for the next read: eight characters are
    // taken and column 9 holds it.
    EXPECT_EQ(cmdline.pos, 9);
    input::cmdline.pos = lineend;
    char w[8];
    ASSERT_EQ(readword(" w:", w), Status::ok);
    restofline(field, 1, 20);
    readfilename(" file:", small, 5, fst);
  });
  EXPECT_EQ(std::string(path, static_cast<std::size_t>(len)), "/A b/c");
  // The buffer has 257 characters, 256 columns for the path and one for the closing zero.
  EXPECT_EQ(path[256], '\0');
  EXPECT_EQ(std::string(trimmed(name, 80)), "File.Txt");
  EXPECT_EQ(std::string(field, 20), "Rest Of Line        ");
  // Six characters do not fit into five, so the status is -1: a cut file name would mean another
  // file.
  EXPECT_EQ(fst, -1);
}

TEST(Readers, DroptokenAndUptoken) {
  Session s;
  s.input("in.hx", "aa  bb   cc\ndraw x\n");
  s.run("", [] {
    char w[8];
    ASSERT_EQ(readword(" w:", w), Status::ok);
    ASSERT_EQ(readword(" w:", w), Status::ok);
    droptoken("XYZ", 3);
    // The replacement also closes up the blanks around the token. XYZ therefore stands in columns
    // 4 to 6, and both token columns and the position are moved to match, so that the next read
    // finds cc.
    EXPECT_EQ(std::string(cmdline.line, 10), "aa XYZ cc ");
    EXPECT_EQ(cmdline.tokstart, 4);
    EXPECT_EQ(cmdline.tokend, 6);
    EXPECT_EQ(cmdline.pos, 7);
    input::cmdline.pos = lineend;
    ASSERT_EQ(readword(" w:", w), Status::ok);
    // The token columns left by readword decide what is raised: draw changes and x does not.
    uptoken();
    EXPECT_EQ(std::string(cmdline.line, 6), "DRAW x");
  });
}

}  // namespace

namespace {

using namespace hx;
using hxtest::Session;

TEST(Readers, SixteenCharacterWordsQuotesAndConditions) {
  Session s;
  s.input("in.hx", "if (0 > 1)\nskipped\n\"Kept Text\" x\nendif\nAbcdefghijklmnopqr\n");
  char w1[16];
  char w2[16];
  s.run("", [&] {
    ASSERT_EQ(readword16(" w:", w1), Status::ok);
    ASSERT_EQ(readword16(" w:", w2), Status::ok);
  });
  // A quoted text is a word even in a skipped branch.
  EXPECT_EQ(std::string(w1, 16), "\"" + std::string(15, ' '));
  EXPECT_EQ(std::string(cmdline.quotetext, 9), "Kept Text");
  EXPECT_EQ(std::string(w2, 16), "abcdefghijklmnop");
}

TEST(Readers, OperandsAsTypedAreAppended) {
  Session s;
  s.input("in.hx", "rx 1.50 Word [2*3]\n");
  std::string text;
  double r = 0;
  hxint i = 0;
  s.run("", [&] {
    char w[8];
    ASSERT_EQ(readwordtxt(" w:", w, text), Status::ok);
    ASSERT_EQ(readrealtxt(" r:", r, i, text), Status::ok);
    ASSERT_EQ(readwordtxt(" w:", w, text), Status::ok);
    ASSERT_EQ(readrealtxt(" r:", r, i, text), Status::ok);
  });
  // The items are joined with one blank and keep their spelling: 1.50 keeps its zero, Word its
  // capital, and the expression stands as typed although the reader returned 6 for it.
  EXPECT_EQ(text, "rx 1.50 Word [2*3]");
  EXPECT_EQ(r, 6.0);
}

TEST(Readers, BuiltinRealWordsGiveTheirWholeInteger) {
  Session s;
  s.input("in.hx", "val %distance\nend\n");
  hxtest::Wordloop loop;
  // 3e9 is above the largest 32-bit integer, 2147483647, so an integer cut to 32 bits on the way
  // would show here. The setting is global and is put back to 0 after the run.
  parmsetr(parm::distance, 3e9);
  s.run("", std::ref(loop));
  parmsetr(parm::distance, 0.0);
  EXPECT_EQ(loop.words, (std::vector<std::string>{"val=3000000000"}));
}

}  // namespace

namespace {

TEST(Journal, TypedDisplayCommandsAreLeftOutFileOnesKept) {
  hxtest::Session typed;
  hxtest::Wordloop a;
  typed.run("draw\nval 2 ; draw\ndraw ; val 3\nend\n", std::ref(a));
  // The squeezed rest keeps one blank where a removed word stood.
  EXPECT_EQ(typed.journal, "val 2 ; \n val 3\nend\nc      0 OUTPUT FILE(S) WRITTEN\nc  NORMAL TERMINATION\n");
  hxtest::Session file;
  file.input("in.hx", "draw\nval 2 ; draw\nend\n");
  hxtest::Wordloop b;
  file.run("", std::ref(b));
  // The words from the file stay in the journal in capitals, which sets them apart from commands
  // typed as draw.
  EXPECT_EQ(file.journal, "DRAW\nval 2 ; DRAW\nend\nc      0 OUTPUT FILE(S) WRITTEN\nc  NORMAL TERMINATION\n");
}

}  // namespace

namespace {

TEST(Interrupt, NamesAfterResumeKeepTheirCase) {
  hxtest::Session s;
  s.input("in.hx", "aa interrupt Name.TXT\n");
  char name[80];
  s.run("resume\n", [&] {
    char w[8];
    ASSERT_EQ(hx::readword(" control>", w), hx::Status::ok);
    // A look at the next token carries out "interrupt", then "resume".
    hx::hxint iv = 0;
    double rv = 0;
    hx::hxint kind = hx::kindpeek;
    ASSERT_EQ(hx::readvalue(" name:", w, iv, rv, kind), hx::Status::ok);
    ASSERT_EQ(hx::readname(" name:", name), hx::Status::ok);
  });
  EXPECT_EQ(std::string(hx::trimmed(name, 80)), "Name.TXT");
}

// A journal that cannot take a line (a full disk) ends the run at that
// line, as an error, with the report; the terminal lines are still printed.
TEST(Journal, AFailedJournalWriteEndsTheRunAsAnError) {
  Session s;
  // On Linux a write to /dev/full fails with "No space left on device". Writing through matters
  // here: a buffered line would fail later, at some flush, and not at the line that caused it.
  ASSERT_EQ(unitopen(journalunit, "/dev/full", {.status = Fstatus::replace, .writethrough = true}), 0);
  s.input("in.hx", "aa\nbb\ncc\nend\n");
  Loop loop;
  s.run("", std::ref(loop));
  // A line is echoed when the next one is requested. The failure on aa therefore shows at the
  // request for bb, and the loop has seen one word by then.
  EXPECT_EQ(loop.words, (Words{"aa"}));
  EXPECT_EQ(s.status, 1);
  EXPECT_EQ(s.out, " Hexmaker : Error : Cannot write session file\n"
                   "                    No space left on device\n"
                   "       0 OUTPUT FILE(S) WRITTEN\n       1 ERROR(S)\n  ERROR TERMINATION\n");
}

// A failed write that nobody was told of (a message's journal copy) makes
// the end of the run an error end all the same.
TEST(Journal, AnUnreportedJournalFailureMakesTheEndAnError) {
  Session s;
  Session::setgnogui();
  ASSERT_EQ(unitopen(journalunit, "/dev/full", {.status = Fstatus::replace, .writethrough = true}), 0);
  s.run("", [] {
    // The message reaches the terminal although its journal copy fails, and this call does not
    // stop the run; the failure comes out in endrun, after the message and before the report.
    putmsgtext(" a message");
    endrun(1);
  });
  EXPECT_EQ(s.status, 1);
  EXPECT_EQ(s.out, " a message\n Hexmaker : Error : Cannot write session file\n"
                   "                    No space left on device\n"
                   "       0 OUTPUT FILE(S) WRITTEN\n       1 ERROR(S)\n  ERROR TERMINATION\n");
}

// A lent buffer shows the other file's line with its caret in an input-error
// report and never echoes it; the end-of-run echo gives the command line;
// the line, its position and token columns come back however the loan ends.
TEST(Cmdlineloan, TheLentLineIsReportedAndTheCommandLinePutBack) {
  Session s;
  s.input("in.hx", "igesfile a.igs rest\nend\n");
  s.run("", [] {
    nextline(" control>");
    char w[8];
    ASSERT_EQ(readword(" word:", w), Status::ok);
    // The copies are taken after readword, so the line, the position and the token columns are
    // those of a command in progress, the state that a loan has to give back.
    const std::string line(cmdline.line, linelen);
    const hxint pos = cmdline.pos, tok = cmdline.tokstart, serial = cmdline.lineserial;
    cmdlineshow("not lent");  // nothing without a loan
    cmdlinecaret(40);
    EXPECT_EQ(std::string(cmdline.line, linelen), line);
    EXPECT_EQ(cmdline.tokstart, tok);
    {
      // The loan lasts as long as this object, so it needs a name: an unnamed temporary would end
      // at its own semicolon, before the line is shown.
      const Cmdlineloan loan;
      cmdlineshow("110,0.,0.,1.;");
      EXPECT_EQ(std::string(cmdline.line, 14), "110,0.,0.,1.; ");
      // A position at lineend means that nothing of the lent line is left to read, so its text
      // cannot be taken for commands.
      EXPECT_EQ(cmdline.pos, lineend);
      // Column 13 is the semicolon of the lent line, so the report has twelve blanks before the
      // caret.
      cmdlinecaret(13);
      char buf[linelen];
      // While the buffer is lent, the text for the journal comes from the saved command line. The
      // result is its length, since the buffer has no closing zero.
      EXPECT_EQ(std::string(buf, journallastline(buf, sizeof buf)), "igesfile a.igs rest");
      // The report has to be made inside the block: once the loan has ended, the buffer holds the
      // command line again.
      inputerr(0);
    }
    EXPECT_EQ(std::string(cmdline.line, linelen), line);
    EXPECT_EQ(cmdline.pos, pos);
    EXPECT_EQ(cmdline.tokstart, tok);
    EXPECT_EQ(cmdline.lineserial, serial);
    EXPECT_FALSE(cmdline.lent);
    // Leaving the block by an exception destroys the loan before the handler runs, so the line has
    // to be back without any call by the reader that failed.
    try {
      const Cmdlineloan loan;
      cmdlineshow("x");
      throw 1;
    } catch (int) {
    }
    EXPECT_EQ(std::string(cmdline.line, linelen), line);
    EXPECT_FALSE(cmdline.lent);
  });
  EXPECT_NE(s.out.find("110,0.,0.,1.;\n            ^\n"), std::string::npos) << s.out;
  EXPECT_EQ(s.journal.find("110,"), std::string::npos) << s.journal;
}

}  // namespace
