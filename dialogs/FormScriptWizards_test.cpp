// The form wizard with its instructions, and the script wizard's scripts:
// built from its answers, or taken from a wizard script the user chooses.
#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include "dialogs/FormInstructions.h"
#include "dialogs/FormWizard.h"
#include "dialogs/ScriptWizard.h"
#include "dialogs/WizardTesting.h"

namespace {

// Drives the form wizard together with the instructions window that its OK opens.
class FormWizardTest : public WizardTest {
 public:
  FormWizardTest() {
    watch("WZ_FORM", {"_LOAD", "_OK", "_CANCEL", "_UNLOAD"});
    app.watch(QStringLiteral("DL_FORMINSTR_LOAD"));
  }
  // Chooses entry `index` and presses OK; `instructions` gets what the
  // instructions window showed.
  void insert(int index, QString* instructions) {
    // Both windows are queued before the wizard opens, because the instructions appear inside
    // cmdOK_Click, while this first driver is still running.
    ui.expectModal(QStringLiteral("FormWizard"), [index](QWidget& d) {
      auto& w = static_cast<FormWizard&>(d);
      w.lstForms->setCurrentItem(w.lstForms->topLevelItem(index));
      w.cmdOK_Click();
    });
    ui.expectModal(QStringLiteral("FormInstructions"), [instructions](QWidget& d) {
      // The cast is unchecked and relies on the window name expected above.
      auto& w = static_cast<FormInstructions&>(d);
      *instructions = w.txtInstructions->toPlainText();
      w.cmdOK_Click();
    });
    FormWizard::showFor(app);
    // Nothing may be left waiting: this fails if the instructions never appeared.
    EXPECT_EQ(ui.pending(), 0);
  }
};

TEST_F(FormWizardTest, InsertsTheFormUncolouredThenShowsItsInstructions) {
  useFolder("Form", "Form");
  // Colouring is on, so the single run expected below shows that the wizard ignores the setting.
  colouring(true);
  window->setDocument(QStringLiteral("ab"), 1);
  QString instructions;
  insert(0, &instructions);
  const QString form =
      QStringLiteral("<FORM ACTION=\"mailto:x@example.com\">\r\n<INPUT NAME=\"q\">\r\n</FORM>\r\n");
  EXPECT_EQ(text(), QStringLiteral("a") + form + QStringLiteral("b"));
  QString shown = form;
  shown.replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"));
  EXPECT_EQ(runs(), QStringLiteral("C65280[a") + shown + QStringLiteral("b]"));
  EXPECT_EQ(instructions, QStringLiteral("Change the address in ACTION."));
  // Each entry is the event and its cell. WZ_FORM_UNLOAD comes before the instructions' event,
  // because their load unloads the wizard, and it stands only once although showFor unloads the
  // wizard again.
  EXPECT_EQ(seen, (QStringList{"WZ_FORM_LOAD ", "WZ_FORM_OK " + form, "WZ_FORM_UNLOAD " + form,
                               "DL_FORMINSTR_LOAD " + form}));
}

TEST_F(FormWizardTest, ATwoLineFormInsertsNothingAndStillShowsItsInstructions) {
  useFolder("Form", "Form");
  // All four characters are selected. The form's body is empty, so writing it over the selection
  // leaves an empty document.
  window->setDocument(QStringLiteral("keep"), 0, 4);
  QString instructions;
  insert(1, &instructions);
  EXPECT_EQ(text(), QString());
  EXPECT_EQ(instructions, QStringLiteral("Nothing to insert here."));
}

TEST_F(FormWizardTest, AnEmptyFolderRaisesNoLoadAndOkDoesNothing) {
  useFolder("Form");
  window->setDocument(QStringLiteral("z"), 1);
  // OK with nothing to choose leaves the wizard open, so the driver has to end it with reject().
  run<FormWizard>("FormWizard", [this] { FormWizard::showFor(app); }, [](FormWizard& w) {
    EXPECT_EQ(w.lstForms->topLevelItemCount(), 0);
    w.cmdOK_Click();
    EXPECT_FALSE(w.unloaded());
    w.reject();
  });
  EXPECT_EQ(text(), QStringLiteral("z"));
  // Form_Load returns before its event when the list is empty, yet the cancel and unload events
  // still come.
  EXPECT_EQ(seen, (QStringList{"WZ_FORM_CANCEL ", "WZ_FORM_UNLOAD "}));
}

class ScriptWizardTest : public WizardTest {
 public:
  ScriptWizardTest() { watch("WZ_SCRIPT", {"_LOAD", "_OK", "_CANCEL", "_UNLOAD", "_USER"}); }
  // Returns the script the wizard ends with, or nothing when it is cancelled. The driver has to
  // bring the wizard to its end.
  std::optional<QString> wizard(std::function<void(ScriptWizard&)> driver) {
    ui.expectModal(QStringLiteral("ScriptWizard"), [driver](QWidget& d) { driver(static_cast<ScriptWizard&>(d)); });
    std::optional<QString> script = ScriptWizard::run(app);
    EXPECT_EQ(ui.pending(), 0);
    return script;
  }
  // The macro must be a string literal, as it is joined to "/wizards/" at compile time.
  static QString fixture(const char* name) { return QStringLiteral(TESSARIN_TESTDATA "/wizards/") + QLatin1String(name); }
};

// The first row chooses no answer, so it also shows that a new wizard starts on the tag. Choice 1
// asks the user for text and choice 2 sorts.
TEST_F(ScriptWizardTest, BuildsTheScriptOfEachAnswer) {
  const struct {
    const char* name;
    std::function<void(ScriptWizard&)> answer;
    const char* script;
  } rows[] = {
      {"a tag", [](ScriptWizard& w) { w.txtTag->setText(QStringLiteral("<HR>")); }, "tessarin.inserttext <HR>"},
      {"ask, nothing before or after",
       [](ScriptWizard& w) {
         w.optDo_Click(1);
         w.txtPrompt->setText(QStringLiteral("Name?"));
       },
       "let a = Name?\r\ninputbox a \"Tessarin 97\" tx\r\n\r\ntessarin.inserttext \r\ntessarin.inserttext tx\r\n"
       "tessarin.inserttext "},
      {"ask with tags",
       [](ScriptWizard& w) {
         w.optDo_Click(1);
         w.txtPrompt->setText(QStringLiteral("Word?"));
         w.txtBefore->setText(QStringLiteral("<B>"));
         w.txtAfter->setText(QStringLiteral("</B>"));
       },
       "let a = Word?\r\ninputbox a \"Tessarin 97\" tx\r\n\r\ntessarin.inserttext <B>\r\ntessarin.inserttext tx\r\n"
       "tessarin.inserttext </B>"},
      {"sort A to Z", [](ScriptWizard& w) { w.optDo_Click(2); }, "selsort\r\nwindow.hide"},
      {"sort Z to A",
       [](ScriptWizard& w) {
         // The second sort button turns "selsort" into "selsort backwards".
         w.optDo_Click(2);
         w.optSort[1]->setChecked(true);
       },
       "selsort backwards\r\nwindow.hide"},
  };
  for (const auto& r : rows) {
    // Clears what the row before left; its script would otherwise still be in the cell at the load
    // event, which is expected empty.
    clearCells();
    const std::optional<QString> script = wizard([&r](ScriptWizard& w) {
      r.answer(w);
      w.cmdOK_Click();
    });
    // Stops the test before the script is dereferenced below.
    ASSERT_TRUE(script) << r.name;
    EXPECT_EQ(*script, QString::fromUtf8(r.script)) << r.name;
    EXPECT_EQ(seen, (QStringList{"WZ_SCRIPT_LOAD ", "WZ_SCRIPT_OK " + *script, "WZ_SCRIPT_UNLOAD " + *script}))
        << r.name;
  }
  clearCells();
  EXPECT_EQ(wizard([](ScriptWizard& w) { w.reject(); }), std::nullopt);
  EXPECT_EQ(seen, (QStringList{"WZ_SCRIPT_LOAD ", "WZ_SCRIPT_CANCEL ", "WZ_SCRIPT_UNLOAD "}));
}

TEST_F(ScriptWizardTest, AUserScriptsResultIsTakenAndItsFileRemoved) {
  const QString temp = ScriptWizard::scriptFilePath();
  // The old file makes the test strict: if it were read as the result, "stale" would come back in
  // place of the chosen script's lines.
  ASSERT_TRUE(writeBytes(temp, "stale\r\n"));
  const std::optional<QString> script = wizard([this](ScriptWizard& w) {
    // The open dialog runs inside optDo_Click(3), so its answer is queued first.
    ui.expectOpen(fixture("bold.sw"), QStringLiteral("Choose Script"));
    // No OK is pressed: a user script that leaves a result ends the wizard by itself, and
    // WZ_SCRIPT_USER takes the place of WZ_SCRIPT_OK.
    w.optDo_Click(3);
  });
  ASSERT_TRUE(script);
  EXPECT_EQ(*script, QStringLiteral(" tessarin.inserttext <B>\r\n tessarin.inserttext </B>\r\n"));
  EXPECT_EQ(seen, (QStringList{"WZ_SCRIPT_LOAD ", "WZ_SCRIPT_USER " + *script, "WZ_SCRIPT_UNLOAD " + *script}));
  EXPECT_FALSE(QFile::exists(temp));
  const platform::FileDialogRequest& r = ui.fileRequests().front();
  EXPECT_EQ(r.filter, QStringLiteral("Script Wizard Scripts|*.sw|All Scripts|*.qs;*.qsh;*.qss;*.mco|All Files|*.*|"));
  EXPECT_EQ(r.defaultExt, QStringLiteral("sw"));
}

TEST_F(ScriptWizardTest, NoChosenScriptOrNoResultKeepsTheWizardOpen) {
  const QString temp = ScriptWizard::scriptFilePath();
  ASSERT_TRUE(writeBytes(temp, "stale\r\n"));
  const std::optional<QString> script = wizard([this](ScriptWizard& w) {
    ui.expectOpen(std::nullopt, QStringLiteral("Choose Script"));
    ui.expectOpen(fixture("silent.sw"), QStringLiteral("Choose Script"));
    // Cancelled: a file left by an earlier script is not this one's.
    w.optDo_Click(3);
    EXPECT_FALSE(w.unloaded());
    EXPECT_TRUE(QFile::exists(ScriptWizard::scriptFilePath()));
    // A script that leaves no result: still open, its frames hidden.
    w.optDo_Click(3);
    EXPECT_FALSE(w.unloaded());
    // isVisibleTo asks whether the frame would show if the dialog did, so the answer does not
    // depend on the dialog being on screen.
    EXPECT_FALSE(w.fraDo[0]->isVisibleTo(&w));
    // Going back to the first answer brings its frame back, so the wizard can still be used after
    // a script without a result.
    w.optDo_Click(0);
    EXPECT_TRUE(w.fraDo[0]->isVisibleTo(&w));
    w.reject();
  });
  EXPECT_EQ(script, std::nullopt);
  // The old file was still there when the second script was chosen, yet it was not taken as that
  // script's result, and by now it is gone.
  EXPECT_FALSE(QFile::exists(temp));
  EXPECT_EQ(seen, (QStringList{"WZ_SCRIPT_LOAD ", "WZ_SCRIPT_CANCEL ", "WZ_SCRIPT_UNLOAD "}));
}

}  // namespace
