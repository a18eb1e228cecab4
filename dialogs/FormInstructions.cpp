/*
 * Shows a read-only text in a fixed dialog with a single OK button. run() first fills in the text,
 * calls the caller's function and raises the load event, and only then blocks in the modal window.
 * OK, Escape and the close box all end in cmdOK_Click, which hides the window and leaves the
 * object to its owner.
 */
#include "dialogs/FormInstructions.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "script/ScriptEvents.h"

FormInstructions::FormInstructions(TessarinApp& app, QString instructions, std::function<void()> onLoad,
                                   QWidget* parent)
    : QDialog(parent ? parent : app.frameWindow()),
      app_(app),
      instructions_(std::move(instructions)),
      onLoad_(std::move(onLoad)) {
  setObjectName(QStringLiteral("FormInstructions"));
  setWindowTitle(QStringLiteral("Instructions"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* panel = new QWidget(this);
  // A plain child widget paints no background by itself, so without this the white palette would
  // not show.
  panel->setAutoFillBackground(true);
  QPalette white = panel->palette();
  white.setColor(QPalette::Window, Qt::white);
  panel->setPalette(white);
  auto* picture = new QLabel(panel);
  picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  auto* heading = new QLabel(QStringLiteral("About Your New Form..."), panel);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  txtInstructions = new QPlainTextEdit(panel);
  txtInstructions->setObjectName(QStringLiteral("txtInstructions"));
  txtInstructions->setReadOnly(true);
  auto* top = new QHBoxLayout;
  top->addWidget(picture);
  top->addWidget(heading, 1);
  auto* inner = new QVBoxLayout(panel);
  inner->addLayout(top);
  inner->addWidget(txtInstructions, 1);

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  auto* side = new QVBoxLayout;
  side->addWidget(cmdOK);
  side->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(panel, 1);
  layout->addLayout(side);
  setMinimumSize(361, 196);
}

void FormInstructions::run() {
  Form_Load();
  platform::ui().showModal(*this);
}

void FormInstructions::Form_Load() {
  txtInstructions->setPlainText(instructions_);
  // The function runs before the event, so a script on DL_FORMINSTR_LOAD finds the caller's work
  // done; for the form wizard, WZ_FORM_UNLOAD comes first. It may be empty, and calling an empty
  // std::function would throw.
  if (onLoad_) onLoad_();
  FireScriptEvent(app_.script(), QStringLiteral("DL_FORMINSTR_LOAD"));
}

// Calling close() here would lead back through reject() to this method.
void FormInstructions::cmdOK_Click() { hide(); }
