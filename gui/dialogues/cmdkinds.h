// The command text of each kind of recorded part command, as one table with
// a row per list of the recorded-command store: the keyword (or the word of
// the record that chooses it), whether the region follows, and the record's
// words that follow in which form. The history window rebuilds a command
// from it (gui/dialogues/histrebuild).
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"
#include "gui/dialogues/cmdwrite.h"
#include "part/precwords.h"

namespace hx {

// The words of one recorded command: word m at w[m - 1], 0 past its n words.
struct Cmdrec {
  const std::int64_t* w = nullptr;
  hxint n = 0;
  hxint i(Iword k) const { return k.n >= 1 && k.n <= n ? w[k.n - 1] : 0; }
  double r(Rword k) const;
};

// What the text of a kind came to.
enum class Cmdkindtext {
  written,  // the text is in t
  none,     // the kind, or its choosing word's value, has no text (t empty)
  broken,   // a piece of the record cannot be written back (a stored text or
            // expression outside its store, an expression without a text)
};

// The text of the command whose record of list kind is rec, over its
// region, into t (replaced).
[[nodiscard]] Cmdkindtext cmdkindtext(Plist kind, const Cmdrec& rec, const Cmdregion& region,
                                      std::string& t);
// True when the table has a row for the list.
bool cmdkindknown(Plist kind);

}  // namespace hx
