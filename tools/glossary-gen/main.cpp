// glossary-gen: turns an edition's settings file and glossary source into the
// compiled-in table, and enciphers or deciphers single texts for maintainers.
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "edition/TextHelpers.h"
#include "glossary/cipher/Base64.h"
#include "glossary/StoredText.h"
#include "tools/glossary-gen/CppWriter.h"
#include "tools/glossary-gen/EditionFile.h"
#include "tools/glossary-gen/GenError.h"
#include "tools/glossary-gen/GlossarySource.h"
#include "tools/glossary-gen/TableBuilder.h"
#include "tools/glossary-gen/Utf8.h"

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  glossary-gen build --settings FILE --source FILE --output FILE --name FUNCTION\n"
    "  glossary-gen encode --pass-hex HEX   (display text on stdin, stored text on stdout)\n"
    "  glossary-gen decode --pass-hex HEX   (stored text on stdin, display text on stdout)\n"
    "HEX is the pass phrase's UTF-16LE bytes in hexadecimal; empty means a plain edition.\n"
    "Texts are one a line, UTF-8; \\n inside a text stands for a line break.\n";

std::optional<std::string> Option(int argc, char** argv, const char* name) {
  for (int i = 2; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return std::string(argv[i + 1]);
  return std::nullopt;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::u16string> PassPhraseFromHex(const std::string& hex) {
  if (hex.size() % 4 != 0) return std::nullopt;
  std::u16string phrase;
  for (std::size_t i = 0; i < hex.size(); i += 4) {
    int bytes[2];
    for (int k = 0; k < 2; ++k) {
      const int hi = HexDigit(hex[i + 2 * static_cast<std::size_t>(k)]);
      const int lo = HexDigit(hex[i + 2 * static_cast<std::size_t>(k) + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      bytes[k] = hi * 16 + lo;
    }
    phrase += static_cast<char16_t>(bytes[0] | (bytes[1] << 8));
  }
  return phrase;
}

int Build(int argc, char** argv) {
  const auto settings = Option(argc, argv, "--settings");
  const auto source = Option(argc, argv, "--source");
  const auto output = Option(argc, argv, "--output");
  const auto name = Option(argc, argv, "--name");
  if (!settings || !source || !output || !name) {
    std::cerr << kUsage;
    return 2;
  }
  const gv::gen::TEditionFile edition = gv::gen::ReadEditionFile(*settings);
  const auto pairs = gv::gen::ReadGlossarySource(*source, edition);
  const gv::gen::TBuiltTable table = gv::gen::BuildTable(pairs, edition, *source);
  gv::gen::WriteFileAtomically(*output, gv::gen::WriteEditionSource(edition, table, *name));
  return 0;
}

// Encode and decode share the viewer's own cipher calls; the pass phrase is
// handed over as two halves, as the viewer holds it.
int Transcode(int argc, char** argv, bool encode) {
  const auto hex = Option(argc, argv, "--pass-hex");
  if (!hex) {
    std::cerr << kUsage;
    return 2;
  }
  std::optional<std::u16string> phrase = PassPhraseFromHex(*hex);
  if (!phrase) {
    std::cerr << "glossary-gen: --pass-hex must be whole UTF-16LE code units in hexadecimal\n";
    return 2;
  }
  const std::u16string prefix = phrase->empty() ? u"" : phrase->substr(0, phrase->size() - 1);
  const std::u16string suffix = phrase->empty() ? u"" : phrase->substr(phrase->size() - 1);
  int status = 0;
  std::string line;
  for (int lineNo = 1; std::getline(std::cin, line); ++lineNo) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto text = gv::gen::Utf8ToUtf16(line);
    if (!text) {
      std::cerr << "stdin:" << lineNo << ": invalid UTF-8\n";
      status = 1;
      continue;
    }
    std::u16string result;
    if (encode) {
      result = gv::EncryptThis(gv::ReplaceAll(*text, u"\\n", u"\r\n"), prefix, suffix);
    } else {
      std::string why;
      if (!suffix.empty() && !gv::IsWellFormedBase64(*text, &why)) {
        std::cerr << "stdin:" << lineNo << ": not valid Base64 (" << why << ")\n";
        status = 1;
        continue;
      }
      result = gv::ReplaceAll(gv::DecryptThis(*text, prefix, suffix), u"\r\n", u"\\n");
    }
    std::cout << gv::gen::Utf16ToUtf8(result) << '\n';
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "build") return Build(argc, argv);
    if (command == "encode") return Transcode(argc, argv, true);
    if (command == "decode") return Transcode(argc, argv, false);
    std::cerr << kUsage;
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "glossary-gen: " << e.what() << '\n';
    return 1;
  }
}
