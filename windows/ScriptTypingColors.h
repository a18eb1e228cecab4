#pragma once
// The script editor's colours while typing.  Nothing scans the text: each key
// changes the colour that the next typed character takes (an apostrophe or
// a slash starts a green comment to the end of the line, a double quote a
// blue string that the next double quote ends), and the word being typed is
// set in bold exactly while it is one of the keywords.  Colours already in
// the text are never recomputed.

#include <QString>

namespace richtext {
class RichTextBox;
}

class ScriptTypingColors {
 public:
  // Red in the lowest byte: green is (0, 128, 0), blue (0, 0, 255).
  static constexpr int kBlack = 0;
  static constexpr int kGreen = 32768;
  static constexpr int kBlue = 16711680;

  static bool isKeyword(const QString& word);

  // Back to the state after load.
  void reset();

  // A character about to be typed into `box`.  When the current word turns
  // bold or plain the character is typed here and `keyAscii` becomes 0.
  void KeyPress(richtext::RichTextBox& box, int& keyAscii);

  // The characters typed since the last blank or line break, where the word
  // starts in the text, and whether a comment or string is being typed.
  QString currentWord;
  int wordStart = 0;
  bool inQuoteOrComment = false;

 private:
  void endWord();
  bool wordBold_ = false;
};
