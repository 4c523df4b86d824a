// The MARC material command "marcmats" (matmarc, analysis/materials/matcmds.h):
// one material of one class and one type, its options read by one option
// engine over tables of keyword rows (analysis/marc/marcopts), its lists
// gathered by the command and appended to work array abaqmat (which holds
// the ABAQUS and the MARC tables) and the "timetemp" set words to work
// array shmatang, which then ends in -1.0 again, when the command ends.
#pragma once

#include <span>
#include <vector>

#include "core/types.h"

namespace hx {

// What a keyword row does.
enum class Marcact : unsigned char {
  value,     // one real under the prompt into the word
  integer,   // the integer of one real under the prompt, as a real, into the word
  choice,    // the constant into the word
  list,      // single values (item name in prompt) to ";": count word, reference word ref
  pairs,     // a list of pairs (items prompt, item2)
  triples,   // a list of triples (items prompt, item2, item3)
  sub,       // the sub-option reader sub, then the caller's loop goes on
  setpick,   // "faildata": chooses the set at word ref, its bit in value added to word
  propsets,  // "timetemp": property sets, count word, reference word ref (in shmatang)
};

struct Marcreader;

// One keyword of a reader. A row with a condition (when > 0) is a keyword
// only while record word when holds whenvalue; a row with after > 0 stores
// aftervalue there once its read succeeded; a row inset counts its word
// from the first word of the "faildata" set chosen. A row whose word is
// shared with another block (clash > 0) warns when record word clash
// holds clashvalue, the kind code of the other user.
struct Marcrow {
  const char* key;
  Marcact act;
  const char* prompt = nullptr;
  hxint word = 0;
  double value = 0.0;
  hxint ref = 0;
  const char* item2 = nullptr;
  const char* item3 = nullptr;
  const Marcreader* sub = nullptr;
  hxint when = 0;
  double whenvalue = 0.0;
  hxint after = 0;
  double aftervalue = 0.0;
  bool inset = false;
  hxint clash = 0;
  double clashvalue = 0.0;
};

// A record word and the value a reader gives it on entry.
struct Marcstart {
  hxint word;
  double value;
};

// A type reader (type > 0: header words 1 and 2 := type and the material
// number on entry) or a sub-option reader (its kind code first among its
// entry words). A reader with a kind word shares that block of words with
// the other readers of the same kind word.
struct Marcreader {
  const char* name;
  hxint type;
  std::span<const Marcstart> start;
  std::span<const Marcrow> rows;
  hxint kindword = 0;
};

// A class word and its type words, in the order they are tried.
struct Marctype {
  const char* word;
  hxint code;
  const Marcreader* reader;
};
struct Marcclass {
  const char* word;
  std::span<const Marctype> types;
};
// Every class of the command (analysis/marc/marcopts).
std::span<const Marcclass> marcclasses();
// Every reader with a kind word (the sharers of the blocks).
std::span<const Marcreader* const> marcsharers();

// The command's own areas: the lists of the table area (appended to
// abaqmat) and the words of the set area (appended to shmatang), with the
// lengths of both arrays before the command. A list or a set goes to its
// array as soon as it is complete, at the place the end of the command
// would give it, so that an input error that ends the run loses none.
struct Marcarea {
  hxint m = 0;
  hxint base101 = 0;
  hxint base69 = 0;
  std::vector<double> table;
  std::vector<double> sets;
  hxint tablesent = 0;  // words of each area already appended
  hxint setssent = 0;
};

// A list of count entries of per values each, read completely, into the
// table area: record word countword := count, record word refword := the
// words before it in abaqmat once the command ends; the used count
// grows by per * count.
void martable(Marcarea& area, hxint countword, hxint refword, hxint per, std::span<const double> values);

// The area's words not yet appended to their arrays appended (shmatang
// then ends in -1.0 after the set words).
void marcflush(Marcarea& area);

// The option loop of a reader for material area.m (the entry words
// written first).
void marcrun(const Marcreader& reader, Marcarea& area);

// The command after its word.
void marcmats();

}  // namespace hx
