// (Also used by other suites; the kit offers Kit::Log_Capture.)
// A log file of the test's own: a registry directory naming a log file in a
// fresh temporary directory, the log opened with a flush after each record,
// and the record texts read back.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/log.hpp"
#include "platform/windows-registry.hpp"
#include "platform/windows-version.hpp"

class Log_Capture {
 public:
  Log_Capture() {
    std::string Pattern = (std::filesystem::temp_directory_path() / "ada95-lexer-XXXXXX").string();
    if (::mkdtemp(Pattern.data()) == nullptr) {
      ADD_FAILURE() << "no temporary directory";
      return;
    }
    Directory_ = Pattern;
    ::setenv("QUILLMOOR_REGISTRY_DIR", Directory_.c_str(), 1);
    Windows::Registry::Initialize();
    Windows::Version::Initialize(ADA95_BINARY_DIR "/ada95-server");
    std::ofstream(Directory_ + "/user.reg", std::ios::binary)
        << "Windows Registry Editor Version 5.00\r\n"
           "[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ada95 Server]\r\n"
           "\"Log\"=\""
        << Directory_ << "/server.log\"\r\n";
    Log::Open(true);
  }
  ~Log_Capture() {
    Log::Close();
    ::unsetenv("QUILLMOOR_REGISTRY_DIR");
    std::error_code Error;
    std::filesystem::remove_all(Directory_, Error);
  }
  Log_Capture(const Log_Capture&) = delete;
  Log_Capture& operator=(const Log_Capture&) = delete;

  // The texts of the records written so far (what follows ") => ").
  std::vector<std::string> Texts() const {
    std::ifstream In(Directory_ + "/server.log", std::ios::binary);
    const std::string Content((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    std::vector<std::string> Result;
    std::size_t Start = 0;
    while (Start < Content.size()) {
      std::size_t End = Content.find("\r\n", Start);
      if (End == std::string::npos) {
        End = Content.size();
      }
      const std::string Line = Content.substr(Start, End - Start);
      const std::size_t Arrow = Line.find(") => ");
      if (Arrow != std::string::npos) {
        Result.push_back(Line.substr(Arrow + 5));
      }
      Start = End + 2;
    }
    return Result;
  }

  // The records that begin with Prefix.
  std::vector<std::string> Starting_With(const std::string& Prefix) const {
    std::vector<std::string> Result;
    for (const std::string& Text : Texts()) {
      if (Text.rfind(Prefix, 0) == 0) {
        Result.push_back(Text);
      }
    }
    return Result;
  }

 private:
  std::string Directory_;
};
