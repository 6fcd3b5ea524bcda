/*
 * Points the program's log at a fresh temporary directory. The constructor writes a registry file
 * there that names capture.log with a Log Limit of zero, sets QUILLMOOR_REGISTRY_DIR to it,
 * initialises the registry and version data, and opens the log again. Records reads the file back,
 * splits it at CRLF and drops the two header records. The destructor closes the log, unsets the
 * variable and deletes the directory.
 */
#include "kit/log_capture.hpp"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/log.hpp"
#include "platform/windows-registry.hpp"
#include "platform/windows-version.hpp"

namespace Kit {

namespace {

// The log's own header records: the version record and "Log created".
constexpr std::size_t Header_Records = 2;

}  // namespace

Log_Capture::Log_Capture(std::string_view Program_File) {
  namespace fs = std::filesystem;
  std::string Pattern = (fs::temp_directory_path() / "ada95-capture-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so Pattern then holds the new directory's name.
  if (::mkdtemp(Pattern.data()) == nullptr) {
    throw std::runtime_error("no directory for the log capture");
  }
  directory_ = Pattern;
  std::ofstream(fs::path(directory_) / "user.reg", std::ios::binary)
      << "Windows Registry Editor Version 5.00\r\n"
      << "[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ada95 Server]\r\n"
      << "\"Log\"=\"" << directory_ << "/capture.log\"\r\n"
      << "\"Log Limit\"=dword:00000000\r\n";
  ::setenv("QUILLMOOR_REGISTRY_DIR", directory_.c_str(), 1);
  Windows::Registry::Initialize();
  Windows::Version::Initialize(Program_File);
  // The log is closed and opened again only after the registry and version are initialised.
  Log::Close();
  Log::Open(true);
}

Log_Capture::~Log_Capture() {
  Log::Close();
  ::unsetenv("QUILLMOOR_REGISTRY_DIR");
  std::error_code Ignored;
  std::filesystem::remove_all(directory_, Ignored);
}

std::vector<std::string> Record_Texts(const std::string& File) {
  std::ifstream In(File, std::ios::binary);
  const std::string Content((std::istreambuf_iterator<char>(In)), {});
  std::vector<std::string> Texts;
  std::size_t Start = 0;
  while (Start < Content.size()) {
    std::size_t End = Content.find("\r\n", Start);
    if (End == std::string::npos) {
      End = Content.size();
    }
    const std::string Line = Content.substr(Start, End - Start);
    const std::size_t Arrow = Line.find(") => ");
    // The text after the arrow is kept, e.g. "x) => Hello" gives "Hello", since ") => " is 5
    // characters long; a line without it is kept whole.
    Texts.push_back(Arrow == std::string::npos ? Line : Line.substr(Arrow + 5));
    // Stepping 2 past End skips the CRLF; on a last line with no CRLF, End is the size and the
    // loop ends.
    Start = End + 2;
  }
  return Texts;
}

std::vector<std::string> Log_Capture::Records() const {
  const std::vector<std::string> Texts = Record_Texts(directory_ + "/capture.log");
  if (Texts.size() < Header_Records) {
    throw std::runtime_error("the captured log has no header");
  }
  return {Texts.begin() + Header_Records, Texts.end()};
}

std::vector<std::string> Log_Capture::Starting_With(std::string_view Prefix) const {
  std::vector<std::string> Texts;
  for (std::string& Text : Records()) {
    if (Text.starts_with(Prefix)) {
      Texts.push_back(std::move(Text));
    }
  }
  return Texts;
}

}  // namespace Kit
