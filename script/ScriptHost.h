#pragma once
// How the script engine reaches the program around it.  The engine knows no
// window: the application gives it a host that answers for the active document
// window, the frame's common dialog and the script window, and that is offered
// every command word the engine does not know itself (the application
// commands, the script window's commands) before the word is skipped.

#include <QString>
#include <optional>

#include "platform/Ui.h"

class ScriptCommand;
struct ScriptContext;
enum class ScriptFlow;

// A text box the commands edit: the active document window's editBox.
// Positions and lengths count characters, a line break (CR LF) as two.
class ScriptTextBox {
 public:
  virtual ~ScriptTextBox() = default;
  virtual QString text() const = 0;
  virtual QString selText() const = 0;
  // Puts `text` in place of the selection; the caret ends after it.
  virtual void setSelText(const QString& text) = 0;
  virtual int selStart() const = 0;
  virtual void setSelStart(int start) = 0;
  virtual int selLength() const = 0;
  virtual void setSelLength(int length) = 0;
};

// The twelve control kinds of the script window, in the order of the
// dialog information file's keywords and of the control counters.
enum class ControlKind : int {
  Button, Label, Picture, TextBox, TextArea, CheckBox, Option, Combo, List, HScroll, VScroll, Image
};
inline constexpr int kControlKindCount = 12;

struct DialogRecord;

// The script window, `Execution`, as the engine drives it.  Positions and
// sizes of drawing and of controls reach it in twips (the commands convert
// from the window's unit); its own position and size are twips always.
// Colours are colour numbers, red + 256 * green + 65536 * blue, 0..0xFFFFFF.
// A call that can fail returns the platform's description of the failure,
// or the empty text when it worked.
//
// Once the window has closed (window.hide, or the user closed it) every call
// does nothing and the host makes a new window the next time one is asked
// for; the object itself lives on until the window's own event handlers and
// the current command have returned, so a pointer from the host may be used
// to the end of the command that got it.
class ScriptWindow {
 public:
  // The coordinate unit of drawing and controls.
  enum class Unit { Twips, Points, Pixels, Characters, Inches, Millimeters, Centimeters };

  virtual ~ScriptWindow() = default;

  // Shows the window, modeless.  The first show raises EXEC_RESIZE,
  // EXEC_ACTIVATE and EXEC_PAINT before it returns.
  virtual void showWindow() = 0;
  // Closes the window: EXEC_UNLOAD, then it and every loaded control are gone.
  virtual void closeWindow() = 0;
  virtual bool isShown() const = 0;

  virtual QString caption() const = 0;
  virtual void setCaption(const QString& caption) = 0;
  // The window's icon from a picture file (the path as the command gives it).
  virtual QString setIcon(const QString& path) = 0;

  // The window's own geometry, in twips.
  virtual double windowTop() const = 0;
  virtual double windowLeft() const = 0;
  virtual double windowWidth() const = 0;
  virtual double windowHeight() const = 0;
  // A negative width or height is not taken.
  virtual void setWindowTop(double twips) = 0;
  virtual void setWindowLeft(double twips) = 0;
  virtual void setWindowWidth(double twips) = 0;
  virtual void setWindowHeight(double twips) = 0;

  virtual int backColor() const = 0;
  virtual void setBackColor(int color) = 0;

  // The unit the commands convert from; twips for a new window.
  virtual Unit unit() const = 0;
  virtual void setUnit(Unit unit) = 0;

  // Prints one line at the print position and moves it to the next line.
  virtual void print(const QString& text) = 0;
  // Erases what was printed and drawn; the print position goes to the top left.
  virtual void clear() = 0;
  virtual void circle(double x, double y, double radius, int color) = 0;
  virtual void line(double x1, double y1, double x2, double y2, int color) = 0;
  virtual void box(double x1, double y1, double x2, double y2, int color, bool filled) = 0;
  // Draws a picture file at its own size with its top left corner at (x, y).
  virtual QString picture(const QString& path, double x, double y) = 0;

  // Controls, by kind and index (element 0 of each kind is never loaded).
  virtual bool hasControl(ControlKind kind, int index) const = 0;
  // Loads element `index` from a record whose geometry is in twips and whose
  // picture path is the one to open; it is visible afterwards.
  virtual QString loadControl(int index, const DialogRecord& record) = 0;
  // What the control words read: a text box's or text area's text (CR LF
  // breaks), a check box's state "0", "1" or "2", an option button's "True" or
  // "False", a scroll bar's position, a list's selected entry, a combo box's text.
  virtual QString controlValue(ControlKind kind, int index) const = 0;
  // Lists and combo boxes.
  virtual void addItem(ControlKind kind, int index, const QString& text) = 0;
  virtual int itemCount(ControlKind kind, int index) const = 0;
  // Selects the entry at a position (0 the first, -1 none).
  virtual QString selectItem(ControlKind kind, int index, int position) = 0;
};

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  // The active document window's editBox; nullptr when there is no active
  // document window or it has no editBox.
  virtual ScriptTextBox* activeEditBox() = 0;

  // The frame's common file dialog (`cdlTemplate`): its settings persist from
  // one use to the next.  The engine shows it through platform::ui().
  virtual platform::FileDialogRequest& cdlTemplate() { return cdlTemplate_; }

  // Shows the script window (modeless), creating it when needed.
  virtual void showScriptWindow() {}

  // The script window, made when there is none (which raises EXEC_INIT and
  // EXEC_LOAD); it starts hidden.  nullptr where the host has no window.
  virtual ScriptWindow* scriptWindow(ScriptContext& /*context*/) { return nullptr; }
  // The script window while one exists; never makes one.
  virtual ScriptWindow* existingScriptWindow() { return nullptr; }

  // A command word that is not the engine's own.  nullopt: not the host's
  // either, and the line is skipped as every unknown word is.  Otherwise the
  // host has handled the line and says whether the run goes on.
  virtual std::optional<ScriptFlow> runCommand(ScriptCommand& command);

 private:
  platform::FileDialogRequest cdlTemplate_;
};
