#pragma once
// The document dialog: the document type, title, author and reply address,
// further META tags and head tags, a background picture and the five body
// colours with their preview.  It reads the whole document and on OK writes
// a new head over everything through the first body tag, keeping what it
// does not edit (see DocumentHead).  HI at OK is the head text written.

#include "dialogs/DocumentHead.h"
#include "dialogs/ElementDialog.h"

class ColourPreview;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTabWidget;

class DocDlg : public ElementDialog {
  Q_OBJECT

 public:
  explicit DocDlg(TessarinApp& app, richtext::RichTextBox* target = nullptr);
  static void showFor(TessarinApp& app);

  // The fields as they stand now.
  DocumentHead fields() const;
  void showFields(const DocumentHead& head);

  void lstElement_Click();
  void txtValue_Change();
  void picPreview_Click(int element);
  void chkBackground_Click();
  void cmdAddCustom_Click();
  void cmdRemoveCustom_Click();
  void cmdAddMeta_Click();
  void cmdRemoveMeta_Click();

  QTabWidget* TabStrip1;
  QLineEdit* txtTitle;
  QLineEdit* txtAuthor;
  QLineEdit* txtEmail;
  QComboBox* cboDocType;
  ColourPreview* picPreview;
  QListWidget* lstElement;
  QLineEdit* txtValue;
  QCheckBox* chkBackground;
  QLineEdit* txtBackground;
  QListWidget* lstCustom;
  QPushButton* cmdAddCustom;
  QPushButton* cmdRemoveCustom;
  QListWidget* lstMeta;
  QPushButton* cmdAddMeta;
  QPushButton* cmdRemoveMeta;

  // The element list's entries, in its (sorted) order, as colour indexes.
  static int elementOfRow(int row);
  static int rowOfElement(int element);

 protected:
  void loaded(const QString& tokenFile) override;
  Built build() override;
  QString write(const ElementText& element) override;

 private:
  void updatePreview();

  std::array<QString, DocumentHead::kColours> colours_;
  QString bodyExtra_;
  bool showing_ = false;
};
