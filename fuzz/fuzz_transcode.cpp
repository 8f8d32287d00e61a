// The generator's encode and decode commands, run as the command line runs
// them, and its UTF-8 conversions against ICU. One output line for each input
// line, and what encode writes is what crypto++ deciphers and what decode
// turns back into the input.
#include <unicode/ustring.h>
#include <unicode/utypes.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CryptoppReference.h"
#include "edition/TextHelpers.h"
#include "fuzz/FuzzInput.h"
#include "glossary/cipher/Base64.h"
#include "tools/glossary-gen/Utf8.h"

// The command line program itself, under another name.
#define main GlossaryGenMain
#include "tools/glossary-gen/main.cpp"
#undef main

namespace {

using gv::fuzz::Require;
namespace ref = gv::test::ref;

struct TRun {
  int Status = 0;
  std::string Out;
};

// The one place that runs a command: `glossary-gen <command>` with the pass
// phrase's UTF-16LE bytes in hexadecimal in an environment variable, stdin
// and stdout in memory.
TRun RunTool(const char* command, const std::string& passHex, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  std::streambuf* const oldIn = std::cin.rdbuf(in.rdbuf());
  std::streambuf* const oldOut = std::cout.rdbuf(out.rdbuf());
  std::streambuf* const oldErr = std::cerr.rdbuf(err.rdbuf());
  std::cin.clear();
  setenv("GV_FUZZ_PASS_HEX", passHex.c_str(), 1);
  char* argv[] = {const_cast<char*>("glossary-gen"), const_cast<char*>(command), const_cast<char*>("--pass-env"),
                  const_cast<char*>("GV_FUZZ_PASS_HEX"), nullptr};
  TRun run;
  run.Status = GlossaryGenMain(4, argv);
  std::cin.rdbuf(oldIn);
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  std::cin.clear();
  run.Out = out.str();
  return run;
}

// Lines as the tool reads them (a last line without a line feed counts).
std::vector<std::string> InputLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Lines as the tool writes them: each ends with a line feed.
std::optional<std::vector<std::string>> OutputLines(const std::string& text) {
  if (!text.empty() && text.back() != '\n') return std::nullopt;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string WithoutCarriageReturn(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string Hex(std::u16string_view phrase) {
  static const char* const kDigits = "0123456789abcdef";
  std::string hex;
  for (char16_t c : phrase)
    for (unsigned byte : {c & 0xFFu, unsigned(c) >> 8}) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
  return hex;
}

std::optional<std::u16string> IcuFromUtf8(const std::string& bytes) {
  UErrorCode status = U_ZERO_ERROR;
  std::int32_t length = 0;
  u_strFromUTF8(nullptr, 0, &length, bytes.data(), static_cast<std::int32_t>(bytes.size()), &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
  std::u16string text(static_cast<std::size_t>(length), u'\0');
  status = U_ZERO_ERROR;
  u_strFromUTF8(text.data(), length, nullptr, bytes.data(), static_cast<std::int32_t>(bytes.size()), &status);
  if (U_FAILURE(status)) return std::nullopt;
  return text;
}

std::string IcuToUtf8(const std::u16string& text) {
  UErrorCode status = U_ZERO_ERROR;
  std::int32_t length = 0;
  u_strToUTF8WithSub(nullptr, 0, &length, text.data(), static_cast<std::int32_t>(text.size()), 0xFFFD, nullptr,
                     &status);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  status = U_ZERO_ERROR;
  u_strToUTF8WithSub(bytes.data(), length, nullptr, text.data(), static_cast<std::int32_t>(text.size()), 0xFFFD,
                     nullptr, &status);
  Require(U_SUCCESS(status), "ICU writes UTF-8");
  return bytes;
}

void CheckUtf8(const std::string& bytes, const std::u16string& text) {
  const std::optional<std::u16string> ours = gv::gen::Utf8ToUtf16(bytes);
  Require(ours == IcuFromUtf8(bytes), "strict UTF-8 reading refuses and reads what ICU does");
  if (ours) Require(gv::gen::Utf16ToUtf8(*ours) == bytes, "well-formed UTF-8 survives a round trip");
  const std::string written = gv::gen::Utf16ToUtf8(text);
  Require(written == IcuToUtf8(text), "UTF-8 writing matches ICU, lone surrogates as U+FFFD");
  Require(gv::gen::Utf8ToUtf16(written).has_value(), "written UTF-8 reads back");
}

// The tool's reading of a line as display text: "\n" stands for CR LF.
std::u16string DisplayText(const std::u16string& line) { return gv::ReplaceAll(line, u"\\n", u"\r\n"); }

void CheckEncodeDecode(const std::u16string& phrase, const std::string& input) {
  const bool plain = phrase.empty();
  const std::string hex = Hex(phrase);
  const std::vector<std::string> lines = InputLines(input);

  const TRun encoded = RunTool("encode", hex, input);
  const std::optional<std::vector<std::string>> stored = OutputLines(encoded.Out);
  Require(stored.has_value(), "encode ends every line");
  Require(stored->size() == lines.size(), "encode writes one line for each input line");
  bool allRead = true;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::optional<std::u16string> text = gv::gen::Utf8ToUtf16(WithoutCarriageReturn(lines[i]));
    allRead = allRead && text.has_value();
    if (!text) {
      Require((*stored)[i].empty(), "a line that cannot be read gives an empty line");
      continue;
    }
    const std::optional<std::u16string> storedText = gv::gen::Utf8ToUtf16((*stored)[i]);
    Require(storedText.has_value(), "encode writes UTF-8");
    if (!plain)
      Require(ref::DecryptText(*storedText, phrase) == DisplayText(*text), "crypto++ deciphers what encode writes");
  }
  Require((encoded.Status == 0) == allRead, "encode fails exactly when a line cannot be read");

  // Decode gives the input back, line for line. In plain mode a "#13#10" the
  // input holds is a line break marker, and a line that still ends in a
  // carriage return loses it on the way back, so such lines are left out.
  const TRun decoded = RunTool("decode", hex, encoded.Out);
  const std::optional<std::vector<std::string>> back = OutputLines(decoded.Out);
  Require(back.has_value() && back->size() == lines.size(), "decode writes one line for each input line");
  Require(decoded.Status == 0, "decode reads whatever encode writes");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = WithoutCarriageReturn(lines[i]);
    if (!gv::gen::Utf8ToUtf16(line)) continue;
    if (plain && (line.find("#13#10") != std::string::npos || (!line.empty() && line.back() == '\r'))) continue;
    Require((*back)[i] == line, "decode turns encode's line back into the input line");
  }
}

// Decode of any input: one line out for each line in; a well-formed line in
// cipher mode deciphers as crypto++ deciphers it.
void CheckDecode(const std::u16string& phrase, const std::string& input) {
  const std::vector<std::string> lines = InputLines(input);
  const TRun decoded = RunTool("decode", Hex(phrase), input);
  const std::optional<std::vector<std::string>> out = OutputLines(decoded.Out);
  Require(out.has_value() && out->size() == lines.size(), "decode writes one line for each input line");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::optional<std::u16string> text = gv::gen::Utf8ToUtf16(WithoutCarriageReturn(lines[i]));
    if (!text || phrase.empty() || !gv::IsWellFormedBase64(*text)) continue;
    const std::u16string expected = gv::ReplaceAll(ref::DecryptText(*text, phrase), u"\r\n", u"\\n");
    Require((*out)[i] == gv::gen::Utf16ToUtf8(expected), "decode deciphers as crypto++ does");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gv::fuzz::TFuzzInput in(data, size);
  const std::uint8_t flags = in.Byte();
  // The viewer's phrase is 20 units; any length of one or more works, none is plain.
  const std::u16string phrase = in.Text(flags % 4 == 0 ? 0 : 1 + in.Byte() % 24);
  const std::u16string text = in.ShortText();
  const std::string bytes = in.RestBytes();

  CheckUtf8(bytes, text);
  // Enciphering costs a key set-up a line; keep the inputs short.
  if (bytes.size() > 2048) return 0;
  CheckEncodeDecode(phrase, bytes);
  CheckDecode(phrase, bytes);
  return 0;
}
