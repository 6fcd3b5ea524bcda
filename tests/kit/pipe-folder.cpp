/*
 * Makes a private directory with mkdtemp, names it in QUILLMOOR_PIPE_DIR while the object lives,
 * and polls it for a socket file by name; the destructor unsets the variable and then removes the
 * directory.
 */
#include "kit/pipe-folder.hpp"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace Kit {

Pipe_Folder::Pipe_Folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pipe-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  ::setenv("QUILLMOOR_PIPE_DIR", path_.c_str(), 1);
}

Pipe_Folder::~Pipe_Folder() {
  ::unsetenv("QUILLMOOR_PIPE_DIR");
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

bool Pipe_Folder::Has(std::string_view Name) const {
  std::error_code ignored;
  // symlink_status does not follow links, so a socket file or a dangling link counts as present;
  // an error reads as absent.
  return std::filesystem::exists(std::filesystem::symlink_status(path_ + "/" + std::string(Name), ignored));
}

bool Pipe_Folder::Wait_For(std::string_view Name) const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!Has(Name)) {
    if (std::chrono::steady_clock::now() > end) return false;
    // The loop polls every millisecond and gives up once the deadline has passed.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace Kit
