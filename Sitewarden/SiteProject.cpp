/*
 * Keeps the project in memory as ordered lists of folders and items behind shared pointers.
 * Positions count from 1, and 0 means not found. A removal moves the later entries down, so a
 * position holds only until then, while a reference keeps pointing at the same object.
 */
#include "Sitewarden/SiteProject.h"

#include "platform/Paths.h"

int Folder::AddItem(const QString& lpName, const QString& lpFileName, const QString& lpType) {
  const QDate today = QDate::currentDate();
  return AddItemEx(lpName, lpFileName, lpType, today, today, QStringLiteral("1.0"), QString());
}

// Returns the new count, which is also the new item's position. A file already in the folder is
// not refused here; HasFile() answers that.
int Folder::AddItemEx(const QString& lpName, const QString& lpFileName, const QString& lpType,
                      const QDate& dCreated, const QDate& dModified, const QString& lpVersion,
                      const QString& lpComments) {
  Items.push_back(std::make_shared<FolderItem>(
      FolderItem{lpName, lpFileName, lpType, dCreated, dModified, lpVersion, lpComments}));
  return NumItems();
}

// The copy is an object of its own, so later changes to one do not reach the other.
ItemRef Folder::AddCopy(const FolderItem& item) {
  Items.push_back(std::make_shared<FolderItem>(item));
  return Items.back();
}

// Returns 0 when the item is removed and 9 when the position is out of range.
int Folder::RemoveItem(int position) {
  if (position < 1 || position > NumItems()) return 9;
  Items.erase(Items.begin() + (position - 1));
  return 0;
}

ItemRef Folder::ItemAt(int position) const {
  if (position < 1 || position > NumItems()) return nullptr;
  return Items[size_t(position - 1)];
}

// Compares objects, not contents, so two items with the same fields have different positions.
int Folder::PositionOf(const FolderItem* item) const {
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i].get() == item) return int(i) + 1;
  return 0;
}

// Compares in exact case. Passing the item being edited as except keeps it from clashing with
// itself.
bool Folder::HasFile(const QString& fileName, const FolderItem* except) const {
  for (const ItemRef& item : Items)
    if (item.get() != except && item->Filename == fileName) return true;
  return false;
}

// References held elsewhere keep their folders alive after this.
void SiteProject::ResetProject() {
  while (!Folders.empty()) Folders.pop_back();
  Project = ProjectHeader{};
}

int SiteProject::AddProjectFolder(const QString& name, const QString& path) {
  Folders.push_back(std::make_shared<Folder>(name, path));
  return NumFolders();
}

bool SiteProject::RemoveFolder(int position) {
  if (position < 1 || position > NumFolders()) return false;
  Folders.erase(Folders.begin() + (position - 1));
  return true;
}

FolderRef SiteProject::FolderAt(int position) const {
  if (position < 1 || position > NumFolders()) return nullptr;
  return Folders[size_t(position - 1)];
}

int SiteProject::PositionOf(const Folder* folder) const {
  for (size_t i = 0; i < Folders.size(); ++i)
    if (Folders[i].get() == folder) return int(i) + 1;
  return 0;
}

// Ignores case and takes the first match: with Images and IMAGES, both names give 1.
int SiteProject::FindFolderByName(const QString& name) const {
  const QString wanted = name.toUpper();
  for (size_t i = 0; i < Folders.size(); ++i)
    if (Folders[i]->FolderName.toUpper() == wanted) return int(i) + 1;
  return 0;
}

bool SiteProject::HasPath(const QString& path, const Folder* except) const {
  if (path.isEmpty()) return false;
  for (const FolderRef& folder : Folders)
    if (folder.get() != except && folder->FolderPath == path) return true;
  return false;
}

int SiteProject::TotalItems() const {
  int total = 0;
  for (const FolderRef& folder : Folders) total += folder->NumItems();
  return total;
}

QString StripPath(const QString& path) { return platform::fileNamePart(path); }

QString GetExtension(const QString& path) {
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) return {};
  // A dot in a folder's name does not count: in /s/a.b/readme the dot is at 4 and the last
  // separator at 6, so there is no extension.
  if (platform::lastSeparator(path) > dot) return {};
  return path.mid(dot + 1);
}
