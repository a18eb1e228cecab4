#pragma once
// The script wizard's scripts for a user toolbar button, from its answers.

#include <QString>

struct ScriptAnswers {
  enum class Kind { InsertTag, AskAndInsert, Sort, UserDefined };
  Kind kind = Kind::InsertTag;
  QString tag;     // InsertTag: the tag or tags to insert
  QString prompt;  // AskAndInsert
  QString before;
  QString after;
  bool backwards = false;  // Sort: Z to A
};

// Lines end with CR LF; the last line has no break.  UserDefined builds an
// empty script (its script comes from the user's own wizard script).
QString BuildButtonScript(const ScriptAnswers& answers);
