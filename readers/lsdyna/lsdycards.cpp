// The cards of an LS-DYNA keyword deck: see lsdycards.h.
#include "readers/lsdyna/lsdycards.h"

#include <cmath>

#include "core/textfmt.h"
#include "core/units.h"
#include "input/message.h"
#include "readers/frame/cardfields.h"

namespace hx {

Lsdypass::Next Lsdypass::next() {
  if (held_) {
    held_ = false;
    return keyword;
  }
  for (;;) {
    const hxint st = file_.next(card_);
    if (st == iostat_eof) return end;
    if (st != 0) {
      status_ = st;
      putmsgtext(" error - cannot read card " + fmti(file_.line() + 1, 10) + " in LS-DYNA file");
      inputerr(1);
      return failed;
    }
    if (card_[0] == '$') continue;
    if (card_[0] == '*') {
      kw_.assign(card_, 1, lsdykwlen);
      kw_.resize(lsdykwlen, ' ');
      return keyword;
    }
    return data;
  }
}

bool Lsdypass::kwexact(std::string_view text) const {
  return kwis(text) && cardblank(std::string_view(kw_).substr(text.size()));
}

int lsdysolidnodes(const Lsdypass& p) {
  if (!p.kwis("ELEMENT_SOLID")) return -1;
  if (p.kwexact("ELEMENT_SOLID") || p.kwis("ELEMENT_SOLID_ORTHO")) return 8;
  if (p.kwexact("ELEMENT_SOLID_H20")) return 20;
  if (p.kwexact("ELEMENT_SOLID_27")) return 27;
  return 0;
}

void lsdyillegal(hxint line) {
  putmsgtext(" error - illegal format in card " + fmti(line, 10) + " LS-DYNA file");
  inputerr(1);
}

Lsdyvalues::Lsdyvalues(const Lsdypass& p, bool fixedonly)
    : card_(p.card()), line_(p.line()), free_(!fixedonly && p.text().substr(0, cardwidth).find(',') != std::string_view::npos) {
  // The tokens of a free card run to its last column, not the padding's.
  if (free_) count_ = linetokens(p.text(), ",", tok_, 41);
}

std::string_view Lsdyvalues::token(int j) const {
  const hxint t = 2 * (j - 1);
  if (t >= count_) return {};
  // At most 24 characters of a token count, as a number field holds them.
  return card_.substr(static_cast<std::size_t>(tok_[t].start), static_cast<std::size_t>(std::min<hxint>(tok_[t].len, 24)));
}

bool Lsdyvalues::bad(bool integer) const {
  if (!free_) {
    lsdyillegal(line_);
    return false;
  }
  putmsgtext(std::string(integer ? " error - expecting integer in LS-DYNA file, line"
                                 : " error - expecting real number in LS-DYNA file, line") +
             fmti(line_, 8));
  inputerr(1);
  return false;
}

bool Lsdyvalues::i(int j, std::size_t col, std::size_t w, hxint& v) {
  if (!free_) return cardint(cardcols(card_, col, w), v) || bad(true);
  const std::string_view t = token(j);
  v = 0;
  return t.empty() || freeint(t, v) || bad(true);
}

bool Lsdyvalues::r(int j, std::size_t col, std::size_t w, double& v) {
  if (!free_) return cardreal(cardcols(card_, col, w), v) || bad(false);
  const std::string_view t = token(j);
  v = 0.0;
  return t.empty() || (t != "," && cardreal(t, v)) || bad(false);
}

bool Lsdyvalues::rounded(int j, std::size_t col, std::size_t w, hxint& v) {
  if (free_) return i(j, col, w, v);
  double x = 0.0;
  if (!r(j, col, w, x)) return false;
  if (!(std::fabs(x) < 1e15)) return bad(false);
  v = std::lround(x);
  return true;
}

}  // namespace hx
