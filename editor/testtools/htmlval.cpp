// A stand-in outside validator for the syntax checker's tests.  It is started
// as "htmlval [options] -e,CLASS,43 PAGE" and writes its result file
// "~zt32data.val" beside PAGE:
//   --result FILE   the result's text is FILE's (copied whole, atomically)
//   --delay MS      waits that long before writing
//   --silent        writes nothing at all
//   --linger MS     stays running that long after writing
//   --args FILE     writes its own arguments to FILE, one a line
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

void sleepMs(long ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

int main(int argc, char** argv) {
  std::string result, argsFile;
  long delay = 0, linger = 0;
  bool silent = false;
  std::vector<std::string> rest;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--result" && i + 1 < argc) result = argv[++i];
    else if (a == "--delay" && i + 1 < argc) delay = std::stol(argv[++i]);
    else if (a == "--linger" && i + 1 < argc) linger = std::stol(argv[++i]);
    else if (a == "--args" && i + 1 < argc) argsFile = argv[++i];
    else if (a == "--silent") silent = true;
    else rest.push_back(a);
  }
  if (!argsFile.empty()) {
    std::ofstream out(argsFile, std::ios::binary);
    for (int i = 1; i < argc; ++i) out << argv[i] << '\n';
  }
  if (rest.empty()) {
    std::fprintf(stderr, "htmlval: no page given\n");
    return 2;
  }
  const std::string page = rest.back();
  const std::size_t slash = page.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : page.substr(0, slash);
  sleepMs(delay);
  if (!silent) {
    std::ostringstream text;
    if (!result.empty()) {
      std::ifstream in(result, std::ios::binary);
      text << in.rdbuf();
    }
    const std::string target = folder + "/~zt32data.val";
    const std::string temp = target + ".part";
    {
      std::ofstream out(temp, std::ios::binary);
      out << text.str();
    }
    std::rename(temp.c_str(), target.c_str());
  }
  sleepMs(linger);
  return 0;
}
