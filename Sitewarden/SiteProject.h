#pragma once
// The one site project Sitewarden holds: the project header, the ordered
// folders, and in each folder the ordered items, one per file of the site.
// Positions count from 1.  Folders and items are held by shared pointers so
// that the clipboard and the undo record can follow the very item they mean
// while positions move under them.

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

struct ProjectHeader {
  QString Name = QStringLiteral("Untitled Project");
  QString BaseURL;
  QString IndexFile;
  QString Creator;
  QString Copyright;
  QString Version = QStringLiteral("1.0");
  QString Notes;
};

struct FolderItem {
  QString Description;
  QString Filename;
  QString ItemType;
  QDate Created;
  QDate Modified;
  QString Version;
  QString Comments;
};

using ItemRef = std::shared_ptr<FolderItem>;

class Folder {
 public:
  Folder(QString name, QString path) : FolderName(std::move(name)), FolderPath(std::move(path)) {}

  QString FolderName;
  QString FolderPath;
  std::vector<ItemRef> Items;

  // Appends an item dated today, version "1.0"; the new number of items.
  int AddItem(const QString& lpName, const QString& lpFileName, const QString& lpType);
  int AddItemEx(const QString& lpName, const QString& lpFileName, const QString& lpType, const QDate& dCreated,
                const QDate& dModified, const QString& lpVersion, const QString& lpComments);
  // Appends a copy of `item`'s seven fields; the new item.
  ItemRef AddCopy(const FolderItem& item);
  // 0 when removed; 9 (and nothing changed) for a position outside the items.
  int RemoveItem(int position);

  int NumItems() const { return int(Items.size()); }
  // Item `position` (from 1), or null.
  ItemRef ItemAt(int position) const;
  // The position of this very item, or 0.
  int PositionOf(const FolderItem* item) const;
  // Whether an item other than `except` has this file.
  bool HasFile(const QString& fileName, const FolderItem* except = nullptr) const;
};

using FolderRef = std::shared_ptr<Folder>;

class SiteProject {
 public:
  ProjectHeader Project;
  std::vector<FolderRef> Folders;

  // The reset values, no folders.
  void ResetProject();
  // Appends a folder without items; the new number of folders.
  int AddProjectFolder(const QString& name, const QString& path);
  // Removes folder `position` with its items; false when there is none.
  bool RemoveFolder(int position);

  int NumFolders() const { return int(Folders.size()); }
  FolderRef FolderAt(int position) const;
  int PositionOf(const Folder* folder) const;
  // The first folder whose name equals `name` in upper case; 0 when none.
  int FindFolderByName(const QString& name) const;
  // Whether a folder other than `except` has this path.  The empty path is
  // no key, so it is never taken.
  bool HasPath(const QString& path, const Folder* except = nullptr) const;
  int TotalItems() const;
};

// The text after the last "\" or "/".
QString StripPath(const QString& path);
// The extension after the last ".", empty when a separator follows the dot
// or there is none.
QString GetExtension(const QString& path);
