// Rules for the wording of the shipped glossary that a machine can check:
// spelling against Debian's hunspell dictionaries and the project word lists,
// where qualifiers go, spelling variants posing as separate terms, and
// initialisms as the Dutch word list writes them. Meaning is not checked: a
// calque built from real Dutch words passes; that is the reviewer's job.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class Hunspell;

namespace gv::content {

struct TPair {
  std::string English;
  std::string Dutch;
  int Line = 0;
};

// The glossary source: UTF-8, "English<TAB>Dutch" a line, # comments.
std::vector<TPair> ReadPairs(const std::string& path);

// A project word list: "word<TAB>source" a line, # comments. A word without a
// source is kept with an empty one, so that a test can name it.
using TWordList = std::map<std::string, std::string>;
TWordList ReadWordList(const std::string& path);

// One hunspell dictionary, e.g. "nl" or "en_GB" in /usr/share/hunspell.
class TSpeller {
 public:
  TSpeller(const std::string& dictionaryDir, const std::string& name);
  ~TSpeller();
  TSpeller(const TSpeller&) = delete;
  TSpeller& operator=(const TSpeller&) = delete;
  bool Good(const std::string& word) const;

 private:
  std::unique_ptr<Hunspell> hunspell_;
};

// The words of a term: split at spaces, slashes and commas; brackets dropped.
std::vector<std::string> Words(const std::string& term);
// "gsm-module" -> {"gsm", "module"}; "hang-" -> {"hang", ""}.
std::vector<std::string> HyphenParts(const std::string& word);
bool HasBracket(const std::string& term);
bool HasDigit(const std::string& word);
// Two or more capitals: CCTV, PoE, IoT.
bool IsInitialism(const std::string& word);

class TDutchSpelling {
 public:
  // knownInitialisms: initialisms the glossary has as English terms (SDK,
  // ANPR), which Dutch uses unchanged.
  TDutchSpelling(const TSpeller& speller, const TWordList& list, std::set<std::string> knownInitialisms = {})
      : speller_(speller), list_(list), known_(std::move(knownInitialisms)) {}
  // A word of a Dutch term is accepted when the dictionary or the list has
  // it; when it is a code (H.264, 2535) or an initialism of the English term
  // or of the glossary; when it, or a part of a closed compound, is a word of
  // the pair's English term kept as a loan (its spelling is checked on the
  // English side); when it is a closed compound of dictionary words (Dutch
  // writes compounds as one word, and the dictionary cannot list them all);
  // or when it is hyphenated for a reason the spelling rules know: an
  // initialism or number part, a truncation (hang- en sluitwerk), niet-, a
  // vowel clash (video-intercom), or a multi-word loan (open-collectoruitgang).
  bool Accepts(const std::string& word, const std::string& english) const;

 private:
  bool Plain(const std::string& part, const std::set<std::string>& loans) const;
  bool Compound(const std::string& lower, const std::set<std::string>& loans) const;
  bool Good(const std::string& lower, const std::set<std::string>& loans) const;
  const TSpeller& speller_;
  const TWordList& list_;
  const std::set<std::string> known_;
};

class TEnglishSpelling {
 public:
  TEnglishSpelling(const TSpeller& speller, const TWordList& list) : speller_(speller), list_(list) {}
  bool Accepts(const std::string& word) const;

 private:
  const TSpeller& speller_;
  const TWordList& list_;
};

// en_GB accepts Oxford and some American forms; the glossary keeps to
// -ise, -yse, -our, -re and the doubled l.
bool IsAmericanSpelling(const std::string& word);

// Two English terms with the same key differ only in case, hyphens, spaces
// or a plural s: one term written twice.
std::string VariantKey(const std::string& english);

// Empty when the Dutch word writes its initialisms as the Woordenlijst does,
// else what is wrong ("LED: the word list writes led").
std::string InitialismFault(const std::string& dutchWord);

// Empty when a lower-case initialism read as a word (led, pin, sim, wifi) is
// joined as the Woordenlijst joins it: closed, as in ledverlichting and
// statusled; else what is wrong ("status-led: led joins closed").
std::string JoinFault(const std::string& dutchWord);

// Empty when a slash in a Dutch term stands between codes or initialisms
// (TCP/IP); a slash between words (dag/nachtcamera) is not Dutch spelling.
std::string SlashFault(const std::string& dutchTerm);

// One key for the spellings of one word: lower case, hyphens dropped.
// status-led and statusled, BHV and bhv share a key.
std::string SpellingKey(const std::string& word);
// The word with its first letter in lower case: a name (Power over Ethernet,
// Autoriteit Persoonsgegevens) is the same spelling as the word.
std::string CapitalFolded(const std::string& word);

// Empty when the standards' own word of a grading scheme comes through: an
// English grade is a graad (EN 50131 security grade, beveiligingsgraad), a
// category a categorie (EN 50136 transmission categories), a class a klasse
// (environmental class, milieuklasse); else what is wrong ("grade: no graad
// in veiligheidsklasse"). Only the head of the English term counts, not its
// bracketed qualifier.
std::string GradingWordFault(const std::string& english, const std::string& dutch);

// Empty when no Dutch term contains a listed calque, whole or inside a
// compound (netwerktoegangscontrolesysteem), in any case; else what is wrong
// and what the trade says instead ("netwerktoegangscontrole: a calque; the
// trade says network access control (NAC)"). The list maps a calque to the
// trade's form and its source: "calque<TAB>trade form; source" a line.
std::string CalqueFault(const std::string& dutchTerm, const TWordList& calques);

// One element for one concept: the Dutch term with each element of a pair the
// trade mixes written as one of them (kaart as pas, melder as detector,
// encryptie as versleuteling), lower-cased. Two renderings of one headword
// with the same key differ in that element only: toegangskaart beside
// toegangspas is one concept written twice.
std::string ElementKey(const std::string& dutchTerm);

// Empty when a fire-detection term takes the fire trade's melder (NEN 2535):
// a rook-, warmte-, hitte-, vlam- or brand- term with detector is the Flemish
// form and stands only in a pair labelled (Belgium); else what is wrong
// ("rookdetector: the fire trade says melder").
std::string FireElementFault(const std::string& english, const std::string& dutchTerm);

// The recorded trade synonyms: "English<TAB>Dutch / Dutch<TAB>source" a line.
struct TSynonyms {
  std::set<std::string> Dutch;
  std::string Source;
};
using TSynonymList = std::map<std::string, TSynonyms>;
TSynonymList ReadSynonyms(const std::string& path);

}  // namespace gv::content
