// The names of the named sets as the user gives them. The set store keeps
// 8 characters of a name: a longer name is held as its first 8, or, where
// those are another name's (a shorter one given, or the first 8 of another
// longer one), as a name of its own made of them and a number, said once,
// so that two names never become one set; every reading of the name finds
// the same set again. The decks whose set names may be longer write the
// name as given (setfullname).
#pragma once

#include <string>
#include <string_view>

namespace hx {

// The 8 characters (blank-filled) that the set name text, as given, is
// held as; a name of 8 characters or fewer is itself.
std::string heldsetname(std::string_view text);

// The name as given that the held name (8 characters, trailing blanks
// aside) stands for; the held name itself, its trailing blanks dropped,
// where it stands for no longer one.
std::string setfullname(std::string_view held);

// The per-run reset: no name held (registered by the layer's hooks).
void setnamesreset();

}  // namespace hx
