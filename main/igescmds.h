// The IGES commands of every phase: reading IGES files into the IGES tables
// and the binary cache of processed entities ("igesfile", "saveiges",
// "useiges"), their conversion into surface and 3D curve definitions
// ("nurbsd", "igessd", "igespd", "igescd", "iges"), the display of the
// geometry of IGES levels and groups ("dlv", "dgrp", "alv", "agrp", "rlv",
// "rgrp", "dlvs", "dgrps"), the options of the IGES reader and builders
// ("proe", "catia", "igesfx", "unigraf", "trimdc", "ltrim", "trimming",
// "igeslbls", and "mazt" for the 2D curves), IGES output ("wiges") and the
// listing of one entity ("ligent").
#pragma once

#include <string>

#include "main/gcmd.h"

namespace hx {

// The IGES settings kept here: the shared file name fields (257
// characters), the transformation read for a conversion, the fix flag
// (the labels flag is the IGES tables' labelson).
struct Igesstate {
  std::string filename;  // the last IGES file name read
  std::string binname;   // the last cache file name read
  // The transformation of a conversion (igesxform): the matrix by rows in
  // words 1-9, the translation in 10-12.
  double xform[20] = {};
};
inline Igesstate igesstate;
void igesstatereset();

Gtable igestable();

}  // namespace hx
