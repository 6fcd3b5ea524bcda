// Fuzzing target: a buffer source. The input (see Fuzz::Source_Input)
// becomes the buffer text and a buffer source of its name, in the harness's
// own directory (an empty file of that name stands there, so that the
// search finds it), is analysed through the library as S analyses a file,
// its error lines formatted; then every token list of the library is
// checked.
#include <cstdio>
#include <string>

#include "entry.hpp"
#include "harness.hpp"
#include "server/ada_95-server.hpp"
#include "server/server.hpp"
#include "source/ada_95-source-buffer.hpp"

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
  Fuzz::Initialize(Argc, Argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const Fuzz::Source_Input Input = Fuzz::Source_Input_Of(Data, Size);
  if (Input.Text.size() > Ada_95::Source::Buffer::Max_Text_Length) return 0;  // refused before any analysis
  const std::string Directory = Fuzz::Work_Directory();
  const std::string Path = Directory + "/" + Input.Name;
  Fuzz::Prepare_Library(Directory, Input.Mode);
  if (std::FILE* F = std::fopen(Path.c_str(), "wb"); F != nullptr) std::fclose(F);
  Ada_95::Source::Buffer::Set_Text(Input.Text);
  Fuzz::Analyse_As_S([&] {
    Ada_95::Server::First_Error_Of(*Ada_95::Source::Buffer::Create(Path));
    Server::Errors_Sent = 0;
  });
  Fuzz::Check_Token_Lists();
  std::remove(Path.c_str());
  return 0;
}
