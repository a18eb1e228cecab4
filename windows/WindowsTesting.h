#pragma once
// Helpers for the tests of the secondary windows: an application object that
// makes visual page editor windows and counts the preview's restores and
// minimisations, and a stand-in for a code editor (a window with an editBox).

#include <QDir>
#include <QFile>
#include <QString>
#include <QWidget>

#include "platform/richtext/RichTextBox.h"
#include "tests/app/FakeTessarinApp.h"
#include "windows/guiEditor.h"

// A code, style sheet or script editor as the preview sees it: its type and,
// for a code editor, its editBox.
class PageWindow : public QWidget, public DocumentWindow {
 public:
  explicit PageWindow(QString type = QStringLiteral("c")) : type_(std::move(type)) {
    box_ = new richtext::RichTextBox(this);
  }
  QWidget* widget() override { return this; }
  QString Caption() const override { return QStringLiteral("Untitled"); }
  void setCaption(const QString&) override {}
  std::optional<QString> WindowType() const override { return type_; }
  richtext::RichTextBox* editBox() override { return type_ == QLatin1String("c") ? box_ : nullptr; }

  richtext::RichTextBox* box_;
  QString type_;
};

class WindowsApp : public FakeTessarinApp {
 public:
  DocumentWindow* NewGraphicalDocument() override { return guiEditor::create(*this); }
  void RestorePreview() override { ++restored; }
  void MinimizePreview() override { ++minimized; }

  guiEditor* visual() { return dynamic_cast<guiEditor*>(activeDocument()); }
  guiEditor* newVisual() { return static_cast<guiEditor*>(NewGraphicalDocument()); }
  PageWindow* newPage(const QString& text, const QString& type = QStringLiteral("c")) {
    auto* w = new PageWindow(type);
    w->box_->setText(text);
    addDocument(w);
    return w;
  }

  int restored = 0;
  int minimized = 0;
};

inline QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(path.section(u'/', 0, -2));
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
