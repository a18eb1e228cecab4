// Placeholder until the Qt form lands.
#include <QMessageBox>

#include "platform/Services.h"

namespace platform {
namespace {
class PendingUi : public Ui {
 public:
  int msgBox(const QString& p, int, const QString& t) override {
    QMessageBox::information(nullptr, t, p);
    return vbOK;
  }
  QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
  std::optional<FileDialogResult> showOpen(const FileDialogRequest&) override { return {}; }
  std::optional<FileDialogResult> showSave(const FileDialogRequest&) override { return {}; }
  std::optional<int> showColor(int) override { return {}; }
  std::optional<FontChoice> showFont(const FontChoice&) override { return {}; }
  std::optional<PrintChoice> showPrinter(const PrintChoice&) override { return {}; }
  void showModal(QWidget&) override {}
  void doEvents() override {}
  QString clipboardText() override { return {}; }
  void setClipboardText(const QString&) override {}
  void beep() override {}
  void setMousePointer(int) override {}
  int mousePointer() const override { return 0; }
  int twipsPerPixelX() const override { return 15; }
  int twipsPerPixelY() const override { return 15; }
};
}  // namespace
Ui& qtUi() {
  static PendingUi u;
  return u;
}
ProgramStarter& processStarter() {
  struct S : ProgramStarter {
    StartResult start(const QString&, const QStringList&, int) override { return {}; }
    StartResult run(const QString&, const QStringList&) override { return {}; }
    StartResult openWithDesktop(const QString&) override { return {}; }
  };
  static S s;
  return s;
}
Printer& qtPrinter() {
  struct P : Printer {
    QString deviceName() const override { return {}; }
    bool startDoc(const QString&) override { return false; }
    void printLine(const QString&) override {}
    void printDocument(const QTextDocument&) override {}
    void newPage() override {}
    bool endDoc() override { return false; }
    void killDoc() override {}
    int copies() const override { return 1; }
    void setCopies(int) override {}
    void setFontName(const QString&) override {}
    void setFontSize(double) override {}
  };
  static P p;
  return p;
}
}  // namespace platform
