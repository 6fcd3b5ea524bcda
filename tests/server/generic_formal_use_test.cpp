// A use clause in a generic formal part, through the real server: it names
// a formal package declared before it, and the names of that package are
// then seen in the generic unit (library and nested generic packages, a
// generic function's profile).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "served_tree.hpp"

namespace {

namespace fs = std::filesystem;
using Testing::Client;
using Replies = std::vector<std::string>;

class Generic_Formal_Use : public Testing::Served_Tree {
 protected:
  Generic_Formal_Use() : Served_Tree("Formal_Use") {}
};

TEST_F(Generic_Formal_Use, TheFormalPackageIsUsedInTheGenericUnit) {
  const fs::path Root = Source_Root("package Standard is\n   type Boolean is (False, True);\nend Standard;\n");
  Write(Root / "gc.ads",
        "generic\n   type Real is digits <>;\npackage GC is\n"
        "   type Complex is record Re, Im : Real; end record;\nend GC;\n");
  Write(Root / "gf.ads",
        "with GC;\ngeneric\n   with package C is new GC (<>);\n   use C;\npackage GF is\n"
        "   function Abs_Of (X : Complex) return Real;\nend GF;\n");
  Write(Root / "gs.ads",
        "with GC;\ngeneric\n   with package C is new GC (<>);\n   use C;\nfunction GS (X : Complex) return Real;\n");
  Write(Root / "n.ads",
        "with GC;\npackage N is\n   generic\n      with package C is new GC (<>);\n      use C;\n"
        "   package Inner is\n      Zero : Complex;\n   end Inner;\nend N;\n");
  const auto Path = [&](const char* Name) { return (Root / Name).string(); };
  const std::string Complex = At(Path("gc.ads"), 4, 9);
  const std::string Real = At(Path("gc.ads"), 2, 9);
  struct Row {
    const char* File;
    int Line;
    int Column;
    std::string Expected;
  };
  const Row Rows[] = {
      {"gf.ads", 4, 8, At(Path("gf.ads"), 3, 17)},  // use C: the formal package
      {"gf.ads", 6, 25, Complex},
      {"gf.ads", 6, 41, Real},
      {"gs.ads", 5, 18, Complex},
      {"gs.ads", 5, 34, Real},
      {"n.ads", 5, 11, At(Path("n.ads"), 4, 20)},
      {"n.ads", 7, 14, Complex},
  };
  Client C("Formal_Use");
  ASSERT_EQ(C.Request("P " + Root.string()), Replies{"."});
  for (const char* File : {"gf.ads", "gs.ads", "n.ads"}) {
    EXPECT_EQ(C.Request("S " + Path(File)), (Replies{"No errors found", "."})) << File;
  }
  for (const Row& Each : Rows) {
    EXPECT_EQ(R(C, Path(Each.File), Each.Line, Each.Column), Each.Expected)
        << Each.File << "<" << Each.Line << "," << Each.Column << ">";
  }
}

}  // namespace
