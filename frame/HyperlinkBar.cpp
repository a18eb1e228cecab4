/*
 * Builds the bar and turns its two text fields into an HTML link or image. Both button handlers
 * compose their text and pass it to replaceSelection, the one place that decides whether the
 * active document may be written to. Right clicks take a separate path: those on the buttons are
 * caught by the event filter, those on the bar itself by mousePressEvent, and both end in the
 * showBarMenu callback.
 */
#include "frame/HyperlinkBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/richtext/RichTextBox.h"

HyperlinkBar::HyperlinkBar(TessarinApp& app, QWidget* parent) : QFrame(parent), app_(app) {
  setObjectName(QStringLiteral("ToolbarHyperlinks"));
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Raised);
  // The height is given in twips and divided down to whole pixels: at 15 twips to a pixel, 420
  // gives 28.
  setFixedHeight(420 / platform::ui().twipsPerPixelY());
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 1, 2, 1);
  for (int i = 0; i < 2; ++i) {
    auto* grip = new QFrame(this);
    grip->setObjectName(QStringLiteral("HyperResize(%1)").arg(i));
    grip->setFrameShape(QFrame::VLine);
    grip->setFrameShadow(QFrame::Raised);
    layout->addWidget(grip);
  }
  txtURL = new QLineEdit(QStringLiteral("http://www.example.com/"), this);
  txtURL->setObjectName(QStringLiteral("txtURL"));
  txtURL->setToolTip(QStringLiteral("Enter a URL here..."));
  // The stretch factors 2 and 1 give the address twice the caption's share of the spare width.
  layout->addWidget(txtURL, 2);
  txtCaption = new QLineEdit(QStringLiteral("Caption"), this);
  txtCaption->setObjectName(QStringLiteral("txtCaption"));
  txtCaption->setToolTip(QStringLiteral("...and a caption here..."));
  layout->addWidget(txtCaption, 1);
  SoftBttn36 = new QToolButton(this);
  SoftBttn36->setObjectName(QStringLiteral("SoftBttn36"));
  SoftBttn36->setToolTip(QStringLiteral("...and click here to create a hyperlink."));
  SoftBttn36->setText(QStringLiteral("\u2197"));
  SoftBttn36->setAutoRaise(true);
  layout->addWidget(SoftBttn36);
  SoftBttn35 = new QToolButton(this);
  SoftBttn35->setObjectName(QStringLiteral("SoftBttn35"));
  SoftBttn35->setToolTip(QStringLiteral("...or click here to insert an image."));
  SoftBttn35->setText(QStringLiteral("\u25a7"));
  SoftBttn35->setAutoRaise(true);
  layout->addWidget(SoftBttn35);
  // A press on a button goes to the button and not to the bar, so the bar has to filter both to
  // see their right clicks.
  SoftBttn36->installEventFilter(this);
  SoftBttn35->installEventFilter(this);
  connect(SoftBttn36, &QToolButton::clicked, this, &HyperlinkBar::SoftBttn36_Click);
  connect(SoftBttn35, &QToolButton::clicked, this, &HyperlinkBar::SoftBttn35_Click);
}

// An unset customizeMode callback counts as normal mode. With no active document, or one without
// an edit box, the call does nothing. With nothing selected, the text is inserted at the caret.
void HyperlinkBar::replaceSelection(const QString& text) {
  if (customizeMode && customizeMode()) return;
  DocumentWindow* doc = app_.activeDocument();
  richtext::RichTextBox* box = doc ? doc->editBox() : nullptr;
  if (!box) return;
  box->setSelText(text);
}

void HyperlinkBar::SoftBttn36_Click() {
  replaceSelection(QStringLiteral("<A HREF=\"") + txtURL->text() + QStringLiteral("\">") + txtCaption->text() +
                   QStringLiteral("</A>"));
}

void HyperlinkBar::SoftBttn35_Click() {
  replaceSelection(QStringLiteral("<IMG SRC=\"") + txtURL->text() + QStringLiteral("\" ALT=\"") +
                   txtCaption->text() + QStringLiteral("\">"));
}

bool HyperlinkBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      if (showBarMenu) showBarMenu(mouse->globalPosition().toPoint());
      // The right press is swallowed even when no menu callback is set, so the button never
      // handles it. Other presses go on to the button as usual.
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

void HyperlinkBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton && showBarMenu) showBarMenu(event->globalPosition().toPoint());
  QFrame::mousePressEvent(event);
}
