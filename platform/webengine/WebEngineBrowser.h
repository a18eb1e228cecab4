#pragma once
// The browser control over the web engine.  Each control has a profile of its
// own that keeps nothing on disk (no cookies, cache or history survive it),
// no channel between pages and the program, no plug-ins, and refuses every
// download.  No second window is ever opened.

#include <QPointer>

#include "platform/BrowserControl.h"

class QWebEngineProfile;
class QWebEngineView;

namespace platform {

class WebEngineBrowser : public BrowserControl {
  Q_OBJECT

 public:
  explicit WebEngineBrowser(QWidget* parent = nullptr);
  ~WebEngineBrowser() override;

  QWidget* widget() override;
  bool navigate(const QString& url) override;
  bool goBack() override;
  bool goForward() override;
  bool refresh() override;
  bool stop() override;
  bool goHome() override;
  bool goSearch() override;
  bool busy() const override { return busy_; }
  QString locationName() const override;
  QString locationURL() const override;

  // Downloads the pages asked for and refused, for the tests.
  int refusedDownloads() const { return refusedDownloads_; }

  // Installs this control as the program's browser.
  static void install();

 private:
  class Page;
  friend class Page;

  QWebEngineProfile* profile_;
  Page* page_;
  // The view belongs to the parent widget, which may go first.
  QPointer<QWebEngineView> view_;
  bool busy_ = false;
  int refusedDownloads_ = 0;
};

}  // namespace platform
