#pragma once
// Super Highlight: colours a document while it opens by rebuilding it from
// the tag token file, one token a line, every tag on a line of its own in
// blue and the text between tags in black.  Fast, but it changes the shape of
// documents whose layout differs.

#include <QString>
#include <functional>
#include <vector>

class TessarinApp;
class editDlg;

class SuperHighlight {
 public:
  // A coloured stretch of the rebuilt text.
  struct Run {
    int start = 0;
    int length = 0;
    int color = 0;
  };
  struct Result {
    QString text;
    std::vector<Run> runs;  // only the tag-coloured stretches; the rest is black
  };

  static constexpr int kTagColor = 0xFF0000;

  // Rebuilds from the token file's lines.  `yield` runs between slices and
  // returns false to stop; what was built so far is kept.
  static Result rebuild(const QStringList& tokenLines, const std::function<bool()>& yield = {});

  // Tokenizes `path` and puts the rebuilt document into `window`.
  static void run(TessarinApp& app, editDlg& window, const QString& path);
};
