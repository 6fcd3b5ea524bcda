// Captures the log records that the code under test writes: while a capture
// exists the log is open on a file of its own, configured through a registry
// directory of its own (the program's version record names the key).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kit {

// The texts of the records in the log file File (what follows ") => "), its
// header records included; none when there is no such file.
std::vector<std::string> Record_Texts(const std::string& File);

class Log_Capture {
 public:
  // Program_File: the executable whose version record names the log's
  // registry key (the server's).
#ifdef ADA95_BINARY_DIR
  explicit Log_Capture(std::string_view Program_File = ADA95_BINARY_DIR "/ada95-server");
#else
  explicit Log_Capture(std::string_view Program_File);
#endif
  ~Log_Capture();
  Log_Capture(const Log_Capture&) = delete;
  Log_Capture& operator=(const Log_Capture&) = delete;

  // The texts of the records written since the capture began, in order.
  std::vector<std::string> Records() const;
  // Those of them that begin with Prefix.
  std::vector<std::string> Starting_With(std::string_view Prefix) const;

 private:
  std::string directory_;
};

}  // namespace Kit
