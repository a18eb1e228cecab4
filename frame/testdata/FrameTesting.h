#pragma once
// What the frame's tests share: fresh folders with the shipped data, the
// scripted boxes, a recording starter and printer, a code editor stand-in
// and an application whose seams record what the frame asked of them.

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "frame/Application.h"
#include "frame/Tessarin.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/Settings.h"
#include "platform/Folders.h"
#include "platform/richtext/RichTextBox.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace frametest {

inline const QString kApp = QStringLiteral("Tessarin97");

// The program folder is filled from the shipped data, wherever the runner is.
inline const bool kShippedData = [] {
  if (qEnvironmentVariableIsEmpty("TESSARIN_DATA_DIR"))
    qputenv("TESSARIN_DATA_DIR", QFile::encodeName(QDir::cleanPath(TESSARIN_TESTDATA "/../../data")));
  return true;
}();

// A code editor as the frame sees one: a caption, a type, a dirty flag and
// an editBox.  One that refuses to close stands for a Cancel answer.
class FakeCodeWindow : public QWidget, public DocumentWindow {
 public:
  explicit FakeCodeWindow(QString type = QStringLiteral("c")) : type_(std::move(type)) {
    box = new richtext::RichTextBox(this);
    setWindowTitle(caption);
  }
  QWidget* widget() override { return this; }
  QString Caption() const override { return caption; }
  void setCaption(const QString& c) override { caption = c; }
  QString Tag() const override { return tag; }
  std::optional<QString> WindowType() const override { return type_; }
  bool boolDirty() const override { return dirty; }
  void setBoolDirty(bool d) override { dirty = d; }
  richtext::RichTextBox* editBox() override { return type_ == QLatin1String("c") ? box : nullptr; }
  QWidget* ActiveControl() override { return box; }
  void activated() override { activations << QStringLiteral("+") + caption; }
  void deactivated() override { activations << QStringLiteral("-") + caption; }

  QString caption = QStringLiteral("Untitled");
  QString tag;
  bool dirty = false;
  bool refuseClose = false;
  QStringList activations;
  richtext::RichTextBox* box = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (refuseClose)
      event->ignore();
    else
      event->accept();
  }

 private:
  QString type_;
};

inline QString setting(const QString& section, const QString& key) {
  return ReadSetting(kApp, section, key, QString());
}
inline void store(const QString& section, const QString& key, const QString& value) {
  WriteSetting(kApp, section, key, value);
}

// Fresh folders, scripted boxes, recorded starts and prints, and an
// application with a code editor factory.  The tip of the day is off unless
// a test asks for it, so that only the boxes a test expects come.
struct FrameFixture {
  explicit FrameFixture(const QStringList& arguments = {}, bool tips = false) {
    if (!tips) store(QStringLiteral("General"), QStringLiteral("ShowTips"), QStringLiteral("0"));
    app = std::make_unique<Application>(CommandLine::parse(arguments));
    app->codeEditorFactory = [this](TessarinApp&) -> DocumentWindow* {
      auto* w = new FakeCodeWindow;
      created << w;
      return w;
    };
    app->openDocumentFile = [this](const QString& path) { opened << path; };
  }
  ~FrameFixture() { app.reset(); }

  Tessarin& frame() { return app->frame(); }
  void load() { frame().Form_Load(); }
  // A row of the script event table whose script shows a box naming the event.
  void announce(const QString& event) {
    app->script().events.addRow(event, QString(), QStringLiteral("msgbox \"%1\" 0 \"t\"").arg(event));
  }

  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  RecordingPrinter printer;
  std::unique_ptr<Application> app;
  QList<FakeCodeWindow*> created;
  QStringList opened;
};

}  // namespace frametest
