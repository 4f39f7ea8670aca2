// The Qt front end with real widgets: user actions reach the handlers through
// the platform, property changes are coalesced, modal forms and message
// boxes run their own loops.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QComboBox>
#include <QInputDialog>
#include <QListWidget>
#include <QTreeWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <cctype>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "model_start.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/qt/fonts_qt.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/screenshot.h"
#include "platform/testing.h"
#include "platform/treeview.h"
#include "shot_places.h"

namespace selkirn::platform {
namespace {

struct MouseCall {
  int16_t button, shift;
  float x, y;
  bool operator==(const MouseCall&) const = default;
};

class SmokeForm : public Form {
 public:
  SmokeForm() : Form("SmokeForm") {
    Design("スモーク", 1200, 900, 7200, 5400);
    Command1.Place(120, 120, 1500, 420);
    Command1.SetCaption("実行(&R)");
    Command1.Default = true;
    Text1.Place(120, 660, 2400, 315);
    Label1.Place(120, 1080, 1500, 300);
    Label1.SetCaption("テスト");
    Frame1.Place(120, 1500, 2400, 1200);
    Frame1.SetCaption("向き");
    for (OptionButton* o : {&Option1, &Option2}) o->SetContainer(&Frame1);
    Option1.Place(120, 300, 1800, 300);
    Option1.SetCaption("上から");
    Option2.Place(120, 660, 1800, 300);
    Option2.SetCaption("前から");
    Picture1.Place(2760, 120, 3900, 2700);
    cmdItem.Add(0).Place(120, 2900, 900, 360);
    cmdItem(0).SetCaption("0");
    mnuFile.SetCaption("ファイル(&F)");
    mnuOpen.SetCaption("開く(&O)");
    mnuRecent.Add(0).SetParent(&mnuFile);
    mnuRecent(0).SetCaption("最近0");
    Command1.Click = [this] { ++clicks; };
    Text1.Change = [this] { seen = Text1.Text(); ++changes; };
    mnuOpen.Click = [this] { ++opens; };
    cmdItem.Click = [this](int16_t i) { itemClicks.push_back(i); };
    Picture1.MouseDown = [this](int16_t b, int16_t s, float x, float y) { downs.push_back({b, s, x, y}); };
    Picture1.MouseUp = [this](int16_t b, int16_t s, float x, float y) { ups.push_back({b, s, x, y}); };
    Picture1.KeyDown = [this](int16_t& key, int16_t shift) { keys.push_back({key, shift, 0, 0}); };
    EndDesign();
  }

  CommandButton Command1{*this, "Command1"};
  TextBox Text1{*this, "Text1"};
  Label Label1{*this, "Label1"};
  Frame Frame1{*this, "Frame1"};
  OptionButton Option1{*this, "Option1"};
  OptionButton Option2{*this, "Option2"};
  PictureBox Picture1{*this, "Picture1"};
  ControlArray<CommandButton> cmdItem{*this, "cmdItem"};
  Menu mnuFile{*this, "mnuFile"};
  Menu mnuOpen{*this, "mnuOpen", -1, &mnuFile};
  ControlArray<Menu> mnuRecent{*this, "mnuRecent"};

  int clicks = 0, changes = 0, opens = 0;
  std::string seen;
  std::vector<int16_t> itemClicks;
  std::vector<MouseCall> downs, ups, keys;
};

class PlainForm : public Form {
 public:
  PlainForm(const std::string& name, const std::string& caption) : Form(name) {
    Design(caption, 600, 600, 4000, 2500);
    Label1.Place(120, 120, 2000, 300);
    Label1.SetCaption(caption);
    cmdOK.Place(120, 600, 1200, 360);
    cmdOK.SetCaption("OK");
    cmdOK.Click = [this] { Hide(); };
    EndDesign();
  }
  void OnQueryUnload(bool& cancel, int16_t) override { cancel = keep; }
  Label Label1{*this, "Label1"};
  CommandButton cmdOK{*this, "cmdOK"};
  bool keep = false;
};

// A window with nothing to press: a picture, like the mapping help's.
class BareForm : public Form {
 public:
  BareForm() : Form("BareForm") {
    Design("説明図", 0, 0, 4905, 3960);
    Picture1.Place(120, 120, 4695, 3735);
    EndDesign();
  }
  PictureBox Picture1{*this, "Picture1"};
};

class ListForm : public Form {
 public:
  ListForm() : Form("ListForm") {
    Design("一覧", 600, 600, 7000, 5000);
    List1.Place(120, 120, 2000, 1500);
    for (const char* colour : {"赤", "緑", "青"}) List1.AddItem(colour);
    Combo1.Place(120, 1800, 2000, 315);
    Combo1.Style = 2;
    for (const char* n : {"一", "二"}) Combo1.AddItem(n);
    Tree1.Place(2400, 120, 4000, 3000);
    List1.Click = [this] { listClicks.push_back(List1.ListIndex()); };
    Combo1.Click = [this] { comboClicks.push_back(Combo1.ListIndex()); };
    Tree1.NodeClick = [this](TreeNode& node) { nodeClicks.push_back(node.Index()); };
    EndDesign();
  }
  void OnLoad() override {
    Tree1.AddRoot("root", "ルート  ");
    Tree1.AddChild(1, "child", "子");
  }
  ListBox List1{*this, "List1"};
  ComboBox Combo1{*this, "Combo1"};
  TreeView Tree1{*this, "Tree1"};
  std::vector<int32_t> listClicks, comboClicks;
  std::vector<int16_t> nodeClicks;
};

// Answers the next modal dialog of type D when it shows.
template <class D>
void AnswerNextDialog(std::function<void(D&)> answer) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
    if (!dialog) return;
    poll->stop();
    poll->deleteLater();
    answer(*dialog);
  });
  poll->start();
}

class QtFrontEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::ResetProgramForTest();  // whatever an earlier test left loaded or ended
    InstallFrontEnd(&frontEnd);
  }
  void TearDown() override { InstallFrontEnd(nullptr); }

  // Shows the form and waits until its window is on the (offscreen) screen.
  void ShowAndWait(Form& form) {
    form.Show();
    frontEnd.Sync();
    QWidget* window = frontEnd.WindowFor(form);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }

  template <class W>
  W* WidgetOf(const Control& control) {
    return qobject_cast<W*>(frontEnd.WidgetFor(control));
  }

  void Pump() {
    frontEnd.Sync();
    QCoreApplication::processEvents();
  }

  // Not qWaitForWindowActive: a window counts as active while the keyboard
  // is still with a box of its own that just closed.
  static bool HasKeyboardSoon(QWidget* window) {
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == window; });
  }
  void GiveKeyboardTo(QWidget* window) {
    window->activateWindow();
    ASSERT_TRUE(HasKeyboardSoon(window));
  }

  qt::QtFrontEnd frontEnd;
};

TEST_F(QtFrontEndTest, ShowsTheFormAsRealWidgets) {
  SmokeForm form;
  ShowAndWait(form);
  QWidget* window = frontEnd.WindowFor(form);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("スモーク"));

  auto* button = WidgetOf<QPushButton>(form.Command1);
  auto* line = WidgetOf<QLineEdit>(form.Text1);
  auto* label = WidgetOf<QLabel>(form.Label1);
  auto* option = WidgetOf<QRadioButton>(form.Option1);
  ASSERT_TRUE(button && line && label && option);
  EXPECT_EQ(button->text(), QStringLiteral("実行(&R)"));
  EXPECT_EQ(label->text(), QStringLiteral("テスト"));
  EXPECT_EQ(button->geometry(), QRect(8, 8, 100, 28));  // twips / 15
  // The client area is the form's inner size; the option sits in the frame.
  EXPECT_EQ(button->parentWidget()->size(), QSize(int(form.ScaleWidth() / 15), int(form.ScaleHeight() / 15)));
  EXPECT_EQ(option->parentWidget(), frontEnd.WidgetFor(form.Frame1));

  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 1);
  EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("ファイル(&F)"));
  QAction* open = bar->actions()[0]->menu()->actions().value(0);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->text(), QStringLiteral("開く(&O)"));
  open->trigger();
  EXPECT_EQ(form.opens, 1);
}

TEST_F(QtFrontEndTest, UserActionsRunTheHandlers) {
  SmokeForm form;
  ShowAndWait(form);
  WidgetOf<QPushButton>(form.Command1)->click();
  EXPECT_EQ(form.clicks, 1);

  auto* line = WidgetOf<QLineEdit>(form.Text1);
  QTest::keyClicks(line, "abc");
  EXPECT_EQ(form.Text1.Text(), "abc");
  EXPECT_EQ(form.seen, "abc");
  EXPECT_EQ(form.changes, 3);
  QTest::keyClick(line, Qt::Key_Return);  // Enter presses the Default button
  EXPECT_EQ(form.clicks, 2);

  // Option buttons: the platform keeps one selected; Qt mirrors it.
  auto* up = WidgetOf<QRadioButton>(form.Option1);
  auto* front = WidgetOf<QRadioButton>(form.Option2);
  up->click();
  up->click();  // clicking the selected one keeps it selected
  EXPECT_TRUE(form.Option1.Value());
  EXPECT_TRUE(up->isChecked());
  front->click();
  EXPECT_TRUE(form.Option2.Value());
  EXPECT_FALSE(form.Option1.Value());
  EXPECT_FALSE(up->isChecked());
  form.Option2.SetValue(false);  // code may clear the last one; Qt must not keep it checked
  Pump();
  EXPECT_FALSE(front->isChecked());
}

TEST_F(QtFrontEndTest, PictureShowsItsPixelsAndSendsMouseAndKeys) {
  SmokeForm form;
  ShowAndWait(form);
  form.Picture1.Line(10, 20, 200, 20, RGB(255, 0, 0));
  Pump();
  QWidget* picture = frontEnd.WidgetFor(form.Picture1);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->size(), QSize(260, 180));
  const QImage shown = picture->grab().toImage();
  EXPECT_EQ(shown.pixel(100, 20) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(shown.pixel(100, 21) & 0xFFFFFF, 0xFFFFFFu);

  QTest::mousePress(picture, Qt::LeftButton, Qt::ShiftModifier, QPoint(30, 40));
  QTest::mouseRelease(picture, Qt::LeftButton, Qt::ShiftModifier, QPoint(35, 45));
  QTest::mousePress(picture, Qt::RightButton, Qt::ControlModifier, QPoint(5, 6));
  QTest::mouseRelease(picture, Qt::RightButton, Qt::ControlModifier, QPoint(5, 6));
  QTest::mousePress(picture, Qt::MiddleButton, Qt::NoModifier, QPoint(7, 8));  // the wheel: neither left nor right
  QTest::mouseRelease(picture, Qt::MiddleButton, Qt::NoModifier, QPoint(7, 8));
  EXPECT_EQ(form.downs, (std::vector<MouseCall>{{1, 1, 30, 40}, {2, 2, 5, 6}, {4, 0, 7, 8}}));
  EXPECT_EQ(form.ups, (std::vector<MouseCall>{{1, 1, 35, 45}, {2, 2, 5, 6}, {4, 0, 7, 8}}));
  QTest::keyClick(picture, Qt::Key_A, Qt::ShiftModifier);
  ASSERT_FALSE(form.keys.empty());
  EXPECT_EQ(form.keys.back(), (MouseCall{65, 1, 0, 0}));

  const QString shot = testing_support::ShotPath("frontend_smoke.png");
  ASSERT_TRUE(qt::SaveScreenshot(shot));
  EXPECT_FALSE(QImage(shot).isNull());
}

TEST_F(QtFrontEndTest, TheFormsOwnBackgroundSendsTheMouseInTwips) {
  SmokeForm form;
  std::vector<MouseCall> formDowns, formUps;
  form.MouseDown = [&](int16_t b, int16_t s, float x, float y) { formDowns.push_back({b, s, x, y}); };
  form.MouseUp = [&](int16_t b, int16_t s, float x, float y) { formUps.push_back({b, s, x, y}); };
  ShowAndWait(form);
  QWidget* picture = frontEnd.WidgetFor(form.Picture1);
  ASSERT_NE(picture, nullptr);
  QWidget* client = picture->parentWidget();  // the client area the controls sit in
  const QPoint empty(10, 300);                // below the array button, left of the picture
  ASSERT_EQ(client->childAt(empty), nullptr);
  QTest::mousePress(client, Qt::LeftButton, Qt::NoModifier, empty);
  QTest::mouseRelease(client, Qt::LeftButton, Qt::NoModifier, empty);
  EXPECT_EQ(formDowns, (std::vector<MouseCall>{{1, 0, 150, 4500}}));
  EXPECT_EQ(formUps, (std::vector<MouseCall>{{1, 0, 150, 4500}}));
  // A press on a control is the control's, not the form's.
  QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  EXPECT_EQ(formDowns.size(), 1u);
}

TEST_F(QtFrontEndTest, PropertyChangesAreCoalesced) {
  SmokeForm form;
  ShowAndWait(form);
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < 500000; ++i) {
    form.Text1.SetText(std::to_string(i));
    DoEvents();
  }
  EXPECT_LT(clock.elapsed(), 2000);
  Pump();
  EXPECT_EQ(WidgetOf<QLineEdit>(form.Text1)->text(), QStringLiteral("499999"));
  EXPECT_EQ(form.changes, 500000);  // text set by code never echoes back as typing
}

// A number wider than its box must be read from its first digit: a text the
// program sets shows from the start, while a box the user types into keeps
// the caret where the typing left it.
TEST_F(QtFrontEndTest, AProgramTextShowsFromItsStartAndTypingKeepsTheCaret) {
  SmokeForm form;
  ShowAndWait(form);
  auto* line = WidgetOf<QLineEdit>(form.Text1);
  ASSERT_NE(line, nullptr);
  for (const char* text : {"-75.01308 -75.01308 -75.01308 -75.01308", "0.3529417 0.3529417 0.3529417 0.3529417"}) {
    form.Text1.SetText(text);
    Pump();
    ASSERT_GT(line->fontMetrics().horizontalAdvance(line->text()), line->width()) << "wider than its box";
    EXPECT_EQ(line->cursorPosition(), 0) << text;  // the line edit scrolls to show its caret
  }

  // Typing in the middle of a text that the Change handler rewrites.
  form.Text1.Change = [&] {
    std::string upper = form.Text1.Text();
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    form.Text1.SetText(upper);
  };
  form.Text1.SetText("");
  Pump();
  line->setFocus();
  QTest::keyClicks(line, "abc");
  QTest::keyClick(line, Qt::Key_Home);
  QTest::keyClick(line, Qt::Key_Right);
  QTest::keyClicks(line, "x");
  EXPECT_EQ(form.Text1.Text(), "AXBC");
  EXPECT_EQ(line->text(), QStringLiteral("AXBC"));
  EXPECT_EQ(line->cursorPosition(), 2) << "the caret stays after the typed character";

  // Typed up to a long text's end and left: a shorter number the program
  // then sets shows from its start all the same.
  form.Text1.Change = nullptr;
  QTest::keyClick(line, Qt::Key_End);
  QTest::keyClicks(line, " 1234567890 1234567890 1234567890");
  frontEnd.WidgetFor(form.Picture1)->setFocus();
  form.Text1.SetText("-93.47965 -93.47965 -93.47965");
  Pump();
  EXPECT_EQ(line->cursorPosition(), 0);
}

// The program places its windows from each other's Left and Top, so a
// window the user moved tells the form where it now stands; the program's
// own moves still reach the window.
TEST_F(QtFrontEndTest, AWindowMovedByTheUserWritesItsPlaceBack) {
  SmokeForm form;
  ShowAndWait(form);
  QWidget* window = frontEnd.WindowFor(form);
  window->move(40, 30);
  Pump();
  EXPECT_EQ(form.Left(), 40 * 15);
  EXPECT_EQ(form.Top(), 30 * 15);
  form.SetLeft(1500);
  Pump();
  EXPECT_EQ(window->pos().x(), 100);
  EXPECT_EQ(form.Left(), 1500);

  // Unloaded and shown again, a new window opens where the user left it.
  form.Unload();
  Pump();
  ShowAndWait(form);
  EXPECT_EQ(frontEnd.WindowFor(form)->pos(), QPoint(40, 30));
  // A place past the screen shows on it, the frame as drawn in the corner.
  form.Move(50000 * 15, 50000 * 15, form.Width(), form.Height());
  Pump();
  window = frontEnd.WindowFor(form);
  EXPECT_EQ(window->frameGeometry().bottomRight(), QPoint(1919, 1079));
  form.Unload();
}

// The frame the desktop drew, not the program's reckoning of title bar,
// borders and menu bar, is what must stay on the screen: a window the user
// left in the screen's corner opens there again, one a pixel past the
// bottom comes back by that pixel.
TEST_F(QtFrontEndTest, AWindowLeftOnTheScreenOpensAgainWhereItStood) {
  SmokeForm form;
  ShowAndWait(form);
  Pump();
  QWidget* window = frontEnd.WindowFor(form);
  const QSize frame = window->frameGeometry().size();
  EXPECT_EQ(form.FrameWidth(), frame.width() * 15);
  EXPECT_EQ(form.FrameHeight(), frame.height() * 15);
  for (int past : {0, 1}) {
    SCOPED_TRACE(past);
    window->move(1920 - frame.width(), 1080 - frame.height() + past);
    Pump();
    form.Unload();
    Pump();
    ShowAndWait(form);
    window = frontEnd.WindowFor(form);
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(1920 - frame.width(), 1080 - frame.height()));
  }
  form.Unload();
}

// Esc closes a window that has nothing to press, as its close box would;
// in a window with buttons it only presses the Cancel button.
TEST_F(QtFrontEndTest, EscClosesAWindowWithoutButtons) {
  BareForm bare;
  ShowAndWait(bare);
  QTest::keyClick(frontEnd.WindowFor(bare), Qt::Key_Escape);
  Pump();
  EXPECT_FALSE(bare.IsLoaded());
  EXPECT_EQ(frontEnd.WindowFor(bare), nullptr);

  PlainForm plain("EscForm", "残る");
  ShowAndWait(plain);
  QTest::keyClick(frontEnd.WindowFor(plain), Qt::Key_Escape);
  Pump();
  EXPECT_TRUE(plain.Visible());
  plain.Unload();
}

// A press on a window, or the program showing it again while it is open,
// brings it to the front with the keyboard: without a window manager
// nothing else would, and Esc would go to the window that covers it.
TEST_F(QtFrontEndTest, APressOrAShowAgainBringsAWindowToTheFront) {
  PlainForm first("FirstForm", "一"), second("SecondForm", "二");
  ShowAndWait(first);
  ShowAndWait(second);
  QWidget* firstWindow = frontEnd.WindowFor(first);
  QWidget* secondWindow = frontEnd.WindowFor(second);
  ASSERT_TRUE(QTest::qWaitForWindowActive(secondWindow));

  QTest::mouseClick(firstWindow, Qt::LeftButton, {}, QPoint(200, 100));  // its own background
  EXPECT_TRUE(QTest::qWaitForWindowActive(firstWindow));
  QTest::mouseClick(WidgetOf<QPushButton>(second.cmdOK), Qt::RightButton);  // a button of the other
  EXPECT_TRUE(QTest::qWaitForWindowActive(secondWindow));
  EXPECT_TRUE(second.Visible()) << "the press still reaches the button: a right click does not press it";

  first.Show();
  Pump();
  EXPECT_TRUE(QTest::qWaitForWindowActive(firstWindow));
  first.Unload();
  second.Unload();
}

TEST_F(QtFrontEndTest, ArrayElementsGetAndLoseWidgets) {
  SmokeForm form;
  ShowAndWait(form);
  CommandButton& added = form.cmdItem.Load(1);
  added.SetLeft(1200);
  added.SetCaption("1");
  added.SetVisible(true);
  Pump();
  QPointer<QPushButton> button = WidgetOf<QPushButton>(added);
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isVisible());
  button->click();
  EXPECT_EQ(form.itemClicks, (std::vector<int16_t>{1}));

  form.cmdItem.Unload(1);
  button->click();  // the stale widget must not reach the destroyed control
  EXPECT_EQ(form.itemClicks.size(), 1u);
  Pump();
  EXPECT_TRUE(button.isNull());
}

TEST_F(QtFrontEndTest, MenuArrayElementsLoadedLaterJoinTheBar) {
  SmokeForm form;
  ShowAndWait(form);
  QMenu* file = frontEnd.WindowFor(form)->findChild<QMenuBar*>()->actions()[0]->menu();
  ASSERT_EQ(file->actions().size(), 2);
  Menu& added = form.mnuRecent.Load(1);
  added.SetCaption("最近1");
  added.SetVisible(true);
  Pump();
  file = frontEnd.WindowFor(form)->findChild<QMenuBar*>()->actions()[0]->menu();
  ASSERT_EQ(file->actions().size(), 3);
  EXPECT_EQ(file->actions()[2]->text(), QStringLiteral("最近1"));
  form.mnuRecent.Unload(1);
  Pump();
  file = frontEnd.WindowFor(form)->findChild<QMenuBar*>()->actions()[0]->menu();
  EXPECT_EQ(file->actions().size(), 2);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(QtFrontEndTest, PictureRepaintsOnlyWhenItsDrawingOrEdgeMoved) {
  SmokeForm form;
  ShowAndWait(form);
  QWidget* picture = frontEnd.WidgetFor(form.Picture1);
  ASSERT_NE(picture, nullptr);
  Pump();
  PaintCounter counter(*picture);
  for (int x = 10; x < 20; ++x) QTest::mouseMove(picture, QPoint(x, 10));
  form.Picture1.SetMousePointer(PointerCross);
  Pump();
  Pump();
  EXPECT_EQ(counter.paints, 0);
  form.Picture1.PSet(0, 0, RGB(255, 0, 0));
  Pump();
  EXPECT_GT(counter.paints, 0);
  counter.paints = 0;
  form.Picture1.SetBorderStyle(0);
  Pump();
  EXPECT_GT(counter.paints, 0);
  EXPECT_EQ(picture->grab().toImage().pixel(0, 0) & 0xFFFFFF, 0xFF0000u);  // no edge over it any more
}

TEST_F(QtFrontEndTest, ModalFormRunsItsOwnLoopAndModelessFormsStayUsable) {
  SmokeForm main;
  ShowAndWait(main);
  PlainForm dialog("DialogForm", "設定");
  PlainForm tool("ToolForm", "道具");
  bool returned = false;
  main.Command1.Click = [&] {
    dialog.Show(Modal);
    returned = true;
  };
  QWidget* dialogWindow = nullptr;
  QWidget* toolWindow = nullptr;
  QTimer::singleShot(20, [&] {
    dialogWindow = frontEnd.WindowFor(dialog);
    ASSERT_NE(dialogWindow, nullptr);
    EXPECT_EQ(dialogWindow->windowModality(), Qt::ApplicationModal);
    tool.Show();
    frontEnd.Sync();
    toolWindow = frontEnd.WindowFor(tool);
    ASSERT_NE(toolWindow, nullptr);
    // The modal window does not block a window that belongs to it.
    EXPECT_EQ(toolWindow->windowHandle()->transientParent(), dialogWindow->windowHandle());
    // It opens behind the modal window, which keeps the keyboard.
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeWindow(), dialogWindow);
    WidgetOf<QPushButton>(dialog.cmdOK)->click();  // its handler hides the dialog under its own signal
  });
  // Never hang the suite; the timer goes with the test, so it never fires
  // into a later one.
  QObject guard;
  QTimer::singleShot(5000, &guard, [&] { dialog.Hide(); });
  WidgetOf<QPushButton>(main.Command1)->click();
  EXPECT_TRUE(returned);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(frontEnd.WindowFor(dialog), nullptr);
  ASSERT_NE(toolWindow, nullptr);
  EXPECT_TRUE(toolWindow->isVisible());
  EXPECT_TRUE(frontEnd.WindowFor(main)->isVisible());
  // Its modal window gone, it belongs to the main window like the others.
  EXPECT_EQ(toolWindow->windowHandle()->transientParent(), frontEnd.WindowFor(main)->windowHandle());
}

// Every window the program shows belongs to the main window, whatever its
// border: a window manager keeps it above the main window, so a click in a
// view does not bury a palette, and minimises and restores it along.
TEST_F(QtFrontEndTest, EveryWindowBelongsToTheMainWindow) {
  SmokeForm main;
  PlainForm plain("PlainForm", "普通"), tool("ToolForm", "道具"), fixed("FixedForm", "固定");
  tool.SetBorderStyle(BorderFixedToolWindow);
  fixed.SetBorderStyle(BorderFixedDialog);
  ShowAndWait(main);
  QWindow* mainWindow = frontEnd.WindowFor(main)->windowHandle();
  EXPECT_EQ(mainWindow->transientParent(), nullptr);
  for (PlainForm* form : {&plain, &tool, &fixed}) {
    SCOPED_TRACE(form->Caption());
    ShowAndWait(*form);
    EXPECT_EQ(frontEnd.WindowFor(*form)->windowHandle()->transientParent(), mainWindow);
    form->Unload();
  }
}

// A message box, an input box, the colour chooser or a modal window belongs
// to the window it was opened from and opens over it; once closed, it gives
// the keyboard back to that window, not to the main window. So does a chain
// of boxes (four questions in a row), though the window system hands the
// keyboard back only after the next box has opened.
TEST_F(QtFrontEndTest, ABoxOrAModalWindowBelongsToTheWindowItWasOpenedFromAndGivesItTheKeyboardBack) {
  SmokeForm main;
  PlainForm tool("ToolForm", "道具"), dialog("DialogForm", "設定");
  ShowAndWait(main);
  ShowAndWait(tool);
  QWidget* mainWindow = frontEnd.WindowFor(main);
  QWidget* toolWindow = frontEnd.WindowFor(tool);
  int asked = 0, owned = 0, overTool = 0;
  // Where a box or window stands when it shows: owned by the tool window, and
  // over it (one larger than the room there stays on the screen, still over it).
  auto look = [&](QWidget& opened) {
    ++asked;
    if (opened.windowHandle() && opened.windowHandle()->transientParent() == toolWindow->windowHandle()) ++owned;
    const QRect box = opened.frameGeometry(), under = toolWindow->frameGeometry();
    if (box.contains(under.center()) || under.contains(box.center())) ++overTool;
  };
  auto answerBox = [&] {
    AnswerNextDialog<QMessageBox>([&](QMessageBox& box) { look(box), box.defaultButton()->click(); });
  };
  auto answerInput = [&] { AnswerNextDialog<QInputDialog>([&](QInputDialog& box) { look(box), box.accept(); }); };
  const std::vector<std::tuple<const char*, int, std::function<void()>>> openers = {
      {"message box", 1, [&] {
         answerBox();
         MsgBox("12行をDirectX9用へ変換");
       }},
      {"input box", 1, [&] {
         answerInput();
         InputBox("継承の場合は１を入力してください。", "InputBox 継承", "1");
       }},
      {"four input boxes in a row", 4, [&] {
         for (const char* axis : {"光源訂正しますか？（Ｙ＝１　Ｎ＝０）", "光源Ｘ値", "光源Ｙ値", "光源Ｚ値"}) {
           answerInput();
           InputBox(axis, "InputBox 光源Ｘ", "1");
         }
       }},
      {"colour chooser", 1, [&] {
         AnswerNextDialog<QColorDialog>([&](QColorDialog& box) { look(box), box.accept(); });
         Color colour = RGB(0, 0, 255);
         CurrentFrontEnd().ChooseColor(colour);
       }},
      {"modal window", 1, [&] {
         QTimer::singleShot(50, [&] {
           look(*frontEnd.WindowFor(dialog));
           WidgetOf<QPushButton>(dialog.cmdOK)->click();
         });
         dialog.Show(Modal);
       }},
  };
  for (const auto& [what, boxes, open] : openers) {
    SCOPED_TRACE(what);
    asked = owned = overTool = 0;
    GiveKeyboardTo(mainWindow);
    GiveKeyboardTo(toolWindow);  // the user works in the tool window after the main one
    bool opened = false;
    tool.cmdOK.Click = [&] { open(), opened = true; };
    QTest::mouseClick(WidgetOf<QPushButton>(tool.cmdOK), Qt::LeftButton);
    EXPECT_TRUE(opened);
    EXPECT_EQ(asked, boxes);
    EXPECT_EQ(owned, boxes);
    EXPECT_EQ(overTool, boxes);
    EXPECT_TRUE(HasKeyboardSoon(toolWindow));
  }
  tool.Unload();
  dialog.Unload();
}

// A modeless window closed with the keyboard, by its button or by Esc,
// leaves it to the main window: the window system would leave it with none.
// One the program closes while another window has it takes nothing along.
TEST_F(QtFrontEndTest, AWindowClosedWithTheKeyboardLeavesItToTheMainWindow) {
  SmokeForm main;
  PlainForm tool("ToolForm", "道具"), other("OtherForm", "他");
  BareForm bare;
  ShowAndWait(main);
  QWidget* mainWindow = frontEnd.WindowFor(main);
  const std::vector<std::tuple<const char*, Form*, std::function<void()>>> closers = {
      {"its button", &tool, [&] { QTest::mouseClick(WidgetOf<QPushButton>(tool.cmdOK), Qt::LeftButton); }},
      {"Esc", &bare, [&] { QTest::keyClick(frontEnd.WindowFor(bare), Qt::Key_Escape); }},
  };
  for (const auto& [what, form, close] : closers) {
    SCOPED_TRACE(what);
    ShowAndWait(*form);
    ASSERT_TRUE(HasKeyboardSoon(frontEnd.WindowFor(*form)));
    close();
    Pump();
    EXPECT_EQ(frontEnd.WindowFor(*form), nullptr);
    EXPECT_TRUE(HasKeyboardSoon(mainWindow));
  }

  ShowAndWait(other);
  ShowAndWait(tool);
  QWidget* toolWindow = frontEnd.WindowFor(tool);
  ASSERT_TRUE(HasKeyboardSoon(toolWindow));
  other.Hide();
  Pump();
  EXPECT_TRUE(HasKeyboardSoon(toolWindow));
  QTest::qWait(30);
  EXPECT_EQ(QApplication::activeWindow(), toolWindow);
  tool.Unload();
}

// A window the user minimised comes back as it was when its command shows
// it again, in front and with the keyboard: a minimised one looked dead.
TEST_F(QtFrontEndTest, AMinimisedWindowShownAgainComesBackWithTheKeyboard) {
  SmokeForm main;
  PlainForm tool("ToolForm", "道具");
  ShowAndWait(main);
  ShowAndWait(tool);
  QWidget* toolWindow = frontEnd.WindowFor(tool);
  toolWindow->showMinimized();
  GiveKeyboardTo(frontEnd.WindowFor(main));
  ASSERT_TRUE(toolWindow->isMinimized());
  tool.Show();
  Pump();
  EXPECT_EQ(frontEnd.WindowFor(tool), toolWindow);
  EXPECT_FALSE(toolWindow->isMinimized());
  EXPECT_TRUE(HasKeyboardSoon(toolWindow));
  tool.Unload();
}

TEST_F(QtFrontEndTest, MessageBoxShowsTheStyleAndReturnsTheButton) {
  QStringList texts;
  QString defaultText;
  AnswerNextDialog<QMessageBox>([&](QMessageBox& box) {
    for (QAbstractButton* b : box.buttons()) texts.push_back(b->text());
    defaultText = box.defaultButton()->text();
    box.defaultButton()->click();
  });
  EXPECT_EQ(MsgBox("保存しますか？", vbYesNoCancel + vbQuestion + vbDefaultButton2, "確認"), vbNo);
  EXPECT_EQ(texts, (QStringList{"はい(&Y)", "いいえ(&N)", "キャンセル"}));
  EXPECT_EQ(defaultText, QStringLiteral("いいえ(&N)"));
}

// A message shows all of its text inside the box: a long path breaks at its
// separators, a name too long for a line inside the name, and the text is
// the program's own but for the invisible break opportunities.
TEST_F(QtFrontEndTest, MessageBoxShowsItsWholeText) {
  const std::string folders =
      "C:\\Selkirn\\GXDAT\\a_long_folder_name_for_the_first_level\\another_long_folder_name_one_level_down\\";
  const std::string longName = std::string(150, 'n') + ".txt";
  const struct {
    std::string text, lastWords;
  } cases[] = {{folders + "the_model_the_user_saved.txt", "the_model_the_user_saved.txt"},
               {"C:/" + longName + "\r\nが保存されました。", "が保存されました。"},
               {"C:\\" + longName, "nnnn.txt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QString shown;
    QStringList lines;
    bool fits = true;
    AnswerNextDialog<QMessageBox>([&](QMessageBox& box) {
      for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;  // the icon
        shown = label->text();
        const QRect inside = label->contentsRect();
        fits = label->geometry().right() < box.width();
        // The label's own wrapping: at break opportunities only.
        QTextLayout layout(shown, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
          line.setLineWidth(inside.width());
          fits = fits && line.naturalTextWidth() <= inside.width();
          height += line.height();
          lines.push_back(shown.mid(line.textStart(), line.textLength()).remove(QChar(0x200B)));
        }
        layout.endLayout();
        fits = fits && height <= inside.height() + 1;
      }
      box.defaultButton()->click();
    });
    MsgBox(c.text);
    EXPECT_TRUE(fits) << lines.join(u'|').toStdString();
    EXPECT_EQ(shown.remove(QChar(0x200B)), QString::fromStdString(c.text).replace("\r\n", "\n"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.back().trimmed().endsWith(QString::fromStdString(c.lastWords))) << lines.back().toStdString();
  }
}

TEST_F(QtFrontEndTest, InputBoxReturnsTheTextOrNothingOnCancel) {
  AnswerNextDialog<QInputDialog>([](QInputDialog& d) {
    EXPECT_EQ(d.textValue(), QStringLiteral("既定"));
    d.setTextValue(QStringLiteral("箱"));
    d.accept();
  });
  EXPECT_EQ(InputBox("名前", "", "既定"), "箱");
  AnswerNextDialog<QInputDialog>([](QInputDialog& d) { d.reject(); });
  EXPECT_EQ(InputBox("名前", "", "既定"), "");
}

TEST_F(QtFrontEndTest, TitleBarCloseUnloadsTheFormUnlessQueryUnloadKeepsIt) {
  PlainForm form("CloseForm", "閉じる");
  form.keep = true;
  ShowAndWait(form);
  QWidget* window = frontEnd.WindowFor(form);
  window->close();
  Pump();
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_EQ(frontEnd.WindowFor(form), window);
  form.keep = false;
  window->close();
  EXPECT_FALSE(form.IsLoaded());
  Pump();
  EXPECT_EQ(frontEnd.WindowFor(form), nullptr);
}

TEST_F(QtFrontEndTest, ListsAndTreeMirrorTheirControls) {
  ListForm form;
  ShowAndWait(form);
  auto* list = WidgetOf<QListWidget>(form.List1);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 3);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
  form.List1.SetListIndex(0);  // set by code: its Click runs once, the widget follows without echo
  Pump();
  EXPECT_EQ(form.listClicks, (std::vector<int32_t>{2, 0}));
  EXPECT_EQ(list->currentRow(), 0);

  auto* combo = WidgetOf<QComboBox>(form.Combo1);
  ASSERT_NE(combo, nullptr);
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(form.comboClicks, (std::vector<int32_t>{0}));

  auto* tree = WidgetOf<QTreeWidget>(form.Tree1);
  ASSERT_NE(tree, nullptr);
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  QTreeWidgetItem* root = tree->topLevelItem(0);
  EXPECT_EQ(root->text(0), QStringLiteral("ルート  "));  // trailing blanks as stored
  root->setExpanded(true);
  EXPECT_TRUE(form.Tree1.Item(1).Expanded());
  QTreeWidgetItem* child = root->child(0);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(child).center());
  EXPECT_EQ(form.nodeClicks, (std::vector<int16_t>{2}));
  EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{child});
  // A selection set by code shows, and so does none.
  form.Tree1.SetSelectedItem(nullptr);
  Pump();
  EXPECT_TRUE(tree->selectedItems().isEmpty());
  form.Tree1.SetSelectedItem(&form.Tree1.Item(1));
  Pump();
  EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{root});
  EXPECT_EQ(form.nodeClicks, (std::vector<int16_t>{2})) << "no click echoed";
  form.Tree1.Item(2).SetText("子の二");
  Pump();
  EXPECT_EQ(root->child(0), child);  // renamed in place, not rebuilt
  EXPECT_EQ(child->text(0), QStringLiteral("子の二"));
  form.Tree1.AddChild(1, "more", "孫");
  Pump();
  EXPECT_EQ(tree->topLevelItem(0)->childCount(), 2);
}

TEST(QtFontsTest, JapaneseSystemFontsMapOntoTheIpaFonts) {
  const struct {
    const char* name;
    const char* family;
  } cases[] = {
      {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"MS PGothic", "IPAPGothic"}, {"ＭＳ Ｐ明朝", "IPAPGothic"},
      {"MS UI Gothic", "IPAPGothic"},   {"ＭＳ ゴシック", "IPAGothic"}, {"MS Gothic", "IPAGothic"},
      {"ＭＳ 明朝", "IPAGothic"},       {"IPAGothic", "IPAGothic"},   {"No Such Font", "IPAPGothic"},
  };
  for (const auto& c : cases) EXPECT_EQ(qt::FontFamilyFor(c.name), QString(c.family)) << c.name;
  const QFont font = qt::ToQFont(FontSpec{"ＭＳ ゴシック", 12.0f, 128, true, false, true});
  EXPECT_EQ(font.pointSizeF(), 12.0);
  EXPECT_TRUE(font.bold() && font.underline() && !font.italic());
}

}  // namespace
}  // namespace selkirn::platform
