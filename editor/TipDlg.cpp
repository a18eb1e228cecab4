#include "editor/TipDlg.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/Ui.h"
#include "platform/richtext/RichTextBox.h"

namespace {
constexpr int kLabelWidthTwips = 3615;
constexpr int kLiftTwips = 100;
}  // namespace

TipDlg::TipDlg(TessarinApp& app, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus),
      app_(app),
      lblTip_(new QLabel(this)) {
  setObjectName(QStringLiteral("TipDlg"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(grey);

  lblTip_->setObjectName(QStringLiteral("lblTip"));
  lblTip_->setFrameStyle(QFrame::Box | QFrame::Plain);
  lblTip_->setWordWrap(true);
  lblTip_->setTextFormat(Qt::PlainText);
  lblTip_->setAutoFillBackground(true);
  QPalette tip = lblTip_->palette();
  tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
  tip.setColor(QPalette::WindowText, tip.color(QPalette::ToolTipText));
  lblTip_->setPalette(tip);
  lblTip_->setFixedWidth(kLabelWidthTwips / std::max(1, platform::ui().twipsPerPixelX()));
  lblTip_->installEventFilter(this);
  ResizeMe();
}

void TipDlg::Form_Load() {
  // On top by its window flags; only the focus needs handing back.
  giveFocusBack();
}

void TipDlg::ResizeMe() {
  const int width = lblTip_->width();
  // Free the height first: a fixed height bounds what the label asks for.
  lblTip_->setMinimumHeight(0);
  lblTip_->setMaximumHeight(QWIDGETSIZE_MAX);
  int height = lblTip_->heightForWidth(width);
  if (height <= 0) height = lblTip_->sizeHint().height();
  lblTip_->setFixedHeight(height);
  lblTip_->move(0, 0);
  resize(width, height);
}

void TipDlg::ComputeLoc() {
  const QRect tip = frameGeometry();
  const int right = tip.x() + tip.width();
  const int bottom = tip.y() + tip.height();

  QScreen* screen = QGuiApplication::screenAt(tip.topLeft());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) {
    const QRect area = screen->geometry();
    const int screenRight = area.x() + area.width();
    if (right > screenRight)
      move(screenRight - tip.width(), tip.y() - kLiftTwips / std::max(1, platform::ui().twipsPerPixelY()));
  }

  // The document window's bottom edge, on the screen like the tip: comparing
  // the tip's screen position with the window's bare height sent the tip to
  // the top of any window that was not at the top of the screen.
  DocumentWindow* doc = app_.activeDocument();
  QWidget* window = doc ? doc->widget() : nullptr;
  if (!window) return;
  const int docBottom = window->mapToGlobal(QPoint(0, window->height())).y();
  if (bottom > docBottom) move(x(), docBottom - tip.height());
}

void TipDlg::moveToCaret(richtext::RichTextBox& box) {
  // Below the caret's line, so that the tip does not hide what is typed.
  const QPoint caret = box.caretPosition();
  const QPoint below(caret.x(), caret.y() + QFontMetrics(box.font()).height());
  move(box.viewport()->mapToGlobal(below));
  ComputeLoc();
}

void TipDlg::lblTip_Click() { close(); }

void TipDlg::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  giveFocusBack();
}

bool TipDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblTip_ && event->type() == QEvent::MouseButtonRelease) {
    lblTip_Click();
    return true;
  }
  if (watched == lblTip_ && event->type() == QEvent::FocusIn) giveFocusBack();
  return QWidget::eventFilter(watched, event);
}

void TipDlg::giveFocusBack() {
  DocumentWindow* doc = app_.activeDocument();
  if (richtext::RichTextBox* box = doc ? doc->editBox() : nullptr) box->setFocus();
}
