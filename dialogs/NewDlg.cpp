/*
 * Lets the user choose what kind of document to start and how, then starts it. The constructor
 * builds the widgets with empty lists; Form_Load has to follow to fill them and select the first
 * view. The radio buttons and the file type box both end in showView, which records the option in
 * option_ and switches the explanation and the list to match. cmdOk_Click then acts on the file
 * type, and for a code document codeDocument acts on option_. Work outside the dialog goes through
 * the public function members, which are skipped when unset, and through the application object,
 * which must outlive the dialog.
 */
#include "dialogs/NewDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "dialogs/ChooseWizardList.h"
#include "dialogs/DialogWidgets.h"
#include "frame/CentreOnScreen.h"
#include "frame/DocumentCommands.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/Settings.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Ui.h"
#include "script/EventNames.h"
#include "script/ScriptEvents.h"

namespace {
const QString kApp = QStringLiteral("Tessarin97");

void fire(TessarinApp& app, const char* event) { FireScriptEvent(app.script(), QString::fromLatin1(event)); }

// The label starts without a parent; the widget that gets the stacked layout becomes its parent,
// and showView later finds the layout through it.
QLabel* explanation(const char* name, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(QLatin1String(name));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QListWidget* list(const char* name) {
  auto* l = new QListWidget;
  l->setObjectName(QLatin1String(name));
  return l;
}
}  // namespace

NewDlg::NewDlg(TessarinApp& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      app_(app) {
  setObjectName(QStringLiteral("NewDlg"));
  setWindowTitle(QStringLiteral("Startup Wizard"));
  // The size is given in twips. At 15 twips per pixel it comes to 6735 / 15 = 449 by 4260 / 15 =
  // 284 pixels.
  setFixedSize(6735 / platform::ui().twipsPerPixelX(), 4260 / platform::ui().twipsPerPixelY());
  // The one function member with a default. The others stay empty until the owner sets them, and
  // the owner may replace this one too.
  startSitewarden = [&app] { StartSitewarden(app); };
  QFont small = font();
  small.setPointSizeF(8);
  setFont(small);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 8, 8, 8);
  grid->setHorizontalSpacing(10);

  // Left: the explanation of the option and its list.
  auto* labels = new QStackedLayout;
  labelWizard = explanation("labelWizard", QStringLiteral(
      "Tessarin 97 includes several Wizards that you can use to create your web pages.  Choose a Wizard you "
      "would like and click OK."));
  labelTemplate = explanation("labelTemplate", QStringLiteral(
      "To create a new document from a template, choose the template name and click OK.  If you want to start "
      "from scratch, choose Scratch."));
  labelScratch = explanation("labelScratch", QStringLiteral(
      "Tessarin 97 allows you the option of creating a web page from scratch.  You should already have some "
      "prior knowledge of web page design before using this."));
  labelOpen = explanation("labelOpen", QStringLiteral(
      "This option let's you open a previously created Web Page in the Tessarin 97 Directory.  Choose the file "
      "of your choice, and click OK."));
  labelHelp = explanation("labelHelp", QStringLiteral(
      "To use this dialog, choose the method of creating web pages you prefer at right.  Then, set any options "
      "you want at left, and click OK."));
  for (QLabel* l : {labelWizard, labelTemplate, labelScratch, labelOpen, labelHelp}) labels->addWidget(l);
  auto* labelPlace = new QWidget;
  // Setting the layout makes labelPlace the parent of the five labels. showView depends on that
  // when it goes from labelWizard to its parent's layout.
  labelPlace->setLayout(labels);
  labelPlace->setFixedHeight(64);
  grid->addWidget(labelPlace, 0, 0);

  auto* lists = new QStackedLayout;
  listWizards = list("listWizards");
  fileTemplates = list("fileTemplates");
  fileOpen = list("fileOpen");
  // An empty page for the options that have no list. showView selects it by its index, 3, so a
  // page added before it would shift that number.
  auto* none = new QWidget;
  for (QWidget* w : {static_cast<QWidget*>(listWizards), static_cast<QWidget*>(fileTemplates),
                     static_cast<QWidget*>(fileOpen), none})
    lists->addWidget(w);
  auto* listPlace = new QWidget;
  listPlace->setLayout(lists);
  grid->addWidget(listPlace, 1, 0, 2, 1);
  auto* otherRow = new QHBoxLayout;
  cmdOther = new QPushButton(QStringLiteral("..."));
  cmdOther->setObjectName(QStringLiteral("cmdOther"));
  // Keeps Enter from opening the other dialog when this button has the focus.
  cmdOther->setAutoDefault(false);
  cmdOther->setFixedWidth(28);
  lblOpenOther = new QLabel(QStringLiteral("Click this button to open a document not listed here."));
  lblOpenOther->setObjectName(QStringLiteral("lblOpenOther"));
  lblOpenOther->setWordWrap(true);
  otherRow->addWidget(cmdOther);
  otherRow->addWidget(lblOpenOther, 1);
  grid->addLayout(otherRow, 3, 0);

  auto* typeRow = new QHBoxLayout;
  typeRow->addWidget(new QLabel(QStringLiteral("File Type:")));
  comType = new QComboBox;
  comType->setObjectName(QStringLiteral("comType"));
  // cmdOk_Click and UpdateCom go by the index, not the text: 0 is code, 1 style sheet, 2 project
  // and 3 script. A new type belongs at the end, with its own case there.
  comType->addItems({QStringLiteral("Code Editor"), QStringLiteral("Style Sheet"), QStringLiteral("Project"),
                     QStringLiteral("ActiveX Script")});
  typeRow->addWidget(comType, 1);
  grid->addLayout(typeRow, 4, 0);
  chkShowStart = new QCheckBox(QStringLiteral("&Show on start up."));
  chkShowStart->setObjectName(QStringLiteral("chkShowStart"));
  grid->addWidget(chkShowStart, 5, 0);

  // Right: the banner and the options.
  auto* welcome = new QLabel(QStringLiteral("Welcome to"));
  QFont arial(QStringLiteral("Arial"), 12);
  arial.setBold(true);
  welcome->setFont(arial);
  auto* banner = new QLabel(QStringLiteral("Tessarin 97"));
  banner->setObjectName(QStringLiteral("imgBanner"));
  banner->setAlignment(Qt::AlignCenter);
  QFont big(QStringLiteral("Arial"), 18);
  big.setBold(true);
  big.setItalic(true);
  banner->setFont(big);
  banner->setStyleSheet(QStringLiteral(
      "color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #000080, stop:1 #1084d0);"));
  banner->setFixedHeight(40);
  auto* head = new QVBoxLayout;
  head->addWidget(welcome);
  head->addWidget(banner);
  grid->addLayout(head, 0, 1);

  // The rows follow the Option enum, because the loop index is cast to Option: row 3 is Open.
  const char* const options[5][2] = {{"opt1Wizard", "&Use a Wizard to create your web page"},
                                     {"opt2Template", "Create a Web Page using a &Template"},
                                     {"opt3Blank", "&Create a new page from scratch"},
                                     {"opt4Open", "&Open an existing web page"},
                                     {"opt5Instructions", "&See Instructions"}};
  auto* optionBox = new QVBoxLayout;
  for (int i = 0; i < 5; ++i) {
    opt[static_cast<size_t>(i)] = new QRadioButton(QLatin1String(options[i][1]));
    opt[static_cast<size_t>(i)]->setObjectName(QLatin1String(options[i][0]));
    optionBox->addWidget(opt[static_cast<size_t>(i)]);
    // clicked is emitted for the user's clicks but not for setChecked, so selectOption can check a
    // button without running showView twice.
    connect(opt[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { showView(static_cast<Option>(i)); });
  }
  optionBox->addStretch();
  grid->addLayout(optionBox, 1, 1, 3, 1);

  auto* buttons = new QHBoxLayout;
  // Creates both buttons through the members passed in, so it has to come before they are laid out
  // and connected.
  DialogWidgets::okCancel(cmdOk, cmdCancel);
  buttons->addStretch();
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  grid->addLayout(buttons, 4, 1, 2, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);

  connect(cmdOk, &QPushButton::clicked, this, &NewDlg::cmdOk_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &NewDlg::cmdCancel_Click);
  connect(cmdOther, &QPushButton::clicked, this, &NewDlg::cmdOther_Click);
  // A double click on an entry counts as OK. It doesn't pass through the button, which is why
  // cmdOk_Click tests the button's state itself.
  for (QListWidget* l : {listWizards, fileTemplates, fileOpen})
    connect(l, &QListWidget::itemDoubleClicked, this, &NewDlg::cmdOk_Click);
  // currentIndexChanged covers a change made by code or by the user, and activated also covers
  // picking the same entry again. Picking a different entry runs UpdateCom twice, with the same
  // result.
  connect(comType, &QComboBox::currentIndexChanged, this, &NewDlg::UpdateCom);
  connect(comType, &QComboBox::activated, this, &NewDlg::UpdateCom);
  comType->installEventFilter(this);
  // The keyboard's way through: the list, the type, the box, the options,
  // the buttons.
  setTabOrder(listWizards, fileTemplates);
  setTabOrder(fileTemplates, fileOpen);
  setTabOrder(fileOpen, cmdOther);
  setTabOrder(cmdOther, comType);
  setTabOrder(comType, chkShowStart);
  setTabOrder(chkShowStart, opt[0]);
  for (size_t i = 1; i < opt.size(); ++i) setTabOrder(opt[i - 1], opt[i]);
  setTabOrder(opt[4], cmdOk);
  setTabOrder(cmdOk, cmdCancel);
}

// The unload event is sent here, so merely hiding the dialog doesn't send it. The application
// object is still needed at this point.
NewDlg::~NewDlg() { fire(app_, ScriptEvents::WZ_START_UNLOAD); }

bool NewDlg::eventFilter(QObject* watched, QEvent* event) {
  // A click (which drops the list down) and the loss of focus set the view
  // as a change does.
  if (watched == comType && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusOut))
    UpdateCom();
  // The event is passed on, so the combo box still opens its list and handles the focus change as
  // usual.
  return QDialog::eventFilter(watched, event);
}

// Meant to run once for each dialog, after the function members are set: addItems appends, so a
// second run would list the entries twice.
void NewDlg::Form_Load() {
  CentreOnScreen(*this);
  platform::ui().setMousePointer(platform::vbDefault);
  chkShowStart->setChecked(ReadSetting(kApp, QStringLiteral("Startup"), QStringLiteral("StartupWizard"),
                                       QStringLiteral("0")) == QLatin1String("1"));
  // Without the block a change of index would run UpdateCom while the lists are still empty. The
  // option is set explicitly further down instead.
  comType->blockSignals(true);
  comType->setCurrentIndex(0);
  comType->blockSignals(false);
  const QString folder = platform::programFolder();
  templates_.setPattern(QStringLiteral("*.htp"));
  templates_.setPath(folder);
  pages_.setPattern(QStringLiteral("*.htm;*.ht3"));
  pages_.setPath(folder);
  fileTemplates->addItems(templates_.names());
  fileOpen->addItems(pages_.names());
  // The built-in names have to come before LoadWizardList appends the external ones, because
  // codeDocument tells the two kinds apart by row number.
  listWizards->addItems(BuiltInWizardNames());
  selectOption(Wizard);
  cmdOk->setEnabled(true);
  LoadWizardList();
  listWizards->setFocus();
  // Sent last, so a script that reacts to it finds the lists filled and the Wizard option
  // selected.
  fire(app_, ScriptEvents::WZ_START_LOAD);
}

void NewDlg::LoadWizardList() { AppendExternalWizards(*listWizards); }

// setChecked emits no clicked signal, so the view has to be switched by a call of its own.
void NewDlg::selectOption(Option option) {
  opt[static_cast<size_t>(option)]->setChecked(true);
  showView(option);
}

// The one place that sets option_, so the record and what is on screen change together. The radio
// button itself is left to the caller.
void NewDlg::showView(Option option) {
  option_ = option;
  // Indexed by Option, so the order must be that of the enum, whatever order the labels were added
  // to the stack.
  const QList<QLabel*> labels = {labelWizard, labelTemplate, labelScratch, labelOpen, labelHelp};
  auto* labelStack = static_cast<QStackedLayout*>(labelWizard->parentWidget()->layout());
  labelStack->setCurrentWidget(labels[option]);
  auto* listStack = static_cast<QStackedLayout*>(listWizards->parentWidget()->layout());
  switch (option) {
    case Wizard:
      listStack->setCurrentWidget(listWizards);
      break;
    case Template:
      listStack->setCurrentWidget(fileTemplates);
      break;
    case Open:
      listStack->setCurrentWidget(fileOpen);
      break;
    default:
      listStack->setCurrentIndex(3);
      break;
  }
  cmdOther->setVisible(option == Open);
  lblOpenOther->setVisible(option == Open);
  // Instructions has nothing to start, so OK is disabled there, which also stops a direct call of
  // cmdOk_Click.
  cmdOk->setEnabled(option != Instructions);
}

// Resets the option each time it runs, even if the type hasn't changed: with Code Editor chosen, a
// user who had picked Open is put back on Wizard. The other types can't use a wizard or a template
// and go to Scratch.
void NewDlg::UpdateCom() {
  const bool code = comType->currentIndex() == 0;
  opt[Wizard]->setEnabled(code);
  opt[Template]->setEnabled(code);
  selectOption(code ? Wizard : Scratch);
}

// A list widget can have a current item that isn't selected, so both are tested. An empty list has
// no current item. Either way the result is an empty string, which codeDocument takes as nothing
// chosen.
QString NewDlg::selected(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() ? item->text() : QString();
}

void NewDlg::cmdOk_Click() {
  if (!cmdOk->isEnabled()) return;
  // Hidden first and not destroyed, so the message boxes of codeDocument appear with the dialog
  // already off the screen, and the choices are still there at the next showing.
  hide();
  fire(app_, ScriptEvents::WZ_START_OK);
  // Stored before the document is started, so the check box is saved even if codeDocument stops
  // because nothing was chosen.
  WriteSetting(kApp, QStringLiteral("Startup"), QStringLiteral("StartupWizard"),
               chkShowStart->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  // For the types 1 to 3 the radio option isn't looked at; only the default branch uses it,
  // through codeDocument.
  switch (comType->currentIndex()) {
    case 1:
      app_.NewStyleDocument();
      break;
    case 2:
      if (startSitewarden) startSitewarden();
      break;
    case 3:
      app_.NewScriptDocument();
      break;
    default:
      codeDocument();
      break;
  }
  platform::ui().setMousePointer(platform::vbDefault);
}

void NewDlg::codeDocument() {
  platform::Ui& ui = platform::ui();
  const QString folder = platform::programFolder();
  switch (option_) {
    case Wizard: {
      // Row -1 stands for no selection. Unlike the template and open cases, this one then returns
      // without a message.
      const int position = listWizards->currentItem() && listWizards->currentItem()->isSelected()
                               ? listWizards->currentRow()
                               : -1;
      if (position < 0) return;
      // The row goes on unchanged in both cases. With five built-in names, row 3 calls
      // showWizard(3) and row 6 calls RunExternalWizard(6), not 1.
      if (position < kBuiltInWizards) {
        if (showWizard) showWizard(position);
      } else {
        RunExternalWizard(position);
      }
      return;
    }
    case Template: {
      const QString name = selected(fileTemplates);
      if (name.isEmpty()) {
        ui.msgBox(QStringLiteral("Before clicking Ok, you need to select a template to use."), platform::vbInformation,
                  QStringLiteral("Tessarin 97 Templates"));
        return;
      }
      // Kept for the comparison below: if the template opens no window, the active document is
      // still this one and keeps its caption.
      DocumentWindow* before = app_.activeDocument();
      app_.RunTemplate(platform::joinPath(folder, name));
      // Only a window the template made is renamed, never the one the user
      // had open.
      DocumentWindow* made = app_.activeDocument();
      if (made && made != before) made->setCaption(QStringLiteral("Untitled"));
      return;
    }
    case Scratch:
      NewCommand(app_);
      return;
    case Open: {
      const QString name = selected(fileOpen);
      if (name.isEmpty()) {
        ui.msgBox(QStringLiteral("Before clicking Ok, you need to select a filename to open."),
                  platform::vbInformation, QStringLiteral("Tessarin 97"));
        return;
      }
      if (openDocumentFile) openDocumentFile(platform::joinPath(folder, name));
      return;
    }
    case Instructions:
      return;
  }
}

// Leaves the start-up setting unwritten, so a changed check box isn't stored on this way out.
void NewDlg::cmdCancel_Click() {
  hide();
  fire(app_, ScriptEvents::WZ_START_CANCEL);
}

// QDialog calls reject for Escape. Routing it here sends the cancel event for that key too, and
// the base class version isn't run.
void NewDlg::reject() { cmdCancel_Click(); }

// Hides the dialog without sending an OK or cancel event and without storing the check box.
void NewDlg::cmdOther_Click() {
  hide();
  if (openDlg) openDlg();
}

// The base class version would call reject and so send the cancel event. Leaving it out means that
// closing sends just the unload event, from the destructor.
void NewDlg::closeEvent(QCloseEvent* event) {
  // The close box destroys the dialog; the next showing makes it anew.
  event->accept();
  hide();
  // The dialog is still handling its own event, so deletion waits for the event loop. It must
  // therefore be on the heap and not be deleted by another owner as well.
  deleteLater();
}
