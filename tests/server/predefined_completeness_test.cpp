// predefined/ against the reference manual's package texts (the installed
// text edition): each unit's visible part declares the names that the
// manual's package declares, as many times (overloads), each subprogram with
// the manual's parameter names in order, and no other name. Paragraphs new in
// Ada 2005 ("N.M/2") are left out of the manual's text. The differences that
// are meant are listed with their reasons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Folder holds the predefined units under test, rooted at the build's ADA95_SOURCE_DIR.
// Our_Declarations_Of reads each row's File from here, and an instance's generic from here too.
const std::string Folder = ADA95_SOURCE_DIR "/predefined";
// The test skips when this does not exist. Manual_Text_Of reads every entry in it whose file name
// begins with "rm-".
const std::string Manual = "/usr/share/doc/ada-reference-manual-2005/arm2005.txt";

// Ada names ignore letter case, so every comparison in this file goes through this copy. The cast
// to unsigned char keeps bytes above 127 from reaching tolower as negative values.
std::string Lower(std::string Text) {
  for (char& C : Text) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return Text;
}

// Reads the whole file in binary mode, so carriage returns stay in the text and Manual_Text_Of
// strips them per line. A file that cannot be opened yields an empty string.
std::string Read(const std::string& File) {
  std::ifstream Source(File, std::ios::binary);
  return {std::istreambuf_iterator<char>(Source), std::istreambuf_iterator<char>()};
}

// The words and delimiters of an Ada text without its comments; string
// literals are kept whole (an operator symbol is a name), character literals
// and numbers are kept as they are.
std::vector<std::string> Tokens_Of(const std::string& Text) {
  // Tokens come out in source order; Declarations_Of reads them with one token of lookahead and
  // more.
  std::vector<std::string> Tokens;
  std::size_t I = 0;
  while (I < Text.size()) {
    const char C = Text[I];
    // A "--" comment runs to the end of the line. The newline itself is left for the whitespace
    // branch.
    if (C == '-' && I + 1 < Text.size() && Text[I + 1] == '-') {
      while (I < Text.size() && Text[I] != '\n') ++I;
    } else if (std::isspace(static_cast<unsigned char>(C))) {
      // Whitespace only separates tokens and is never kept.
      ++I;
    } else if (std::isalnum(static_cast<unsigned char>(C)) || C == '_') {
      // Identifiers, reserved words and numbers are all runs of letters, digits and underscores.
      // So "3.14" gives "3", ".", "14", and "16#FF#" gives "16", "#", "FF", "#".
      std::size_t J = I;
      while (J < Text.size() && (std::isalnum(static_cast<unsigned char>(Text[J])) || Text[J] == '_')) ++J;
      Tokens.push_back(Text.substr(I, J - I));
      I = J;
    } else if (C == '"') {
      // A string literal or operator symbol runs to the next quote, so "-" stays one token and
      // Is_Name accepts it. An unclosed literal runs to the end of the text.
      std::size_t J = Text.find('"', I + 1);
      if (J == std::string::npos) J = Text.size() - 1;
      Tokens.push_back(Text.substr(I, J - I + 1));
      I = J + 1;
    } else if (C == '\'' && I + 2 < Text.size() && Text[I + 2] == '\'' &&
               (Tokens.empty() || !std::isalnum(static_cast<unsigned char>(Tokens.back().back())))) {
      // Taken as a character literal only when the previous token does not end in a letter or
      // digit. In T'('x') the tick after "T" stays a lone "'", since "T" ends in a letter, while
      // 'x' after "(" is kept whole.
      Tokens.push_back(Text.substr(I, 3));
      I += 3;
    } else if (C == '=' && I + 1 < Text.size() && Text[I + 1] == '>') {
      // "=>" and ":=" are joined so that the lone ":" that Declarations_Of looks for before a
      // declaration's type is never part of them.
      Tokens.push_back("=>");
      I += 2;
    } else if (C == ':' && I + 1 < Text.size() && Text[I + 1] == '=') {
      Tokens.push_back(":=");
      I += 2;
    } else {
      // Every other character is its own token, including each half of "..", "<=", "/=" and "**".
      Tokens.push_back(std::string(1, C));
      ++I;
    }
  }
  return Tokens;
}

// True for identifiers, reserved words and operator symbols. A number starts with a digit and a
// character literal with a tick, so neither counts.
bool Is_Name(const std::string& Token) {
  return !Token.empty() && (std::isalpha(static_cast<unsigned char>(Token[0])) || Token[0] == '"');
}

// The declarations of a package's visible part (generic formals and nested
// packages included, their private parts left out): each name in lower
// case, with "(a,b,...)" after a subprogram's name for its parameter names.
std::multiset<std::string> Declarations_Of(const std::vector<std::string>& Tokens) {
  // Each entry is lower case and prefixed by the open nested packages. A subprogram gets its
  // parameter names, as "to_string(item,substitute)", and a renaming or instantiating library unit
  // gets one "=" entry.
  std::multiset<std::string> Found;
  // Stays 0 before the library unit's own "package X is" and is 1 inside it. Each nested package
  // adds one, and each "end" other than "end record" subtracts one.
  int Packages = 0;        // open package declarations
  // Holds one entry per open package above the base "". The library unit pushes "", so its names
  // carry no prefix. A package nested in it pushes "ascii.", so its names read as "ascii.nul".
  std::vector<std::string> Prefixes{""};  // "outer.inner." of the open nested packages
  // Stays 0 while not skipping. Otherwise it holds the package depth whose "end" closes the
  // private part being skipped, so nested packages inside that part do not end the skip early.
  int Skipped_From = 0;    // a private part being skipped: the depth it ends at
  // Only a token at the start of a declaration is examined. The flag is set after ";", "generic",
  // "private" and a package's "is", and cleared after every other token.
  bool Statement_Start = true;
  for (std::size_t I = 0; I < Tokens.size(); ++I) {
    const std::string Word = Lower(Tokens[I]);
    const auto Next = [&](std::size_t K) { return I + K < Tokens.size() ? Lower(Tokens[I + K]) : std::string(); };
    const bool At_Start = Statement_Start;
    Statement_Start = false;
    // "end record" is passed over. Any other "end" is taken to close the innermost open package.
    if (Word == "end") {
      if (Next(1) == "record") {
        I += 1;
        continue;
      }
      // Leaving the package whose private part was being skipped ends the skip.
      if (Skipped_From == Packages) Skipped_From = 0;
      --Packages;
      // The base "" is never popped, even on an unbalanced "end".
      if (Prefixes.size() > 1) Prefixes.pop_back();
      while (I < Tokens.size() && Tokens[I] != ";") ++I;
      // The skip above stops on the ";" of "end X;", and the next token begins a declaration.
      Statement_Start = true;
      continue;
    }
    // At_Start separates a private part from "is private" in a type's definition. That "private"
    // follows "is", which clears Statement_Start.
    if (Word == "private" && At_Start) {
      // The library unit's private part ends its visible part, so nothing after it is read.
      if (Packages <= 1) break;
      // Only the outermost private part being skipped is remembered. Its end depth covers any
      // private parts nested inside it.
      if (Skipped_From == 0) Skipped_From = Packages;
      Statement_Start = true;
      continue;
    }
    if (Word == ";" || Word == "is" || Word == "generic") {
      // ";" and "generic" begin a new declaration, but "is" does not. The words of a definition
      // after "type T is", such as "new", "range" or "record", are therefore not taken as
      // declarations.
      Statement_Start = Word != "is";
      // The inner loop stops on "end" while Next(1) is "record". "I += 1" then lands on "record",
      // and the declaration's ";" restores Statement_Start.
      if (Word == "is" && Next(1) == "record") {
        // a record's components are no declarations of the package
        while (I < Tokens.size() && !(Lower(Tokens[I]) == "end" && Next(1) == "record")) {
          ++I;
        }
        I += 1;
        Statement_Start = false;
      }
      continue;
    }
    // Inside a skipped private part, only nested package declarations are counted. This keeps
    // their "end" from closing the package that holds the private part. "is new" is excluded
    // because an instantiation has no "end".
    if (Skipped_From != 0) {
      if (Word == "package" && Next(2) == "is" && Next(3) != "new") {
        ++Packages;
        Prefixes.push_back(Prefixes.back());
      }
      continue;
    }
    // Tokens that do not start a declaration (types, defaults, "return T") are passed over until
    // the next ";".
    if (!At_Start) continue;
    // Before the library unit opens, a "with" is a context clause and is skipped to its ";".
    if (Word == "with" && Packages == 0) {  // a context clause
      while (I < Tokens.size() && Tokens[I] != ";") ++I;
      Statement_Start = true;
      continue;
    }
    if (Word == "with") {  // a formal subprogram or package
      // Inside a package, "with" begins a generic formal subprogram or package. Only the word
      // itself is consumed here.
      continue;
    }
    if (Word == "pragma" || Word == "use" || Word == "for") {
      while (I < Tokens.size() && Tokens[I] != ";") ++I;
      Statement_Start = true;
      continue;
    }
    // A library-level unit is scanned to its first ";" for "renames" or "is new". For example,
    // "generic package Sequential_IO renames Ada.Sequential_IO;" becomes the single entry
    // "=generic package sequential_io renames ada.sequential_io".
    if (Packages == 0 && (Word == "package" || Word == "procedure" || Word == "function")) {
      // A library unit that renames or instantiates another: the whole
      // declaration is its one entry, "=generic package a.b renames c.d".
      std::size_t End = I;
      bool Other_Unit = false;
      while (End < Tokens.size() && Tokens[End] != ";") {
        const std::string T = Lower(Tokens[End]);
        if (T == "renames" || (T == "is" && End + 1 < Tokens.size() && Lower(Tokens[End + 1]) == "new")) {
          Other_Unit = true;
        }
        ++End;
      }
      if (Other_Unit) {
        std::string Entry = "=";
        if (I > 0 && Lower(Tokens[I - 1]) == "generic") Entry += "generic ";
        for (std::size_t K = I; K < End; ++K) {
          // A space goes only between two adjacent names. An instantiation therefore reads
          // "=package ada.integer_text_io is new ada.text_io.integer_io(integer)", and
          // Our_Declarations_Of cuts the generic's name out of exactly this spelling.
          const bool Words = K > I && Is_Name(Tokens[K - 1]) && Is_Name(Tokens[K]);
          Entry += (Words ? " " : "") + Lower(Tokens[K]);
        }
        Found.insert(Entry);
        I = End;
        Statement_Start = true;
        continue;
      }
    }
    if (Word == "package") {
      // Only the last part of a dotted name is kept, so "package Ada.Strings.Maps is" names
      // "maps".
      std::string Name = Lower(Tokens[I + 1]);
      std::size_t K = I + 2;
      while (K + 1 < Tokens.size() && Tokens[K] == ".") {
        Name = Lower(Tokens[K + 1]);
        K += 2;
      }
      // A nested package's own name is a declaration of the package around it. The library unit's
      // own name is not an entry.
      if (Packages > 0) Found.insert(Prefixes.back() + Name);
      if (K + 1 < Tokens.size() && Lower(Tokens[K]) == "is" && Lower(Tokens[K + 1]) != "new") {
        // The library unit pushes "", so its declarations are unprefixed. A nested package extends
        // the current prefix, so "ascii" inside Standard becomes "ascii.".
        Prefixes.push_back(Packages > 0 ? Prefixes.back() + Name + "." : "");
        ++Packages;
        I = K;
        Statement_Start = true;
        continue;
      }
      // A nested instantiation or renaming records only its name. Reading resumes at the token
      // after the name, which starts no declaration.
      I = K - 1;
      continue;
    }
    if (Word == "procedure" || Word == "function") {
      // "procedure" or "function" must be followed by a name. Anything else is passed over.
      if (I + 1 >= Tokens.size() || !Is_Name(Tokens[I + 1])) continue;
      std::string Name = Lower(Tokens[I + 1]);
      std::size_t K = I + 2;
      while (K + 1 < Tokens.size() && Tokens[K] == ".") {
        // A library-level generic subprogram keeps its last name part. After its formal types
        // "source" and "target", "function Ada.Unchecked_Conversion (S : Source)" gives
        // "unchecked_conversion(s)".
        Name = Lower(Tokens[K + 1]);
        K += 2;
      }
      // Parameter names are those at depth 1 before each specification's ":", and a ";" at depth 1
      // begins the next specification. "(Item : in Character; Substitute : Character := ' ')"
      // gives "(item,substitute". Names inside deeper parentheses, such as a default's call, are
      // ignored.
      std::string Parameters = "(";
      if (K < Tokens.size() && Tokens[K] == "(") {
        int Depth = 0;
        bool Naming = true;
        for (; K < Tokens.size(); ++K) {
          const std::string& T = Tokens[K];
          if (T == "(") {
            ++Depth;
          } else if (T == ")") {
            if (--Depth == 0) break;
          } else if (Depth == 1 && T == ":") {
            Naming = false;
          } else if (Depth == 1 && T == ";") {
            Naming = true;
          } else if (Depth == 1 && Naming && Is_Name(T)) {
            Parameters += (Parameters.size() > 1 ? "," : "") + Lower(T);
          }
        }
      }
      // A subprogram without parameters gets "()", so it differs from an object of the same name.
      Found.insert(Prefixes.back() + Name + Parameters + ")");
      I = K;
      continue;
    }
    // Only the type's name is recorded, which covers generic formal types such as "type Num is
    // digits <>;". Its definition is passed over.
    if (Word == "type" || Word == "subtype") {
      if (I + 1 < Tokens.size()) Found.insert(Prefixes.back() + Lower(Tokens[I + 1]));
      continue;
    }
    // Objects, numbers, exceptions, renamed objects: names before ":".
    if (Is_Name(Tokens[I])) {
      std::size_t K = I;
      std::vector<std::string> Names;
      while (K < Tokens.size() && Is_Name(Tokens[K])) {
        Names.push_back(Lower(Tokens[K]));
        if (K + 1 < Tokens.size() && Tokens[K + 1] == ",") {
          K += 2;
        } else {
          ++K;
          break;
        }
      }
      if (K < Tokens.size() && Tokens[K] == ":" ) {
        for (const std::string& N : Names) Found.insert(Prefixes.back() + N);
      }
    }
  }
  // The result is a multiset, so an overload with the same parameter names counts once per
  // declaration.
  return Found;
}

// The manual's text of the library unit Unit (its dotted name): the code of
// the paragraphs from the block that holds "package UNIT is" (or the
// generic subprogram's line) to its end, without paragraphs new in Ada 2005
// and without paragraph numbers.
std::string Manual_Text_Of(const std::string& Unit, const std::string& Start) {
  // The lines of the manual's chapters, read once.
  static const std::vector<std::vector<std::string>> Chapters = [] {
    // Built once, on the first call, as a function-local static; each element is one chapter
    // file's lines. The order of directory_iterator is unspecified, so the chapters are searched
    // in whatever order it yields them.
    std::vector<std::vector<std::string>> Read_Chapters;
    for (const auto& Entry : fs::directory_iterator(Manual)) {
      if (Entry.path().filename().string().rfind("rm-", 0) != 0) continue;
      std::istringstream Lines(Read(Entry.path().string()));
      std::vector<std::string> All;
      for (std::string Line; std::getline(Lines, Line);) {
        // Stripping a trailing carriage return lets a blank line of a CRLF file compare as empty,
        // which the block bounds below depend on.
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        All.push_back(Line);
      }
      Read_Chapters.push_back(std::move(All));
    }
    return Read_Chapters;
  }();
  for (const std::vector<std::string>& All : Chapters) {
    for (std::size_t I = 0; I < All.size(); ++I) {
      // The first line that contains Start anywhere opens the unit's block. "package Ada.Text_IO
      // is" does not occur in "package Ada.Text_IO.Editing is", so the two rows stay apart.
      if (All[I].find(Start) == std::string::npos) continue;
      // The whole code block: back to the blank line before it.
      std::size_t First = I;
      while (First > 0 && !All[First - 1].empty()) --First;
      std::string Text;
      bool Dropped = false;
      // A block that declares no package with an end (a generic
      // subprogram, an instantiation, a renaming) ends at the blank line
      // after it.
      const bool Subprogram = Start.size() < 3 || Start.compare(Start.size() - 3, 3, " is") != 0;
      for (std::size_t K = First; K < All.size(); ++K) {
        std::string Line = All[K];
        if (Subprogram && K > I && Line.empty()) return Text;
        // A paragraph number at the line's start: "12", "3.1/2", "4/1".
        std::size_t Digits = 0;
        // Scans a leading paragraph number of digits, dots and slashes. It counts as a number only
        // when a space follows.
        while (Digits < Line.size() && (std::isdigit(static_cast<unsigned char>(Line[Digits])) ||
                                        Line[Digits] == '.' || Line[Digits] == '/')) {
          ++Digits;
        }
        if (Digits > 0 && Digits < Line.size() && Line[Digits] == ' ') {
          const std::string Number = Line.substr(0, Digits);
          // A number with a dot that ends in "/2", like "3.1/2", marks a paragraph inserted by Ada
          // 2005, and it is dropped. "5/2" (changed, not new) and "4/1" are kept. Dropped persists
          // over the following unnumbered lines, so a dropped paragraph's continuation lines go
          // too, until the next number.
          Dropped = Number.find('.') != std::string::npos && Number.size() > 2 &&
                    Number.substr(Number.size() - 2) == "/2";
          // The number becomes as many spaces, so the code's columns stay put.
          Line = std::string(Digits, ' ') + Line.substr(Digits);
        }
        // Deleted paragraphs leave a placeholder sentence, which is not Ada text and must not be
        // tokenized.
        if (!Dropped && Line.find("This paragraph was deleted.") == std::string::npos) Text += Line + "\n";
        // The "end UNIT;" line is kept, so the "end" that closes the library unit reaches
        // Declarations_Of.
        if (Line.find("end " + Unit + ";") != std::string::npos) return Text;
      }
    }
  }
  // Returns an empty string when no chapter holds Start, and the test then fails its ASSERT for
  // this unit.
  return {};
}

// A unit of predefined/ and where the manual prints it. A unit that the
// manual describes as another unit's text with words replaced (the Wide_
// forms) names that unit and the replacements, "From=To,From=To"; an
// instance that the manual gives no text of names its generic.
struct Unit_Row {
  // The file name within Folder.
  const char* File;
  // For a Wide_ form, this is the narrow unit's name, because the manual prints that unit's text
  // and only lists the replacements.
  const char* Unit;        // as the manual spells it in "end UNIT;"
  // Start is matched as a substring. Whether it ends in " is" decides if the text ends at "end
  // UNIT;" or at the block's blank line.
  const char* Start;       // a text of the manual's first line of it
  // Empty by default, and then Replaced leaves the tokens as they are.
  const char* Replacements = "";
};

// Tokens with each word of Replacements replaced (letter case ignored).
std::vector<std::string> Replaced(std::vector<std::string> Tokens, const std::string& Replacements) {
  // Keys are lower case, so letter case in both the table and the tokens is ignored. A repeated
  // From keeps its last To.
  std::map<std::string, std::string> Table;
  std::istringstream Pairs(Replacements);
  // Splits on commas. An empty Replacements string yields no pairs.
  for (std::string Pair; std::getline(Pairs, Pair, ',');) {
    const std::size_t Equal = Pair.find('=');
    Table[Lower(Pair.substr(0, Equal))] = Pair.substr(Equal + 1);
  }
  for (std::string& Token : Tokens) {
    // Only whole tokens are replaced. "Text_IO" in "Ada . Text_IO" changes, but "Bounded_String"
    // is untouched by "String=…", which is why every compound name has its own pair in
    // Wide_String_Replacements.
    if (const auto Found = Table.find(Lower(Token)); Found != Table.end()) Token = Found->second;
  }
  return Tokens;
}

// The declarations of our file: an instance's are those of its generic's
// file, unless the manual's text is itself an instantiation.
std::multiset<std::string> Our_Declarations_Of(const std::string& File, bool Manual_Instantiates) {
  // Our file is read and parsed exactly as the manual's text is, with no replacements.
  const std::multiset<std::string> Own = Declarations_Of(Tokens_Of(Read(Folder + "/" + File)));
  // Only a file whose one entry starts with "=package " can be an instance. A package renaming
  // also starts that way; it has no " is new " and is returned at 522.
  if (Manual_Instantiates || Own.size() != 1 || Own.begin()->rfind("=package ", 0) != 0) return Own;
  const std::string& Instance = *Own.begin();
  const std::size_t New = Instance.find(" is new ");
  if (New == std::string::npos) return Own;
  // The generic's name is taken from after " is new " up to "(", or to the end if there is none.
  // So "…is new ada.numerics.generic_elementary_functions(float)" leads to
  // "ada-numerics-generic_elementary_functions.ads".
  std::string Generic = Instance.substr(New + 8, Instance.find('(', New) - New - 8);
  std::replace(Generic.begin(), Generic.end(), '.', '-');
  // The generic's declarations stand in for the instance's, matching the generic's text that the
  // row's Start selects in the manual.
  return Declarations_Of(Tokens_Of(Read(Folder + "/" + Generic + ".ads")));
}

// What the manual replaces in the narrow string packages' texts to make
// the Wide_ ones (the replacements of names new in Ada 2005 left out).
const char* const Wide_String_Replacements =
    "Space=Wide_Space,Character=Wide_Character,String=Wide_String,Character_Set=Wide_Character_Set,"
    "Character_Mapping=Wide_Character_Mapping,Character_Mapping_Function=Wide_Character_Mapping_Function,"
    "Maps=Wide_Maps,Bounded_String=Bounded_Wide_String,Null_Bounded_String=Null_Bounded_Wide_String,"
    "To_Bounded_String=To_Bounded_Wide_String,To_String=To_Wide_String,Unbounded_String=Unbounded_Wide_String,"
    "Null_Unbounded_String=Null_Unbounded_Wide_String,String_Access=Wide_String_Access,"
    "To_Unbounded_String=To_Unbounded_Wide_String";

// ASSERT stops the whole test at the first row whose Start is not found. The Generic_* instances
// name the generic's "package … is", so Manual_Instantiates is false for them; the Integer_Text_IO
// rows name "is new", so the two instantiation entries are compared directly.
const Unit_Row Units[] = {
    {"standard.ads", "Standard", "package Standard is"},
    {"system.ads", "System", "package System is"},
    {"ada.ads", "Ada", "package Ada is"},
    {"ada-characters.ads", "Ada.Characters", "package Ada.Characters is"},
    {"ada-characters-handling.ads", "Ada.Characters.Handling", "package Ada.Characters.Handling is"},
    {"ada-characters-latin_1.ads", "Ada.Characters.Latin_1", "package Ada.Characters.Latin_1 is"},
    {"ada-strings.ads", "Ada.Strings", "package Ada.Strings is"},
    {"ada-strings-maps.ads", "Ada.Strings.Maps", "package Ada.Strings.Maps is"},
    {"ada-strings-maps-constants.ads", "Ada.Strings.Maps.Constants", "package Ada.Strings.Maps.Constants is"},
    {"ada-strings-fixed.ads", "Ada.Strings.Fixed", "package Ada.Strings.Fixed is"},
    {"ada-strings-bounded.ads", "Ada.Strings.Bounded", "package Ada.Strings.Bounded is"},
    {"ada-strings-unbounded.ads", "Ada.Strings.Unbounded", "package Ada.Strings.Unbounded is"},
    {"ada-strings-wide_maps.ads", "Ada.Strings.Wide_Maps", "package Ada.Strings.Wide_Maps is"},
    {"ada-numerics.ads", "Ada.Numerics", "package Ada.Numerics is"},
    {"ada-numerics-generic_elementary_functions.ads", "Ada.Numerics.Generic_Elementary_Functions",
     "package Ada.Numerics.Generic_Elementary_Functions is"},
    {"ada-numerics-float_random.ads", "Ada.Numerics.Float_Random", "package Ada.Numerics.Float_Random is"},
    {"ada-numerics-discrete_random.ads", "Ada.Numerics.Discrete_Random", "package Ada.Numerics.Discrete_Random is"},
    {"ada-numerics-generic_complex_types.ads", "Ada.Numerics.Generic_Complex_Types",
     "package Ada.Numerics.Generic_Complex_Types is"},
    {"ada-numerics-generic_complex_elementary_functions.ads", "Ada.Numerics.Generic_Complex_Elementary_Functions",
     "package Ada.Numerics.Generic_Complex_Elementary_Functions is"},
    {"ada-calendar.ads", "Ada.Calendar", "package Ada.Calendar is"},
    {"ada-io_exceptions.ads", "Ada.IO_Exceptions", "package Ada.IO_Exceptions is"},
    {"ada-sequential_io.ads", "Ada.Sequential_IO", "package Ada.Sequential_IO is"},
    {"ada-direct_io.ads", "Ada.Direct_IO", "package Ada.Direct_IO is"},
    {"ada-storage_io.ads", "Ada.Storage_IO", "package Ada.Storage_IO is"},
    {"ada-text_io.ads", "Ada.Text_IO", "package Ada.Text_IO is"},
    {"ada-text_io-text_streams.ads", "Ada.Text_IO.Text_Streams", "package Ada.Text_IO.Text_Streams is"},
    {"ada-text_io-editing.ads", "Ada.Text_IO.Editing", "package Ada.Text_IO.Editing is"},
    {"ada-text_io-complex_io.ads", "Ada.Text_IO.Complex_IO", "package Ada.Text_IO.Complex_IO is"},
    {"ada-streams.ads", "Ada.Streams", "package Ada.Streams is"},
    {"ada-streams-stream_io.ads", "Ada.Streams.Stream_IO", "package Ada.Streams.Stream_IO is"},
    {"ada-exceptions.ads", "Ada.Exceptions", "package Ada.Exceptions is"},
    {"ada-command_line.ads", "Ada.Command_Line", "package Ada.Command_Line is"},
    {"ada-tags.ads", "Ada.Tags", "package Ada.Tags is"},
    {"ada-finalization.ads", "Ada.Finalization", "package Ada.Finalization is"},
    {"ada-unchecked_conversion.ads", "Ada.Unchecked_Conversion", "function Ada.Unchecked_Conversion"},
    {"ada-unchecked_deallocation.ads", "Ada.Unchecked_Deallocation", "procedure Ada.Unchecked_Deallocation"},
    {"ada-real_time.ads", "Ada.Real_Time", "package Ada.Real_Time is"},
    {"ada-task_identification.ads", "Ada.Task_Identification", "package Ada.Task_Identification is"},
    {"ada-task_attributes.ads", "Ada.Task_Attributes", "package Ada.Task_Attributes is"},
    {"ada-dynamic_priorities.ads", "Ada.Dynamic_Priorities", "package Ada.Dynamic_Priorities is"},
    {"ada-synchronous_task_control.ads", "Ada.Synchronous_Task_Control", "package Ada.Synchronous_Task_Control is"},
    {"ada-asynchronous_task_control.ads", "Ada.Asynchronous_Task_Control",
     "package Ada.Asynchronous_Task_Control is"},
    {"ada-interrupts.ads", "Ada.Interrupts", "package Ada.Interrupts is"},
    {"ada-decimal.ads", "Ada.Decimal", "package Ada.Decimal is"},
    {"system-storage_elements.ads", "System.Storage_Elements", "package System.Storage_Elements is"},
    {"system-address_to_access_conversions.ads", "System.Address_To_Access_Conversions",
     "package System.Address_To_Access_Conversions is"},
    {"system-storage_pools.ads", "System.Storage_Pools", "package System.Storage_Pools is"},
    {"system-rpc.ads", "System.RPC", "package System.RPC is"},
    {"interfaces.ads", "Interfaces", "package Interfaces is"},
    {"interfaces-c.ads", "Interfaces.C", "package Interfaces.C is"},
    {"interfaces-c-strings.ads", "Interfaces.C.Strings", "package Interfaces.C.Strings is"},
    {"interfaces-c-pointers.ads", "Interfaces.C.Pointers", "package Interfaces.C.Pointers is"},
    {"interfaces-cobol.ads", "Interfaces.COBOL", "package Interfaces.COBOL is"},
    {"interfaces-fortran.ads", "Interfaces.Fortran", "package Interfaces.Fortran is"},
    // The Wide_ forms: the narrow unit's text with the replacements that the
    // manual lists for them.
    {"ada-wide_text_io.ads", "Ada.Text_IO", "package Ada.Text_IO is",
     "Text_IO=Wide_Text_IO,Character=Wide_Character,String=Wide_String"},
    {"ada-wide_text_io-text_streams.ads", "Ada.Wide_Text_IO.Text_Streams", "package Ada.Wide_Text_IO.Text_Streams is"},
    {"ada-wide_text_io-editing.ads", "Ada.Text_IO.Editing", "package Ada.Text_IO.Editing is",
     "Text_IO=Wide_Text_IO,Character=Wide_Character"},
    {"ada-wide_text_io-complex_io.ads", "Ada.Text_IO.Complex_IO", "package Ada.Text_IO.Complex_IO is",
     "Text_IO=Wide_Text_IO,String=Wide_String"},
    {"ada-strings-wide_fixed.ads", "Ada.Strings.Fixed", "package Ada.Strings.Fixed is", Wide_String_Replacements},
    {"ada-strings-wide_bounded.ads", "Ada.Strings.Bounded", "package Ada.Strings.Bounded is",
     Wide_String_Replacements},
    {"ada-strings-wide_unbounded.ads", "Ada.Strings.Unbounded", "package Ada.Strings.Unbounded is",
     Wide_String_Replacements},
    {"ada-strings-wide_maps-wide_constants.ads", "Ada.Strings.Maps.Constants",
     "package Ada.Strings.Maps.Constants is", Wide_String_Replacements},
    // The instances: the manual's instantiation where it prints one, else
    // the generic's text.
    {"ada-integer_text_io.ads", "Ada.Integer_Text_IO", "package Ada.Integer_Text_IO is new"},
    {"ada-float_text_io.ads", "Ada.Float_Text_IO", "package Ada.Float_Text_IO is new"},
    {"ada-integer_wide_text_io.ads", "Ada.Integer_Text_IO", "package Ada.Integer_Text_IO is new",
     "Text_IO=Wide_Text_IO,Integer_Text_IO=Integer_Wide_Text_IO"},
    {"ada-float_wide_text_io.ads", "Ada.Float_Text_IO", "package Ada.Float_Text_IO is new",
     "Text_IO=Wide_Text_IO,Float_Text_IO=Float_Wide_Text_IO"},
    {"ada-numerics-elementary_functions.ads", "Ada.Numerics.Generic_Elementary_Functions",
     "package Ada.Numerics.Generic_Elementary_Functions is"},
    {"ada-numerics-long_elementary_functions.ads", "Ada.Numerics.Generic_Elementary_Functions",
     "package Ada.Numerics.Generic_Elementary_Functions is"},
    {"ada-numerics-long_long_elementary_functions.ads", "Ada.Numerics.Generic_Elementary_Functions",
     "package Ada.Numerics.Generic_Elementary_Functions is"},
    {"ada-numerics-complex_types.ads", "Ada.Numerics.Generic_Complex_Types",
     "package Ada.Numerics.Generic_Complex_Types is"},
    {"ada-numerics-long_complex_types.ads", "Ada.Numerics.Generic_Complex_Types",
     "package Ada.Numerics.Generic_Complex_Types is"},
    {"ada-numerics-long_long_complex_types.ads", "Ada.Numerics.Generic_Complex_Types",
     "package Ada.Numerics.Generic_Complex_Types is"},
    {"ada-numerics-complex_elementary_functions.ads", "Ada.Numerics.Generic_Complex_Elementary_Functions",
     "package Ada.Numerics.Generic_Complex_Elementary_Functions is"},
    // The library renamings of the Ada 83 units.
    {"text_io.ads", "Text_IO", "package Text_IO renames"},
    {"io_exceptions.ads", "IO_Exceptions", "package IO_Exceptions renames"},
    {"calendar.ads", "Calendar", "package Calendar renames"},
    {"sequential_io.ads", "Sequential_IO", "generic package Sequential_IO renames"},
    {"direct_io.ads", "Direct_IO", "generic package Direct_IO renames"},
    {"unchecked_conversion.ads", "Unchecked_Conversion", "generic function Unchecked_Conversion renames"},
    {"unchecked_deallocation.ads", "Unchecked_Deallocation", "generic procedure Unchecked_Deallocation renames"},
};

// Differences meant: "FILE: +NAME" (ours declares it, the manual does not)
// or "FILE: -NAME" (the manual declares it, ours does not), with the reason.
// A difference ending in "." stands for every name of that nested package.
const char* const Ada_2005 = "Ada 2005 declaration in a paragraph that Ada 2005 changed; Ada 95 has none";
// Shared reason texts. Only the keys of Known_Differences are matched; the reasons are printed for
// readers.
const char* const Ada_95_Form = "Ada 95 declaration that the manual's text numbers as new in Ada 2005";
// Keys are spelled exactly as the test builds differences: row File, ": ", "+" or "-", then the
// entry. A key ending in "." matches every difference it begins, so "standard.ads: +ascii." covers
// "standard.ads: +ascii.nul".
const std::map<std::string, const char*> Known_Differences = {
    {"standard.ads: +ascii", "package ASCII (obsolescent, J.5) stays inside Standard"},
    {"standard.ads: +ascii.", "package ASCII (obsolescent, J.5) stays inside Standard"},
    {"standard.ads: +numeric_error", "Numeric_Error (obsolescent, J.6) renames Constraint_Error"},
    {"standard.ads: +short_short_integer", "the implementation's extra integer types"},
    {"standard.ads: +short_integer", "the implementation's extra integer types"},
    {"standard.ads: +long_integer", "the implementation's extra integer types"},
    {"standard.ads: +long_long_integer", "the implementation's extra integer types"},
    {"standard.ads: +long_float", "the implementation's extra floating point types"},
    {"standard.ads: +long_long_float", "the implementation's extra floating point types"},
    {"standard.ads: +wide_character", Ada_95_Form},
    {"standard.ads: -\"*\"(left,right)", "predefined operators stay comments; the server declares them"},
    {"standard.ads: -\"/\"(left,right)", "predefined operators stay comments; the server declares them"},
    {"system.ads: +bit_order", Ada_95_Form},
    {"ada-characters-handling.ads: +is_character(item)", "Ada 95 conversions, which Ada 2005 moved to J.14"},
    {"ada-characters-handling.ads: +is_string(item)", "Ada 95 conversions, which Ada 2005 moved to J.14"},
    {"ada-characters-handling.ads: +to_character(item,substitute)", "Ada 95 conversions, which Ada 2005 moved to J.14"},
    {"ada-characters-handling.ads: +to_string(item,substitute)", "Ada 95 conversions, which Ada 2005 moved to J.14"},
    {"ada-characters-handling.ads: +to_wide_character(item)", "Ada 95 conversions, which Ada 2005 moved to J.14"},
    {"ada-characters-handling.ads: +to_wide_string(item)", "Ada 95 conversions, which Ada 2005 moved to J.14"},
    {"ada-strings.ads: -wide_wide_space", Ada_2005},
    {"ada-numerics.ads: -pi", "the manual's text spells Ada 2005's Greek-letter name of Pi as pi"},
    {"ada-exceptions.ads: -wide_exception_name(id)", Ada_2005},
    {"ada-exceptions.ads: -wide_exception_name(x)", Ada_2005},
    {"ada-exceptions.ads: -wide_wide_exception_name(id)", Ada_2005},
    {"ada-exceptions.ads: -wide_wide_exception_name(x)", Ada_2005},
    {"ada-tags.ads: -wide_expanded_name(t)", Ada_2005},
    {"ada-tags.ads: -wide_wide_expanded_name(t)", Ada_2005},
    {"ada-real_time.ads: -minutes(m)", Ada_2005},
    {"ada-real_time.ads: -seconds(s)", Ada_2005},
    {"ada-strings-wide_maps-wide_constants.ads: +character_set",
     "the one declaration that the manual adds to the narrow unit's text for Wide_Constants"},
    {"interfaces.ads: -integer_n", "the manual's skeleton, expanded for n = 8, 16, 32, 64"},
    {"interfaces.ads: -unsigned_n", "the manual's skeleton, expanded for n = 8, 16, 32, 64"},
    {"interfaces.ads: +integer_8", "the manual's Integer_n for n = 8"},
    {"interfaces.ads: +unsigned_8", "the manual's Unsigned_n for n = 8"},
    {"interfaces.ads: +integer_16", "the manual's Integer_n for n = 16"},
    {"interfaces.ads: +unsigned_16", "the manual's Unsigned_n for n = 16"},
    {"interfaces.ads: +integer_32", "the manual's Integer_n for n = 32"},
    {"interfaces.ads: +unsigned_32", "the manual's Unsigned_n for n = 32"},
    {"interfaces.ads: +integer_64", "the manual's Integer_n for n = 64"},
    {"interfaces.ads: +unsigned_64", "the manual's Unsigned_n for n = 64"},
    {"interfaces.ads: +shift_left(value,amount)", "one per Unsigned_n: the manual prints one"},
    {"interfaces.ads: +shift_right(value,amount)", "one per Unsigned_n: the manual prints one"},
    {"interfaces.ads: +shift_right_arithmetic(value,amount)", "one per Unsigned_n: the manual prints one"},
    {"interfaces.ads: +rotate_left(value,amount)", "one per Unsigned_n: the manual prints one"},
    {"interfaces.ads: +rotate_right(value,amount)", "one per Unsigned_n: the manual prints one"},
    {"interfaces.ads: +ieee_float_32", "the implementation's floating point types of the target"},
    {"interfaces.ads: +ieee_float_64", "the implementation's floating point types of the target"},
};

// For each row, the manual's text and our file become declaration multisets. The differences in
// both directions must each be listed in Known_Differences, and each listed difference must occur.
TEST(Predefined_Completeness, EveryUnitDeclaresWhatTheManualDeclares) {
  if (!fs::exists(Manual)) GTEST_SKIP() << "the reference manual's text edition is not installed";
  // Met collects the keys that matched, so stale entries can be reported at the end.
  std::set<std::string> Met;
  // Declared is the total count of the manual's entries over all rows, used as a check that the
  // texts were actually parsed.
  std::size_t Declared = 0;
  for (const Unit_Row& Row : Units) {
    const std::string Manual_Text = Manual_Text_Of(Row.Unit, Row.Start);
    ASSERT_FALSE(Manual_Text.empty()) << Row.Unit;
    // The replacements are applied to the manual's tokens before parsing, so the narrow text
    // yields the Wide_ names that our Wide_ files declare.
    const std::multiset<std::string> Expected = Declarations_Of(Replaced(Tokens_Of(Manual_Text), Row.Replacements));
    // Any "=package … is new" entry means the manual prints an instantiation. Our file's own
    // instantiation entry is then compared as is, not expanded to its generic.
    const bool Manual_Instantiates = std::any_of(Expected.begin(), Expected.end(), [](const std::string& E) {
      return E.rfind("=package ", 0) == 0 && E.find(" is new ") != std::string::npos;
    });
    const std::multiset<std::string> Ours = Our_Declarations_Of(Row.File, Manual_Instantiates);
    std::vector<std::string> Differences;
    // set_difference on sorted multisets works by counts. If ours declares "put(item)" three times
    // and the manual twice, one "+put(item)" remains.
    std::set_difference(Ours.begin(), Ours.end(), Expected.begin(), Expected.end(),
                        std::back_inserter(Differences));
    for (std::string& D : Differences) D = std::string(Row.File) + ": +" + D;
    std::vector<std::string> Missing;
    // Entries the manual declares more often than ours become "-" differences, in the same way.
    std::set_difference(Expected.begin(), Expected.end(), Ours.begin(), Ours.end(), std::back_inserter(Missing));
    for (const std::string& D : Missing) Differences.push_back(std::string(Row.File) + ": -" + D);
    Declared += Expected.size();
    for (const std::string& D : Differences) {
      // The prefix keys ending in "." need a linear scan rather than map::find.
      const auto Known = std::find_if(Known_Differences.begin(), Known_Differences.end(), [&](const auto& Entry) {
        return Entry.first == D || (Entry.first.back() == '.' && D.rfind(Entry.first, 0) == 0);
      });
      if (Known != Known_Differences.end()) {
        Met.insert(Known->first);
      } else {
        // ADD_FAILURE lets the loop go on, so every unlisted difference of every unit is reported
        // in one run.
        ADD_FAILURE() << D;
      }
    }
  }
  // Requires at least 1001 entries in all; fewer means the manual's texts were found but not
  // really read.
  EXPECT_GT(Declared, 1000u) << "the manual's texts were not read";
  for (const auto& [Difference, Reason] : Known_Differences) {
    // Met is a set, so the count is 0 or 1. A listed difference that no unit produced fails here.
    EXPECT_EQ(Met.count(Difference), 1u) << "listed but not met: " << Difference;
  }
}

}  // namespace
