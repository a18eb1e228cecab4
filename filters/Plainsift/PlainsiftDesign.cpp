/*
 * Holds the pickers, About title and version in one place, so a change here reaches each dialog
 * that uses them.
 */
#include "filters/Plainsift/PlainsiftDesign.h"

namespace plainsift {

FileFilterDialog::Picker textPicker(bool save) {
  return {save, QStringLiteral("Choose Text File"), QStringLiteral("Text Files|*.txt|All Files|*.*|"),
          QStringLiteral(".txt")};
}

FileFilterDialog::Picker pagePicker(bool save) {
  return {save, QStringLiteral("Choose HTML File"), QStringLiteral("Web Pages|*.htm;*.html|All Files|*.*|"),
          QStringLiteral(".htm")};
}

// Labels, pickers and size are left unset here; the caller fills them in, as importDesign() does.
FileFilterDialog::Design design(const QString& name, const QString& caption) {
  FileFilterDialog::Design d;
  d.name = name;
  d.caption = caption;
  d.aboutTitle = QStringLiteral("Tessarin Text Import/Export Filter");
  d.version = QStringLiteral(PLAINSIFT_VERSION);
  return d;
}

}  // namespace plainsift
