#pragma once
// The test form of the browser control.  It "loads" any address at once:
// asks beforeNavigate, and unless refused, moves there, records it, and
// reports navigateComplete, titleChange and downloadComplete.  A test makes a
// page ask for a new window with requestNewWindow.  While an Installed lives,
// the program's browser factory makes FakeBrowsers and remembers the last.

#include <QLabel>
#include <QPointer>
#include <QStringList>

#include "platform/BrowserControl.h"

class FakeBrowser : public platform::BrowserControl {
  Q_OBJECT

 public:
  explicit FakeBrowser(QWidget* parent = nullptr);
  ~FakeBrowser() override;

  QWidget* widget() override { return view_; }
  bool navigate(const QString& url) override;
  bool goBack() override;
  bool goForward() override;
  bool refresh() override;
  bool stop() override;
  bool goHome() override { return !homePage().isEmpty() && navigate(homePage()); }
  bool goSearch() override { return !searchPage().isEmpty() && navigate(searchPage()); }
  bool busy() const override { return busyNow; }
  QString locationName() const override { return title_; }
  QString locationURL() const override { return location_; }

  // A page's window.open: true when the owner refused it.
  bool requestNewWindow(const QString& url);

  // Every address asked for (navigate, home, search, back, forward), in order.
  QStringList requested;
  // Addresses beforeNavigate refused.
  QStringList refused;
  int stops = 0;
  int refreshes = 0;
  // What busy() answers: a test sets it to stand for a page still loading.
  bool busyNow = false;

  // Installs the factory for its lifetime.
  class Installed {
   public:
    Installed();
    ~Installed();
    FakeBrowser* last() const { return last_; }
    int made() const { return made_; }

   private:
    QPointer<FakeBrowser> last_;
    int made_ = 0;
  };

 private:
  bool go(const QString& url, bool record);

  QPointer<QLabel> view_;
  QStringList history_;
  int current_ = -1;
  QString location_;
  QString title_;
};
