// The outcome of the operand readers and of the command interpreters that
// are offered a word. Services whose numbers mean more than this (the list
// readers' codes, I/O status numbers, the file-name reader's "too long")
// keep their numbers.
#pragma once

namespace hx {

enum class [[nodiscard]] Status : unsigned char {
  ok,       // read; for an interpreter: the word was its command (also when
            // the command then failed with its message)
  failed,   // the command is abandoned: an escape, or an error reported already
  notmine,  // an interpreter: the word is none of its commands
};

}  // namespace hx
