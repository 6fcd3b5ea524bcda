#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/pools.hpp"
#include "platform/windows-files.hpp"
#include "source/ada_95-source-buffer.hpp"
#include "source/ada_95-source-file.hpp"
#include "temporary_directory.hpp"

namespace {

namespace Source = Ada_95::Source;
using Lines = std::vector<std::string>;

// Every line of Source, from Open to End_Of_File.
Lines All_Lines(Source::Object& Text) {
  Lines Result;
  Text.Open();
  while (!Text.End_Of_File()) Result.emplace_back(Text.Get_Line());
  Text.Close();
  return Result;
}

Lines File_Lines(const Temporary_Directory& Directory, std::string_view Bytes) {
  const auto File = Source::File::Create(Directory.Write("text.adb", Bytes));
  return All_Lines(*File);
}

Lines Buffer_Lines(std::string_view Bytes) {
  Source::Buffer::Set_Text(Bytes);
  const auto Buffer = Source::Buffer::Create("text.adb");
  return All_Lines(*Buffer);
}

TEST(File_Source, TextRulesOfBytesOnDisk) {
  Temporary_Directory Directory;
  const struct {
    std::string Bytes;
    Lines Expected;
  } Cases[] = {
      {"A\r\nB\r\n", {"A", "B"}},
      {"A\rB\n", {"AB"}},                 // a lone carriage return is dropped
      {"A\nB\r", {"A", "B\r"}},           // but not the file's very last byte
      {"A\n\n", {"A"}},                   // no empty last line
      {"A\n\nB", {"A", "", "B"}},
      {"A\n\n\n", {"A", ""}},
      {"A\r\n\r\n", {"A"}},
      {"", {}},
      {"\r\n", {}},
      {"\fA\n", {"A"}},                   // page break at the start of the file
      {"A\n\fB\n", {"A", "B"}},           // page break after a line feed
      {"A\r\n\fB", {"A", "B"}},
      {"A\n\f", {"A"}},
      {"A\n\n\f", {"A"}},
      {"A\fB\n", {"A\fB"}},               // inside a line: an ordinary character
      {"A\n\f\fB", {"A", "\fB"}},         // one page break, then a character
      {"\tX := 1;\n", {"\tX := 1;"}},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(File_Lines(Directory, Case.Bytes), Case.Expected) << testing::PrintToString(Case.Bytes);
  }
}

TEST(Buffer_Source, LinesEndAtLineFeedsOnly) {
  const struct {
    std::string Bytes;
    Lines Expected;
  } Cases[] = {
      {"A\nB\n", {"A", "B"}},
      {"A\nB", {"A", "B"}},
      {"", {}},
      {"A\r\nB\r\n", {"A\r", "B\r"}},
      {"A\n\n", {"A", ""}},
      {"\fA\n", {"\fA"}},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(Buffer_Lines(Case.Bytes), Case.Expected) << testing::PrintToString(Case.Bytes);
  }
  const auto Buffer = Source::Buffer::Create("x.ads");
  Source::Buffer::Set_Text("only");
  Buffer->Open();
  EXPECT_EQ(Buffer->Get_Line(), "only");
  EXPECT_TRUE(Buffer->End_Of_File());
  EXPECT_EQ(Buffer->Get_Line(), "");
}

TEST(Source_Lines, LongestLineIs4095CharactersInBothClasses) {
  Temporary_Directory Directory;
  for (const std::size_t Length : {500u, 501u, 1000u, 4095u}) {
    const std::string Line(Length, 'x');
    EXPECT_EQ(File_Lines(Directory, Line + "\nB\n"), (Lines{Line, "B"})) << Length;
    EXPECT_EQ(Buffer_Lines(Line + "\nB\n"), (Lines{Line, "B"})) << Length;
  }
  const std::string Too_Long = std::string(4096, 'y') + "\r\nB\n";
  const auto File = Source::File::Create(Directory.Write("long.adb", Too_Long));
  Source::Buffer::Set_Text(Too_Long);
  const auto Buffer = Source::Buffer::Create("long.adb");
  // The buffer passes the whole line: reading goes on with the next one.
  Buffer->Open();
  EXPECT_THROW(Buffer->Get_Line(), Bound_Constraint_Error);
  EXPECT_EQ(Buffer->Get_Line(), "B");
  EXPECT_TRUE(Buffer->End_Of_File());
  // The file stops where the line passed the limit (the scan ends there):
  // nothing more of it is read.
  File->Open();
  EXPECT_THROW(File->Get_Line(), Bound_Constraint_Error);
  EXPECT_TRUE(File->End_Of_File());
  EXPECT_THROW(File->Get_Line(), Source::End_Error);
  File->Close();
}

// A file is read in pieces as its lines are taken: whatever stands where
// one piece ends and the next begins (a carriage return, a line feed and
// its page break, a final carriage return, a line of the longest length),
// the lines after a run of filler lines are those of the same bytes alone.
TEST(File_Source, LinesAreTheSameWherePiecesOfTheFileEnd) {
  Temporary_Directory Directory;
  const std::string Longest(4095, 'L');
  const std::string Tails[] = {
      "A\r\nB\r\n", "\r\r\r\nC", "A\n\fB\n\n", "A\r\n\f", "A\n\n\f", "\n\f\n",
      "X\r",         "\r",          "A\n\n\nB\r", Longest + "\r\nD", "D\n" + Longest,
  };
  // Around 64 KiB and around twice that: where a piece may end.
  for (const std::size_t Piece_End : {std::size_t{65536}, std::size_t{131072}}) {
    for (const std::string& Tail : Tails) {
      const Lines Alone = File_Lines(Directory, Tail);
      for (std::size_t Shift = 0; Shift < 8; ++Shift) {
        // Filler lines of 100 bytes, then one shorter, ending Shift bytes
        // before the piece's end: the tail straddles it.
        const std::size_t Filler_Size = Piece_End - Shift;
        std::string Filler;
        Lines Expected;
        while (Filler.size() < Filler_Size) {
          const std::size_t Length = std::min<std::size_t>(99, Filler_Size - Filler.size() - 1);
          Expected.emplace_back(Length, 'f');
          Filler += Expected.back() + "\n";
        }
        Expected.insert(Expected.end(), Alone.begin(), Alone.end());
        EXPECT_EQ(File_Lines(Directory, Filler + Tail), Expected)
            << testing::PrintToString(Tail) << " at " << Piece_End << " - " << Shift;
      }
    }
  }
  // A line one character too long, straddling the end of a piece.
  const auto File = Source::File::Create(Directory.Write("long.adb", std::string(65000, '\n') + Longest + "LL\n"));
  File->Open();
  for (int I = 0; I < 65000; ++I) ASSERT_EQ(File->Get_Line(), "") << I;
  EXPECT_THROW(File->Get_Line(), Bound_Constraint_Error);
  File->Close();
}

TEST(File_Source, FilesAreFoundWhateverTheirLetterCase) {
  Temporary_Directory Directory;
  Directory.Write("Foo.ADS", "package Foo is end;\n");
  Directory.Make_Directory("dir.ads");
  EXPECT_TRUE(Source::File::Exists(Directory / "foo.ads"));
  EXPECT_TRUE(Source::File::Exists(Directory / "FOO.ads"));
  EXPECT_FALSE(Source::File::Exists(Directory / "dir.ads"));
  EXPECT_FALSE(Source::File::Exists(Directory / "bar.ads"));

  const auto File = Source::File::Create(Directory / "foo.ads");
  EXPECT_EQ(File->Name(), Directory / "foo.ads");
  const Windows::Files::File_Information Information = Windows::Files::Information(Directory / "Foo.ADS");
  EXPECT_EQ(File->Time_Stamp(), Information.Last_Write_Time);
  EXPECT_EQ(File->Version_Of(), (Source::Version{Information.Last_Write_Time, Information.Change_Time,
                                                 Information.Size, Information.Index}));
  EXPECT_EQ(All_Lines(*File), Lines{"package Foo is end;"});

  const auto Missing = Source::File::Create(Directory / "bar.ads");
  EXPECT_THROW(Missing->Time_Stamp(), Windows::Files::File_Not_Found);
  EXPECT_THROW(Missing->Open(), Windows::Files::File_Not_Found);
  EXPECT_TRUE(Missing->End_Of_File());
  EXPECT_THROW(Missing->Get_Line(), Source::End_Error);
}

TEST(Buffer_Source, BackToBackStampsStrictlyIncrease) {
  const auto Buffer = Source::Buffer::Create("x.adb");
  Source::Time Previous = Buffer->Time_Stamp();
  const Source::Time Clock = Windows::Files::Current_Time();
  EXPECT_LE(Previous, Clock + 10'000);
  for (int I = 0; I < 1000; ++I) {
    const Source::Time Next = Buffer->Time_Stamp();
    ASSERT_GE(Next, Previous + 10'000);
    EXPECT_EQ(Next % 10'000, 0u);
    Previous = Next;
  }
}

TEST(Buffer_Source, OversizedTextIsRefusedAndTheOldTextStays) {
  Source::Buffer::Set_Text("kept\n");
  EXPECT_THROW(Source::Buffer::Set_Text(std::string(Source::Buffer::Max_Text_Length + 1, 'x')),
               Constraint_Error);
  std::string Full;
  while (Full.size() < static_cast<std::size_t>(Source::Buffer::Max_Text_Length)) Full += "x\n";
  EXPECT_EQ(Buffer_Lines(Full).size(), Full.size() / 2);
  Source::Buffer::Set_Text("kept\n");
  const auto Buffer = Source::Buffer::Create("x.adb");
  EXPECT_EQ(All_Lines(*Buffer), Lines{"kept"});
}

TEST(Source_Copies, PoolAndHeapCopiesAreClosedSourcesOfTheSameClass) {
  Temporary_Directory Directory;
  Pools::Initialize();
  const auto File = Source::File::Create(Directory.Write("a.adb", "one\ntwo\n"));
  const auto Buffer = Source::Buffer::Create("b.adb");
  for (const Source::Source_Pointer& Original :
       {Source::Source_Pointer(File), Source::Source_Pointer(Buffer)}) {
    Source::Buffer::Set_Text("one\ntwo\n");
    Original->Open();
    EXPECT_EQ(Original->Get_Line(), "one");
    Source::Object* In_Pool = Original->Copy_Into(Pools::Object_Pool);
    const Source::Source_Pointer On_Heap = Original->Clone();
    Original->Close();
    for (Source::Object* Copy : {In_Pool, On_Heap.get()}) {
      EXPECT_EQ(Copy->Name(), Original->Name());
      EXPECT_EQ(typeid(*Copy), typeid(*Original));
      // A pool object never owns heap memory: the pool copy of a file
      // source (whose reader holds the text on the heap) cannot be opened.
      if (Copy == In_Pool && Original == File) {
        EXPECT_THROW(Copy->Open(), Program_Error);
        EXPECT_TRUE(Copy->End_Of_File());
      } else {
        EXPECT_EQ(All_Lines(*Copy), (Lines{"one", "two"}));
      }
    }
  }
  Pools::Reset();
}

// Editors may save a UTF-8 byte-order mark first: it is no source text, so
// the first line's columns start after it; elsewhere the bytes stay.
TEST(File_Source, DropsAByteOrderMarkAtTheStart) {
  Temporary_Directory Directory;
  const std::string Mark = "\xEF\xBB\xBF";
  EXPECT_EQ(File_Lines(Directory, Mark + "A\nB\n"), (Lines{"A", "B"}));
  EXPECT_EQ(File_Lines(Directory, Mark), Lines{});
  EXPECT_EQ(File_Lines(Directory, Mark + "\fA\n"), Lines{"A"});
  EXPECT_EQ(File_Lines(Directory, "A\n" + Mark + "B\n"), (Lines{"A", Mark + "B"}));
  EXPECT_EQ(File_Lines(Directory, "\xEF\xBB" "A\n"), Lines{"\xEF\xBB" "A"});
}

// Lines appended by another program while the file is read (a package of
// several pieces written on during the analysis): the source's lines are
// the file's as it was when opened.
TEST(File_Source, LinesAppendedAfterTheOpenAreNotRead) {
  Temporary_Directory Directory;
  Lines Expected = {"package Grow is"};
  std::string Text = Expected.front() + "\n";
  while (Text.size() < 330'000) {
    Expected.push_back("   V" + std::to_string(Expected.size()) + " : Integer := 1;");
    Text += Expected.back() + "\n";
  }
  const std::string Name = Directory.Write("grow.ads", Text);
  const auto File = Source::File::Create(Name);
  File->Open();
  Lines Got;
  {
    std::ofstream Appender(Name, std::ios::binary | std::ios::app);
    while (!File->End_Of_File()) {
      Got.emplace_back(File->Get_Line());
      ASSERT_LE(Got.size(), Expected.size()) << "read past the file's end at the open";
      Appender << "   V : Integer := 1;\n";
      Appender.flush();
    }
  }
  File->Close();
  EXPECT_EQ(Got, Expected);
  EXPECT_EQ(All_Lines(*File).size(), 2 * Expected.size());  // a new open reads them
}

}  // namespace
