// The render window as a real window: a reference scene rendered by 実行
// fills its picture, every control lies inside the window, and a picture of
// it is saved to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "model/startup.h"
#include "model_start.h"
#include "platform/frontend.h"
#include "platform/qt/fonts_qt.h"
#include "platform/qt/qt_frontend.h"
#include "render/form4.h"
#include "render/frame_settings.h"
#include "render_scene.h"

namespace selkirn {
namespace {

class RenderWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    qputenv("SELKIRN_DRIVE_C", home_.path().toUtf8());
    testing_support::ResetProgramForTest();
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

TEST_F(RenderWindow, TheSceneFillsThePictureAndEveryControlFits) {
  testing_support::BuildRenderScene();
  frontEnd_.RunUserAction([] { Form4.Show(); });
  frontEnd_.RunUserAction([] { Form4.Command1.Click(); });
  EXPECT_EQ(Form4.Text2.Text(), "全体レンダリング終了");
  Look(Form4, "render_form4.png");
  frontEnd_.RunUserAction([] { Form4.Command3.Click(); });
  Look(Form6, "render_form6.png");
  frontEnd_.RunUserAction([] { Form4.Command9.Click(); });
  Look(Form34, "render_form34.png");
}

}  // namespace
}  // namespace selkirn
