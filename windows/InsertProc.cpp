/*
 * Asks for the parts of a procedure on a VBScript or a JavaScript page and puts an empty skeleton
 * of it into the active window's text. procedureText builds the skeleton from the controls without
 * changing anything, and cmdOK_Click inserts it and passes the same text to scripts in HI. The
 * selected tab of TabStrip1 decides the language, with picTab only showing the matching page.
 * Load, OK, Cancel and unload each fire a script event, the last one once per dialog.
 */
#include "windows/InsertProc.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/richtext/RichTextBox.h"
#include "script/ScriptContext.h"
#include "script/ScriptEvents.h"
#include "windows/DialogParts.h"

namespace {

constexpr int kTwipsPerPixel = 15;

void fire(TessarinApp& app, const char* event) { FireScriptEvent(app.script(), QLatin1String(event)); }

// The parent given here owns the new field.
QLineEdit* line(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  return edit;
}

}  // namespace

InsertProc::InsertProc(TessarinApp& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName(QStringLiteral("InsertProc"));
  setWindowTitle(QStringLiteral("Insert Procedure"));
  // A fixed dialog without a control box.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);

  TabStrip1 = new QTabBar(this);
  TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
  // Tab and page numbers must agree, 0 for VBScript and 1 for JavaScript: TabStrip1_Click copies
  // the tab's index to picTab, and procedureText tests for 1.
  TabStrip1->addTab(QStringLiteral("VBScript"));
  TabStrip1->addTab(QStringLiteral("JavaScript"));
  picTab = new QStackedWidget(this);
  picTab->setObjectName(QStringLiteral("picTab"));

  auto* vb = new QWidget(picTab);
  vb->setObjectName(QStringLiteral("picTab(0)"));
  txtVName = line(vb, "txtVName");
  txtVArgs = line(vb, "txtVArgs");
  // The two radio buttons share the parent vb, so Qt lets just one be checked, and procedureText
  // needs to ask only the first.
  optVType0 = new QRadioButton(QStringLiteral("&Function"), vb);
  optVType0->setObjectName(QStringLiteral("optVType(0)"));
  optVType1 = new QRadioButton(QStringLiteral("&Subroutine"), vb);
  optVType1->setObjectName(QStringLiteral("optVType(1)"));
  comVReturn = new QComboBox(vb);
  comVReturn->setObjectName(QStringLiteral("comVReturn"));
  // A return type outside the list can be typed and is used as it stands.
  comVReturn->setEditable(true);
  comVReturn->setInsertPolicy(QComboBox::NoInsert);
  comVReturn->addItems({QStringLiteral("Boolean"), QStringLiteral("Byte"), QStringLiteral("Integer"),
                        QStringLiteral("Long"), QStringLiteral("Single"), QStringLiteral("Double"),
                        QStringLiteral("Date"), QStringLiteral("String"), QStringLiteral("Object"),
                        QStringLiteral("Error")});
  chkVStatic = new QCheckBox(QStringLiteral("Variables are &Static"), vb);
  chkVStatic->setObjectName(QStringLiteral("chkVStatic"));
  auto* kinds = new QHBoxLayout;
  kinds->addWidget(optVType0);
  kinds->addWidget(optVType1);
  auto* vbForm = new QFormLayout(vb);
  vbForm->addRow(QStringLiteral("Procedure Name:"), txtVName);
  vbForm->addRow(QStringLiteral("Arguments:"), txtVArgs);
  vbForm->addRow(kinds);
  vbForm->addRow(QStringLiteral("Return Type:"), comVReturn);
  vbForm->addRow(chkVStatic);

  auto* js = new QWidget(picTab);
  js->setObjectName(QStringLiteral("picTab(1)"));
  txtJName = line(js, "txtJName");
  txtJArgs = line(js, "txtJArgs");
  auto* jsForm = new QFormLayout(js);
  jsForm->addRow(QStringLiteral("Procedure Name:"), txtJName);
  jsForm->addRow(QStringLiteral("Arguments:"), txtJArgs);
  picTab->addWidget(vb);
  picTab->addWidget(js);

  QHBoxLayout* buttons = OkCancelRow(*this, cmdOK, cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TabStrip1);
  layout->addWidget(picTab);
  layout->addStretch();
  layout->addLayout(buttons);
  // 4860 / 15 is 324 pixels wide and 3975 / 15 is 265 high.
  setFixedSize(4860 / kTwipsPerPixel, 3975 / kTwipsPerPixel);

  connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) {
    // tabBarClicked can arrive before the bar has changed its current tab, so the index is set
    // first; TabStrip1_Click reads it back. A click beside the tabs gives -1, which
    // setCurrentIndex ignores.
    TabStrip1->setCurrentIndex(index);
    TabStrip1_Click();
  });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  TabStrip1->setCurrentIndex(0);
  picTab->setCurrentIndex(0);
  optVType0->setChecked(true);
  comVReturn->setCurrentIndex(0);
}

void InsertProc::showFor(TessarinApp& app) {
  InsertProc dialog(app, app.frameWindow());
  dialog.Form_Load();
  ShowModalCentred(dialog);
  dialog.Form_Unload();
}

void InsertProc::Form_Load() { fire(app_, "DL_INSPROC_LOAD"); }

void InsertProc::Form_Unload() {
  // The buttons, closeEvent and showFor can all get here for one dialog; only the first call fires
  // the event.
  if (unloaded_) return;
  unloaded_ = true;
  fire(app_, "DL_INSPROC_UNLOAD");
}

// The clicked tab's page comes to the front; the page in front does not
// decide the language, the selected tab does.
void InsertProc::TabStrip1_Click() { picTab->setCurrentIndex(TabStrip1->currentIndex()); }

// Returns no value when the name on the selected tab's page is empty; arguments may be empty. On
// the JavaScript tab, the name "add" with "a, b" gives four lines: "function add(a, b)", "{", a
// lone tab and "}". There is no line break after the last line.
std::optional<QString> InsertProc::procedureText() const {
  const QString crlf = QStringLiteral("\r\n");
  if (TabStrip1->currentIndex() == 1) {
    if (txtJName->text().isEmpty()) return std::nullopt;
    return QStringLiteral("function ") + txtJName->text() + QStringLiteral("(") + txtJArgs->text() +
           QStringLiteral(")") + crlf + QStringLiteral("{") + crlf + QStringLiteral("\t") + crlf +
           QStringLiteral("}");
  }
  if (txtVName->text().isEmpty()) return std::nullopt;
  const bool function = optVType0->isChecked();
  // With Static ticked, Function chosen, the name "Total", arguments "a, b" and type "Long", the
  // first line becomes "Static Function Total(a, b) As Long". A tab line and "End Function"
  // follow.
  QString text;
  if (chkVStatic->isChecked()) text += QStringLiteral("Static ");
  text += function ? QStringLiteral("Function ") : QStringLiteral("Sub ");
  text += txtVName->text() + QStringLiteral("(") + txtVArgs->text() + QStringLiteral(") ");
  // For a subroutine the return type is ignored, whatever the combo box shows.
  if (function) text += QStringLiteral("As ") + comVReturn->currentText();
  text += crlf + QStringLiteral("\t") + crlf;
  text += function ? QStringLiteral("End Function") : QStringLiteral("End Sub");
  return text;
}

void InsertProc::cmdOK_Click() {
  const std::optional<QString> text = procedureText();
  // The dialog stays open with its entries, and no event fires, so the name can be filled in.
  if (!text) {
    platform::ui().msgBox(QStringLiteral("You must enter a procedure name."));
    return;
  }
  DocumentWindow* window = app_.activeDocument();
  // Without an active window or a text box nothing is inserted, but the value and the OK event
  // still go to the scripts.
  if (richtext::RichTextBox* box = window ? window->RichTextBox1() : nullptr) box->setSelText(*text);
  // HI has to hold the text before the event that lets a script read it.
  SetEventValue(app_.script(), QStringLiteral("HI"), *text);
  fire(app_, "DL_INSPROC_OK");
  hide();
  Form_Unload();
}

void InsertProc::cmdCancel_Click() {
  fire(app_, "DL_INSPROC_CANCEL");
  hide();
  Form_Unload();
}

void InsertProc::closeEvent(QCloseEvent* event) {
  // Closing this way fires the unload event without a cancel event.
  QDialog::closeEvent(event);
  Form_Unload();
}
