/*
 * Opening runs in steps: get a path, make a window, hide its frame 0, read and tokenize the file,
 * draw the tokens, show the frame again. The tokens pass through a file on disk that TokenizeTags
 * leaves and RenderTokenFile reads back, so the two must run in that order. Saving turns the
 * frame's model into HTML and writes it in the encoding that opening left in the window. Other
 * events can run during drawing, so guarded pointers hold the window.
 */
#include "windows/RTFMan.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>

#include "editor/TokenizeTags.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/richtext/RichTextBox.h"
#include "windows/PageTokens.h"
#include "windows/TokenRenderer.h"
#include "windows/VisualHtmlWriter.h"
#include "windows/guiEditor.h"

namespace {

// Frame 0 and the title box of a window, for as long as they live.
class FrameTarget : public RenderTarget {
 public:
  explicit FrameTarget(DocumentWindow& window) : box_(window.objText(0)), title_(window.txtTitle()) {}
  // Null once either the box or the title is gone, so a window closed during drawing gets nothing
  // more drawn into it.
  richtext::RichTextModel* model() override { return box_ && title_ ? &box_->model() : nullptr; }
  void setBackColor(int color) override {
    if (box_) box_->setBackColor(color);
  }
  void setTitle(const QString& line) override {
    if (title_) title_->setText(line);
  }

 private:
  QPointer<richtext::RichTextBox> box_;
  QPointer<QLineEdit> title_;
};

platform::FileDialogRequest htmlDialog() {
  platform::FileDialogRequest r;
  r.filter = QStringLiteral("HTML Files|*.htm;*.html|All Files|*.*|");
  r.filterIndex = 1;
  r.flags = platform::cdlOFNOverwritePrompt | platform::cdlOFNHideReadOnly | platform::cdlOFNPathMustExist |
            platform::cdlOFNFileMustExist;
  return r;
}

void say(const QString& text) { platform::ui().msgBox(text); }

}  // namespace

QString OpenFailureText() { return QStringLiteral("An error has occured in opening your file."); }
QString SaveFailureText() { return QStringLiteral("An error has occured in saving your file."); }

bool RenderTokenFile(const QString& path, DocumentWindow& window, const QString& textAfterTags) {
  FrameTarget target(window);
  std::optional<QString> tokens = ReadTokenFile(path);
  if (!tokens) {
    say(QStringLiteral("Errors occured while loading this document."));
    return false;
  }
  // From here on the tokens are in memory, so a later rewrite of the token file does not alter
  // what is drawn.
  if (!textAfterTags.isEmpty()) tokens->append(textAfterTags);
  return RenderTokens(*tokens, target, RenderPolicy::visualEditor()).ok;
}

bool SetFrameVisible(DocumentWindow& window, bool visible) {
  if (richtext::RichTextBox* frame = window.objText(0)) frame->setVisible(visible);
  return true;
}

void OpenVisualDocument(TessarinApp& app, const QString& given) {
  QString path = given;
  if (path.isEmpty()) {
    // The dialog is the active window's.
    if (!app.activeDocument()) {
      say(OpenFailureText());
      return;
    }
    const std::optional<platform::FileDialogResult> chosen = platform::ui().showOpen(htmlDialog());
    if (!chosen) return;
    path = chosen->fileName;
  }
  QPointer<guiEditor> window = dynamic_cast<guiEditor*>(app.NewGraphicalDocument());
  if (!window) {
    say(OpenFailureText());
    return;
  }
  window->placeFrame();
  SetFrameVisible(*window, false);
  // Hiding frame 0 may have sent the focus, and with it the frame's active
  // window, elsewhere; the new page takes them back.
  auto shown = [&window] {
    // The window can have been closed while the page was drawn; then there is nothing to show or
    // focus.
    if (!window) return;
    SetFrameVisible(*window, true);
    window->focusPage();
  };
  auto failed = [&shown] {
    shown();
    say(OpenFailureText());
  };
  const QFileInfo info(path);
  // A folder or a missing path fails isFile. A page of exactly 33554432 bytes still passes, one
  // byte more does not.
  if (!info.isFile() || info.size() > kMaxVisualPageBytes) return failed();
  std::optional<platform::TextFileContent> page = platform::readTextFile(path);
  if (!page) return failed();
  // Kept in the window for WriteVisualHtml, and set even if tokenizing then fails.
  window->fileEncoding = page->encoding;
  window->fileBom = page->utf8Bom;
  if (!TokenizeTags(path).ok()) return failed();
  // The result is not used: RenderTokenFile has already shown its message on a failure, and the
  // part drawn so far is shown either way.
  RenderTokenFile(TagTokenFilePath(), *window, TextAfterLastTag(JoinInputLines(page->text)));
  shown();
}

bool WriteVisualHtml(const QString& path, guiEditor& window, QString* error) {
  richtext::RichTextBox* frame = window.objText(0);
  if (!frame) {
    if (error) *error = QStringLiteral("the window has no page");
    return false;
  }
  const QString html = VisualHtml(frame->model());
  // A page read as Windows-1252 stays so unless the text now holds characters
  // that encoding has no place for; those are not turned into "?".
  platform::Encoding encoding = window.fileEncoding;
  // The text must survive encoding and decoding unchanged; U+0416 does not, so a page holding it
  // goes out as UTF-8. The choice is local to this write: the window keeps its own encoding and
  // the next save tests the text afresh.
  if (encoding == platform::Encoding::Windows1252 &&
      platform::decodeWindows1252(platform::encodeWindows1252(html)) != html)
    encoding = platform::Encoding::Utf8;
  return platform::writeTextFile(path, html, encoding, window.fileBom && encoding == platform::Encoding::Utf8,
                                 error);
}

void SaveVisualDocument(TessarinApp&, guiEditor& window) {
  const std::optional<platform::FileDialogResult> chosen = platform::ui().showSave(htmlDialog());
  if (!chosen) return;
  QPointer<guiEditor> alive(&window);
  SetFrameVisible(window, false);
  const bool written = WriteVisualHtml(chosen->fileName, window);
  if (alive) SetFrameVisible(window, true);
  if (!written) say(SaveFailureText());
}

void SaveVisualDocument(TessarinApp& app) {
  // The cast gives null for no active window as well as for one of another kind, and both end in
  // the failure text.
  if (auto* window = dynamic_cast<guiEditor*>(app.activeDocument())) {
    SaveVisualDocument(app, *window);
    return;
  }
  say(SaveFailureText());
}
