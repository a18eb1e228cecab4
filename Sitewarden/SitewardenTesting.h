#pragma once
// What Sitewarden's tests share: a main window on fresh folders with the
// scripted Ui, dates in the US short form, and a project put in place.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>

#include "Sitewarden/FolderTree.h"
#include "Sitewarden/ItemList.h"
#include "Sitewarden/frmMain.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

struct UsDates {
  QLocale before;
  UsDates() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  ~UsDates() { QLocale::setDefault(before); }
};

struct SiteWindow {
  FreshFolders folders;
  UsDates dates;
  ScriptedUi ui;
  std::unique_ptr<frmMain> w = std::make_unique<frmMain>();

  // Folders given as "Name|path|item,item" where each item is "title=file".
  void use(const QStringList& folders) {
    SiteProject p;
    for (const QString& spec : folders) {
      const QStringList parts = spec.split(QLatin1Char('|'));
      Folder& f = *p.FolderAt(p.AddProjectFolder(parts.value(0), parts.value(1)));
      for (const QString& item : parts.value(2).split(QLatin1Char(','), Qt::SkipEmptyParts))
        f.AddItem(item.section(QLatin1Char('='), 0, 0), item.section(QLatin1Char('='), 1), QStringLiteral("text/html"));
    }
    w->project() = p;
    w->rebuildTree();
  }
  // Selects folder `folder` (0 the project) and then row `row` (0 none).
  void select(int folder, int row = 0) {
    w->selectFolder(folder);
    if (row > 0) w->ListView1->setSelectedRow(row);
  }
  QStringList titles(int folder) const {
    QStringList out;
    if (const FolderRef f = w->project().FolderAt(folder))
      for (const ItemRef& item : f->Items) out << item->Description;
    return out;
  }
  QStringList rows() const {
    QStringList out;
    for (int r = 1; r <= w->ListView1->rowCount(); ++r) out << w->ListView1->label(r);
    return out;
  }
};
