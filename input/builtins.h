// Built-in data arrays and function words of the command language: read-only
// names whose values come from the state of the run at the moment of the
// lookup (the part's index lists, the last spline, the 2D curve
// intersections, the next free numbers, the results of the geometric
// functions, mesh-quality statistics, pi).
//
// The values that higher layers keep (the surface count, the part's index
// lists, the last spline, the picture's box ...) are given by those layers,
// which register them at start-up (their hooks.cpp); a word no layer has
// given reads 0, an array no layer has given is not available.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"

namespace hx {

// The code 1..11 of a built-in data array name, 0 for any other name.
hxint builtinarrcode(const char* name16);
// Number of indices of a built-in data array.
hxint builtinarrrank(hxint code);
// One element of a built-in data array: status 0, 1 illegal indices, 2 the
// array is not available now.
void builtinarrget(hxint code, const hxint* indices, double& real, hxint& status);
// The value of a built-in function word; false when the name is none (the
// part's maximum reduced indices are words only while a part is defined).
bool builtinword(const char* name16, double& real, hxint& integer);
// The command "apainfo": the built-in arrays and words with their values.
void builtinlist();

// The value of an integer or a real built-in word, given by its owner.
void builtinint(std::string_view name, hxint (*value)());
void builtinreal(std::string_view name, double (*value)());
// The element getter of the built-in data arrays first..last (codes of
// builtinarrcode), given by their owner; status as builtinarrget.
using Builtinarr = void (*)(hxint code, const hxint* indices, double& real, hxint& status);
void builtinarrays(hxint first, hxint last, Builtinarr get);
// The sections of "apainfo" before the words, in this order, printed by
// their owners: the part's index lists (only while a part is defined), the
// last spline, the 2D curve intersections.
enum class Apasection { part = 0, spline = 1, intersections = 2 };
void builtinsection(Apasection section, void (*print)());
// The lines of "apainfo" that the sections print: a description (60
// columns), a named integer, named values in D form on a line of length
// columns.
void apadescription(std::string_view text);
// The label of a named line ("     name    =").
std::string apalabel(std::string_view name);
void apaint(std::string_view name, hxint v);
void apadline(std::string_view name, const double* v, int n, int length);

}  // namespace hx
