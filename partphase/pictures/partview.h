// The view words of the part phase and the part display list: the axis
// scale factors ("scal"/"scale", "xscl"/"xscale", "yscl"/"yscale",
// "zscl"/"zscale"), the rotations ("rx", "ry", "rz"), the translations
// ("u"/"ytrans", "d", "l", "r"/"xtrans"), the zooms ("zf", "zb"), the centre
// of rotation ("trans"), "fix", "unfix", the perspective ("angle"), the
// restored view ("rest", "restore"), the fit to what is shown ("center"), the parts shown ("ap", "rp", "dp",
// "dap", "rap", "p") and the lists of parts, materials, surfaces and 3D
// curves shown ("dps", "aps", "rps", "dms", "ams", "rms", "dsds", "asds",
// "rsds", "dcds", "acds", "rcds"); "cdinfo" and "sdinfo" list the 3D curves
// and the surfaces. The physical view changes while it is chosen ("phys",
// "both"), the computational view while it is ("comp", "both"); the axis
// scales change the physical view alone. Refused operands change nothing.
#pragma once

namespace hx {

// Carries out the word when it is one of the above: true, and the redraw
// request of the part loop raised as the word asks; false for any other
// word. phys and comp: the windows the word acts on. With ask the word is
// only looked up: true when it is one of them, nothing read or changed.
bool partviewword(const char* word, bool phys, bool comp, bool ask = false);
// True for the words that change settings only (no picture build before
// them): "fix", "unfix", "cdinfo", "sdinfo".
bool partviewsetting(const char* word);

}  // namespace hx
