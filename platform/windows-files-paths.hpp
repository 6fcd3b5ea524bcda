// Package Windows.Files.Paths: the path spelling that the file services of
// Windows::Files share (paths normalised to "/" separators).
#pragma once

#include <string>
#include <string_view>

namespace Windows::Files::Paths {

// "." or "..": components the resolver keeps as written.
inline bool Is_Dot(std::string_view Component) { return Component == "." || Component == ".."; }

// Directory & "/" & Component ("" is the current directory: Component alone).
inline std::string Joined(const std::string& Directory, std::string_view Component) {
  if (Directory.empty()) return std::string(Component);
  std::string Path = Directory;
  if (Path.back() != '/') Path += '/';
  Path += Component;
  return Path;
}

}  // namespace Windows::Files::Paths
