// The ABAQUS tables of values: see abaqtable.h.
//
// A table is complete only after its closing ";": its rows then go to
// abaqmat at once, so that an error in a later table, or the end of the
// run that an input error may bring, keeps every table completed before.
#include "analysis/materials/abaqtable.h"

#include <algorithm>
#include <string>

#include "core/matrec.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Reads a table of unknown length and stores it packed. Abqcmd::table stages each row at full
// width in a local buffer, with lookahead deciding whether another row follows; once the input
// ends the table, tablewidth settles how many words of a row are kept and append writes the cut
// rows to work array abaqmat. The offset is recorded before the rows and the counts after them.
// The remaining methods are small readers and error reports that the keyword readers share.
enum class Look { row, end, abandon };

// The look before a further row: the token is left for the next reader.
Look lookahead(const Tablespec& t) {
  if (t.lookkind == Rowlook::term) {
    Status st = Status::ok;
    const bool term = peekterm(t.look, st);
    if (st != Status::ok) return Look::abandon;
    return term ? Look::end : Look::row;
  }
  char w[8];
  hxint kind = 0;
  if (peekword(t.look, w, kind) != Status::ok) return Look::abandon;
  return kind == kindint ? Look::row : Look::end;
}

// The width of the stored rows: the values, the temperature and the most
// field variables any row received, unless the table fixes it.
hxint tablewidth(const Tablespec& t, hxint nfv, hxint used) {
  if (t.fixedwidth > 0) return t.fixedwidth;
  hxint vmax = 0;
  for (const Rowval& v : t.values) vmax = std::max(vmax, v.at);
  if (t.widthbyuse) return std::max(vmax, used);
  // The list starts right after the words that every row keeps. With the list at word 3 and at
  // most 4 field variables in a row, the width is 3 - 1 + 4 = 6; with none it is 2.
  for (const Rowopt& o : t.opts)
    if (o.list) return o.at - 1 + nfv;
  return t.staged;
}

}  // namespace

// Materials and words both count from 1: word 5 of material 2 is element matparamwords + 5.
void Abqcmd::set(hxint k, double v) const { wasetreal(wa::matparams, matparamwords * (mat - 1) + k, v); }

bool Abqcmd::fail(std::string_view text) const {
  inputerrtext(text);
  return false;
}

// Exactly eight characters are taken, so a literal passed here must be padded with blanks to that
// length.
bool Abqcmd::failword(const char* word8) const {
  return fail(" error - illegal option - " + std::string(word8, 8));
}

bool Abqcmd::values(std::span<const Rowval> vals) const {
  for (const Rowval& v : vals) {
    double x = 0.0;
    if (!readrealval(v.prompt, x)) return false;
    set(v.at, x);
  }
  return true;
}

bool Abqcmd::closing() const {
  char w[8];
  if (readword(" ; :", w) != Status::ok) return false;
  return wordis(w, ";") ? true : failword(w);
}

void Abqcmd::append(const std::vector<double>& words) const {
  if (words.empty()) return;
  // The old length has to be read before the array grows: with 10 words in place, three new ones
  // go to 11, 12 and 13.
  const hxint l = walen(wa::abaqmat);
  wagrow(wa::abaqmat, static_cast<hxint>(words.size()));
  for (std::size_t i = 0; i < words.size(); ++i) wasetreal(wa::abaqmat, l + 1 + static_cast<hxint>(i), words[i]);
}

bool Abqcmd::table(const Tablespec& t) const {
  set(t.offsetword, static_cast<double>(walen(wa::abaqmat)));
  for (const Recset& r : t.pre)
    if (r.word > 0) set(r.word, r.value);
  std::vector<double> rows;
  hxint nrows = 0, nfv = 0, used = 0;
  for (;;) {
    // A shape needs either a look prompt or emptyends, since nothing else ends this loop without
    // an error.
    if ((nrows > 0 || t.firstlook) && t.look != nullptr) {
      const Look l = lookahead(t);
      if (l == Look::abandon) return false;
      if (l == Look::end) break;
    }
    const std::size_t base = rows.size();
    rows.resize(base + static_cast<std::size_t>(t.staged), unsetreal);
    auto word = [&](hxint at) -> double& { return rows[base + static_cast<std::size_t>(at - 1)]; };
    if (t.level.word > 0 && t.levelfirst) set(t.level.word, t.level.value);
    for (const Rowval& v : t.values) {
      if (!readrealval(v.prompt, word(v.at))) return false;
      used = std::max(used, v.at);
    }
    if (t.level.word > 0 && !t.levelfirst) set(t.level.word, t.level.value);
    bool empty = true;
    while (t.subprompt != nullptr) {
      char w[8];
      if (readword(t.subprompt, w) != Status::ok) return false;
      if (wordis(w, ";")) break;
      const Rowopt* o = nullptr;
      for (const Rowopt& r : t.opts)
        if (wordis(w, r.word)) o = &r;
      if (o == nullptr) return t.suberror != nullptr ? fail(t.suberror) : failword(w);
      empty = false;
      if (o->list) {
        hxint n = 0, st = 0;
        // The list may fill only the rest of this row: 15 staged words with the list at word 3
        // leave room for 13 values.
        readlist(o->prompt, &word(o->at), t.staged - o->at + 1, n, st);
        if (st != 0) return false;
        nfv = std::max(nfv, n);
        used = std::max(used, o->at - 1 + n);
      } else {
        if (!readrealval(o->prompt, word(o->at))) return false;
        used = std::max(used, o->at);
      }
    }
    if (t.emptyends && empty) {
      // The blank row staged for this pass is dropped; its ";" has been read already, so no
      // closing is asked for.
      rows.resize(base);
      break;
    }
    ++nrows;
  }
  // The look only peeked at the terminator, so it is read here. A failure returns before append
  // and no row is stored.
  if (!t.emptyends && !closing()) return false;
  const hxint width = tablewidth(t, nfv, used);
  std::vector<double> out;
  out.reserve(static_cast<std::size_t>(nrows * width));
  for (hxint r = 0; r < nrows; ++r) {
    // Rows lie staged words apart but are copied without gaps: with 15 staged words and width 6,
    // the second row starts at word 16 of rows and word 7 of out.
    const auto first = rows.begin() + static_cast<std::ptrdiff_t>(r * t.staged);
    out.insert(out.end(), first, first + width);
  }
  append(out);
  if (t.rowsword > 0) set(t.rowsword, static_cast<double>(nrows));
  if (t.nfvword > 0) set(t.nfvword, static_cast<double>(nfv));
  if (t.widthword > 0) set(t.widthword, static_cast<double>(width));
  for (const Recset& r : t.post)
    if (r.word > 0) set(r.word, r.value);
  return true;
}

bool abqchoose(const Abqcmd& c, std::string_view prompt, std::span<const Abqkeyword> table,
               const char* error) {
  char w[8];
  if (readword(prompt, w) != Status::ok) return false;
  for (const Abqkeyword& k : table)
    if (wordis(w, k.word)) return k.run(c);
  return error != nullptr ? c.fail(error) : c.failword(w);
}

}  // namespace hx
