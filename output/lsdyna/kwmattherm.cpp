// The thermal data cards: see kwmattherm.h. Each model is a table of card
// layouts; a card holds either fixed words, a list of the record's point
// count starting at a word, or the material axes (point or vector, then
// the d vector). Card 1 starts with the material number in 10 columns.
#include "output/lsdyna/kwmattherm.h"

#include <algorithm>
#include <array>
#include <span>

#include "analysis/deckdata.h"
#include "output/cardtext.h"
#include "output/lsdyna/kwmatcards.h"

namespace hx {

namespace {

enum class Form { words, list, axes, dvector };

struct Layout {
  Form form;
  std::array<hxint, 4> words;  // Form::words: the words (0 ends); Form::list: its first word
};

constexpr hxint listcount = 51;  // the number of temperature points
constexpr hxint listmax = 8;     // the longest list the thermal command reads
constexpr hxint axisoption = 44;

constexpr Layout iso[] = {{Form::words, {1, 2, 3, 0}}, {Form::words, {4, 5, 0, 0}}};
constexpr Layout ortho[] = {{Form::words, {1, 2, 3, axisoption}}, {Form::words, {4, 5, 6, 7}},
                            {Form::axes, {}}, {Form::dvector, {}}};
constexpr Layout isotd[] = {{Form::words, {1, 2, 3, 0}}, {Form::list, {5}}, {Form::list, {13}},
                            {Form::list, {21}}};
constexpr Layout orthotd[] = {{Form::words, {1, 2, 3, axisoption}}, {Form::list, {4}}, {Form::list, {12}},
                              {Form::list, {20}}, {Form::list, {28}}, {Form::list, {36}},
                              {Form::axes, {}}, {Form::dvector, {}}};
constexpr Layout phase[] = {{Form::words, {1, 2, 3, 0}}, {Form::list, {5}}, {Form::list, {13}},
                            {Form::list, {21}}, {Form::words, {52, 53, 54, 0}}};
constexpr Layout bycurve[] = {{Form::words, {1, 2, 3, 0}}, {Form::words, {4, 5, 0, 0}}};

constexpr std::array<std::span<const Layout>, 6> models = {iso, ortho, isotd, orthotd, phase, bycurve};

}  // namespace

void kwthermdata(hxint l, hxint t) {
  if (t < 1 || t > 6) return;
  auto word = [l](hxint k) { return thermword(l, k); };
  const hxint n = std::clamp<hxint>(kwhalfup(word(listcount)), 0, listmax);
  const double aopt = word(axisoption);
  bool first = true;
  for (const Layout& card : models[static_cast<std::size_t>(t - 1)]) {
    Cardline c;
    if (first) c.i(l, 10);
    first = false;
    switch (card.form) {
      case Form::words:
        for (hxint k : card.words)
          if (k != 0) kwrealfield(c, word(k));
        break;
      case Form::list:
        for (hxint k = 0; k < n; ++k) kwrealfield(c, word(card.words[0] + k));
        break;
      case Form::axes:
        if (aopt == 2.0) c.empty().empty().empty();
        if (aopt == 1.0 || aopt == 2.0)
          for (hxint k : {45, 46, 47}) kwrealfield(c, word(k));
        break;
      case Form::dvector:
        if (aopt == 2.0)
          for (hxint k : {48, 49, 50}) kwrealfield(c, word(k));
        break;
    }
    c.fit();
  }
}

}  // namespace hx
