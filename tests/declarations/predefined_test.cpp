// The predefined environment: singletons, the Boolean of Standard and the
// lazily cached declarations of System, Ada.Tags and Ada.Exceptions.
#include <gmock/gmock.h>

#include "kit/fake_library.hpp"
#include "kit/log_capture.hpp"
#include "model-fixture.hpp"

namespace Model_Test {
namespace {

using Predefined = Model;

// A library package specification whose visible part declares the types
// named, each a record type.
Package_Specification* Package_With(std::string_view Name, std::initializer_list<std::string_view> Types) {
  auto* P = Make<Library_Package_Specification>(Name);
  for (std::string_view T : Types) {
    Add_Declaration(P, Make<Record_Type>(T, P));
  }
  return P;
}

TEST_F(Predefined, SingletonsHaveTheirKindsNoNameAndTheStringDefinition) {
  EXPECT_EQ(Root_Integer_Type()->Kind_Of(), 32);
  EXPECT_EQ(Root_Real_Type()->Kind_Of(), 41);
  EXPECT_EQ(Root_Character_Type()->Kind_Of(), 19);
  EXPECT_EQ(Root_Access_Type()->Kind_Of(), 15);
  EXPECT_EQ(Root_String_Type()->Kind_Of(), 16);
  EXPECT_EQ(Pragma_Object()->Kind_Of(), 34);
  EXPECT_EQ(Predefined_Operator()->Kind_Of(), 34);
  EXPECT_TRUE(Is_Exactly<Predefined_Operator_Type>(Predefined_Operator()));
  EXPECT_TRUE(Is_Exactly<Pragma_Type>(Pragma_Object()));
  // Every singleton is anonymous, with a null Name and an empty full name.
  for (Data_Type* X : {Root_Integer_Type(), Root_Real_Type(), Root_Character_Type(), Root_Access_Type(),
                       Root_String_Type(), Pragma_Object(), Predefined_Operator()}) {
    EXPECT_EQ(X->Name, nullptr);
    EXPECT_EQ(Full_Name_Of(X), "");
  }
  // The string singleton carries a definition with one parameter, from the root integer index to
  // the root character result, and it has no parent type.
  const auto* String = static_cast<Root_String*>(Root_String_Type());
  ASSERT_NE(String->Definition, nullptr);
  EXPECT_EQ(String->Definition->Count, 1);
  EXPECT_EQ(String->Definition->Parameters[0], Root_Integer_Type());
  EXPECT_EQ(String->Definition->Result, Root_Character_Type());
  EXPECT_EQ(String->Parent_Type, nullptr);
}

TEST_F(Predefined, ResetMakesNewSingletonsAndForgetsEveryCache) {
  // The fake library counts requests per dotted name; those counts are the only evidence that a
  // cache was dropped.
  Kit::Fake_Library Library;
  Library.Add("Ada.Tags", Package_With("Tags", {"Tag"}));
  auto* Standard = Package_With("Standard", {"Boolean"});
  // Setting Standard fills Boolean, and the first Tag lookup makes the first library call for
  // Ada.Tags.
  Set_Standard(Standard);
  ASSERT_NE(Tag_Type(), nullptr);
  Data_Type* Old_Integer = Root_Integer_Type();

  // After Reset the singletons are new objects, Boolean is null until Standard is set again, and
  // Tag needs a second request to the library.
  Reset_Predefined();
  EXPECT_NE(Root_Integer_Type(), Old_Integer);
  EXPECT_EQ(Boolean_Type(), nullptr);
  ASSERT_NE(Tag_Type(), nullptr);
  EXPECT_EQ(Library.Calls("Ada.Tags"), 2);
}

TEST_F(Predefined, ReleasedSingletonsRaiseUntilMadeAgain) {
  // Released singletons raise Constraint_Error instead of returning null, while Boolean is no
  // singleton and simply reads as null.
  Release_Predefined();
  EXPECT_THROW(Root_Integer_Type(), Constraint_Error);
  EXPECT_THROW(Root_String_Type(), Constraint_Error);
  EXPECT_THROW(Predefined_Operator(), Constraint_Error);
  EXPECT_THROW(Pragma_Object(), Constraint_Error);
  EXPECT_EQ(Boolean_Type(), nullptr);
  // Create_Predefined makes the singletons again, so lookups succeed once more.
  Create_Predefined();
  EXPECT_NE(Root_Integer_Type(), nullptr);
}

TEST_F(Predefined, AClearedLibraryHasNoEnvironmentUntilInitialisedAgain) {
  Set_Standard(Package_With("Standard", {"Boolean"}));
  ASSERT_NE(Boolean_Type(), nullptr);
  ::Library::Clear();
  EXPECT_EQ(Boolean_Type(), nullptr);
  EXPECT_THROW(Root_Integer_Type(), Constraint_Error);
  EXPECT_THROW(Predefined_Operator(), Constraint_Error);
  ::Library::Initialize(0);
  EXPECT_EQ(Root_Integer_Type()->Kind_Of(), 32);
  EXPECT_EQ(static_cast<Root_String*>(Root_String_Type())->Definition->Result, Root_Character_Type());
  EXPECT_EQ(Boolean_Type(), nullptr);
}

TEST_F(Predefined, SetStandardTakesBooleanAndReplacesItEveryTime) {
  auto* Standard = Package_With("Standard", {"Integer", "Boolean"});
  // Set_Standard reads Boolean from the visible part at once, and each call replaces the earlier
  // value, even with null.
  Set_Standard(Standard);
  Data_Type* Boolean = Boolean_Type();
  ASSERT_NE(Boolean, nullptr);
  EXPECT_EQ(Full_Name_Of(Boolean), "Boolean");
  // Only the visible part counts; a Standard without Boolean gives null.
  auto* Other = Package_With("Standard", {"Integer"});
  Set_Standard(Other);
  EXPECT_EQ(Boolean_Type(), nullptr);
}

TEST_F(Predefined, LazyDeclarationsAskTheLibraryOnceWhenFound) {
  Kit::Fake_Library Library;
  auto* Tags = Package_With("Tags", {"Tag"});
  Library.Add("Ada.Tags", Tags);
  Library.Add("Ada.Exceptions", Package_With("Exceptions", {"Exception_Occurrence"}));
  Library.Add("System", Package_With("System", {"Address"}));

  // The first lookup loads Ada.Tags and links the type's name back to it; the second returns the
  // same pointer with no further library call.
  Data_Type* Tag = Tag_Type();
  ASSERT_NE(Tag, nullptr);
  EXPECT_EQ(Tag->Name->Data, Tag);
  EXPECT_EQ(Tag_Type(), Tag);
  EXPECT_EQ(Library.Calls("Ada.Tags"), 1);

  // Exception_Occurrence and Address are cached separately, one load per unit even though each is
  // looked up twice.
  EXPECT_EQ(Full_Name_Of(Exception_Occurrence_Type()), "Exception_Occurrence");
  EXPECT_EQ(Full_Name_Of(Address_Type()), "Address");
  Exception_Occurrence_Type();
  Address_Type();
  EXPECT_EQ(Library.Calls("Ada.Exceptions"), 1);
  EXPECT_EQ(Library.Calls("System"), 1);

  // Clearing the cache does not drop the declarations: the same Tag comes back, but only through a
  // fresh request.
  Clear_Predefined_Cache();
  EXPECT_EQ(Tag_Type(), Tag);
  EXPECT_EQ(Library.Calls("Ada.Tags"), 2);
}

TEST_F(Predefined, ADeclarationNotFoundIsAskedForAgain) {
  Kit::Fake_Library Library;
  // Tag is declared only in the private part: not visible.
  auto* Tags = Package_With("Tags", {"Other"});
  Tags->Private_Part = Make<Private_Block>("Tags", Tags);
  Add_Declaration(Tags->Private_Part, Make<Record_Type>("Tag", Tags->Private_Part));
  Library.Add("Ada.Tags", Tags);
  // A miss is not cached, so two lookups make two library calls.
  EXPECT_EQ(Tag_Type(), nullptr);
  EXPECT_EQ(Tag_Type(), nullptr);
  EXPECT_EQ(Library.Calls("Ada.Tags"), 2);
}

TEST_F(Predefined, AUnitTheLibraryCannotSupplyGivesNoTagOrAddressAndRaisesForOccurrences) {
  Kit::Fake_Library Library;
  Kit::Log_Capture Log;
  // Missing, not a package specification, a load that fails: the attribute
  // types are unknown (and asked for again), the occurrence type is required.
  EXPECT_EQ(Tag_Type(), nullptr);
  EXPECT_EQ(Tag_Type(), nullptr);
  // A subprogram declaration under the name System is not a package specification, so Address
  // stays unknown.
  Library.Add("System", Make<Library_Subprogram_Declaration>("System"));
  EXPECT_EQ(Address_Type(), nullptr);
  // The load itself fails here, and Tag is null again, which brings the Ada.Tags total to three
  // calls.
  Library.Fail("Ada.Tags");
  EXPECT_EQ(Tag_Type(), nullptr);
  Library.Fail("Ada.Exceptions");
  // The occurrence type is required, so a failed load raises instead of giving null.
  EXPECT_THROW(Exception_Occurrence_Type(), Constraint_Error);
  EXPECT_EQ(Library.Calls("Ada.Tags"), 3);
  EXPECT_EQ(Library.Calls("System"), 1);
  // Every log record written during these failures starts with this prefix, so no other kind of
  // message was logged.
  EXPECT_THAT(Log.Records(), ::testing::Each(::testing::StartsWith("??? Library.Unit_For")));
}

TEST_F(Predefined, AForgottenUnitLeavesNoCacheIntoItsReleasedStorage) {
  Kit::Fake_Library Library;
  // Standard and System live in buckets of their own, as loaded units do.
  Storage::Bucket Outer = Pools::Current_Bucket();
  Storage::Bucket Standard_Bucket = Pools::New_Bucket();
  Pools::Set_Current_Bucket(Standard_Bucket);
  auto* Standard = Package_With("Standard", {"Boolean"});
  Storage::Bucket System_Bucket = Pools::New_Bucket();
  Pools::Set_Current_Bucket(System_Bucket);
  auto* System = Package_With("System", {"Address"});
  Pools::Set_Current_Bucket(Outer);
  Library.Add("System", System);
  Set_Standard(Standard);
  ASSERT_NE(Address_Type(), nullptr);

  // Forgetting another unit keeps both caches.
  Forget_Unit(Package_With("Other", {}));
  EXPECT_NE(Boolean_Type(), nullptr);

  // Forgetting Standard must drop the Boolean cache before its bucket is freed, so that
  // Boolean_Type reads null rather than a pointer into freed storage.
  Forget_Unit(Standard);
  Pools::Free_Bucket(Standard_Bucket);
  EXPECT_EQ(Boolean_Type(), nullptr);

  // Forgetting System drops the Address cache, so the next lookup loads the replacement package,
  // which is the second System call.
  Forget_Unit(System);
  Pools::Free_Bucket(System_Bucket);
  Library.Add("System", Package_With("System", {"Address"}));
  Data_Type* Address = Address_Type();
  ASSERT_NE(Address, nullptr);
  EXPECT_EQ(Full_Name_Of(Address), "Address");
  EXPECT_EQ(Library.Calls("System"), 2);
}

TEST_F(Predefined, PredefinedUnitsAreAskedByTheirDottedNamesEveryTime) {
  Kit::Fake_Library Library;
  // Standard_Unit keeps no cache, so two calls ask the library twice; units that were never added
  // give null after one call each.
  auto* Standard = Package_With("Standard", {});
  Library.Add("Standard", Standard);
  EXPECT_EQ(::Library::Standard_Unit(), Standard);
  EXPECT_EQ(::Library::Standard_Unit(), Standard);
  EXPECT_EQ(Library.Calls("Standard"), 2);
  EXPECT_EQ(::Library::System_Unit(), nullptr);
  EXPECT_EQ(Library.Calls("System"), 1);
  EXPECT_EQ(::Library::Ada_Exceptions_Unit(), nullptr);
  EXPECT_EQ(Library.Calls("Ada.Exceptions"), 1);
}

TEST_F(Predefined, WithoutALookupInstalledEveryUnitIsMissing) {
  // With no fake library installed every lookup misses: Tag quietly gives null, while the
  // occurrence type raises.
  EXPECT_EQ(::Library::Unit_For(Compound_Names::Names_Of("Standard", '.')), nullptr);
  EXPECT_EQ(::Library::Spec_Unit_For(Compound_Names::Names_Of("Ada.Tags", '.')), nullptr);
  EXPECT_EQ(Tag_Type(), nullptr);
  EXPECT_THROW(Exception_Occurrence_Type(), Constraint_Error);
}

}  // namespace
}  // namespace Model_Test
