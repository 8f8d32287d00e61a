// The content rules on small cases, so that a rule that goes lax or strict
// shows here and not only as a changed count on the shipped glossary.
#include "ContentRules.h"

#include <gtest/gtest.h>

#include <fstream>

namespace gv::content {
namespace {

class ContentRules : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dutch_ = std::make_unique<TSpeller>(GV_HUNSPELL_DIR, "nl");
    english_ = std::make_unique<TSpeller>(GV_HUNSPELL_DIR, "en_GB");
  }
  static void TearDownTestSuite() {
    dutch_.reset();
    english_.reset();
  }
  static inline std::unique_ptr<TSpeller> dutch_;
  static inline std::unique_ptr<TSpeller> english_;
};

struct TDutchCase {
  const char* Word;
  const char* English;
  bool Accepted;
};

TEST_F(ContentRules, DutchWordsAndTheirHyphens) {
  const TWordList list = {{"IR", "a source"}};
  const TDutchSpelling spelling(*dutch_, list);
  const TDutchCase cases[] = {
      {"brandmeldcentrale", "fire alarm control panel", true},
      {"brandmeldcentralle", "fire alarm control panel", false},  // misspelt
      {"inbraakmeldsysteem", "intruder alarm system", true},      // compound of dictionary words
      {"inbraakmeldsyteem", "intruder alarm system", false},
      {"installateurscode", "engineer code", true},  // linking s
      {"gsm-module", "GSM module", true},
      {"CCTV-camera", "CCTV camera", true},            // initialism of the English term
      {"CCTV-camera", "surveillance camera", false},   // an initialism from nowhere
      {"IR-belichter", "infrared illuminator", true},  // listed initialism
      {"niet-adresseerbaar", "non-addressable", true},
      {"video-intercom", "video intercom", true},          // vowel clash
      {"zij-ingang", "side entrance", true},               // ij counts as a vowel
      {"Wiegand-interface", "Wiegand interface", true},    // a name keeps its hyphen
      {"hang-", "builders' hardware", true},               // truncation
      {"hang-en-sluitwerk", "builders' hardware", false},  // should be hang- en sluitwerk
      {"pinhole-lens", "pinhole lens", false},             // no reason for the hyphen
      {"NIS2-richtlijn", "NIS2 Directive", true},
      {"SDK", "software development kit", false},  // initialism the glossary does not know
      {"turretcamera", "turret camera", true},     // loan from the English term
      {"turretcamera", "dome camera", false},
      {"open-collectoruitgang", "open collector output", true},  // multi-word loan
      {"end-of-life", "end of life", true},
      {"anti-passback", "anti-passback", true},  // the English word unchanged
      {"status-led", "status LED", true},        // hyphen after a lower-case initialism
  };
  for (const TDutchCase& c : cases)
    EXPECT_EQ(spelling.Accepts(c.Word, c.English), c.Accepted) << c.Word << " for " << c.English;
}

TEST_F(ContentRules, InitialismsTheGlossaryKnows) {
  const TWordList list;
  const TDutchSpelling spelling(*dutch_, list, {"SDK"});
  EXPECT_TRUE(spelling.Accepts("SDK", "software development kit"));
  EXPECT_FALSE(spelling.Accepts("NVR", "software development kit"));
}

TEST_F(ContentRules, EnglishWords) {
  const TWordList list = {{"backset", "EN 12209"}};
  const TEnglishSpelling spelling(*english_, list);
  EXPECT_TRUE(spelling.Accepts("authorisation"));
  EXPECT_TRUE(spelling.Accepts("builders'"));
  EXPECT_TRUE(spelling.Accepts("backset"));
  EXPECT_TRUE(spelling.Accepts("PoE"));
  EXPECT_TRUE(spelling.Accepts("end-of-line"));
  EXPECT_FALSE(spelling.Accepts("detecter"));
  EXPECT_FALSE(spelling.Accepts("end-of-lnie"));
}

TEST(ContentRulesWithoutDictionary, AmericanSpellings) {
  for (const char* w : {"authorization", "analyze", "color", "center", "fiber", "dialer", "signaling", "mortise"})
    EXPECT_TRUE(IsAmericanSpelling(w)) << w;
  for (const char* w : {"authorisation", "analyse", "colour", "centre", "fibre", "dialler", "size", "seize", "mortice"})
    EXPECT_FALSE(IsAmericanSpelling(w)) << w;
}

TEST(ContentRulesWithoutDictionary, VariantKeys) {
  EXPECT_EQ(VariantKey("access right"), VariantKey("access rights"));
  EXPECT_EQ(VariantKey("card holder"), VariantKey("cardholder"));
  EXPECT_EQ(VariantKey("data sheet"), VariantKey("Datasheet"));
  EXPECT_EQ(VariantKey("non-conformity"), VariantKey("nonconformity"));
  EXPECT_NE(VariantKey("battery (standby)"), VariantKey("battery (wireless device)"));
  EXPECT_NE(VariantKey("reset"), VariantKey("reset (fire panel)"));
  EXPECT_NE(VariantKey("gas"), VariantKey("gate"));
}

TEST(ContentRulesWithoutDictionary, InitialismsAsTheWordListWritesThem) {
  for (const char* w :
       {"LED-verlichting", "status-LED", "GSM-module", "UV-straling", "cctv-camera", "usb-poort", "BHV"})
    EXPECT_NE(InitialismFault(w), "") << w;
  for (const char* w : {"ledverlichting", "status-led", "gsm-module", "uv-straling", "CCTV-camera", "USB-poort",
                        "PIR-detector", "pincode"})
    EXPECT_EQ(InitialismFault(w), "") << w;
}

// Initialisms read as words join closed; spelt-out ones keep their hyphen.
TEST(ContentRulesWithoutDictionary, OneJoinForEachInitialism) {
  for (const char* w : {"status-led", "looptest-LED", "pin-code", "sim-kaart", "wifi-netwerk"})
    EXPECT_NE(JoinFault(w), "") << w;
  for (const char* w :
       {"statusled", "ledverlichting", "pincode", "simkaart", "gsm-module", "sms-bericht", "uv-straling", "led"})
    EXPECT_EQ(JoinFault(w), "") << w;
}

TEST(ContentRulesWithoutDictionary, SlashesOnlyBetweenCodes) {
  for (const char* t : {"dag/nachtcamera", "in/uitschakelen", "TCP/ip"}) EXPECT_NE(SlashFault(t), "") << t;
  for (const char* t : {"TCP/IP", "H.264/H.265", "dag-nachtcamera", "kabel"}) EXPECT_EQ(SlashFault(t), "") << t;
}

TEST(ContentRulesWithoutDictionary, SpellingKeys) {
  EXPECT_EQ(SpellingKey("status-led"), SpellingKey("statusled"));
  EXPECT_EQ(SpellingKey("BHV"), SpellingKey("bhv"));
  EXPECT_EQ(SpellingKey("open-collectoruitgang"), SpellingKey("opencollectoruitgang"));
  EXPECT_NE(SpellingKey("zendontvanger"), SpellingKey("zendontvangers"));
  // A name capitalises its first letter only: one spelling.
  EXPECT_EQ(CapitalFolded("Ethernet"), CapitalFolded("ethernet"));
  EXPECT_NE(CapitalFolded("BHV"), CapitalFolded("bhv"));
  EXPECT_NE(SpellingKey("bhv"), SpellingKey("bhv'er"));
}

TEST(ContentRulesWithoutDictionary, SynonymListLines) {
  const std::string path = ::testing::TempDir() + "synonyms-fixture.txt";
  {
    std::ofstream out(path);
    out << "# comment\n"
        << "false alarm\tloos alarm / loze melding / vals alarm\ta page\n"
        << "master key\thoofdsleutel / loper\n"
        << "\n";
  }
  const TSynonymList list = ReadSynonyms(path);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.at("false alarm").Dutch, (std::set<std::string>{"loos alarm", "loze melding", "vals alarm"}));
  EXPECT_EQ(list.at("false alarm").Source, "a page");
  EXPECT_EQ(list.at("master key").Dutch, (std::set<std::string>{"hoofdsleutel", "loper"}));
  EXPECT_EQ(list.at("master key").Source, "");  // kept, so that a test can name it
}

TEST(ContentRulesWithoutDictionary, GradesCategoriesAndClassesKeepTheirWord) {
  const struct {
    const char* English;
    const char* Dutch;
    bool Fault;
  } cases[] = {
      {"security grade", "beveiligingsgraad", false},
      {"security grade", "veiligheidsklasse", true},  // the electrical protection class
      {"security grades", "beveiligingsgraden", false},
      {"transmission category", "transmissiecategorie", false},
      {"transmission category", "transmissieklasse", true},
      {"ATS category", "ATS-categorie", false},
      {"environmental class", "milieuklasse", false},
      {"environmental class", "milieucategorie", true},
      {"object classification", "objectclassificatie", false},  // whole words only
      {"battery (grade A)", "accu", false},                     // the qualifier does not count
      {"grade-2 detector", "detector graad 2", false},          // hyphenated parts count
      {"grade-2 detector", "detector klasse 2", true},
      {"Security Grade", "Beveiligingsgraad", false},  // case does not matter
  };
  for (const auto& c : cases)
    EXPECT_EQ(!GradingWordFault(c.English, c.Dutch).empty(), c.Fault) << c.English << " | " << c.Dutch;
  EXPECT_EQ(GradingWordFault("security grade", "veiligheidsklasse"), "grade: no graad in veiligheidsklasse");
}

TEST(ContentRulesWithoutDictionary, CalquesAreFoundWholeInCompoundsAndInAnyCase) {
  const TWordList calques = {{"netwerktoegangscontrole", "network access control (NAC); source"},
                             {"vluchtmogelijkheid", "vluchtroute, vluchtweg; Bbl"},
                             {"verboden gebied", "verboden zone; round 2"}};
  const struct {
    const char* Dutch;
    bool Fault;
  } cases[] = {
      {"netwerktoegangscontrole", true},
      {"netwerktoegangscontrolesysteem", true},  // inside a compound
      {"Netwerktoegangscontrole", true},         // case does not matter
      {"verboden gebied", true},                 // a calque of two words
      {"verboden zone", false},
      {"network access control", false},  // the trade's own form
      {"vluchtweg", false},               // shares a stem, is no calque
      {"netwerktoegang", false},          // part of a calque is no calque
  };
  for (const auto& c : cases) EXPECT_EQ(!CalqueFault(c.Dutch, calques).empty(), c.Fault) << c.Dutch;
  EXPECT_EQ(CalqueFault("netwerktoegangscontrole", calques),
            "netwerktoegangscontrole: a calque; the trade says network access control (NAC)");
}

TEST(ContentRulesWithoutDictionary, OneElementForOneConcept) {
  const struct {
    const char* A;
    const char* B;
    bool Same;
  } cases[] = {
      {"toegangskaart", "toegangspas", true},
      {"kaartlezer", "paslezer", true},
      {"rookdetector", "rookmelder", true},
      {"bewegingsdetector", "bewegingsmelder", true},
      {"end-to-endencryptie", "end-to-endversleuteling", true},
      {"Toegangskaart", "toegangspas", true},    // case does not matter
      {"handbrandmelder", "handmelder", false},  // a clipped form is another matter
      {"warmtemelder", "thermische melder", false},
      {"chipkaart", "smartcard", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ElementKey(c.A) == ElementKey(c.B), c.Same) << c.A << " | " << c.B;
}

TEST(ContentRulesWithoutDictionary, FireTermsTakeMelder) {
  const struct {
    const char* English;
    const char* Dutch;
    bool Fault;
  } cases[] = {
      {"smoke detector", "rookdetector", true},
      {"smoke detector (Belgium)", "rookdetector", false},  // the Flemish form, labelled
      {"smoke detector", "rookmelder", false},
      {"heat detector", "warmtedetector", true},
      {"flame detector", "Vlamdetector", true},  // case does not matter
      {"fire detector (Belgium, data sheets)", "branddetector", false},
      {"PIR detector", "PIR-detector", false},  // intrusion keeps its own word
      {"vibration detector", "trillingsdetector", false},
      {"fire detection", "branddetectie", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(!FireElementFault(c.English, c.Dutch).empty(), c.Fault) << c.English << " | " << c.Dutch;
  EXPECT_EQ(FireElementFault("smoke detector", "rookdetector"), "rookdetector: the fire trade says melder");
}

TEST(ContentRulesWithoutDictionary, WordsAndBrackets) {
  EXPECT_EQ(Words("open/close reporting (Belgium)"),
            (std::vector<std::string>{"open", "close", "reporting", "Belgium"}));
  EXPECT_EQ(HyphenParts("hang-"), (std::vector<std::string>{"hang", ""}));
  EXPECT_TRUE(HasBracket("detectiepoort (winkel)"));
  EXPECT_FALSE(HasBracket("detectiepoort"));
}

}  // namespace
}  // namespace gv::content
