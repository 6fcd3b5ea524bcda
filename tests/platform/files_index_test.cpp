#include <gtest/gtest.h>

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/allocation_count.hpp"
#include "kit/seeded_random.hpp"
#include "platform/windows-files-index.hpp"
#include "platform/windows-files.hpp"

namespace fs = std::filesystem;
namespace Files = Windows::Files;

namespace {

class Folder_Index_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string Pattern = (fs::temp_directory_path() / "ada95-index-XXXXXX").string();
    ASSERT_NE(::mkdtemp(Pattern.data()), nullptr);
    Root = Pattern;
  }
  void TearDown() override {
    std::error_code Ignored;
    fs::remove_all(Root, Ignored);
  }
  std::string At(const std::string& Relative) const { return (Root / Relative).string(); }
  // Writes the file Relative, making its folders; nothing when a file
  // stands where a folder should.
  void Write(const std::string& Relative) const {
    std::error_code Ignored;
    fs::create_directories((Root / Relative).parent_path(), Ignored);
    std::ofstream(Root / Relative) << "-- " << Relative << "\n";
  }
  // "+FILE" writes the file Relative, "-FILE" removes it.
  void Apply(std::string_view Change) const {
    const std::string Relative(Change.substr(1));
    if (Change.front() == '+') {
      Write(Relative);
    } else {
      fs::remove(Root / Relative);
    }
  }
  // The folder list's names as the search builds them: lower case, "/" last.
  std::vector<std::string> Folders(const std::vector<std::string>& Relatives) const {
    std::vector<std::string> Result;
    for (const std::string& Relative : Relatives) {
      std::string Folder = Root.string() + "/" + Relative;
      if (Folder.back() != '/') Folder += '/';
      Result.push_back(Folder);
    }
    return Result;
  }
  fs::path Root;
};

// What the index must answer: Exists, folder by folder, name by name.
std::optional<Files::Folder_Index::Hit> Probed(const std::vector<std::string>& Folders,
                                               const std::vector<std::string>& Names) {
  for (std::size_t Folder = 0; Folder < Folders.size(); ++Folder) {
    for (std::size_t Name = 0; Name < Names.size(); ++Name) {
      if (Files::Exists(Folders[Folder] + Names[Name])) return Files::Folder_Index::Hit{Folder, Name};
    }
  }
  return std::nullopt;
}

std::string Image(const std::optional<Files::Folder_Index::Hit>& Hit) {
  return Hit ? std::to_string(Hit->Folder) + "/" + std::to_string(Hit->Name) : "none";
}

// A day of edits on a small tree, one change at a time, each followed by the
// question to the index and to Exists: the answers must agree, whatever the
// change (files in any letter case, folders made, removed and renamed on the
// way to a listed folder, a spelling of a folder that the exact one hides,
// symbolic links to files and folders whose targets come and go, a file where
// a folder should be), and the folders read once, not again at every change.
TEST_F(Folder_Index_Test, AnswersAsExistsThroughEveryKindOfChange) {
  const std::uint64_t Seed = 20261215;
  SCOPED_TRACE("seed " + std::to_string(Seed));
  Kit::Seeded_Random Random(Seed);
  const std::vector<std::string> Places = {"",      "a",   "a/b",  "a/b/c", "A",     "a/B",
                                           "d",     "D/b", "out",  "a/b/c/e", "link", "d/./b"};
  const std::vector<std::string> Spellings = {"x.ads", "X.ads", "X.ADS", "y.adb", "Y.ADB", "z.ads"};
  const std::vector<std::string> Folder_Names = Folders(
      {"a/b/c", "a", "a/b", "d/b", "link", "d/./b", "", "missing/deep", "a/b/c/e", "link/b", "a/b/c/../c/.",
       "link/../a/b", "a/../d/b"});
  Files::Folder_Index Index(Folder_Names);
  const std::vector<std::vector<std::string>> Questions = {
      {"x.ads"}, {"y.adb", "x.ads"}, {"z.ads", "y.adb", "x.ads"}, {"nothing.ads"}};

  int Quiet_Steps = 0;  // steps taken without reading every folder again
  for (int Step = 0; Step < 400; ++Step) {
    const std::uint64_t Builds_Before = Index.Builds();
    const std::string Place = Random.Pick(Places);
    const std::string Target = Place.empty() ? Random.Pick(Spellings) : Place + "/" + Random.Pick(Spellings);
    std::error_code Ignored;
    std::string Change;
    switch (Random.Below(10)) {
      case 0:
      case 1:
      case 2:
        Write(Target);
        Change = "write " + Target;
        break;
      case 3:
      case 4:
        fs::remove(Root / Target, Ignored);
        Change = "remove " + Target;
        break;
      case 5:
        fs::create_directories(Root / Target, Ignored);
        Change = "folder " + Target;
        break;
      case 6: {
        const std::string From = Random.Pick(Places);
        const std::string To = Random.Pick(Places);
        if (!From.empty() && !To.empty()) fs::rename(Root / From, Root / To, Ignored);
        Change = "rename " + From + " " + To;
        break;
      }
      case 7:
        if (!Place.empty()) fs::remove_all(Root / Place, Ignored);
        Change = "remove all " + Place;
        break;
      case 8: {
        // A link to a file or a folder that may come and go.
        fs::remove_all(Root / Target, Ignored);
        fs::create_directories((Root / Target).parent_path(), Ignored);
        const fs::path Where = Random.Percent(50) ? Root / "out" / Random.Pick(Spellings) : Root / "out";
        fs::create_symlink(Where, Root / Target, Ignored);
        Change = "link " + Target + " -> " + Where.string();
        break;
      }
      default:
        fs::remove_all(Root / "link", Ignored);
        fs::create_directory_symlink(Root / Random.Pick(Places), Root / "link", Ignored);
        Change = "link folder";
        break;
    }
    for (const auto& Names : Questions) {
      ASSERT_EQ(Image(Index.First_Of(Names)), Image(Probed(Folder_Names, Names)))
          << "step " << Step << ": " << Change << ", asking for " << Names.front();
    }
    if (Index.Builds() == Builds_Before) ++Quiet_Steps;
  }
  // Else every answer came from a fresh reading, and the notices went
  // untested.
  EXPECT_GE(Quiet_Steps, 100) << "of 400";
}

// Only what notices cannot vouch for is probed; files written and removed in
// listed folders (the editor's day) are taken from the notices alone.
TEST_F(Folder_Index_Test, FileChangesReadOneFolderAgainNotEveryFolder) {
  std::vector<std::string> Relatives;
  for (int Group = 0; Group < 4; ++Group) {
    for (int Leaf = 0; Leaf < 5; ++Leaf) Relatives.push_back("g" + std::to_string(Group) + "/p" + std::to_string(Leaf));
  }
  for (const std::string& Relative : Relatives) fs::create_directories(Root / Relative);
  const std::vector<std::string> Folder_Names = Folders(Relatives);
  Files::Folder_Index Index(Folder_Names);
  const std::vector<std::string> Unit = {"u_.ada", "u.ads", "u.spc"};
  EXPECT_FALSE(Index.First_Of(Unit));
  EXPECT_EQ(Index.Probed_Folders(), 0u);

  const struct {
    const char* Change;  // "+" writes the file, "-" removes it
    const char* File;
    std::optional<Files::Folder_Index::Hit> Expected;
  } Steps[] = {
      {"+", "g3/p4/u.ads", Files::Folder_Index::Hit{19, 1}},
      {"+", "g1/p0/U.SPC", Files::Folder_Index::Hit{5, 2}},
      {"+", "g1/p0/u_.ada", Files::Folder_Index::Hit{5, 0}},
      {"+", "g0/p2/u.ads", Files::Folder_Index::Hit{2, 1}},
      {"-", "g0/p2/u.ads", Files::Folder_Index::Hit{5, 0}},
      {"-", "g1/p0/u_.ada", Files::Folder_Index::Hit{5, 2}},
      {"-", "g1/p0/U.SPC", Files::Folder_Index::Hit{19, 1}},
      {"-", "g3/p4/u.ads", std::nullopt},
  };
  for (const auto& Step : Steps) {
    if (*Step.Change == '+') {
      Write(Step.File);
    } else {
      fs::remove(Root / Step.File);
    }
    EXPECT_EQ(Image(Index.First_Of(Unit)), Image(Step.Expected)) << Step.Change << Step.File;
  }
  EXPECT_EQ(Index.Builds(), 1u);
  // A folder made on the way to a listed one may change how its path
  // resolves: everything is read again once.
  fs::rename(Root / "g2", Root / "G2");
  Write("G2/p1/u.ads");
  EXPECT_EQ(Image(Index.First_Of(Unit)), Image(Files::Folder_Index::Hit{11, 1}));
  EXPECT_EQ(Index.Builds(), 2u);
}

// Entries spelt with "." and ".." are watched as their plain spelling is,
// from "/" and from the current directory (a relative entry that climbs
// above it); ".." after a symbolic link is where the link's target's parent
// is, as the file system finds it, and such an entry is probed. Files
// written and removed are answered from the notices alone.
TEST_F(Folder_Index_Test, AnEntrySpeltWithDotsIsWatchedAsItsPlainSpelling) {
  fs::create_directories(Root / "a/b/c");
  fs::create_directories(Root / "x");
  fs::create_directories(Root / "elsewhere/b");
  fs::create_directory_symlink(Root / "elsewhere/b", Root / "l");
  std::vector<std::string> Folder_Names =
      Folders({"a/./b", "a/b/.", "x/../a/b", "a/b/c/..", "./a/b/", "a/b/c/../../../a/b", "l/../b"});
  Folder_Names.push_back(fs::relative(Root).string() + "/x/../a/b/");
  ASSERT_TRUE(Folder_Names.back().starts_with("../")) << Folder_Names.back();
  Files::Folder_Index Index(Folder_Names);
  const std::vector<std::string> Unit = {"u.ads"};
  EXPECT_EQ(Image(Index.First_Of(Unit)), "none");
  EXPECT_EQ(Index.Probed_Folders(), 1u) << "only the entry through the link";
  for (const char* Change : {"+a/b/u.ads", "+elsewhere/b/u.ads", "-a/b/u.ads", "-elsewhere/b/u.ads", "+a/b/u.ads"}) {
    Apply(Change);
    EXPECT_EQ(Image(Index.First_Of(Unit)), Image(Probed(Folder_Names, Unit))) << Change;
  }
  EXPECT_EQ(Image(Index.First_Of(Unit)), "0/0");
  EXPECT_EQ(Index.Builds(), 1u);
}

// An entry spelt past the system's path limit through a symbolic link (the
// link, then "x/.." many times) resolves to no short path, and no probe can
// open a file of it: it is known to hold nothing when the folders are read,
// and never probed at a question, as a folder that does not exist. When a
// notice says the link became a folder, it is resolved again and serves
// that folder.
TEST_F(Folder_Index_Test, AnEntryPastThePathLimitThroughALinkIsNeverProbed) {
  fs::create_directories(Root / "target/x");
  fs::create_directories(Root / "plain");
  fs::create_directory_symlink(Root / "target", Root / "link");
  Write("target/u.ads");
  std::string Long_Entry = At("link");
  while (Long_Entry.size() < PATH_MAX + 10) Long_Entry += "/x/..";
  Long_Entry += "/";
  Files::Folder_Index Index({Long_Entry, At("plain") + "/", At("nowhere") + "/"});
  const std::vector<std::string> Unit = {"u.ads"};
  EXPECT_EQ(Image(Index.First_Of(Unit)), "none");
  EXPECT_EQ(Index.Probed_Folders(), 0u);
  EXPECT_EQ(Index.Missing_Folders(), (std::vector<std::size_t>{0, 2}));
  Write("plain/u.ads");
  EXPECT_EQ(Image(Index.First_Of(Unit)), "1/0");
  EXPECT_EQ(Index.Builds(), 1u);

  fs::remove(Root / "link");
  fs::create_directories(Root / "link/x");
  Write("link/u.ads");
  EXPECT_EQ(Image(Index.First_Of(Unit)), "0/0");
  EXPECT_EQ(Index.Builds(), 2u);
  EXPECT_EQ(Index.Probed_Folders(), 0u);
  EXPECT_EQ(Index.Missing_Folders(), (std::vector<std::size_t>{2}));
}

// Folders on a file system that sends no notices of what other hosts write
// (here the test's own, counted as one, as NFS, 9p or FUSE are) are probed
// at each question, as a folder that cannot be watched is: files made,
// removed and made again are answered as Exists answers, with nothing read
// again. A folder of another type is watched.
TEST_F(Folder_Index_Test, FoldersOnAFileSystemWithoutNoticesAreProbed) {
  fs::create_directories(Root / "a/b");
  fs::create_directories(Root / "c");
  const std::vector<std::string> Folder_Names = Folders({"a/b", "c", "a/./b"});
  ASSERT_FALSE(Files::Sends_No_Notices(Root.string()));
  {
    Files::Folder_Index Local(Folder_Names);
    Local.Prepare();
    EXPECT_EQ(Local.Probed_Folders(), 0u);
  }
  Files::Count_As_Sending_No_Notices(Root.string());
  struct Reset {
    ~Reset() { Files::Count_As_Sending_No_Notices(""); }
  } Counted_Until_The_End;
  EXPECT_TRUE(Files::Sends_No_Notices(At("a/b")));
  Files::Folder_Index Index(Folder_Names);
  const std::vector<std::string> Unit = {"u.ads"};
  EXPECT_EQ(Image(Index.First_Of(Unit)), "none");
  EXPECT_EQ(Index.Probed_Folders(), Folder_Names.size());
  for (const char* Change : {"+c/u.ads", "+a/b/U.ADS", "-a/b/U.ADS", "-c/u.ads", "+a/b/u.ads"}) {
    Apply(Change);
    EXPECT_EQ(Image(Index.First_Of(Unit)), Image(Probed(Folder_Names, Unit))) << Change;
  }
  EXPECT_EQ(Image(Index.First_Of(Unit)), "0/0");
  EXPECT_EQ(Index.Builds(), 1u);
  EXPECT_TRUE(Index.Take_Changes().Files.empty()) << "a probed folder's files are never named";
  EXPECT_THROW(Files::Count_As_Sending_No_Notices(At("missing")), Files::File_Not_Found);
}

// A long search-path entry (a folder that is missing, or one that exists and
// then one that is missing, followed by "a/" thousands of times) before the
// folders that hold the unit, one of them deep and spelt in another case:
// the answers are those of Exists, and the entries cost in proportion to
// their length: four times the components, about four times the bytes the
// heap hands out (a node per prefix of the path as written made it sixteen).
TEST_F(Folder_Index_Test, ALongEntryCostsInProportionToItsLength) {
  std::string Deep;
  std::string Deep_On_Disk;
  for (int Level = 0; Level < 40; ++Level) {
    Deep += "lv/";
    Deep_On_Disk += Level % 2 == 0 ? "Lv/" : "lv/";
  }
  Write(Deep_On_Disk + "u.ads");
  Write("src/u.adb");
  Write("src/v.ads");
  fs::create_directories(Root / "there");
  const auto Bytes_For = [&](std::size_t Components) -> std::size_t {
    std::string Tail;
    for (std::size_t I = 0; I < Components; ++I) Tail += "a/";
    const std::vector<std::string> Folder_Names = Folders({"missing/" + Tail, "there/" + Tail, Deep, "src"});
    Files::Folder_Index Index(Folder_Names);
    const std::vector<std::vector<std::string>> Questions = {{"u.ads"}, {"u.ads", "u.adb"}, {"v.ads"}, {"w.ads"}};
    std::size_t Bytes = 0;
    std::vector<std::optional<Files::Folder_Index::Hit>> Answers;
    {
      const Kit::Allocation_Count Count;
      for (const auto& Names : Questions) Answers.push_back(Index.First_Of(Names));
      Bytes = Count.Bytes();
    }
    for (std::size_t Question = 0; Question < Questions.size(); ++Question) {
      EXPECT_EQ(Image(Answers[Question]), Image(Probed(Folder_Names, Questions[Question])))
          << Components << " components, asking for " << Questions[Question].front();
    }
    EXPECT_EQ(Image(Answers[0]), "2/0");
    EXPECT_EQ(Image(Answers[2]), "3/0");
    EXPECT_EQ(Index.Builds(), 1u);
    return Bytes;
  };
  const std::size_t Short = Bytes_For(4'000);
  const std::size_t Long = Bytes_For(16'000);
  if (!Kit::Allocation_Count::Available()) GTEST_SKIP() << "the answers were checked; the bytes need the sanitizers' allocator";
  EXPECT_LT(Long, 6 * Short) << Short << " bytes for 4,000 components, " << Long << " for 16,000";
}

// The kernel's queue of notices holds max_queued_events of them; past that
// it drops the rest and queues one overflow notice. A listed folder flooded
// past the queue's size (a file made and removed again and again), then a
// unit written in another listed folder, whose notice was dropped: the
// overflow has every folder read again, so the answer sees the unit.
TEST_F(Folder_Index_Test, ANoticeQueueOverflowHasEveryFolderReadAgain) {
  long Queue_Size = 16384;
  std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> Queue_Size;
  if (Queue_Size <= 0 || Queue_Size > (1L << 20)) GTEST_SKIP() << "a notice queue of " << Queue_Size;
  fs::create_directories(Root / "flooded");
  fs::create_directories(Root / "other");
  const std::vector<std::string> Folder_Names = Folders({"flooded", "other"});
  Files::Folder_Index Index(Folder_Names);
  const std::vector<std::string> Unit = {"u.ads"};
  EXPECT_FALSE(Index.First_Of(Unit));
  // Two notices per round: created, deleted.
  for (long Round = 0; Round <= Queue_Size / 2; ++Round) {
    std::ofstream(Root / "flooded/f");
    fs::remove(Root / "flooded/f");
  }
  Write("other/u.ads");
  EXPECT_EQ(Image(Index.First_Of(Unit)), Image(Files::Folder_Index::Hit{1, 0}));
  EXPECT_EQ(Index.Builds(), 2u);
  // The notices serve again after the new reading.
  fs::remove(Root / "other/u.ads");
  Write("flooded/u.ads");
  EXPECT_EQ(Image(Index.First_Of(Unit)), Image(Files::Folder_Index::Hit{0, 0}));
  EXPECT_EQ(Index.Builds(), 2u);
}

}  // namespace
