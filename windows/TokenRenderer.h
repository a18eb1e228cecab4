#pragma once
// The token renderer: draws a tag token file (see editor/TokenizeTags.h) as
// formatted text into a rich text box.  One pass over the token lines, no
// stack of open tags: a fixed table of openers, closers and attributes sets
// the box's insertion format at the caret, and text lines are inserted there.
// The visual page editor and the preview use the same renderer; a policy
// holds their few differences.

#include <QString>
#include <QStringView>

namespace richtext {
class RichTextModel;
}

// Where a rendering goes: a rich text box, its background and a place for the
// page title.
class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  // The box; nullptr when the window that holds it is gone.
  virtual richtext::RichTextModel* model() = 0;
  virtual void setBackColor(int color) = 0;
  // A line of text inside TITLE.
  virtual void setTitle(const QString& line) = 0;
};

struct RenderPolicy {
  // HREF and TARGET of A and SRC of IMG show as "{url}", "[target]" and
  // "[Image:src]"; otherwise they are dropped.
  bool showLinkValues = true;
  // IMG and FIG openers show "[Image]".
  bool imagePlaceholders = false;
  // A failure shows "Errors occured while loading this document.".
  bool reportFailures = true;

  static RenderPolicy visualEditor() { return {}; }
  static RenderPolicy preview() { return {false, true, false}; }
};

struct RenderResult {
  bool ok = true;
  QString error;  // what ended the rendering
  int line = 0;   // the token line it ended at, from 1
};

// The largest token text the renderer takes.
inline constexpr qsizetype kMaxRenderTokenChars = 64LL * 1024 * 1024;

// Renders token lines (ended by CR, LF or CR LF) into the target.  The tokens
// are already in memory: the pause at the start, in which pending window
// events run once, cannot change what is drawn, and the target is the one
// handed in whatever window is active afterwards.  The box is emptied and
// reset first; the whole rendering raises one change notification and leaves
// no undo history.  What was drawn before a failure stays.
RenderResult RenderTokens(QStringView tokens, RenderTarget& target, const RenderPolicy& policy);

// The pieces of the renderer that the writer and tests share.
namespace render {
// "#rrggbb" (any first character) as a blue-green-red number; nullopt-like
// -1 when the rest is not a hexadecimal number of at most six digits.
int htmlColor(QStringView value);
// "&lt;", "&gt;" and "&amp;" turned back into "<", ">" and "&", in one pass
// from left to right; every other "&" stays as it is.
QString decodeEntities(QStringView text);
// The points of FONT SIZE="1" to "7"; 12 for any other value.
int fontSizePoints(QStringView value);
}  // namespace render
