/*
 * Runs the order window, where a single OrderRecord is passed by reference to the step dialogs and
 * the comments dialog and is then turned into a printout or a text file. The dialogs write into
 * the record when OK is clicked, and a timer polls its three step flags to decide whether Print is
 * enabled. Form_Load() must be called after construction, since it starts that timer. Printing and
 * saving both take their text from OrderLines, so the layout of the order is decided there.
 */
#include "utilities/Order/frmOrder.h"

#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "utilities/Order/Comments.h"
#include "utilities/Order/OrderLines.h"
#include "utilities/Order/Step1.h"
#include "utilities/Order/Step2.h"
#include "utilities/Order/Step3.h"

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(name));
  l->setWordWrap(true);
  return l;
}

// Opens one dialog on the record. Form_Load() is a separate call because it is virtual and a base
// constructor could not reach the derived version. The dialog is a local and ends with this
// function; what OK stored lives on in record, which is why showModal()'s result is not needed.
template <class Dialog>
void showStep(QWidget* parent, OrderRecord& record) {
  Dialog dialog(record, parent);
  dialog.Form_Load();
  platform::ui().showModal(dialog);
}

}  // namespace

frmOrder::frmOrder(QWidget* parent) : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmOrder"));
  setWindowTitle(QStringLiteral("Order Tessarin 97"));
  auto* Label2 = label(this, "Label2", QStringLiteral("Register Marlowen Tessarin 97"));
  QFont heading(QStringLiteral("Times New Roman"));
  heading.setStyleHint(QFont::Serif);
  heading.setPointSizeF(14.25);
  heading.setBold(true);
  Label2->setFont(heading);
  auto* Label1 = label(
      this, "Label1",
      QStringLiteral("Thanks for choosing to order Marlowen Tessarin 97!  Your business is very important to us, and "
                     "it is much appreciated.  This application will generate a text file called ORDER.TXT in "
                     "Tessarin's folder.  It will then at your option print this file to be mailed to us at Marlowen "
                     "Software."));
  auto* Label3 = label(
      this, "Label3",
      QStringLiteral("Below are the steps you need to complete to order Tessarin.  You may do them in any order you "
                     "wish, but you must complete all of them.  After you have completed these steps, click the Print "
                     "button to save and print your order form along with mailing instructions."));
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(Label2);
  outer->addWidget(Label1);
  outer->addWidget(Label3);
  auto* grid = new QGridLayout;
  // The row number decides what a button becomes: rows 0 to 2 go into cmdStep, and rows 3 and 4
  // are fetched from the grid after the loop as Comments and Print. Moving or adding a row means
  // changing those numbers and the loop limit too.
  const struct {
    const char* caption;
    const char* text;
  } rows[] = {
      {"Step &1", "Your name and address, as well as your phone number so we can send you program updates."},
      {"Step &2", "Information on your email as well as additional contact information."},
      {"Step &3", "Any extra information on the program, such as number of copies, etc."},
      {"&Comments", "Optionally tell us what you think about Tessarin."},
      {"&Print", "Save and print the ordering information, if you choose."},
  };
  for (int i = 0; i < 5; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(rows[i].caption), this);
    b->setAutoDefault(false);
    if (i < 3) {
      b->setObjectName(QStringLiteral("cmdStep(%1)").arg(i));
      cmdStep[i] = b;
      // The index is captured by value, because the loop variable is gone by the time a button is
      // clicked.
      connect(b, &QPushButton::clicked, this, [this, i] { cmdStep_Click(i); });
    }
    grid->addWidget(b, i, 0);
    auto* beside = new QLabel(QString::fromUtf8(rows[i].text), this);
    beside->setWordWrap(true);
    grid->addWidget(beside, i, 1);
  }
  cmdComments = qobject_cast<QPushButton*>(grid->itemAtPosition(3, 0)->widget());
  cmdComments->setObjectName(QStringLiteral("cmdComments"));
  cmdPrint = qobject_cast<QPushButton*>(grid->itemAtPosition(4, 0)->widget());
  cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
  // Print starts disabled and stays so until the timer first finds all three steps done.
  cmdPrint->setEnabled(false);
  connect(cmdComments, &QPushButton::clicked, this, &frmOrder::cmdComments_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &frmOrder::cmdPrint_Click);
  grid->setColumnStretch(1, 1);
  outer->addLayout(grid);

  Timer1 = new QTimer(this);
  Timer1->setInterval(50);
  connect(Timer1, &QTimer::timeout, this, &frmOrder::Timer1_Timer);

  platform::Ui& ui = platform::ui();
  // The size is given in twips, 1440 to the inch. At 15 twips per pixel it comes to 383 by 337;
  // the window is then 443 wide, and as high as the larger of 337 and what the layout asks for.
  // This has to come after the layout is filled, or sizeHint() would be too small.
  const QSize designed(5745 / ui.twipsPerPixelX(), 5055 / ui.twipsPerPixelY());
  setFixedSize(designed.expandedTo(QSize(designed.width() + 60, outer->sizeHint().height())));
}

void frmOrder::Form_Load() {
  helpFile_ = platform::joinPath(platform::programFolder(), QStringLiteral("help/tessarin.hlp"));
  Timer1->start();
}

void frmOrder::showEvent(QShowEvent* event) {
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  QWidget::showEvent(event);
}

// Polling picks up a finished step without any signal from the dialogs, and also a change made
// through record(). The comments are optional and have no part in the condition.
void frmOrder::Timer1_Timer() { cmdPrint->setEnabled(record_.step1 && record_.step2 && record_.step3); }

void frmOrder::cmdStep_Click(int index) {
  switch (index) {
    case 0:
      showStep<Step1>(this, record_);
      break;
    case 1:
      showStep<Step2>(this, record_);
      break;
    case 2:
      showStep<Step3>(this, record_);
      break;
  }
}

void frmOrder::cmdComments_Click() { showStep<Comments>(this, record_); }

// Two questions in turn: anything but Yes to the first leaves without output, while the second
// only chooses between printing and saving. The results of PrintIt() and SaveIt() can be dropped
// here, as both report a failure themselves.
void frmOrder::cmdPrint_Click() {
  platform::Ui& ui = platform::ui();
  if (ui.msgBox(QStringLiteral("Are you sure your ordering information is correct?  If not, click No and correct the "
                               "information before ordering."),
                platform::vbYesNo | platform::vbQuestion, QStringLiteral("Order")) != platform::vbYes)
    return;
  const int print = ui.msgBox(
      QStringLiteral("Would you like to print the order form instead of saving it?  If you choose Yes, the order form "
                     "will be printed.  If you choose No, ORDER.TXT will be created in your Tessarin folder with the "
                     "ordering information in it."),
      platform::vbYesNo, QStringLiteral("Print"));
  if (print == platform::vbYes)
    PrintIt();
  else
    SaveIt();
}

QString frmOrder::orderFile() { return platform::joinPath(platform::programFolder(), QStringLiteral("order.txt")); }

bool frmOrder::SaveIt() {
  const QString path = orderFile();
  // The order holds the buyer's address: only its owner may read it.
  QSaveFile file(path);
  const QByteArray bytes = OrderLines::text(record_).toUtf8();
  // The order of the three calls matters: the permissions are narrowed once the file exists but
  // before the address is written into it. write() returns the number of bytes taken or -1, so a
  // short write counts as a failure too.
  bool ok = file.open(QIODevice::WriteOnly) &&
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
            file.write(bytes) == bytes.size();
  if (ok) {
    // QSaveFile writes to a temporary file that replaces order.txt only in commit(). If a step
    // fails, an earlier order.txt stays as it was.
    ok = file.commit();
  } else {
    file.cancelWriting();
  }
  platform::Ui& ui = platform::ui();
  if (!ok) {
    ui.msgBox(QStringLiteral("The order form could not be saved as %1: %2").arg(path, file.errorString()));
    return false;
  }
  ui.msgBox(path + QStringLiteral(" has been created."), platform::vbInformation, QStringLiteral("Save"));
  return true;
}

bool frmOrder::PrintIt() {
  platform::Printer& printer = platform::printer();
  const auto font = [&](const char* name, double size, bool bold) {
    printer.setFontName(QLatin1String(name));
    printer.setFontSize(size);
    printer.setFontBold(bold);
  };
  // The indexes below rely on OrderLines::of() giving at least 47 lines: 0 in small type, 1 and 2
  // as the heading, 3 to 45 in small type again, and 46 in larger type. A change to the number or
  // order of lines there has to be matched here.
  const QStringList lines = OrderLines::of(record_);
  bool ok = printer.startDoc(QStringLiteral("Tessarin 97 Order Form"));
  if (ok) {
    font("Courier New", 10, false);
    printer.printLine(lines[0]);
    font("Times New Roman", 24, true);
    printer.printLine(lines[1]);
    printer.printLine(lines[2]);
    font("Courier New", 10, false);
    for (qsizetype i = 3; i < 46; ++i) printer.printLine(lines[i]);
    font("Times New Roman", 18, false);
    printer.printLine(lines[46]);
    // The job counts as printed only if endDoc() succeeds as well; after a failed startDoc() no
    // line is sent.
    ok = printer.endDoc();
  }
  if (!ok) platform::ui().msgBox(QStringLiteral("The order form could not be printed."));
  return ok;
}
