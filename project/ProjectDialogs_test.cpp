/*
 * Drives the two project dialogs through the window's menu handlers and compares the session
 * header, the file table and the tree afterwards. Each test queues its dialog handler, and the
 * answers to message boxes and file requests, before the click that opens the dialog. The handler
 * runs while the dialog is up, types into fields found by object name, and closes it. Cases of a
 * table use a session of their own, so nothing stored by one reaches the next.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "project/NewProjDialog.h"
#include "project/ProjectProperties.h"
#include "project/ProjectTesting.h"

namespace {

using namespace ProjectFormat;

QString textOf(QWidget& d, const char* name) {
  QWidget* w = ModalDriver::find(d, QLatin1String(name));
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  return QStringLiteral("<none>");
}

TEST_F(ProjectTest, ProjectSettingsShowTheHeaderAndTheFileNames) {
  for (const char* name : {"b.htm", "A.htm", "c.htm"})
    ProjectFile(session).AddFile(name, "Webroot", "TEXT/HTML", "1.0", QStringLiteral("/") + name);
  ui.expectModal("NewProjDialog", [](QWidget& d) {
    // The header was never set, so the fields are blank, and Combo1 shows no choice although its
    // list has three names.
    for (const char* field : {"txtProjectName", "txtCreator", "txtBaseURL", "Combo1"})
      EXPECT_EQ(textOf(d, field), QString()) << field;
    auto* list = ModalDriver::findAs<QComboBox>(d, "Combo1");
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->itemText(i);
    // Added as b, A, c, the names are listed in sorted order.
    EXPECT_EQ(names, (QStringList{"A.htm", "b.htm", "c.htm"}));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Project Settings"));
    ModalDriver::click(d, "cmdCancel");
  });
  w().view_propys_Click();
}

// OK of Project Settings: what is asked, and what is stored.
TEST_F(ProjectTest, ProjectSettingsOk) {
  const QString warning = QStringLiteral("Warning:  You have not specified a base URL.");
  const struct {
    const char* name;
    const char* baseUrl;
    int answer;  // to the base URL question; 0 when none comes
    bool stored;
  } cases[] = {
      {"Site", "http://site.test", 0, true},
      {"Site", "", platform::vbNo, true},
      {"Site", "", platform::vbYes, false},
      {"", "", platform::vbNo, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "/" + c.baseUrl);
    ProjectSession s(app);
    // Old values in the header make a refused OK visible: they must still be there afterwards.
    s.header = {QStringLiteral("Old"), QStringLiteral("Old creator"), QStringLiteral("http://old.test"),
                QStringLiteral("old.htm"), 0, 0};
    bool stillOpen = false;
    ui.expectModal("NewProjDialog", [&](QWidget& d) {
      ModalDriver::setText(d, "txtProjectName", QLatin1String(c.name));
      ModalDriver::setText(d, "txtCreator", "Ann");
      ModalDriver::setText(d, "txtBaseURL", QLatin1String(c.baseUrl));
      ModalDriver::setText(d, "Combo1", "start.htm");  // not one of the files
      ModalDriver::click(d, "cmdOK");
      // Read right after the click, because a dialog that refused OK stays up and has to be
      // cancelled before the menu handler can return. With an empty address, Yes goes back to the
      // dialog and stores nothing, while No stores the empty address.
      stillOpen = d.isVisible();
      if (stillOpen) ModalDriver::click(d, "cmdCancel");
    });
    // Queued just for cases with an answer.
    if (c.answer) ui.expectMsgBox(warning, c.answer);
    projectWindow& win = s.window();
    win.view_propys_Click();
    // Nothing may be left in the queue, which proves that the expected question was asked.
    EXPECT_EQ(ui.pending(), 0);
    EXPECT_EQ(stillOpen, !c.stored);
    if (c.stored) {
      EXPECT_EQ(s.header.ProjectName, QLatin1String(c.name));
      EXPECT_EQ(s.header.ProjectCreator, QStringLiteral("Ann"));
      EXPECT_EQ(s.header.BaseURL, QLatin1String(c.baseUrl));
      EXPECT_EQ(s.header.IndexFile, QStringLiteral("start.htm"));
      EXPECT_EQ(win.TreeView1->rootNode()->text(0), QLatin1String(c.name));
    } else {
      EXPECT_EQ(s.header.ProjectName, QStringLiteral("Old"));
      // The header was assigned directly, which does not touch the tree, so the root still has its
      // starting text and not "Old".
      EXPECT_EQ(win.TreeView1->rootNode()->text(0), QStringLiteral("Untitled Project"));
    }
  }
}

TEST_F(ProjectTest, PropertiesShowTheRowOfTheSelectedFile) {
  // The last value, Data, is also the key of the new node, which is how the next line can select
  // it.
  w().addFile({"page.htm", "Webroot", "TEXT/HTML", "12-21-1997", "12-22-1997", "1.0", "NOTSET1"}, kPageImage);
  select("NOTSET1");
  ui.expectModal("ProjectProperties", [](QWidget& d) {
    EXPECT_EQ(textOf(d, "txtFilename"), QStringLiteral("page.htm"));
    // The raw "NOTSET1" is not shown; the box has a readable text in its place.
    EXPECT_EQ(textOf(d, "txtTarget"), QStringLiteral("(Target Not Set)"));
    EXPECT_EQ(textOf(d, "txtVersion"), QStringLiteral("1.0"));
    EXPECT_EQ(textOf(d, "comType"), QStringLiteral("TEXT/HTML"));
    EXPECT_EQ(textOf(d, "lblCreated"), QStringLiteral("12-21-1997"));
    // The label shows the date that OK would store, not the row's 12-22-1997. The check after
    // Cancel makes sure that the row kept its own date.
    EXPECT_EQ(textOf(d, "lblModified"), todayText());
    EXPECT_EQ(ModalDriver::findAs<QComboBox>(d, "comType")->count(), 5);
    ModalDriver::click(d, "cmdCancel");
  });
  w().view_properties_Click();
  EXPECT_EQ(w().files()[0].Modified, QStringLiteral("12-22-1997"));
}

// OK of Properties: the questions, the refusal of a used target, what is stored.
TEST_F(ProjectTest, PropertiesOk) {
  const QString existing = path("there.htm");
  ASSERT_TRUE(writeBytes(existing, "x"));
  const QString missing = path("not-yet.htm");
  // No file is created at this path either. The case still expects the refusal alone, so the check
  // for a used target has to come before the one for a missing file.
  const QString used = path("used.htm");
  const QString notSet = QStringLiteral("You have not specified a target for this document.");
  const QString notFound =
      QStringLiteral("The target you specified does not exist.  Do you want to target it anyways?");
  const QString refused = QStringLiteral("This target is already used by another file of this project.");
  const struct {
    const char* name;
    QString target;  // typed into the box; null leaves "(Target Not Set)"
    QString question;
    int answer;
    bool stored;
    QString data;  // the row's Data after it
  } cases[] = {
      {"untargeted, target it now", {}, notSet, platform::vbYes, false, "NOTSET1"},
      {"untargeted, leave it", {}, notSet, platform::vbNo, true, "NOTSET1"},
      {"a target that exists", existing, {}, 0, true, existing},
      {"a missing target, take it", missing, notFound, platform::vbYes, true, missing},
      {"a missing target, back", missing, notFound, platform::vbNo, false, "NOTSET1"},
      {"a target of another file", used, refused, platform::vbOK, false, "NOTSET1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectSession s(app);
    projectWindow& win = s.window();
    win.addFile({"page.htm", "Webroot", "TEXT/HTML", "12-21-1997", "12-22-1997", "1.0", "NOTSET1"}, kPageImage);
    win.addFile({"other.htm", "Webroot", "TEXT/HTML", "", "", "1.0", used}, kPageImage);
    // Held as a pointer, because the row is looked up through its node after Data may have
    // changed.
    QTreeWidgetItem* page = win.TreeView1->node("NOTSET1");
    win.TreeView1->setCurrentItem(page);
    bool stillOpen = false;
    ui.expectModal("ProjectProperties", [&](QWidget& d) {
      ModalDriver::setText(d, "txtFilename", "renamed.htm");
      ModalDriver::setText(d, "txtVersion", "1.1");
      ModalDriver::setText(d, "comType", "IMAGE/GIF");
      // A null target means the box is left alone, so OK sees the untouched "(Target Not Set)"
      // text.
      if (!c.target.isNull()) ModalDriver::setText(d, "txtTarget", c.target);
      ModalDriver::click(d, "cmdOK");
      // A question answered with "back", or a refusal, keeps the dialog open. For the missing
      // target, Yes stores the path and closes, while No leaves the row at NOTSET1.
      stillOpen = d.isVisible();
      if (stillOpen) ModalDriver::click(d, "cmdCancel");
    });
    // Must be queued before the click below, which runs the whole dialog.
    if (!c.question.isEmpty()) ui.expectMsgBox(c.question, c.answer);
    win.view_properties_Click();
    EXPECT_EQ(ui.pending(), 0);
    EXPECT_EQ(stillOpen, !c.stored);
    const ProjectFileEntry row = win.fileEntry(win.fileRow(page));
    EXPECT_EQ(row.Data, c.data);
    if (c.stored) {
      EXPECT_EQ(row.FileName, QStringLiteral("renamed.htm"));
      EXPECT_EQ(page->text(0), QStringLiteral("renamed.htm"));
      EXPECT_EQ(row.Version, QStringLiteral("1.1"));
      EXPECT_EQ(row.Type, QStringLiteral("IMAGE/GIF"));
      // OK moves Modified to today but leaves the creation date alone.
      EXPECT_EQ(row.Created, QStringLiteral("12-21-1997"));
      EXPECT_EQ(row.Modified, todayText());
    } else {
      // The new name was typed before OK was refused, so this shows that no field is stored on its
      // own.
      EXPECT_EQ(row.FileName, QStringLiteral("page.htm"));
      EXPECT_EQ(row.Modified, QStringLiteral("12-22-1997"));
    }
    // The node keeps its key and picture until the project is read again.
    EXPECT_EQ(ProjectTreeView::key(page), QStringLiteral("NOTSET1"));
    EXPECT_EQ(ProjectTreeView::image(page), kPageImage);
  }
}

TEST_F(ProjectTest, TheTargetButtonTakesAChosenFileAndCancelKeepsTheBox) {
  w().addFile({"page.htm", "Webroot", "TEXT/HTML", "", "", "1.0", "/site/page.htm"}, kPageImage);
  select("/site/page.htm");
  const QString chosen = path("chosen.htm");
  ui.expectModal("ProjectProperties", [&](QWidget& d) {
    // The first file request is cancelled and the second gives a path, in the order queued below.
    // A cancelled request must leave the box as it was.
    ModalDriver::click(d, "cmdChooseSysfile");
    EXPECT_EQ(textOf(d, "txtTarget"), QStringLiteral("/site/page.htm"));
    ModalDriver::click(d, "cmdChooseSysfile");
    EXPECT_EQ(textOf(d, "txtTarget"), chosen);
    ModalDriver::click(d, "cmdCancel");
  });
  // Queued after the handler is written but before it runs, which happens in the click on the next
  // line.
  ui.expectOpen(std::nullopt).expectOpen(chosen);
  w().view_properties_Click();
  // The chosen path was in the box when the dialog was cancelled, so it must not reach the row.
  EXPECT_EQ(w().files()[0].Data, QStringLiteral("/site/page.htm"));
  EXPECT_TRUE(ui.fileRequests().at(0).filter.startsWith(QLatin1String("Web Pages|*.htm;*.html|Images|")));
}

}  // namespace
