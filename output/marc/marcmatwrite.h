// The MARC material descriptions: for each material the option blocks its
// model admits, then its model block, written just before the material's
// element numbers (`marcmatwrite`), and the field rules every block follows
// (`Marcmat`): real fields of ten columns, counts of five, tables of rows
// in the material table array, lists eight to a line.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/mergedmesh.h"

namespace hx {

// What the material blocks of one deck tell once, at its end.
struct Marcmatwarn {
  hxint bad = 0;  // count fields with no integer of five columns, written blank
  hxint cut = 0;  // tables whose rows run past their array, cut there
  // The deck's warnings, when any.
  void report() const;
};

// A table of a material: `rows` rows of `per` values from element
// `base` + 1 of its array.
struct Marctable {
  std::span<const std::int64_t> array;
  hxint base = 0;
  hxint rows = 0;
  hxint per = 1;
  // Value j (1..per) of row r (1..rows).
  double at(hxint r, hxint j) const;
};

// Material n of the mesh as its block writers read it: word k of its
// parameter record (from 1) and the field rules on it. A word equal to the
// unset real gives a blank field; zero is a value like any other.
class Marcmat {
 public:
  Marcmat(const Mergedmesh& mesh, hxint n, Marcmatwarn& warn) : mesh_(mesh), n_(n), warn_(warn) {}

  hxint n() const { return n_; }
  double word(hxint k) const { return mesh_.mats.paramword(n_, k); }
  bool isset(hxint k) const;
  // Word k rounded to the nearest integer, halves away from zero; 0 when
  // unset or of no integer.
  hxint rounded(hxint k) const;
  // The real field of word k: ten columns, ten blanks when unset.
  std::string real(hxint k) const;
  // The real fields of words first..last, one after the other.
  std::string reals(hxint first, hxint last) const;
  // The count field of word k: five columns, five blanks when unset (or,
  // counted, when it has no integer of five columns).
  std::string count(hxint k) const;
  std::string counts(hxint first, hxint last) const;
  // The material number in five columns.
  std::string number() const;
  // The table whose row count stands in word countword and whose offset
  // (counted from 0) in the material table array stands in word
  // offsetword; no rows for a count below 1 or unset. Rows past the end of
  // the array are cut (counted).
  Marctable table(hxint countword, hxint offsetword, hxint per) const;
  // A table of count rows at an offset already read, in array a.
  Marctable tableat(std::span<const std::int64_t> a, hxint offset, hxint count, hxint per) const;
  // The material table array, and the segment lists of the "timetemp"
  // property sets.
  std::span<const std::int64_t> tablearray() const { return mesh_.abqtables; }
  std::span<const std::int64_t> setarray() const { return mesh_.matlists; }

  // Five columns of an integer the block computes (I5); blank when it does
  // not fit (counted).
  std::string i5(hxint v) const;

 private:
  const Mergedmesh& mesh_;
  hxint n_;
  Marcmatwarn& warn_;
};

// The card name under which the material blocks' fields that keep fewer
// figures than their value holds are said.
inline constexpr std::string_view matcard = "material";
// A table value in ten columns (`realfmt10`, no unset test; marcreal).
std::string marcvalue(double v);
// v with the E edit descriptor in 15 columns and d digits (marcreal).
std::string marce15(double v, int d);
// The values written eight ten-column fields to a line; the last shorter.
void marclist8(const Marctable& t);
// One line of the deck; false once the deck has failed.
bool marcput(std::string_view line);

// The description of material n just before its element numbers: the
// option blocks its model admits whose codes it holds, in the model's
// order, then its model block; a material of no MARC model gets a comment
// line and a warning.
void marcmatwrite(const Mergedmesh& mesh, hxint n, Marcmatwarn& warn);

// The block writers (the model blocks, then the option blocks). Each writes
// its block for the material it is given; only marcmatwrite calls them,
// except marcshiftfn, which no material writes (its data are warned of).
void marcproperty(const Marcmat& m);
void marciso(const Marcmat& m);
void marcisorp(const Marcmat& m);
void marcortho(const Marcmat& m);
void marcaniso(const Marcmat& m);
void marchypo(const Marcmat& m);
void marcmooney(const Marcmat& m);
void marcogden(const Marcmat& m);
void marcfoam(const Marcmat& m);
void marcgap(const Marcmat& m);
void marcpowder(const Marcmat& m);
void marcsoil(const Marcmat& m);
void marccomposite(const Marcmat& m);
void marctimetemp(const Marcmat& m);
void marccreep(const Marcmat& m);
void marcviscelprop(const Marcmat& m);
void marcviscelorth(const Marcmat& m);
void marcviscelmoon(const Marcmat& m);
void marcviscelogden(const Marcmat& m);
void marcshiftfn(const Marcmat& m);
void marcstrainrate(const Marcmat& m);
void marcworkhard(const Marcmat& m);
void marccrack(const Marcmat& m);
void marcdensity(const Marcmat& m);
void marctempeff(const Marcmat& m);
void marctempts(const Marcmat& m);
void marcorthotemp(const Marcmat& m);
void marcdamage(const Marcmat& m);
void marcfaildata(const Marcmat& m);
void marcdamping(const Marcmat& m);
void marcorient(const Marcmat& m);

}  // namespace hx
