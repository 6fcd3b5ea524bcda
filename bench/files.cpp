// Cost of the case-insensitive resolver (an exact hit, a folded hit and a
// miss in directories of growing size: the source search makes one existence
// test per candidate, most of them misses; a miss under a search-path entry
// of many components, which must cost in proportion to its length) and of a
// log record.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.hpp"
#include "platform/windows-files.hpp"
#include "platform/windows-registry.hpp"
#include "platform/windows-version.hpp"

namespace fs = std::filesystem;

namespace {

// A directory with Count files named unit_N.adb.
std::string Directory_Of(std::int64_t count) {
  const fs::path dir = fs::temp_directory_path() / ("ada95-bench-files-" + std::to_string(count));
  if (!fs::exists(dir / "unit_0.adb")) {
    fs::create_directories(dir);
    for (std::int64_t i = 0; i < count; ++i) std::ofstream(dir / ("unit_" + std::to_string(i) + ".adb"));
  }
  return dir.string() + "/";
}

void BM_Exists_Exact(benchmark::State& state) {
  const std::string name = Directory_Of(state.range(0)) + "unit_0.adb";
  for (auto _ : state) benchmark::DoNotOptimize(Windows::Files::Exists(name));
}

void BM_Exists_Folded(benchmark::State& state) {
  const std::string name = Directory_Of(state.range(0)) + "UNIT_0.ADB";
  for (auto _ : state) benchmark::DoNotOptimize(Windows::Files::Exists(name));
}

void BM_Exists_Missing(benchmark::State& state) {
  const std::string name = Directory_Of(state.range(0)) + "missing.ads";
  for (auto _ : state) benchmark::DoNotOptimize(Windows::Files::Exists(name));
}

// A candidate under an entry of N missing components ("/a" each), as a long
// P entry makes one for every unit looked up.
void BM_Exists_Long_Path(benchmark::State& state) {
  std::string name = Directory_Of(10) + "none";
  for (std::int64_t i = 0; i < state.range(0); ++i) name += "/a";
  name += "/unit_0.adb";
  for (auto _ : state) benchmark::DoNotOptimize(Windows::Files::Exists(name));
  state.SetComplexityN(state.range(0));
}

void BM_Log_Write(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / "ada95-bench-log";
  fs::create_directories(dir);
  std::ofstream(dir / "user.reg") << "Windows Registry Editor Version 5.00\n"
                                     "[HKEY_CURRENT_USER\\Software\\Quillmoor\\bench-files]\n"
                                     "\"Log\"=\"" << (dir / "bench.log").string() << "\"\n"
                                     "\"Log Limit\"=dword:00000000\n";
  ::setenv("QUILLMOOR_REGISTRY_DIR", dir.c_str(), 1);
  Windows::Registry::Initialize();
  Windows::Version::Initialize((dir / "no-version-record").string());
  Log::Open(false);
  for (auto _ : state) Log::Write("+++ add Library Unit - Ada.Text_IO");
  Log::Close();
  fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_Exists_Exact)->Arg(10)->Arg(1000);
BENCHMARK(BM_Exists_Folded)->Arg(10)->Arg(1000);
BENCHMARK(BM_Exists_Missing)->Arg(10)->Arg(1000);
BENCHMARK(BM_Exists_Long_Path)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();
BENCHMARK(BM_Log_Write);
