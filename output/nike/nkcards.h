// The card frame of the NIKE-family and TOPAZ-family decks: a deck is made
// as its card groups before its first line (its control cards announce the
// sizes of the groups it then holds), and a field too narrow for its value
// is an error that leaves no deck, never a field of asterisks. The banners,
// the whole numbers of record reals and the chunked large groups that the
// sections of both families share.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/outcode.h"
#include "core/parchunks.h"
#include "core/textfmt.h"
#include "core/types.h"
#include "output/cardtext.h"
#include "output/deckints.h"
#include "output/dyna/d3cards.h"
#include "output/fmtlist.h"
#include "output/lsdyna/nodetexts.h"

namespace hx {

// The fields too narrow for their values met while a deck is made, other
// than the integers (those refuse the deck through deckint); the first is
// named in the error that ends the deck.
struct Cardguard {
  hxint over = 0;
  std::string first;
};
namespace output {
inline Cardguard cardguard;  // the mutable instance: output/ only
}
inline const Cardguard& cardguard = output::cardguard;
// A new deck: no field noted.
void cardguardreset();
// A field that does not fit, described by what.
void cardover(std::string what);
// Whether the deck being made is refused: a field too narrow noted, or a
// number refused by deckint.
inline bool nkrefused() { return cardguard.over > 0 || deckintrefused(); }

// The lines of format for items added to g; a field filled with asterisks
// is noted by the card's format and the field's place in it (an I field
// refuses the deck through deckint).
void nkadd(Cardgroup& g, std::string_view format, std::span<const Fmtval> items);
void nkadd(Cardgroup& g, std::string_view format, std::initializer_list<Fmtval> items);
// A literal line (a banner, a comment line) added to g.
inline void nkline(Cardgroup& g, std::string line) { g.lines.push_back(std::move(line)); }
// Whether v fits w columns, field (its name) of card; when it does not, the
// deck is refused (deckint).
bool nkfits(hxint v, int w, std::string_view field, std::string_view card);
// The banner of a section: "*", the middle line, "*".
void nkbanner(Cardgroup& g, std::string_view middle);
// The saved comment of the key behind "*", when there is one.
void nkcomment(Cardgroup& g, hxint type, hxint object);

// The whole numbers of record reals: the value plus one half cut toward
// zero (plushalf, so -2.7 gives -2), and the nearest one, halves away from
// zero (nearest); 0 for a NaN, a value past the range of an integer and
// the unset real.
hxint plushalf(double v);
hxint nearest(double v);
// The 10-column text of a real of card's cards (realfmt10's, kept to the
// figures the field holds; the unset real a blank field: keepreal).
std::string r10(double v, std::string_view card = "data");
// Writes a deck: the groups lines() makes with the time of now (it prints
// the deck's message itself, in its place among the warnings); when a
// field did not fit, the error naming it and no line (the deck marked
// failed, so that no file is left); lines() reads the materials of the
// commands of the codes own only where own is given (Ownmaterials: another
// code's material a number not defined), else every material.
void nkputdeck(const Mergedmesh& mesh, Deck& deck,
               const std::function<Cardgroup(const Mergedmesh&, const std::string&)>& lines,
               std::span<const Outcode> own = {});

// The E-form text of the coordinates of the node cards (w columns and d
// digits under 1P), made once for the values met lately on each axis.
template <int w, int d>
class Coordtexts {
 public:
  std::string_view at(int a, double v) {
    const Text& t = memo_.at(a, v, [](double x, Text& out) { putpe(out.c, x, w, d); });
    return {t.c, static_cast<std::size_t>(w)};
  }

 private:
  struct Text {
    char c[w];
  };
  Axismemo<Text, 1024> memo_;
};

// The cards of items 1 to n of a large group, made in chunks of chunk
// items on the work threads as the deck is written: make(from, to, text,
// state, over) appends the cards of items from..to (from 1) to text, the
// fields too narrow named in over (fmttextto's), and prints nothing; the
// state of a slot is kept from chunk to chunk. A field too narrow ends the
// deck there (the file is dropped).
template <class State>
void nkchunks(Cardgroup& g, hxint n, hxint chunk,
              std::function<void(hxint, hxint, Textbuf&, State&, std::vector<std::size_t>&)> make) {
  if (n <= 0) return;
  g.blocks.push_back(Cardgroup::Block{g.lines.size(), {}, [n, chunk, make = std::move(make)] {
    struct Slot {
      Textbuf text;
      std::unique_ptr<State> state;
      std::vector<std::size_t> over;
    };
    const hxint chunks = (n + chunk - 1) / chunk;
    orderedchunks<Slot>(
        chunks, slotthreads(chunks, workthreads()),
        [&](hxint q, Slot& s) {
          if (!s.state) s.state = std::make_unique<State>();
          s.text.clear();
          s.over.clear();
          const hxint from = q * chunk + 1;
          make(from, std::min(n, from + chunk - 1), s.text, *s.state, s.over);
        },
        [](hxint, Slot& s) {
          if (!s.over.empty() && !deckintrefused()) cardover("a card of a large group");
          if (!nkrefused()) decktextput(s.text.text());
        });
  }});
}

// The counting pass of a large section whose cards are made in chunks as
// the deck is written (nkchunks): count(from, to, warnings) counts the
// cards of items from..to (from 1) and notes each warning they raise as
// (its card among the chunk's, from 1; what it is; a number it names), on
// the work threads; the warnings are then said in their order through
// warn(card number, what, number), and the card numbers before each chunk
// returned (one more entry than chunks: the total last).
struct Cardwarning {
  hxint card = 0;
  int what = 0;
  hxint value = 0;
};
std::vector<hxint> nkcountchunks(hxint n, hxint chunk,
                                 const std::function<hxint(hxint, hxint, std::vector<Cardwarning>&)>& count,
                                 const std::function<void(hxint, int, hxint)>& warn);

// The segments of each sliding interface (1 to the count of interfaces,
// entry n - 1): the 4-node segments of its slave and master side and the
// 8-node ones, as the face records of kind -2 name them.
struct Sisegs {
  hxint slave4 = 0, master4 = 0, slave8 = 0, master8 = 0;
};
std::vector<Sisegs> sisegments(const Mergedmesh& mesh);

// The per-run reset of the state of this file (registered at start-up by
// output/hooks).
void nkcardsreset();

}  // namespace hx
