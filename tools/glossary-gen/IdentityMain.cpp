// edition-identity EDITION_DIR: glossary-gen's `identity` on its own, built
// from the same settings reader with nothing else, so that the build can run
// it while it is being configured, before anything else is compiled (and on
// the build machine when the rest is cross-compiled). With --licence it
// writes the Windows installer's licence text instead (glossary-gen's
// `licence`).
#include <cstring>
#include <iostream>

#include "tools/glossary-gen/EditionIdentity.h"
#include "tools/glossary-gen/LicenceText.h"

int main(int argc, char** argv) {
  if (argc == 2) return gv::gen::IdentityCommand(argv[1], std::cout, std::cerr);
  if (argc == 4 && std::strcmp(argv[1], "--licence") == 0) return gv::gen::LicenceCommand(argv[2], argv[3], std::cerr);
  std::cerr << "usage: edition-identity EDITION_DIR\n"
               "       edition-identity --licence EDITION_DIR FILE\n";
  return 2;
}
