// Picture boxes: a widget that paints the control's pixel buffer and sends
// the mouse to the control in picture pixels.
//
// The buffer is painted through a QImage that points into the canvas's own
// pixels (0x00RRGGBB, Qt's RGB32 order): no copy. A repaint is asked for only
// when the canvas's Version (or the border style) moved since the last paint.
//
// A press (or a drag's move) whose handler opens a box or a modal window (a
// refusal's message) never gets its release from Qt: the window it was
// pressed in is blocked, and the block drops Qt's hold of the mouse. The
// user let go while the box was up, so the widget sends that release itself
// once the handler returns; otherwise the control would keep the mouse, a
// template left armed would follow it with no button held, and every later
// command would join the press's undo step.
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <functional>

#include "platform/controls.h"
#include "platform/events.h"
#include "platform/qt/control_binding.h"
#include "platform/qt/qt_convert.h"

namespace selkirn::platform::qt {
namespace {

int16_t ButtonOf(Qt::MouseButton button) { return ButtonsOf(Qt::MouseButtons(button)); }

class PictureBinding;

class PictureWidget : public QWidget {
 public:
  PictureWidget(PictureBinding& binding, QWidget* parent) : QWidget(parent), binding_(binding) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted
    setMouseTracking(true);                 // moves without a button reach MouseMove too
    setFocusPolicy(Qt::StrongFocus);        // keys go to the picture that was clicked
  }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void SendOwingRelease(const std::function<void(Control&)>& action, Qt::MouseButton held, int16_t shift, QPointF p);
  void PaintSunkenBorder(QPainter& painter);
  PictureBinding& binding_;
  bool afterDoubleClick_ = false;  // the release ending a double click is no click
  bool releaseSeen_ = false;       // a release came while a handler ran
};

// Notes whether a window is blocked by a box or a modal window while it lives.
class BlockWatch : public QObject {
 public:
  explicit BlockWatch(QWidget* window) : window_(window) {
    if (window_) window_->installEventFilter(this);
  }
  ~BlockWatch() override {
    if (window_) window_->removeEventFilter(this);
  }
  bool Blocked() const { return blocked_; }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked) blocked_ = true;
    return false;
  }

 private:
  QPointer<QWidget> window_;
  bool blocked_ = false;
};

class PictureBinding : public ControlBinding {
 public:
  PictureBinding(BindingHost& host, Control& control, QWidget* parent)
      : ControlBinding(host, control), widget_(new PictureWidget(*this, parent)) {
    Adopt(widget_);
  }

  // The picture to paint, or nullptr once the control is gone.
  const PictureBox* Picture() const {
    return control_ && host_.IsLive(control_) ? static_cast<const PictureBox*>(control_) : nullptr;
  }
  void Painted(const PictureBox& picture) {
    paintedVersion_ = picture.Canvas::Version();
    paintedBorder_ = picture.BorderStyle();
  }

  // Repaints only when the drawing moved or the edge came or went: the other
  // properties do not show in the picture.
  void Tick() override {
    const auto& picture = static_cast<const PictureBox&>(*control_);
    if (picture.Canvas::Version() != paintedVersion_ || picture.BorderStyle() != paintedBorder_) widget_->update();
  }

  // The mouse changes nothing the widget shows by itself, so, unlike Act,
  // nothing is applied again after it: a move repaints only what it drew.
  void Send(const std::function<void(Control&)>& action) { host_.ActOn(control_, action); }

 protected:
  bool UsesPaletteColors() const override { return false; }

 private:
  PictureWidget* widget_;
  uint64_t paintedVersion_ = ~uint64_t(0);
  int16_t paintedBorder_ = -1;
};

// A one-pixel shaded edge so that pictures placed side by side stay apart.
// The canvas fills the whole box, so the edge is translucent: what the
// program draws on the outermost pixels still shows through it.
void PictureWidget::PaintSunkenBorder(QPainter& painter) {
  const QRect r = rect();
  painter.setPen(QColor(64, 64, 64, 110));
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(QColor(160, 160, 160, 90));
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
}

void PictureWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const PictureBox* picture = binding_.Picture();
  if (!picture) {
    painter.fillRect(event->rect(), Qt::white);
    return;
  }
  const Canvas& canvas = *picture;
  const int w = canvas.PixelWidth(), h = canvas.PixelHeight();
  if (w > 0 && h > 0 && canvas.Pixels().size() >= size_t(w) * size_t(h)) {
    const QImage image(reinterpret_cast<const uchar*>(canvas.Pixels().data()), w, h, w * 4, QImage::Format_RGB32);
    painter.drawImage(event->rect().topLeft(), image, event->rect());
  }
  // Whatever the buffer does not cover shows the back colour.
  const QRegion outside = QRegion(event->rect()) - QRegion(0, 0, w, h);
  for (const QRect& r : outside) painter.fillRect(r, ToQColor(canvas.BackColor));
  if (picture->BorderStyle() == 1) PaintSunkenBorder(painter);
  binding_.Painted(*picture);
}

// Runs a press, a move or a double click with `held` down; when a box or
// a modal window it opened blocked the window, Qt sends that button's
// release nowhere, and it is sent here, where the mouse last was over the
// picture (the user let go over the box).
void PictureWidget::SendOwingRelease(const std::function<void(Control&)>& action, Qt::MouseButton held,
                                     int16_t shift, QPointF p) {
  if (held == Qt::NoButton) {  // the mouse passing over: nothing to let go of
    binding_.Send(action);
    return;
  }
  releaseSeen_ = false;
  const BlockWatch watch(window());
  binding_.Send(action);
  if (!watch.Blocked() || releaseSeen_) return;
  const int16_t button = ButtonOf(held);
  binding_.Send([=](Control& c) { UserMouseUp(c, button, shift, float(p.x()), float(p.y())); });
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  afterDoubleClick_ = false;
  const int16_t button = ButtonOf(event->button()), shift = ShiftOf(event->modifiers());
  const QPointF p = event->position();
  SendOwingRelease([=](Control& c) { UserMouseDown(c, button, shift, float(p.x()), float(p.y())); }, event->button(),
                   shift, p);
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
  const int16_t buttons = ButtonsOf(event->buttons()), shift = ShiftOf(event->modifiers());
  const QPointF p = event->position();
  const Qt::MouseButtons down = event->buttons();
  const Qt::MouseButton held = down & Qt::LeftButton    ? Qt::LeftButton
                               : down & Qt::RightButton ? Qt::RightButton
                               : down & Qt::MiddleButton ? Qt::MiddleButton
                                                         : Qt::NoButton;
  SendOwingRelease([=](Control& c) { UserMouseMove(c, buttons, shift, float(p.x()), float(p.y())); }, held, shift, p);
}

// Qt keeps sending the mouse to the pressed widget until release; the
// platform routes the release to the control that captured the press.
void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  releaseSeen_ = true;
  const int16_t button = ButtonOf(event->button()), shift = ShiftOf(event->modifiers());
  const QPointF p = event->position();
  const bool click = event->button() == Qt::LeftButton && rect().contains(p.toPoint()) && !afterDoubleClick_;
  afterDoubleClick_ = false;
  binding_.Send([=](Control& c) {
    UserMouseUp(c, button, shift, float(p.x()), float(p.y()));
    if (click) UserClick(c);
  });
}

// The desktop sends no second MouseDown for a double click: DblClick, then MouseUp.
void PictureWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  afterDoubleClick_ = true;
  SendOwingRelease([](Control& c) { UserDblClick(c); }, event->button(), ShiftOf(event->modifiers()),
                   event->position());
}

}  // namespace

std::unique_ptr<ControlBinding> MakePictureBinding(BindingHost& host, Control& control, QWidget* parent) {
  return std::make_unique<PictureBinding>(host, control, parent);
}

}  // namespace selkirn::platform::qt
