#pragma once
// The refresh pass: colours every tag of a code editor's text (comments in
// their own colour) and, when upper-case tags are asked for, upper-cases the
// tags and lower-cases quoted addresses and file names, outside the regions
// marked to keep their letter case.  It works in slices and lets pending
// events run between them, so the progress window's Cancel is honoured at once.

#include <QString>
#include <functional>

class TessarinApp;
namespace richtext {
class RichTextBox;
}

// The colour cache's path for a document: its last three characters
// replaced by "hts" (".html" gives ".hhts").
QString ColourCachePath(const QString& documentPath);

class RefreshPass {
 public:
  struct Options {
    bool colouring = true;
    int tagColor = 255;
    int commentColor = 0xFF0000;
    bool lowerToUpper = false;
  };
  // The settings the pass reads.
  static Options fromSettings();

  // RefreshDocument(argument) on the window whose text and caption are given.
  static void RefreshDocument(TessarinApp& app, richtext::RichTextBox& box, const QString& caption,
                              const QString& argument);

  // The two passes themselves, without the events, the flags and the cache
  // test.  `yield` runs between slices; it returns false to stop the pass.
  static void colour(richtext::RichTextBox& box, const Options& options, const std::function<bool()>& yield);

  // Characters handled between two looks at pending events.
  static constexpr int kSlice = 1 << 16;
};
