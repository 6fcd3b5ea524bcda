// A fresh temporary directory per test, removed with everything in it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

class Temporary_Directory {
 public:
  Temporary_Directory() {
    std::string Pattern =
        (std::filesystem::temp_directory_path() / "ada95-source-XXXXXX").string();
    if (::mkdtemp(Pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    Path_ = Pattern;
  }
  ~Temporary_Directory() {
    std::error_code Ignored;
    std::filesystem::remove_all(Path_, Ignored);
  }
  Temporary_Directory(const Temporary_Directory&) = delete;
  Temporary_Directory& operator=(const Temporary_Directory&) = delete;

  const std::filesystem::path& Path() const { return Path_; }
  // The path of Relative inside, as a string.
  std::string operator/(std::string_view Relative) const { return (Path_ / Relative).string(); }

  // Writes Bytes exactly to the file Relative (its directories are made).
  std::string Write(std::string_view Relative, std::string_view Bytes) const {
    const std::filesystem::path File = Path_ / Relative;
    std::filesystem::create_directories(File.parent_path());
    std::ofstream Out(File, std::ios::binary | std::ios::trunc);
    Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    return File.string();
  }
  std::string Make_Directory(std::string_view Relative) const {
    std::filesystem::create_directories(Path_ / Relative);
    return (Path_ / Relative).string();
  }

 private:
  std::filesystem::path Path_;
};
