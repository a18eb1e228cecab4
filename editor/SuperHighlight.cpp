/*
 * Turns a document's tag tokens back into text with colour runs and loads the result into an
 * editor window. run empties the window, has TokenizeTags produce the token file, passes its lines
 * to rebuild, then sets the text before colouring, since the runs are offsets into it. Events are
 * let through between slices, so the window may be closed or the refresh cancelled midway.
 */
#include "editor/SuperHighlight.h"

#include <QFileInfo>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include "editor/TokenizeTags.h"
#include "editor/editDlg.h"
#include "frame/shared/AppState.h"
#include "frame/shared/TessarinApp.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/richtext/RichTextBox.h"

namespace {

constexpr int kLinesPerSlice = 4096;

// Collects text and its runs together, so a run's start is the text length before the insert.
// Colour 0 is the default and gets no run.
class Builder {
 public:
  explicit Builder(SuperHighlight::Result& out) : out_(out) {}
  void colour(int c) { color_ = c; }
  void insert(const QString& text) {
    if (text.isEmpty()) return;
    const int start = static_cast<int>(out_.text.size());
    out_.text += text;
    if (color_ == 0) return;
    // A piece that continues the last run in the same colour lengthens it: "<a " gives a run at 0
    // of length 3, and " x" after it makes that length 5.
    if (!out_.runs.empty() && out_.runs.back().start + out_.runs.back().length == start &&
        out_.runs.back().color == color_)
      out_.runs.back().length += static_cast<int>(text.size());
    else
      out_.runs.push_back({start, static_cast<int>(text.size()), color_});
  }

 private:
  SuperHighlight::Result& out_;
  int color_ = 0;
};

const QString kBreak = QStringLiteral("\r\n");

}  // namespace

SuperHighlight::Result SuperHighlight::rebuild(const QStringList& lines, const std::function<bool()>& yield) {
  Result out;
  Builder b(out);
  int sinceYield = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (++sinceYield >= kLinesPerSlice) {
      sinceYield = 0;
      if (yield && !yield()) break;
    }
    const QString& line = lines[i];
    if (line == QLatin1String("]")) {
      b.insert(QStringLiteral(">") + kBreak);
    } else if (line.startsWith(u'}')) {
      b.colour(kTagColor);
      b.insert(QStringLiteral("</") + line.mid(1) + QStringLiteral(">"));
      b.colour(0);
      b.insert(kBreak);
    } else if (line.startsWith(u'{')) {
      b.colour(kTagColor);
      const qsizetype bracket = line.indexOf(u'[');
      if (bracket < 0) {
        b.insert(QStringLiteral("<") + line.mid(1) + QStringLiteral(">"));
        b.colour(0);
        b.insert(kBreak);
        continue;
      }
      // An opening tag with a bracket takes its attributes from the lines that follow: "{a [",
      // "x=1", "]" becomes "<a  x=1>" and a break. The inner loop moves i on, so those lines are
      // not read again as tokens.
      b.insert(QStringLiteral("<") + line.mid(1, bracket - 1).trimmed() + QStringLiteral(" "));
      while (i + 1 < lines.size()) {
        const QString word = lines[++i].trimmed();
        if (word.isEmpty()) break;  // the tag is left without its ">"
        if (word.contains(u']')) {
          b.insert(QStringLiteral(">"));
          b.colour(0);
          b.insert(kBreak);
          break;
        }
        b.insert(QStringLiteral(" ") + word);
      }
    } else if (line == QLatin1String("\\n")) {
      // An empty tag: written back as one, on its own line.
      b.colour(kTagColor);
      b.insert(QStringLiteral("<>"));
      b.colour(0);
      b.insert(kBreak);
    } else {
      b.insert(line);
    }
  }
  return out;
}

void SuperHighlight::run(TessarinApp& app, editDlg& window, const QString& path) {
  platform::Ui& ui = platform::ui();
  AppState& state = app.state();
  app.showProgressWindow();
  ui.doEvents();
  ui.setMousePointer(platform::vbHourglass);
  // Handling events can destroy the window, and the guard then turns null; the plain reference
  // must not be used after that.
  QPointer<editDlg> guard(&window);
  window.rchSuper()->setText(QString());
  window.editBox()->setText(QString());
  window.Timer1()->stop();
  TokenizeTags(path);
  state.SkipNextRefresh = true;  // stays set: the next refresh request is dropped
  std::optional<platform::TextFileContent> tokens;
  if (QFileInfo(TagTokenFilePath()).isFile()) tokens = platform::readTextFile(TagTokenFilePath());
  if (tokens) {
    // Cleared here so that an earlier cancel does not stop this rebuild at its first yield.
    state.RefreshCancelled = false;
    Result built = rebuild(platform::splitLines(tokens->text), [&] {
      ui.doEvents();
      // After a cancel the part already built is still put into the window; after a close nothing
      // is.
      return guard && !state.RefreshCancelled;
    });
    if (guard) {
      richtext::RichTextModel& model = window.editBox()->model();
      richtext::RichTextModel::BulkGuard bulk(model);
      model.setText(built.text);
      for (const Run& r : built.runs) model.colorRange(r.start, r.length, r.color);
      model.setSelStart(0);
    }
  } else {
    ui.msgBox(QStringLiteral("Error in document load:  Super Highlight failed."));
  }
  app.hideProgressWindow();
  ui.setMousePointer(platform::vbDefault);
}
