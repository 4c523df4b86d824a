// The parameters of an LS-DYNA keyword deck: see lsdyparams.h.
#include "readers/lsdyna/lsdyparams.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/textfmt.h"
#include "input/message.h"
#include "readers/frame/cardfields.h"
#include "readers/frame/rdinclude.h"

namespace hx {

namespace {

// Changes ASCII letters only, whatever the locale. The parameter names as stored and as looked up,
// and the function names, all pass through it, so "Thk" and "THK" are one parameter.
std::string upper(std::string_view t) {
  std::string u(t);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

// Takes off blanks only, not tabs, and gives an empty view for a text of nothing but blanks. The
// result points into t's characters, which must outlive it.
std::string_view stripped(std::string_view t) {
  const std::size_t a = t.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// An expression of "*PARAMETER_EXPRESSION" as LS-DYNA evaluates one: numbers,
// the parameters known (reals and integers), + - * / and ** (or ^, right
// to left), parentheses, signs, and the functions of Fortran's kind (angles
// in radians). The value, or the reason it has none in why.
class Expr {
 public:
  // Keeps a view of text and a reference to params, so both must outlive the object. The line
  // decides which parameters the expression may name: those given on lines before it.
  Expr(std::string_view text, const Lsdyparams& params, hxint line) : t_(text), params_(params), line_(line) {}
  // Reads one sum and then requires the text to be used up: "2 3" yields 2 with "3" left over,
  // which is a failure. The result of fail is dropped here because why_ alone decides: a value is
  // handed out only while it is still empty.
  std::optional<double> value(std::string& why) {
    std::optional<double> v = sum();
    blanks();
    if (v && at_ < t_.size()) fail("\"" + std::string(t_.substr(at_)) + "\" after the expression");
    if (v && !std::isfinite(*v)) fail("its value is not a finite number");
    why = why_;
    return why_.empty() ? v : std::nullopt;
  }

 private:
  void blanks() {
    while (at_ < t_.size() && t_[at_] == ' ') ++at_;
  }
  // Blanks before c are passed over even when c is not there, so blanks may stand between any two
  // parts of an expression.
  bool eat(char c) {
    blanks();
    if (at_ < t_.size() && t_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  // Keeps the first reason only: the innermost failure is the one reported, whatever the callers
  // add on the way out.
  std::optional<double> fail(std::string why) {
    if (why_.empty()) why_ = std::move(why);
    return std::nullopt;
  }
  // Each level of the grammar calls the one that binds tighter: sum, product, unary, power,
  // primary. The loop works from left to right, so 10-4-3 is (10-4)-3 = 3.
  std::optional<double> sum() {
    std::optional<double> v = product();
    while (v) {
      if (eat('+')) {
        const std::optional<double> w = product();
        if (!w) return w;
        *v += *w;
      } else if (eat('-')) {
        const std::optional<double> w = product();
        if (!w) return w;
        *v -= *w;
      } else {
        break;
      }
    }
    return v;
  }
  std::optional<double> product() {
    std::optional<double> v = unary();
    while (v) {
      blanks();
      if (at_ + 1 < t_.size() && t_[at_] == '*' && t_[at_ + 1] == '*') break;
      if (eat('*')) {
        const std::optional<double> w = unary();
        if (!w) return w;
        *v *= *w;
      } else if (eat('/')) {
        const std::optional<double> w = unary();
        if (!w) return w;
        // Caught before dividing, so that the message names the cause rather than an infinite or
        // undefined result found at the end.
        if (*w == 0.0) return fail("a division by zero");
        *v /= *w;
      } else {
        break;
      }
    }
    return v;
  }
  // A sign applies to the whole power after it: -2**2 is -(2**2) = -4. As the operands of product
  // come from here too, 2*-3 is taken.
  std::optional<double> unary() {
    if (eat('-')) {
      std::optional<double> v = unary();
      if (v) *v = -*v;
      return v;
    }
    if (eat('+')) return unary();
    return power();
  }
  // The exponent is read by unary, which comes back here for a further power. That makes the
  // operator run right to left, 2**3**2 being 2**9 = 512, and lets an exponent carry a sign, as in
  // 2**-1 = 0.5.
  std::optional<double> power() {
    std::optional<double> v = primary();
    if (!v) return v;
    blanks();
    bool pow = false;
    if (at_ + 1 < t_.size() && t_[at_] == '*' && t_[at_ + 1] == '*') {
      at_ += 2;
      pow = true;
    } else if (eat('^')) {
      pow = true;
    }
    if (!pow) return v;
    const std::optional<double> e = unary();
    if (!e) return e;
    // std::pow would give a NaN here, as for (-8)**0.5; a whole exponent such as (-8)**3 passes.
    if (*v < 0.0 && *e != std::trunc(*e)) return fail("a negative number to a power that is no integer");
    if (*v == 0.0 && *e < 0.0) return fail("a division by zero");
    return std::pow(*v, *e);
  }
  // The start of an operand: a parenthesis, a number, or a name. Signs never reach it as part of a
  // number, since unary has taken them.
  std::optional<double> primary() {
    blanks();
    if (at_ >= t_.size()) return fail("an operand missing");
    if (eat('(')) {
      std::optional<double> v = sum();
      // When the inner sum has failed its own reason stands, and the closing parenthesis is not
      // looked for.
      if (v && !eat(')')) return fail("a parenthesis not closed");
      return v;
    }
    const char c = t_[at_];
    if ((c >= '0' && c <= '9') || c == '.') return number();
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '&') return word();
    return fail("\"" + std::string(1, c) + "\", no operand");
  }
  std::optional<double> number() {
    const std::size_t from = at_;
    while (at_ < t_.size() && ((t_[at_] >= '0' && t_[at_] <= '9') || t_[at_] == '.')) ++at_;
    if (at_ < t_.size() && (t_[at_] == 'e' || t_[at_] == 'E' || t_[at_] == 'd' || t_[at_] == 'D')) {
      std::size_t k = at_ + 1;
      if (k < t_.size() && (t_[k] == '+' || t_[k] == '-')) ++k;
      // The exponent letter belongs to the number only when a digit follows, after a sign or not.
      // In "2e" the number ends at 2, and the "e" is reported as text after the expression.
      if (k < t_.size() && t_[k] >= '0' && t_[k] <= '9') {
        at_ = k;
        while (at_ < t_.size() && t_[at_] >= '0' && t_[at_] <= '9') ++at_;
      }
    }
    double v = 0.0;
    if (!cardreal(t_.substr(from, at_ - from), v)) return fail("\"" + std::string(t_.substr(from, at_ - from)) + "\", no number");
    return v;
  }
  std::optional<double> word() {
    if (t_[at_] == '&') ++at_;  // a reference written with its sign of one
    const std::size_t from = at_;
    while (at_ < t_.size() && ((t_[at_] >= 'a' && t_[at_] <= 'z') || (t_[at_] >= 'A' && t_[at_] <= 'Z') ||
                               (t_[at_] >= '0' && t_[at_] <= '9') || t_[at_] == '_'))
      ++at_;
    const std::string name = upper(t_.substr(from, at_ - from));
    // A parenthesis after the name, even past blanks, makes it a function, so a parameter named
    // MAX does not hide MAX(a,b).
    if (eat('(')) return function(name);
    const Lsdyparams::Param* p = params_.find(name, line_);
    if (p == nullptr) return fail("the parameter " + std::string(t_.substr(from, at_ - from)) + " is not defined before it");
    if (p->type == 'C') return fail("the parameter " + std::string(t_.substr(from, at_ - from)) + " is a text");
    return p->type == 'I' ? static_cast<double>(p->integer) : p->real;
  }
  std::optional<double> function(const std::string& name) {
    double a[2] = {};
    int n = 0;
    if (!eat(')')) {
      for (;;) {
        const std::optional<double> v = sum();
        if (!v) return v;
        // Tested before the store, since a has room for two arguments; a third ends the reading.
        if (n == 2) return fail("too many arguments of " + name);
        a[n++] = *v;
        if (eat(')')) break;
        if (!eat(',')) return fail("the arguments of " + name + " not closed");
      }
    }
    // The functions of one argument; a new one needs only an entry here. NINT and ANINT round
    // halves away from zero (2.5 to 3), INT and AINT cut toward zero (-2.7 to -2).
    static constexpr struct {
      const char* name;
      int args;
      double (*f)(double);
    } ones[] = {{"ABS", 1, [](double x) { return std::fabs(x); }},   {"SQRT", 1, [](double x) { return std::sqrt(x); }},
                {"EXP", 1, [](double x) { return std::exp(x); }},    {"LOG", 1, [](double x) { return std::log(x); }},
                {"LOG10", 1, [](double x) { return std::log10(x); }}, {"SIN", 1, [](double x) { return std::sin(x); }},
                {"COS", 1, [](double x) { return std::cos(x); }},    {"TAN", 1, [](double x) { return std::tan(x); }},
                {"ASIN", 1, [](double x) { return std::asin(x); }},  {"ACOS", 1, [](double x) { return std::acos(x); }},
                {"ATAN", 1, [](double x) { return std::atan(x); }},  {"SINH", 1, [](double x) { return std::sinh(x); }},
                {"COSH", 1, [](double x) { return std::cosh(x); }},  {"TANH", 1, [](double x) { return std::tanh(x); }},
                {"INT", 1, [](double x) { return std::trunc(x); }},  {"AINT", 1, [](double x) { return std::trunc(x); }},
                {"NINT", 1, [](double x) { return std::round(x); }}, {"ANINT", 1, [](double x) { return std::round(x); }}};
    for (const auto& o : ones)
      if (name == o.name) {
        if (n != 1) return fail(name + " takes one argument");
        const double v = o.f(a[0]);
        // Catches arguments outside a function's domain, such as SQRT(-1) or LOG(0), and results
        // that overflow, such as EXP(1000).
        if (!std::isfinite(v)) return fail(name + " of " + std::string(stripped(fmtg(a[0], 16, 7))) + " has no value");
        return v;
      }
    if (name == "ATAN2" || name == "MIN" || name == "MAX" || name == "MOD" || name == "SIGN") {
      if (n != 2) return fail(name + " takes two arguments");
      if (name == "ATAN2") return std::atan2(a[0], a[1]);
      if (name == "MIN") return std::min(a[0], a[1]);
      if (name == "MAX") return std::max(a[0], a[1]);
      // The size of the first with the sign of the second: SIGN(3,-2) is -3.
      if (name == "SIGN") return std::copysign(std::fabs(a[0]), a[1]);
      if (a[1] == 0.0) return fail("MOD by zero");
      // The result has the sign of the first argument: MOD(-7,3) is -1.
      return std::fmod(a[0], a[1]);
    }
    return fail("no function " + name);
  }

  std::string_view t_;
  // The place reading has reached in t_; the methods only move it forward and never go back to try
  // another reading.
  std::size_t at_ = 0;
  const Lsdyparams& params_;
  hxint line_;
  std::string why_;
};

}  // namespace

// For "-&thk" gives name "thk" and negated true. The name is set only when the result is true, and
// is a view into t, its case unchanged, as find folds it.
bool lsdyparamref(std::string_view t, std::string_view& name, bool& negated) {
  t = stripped(t);
  negated = t.size() > 1 && t[0] == '-' && t[1] == '&';
  if (negated) t.remove_prefix(1);
  if (t.size() < 2 || t[0] != '&') return false;
  name = t.substr(1);
  return true;
}

const Lsdyparams::Param* Lsdyparams::find(std::string_view name, hxint line) const {
  const auto it = params_.find(upper(stripped(name)));
  return it == params_.end() || it->second.line >= line ? nullptr : &it->second;
}

// Adds one parameter, its type the first character of field and its name the rest: "R  thk" is a
// real named thk. False means that the error has been reported; blank pairs and names given again
// return true, so reading goes on.
bool Lsdyparams::define(std::string_view field, std::string_view value, hxint line, const Rdlines& lines,
                        bool expression) {
  auto bad = [&](const std::string& why) {
    putmsgtext(" error - " + why + " at line " + lines.text(line) + " of the LS-DYNA file");
    inputerr(1);
    return false;
  };
  field = stripped(field);
  if (field.empty()) return true;  // a pair of blank fields defines nothing
  const char type = upper(field.substr(0, 1))[0];
  const std::string_view name = stripped(field.substr(1));
  if ((type != 'R' && type != 'I' && type != 'C') || (expression && type == 'C'))
    return bad("the LS-DYNA parameter " + std::string(field) + " is of no type " +
               (expression ? "R or I" : "R, I or C") + " (its first character)");
  if (name.empty() || name.size() > 8 || name.find(' ') != std::string_view::npos)
    return bad("the LS-DYNA parameter " + std::string(field) + " has no name of 1 to 8 characters");
  Param p;
  p.type = type;
  p.line = line;
  p.text = std::string(stripped(value));
  if (expression) {
    std::string why;
    // The parameter is not stored yet, so an expression cannot use the value it is about to
    // define.
    const std::optional<double> v = Expr(p.text, *this, line).value(why);
    if (!v) return bad("the expression of LS-DYNA parameter " + std::string(name) + " has no value: " + why);
    if (type == 'I' && !(std::fabs(*v) < 9.0e18)) return bad("the integer parameter " + std::string(name) + " is too large");
    p.real = *v;
    p.integer = static_cast<hxint>(std::trunc(*v));
  } else if (type == 'R') {
    // The empty test refuses a blank value whatever cardreal makes of it. A type C parameter has
    // no such check: only its text is kept.
    if (!cardreal(p.text, p.real) || p.text.empty())
      return bad("the value of LS-DYNA parameter " + std::string(name) + " is no real number");
  } else if (type == 'I') {
    if (!cardint(p.text, p.integer) || p.text.empty())
      return bad("the value of LS-DYNA parameter " + std::string(name) + " is no integer");
    p.real = static_cast<double>(p.integer);
  }
  const std::string key = upper(name);
  // Looked up only after the value has been read, so a repeated name with a malformed value is
  // still an error, not just a warning.
  if (const auto it = params_.find(key); it != params_.end()) {
    // LS-DYNA keeps the first definition of a name (its default
    // duplication rule), and says so.
    putmsgtext(" warning - LS-DYNA parameter " + std::string(name) + " given again at line " + lines.text(line) +
               ": its value of line " + lines.text(it->second.line) + " kept");
    return true;
  }
  params_.emplace(key, std::move(p));
  return true;
}

// Splits a card into its pairs and hands each to define, stopping at the first that fails; pairs
// before it stay defined.
bool Lsdyparams::card(std::string_view text, hxint line, const Rdlines& lines, bool expression) {
  const std::size_t comma = text.find(',');
  if (expression) {
    // PRMR in columns 1-10, the expression after it; a free card's first
    // value is PRMR, the rest its expression (whose functions take commas).
    if (comma != std::string_view::npos && comma < 10)
      return define(text.substr(0, comma), text.substr(comma + 1), line, lines, true);
    // The length test matters because substr throws when it starts past the end of the text.
    return define(cardcols(text, 1, 10), text.size() > 10 ? text.substr(10) : std::string_view(), line, lines, true);
  }
  if (comma != std::string_view::npos) {
    // Free format: PRMR and VAL by turns, apart by commas.
    std::string_view rest = text;
    for (;;) {
      const std::size_t a = rest.find(',');
      const std::string_view f = rest.substr(0, a);
      // A name without a value: "RA,1,IB" defines RA and then fails on IB for its blank value. A
      // trailing comma, as in "RA,1,", leaves an empty field, which defines nothing.
      if (a == std::string_view::npos) return define(f, {}, line, lines, false);
      rest.remove_prefix(a + 1);
      const std::size_t b = rest.find(',');
      if (!define(f, rest.substr(0, b), line, lines, false)) return false;
      if (b == std::string_view::npos) return true;
      rest.remove_prefix(b + 1);
    }
  }
  // Up to four pairs of twenty columns: for k = 1 the name is in columns 21-30 and the value in
  // 31-40.
  for (std::size_t k = 0; k < 4; ++k) {
    std::string_view value = cardcols(text, 11 + 20 * k, 10);
    // A value that runs on past its ten columns (its last and the next not
    // blank) to the end of the card, nothing after it, is the whole of it:
    // a number cut there is no value the card can mean.
    const std::string_view after = text.size() > 20 + 20 * k ? text.substr(20 + 20 * k) : std::string_view();
    // For k = 0 and "1234567.8901" from column 11, value is "1234567.89" and after is "01", so the
    // whole twelve characters are taken. The text must come without its padding, as a blank
    // anywhere in after stops this.
    const bool runs = value.size() == 10 && value.back() != ' ' && !after.empty() && after[0] != ' ' &&
                      after.find(' ') == std::string_view::npos;
    if (runs) value = text.substr(10 + 20 * k);
    if (!define(cardcols(text, 1 + 20 * k, 10), value, line, lines, false)) return false;
    // The columns of the later pairs were part of this value and must not be read again as names.
    if (runs) break;
  }
  return true;
}

}  // namespace hx
