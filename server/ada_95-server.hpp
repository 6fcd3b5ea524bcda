// Package Ada_95.Server: the analysis front that the command handlers use.
// This part sets the library up for a search path and clears it.
#pragma once

#include <string_view>

#include "source/file_search.hpp"
#include "source/keywords.hpp"

namespace Ada_95::Server {

// Sets the three search-path lists, then initialises the library for Mode.
// A path text that the search paths refuse raises before the library is
// touched.
void Set_Up(std::string_view Path_1, std::string_view Path_2, std::string_view Path_3,
            Language_Mode Mode);
// The same with search-path lists already made by File_Search::Path_List_Of,
// so that a caller that checked a path text walks its directories only once.
void Set_Up(File_Search::Path_List Path_1, File_Search::Path_List Path_2,
            File_Search::Path_List Path_3, Language_Mode Mode);

// Drops every loaded unit and all analysis storage.
void Clear_Library();

}  // namespace Ada_95::Server
