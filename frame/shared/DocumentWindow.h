#pragma once
// The members that code anywhere in the main program calls on the frame's
// active document window.  The code editor implements all of them; the style
// sheet editor, the script editor and the web browser window the ones that
// apply to them.  A member a window does not have answers "not supported"
// (false, nullptr or nullopt), which is what callers trap where it matters.

#include <QString>
#include <optional>

class HiddenList;
class QLabel;
class QLineEdit;
class QWidget;
namespace richtext {
class RichTextBox;
}
namespace kestova {
class Toolbar3d;
}

class DocumentWindow {
 public:
  virtual ~DocumentWindow() = default;

  // The window's own widget (the MDI child's contents).
  virtual QWidget* widget() = 0;

  // The document's full path, or "Untitled".
  virtual QString Caption() const = 0;
  virtual void setCaption(const QString& caption) = 0;

  // The document id (PID) as text; empty for windows without one.
  virtual QString Tag() const { return {}; }
  virtual void setTag(const QString&) {}

  // "c" code editor, "s" style sheet editor, "x" script editor, "nb" web
  // browser window; nullopt for windows that have none.
  virtual std::optional<QString> WindowType() const { return std::nullopt; }

  virtual bool boolDirty() const { return false; }
  virtual void setBoolDirty(bool) {}

  // Controls; nullptr where the window has none.
  virtual richtext::RichTextBox* editBox() { return nullptr; }
  virtual richtext::RichTextBox* RichTextBox1() { return nullptr; }
  virtual HiddenList* ListView1() { return nullptr; }
  virtual kestova::Toolbar3d* ToolbarQuick() { return nullptr; }
  virtual QLabel* lblDuovell() { return nullptr; }
  // The visual page editor's frames (frame 0 is the page), its title box and
  // the bar above the page that holds it.
  virtual richtext::RichTextBox* objText(int /*index*/) { return nullptr; }
  virtual QLineEdit* txtTitle() { return nullptr; }
  virtual QWidget* picToolbox() { return nullptr; }
  // The control with the focus; edit commands act on it.
  virtual QWidget* ActiveControl();

  // Methods; false when the window has no such member.
  virtual bool DoSpell() { return false; }
  virtual bool DoFont() { return false; }
  virtual bool SaveTheFile() { return false; }
  virtual bool StripLink(const QString& /*path*/) { return false; }
  virtual bool DoResize() { return false; }
  virtual bool RefreshUserTags() { return false; }

  // The frame tells a window when it becomes, or stops being, its active
  // child (an MDI child never sees the top-level activation itself).
  virtual void activated() {}
  virtual void deactivated() {}

  // Sharing period and the seconds counted in it (set by the sharing dialog).
  virtual int DVNumSeconds() const { return 0; }
  virtual void setDVNumSeconds(int) {}
  virtual int DVCurSecond() const { return 0; }
  virtual void setDVCurSecond(int) {}
};
