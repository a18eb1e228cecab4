#pragma once
// The drive (places) list and folder list of the wizards' folder slides, as
// one widget.  Choosing a place moves the folder list there unless it cannot
// be read; opening a row of the folder list (double click, Enter) moves it to
// that folder.  Every move tells `changed`.

#include <QWidget>

#include "platform/FolderList.h"

class QComboBox;
class QListWidget;

class SiteWizardFolders : public QWidget {
  Q_OBJECT
 public:
  SiteWizardFolders(const QString& driveName, const QString& dirName, const QString& start,
                    QWidget* parent = nullptr);

  QString path() const { return folders_.path(); }
  // False, and nothing changed, for a folder that cannot be read.
  bool setPath(const QString& path);
  // The place at `index` of the drive list.
  void Drive_Change(int index);
  // The folder list's row `row` opened.
  void Dir_Change(int row);
  // New Directory / New Folder: asks for a name and makes that folder under
  // the current one; every failure is silent.
  void newFolder();

  QComboBox* drive() const { return drive_; }
  QListWidget* dir() const { return dir_; }

 signals:
  void changed(const QString& path);

 private:
  void fill();

  platform::FolderList folders_;
  QComboBox* drive_ = nullptr;
  QListWidget* dir_ = nullptr;
};
