/*
 * Loads finish inside the call: go() asks beforeNavigate, then sets location and title before it
 * emits the completion signals, so handlers see the new page. navigate() adds to the history,
 * while back, forward and refresh replay an address without recording it.
 */
#include "tests/support/FakeBrowser.h"

FakeBrowser::FakeBrowser(QWidget* parent) : BrowserControl(nullptr), view_(new QLabel(parent)) {
  view_->setObjectName(QStringLiteral("FakeBrowserView"));
}

// The parent widget may have deleted the label already; the QPointer is null then and the delete
// does nothing.
FakeBrowser::~FakeBrowser() { delete view_.data(); }

bool FakeBrowser::go(const QString& url, bool record) {
  if (url.trimmed().isEmpty()) return false;
  requested << url;
  bool cancel = false;
  // The answer comes back through a local variable, so a handler must run before emit returns.
  emit beforeNavigate(url, &cancel);
  if (cancel) {
    refused << url;
    return true;
  }
  if (record) {
    // A new address drops the forward entries: with A, B, C and current_ 0, going to D leaves A, D
    // and current_ 1.
    history_ = history_.mid(0, current_ + 1);
    history_ << url;
    current_ = static_cast<int>(history_.size()) - 1;
  }
  location_ = url;
  title_ = QStringLiteral("Page ") + url;
  if (view_) view_->setText(url);
  emit navigateComplete(url);
  emit titleChange(title_);
  emit downloadComplete();
  return true;
}

bool FakeBrowser::navigate(const QString& url) { return go(url, true); }

bool FakeBrowser::goBack() {
  if (current_ <= 0) return false;
  --current_;
  return go(history_[current_], false);
}

bool FakeBrowser::goForward() {
  if (current_ + 1 >= history_.size()) return false;
  ++current_;
  return go(history_[current_], false);
}

bool FakeBrowser::refresh() {
  if (location_.isEmpty()) return false;
  ++refreshes;
  return go(location_, false);
}

bool FakeBrowser::stop() {
  ++stops;
  return true;
}

bool FakeBrowser::requestNewWindow(const QString& url) {
  bool cancel = false;
  emit newWindow(url, &cancel);
  if (!cancel) navigate(url);
  return cancel;
}

FakeBrowser::Installed::Installed() {
  platform::setBrowserFactory([this](QWidget* parent) -> platform::BrowserControl* {
    auto* browser = new FakeBrowser(parent);
    last_ = browser;
    ++made_;
    return browser;
  });
}

// The factory holds a pointer to this object, so it must go with it.
FakeBrowser::Installed::~Installed() { platform::setBrowserFactory({}); }
