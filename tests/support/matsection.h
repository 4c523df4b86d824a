// The material section of the keyword deck written alone, from material
// records that a test sets as a reader would: the records and the section's
// text with what it printed, and the fixture of the card tests that reads
// the section back.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/materials/mattable.h"
#include "core/matrec.h"
#include "core/runmode.h"
#include "core/units.h"
#include "core/workspace.h"
#include "input/message.h"
#include "merge/mesh/gather.h"
#include "output/cardtext.h"
#include "output/deckints.h"
#include "output/lsdyna/kwmats.h"
#include "tests/support/capture.h"
#include "tests/support/deckreader.h"
#include "tests/support/session.h"

namespace hxtest {

// Material l with model word h7 and element class cls, its record zero (as
// "lsdymats" leaves a new one); word k of its record.
inline void newmat(hx::hxint l, hx::hxint h7, hx::hxint cls = 0) {
  hx::setmaxmatno(std::max(hx::matnums.maxmatno, l));
  hx::matsize();
  hx::setmatint(l, hx::Matint::model, h7);
  hx::setmatint(l, hx::Matint::elclass, cls);
}
inline void matword(hx::hxint l, hx::hxint k, double v) { hx::setmatreal(l, static_cast<hx::Matreal>(k), v); }

// The section of the materials set, written to the file at path; the text
// written, the lines printed in printed.
inline std::string matsection(const std::string& path, std::vector<std::string>& printed) {
  EXPECT_EQ(hx::unitopen(hx::deckunit, path, {.status = hx::Fstatus::replace}), 0);
  hx::hxint curves = 0;
  int st = 0;
  printed = capturefd(1, [&] {
    hx::Deck deck(hx::deckunit);
    const hx::Deckscope scope(deck, hx::mrgview());
    hx::kwmatsect(curves);
    deck.flush();
    // A number refused for its field is said after the writer, as the deck
    // check says it.
    (void)hx::deckintsay();
  }, st);
  EXPECT_EQ(hx::unitclose(hx::deckunit), 0);
  return readfile(path);
}

// A test of the material section's cards: a fresh work space and message
// state; material l of model word h7 whose words k of the list hold k (so
// that each field shows the word it holds); the section's deck, read back
// with an error-free frame around it.
struct Matcardtest : ::testing::Test {
  Tempdir dir{"hxmatcards"};
  std::vector<std::string> printed;
  std::string text;
  void SetUp() override {
    ASSERT_TRUE(hx::wainit(1000000));
    hx::setguiflag(0);
    hx::input::msgstate = hx::Msgstate{};
    hx::setmaxmatno(1);
  }
  static void mat(hx::hxint l, hx::hxint h7, const std::vector<hx::hxint>& words = {}) {
    newmat(l, h7);
    for (hx::hxint k : words) w(l, k, static_cast<double>(k));
  }
  static void w(hx::hxint l, hx::hxint k, double v) { matword(l, k, v); }
  // The cards of materials 1, 2 ... one a case (its key and cards), the
  // material number of card 1 filled in.
  template <class Case>
  static void expectlayouts(const Deck& d, const std::vector<Case>& cases) {
    long l = 0;
    for (const Case& c : cases) {
      Cards want = c.cards;
      want[0][0] = static_cast<double>(++l);
      expectcards(d, c.key, l, want);
    }
  }
  Deck section() {
    text = matsection(dir.path("deck"), printed);
    Deck d = readdeck("*KEYWORD\n" + text + "*END\n");
    EXPECT_TRUE(d.errors.empty()) << d.errors.front() << "\n" << text;
    return d;
  }
};

}  // namespace hxtest
