/*
 * Drives the Qt dialogs behind platform::QtUi and checks how classic numbers, flags and filter
 * strings go in and come back. A dialog call does not return while its window is open, so a test
 * first queues a callback with ModalDriver::whenModal and then makes the call. The callback gets
 * the window, reads or changes it and closes it, which lets the call return. What it saw leaves
 * through captured locals and is compared afterwards. The conversion helpers are static and are
 * checked without opening a window.
 */
#include "platform/QtUi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/Services.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ModalDriver.h"

namespace {

using platform::QtUi;

// The classic "*.*" has to become "*", because as a plain wildcard it would demand a dot in the
// name. Blanks around a pattern and a trailing semicolon drop out. An entry with neither
// description nor pattern vanishes, so "||Text|*.txt|" gives one filter, while "|*.txt" uses its
// pattern as the description too.
TEST(Filter, ClassicStringsBecomeNameFilters) {
  struct Case {
    const char* classic;
    QStringList qt;
  };
  const Case cases[] = {
      {"", {}},
      {"HTML|*.htm;*.html|All|*.*", {"HTML (*.htm *.html)", "All (*)"}},
      {"Templates|*.htp|All Files|*.*|", {"Templates (*.htp)", "All Files (*)"}},
      {"All Files (*.*)|*.*|", {"All Files (*.*) (*)"}},
      {"Images| *.gif ; *.jpg ;|", {"Images (*.gif *.jpg)"}},
      {"Lonely", {"Lonely (*)"}},
      {"|*.txt", {"*.txt (*.txt)"}},
      {"||Text|*.txt|", {"Text (*.txt)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(QtUi::nameFilters(QString::fromUtf8(c.classic)), c.qt) << c.classic;

  // Parsing alone keeps "*.*" as written; the change to "*" belongs to nameFilters. The closing
  // bar must not add a third, empty entry.
  const auto entries = platform::parseFilter(QStringLiteral("HTML|*.htm;*.html|All|*.*|"));
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0].description, QStringLiteral("HTML"));
  EXPECT_EQ(entries[0].patterns, (QStringList{QStringLiteral("*.htm"), QStringLiteral("*.html")}));
  EXPECT_EQ(entries[1].patterns, QStringList{QStringLiteral("*.*")});
}

TEST(QtUiNumbers, TwipsAndColours) {
  struct Dpi {
    double dpi;
    int twips;
  };
  // 1440 / 96 = 15 and 1440 / 120 = 12. A screen that reports 0 dpi counts as 96, and 5000 dpi,
  // which works out at 0.288, is held at 1 so that a caller may divide by the result.
  for (Dpi d : {Dpi{96, 15}, Dpi{120, 12}, Dpi{144, 10}, Dpi{72, 20}, Dpi{0, 15}, Dpi{5000, 1}})
    EXPECT_EQ(QtUi::twipsForDpi(d.dpi), d.twips) << d.dpi;
  QtUi ui;
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(ui.twipsPerPixelX(), QtUi::twipsForDpi(screen->logicalDotsPerInchX()));
  EXPECT_EQ(ui.twipsPerPixelY(), QtUi::twipsForDpi(screen->logicalDotsPerInchY()));

  // Red sits in the lowest byte and blue in the third: pure blue is 255 * 65536 = 16711680, and
  // red 0x12, green 0x34, blue 0x56 read as 0x563412, the reverse of the usual HTML order.
  EXPECT_EQ(QtUi::toColorNumber(QColor(255, 0, 0)), 255);
  EXPECT_EQ(QtUi::toColorNumber(QColor(0, 0, 255)), 16711680);
  EXPECT_EQ(QtUi::toColorNumber(QColor(0x12, 0x34, 0x56)), 0x563412);
  EXPECT_EQ(QtUi::fromColorNumber(0x563412), QColor(0x12, 0x34, 0x56));
}

// Shows a box with `style`, presses the button for `press` (0: Escape) and
// gives what msgBox answered.  `seen` receives the box's title, icon and
// default button's name.
struct BoxSeen {
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString defaultButton;
  QStringList buttons;
};
int answerBox(QtUi& ui, int style, int press, BoxSeen* seen = nullptr, const QString& title = {}) {
  // Has to be queued before msgBox, which returns only once the box is closed. The captures are
  // copies, but `seen` is a pointer, so what is written through it reaches the caller.
  ModalDriver::whenModal([=](QWidget& w) {
    auto* box = qobject_cast<QMessageBox*>(&w);
    // ASSERT_ macros return from the function around them, which must therefore return void; that
    // is why the callbacks here give nothing back and use captures instead.
    ASSERT_NE(box, nullptr);
    if (seen) {
      seen->title = box->windowTitle();
      seen->icon = box->icon();
      // defaultButton() is null for a box that has none set, and the name is then left empty.
      seen->defaultButton = box->defaultButton() ? box->defaultButton()->objectName() : QString();
      for (QAbstractButton* b : box->buttons()) seen->buttons << b->objectName();
    }
    // reject() is what the Escape key leads to in a dialog. Any other answer is turned into the
    // object name its button carries, so the click depends neither on the caption nor on the
    // language.
    if (press == 0) box->reject();
    else ModalDriver::click(*box, QtUi::answerName(press));
  });
  return ui.msgBox(QStringLiteral("Prompt"), style, title);
}

TEST(QtUiMsgBox, EveryButtonGivesItsAnswer) {
  QtUi ui;
  const struct {
    int style;
    QList<int> answers;
  } sets[] = {
      {platform::vbOKOnly, {platform::vbOK}},
      {platform::vbOKCancel, {platform::vbOK, platform::vbCancel}},
      {platform::vbAbortRetryIgnore, {platform::vbAbort, platform::vbRetry, platform::vbIgnore}},
      {platform::vbYesNoCancel, {platform::vbYes, platform::vbNo, platform::vbCancel}},
      {platform::vbYesNo, {platform::vbYes, platform::vbNo}},
      {platform::vbRetryCancel, {platform::vbRetry, platform::vbCancel}},
  };
  // answersOf is compared as a list, so the order of the buttons counts as well as the set.
  // vbQuestion is added for the presses because buttons and icon share one number, and the icon
  // part must not disturb the answer.
  for (const auto& set : sets) {
    EXPECT_EQ(QtUi::answersOf(set.style), set.answers) << set.style;
    for (int a : set.answers) EXPECT_EQ(answerBox(ui, set.style | platform::vbQuestion, a), a) << set.style;
  }
}

// Dismissing a box counts as Cancel where there is one. A box with OK alone has no Cancel to give,
// so it answers vbOK.
TEST(QtUiMsgBox, EscapeGivesCancelOrTheLoneOK) {
  QtUi ui;
  EXPECT_EQ(answerBox(ui, platform::vbYesNoCancel, 0), platform::vbCancel);
  EXPECT_EQ(answerBox(ui, platform::vbOKCancel, 0), platform::vbCancel);
  EXPECT_EQ(answerBox(ui, platform::vbOKOnly, 0), platform::vbOK);
}

TEST(QtUiMsgBox, IconsDefaultButtonsAndTitle) {
  // Each style below adds up to three parts: the set of buttons, the icon and the default button.
  // Where a part is absent the box has no icon and its first button is the default.
  QtUi ui;
  const struct {
    int style;
    QMessageBox::Icon icon;
    const char* defaultButton;
  } cases[] = {
      {platform::vbOKOnly, QMessageBox::NoIcon, "vbOK"},
      {platform::vbCritical, QMessageBox::Critical, "vbOK"},
      {platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2, QMessageBox::Question, "vbNo"},
      {platform::vbYesNoCancel | platform::vbExclamation | platform::vbDefaultButton3, QMessageBox::Warning,
       "vbCancel"},
      {platform::vbAbortRetryIgnore | platform::vbInformation | platform::vbDefaultButton2,
       QMessageBox::Information, "vbRetry"},
      // A default button the box does not have falls back to the first.
      {platform::vbOKOnly | platform::vbDefaultButton3, QMessageBox::NoIcon, "vbOK"},
  };
  for (const auto& c : cases) {
    BoxSeen seen;
    // The first answer is pressed merely to close the box; what matters is what `seen` caught
    // before that.
    answerBox(ui, c.style, QtUi::answersOf(c.style).front(), &seen);
    EXPECT_EQ(seen.icon, c.icon) << c.style;
    EXPECT_EQ(seen.defaultButton, QString::fromUtf8(c.defaultButton)) << c.style;
    EXPECT_EQ(seen.title, QStringLiteral("Tessarin 97"));
  }
  BoxSeen titled;
  answerBox(ui, platform::vbOKOnly, platform::vbOK, &titled, QStringLiteral("Missing File"));
  EXPECT_EQ(titled.title, QStringLiteral("Missing File"));
  // A title passed to msgBox wins over the program title, and a new program title shows in the
  // next box that is given none.
  ui.setProgramTitle(QStringLiteral("Sitewarden"));
  BoxSeen other;
  answerBox(ui, platform::vbOKOnly, platform::vbOK, &other);
  EXPECT_EQ(other.title, QStringLiteral("Sitewarden"));
}

TEST(QtUiMsgBox, MarkupInThePromptShowsAsTyped) {
  QtUi ui;
  // Starts as AutoText, a value the check below refuses, so the test also fails if the callback
  // never runs.
  Qt::TextFormat format = Qt::AutoText;
  QString text;
  ModalDriver::whenModal([&](QWidget& w) {
    auto* box = qobject_cast<QMessageBox*>(&w);
    ASSERT_NE(box, nullptr);
    format = box->textFormat();
    text = box->text();
    box->accept();
  });
  ui.msgBox(QStringLiteral("Insert <B>bold</B>?"));
  // With AutoText, Qt would take the <B> for rich text and show a bold word without its tags.
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(text, QStringLiteral("Insert <B>bold</B>?"));
}

TEST(QtUiInputBox, AnswerOrEmptyWhenCancelled) {
  QtUi ui;
  QString seenDefault;
  ModalDriver::whenModal([&](QWidget& w) {
    auto* d = qobject_cast<QInputDialog*>(&w);
    ASSERT_NE(d, nullptr);
    seenDefault = d->textValue();
    d->setTextValue(QStringLiteral("typed"));
    d->accept();
  });
  EXPECT_EQ(ui.inputBox(QStringLiteral("Name?"), QStringLiteral("T"), QStringLiteral("given")),
            QStringLiteral("typed"));
  EXPECT_EQ(seenDefault, QStringLiteral("given"));

  ModalDriver::whenModal([](QWidget& w) { static_cast<QDialog&>(w).reject(); });
  // Cancel gives an empty string, not the default text that was offered. QString() equals any
  // empty string, so this does not tell a null result from an empty one, and an empty answer looks
  // the same as Cancel.
  EXPECT_EQ(ui.inputBox(QStringLiteral("Name?"), {}, QStringLiteral("given")), QString());
}

// Types `name` into a file dialog and presses its accept button.
void typeAndAccept(QWidget& w, const QString& name, QStringList* filters = nullptr,
                   QString* selected = nullptr, const QString& pickFilter = {}) {
  auto* d = qobject_cast<QFileDialog*>(&w);
  ASSERT_NE(d, nullptr);
  // Filters and selection are read before pickFilter is applied, so `selected` tells what showOpen
  // or showSave preselected and not what the test chose.
  if (filters) *filters = d->nameFilters();
  if (selected) *selected = d->selectedNameFilter();
  if (!pickFilter.isEmpty()) d->selectNameFilter(pickFilter);
  // "fileNameEdit" is the name of the line edit inside Qt's own file dialog; a native dialog has
  // no such child to type into.
  ModalDriver::setText(*d, QStringLiteral("fileNameEdit"), name);
  // The cast is needed because QFileDialog makes accept() protected while QDialog has it public.
  // The call is virtual, so the file dialog's checks still run.
  static_cast<QDialog*>(d)->accept();  // the file dialog's own accept, as its button does
}

TEST(QtUiFileDialogs, OpenGivesPathTitleAndFilterIndex) {
  FreshFolders folders;
  const QString file = folders.work() + QStringLiteral("/page one.htm");
  // Opening for writing creates the empty file, and the temporary closes it again at once. It must
  // exist before the dialog is accepted, as the flags below ask for an existing file.
  QFile(file).open(QIODevice::WriteOnly);
  QtUi ui;
  platform::FileDialogRequest r;
  r.title = QStringLiteral("Open");
  r.filter = QStringLiteral("HTML|*.htm;*.html|Text|*.txt|All|*.*|");
  // Filter indexes count from 1: 2 preselects "Text (*.txt)", and picking "All (*)" in the dialog
  // has to come back as 3.
  r.filterIndex = 2;
  r.initDir = folders.work();
  r.flags = platform::cdlOFNFileMustExist | platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly;
  QStringList filters;
  QString preselected;
  ModalDriver::whenModal([&](QWidget& w) {
    typeAndAccept(w, QStringLiteral("page one.htm"), &filters, &preselected, QStringLiteral("All (*)"));
  });
  auto result = ui.showOpen(r);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(filters, (QStringList{"HTML (*.htm *.html)", "Text (*.txt)", "All (*)"}));
  EXPECT_EQ(preselected, QStringLiteral("Text (*.txt)"));
  EXPECT_EQ(result->fileName, file);
  EXPECT_EQ(result->fileTitle, QStringLiteral("page one.htm"));
  EXPECT_EQ(result->filterIndex, 3);
}

TEST(QtUiFileDialogs, CancelGivesNothing) {
  QtUi ui;
  platform::FileDialogRequest r;
  r.filter = QStringLiteral("All|*.*");
  ModalDriver::whenModal([](QWidget& w) { static_cast<QDialog&>(w).reject(); });
  EXPECT_FALSE(ui.showOpen(r).has_value());
  // Queued anew for the second dialog; the first callback was for the open dialog.
  ModalDriver::whenModal([](QWidget& w) { static_cast<QDialog&>(w).reject(); });
  EXPECT_FALSE(ui.showSave(r).has_value());
}

TEST(QtUiFileDialogs, SaveAppendsTheDefaultExtensionOnlyWhenNoneTyped) {
  FreshFolders folders;
  QtUi ui;
  platform::FileDialogRequest r;
  r.filter = QStringLiteral("HTML|*.htm;*.html|All|*.*|");
  r.filterIndex = 0;  // "the first entry"
  r.initDir = folders.work();
  // The extension is given with its dot, and the saved name must still have just one: "index"
  // becomes "index.htm". "index.html" already has an extension and stays as typed, although it is
  // not the default one.
  r.defaultExt = QStringLiteral(".htm");
  struct Case {
    const char* typed;
    const char* saved;
  };
  for (Case c : {Case{"index", "index.htm"}, Case{"index.html", "index.html"}}) {
    QString preselected;
    ModalDriver::whenModal(
        [&](QWidget& w) { typeAndAccept(w, QString::fromUtf8(c.typed), nullptr, &preselected); });
    auto result = ui.showSave(r);
    ASSERT_TRUE(result.has_value()) << c.typed;
    EXPECT_EQ(result->fileName, folders.work() + QLatin1Char('/') + QString::fromUtf8(c.saved));
    // The 0 that went in comes back as 1, the number of the entry that was really in use.
    EXPECT_EQ(result->filterIndex, 1);
    EXPECT_EQ(preselected, QStringLiteral("HTML (*.htm *.html)"));
  }
}

TEST(QtUiFileDialogs, OverwritePromptOnlyWhenAskedFor) {
  FreshFolders folders;
  const QString file = folders.work() + QStringLiteral("/old.htm");
  QFile(file).open(QIODevice::WriteOnly);
  QtUi ui;
  platform::FileDialogRequest r;
  r.filter = QStringLiteral("HTML|*.htm|");
  r.initDir = folders.work();

  // Without the flag the existing file is simply chosen.
  ModalDriver::whenModal([](QWidget& w) { typeAndAccept(w, QStringLiteral("old.htm")); });
  auto plain = ui.showSave(r);
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(plain->fileName, file);

  // With it, a question comes first; No keeps the dialog open, and Cancel ends it.
  r.flags = platform::cdlOFNOverwritePrompt;
  bool asked = false;
  // Two windows are open at once here. The callback for the question is queued before
  // typeAndAccept, because accept() itself opens the question and does not return until that is
  // answered.
  ModalDriver::whenModal([&](QWidget& w) {
    auto* dialog = &w;
    ModalDriver::whenModal([&, dialog](QWidget& question) {
      asked = qobject_cast<QMessageBox*>(&question) != nullptr;
      ModalDriver::clickCaption(question, QStringLiteral("No"));
      // After No the file dialog is still open and its accept() is still running, so the reject
      // waits for the next turn of the event loop. With the dialog as its context, the timer is
      // dropped should the dialog be gone by then.
      QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->reject(); });
    });
    typeAndAccept(w, QStringLiteral("old.htm"));
  });
  EXPECT_FALSE(ui.showSave(r).has_value());
  EXPECT_TRUE(asked);
}

TEST(QtUiCommonDialogs, ColourAndFont) {
  QtUi ui;
  QColor initial;
  ModalDriver::whenModal([&](QWidget& w) {
    auto* d = qobject_cast<QColorDialog*>(&w);
    ASSERT_NE(d, nullptr);
    initial = d->currentColor();
    d->setCurrentColor(QColor(0x10, 0x20, 0x30));
    d->accept();
  });
  // The number 255 opens the dialog on pure red, and the colour set in the callback returns as
  // 0x30 * 65536 + 0x20 * 256 + 0x10 = 0x302010.
  EXPECT_EQ(ui.showColor(255), std::optional<int>(0x302010));
  EXPECT_EQ(initial, QColor(255, 0, 0));
  ModalDriver::whenModal([](QWidget& w) { static_cast<QDialog&>(w).reject(); });
  EXPECT_FALSE(ui.showColor(0).has_value());

  platform::FontChoice given;
  given.name = QApplication::font().family();
  given.size = 14;
  given.bold = true;
  given.color = 255;
  ModalDriver::whenModal([](QWidget& w) {
    auto* d = qobject_cast<QFontDialog*>(&w);
    ASSERT_NE(d, nullptr);
    QFont f = d->currentFont();
    // Italic is the one thing changed, starting from the font the dialog was given. The colour is
    // no part of a QFont, so showFont has to carry 255 through by itself.
    f.setItalic(true);
    d->setCurrentFont(f);
    d->accept();
  });
  auto font = ui.showFont(given);
  ASSERT_TRUE(font.has_value());
  EXPECT_TRUE(font->italic);
  EXPECT_EQ(font->color, 255);
  ModalDriver::whenModal([](QWidget& w) { static_cast<QDialog&>(w).reject(); });
  EXPECT_FALSE(ui.showFont(given).has_value());

  // The effects offer a colour.
  ModalDriver::whenModal([](QWidget& w) {
    auto* pick = w.findChild<QPushButton*>(QStringLiteral("cmdColor"));
    ASSERT_NE(pick, nullptr);
    // Queued before the click, since the click is what brings up the colour dialog on top of the
    // font dialog.
    ModalDriver::whenModal([](QWidget& c) {
      auto* d = qobject_cast<QColorDialog*>(&c);
      ASSERT_NE(d, nullptr);
      d->setCurrentColor(QColor(0x10, 0x20, 0x30));
      d->accept();
    });
    pick->click();
    static_cast<QDialog&>(w).accept();
  });
  font = ui.showFont(given);
  ASSERT_TRUE(font.has_value());
  // `given` still asks for 255, so this value can only have come from the colour dialog.
  EXPECT_EQ(font->color, 0x302010);
}

TEST(QtUiCommonDialogs, PrinterDialogFollowsTheClassicFlags) {
  QtUi ui;
  struct Case {
    int flags;
    bool selectionOffered;
    bool pagesOffered;
    bool selectionPreset;
  };
  // 264: no page numbers; +1: the selection preset; 4: no selection choice.
  for (Case c : {Case{264, true, false, false}, Case{265, true, false, true}, Case{4, false, true, false}}) {
    QAbstractPrintDialog::PrintDialogOptions options;
    QAbstractPrintDialog::PrintRange range = QAbstractPrintDialog::AllPages;
    ModalDriver::whenModal([&](QWidget& w) {
      auto* d = qobject_cast<QPrintDialog*>(&w);
      ASSERT_NE(d, nullptr);
      // Options and range are read before accept(), while they still show what showPrinter made of
      // the flags.
      options = d->options();
      range = d->printRange();
      d->accept();
    });
    platform::PrintChoice initial;
    initial.flags = c.flags;
    initial.copies = 2;
    auto choice = ui.showPrinter(initial);
    ASSERT_TRUE(choice.has_value()) << c.flags;
    EXPECT_EQ(options.testFlag(QAbstractPrintDialog::PrintSelection), c.selectionOffered) << c.flags;
    EXPECT_EQ(options.testFlag(QAbstractPrintDialog::PrintPageRange), c.pagesOffered) << c.flags;
    EXPECT_EQ(range == QAbstractPrintDialog::Selection, c.selectionPreset) << c.flags;
    EXPECT_EQ(choice->selectionOnly, c.selectionPreset) << c.flags;
    // The lowest bit of the returned flags must agree with selectionOnly: 265 comes back with it
    // set, 264 without it.
    EXPECT_EQ((choice->flags & 1) != 0, c.selectionPreset) << c.flags;
    EXPECT_EQ(choice->copies, 2);
  }
  ModalDriver::whenModal([](QWidget& w) { static_cast<QDialog&>(w).reject(); });
  EXPECT_FALSE(ui.showPrinter({}).has_value());
}

TEST(QtUiShowModal, ReturnsWhenAnyWindowIsHidden) {
  QtUi ui;
  QWidget plain;
  plain.setObjectName(QStringLiteral("ImageDlg"));
  bool wasModal = false;
  // Set before showModal, because the timer can fire only inside the event loop that showModal
  // runs. A plain QWidget has no exec() or result, so hiding it is the sign that it is done.
  QTimer::singleShot(20, &plain, [&] {
    wasModal = plain.isVisible() && plain.isModal();
    plain.hide();
  });
  ui.showModal(plain);
  EXPECT_TRUE(wasModal);
  EXPECT_FALSE(plain.isVisible());
  // The modality is taken back on return; otherwise the next ordinary show() of the window would
  // block the others.
  EXPECT_FALSE(plain.isModal());

  QWidget closing;
  QTimer::singleShot(20, &closing, [&] { closing.close(); });
  ui.showModal(closing);
  EXPECT_FALSE(closing.isVisible());

  // A window that refuses to close stays modal until it does hide.
  class Stubborn : public QWidget {
   protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
  } stubborn;
  bool stillShown = false;
  QTimer::singleShot(20, &stubborn, [&] {
    stubborn.close();
    // The second wait gives showModal time to return too early. If it took the refused close for
    // the end, this callback would not have run by the check below and stillShown would still be
    // false.
    QTimer::singleShot(20, &stubborn, [&] {
      stillShown = stubborn.isVisible();
      stubborn.hide();
    });
  });
  ui.showModal(stubborn);
  EXPECT_TRUE(stillShown);

  QDialog dialog;
  QTimer::singleShot(20, &dialog, [&] { dialog.accept(); });
  ui.showModal(dialog);
  EXPECT_FALSE(dialog.isVisible());

  // A window that is deleted while it is shown ends the loop too.
  auto* doomed = new QWidget;
  // The window is destroyed inside the loop, so showModal must not touch it afterwards. Coming
  // back at all is the result here, and the test may not use `doomed` again either.
  QTimer::singleShot(20, doomed, [doomed] { doomed->deleteLater(); });
  ui.showModal(*doomed);
}

TEST(QtUiServices, EveryClassicPointerNumberHasItsShape) {
  QtUi ui;
  const Qt::CursorShape shapes[] = {Qt::ArrowCursor,     Qt::CrossCursor,     Qt::IBeamCursor,    Qt::ArrowCursor,
                                    Qt::SizeAllCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor,  Qt::SizeFDiagCursor,
                                    Qt::SizeHorCursor,   Qt::UpArrowCursor,   Qt::WaitCursor,     Qt::ForbiddenCursor,
                                    Qt::BusyCursor,      Qt::WhatsThisCursor, Qt::SizeAllCursor};
  // The classic numbers start at 1, hence the n - 1 into the table.
  for (int n = 1; n <= 15; ++n) {
    ui.setMousePointer(n);
    EXPECT_EQ(ui.mousePointer(), n);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << n;
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), shapes[n - 1]) << n;
  }
  // Numbers outside the table leave the pointer as it is.
  for (int n : {16, -1, 99}) {
    ui.setMousePointer(n);
    EXPECT_EQ(ui.mousePointer(), 15) << n;
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeAllCursor) << n;
  }
  // Qt keeps override cursors on a stack. One vbDefault clears the pointer after fifteen changes
  // only if each change replaced the cursor instead of pushing another.
  ui.setMousePointer(platform::vbDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtUiServices, ClipboardPointerAndEvents) {
  QtUi ui;
  ui.setClipboardText(QStringLiteral("<B>bold</B>"));
  EXPECT_EQ(ui.clipboardText(), QStringLiteral("<B>bold</B>"));

  ui.setMousePointer(platform::vbHourglass);
  EXPECT_EQ(ui.mousePointer(), platform::vbHourglass);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Setting the hourglass twice must still need a single vbDefault to remove it, and a second
  // vbDefault finds nothing to take off.
  ui.setMousePointer(platform::vbHourglass);
  ui.setMousePointer(platform::vbDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(ui.mousePointer(), platform::vbDefault);
  ui.setMousePointer(platform::vbDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  bool ran = false;
  // A zero timer fires only when events are handled, so `ran` shows that doEvents handled them
  // before it returned.
  QTimer::singleShot(0, [&] { ran = true; });
  ui.doEvents();
  EXPECT_TRUE(ran);
}

}  // namespace
