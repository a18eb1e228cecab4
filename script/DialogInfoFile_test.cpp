// The dialog information file reader: golden files (each NAME.dlg beside
// NAME.records), the same files with LF and CR line ends, and the values that
// make a read fail.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "script/DialogInfoFile.h"

namespace {

// Every record of a file, one a line, then the failure if any.
QString readAll(const QByteArray& bytes) {
  // Declared before the reader, which holds a reference to it and must not outlive it.
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  DialogInfoFile file(buffer);
  QString out;
  while (auto r = file.next()) out += r->toText() + QLatin1Char('\n');
  if (file.failed()) out += QStringLiteral("-- failed: ") + file.error() + QLatin1Char('\n');
  return out;
}

QByteArray withBreaks(QByteArray bytes, const char* style) {
  // Reducing to LF first keeps one break one break. Replacing only the LF of a CR LF by CR would
  // leave two CRs, and the empty line between them would be read as a value.
  bytes.replace("\r\n", "\n");
  if (qstrcmp(style, "\n") != 0) bytes.replace("\n", style);
  return bytes;
}

QString dialogs() { return QStringLiteral(TESSARIN_TESTDATA "/dialogs/"); }

TEST(DialogInfoFile, GoldenFilesReadTheSameWithEveryLineEnd) {
  const QStringList files = QDir(dialogs()).entryList({QStringLiteral("*.dlg")}, QDir::Files, QDir::Name);
  // Without this, a wrong directory would give an empty list and the loop would pass having
  // compared nothing.
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    QFile dlg(dialogs() + name);
    ASSERT_TRUE(dlg.open(QIODevice::ReadOnly));
    const QByteArray bytes = dlg.readAll();
    // The LF variant is made by rewriting these bytes; if they had no CR LF, it would be the same
    // input again and its comparison would prove nothing.
    ASSERT_TRUE(bytes.contains("\r\n")) << name.toStdString() << " should be kept with CR LF line ends";
    const QString actual = readAll(bytes);
    const QString recordsPath = dialogs() + QFileInfo(name).completeBaseName() + QStringLiteral(".records");
    // With the variable set, the present output becomes the expected file and the comparisons are
    // skipped, so such a run says nothing about whether the reader is right.
    if (qEnvironmentVariableIsSet("TESSARIN_UPDATE_GOLDEN")) {
      QFile out(recordsPath);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(actual.toUtf8());
      continue;
    }
    QFile expected(recordsPath);
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << recordsPath.toStdString();
    EXPECT_EQ(QString::fromUtf8(expected.readAll()).toStdString(), actual.toStdString()) << name.toStdString();
    // The records carry line numbers, so this also shows that each style of break is counted once.
    EXPECT_EQ(actual.toStdString(), readAll(withBreaks(bytes, "\n")).toStdString()) << name.toStdString() << " LF";
    EXPECT_EQ(actual.toStdString(), readAll(withBreaks(bytes, "\r")).toStdString()) << name.toStdString() << " CR";
  }
}

TEST(DialogInfoFile, BadValuesFailWithTheirDescriptionAfterTheCompleteRecords) {
  // A complete record of six lines: the keyword, the caption and four positions. It stands on both
  // sides of each bad record.
  const QByteArray button = "BUTTON\nfirst\n1\n2\n3\n4\n";
  const struct {
    const char* what;
    QByteArray record;
    const char* error;
  } cases[] = {
      {"a position that is no number", "LABEL\nx\nten\n0\n0\n0\n", "Type mismatch"},
      {"a position past single precision", "LABEL\nx\n1e39\n0\n0\n0\n", "Overflow"},
      {"a truth line that is no truth", "PICTURE\nyes\nFalse\n\n0\n0\n0\n0\n", "Type mismatch"},
      {"a check state of 3", "CHECKBOX\n3\nc\n0\n0\n0\n0\n", "Invalid property value"},
      {"a check state past 16 bits", "CHECKBOX\n70000\nc\n0\n0\n0\n0\n", "Overflow"},
      {"a scroll minimum past 16 bits", "HSCROLL\n32768\n0\n0\n0\n0\n0\n0\n", "Overflow"},
      {"a scroll position outside its range", "VSCROLL\n0\n10\n11\n0\n0\n0\n0\n", "Invalid property value"},
  };
  for (const auto& c : cases) {
    // The button after the bad record is never reached.
    const QString out = readAll(button + c.record + button);
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line for the button before the bad record and one for the failure. A third would mean
    // that the reader gave out the broken record or went on after it.
    ASSERT_EQ(lines.size(), 2) << c.what << ": " << out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("BUTTON line=1"))) << c.what;
    EXPECT_EQ(lines[1].toStdString(), std::string("-- failed: ") + c.error) << c.what;
  }
}

TEST(DialogInfoFile, LinesStreamAcrossReadsAndStayBounded) {
  // A CR LF that falls across the reader's chunks is one break, not two.
  QByteArray bytes(64 * 1024 - 1, 'x');
  bytes += "\r\nBUTTON\r\ncaption\r\n1\r\n2\r\n3\r\n4\r\n";
  EXPECT_EQ(readAll(bytes).toStdString(),
            "BUTTON line=2 caption=[caption] top=1 left=2 height=3 width=4\n");

  QByteArray huge = "BUTTON\n" + QByteArray(DialogInfoFile::kMaxLineBytes + 10, 'c') + "\n1\n2\n3\n4\n";
  const QString out = readAll(huge);
  EXPECT_TRUE(out.startsWith(QLatin1String("-- failed: Line 2 of the dialog information file is longer than")))
      << out.left(200).toStdString();

  // A line that is not UTF-8 is read as Windows-1252.
  EXPECT_EQ(readAll("LABEL\n\xE9t\xE9\n0\n0\n0\n0\n").toStdString(),
            "LABEL line=1 caption=[\xC3\xA9t\xC3\xA9] top=0 left=0 height=0 width=0\n");
}

}  // namespace
