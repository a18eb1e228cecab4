/*
 * Follows the code editor's Macros item from its trigger to the dialog it opens, with the editor
 * and scripting seams both connected.
 */
#include "app/ScriptingSeams.h"

#include <QAction>
#include <gtest/gtest.h>

#include "app/EditorSeams.h"
#include "editor/EditorMenus.h"
#include "editor/editDlg.h"
#include "frame/Application.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScriptedUi.h"

namespace {

TEST(ScriptingSeams, MacrosFromTheCodeEditorShowTheMacrosDialog) {
  FreshFolders folders;
  ScriptedUi ui;
  Application app;
  ConnectEditor(app);
  ConnectScripting(app);
  auto* w = dynamic_cast<editDlg*>(app.NewCodeDocument());
  ASSERT_NE(w, nullptr);
  QAction* macros = w->menus().item(QStringLiteral("sitewarden(1)"));
  ASSERT_NE(macros, nullptr);
  EXPECT_TRUE(macros->isEnabled());
  // The dialog is modal, so trigger() returns only after it closes. The handler that clicks
  // cmdCancel therefore has to be queued before the trigger.
  ui.expectModal(QStringLiteral("MacroDlg"), [](QWidget& dlg) { ModalDriver::click(dlg, QStringLiteral("cmdCancel")); });
  macros->trigger();
  EXPECT_EQ(ui.pending(), 0);
}

}  // namespace
