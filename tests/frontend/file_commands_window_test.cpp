// The file commands on the real program's windows: the main window's close
// box asks before it drops a changed model, and the open window opens the
// name typed into its name box after a file was clicked in its list.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <string>

#include "files/current_file.h"
#include "files/file_menu.h"
#include "files/model_writer.h"
#include "files/open_save_window.h"
#include "model/tables.h"
#include "model_start.h"
#include "platform/files.h"
#include "program_window_fixture.h"
#include "views/form1.h"

namespace selkirn {
namespace {

class FileCommandsWindow : public testing_support::ProgramWindowTest {
 protected:
  QWidget* Window(const platform::Form& form) {
    frontEnd_.Sync();
    return frontEnd_.WindowFor(form);
  }
  QWidget* Widget(const platform::Control& control) {
    frontEnd_.Sync();
    return frontEnd_.WidgetFor(control);
  }

  // Runs step every few milliseconds while a modal window or box is up,
  // until it reports done.
  static void WhenReady(std::function<bool()> step) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
      if (!step()) return;
      poll->stop();
      poll->deleteLater();
    });
    poll->start();
  }

  // The file window still stands (a save that went on unloaded it: its
  // widgets are gone); it is closed with キャンセル.
  void ExpectFileWindowUpThenCancel(QPushButton* cancel) {
    QWidget* still = Window(frmOpenSave);
    EXPECT_TRUE(still && still->isVisible());
    if (still && still->isVisible()) QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
  }

  // Answers the next message box with the button of that text; its text is kept.
  void AnswerBox(const QString& button) {
    WhenReady([this, button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return false;
      asked_.push_back(box->text().toStdString());
      for (QAbstractButton* b : box->buttons())
        if (b->text() == button) b->click();
      return true;
    });
  }

  std::vector<std::string> asked_;
};

TEST_F(FileCommandsWindow, TheCloseBoxAsksAndCancelKeepsTheProgramOpen) {
  testing_support::AppendTestRow("line", 2, TypeElement, KindOpenLine, {{0, 0, 0}, {10, 0, 0}});
  QWidget* main = Window(Form1);
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));

  AnswerBox(QStringLiteral("キャンセル"));
  main->close();
  frontEnd_.Sync();
  EXPECT_EQ(asked_, std::vector<std::string>{"モデルが保存されていません。保存しますか？"});
  EXPECT_TRUE(Form1.IsLoaded());
  EXPECT_TRUE(main->isVisible());
  EXPECT_FALSE(platform::ProgramEnded());

  AnswerBox(QStringLiteral("いいえ(&N)"));
  main->close();
  frontEnd_.Sync();
  EXPECT_EQ(asked_.size(), 2u);
  EXPECT_FALSE(Form1.IsLoaded());
}

// A file clicked in the list puts its name into the name box; a name typed
// over it is the file OK opens.
TEST_F(FileCommandsWindow, TheNameTypedAfterAClickInTheListIsTheFileOpened) {
  testing_support::AppendTestRow("clicked", 2, TypeElement, KindOpenLine, {{0, 0, 0}, {10, 0, 0}});
  DataVersion = 2.5f;
  const std::string folder = platform::CurDir();
  ASSERT_TRUE(SaveModelFile(folder + "\\clicked.txt"));
  ElementTable(2).Name = "typed";
  ASSERT_TRUE(SaveModelFile(folder + "\\typed.txt"));
  ElementTable(2).Name = "changed";

  bool done = false;
  WhenReady([this, &done] {
    QWidget* window = Window(frmOpenSave);
    if (!window || !window->isVisible()) return false;
    auto* list = qobject_cast<QListWidget*>(Widget(frmOpenSave.filOpenSave));
    auto* box = qobject_cast<QLineEdit*>(Widget(frmOpenSave.txtOpenSave));
    auto* ok = qobject_cast<QPushButton*>(Widget(frmOpenSave.cmdOpenSave(0)));
    auto* cancel = qobject_cast<QPushButton*>(Widget(frmOpenSave.cmdOpenSave(1)));
    if (!list || !box || !ok || !cancel) return false;
    const auto found = list->findItems(QStringLiteral("clicked.txt"), Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1);
    if (found.size() == 1) {
      const QRect at = list->visualItemRect(found.front());
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
      frontEnd_.Sync();
      EXPECT_EQ(box->text().toStdString(), "clicked.txt");
      box->setFocus();
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(box, QStringLiteral("typed.txt"));
      frontEnd_.Sync();
      EXPECT_EQ(frmOpenSave.txtOpenSave.Text(), "typed.txt");
      QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
      frontEnd_.Sync();
      EXPECT_EQ(ElementTable(2).Name.str().substr(0, 5), "typed");
      EXPECT_EQ(CurrentFileName, "typed.txt");
      // The window stays up: the other name typed and Enter opens it in place.
      box->setFocus();
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(box, QStringLiteral("clicked.txt"));
      QTest::keyClick(box, Qt::Key_Return);
      frontEnd_.Sync();
      EXPECT_EQ(ElementTable(2).Name.str().substr(0, 7), "clicked");
      EXPECT_EQ(RowCount, 2);
    }
    QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
    done = true;
    return true;
  });
  AnswerBox(QStringLiteral("いいえ(&N)"));  // the changed model is not kept
  FileMenuItemClick(2);                     // 開く
  EXPECT_TRUE(done);
  EXPECT_EQ(asked_, std::vector<std::string>{"モデルが保存されていません。保存しますか？"});
  EXPECT_EQ(RowCount, 2);
}

// A Japanese name typed into the real name box that is too long once
// ".txt" is added: the first OK shows why, the window stays up for a
// shorter name, and nothing is written.
TEST_F(FileCommandsWindow, ANameTooLongIsToldSoAtTheFirstOk) {
  testing_support::AppendTestRow("line", 2, TypeElement, KindOpenLine, {{0, 0, 0}, {10, 0, 0}});
  const QString name = QString(84, QChar(0x6A21));  // 模, 252 bytes before ".txt"
  const QStringList before = QDir(QString::fromStdString(platform::MapPath(platform::CurDir()))).entryList(QDir::Files);
  bool done = false;
  WhenReady([this, &done, &name] {
    QWidget* window = Window(frmOpenSave);
    if (!window || !window->isVisible()) return false;
    auto* box = qobject_cast<QLineEdit*>(Widget(frmOpenSave.txtOpenSave));
    auto* ok = qobject_cast<QPushButton*>(Widget(frmOpenSave.cmdOpenSave(0)));
    auto* cancel = qobject_cast<QPushButton*>(Widget(frmOpenSave.cmdOpenSave(1)));
    if (!box || !ok || !cancel) return false;
    AnswerBox(QStringLiteral("OK"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QInputMethodEvent typed;  // as an input method commits Japanese text
    typed.setCommitString(name);
    QApplication::sendEvent(box, &typed);
    QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    frontEnd_.Sync();
    EXPECT_EQ(asked_, std::vector<std::string>{"ファイル名が長すぎます。"});
    ExpectFileWindowUpThenCancel(cancel);
    done = true;
    return true;
  });
  FileMenuItemClick(4);  // 名前付け保存
  EXPECT_TRUE(done);
  EXPECT_EQ(QDir(QString::fromStdString(platform::MapPath(platform::CurDir()))).entryList(QDir::Files), before);
  EXPECT_EQ(CurrentFileName, "");
}

// 名前付け保存 onto a file of the user's whose name starts with a blank: the
// question comes up with いいえ as its default, so Enter, pressed where the
// box puts the focus, keeps the file byte for byte and the window up.
TEST_F(FileCommandsWindow, EnterOnTheReplaceQuestionKeepsTheFile) {
  testing_support::AppendTestRow("line", 2, TypeElement, KindOpenLine, {{0, 0, 0}, {10, 0, 0}});
  const std::string file = platform::MapPath(platform::CurDir() + "\\ lead.txt");
  std::ofstream(file, std::ios::binary) << "user's file\r\n";

  bool done = false;
  QString focused;
  WhenReady([this, &done, &focused] {
    QWidget* window = Window(frmOpenSave);
    if (!window || !window->isVisible()) return false;
    auto* box = qobject_cast<QLineEdit*>(Widget(frmOpenSave.txtOpenSave));
    auto* cancel = qobject_cast<QPushButton*>(Widget(frmOpenSave.cmdOpenSave(1)));
    if (!box || !cancel) return false;
    WhenReady([this, &focused, tries = 0]() mutable {
      auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!question) return false;
      // The box takes the focus once the desktop activates it, which a busy
      // machine can delay; its default button is where Enter lands then.
      QWidget* target = QApplication::focusWidget();
      if (!(target && question->isAncestorOf(target))) {
        if (++tries < 300) return false;
        target = question->defaultButton();
      }
      asked_.push_back(question->text().toStdString());
      if (auto* button = qobject_cast<QAbstractButton*>(target)) focused = button->text();
      QTest::keyClick(target ? target : question, Qt::Key_Return);
      return true;
    });
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral(" lead.txt"));
    QTest::keyClick(box, Qt::Key_Return);
    ExpectFileWindowUpThenCancel(cancel);
    done = true;
    return true;
  });
  FileMenuItemClick(4);  // 名前付け保存
  EXPECT_TRUE(done);
  EXPECT_EQ(asked_, std::vector<std::string>{"同名のファイルがあります。上書きしますか？"});
  EXPECT_EQ(focused, QStringLiteral("いいえ(&N)"));
  QFile kept(QString::fromStdString(file));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("user's file\r\n"));
  EXPECT_EQ(CurrentFileName, "");
}

}  // namespace
}  // namespace selkirn
