#pragma once
// The recent-file list: four paths in the settings (MRU\1 is the newest) and
// the menu entries built from them.  The frame and every window with its own
// File menu use the same routines on their own menu items.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;

// Puts `newmru` first and shifts the others down; the fourth is dropped.  A
// path already in the list keeps its old place too.
void UpdateMRUs(const QString& newmru);

// The entries the menu shows: MRU\1, MRU\2, ... up to the first that is
// empty, a single blank or "0".
QStringList ReadMRUs();

class RecentFileMenu : public QObject {
  Q_OBJECT
 public:
  // `separator` is the menu's mru(0); the entries are put right after it.
  RecentFileMenu(QMenu* menu, QAction* separator, QObject* parent = nullptr);

  void DeleteMRUs();
  void LoadMRUs();

  // mru(1).. mru(n) as they are now.
  const QList<QAction*>& items() const { return items_; }
  QAction* separator() const { return separator_; }

  // Opens a path in the window its kind calls for (the shared open routine).
  std::function<void(const QString& path)> openDocument;

  // What clicking entry `n` (from 1) does.
  void mru_Click(int n);

 private:
  QPointer<QMenu> menu_;
  QPointer<QAction> separator_;
  QList<QAction*> items_;
};
