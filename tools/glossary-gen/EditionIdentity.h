#pragma once
#include <ostream>
#include <string>

#include "tools/glossary-gen/EditionFile.h"

namespace gv::gen {

// What the install rules name and describe the program by, in UTF-8.
struct TEditionIdentity {
  std::string ProgramName;     // program file, Debian package, icon and window class
  std::string AppId;           // desktop-entry and AppStream id (reverse-DNS)
  std::string ShortTitle;      // menu name: AppShortTitle, else AppTitleA
  std::string Title;           // AppTitleA
  std::string Description;     // AppDescriptionA
  std::string WebAddress;      // MakerWebAddress
  std::string Lang1;           // table A's LangName
  std::string Lang2;           // Lang2NameA; empty in a one-language edition
  std::string GlossarySource;  // the glossary source's path (SourcePathOf)
};

// The names [Package] states, or, where it is silent, names derived from the
// menu name and the web address: "Fire Safety Glossary" with
// https://fire.example.net/ gives fire-safety-glossary and
// net.example.fire.FireSafetyGlossary (no host: org.example). Only ASCII
// letters and digits survive the derivation. Line breaks and tabs in the
// texts become spaces and semicolons commas, so that every value is one
// CMake list element on one line. Throws EGenError at the setting a derived
// name comes from when that name is no valid one.
TEditionIdentity IdentityOf(const TEditionFile& edition);

// The identity as CMake `set(GV_... "...")` lines, for the build to include.
std::string IdentityCMakeText(const TEditionIdentity& identity);

// `identity EDITION_DIR`: reads EDITION_DIR/edition.conf and writes its
// identity's CMake lines to out, and the path of its glossary source
// (GV_GLOSSARY_SOURCE); a fault goes to err as file:line: message.
// Returns the exit status.
int IdentityCommand(const std::string& editionDir, std::ostream& out, std::ostream& err);

}  // namespace gv::gen
