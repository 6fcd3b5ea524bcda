/*
 * Looks a path up through the case-insensitive resolver, then stats what it finds to take its
 * device and inode as its identity; any failure or exception yields nothing.
 */
#include "platform/windows-files-identity.hpp"

#include <sys/stat.h>

#include <string>

#include "platform/windows-files.hpp"

namespace Windows::Files::Identity {

std::optional<File_Identity> Identity_Of(std::string_view Path) noexcept {
  try {
    const std::optional<std::string> On_Disk = Windows::Files::Resolve(Path);
    if (!On_Disk) return std::nullopt;
    struct stat Status {};
    // stat follows symbolic links, so a link has its target's identity.
    if (::stat(On_Disk->c_str(), &Status) != 0) return std::nullopt;
    return File_Identity{static_cast<std::uint64_t>(Status.st_dev),
                         static_cast<std::uint64_t>(Status.st_ino)};
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace Windows::Files::Identity
