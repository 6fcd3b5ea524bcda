// Package Windows.Files.Identity: which file system object a path denotes.
//
// Two paths denote the same file or directory when their identities are
// equal (the volume and the file index of the object, after following
// symbolic links). The walk over a directory tree uses it to list a directory
// reached again through a link only once.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Windows::Files::Identity {

struct File_Identity {
  std::uint64_t Volume = 0;
  std::uint64_t Index = 0;
  friend bool operator==(const File_Identity&, const File_Identity&) = default;
  friend auto operator<=>(const File_Identity&, const File_Identity&) = default;
};

// The identity of the object that Path denotes, found without regard to
// letter case (the resolver of Windows::Files); nothing when there is none.
// Never raises.
std::optional<File_Identity> Identity_Of(std::string_view Path) noexcept;

}  // namespace Windows::Files::Identity
