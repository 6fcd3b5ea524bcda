// A private socket directory for tests that open pipes: made fresh, named in
// QUILLMOOR_PIPE_DIR for as long as the object lives, removed at its end.
#pragma once

#include <string>
#include <string_view>

namespace Kit {

class Pipe_Folder {
 public:
  Pipe_Folder();
  ~Pipe_Folder();
  Pipe_Folder(const Pipe_Folder&) = delete;
  Pipe_Folder& operator=(const Pipe_Folder&) = delete;

  const std::string& Path() const { return path_; }
  // Whether the socket file of the pipe whose folded name is Name exists.
  bool Has(std::string_view Name) const;
  // Waits up to a minute for that file to appear (a server started a moment
  // ago on a loaded machine may take seconds); false when it does not.
  bool Wait_For(std::string_view Name) const;

 private:
  std::string path_;
};

}  // namespace Kit
