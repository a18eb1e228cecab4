#pragma once
// One control of the script window: a plain Qt widget of its kind with the
// properties a dialog information file gives it, and what the control words
// read and change.  Element 0 of each kind carries the kind's defaults.

#include <QString>

#include "script/ScriptHost.h"

class QWidget;
struct DialogRecord;

class ScriptControl {
 public:
  // A control with its kind's defaults, hidden, on `parent`.
  ScriptControl(ControlKind kind, int index, QWidget* parent);
  ~ScriptControl();
  ScriptControl(const ScriptControl&) = delete;
  ScriptControl& operator=(const ScriptControl&) = delete;

  ControlKind kind() const { return kind_; }
  int index() const { return index_; }
  QWidget* widget() const { return widget_; }
  // The widget that receives the mouse (a list's or a text area's viewport).
  QWidget* mouseWidget() const;

  // Sets the properties of a record (geometry in twips, the picture path to
  // open) and shows the control.
  QString load(const DialogRecord& record);

  QString value() const;
  void addItem(const QString& text);
  int itemCount() const;
  void select(int position);

  // The event family of a kind ("BTN", "LBL"...), and whether its mouse
  // events put x into LPARAM (and y into WPARAM) rather than the other way.
  static const char* prefix(ControlKind kind);
  static bool xInLParam(ControlKind kind);

 private:
  ControlKind kind_;
  int index_;
  QWidget* widget_ = nullptr;
};
