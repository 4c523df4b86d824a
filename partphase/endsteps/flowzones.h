// The region records of the flow codes ("reg", "por": part list 33;
// "setsor", "inizone": list 34), passed to the 4-node face file for the
// flow writers: each record's values, its code (-30 a region type, -31 a
// porosity, -32 a source, -33 an initial zone) and its region in full
// indices; a porosity of type VC as four records, the volume porosity and
// the porosities of the i, j and k faces.
#pragma once

namespace hx {

void porfaces();
void srczones();

}  // namespace hx
