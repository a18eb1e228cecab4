/*
 * Shows a modal dialog with one line of a tips file at a time, and keeps in the settings which
 * line comes next and whether tips are wanted at startup. ShowTipOfDay builds the window, loads
 * it, shows it and unloads it, in that order. The load and the Next button share ShowNextTip,
 * which reads the stored line number, finds that line, stores the number to follow and raises a
 * script event. Closing passes through done() to Form_Unload, which a flag limits to one run
 * because ShowTipOfDay calls it again.
 */
#include "frame/TipOfDay.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Folders.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "script/EventNames.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"

namespace {

const QString kApp = QStringLiteral("Tessarin97");
const QString kGeneral = QStringLiteral("General");

constexpr int kWidth = 480;
constexpr int kHeight = 330;

// The pictures are drawn here rather than shipped: a dusk-blue backdrop, a
// banner strip behind the welcome texts and a small logo of four tiles.
QPixmap backgroundPicture() {
  QPixmap pixmap(kWidth, kHeight);
  QPainter p(&pixmap);
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0.0, QColor(10, 24, 72));
  sky.setColorAt(0.6, QColor(28, 60, 128));
  sky.setColorAt(1.0, QColor(0, 0, 0));
  p.fillRect(pixmap.rect(), sky);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 18));
  // The six circles step left by 55 pixels from x = 440 to 165, while their y runs 40, 70, 100 and
  // repeats. With a radius of 70 they overlap, and the nearly transparent white adds up where they
  // do.
  for (int i = 0; i < 6; ++i) p.drawEllipse(QPoint(kWidth - 40 - i * 55, 40 + (i % 3) * 30), 70, 70);
  return pixmap;
}

QPixmap bannerPicture() {
  QPixmap pixmap(kWidth - 140, 8);
  // A new QPixmap has undefined contents. It must be cleared first because the band fades to
  // nothing on the right and would otherwise let leftover pixels through.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  QLinearGradient band(0, 0, pixmap.width(), 0);
  band.setColorAt(0.0, QColor(255, 200, 40));
  band.setColorAt(1.0, QColor(255, 200, 40, 0));
  p.fillRect(pixmap.rect(), band);
  return pixmap;
}

QPixmap logoPicture() {
  QPixmap pixmap(96, 96);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor tiles[] = {QColor(220, 60, 50), QColor(60, 170, 80), QColor(50, 110, 220), QColor(240, 190, 40)};
  for (int i = 0; i < 4; ++i) {
    QPainterPath tile;
    // The remainder picks the column and the quotient the row. Tile 3 starts at 8 + 42 = 50 both
    // ways and ends at 88, which leaves the same 8 pixel margin as on the left and top.
    tile.addRoundedRect(QRectF(8 + (i % 2) * 42, 8 + (i / 2) * 42, 38, 38), 6, 6);
    p.fillPath(tile, tiles[i]);
  }
  p.setPen(QPen(Qt::white, 3));
  p.setFont(QFont(QStringLiteral("Tahoma"), 20, QFont::Bold));
  p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("97"));
  return pixmap;
}

QLabel* whiteLabel(QWidget* parent, const QString& text, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  return label;
}

}  // namespace

TipOfDay::TipOfDay(TessarinApp& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("TipOfDay"));
  setWindowTitle(QStringLiteral("Tip of the Day"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kWidth, kHeight);

  // Siblings are stacked in order of creation, so the background has to come first; made later, it
  // would cover the labels and buttons.
  auto* background = new QLabel(this);
  background->setObjectName(QStringLiteral("imgBackground"));
  background->setPixmap(backgroundPicture());
  background->setGeometry(0, 0, kWidth, kHeight);

  const QFont title(QStringLiteral("Tahoma"), 24, QFont::Bold, true);
  whiteLabel(this, QStringLiteral("Welcome to"), title)->setGeometry(20, 12, 320, 42);
  whiteLabel(this, QStringLiteral("Tip of the Day"), title)->setGeometry(20, 52, 320, 42);

  auto* banner = new QLabel(this);
  banner->setObjectName(QStringLiteral("imgBanner"));
  banner->setPixmap(bannerPicture());
  banner->setGeometry(20, 98, kWidth - 140, 8);

  auto* logo = new QLabel(this);
  logo->setObjectName(QStringLiteral("imgLogo"));
  logo->setPixmap(logoPicture());
  logo->setGeometry(kWidth - 116, 12, 96, 96);

  // No picture of its own: a hot spot over the logo's lower right corner.
  Image2 = new QLabel(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setAttribute(Qt::WA_TranslucentBackground);
  Image2->setGeometry(kWidth - 116 + 64, 12 + 64, 32, 32);
  // A QLabel has no click signal, so its mouse events are caught in eventFilter().
  Image2->installEventFilter(this);

  whiteLabel(this, QStringLiteral("Today's Tip:"), QFont(QStringLiteral("MS Sans Serif"), 12, QFont::Bold))
      ->setGeometry(20, 118, 300, 24);

  lblTip = whiteLabel(this, QStringLiteral("The Tip of the Day, dynamically created here."),
                      [] {
                        // The QFont constructor takes whole point sizes only; 9.75 has to be set
                        // through setPointSizeF.
                        QFont f(QStringLiteral("MS Sans Serif"));
                        f.setPointSizeF(9.75);
                        return f;
                      }());
  lblTip->setObjectName(QStringLiteral("lblTip"));
  lblTip->setWordWrap(true);
  lblTip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblTip->setGeometry(20, 146, kWidth - 40, 100);

  chkShow = new QCheckBox(QStringLiteral("&Show tip of the day at startup"), this);
  chkShow->setObjectName(QStringLiteral("chkShow"));
  chkShow->setStyleSheet(QStringLiteral("color: white; background: black;"));
  chkShow->setChecked(true);
  chkShow->setGeometry(20, kHeight - 40, 230, 24);

  cmdNext = new QPushButton(QStringLiteral("&Next Tip"), this);
  cmdNext->setObjectName(QStringLiteral("cmdNext"));
  cmdNext->setGeometry(kWidth - 200, kHeight - 44, 88, 30);
  connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });

  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  cmdClose->setGeometry(kWidth - 104, kHeight - 44, 88, 30);
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  // Esc closes the dialog through reject(), which ends in done() like Close.
}

TipOfDay::~TipOfDay() = default;

// Must run before the window is shown, so that it opens centred and with its tip in place. If no
// tip can be read, the user gets a message and the label keeps its initial text; the dialog still
// opens.
void TipOfDay::Form_Load() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  if (!ShowNextTip(ScriptEvents::DL_TIP_LOAD))
    platform::ui().msgBox(QStringLiteral("The Tip of the Day file could not be opened.  Please reinstall "
                                         "Tessarin again if you wish to use this feature."));
}

void TipOfDay::cmdNext_Click() {
  if (!ShowNextTip(ScriptEvents::DL_TIP_NEXT)) platform::ui().msgBox(QStringLiteral("Could not open the tip file."));
}

// Returns false if the file cannot be opened or ends before line n. Up to that point neither the
// label nor the setting has been touched and no event has been raised, so the callers need only
// show their message.
bool TipOfDay::ShowNextTip(const char* eventName) {
  // A counter that is not a whole number from 1 (a hand-edited or blanked
  // setting) starts the cycle again instead of showing an empty tip.
  bool ok = false;
  int n = ReadSetting(kApp, kGeneral, QStringLiteral("TipNum"), QStringLiteral("1")).trimmed().toInt(&ok);
  if (!ok || n < 1) n = 1;

  platform::LineInput file;
  if (!file.open(platform::programFolder() + QLatin1Char('/') + QLatin1String(kTipsFile))) return false;
  QString tip;
  // The file is read from its start on each call, as lines have no fixed length to seek by. With n
  // = 3, three lines are read and the third is kept.
  for (int line = 1; line <= n; ++line) {
    if (file.atEnd()) return false;
    tip = file.readLine();
  }
  lblTip->setText(tip);

  int next = n + 1;
  // After tip kLastTip the cycle returns to 1. A stored number beyond kLastTip also leads back to
  // 1, once its line has been shown.
  if (next > kLastTip) next = 1;
  WriteSetting(kApp, kGeneral, QStringLiteral("TipNum"), QString::number(next));

  // The values are set before the event so that its script can read them. Note that "hi" carries
  // the number of the next tip, not of the one in "lo": after tip kLastTip it is 1.
  SetEventValue(app_.script(), QStringLiteral("hi"), next);
  SetEventValue(app_.script(), QStringLiteral("lo"), tip);
  FireScriptEvent(app_.script(), QLatin1String(eventName));
  return true;
}

void TipOfDay::cmdClose_Click() { reject(); }

void TipOfDay::Image2_Click() {
  // Calling an empty std::function throws, so a click does nothing when no handler was given.
  if (Image2Click) Image2Click();
}

// The close button, Esc and the title bar all end here. The unload comes first, so the check box
// is stored and the event raised before QDialog hides the window and ends the modal loop.
void TipOfDay::done(int result) {
  Form_Unload();
  QDialog::done(result);
}

void TipOfDay::Form_Unload() {
  if (unloaded_) return;
  // Set before the event is raised, so that a second call, even one made while the script runs,
  // returns at once.
  unloaded_ = true;
  WriteSetting(kApp, kGeneral, QStringLiteral("ShowTips"),
               chkShow->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  FireScriptEvent(app_.script(), QLatin1String(ScriptEvents::DL_TIP_UNLOAD));
}

bool TipOfDay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image2 && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Qt sends the release to the widget that was pressed, even if the pointer has since left it.
    // The position check lets the user cancel a click by dragging off the hot spot.
    if (mouse->button() == Qt::LeftButton && Image2->rect().contains(mouse->position().toPoint())) {
      Image2_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ShowTipOfDay(TessarinApp& app, std::function<void()> image2Click) {
  TipOfDay window(app, app.frameWindow());
  window.Image2Click = std::move(image2Click);
  window.Form_Load();
  platform::ui().showModal(window);
  // However the showing ended, the window goes now, and unloading it stores
  // the check box.
  window.Form_Unload();
}
