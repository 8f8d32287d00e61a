// Stored-text decipherment and raw CAST-256 speed, ours against crypto++
// doing the same work. The ratios ours / crypto++ are printed at the end.

#include "glossary/cipher/Cast256.h"
#include "glossary/cipher/HexToString.h"
#include "glossary/cipher/Sha1.h"
#include "glossary/StoredText.h"

#include <benchmark/benchmark.h>

#include <crypto++/base64.h>
#include <crypto++/cast.h>
#include <crypto++/filters.h>
#include <crypto++/modes.h>
#include <crypto++/sha.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

const std::u16string kPrefix = u"Gl0ss@ry-K";
const std::u16string kSuffix = gv::HexToString(u"9C3F00A7E15B42D8FF16");

// Terms of 2 to 49 code units built from English and Dutch syllables, some
// with accented letters, as in a bilingual security glossary.
std::vector<std::u16string> MakeTerms() {
  const std::u16string syllables[] = {
      u"brand",     u"meld", u"alarm", u"sys",       u"teem",  u"con",  u"trole", u"toe",  u"gang",     u"de",
      u"tec",       u"tie",  u"fire",  u"door",      u"lock",  u"sen",  u"sor",   u"cam",  u"era",      u"in",
      u"braak",     u"ge",   u"bouw",  u"be",        u"vei",   u"li",   u"ging",  u"rook", u"sig",      u"naal",
      u"co\u00F6r", u"di",   u"na",    u"caf\u00E9", u"sprin", u"kler", u"zone",  u"ac",   u"cess",     u"card",
      u"reader",    u"ka",   u"bel",   u"ring",      u"sleu",  u"tel",  u"wacht", u"post", u"h\u00E9t", u"re\u00EBel"};
  std::mt19937 rng(20241216);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(syllables) - 1);
  std::uniform_int_distribution<std::size_t> length(2, 49);
  std::uniform_int_distribution<int> space(0, 3);
  std::vector<std::u16string> terms;
  for (int i = 0; i < 200; ++i) {
    const std::size_t target = length(rng);
    std::u16string t;
    while (t.size() < target) {
      if (!t.empty() && space(rng) == 0) t += u' ';
      t += syllables[pick(rng)];
    }
    t.resize(target);
    terms.push_back(t);
  }
  return terms;
}

const std::vector<std::u16string>& Terms() {
  static const std::vector<std::u16string> terms = MakeTerms();
  return terms;
}

const std::vector<std::u16string>& StoredTerms() {
  static const std::vector<std::u16string> stored = [] {
    std::vector<std::u16string> s;
    for (const auto& t : Terms()) s.push_back(gv::EncryptThis(t, kPrefix, kSuffix));
    return s;
  }();
  return stored;
}

// The same steps with crypto++: join the phrase, SHA-1 of its UTF-16LE
// bytes, IV = E_K(0^128), Base64 decode, 8-bit CFB decipher, fresh objects
// for every text.
std::u16string CryptoppDecryptThis(const std::u16string& stored, const std::u16string& prefix,
                                   const std::u16string& suffix) {
  const std::u16string phrase = prefix + suffix;
  std::string phraseBytes;
  for (char16_t c : phrase) {
    phraseBytes += static_cast<char>(c & 0xFF);
    phraseBytes += static_cast<char>(c >> 8);
  }
  CryptoPP::byte key[CryptoPP::SHA1::DIGESTSIZE];
  CryptoPP::SHA1().CalculateDigest(key, reinterpret_cast<const CryptoPP::byte*>(phraseBytes.data()),
                                   phraseBytes.size());
  CryptoPP::byte iv[16] = {};
  CryptoPP::CAST256::Encryption(key, sizeof key).ProcessBlock(iv);

  std::string narrow(stored.begin(), stored.end());
  std::string bytes;
  CryptoPP::StringSource(narrow, true, new CryptoPP::Base64Decoder(new CryptoPP::StringSink(bytes)));
  bytes.resize(bytes.size() / 2 * 2);
  CryptoPP::CFB_Mode<CryptoPP::CAST256>::Decryption cfb(key, sizeof key, iv, 1);
  cfb.ProcessString(reinterpret_cast<CryptoPP::byte*>(bytes.data()), bytes.size());

  std::u16string text(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                    (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  return text;
}

void CheckSameResults() {
  for (std::size_t i = 0; i < Terms().size(); ++i) {
    if (gv::DecryptThis(StoredTerms()[i], kPrefix, kSuffix) != Terms()[i] ||
        CryptoppDecryptThis(StoredTerms()[i], kPrefix, kSuffix) != Terms()[i]) {
      std::fprintf(stderr, "text %zu does not decipher back; benchmark would compare different work\n", i);
      std::exit(1);
    }
  }
}

void BM_DecryptThis_Ours(benchmark::State& state) {
  const auto& stored = StoredTerms();
  for (auto _ : state) {
    for (const auto& s : stored) {
      std::u16string text = gv::DecryptThis(s, kPrefix, kSuffix);
      benchmark::DoNotOptimize(text.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(stored.size()));
}

void BM_DecryptThis_CryptoPP(benchmark::State& state) {
  const auto& stored = StoredTerms();
  for (auto _ : state) {
    for (const auto& s : stored) {
      std::u16string text = CryptoppDecryptThis(s, kPrefix, kSuffix);
      benchmark::DoNotOptimize(text.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(stored.size()));
}

const std::uint8_t kKey[20] = {0x3A, 0x91, 0x07, 0xC4, 0x5E, 0x22, 0xB8, 0x6D, 0x10, 0xF3,
                               0x84, 0x29, 0xAE, 0x57, 0x6B, 0xD0, 0x1C, 0x95, 0x4F, 0xE2};

// Chained encipherment of one block, so each call waits for the last.
void BM_Cast256Block_Ours(benchmark::State& state) {
  gv::TCast256 cipher;
  cipher.Init(kKey, 160, nullptr);
  std::array<std::uint8_t, 16> block{};
  for (auto _ : state) {
    cipher.EncryptECB(block.data(), block.data());
    benchmark::DoNotOptimize(block.data());
  }
  state.SetBytesProcessed(state.iterations() * 16);
}

void BM_Cast256Block_CryptoPP(benchmark::State& state) {
  CryptoPP::CAST256::Encryption cipher(kKey, sizeof kKey);
  std::array<std::uint8_t, 16> block{};
  for (auto _ : state) {
    cipher.ProcessBlock(block.data());
    benchmark::DoNotOptimize(block.data());
  }
  state.SetBytesProcessed(state.iterations() * 16);
}

// Independent blocks, one call per block: throughput rather than latency.
void BM_Cast256Buffer_Ours(benchmark::State& state) {
  gv::TCast256 cipher;
  cipher.Init(kKey, 160, nullptr);
  std::vector<std::uint8_t> buffer(4096, 0x5A);
  for (auto _ : state) {
    for (std::size_t i = 0; i < buffer.size(); i += 16) cipher.EncryptECB(buffer.data() + i, buffer.data() + i);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(buffer.size()));
}

void BM_Cast256Buffer_CryptoPP(benchmark::State& state) {
  CryptoPP::CAST256::Encryption cipher(kKey, sizeof kKey);
  std::vector<std::uint8_t> buffer(4096, 0x5A);
  for (auto _ : state) {
    for (std::size_t i = 0; i < buffer.size(); i += 16) cipher.ProcessBlock(buffer.data() + i);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(buffer.size()));
}

// The fixed cost per text, for information: hash of the 40-byte phrase, and
// key schedule plus IV.
void BM_Sha1Phrase_Ours(benchmark::State& state) {
  const std::u16string phrase = kPrefix + kSuffix;
  std::array<std::uint8_t, 20> digest{};
  for (auto _ : state) {
    gv::TSha1 hash;
    hash.Init();
    hash.UpdateStr(phrase);
    hash.Final(digest.data());
    benchmark::DoNotOptimize(digest.data());
  }
}

void BM_Sha1Phrase_CryptoPP(benchmark::State& state) {
  const std::u16string phrase = kPrefix + kSuffix;
  std::string bytes;
  for (char16_t c : phrase) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  std::array<std::uint8_t, 20> digest{};
  for (auto _ : state) {
    CryptoPP::SHA1().CalculateDigest(digest.data(), reinterpret_cast<const CryptoPP::byte*>(bytes.data()),
                                     bytes.size());
    benchmark::DoNotOptimize(digest.data());
  }
}

void BM_KeySetup_Ours(benchmark::State& state) {
  for (auto _ : state) {
    gv::TCast256 cipher;
    cipher.Init(kKey, 160, nullptr);
    benchmark::DoNotOptimize(cipher.InitVector().data());
  }
}

void BM_KeySetup_CryptoPP(benchmark::State& state) {
  for (auto _ : state) {
    CryptoPP::byte iv[16] = {};
    CryptoPP::CAST256::Encryption(kKey, sizeof kKey).ProcessBlock(iv);
    CryptoPP::CFB_Mode<CryptoPP::CAST256>::Decryption cfb(kKey, sizeof kKey, iv, 1);
    benchmark::DoNotOptimize(&cfb);
  }
}

constexpr int kRepetitions = 5;

BENCHMARK(BM_DecryptThis_Ours)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecryptThis_CryptoPP)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Cast256Block_Ours)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_Cast256Block_CryptoPP)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_Cast256Buffer_Ours)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_Cast256Buffer_CryptoPP)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Sha1Phrase_Ours)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_Sha1Phrase_CryptoPP)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_KeySetup_Ours)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_KeySetup_CryptoPP)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// Console output as usual, plus the median CPU time of every benchmark so
// the pairs can be compared at the end.
class TRatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      const std::string name = r.run_name.function_name;
      if (r.run_type == Run::RT_Aggregate ? r.aggregate_name == "median" : median_.count(name) == 0)
        median_[name] = r.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatio(const std::string& what, const std::string& base, double goal) const {
    const auto ours = median_.find("BM_" + base + "_Ours");
    const auto theirs = median_.find("BM_" + base + "_CryptoPP");
    if (ours == median_.end() || theirs == median_.end()) return;
    const double ratio = ours->second / theirs->second;
    if (goal > 0)
      std::printf("%-28s ours / crypto++ = %.3f (goal <= %.1f: %s)\n", what.c_str(), ratio, goal,
                  ratio <= goal ? "met" : "NOT met");
    else
      std::printf("%-28s ours / crypto++ = %.3f\n", what.c_str(), ratio);
  }

 private:
  std::map<std::string, double> median_;
};

}  // namespace

int main(int argc, char** argv) {
  CheckSameResults();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nMedian CPU time ratios:\n");
  reporter.PrintRatio("DecryptThis, 200 texts", "DecryptThis", 0.8);
  reporter.PrintRatio("CAST-256 block, chained", "Cast256Block", 1.0);
  reporter.PrintRatio("CAST-256 4 KiB, per block", "Cast256Buffer", 0);
  reporter.PrintRatio("SHA-1 of the phrase", "Sha1Phrase", 0);
  reporter.PrintRatio("key schedule + IV", "KeySetup", 0);
  benchmark::Shutdown();
  return 0;
}
