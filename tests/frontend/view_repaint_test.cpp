// What the program draws into the main window's views is on the screen as
// soon as the user's action returns, and stays there while another window
// covers the views. The screen is read from the windows' backing stores
// (what was last painted), not by painting the widgets afresh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdint>
#include <vector>

#include "files/open_save_window.h"
#include "model/tables.h"
#include "program_window_fixture.h"
#include "views/form1.h"

namespace selkirn {
namespace {

class ViewRepaint : public testing_support::ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    frontEnd_.Sync();
    main_ = frontEnd_.WindowFor(Form1);
    ASSERT_NE(main_, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_));
  }

  std::array<platform::PictureBox*, 4> Views() {
    return {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3, &Form1.Picture4};
  }

  // What the window shows on the screen now, once the events already queued
  // (the repaints a handler asked for) have run.
  QImage Screen() {
    QCoreApplication::processEvents();
    return QApplication::primaryScreen()->grabWindow(main_->winId()).toImage();
  }

  // Pixels inside a view's one-pixel edge, and not under the buttons on it,
  // whose screen colour differs from the picture's own buffer.
  int StalePixels(const QImage& screen, const platform::PictureBox& picture) {
    QWidget* widget = frontEnd_.WidgetFor(picture);
    if (!widget) return -1;
    const QPoint at = widget->mapTo(main_, QPoint(0, 0));
    const int w = picture.PixelWidth(), h = picture.PixelHeight();
    int stale = 0;
    for (int y = 1; y < h - 1; ++y)
      for (int x = 1; x < w - 1; ++x) {
        const QPoint p = at + QPoint(x, y);
        if ((screen.pixel(p) & 0xFFFFFF) != picture.Pixels()[size_t(y) * w + x] && main_->childAt(p) == widget) ++stale;
      }
    return stale;
  }

  void Press(const platform::CommandButton& button) {
    QWidget* w = frontEnd_.WidgetFor(button);
    ASSERT_NE(w, nullptr) << button.Name();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  }
  void Click(const platform::PictureBox& picture, Qt::MouseButton button, QPoint at) {
    QWidget* w = frontEnd_.WidgetFor(picture);
    ASSERT_NE(w, nullptr);
    QTest::mousePress(w, button, {}, at);
    QTest::mouseRelease(w, button, {}, at);
  }

  QWidget* main_ = nullptr;
};

TEST_F(ViewRepaint, ASphereMadeInTheTopViewShowsInEveryViewAtOnce) {
  for (platform::PictureBox* view : Views()) EXPECT_EQ(StalePixels(Screen(), *view), 0) << view->Name();
  std::vector<std::vector<uint32_t>> before;
  for (platform::PictureBox* view : Views()) before.push_back(view->Pixels());

  // "球体", a left press places the template, a right press makes the
  // sphere; the four views are drawn anew.
  Press(Form1.Command47);
  const QPoint centre(Form1.Picture1.PixelWidth() / 2 + 20, Form1.Picture1.PixelHeight() / 2);
  Click(Form1.Picture1, Qt::LeftButton, centre);
  Click(Form1.Picture1, Qt::RightButton, centre);
  ASSERT_GT(RowCount, 1);

  const QImage screen = Screen();
  for (size_t i = 0; i < Views().size(); ++i) {
    const platform::PictureBox& view = *Views()[i];
    EXPECT_NE(view.Pixels(), before[i]) << view.Name() << " was drawn";
    EXPECT_EQ(StalePixels(screen, view), 0) << view.Name() << " shows its drawing";
  }
}

TEST_F(ViewRepaint, TheViewsKeepTheirPictureUnderTheFileWindow) {
  Press(Form1.Command47);
  const QPoint centre(Form1.Picture1.PixelWidth() / 2, Form1.Picture1.PixelHeight() / 2);
  Click(Form1.Picture1, Qt::LeftButton, centre);
  Click(Form1.Picture1, Qt::RightButton, centre);
  std::vector<std::vector<uint32_t>> drawn;
  for (platform::PictureBox* view : Views()) drawn.push_back(view->Pixels());

  // "視野読込": its reminder is answered, the file window opens over the
  // views and is closed with "ｷｬﾝｾﾙ".
  bool fileWindowSeen = false;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      box->buttons().front()->click();
      return;
    }
    QWidget* window = frontEnd_.WindowFor(frmOpenSave);
    auto* cancel = qobject_cast<QPushButton*>(frontEnd_.WidgetFor(frmOpenSave.cmdOpenSave(1)));
    if (!window || !window->isVisible() || !cancel) return;
    fileWindowSeen = true;
    QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
  });
  user.start(20);
  Press(Form1.Command75);
  user.stop();
  ASSERT_TRUE(fileWindowSeen);
  frontEnd_.Sync();
  ASSERT_TRUE(frontEnd_.WindowFor(frmOpenSave) == nullptr || !frontEnd_.WindowFor(frmOpenSave)->isVisible());

  const QImage screen = Screen();
  for (size_t i = 0; i < Views().size(); ++i) {
    const platform::PictureBox& view = *Views()[i];
    EXPECT_EQ(view.Pixels(), drawn[i]) << view.Name() << " keeps its drawing";
    EXPECT_EQ(StalePixels(screen, view), 0) << view.Name() << " shows it";
  }
}

}  // namespace
}  // namespace selkirn
