#pragma once
// The real Ui: Qt's message boxes and standard dialogs behind the classic
// numbering of styles, answers, flags and filters.

#include <QColor>
#include <QString>
#include <QStringList>

#include "platform/Ui.h"

namespace platform {

class QtUi : public Ui {
 public:
  int msgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {}) override;
  QString inputBox(const QString& prompt, const QString& title = {},
                   const QString& defaultText = {}) override;
  std::optional<FileDialogResult> showOpen(const FileDialogRequest& request) override;
  std::optional<FileDialogResult> showSave(const FileDialogRequest& request) override;
  std::optional<int> showColor(int initialColor) override;
  std::optional<FontChoice> showFont(const FontChoice& initial) override;
  std::optional<PrintChoice> showPrinter(const PrintChoice& initial) override;
  void showModal(QWidget& window) override;
  void doEvents() override;
  QString clipboardText() override;
  void setClipboardText(const QString& text) override;
  void beep() override;
  void setMousePointer(int pointer) override;
  int mousePointer() const override { return pointer_; }
  int twipsPerPixelX() const override;
  int twipsPerPixelY() const override;

  // The title a box shows when it is given none: the program's own title.
  void setProgramTitle(const QString& title) { programTitle_ = title; }
  QString programTitle() const { return programTitle_; }

  // The helpers below are the classic-to-Qt conversions, open for tests.

  // "HTML|*.htm;*.html|All|*.*|" -> {"HTML (*.htm *.html)", "All (*)"}.  An entry
  // without patterns matches every file.
  static QStringList nameFilters(const QString& classicFilter);
  // The button of a box as the object name its button carries ("vbYes"...).
  static QString answerName(int answer);
  // The answers a style's box offers, in the order shown.
  static QList<int> answersOf(int style);
  // 1440 twips to the inch.
  static int twipsForDpi(double dpi);
  // Colours as whole numbers in blue-green-red order.
  static int toColorNumber(const QColor& color);
  static QColor fromColorNumber(int number);

 private:
  std::optional<FileDialogResult> fileDialog(const FileDialogRequest& request, bool save);

  QString programTitle_ = QStringLiteral("Tessarin 97");
  int pointer_ = vbDefault;
  bool overrideSet_ = false;
};

// The program's one QtUi (what qtUi() returns), for the program's own set-up.
QtUi& qtUiForm();

}  // namespace platform
