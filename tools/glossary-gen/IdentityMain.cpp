// edition-identity EDITION_DIR: glossary-gen's `identity` on its own, built
// from the same settings reader with nothing else, so that the build can run
// it while it is being configured, before anything else is compiled (and on
// the build machine when the rest is cross-compiled).
#include <iostream>

#include "tools/glossary-gen/EditionIdentity.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: edition-identity EDITION_DIR\n";
    return 2;
  }
  return gv::gen::IdentityCommand(argv[1], std::cout, std::cerr);
}
