/*
 * Shows four choices, with a page of questions for each of the first three, and turns the
 * selection into a script. run() drives one showing: it fires the load event, blocks in showModal
 * and returns what result_ holds. A script gets into result_ only through finish(), either from
 * OK, which builds it from answers(), or from userDefined(), which starts as soon as the fourth
 * choice is clicked. The index of a choice ties together optDo, fraDo, the stack pages and
 * ScriptAnswers::Kind.
 */
#include "dialogs/ScriptWizard.h"

#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "dialogs/DialogWidgets.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Folders.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "script/ScriptEvents.h"
#include "script/ScriptFiles.h"

using namespace DialogWidgets;

// No control-menu box: the title alone.
ScriptWizard::ScriptWizard(TessarinApp& app, QWidget* parent)
    : InsertionDialog(app, "ScriptWizard", "Script Wizard", "WZ_SCRIPT", parent,
                      Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {

  auto* welcome = new QLabel(QStringLiteral("Welcome to the Script Wizard.  This wizard is very simple.  You simply tell "
                                            "the wizard what you want the current button to do, and then answer any "
                                            "questions it has."),
                             this);
  welcome->setWordWrap(true);
  const char* choices[] = {"&Insert an HTML tag.", "&Ask you for some text and then insert it and any other HTML tags.",
                           "&Sort the selected text alphabetically.", "&User defined."};
  for (int i = 0; i < 4; ++i) {
    optDo[i] = option(this, QStringLiteral("optDo(%1)").arg(i), QLatin1String(choices[i]));
    // clicked comes from the user and not from setChecked, so neither the default set below nor
    // the setChecked in optDo_Click calls the handler.
    connect(optDo[i], &QRadioButton::clicked, this, [this, i] { optDo_Click(i); });
  }
  optDo[0]->setChecked(true);

  fraDo[0] = frame(this, "fraDo(0)", QStringLiteral("Insert an HTML tag"));
  txtTag = lineEdit(fraDo[0], "txtTag");
  auto* tag = new QVBoxLayout(fraDo[0]);
  tag->addWidget(label(fraDo[0], QStringLiteral("Type the tag or tags you want to insert:"), txtTag));
  tag->addWidget(txtTag);
  tag->addStretch();

  fraDo[1] = frame(this, "fraDo(1)", QStringLiteral("Ask you for some text and then insert it and any other HTML tags."));
  txtPrompt = lineEdit(fraDo[1], "txtPrompt");
  txtBefore = lineEdit(fraDo[1], "txtBefore");
  txtAfter = lineEdit(fraDo[1], "txtAfter");
  auto* ask = new QFormLayout(fraDo[1]);
  ask->addRow(QStringLiteral("Prompt:"), txtPrompt);
  ask->addRow(new QLabel(QStringLiteral("Tags to be inserted:"), fraDo[1]));
  ask->addRow(QStringLiteral("Before the response:"), txtBefore);
  ask->addRow(QStringLiteral("After the response:"), txtAfter);

  fraDo[2] = frame(this, "fraDo(2)", QStringLiteral("Sort the selected text alphabetically"));
  optSort[0] = option(fraDo[2], QStringLiteral("optSort(0)"), QStringLiteral("A to Z"));
  optSort[1] = option(fraDo[2], QStringLiteral("optSort(1)"), QStringLiteral("Z to A"));
  // Radio buttons exclude each other within one parent, so these two in fraDo(2) leave the four
  // main choices alone.
  optSort[0]->setChecked(true);
  auto* sort = new QVBoxLayout(fraDo[2]);
  sort->addWidget(new QLabel(QStringLiteral("Sort direction:"), fraDo[2]));
  sort->addWidget(optSort[0]);
  sort->addWidget(optSort[1]);
  sort->addStretch();

  // The three frames stand in the same place.
  frames_ = new QWidget(this);
  frames_->setObjectName(QStringLiteral("frames"));
  stack_ = new QStackedLayout(frames_);
  // Added in index order, because optDo_Click passes the choice's number straight to
  // setCurrentIndex.
  for (QGroupBox* f : fraDo) stack_->addWidget(f);
  frames_->setMinimumHeight(140);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(welcome);
  layout->addWidget(new QLabel(QStringLiteral("What do you want this button to do?"), this));
  for (QRadioButton* o : optDo) layout->addWidget(o);
  layout->addWidget(frames_);
  layout->addLayout(buttonRow());
  setMinimumSize(370, 306);
}

QString ScriptWizard::scriptFilePath() {
  return QDir(platform::programFolder()).filePath(QStringLiteral("~script.tmp"));
}

std::optional<QString> ScriptWizard::run(TessarinApp& app, QWidget* owner) {
  ScriptWizard wizard(app, owner);
  wizard.Form_Load();
  platform::ui().showModal(wizard);
  // finish() has already unloaded the form after a script was taken; this call covers a wizard
  // closed without one, where result_ is still empty.
  wizard.Form_Unload();
  return wizard.result();
}

void ScriptWizard::Form_Load() { fire("_LOAD"); }

void ScriptWizard::optDo_Click(int index) {
  optDo[index]->setChecked(true);
  if (index < 3) {
    frames_->show();
    stack_->setCurrentIndex(index);
    return;
  }
  frames_->hide();
  userDefined();
}

void ScriptWizard::userDefined() {
  platform::FileDialogRequest request;
  request.title = QStringLiteral("Choose Script");
  request.filter = QStringLiteral("Script Wizard Scripts|*.sw|All Scripts|*.qs;*.qsh;*.qss;*.mco|All Files|*.*|");
  request.defaultExt = QStringLiteral("sw");
  request.flags = platform::cdlOFNFileMustExist | platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly;
  // No script chosen, nothing taken: a file an earlier script left is not
  // this one's.
  const auto chosen = platform::ui().showOpen(request);
  // The wizard stays open with "User defined" still selected; OK then returns an empty script,
  // which differs from the empty optional of a cancelled wizard.
  if (!chosen) return;
  const QString temp = scriptFilePath();
  QFile::remove(temp);
  // The chosen script hands its result over in the temporary file, so it has to have written it by
  // the time RunScriptFile returns.
  RunScriptFile(app().script(), chosen->fileName);
  platform::LineInput input;
  const bool read = input.open(temp);
  QFile::remove(temp);
  // With no file to open there is no result, and the wizard stays open.
  if (!read) return;
  // Here every line gets a CR LF, the last one too, unlike the scripts from BuildButtonScript.
  QString script;
  while (!input.atEnd()) script += input.readLine() + QStringLiteral("\r\n");
  finish(script, "_USER");
}

ScriptAnswers ScriptWizard::answers() const {
  ScriptAnswers a;
  // The cast relies on Kind listing its values in the order of the buttons, from 0 for InsertTag
  // to 3 for UserDefined.
  for (int i = 0; i < 4; ++i)
    if (optDo[i]->isChecked()) a.kind = static_cast<ScriptAnswers::Kind>(i);
  a.tag = txtTag->text();
  a.prompt = txtPrompt->text();
  a.before = txtBefore->text();
  a.after = txtAfter->text();
  a.backwards = optSort[1]->isChecked();
  return a;
}

void ScriptWizard::finish(const QString& script, const char* event) {
  result_ = script;
  // The value has to be set before the event fires, so that a handler can read the script as "hi".
  SetEventValue(app().script(), QStringLiteral("hi"), script);
  fire(event);
  hide();
  Form_Unload();
}

void ScriptWizard::cmdOK_Click() {
  if (unloaded()) return;
  finish(BuildButtonScript(answers()), "_OK");
}
