// The main window, its palettes and the tree window as real windows: every
// button shows its whole caption, a caption wider than its button on the
// lines the button's height holds, as the desktop's buttons wrap their text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "interaction/palettes.h"
#include "program/startup.h"
#include "model_start.h"
#include "platform/controls.h"
#include "platform/frontend.h"
#include "platform/qt/fonts_qt.h"
#include "platform/qt/qt_frontend.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"
#include "shot_places.h"

namespace selkirn {
namespace {

// Starts the program with a temporary folder as drive C:, then shows five forms in turn, saves a
// picture of each and measures its push buttons' text with the button's own font. Font, screen
// size and front end are set before StartProgram runs. At the end the loaded forms are unloaded
// while the front end is still installed.
TEST(ButtonCaptions, EveryCaptionFitsItsButton) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  qputenv("SELKIRN_DRIVE_C", home.path().toUtf8());
  testing_support::ResetProgramForTest();
  QApplication::setFont(platform::qt::ToQFont(platform::FontSpec{}));
  const QSize screen = QApplication::primaryScreen()->size();
  platform::SetScreenSize(screen.width(), screen.height());
  platform::qt::QtFrontEnd frontEnd;
  platform::InstallFrontEnd(&frontEnd);
  StartProgram();
  for (platform::Form* form : std::initializer_list<platform::Form*>{&Form1, &Form36, &Form37, &Form38, &TreeViewForm}) {
    form->Show();
    frontEnd.Sync();
    QWidget* window = frontEnd.WindowFor(*form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->grab().toImage().save(testing_support::ShotPath("captions_" + QString::fromStdString(form->Name()) + ".png"));
    for (platform::Control* c : form->Controls()) {
      auto* button = qobject_cast<QPushButton*>(frontEnd.WidgetFor(*c));
      // The cast gives null for a control whose widget is not a push button, so labels, pictures
      // and the like drop out here.
      if (button == nullptr || !button->isVisibleTo(window) || button->text().isEmpty()) continue;
      SCOPED_TRACE(form->Name() + "." + c->Name() + " " + c->Caption());
      const QFontMetrics metrics(button->font());
      const QStringList lines = button->text().split('\n');
      // Counts the line breaks in the widget's text: two lines in a 12 pixel high font need a
      // button at least 24 pixels high.
      EXPECT_LE(int(lines.size()) * metrics.height(), button->height());
      // The & marks the shortcut key and is not drawn, so "実行(&R)" is measured as "実行(R)".
      for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(QString(line).remove('&')), button->width());
    }
  }
  // Walks a copy, so an Unload that changes the list of forms cannot upset the loop.
  for (platform::Form* f : std::vector<platform::Form*>(platform::Form::All()))
    if (f->IsLoaded()) f->Unload();
  platform::InstallFrontEnd(nullptr);
}

}  // namespace
}  // namespace selkirn
