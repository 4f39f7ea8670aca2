// The real program started on the Qt front end, as its own start does, for
// tests that look at its windows.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <vector>

#include "program/startup.h"
#include "model_start.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/frontend.h"
#include "platform/qt/fonts_qt.h"
#include "platform/qt/qt_frontend.h"
#include "shot_places.h"

namespace selkirn::testing_support {

// Drive C: at home (the data folders and saved files go there), the
// program's state as a new process holds it, its font, the screen and the
// front end; then the program's start.
inline void StartProgramOnFrontEnd(const QString& home, platform::qt::QtFrontEnd& frontEnd) {
  qputenv("SELKIRN_DRIVE_C", home.toUtf8());
  ResetProgramForTest();  // whatever an earlier test left loaded or ended
  QApplication::setFont(platform::qt::ToQFont(platform::FontSpec{}));
  const QSize screen = QApplication::primaryScreen()->size();
  platform::SetScreenSize(screen.width(), screen.height());
  platform::InstallFrontEnd(&frontEnd);
  StartProgram();
}

// Every loaded form unloaded, and the front end taken away.
inline void UnloadProgramFromFrontEnd() {
  for (platform::Form* f : std::vector<platform::Form*>(platform::Form::All()))
    if (f->IsLoaded()) f->Unload();
  platform::InstallFrontEnd(nullptr);
}

// A test of the program's windows in a fresh drive C:.
class ProgramWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    StartProgramOnFrontEnd(home_.path(), frontEnd_);
  }
  void TearDown() override { UnloadProgramFromFrontEnd(); }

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
    EXPECT_TRUE(window->grab().toImage().save(ShotPath(file)));
  }

  QTemporaryDir home_;
  platform::qt::QtFrontEnd frontEnd_;
};

}  // namespace selkirn::testing_support
