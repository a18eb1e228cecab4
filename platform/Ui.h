#pragma once
// The one door through which the suite shows boxes, common dialogs and modal
// windows.  Its real form shows Qt dialogs; the test form (tests/support)
// answers from a script and records what was shown.  Style numbers and answers
// keep the classic numbering because scripts pass and read them.

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace platform {

// Message box style: buttons + icon + default button, added together.
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
};

enum MsgBoxAnswer : int {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};

// Common dialog flags the suite passes (the classic numbers).
enum FileDialogFlag : int {
  cdlOFNReadOnly = 0x1,
  cdlOFNOverwritePrompt = 0x2,
  cdlOFNHideReadOnly = 0x4,
  cdlOFNNoChangeDir = 0x8,
  cdlOFNAllowMultiselect = 0x200,
  cdlOFNPathMustExist = 0x800,
  cdlOFNFileMustExist = 0x1000,
};

// An open or save dialog as the suite describes it.  `filter` is the classic
// "Text|*.a;*.b|Other|*.c" string; `filterIndex` is 1-based.
struct FileDialogRequest {
  QString title;
  QString filter;
  int filterIndex = 1;
  QString initDir;
  QString fileName;
  QString defaultExt;
  int flags = 0;
};

struct FileDialogResult {
  QString fileName;   // full path
  QString fileTitle;  // file name alone
  int filterIndex = 1;
};

struct FontChoice {
  QString name;
  double size = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethru = false;
  int color = 0;  // blue-green-red
};

struct PrintChoice {
  int copies = 1;
  int fromPage = 0;
  int toPage = 0;
  bool selectionOnly = false;
  int flags = 0;
};

// Mouse pointer numbers as scripts and windows set them.
enum MousePointer : int { vbDefault = 0, vbArrow = 1, vbIbeam = 3, vbHourglass = 11 };

class Ui {
 public:
  virtual ~Ui() = default;

  // MsgBox(prompt, style, title): returns one of MsgBoxAnswer.  An empty
  // title means the program's own title.
  virtual int msgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {}) = 0;

  // InputBox: the answer, or the empty text when cancelled.
  virtual QString inputBox(const QString& prompt, const QString& title = {},
                           const QString& defaultText = {}) = 0;

  // Common dialogs: nullopt when the user cancels.
  virtual std::optional<FileDialogResult> showOpen(const FileDialogRequest& request) = 0;
  virtual std::optional<FileDialogResult> showSave(const FileDialogRequest& request) = 0;
  virtual std::optional<int> showColor(int initialColor) = 0;
  virtual std::optional<FontChoice> showFont(const FontChoice& initial) = 0;
  virtual std::optional<PrintChoice> showPrinter(const PrintChoice& initial) = 0;

  // Shows a window modally and returns when it is hidden or closed.  The
  // window's objectName is the system's name for it (for example "ImageDlg").
  virtual void showModal(QWidget& window) = 0;

  // Lets pending window events run once.
  virtual void doEvents() = 0;

  // The clipboard, plain text only.
  virtual QString clipboardText() = 0;
  virtual void setClipboardText(const QString& text) = 0;

  virtual void beep() = 0;
  virtual void setMousePointer(int pointer) = 0;
  virtual int mousePointer() const = 0;

  // Screen twips per pixel (15 at 96 dpi, scaled by the screen's real dpi).
  virtual int twipsPerPixelX() const = 0;
  virtual int twipsPerPixelY() const = 0;
};

// Splits a classic filter string into (description, patterns) pairs:
// "HTML|*.htm;*.html|All|*.*|" -> {("HTML", {"*.htm","*.html"}), ("All", {"*.*"})}.
struct FilterEntry {
  QString description;
  QStringList patterns;
};
QList<FilterEntry> parseFilter(const QString& filter);

}  // namespace platform
