// Window tests run headless: one QApplication for the whole run.
#include <QApplication>
#include <gtest/gtest.h>

#include "ui/qt/QtTheme.h"

int main(int argc, char** argv) {
  // Headless unless told otherwise, also when CTest lists the tests.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  gv::qtk::ApplySkin(app);
  gv::qtk::ApplyWindowFont(app);
  return RUN_ALL_TESTS();
}
