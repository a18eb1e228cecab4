#pragma once
// Helpers for the wizards' tests: an application object that makes plain
// code windows and counts the other kinds, a readable dump of a generated
// folder tree (every file and every byte), golden files, and tidy.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

#include "frame/shared/DocumentWindow.h"
#include "platform/richtext/RichTextBox.h"
#include "tests/app/FakeTessarinApp.h"

// A code window as the wizards use it: a caption and an editBox.
class WizardCodeWindow : public QWidget, public DocumentWindow {
 public:
  WizardCodeWindow() { box = new richtext::RichTextBox(this); }
  QWidget* widget() override { return this; }
  QString Caption() const override { return caption; }
  void setCaption(const QString& c) override { caption = c; }
  std::optional<QString> WindowType() const override { return QStringLiteral("c"); }
  richtext::RichTextBox* editBox() override { return box; }

  richtext::RichTextBox* box;
  QString caption = QStringLiteral("Untitled");
};

class WizardApp : public FakeTessarinApp {
 public:
  WizardApp() {
    // The fake application owns what it is given.
    codeEditorFactory = [this](TessarinApp&) -> DocumentWindow* {
      auto* w = new WizardCodeWindow;
      owned.push_back(w);
      addDocument(w);
      return w;
    };
  }
  DocumentWindow* NewStyleDocument() override {
    ++styleDocuments;
    return nullptr;
  }
  DocumentWindow* NewScriptDocument() override {
    ++scriptDocuments;
    return nullptr;
  }
  bool RunTemplate(const QString& path) override {
    templatesRun << path;
    if (templateMakesWindow) NewCodeDocument();
    return true;
  }
  WizardCodeWindow* code(size_t i) { return i < owned.size() ? owned[i] : nullptr; }

  std::vector<WizardCodeWindow*> owned;
  int styleDocuments = 0;
  int scriptDocuments = 0;
  QStringList templatesRun;
  bool templateMakesWindow = true;
};

// Every file under `root` in name order: "== path (n bytes)" and the text
// with CR shown as "\r", or a digest for pictures.
inline QString DumpTree(const QString& root) {
  QStringList paths;
  QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) paths << QDir(root).relativeFilePath(it.next());
  std::sort(paths.begin(), paths.end());
  QString out;
  for (const QString& path : paths) {
    const QString full = QDir(root).filePath(path);
    if (QFileInfo(full).isDir()) {
      out += QStringLiteral("== ") + path + QStringLiteral("/\n");
      continue;
    }
    QFile f(full);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    out += QStringLiteral("== %1 (%2 bytes)\n").arg(path).arg(bytes.size());
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("gif") || suffix == QLatin1String("png")) {
      out += QStringLiteral("sha256 ") +
             QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()) +
             QLatin1Char('\n');
    } else {
      QString text = QString::fromUtf8(bytes);
      text.replace(QStringLiteral("\r"), QStringLiteral("\\r"));
      out += text;
      if (!text.endsWith(QLatin1Char('\n'))) out += QStringLiteral("\\no-newline-at-end\n");
    }
  }
  return out;
}

// Compares with testdata/golden/<name>; TESSARIN_UPDATE_GOLDEN=1 rewrites it.
inline void ExpectGolden(const QString& name, const QString& actual) {
  const QString path = QStringLiteral(TESSARIN_TESTDATA "/golden/") + name;
  if (qEnvironmentVariableIsSet("TESSARIN_UPDATE_GOLDEN")) {
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(actual.toUtf8());
    return;
  }
  QFile in(path);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "missing golden file " << path.toStdString();
  EXPECT_EQ(actual.toStdString(), QString::fromUtf8(in.readAll()).toStdString()) << "golden file " << name.toStdString();
}

// tidy's exit status for a page (0 clean, 1 warnings, 2 errors); the test
// fails when tidy is not installed.
inline int TidyStatus(const QString& page, QString* report = nullptr) {
  const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
  if (tidy.isEmpty()) {
    ADD_FAILURE() << "tidy is not installed (scripts/setup installs it)";
    return -1;
  }
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(tidy, {QStringLiteral("-q"), QStringLiteral("-e"), page});
  p.waitForFinished(30000);
  if (report) *report = QString::fromUtf8(p.readAll());
  return p.exitCode();
}

// Writes `bytes` to `path`, making its folder.
inline void WriteFixture(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// The same text with every CR LF made LF.
inline QByteArray LfOnly(QByteArray bytes) { return bytes.replace("\r\n", "\n"); }
