// The parameters of an LS-DYNA keyword deck: "*PARAMETER" (a real R, an
// integer I or a text C, each named in a field of ten columns by its type
// letter and a name of up to eight characters, its value in the next ten)
// and "*PARAMETER_EXPRESSION" (a real or an integer given by an expression
// of numbers and the parameters before it), taken where a field of a card
// is "&name" (or "-&name", its value negated) as LS-DYNA takes them: a
// parameter is known from the card that defines it on, a name given again
// keeps its first value (LS-DYNA's default), said.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

class Rdlines;

class Lsdyparams {
 public:
  struct Param {
    char type = 'R';  // 'R', 'I' or 'C'
    double real = 0.0;
    hxint integer = 0;
    std::string text;  // of a C parameter, and the value as the card gave it
    hxint line = 0;    // of the card that defines it (lines counted through the deck's files)
  };
  // The parameters of a "*PARAMETER" card (text, at line), up to four of
  // them, or the one of a "*PARAMETER_EXPRESSION" card (expression): false
  // after the message of one that does not read, with the input-error
  // report.
  [[nodiscard]] bool card(std::string_view text, hxint line, const Rdlines& lines, bool expression);
  // The parameter of name (without "&", in any case) known at line; null
  // for none.
  const Param* find(std::string_view name, hxint line) const;
  bool empty() const { return params_.empty(); }

 private:
  // One definition: false after its message.
  bool define(std::string_view field, std::string_view value, hxint line, const Rdlines& lines, bool expression);
  std::map<std::string, Param> params_;  // by the name in capitals
};

// Whether a field of text t (its blanks around it dropped) names a
// parameter, "&name" or "-&name": the name (without "&") in name, negated
// set for the second form.
bool lsdyparamref(std::string_view t, std::string_view& name, bool& negated);

}  // namespace hx
