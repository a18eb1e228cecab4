#pragma once
// Helpers for the project window's tests: a project session on an
// application that makes real code editors, with the scripted Ui, the
// recording starter and printer and fresh folders, and short ways to pick
// nodes and read the tables.

#include <QDir>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

#include "editor/EditorTesting.h"
#include "project/ProjectFile.h"
#include "project/ProjectFileFormat.h"
#include "project/ProjectListView.h"
#include "project/ProjectSession.h"
#include "project/ProjectTreeView.h"
#include "project/projectWindow.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

struct ProjectTest : ::testing::Test {
  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  RecordingPrinter printer;
  EditorApp app;
  ProjectSession session{app};
  QString site = folders.work() + QStringLiteral("/site");

  void SetUp() override { QDir().mkpath(site); }
  void TearDown() override { EXPECT_EQ(ui.pending(), 0) << "boxes expected but not shown"; }

  projectWindow& w() { return session.window(); }
  ProjectTreeView& tree() { return *w().TreeView1; }
  QTreeWidgetItem* node(const QString& key) { return tree().node(key); }
  QTreeWidgetItem* select(const QString& key) {
    QTreeWidgetItem* n = node(key);
    tree().setCurrentItem(n);
    return n;
  }
  QTreeWidgetItem* select(QTreeWidgetItem* n) {
    tree().setCurrentItem(n);
    return n;
  }
  // The file table as "FileName|Path|Type|Version|Data" rows (dates left out).
  QStringList fileRows() {
    QStringList out;
    for (const ProjectFileEntry& e : w().files())
      out << QStringList{e.FileName, e.Path, e.Type, e.Version, e.Data}.join(QLatin1Char('|'));
    return out;
  }
  QStringList folderRows() {
    QStringList out;
    for (const ProjectFolderEntry& e : w().folders()) out << QStringList{e.Path, e.Name, e.Text}.join(QLatin1Char('|'));
    return out;
  }
  // Every node below `parent` as "key:text:image", depth first.
  QStringList nodes(QTreeWidgetItem* parent = nullptr) {
    QStringList out;
    if (!parent) parent = tree().rootNode();
    for (int i = 0; i < parent->childCount(); ++i) {
      QTreeWidgetItem* c = parent->child(i);
      out << QStringLiteral("%1:%2:%3").arg(ProjectTreeView::key(c), c->text(0)).arg(ProjectTreeView::image(c));
      out << nodes(c);
    }
    return out;
  }
  QString path(const QString& name) const { return site + QLatin1Char('/') + name; }
  bool open(const QString& file) {
    ProjectFile project(session);
    project.setProjectFile(file);
    return project.OpenProject();
  }
  bool save(const QString& file) {
    ProjectFile project(session);
    project.setProjectFile(file);
    return project.SaveProject();
  }
};
