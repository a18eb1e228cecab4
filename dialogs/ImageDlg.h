#pragma once
// The image dialog: an IMG element from a local picture (its address by the
// link-type settings, with its real size), a remote address, or a clip-art
// picture copied next to the document.  It always builds a new element.
// LO at OK is the tab used (1 local, 2 remote, 3 gallery).

#include "dialogs/ElementDialog.h"

class AlignmentPreview;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

class ImageDlg : public ElementDialog {
  Q_OBJECT

 public:
  enum Tab { LocalTab = 1, RemoteTab = 2, GalleryTab = 3 };

  explicit ImageDlg(TessarinApp& app, richtext::RichTextBox* target = nullptr);
  static void showFor(TessarinApp& app);
  // The clip-art commands: the dialog on its gallery tab.
  static void showClipart(TessarinApp& app);

  // 1, 2 or 3.
  int tab() const;
  void setTab(int tab);
  void cmdBrowse_Click();
  void cboAlign_Change();
  void cboRemoteAlign_Change();
  void TreeView1_NodeClick(QTreeWidgetItem* node);
  // The tree node with this key, or null.
  QTreeWidgetItem* node(const QString& key) const;
  static QString nodeKey(const QTreeWidgetItem* node);

  QTabWidget* TabStrip1;
  QLineEdit* txtFilename;
  QPushButton* cmdBrowse;
  QLineEdit* txtAlt;
  QComboBox* cboAlign;
  QCheckBox* chkIsMap;
  AlignmentPreview* picLocal;
  QLineEdit* txtURL;
  QLineEdit* txtRemoteAlt;
  QComboBox* cboRemoteAlign;
  QCheckBox* chkRemoteIsMap;
  AlignmentPreview* picRemote;
  QTreeWidget* TreeView1;
  QLabel* picGallery;

 protected:
  void afterLoad() override;
  Built build() override;
  void setCells(const QString& written) override;

 private:
  Built buildLocal();
  Built buildRemote();
  Built buildGallery();
  void fillTree();
  int startTab_ = LocalTab;
};
