// The wizards and galleries as the program plugs them in: the editor's menu
// items and keys, one modeless document and insert wizard, the beginner's
// document wizard at every editor load, and the user button's Script Wizard.
#include "app/WizardSeams.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>

#include "app/EditorSeams.h"
#include "dialogs/DocumentWizard.h"
#include "dialogs/InsertWizard.h"
#include "dialogs/ScriptWizard.h"
#include "editor/EditorMenus.h"
#include "editor/editDlg.h"
#include "frame/Application.h"
#include "frame/shared/Settings.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

QList<QDialog*> windowsNamed(Application& app, const char* name) {
  return app.frameWindow()->findChildren<QDialog*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// The real application with the editor's seams and one code editor.
struct Program {
  Program() {
    ConnectEditor(app);
    w = dynamic_cast<editDlg*>(app.NewCodeDocument());
  }
  FreshFolders folders;
  ScriptedUi ui;
  Application app;
  editDlg* w = nullptr;
};

TEST(WizardSeams, TheEditorsWizardItemsAndKeysAreEnabled) {
  Program p;
  editDlg* w = p.w;
  ASSERT_NE(w, nullptr);
  const struct {
    const char* item;
    const char* key;
  } items[] = {{"document_wizard", ""},        {"table_wizard", "Shift+F3"}, {"list_wizard", ""},
               {"frame_wizard", "Shift+F4"},   {"form_wizard", "Shift+F2"},  {"insert_wizard", "F3"},
               {"gallery_style", "Ctrl+F8"},   {"gallery_object", "Ctrl+F9"}};
  for (const auto& i : items) {
    QAction* action = w->menus().item(QLatin1String(i.item));
    ASSERT_NE(action, nullptr) << i.item;
    EXPECT_TRUE(action->isEnabled()) << i.item;
    EXPECT_EQ(action->shortcut().toString(), QLatin1String(i.key)) << i.item;
  }

  // A modal one opens from its item.
  p.ui.expectModal(QStringLiteral("TableWizard"), [](QWidget& d) { static_cast<QDialog&>(d).reject(); });
  w->menus().item(QStringLiteral("table_wizard"))->trigger();
  EXPECT_EQ(p.ui.pending(), 0);
}

TEST(WizardSeams, TheModelessWizardsAreOneEachAboveTheFrame) {
  Program p;
  Application& app = p.app;
  editDlg* w = p.w;
  ASSERT_NE(w, nullptr);
  for (const char* item : {"document_wizard", "insert_wizard"}) {
    // The shipped tag database opens without a box.
    w->menus().item(QLatin1String(item))->trigger();
    w->menus().item(QLatin1String(item))->trigger();
  }
  for (const char* name : {"DocumentWizard", "InsertWizard"}) {
    const QList<QDialog*> shown = windowsNamed(app, name);
    ASSERT_EQ(shown.size(), 1) << name;
    EXPECT_TRUE(shown[0]->isVisible()) << name;
    EXPECT_TRUE(shown[0]->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << name;
    EXPECT_EQ(shown[0]->windowFlags() & Qt::WindowType_Mask, Qt::Tool) << name;
    // Closing destroys it; the next showing makes a new one.
    shown[0]->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(windowsNamed(app, "DocumentWizard").isEmpty());
  w->menus().item(QStringLiteral("document_wizard"))->trigger();
  EXPECT_EQ(windowsNamed(app, "DocumentWizard").size(), 1);
}

TEST(WizardSeams, BeginnerModeShowsTheDocumentWizardAtEveryEditorLoad) {
  FreshFolders folders;
  ScriptedUi ui;
  WriteSetting(QString(), QStringLiteral("General"), QStringLiteral("BeginnerMode"), QStringLiteral("1"));
  Application app;
  ConnectEditor(app);
  ASSERT_NE(app.NewCodeDocument(), nullptr);
  const QList<QDialog*> shown = windowsNamed(app, "DocumentWizard");
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0]->isVisible());
  // A second editor brings the same one forward.
  ASSERT_NE(app.NewCodeDocument(), nullptr);
  EXPECT_EQ(windowsNamed(app, "DocumentWizard"), shown);
}

TEST(WizardSeams, TheUserButtonsScriptWizardGivesItsScript) {
  Program p;
  ASSERT_TRUE(p.app.runScriptWizard);
  p.ui.expectModal(QStringLiteral("ScriptWizard"), [](QWidget& d) {
    auto& wizard = static_cast<ScriptWizard&>(d);
    wizard.optDo_Click(2);
    wizard.cmdOK_Click();
  });
  EXPECT_EQ(p.app.runScriptWizard(nullptr), std::optional<QString>(QStringLiteral("selsort\r\nwindow.hide")));
}

}  // namespace
