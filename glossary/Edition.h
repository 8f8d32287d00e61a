#pragma once
#include "edition/EditionSettings.h"
#include "edition/InterfaceTexts.h"
#include "glossary/GlossaryTable.h"

namespace gv {

// An edition: its settings, its two interface-text tables and its glossary.
struct TEdition {
  TEditionSettings Settings;
  TInterfaceTexts TableA;
  TInterfaceTexts TableB;
  const TGlossaryTable* Table = nullptr;
};

// The edition this program is built for (generated at build time).
const TEdition& ShippedEdition();

}  // namespace gv
