#include "tools/glossary-gen/TbxSource.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <memory>

#include "tools/glossary-gen/GenError.h"
#include "tools/glossary-gen/Utf8.h"

namespace gv::gen {

namespace {

struct TFreeDoc {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct TFreeContext {
  void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

// Nothing outside the file is read: whatever DTD, entity or other resource a
// document names, its loading fails.
xmlParserInputPtr RefuseToLoad(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

// The first error libxml2 raises while parsing: later ones follow from it.
struct TFirstError {
  std::string Message;
  int Line = 0;
};

void KeepFirstError(void* context, xmlErrorPtr error) {
  auto* first = static_cast<TFirstError*>(context);
  if (error == nullptr || error->level < XML_ERR_ERROR || !first->Message.empty()) return;
  first->Message = error->message ? error->message : "unreadable";
  first->Line = error->line;
}

class TNoExternalLoading {
 public:
  explicit TNoExternalLoading(TFirstError& first) : previous_(xmlGetExternalEntityLoader()) {
    xmlSetExternalEntityLoader(RefuseToLoad);
    xmlSetStructuredErrorFunc(&first, KeepFirstError);
  }
  TNoExternalLoading(const TNoExternalLoading&) = delete;
  TNoExternalLoading& operator=(const TNoExternalLoading&) = delete;
  ~TNoExternalLoading() {
    xmlSetExternalEntityLoader(previous_);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
  }

 private:
  xmlExternalEntityLoader previous_;
};

// Left out on purpose: XML_PARSE_NOENT (entities stay unexpanded),
// XML_PARSE_DTDLOAD, XML_PARSE_DTDATTR and XML_PARSE_DTDVALID (no DTD is
// loaded or applied), XML_PARSE_XINCLUDE and XML_PARSE_HUGE (libxml2's own
// limits on depth and text size stay). Messages come back through the
// context, not on stderr.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;

int LineOf(const xmlNode* node) { return std::max(1, static_cast<int>(xmlGetLineNo(node))); }

int LineAt(const std::string& text, std::size_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

bool IsElement(const xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(name));
}

std::string Attribute(const xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  std::string out = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return out;
}

std::string LowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

class TTbxReader {
 public:
  TTbxReader(const std::string& text, const std::string& fileName, const TEditionFile& edition,
             std::vector<std::string>* warnings)
      : text_(text), file_(fileName), edition_(edition), warnings_(warnings) {}

  std::vector<TSourcePair> Read() {
    if (text_.size() > kMaxTbxBytes)
      Fail(1, "larger than " + std::to_string(kMaxTbxBytes >> 20) + " MiB, more than any glossary needs");
    const std::unique_ptr<xmlDoc, TFreeDoc> doc = Parse();
    RefuseEntities(doc.get());
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (root == nullptr) Fail(1, "not a TBX file: no root element");
    if (IsElement(root, "martif")) {
      entryName_ = "termEntry";
      languageName_ = "langSet";
    } else if (IsElement(root, "tbx")) {
      entryName_ = "conceptEntry";
      languageName_ = "langSec";
    } else {
      Fail(LineOf(root), "not a TBX file: the root element is <" +
                             std::string(reinterpret_cast<const char*>(root->name)) +
                             ">, where TBX 2 has <martif> and TBX 3 <tbx>");
    }
    ReadEntries(root);
    return std::move(pairs_);
  }

 private:
  // One language section's terms, and the qualifier its code adds.
  struct TTerms {
    std::vector<std::u16string> Terms;
    std::u16string Qualifier;
  };

  [[noreturn]] void Fail(int line, const std::string& message) const { throw EGenError(file_, line, message); }

  std::unique_ptr<xmlDoc, TFreeDoc> Parse() const {
    xmlInitParser();
    const std::unique_ptr<xmlParserCtxt, TFreeContext> context(xmlNewParserCtxt());
    if (!context) throw EGenError(file_, 0, "out of memory for the XML parser");
    TFirstError first;
    std::unique_ptr<xmlDoc, TFreeDoc> doc;
    {
      const TNoExternalLoading noLoading(first);
      doc.reset(xmlCtxtReadMemory(context.get(), text_.data(), static_cast<int>(text_.size()), nullptr, nullptr,
                                  kParseOptions));
    }
    if (doc && context->wellFormed) return doc;
    std::string message = first.Message.empty() ? "unreadable" : first.Message;
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    // A fault at the very end is blamed on the last line there is.
    const int lines = LineAt(text_, text_.size()) - (!text_.empty() && text_.back() == '\n' ? 1 : 0);
    Fail(std::clamp(first.Line, 1, std::max(1, lines)), "not well-formed XML: " + message);
  }

  // An entity could name any file or address; TBX needs none.
  void RefuseEntities(xmlDoc* doc) const {
    if (doc->intSubset == nullptr) return;
    for (const xmlNode* node = doc->intSubset->children; node; node = node->next) {
      if (node->type != XML_ENTITY_DECL) continue;
      const auto* entity = reinterpret_cast<const xmlEntity*>(node);
      const std::string name = reinterpret_cast<const char*>(entity->name);
      const std::size_t at = text_.find("<!ENTITY");
      const bool external = entity->SystemID != nullptr || entity->ExternalID != nullptr;
      Fail(at == std::string::npos ? 1 : LineAt(text_, at),
           std::string(external ? "external " : "") + "entity \"" + name +
               "\" declared: a glossary source may declare no entity (write the text itself)");
    }
  }

  void ReadEntries(const xmlNode* parent) {
    for (const xmlNode* node = parent->children; node; node = node->next) {
      if (IsElement(node, entryName_))
        ReadEntry(node);
      else if (node->type == XML_ELEMENT_NODE)
        ReadEntries(node);
    }
  }

  // The text of an element, with entity references refused.
  std::u16string TextOf(const xmlNode* node) const {
    RefuseEntityReferences(node);
    xmlChar* content = xmlNodeGetContent(node);
    const std::string utf8 = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    const auto text = Utf8ToUtf16(utf8);
    if (!text) Fail(LineOf(node), "invalid UTF-8");
    return *text;
  }

  void RefuseEntityReferences(const xmlNode* node) const {
    for (const xmlNode* child = node->children; child; child = child->next) {
      if (child->type == XML_ENTITY_REF_NODE)
        Fail(LineOf(node), "entity reference &" + std::string(reinterpret_cast<const char*>(child->name)) +
                               "; (write the text itself)");
      RefuseEntityReferences(child);
    }
  }

  // Line breaks and indents of the XML layout are no part of a note.
  std::u16string NoteOf(const xmlNode* node) const {
    std::u16string note;
    for (char16_t c : TextOf(node)) {
      const bool space = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
      if (!space)
        note += c;
      else if (!note.empty() && note.back() != u' ')
        note += u' ';
    }
    if (!note.empty() && note.back() == u' ') note.pop_back();
    return note;
  }

  // 1 or 2 for a code of the edition's languages, 0 for one to pass over
  // (language 2 of a one-language edition).
  int LanguageOf(const std::string& code, int line) const {
    const TSourceSettings& s = edition_.Source;
    auto listed = [&code](const std::vector<std::string>& codes) {
      return std::any_of(codes.begin(), codes.end(), [&](const std::string& c) { return LowerAscii(c) == code; });
    };
    if (listed(s.Language1Codes)) return 1;
    if (listed(s.Language2Codes)) return edition_.Settings.Bilingual() ? 2 : 0;
    Fail(line, "unknown language code \"" + code + "\" (Language1Codes and Language2Codes list the known ones)");
  }

  std::u16string QualifierOf(const std::string& code) const {
    for (const auto& [listed, qualifier] : edition_.Source.RegionQualifiers)
      if (LowerAscii(listed) == code) return u" (" + qualifier + u")";
    return {};
  }

  TTerms TermsOf(const xmlNode* section, const std::string& code) const {
    TTerms terms;
    terms.Qualifier = QualifierOf(code);
    CollectTerms(section, terms.Terms);
    return terms;
  }

  void CollectTerms(const xmlNode* parent, std::vector<std::u16string>& terms) const {
    for (const xmlNode* node = parent->children; node; node = node->next) {
      if (IsElement(node, "term"))
        terms.push_back(TextOf(node));
      else if (node->type == XML_ELEMENT_NODE)
        CollectTerms(node, terms);
    }
  }

  // The entry's first definition, else its first note, in document order.
  const xmlNode* FindNote(const xmlNode* parent, bool definition) const {
    for (const xmlNode* node = parent->children; node; node = node->next) {
      if (node->type != XML_ELEMENT_NODE) continue;
      if (definition ? IsElement(node, "descrip") && Attribute(node, "type") == "definition" : IsElement(node, "note"))
        return node;
      if (const xmlNode* found = FindNote(node, definition)) return found;
    }
    return nullptr;
  }

  void ReadEntry(const xmlNode* entry) {
    const int line = LineOf(entry);
    std::vector<TTerms> languages[3];
    for (const xmlNode* node = entry->children; node; node = node->next) {
      if (!IsElement(node, languageName_)) continue;
      xmlChar* lang = xmlNodeGetLang(node);
      const std::string code = LowerAscii(lang ? reinterpret_cast<const char*>(lang) : "");
      xmlFree(lang);
      if (code.empty()) Fail(LineOf(node), std::string("<") + languageName_ + "> without xml:lang");
      languages[LanguageOf(code, LineOf(node))].push_back(TermsOf(node, code));
    }
    if (!HasTerms(languages[1], line, 1) || (edition_.Settings.Bilingual() && !HasTerms(languages[2], line, 2))) return;
    std::u16string note;
    if (edition_.Settings.HasNotes) {
      const xmlNode* found = FindNote(entry, true);
      if (!found) found = FindNote(entry, false);
      if (found) note = NoteOf(found);
    }
    AddPairs(languages[1], edition_.Settings.Bilingual() ? languages[2] : std::vector<TTerms>{TTerms{{u""}, u""}}, note,
             line);
  }

  // Whether the entry has a term in the language; when it has none, the
  // fault, or the warning where the settings skip such entries.
  bool HasTerms(const std::vector<TTerms>& language, int line, int number) {
    for (const TTerms& terms : language)
      if (!terms.Terms.empty()) return true;
    const std::string message = "the entry has no language-" + std::to_string(number) + " term";
    if (!edition_.Source.SkipIncompleteEntries) Fail(line, message);
    if (warnings_) warnings_->push_back(file_ + ":" + std::to_string(line) + ": warning: " + message + "; left out");
    return false;
  }

  void AddPairs(const std::vector<TTerms>& first, const std::vector<TTerms>& second, const std::u16string& note,
                int line) {
    for (const TTerms& a : first)
      for (const std::u16string& term1 : a.Terms)
        for (const TTerms& b : second)
          for (const std::u16string& term2 : b.Terms) {
            TSourcePair pair;
            pair.Term1 = term1 + a.Qualifier + b.Qualifier;
            pair.Term2 = term2;
            pair.Note = note;
            pair.Line = line;
            CheckSourcePair(pair, edition_, file_);
            seen_.Add(pair, file_);
            pairs_.push_back(std::move(pair));
          }
  }

  const std::string& text_;
  const std::string& file_;
  const TEditionFile& edition_;
  std::vector<std::string>* warnings_;
  const char* entryName_ = "";
  const char* languageName_ = "";
  std::vector<TSourcePair> pairs_;
  TSeenPairs seen_;
};

}  // namespace

std::vector<TSourcePair> ParseTbxSource(const std::string& text, const std::string& fileName,
                                        const TEditionFile& edition, std::vector<std::string>* warnings) {
  return TTbxReader(text, fileName, edition, warnings).Read();
}

}  // namespace gv::gen
