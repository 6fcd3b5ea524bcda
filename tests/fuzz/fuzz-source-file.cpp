// Fuzzing target: a source file. The input (see Fuzz::Source_Input) is
// written under its name into the harness's own directory, first on the
// search path, and analysed through the library as S analyses a file, its
// error lines formatted; then every token list of the library is checked.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "entry.hpp"
#include "harness.hpp"
#include "server/server.hpp"

namespace {

// Every input gets a write time of its own (the file system's clock is too
// coarse to tell inputs apart), so the library never takes it for the
// file of the input before.
void Write_File(const std::string& Path, std::string_view Text) {
  static std::filesystem::file_time_type Stamp = std::filesystem::file_time_type::clock::now();
  std::FILE* F = std::fopen(Path.c_str(), "wb");
  if (F == nullptr) Fuzz::Finding("cannot write " + Path);
  if (!Text.empty() && std::fwrite(Text.data(), 1, Text.size(), F) != Text.size()) Fuzz::Finding("cannot write " + Path);
  std::fclose(F);
  Stamp += std::chrono::seconds(1);
  std::error_code Error;
  std::filesystem::last_write_time(Path, Stamp, Error);
  if (Error) Fuzz::Finding("cannot stamp " + Path);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
  Fuzz::Initialize(Argc, Argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const Fuzz::Source_Input Input = Fuzz::Source_Input_Of(Data, Size);
  const std::string Directory = Fuzz::Work_Directory();
  const std::string Path = Directory + "/" + Input.Name;
  Fuzz::Prepare_Library(Directory, Input.Mode);
  Write_File(Path, Input.Text);
  Fuzz::Analyse_As_S([&] { Server::Select_Errors(Path); });
  Fuzz::Check_Token_Lists();
  std::remove(Path.c_str());
  return 0;
}
