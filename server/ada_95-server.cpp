#include "server/ada_95-server.hpp"

#include <utility>

#include "server/library.hpp"
#include "source/file_search.hpp"

namespace Ada_95::Server {

void Set_Up(std::string_view Path_1, std::string_view Path_2, std::string_view Path_3,
            Language_Mode Mode) {
  Set_Up(File_Search::Path_List_Of(Path_1), File_Search::Path_List_Of(Path_2),
         File_Search::Path_List_Of(Path_3), Mode);
}

void Set_Up(File_Search::Path_List Path_1, File_Search::Path_List Path_2,
            File_Search::Path_List Path_3, Language_Mode Mode) {
  File_Search::Set_Path_List(1, std::move(Path_1));
  File_Search::Set_Path_List(2, std::move(Path_2));
  File_Search::Set_Path_List(3, std::move(Path_3));
  Library::Initialize(Mode);
}

void Clear_Library() { Library::Clear(); }

}  // namespace Ada_95::Server
