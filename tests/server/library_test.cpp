// The unit library over real files: change detection, invalidation of
// dependants, the guards of nested loads and the lifetimes of units' storage.
//
// The analysis past the lexer is a small chain of the test's own: it finds
// "[with A.B;] package [body] A.B is [new G]", "procedure M is", and takes
// the unit through the model's constructors; its parse prepares the context
// and imports the with clauses (nested loads). An identifier Explode makes
// the pre-parse fail, Unprepared makes the parse stop before the context.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "declarations/ada_95-token-data-unit_trees.hpp"
#include "declarations/ada_95-token-data.hpp"
#include "kit/log_capture.hpp"
#include "platform/pools.hpp"
#include "server/ada_95-server.hpp"
#include "server/library/library-analysis.hpp"
#include "server/library/library.hpp"
#include "server/server.hpp"
#include "source/ada_95-source-file.hpp"
#include "source/compound_names.hpp"
#include "tokens/ada_95-token.hpp"

namespace {

namespace fs = std::filesystem;
namespace Data = Ada_95::Token::Data;
using Ada_95::Token::Object;
using Kind = Lexeme_Kind;

std::vector<Ada_95::Token::Lexical_Object*> Lexical_Tokens(const Library::Library_Entry& Entry) {
  std::vector<Ada_95::Token::Lexical_Object*> Result;
  for (Object* T = Entry.First_Token; T != nullptr; T = T->Next) {
    if (auto* L = dynamic_cast<Ada_95::Token::Lexical_Object*>(T)) Result.push_back(L);
  }
  return Result;
}

bool Is_Word(const Ada_95::Token::Lexical_Object* T, std::string_view Text) {
  auto* I = dynamic_cast<const Ada_95::Token::Identifier*>(T);
  return I != nullptr && Compound_Names::Image_Of(I->Name) == Text;
}

// The dotted name starting at I: its identifier tokens; I moves past it.
std::vector<Object*> Dotted_Name(const std::vector<Ada_95::Token::Lexical_Object*>& Tokens, std::size_t& I) {
  std::vector<Object*> Name;
  while (I < Tokens.size() && Tokens[I]->Kind == Kind::IDENTIFIER) {
    Name.push_back(Tokens[I++]);
    if (I < Tokens.size() && Tokens[I]->Kind == Kind::PERIOD) ++I;
  }
  return Name;
}

class Test_Chain final : public Library::Analysis::Chain {
 public:
  int Pre_Parses = 0;
  int Parses = 0;
  bool Starve_Next_Imports = false;

  Library::Analysis::Pre_Parse_Result Pre_Parse(Library::Library_Entry& Entry) override {
    ++Pre_Parses;
    const auto Tokens = Lexical_Tokens(Entry);
    for (auto* T : Tokens) {
      if (Is_Word(T, "Explode")) return {nullptr, true};
    }
    std::size_t I = 0;
    while (I < Tokens.size() && Tokens[I]->Kind == Kind::IS_WITH) {
      while (I < Tokens.size() && Tokens[I]->Kind != Kind::SEMICOLON) ++I;
      ++I;
    }
    if (I >= Tokens.size()) return {};
    const Kind Leading = Tokens[I++]->Kind;
    const bool Is_Body = I < Tokens.size() && Tokens[I]->Kind == Kind::IS_BODY;
    if (Is_Body) ++I;
    const std::vector<Object*> Name = Dotted_Name(Tokens, I);
    if (Name.empty() || I >= Tokens.size() || Tokens[I]->Kind != Kind::IS_IS) return {};
    const bool Is_Instance = I + 1 < Tokens.size() && Tokens[I + 1]->Kind == Kind::IS_NEW;
    if (Leading == Kind::IS_PROCEDURE) return {Data::New_Library_Subprogram_Body(Name, &Entry)};
    if (Leading != Kind::IS_PACKAGE) return {};
    if (Is_Instance) return {Data::New_Library_Package_Instantiation(Name, &Entry)};
    if (Is_Body) return {Data::New_Library_Package_Body(Name, &Entry)};
    return {Data::New_Library_Package_Specification(Name, &Entry)};
  }

  void Parse(Data::Unit_Type* Unit, Language_Mode) override {
    ++Parses;
    Library::Library_Entry& Entry = *Data::Library_Entry_Of(Unit);
    const auto Tokens = Lexical_Tokens(Entry);
    for (auto* T : Tokens) {
      if (Is_Word(T, "Unprepared")) return;
    }
    Data::Prepare_Context(Unit);
    // The heap refuses the third pool request from the imports on (of the
    // next parse, or of every unit that holds the word Starve).
    bool Starve = std::exchange(Starve_Next_Imports, false);
    for (auto* T : Tokens) Starve = Starve || Is_Word(T, "Starve");
    if (Starve) Storage::Testing::Refuse_Heap_Requests(1, 2);
    std::size_t I = 0;
    while (I < Tokens.size()) {
      if (Tokens[I++]->Kind != Kind::IS_WITH) continue;
      const std::vector<Object*> Name = Dotted_Name(Tokens, I);
      if (!Name.empty()) Data::Import(Name, Unit);
    }
  }
};

class Library_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Pools::Initialize();
    Server::Initialize();
    Ada_95::Server::Clear_Library();
    char Template[] = "/tmp/ada95-library-XXXXXX";
    Directory_ = mkdtemp(Template);
    Previous_Lookup_ = Library::Install(&Library::Loader());
    Previous_Chain_ = Library::Analysis::Install(&Chain);
    Write("standard.ads", "package Standard is end Standard;");
    Ada_95::Server::Set_Up(Directory_.string(), "", "", 0);
  }
  void TearDown() override {
    Ada_95::Server::Clear_Library();
    Library::Analysis::Install(Previous_Chain_);
    Library::Install(Previous_Lookup_);
    std::error_code Ignored;
    fs::remove_all(Directory_, Ignored);
  }

  void Write(const std::string& Name, const std::string& Text) {
    std::ofstream(Directory_ / Name) << Text << '\n';
  }
  // A new write time for the file, as an editor's save gives.
  void Touch(const std::string& Name) {
    fs::last_write_time(Directory_ / Name, fs::last_write_time(Directory_ / Name) + std::chrono::seconds(++Touches_));
  }
  // Each call is a request of its own.
  Data::Unit_Type* Added(const std::string& Name) {
    Library::Begin_Request();
    return Library::Added(*Ada_95::Source::File::Create((Directory_ / Name).string()));
  }
  // The unit the library tree holds for the dotted name, or null.
  static Data::Unit_Type* Held(std::string_view Dotted_Name) {
    const auto* Node = Data::Unit_Trees::Find(Compound_Names::Names_Of(Dotted_Name, '.'), Library::Unit_Tree);
    return Node == nullptr ? nullptr : Node->Element.Unit;
  }
  static Data::Unit_Type* Body_Of(Data::Unit_Type* Spec) { return Data::To<Data::Unit_Declaration>(Spec).Body; }

  Kit::Log_Capture Log;
  Test_Chain Chain;
  fs::path Directory_;

 private:
  int Touches_ = 0;
  Library::Unit_Lookup* Previous_Lookup_ = nullptr;
  Library::Analysis::Chain* Previous_Chain_ = nullptr;
};

TEST_F(Library_Test, AnUnchangedFileIsNotReadAgainAndAStampStaysLive) {
  Write("p.ads", "package P is end P;");
  Data::Unit_Type* P = Added("p.ads");
  ASSERT_NE(P, nullptr);
  EXPECT_EQ(Held("P"), P);
  const int Reads = Chain.Pre_Parses;
  const auto Releases = Library::Release_Count();
  const Library::Storage_Stamp Stamp = Library::Stamp_Of(*Library::Entry_Of(P));
  EXPECT_EQ(Added("p.ads"), P);
  EXPECT_EQ(Chain.Pre_Parses, Reads);
  EXPECT_EQ(Library::Release_Count(), Releases);
  EXPECT_TRUE(Library::Is_Live(Stamp));

  Touch("p.ads");
  Data::Unit_Type* Again = Added("p.ads");
  ASSERT_NE(Again, nullptr);
  EXPECT_EQ(Chain.Pre_Parses, Reads + 1);
  EXPECT_FALSE(Library::Is_Live(Stamp));
  const Library::Storage_Stamp New_Stamp = Library::Stamp_Of(*Library::Entry_Of(Again));
  EXPECT_TRUE(Library::Is_Live(New_Stamp));
  Ada_95::Server::Clear_Library();
  EXPECT_FALSE(Library::Is_Live(New_Stamp));
}

// A specification saved again and again, with a dependant asked for after
// each save: the released units' buckets serve the next loads, so the pool's
// bucket records (and the release counts kept per bucket) stop growing.
TEST_F(Library_Test, AnalysesAgainAndAgainReuseTheReleasedBuckets) {
  Write("p.ads", "package P is end P;");
  Write("q.ads", "with P; package Q is end Q;");
  ASSERT_NE(Added("q.ads"), nullptr);
  Touch("p.ads");
  ASSERT_NE(Added("p.ads"), nullptr);
  ASSERT_NE(Added("q.ads"), nullptr);
  const std::size_t Buckets = Storage::Bucket_Count(Pools::Object_Pool);
  for (int Round = 0; Round < 50; ++Round) {
    Touch("p.ads");
    const Library::Storage_Stamp Stamp = Library::Stamp_Of(*Library::Entry_Of(Held("Q")));
    ASSERT_NE(Added("p.ads"), nullptr);
    EXPECT_EQ(Held("Q"), nullptr);
    EXPECT_FALSE(Library::Is_Live(Stamp));
    ASSERT_NE(Added("q.ads"), nullptr);
    EXPECT_TRUE(Library::Is_Live(Library::Stamp_Of(*Library::Entry_Of(Held("Q")))));
  }
  EXPECT_EQ(Storage::Bucket_Count(Pools::Object_Pool), Buckets);
}

// Many dependants of one specification, released together when it is read
// again, then asked for in another order than they were loaded: each takes
// one of the emptied buckets (the pool makes no new one), no two share one,
// and no stamp of a released unit holds again.
TEST_F(Library_Test, ReleasedBucketsServeTheNextLoadsInAnyOrder) {
  constexpr int Count = 150;
  const auto File = [](int I) { return "q" + std::to_string(I) + ".ads"; };
  Write("p.ads", "package P is end P;");
  std::vector<Library::Storage_Stamp> Stamps;
  for (int I = 0; I < Count; ++I) {
    Write(File(I), "with P; package Q" + std::to_string(I) + " is end Q" + std::to_string(I) + ";");
    Data::Unit_Type* Q = Added(File(I));
    ASSERT_NE(Q, nullptr);
    Stamps.push_back(Library::Stamp_Of(*Library::Entry_Of(Q)));
  }
  Touch("p.ads");
  ASSERT_NE(Added("p.ads"), nullptr);
  const std::size_t Buckets = Storage::Bucket_Count(Pools::Object_Pool);
  std::set<Storage::Bucket> Taken;
  for (const int First : {1, 0}) {
    for (int I = Count - 1 - First; I >= 0; I -= 2) {
      Data::Unit_Type* Q = Added(File(I));
      ASSERT_NE(Q, nullptr);
      EXPECT_TRUE(Taken.insert(Library::Entry_Of(Q)->Storage_Mark).second) << File(I);
    }
  }
  EXPECT_EQ(Taken.size(), std::size_t(Count));
  EXPECT_EQ(Storage::Bucket_Count(Pools::Object_Pool), Buckets);
  for (const Library::Storage_Stamp& Stamp : Stamps) EXPECT_FALSE(Library::Is_Live(Stamp));
}

TEST_F(Library_Test, ATouchedSpecificationDropsItsDependantsInTurn) {
  Write("p.ads", "package P is end P;");
  Write("p.adb", "package body P is end P;");
  Write("p-c.ads", "package P.C is end P.C;");
  Write("q.ads", "with P; package Q is end Q;");
  Write("t.ads", "with Q; package T is end T;");
  Write("r.ads", "package R is end R;");
  Write("r.adb", "with P; package body R is end R;");
  Write("s.ads", "package S is end S;");
  for (const char* File : {"p.adb", "p-c.ads", "t.ads", "r.adb", "s.ads"}) ASSERT_NE(Added(File), nullptr) << File;
  Data::Unit_Type* R = Held("R");
  Data::Unit_Type* S = Held("S");
  ASSERT_NE(Body_Of(R), nullptr);
  ASSERT_NE(Body_Of(Held("P")), nullptr);

  Touch("p.ads");
  Data::Unit_Type* P = Added("p.ads");
  ASSERT_NE(P, nullptr);
  EXPECT_EQ(Held("P"), P);
  EXPECT_EQ(Body_Of(P), nullptr);
  EXPECT_EQ(Held("P.C"), nullptr);
  EXPECT_EQ(Held("Q"), nullptr);
  EXPECT_EQ(Held("T"), nullptr);
  EXPECT_EQ(Held("R"), R);  // kept: only its body depends on P
  EXPECT_EQ(Body_Of(R), nullptr);
  EXPECT_EQ(Held("S"), S);

  // Dropped units are analysed again when next asked for.
  const int Reads = Chain.Pre_Parses;
  ASSERT_NE(Added("t.ads"), nullptr);
  EXPECT_EQ(Chain.Pre_Parses, Reads + 2);
  EXPECT_NE(Held("Q"), nullptr);
}

TEST_F(Library_Test, ATouchedBodyAloneIsReplaced) {
  Write("p.ads", "package P is end P;");
  Write("p.adb", "package body P is end P;");
  Write("q.ads", "with P; package Q is end Q;");
  ASSERT_NE(Added("q.ads"), nullptr);
  Data::Unit_Type* Body = Added("p.adb");
  ASSERT_NE(Body, nullptr);
  Data::Unit_Type* P = Held("P");
  Data::Unit_Type* Q = Held("Q");
  EXPECT_EQ(Body_Of(P), Body);

  // The pools reuse released blocks, so a replacement may sit where the old
  // unit was: count the reads instead of comparing addresses.
  Touch("p.adb");
  const int Reads = Chain.Pre_Parses;
  Data::Unit_Type* New_Body = Added("p.adb");
  ASSERT_NE(New_Body, nullptr);
  EXPECT_EQ(Chain.Pre_Parses, Reads + 1);
  EXPECT_EQ(Body_Of(P), New_Body);
  EXPECT_EQ(Held("P"), P);
  EXPECT_EQ(Held("Q"), Q);
}

TEST_F(Library_Test, UnitForAnswersALoadedUnitUntilAddedSeesItsFile) {
  Write("p.ads", "package P is end P;");
  Data::Unit_Type* P = Added("p.ads");
  Touch("p.ads");
  const int Reads = Chain.Pre_Parses;
  EXPECT_EQ(Library::Unit_For(Compound_Names::Names_Of("P", '.')), P);
  EXPECT_EQ(Chain.Pre_Parses, Reads);
  EXPECT_NE(Added("p.ads"), nullptr);
  EXPECT_EQ(Chain.Pre_Parses, Reads + 1);
}

TEST_F(Library_Test, MainBodiesAndMissingUnitsAreLogged) {
  Write("util.adb", "procedure Util is begin null; end Util;");
  Write("m.ads", "with Util; with Missing; package M is end M;");
  ASSERT_NE(Added("m.ads"), nullptr);
  EXPECT_EQ(Log.Starting_With("+++ add Main Body - Util").size(), 1u);
  EXPECT_EQ(Log.Starting_With("### add Library Unit - Missing not found").size(), 1u);
  Data::Unit_Type* Util = Held("Util");
  ASSERT_TRUE(Data::Is<Data::Unit_Body>(Util));
  EXPECT_EQ(Library::Body_Of(Util), Util);

  // A specification file appears: the main body and its user go.
  Write("util.ads", "package Util is end Util;");
  Data::Unit_Type* Spec = Added("util.ads");
  ASSERT_NE(Spec, nullptr);
  EXPECT_EQ(Held("Util"), Spec);
  EXPECT_EQ(Held("M"), nullptr);
}

TEST_F(Library_Test, UsersOfAnInstanceAndAnInstanceOfAChangedUnitAreDropped) {
  Write("g.ads", "package G is end G;");
  Write("i.ads", "with G; package I is new G;");
  Write("m.ads", "with I; package M is end M;");
  Write("k.ads", "package K is new G;");
  ASSERT_NE(Added("m.ads"), nullptr);
  ASSERT_NE(Added("k.ads"), nullptr);
  Data::Unit_Type* K = Held("K");

  Touch("i.ads");
  ASSERT_NE(Added("i.ads"), nullptr);
  EXPECT_EQ(Held("M"), nullptr);
  EXPECT_EQ(Held("K"), K);

  ASSERT_NE(Added("m.ads"), nullptr);
  Touch("g.ads");
  ASSERT_NE(Added("g.ads"), nullptr);
  EXPECT_EQ(Held("I"), nullptr);
  EXPECT_EQ(Held("M"), nullptr);
  EXPECT_EQ(Held("K"), K);  // depends on nothing: it stays
  // Instances are units like the others: no anomaly is logged for them.
  EXPECT_TRUE(Log.Starting_With("??? ").empty());
}

TEST_F(Library_Test, ABodyThatWithsItsOwnChildIsDroppedOnce) {
  Write("p.ads", "package P is end P;");
  Write("p-c.ads", "package P.C is end P.C;");
  Write("p.adb", "with P.C; package body P is end P;");
  ASSERT_NE(Added("p.adb"), nullptr);
  Touch("p.ads");
  const auto Releases = Library::Release_Count();
  ASSERT_NE(Added("p.ads"), nullptr);
  EXPECT_EQ(Held("P.C"), nullptr);
  EXPECT_EQ(Library::Release_Count(), Releases + 3);  // P, its body, P.C: each once
}

TEST_F(Library_Test, LoadsOfAUnitBeingLoadedAreRefused) {
  Write("standard.ads", "package STANDARD is end STANDARD;");
  ASSERT_NE(Added("standard.ads"), nullptr);
  EXPECT_EQ(Log.Starting_With("??? Library.Add - Standard is being loaded").size() +
                Log.Starting_With("??? Library.Add - STANDARD is being loaded").size(),
            1u);
  Write("q.ads", "package Q is end Q;");
  EXPECT_NE(Added("q.ads"), nullptr);  // the next request is served
}

TEST_F(Library_Test, LoadsNestedPastTheLimitFailAndTheOuterOnesGoOn) {
  constexpr int Units = 300;
  for (int I = 1; I <= Units; ++I) {
    const std::string Name = "U" + std::to_string(I);
    const std::string With = I < Units ? "with U" + std::to_string(I + 1) + "; " : "";
    Write("u" + std::to_string(I) + ".ads", With + "package " + Name + " is end " + Name + ";");
  }
  ASSERT_NE(Added("u1.ads"), nullptr);
  const auto Failures = Log.Starting_With("??? Library.Add: Exception = ");
  ASSERT_EQ(Failures.size(), 1u);
  EXPECT_NE(Failures[0].find("STORAGE_ERROR"), std::string::npos) << Failures[0];
  EXPECT_NE(Held("U256"), nullptr);
  EXPECT_EQ(Held("U257"), nullptr);
  EXPECT_EQ(Pools::Current_Bucket(), Storage::Default_Bucket(Pools::Object_Pool));
  // U256 lacks U257: it is not kept beyond the request. The next request
  // drops it with every unit that imports it, and a request for it then
  // loads it whole.
  Library::Begin_Request();
  EXPECT_EQ(Held("U256"), nullptr);
  EXPECT_EQ(Held("U1"), nullptr);
  ASSERT_NE(Added("u256.ads"), nullptr);
  EXPECT_NE(Held("U300"), nullptr);
}

// The crash across edits: an earlier read of Q (stopped before its context)
// is imported by P, and the new read of Q imports P. When the earlier read
// goes, P goes with it, and so does the new Q, which links into P: no unit
// is left linked to released storage, whatever node it shares. (Q's file
// changes after the request began, so the request does not drop the
// earlier read at its start.)
TEST_F(Library_Test, AReplacedReadGoesWithEveryUnitThatLinksIntoItInTurn) {
  Write("q.ads", "package Q is Unprepared end Q;");
  Write("p.ads", "with Q; package P is end P;");
  ASSERT_NE(Added("p.ads"), nullptr);
  ASSERT_NE(Held("P"), nullptr);
  EXPECT_EQ(Held("Q"), nullptr);
  Library::Begin_Request();
  Write("q.ads", "with P; package Q is end Q;");
  Touch("q.ads");
  Data::Unit_Type* Q = Library::Added(*Ada_95::Source::File::Create((Directory_ / "q.ads").string()));
  ASSERT_NE(Q, nullptr);
  EXPECT_EQ(Held("Q"), Q);
  const Library::Storage_Stamp Stamp = Library::Stamp_Of(*Library::Entry_Of(Q));
  Library::Begin_Request();
  EXPECT_EQ(Held("P"), nullptr);
  EXPECT_EQ(Held("Q"), nullptr);
  EXPECT_FALSE(Library::Is_Live(Stamp));
  // Both are read again on demand.
  ASSERT_NE(Added("q.ads"), nullptr);
  EXPECT_NE(Held("P"), nullptr);
  EXPECT_NE(Held("Q"), nullptr);
}

// A unit dropped while a load is under way is detached at once and
// released when the next request begins: the enclosing parse may hold its
// storage. In a with chain A -> B -> C the heap fails C's scan, nested in
// B's, nested in A's: B's parse was cut short, so B is dropped while A's
// load is still under way; A, whose load was the request's own, is
// released at once.
TEST_F(Library_Test, ADropWhileALoadIsUnderWayIsReleasedAtTheNextRequest) {
  Write("a.ads", "with B; package A is end A;");
  Write("b.ads", "with C; package B is Starve end B;");
  std::string C = "package C is\n";
  for (int I = 0; I < 2'000; ++I) C += "   X" + std::to_string(I) + " : Integer; -- a comment\n";
  Write("c.ads", C + "end C;");  // its scan takes more than one block
  const auto Releases = Library::Release_Count();
  EXPECT_THROW(Added("a.ads"), Storage_Error);
  Storage::Testing::Refuse_Heap_Requests(0);
  EXPECT_EQ(Held("A"), nullptr);
  EXPECT_EQ(Held("B"), nullptr);  // detached: no lookup finds it
  EXPECT_EQ(Held("C"), nullptr);
  EXPECT_EQ(Library::Release_Count(), Releases + 1) << "only A at once";
  Library::Begin_Request();
  EXPECT_EQ(Library::Release_Count(), Releases + 2) << "B when the next request begins";
  Library::Begin_Request();
  EXPECT_EQ(Library::Release_Count(), Releases + 2) << "once";
  // Storage again: the chain is read whole.
  Write("b.ads", "with C; package B is end B;");
  Touch("b.ads");
  ASSERT_NE(Added("a.ads"), nullptr);
  EXPECT_NE(Held("B"), nullptr);
  EXPECT_NE(Held("C"), nullptr);
}

// An allocation failure is no missing unit: it passes the library's and the
// model's handlers and fails the request (the command answers "<Unexpected
// internal error"), whether it strikes the scan of the file asked for or of
// a unit loaded for it. The library's own bound on nested loads stays a
// logged failure (LoadsNestedPastTheLimitFailAndTheOuterOnesGoOn), and the
// next request is served.
TEST_F(Library_Test, AnAllocationFailureDuringAScanFailsTheRequest) {
  std::string Big = "package Big is\n";
  for (int I = 0; I < 2'000; ++I) Big += "   X" + std::to_string(I) + " : Integer; -- a comment\n";
  Write("big.ads", Big + "end Big;");
  Write("user.ads", "with Big; package User is end User;");
  const Storage::Bucket Default = Storage::Default_Bucket(Pools::Object_Pool);
  const auto Fails_As_Allocation = [&](const std::string& File) {
    try {
      Added(File);
      ADD_FAILURE() << File << ": no failure";
    } catch (const Bound_Storage_Error&) {
      ADD_FAILURE() << File << ": the library's own bound";
    } catch (const Storage_Error&) {
    }
    Storage::Testing::Refuse_Heap_Requests(0);
    EXPECT_EQ(Pools::Current_Bucket(), Default);
  };
  // The new bucket record and the first block of the unit are granted; the
  // scan's next block is refused.
  const std::size_t Buckets = Storage::Bucket_Count(Pools::Object_Pool);
  Storage::Testing::Refuse_Heap_Requests(1, 2);
  Fails_As_Allocation("big.ads");
  EXPECT_EQ(Storage::Bucket_Count(Pools::Object_Pool), Buckets + 1);  // made before the scan
  EXPECT_EQ(Storage::Block_Count(Storage::First_Bucket(Pools::Object_Pool)), 0u);  // and emptied
  EXPECT_EQ(Held("Big"), nullptr);
  // Big's scan, as a unit that User's with clause loads.
  Chain.Starve_Next_Imports = true;
  Fails_As_Allocation("user.ads");
  EXPECT_EQ(Held("Big"), nullptr);
  EXPECT_EQ(Held("User"), nullptr);  // not kept half analysed
  EXPECT_TRUE(Log.Starting_With("??? Library").empty());
  EXPECT_TRUE(Log.Starting_With("!!! Lexer").empty());
  // Storage again: both are served.
  EXPECT_NE(Added("user.ads"), nullptr);
  EXPECT_NE(Held("Big"), nullptr);
  EXPECT_NE(Added("big.ads"), nullptr);
}

// The commands that analyse a file let an allocation failure through as the
// library does, so the command loop answers "<Unexpected internal error":
// S and R, and L and A, whose own handlers turn every other failure into a
// reply of the report. A's failure also strikes in its own walk, at the load
// of a body of the closure.
TEST_F(Library_Test, AnAllocationFailureFailsEveryAnalysingCommand) {
  std::string Items;
  for (int I = 0; I < 2'000; ++I) Items += "   X" + std::to_string(I) + " : Integer; -- a comment\n";
  Write("big.ads", "package Big is\n" + Items + "end Big;");
  Write("big.adb", "package body Big is\n" + Items + "end Big;");
  const std::string Spec = (Directory_ / "big.ads").string();
  const struct {
    const char* Command;
    std::function<std::string()> Run;
  } Commands[] = {
      {"S", [&] { Server::Select_Errors(Spec); return std::string(); }},
      {"R", [&] { return Server::Reference_Of(Spec + "<1,9>"); }},
      {"L", [&] { return Server::Locations_Of_Usage(Spec + "<1,9>"); }},
      {"A", [&] { return Server::Show_Unused(Spec); }},
  };
  const auto Fails_As_Allocation = [&](const char* Command, const std::function<std::string()>& Run) {
    Library::Begin_Request();
    Storage::Testing::Refuse_Heap_Requests(1, 2);
    try {
      const std::string Reply = Run();
      ADD_FAILURE() << Command << ": answered \"" << Reply << '"';
    } catch (const Bound_Storage_Error&) {
      ADD_FAILURE() << Command << ": the library's own bound";
    } catch (const Storage_Error&) {
    }
    Storage::Testing::Refuse_Heap_Requests(0);
    EXPECT_EQ(Held("Big"), nullptr) << Command;
  };
  for (const auto& C : Commands) Fails_As_Allocation(C.Command, C.Run);
  // A on a unit that withs Big, both loaded: A's load of Big's body fails.
  Write("user.ads", "with Big; package User is end User;");
  ASSERT_NE(Added("user.ads"), nullptr);
  ASSERT_NE(Held("Big"), nullptr);
  Library::Begin_Request();
  Storage::Testing::Refuse_Heap_Requests(1, 2);
  EXPECT_THROW(Server::Show_Unused((Directory_ / "user.ads").string()), Storage_Error);
  Storage::Testing::Refuse_Heap_Requests(0);
  EXPECT_TRUE(Log.Starting_With("!!! Server.Show_Unused").empty());
  EXPECT_TRUE(Log.Starting_With("Locations_Of_Usage").empty());
  // Storage again: the body is loaded.
  Library::Begin_Request();
  EXPECT_NE(Library::Body_Of(Held("Big")), nullptr);
}

TEST_F(Library_Test, AFileWithoutAUnitIsReadOnceUnlessItsPrePareFailed) {
  Write("a.ads", "-- nothing here");
  Write("b.ads", "package B is Explode end B;");
  for (int I = 0; I < 5; ++I) {
    ASSERT_NE(Added("a.ads"), nullptr);
    ASSERT_NE(Added("b.ads"), nullptr);
  }
  EXPECT_EQ(Chain.Pre_Parses, 1 + 5);
  Touch("a.ads");
  ASSERT_NE(Added("a.ads"), nullptr);
  EXPECT_EQ(Chain.Pre_Parses, 1 + 5 + 1);
}

TEST_F(Library_Test, AUnitStoppedBeforeItsContextIsReleasedBeforeItIsReadAgain) {
  Write("a.ads", "package A is Unprepared end A;");
  ASSERT_NE(Added("a.ads"), nullptr);
  EXPECT_EQ(Held("A"), nullptr);
  const auto Releases = Library::Release_Count();
  const int Parses = Chain.Parses;
  for (int I = 0; I < 10; ++I) ASSERT_NE(Added("a.ads"), nullptr);
  EXPECT_EQ(Chain.Parses, Parses + 10);
  // A replaced read goes when the next request begins (no load under way
  // then): one release per new read, so memory stays flat.
  EXPECT_EQ(Library::Release_Count(), Releases + 9);
  Library::Begin_Request();
  EXPECT_EQ(Library::Release_Count(), Releases + 10);
}

TEST(Library_Walks, TwoHundredThousandNamesInOrderAreWalkedWithoutRecursion) {
  Pools::Initialize();
  Ada_95::Server::Clear_Library();
  Ada_95::Server::Set_Up("", "", "", 0);
  constexpr int Count = 200'000;
  for (int I = 0; I < Count; ++I) {
    Data::Library_Node* Node = nullptr;
    char Name[16];
    std::snprintf(Name, sizeof Name, "N%07d", I);
    Data::Unit_Trees::Insert_Or_Find(Compound_Names::Names_Of(Name, '.'), Library::Unit_Tree, Node);
    Node->Visit_Mark = true;
  }
  Library::Clear_Marks(Library::Unit_Tree);
  int Marked = 0;
  int Seen = 0;
  Data::Visit_In_Order(Library::Unit_Tree, [&](Data::Unit_Trees::Node& N) {
    ++Seen;
    Marked += N.Element.Visit_Mark ? 1 : 0;
    return false;
  });
  EXPECT_EQ(Seen, Count);
  EXPECT_EQ(Marked, 0);
  Ada_95::Server::Clear_Library();
}

}  // namespace
