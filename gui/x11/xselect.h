// The X selections (CLIPBOARD 13, PRIMARY 14, SECONDARY 20): the program
// offers text by owning a selection for its cut window and pastes by asking
// the owner to deliver into the property HX_TEXT_GRAB of its paste window;
// other clients' requests are answered as the inter-client conventions
// describe (gui/x11/seltext holds the text and the answers).
#pragma once

#include "core/types.h"

namespace hx {

// The selection codes.
namespace selcode {
inline constexpr hxint clipboard = 13, primary = 14, secondary = 20;
}  // namespace selcode

void xcutwin(hxint n);
void xpastewin(hxint n);
// Takes selection code for the cut window: 1 when the server confirms it.
hxint xselown(hxint code);
void xselput(const char* text, hxint len);
void xseladd(const char* text, hxint len);
void xselrequest(hxint code);
// The next line of the text (see seltextline).
hxint xselgetline(char* buf, hxint& len);
// The owner window number of selection code (0 for none).
hxint xselowner(hxint code);

// The per-run reset (registered at start-up by gui/hooks).
void xselectreset();

}  // namespace hx
