#pragma once
// The code editor's tag commands as data: one row per menu item (and index,
// for the item arrays), with its caption, where it sits in the menus, the tag
// override it reads and what it inserts by default.  The menu bar, the tag
// toolbar and the frame's format toolbar call RunTagCommand with the item's
// name; nothing here builds a menu.

#include <QString>
#include <vector>

class TessarinApp;
struct TagHooks;

enum class TagRoutine { Paired, Short, Entity };

struct TagStep {
  TagRoutine routine;
  QString text;
};

struct TagCommand {
  enum class Kind {
    Insert,         // the steps, at the caret
    DocumentStart,  // the steps' text, raw, at the very start of the text
    OpenWindow,     // a modal window opened through the hooks
  };

  QString menuItem;       // "tag_bold", "heading_size"
  int index = -1;         // element of an item array, -1 for a plain item
  QString caption;        // as the menu shows it, "&" before the access key
  QString menuPath;       // submenus from the Format menu, "\"-separated
  QString category;       // tag override category; empty: none
  QString item;           // tag override item
  Kind kind = Kind::Insert;
  std::vector<TagStep> steps;
  QString window;         // for OpenWindow
  int card = -1;          // Cue Cards card in beginner mode; -1: none
};

// Every tag command, in menu order.
const std::vector<TagCommand>& TagCommandTable();
// The row of a menu item (and index); nullptr when there is none.
const TagCommand* FindTagCommand(const QString& menuItem, int index = -1);

// Runs a command on the frame's active document: the override when one is
// set, the default otherwise, then the cue card in beginner mode.  False when
// there is no such command, or nothing to insert into.
bool RunTagCommand(TessarinApp& app, const TagHooks& hooks, const QString& menuItem, int index = -1);
bool RunTagCommand(TessarinApp& app, const TagHooks& hooks, const TagCommand& command);
