#pragma once
// The update installer's wizard, "System Updater": four pages (the package,
// its categories, the backup folder, Finish) in front of the installation.

#include <QWidget>
#include <optional>

#include "utilities/Renewick/Package.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;

class frmRenw : public QWidget {
  Q_OBJECT
 public:
  explicit frmRenw(QWidget* parent = nullptr);

  // The command line: empty, or a package's path taken whole.
  void Form_Load(const QString& commandLine);
  void UpdateSlides();
  void Doit();

  void cmdFile_Click();
  void chkAutoBack_Click();
  void cmdNext_Click();
  void cmdBack_Click();
  void cmdCancel_Click();
  void cmdDetails_Click();
  void cmdFinish_Click();
  void Image1_Click();

  int currentPage() const { return page_; }
  bool installing() const { return installing_; }
  // The ticks of the category list, category 1 first.
  QList<bool> ticks() const;

  QLabel* Image1 = nullptr;
  QStackedWidget* picSlide = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* txtFilename = nullptr;
  QPushButton* cmdFile = nullptr;
  QLabel* lblCat = nullptr;
  QListWidget* lstUpdate = nullptr;
  QLabel* lblDetail = nullptr;
  QPushButton* cmdDetails = nullptr;
  QLabel* Label7 = nullptr;
  QCheckBox* chkAutoBack = nullptr;
  QLineEdit* txtBackup = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QPushButton* cmdFinish = nullptr;
  QLabel* lblProg = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdBack = nullptr;
  QPushButton* cmdNext = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildPages();
  void showCategories();
  void refuseCategories(const QString& why);
  void enableButtons(bool on);

  int page_ = 0;
  bool installing_ = false;
  // The package as page 1 last read it.
  std::optional<Package> package_;
};
