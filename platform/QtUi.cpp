/*
 * Shows the suite's message, input, file, colour, font and print dialogs as Qt dialogs,
 * translating classic flag words, filter strings and colour numbers on the way in and the user's
 * choice on the way back. Each dialog is built, run modally and read within one call, and a
 * cancelled file, colour, font or print dialog returns no value. The print dialog hands its choice
 * to the shared QtPrinter, where it affects jobs started later. The mouse pointer state carries
 * over between calls, since the override cursor belongs to the whole program.
 */
#include "platform/QtUi.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/QtPrinter.h"
#include "platform/Services.h"

namespace platform {

namespace {

// Print dialog flags the suite passes.
constexpr int kPrintSelection = 0x1;
constexpr int kPrintPageNums = 0x2;
// These two take a choice out of the dialog. The two above report what the user chose, and the
// first can also preset it.
constexpr int kPrintNoSelection = 0x4;
constexpr int kPrintNoPageNums = 0x8;

QMessageBox::Icon iconOf(int style) {
  switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QString buttonText(int answer) {
  switch (answer) {
    case vbOK: return QMessageBox::tr("OK");
    case vbCancel: return QMessageBox::tr("Cancel");
    case vbAbort: return QMessageBox::tr("&Abort");
    case vbRetry: return QMessageBox::tr("&Retry");
    case vbIgnore: return QMessageBox::tr("&Ignore");
    case vbYes: return QMessageBox::tr("&Yes");
    case vbNo: return QMessageBox::tr("&No");
    default: return {};
  }
}

QMessageBox::ButtonRole roleOf(int answer) {
  switch (answer) {
    case vbOK:
    case vbYes:
    case vbRetry: return QMessageBox::AcceptRole;
    case vbCancel:
    case vbAbort: return QMessageBox::RejectRole;
    case vbNo: return QMessageBox::NoRole;
    default: return QMessageBox::ActionRole;
  }
}

// The Qt name filter of one classic entry.  "*.*" means every file there, and
// every file here has no dot to match, so it becomes "*".
QString nameFilterOf(const FilterEntry& e) {
  // An entry "Web pages" with "*.htm" and "*.html" becomes "Web pages (*.htm *.html)". One without
  // patterns matches every file, and one without a description shows its patterns instead.
  QStringList patterns;
  for (const QString& p : e.patterns) patterns << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
  if (patterns.isEmpty()) patterns << QStringLiteral("*");
  QString description = e.description.isEmpty() ? patterns.join(QLatin1Char(' ')) : e.description;
  return QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
}

QWidget* dialogParent() { return QApplication::activeWindow(); }

}  // namespace

// The order is kept, since fileDialog uses positions in this list as filter indexes.
QStringList QtUi::nameFilters(const QString& classicFilter) {
  QStringList out;
  for (const FilterEntry& e : parseFilter(classicFilter)) out << nameFilterOf(e);
  return out;
}

QString QtUi::answerName(int answer) {
  switch (answer) {
    case vbOK: return QStringLiteral("vbOK");
    case vbCancel: return QStringLiteral("vbCancel");
    case vbAbort: return QStringLiteral("vbAbort");
    case vbRetry: return QStringLiteral("vbRetry");
    case vbIgnore: return QStringLiteral("vbIgnore");
    case vbYes: return QStringLiteral("vbYes");
    case vbNo: return QStringLiteral("vbNo");
    default: return {};
  }
}

// The low three bits name the set. Its order is the one the buttons are added in and the default
// button is counted in. The list is never empty, which msgBox relies on when it takes the first
// entry.
QList<int> QtUi::answersOf(int style) {
  switch (style & 0x7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
  }
}

// An inch has 1440 twips, so 96 dpi gives 15 and 144 gives 10. The negated test also catches NaN.
// At 3000 dpi the quotient 0.48 would round to 0, so the result is held at 1 and stays usable as a
// divisor.
int QtUi::twipsForDpi(double dpi) {
  if (!(dpi > 0)) return 15;
  return std::max(1, static_cast<int>(std::lround(1440.0 / dpi)));
}

// Red is the low byte and blue the third: (255, 128, 0) gives 255 + 32768 = 33023. Alpha is lost.
int QtUi::toColorNumber(const QColor& color) {
  return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QColor QtUi::fromColorNumber(int number) {
  return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

int QtUi::msgBox(const QString& prompt, int style, const QString& title) {
  QMessageBox box(dialogParent());
  box.setWindowTitle(title.isEmpty() ? programTitle_ : title);
  // Prompts are often HTML the user is writing; they show as typed.
  box.setTextFormat(Qt::PlainText);
  box.setText(prompt);
  box.setIcon(iconOf(style));
  const QList<int> answers = answersOf(style);
  // Runs parallel to answers: a button's index here is the index of its answer.
  QList<QPushButton*> buttons;
  for (int a : answers) {
    QPushButton* b = box.addButton(buttonText(a), roleOf(a));
    b->setObjectName(answerName(a));
    buttons << b;
  }
  const int defaultIndex = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
  // A default past the last button, such as the third of Yes and No, falls back to the first.
  box.setDefaultButton(buttons.value(defaultIndex, buttons.front()));
  // Escape answers Cancel where there is one, OK on a lone OK box; elsewhere
  // the box has to be answered with a button.
  const qsizetype cancel = answers.indexOf(vbCancel);
  if (cancel >= 0) box.setEscapeButton(buttons[cancel]);
  else if (answers.size() == 1) box.setEscapeButton(buttons.front());
  box.exec();
  // Without a clicked button the cast gives null and the search -1; the answer is then Cancel
  // where offered, else the first.
  const qsizetype clicked = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
  if (clicked >= 0) return answers[clicked];
  return cancel >= 0 ? vbCancel : answers.front();
}

QString QtUi::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  QInputDialog dialog(dialogParent());
  dialog.setObjectName(QStringLiteral("InputBox"));
  dialog.setWindowTitle(title.isEmpty() ? programTitle_ : title);
  dialog.setLabelText(prompt);
  // QInputDialog has no setting for the text format, so its label is reached as a child, once
  // setLabelText has made it.
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  dialog.setTextValue(defaultText);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.textValue();
}

std::optional<FileDialogResult> QtUi::fileDialog(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(dialogParent(), request.title);
  dialog.setObjectName(save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (save) {
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & cdlOFNOverwritePrompt));
  } else {
    dialog.setFileMode((request.flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile
                                                             : QFileDialog::AnyFile);
  }
  const QStringList filters = nameFilters(request.filter);
  // Within this test the list has an entry, as clamp needs an upper bound of at least 1. Indexes
  // count from 1: of three filters, 0 selects the first and 9 the third.
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // 0 is what callers pass for "the first entry"; past the end is the same.
    const int index = std::clamp(request.filterIndex, 1, static_cast<int>(filters.size()));
    dialog.selectNameFilter(filters[index - 1]);
  }
  QString ext = request.defaultExt.trimmed();
  while (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
  if (!ext.isEmpty()) dialog.setDefaultSuffix(ext);
  // The folder comes before the name: a bare name stays in it, while a full path moves the dialog
  // to its own folder.
  if (!request.initDir.isEmpty()) dialog.setDirectory(request.initDir);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
  FileDialogResult result;
  result.fileName = chosen.front();
  result.fileTitle = QFileInfo(result.fileName).fileName();
  // Back to counting from 1. Without a match, as when no filter was given, the caller's index is
  // returned, raised to at least 1.
  const qsizetype picked = filters.indexOf(dialog.selectedNameFilter());
  result.filterIndex = picked >= 0 ? static_cast<int>(picked) + 1 : std::max(1, request.filterIndex);
  return result;
}

std::optional<FileDialogResult> QtUi::showOpen(const FileDialogRequest& request) {
  return fileDialog(request, false);
}

std::optional<FileDialogResult> QtUi::showSave(const FileDialogRequest& request) {
  return fileDialog(request, true);
}

std::optional<int> QtUi::showColor(int initialColor) {
  QColorDialog dialog(fromColorNumber(initialColor), dialogParent());
  dialog.setObjectName(QStringLiteral("ColorDialog"));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return toColorNumber(dialog.selectedColor());
}

std::optional<FontChoice> QtUi::showFont(const FontChoice& initial) {
  QFont font(initial.name.isEmpty() ? QApplication::font().family() : initial.name);
  if (initial.size > 0) font.setPointSizeF(initial.size);
  font.setBold(initial.bold);
  font.setItalic(initial.italic);
  font.setUnderline(initial.underline);
  font.setStrikeOut(initial.strikethru);
  QFontDialog dialog(font, dialogParent());
  dialog.setObjectName(QStringLiteral("FontDialog"));
  // The colour button needs this: a native dialog has no Qt layout to put it in.
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  // The effects offer a colour, as the font dialog the suite was made for did.
  int colour = initial.color;
  auto* pick = new QPushButton(QStringLiteral("&Color..."), &dialog);
  pick->setObjectName(QStringLiteral("cmdColor"));
  // Takes colour by reference, so each call shows the value of that moment. The variable lives
  // past exec, so clicks find it valid.
  auto showColour = [pick, &colour] {
    pick->setStyleSheet(QStringLiteral("QPushButton { border-left: 12px solid %1; }").arg(fromColorNumber(colour).name()));
  };
  showColour();
  QObject::connect(pick, &QPushButton::clicked, &dialog, [&dialog, &colour, showColour] {
    const QColor c = QColorDialog::getColor(fromColorNumber(colour), &dialog);
    if (!c.isValid()) return;
    colour = toColorNumber(c);
    showColour();
  });
  // The box is found by its English title. Under a translated title none matches, and the button
  // goes into the dialog's own layout.
  QGroupBox* effects = nullptr;
  for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
    if (box->title().contains(QLatin1String("Effects"), Qt::CaseInsensitive)) effects = box;
  if (effects && effects->layout())
    effects->layout()->addWidget(pick);
  else if (dialog.layout())
    dialog.layout()->addWidget(pick);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QFont chosen = dialog.selectedFont();
  FontChoice result = initial;
  result.color = colour;
  result.name = chosen.family();
  // A font sized in pixels has a point size of -1; the caller's size is kept then.
  result.size = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : initial.size;
  result.bold = chosen.bold();
  result.italic = chosen.italic();
  result.underline = chosen.underline();
  result.strikethru = chosen.strikeOut();
  return result;
}

std::optional<PrintChoice> QtUi::showPrinter(const PrintChoice& initial) {
  QPrinter printer;
  printer.setCopyCount(std::max(1, initial.copies));
  QPrintDialog dialog(&printer, dialogParent());
  dialog.setObjectName(QStringLiteral("PrintDialog"));
  QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                     QAbstractPrintDialog::PrintShowPageSize;
  if (!(initial.flags & kPrintNoSelection)) options |= QAbstractPrintDialog::PrintSelection;
  if (!(initial.flags & kPrintNoPageNums)) options |= QAbstractPrintDialog::PrintPageRange;
  dialog.setOptions(options);
  if ((initial.selectionOnly || (initial.flags & kPrintSelection)) && !(initial.flags & kPrintNoSelection)) {
    dialog.setPrintRange(QAbstractPrintDialog::Selection);
  } else if (initial.fromPage > 0 && !(initial.flags & kPrintNoPageNums)) {
    // The end is raised to the start: from 5 with an end of 0 presets pages 5 to 5.
    dialog.setFromTo(initial.fromPage, std::max(initial.fromPage, initial.toPage));
    dialog.setPrintRange(QAbstractPrintDialog::PageRange);
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;

  PrintChoice result = initial;
  result.copies = std::max(1, printer.copyCount());
  result.selectionOnly = dialog.printRange() == QAbstractPrintDialog::Selection;
  // Both bits are cleared first, or one passed in would survive when the user picked another
  // range.
  result.flags &= ~(kPrintSelection | kPrintPageNums);
  if (result.selectionOnly) result.flags |= kPrintSelection;
  if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
    result.flags |= kPrintPageNums;
    result.fromPage = printer.fromPage();
    result.toPage = printer.toPage();
  } else {
    result.fromPage = 0;
    result.toPage = 0;
  }
  // What the user chose here is where the printer object prints next.
  qtPrinterForm().usePrinter(printer.outputFormat() == QPrinter::PdfFormat ? QString() : printer.printerName(),
                             printer.outputFileName());
  // For PDF output the printer name handed over is empty and the file decides. A cancelled dialog
  // does not get this far, so the earlier choice of printer stands.
  return result;
}

void QtUi::showModal(QWidget& window) {
  if (auto* dialog = qobject_cast<QDialog*>(&window)) {
    dialog->exec();
    return;
  }
  // Any other window: modal for as long as it is visible.  The loop ends when
  // it is hidden (closing hides it) or destroyed, whichever comes first.
  class HideWatch : public QObject {
   public:
    explicit HideWatch(QEventLoop& loop) : loop_(loop) {}
    bool eventFilter(QObject*, QEvent* e) override {
      // A close the window refuses keeps it up, and a hide the window system
      // makes (minimising) is no end either: only the window's own hiding is.
      if (e->type() == QEvent::Hide && !e->spontaneous()) loop_.quit();
      return false;
    }

   private:
    QEventLoop& loop_;
  };
  // A window may delete itself when closed, so after show and the loop it is tested through this
  // pointer.
  QPointer<QWidget> guard(&window);
  const Qt::WindowModality before = window.windowModality();
  const bool wasWindow = window.isWindow();
  if (!wasWindow) window.setWindowFlag(Qt::Window, true);
  // Set before show, since a window takes up its modality when it is shown.
  window.setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  HideWatch watch(loop);
  window.installEventFilter(&watch);
  QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
  window.show();
  // A window may hide itself while being shown. Its quit would then come before the loop runs and
  // be lost, leaving the loop without an end, so visibility is tested first.
  if (guard && window.isVisible()) loop.exec(QEventLoop::DialogExec);
  if (!guard) return;
  window.removeEventFilter(&watch);
  window.hide();
  window.setWindowModality(before);
  if (!wasWindow) window.setWindowFlag(Qt::Window, false);
}

// Event handlers run before this returns, so the calling code can be entered again from them.
void QtUi::doEvents() { QCoreApplication::processEvents(); }

QString QtUi::clipboardText() {
  QClipboard* c = QGuiApplication::clipboard();
  return c ? c->text() : QString();
}

void QtUi::setClipboardText(const QString& text) {
  if (QClipboard* c = QGuiApplication::clipboard()) c->setText(text);
}

void QtUi::beep() { QApplication::beep(); }

void QtUi::setMousePointer(int pointer) {
  // The classic pointer numbers; the icon pointer has no shape of its own
  // here and shows the arrow.  A number outside them changes nothing.
  static constexpr Qt::CursorShape kShapes[] = {
      Qt::ArrowCursor,     Qt::ArrowCursor,      Qt::CrossCursor,    Qt::IBeamCursor,   Qt::ArrowCursor,
      Qt::SizeAllCursor,   Qt::SizeBDiagCursor,  Qt::SizeVerCursor,  Qt::SizeFDiagCursor, Qt::SizeHorCursor,
      Qt::UpArrowCursor,   Qt::WaitCursor,       Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor,
      Qt::SizeAllCursor};
  if (pointer < 0 || pointer > 15) return;
  std::optional<Qt::CursorShape> shape;
  if (pointer != vbDefault) shape = kShapes[pointer];
  pointer_ = pointer;
  // Qt stacks override cursors, and overrideSet_ keeps this class to one entry: 11 pushes the wait
  // cursor, 2 changes it to a cross, and vbDefault removes it. Pushing each time would leave an
  // older cursor showing after one restore.
  if (!shape) {
    if (overrideSet_) QGuiApplication::restoreOverrideCursor();
    overrideSet_ = false;
  } else if (overrideSet_) {
    QGuiApplication::changeOverrideCursor(QCursor(*shape));
  } else {
    QGuiApplication::setOverrideCursor(QCursor(*shape));
    overrideSet_ = true;
  }
}

int QtUi::twipsPerPixelX() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return twipsForDpi(s ? s->logicalDotsPerInchX() : 96.0);
}

int QtUi::twipsPerPixelY() const {
  QScreen* s = QGuiApplication::primaryScreen();
  return twipsForDpi(s ? s->logicalDotsPerInchY() : 96.0);
}

QtUi& qtUiForm() {
  // One shared instance, so overrideSet_ covers each pointer change made through it.
  static QtUi u;
  return u;
}

Ui& qtUi() { return qtUiForm(); }

}  // namespace platform
