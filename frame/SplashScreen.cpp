/*
 * Draws and runs the splash window. The constructor builds the picture, the labels and an
 * invisible hot spot from sizes in twips, then calls Form_Load to centre the window and fill in
 * the version and edition. Keys pass through Form_KeyDown, which keeps the last letters typed and
 * sets armed_ when they spell the access code; armed_ in turn decides whether a right press on the
 * hot spot runs showCredits. A left click and the credits both end in Unload, which acts only
 * once.
 */
#include "frame/SplashScreen.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "frame/shared/AppState.h"
#include "frame/shared/CorvaneFunctions.h"
#include "frame/shared/Settings.h"
#include "platform/Services.h"

namespace {

// Design sizes in twips.
constexpr int kWidth = 6750;
constexpr int kHeight = 3750;

// The caption that stays when debug mode is off and the settings name no other edition.
const QString kDesignedEdition = QStringLiteral("Standard Edition");

// Whole-number division drops the remainder: 690 twips at 15 to the pixel give 46 pixels. A
// perPixel of zero or less falls back to 15, which also avoids dividing by zero.
int px(int twips, int perPixel) { return perPixel > 0 ? twips / perPixel : twips / 15; }

// The splash picture is drawn rather than shipped: a dusk gradient, a loose
// mosaic of tiles at the left and the program's name.
QPixmap splashPicture(QSize size) {
  QPixmap picture(size);
  picture.fill(Qt::black);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, size.height());
  // Full black is reached at 70% of the height, so the white legal text, which starts at about
  // 77%, stands on a plain ground.
  sky.setColorAt(0, QColor(10, 24, 64));
  // Adding the area's left and top matters on a second screen. On one 1920 wide that starts at
  // 1920, a window of 450 goes to 1920 + 1470 / 2 = 2655.
  sky.setColorAt(0.7, QColor(0, 0, 0));
  p.fillRect(picture.rect(), sky);

  // At a height of 250 pixels a tile is 250 / 14 = 17 pixels wide; it never gets smaller than 6.
  const int tile = qMax(6, size.height() / 14);
  const QColor colours[] = {QColor(200, 60, 40), QColor(230, 170, 40), QColor(40, 140, 90),
                            QColor(50, 110, 200), QColor(150, 70, 170)};
  for (int row = 0; row < 6; ++row) {
    // Each row is one tile shorter than the one above, from 7 tiles down to 2, which gives the
    // mosaic its stepped edge.
    for (int col = 0; col < 7 - row; ++col) {
      // The index moves by 2 along a row and by 3 down a column, modulo 5, so tiles side by side
      // or one above the other differ. Row 0 runs 0, 2, 4, 1, 3, 0, 2.
      const QColor c = colours[(row * 3 + col * 2) % 5];
      p.fillRect(QRect(tile / 2 + col * (tile + 3), tile / 2 + row * (tile + 3), tile, tile), c);
    }
  }

  QFont title(QStringLiteral("Serif"));
  title.setPixelSize(qMax(10, size.height() / 6));
  title.setBold(true);
  p.setFont(title);
  p.setPen(QColor(240, 220, 160));
  p.drawText(QRect(0, size.height() / 5, size.width() - tile, size.height() / 4),
             Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Tessarin 97"));

  p.setPen(QColor(110, 110, 110));
  // The outline reaches one pixel beyond the rectangle's width and height, so without the -1 its
  // right and bottom lines would fall off the picture.
  p.drawRect(picture.rect().adjusted(0, 0, -1, -1));
  return picture;
}

QLabel* whiteLabel(QWidget* parent, const QString& name, int pointSize, bool bold) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  QFont f = label->font();
  f.setPointSize(pointSize);
  f.setBold(bold);
  label->setFont(f);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(pal);
  // A label stays a target for the mouse, and a click it does not use passes up to the window,
  // where it unloads the splash.
  label->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  return label;
}

}  // namespace

QString ProgramVersion::text() {
  return QStringLiteral("%1.%2.%3").arg(Major).arg(Minor).arg(Revision);
}

// The state is kept by reference, so it must outlive the window.
SplashScreen::SplashScreen(const AppState& state, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), state_(state) {
  setObjectName(QStringLiteral("SplashScreen"));
  const int tx = platform::ui().twipsPerPixelX();
  const int ty = platform::ui().twipsPerPixelY();
  auto rect = [&](int left, int top, int width, int height) {
    return QRect(px(left, tx), px(top, ty), px(width, tx), px(height, ty));
  };
  // Must come before the picture is made, since Image4 and splashPicture take their size from the
  // window.
  setFixedSize(px(kWidth, tx), px(kHeight, ty));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  setAutoFillBackground(true);

  Image4 = new QLabel(this);
  Image4->setObjectName(QStringLiteral("Image4"));
  Image4->setScaledContents(true);
  Image4->setGeometry(0, 0, width(), height());
  Image4->setPixmap(splashPicture(size()));

  lblVersion = whiteLabel(this, QStringLiteral("lblVersion"), 12, true);
  lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblVersion->setGeometry(rect(2400, 2040, 4200, 330));

  Label1 = whiteLabel(this, QStringLiteral("Label1"), 12, true);
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label1->setGeometry(rect(2400, 2370, 4200, 330));
  Label1->setText(kDesignedEdition);

  lblLegal = whiteLabel(this, QStringLiteral("lblLegal"), 7, false);
  lblLegal->setWordWrap(true);
  lblLegal->setGeometry(rect(150, 2880, 6450, 780));
  lblLegal->setText(QStringLiteral(
      "Copyright (C) 1997 Marlowen Software.  All rights reserved.  This program is protected by "
      "copyright law.  Copying or distributing it, or any part of it, without permission may "
      "result in civil and criminal penalties."));

  // The hot spot is invisible: nothing is drawn, it only takes the mouse.
  Image2 = new QWidget(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(rect(1440, 540, 690, 660));
  // The filter sees a press on the hot spot before it passes up to the window, which could no
  // longer tell it from a press elsewhere.
  Image2->installEventFilter(this);

  // Keys come to the window before its controls.
  setFocusPolicy(Qt::StrongFocus);
  // Comes last: it writes to the labels, which must exist by then, and centres the window by its
  // final size.
  Form_Load();
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::Form_Load() {
  platform::ui().doEvents();
  if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
    const QRect area = s->geometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
  armed_ = false;
  typed_.clear();
  lblVersion->setText(QStringLiteral("Version ") + ProgramVersion::text());
  if (state_.debugMode) {
    Label1->setText(QStringLiteral("Debug Mode On"));
  } else {
    // A missing key reads as "Alpha Version", which like "0" leaves the designed caption in place.
    const QString edition = ReadSetting(QStringLiteral("Tessarin97"), QStringLiteral("General"),
                                        QStringLiteral("Edition"), QStringLiteral("Alpha Version"));
    if (edition != QLatin1String("0") && edition != QLatin1String("Alpha Version")) Label1->setText(edition);
  }
}

void SplashScreen::Form_Click() { Unload(); }

// For the letters A to Z, Qt's key code is the capital's character code with or without Shift, so
// the code can be typed in lower case.
void SplashScreen::Form_KeyDown(int keyCode) {
  const QString code = QString::fromLatin1(kAccessCode);
  // Only letters that occur in the code are collected; any other key clears what was typed. The
  // range test comes first, so large codes such as Qt::Key_Shift never reach QChar.
  const bool letter = keyCode >= 'A' && keyCode <= 'Z' && code.contains(QChar(keyCode));
  if (letter) {
    typed_.append(QChar(keyCode));
    // The limit equals the code's length, so extra letters in front do no harm: SSOLICALIKS is cut
    // to SOLICALIKS.
    if (typed_.size() > kTypedLimit) typed_ = typed_.right(kTypedLimit);
  } else {
    typed_.clear();
  }
  // Any key after the code disarms the hot spot again.
  const bool wasArmed = armed_;
  // Compared afresh on each key. One more S after the code leaves OLICALIKSS, which no longer
  // matches.
  armed_ = typed_ == code;
  if (armed_ && !wasArmed) {
    for (int i = 0; i < 3; ++i) platform::ui().beep();
  }
}

void SplashScreen::Image2_MouseDown(int button) {
  if (button != 2 || !armed_) return;
  // Hidden first, so the splash is not on screen beside the credits. Unload waits until
  // showCredits returns.
  hide();
  if (showCredits) showCredits();
  Unload();
}

void SplashScreen::Unload() {
  // The flag goes up before hide and close, so a call made while those run does nothing.
  if (unloaded_) return;
  unloaded_ = true;
  hide();
  close();
}

void SplashScreen::keyPressEvent(QKeyEvent* event) {
  Form_KeyDown(event->key());
  event->accept();
}

// Taking the press is what brings us its release, which is the click.
void SplashScreen::mousePressEvent(QMouseEvent* event) { event->accept(); }

void SplashScreen::mouseReleaseEvent(QMouseEvent* event) {
  // Letting go outside the window, or with another button, is not a click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Form_Click();
}

bool SplashScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image2 && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Only a right press stops here, armed or not. A left press goes on to the window and ends as
    // an ordinary click.
    if (mouse->button() == Qt::RightButton) {
      Image2_MouseDown(2);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void UnloadSplash(const AppState& state, QPointer<SplashScreen>& splash) {
  WriteLog(state, QStringLiteral("Deleting splash screen"));
  // The QPointer turns null when the window is deleted, so a splash that is gone is passed over
  // while the pointer is still reset below.
  if (splash) {
    splash->hide();
    splash->Unload();
  }
  // This only drops the reference. Deletion is left to WA_DeleteOnClose, if the creator set it, or
  // to another owner.
  splash = nullptr;
  platform::ui().setMousePointer(platform::vbDefault);
}
