// Text boxes: a QLineEdit, or a QPlainTextEdit for a multi-line box.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "platform/controls.h"
#include "platform/events.h"
#include "platform/qt/control_binding.h"
#include "platform/qt/qt_convert.h"
#include "platform/text.h"

namespace selkirn::platform::qt {
namespace {

// The program keeps CR LF line ends; the editor works with LF.
QString ToEditorText(const std::string& text) { return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
std::string FromEditorText(QString text) { return text.replace(u'\n', QStringLiteral("\r\n")).toStdString(); }

// Whether the box's selection is (start, length) as a new text leaves it:
// kept, but cut to the new text's length.
bool SelectionIsCutOf(const TextBox& box, int32_t start, int32_t length) {
  const int32_t len = int32_t(Len(box.Text()));
  const int32_t cutStart = std::min(start, len);
  return box.SelStart() == cutStart && box.SelLength() == std::min(length, len - cutStart);
}

class TextBinding : public ControlBinding {
 public:
  TextBinding(BindingHost& host, Control& control, QWidget* parent) : ControlBinding(host, control) {
    if (static_cast<TextBox&>(control).MultiLine) {
      editor_ = new QPlainTextEdit(parent);
      Adopt(editor_);
      connect(editor_, &QPlainTextEdit::textChanged, this, [this] { Typed(FromEditorText(editor_->toPlainText())); });
    } else {
      line_ = new QLineEdit(parent);
      Adopt(line_);
      // textEdited, not textChanged: a text set by the program must not come back as typing.
      connect(line_, &QLineEdit::textEdited, this, [this](const QString& text) { Typed(text.toStdString()); });
    }
  }

 protected:
  void ApplyKind() override {
    auto& box = static_cast<TextBox&>(*control_);
    bool selectionMoved = box.SelStart() != selStart_ || box.SelLength() != selLength_;
    // A text the program set cuts the old selection to its length: that cut
    // moves nothing, so the new text still shows from its start.
    const bool programText = !typing_ && (line_ ? line_->text() != ToQString(box.Text())
                                                : editor_->toPlainText() != ToEditorText(box.Text()));
    if (programText && selectionMoved) selectionMoved = !SelectionIsCutOf(box, selStart_, selLength_);
    selStart_ = box.SelStart();
    selLength_ = box.SelLength();
    if (line_) ApplyLine(box, selectionMoved);
    else ApplyEditor(box, selectionMoved);
  }

 private:
  // Whether the user is typing into the box: it has the focus, or its typing is being handled.
  bool UserAtBox() const { return typing_ || widget()->hasFocus(); }

  void Typed(const std::string& text) {
    const int32_t caret = CaretInBox();
    typing_ = true;  // Act lets no error out, so this is cleared below
    Act([&](Control& c) {
      auto& box = static_cast<TextBox&>(c);
      // The editor also reports texts the program set; they move nothing.
      const bool typed = box.Text() != text;
      const int32_t start = box.SelStart(), length = box.SelLength();
      UserTypeText(box, text);
      if (!typed) return;
      // The box keeps its old selection, cut to the new text; pushed back onto
      // the widget it would select what the user just typed, and the next key
      // would replace it. Unless the program moved it in its Change handler,
      // the selection is where the typing left the caret.
      if (SelectionIsCutOf(box, start, length)) {
        box.SetSelStart(caret);
        selStart_ = box.SelStart();
        selLength_ = box.SelLength();
      }
    });
    typing_ = false;
  }

  // The caret in characters of the box's text (CR LF line ends counted as the box holds them).
  int32_t CaretInBox() const {
    if (line_) return int32_t(Len(line_->text().left(line_->cursorPosition()).toStdString()));
    return int32_t(Len(FromEditorText(editor_->toPlainText().left(editor_->textCursor().position()))));
  }

  void ApplyLine(const TextBox& box, bool selectionMoved) {
    // QLineEdit::setMaxLength sets the text anew, dropping the selection and
    // moving the caret to the end: only a changed limit goes in, and before
    // the text and selection.
    const int maxLength = box.MaxLength > 0 ? box.MaxLength : 32767;
    if (line_->maxLength() != maxLength) line_->setMaxLength(maxLength);
    const QString text = ToQString(box.Text());
    if (line_->text() != text) {  // unchanged text keeps the caret where the user left it
      // setText leaves the caret at the end, and a text wider than the box
      // would show only its end. A box the user is typing into keeps its
      // caret; any other shows the new text from its first character.
      const int caret = UserAtBox() ? line_->cursorPosition() : 0;
      line_->setText(text);
      line_->setCursorPosition(std::min(caret, int(text.size())));
    }
    if (selectionMoved) line_->setSelection(box.SelStart(), box.SelLength());
    line_->setReadOnly(box.Locked);
    line_->setFrame(box.BorderStyle() != 0);
    static constexpr Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    line_->setAlignment(kAlign[box.Alignment >= 0 && box.Alignment <= 2 ? box.Alignment : 0] | Qt::AlignVCenter);
  }

  void ApplyEditor(const TextBox& box, bool selectionMoved) {
    const QString text = ToEditorText(box.Text());
    if (editor_->toPlainText() != text) {
      // setPlainText puts the caret at the start; a box the user is typing into keeps it.
      const int caret = UserAtBox() ? editor_->textCursor().position() : 0;
      editor_->setPlainText(text);
      QTextCursor cursor = editor_->textCursor();
      cursor.setPosition(std::min(caret, int(editor_->document()->characterCount()) - 1));
      editor_->setTextCursor(cursor);
    }
    if (selectionMoved) {
      QTextCursor cursor = editor_->textCursor();
      cursor.setPosition(box.SelStart());
      cursor.setPosition(box.SelStart() + box.SelLength(), QTextCursor::KeepAnchor);
      editor_->setTextCursor(cursor);
    }
    editor_->setReadOnly(box.Locked);
    const bool horizontal = box.ScrollBars == 1 || box.ScrollBars == 3;
    const bool vertical = box.ScrollBars == 2 || box.ScrollBars == 3;
    editor_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    editor_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Without a horizontal scroll bar the lines wrap at the box's edge.
    editor_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  }

  QLineEdit* line_ = nullptr;
  QPlainTextEdit* editor_ = nullptr;
  int32_t selStart_ = 0, selLength_ = 0;  // the selection last applied
  bool typing_ = false;                    // inside the handling of the user's typing
};

}  // namespace

std::unique_ptr<ControlBinding> MakeTextBinding(BindingHost& host, Control& control, QWidget* parent) {
  return std::make_unique<TextBinding>(host, control, parent);
}

}  // namespace selkirn::platform::qt
