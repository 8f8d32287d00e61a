// Listing and search costs on the shipped edition, each beside the bare
// decipherment of the texts it deciphers. Runs headless.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "glossary/Edition.h"
#include "ui/frmMain/TfMain.h"
#include "ui/qt/QtTheme.h"
#include "ui/qt/QtToolkit.h"

namespace {

gv::TfMain& Window() {
  static gv::qtk::TQtToolkit toolkit;
  static gv::TfMain* window = [] {
    toolkit.Application().MessageBoxHook = [](const std::u16string&, const std::u16string&) {};
    return new gv::TfMain(gv::ShippedEdition(), toolkit);
  }();
  return *window;
}

// Deciphers the texts a listing of list A entries [first, last) deciphers:
// each term and its counterpart.
void DecipherRange(const gv::TGlossaryStore& store, std::size_t first, std::size_t last) {
  for (std::size_t i = first; i < last; ++i) {
    const gv::TDictionaryEntry& e = store.DictionaryA[i];
    benchmark::DoNotOptimize(store.DecryptThis(e.DELanguageA));
    benchmark::DoNotOptimize(store.DecryptThis(store.DictionaryB[static_cast<std::size_t>(e.DELanguageB)].DELanguageA));
  }
}

void SetOptions(gv::TfMain& w, bool all) {
  w.chkWholeWordsOnly->SetChecked(all);
  w.chkCaseSensitive->SetChecked(all);
  w.chkIgnoreAccents->SetChecked(all);
}

void BM_FullSearchNoOptions(benchmark::State& state) {
  gv::TfMain& w = Window();
  SetOptions(w, false);
  w.EditSearch->SetText(u"alarm");
  for (auto _ : state) w.Listing->FullSearch();
  state.counters["rows"] = w.lvResults->RowCount();
}

void BM_FullSearchAllOptions(benchmark::State& state) {
  gv::TfMain& w = Window();
  SetOptions(w, true);
  w.EditSearch->SetText(u"alarm");  // as written in the glossary, so rows are listed
  for (auto _ : state) w.Listing->FullSearch();
  state.counters["rows"] = w.lvResults->RowCount();
}

void BM_BareDecipherAllEntries(benchmark::State& state) {
  const gv::TGlossaryStore& store = Window().Store;
  for (auto _ : state) DecipherRange(store, 0, store.DictionaryA.size());
}

void BM_ListAllEntries(benchmark::State& state) {
  gv::TfMain& w = Window();
  for (auto _ : state) w.Listing->ShowAllData();  // lists even when all are listed already
  state.counters["rows"] = w.lvResults->RowCount();
}

// The largest group: "s" in list A.
void BM_ListLargestGroup(benchmark::State& state) {
  gv::TfMain& w = Window();
  w.rbDisplayOrder1->SetChecked(true);
  w.EditSearch->SetText(u"s");
  for (auto _ : state) w.Listing->FirstLetterSearch(false);
  state.counters["rows"] = w.lvResults->RowCount();
}

void BM_BareDecipherLargestGroup(benchmark::State& state) {
  const gv::TGlossaryStore& store = Window().Store;
  std::size_t first = 0, last = 0;
  for (std::size_t k = 0; k < store.FirstLettersA.size(); ++k)
    if (store.FirstLettersA[k].FLetter == u"s") {
      first = static_cast<std::size_t>(store.FirstLettersA[k].FIndexPosition);
      last = k + 1 < store.FirstLettersA.size() ? static_cast<std::size_t>(store.FirstLettersA[k + 1].FIndexPosition)
                                                : store.DictionaryA.size();
    }
  for (auto _ : state) DecipherRange(store, first, last);
  state.counters["rows"] = static_cast<double>(last - first);
}

BENCHMARK(BM_BareDecipherAllEntries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullSearchNoOptions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullSearchAllOptions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListAllEntries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDecipherLargestGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListLargestGroup)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  gv::qtk::ApplySkin(app);
  gv::qtk::ApplyWindowFont(app);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
