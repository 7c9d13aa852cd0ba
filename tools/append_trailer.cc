// append-trailer PROGRAM: appends the default colour trailer to a freshly
// linked fenwix.
// append-trailer --ensure INSTALLED BUILT: gives an installed copy the
// trailer of the built program again when installing dropped it (a strip
// rewrites the file without the bytes after the image).
#include <array>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "report/colour_config.h"

namespace {

bool ReadAll(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool Append(const std::string& path, const std::string& tail) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out.write(tail.data(), static_cast<std::streamsize>(tail.size()));
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) {
    const std::string tail(reinterpret_cast<const char*>(DefaultTrailer.data()), DefaultTrailer.size());
    if (Append(argv[1], tail)) return 0;
    std::cerr << "append-trailer: cannot append to " << argv[1] << "\n";
    return 1;
  }
  if (argc == 4 && std::strcmp(argv[1], "--ensure") == 0) {
    std::string installed, built;
    if (!ReadAll(argv[2], installed) || !ReadAll(argv[3], built) || built.size() < ColourConfigSize) {
      std::cerr << "append-trailer: cannot read " << argv[2] << " or " << argv[3] << "\n";
      return 1;
    }
    const std::string trailer = built.substr(built.size() - ColourConfigSize);
    if (installed.size() >= ColourConfigSize &&
        installed.compare(installed.size() - ColourConfigSize, ColourConfigSize, trailer) == 0)
      return 0;
    if (Append(argv[2], trailer)) return 0;
    std::cerr << "append-trailer: cannot append to " << argv[2] << "\n";
    return 1;
  }
  std::cerr << "usage: append-trailer PROGRAM | append-trailer --ensure INSTALLED BUILT\n";
  return 2;
}
