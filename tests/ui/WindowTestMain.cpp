// Window tests run headless: one QApplication for the whole run.
#include <QApplication>
#include <gtest/gtest.h>

#include "ui/toolkit/QtTheme.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  gv::qtk::ApplySkin(app);
  gv::qtk::ApplyWindowFont(app);
  return RUN_ALL_TESTS();
}
