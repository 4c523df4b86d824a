// The interpreter of the 3D curve commands: the commands of every phase hand
// it every word that none of their keywords take, and the IGES loading
// commands and the surface constructors call it with "igescd" and
// "igcs"/"igcsa" to make curves without prompts. "curd" starts a numbered
// curve; each segment keyword ("lp3", "arc3", "csp3", "se", ...) reads its
// operands, builds a point list, reads an optional transformation and joins
// the points to the current curve (geometry/curves/curves3d).
#pragma once

#include <span>
#include <vector>

#include "core/textfmt.h"
#include "core/types.h"
#include "geometry/curves/curves3d.h"
#include "input/cmdwords.h"

namespace hx {

// The command words of the 3D curves ("se", "sdedge", "rmseg", "igc", ...),
// after which the merge and part loops draw the picture again.
bool iscrv3dword(Wordview word);

// The caller's transformation record: a point p becomes t + M p (M by rows).
// The common end of the point-list keywords and "igc" leave the
// transformation they read here; "igcs" and "igcsa" use it as it stands.
struct Crvxform {
  double t[3] = {0.0, 0.0, 0.0};
  double m[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
};

// Errors of the curve command that set the error flag.
inline constexpr hxint crverrrefused = 3;

// Offers a word to the 3D curve commands: taken for one of their keywords
// (also when its operands fail), no for any other word, which reads
// nothing. number: the curve number of "igescd", the IGES sequence number
// of "igcs"/"igcsa"; copy: the curve "cpcds" copies; curveflag is handed to
// the IGES curve evaluation. err is 0, 3 after the errors that refuse a
// segment, otherwise the status of a service that failed. An end of the
// input at any prompt returns at once with nothing stored.
Handled crv3dcmd(Wordview word, hxint number, hxint copy, Crvxform& rec, hxint curveflag,
                 hxint& err);

// The common end of the point-list keywords: the transformation read into
// rec (unless readxf is false: "cpcds" moves by the caller's rec as it
// stands) and applied, the single-point rule, and the
// points (x, y, z interleaved) joined to the current curve as a segment of
// the command. False when the input ended at the transformation.
bool crvcommonend(std::vector<double>& pts, Crvxform& rec, bool readxf, hxint splinedef = -1);

// The current curve, or 0 after " error - no curve initialized (use CURD)"
// and the input-error report.
hxint crvneedcurrent();

// A point list read as "lp3" reads it: (x, y, z) triples until the look at
// the next token finds ";", then the terminator " ; :". False when the input
// ended or the terminator was wrong (reported).
bool readptlist(std::vector<double>& pts);
// The terminator of a list: true for ";", else (after the message and the
// input-error report) false; false too when the input ended.
bool readlistterm();

}  // namespace hx
