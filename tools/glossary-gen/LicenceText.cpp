#include "tools/glossary-gen/LicenceText.h"

#include <fstream>

#include "edition/AboutMemo.h"
#include "tools/glossary-gen/GenError.h"

namespace gv::gen {

std::u16string LicenceTextOf(const TEditionFile& edition) {
  const std::u16string memo = AboutMemoText(edition.Settings, edition.TableA);
  std::u16string out;
  for (std::size_t i = 0; i < memo.size(); ++i) {
    const char16_t c = memo[i];
    if (c == u'\r' || c == u'\n') {
      out += u"\r\n";
      if (c == u'\r' && i + 1 < memo.size() && memo[i + 1] == u'\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

std::string Utf16LeFileBytes(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

int LicenceCommand(const std::string& editionDir, const std::string& outPath, std::ostream& err) {
  std::string bytes;
  try {
    bytes = Utf16LeFileBytes(LicenceTextOf(ReadEditionFile(editionDir + "/edition.conf")));
  } catch (const EGenError& e) {
    err << e.what() << '\n';
    return 1;
  }
  std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  if (!out) {
    err << outPath << ": cannot be written\n";
    return 1;
  }
  return 0;
}

}  // namespace gv::gen
