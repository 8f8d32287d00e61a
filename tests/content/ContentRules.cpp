#include "ContentRules.h"

#include <hunspell.hxx>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

namespace gv::content {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

std::string LowerAscii(std::string s) {
  for (char& c : s)
    if (IsUpper(c)) c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

bool HasLowerAscii(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Initialisms the Woordenlijst writes in lower case; a hyphen after them is
// the rule (gsm-netwerk, uv-straling).
const std::set<std::string> kLowerInitialisms = {"ddos", "dip", "gps", "gsm", "lcd", "led",
                                                 "pin",  "sim", "sms", "uv",  "wifi"};

bool IsVowel(char c) { return std::string_view("aeiouy").find(c) != std::string_view::npos; }

// A UTF-8 continuation byte: no word may be cut there.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// ij counts as a vowel: zij-ingang.
bool EndsInVowel(const std::string& s) { return IsVowel(s.back()) || EndsWith(s, "ij"); }

// The initialism is one of the English term's own words or hyphen parts.
bool EnglishHas(const std::string& english, const std::string& initialism) {
  for (const std::string& w : Words(english))
    for (const std::string& p : HyphenParts(w))
      if (p == initialism) return true;
  return false;
}

// The hyphens join consecutive words of the English term, and a Dutch tail
// follows the last (open-collectoruitgang), or there are several of them
// (end-of-life). A one-word loan is closed up: pinholelens.
bool MultiWordLoan(const std::vector<std::string>& parts, const std::vector<std::string>& englishWords) {
  std::vector<std::string> english;
  for (const std::string& w : englishWords)
    for (const std::string& p : HyphenParts(w)) english.push_back(p);
  const std::size_t n = parts.size();
  for (std::size_t k = 0; k + n <= english.size(); ++k) {
    bool match = true;
    for (std::size_t i = 0; i + 1 < n && match; ++i) match = LowerAscii(parts[i]) == english[k + i];
    const std::string last = LowerAscii(parts[n - 1]);
    const std::string& word = english[k + n - 1];
    if (match && last.compare(0, word.size(), word) == 0 && (last.size() > word.size() || n > 2)) return true;
  }
  return false;
}

}  // namespace

std::vector<TPair> ReadPairs(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<TPair> pairs;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    if (tab == std::string::npos) throw std::runtime_error(path + ":" + std::to_string(n) + ": no tab");
    pairs.push_back({line.substr(0, tab), line.substr(tab + 1), n});
  }
  return pairs;
}

TWordList ReadWordList(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  TWordList list;
  std::string line;
  while (std::getline(in, line)) {
    if (Trim(line).empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    list[Trim(line.substr(0, tab))] = tab == std::string::npos ? "" : Trim(line.substr(tab + 1));
  }
  return list;
}

TSpeller::TSpeller(const std::string& dictionaryDir, const std::string& name) {
  const std::string aff = dictionaryDir + "/" + name + ".aff";
  const std::string dic = dictionaryDir + "/" + name + ".dic";
  if (!std::filesystem::exists(aff) || !std::filesystem::exists(dic))
    throw std::runtime_error("no hunspell dictionary " + dic + " (Debian: hunspell-nl, hunspell-en-gb)");
  hunspell_ = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
}

TSpeller::~TSpeller() = default;

bool TSpeller::Good(const std::string& word) const { return hunspell_->spell(word); }

std::vector<std::string> Words(const std::string& term) {
  std::string s = term;
  for (char& c : s)
    if (c == '(' || c == ')' || c == '/' || c == ',') c = ' ';
  std::vector<std::string> words;
  std::string w;
  for (const char c : s + ' ') {
    if (c != ' ') {
      w += c;
    } else if (!w.empty()) {
      words.push_back(w);
      w.clear();
    }
  }
  return words;
}

std::vector<std::string> HyphenParts(const std::string& word) {
  std::vector<std::string> parts(1);
  for (const char c : word) {
    if (c == '-')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

bool HasBracket(const std::string& term) { return term.find_first_of("()[]") != std::string::npos; }

bool HasDigit(const std::string& word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsInitialism(const std::string& word) { return std::count_if(word.begin(), word.end(), IsUpper) >= 2; }

bool TDutchSpelling::Accepts(const std::string& word, const std::string& english) const {
  if (word.empty() || speller_.Good(word) || list_.count(word)) return true;
  if (HasDigit(word) && !HasLowerAscii(word)) return true;  // H.264, 2654-1
  if (IsInitialism(word) && (EnglishHas(english, word) || known_.count(word))) return true;
  std::vector<std::string> englishWords;
  std::set<std::string> loans;
  for (const std::string& w : Words(english)) {
    englishWords.push_back(LowerAscii(w));
    for (const std::string& p : HyphenParts(w)) loans.insert(LowerAscii(p));
  }
  if (std::find(englishWords.begin(), englishWords.end(), LowerAscii(word)) != englishWords.end()) return true;
  const std::vector<std::string> parts = HyphenParts(word);
  if (parts.size() == 1) return Plain(word, loans);
  bool justified = false;
  for (const std::string& p : parts) {
    if (p.empty()) {  // truncation: "hang- en sluitwerk", "risico-inventarisatie en -evaluatie"
      justified = true;
    } else if (HasDigit(p) || (IsInitialism(p) && (EnglishHas(english, p) || known_.count(p) || list_.count(p))) ||
               kLowerInitialisms.count(p)) {
      justified = true;
    } else if (!Plain(p, loans)) {
      return false;
    }
  }
  const std::string& first = parts[0];
  if (MultiWordLoan(parts, englishWords)) justified = true;
  // A capitalised name of the English term keeps its hyphen: Wiegand-interface.
  if (!first.empty() && IsUpper(first.front()) &&
      std::find(englishWords.begin(), englishWords.end(), LowerAscii(first)) != englishWords.end())
    justified = true;
  if (parts.size() == 2 && !first.empty() && !parts[1].empty())
    justified = justified || first == "niet" || (EndsInVowel(first) && IsVowel(parts[1].front()));
  return justified;
}

bool TDutchSpelling::Plain(const std::string& part, const std::set<std::string>& loans) const {
  return speller_.Good(part) || list_.count(part) || Compound(LowerAscii(part), loans);
}

bool TDutchSpelling::Good(const std::string& lower, const std::set<std::string>& loans) const {
  return speller_.Good(lower) || loans.count(lower);
}

// Parts of at least three bytes, each a dictionary word or a loan from the
// English term; the first may carry the linking s (installateur+s+code).
bool TDutchSpelling::Compound(const std::string& lower, const std::set<std::string>& loans) const {
  if (loans.count(lower)) return true;
  for (std::size_t i = 3; i + 3 <= lower.size(); ++i) {
    if (IsContinuation(lower[i])) continue;
    const std::string left = lower.substr(0, i);
    const std::string right = lower.substr(i);
    const bool leftGood =
        Good(left, loans) || (left.back() == 's' && left.size() > 3 && Good(left.substr(0, left.size() - 1), loans));
    if (leftGood && (Good(right, loans) || Compound(right, loans))) return true;
  }
  return false;
}

bool TEnglishSpelling::Accepts(const std::string& word) const {
  std::string w = word;
  while (!w.empty() && w.back() == '\'') w.pop_back();  // builders'
  if (w.empty() || speller_.Good(w) || list_.count(w) || HasDigit(w) || IsInitialism(w)) return true;
  const std::vector<std::string> parts = HyphenParts(w);
  if (parts.size() == 1) return false;
  return std::all_of(parts.begin(), parts.end(), [this](const std::string& p) { return !p.empty() && Accepts(p); });
}

bool IsAmericanSpelling(const std::string& word) {
  static const std::set<std::string> kAmerican = {
      "aluminum", "analog",  "behavior", "canceled", "catalog",    "center",   "centers",   "color",
      "colors",   "defense", "dialer",   "dialers",  "enrollment", "fiber",    "fibers",    "labeled",
      "labor",    "license", "liter",    "modeling", "mortise",    "neighbor", "signaling", "traveling"};
  const std::string w = LowerAscii(word);
  if (kAmerican.count(w)) return true;
  for (const char* tail : {"ize", "izes", "ized", "izing", "ization", "izations", "yze", "yzed", "yzes", "yzing"}) {
    const std::string t = tail;
    // "size" and "seize" have too short a stem to be the -ize suffix.
    if (EndsWith(w, t) && w.size() >= t.size() + 3) return true;
  }
  return false;
}

std::string VariantKey(const std::string& english) {
  std::string key;
  std::string word;
  auto flush = [&] {
    if (word.size() > 3 && word.back() == 's') word.pop_back();
    key += word;
    word.clear();
  };
  for (const char c : LowerAscii(english)) {
    if (c == ' ' || c == '-') {
      flush();
    } else if (c == '(' || c == ')') {
      flush();
      key += c;
    } else {
      word += c;
    }
  }
  flush();
  return key;
}

std::string InitialismFault(const std::string& dutchWord) {
  // Lower case in the Woordenlijst, and so in Dutch text.
  static const std::map<std::string, std::string> kLower = {
      {"DDOS", "ddos"}, {"DDoS", "ddos"}, {"DIP", "dip"},   {"GPS", "gps"},   {"GSM", "gsm"},
      {"LCD", "lcd"},   {"LED", "led"},   {"PIN", "pin"},   {"SIM", "sim"},   {"SMS", "sms"},
      {"UV", "uv"},     {"WIFI", "wifi"}, {"WiFi", "wifi"}, {"Wifi", "wifi"}, {"BHV", "bhv"}};
  // Kept in capitals by the Woordenlijst.
  static const std::map<std::string, std::string> kUpper = {
      {"cctv", "CCTV"}, {"ip", "IP"}, {"pir", "PIR"}, {"usb", "USB"}};
  for (const std::string& p : HyphenParts(dutchWord)) {
    if (const auto it = kLower.find(p); it != kLower.end()) return p + ": the word list writes " + it->second;
    if (const auto it = kUpper.find(p); it != kUpper.end()) return p + ": the word list writes " + it->second;
  }
  return "";
}

std::string JoinFault(const std::string& dutchWord) {
  // Read as words, these join like words; gsm, sms and uv are spelt out and
  // keep their hyphen (gsm-module).
  static const std::set<std::string> kClosed = {"led", "pin", "sim", "wifi"};
  const std::vector<std::string> parts = HyphenParts(dutchWord);
  if (parts.size() < 2) return "";
  for (const std::string& p : parts)
    if (kClosed.count(LowerAscii(p))) return dutchWord + ": " + LowerAscii(p) + " joins closed";
  return "";
}

std::string SlashFault(const std::string& dutchTerm) {
  for (std::size_t i = dutchTerm.find('/'); i != std::string::npos; i = dutchTerm.find('/', i + 1)) {
    const bool lowerBefore = i > 0 && dutchTerm[i - 1] >= 'a' && dutchTerm[i - 1] <= 'z';
    const bool lowerAfter = i + 1 < dutchTerm.size() && dutchTerm[i + 1] >= 'a' && dutchTerm[i + 1] <= 'z';
    if (lowerBefore || lowerAfter) return dutchTerm + ": a slash between words";
  }
  return "";
}

std::string SpellingKey(const std::string& word) {
  std::string key;
  for (const char c : LowerAscii(word))
    if (c != '-') key += c;
  return key;
}

std::string CapitalFolded(const std::string& word) {
  std::string w = word;
  if (!w.empty() && IsUpper(w[0])) w[0] = static_cast<char>(w[0] - 'A' + 'a');
  return w;
}

std::string GradingWordFault(const std::string& english, const std::string& dutch) {
  static const struct {
    const char* English;
    const char* Plural;
    const char* Dutch;
    const char* DutchPlural;
  } kWords[] = {{"grade", "grades", "graad", "graden"},
                {"category", "categories", "categorie", "categorie"},
                {"class", "classes", "klasse", "klasse"}};
  const std::string lowerDutch = LowerAscii(dutch);
  for (const std::string& w : Words(english.substr(0, english.find(" (")))) {
    for (const std::string& part : HyphenParts(LowerAscii(w))) {
      for (const auto& k : kWords) {
        if (part != k.English && part != k.Plural) continue;
        if (lowerDutch.find(k.Dutch) == std::string::npos && lowerDutch.find(k.DutchPlural) == std::string::npos)
          return part + ": no " + k.Dutch + " in " + dutch;
      }
    }
  }
  return "";
}

std::string ElementKey(const std::string& dutchTerm) {
  static const std::pair<const char*, const char*> kOneOf[] = {
      {"kaart", "pas"}, {"melder", "detector"}, {"encryptie", "versleuteling"}};
  std::string key = LowerAscii(dutchTerm);
  for (const auto& [from, to] : kOneOf)
    for (auto at = key.find(from); at != std::string::npos; at = key.find(from, at + std::strlen(to)))
      key.replace(at, std::strlen(from), to);
  return key;
}

std::string FireElementFault(const std::string& english, const std::string& dutchTerm) {
  static const char* const kFireStems[] = {"rook", "warmte", "hitte", "vlam", "brand"};
  const std::string lower = LowerAscii(dutchTerm);
  if (lower.find("detector") == std::string::npos) return "";
  const auto open = english.rfind('(');
  if (open != std::string::npos && english.find("Belgium", open) != std::string::npos) return "";
  for (const char* stem : kFireStems)
    if (lower.find(stem) != std::string::npos) return dutchTerm + ": the fire trade says melder";
  return "";
}

std::string CalqueFault(const std::string& dutchTerm, const TWordList& calques) {
  const std::string lower = LowerAscii(dutchTerm);
  for (const auto& [calque, tradeForm] : calques) {
    if (lower.find(LowerAscii(calque)) == std::string::npos) continue;
    return calque + ": a calque; the trade says " + tradeForm.substr(0, tradeForm.find(';'));
  }
  return "";
}

TSynonymList ReadSynonyms(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  TSynonymList list;
  std::string line;
  while (std::getline(in, line)) {
    if (Trim(line).empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    const auto tab2 = tab == std::string::npos ? tab : line.find('\t', tab + 1);
    TSynonyms& s = list[Trim(line.substr(0, tab))];
    std::string dutch =
        tab == std::string::npos ? "" : line.substr(tab + 1, tab2 == std::string::npos ? tab2 : tab2 - tab - 1);
    for (std::size_t from = 0; from <= dutch.size();) {
      const auto cut = dutch.find(" / ", from);
      const std::string d = Trim(dutch.substr(from, cut == std::string::npos ? cut : cut - from));
      if (!d.empty()) s.Dutch.insert(d);
      if (cut == std::string::npos) break;
      from = cut + 3;
    }
    s.Source = tab2 == std::string::npos ? "" : Trim(line.substr(tab2 + 1));
  }
  return list;
}

}  // namespace gv::content
