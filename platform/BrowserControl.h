#pragma once
// The web browser control: a view that goes to addresses and tells its owner
// what it does.  The hyperlink dialog's surf mode and the web browser window
// use it.  The real form lives in platform/webengine (the one library that
// links the web engine); tests use tests/support/FakeBrowser.  A program
// installs the factory it has; without one there is no browser, and callers
// carry on without it.

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace platform {

class BrowserControl : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~BrowserControl() override = default;

  // The view to put into a window.
  virtual QWidget* widget() = 0;

  // Navigation.  Each returns false when it could not start (an empty or
  // unusable address, no page before or after, no home or search page).
  virtual bool navigate(const QString& url) = 0;
  virtual bool goBack() = 0;
  virtual bool goForward() = 0;
  virtual bool refresh() = 0;
  virtual bool stop() = 0;
  virtual bool goHome() = 0;
  virtual bool goSearch() = 0;

  // The pages goHome and goSearch go to.
  void setHomePage(const QString& url) { home_ = url; }
  QString homePage() const { return home_; }
  void setSearchPage(const QString& url) { search_ = url; }
  QString searchPage() const { return search_; }

  // True while a page is loading.
  virtual bool busy() const = 0;
  // The title and the address of the page shown.
  virtual QString locationName() const = 0;
  virtual QString locationURL() const = 0;

 signals:
  // Before the browser goes to `url` (a link, a form, a script, or a call);
  // setting *cancel keeps it where it is.
  void beforeNavigate(const QString& url, bool* cancel);
  // A page (or a frame of it) has arrived.
  void navigateComplete(const QString& url);
  // A navigation has ended, whether it succeeded or not.
  void downloadComplete();
  void titleChange(const QString& title);
  // A page asks for a new window.  No second window is ever opened: unless
  // *cancel is set, the address is shown in this one.
  void newWindow(const QString& url, bool* cancel);

 private:
  QString home_;
  QString search_;
};

// Makes a browser control whose widget is a child of `parent`; nullptr when
// the program has none.  The caller owns it.
using BrowserFactory = std::function<BrowserControl*(QWidget* parent)>;
void setBrowserFactory(BrowserFactory factory);
BrowserControl* createBrowser(QWidget* parent);

}  // namespace platform
