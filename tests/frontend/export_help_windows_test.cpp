// The settings, help and frame joiner windows as real windows: each shows
// every control inside itself, and a picture of it is saved to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "export/form40.h"
#include "help/form19.h"
#include "help/form9.h"
#include "help/help_windows.h"
#include "model/startup.h"
#include "model_start.h"
#include "platform/frontend.h"
#include "platform/qt/fonts_qt.h"
#include "platform/qt/qt_frontend.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"
#include "views/main_window.h"

namespace selkirn {
namespace {

class ExportHelpWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    qputenv("SELKIRN_DRIVE_C", home_.path().toUtf8());
    testing_support::ResetProgramForTest();  // whatever an earlier test left loaded or ended
    QApplication::setFont(platform::qt::ToQFont(platform::FontSpec{}));
    const QSize screen = QApplication::primaryScreen()->size();
    platform::SetScreenSize(screen.width(), screen.height());
    platform::InstallFrontEnd(&frontEnd_);
    StartProgram();
  }
  void TearDown() override {
    for (platform::Form* f : std::vector<platform::Form*>(platform::Form::All()))
      if (f->IsLoaded()) f->Unload();
    platform::InstallFrontEnd(nullptr);
  }

  // Shows the form, checks that every control lies inside its window and
  // saves the window's picture.
  void Look(platform::Form& form, const char* file) {
    SCOPED_TRACE(form.Name());
    frontEnd_.Sync();
    QWidget* window = frontEnd_.WindowFor(form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (platform::Control* c : form.Controls()) {
      QWidget* w = frontEnd_.WidgetFor(*c);
      if (w == nullptr || !w->isVisibleTo(window)) continue;
      const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
      EXPECT_TRUE(window->rect().contains(inWindow)) << c->Name() << " at " << inWindow.x() << "," << inWindow.y();
    }
    EXPECT_TRUE(window->grab().toImage().save(QStringLiteral(SELKIRN_SHOT_DIR "/") + file));
  }

  QTemporaryDir home_;
  platform::qt::QtFrontEnd frontEnd_;
};

TEST_F(ExportHelpWindows, EveryControlInsideItsWindow) {
  frontEnd_.RunUserAction([] { Form1.mnuSettei.Click(); });
  Look(Form19, "settings_form19.png");
  frontEnd_.RunUserAction([] { Form1.mnuHelpItem.Click(1); });
  Look(Form32, "help_form32.png");
  frontEnd_.RunUserAction([] { TreeViewForm.Command33.Click(); });
  Look(Form40, "joiner_form40.png");
  frontEnd_.RunUserAction([] {
    Form8.Show();
    Form8.Command2.Click();
  });
  Look(Form8, "help_form8.png");
  frontEnd_.RunUserAction([] { ShowMappingHelp(); });
  Look(Form11, "help_form11.png");
  frontEnd_.RunUserAction([] { TreeViewForm.Command15.Click(); });
  Look(Form9, "help_form9.png");
}

}  // namespace
}  // namespace selkirn
