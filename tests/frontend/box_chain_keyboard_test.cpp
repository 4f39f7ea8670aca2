// A chain of boxes started from a button, with the keys as the window system
// sends them: to the window that has the keyboard at that moment, a held key
// as repeats (marked by Qt, or as a release and a press of one time, which Qt
// does not always mark) and at last its release.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "model_start.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/qt/qt_frontend.h"

namespace selkirn::platform {
namespace {

// A window whose button asks three questions in a row, as 回転体 asks for
// each ring, and a window beside it.
class ChainForm : public Form {
 public:
  ChainForm(const std::string& name, int left) : Form(name) {
    Design(name, left, 600, 4000, 2500);
    Command1.Place(120, 120, 1500, 420);
    Command1.SetCaption("回転体");
    Command1.KeyUp = [this](int16_t&, int16_t) { ++keyUps; };
    EndDesign();
  }
  CommandButton Command1{*this, "Command1"};
  int keyUps = 0;
};

class BoxChainKeyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    poll_.callOnTimeout([this] { AnswerTheBoxUp(); });
    testing_support::ResetProgramForTest();
    InstallFrontEnd(&frontEnd);
    for (ChainForm* form : {&origin, &other}) {
      form->Show();
      frontEnd.Sync();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(frontEnd.WindowFor(*form)));
    }
    originWindow = frontEnd.WindowFor(origin);
    otherWindow = frontEnd.WindowFor(other);
    originWindow->activateWindow();
    ASSERT_TRUE(HasKeyboardSoon(originWindow));
    frontEnd.WidgetFor(origin.Command1)->setFocus();
  }
  void TearDown() override {
    poll_.stop();
    for (ChainForm* form : {&origin, &other}) form->Unload();
    InstallFrontEnd(nullptr);
  }

  static bool HasKeyboardSoon(QWidget* window) {
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == window; });
  }

  // A key as the window system sends it, to the window with the keyboard now
  // (none: nowhere).
  enum Kind { Press, Release, MarkedRepeat, UnmarkedRepeat };
  void SendKey(Kind kind, int code = Qt::Key_Return) {
    time += kind == MarkedRepeat ? 0 : 40;  // a repeat Qt marked keeps the time of the key's last event
    auto send = [&](QEvent::Type type, bool repeat) {
      QKeyEvent key(type, code, Qt::NoModifier, code == Qt::Key_Return ? QStringLiteral("\r") : QString(), repeat);
      key.setTimestamp(time);
      if (QWindow* target = QGuiApplication::focusWindow()) QCoreApplication::sendEvent(target, &key);
    };
    if (kind == Press || kind == Release) return send(kind == Press ? QEvent::KeyPress : QEvent::KeyRelease, false);
    send(QEvent::KeyRelease, kind == MarkedRepeat);
    send(QEvent::KeyPress, kind == MarkedRepeat);
  }

  // Answers each box of the chain once it has the keyboard: first what
  // `before` sends (which must leave it up), then one Return press. Counts
  // the boxes, those that took the keyboard, those owned by the origin and
  // those that something before the answer closed.
  void AnswerBoxesWithReturn(std::function<void(int box)> before) {
    before_ = std::move(before);
    poll_.start(5);
  }
  void AnswerTheBoxUp() {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || box == answering_) return;
    answering_ = box;  // a box on the stack: the next may stand where it stood
    const int n = ++boxes;
    if (HasKeyboardSoon(box)) ++boxesWithKeyboard;
    if (box->parentWidget() == originWindow) ++ownedByOrigin;
    if (before_) before_(n);
    QCoreApplication::processEvents();
    if (QApplication::activeModalWidget() != box) {
      ++closedEarly;
      return;
    }
    SendKey(Press);
  }
  void ResetCounts() {
    boxes = boxesWithKeyboard = ownedByOrigin = closedEarly = 0;
  }

  qt::QtFrontEnd frontEnd;
  ChainForm origin{"ChainForm", 600}, other{"OtherForm", 6000};
  QWidget* originWindow = nullptr;
  QWidget* otherWindow = nullptr;
  int boxes = 0, boxesWithKeyboard = 0, ownedByOrigin = 0, closedEarly = 0;
  quint64 time = 1000;  // the window system's clock (ms)

 private:
  QTimer poll_;
  std::function<void(int)> before_;
  QPointer<QWidget> answering_;
};

// A Return held on the button starts one chain and answers none of its
// boxes; each box takes the keyboard and one Return answers it; the repeats
// and the release of the Return that answered the last box never reach the
// button, and a new Return on it starts the chain again.
TEST_F(BoxChainKeyboard, OneReturnAnswersOneBoxAndNoKeyOfTheChainReachesItsButton) {
  int chains = 0;
  origin.Command1.Click = [&] {
    ++chains;
    for (const char* ring : {"bun", "12", "30"}) MsgBox(ring);
  };
  AnswerBoxesWithReturn([&](int box) {
    if (box == 1) {
      // The Return that pressed the button is still held.
      SendKey(MarkedRepeat);
      SendKey(UnmarkedRepeat);
    }
    SendKey(Release);  // the key before, let go over this box
  });
  SendKey(Press);  // on the button: the chain runs inside this press
  EXPECT_EQ(chains, 1);
  EXPECT_EQ(boxes, 3);
  EXPECT_EQ(closedEarly, 0);
  EXPECT_EQ(boxesWithKeyboard, 3);
  EXPECT_EQ(ownedByOrigin, 3);
  ASSERT_TRUE(HasKeyboardSoon(originWindow));
  EXPECT_EQ(QApplication::focusWidget(), frontEnd.WidgetFor(origin.Command1));

  // The last box's Return, still held, then let go, over the button.
  SendKey(MarkedRepeat);
  SendKey(UnmarkedRepeat);
  SendKey(UnmarkedRepeat);
  SendKey(Release);
  QCoreApplication::processEvents();
  EXPECT_EQ(chains, 1);
  EXPECT_EQ(origin.keyUps, 0);

  ResetCounts();
  SendKey(Press);
  EXPECT_EQ(chains, 2);
  EXPECT_EQ(boxes, 3);
  EXPECT_EQ(closedEarly, 0);
  // A key pressed and let go on the button is the button's own.
  ASSERT_TRUE(HasKeyboardSoon(originWindow));
  for (Kind kind : {Press, MarkedRepeat, Release}) SendKey(kind, Qt::Key_A);
  EXPECT_EQ(origin.keyUps, 1);
}

// The boxes of one chain belong to the window the command came from, and the
// keyboard ends there, even when the window system gives another window of
// the program the keyboard between two boxes (as a manager may when a box
// closes): once, that window owned the rest of the chain and kept the keyboard.
TEST_F(BoxChainKeyboard, EveryBoxOfAChainBelongsToTheWindowItCameFromAndGivesItTheKeyboardBack) {
  const std::vector<std::pair<const char*, std::function<void()>>> asks = {
      {"message box", [] { MsgBox("bun"); }},
      {"input box", [] { InputBox("光源Ｘ値を入力してください。", "InputBox 光源Ｘ", "1"); }},
  };
  for (const auto& [what, ask] : asks) {
    SCOPED_TRACE(what);
    ResetCounts();
    origin.Command1.Click = [&] {
      for (int i = 0; i < 3; ++i) {
        ask();
        otherWindow->activateWindow();  // the window manager's choice as the box closed
        EXPECT_TRUE(HasKeyboardSoon(otherWindow));
      }
    };
    AnswerBoxesWithReturn({});
    QTest::mouseClick(frontEnd.WidgetFor(origin.Command1), Qt::LeftButton);
    EXPECT_EQ(boxes, 3);
    EXPECT_EQ(boxesWithKeyboard, 3);
    EXPECT_EQ(ownedByOrigin, 3);
    EXPECT_TRUE(HasKeyboardSoon(originWindow));
  }
}

}  // namespace
}  // namespace selkirn::platform
