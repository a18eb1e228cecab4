#pragma once
// The test form of the Ui service.  A test says which boxes and dialogs it
// expects, in order, and how each is answered; anything else that comes fails
// the test.  Everything shown is recorded.  While it lives it is the
// platform's Ui.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Ui.h"

class ScriptedUi : public platform::Ui {
 public:
  // One thing the program showed.
  struct Shown {
    QString kind;    // "msgbox", "inputbox", "open", "save", "color", "font", "printer", "modal"
    QString prompt;  // the prompt, or the dialog's title, or the window's name
    QString title;
    int style = 0;
    QString defaultText;  // input box default, or the file dialog's filter
  };

  ScriptedUi();
  ~ScriptedUi() override;

  // Expectations, answered in order.  `promptContains` must occur in the
  // box's prompt (or, for file dialogs, its title); empty matches any.
  ScriptedUi& expectMsgBox(const QString& promptContains, int answer = platform::vbOK);
  ScriptedUi& expectInputBox(const QString& promptContains, const QString& answer);
  ScriptedUi& expectOpen(std::optional<QString> fileName, const QString& titleContains = {});
  ScriptedUi& expectSave(std::optional<QString> fileName, const QString& titleContains = {});
  ScriptedUi& expectColor(std::optional<int> color);
  ScriptedUi& expectFont(std::optional<platform::FontChoice> font);
  ScriptedUi& expectPrinter(std::optional<platform::PrintChoice> choice);
  // A modal window by its objectName; `driver` runs while it is "shown" and
  // should press its buttons.  The window is hidden afterwards.
  ScriptedUi& expectModal(const QString& windowName, std::function<void(QWidget&)> driver);

  // What was shown, in order.
  const std::vector<Shown>& shown() const { return shown_; }
  // Expectations not yet met.
  int pending() const { return static_cast<int>(expected_.size()); }
  // The file dialog requests seen, in order.
  const std::vector<platform::FileDialogRequest>& fileRequests() const { return fileRequests_; }
  int doEventsCount() const { return doEvents_; }
  int beeps() const { return beeps_; }

  int msgBox(const QString& prompt, int style, const QString& title) override;
  QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
  std::optional<platform::FileDialogResult> showOpen(const platform::FileDialogRequest& r) override;
  std::optional<platform::FileDialogResult> showSave(const platform::FileDialogRequest& r) override;
  std::optional<int> showColor(int initialColor) override;
  std::optional<platform::FontChoice> showFont(const platform::FontChoice& initial) override;
  std::optional<platform::PrintChoice> showPrinter(const platform::PrintChoice& initial) override;
  void showModal(QWidget& window) override;
  void doEvents() override;
  QString clipboardText() override { return clipboard_; }
  void setClipboardText(const QString& text) override { clipboard_ = text; }
  void beep() override { ++beeps_; }
  void setMousePointer(int pointer) override { pointer_ = pointer; }
  int mousePointer() const override { return pointer_; }
  int twipsPerPixelX() const override { return 15; }
  int twipsPerPixelY() const override { return 15; }

  // When set, doEvents() also runs this (to simulate a user acting during a
  // long pass, for example pressing Cancel).
  std::function<void()> onDoEvents;

 private:
  struct Expectation {
    QString kind;
    QString match;
    int answer = 0;
    QString text;
    std::optional<QString> file;
    std::optional<int> color;
    std::optional<platform::FontChoice> font;
    std::optional<platform::PrintChoice> print;
    std::function<void(QWidget&)> driver;
  };
  std::optional<Expectation> take(const QString& kind, const QString& prompt);
  std::optional<platform::FileDialogResult> fileDialog(const QString& kind,
                                                       const platform::FileDialogRequest& r);

  std::deque<Expectation> expected_;
  std::vector<Shown> shown_;
  std::vector<platform::FileDialogRequest> fileRequests_;
  QString clipboard_;
  int pointer_ = 0;
  int doEvents_ = 0;
  int beeps_ = 0;
};
