/*
 * Drives a Qt WebEngine view, page and profile behind the BrowserControl interface. Commands go to
 * the view and report only whether they were passed on, while results come back from the page as
 * signals. Navigations and new windows are announced with a cancel flag that a listener may set,
 * and downloads are refused. The view belongs to the caller's widget and can be destroyed before
 * this control, so commands test view_ first.
 */
#include "platform/webengine/WebEngineBrowser.h"

#include <QUrl>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace platform {

// Asks the control before every navigation and opens no windows of its own.
class WebEngineBrowser::Page : public QWebEnginePage {
 public:
  Page(QWebEngineProfile* profile, WebEngineBrowser& owner) : QWebEnginePage(profile, &owner), owner_(owner) {
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
      const QUrl url = request.requestedUrl();
      bool cancel = false;
      // The flag is a local variable, so a listener has to set it during the emit; a queued slot
      // would run too late.
      emit owner_.newWindow(url.toString(), &cancel);
      // The request stays unhandled, so createWindow below refuses it; the
      // address goes to this view instead unless the owner said no.
      if (!cancel && url.isValid()) owner_.navigate(url.toString());
    });
  }

 protected:
  // With no listener the flag stays false and the navigation goes ahead. The main-frame argument
  // is ignored, so listeners cannot tell a subframe's request from the page's own.
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    bool cancel = false;
    emit owner_.beforeNavigate(url.toString(), &cancel);
    return !cancel;
  }
  QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

 private:
  WebEngineBrowser& owner_;
};

WebEngineBrowser::WebEngineBrowser(QWidget* parent)
    : BrowserControl(nullptr),
      // A profile without a storage name is off the record.
      profile_(new QWebEngineProfile(this)),
      page_(nullptr),
      view_(new QWebEngineView(parent)) {
  QWebEngineSettings* settings = profile_->settings();
  settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);  // asked through newWindow
  // With the viewer off, a PDF becomes a download, which the handler below cancels.
  settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
  profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
  connect(profile_, &QWebEngineProfile::downloadRequested, this, [this](QWebEngineDownloadRequest* download) {
    ++refusedDownloads_;
    download->cancel();
  });

  page_ = new Page(profile_, *this);
  Page* page = page_;
  view_->setPage(page);
  connect(page, &QWebEnginePage::loadStarted, this, [this] { busy_ = true; });
  // The busy flag is cleared before the signals, so a listener already sees the control as idle. A
  // failed load still emits downloadComplete, but not navigateComplete.
  connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
    busy_ = false;
    if (ok) emit navigateComplete(locationURL());
    emit downloadComplete();
  });
  connect(page, &QWebEnginePage::titleChanged, this, [this](const QString& title) { emit titleChange(title); });
}

// Page and profile are also children of this object, and leaving them to the base class would not
// ensure this order. If the parent widget has already destroyed the view, the first delete does
// nothing.
WebEngineBrowser::~WebEngineBrowser() {
  // The view lets go of the page, and the page must go before its profile.
  delete view_.data();
  delete page_;
  delete profile_;
}

QWidget* WebEngineBrowser::widget() { return view_; }

bool WebEngineBrowser::navigate(const QString& url) {
  if (!view_) return false;
  // Accepts what a user would type, such as a host name without a scheme. Returning true means
  // that loading was requested, not that it succeeded.
  const QUrl target = QUrl::fromUserInput(url.trimmed());
  if (url.trimmed().isEmpty() || !target.isValid()) return false;
  view_->load(target);
  return true;
}

bool WebEngineBrowser::goBack() {
  if (!view_ || !view_->history()->canGoBack()) return false;
  view_->history()->back();
  return true;
}

bool WebEngineBrowser::goForward() {
  if (!view_ || !view_->history()->canGoForward()) return false;
  view_->history()->forward();
  return true;
}

bool WebEngineBrowser::refresh() {
  // Before anything has been loaded the address is empty, and there is nothing to reload.
  if (!view_ || view_->url().isEmpty()) return false;
  view_->reload();
  return true;
}

bool WebEngineBrowser::stop() {
  if (!view_) return false;
  view_->stop();
  return true;
}

bool WebEngineBrowser::goHome() { return !homePage().isEmpty() && navigate(homePage()); }
bool WebEngineBrowser::goSearch() { return !searchPage().isEmpty() && navigate(searchPage()); }

QString WebEngineBrowser::locationName() const { return view_ ? view_->title() : QString(); }
QString WebEngineBrowser::locationURL() const { return view_ ? view_->url().toString() : QString(); }

void WebEngineBrowser::install() {
  // Only the recipe is stored here; each call of it builds a control with its own profile, so
  // cookies are not shared between controls.
  setBrowserFactory([](QWidget* parent) -> BrowserControl* { return new WebEngineBrowser(parent); });
}

}  // namespace platform
