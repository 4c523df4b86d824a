// The region queries of the end-of-part steps over the recorded part
// commands: which records apply to a box of full indices (deletion,
// per-region settings, shell orientation, shell surfaces, region pairs, face
// surfaces) and the room some steps will need. Each query rewinds the list
// it reads and leaves the last record it took in the record buffer.
//
// "Containing" means that the record's region, converted to full indices,
// holds the box: record i1 <= box i1 and box i2 <= record i2, likewise in j
// and k. A record whose region lies on a null partition contains nothing.
#pragma once

#include "core/types.h"

namespace hx {

// 1 when a recorded delete region (list 4) contains the box, else 0.
hxint indeleted(const hxint box[6]);
// The per-region settings (list 7) of the records that contain the box, in
// list order, the last of each sub-type winning: 1 the material (word 8), 2
// the thickness (word 10), 6 the shell offset (word 12), 7 the point value
// (word 13). Outputs no record sets keep the caller's values.
void regsettings(const hxint box[6], hxint& material, double& thickness, double& offset,
                 double& pointval);
// 1 when, among the list-7 records containing the box, a material record
// (sub-type 1) of material 2 comes before any record of another sub-type.
hxint inbcregion(const hxint box[6]);
// The last shell-normal orientation record (list 15) that contains the box:
// found 1, the sign of its orientation mode (1 "+", -1 "-", 2 "flip", 0
// "off") and its reference point; found and sign 0 and the point as the
// caller left it when none does.
void shellorient(const hxint box[6], hxint& found, hxint& sign, double point[3]);
// Word 28 of the first "ssf" record (list 19) containing the box whose
// surface type (word 7) is 10, 21, 61 or 62; 0 when none.
hxint ssfkind(const hxint box[6]);
// 1 when the region lies inside one of the two regions of an entry of the
// region-pair table (work array 236), else 0.
hxint regpaircover(const hxint region[6]);
// Word 28 of the last list-8 record whose region, as recorded, is a face in
// the plane of the given face (same reduced indices) holding it; -1 when none.
hxint facesurfnum(const hxint face[6]);
// Work-space words that the face surfaces of the part (list 25) will need.
hxint facesurfsize();
// The 8-word entries of work arrays 116 and 117 that the point masses will
// need (lists 26 and 35); parts is the number of parts built before this one.
// A numbered position beyond what the table may hold asks for no entries.
void pmsizes(hxint parts, hxint& entries116, hxint& entries117);

}  // namespace hx
