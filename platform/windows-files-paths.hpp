// Package Windows.Files.Paths: the path spelling that the file services of
// Windows::Files share (paths normalised to "/" separators).
#pragma once

#include <string>
#include <string_view>

namespace Windows::Files::Paths {

// "." or "..": components the resolver keeps as written.
inline bool Is_Dot(std::string_view Component) { return Component == "." || Component == ".."; }

// Appends Component to Path in place, with a "/" between them ("" is the
// current directory: Component alone). A walk that builds its path so costs
// in proportion to the path's length, where a fresh copy per component would
// cost that length times the number of components (a long P entry).
inline void Append_Component(std::string& Path, std::string_view Component) {
  if (!Path.empty() && Path.back() != '/') Path += '/';
  Path += Component;
}

// Directory & "/" & Component ("" is the current directory: Component alone).
inline std::string Joined(const std::string& Directory, std::string_view Component) {
  std::string Path;
  Path.reserve(Directory.size() + 1 + Component.size());
  Path = Directory;
  Append_Component(Path, Component);
  return Path;
}

}  // namespace Windows::Files::Paths
