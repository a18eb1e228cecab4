#pragma once
// What the text filter's two dialogs have in common: the pickers and the
// About box's title and version.

#include "common/FileFilterDialog.h"

namespace plainsift {

FileFilterDialog::Picker textPicker(bool save);
FileFilterDialog::Picker pagePicker(bool save);
FileFilterDialog::Design design(const QString& name, const QString& caption);

}  // namespace plainsift
