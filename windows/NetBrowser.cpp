/*
 * Couples a toolbar, an editable address box and the platform's browser control in one window. An
 * address or a button starts a short polling timer and then calls the control; each tick shows a
 * working caption until the control is idle, and a completed navigation puts its URL at the head
 * of the address list. The control may be null, so each handler tests it before use and the rest
 * of the window works without it. showBrowser must run Form_Load after construction, because that
 * call shows the window and places the address box.
 */
#include "windows/NetBrowser.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QToolBar>

#include "frame/shared/TessarinApp.h"
#include "platform/BrowserControl.h"
#include "platform/ThemeIcon.h"

namespace {

// Integer division drops the remainder: 50 twips give 3 pixels and 100 give 6, while 540 and 675
// divide exactly into 36 and 45.
constexpr int kTwipsPerPixel = 15;
int px(int twips) { return twips / kTwipsPerPixel; }

// Toolbar 540 twips high, the address panel 675 below it.
constexpr int kToolbarHeight = 540;
constexpr int kAddressHeight = 675;

// The key serves as button text, object name and tooltip, and it is also the string
// tbToolBar_ButtonClick compares, so a key changed here must change there too.
struct Button {
  const char* key;
  const char* icon;
};
const Button kButtons[] = {{"Back", "go-previous"},  {"Forward", "go-next"}, {"Stop", "process-stop"},
                           {"Refresh", "view-refresh"}, {"Home", "go-home"},  {"Search", "system-search"}};

}  // namespace

NetBrowser::NetBrowser(const QString& home, const QString& search, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("NetBrowser"));
  setWindowTitle(caption_);

  tbToolBar = new QToolBar(this);
  tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
  tbToolBar->setIconSize(QSize(24, 24));
  for (const Button& b : kButtons) {
    const QString key = QLatin1String(b.key);
    const QImage picture = platform::themeIconPicture(QLatin1String(b.icon), QSize(24, 24), QSize(24, 24), 0);
    // With no picture for the icon name the button shows its key as text.
    QAction* a = picture.isNull() ? tbToolBar->addAction(key)
                                  : tbToolBar->addAction(QIcon(QPixmap::fromImage(picture)), key);
    a->setObjectName(key);
    a->setToolTip(key);
    connect(a, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
  }

  picAddress = new QWidget(this);
  picAddress->setObjectName(QStringLiteral("picAddress"));
  lblAddress = new QLabel(QStringLiteral("&Address:"), picAddress);
  lblAddress->setObjectName(QStringLiteral("lblAddress"));
  lblAddress->move(px(45), px(60));
  lblAddress->adjustSize();
  cboAddress = new QComboBox(picAddress);
  cboAddress->setObjectName(QStringLiteral("cboAddress"));
  cboAddress->setEditable(true);
  // The list is the history, which only arriving pages change.
  cboAddress->setInsertPolicy(QComboBox::NoInsert);
  lblAddress->setBuddy(cboAddress);
  // activated reports a user's choice only, so setCurrentIndex in code does not come through here.
  connect(cboAddress, &QComboBox::activated, this, [this] { cboAddress_Click(); });
  connect(cboAddress->lineEdit(), &QLineEdit::returnPressed, this, [this] { cboAddress_Click(); });

  timTimer = new QTimer(this);
  timTimer->setObjectName(QStringLiteral("timTimer"));
  timTimer->setInterval(5);
  connect(timTimer, &QTimer::timeout, this, &NetBrowser::timTimer_Timer);

  browser_ = platform::createBrowser(this);
  // The home and search pages are handed over before any button can ask for them.
  if (browser_) {
    browser_->setParent(this);
    browser_->setHomePage(home);
    browser_->setSearchPage(search);
    view_ = browser_->widget();
    if (view_) view_->setObjectName(QStringLiteral("brwWebBrowser"));
    connect(browser_, &platform::BrowserControl::navigateComplete, this,
            [this] { brwWebBrowser_NavigateComplete(); });
    connect(browser_, &platform::BrowserControl::downloadComplete, this,
            [this] { brwWebBrowser_DownloadComplete(); });
  }
  resize(px(9000), px(6600));
}

NetBrowser::~NetBrowser() = default;

NetBrowser* NetBrowser::showBrowser(TessarinApp& app, const QString& home, const QString& search) {
  // An open window is returned as it is, and the home and search arguments then have no effect.
  for (DocumentWindow* doc : app.documents())
    if (auto* open = dynamic_cast<NetBrowser*>(doc)) {
      app.activateDocument(open);
      return open;
    }
  auto* window = new NetBrowser(home, search);
  app.addDocument(window);
  window->Form_Load();
  return window;
}

void NetBrowser::setCaption(const QString& caption) {
  caption_ = caption;
  setWindowTitle(caption);
}

QString NetBrowser::locationName() const { return browser_ ? browser_->locationName() : QString(); }

void NetBrowser::Form_Load() {
  show();
  tbToolBar->update();
  Form_Resize();
  cboAddress->move(px(50), lblAddress->y() + lblAddress->height() + px(15));
  cboAddress->setFocus();
}

void NetBrowser::Form_Resize() {
  tbToolBar->setGeometry(0, 0, width(), px(kToolbarHeight));
  picAddress->setGeometry(0, px(kToolbarHeight), width(), px(kAddressHeight));
  const int inner = width() - px(100);
  // For a 600 by 400 window inner is 594, and below is 400 - 81 - 6 = 313, where 81 is the 36
  // pixel toolbar plus the 45 pixel panel.
  const int below = height() - (picAddress->y() + picAddress->height()) - px(100);
  // A window too small for them keeps the sizes it had.
  if (inner >= 0) cboAddress->resize(inner, cboAddress->height());
  if (view_) {
    view_->move(px(50), px(kToolbarHeight + kAddressHeight));
    if (inner >= 0 && below >= 0) view_->resize(inner, below);
  }
}

void NetBrowser::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void NetBrowser::cboAddress_Click() {
  // Rewriting the history must not count as a request to go somewhere.
  if (boolNoNavigate) return;
  timTimer->start();
  if (browser_) browser_->navigate(cboAddress->currentText());
}

void NetBrowser::tbToolBar_ButtonClick(const QString& key) {
  // Stop comes first because the other keys start the timer, whereas Stop has to end it and
  // restore the page's name at once.
  if (key == QLatin1String("Stop")) {
    timTimer->stop();
    if (browser_) browser_->stop();
    setCaption(locationName());
    return;
  }
  timTimer->start();
  if (!browser_) return;
  // What the browser cannot do (Back with no page before) it just does not.
  if (key == QLatin1String("Back")) browser_->goBack();
  else if (key == QLatin1String("Forward")) browser_->goForward();
  else if (key == QLatin1String("Refresh")) browser_->refresh();
  else if (key == QLatin1String("Home")) browser_->goHome();
  else if (key == QLatin1String("Search")) browser_->goSearch();
}

void NetBrowser::timTimer_Timer() {
  // A missing control counts as idle, so the first tick stops the timer.
  if (browser_ && browser_->busy()) {
    setCaption(QStringLiteral("Working..."));
    return;
  }
  timTimer->stop();
  setCaption(locationName());
}

void NetBrowser::brwWebBrowser_NavigateComplete() {
  setCaption(locationName());
  const QString url = browser_ ? browser_->locationURL() : QString();
  // Matching is case sensitive, so a.htm and A.htm stay two entries. An address already listed is
  // removed before it goes in at index 0: b arriving in the list a, b gives b, a.
  const int found = cboAddress->findText(url, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // The flag has to cover the removal, the insertion and the index change, since each can alter
  // the box's current entry.
  boolNoNavigate = true;
  if (found >= 0) cboAddress->removeItem(found);
  cboAddress->insertItem(0, url);
  cboAddress->setCurrentIndex(0);
  boolNoNavigate = false;
}

void NetBrowser::brwWebBrowser_DownloadComplete() { setCaption(locationName()); }
