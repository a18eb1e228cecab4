#pragma once
// The eight simple element dialogs as data: each one's row of the lifecycle
// table, its fields, how the fields fill from the element's attributes, and
// the element the fields build.  The windows only show these fields.

#include <QString>

#include "dialogs/ElementDialog.h"

enum class SimpleDialog { Input, Select, TextArea, Form, Button, Table, Frame, FrameSet };

const ElementDialogSpec& SimpleDialogSpec(SimpleDialog dialog);

// --- Input field --------------------------------------------------------------------

struct InputFields {
  enum Type { Text, Password, Hidden, CheckBox, Radio, Submit, Reset, File };
  static constexpr int kTypes = 8;

  int type = Text;
  QString name;
  QString value;
  QString length;
  QString width;
  QString maxLength;
  bool checked = false;

  // What choosing a type does to the other fields (Value).
  void chooseType(int newType);
  static bool dimensionsEnabled(int type) { return type == Text || type == Password; }
  static bool checkedEnabled(int type) { return type == CheckBox || type == Radio; }
  static QString typeWord(int type);
};
InputFields FillInput(const TokenAttributes& attributes);
ElementText BuildInput(const InputFields& fields);

// --- List box -----------------------------------------------------------------------

struct SelectFields {
  QString name;
  QString value;
  QString rows;
  bool multiple = false;
  QString align = QStringLiteral("Top");
};
SelectFields FillSelect(const TokenAttributes& attributes);
ElementText BuildSelect(const SelectFields& fields);

// --- Text area ----------------------------------------------------------------------

struct TextAreaFields {
  QString name;
  QString rows;
  QString cols;
  QString defaultValue;  // lines joined by CR LF
};
TextAreaFields FillTextArea(const TokenAttributes& attributes);
ElementText BuildTextArea(const TextAreaFields& fields);

// --- Form ---------------------------------------------------------------------------

struct FormFields {
  QString address;
  bool post = true;
};
FormFields FillForm(const TokenAttributes& attributes);
ElementText BuildForm(const FormFields& fields);

// --- Button -------------------------------------------------------------------------

struct ButtonFields {
  QString name;
  QString value;
  QString type = QStringLiteral("Submit");
  bool disabled = false;
};
ButtonFields FillButton(const TokenAttributes& attributes);
ElementText BuildButton(const ButtonFields& fields);

// --- Table --------------------------------------------------------------------------

struct TableFields {
  QString border = QStringLiteral("1");
  QString spacing = QStringLiteral("2");
  QString padding = QStringLiteral("1");
  QString width;
};
ElementText BuildTable(const TableFields& fields);

// --- Frame --------------------------------------------------------------------------

struct FrameFields {
  static constexpr char kDefault[] = "[Default]";

  QString source;
  QString name;
  QString marginWidth = QLatin1String(kDefault);
  QString marginHeight = QLatin1String(kDefault);
  QString scrolling = QStringLiteral("Auto");
  bool border = true;
  bool resize = true;
};
FrameFields FillFrame(const TokenAttributes& attributes);
ElementText BuildFrame(const FrameFields& fields);

// --- Frame set ----------------------------------------------------------------------

struct FrameSetFields {
  bool columns = true;
  QString cols = QStringLiteral("20%,*");
  QString rows = QStringLiteral("20%,*");
  QString other;  // NAME=value lines joined by CR LF
};
FrameSetFields FillFrameSet(const TokenAttributes& attributes);
ElementText BuildFrameSet(const FrameSetFields& fields);
