// The window as a screen reader reads it, through the accessibility
// interface: every control by role and name, the count by its text, the
// rows by their cells, and the selected row.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <map>
#include <set>
#include <utility>

#include "WindowHarness.h"

namespace gv::test {
namespace {

using TRoleName = std::pair<QAccessible::Role, QString>;

QString Q(const std::u16string& text) { return QString::fromStdU16String(text); }

// Every shown control under iface (the list's cells left to the table
// interface), with the interface for each (role, name).
void Collect(QAccessibleInterface* iface, std::multimap<TRoleName, QAccessibleInterface*>& found) {
  if (!iface || iface->state().invisible) return;
  found.emplace(TRoleName{iface->role(), iface->text(QAccessible::Name)}, iface);
  if (iface->tableInterface()) return;
  for (int i = 0; i < iface->childCount(); ++i) Collect(iface->child(i), found);
}

class Accessible : public ::testing::Test {
 protected:
  void SetUp() override {
    AsQt(W.fMain).Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(AsQt(W.fMain).Widget()));
  }
  std::multimap<TRoleName, QAccessibleInterface*> Read() {
    std::multimap<TRoleName, QAccessibleInterface*> found;
    Collect(QAccessible::queryAccessibleInterface(AsQt(W.fMain).Widget()), found);
    return found;
  }
  static bool Has(const std::multimap<TRoleName, QAccessibleInterface*>& found, QAccessible::Role role,
                  const QString& name) {
    return found.count({role, name}) > 0;
  }
  TWindowHarness H{ShippedEdition(), true};
  TfMain& W = H.W();
};

TEST_F(Accessible, EveryControlHasItsRoleAndName) {
  const auto found = Read();
  const std::pair<QAccessible::Role, QString> expected[] = {
      {QAccessible::EditableText, QStringLiteral("Search text")},
      {QAccessible::Button, QStringLiteral("Search")},
      {QAccessible::RadioButton, Q(W.rbDisplayOrder1->Caption())},
      {QAccessible::RadioButton, Q(W.rbDisplayOrder2->Caption())},
      {QAccessible::CheckBox, QStringLiteral("Whole words only")},
      {QAccessible::CheckBox, QStringLiteral("Case sensitive")},
      {QAccessible::CheckBox, QStringLiteral("Ignore accents")},
      {QAccessible::CheckBox, QStringLiteral("English")},
      {QAccessible::CheckBox, QStringLiteral("Dutch")},
      {QAccessible::CheckBox, QStringLiteral("Always on top")},
      {QAccessible::Grouping, QStringLiteral("Search options")},
      {QAccessible::Grouping, QStringLiteral("Search in")},
      {QAccessible::Grouping, QStringLiteral("Interface")},
      {QAccessible::Tree, QStringLiteral("Results list")},
      {QAccessible::ScrollBar, QStringLiteral("Results scroll bar")},
      {QAccessible::StaticText, Q(W.Settings.CopyrightText)},
  };
  for (const auto& [role, name] : expected) EXPECT_TRUE(Has(found, role, name)) << role << " " << name.toStdString();
  EXPECT_EQ(Q(W.rbDisplayOrder1->Caption()), QStringLiteral("English-Dutch"));
  // The two order buttons are one group: radio buttons under one parent.
  QAccessibleInterface* order1 = QAccessible::queryAccessibleInterface(AsQt(W.rbDisplayOrder1).Widget());
  QAccessibleInterface* order2 = QAccessible::queryAccessibleInterface(AsQt(W.rbDisplayOrder2).Widget());
  EXPECT_EQ(order1->parent()->object(), order2->parent()->object());
  EXPECT_TRUE(order1->state().checked);
  EXPECT_FALSE(order2->state().checked);
  for (const auto& [key, iface] : found) {
    EXPECT_FALSE(key.second.endsWith(QLatin1Char(' '))) << "padded name: " << key.second.toStdString();
    EXPECT_NE(key.second, QStringLiteral("Result count"));
  }
}

TEST_F(Accessible, HiddenNotesSearchBoxIsNotNamedAfterItsGroup) {
  QAccessibleInterface* notes = QAccessible::queryAccessibleInterface(AsQt(W.chkSearchInNotes).Widget());
  ASSERT_NE(notes, nullptr);
  EXPECT_TRUE(notes->state().invisible);
  EXPECT_NE(notes->text(QAccessible::Name), Q(W.gbSearchIn->Caption()));
  EXPECT_EQ(notes->text(QAccessible::Name), QStringLiteral("Search in notes"));
}

TEST_F(Accessible, CountLabelIsReadByItsText) {
  H.Search(u"alarm");
  ASSERT_EQ(QString::fromStdU16String(H.Label()), QStringLiteral("%1 matches").arg(H.Rows()));
  EXPECT_TRUE(Has(Read(), QAccessible::StaticText, Q(H.Label())));
  QAccessibleInterface* count = QAccessible::queryAccessibleInterface(AsQt(W.lblResultsCount).Widget());
  EXPECT_EQ(count->text(QAccessible::Name), Q(H.Label()));
}

TEST_F(Accessible, RowsAreReadCellByCellWithTheSelectedRow) {
  H.Search(u"detector");
  // The typing's list jump may still be due; let it come first.
  for (int i = 0; i < 250 && W.timerListViewSearch->Enabled(); ++i) QTest::qWait(20);
  ASSERT_GT(H.Rows(), 3);
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(AsQt(W.lvResults).View());
  ASSERT_NE(list, nullptr);
  QAccessibleTableInterface* table = list->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), H.Rows());
  EXPECT_EQ(table->columnCount(), 2);
  for (int row : {0, 1, H.Rows() - 1}) {
    EXPECT_EQ(table->cellAt(row, 0)->text(QAccessible::Name), Q(H.Caption(row)));
    EXPECT_EQ(table->cellAt(row, 1)->text(QAccessible::Name), Q(H.SubItem(row)));
  }
  const int first = H.Selected();
  ASSERT_GE(first, 0);
  ASSERT_LT(first + 2, H.Rows());
  EXPECT_EQ(table->selectedRows(), QList<int>{first});
  EXPECT_TRUE(table->cellAt(first, 0)->state().selected);
  AsQt(W.lvResults).View()->setFocus();
  QTest::keyClick(AsQt(W.lvResults).View(), Qt::Key_Down);
  QTest::keyClick(AsQt(W.lvResults).View(), Qt::Key_Down);
  EXPECT_EQ(table->selectedRows(), QList<int>{first + 2});
  EXPECT_TRUE(table->cellAt(first + 2, 1)->state().selected);
  EXPECT_FALSE(table->cellAt(first, 0)->state().selected);
}

TEST_F(Accessible, AboutPanelIsReadByItsTexts) {
  W.LoadAboutPanel();
  const auto found = Read();
  for (qtk::TQtLabel* label :
       {&AsQt(W.lblAboutTitle), &AsQt(W.lblAboutDesc), &AsQt(W.lblAboutAppID), &AsQt(W.lblAboutDevBy)}) {
    ASSERT_FALSE(label->Caption().empty());
    EXPECT_TRUE(Has(found, QAccessible::StaticText, Q(label->Caption()))) << Q(label->Caption()).toStdString();
  }
  for (const char* fixed : {"Title", "Description", "Version", "Credit"})
    EXPECT_FALSE(Has(found, QAccessible::StaticText, QString::fromLatin1(fixed))) << fixed;
  bool logo = false;
  for (const auto& [key, iface] : found) logo = logo || key.second == QStringLiteral("Maker's web site");
  EXPECT_TRUE(logo);
}

}  // namespace
}  // namespace gv::test
