#pragma once
// The Options dialog's whole model: one table of (control, section, key,
// default, encoding) that loading and OK walk.  The hidden controls are rows
// of it too; their values are written back exactly as they were read.

#include <QString>
#include <vector>

class QWidget;

enum class OptionEncoding {
  Text,       // a text box, as typed
  Flag,       // a check box, "1" checked, "0" not
  TrueFalse,  // a check box, "true" checked, "false" not
  Choice,     // an option group: the checked option's value
  Colour,     // a swatch: its colour number
  Password,   // the password box: stored protected
  Kept,       // a hidden control: the text read is written back unchanged
};

// How a text row shows what it reads.
enum OptionTextRule : int {
  kAsStored = 0,
  kZeroIsEmpty = 1,      // a stored "0" shows as an empty box
  kBlankIsDefault = 2,   // a box that would show only blanks shows the default
};

struct OptionBinding {
  const char* control;  // the control's name (Choice: the group's name)
  const char* section;
  const char* key;
  const char* defaultValue;
  OptionEncoding encoding;
  int textRule = kAsStored;
  // Choice: the options in value order, the value of the first, and the
  // option checked when the stored text names none.
  std::vector<const char*> options = {};
  int firstValue = 0;
  int fallback = 0;
  // Choice: whether the stored text is read as a number (an index) or must
  // equal an option's value exactly.
  bool byNumber = false;
};

const std::vector<OptionBinding>& OptionBindings();

// The setting's name as its protection is bound to: "Duovell\Internet\Password".
QString OptionSettingName(const OptionBinding& binding);

// Puts a stored text (already defaulted) into the row's control.
void LoadOption(QWidget& dialog, const OptionBinding& binding, const QString& stored);
// What OK stores for the row (the password row is handled by the dialog).
QString StoredOption(QWidget& dialog, const OptionBinding& binding);

// The colour a swatch shows, and setting it.
int SwatchColour(const QWidget* swatch);
void SetSwatchColour(QWidget* swatch, int colour);
