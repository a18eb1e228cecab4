/*
 * Runs a wizard as a modal window of fixed size, with a picture on the left, a stack of slides on
 * the right and the buttons below. The slides are added first; then showWizard loads, shows and
 * unloads the window. current_ is the slide number that the buttons, UpdateSlides and focusSlide
 * share, and onEnter and skip are asked about the slides on the way. Finish runs createSite, and
 * generating_ keeps the window open meanwhile.
 */
#include "dialogs/SiteWizard.h"

#include <QDir>
#include <QFrame>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "dialogs/SiteWizardSteps.h"
#include "frame/CentreOnScreen.h"
#include "frame/shared/AppState.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Folders.h"
#include "platform/Services.h"
#include "platform/Ui.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"

// Whole-number division cuts off part of a pixel. At 15 twips per pixel the window's 6105 by 4260
// becomes 407 by 284.
int SiteWizard::twipsX(int twips) { return twips / platform::ui().twipsPerPixelX(); }
int SiteWizard::twipsY(int twips) { return twips / platform::ui().twipsPerPixelY(); }

SiteWizard::SiteWizard(TessarinApp& app, const QString& name, const QString& caption, const char* loadEvent,
                       const char* unloadEvent, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      programFolder(platform::programFolder()),
      app_(app),
      loadEvent_(loadEvent),
      unloadEvent_(unloadEvent) {
  setObjectName(name);
  setWindowTitle(caption);
  setModal(true);
  setFixedSize(twipsX(6105), twipsY(4260));
  // The window is laid out in its classic size: its text is the small
  // dialog face it was drawn for.
  QFont small = font();
  small.setPointSizeF(8);
  setFont(small);

  picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("picWizard"));
  picture->setGeometry(twipsX(45), twipsY(45), twipsX(2310), twipsY(3570));
  picture->setFrameShape(QFrame::Panel);
  picture->setFrameShadow(QFrame::Sunken);
  picture->setScaledContents(true);

  picSlide = new QStackedWidget(this);
  picSlide->setObjectName(QStringLiteral("picSlide"));
  picSlide->setGeometry(twipsX(2385), 0, twipsX(3660), twipsY(3615));

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(twipsX(180), twipsY(3690), twipsX(5790), 2);

  const auto button = [this](const char* objectName, const QString& text, int x) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(objectName));
    b->setGeometry(twipsX(x), twipsY(3815), twipsX(1215), twipsY(375));
    // In a dialog a push button is auto-default, and Enter would press whichever one has the
    // focus. With this off, Enter goes to the button set as default, Next or Finish.
    b->setAutoDefault(false);
    return b;
  };
  cmdBack = button("cmdBack", QStringLiteral("< &Back"), 2280);
  cmdNext = button("cmdNext", QStringLiteral("&Next >"), 3510);
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"), 4815);
  cmdNext->setDefault(true);
  cmdBack->setEnabled(false);
  connect(cmdBack, &QPushButton::clicked, this, &SiteWizard::cmdBack_Click);
  connect(cmdNext, &QPushButton::clicked, this, &SiteWizard::cmdNext_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &SiteWizard::cmdCancel_Click);
}

// Covers a wizard that goes away without having been unloaded by done or showWizard.
SiteWizard::~SiteWizard() { Form_Unload(); }

void SiteWizard::paintPicture(const QString& words, const QColor& colour) {
  QPixmap pixmap(picture->size());
  QPainter p(&pixmap);
  QLinearGradient g(0, 0, 0, pixmap.height());
  g.setColorAt(0, colour.lighter(160));
  g.setColorAt(1, colour.darker(140));
  p.fillRect(pixmap.rect(), g);
  p.setPen(QColor(255, 255, 255, 60));
  for (int y = 12; y < pixmap.height(); y += 24) p.drawLine(0, y + 20, pixmap.width(), y);
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(15);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  // The bottom inset of 40 leaves room for the smaller line drawn below it with an inset of 12.
  p.drawText(pixmap.rect().adjusted(8, 8, -8, -40), Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, words);
  font.setPointSize(9);
  p.setFont(font);
  p.drawText(pixmap.rect().adjusted(8, 8, -8, -12), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Tessarin 97"));
  // The painter has to let go of the pixmap before the label takes it.
  p.end();
  picture->setPixmap(pixmap);
}

QWidget* SiteWizard::addSlide(const QString& title, QVBoxLayout** layout) {
  auto* slide = new QWidget;
  // The size before the append is the new slide's number, so the first is picSlide(0). The stack
  // counts the same way, and current_ is used as its index, so the order of the addSlide calls is
  // the order of the slides.
  slide->setObjectName(QStringLiteral("picSlide(%1)").arg(slides_.size()));
  auto* box = new QVBoxLayout(slide);
  box->setContentsMargins(6, 4, 4, 4);
  box->setSpacing(3);
  auto* heading = new QLabel(title, slide);
  heading->setObjectName(QStringLiteral("lblTitle(%1)").arg(slides_.size()));
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(14.25);
  font.setBold(true);
  heading->setFont(font);
  box->addWidget(heading);
  picSlide->addWidget(slide);
  slides_.append(slide);
  if (layout) *layout = box;
  return slide;
}

// The label has no parent yet; adding it to a slide's layout makes the slide its owner.
QLabel* SiteWizard::addText(QVBoxLayout* layout, const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  layout->addWidget(label);
  return label;
}

QLineEdit* SiteWizard::addField(QVBoxLayout* layout, const QString& name, const QString& caption) {
  auto* label = new QLabel(caption);
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  label->setBuddy(edit);
  layout->addWidget(label);
  layout->addWidget(edit);
  return edit;
}

void SiteWizard::addSiteFields(QVBoxLayout* layout, QLineEdit*& siteName, QLineEdit*& webmasterName,
                               QLineEdit*& webmasterEmail) {
  siteName = addField(layout, QStringLiteral("txtSiteName"), QStringLiteral("Site Name:"));
  webmasterName = addField(layout, QStringLiteral("txtWebmasterName"), QStringLiteral("Webmaster Name:"));
  webmasterEmail = addField(layout, QStringLiteral("txtWebmasterEmail"), QStringLiteral("Webmaster E-Mail:"));
}

QPushButton* SiteWizard::slideButton(const char* name, const QString& text) {
  auto* b = new QPushButton(text);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

QString SiteWizard::startFolder() const {
  const QString& kept = app_.state().siteWizardFolder;
  return kept.isEmpty() ? QDir::currentPath() : kept;
}

// Has to be the last slide added, as focusSlide gives Enter and the focus to Finish when current_
// equals lastSlide(). cmdFinish_Click and the progress callback use the widgets made here.
void SiteWizard::addReadySlide() {
  QVBoxLayout* box = nullptr;
  addSlide(QStringLiteral("Ready to Create"), &box);
  addText(box, QStringLiteral(
                   "The wizard has all it needs.  To change any of your answers, click Back.  To create it now, "
                   "click Finish."));
  addText(box, QStringLiteral("Thank you for using Marlowen Tessarin 97!"));
  box->addStretch();
  cmdFinish = slideButton("cmdFinish", QStringLiteral("&Finish"));
  box->addWidget(cmdFinish, 0, Qt::AlignHCenter);
  ProgressBar1 = new QProgressBar;
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  // Keeps its place while hidden.
  QSizePolicy keep = ProgressBar1->sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  ProgressBar1->setSizePolicy(keep);
  ProgressBar1->hide();
  box->addWidget(ProgressBar1);
  connect(cmdFinish, &QPushButton::clicked, this, &SiteWizard::cmdFinish_Click);
}

// Slide 0 is set up before prepare runs. When prepare fails, the unload event goes out with no
// load event before it, and showWizard shows nothing.
bool SiteWizard::Form_Load() {
  CentreOnScreen(*this);
  current_ = 0;
  UpdateSlides(1);
  if (!prepare()) {
    Form_Unload();
    return false;
  }
  FireScriptEvent(app_.script(), QString::fromLatin1(loadEvent_));
  return true;
}

void SiteWizard::showWizard() {
  if (!Form_Load()) return;
  platform::ui().showModal(*this);
  Form_Unload();
}

// direction says which way to go on when skip passes over a slide: with slide 2 skipped, Next goes
// from 1 to 3 and Back from 3 to 1. onEnter runs before skip is asked, so it runs for skipped
// slides too. At either end the loop stops on the slide it has reached, whatever skip says.
void SiteWizard::UpdateSlides(int direction) {
  const int last = lastSlide();
  for (;;) {
    if (current_ == 0)
      cmdBack->setEnabled(false);
    else if (current_ == last)
      cmdNext->setEnabled(false);
    else {
      cmdBack->setEnabled(true);
      cmdNext->setEnabled(true);
    }
    if (current_ >= 0 && current_ <= last) picSlide->setCurrentIndex(current_);
    onEnter(current_);
    focusSlide();
    if (!skip(current_)) break;
    const int next = current_ + (direction < 0 ? -1 : 1);
    if (next < 0 || next > last) break;
    current_ = next;
  }
}

void SiteWizard::focusSlide() {
  // The keyboard goes on in the slide's first field, as the slide is read.
  QWidget* slide = picSlide->currentWidget();
  if (!slide) return;
  // On the last slide Next is off: Enter finishes.
  if (cmdFinish) {
    const bool last = current_ == lastSlide();
    // Both are set each time, so Next gets Enter back after a step back from the last slide.
    cmdFinish->setDefault(last);
    cmdNext->setDefault(!last);
    if (last && cmdFinish->isEnabled()) {
      cmdFinish->setFocus();
      return;
    }
  }
  // Takes the first widget that Tab can reach, push buttons left out. isVisibleTo asks about the
  // slide alone: Form_Load comes here before the window is shown, when isVisible would be false.
  for (QWidget* w : slide->findChildren<QWidget*>()) {
    if (w->focusPolicy() & Qt::TabFocus && w->isEnabled() && !qobject_cast<QPushButton*>(w) &&
        w->isVisibleTo(slide)) {
      w->setFocus();
      return;
    }
  }
}

void SiteWizard::showSlide(int slide) {
  current_ = slide;
  UpdateSlides(1);
}

void SiteWizard::cmdNext_Click() {
  if (current_ >= lastSlide()) return;
  ++current_;
  UpdateSlides(1);
}

void SiteWizard::cmdBack_Click() {
  if (current_ <= 0) return;
  --current_;
  UpdateSlides(-1);
}

void SiteWizard::cmdCancel_Click() { reject(); }

void SiteWizard::cmdFinish_Click() {
  // The progress callback lets events through while createSite runs, so a second call could arrive
  // in the middle.
  if (generating_) return;
  generating_ = true;
  for (QPushButton* b : {cmdBack, cmdNext, cmdCancel, cmdFinish}) b->setEnabled(false);
  const bool done = createSite();
  // Has to be cleared before accept, which ends in done, and done turns back while it is set.
  generating_ = false;
  if (done) {
    accept();
    return;
  }
  for (QPushButton* b : {cmdCancel, cmdFinish}) b->setEnabled(true);
  UpdateSlides(1);
}

// The callbacks hold this, so the steps must not outlive the wizard. closeProgram is tested when
// it is called, so it may still be set after the steps are made.
SiteWizardSteps SiteWizard::makeSteps() {
  SiteWizardSteps steps(objectName());
  steps.progress = [this](int value) {
    ProgressBar1->setValue(value);
    platform::ui().doEvents();
  };
  steps.closeProgram = [this] {
    if (closeProgram) closeProgram();
  };
  return steps;
}

// accept, reject and the window's close button all end here, so the wizard is unloaded whichever
// way it is closed.
void SiteWizard::done(int result) {
  // No closing while the generation runs; it closes the window itself.
  if (generating_) return;
  QDialog::done(result);
  Form_Unload();
}

void SiteWizard::Form_Unload() {
  if (unloaded_) return;
  // Set before the event goes out, so a script that leads back here does not fire it again.
  unloaded_ = true;
  FireScriptEvent(app_.script(), QString::fromLatin1(unloadEvent_));
}
