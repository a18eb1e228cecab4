// Replays a fuzz target's corpus without libFuzzer, so that every ordinary
// build runs each reader of outside input over its seeds and over a bounded
// number of cheap mutations of them (bit flips, truncations, splices).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

// Gathers seeds from the files and folders named on the command line, runs the target over each
// one unchanged, then over the requested number of mutations. Every mutation starts from an
// original seed, never from an earlier mutation. The target reports a failure by ending the
// process, so reaching the last line means that every input passed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::string> readCorpus(const std::filesystem::path& where) {
  std::vector<std::string> seeds;
  std::error_code ec;
  // With `ec` a path that does not exist throws nothing: it is no regular file, the iterator below
  // starts at its end, and no seeds come back.
  if (std::filesystem::is_regular_file(where, ec)) {
    std::ifstream in(where, std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return seeds;
  }
  for (auto& entry : std::filesystem::recursive_directory_iterator(where, ec)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return seeds;
}

// Needs at least one seed, since the pick is a remainder by their number. One to four edits pile
// up on the copy; an edit that needs bytes leaves an empty string as it is.
std::string mutate(const std::vector<std::string>& seeds, std::mt19937& rng) {
  std::string s = seeds[rng() % seeds.size()];
  int steps = 1 + static_cast<int>(rng() % 4);
  for (int i = 0; i < steps; ++i) {
    switch (rng() % 5) {
      case 0:
        if (!s.empty()) s[rng() % s.size()] ^= static_cast<char>(1u << (rng() % 8));
        break;
      case 1:
        if (!s.empty()) s.resize(rng() % s.size());
        break;
      case 2: {
        const std::string& other = seeds[rng() % seeds.size()];
        if (!other.empty()) {
          size_t from = rng() % other.size();
          // Takes at most 63 bytes, fewer where the other seed ends sooner.
          s.insert(s.empty() ? 0 : rng() % s.size(), other.substr(from, rng() % 64));
        }
        break;
      }
      case 3:
        s.insert(s.empty() ? 0 : rng() % s.size(), 1, static_cast<char>(rng() % 256));
        break;
      default:
        if (s.size() > 1) {
          size_t at = rng() % s.size();
          // The last byte always stays: of 10 bytes with `at` 4, at most 5 go, those at 4 to 8.
          s.erase(at, rng() % (s.size() - at));
        }
        break;
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  long mutations = 0;
  std::vector<std::string> seeds;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--mutations") == 0 && i + 1 < argc) {
      mutations = std::strtol(argv[++i], nullptr, 10);
      continue;
    }
    auto more = readCorpus(argv[i]);
    seeds.insert(seeds.end(), more.begin(), more.end());
  }
  // Without seeds the target still gets one empty input, and mutate() has something to pick from.
  if (seeds.empty()) seeds.emplace_back();
  for (const auto& s : seeds)
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
  // The fixed start repeats the same random numbers in each run, so a failing mutation can be met
  // again while the seeds and their order stay the same.
  std::mt19937 rng(12345);
  for (long i = 0; i < mutations; ++i) {
    std::string s = mutate(seeds, rng);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
  }
  std::printf("replayed %zu seeds and %ld mutations\n", seeds.size(), mutations);
  return 0;
}
