/*
 * Runs real jobs on a QtPrinter fixed to PDF output, so the results do not depend on the machine's
 * printers, and compares the files left on disk with the printer's own page count. Both jobs that
 * end normally raise a message, which is announced to the scripted UI beforehand. One test checks
 * instead that the recording printer stands in as the program's printer and notes the calls with
 * their formats.
 */
#include "platform/QtPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "platform/Services.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/ScriptedUi.h"

namespace {

using platform::QtPrinter;

// Counts page objects in the raw PDF. The character after "/Page" must not be an s, which leaves
// out the "/Pages" tree node: one tree with two pages gives 2. Latin-1 turns each byte into one
// character, so binary parts do not stop the search. A file that cannot be opened gives -1, which
// equals no page count.
int pdfPages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QString pdf = QString::fromLatin1(f.readAll());
  return static_cast<int>(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

TEST(QtPrinter, WithoutPrinterTheJobBecomesAPdfAndTheUserIsTold) {
  FreshFolders folders;
  ScriptedUi ui;
  ui.expectMsgBox(QStringLiteral("Printouts"));
  QtPrinter printer(QtPrinter::Target::PdfFile);
  EXPECT_EQ(printer.deviceName(), QStringLiteral("PDF"));
  ASSERT_TRUE(printer.startDoc(QStringLiteral("/home/u/site/../index.htm")));
  printer.setFontName(QStringLiteral("Courier New"));
  printer.setFontSize(12);
  // Enough lines for more than one page: a full page goes on to the next.
  for (int i = 1; i <= 150; ++i) printer.printLine(QStringLiteral("Line %1\twith a tab").arg(i));
  // 150 lines of about 12 points need some 1800 points, more than one A4 or Letter sheet holds.
  EXPECT_GE(printer.pageNumber(), 2);
  const int pages = printer.pageNumber();
  const QString file = printer.outputFile();
  ASSERT_TRUE(printer.endDoc());

  EXPECT_EQ(QFileInfo(file).absolutePath(), folders.dataHome() + QStringLiteral("/Tessarin 97/Printouts"));
  EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("index.htm ")));
  EXPECT_EQ(pdfPages(file), pages);
  ASSERT_EQ(ui.shown().size(), 1u);
  EXPECT_TRUE(ui.shown()[0].prompt.contains(file));
  EXPECT_EQ(ui.shown()[0].style, platform::vbOKOnly);
}

TEST(QtPrinter, DocumentsFolderIsPreferredWhenItExists) {
  FreshFolders folders;
  const QString docs = QDir::homePath() + QStringLiteral("/Documents");
  ASSERT_TRUE(QDir().mkpath(docs));
  EXPECT_EQ(QtPrinter::printoutFolder(), docs);
}

TEST(QtPrinter, PrintoutNamesStayInTheirFolder) {
  FreshFolders folders;
  for (const QString& title : {QStringLiteral("../../etc/passwd"), QStringLiteral("C:\\docs\\..\\x.htm"),
                               QStringLiteral(".."), QString(), QStringLiteral("a/b:c*?.htm")}) {
    // The titles come out as "passwd", "x.htm", "Printout", "Printout" and "b_c__.htm", each
    // followed by the time stamp.
    const QString file = QtPrinter::printoutFile(folders.work(), title);
    EXPECT_EQ(QFileInfo(file).absolutePath(), folders.work()) << title.toStdString();
    EXPECT_FALSE(QFileInfo(file).fileName().startsWith(QLatin1Char('.'))) << title.toStdString();
    EXPECT_TRUE(file.endsWith(QStringLiteral(".pdf")));
  }
  // Never one that exists already.
  const QString first = QtPrinter::printoutFile(folders.work(), QStringLiteral("same"));
  // Creating the file takes the name. Within the same second the next name gets " (2)", and later
  // the stamp differs, so the check holds either way.
  QFile(first).open(QIODevice::WriteOnly);
  EXPECT_NE(QtPrinter::printoutFile(folders.work(), QStringLiteral("same")), first);
}

TEST(QtPrinter, DocumentsPrintAcrossPagesAndKilledJobsLeaveNothing) {
  FreshFolders folders;
  ScriptedUi ui;
  ui.expectMsgBox(QStringLiteral("saved"));
  QtPrinter printer(QtPrinter::Target::PdfFile);
  QTextDocument doc;
  QTextCursor c(&doc);
  for (int i = 0; i < 200; ++i) c.insertText(QStringLiteral("Paragraph %1\n").arg(i));
  ASSERT_TRUE(printer.startDoc(QStringLiteral("doc")));
  // The line leaves y_ above zero, so the document has to start below it on page one.
  printer.printLine(QStringLiteral("Marlowen Tessarin 97"));
  printer.printDocument(doc);
  const int pages = printer.pageNumber();
  EXPECT_GE(pages, 2);
  const QString file = printer.outputFile();
  ASSERT_TRUE(printer.endDoc());
  EXPECT_EQ(pdfPages(file), pages);

  ASSERT_TRUE(printer.startDoc(QStringLiteral("cancelled")));
  const QString cancelled = printer.outputFile();
  printer.printLine(QStringLiteral("x"));
  // Only the first job's message was announced, so this one has to end silently. The file goes
  // because the printer named it itself.
  printer.killDoc();
  EXPECT_FALSE(QFileInfo::exists(cancelled));
  // Calls outside a job do nothing and say so.
  printer.printLine(QStringLiteral("stray"));
  printer.newPage();
  EXPECT_FALSE(printer.endDoc());
}

TEST(RecordingPrinter, RecordsCallsAndTheFormatOfEachRun) {
  RecordingPrinter recorder;
  ASSERT_EQ(&platform::printer(), &recorder);
  platform::Printer& p = platform::printer();
  p.setCopies(2);
  p.setFontName(QStringLiteral("Courier New"));
  ASSERT_TRUE(p.startDoc(QStringLiteral("job")));
  p.printLine(QStringLiteral("Marlowen Tessarin 97"));

  QTextDocument doc;
  QTextCursor c(&doc);
  QTextCharFormat tag;
  tag.setForeground(QColor(255, 0, 0));
  tag.setFontWeight(QFont::Bold);
  c.insertText(QStringLiteral("<B>"), tag);
  QTextCharFormat text;
  text.setFontItalic(true);
  text.setFontUnderline(true);
  text.setFontFamilies({QStringLiteral("Times New Roman")});
  text.setFontPointSize(14);
  c.insertText(QStringLiteral("word"), text);
  p.printDocument(doc);
  p.newPage();
  p.endDoc();

  EXPECT_EQ(recorder.kinds(),
            (std::vector<QString>{"startDoc", "printLine", "printDocument", "newPage", "endDoc"}));
  EXPECT_EQ(recorder.lines(), std::vector<QString>{QStringLiteral("Marlowen Tessarin 97")});
  const auto& calls = recorder.calls();
  // Call 0 is startDoc, so 1 is the line and 2 the document. Font and copies were set before the
  // job and are noted with the line; the setters are not calls in the list.
  EXPECT_EQ(calls[1].fontName, QStringLiteral("Courier New"));
  EXPECT_EQ(calls[1].copies, 2);
  EXPECT_EQ(calls[2].text, QStringLiteral("<B>word"));
  ASSERT_EQ(calls[2].runs.size(), 2u);
  EXPECT_EQ(calls[2].runs[0].text, QStringLiteral("<B>"));
  // Red is the low byte of a colour number, so pure red is 255 and not 16711680. The second run
  // sets no colour and reads as 0.
  EXPECT_EQ(calls[2].runs[0].color, 255);
  EXPECT_TRUE(calls[2].runs[0].bold);
  EXPECT_FALSE(calls[2].runs[0].italic);
  EXPECT_EQ(calls[2].runs[1].color, 0);
  EXPECT_TRUE(calls[2].runs[1].italic);
  EXPECT_TRUE(calls[2].runs[1].underline);
  EXPECT_EQ(calls[2].runs[1].fontName, QStringLiteral("Times New Roman"));
  EXPECT_EQ(calls[2].runs[1].fontSize, 14);
}

}  // namespace

// No job is started, as the font setters work without one. The second family is the fallback;
// value(1) gives an empty string when it is absent, so the comparison fails cleanly.
TEST(QtPrinter, ClassicFontsKeepTheirKindAndBoldHolds) {
  QtPrinter printer(QtPrinter::Target::PdfFile);
  printer.setFontName(QStringLiteral("Courier New"));
  printer.setFontBold(true);
  // Whatever is installed, the form's columns stay in a fixed-pitch face.
  EXPECT_TRUE(QFontInfo(printer.font()).fixedPitch());
  EXPECT_TRUE(printer.font().bold());
  EXPECT_EQ(printer.font().families().value(1), QStringLiteral("monospace"));
  printer.setFontName(QStringLiteral("Times New Roman"));
  printer.setFontBold(false);
  EXPECT_EQ(printer.font().families().value(1), QStringLiteral("serif"));
  EXPECT_EQ(printer.font().styleHint(), QFont::Serif);
  EXPECT_FALSE(printer.font().bold());
}
