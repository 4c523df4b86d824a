// Picking and selection, first form: see picking.h.
#include "gui/picking.h"

namespace hx {

bool clickpoint(std::string_view, double&, double&) { return false; }
void picklabelnew() {}
void drawoutlines(double, double, double, double) {}

}  // namespace hx
