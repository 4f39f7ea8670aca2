// A user's walk through the real program with the Qt front end: draw a
// polygon and a circle in the top view with the mouse, look at the main
// window, save the model through the file menu, start a new one and open
// the saved file again, then quit; a second run of the program, in a
// process of its own, opens the file once more. Everything goes through
// real widgets and QTest mouse and key events; the model tables are only
// read, for the checks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bezier_edit/form14.h"
#include "files/open_save_window.h"
#include "interaction/palettes.h"
#include "program/startup.h"
#include "model/state.h"
#include "model/tables.h"
#include "model_start.h"
#include "platform/controls.h"
#include "platform/frontend.h"
#include "platform/qt/qt_frontend.h"
#include "program_window_fixture.h"
#include "views/form1.h"
#include "shot_places.h"

namespace selkirn {
namespace {

constexpr int kLimitMs = 5000;  // no step of a user takes longer

// One row of the model as the checks compare it.
struct RowSnapshot {
  std::string name, kindCode;
  float memberKind = 0;
  std::vector<Point3> points;

  static RowSnapshot Take(int32_t row) {
    RowSnapshot s{ElementTable(row).Name.str(), ElementTable(row).KindCode.str(), MemberKindOf(row), {}};
    for (int32_t i = 1; i <= PointSlotsOf(row); ++i) s.points.push_back(PointTable(row, i));
    return s;
  }

  // One line a row, for the second run: name and kind code in quotes (they
  // hold blanks), member kind, point count, the points.
  void Write(std::ostream& out) const {
    out.precision(9);
    out << '"' << name << "\" \"" << kindCode << "\" " << memberKind << ' ' << points.size();
    for (const Point3& p : points) out << ' ' << p.X << ' ' << p.Y << ' ' << p.Z;
    out << '\n';
  }
  static bool Read(std::istream& in, RowSnapshot& s) {
    std::string line;
    if (!std::getline(in, line)) return false;
    const size_t a = line.find('"', 1), b = line.find('"', a + 1), c = line.find('"', b + 1);
    if (a == std::string::npos || c == std::string::npos) return false;
    s.name = line.substr(1, a - 1);
    s.kindCode = line.substr(b + 1, c - b - 1);
    std::istringstream rest(line.substr(c + 1));
    size_t n = 0;
    rest >> s.memberKind >> n;
    s.points.resize(n);
    for (Point3& p : s.points) rest >> p.X >> p.Y >> p.Z;
    return bool(rest) || n == 0;
  }
};

// The file keeps singles to 7 significant digits.
void ExpectSameRow(const RowSnapshot& got, const RowSnapshot& want, const std::string& where) {
  EXPECT_EQ(got.name, want.name) << where;
  EXPECT_EQ(got.kindCode, want.kindCode) << where;
  EXPECT_EQ(got.memberKind, want.memberKind) << where;
  ASSERT_EQ(got.points.size(), want.points.size()) << where;
  for (size_t i = 0; i < got.points.size(); ++i) {
    const Point3 &g = got.points[i], &w = want.points[i];
    for (auto [a, b] : {std::pair{g.X, w.X}, {g.Y, w.Y}, {g.Z, w.Z}})
      EXPECT_NEAR(a, b, 1e-5 + 1e-6 * std::abs(b)) << where << " point " << i + 1;
  }
}

class WalkthroughTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The second run is given the first one's folder.
    homePath_ = qEnvironmentVariable(kSecondRunHome);
    if (homePath_.isEmpty()) {
      ASSERT_TRUE(home_.isValid());
      homePath_ = home_.path();
    }
    testing_support::StartProgramOnFrontEnd(homePath_, frontEnd_);  // the saved file goes there too
    frontEnd_.Sync();
    main_ = frontEnd_.WindowFor(Form1);
    ASSERT_NE(main_, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_));
    top_ = Widget(Form1.Picture1);
    ASSERT_NE(top_, nullptr);
    clock_.start();
    QObject::connect(&watchdog_, &QTimer::timeout, [this] { Watch(); });
    watchdog_.start(50);
  }
  void TearDown() override {
    watchdog_.stop();
    EXPECT_TRUE(messages_.empty()) << "the program said: " << messages_.front();
    platform::InstallFrontEnd(nullptr);
  }

  // The walk expects no message but a question before a new document: any
  // other is noted and answered with its Esc button so that the walk goes
  // on. Past the time limit of the whole walk every modal window is closed,
  // so that it never hangs.
  void Watch() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      // A question before a new document is answered "いいえ": nothing to keep.
      if (newDocumentAsking_) {
        for (QAbstractButton* b : box->buttons())
          if (b->text() == QStringLiteral("いいえ(&N)")) {
            b->click();
            return;
          }
      } else {
        messages_.push_back(box->text().toStdString());
      }
      if (QAbstractButton* escape = box->escapeButton()) escape->click();
      else box->reject();
    } else if (modal && clock_.elapsed() > 4 * kLimitMs) {
      ADD_FAILURE() << "the walk took too long; closing " << modal->windowTitle().toStdString();
      modal->close();
    }
  }

  QWidget* Widget(const platform::Control& control) {
    frontEnd_.Sync();
    return frontEnd_.WidgetFor(control);
  }
  template <class W>
  W* WidgetAs(const platform::Control& control) {
    return qobject_cast<W*>(Widget(control));
  }

  // A left click on a button, as the user presses it.
  void Press(const platform::CommandButton& button) {
    QWidget* w = Widget(button);
    ASSERT_NE(w, nullptr) << button.Name();
    ASSERT_TRUE(w->isVisible()) << button.Name();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
  }

  // A click of the menu bar's menu, then of its item.
  void ChooseMenu(const QString& menuText, const QString& itemText) {
    auto* bar = main_->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* menu = nullptr;
    for (QAction* a : bar->actions())
      if (a->text() == menuText) menu = a;
    ASSERT_TRUE(menu && menu->menu()) << menuText.toStdString();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu).center());
    QMenu* popup = menu->menu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, kLimitMs)) << menuText.toStdString();
    QAction* item = nullptr;
    for (QAction* a : popup->actions())
      if (a->text() == itemText) item = a;
    ASSERT_NE(item, nullptr) << itemText.toStdString();
    const QPoint at = popup->actionGeometry(item).center();
    QTest::mouseMove(popup, at);
    QTest::mouseClick(popup, Qt::LeftButton, {}, at);  // modal windows run inside this click
  }

  // Runs step every few milliseconds until it reports done; used for what a
  // user does in a modal window, whose own loop runs meanwhile. Past the
  // limit the modal window is closed so that the walk never hangs.
  static void WhenReady(std::function<bool()> step) {
    auto* poll = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, clock, step] {
      if (step()) {
        poll->stop();
        poll->deleteLater();
      } else if (clock->elapsed() > kLimitMs) {
        poll->stop();
        poll->deleteLater();
        ADD_FAILURE() << "a window the user waited for did not come";
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      }
    });
    poll->start();
  }

  // The visible window of a form, or nullptr.
  QWidget* ShownWindow(const platform::Form& form) {
    QWidget* w = frontEnd_.WindowFor(form);
    return w && w->isVisible() ? w : nullptr;
  }

  // In the open/save window: type a name over what the name box holds
  // selected, press OK, and ｷｬﾝｾﾙ if the window stays up (an open does).
  void TypeNameAndOkWhenShown(const QString& name, const QString& caption) {
    WhenReady([this, name, caption] {
      QWidget* window = ShownWindow(frmOpenSave);
      if (!window) return false;
      EXPECT_EQ(window->windowTitle().toStdString(), caption.toStdString());
      auto* box = WidgetAs<QLineEdit>(frmOpenSave.txtOpenSave);
      auto* ok = WidgetAs<QPushButton>(frmOpenSave.cmdOpenSave(0));
      auto* cancel = WidgetAs<QPushButton>(frmOpenSave.cmdOpenSave(1));
      if (!box || !ok || !cancel) return false;
      QTest::keyClicks(box, name);
      EXPECT_EQ(box->text().toStdString(), name.toStdString()) << "typing replaces the selected name";
      QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
      if (ShownWindow(frmOpenSave)) QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
      return true;
    });
  }

  void Click(QWidget* widget, Qt::MouseButton button, QPoint at) {
    QTest::mousePress(widget, button, {}, at);
    QTest::mouseRelease(widget, button, {}, at);
  }
  // A left drag in small steps, the button held.
  void Drag(QWidget* widget, QPoint from, QPoint to) {
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step) QTest::mouseMove(widget, from + (to - from) * step / 4);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
  }

  // The top view's model (X, Z) of a pixel: its centre is the model origin, zoom 1.
  QPointF TopModel(QPoint pixel) const {
    return {pixel.x() - Form1.Picture1.ScaleWidth() / 2, pixel.y() - Form1.Picture1.ScaleHeight() / 2};
  }

  void Settle() {
    frontEnd_.Sync();
    QCoreApplication::processEvents();
  }

  QString HomeFile(const QString& name) const { return homePath_ + "/" + name; }

  // Opens walkthrough.txt through the file menu.
  void OpenTheSavedModel() {
    TypeNameAndOkWhenShown(QStringLiteral("walkthrough.txt"), QStringLiteral("新規読込"));
    ChooseMenu(QStringLiteral("ﾌｱｲﾙ"), QStringLiteral("開く"));
    Settle();
    EXPECT_EQ(ShownWindow(frmOpenSave), nullptr);
  }

  static constexpr const char* kSecondRunHome = "SELKIRN_WALK_SECOND_RUN";
  QTemporaryDir home_;
  QString homePath_;
  platform::qt::QtFrontEnd frontEnd_;
  QTimer watchdog_;
  QElapsedTimer clock_;
  std::vector<std::string> messages_;  // texts of message boxes that came
  bool newDocumentAsking_ = false;     // 新規作成 may ask whether to keep the model
  QWidget* main_ = nullptr;
  QWidget* top_ = nullptr;
};

// Whether a pixel of the colour lies within `reach` pixels of the point.
// The colour the views draw shown rows in, RGB(32, 136, 32).
constexpr QRgb kShownRow = 0x208820;

bool ColourNear(const QImage& image, QPointF at, QRgb colour, int reach = 2) {
  const int cx = int(std::floor(at.x() + 0.5)), cy = int(std::floor(at.y() + 0.5));
  for (int y = cy - reach; y <= cy + reach; ++y)
    for (int x = cx - reach; x <= cx + reach; ++x)
      if (image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) == colour) return true;
  return false;
}

TEST_F(WalkthroughTest, DrawsAPolygonAndACircleSavesAndOpensThemAgain) {
  EXPECT_EQ(main_->windowTitle(), QStringLiteral("Grahpic"));
  EXPECT_EQ(RowCount, 1);

  // ---- a closed polygon: "閉線", each corner previewed with a left click
  // and placed with a right click, then "Ｏｋ".
  ASSERT_EQ(WidgetAs<QPushButton>(Form1.Command40)->text(), QStringLiteral("閉線"));
  Press(Form1.Command40);
  const std::vector<QPoint> corners = {{30, 50}, {130, 50}, {130, 200}, {30, 200}};
  for (QPoint c : corners) {
    Click(top_, Qt::LeftButton, c);
    Click(top_, Qt::RightButton, c);
  }
  ASSERT_EQ(WidgetAs<QPushButton>(Form1.Command43)->text(), QStringLiteral("Ｏｋ"));
  Press(Form1.Command43);
  ASSERT_EQ(RowCount, 2);
  const int32_t polygon = 2;
  EXPECT_EQ(ElementTable(polygon).Name.str().substr(0, 7), "polygon");
  EXPECT_EQ(MemberKindOf(polygon), KindClosedPolygon);
  ASSERT_EQ(PointCountOf(polygon), 4);
  for (int i = 1; i <= 4; ++i) {
    const QPointF m = TopModel(corners[size_t(i - 1)]);
    EXPECT_FLOAT_EQ(PointTable(polygon, i).X, float(m.x())) << i;
    EXPECT_FLOAT_EQ(PointTable(polygon, i).Z, float(m.y())) << i;
  }

  // ---- the circle's divisions, set in the settings window the element
  // palette's "分割設" opens.
  Press(Form1.Command101);
  ASSERT_NE(ShownWindow(Form36), nullptr);
  Press(Form36.Command8);
  ASSERT_NE(ShownWindow(Form14), nullptr);
  auto* divisions = WidgetAs<QLineEdit>(Form14.Text1);
  ASSERT_NE(divisions, nullptr);
  EXPECT_EQ(divisions->text(), QStringLiteral("12"));
  divisions->setFocus();
  QTest::keyClick(divisions, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(divisions, "24");
  EXPECT_EQ(Form14.Text1.Text(), "24");
  Press(Form14.Command1);
  EXPECT_EQ(ShownWindow(Form14), nullptr);

  // ---- a circle: "円形", a left press places the template, dragging its
  // centre moves it, dragging its right handle sizes it, a right press
  // makes the row.
  ASSERT_EQ(WidgetAs<QPushButton>(Form1.Command44)->text(), QStringLiteral("円形"));
  Press(Form1.Command44);
  const QPoint placed(240, 110), centre(262, 128);
  Drag(top_, placed, centre);
  const float startRadius = Form1.Picture1.ScaleHeight() / 4;
  const QPoint rightHandle(centre.x() + int(startRadius), centre.y());
  const QPoint sized(centre.x() + 56, centre.y());
  Drag(top_, rightHandle, sized);
  Click(top_, Qt::RightButton, centre);
  ASSERT_EQ(RowCount, 3);
  const int32_t circle = 3;
  EXPECT_EQ(ElementTable(circle).Name.str(), "circle      ");
  EXPECT_EQ(MemberKindOf(circle), KindClosedPolygon);
  // The 24 points typed into the settings window, on a circle of the dragged
  // radius about the row's origin, at equal steps from the left.
  const int n = int(PointCountOf(circle));
  ASSERT_EQ(n, 24);
  const double radius = sized.x() - centre.x();  // the cursor's distance from the centre, not the handle's travel
  for (int i = 1; i <= n; ++i) {
    const double t = (i - 1) * 2 * 3.14159265358979 / n;
    EXPECT_NEAR(PointTable(circle, i).X, -radius * std::cos(t), 1e-3) << i;
    EXPECT_FLOAT_EQ(PointTable(circle, i).Y, 0) << i;
    EXPECT_NEAR(PointTable(circle, i).Z, radius * std::sin(t), 1e-3) << i;
  }

  // ---- what the user sees: once each is made, the views are drawn anew,
  // so the polygon's sides and the new circle show in the colour of shown
  // rows where they were placed, with nothing left of the rubber segments
  // or the template.
  Settle();
  const QImage shot = main_->grab().toImage();
  ASSERT_TRUE(shot.save(testing_support::ShotPath("walkthrough.png")));
  const QPoint origin = top_->mapTo(main_, QPoint(0, 0));
  auto inShot = [&](QPointF p) { return QPointF(origin) + p * (shot.width() / double(main_->width())); };
  for (size_t i = 0; i < corners.size(); ++i) {
    const QPointF mid = QPointF(corners[i] + corners[(i + 1) % corners.size()]) / 2;
    EXPECT_TRUE(ColourNear(shot, inShot(mid), kShownRow, 1)) << "polygon side " << i + 1;
  }
  for (int i = 1; i <= n; ++i) {
    const Point3& p = PointTable(circle, i);
    EXPECT_TRUE(ColourNear(shot, inShot(QPointF(centre) + QPointF(p.X, p.Z)), kShownRow)) << "circle point " << i;
  }
  EXPECT_EQ(shot.pixel(inShot(QPointF(200, 230)).toPoint()) & 0xFFFFFF, 0xFFFFFFu);  // white ground between them

  // ---- save as, new, open.
  const std::vector<RowSnapshot> made = {RowSnapshot::Take(polygon), RowSnapshot::Take(circle)};
  TypeNameAndOkWhenShown(QStringLiteral("walkthrough.txt"), QStringLiteral("新規保存"));
  ChooseMenu(QStringLiteral("ﾌｱｲﾙ"), QStringLiteral("名前付け保存"));
  Settle();
  EXPECT_EQ(ShownWindow(frmOpenSave), nullptr);
  EXPECT_TRUE(QFile::exists(HomeFile("walkthrough.txt")));

  newDocumentAsking_ = true;
  ChooseMenu(QStringLiteral("ﾌｱｲﾙ"), QStringLiteral("新規作成"));
  Settle();
  newDocumentAsking_ = false;
  EXPECT_EQ(RowCount, 1);

  OpenTheSavedModel();
  ASSERT_EQ(RowCount, 3);
  ExpectSameRow(RowSnapshot::Take(polygon), made[0], "polygon");
  ExpectSameRow(RowSnapshot::Take(circle), made[1], "circle");

  // ---- quit, and start the program again: a new process opens the file.
  {
    std::ofstream expected(HomeFile("expected.txt").toStdString());
    for (const RowSnapshot& row : made) row.Write(expected);
  }
  ChooseMenu(QStringLiteral("ﾌｱｲﾙ"), QStringLiteral("終了"));
  Settle();
  EXPECT_TRUE(platform::ProgramEnded());
  QProcess second;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(kSecondRunHome, homePath_);
  second.setProcessEnvironment(env);
  second.setProcessChannelMode(QProcess::MergedChannels);
  second.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=WalkthroughSecondRun.*")});
  ASSERT_TRUE(second.waitForFinished(60000));
  const QString output = QString::fromUtf8(second.readAll());
  EXPECT_EQ(second.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

// The second run of the walk: a fresh program opens the file the first run
// saved and finds the rows it drew. Run alone it has nothing to open.
class WalkthroughSecondRun : public WalkthroughTest {
 protected:
  void SetUp() override {
    if (qEnvironmentVariable(kSecondRunHome).isEmpty()) GTEST_SKIP() << "started by the walk-through";
    WalkthroughTest::SetUp();
  }
};

TEST_F(WalkthroughSecondRun, OpensTheSavedModel) {
  std::vector<RowSnapshot> made;
  std::ifstream expected(HomeFile("expected.txt").toStdString());
  for (RowSnapshot row; RowSnapshot::Read(expected, row);) made.push_back(row);
  ASSERT_EQ(made.size(), 2u);
  ASSERT_EQ(RowCount, 1);  // a new start holds no model
  OpenTheSavedModel();
  ASSERT_EQ(RowCount, 3);
  ExpectSameRow(RowSnapshot::Take(2), made[0], "polygon");
  ExpectSameRow(RowSnapshot::Take(3), made[1], "circle");
  Settle();
  ASSERT_TRUE(main_->grab().toImage().save(testing_support::ShotPath("walkthrough_reopened.png")));
}

}  // namespace
}  // namespace selkirn
