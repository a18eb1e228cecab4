#pragma once
// The property page for a bar's layout: Tall, ButtonHeight and ButtonWidth of
// the first selected bar.  The page marks itself changed when the user edits
// it and writes the three properties back, each on its own, on Apply.

#include <QDialog>
#include <QList>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestova {

class Toolbar3d;

class General : public QDialog {
  Q_OBJECT
 public:
  explicit General(QWidget* parent = nullptr);

  QCheckBox* chkTall;
  QLabel* lblButtonHeight;
  QLineEdit* txtButtonHeight;
  QLabel* lblButtonWidth;
  QLineEdit* txtButtonWidth;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdApply;

  // The bars being edited; only the first is read and written.
  void setSelectedControls(const QList<Toolbar3d*>& controls);
  bool Changed() const { return changed_; }

  void PropertyPage_SelectionChanged();
  void PropertyPage_ApplyChanges();
  void txtButtonHeight_Change();
  void txtButtonWidth_Change();
  void chkTall_Click();

 private:
  void setChanged(bool changed);

  QList<QPointer<Toolbar3d>> selected_;
  bool changed_ = false;
  bool filling_ = false;
};

}  // namespace kestova
