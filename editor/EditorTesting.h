#pragma once
// Helpers for the code editor's tests: an application object that makes code
// editor windows (and plain stand-ins for the style sheet and script
// editors), and a readable form of a text's colour runs.

#include <QFile>
#include <QString>

#include "editor/editDlg.h"
#include "frame/shared/HiddenList.h"
#include "platform/richtext/RichTextBox.h"
#include "tests/app/FakeTessarinApp.h"

// A style sheet or script editor as the open and save routines see it.
class StandInWindow : public QWidget, public DocumentWindow {
 public:
  explicit StandInWindow(QString type) : type_(std::move(type)) { box_ = new richtext::RichTextBox(this); }
  QWidget* widget() override { return this; }
  QString Caption() const override { return caption_; }
  void setCaption(const QString& c) override { caption_ = c; }
  std::optional<QString> WindowType() const override { return type_; }
  bool boolDirty() const override { return dirty_; }
  void setBoolDirty(bool d) override { dirty_ = d; }
  richtext::RichTextBox* RichTextBox1() override { return type_ == QLatin1String("x") ? box_ : nullptr; }
  HiddenList* ListView1() override { return &list_; }

  HiddenList list_;
  richtext::RichTextBox* box_;
  QString caption_ = QStringLiteral("Untitled");
  QString type_;
  bool dirty_ = true;
};

class EditorApp : public FakeTessarinApp {
 public:
  EditorApp() {
    codeEditorFactory = [](TessarinApp& app) -> DocumentWindow* { return editDlg::create(app); };
  }
  DocumentWindow* NewStyleDocument() override { return make("s"); }
  DocumentWindow* NewScriptDocument() override { return make("x"); }
  bool RunTemplate(const QString& path) override {
    templatesRun << path;
    return true;
  }

  editDlg* newEditor() { return static_cast<editDlg*>(NewCodeDocument()); }
  editDlg* activeEditor() { return dynamic_cast<editDlg*>(activeDocument()); }
  // Closes a window the way the frame does: close request, unload, gone.
  bool close(editDlg* w) {
    if (!w->requestClose()) return false;
    removeDocument(w);
    delete w;
    return true;
  }

  QStringList templatesRun;

 private:
  DocumentWindow* make(const char* type) {
    auto* w = new StandInWindow(QLatin1String(type));
    addDocument(w);
    return w;
  }
};

// "T[<b>]K[text]" with T the tag colour 255, K black, B blue 0xFF0000,
// C for any other colour (with its number).
inline QString colourRuns(const richtext::RichTextModel& model) {
  QStringList names, texts;
  for (const richtext::FormatRun& run : model.formatRuns(0, model.length())) {
    const int c = run.format.color;
    const QString name = c == 255 ? QStringLiteral("T")
                         : c == 0 ? QStringLiteral("K")
                         : c == 0xFF0000 ? QStringLiteral("B")
                                         : QStringLiteral("C%1").arg(c);
    QString text = model.textRange(run.start, run.length);
    text.replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"));
    if (!names.isEmpty() && names.back() == name) texts.back() += text;
    else {
      names << name;
      texts << text;
    }
  }
  QString out;
  for (qsizetype i = 0; i < names.size(); ++i) out += names[i] + QLatin1String("[") + texts[i] + QLatin1String("]");
  return out;
}

inline QByteArray fileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
  return f.readAll();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
