#include "tools/glossary-gen/CppWriter.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "glossary/cipher/Bytes.h"
#include "tools/glossary-gen/GenError.h"

namespace gv::gen {

namespace {

// A u"" literal; anything outside printable ASCII becomes a \x escape, and the
// literal is split after it when a hex digit follows (escapes are greedy).
std::string Literal(const std::u16string& text) {
  std::string out = "u\"";
  bool afterEscape = false;
  for (char16_t c : text) {
    if (afterEscape && HexDigitValue(c) >= 0) out += "\" u\"";
    afterEscape = false;
    if (c == u'"' || c == u'\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 32 && c < 127 && c != u'?') {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%04X", static_cast<unsigned>(c));
      out += buf;
      afterEscape = true;
    }
  }
  out += "\"";
  // A split literal stands in parentheses, so it cannot pass for two list
  // elements with a missing comma.
  return out.find("\" u\"") == std::string::npos ? out : "(" + out + ")";
}

// A settings text, which may hold U+0000: built with its length, so that the
// program sees every unit and not just those before the first NUL.
std::string TextWithLength(const std::u16string& text) {
  return "std::u16string(" + Literal(text) + ", " + std::to_string(text.size()) + ")";
}

// Table texts are read as NUL-terminated strings; the source rules keep
// control characters out of them, and this keeps it so.
std::string TableLiteral(const std::u16string& text) {
  if (text.find(u'\0') != std::u16string::npos) throw std::logic_error("a table text holds U+0000");
  return Literal(text);
}

void WriteList(std::ostringstream& out, const char* name, const std::vector<TDictionaryEntry>& list) {
  out << "const TTableEntry " << name << "[] = {\n";
  for (const TDictionaryEntry& e : list)
    out << "    {" << TableLiteral(e.DELanguageA) << ", " << e.DELanguageB << ", u'"
        << static_cast<char>(e.DESortIndex[0]) << "', " << e.DEID << "},\n";
  out << "};\n\n";
}

void WriteGroups(std::ostringstream& out, const char* name, const std::vector<TFirstLetterPosition>& groups) {
  out << "const TTableGroup " << name << "[] = {\n";
  for (const TFirstLetterPosition& g : groups)
    out << "    {u'" << static_cast<char>(g.FLetter[0]) << "', " << g.FIndexPosition << "},\n";
  out << "};\n\n";
}

template <class TStruct>
void WriteFields(std::ostringstream& out, const char* prefix, const TStruct& fields, auto visit) {
  TStruct copy = fields;
  visit(copy, [&](const char* name, auto& field) {
    out << "  e." << prefix << "." << name << " = ";
    using T = std::decay_t<decltype(field)>;
    if constexpr (std::is_same_v<T, std::u16string>)
      out << TextWithLength(field);
    else
      out << static_cast<long long>(field);
    out << ";\n";
  });
}

constexpr std::string_view kKeywords[] = {
    "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
    "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
    "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
    "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
    "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
    "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
    "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
    "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
    "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
    "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
    "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
    "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
    "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
    "xor_eq"};

}  // namespace

bool IsCppIdentifier(std::string_view name) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (name.empty() || !letter(name[0])) return false;
  for (char c : name)
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  for (std::string_view k : kKeywords)
    if (name == k) return false;
  return true;
}

std::string WriteEditionSource(const TEditionFile& edition, const TBuiltTable& table, const std::string& functionName) {
  if (!IsCppIdentifier(functionName))
    throw std::invalid_argument("--name must be a C++ identifier, not \"" + functionName + "\"");
  std::ostringstream out;
  out << "// Generated by glossary-gen from the edition's settings file and glossary source.\n"
         "// Do not edit: change the sources and rebuild.\n"
         "#include \"glossary/Edition.h\"\n\nnamespace gv {\n\nnamespace {\n\n";
  WriteList(out, "kListA", table.DictionaryA);
  WriteList(out, "kListB", table.DictionaryB);
  out << "const char16_t* const kNotes[] = {\n";
  for (const std::u16string& note : table.EntryNotes) out << "    " << TableLiteral(note) << ",\n";
  out << "};\n\n";
  WriteGroups(out, "kFirstLettersA", table.FirstLettersA);
  WriteGroups(out, "kFirstLettersB", table.FirstLettersB);
  out << "const TGlossaryTable kTable = {" << table.DictionaryA.size() << ", " << table.FirstLettersA.size() << ", "
      << table.FirstLettersB.size() << ", kListA, kListB, kNotes, kFirstLettersA, kFirstLettersB};\n\n";
  out << "TEdition MakeEdition() {\n  TEdition e;\n";
  WriteFields(out, "Settings", edition.Settings, [](auto& s, auto&& v) { VisitSettings(s, v); });
  WriteFields(out, "TableA", edition.TableA, [](auto& t, auto&& v) { VisitTexts(t, v); });
  WriteFields(out, "TableB", edition.TableB, [](auto& t, auto&& v) { VisitTexts(t, v); });
  out << "  e.Table = &kTable;\n  return e;\n}\n\n}  // namespace\n\n";
  out << "const TEdition& " << functionName << "() {\n  static const TEdition edition = MakeEdition();\n"
      << "  return edition;\n}\n\n}  // namespace gv\n";
  return out.str();
}

void WriteFileAtomically(const std::string& path, const std::string& content) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw EGenError(temporary, 0, "cannot write the file");
    out << content;
    out.flush();
    if (!out) {
      std::remove(temporary.c_str());
      throw EGenError(temporary, 0, "writing failed");
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    throw EGenError(path, 0, "cannot replace the file");
  }
}

}  // namespace gv::gen
