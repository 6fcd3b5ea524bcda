// lexer-dump: lexes Ada source files and prints their tokens, one a line.
//
//   lexer-dump [-m MODE] [-c] PATH...
//
// A PATH that is a directory is walked with its subdirectories for files
// ending in .ads, .adb or .ada (in name order). Each file is announced by a
// line "== PATH", then its tokens follow as Ada_95::Token::Dump prints them:
//   LINE:COLUMN FIRST-LAST+BREAKS CLASS KIND [ERROR] [#IDENTITY] [IMAGE]
// MODE is the language mode (0, 1 or 2; default 0); -c prints the compact
// form (no span, no identity). A file that cannot be read is reported on
// standard error ("lexer-dump: cannot read PATH") and the others are dumped;
// the exit status is then 1 (2 for a wrong command line, 0 otherwise). A
// development aid: not installed with the server.
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <exception>
#include <set>
#include <string>
#include <vector>

#include "platform/pools.hpp"
#include "platform/text.hpp"
#include "platform/windows-files-identity.hpp"
#include "platform/windows-files.hpp"
#include "source/ada_95-source-file.hpp"
#include "tokens/ada_95-lexer.hpp"
#include "tokens/ada_95-token-dump.hpp"

namespace {

bool Is_Ada_File(const std::string& Name) {
  const std::string Lower = Text::To_Lower(Name);
  const auto Has = [&Lower](const char* Extension) {
    return Lower.size() > 4 && Lower.compare(Lower.size() - 4, 4, Extension) == 0;
  };
  return Has(".ads") || Has(".adb") || Has(".ada");
}

// The Ada files below Directory, each directory once (a directory reached
// again through a symbolic link is skipped).
void Collect(const std::string& Directory, std::vector<std::string>& Found,
             std::set<Windows::Files::Identity::File_Identity>& Seen) {
  const auto Identity = Windows::Files::Identity::Identity_Of(Directory);
  if (!Identity || !Seen.insert(*Identity).second) {
    return;
  }
  std::vector<Windows::Files::Directory_Entry> Entries;
  try {
    Entries = Windows::Files::Directory_Entries(Directory);
  } catch (const std::exception&) {
    return;  // an unreadable directory lists nothing
  }
  const std::string Prefix = Directory.back() == '/' ? Directory : Directory + "/";
  for (const auto& Entry : Entries) {
    if (Entry.Is_Directory) {
      Collect(Prefix + Entry.Name, Found, Seen);
    } else if (Is_Ada_File(Entry.Name)) {
      Found.push_back(Prefix + Entry.Name);
    }
  }
}

bool Is_Directory(const std::string& Path) {
  try {
    return Windows::Files::Is_Directory(Path);
  } catch (const std::exception&) {
    return false;  // a missing path is reported as a file that cannot be read
  }
}

int Usage() {
  std::fputs("usage: lexer-dump [-m MODE] [-c] PATH...\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int Mode = 0;
  Ada_95::Token::Dump::Options How;
  std::vector<std::string> Files;
  for (int I = 1; I < argc; ++I) {
    if (std::strcmp(argv[I], "-m") == 0 && I + 1 < argc) {
      Mode = std::atoi(argv[++I]);
      if (Mode < 0 || Mode > 2) {
        return Usage();
      }
    } else if (std::strcmp(argv[I], "-c") == 0) {
      How.Spans = false;
      How.Identities = false;
    } else if (argv[I][0] == '-') {
      return Usage();
    } else {
      const std::string Path = argv[I];
      if (Is_Directory(Path)) {
        std::vector<std::string> Found;
        std::set<Windows::Files::Identity::File_Identity> Seen;
        Collect(Path, Found, Seen);
        std::sort(Found.begin(), Found.end());
        Files.insert(Files.end(), Found.begin(), Found.end());
      } else {
        Files.push_back(Path);
      }
    }
  }
  if (Files.empty()) {
    return Usage();
  }
  int Status = 0;
  try {
    Pools::Initialize();
    Ada_95::Lexer::Set_Language_Mode(static_cast<Language_Mode>(Mode));
    for (const std::string& Name : Files) {
      auto Source = Ada_95::Source::File::Create(Name);
      Ada_95::Token::Token_List List;
      try {
        List = Ada_95::Lexer::Tokens_For(*Source);
      } catch (const Windows::Files::File_Not_Found&) {
        // Missing, unreadable or no regular file: reported, the others go on.
        std::fflush(stdout);
        std::fprintf(stderr, "lexer-dump: cannot read %s\n", Name.c_str());
        Status = 1;
        continue;
      }
      const std::string Text = "== " + Name + "\n" + Ada_95::Token::Dump::Image_Of(List, How);
      std::fwrite(Text.data(), 1, Text.size(), stdout);
    }
  } catch (const std::exception& X) {
    std::fflush(stdout);
    std::fprintf(stderr, "lexer-dump: %s\n", Standard::Information_Of(X).c_str());
    return 1;
  }
  return Status;
}
