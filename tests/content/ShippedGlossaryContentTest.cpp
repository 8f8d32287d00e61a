// The shipped glossary's wording against the content rules. Each test lists
// every offending line, so one run shows all the work.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <sstream>

#include "ContentRules.h"

namespace gv::content {
namespace {

class ShippedGlossaryContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    pairs_ = ReadPairs(GV_EDITION_DIR "/glossary.tsv");
    dutchList_ = ReadWordList(GV_EDITION_DIR "/words-nl.txt");
    englishList_ = ReadWordList(GV_EDITION_DIR "/words-en.txt");
    generalList_ = ReadWordList(GV_EDITION_DIR "/words-general.txt");
    synonyms_ = ReadSynonyms(GV_EDITION_DIR "/words-synonyms.txt");
    calques_ = ReadWordList(GV_EDITION_DIR "/words-calques.txt");
    misleading_ = ReadWordList(GV_EDITION_DIR "/words-misleading-en.txt");
    wrongPairs_ = ReadWordList(GV_EDITION_DIR "/words-wrong-pairs.txt");
    countryForms_ = ReadWordList(GV_EDITION_DIR "/words-country.txt");
    oneSense_ = ReadWordList(GV_EDITION_DIR "/words-one-sense.txt");
    dutch_ = std::make_unique<TSpeller>(GV_HUNSPELL_DIR, "nl");
    english_ = std::make_unique<TSpeller>(GV_HUNSPELL_DIR, "en_GB");
  }
  static void TearDownTestSuite() {
    dutch_.reset();
    english_.reset();
  }

  // Initialisms the glossary lists as English terms of their own (SDK, ANPR).
  static std::set<std::string> KnownInitialisms() {
    std::set<std::string> known;
    for (const TPair& p : pairs_)
      if (Words(p.English).size() == 1 && IsInitialism(p.English)) known.insert(p.English);
    return known;
  }

  static std::string Where(const TPair& p) {
    return "line " + std::to_string(p.Line) + ": " + p.English + " | " + p.Dutch;
  }

  static inline std::vector<TPair> pairs_;
  static inline TWordList dutchList_;
  static inline TWordList englishList_;
  static inline TWordList generalList_;
  static inline TSynonymList synonyms_;
  static inline TWordList calques_;
  static inline TWordList misleading_;
  static inline TWordList wrongPairs_;  // English -> "Dutch<TAB>why; source"
  static inline TWordList countryForms_;  // Dutch -> "country; why; source"
  static inline TWordList oneSense_;      // Dutch -> "English | English; why; source"
  static inline std::unique_ptr<TSpeller> dutch_;
  static inline std::unique_ptr<TSpeller> english_;
};

std::string Join(const std::vector<std::string>& lines) {
  std::ostringstream out;
  for (const std::string& l : lines) out << "\n  " << l;
  return out.str();
}

// A term's group: its first letter, lower-cased, with the accent of a
// Latin-1 letter folded (É counts as e). 0 for anything else.
char GroupLetter(const std::string& term) {
  if (term.empty()) return 0;
  const unsigned char c = static_cast<unsigned char>(term[0]);
  if (c < 0x80) return std::isalpha(c) ? static_cast<char>(std::tolower(c)) : 0;
  if (c != 0xC3 || term.size() < 2) return 0;
  // U+00C0..U+00FF; the second byte's low six bits index this table.
  static const char kFolded[] = "aaaaaaaceeeeiiiidnooooo*ouuuuyts";
  const unsigned index = static_cast<unsigned char>(term[1]) & 0x1F;
  const char f = kFolded[index];
  return f == '*' || f == 't' || f == 's' ? 0 : f;
}

// The edition's groups: how many terms of each list start with each letter.
// Written out by hand, not counted from the list: replacing a pair must keep
// both of its letters, and adding or moving a pair is a change of edition.
const std::map<char, int> kGroupsEnglish = {
    {'a', 203}, {'b', 41}, {'c', 222}, {'d', 171}, {'e', 96}, {'f', 123}, {'g', 45}, {'h', 52},
    {'i', 105}, {'j', 5},  {'k', 9},   {'l', 77},  {'m', 90}, {'n', 90},  {'o', 53}, {'p', 177},
    {'r', 141}, {'s', 247}, {'t', 104}, {'u', 69}, {'v', 33}, {'w', 41},  {'y', 6}};
const std::map<char, int> kGroupsDutch = {
    {'a', 231}, {'b', 138}, {'c', 85}, {'d', 130}, {'e', 57},  {'f', 54}, {'g', 140}, {'h', 49},
    {'i', 78},  {'j', 1},   {'k', 52}, {'l', 94},  {'m', 39},  {'n', 84}, {'o', 138}, {'p', 142},
    {'r', 70},  {'s', 210}, {'t', 109}, {'u', 62}, {'v', 145}, {'w', 42}, {'z', 50}};

TEST(GroupLetterRule, FoldsCaseAndAccents) {
  const struct {
    const char* Term;
    char Letter;
  } cases[] = {{"alarm", 'a'}, {"IP-camera", 'i'}, {"\xC3\x89\xC3\xA9n", 'e'}, {"\xC3\xAFnstallatie", 'i'},
               {"\xC3\x96ko", 'o'},  {"2-draads", 0},   {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(GroupLetter(c.Term), c.Letter) << c.Term;
}

TEST_F(ShippedGlossaryContent, EveryLetterGroupKeepsItsSize) {
  std::map<char, int> english, dutch;
  for (const TPair& p : pairs_) {
    ++english[GroupLetter(p.English)];
    ++dutch[GroupLetter(p.Dutch)];
  }
  EXPECT_EQ(pairs_.size(), 2200u);
  EXPECT_EQ(english, kGroupsEnglish);
  EXPECT_EQ(dutch, kGroupsDutch);
}

// The edition's term lengths, in characters: English 2 to 43, Dutch 2 to 49
// (the generator refuses a longer term, so a long mend breaks the build).
TEST_F(ShippedGlossaryContent, TermsKeepTheEditionsLengths) {
  const auto characters = [](const std::string& s) {
    std::size_t n = 0;
    for (const unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
  };
  std::vector<std::string> faults;
  for (const TPair& p : pairs_) {
    const std::size_t e = characters(p.English), d = characters(p.Dutch);
    if (e < 2 || e > 43 || d < 2 || d > 49) faults.push_back(Where(p));
  }
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST_F(ShippedGlossaryContent, EveryDutchWordIsInTheDictionaryOrTheProjectList) {
  const TDutchSpelling spelling(*dutch_, dutchList_, KnownInitialisms());
  std::vector<std::string> faults;
  for (const TPair& p : pairs_)
    for (const std::string& w : Words(p.Dutch))
      if (!spelling.Accepts(w, p.English)) faults.push_back(w + " in " + Where(p));
  EXPECT_TRUE(faults.empty()) << faults.size() << " Dutch words:" << Join(faults);
}

TEST_F(ShippedGlossaryContent, EveryEnglishWordIsBritishAndInTheDictionaryOrTheProjectList) {
  const TEnglishSpelling spelling(*english_, englishList_);
  std::vector<std::string> faults;
  for (const TPair& p : pairs_)
    for (const std::string& w : Words(p.English))
      if (!spelling.Accepts(w) || IsAmericanSpelling(w)) faults.push_back(w + " in " + Where(p));
  EXPECT_TRUE(faults.empty()) << faults.size() << " English words:" << Join(faults);
}

TEST_F(ShippedGlossaryContent, QualifiersOnlyOnTheEnglishSide) {
  std::vector<std::string> faults;
  for (const TPair& p : pairs_)
    if (HasBracket(p.Dutch)) faults.push_back(Where(p));
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST_F(ShippedGlossaryContent, NoEnglishTermIsASpellingVariantOfAnother) {
  std::map<std::string, std::set<std::string>> byKey;
  for (const TPair& p : pairs_) byKey[VariantKey(p.English)].insert(p.English);
  std::vector<std::string> faults;
  for (const auto& [key, terms] : byKey) {
    if (terms.size() < 2) continue;
    std::string line;
    for (const std::string& t : terms) line += (line.empty() ? "" : " / ") + t;
    faults.push_back(line);
  }
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

TEST_F(ShippedGlossaryContent, InitialismsAsTheDutchWordListWritesThem) {
  std::vector<std::string> faults;
  for (const TPair& p : pairs_)
    for (const std::string& w : Words(p.Dutch))
      if (const std::string f = InitialismFault(w); !f.empty()) faults.push_back(f + " in " + Where(p));
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

// A listed word has its source, is one the dictionary lacks, and is still used.
TEST_F(ShippedGlossaryContent, ProjectWordListsStayShortAndSourced) {
  std::set<std::string> dutchUsed;
  std::set<std::string> englishUsed;
  for (const TPair& p : pairs_) {
    for (const std::string& w : Words(p.Dutch)) {
      dutchUsed.insert(w);
      for (const std::string& part : HyphenParts(w)) dutchUsed.insert(part);
    }
    for (const std::string& w : Words(p.English)) {
      englishUsed.insert(w);
      for (const std::string& part : HyphenParts(w)) englishUsed.insert(part);
    }
  }
  const struct {
    const TWordList& List;
    const TSpeller& Speller;
    const std::set<std::string>& Used;
    const char* Name;
  } lists[] = {{dutchList_, *dutch_, dutchUsed, "words-nl.txt"},
               {englishList_, *english_, englishUsed, "words-en.txt"}};
  std::vector<std::string> faults;
  for (const auto& l : lists) {
    for (const auto& [word, source] : l.List) {
      if (source.empty()) faults.push_back(std::string(l.Name) + ": " + word + " has no source");
      if (l.Speller.Good(word)) faults.push_back(std::string(l.Name) + ": " + word + " is in the dictionary");
      if (!l.Used.count(word)) faults.push_back(std::string(l.Name) + ": " + word + " is used by no term");
    }
  }
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

// General vocabulary is no headword: a qualifier that names the trade sense
// makes another term ("occupant (building regulations)").
TEST_F(ShippedGlossaryContent, NoEnglishTermIsAListedGeneralWord) {
  std::vector<std::string> faults;
  for (const auto& [word, why] : generalList_)
    if (why.empty()) faults.push_back("words-general.txt: " + word + " has no reason");
  for (const TPair& p : pairs_)
    if (generalList_.count(p.English)) faults.push_back(Where(p));
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

// An English term with two Dutch lines either carries a qualifier on each, or
// its Dutch lines are recorded, with a source, as synonyms the trade uses.
TEST_F(ShippedGlossaryContent, SeveralDutchLinesOnlyForRecordedTradeSynonyms) {
  std::map<std::string, std::set<std::string>> dutchOf;
  for (const TPair& p : pairs_) dutchOf[p.English].insert(p.Dutch);
  std::vector<std::string> faults;
  for (const auto& [english, dutch] : dutchOf) {
    if (dutch.size() < 2) continue;
    const auto it = synonyms_.find(english);
    if (it == synonyms_.end())
      faults.push_back(english + ": several Dutch lines, not recorded as synonyms");
    else if (it->second.Dutch != dutch)
      faults.push_back(english + ": the Dutch lines differ from the recorded synonyms");
  }
  for (const auto& [english, synonyms] : synonyms_) {
    if (synonyms.Source.empty()) faults.push_back(english + ": recorded synonyms without a source");
    if (const auto it = dutchOf.find(english); it == dutchOf.end() || it->second.size() < 2)
      faults.push_back(english + ": recorded synonyms no longer in the glossary");
  }
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

// One element for one concept: a headword's Dutch lines never differ only in
// pas/kaart, melder/detector or versleuteling/encryptie, and fire detection
// says melder; the Flemish detector forms carry (Belgium).
TEST_F(ShippedGlossaryContent, OneElementForOneConcept) {
  std::map<std::string, std::map<std::string, std::string>> keysOf;  // English -> key -> Dutch
  std::vector<std::string> faults;
  for (const TPair& p : pairs_) {
    const auto [it, fresh] = keysOf[p.English].emplace(ElementKey(p.Dutch), p.Dutch);
    if (!fresh) faults.push_back(Where(p) + " beside " + it->second);
    if (const std::string f = FireElementFault(p.English, p.Dutch); !f.empty()) faults.push_back(f + " in " + Where(p));
  }
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

// One spelling for each word across the list: statusled beside status-led,
// or bhv beside BHV, is two spellings of one element. Truncations (inbraak-
// en overvalalarmsysteem) are parts, not words.
TEST_F(ShippedGlossaryContent, OneSpellingForEachDutchWord) {
  std::map<std::string, std::set<std::string>> spellings;
  std::vector<std::string> faults;
  for (const TPair& p : pairs_) {
    if (const std::string f = SlashFault(p.Dutch); !f.empty()) faults.push_back(f + " in " + Where(p));
    for (const std::string& w : Words(p.Dutch)) {
      if (w.front() != '-' && w.back() != '-') spellings[SpellingKey(w)].insert(CapitalFolded(w));
      if (const std::string f = JoinFault(w); !f.empty()) faults.push_back(f + " in " + Where(p));
    }
  }
  for (const auto& [key, forms] : spellings) {
    if (forms.size() < 2) continue;
    std::string line;
    for (const std::string& f : forms) line += (line.empty() ? "" : " / ") + f;
    faults.push_back(line);
  }
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

// Grades, categories and classes keep the word their standard gives them;
// the few pairs where the Dutch trade names a grade otherwise are listed
// here with the page that shows it.
TEST_F(ShippedGlossaryContent, GradesCategoriesAndClassesAsTheStandardsNameThem) {
  const std::map<std::string, std::string> kept = {
      // EN 1143-1 grades are sold as weerstandsklasse; weerstandsgraad is on no page
      // (https://www.kluizen.nl/inbraakwering/).
      {"resistance grade (secure storage unit)", "weerstandsklasse"},
      // EN 1906 / EN 12209 category of use: gebruiksklasse on Dutch door hardware
      // data sheets and in the NEN-EN texts.
      {"category of use (door hardware)", "gebruiksklasse"},
  };
  std::vector<std::string> faults;
  for (const TPair& p : pairs_) {
    const std::string f = GradingWordFault(p.English, p.Dutch);
    const auto it = kept.find(p.English);
    const bool listed = it != kept.end() && it->second == p.Dutch;
    if (!f.empty() && !listed) faults.push_back(f + " in " + Where(p));
    if (f.empty() && listed) faults.push_back("listed but not needed: " + Where(p));
  }
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

// Calques and unusual forms that reviews found stay out once mended; each
// entry names the trade's form and where it is used.
TEST_F(ShippedGlossaryContent, NoListedCalqueComesBack) {
  std::vector<std::string> faults;
  for (const auto& [calque, tradeForm] : calques_)
    if (tradeForm.find(';') == std::string::npos) faults.push_back("words-calques.txt: " + calque + " has no source");
  for (const TPair& p : pairs_)
    if (const std::string f = CalqueFault(p.Dutch, calques_); !f.empty()) faults.push_back(f + " in " + Where(p));
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

// A headword that reads otherwise in ordinary English keeps the qualifier that
// names its catalogue sense; a bare one would mislead a translator.
TEST_F(ShippedGlossaryContent, NoListedMisleadingHeadwordStandsBare) {
  std::vector<std::string> faults;
  for (const auto& [word, why] : misleading_)
    if (why.find(';') == std::string::npos) faults.push_back("words-misleading-en.txt: " + word + " has no source");
  for (const TPair& p : pairs_)
    if (misleading_.count(p.English)) faults.push_back(Where(p));
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

// A Dutch form used in one country only says so in its English qualifier:
// "vals alarm" is Flemish, so its pair reads "false alarm (Belgium)".
TEST_F(ShippedGlossaryContent, CountryFormsCarryTheirCountry) {
  std::vector<std::string> faults;
  for (const auto& [dutch, rest] : countryForms_) {
    const auto semi = rest.find(';');
    if (semi == std::string::npos || semi == 0) faults.push_back("words-country.txt: " + dutch + " needs country; source");
  }
  for (const TPair& p : pairs_) {
    const auto it = countryForms_.find(p.Dutch);
    if (it == countryForms_.end()) continue;
    const std::string country = it->second.substr(0, it->second.find(';'));
    const auto open = p.English.rfind('(');
    const bool labelled = open != std::string::npos && p.English.find(country, open) != std::string::npos;
    if (!labelled) faults.push_back(Where(p) + " (" + country + ")");
  }
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

// A Dutch word with a sense of its own in the trade renders that sense only:
// "storing" is the fault of an alarm system, so radio interference is
// "radiostoring", never a second "storing".
TEST_F(ShippedGlossaryContent, OneSenseWordsRenderTheirOwnSenseOnly) {
  std::vector<std::string> faults;
  std::map<std::string, std::set<std::string>> allowed;
  for (const auto& [dutch, rest] : oneSense_) {
    const auto semi = rest.find(';');
    if (semi == std::string::npos || semi == 0) {
      faults.push_back("words-one-sense.txt: " + dutch + " needs English; source");
      continue;
    }
    std::string english = rest.substr(0, semi);
    for (std::size_t start = 0;;) {
      const auto bar = english.find(" | ", start);
      allowed[dutch].insert(english.substr(start, bar - start));
      if (bar == std::string::npos) break;
      start = bar + 3;
    }
  }
  for (const TPair& p : pairs_)
    if (const auto it = allowed.find(p.Dutch); it != allowed.end() && !it->second.count(p.English))
      faults.push_back(Where(p));
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

// A pair a review found wrong stays out, so a later edit cannot bring the
// old rendering back under the same headword.
TEST_F(ShippedGlossaryContent, NoPairJudgedWrongComesBack) {
  std::vector<std::string> faults;
  std::map<std::string, std::string> wrongDutch;
  for (const auto& [english, rest] : wrongPairs_) {
    const auto tab = rest.find('\t');
    const bool sourced = tab != std::string::npos && rest.find(';', tab) != std::string::npos;
    if (!sourced || tab == 0) faults.push_back("words-wrong-pairs.txt: " + english + " needs Dutch, why and source");
    wrongDutch[english] = rest.substr(0, tab);
  }
  for (const TPair& p : pairs_)
    if (const auto it = wrongDutch.find(p.English); it != wrongDutch.end() && it->second == p.Dutch)
      faults.push_back(Where(p));
  EXPECT_TRUE(faults.empty()) << Join(faults);
}

}  // namespace
}  // namespace gv::content
