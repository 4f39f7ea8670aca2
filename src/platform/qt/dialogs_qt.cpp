// Message boxes, input boxes and the colour chooser of the Qt front end.
#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "platform/dialogs.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_frontend.h"
#include "platform/qt/window_activation.h"

namespace selkirn::platform::qt {

// Line ends of the program's texts (CR LF, CR) as the label expects them.
static QString DialogText(const std::string& text) {
  return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// A message box wraps its text at break opportunities only, so a long path
// (which has none) ran off the box's edge and hid the file's own name. The
// text shown gets invisible ones: after every folder separator, and inside
// any stretch still too wide to fit a line. The program's text is unchanged.
static QString WithBreakOpportunities(const QString& text, const QFontMetrics& metrics, int widest) {
  constexpr QChar kZeroWidthSpace(0x200B);
  QString broken;
  for (qsizetype i = 0; i < text.size(); ++i) {
    broken += text[i];
    const bool separator = text[i] == u'\\' || text[i] == u'/';
    if (separator && i + 1 < text.size() && text[i + 1] != u'\n') broken += kZeroWidthSpace;
  }
  // Stretches between break opportunities, split where one reaches the width.
  QString out;
  QTextBoundaryFinder lines(QTextBoundaryFinder::Line, broken);
  qsizetype start = 0;
  while (start < broken.size()) {
    lines.setPosition(start);
    qsizetype end = lines.toNextBoundary();
    if (end < 0) end = broken.size();
    const QString stretch = broken.mid(start, end - start);
    if (metrics.horizontalAdvance(stretch) <= widest) {
      out += stretch;
    } else {
      QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, stretch);
      qsizetype from = 0;
      int width = 0;
      for (qsizetype to = letters.toNextBoundary(); to > 0; from = to, to = letters.toNextBoundary()) {
        const QString letter = stretch.mid(from, to - from);
        const int advance = metrics.horizontalAdvance(letter);
        if (width > 0 && width + advance > widest) {
          out += kZeroWidthSpace;
          width = 0;
        }
        out += letter;
        width += advance;
      }
    }
    start = end;
  }
  return out;
}

// Well inside the narrowest text the box gives a line: it never makes a
// line narrower than half the screen's width, up to 500 pixels, less its icon.
static int WidestUnbrokenStretch(const QWidget& box) {
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  const int half = screen ? screen->availableGeometry().width() / 2 : 500;
  return std::max(100, std::min(half, 500) * 3 / 5);
}

static QMessageBox::Icon IconFor(int32_t style) {
  switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

static QString ButtonText(int16_t result) {
  switch (result) {
    case vbCancel: return QStringLiteral("キャンセル");
    case vbAbort: return QStringLiteral("中止(&A)");
    case vbRetry: return QStringLiteral("再試行(&R)");
    case vbIgnore: return QStringLiteral("無視(&I)");
    case vbYes: return QStringLiteral("はい(&Y)");
    case vbNo: return QStringLiteral("いいえ(&N)");
    default: return QStringLiteral("OK");
  }
}

int16_t QtFrontEnd::ShowMessage(const MsgBoxRequest& request) {
  Sync();  // the windows show what the program set before it asked
  QMessageBox box(Opener());
  box.setWindowTitle(ToQString(request.Title));
  box.setTextFormat(Qt::PlainText);
  box.setText(WithBreakOpportunities(DialogText(request.Prompt), box.fontMetrics(), WidestUnbrokenStretch(box)));
  box.setIcon(IconFor(request.Style));
  const int count = ButtonCount(request.Style);
  const int16_t defaultResult = DefaultResult(request.Style);
  std::vector<std::pair<QPushButton*, int16_t>> buttons;
  int16_t escapeResult = 0;
  for (int i = 0; i < count; ++i) {
    const int16_t result = ButtonResult(request.Style, i);
    // One role for all keeps the buttons in the order of the style.
    QPushButton* button = box.addButton(ButtonText(result), QMessageBox::ActionRole);
    buttons.emplace_back(button, result);
    if (result == defaultResult) box.setDefaultButton(button);
    // Esc answers Cancel, or OK when that is the only button; Yes/No boxes need an answer.
    if (result == vbCancel || count == 1) {
      box.setEscapeButton(button);
      escapeResult = result;
    }
  }
  TakeKeyboardOnceShown(box);
  box.exec();
  BoxClosed(box.parentWidget());
  for (auto& [button, result] : buttons)
    if (box.clickedButton() == button) return result;
  return escapeResult ? escapeResult : defaultResult;
}

std::optional<std::string> QtFrontEnd::ShowInput(const std::string& prompt, const std::string& title,
                                                 const std::string& defaultText) {
  Sync();
  QInputDialog dialog(Opener());
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(ToQString(title));
  dialog.setLabelText(DialogText(prompt));
  dialog.setTextValue(ToQString(defaultText));
  dialog.setOkButtonText(QStringLiteral("OK"));
  dialog.setCancelButtonText(QStringLiteral("キャンセル"));
  TakeKeyboardOnceShown(dialog);
  const int answer = dialog.exec();
  BoxClosed(dialog.parentWidget());
  if (answer != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

bool QtFrontEnd::ChooseColor(Color& color) {
  Sync();
  QColorDialog dialog(ToQColor(color), Opener());
  dialog.setWindowTitle(QStringLiteral("色の設定"));
  TakeKeyboardOnceShown(dialog);
  const int answer = dialog.exec();
  BoxClosed(dialog.parentWidget());
  if (answer != QDialog::Accepted) return false;
  color = FromQColor(dialog.selectedColor());
  return true;
}

}  // namespace selkirn::platform::qt
