// glossary-gen: turns an edition's settings file and glossary source into the
// compiled-in table, and enciphers or deciphers single texts for maintainers.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "edition/TextHelpers.h"
#include "glossary/StoredText.h"
#include "glossary/cipher/Base64.h"
#include "glossary/cipher/Bytes.h"
#include "glossary/cipher/Secret.h"
#include "tools/glossary-gen/CppWriter.h"
#include "tools/glossary-gen/EditionFile.h"
#include "tools/glossary-gen/EditionIdentity.h"
#include "tools/glossary-gen/GenError.h"
#include "tools/glossary-gen/GlossarySource.h"
#include "tools/glossary-gen/InputFile.h"
#include "tools/glossary-gen/LicenceText.h"
#include "tools/glossary-gen/TableBuilder.h"
#include "tools/glossary-gen/Utf8.h"

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  glossary-gen build --settings FILE [--source FILE] --output FILE --name FUNCTION\n"
    "      (the source defaults to the settings' GlossarySource beside them; a .tbx file is read as TBX)\n"
    "  glossary-gen identity EDITION_DIR   (the names the build installs the edition under, as CMake set() lines)\n"
    "  glossary-gen licence EDITION_DIR FILE   (the Windows installer's licence text, UTF-16LE with a byte-order "
    "mark)\n"
    "  glossary-gen encode (--pass-env VARIABLE | --pass-file FILE)   (display text on stdin, stored text on stdout)\n"
    "  glossary-gen decode (--pass-env VARIABLE | --pass-file FILE)   (stored text on stdin, display text on stdout)\n"
    "The environment variable or the file holds the pass phrase's UTF-16LE bytes in hexadecimal;\n"
    "empty means a plain edition. Texts are one a line, UTF-8; \\n inside a text stands for a line break.\n"
    "A line that fails gives an empty output line and a message on stderr, and the exit status is 1.\n";

std::optional<std::string> Option(int argc, char** argv, const char* name) {
  for (int i = 2; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return std::string(argv[i + 1]);
  return std::nullopt;
}

// Four digits a code unit: its low byte, then its high byte.
bool PassPhraseFromHex(std::string_view hex, gv::TSecretText& phrase) {
  if (hex.size() % 4 != 0) return false;
  auto byteAt = [hex](std::size_t i) {
    const int hi = gv::HexDigitValue(static_cast<unsigned char>(hex[i]));
    const int lo = gv::HexDigitValue(static_cast<unsigned char>(hex[i + 1]));
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
  };
  phrase.Reserve(hex.size() / 4);
  for (std::size_t i = 0; i < hex.size(); i += 4) {
    const int low = byteAt(i), high = byteAt(i + 2);
    if (low < 0 || high < 0) return false;
    phrase.Append(static_cast<char16_t>(low | (high << 8)));
  }
  return true;
}

// The pass phrase's hexadecimal form, never from the command line, where
// every local user could read it.
bool ReadPassHex(int argc, char** argv, gv::TSecretBytes& hex) {
  if (Option(argc, argv, "--pass-hex")) {
    std::cerr << "glossary-gen: --pass-hex is not accepted (the command line is visible to other users); "
                 "use --pass-env VARIABLE or --pass-file FILE\n";
    return false;
  }
  if (const auto variable = Option(argc, argv, "--pass-env")) {
    const char* value = std::getenv(variable->c_str());
    if (value == nullptr) {
      std::cerr << "glossary-gen: the environment variable " << *variable << " is not set\n";
      return false;
    }
    hex.Assign(value);
  } else if (const auto file = Option(argc, argv, "--pass-file")) {
    hex = gv::TSecretBytes(gv::gen::ReadRegularFile(*file));
  } else {
    std::cerr << kUsage;
    return false;
  }
  while (!hex.Empty() && (hex.Back() == '\n' || hex.Back() == '\r' || hex.Back() == ' ')) hex.PopBack();
  return true;
}

int Build(int argc, char** argv) {
  const auto settings = Option(argc, argv, "--settings");
  const auto output = Option(argc, argv, "--output");
  const auto name = Option(argc, argv, "--name");
  if (!settings || !output || !name) {
    std::cerr << kUsage;
    return 2;
  }
  if (!gv::gen::IsCppIdentifier(*name)) {
    std::cerr << "glossary-gen: --name must be a C++ identifier, not \"" << *name << "\"\n";
    return 2;
  }
  const gv::gen::TEditionFile edition = gv::gen::ReadEditionFile(*settings);
  const std::string source = Option(argc, argv, "--source").value_or(gv::gen::SourcePathOf(edition));
  std::vector<std::string> warnings;
  const auto pairs = gv::gen::ReadGlossarySource(source, edition, &warnings);
  for (const std::string& warning : warnings) std::cerr << warning << '\n';
  const gv::gen::TBuiltTable table = gv::gen::BuildTable(pairs, edition, source);
  gv::gen::WriteFileAtomically(*output, gv::gen::WriteEditionSource(edition, table, *name));
  return 0;
}

// One input line to one output line; nullopt (with the reason on stderr)
// when the line cannot be converted.
std::optional<std::string> TranscodeLine(const std::string& line, int lineNo, bool encode, const std::u16string& prefix,
                                         const std::u16string& suffix) {
  const auto text = gv::gen::Utf8ToUtf16(line);
  if (!text) {
    std::cerr << "stdin:" << lineNo << ": invalid UTF-8\n";
    return std::nullopt;
  }
  if (encode) return gv::gen::Utf16ToUtf8(gv::EncryptThis(gv::ReplaceAll(*text, u"\\n", u"\r\n"), prefix, suffix));
  std::string why;
  if (!suffix.empty() && !gv::IsWellFormedBase64(*text, &why)) {
    std::cerr << "stdin:" << lineNo << ": not valid Base64 (" << why << ")\n";
    return std::nullopt;
  }
  return gv::gen::Utf16ToUtf8(gv::ReplaceAll(gv::DecryptThis(*text, prefix, suffix), u"\r\n", u"\\n"));
}

// Encode and decode share the viewer's own cipher calls; the pass phrase is
// handed over as two halves, as the viewer holds it. Output lines stay in
// step with the input: a failed line gives an empty one.
int Transcode(int argc, char** argv, bool encode) {
  gv::TSecretBytes hex;
  if (!ReadPassHex(argc, argv, hex)) return 2;
  gv::TSecretText phrase, prefix, suffix;
  if (!PassPhraseFromHex(hex.View(), phrase)) {
    std::cerr << "glossary-gen: the pass phrase must be whole UTF-16LE code units in hexadecimal\n";
    return 2;
  }
  if (!phrase.Empty()) {
    prefix.Assign(phrase.View().substr(0, phrase.Size() - 1));
    suffix.Assign(phrase.View().substr(phrase.Size() - 1));
  }
  int status = 0;
  std::string line;
  for (int lineNo = 1; std::getline(std::cin, line); ++lineNo) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::optional<std::string> result = TranscodeLine(line, lineNo, encode, prefix.Str(), suffix.Str());
    if (!result) status = 1;
    std::cout << result.value_or("") << '\n';
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "build") return Build(argc, argv);
    if (command == "identity" && argc == 3) return gv::gen::IdentityCommand(argv[2], std::cout, std::cerr);
    if (command == "licence" && argc == 4) return gv::gen::LicenceCommand(argv[2], argv[3], std::cerr);
    if (command == "encode") return Transcode(argc, argv, true);
    if (command == "decode") return Transcode(argc, argv, false);
    std::cerr << kUsage;
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "glossary-gen: " << e.what() << '\n';
    return 1;
  }
}
