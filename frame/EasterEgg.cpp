/*
 * Runs a full-screen credits dialog in which name panels drift across a centred black area while
 * music plays. The constructor builds the widgets, but Form_Load must follow before the dialog is
 * shown, as it sets the positions and starts the music and the timer. Positions are kept in twips
 * and turned into pixels only when a widget is placed. Mouse events arrive through eventFilter for
 * the black area and the panels and through the dialog's own handlers elsewhere, and each way of
 * closing ends in Unload.
 */
#include "frame/EasterEgg.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "frame/CentreOnScreen.h"
#include "frame/CreditsScroll.h"
#include "platform/ClipPlayer.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"

namespace {

// The index of an entry is also the index of its panel in pnlName, lefts_, tops_ and
// kCreditsSteps, so entries cannot be reordered on their own. The name stands on the panel; the
// description appears when the mouse is over it.
struct Credit {
  const char* name;
  const char* description;
};

// One panel for each part of the suite, and what its makers did.
constexpr Credit kCredits[EasterEgg::kPanels] = {
    {"The Frame", "The makers of the frame built the window everything else lives in: the start-up, the menus and "
                  "toolbars, the settings and the first-run set-up."},
    {"The Code Editor", "The editor's makers taught it to colour every tag as you type, to check your spelling and "
                        "syntax, and to keep your pages safe on disk."},
    {"QScript", "The language makers wrote QScript and the events that let a script join in wherever the program "
                "does something."},
    {"The Wizards", "The wizard makers drew up the dialogs and wizards that write elements, whole pages and whole "
                    "sites for you."},
    {"Duovell", "The Duovell makers connected the authors: shared documents, chat and paging over a shared "
                "folder."},
};

const char* const kThanks[] = {
    "Thank you for using Tessarin 97!",
    "Thanks to everyone who tried the early versions and sent in their ideas.",
    "Thanks to the web authors who asked for an editor that lets them write HTML by hand.",
    "And thanks to you for finding this screen!",
};

int tppX() { return platform::ui().twipsPerPixelX(); }
int tppY() { return platform::ui().twipsPerPixelY(); }

// Whole-number division drops fractions of a pixel. At 15 twips to the pixel a name panel of 2700
// by 600 becomes 180 by 40 pixels.
QRect twipsRect(int left, int top, int width, int height) {
  return QRect(left / tppX(), top / tppY(), width / tppX(), height / tppY());
}

QLabel* whiteText(QWidget* parent, const QString& text, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->setWordWrap(true);
  label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  // Lets the mouse act on whatever lies beneath, so a click on the text closes the screen like one
  // on the black area.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

QPixmap bannerPicture(const QSize& size) {
  // An empty size would give a null pixmap, which cannot be painted on, so at least one pixel is
  // used.
  QPixmap pixmap(size.isEmpty() ? QSize(1, 1) : size);
  QPainter p(&pixmap);
  QLinearGradient band(0, 0, pixmap.width(), 0);
  band.setColorAt(0.0, QColor(20, 40, 140));
  band.setColorAt(1.0, QColor(0, 0, 0));
  p.fillRect(pixmap.rect(), band);
  p.setPen(Qt::white);
  p.setFont(QFont(QStringLiteral("Times New Roman"), 28, QFont::Bold, true));
  p.drawText(pixmap.rect().adjusted(12, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Tessarin 97"));
  return pixmap;
}

}  // namespace

EasterEgg::EasterEgg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool), music_(std::make_unique<platform::ClipPlayer>()) {
  setObjectName(QStringLiteral("EasterEgg"));
  setStyleSheet(QStringLiteral("QDialog#EasterEgg { background: black; }"));
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  // Without tracking, move events come only while a button is held, and hovering would do nothing.
  // The black area and each panel need the same setting for themselves.
  setMouseTracking(true);

  // Created before the other children and so at the bottom of the stack; the banner, the panels
  // and the texts lie over it.
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setStyleSheet(QStringLiteral("background: black;"));
  Frame1->setMouseTracking(true);
  Frame1->installEventFilter(this);

  auto* banner = new QLabel(this);
  banner->setObjectName(QStringLiteral("imgBanner"));
  banner->setScaledContents(true);
  banner->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Sized so that both texts fit beside the banner.
  const QFont serif(QStringLiteral("MS Serif"), 12);
  whiteText(this, QStringLiteral("Hold the mouse over someone's name to find out what they did."), serif)
      ->setObjectName(QStringLiteral("lblHover"));
  whiteText(this, QStringLiteral("Click the mouse or press a key to exit this screen."), serif)
      ->setObjectName(QStringLiteral("lblExit"));

  for (int i = 0; i < kPanels; ++i) {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlName(%1)").arg(i));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(3);
    panel->setStyleSheet(QStringLiteral("QFrame { background: rgb(192,192,192); }"));
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 2, 4, 2);
    auto* name = new QLabel(QLatin1String(kCredits[i].name), panel);
    name->setAlignment(Qt::AlignCenter);
    name->setFont(QFont(QStringLiteral("Times New Roman"), 12, QFont::Bold));
    // The label covers most of its panel, so it has to let the mouse through or the panel's event
    // filter would miss the hover and the click.
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(name);
    pnlName[static_cast<size_t>(i)] = panel;
  }

  pnlLogo = new QFrame(this);
  pnlLogo->setObjectName(QStringLiteral("pnlLogo"));
  pnlLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* logoLayout = new QVBoxLayout(pnlLogo);
  QLabel* logo = whiteText(pnlLogo, QStringLiteral("Tessarin 97"), QFont(QStringLiteral("Times New Roman"), 26, QFont::Bold, true));
  logo->setAlignment(Qt::AlignCenter);
  logoLayout->addWidget(logo);

  pnlText = new QFrame(this);
  pnlText->setObjectName(QStringLiteral("pnlText"));
  pnlText->setStyleSheet(QStringLiteral("background: black;"));
  pnlText->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* textLayout = new QVBoxLayout(pnlText);
  lblDescription = whiteText(pnlText, QString(), QFont(QStringLiteral("Times New Roman"), 12));
  lblDescription->setObjectName(QStringLiteral("lblDescription"));
  textLayout->addWidget(lblDescription);
  // pnlText was created last and would lie on top; raising the logo matches the initial false of
  // textInFront_.
  pnlLogo->raise();

  // At 25 ms the panels move up to 40 times a second. The timer stays idle until Form_Load starts
  // it.
  tmrScroll.setInterval(25);
  connect(&tmrScroll, &QTimer::timeout, this, &EasterEgg::tmrScroll_Timer);
}

// Defined here because the header only declares ClipPlayer, and the unique_ptr needs the complete
// type to delete it.
EasterEgg::~EasterEgg() = default;

void EasterEgg::Form_Load() {
  const QRect area = ScreenArea(*this);
  setGeometry(area);
  // Centres the area in twips. On a screen 1920 pixels wide at 15 twips each this is (28800 -
  // 9615) / 2 = 9592; on a screen narrower than the area it turns negative and both sides are cut
  // off evenly.
  areaLeft_ = (area.width() * tppX() - kAreaWidth) / 2;
  areaTop_ = (area.height() * tppY() - kAreaHeight) / 2;
  // The panels start as a staircase, each 1100 further right and 800 lower. The last has its top
  // at 2400 + 4 * 800 = 5600 and ends at 6200, just above the description place at 6300.
  for (int i = 0; i < kPanels; ++i) {
    lefts_[static_cast<size_t>(i)] = areaLeft_ + 600 + i * 1100;
    tops_[static_cast<size_t>(i)] = areaTop_ + 2400 + i * 800;
  }
  place();
  music_->play(platform::joinPath(platform::programFolder(), QStringLiteral("zt32data.mia")), true);
  tmrScroll.start();
}

void EasterEgg::place() {
  Frame1->setGeometry(twipsRect(areaLeft_, areaTop_, kAreaWidth, kAreaHeight));
  auto* banner = findChild<QLabel*>(QStringLiteral("imgBanner"));
  banner->setGeometry(twipsRect(areaLeft_ + 120, areaTop_ + 120, 6570, 1365));
  // Painted afresh at the label's pixel size, so that the scaled contents are not stretched.
  banner->setPixmap(bannerPicture(banner->size()));
  findChild<QLabel*>(QStringLiteral("lblHover"))->setGeometry(twipsRect(areaLeft_ + 6800, areaTop_ + 60, 2700, 1140));
  findChild<QLabel*>(QStringLiteral("lblExit"))->setGeometry(twipsRect(areaLeft_ + 6800, areaTop_ + 1200, 2700, 1140));
  for (int i = 0; i < kPanels; ++i)
    pnlName[static_cast<size_t>(i)]->setGeometry(
        twipsRect(lefts_[static_cast<size_t>(i)], tops_[static_cast<size_t>(i)], 2700, 600));
  // The logo and the description share one rectangle, and whichever was raised last is the one
  // seen.
  const QRect description = twipsRect(areaLeft_ + 300, areaTop_ + 6300, kAreaWidth - 600, 1000);
  pnlLogo->setGeometry(description);
  pnlText->setGeometry(description);
}

void EasterEgg::tmrScroll_Timer() {
  for (int i = 0; i < kPanels; ++i) {
    // The exact position stays in twips, so a step smaller than a pixel is not lost: at 15 twips
    // to the pixel, two steps of 10 make 20 and move the panel by one pixel. Only the left edge
    // changes; tops_ keeps its values from Form_Load.
    int& left = lefts_[static_cast<size_t>(i)];
    left = ScrollCreditsPanel(left, kCreditsSteps[static_cast<size_t>(i)], areaLeft_, kAreaWidth);
    pnlName[static_cast<size_t>(i)]->move(left / tppX(), tops_[static_cast<size_t>(i)] / tppY());
  }
}

// The index is not checked and must be from 0 to kPanels - 1; eventFilter passes only such values.
void EasterEgg::pnlName_MouseMove(int index) {
  lblDescription->setText(QLatin1String(kCredits[index].description));
  pnlText->raise();
  textInFront_ = true;
}

void EasterEgg::background_MouseMove() {
  pnlLogo->raise();
  textInFront_ = false;
}

void EasterEgg::pnlName_Click(int index) {
  // Only the first panel answers a click, with the lines of kThanks one after another, each in its
  // own box.
  if (index != 0) return;
  for (const char* thanks : kThanks) platform::ui().msgBox(QLatin1String(thanks));
}

// Can run twice for one screen, first from the click or key and again from ShowCreditsScreen, so
// whatever is added here must bear repeating.
void EasterEgg::Unload() {
  music_->stop();
  tmrScroll.stop();
  done(QDialog::Accepted);
}

bool EasterEgg::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < kPanels; ++i) {
    if (watched != pnlName[static_cast<size_t>(i)]) continue;
    if (event->type() == QEvent::MouseMove) pnlName_MouseMove(i);
    if (event->type() == QEvent::MouseButtonRelease) pnlName_Click(i);
    // Move, press and release end here for a panel. If a press were passed on, it would reach the
    // dialog's mousePressEvent and close the screen before the release could count as a click on
    // the panel.
    return event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress ||
           event->type() == QEvent::MouseButtonRelease;
  }
  if (watched == Frame1) {
    if (event->type() == QEvent::MouseMove) background_MouseMove();
    if (event->type() == QEvent::MouseButtonRelease) Unload();
    // The press is held back so that the black area closes on the release; otherwise the dialog
    // would get the press and close at once.
    if (event->type() == QEvent::MouseButtonPress) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void EasterEgg::keyPressEvent(QKeyEvent*) { Unload(); }

// Reached by presses on the screen around the black area, which close it without waiting for the
// release.
void EasterEgg::mousePressEvent(QMouseEvent*) { Unload(); }

void EasterEgg::mouseMoveEvent(QMouseEvent*) { background_MouseMove(); }

void ShowCreditsScreen(QWidget* parent) {
  EasterEgg screen(parent);
  screen.Form_Load();
  platform::ui().showModal(screen);
  // Stops the music and the timer even when the dialog ended without passing through Unload.
  screen.Unload();
}
