// The numeric windows of the object and node operations and of the line
// fixes shown as real
// windows: each saved as a picture in the build folder, every control
// inside its window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "editing/form12.h"
#include "editing/form13.h"
#include "editing/node_numeric_dialogs.h"
#include "editing/numeric_dialogs.h"
#include "program/startup.h"
#include "model_start.h"
#include "platform/frontend.h"
#include "platform/qt/qt_frontend.h"
#include "program_window_fixture.h"
#include "views/form1.h"
#include "shot_places.h"

namespace selkirn {
namespace {

TEST(EditingDialogsShot, EveryNumericWindowHoldsItsControls) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  platform::qt::QtFrontEnd frontEnd;
  testing_support::StartProgramOnFrontEnd(home.path(), frontEnd);
  platform::Form* forms[] = {&Form12, &Form13, &Form28, &Form29, &Form30, &Form31, &Form20, &Form21,
                             &Form22,  &Form23, &Form24, &Form25, &Form26, &Form27};
  for (platform::Form* form : forms) {
    SCOPED_TRACE(form->Name());
    form->Show();
    frontEnd.Sync();
    QWidget* window = frontEnd.WindowFor(*form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect inside = window->rect();
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isVisible()) {
        EXPECT_TRUE(inside.contains(child->geometry())) << child->objectName().toStdString();
      }
    window->grab().toImage().save(testing_support::ShotPath(QString::fromStdString(form->Name() + ".png")));
    form->Hide();
  }
  testing_support::UnloadProgramFromFrontEnd();
}

}  // namespace
}  // namespace selkirn
