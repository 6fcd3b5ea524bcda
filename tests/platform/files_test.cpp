/*
 * Tests the buffered file layer, the case-blind path lookup, the file services and the bounded
 * sequential reader against a fresh temporary directory per test. Every fixture alias is Temp_Dir,
 * whose SetUp makes the directory and whose TearDown removes it with all it holds. Its helpers
 * read and write through std::filesystem and fstream rather than the code under test, so each
 * assertion sees what is really on disk.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <stdlib.h>

#include "kit/allocation_count.hpp"
#include "platform/windows-files-io.hpp"
#include "platform/windows-files.hpp"

namespace fs = std::filesystem;
namespace Files = Windows::Files;
namespace IO = Windows::Files::IO;

namespace {

class Temp_Dir : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, so the pattern must be a writable buffer;
    // std::string::data() gives one.
    std::string pattern = (fs::temp_directory_path() / "ada95-files-XXXXXX").string();
    // A failed ASSERT in SetUp stops the test before any body runs against an empty root_.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Path(const std::string& relative) const { return (root_ / relative).string(); }
  void Write(const std::string& relative, const std::string& content) const {
    // Making the parent directories first lets a test write nested paths such as "Src/Lib/..." in
    // one call.
    fs::create_directories((root_ / relative).parent_path());
    // The temporary stream is destroyed at the end of the statement, which closes it, so the
    // content is on disk before the next line runs.
    std::ofstream(root_ / relative, std::ios::binary) << content;
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(root_ / relative, std::ios::binary);
    // Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // fs::file_size throws filesystem_error if the file is missing.
  std::uintmax_t Size(const std::string& relative) const { return fs::file_size(root_ / relative); }

  fs::path root_;
};

using Buffered_File = Temp_Dir;
using Resolver = Temp_Dir;
using File_Services = Temp_Dir;
using Files_Read = Temp_Dir;

}  // namespace

// The numbers imply a 500-byte buffer. After 1200 more bytes, 1700 are pending: two full buffers
// (1000) are written, giving 1500 on disk with 200 kept. Put_Line adds "x\r\n", so 203 stay
// buffered until Flush makes 1703.
TEST_F(Buffered_File, BytesReachTheDiskOnlyInFullBuffersAtFlushAndAtClose) {
  IO::Handle file = IO::Create(Path("out"), false, true);
  IO::Put(file, std::string(499, 'a'));
  EXPECT_EQ(Size("out"), 0u) << "499 bytes stay in the buffer";
  IO::Put(file, "b");
  EXPECT_EQ(Size("out"), 500u) << "the 500th byte writes the full buffer";
  IO::Put(file, std::string(1200, 'c'));
  EXPECT_EQ(Size("out"), 1500u) << "two more full buffers, 200 bytes buffered";
  IO::Put_Line(file, "x");
  EXPECT_EQ(Size("out"), 1500u);
  IO::Flush(file);
  EXPECT_EQ(Size("out"), 1703u);
  IO::Put(file, "tail");
  IO::Close(file);
  EXPECT_EQ(Read("out"), std::string(499, 'a') + "b" + std::string(1200, 'c') + "x\r\ntail");
}

// A true second argument refuses an existing file and leaves it intact. A false one truncates it.
// A missing parent directory fails instead of being created.
TEST_F(Buffered_File, CreateEmptiesOrRefusesAnExistingFile) {
  Write("old", "old content");
  EXPECT_THROW(IO::Create(Path("old"), true, true), IO::Creation_Failure);
  EXPECT_EQ(Read("old"), "old content");
  IO::Close(IO::Create(Path("old"), false, true));
  EXPECT_EQ(Size("old"), 0u);
  EXPECT_THROW(IO::Create(Path("missing/dir/file"), false, true), IO::Creation_Failure);
}

// Copies of a Handle share one open file. Closing it through one copy makes every other copy throw
// Bad_Handle, as a default-constructed Handle does.
TEST_F(Buffered_File, CopiesShareTheFileAndTheLastCopyClosesIt) {
  {
    IO::Handle first = IO::Create(Path("shared"), false, true);
    IO::Handle second = first;
    IO::Put(first, "one ");
    IO::Put(second, "two");
  }
  EXPECT_EQ(Read("shared"), "one two") << "destroying the last copy wrote the buffer";

  IO::Handle file = IO::Create(Path("closed"), false, true);
  {
    IO::Handle copy = file;
    IO::Close(file);
    EXPECT_THROW(IO::Put(copy, "late"), IO::Bad_Handle);
    EXPECT_THROW(IO::Close(copy), IO::Bad_Handle);
    EXPECT_THROW(IO::Flush(copy), IO::Bad_Handle);
  }
  EXPECT_THROW(IO::Put(IO::Handle(), "x"), IO::Bad_Handle);
}

// With the fourth argument true, even an existing 0777 file comes out emptied and 0600. A symbolic
// link on the name is refused, and its target is left as it was.
TEST_F(Buffered_File, OwnerOnlyFilesAreNewWithMode0600AndNeverFollowALink) {
  IO::Close(IO::Create(Path("log"), false, true, true));
  EXPECT_EQ(fs::status(Path("log")).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

  Write("open", "existing");
  fs::permissions(Path("open"), fs::perms::all);
  IO::Close(IO::Create(Path("open"), false, true, true));
  EXPECT_EQ(fs::status(Path("open")).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Size("open"), 0u);

  Write("target", "keep");
  fs::create_symlink(Path("target"), Path("link"));
  EXPECT_THROW(IO::Create(Path("link"), false, true, true), IO::Creation_Failure);
  EXPECT_EQ(Read("target"), "keep");
}

TEST_F(Buffered_File, LinesAreReadAcrossBufferFills) {
  const std::string long_line(700, 'L');
  // CR LF, LF, CR, VT and FF each end a line, and CR LF counts as one terminator. Bytes 0 to 11
  // hold the short lines, so the long line starts at 0-based offset 12.
  Write("in", "a\r\nb\n\nc\rd\x0B" "e\x0C" + long_line + "\r\nlast");
  IO::Handle file = IO::Open(Path("in"));
  std::vector<std::string> lines;
  while (!IO::End_Of_File(file)) lines.push_back(IO::Get_Line(file));
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "", "c", "d", "e", long_line, "last"}));
  // Reading past the end gives an empty line here rather than an exception.
  EXPECT_EQ(IO::Get_Line(file), "");

  // Indexes are 1-based: index 3 is 0-based byte 2, the LF of "a\r\n", so an empty line comes
  // back. Likewise index 613 is the 601st 'L', which leaves 100.
  IO::Set_Index(file, 3);
  EXPECT_EQ(IO::Index(file), 3);
  EXPECT_EQ(IO::Get_Line(file), "");  // the LF after the CR of line 1
  IO::Set_Index(file, 13 + 600);      // the long line starts at byte 13
  EXPECT_EQ(IO::Get_Line(file), std::string(100, 'L'));
  IO::Reset(file);
  EXPECT_EQ(IO::Get_Line(file), "a");
}

TEST_F(Buffered_File, WideLinesAreUtf16LowByteFirst) {
  IO::Handle out = IO::Create(Path("wide"), false, true);
  // The 499 bytes leave one free byte in a 500-byte buffer, so the first two-byte unit is split
  // across two buffers.
  IO::Put(out, std::string(499, 'x'));  // the next unit straddles two buffers
  IO::Put_Line(out, std::u16string(u"\u00e9\u2028z"));
  IO::Close(out);
  IO::Handle in = IO::Open(Path("wide"));
  // Index 500 is 0-based byte 499, the first UTF-16 unit.
  IO::Set_Index(in, 500);
  EXPECT_EQ(IO::Get_Wide_Line(in), u"\u00e9");
  EXPECT_EQ(IO::Get_Wide_Line(in), u"z");
  // In wide lines CR and LF are not merged: "z" ends at the CR and the LF ends an empty line.
  // U+2028 also ends a line.
  EXPECT_EQ(IO::Get_Wide_Line(in), u"") << "CR and LF are two terminators";
  EXPECT_TRUE(IO::End_Of_File(in));

  Write("odd", "abc");
  // Three bytes leave half a unit at the end, which raises End_Error.
  EXPECT_THROW(IO::Get_Wide_Line(IO::Open(Path("odd"))), IO::End_Error);
}

TEST_F(Buffered_File, ModesAreEnforced) {
  Write("in", "0123456789");
  IO::Handle reading = IO::Open(Path("in"));
  // 600 bytes exceed one buffer, so a write would have reached the disk. The file staying
  // unchanged shows the refusal came first.
  EXPECT_THROW(IO::Put(reading, std::string(600, 'x')), IO::End_Error);
  EXPECT_EQ(Read("in"), "0123456789");

  IO::Handle writing = IO::Create(Path("out"), false, true);
  // Positioning applies only to files opened for reading.
  EXPECT_THROW(IO::Set_Index(writing, 1), IO::Wrong_Mode);
  EXPECT_THROW(IO::Get_Line(writing), IO::End_Error);

  EXPECT_THROW(IO::Open(Path("missing")), IO::File_Not_Found);
  EXPECT_THROW(IO::Open(root_.string()), IO::File_Not_Found) << "a directory is not a file";
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  // A directory or a FIFO is reported as not found, and opening the FIFO must return at once.
  EXPECT_THROW(IO::Open(Path("fifo")), IO::File_Not_Found) << "and a FIFO neither; opening it must not block";
}

TEST_F(Buffered_File, OffsetsAreSixtyFourBits) {
  // 3 << 30 is 3,221,225,472, beyond a signed 32-bit offset.
  constexpr std::uintmax_t Three_GiB = 3ull << 30;
  Write("big", "");
  fs::resize_file(Path("big"), Three_GiB);  // sparse
  // The true second argument opens for writing at the current end, so "end" lands after the 3 GiB
  // of zeros.
  IO::Handle out = IO::Open(Path("big"), true);
  IO::Put(out, "end");
  IO::Close(out);
  EXPECT_EQ(Size("big"), Three_GiB + 3);

  IO::Handle in = IO::Open(Path("big"));
  // The 1-based index 3 GiB + 1 is 0-based byte 3 GiB, where "end" begins.
  IO::Set_Index(in, static_cast<std::int64_t>(Three_GiB) + 1);
  EXPECT_EQ(IO::Index(in), static_cast<std::int64_t>(Three_GiB) + 1);
  EXPECT_EQ(IO::Get_Line(in), "end");
  EXPECT_TRUE(IO::End_Of_File(in));
}

// A mixed-case tree:
//   Src/Main.ADB   Src/util.ads   Src/UTIL.ADS (tie: byte order picks UTIL.ADS)
//   Src/Lib/Ünïcode.ads (Latin-1 bytes)   Src/a*b.adb   Src/Deep/
TEST_F(Resolver, FindsFilesWithoutRegardToCase) {
  Write("Src/Main.ADB", "main");
  Write("Src/util.ads", "lower");
  Write("Src/UTIL.ADS", "upper");
  Write("Src/Lib/\xDCn\xEF" "code.ads", "latin");
  Write("Src/a*b.adb", "star");
  fs::create_directories(Path("Src/Deep"));
  // Each asked and found path is appended to this prefix, which is spelt exactly as on disk.
  const std::string base = root_.string() + "/";

  struct Case {
    const char* asked;
    // A null here means both Resolve and Exists must fail.
    const char* found;  // nullptr: not found
  } cases[] = {
      {"Src/Main.ADB", "Src/Main.ADB"},
      {"src/main.adb", "Src/Main.ADB"},
      {"SRC\\MAIN.adb", "Src/Main.ADB"},
      {"src//./main.adb", "Src/./Main.ADB"},
      {"src/util.ads", "Src/util.ads"},  // the exact spelling wins
      {"src/Util.Ads", "Src/UTIL.ADS"},  // else the first in byte order
      {"SRC/LIB/\xFCN\xCF" "CODE.ADS", "Src/Lib/\xDCn\xEF" "code.ads"},
      {"src/A*B.ADB", "Src/a*b.adb"},
      {"src/*.adb", nullptr},  // never a wildcard
      {"src/m?in.adb", nullptr},
      {"src/lib/../main.adb", "Src/Lib/../Main.ADB"},
      {"Src/Lib/../Main.ADB", "Src/Lib/../Main.ADB"},  // spelt as on disk throughout
      {"Src/main.adb", "Src/Main.ADB"},                // only the last component folded
      {"Src/Main.ADB/", "Src/Main.ADB"},               // a final "/" is no component
      {"Src/missing/../Main.ADB", nullptr},            // ".." passes through what is there
      {"src/missing/main.adb", nullptr},
      {"src/main.adb/x", nullptr},
  };
  for (const Case& c : cases) {
    const auto resolved = Files::Resolve(base + c.asked);
    if (c.found == nullptr) {
      EXPECT_FALSE(resolved) << c.asked;
      EXPECT_FALSE(Files::Exists(base + c.asked)) << c.asked;
    } else {
      EXPECT_EQ(resolved.value_or("<none>"), base + c.found) << c.asked;
    }
  }
  // Read_All and Open resolve case the same way Resolve does.
  EXPECT_EQ(Files::Read_All(base + "src/util.ADS"), "upper");
  EXPECT_EQ(IO::Get_Line(IO::Open(base + "SRC/MAIN.ADB")), "main");
}

TEST_F(Resolver, SeesEntriesMadeOrRenamedAfterAnEarlierLookup) {
  Write("Old/a.adb", "");
  // A directory last changed an hour ago: its folded listing is kept.
  const auto past = fs::last_write_time(Path("Old")) - std::chrono::hours(1);
  // Setting the directory's time an hour back makes it look unchanged since before the first
  // lookup.
  fs::last_write_time(Path("Old"), past);
  const std::string base = root_.string() + "/old/";
  EXPECT_FALSE(Files::Exists(base + "NEW.ADB"));
  EXPECT_TRUE(Files::Exists(base + "A.ADB"));
  Write("Old/New.adb", "");
  EXPECT_EQ(Files::Real_Path(base + "new.adb"), root_.string() + "/Old/New.adb");
  // Resetting the time after adding New.adb hides the change from a check on the directory's time,
  // yet the next lookup must still find the new entry.
  fs::last_write_time(Path("Old"), past);
  EXPECT_TRUE(Files::Exists(base + "NEW.ADB"));
  fs::rename(Path("Old/New.adb"), Path("Old/Newer.adb"));
  EXPECT_FALSE(Files::Exists(base + "NEW.ADB"));
  EXPECT_TRUE(Files::Exists(base + "NEWER.ADB"));
  fs::remove(Path("Old/a.adb"));
  EXPECT_FALSE(Files::Exists(base + "A.ADB"));
}

TEST_F(Resolver, ExistsRefusesDirectoriesAndCanInsistOnTheExactCase) {
  Write("Src/Main.adb", "");
  fs::create_directories(Path("Src/Deep"));
  const std::string base = root_.string() + "/";
  EXPECT_TRUE(Files::Exists(base + "src/MAIN.ADB"));
  // With the second argument true, only the spelling on disk matches.
  EXPECT_FALSE(Files::Exists(base + "src/MAIN.ADB", true));
  EXPECT_TRUE(Files::Exists(base + "src/Main.adb", true));
  for (bool exact : {false, true}) {
    EXPECT_FALSE(Files::Exists(base + "Src/Deep", exact));
    EXPECT_FALSE(Files::Exists(base + "src", exact));
  }
  EXPECT_FALSE(Files::Exists(""));
  // The length argument keeps the embedded NUL byte, and a path containing one is never found.
  EXPECT_FALSE(Files::Exists(std::string("Src\0x", 5)));
  EXPECT_THROW(Files::Read_All(base + "src/deep"), Files::File_Not_Found);
}

// A search-path entry may be long: a walk over a path of many components
// costs in proportion to its length, not to its length times the number of
// components. Four times the components, about four times the bytes the
// heap hands out (a copy of the path per component would make it sixteen).
TEST_F(Resolver, AWalkCostsInProportionToThePathsLength) {
  if (!Kit::Allocation_Count::Available()) GTEST_SKIP() << "needs the sanitizers' allocator";
  Write("Src/Main.adb", "");
  // None of the "a" components exist, so Real_Path spells "src" as on disk and gives "?" for every
  // later component, main.adb included.
  const auto Bytes_For = [&](std::size_t Components) {
    std::string Asked = root_.string() + "/src";
    std::string Expected = root_.string() + "/Src";
    for (std::size_t I = 0; I < Components; ++I) {
      Asked += "/a";
      Expected += "/?";
    }
    Asked += "/main.adb";
    Expected += "/?";
    const Kit::Allocation_Count Count;
    EXPECT_FALSE(Files::Exists(Asked));
    EXPECT_EQ(Files::Real_Path(Asked), Expected);
    return Count.Bytes();
  };
  const std::size_t Short = Bytes_For(4'000);
  const std::size_t Long = Bytes_For(16'000);
  // Four times the components should cost about four times the bytes. The 6x bound leaves slack
  // while still catching the 16x growth of a per-component copy.
  EXPECT_LT(Long, 6 * Short) << Short << " bytes for 4,000 components, " << Long << " for 16,000";
}

TEST_F(Resolver, RealPathGivesTheOnDiskSpellingOfEachComponent) {
  Write("Work/Src/Main.adb", "");
  fs::current_path(root_);
  const std::string base = root_.string();
  struct Case {
    std::string asked, expected;
  } cases[] = {
      {base + "/work/src/main.ADB", base + "/Work/Src/Main.adb"},
      {base + "//work\\\\src/", base + "/Work/Src"},
      {"work/src/main.adb", "Work/Src/Main.adb"},  // relative stays relative
      {"./work/src/../src/main.adb", "./Work/Src/../Src/Main.adb"},
      {"work/nothing/main.adb", "Work/?/?"},
      {"work/nothing/../src", "Work/?/../?"},
      {"/", "/"},
  };
  for (const Case& c : cases) EXPECT_EQ(Files::Real_Path(c.asked), c.expected) << c.asked;
  // A spelling on disk may be longer than the one asked for (".." resolves
  // through the kernel, not by dropping text).
  EXPECT_EQ(Files::Real_Name("work/src/MAIN.ADB"), "Main.adb");
  // A missing final name spells as "?".
  EXPECT_EQ(Files::Real_Name("work/src/none.adb"), "?");
  fs::current_path(fs::temp_directory_path());
}

// Byte order puts '.' (0x2E) before 'A' (0x41), 'S' (0x53) and 'b' (0x62), so upper case sorts
// before lower.
TEST_F(Resolver, DirectoryListingsAreInByteOrder) {
  Write("Dir/b.adb", "");
  Write("Dir/A.ads", "");
  Write("Dir/.hidden", "");
  fs::create_directories(Path("Dir/Sub"));
  const auto entries = Files::Directory_Entries(root_.string() + "/dir");
  std::vector<std::pair<std::string, bool>> seen;
  for (const auto& e : entries) seen.emplace_back(e.Name, e.Is_Directory);
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, bool>>{
                      {".hidden", false}, {"A.ads", false}, {"Sub", true}, {"b.adb", false}}));
  // A regular file, or a missing path, is not a directory to list.
  EXPECT_THROW(Files::Directory_Entries(root_.string() + "/dir/a.ads"), Files::File_Not_Found);
  EXPECT_THROW(Files::Directory_Entries(root_.string() + "/none"), Files::File_Not_Found);
}

TEST_F(File_Services, RenameReplacesAndDeleteIgnoresAMissingFile) {
  Write("from", "new");
  Write("to", "old");
  Files::Rename(Path("from"), Path("to"));
  EXPECT_EQ(Read("to"), "new");
  EXPECT_FALSE(fs::exists(Path("from")));
  // After the move the source is gone, so a second Rename finds nothing to move.
  EXPECT_THROW(Files::Rename(Path("from"), Path("to")), Files::File_Not_Found);

  EXPECT_NO_THROW(Files::Delete(Path("never")));
  Files::Delete(Path("to"));
  EXPECT_FALSE(fs::exists(Path("to")));
  fs::create_directories(Path("dir"));
  // A directory is refused, not deleted.
  EXPECT_THROW(Files::Delete(Path("dir")), Files::Access_Denied);

  // Create, Rename and Delete take the path as written.
  Write("Case", "x");
  // On a case-sensitive disk "case" names nothing, and Delete ignores a missing file, so "Case"
  // survives.
  Files::Delete(Path("case"));
  EXPECT_TRUE(fs::exists(Path("Case")));
}

TEST_F(File_Services, InformationGivesAttributesSizeAndFileTimes) {
  Write("Src/File.adb", "12345");
  // 2001-09-09 01:46:40 UTC is 1e9 seconds after 1970.
  const auto when = std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(1000000000)));
  fs::last_write_time(Path("Src/File.adb"), when);
  const Files::File_Information info = Files::Information(root_.string() + "/src/file.ADB");
  EXPECT_EQ(info.Size, 5u);
  // File times count 100 ns ticks since 1601: 11,644,473,600 seconds precede 1970, so 1e9 s
  // becomes (1e9 + 11,644,473,600) × 1e7.
  EXPECT_EQ(info.Last_Write_Time, (1000000000ull + 11644473600ull) * 10000000ull);
  EXPECT_FALSE(Files::Has_Directory_Attribute(info.Attributes));
  EXPECT_TRUE(Files::Is_Directory(root_.string() + "/SRC"));
  EXPECT_THROW(Files::Information(root_.string() + "/src/none"), Files::File_Not_Found);

  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // The expected value is truncated to whole seconds, and the tolerance below absorbs that.
  const auto expected = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count() +
                                                   11644473600ll) * 10000000ull;
  const Files::File_Time current = Files::Current_Time();
  // 50,000,000 ticks of 100 ns are 5 seconds.
  EXPECT_LT(current > expected ? current - expected : expected - current, 50000000u) << "within 5 s";
}

// A file that another program appends to while it is read (the lines of a
// package written on while the server reads it): the reader gives the file
// as it was when opened, however much is added meanwhile, and one that
// shrinks ends where its bytes end; Read_All reads as far as the size at
// its open.
TEST_F(Files_Read, AFileIsReadNoFurtherThanItsSizeWhenOpened) {
  // Numbered lines make every part of the roughly 200,000 bytes distinct, so a misplaced chunk
  // would fail the comparison.
  std::string Start;
  while (Start.size() < 200'000) Start += "   V" + std::to_string(Start.size()) + " : Integer := 1;\n";
  Write("grow.ads", Start);
  const std::string Line = "   V : Integer := 1;\n";
  {
    Files::Sequential_Reader Reader(Path("grow.ads"));
    // Size reports the length at the open, before anything is appended.
    EXPECT_EQ(Reader.Size(), Start.size());
    std::ofstream Appender(Path("grow.ads"), std::ios::binary | std::ios::app);
    std::string Got;
    char Buffer[4096];
    for (;;) {
      // More is appended than each read takes.
      for (int I = 0; I < 300; ++I) Appender << Line;
      // Each pass appends 300 × 21 = 6300 bytes, more than the 4096 read, so the file always
      // outruns the reader.
      Appender.flush();
      const std::size_t Count = Reader.Read(Buffer, sizeof Buffer);
      if (Count == 0) break;
      Got.append(Buffer, Count);
      ASSERT_LE(Got.size(), Start.size()) << "read past the size at the open";
    }
    EXPECT_EQ(Got, Start);
    EXPECT_EQ(Reader.Read(Buffer, sizeof Buffer), 0u);
  }
  EXPECT_GT(Size("grow.ads"), Start.size());
  {
    Write("shrink.ads", Start);
    Files::Sequential_Reader Reader(Path("shrink.ads"));
    // Truncating after the open makes the reader stop at the 1000 bytes that remain, not at the
    // size it saw at the open.
    fs::resize_file(Path("shrink.ads"), 1000);
    std::string Got;
    char Buffer[4096];
    while (const std::size_t Count = Reader.Read(Buffer, sizeof Buffer)) Got.append(Buffer, Count);
    EXPECT_EQ(Got, Start.substr(0, 1000));
  }
  EXPECT_EQ(Files::Read_All(Path("shrink.ads")), Start.substr(0, 1000));
  // Opened now, Read_All takes in everything appended above.
  EXPECT_EQ(Files::Read_All(Path("grow.ads")), Read("grow.ads"));
  Write("empty.ads", "");
  EXPECT_EQ(Files::Read_All(Path("empty.ads")), "");
}
