// make-user-list SOURCE.txt USER.LST: builds a board's user file from its text form.
#include <fstream>
#include <iostream>
#include <sstream>

#include "user_list_builder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make-user-list SOURCE.txt USER.LST\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "make-user-list: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::stringstream source;
  source << in.rdbuf();
  UserList list;
  std::string error;
  // The whole source is parsed before the output is opened, so an error in it leaves an existing
  // user file as it was.
  if (!ParseUserListSource(source.str(), list, error)) {
    std::cerr << "make-user-list: " << argv[1] << ": " << error << "\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  const std::string bytes = BuildUserList(list);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing first writes out what is still buffered, so the check below also sees a failure at
  // that point, such as a full disk.
  out.close();
  if (!out) {
    std::cerr << "make-user-list: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
