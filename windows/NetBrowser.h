#pragma once
// The web browser window: pages shown inside the program through the
// platform's browser control, an address box whose list is this window's
// history (most recent first, each address once), and six toolbar buttons.
// There is one at a time; it has no menu of its own, raises no script events
// and keeps no settings.

#include <QString>
#include <QWidget>
#include <optional>

#include "frame/shared/DocumentWindow.h"

class QComboBox;
class QLabel;
class QTimer;
class QToolBar;
class TessarinApp;
namespace platform {
class BrowserControl;
}

class NetBrowser : public QWidget, public DocumentWindow {
  Q_OBJECT

 public:
  // `home` and `search` are the pages Home and Search go to.
  NetBrowser(const QString& home, const QString& search, QWidget* parent = nullptr);
  ~NetBrowser() override;

  // Brings the open browser window forward, or makes and shows one.
  static NetBrowser* showBrowser(TessarinApp& app, const QString& home, const QString& search);

  // --- DocumentWindow -------------------------------------------------------
  QWidget* widget() override { return this; }
  QString Caption() const override { return caption_; }
  void setCaption(const QString& caption) override;
  std::optional<QString> WindowType() const override { return QStringLiteral("nb"); }

  // --- Controls -------------------------------------------------------------
  QToolBar* tbToolBar;
  QWidget* picAddress;
  QLabel* lblAddress;
  QComboBox* cboAddress;
  QTimer* timTimer;
  // The browser control; null when the program has none.
  platform::BrowserControl* brwWebBrowser() const { return browser_; }
  // True only while the window rewrites the address list.
  bool boolNoNavigate = false;

  // --- Events ---------------------------------------------------------------
  void Form_Load();
  void Form_Resize();
  void cboAddress_Click();
  void tbToolBar_ButtonClick(const QString& key);
  void timTimer_Timer();
  void brwWebBrowser_NavigateComplete();
  void brwWebBrowser_DownloadComplete();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString locationName() const;

  QString caption_ = QStringLiteral("Web Browser (Loading...)");
  platform::BrowserControl* browser_ = nullptr;
  QWidget* view_ = nullptr;
};
