#pragma once
// The hyperlink dialog: an anchor to a disk file (its address by the
// link-type settings), a remote address (remembered in the URL history, and
// looked up in surf mode with the browser control), an item of a site
// project, or an anchor of the document; or a new named anchor.  The link
// text goes between the tags.  LO at OK is the tab used (1, 2 or 3).
// Opened on an anchor's opening tag alone, it writes that tag alone.

#include "dialogs/ElementDialog.h"
#include "dialogs/ProjectLinks.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QTabWidget;
namespace platform {
class BrowserControl;
}

class VHyperlink : public ElementDialog {
  Q_OBJECT

 public:
  enum Tab { LocationTab = 1, ProjectTab = 2, AnchorTab = 3 };

  // `target`: the box to write into (the active editBox when null).
  explicit VHyperlink(TessarinApp& app, richtext::RichTextBox* target = nullptr);
  ~VHyperlink() override;
  static void showFor(TessarinApp& app);

  int tab() const;
  void setTab(int tab);
  bool surfing() const { return surfing_; }
  platform::BrowserControl* browser() const { return browser_; }

  void optDisk_Click();
  void optRemote_Click();
  void optExisting_Click();
  void optNew_Click();
  void cmdChoose_Click();
  void cmdChooseProject_Click();
  void cmdSurf_Click();
  void lstHistory_Click(QListWidgetItem* entry);
  void txtProject_Change();
  // Enter in the URL box; true when surf mode took it.
  bool txtURL_Enter();

  QTabWidget* TabStrip1;
  QRadioButton* optDisk;
  QLineEdit* txtFilename;
  QPushButton* cmdChoose;
  QLineEdit* txtTarget;
  QRadioButton* optRemote;
  QLineEdit* txtURL;
  QPushButton* cmdSurf;
  QLineEdit* txtRemoteTarget;
  QLabel* lblHistory;
  QListWidget* lstHistory;
  QWidget* fraBrowser;
  QLineEdit* txtProject;
  QPushButton* cmdChooseProject;
  QListWidget* lstProject;
  QRadioButton* optExisting;
  QLineEdit* txtAnchor;
  QRadioButton* optNew;
  QLineEdit* txtName;
  QLineEdit* txtHyperText;

 protected:
  void beforeLoadEvent() override;
  void afterLoad() override;
  Built build() override;
  void setCells(const QString& written) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<QString> tagText();
  void enableOptions();
  bool startBrowser();

  platform::BrowserControl* browser_ = nullptr;
  bool surfing_ = false;
  ProjectLinkReader project_;
};
