// Package Ada_95.Token.Cursor: the token cursor of the pre-parser and the
// parser, the current token of a walk over one file's token list and the
// moves and looks at it.
//
// Cursor<Owner> is a base of the walk that owns it (Pre_Parse, Rules): the
// owner derives from Cursor<Owner> and supplies, as members the cursor calls
// without a virtual call (make the cursor a friend when they are private):
//   [[noreturn]] void At_End_Of_File();  the reaction to a checked read with
//                                        no token left (the pre-parser:
//                                        NOT_IMPLEMENTED, the parser:
//                                        END_OF_FILE_ERROR, both with no
//                                        token);
//   void Count_Advance();                called by every Advance after its
//                                        check and before it moves (the
//                                        parser's reading budget; empty in the
//                                        pre-parser);
//   [[noreturn]] void Syntax_Error();    Expect's report, at Current.
//
// Looks at Current come in three sorts, named apart:
//   - checked: End_Of_File_Check, Advance, Expect, Expect_And_Advance,
//     Current_Kind: an exhausted list is the owner's At_End_Of_File;
//   - optional: Current_Is, Look_Ahead_For: an exhausted list means the token
//     is absent;
//   - direct: Direct_Kind, the inspections that do not foresee an exhausted
//     list. A cut-off file is an editor's usual state, so a direct read
//     finding no token reports what a checked read does there instead of
//     failing.
// Line, comment and file tokens are never current: every move steps over
// them (Next_Lexical).
#pragma once

#include "tokens/ada_95-token.hpp"

namespace Ada_95::Token {

template <class Owner>
class Cursor {
 public:
  // The current token; null: none left.
  Lexical_Object* Current = nullptr;

  // The owner's At_End_Of_File when no token is left.
  void End_Of_File_Check() {
    if (Current == nullptr) {
      Self().At_End_Of_File();
    }
  }
  // The end-of-file check, the owner's Count_Advance, then Current := the
  // next lexical token, or null at the end.
  void Advance() {
    End_Of_File_Check();
    Self().Count_Advance();
    Current = Next_Lexical(Current);
  }
  // The end-of-file check, then the owner's Syntax_Error unless Current is
  // of Kind. Does not move.
  void Expect(Lexeme_Kind Kind) {
    if (Current_Kind() != Kind) {
      Self().Syntax_Error();
    }
  }
  // Expect (Kind), then Advance.
  void Expect_And_Advance(Lexeme_Kind Kind) {
    Expect(Kind);
    Advance();
  }

  // Current is a token of Kind (False when none is left). Reports nothing.
  bool Current_Is(Lexeme_Kind Kind) const { return Current != nullptr && Current->Kind == Kind; }
  // The kind of Current, under the end-of-file check.
  Lexeme_Kind Current_Kind() {
    End_Of_File_Check();
    return Current->Kind;
  }
  // The kind of Current where a walk does not foresee an exhausted list: a
  // cut-off file is reported as the checked read reports it.
  Lexeme_Kind Direct_Kind() { return Current_Kind(); }

  // Looks one token ahead for Kind: True leaves Current on that token (not
  // consumed); False puts Current back. Advances under the end-of-file check.
  bool Look_Ahead_For(Lexeme_Kind Kind) {
    Lexical_Object* const Saved = Current;
    Advance();
    if (Current_Is(Kind)) {
      return true;
    }
    Current = Saved;
    return false;
  }

  // Puts Current back, on every way out of its scope (an error included), to
  // where it was when the keeper was made.
  class Position_Keeper {
   public:
    explicit Position_Keeper(Cursor& C) : C_(C), Saved_(C.Current) {}
    ~Position_Keeper() { C_.Current = Saved_; }
    Position_Keeper(const Position_Keeper&) = delete;
    Position_Keeper& operator=(const Position_Keeper&) = delete;

   private:
    Cursor& C_;
    Lexical_Object* const Saved_;
  };

 protected:
  Cursor() = default;
  // Current := First (null: an empty walk).
  explicit Cursor(Lexical_Object* First) : Current(First) {}
  ~Cursor() = default;
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

 private:
  Owner& Self() { return static_cast<Owner&>(*this); }
};

}  // namespace Ada_95::Token
