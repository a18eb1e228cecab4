/*
 * Builds each kind of script by joining fixed command lines with the answers exactly as typed,
 * with no quotes added around them.
 */
#include "dialogs/ScriptBuilder.h"

QString BuildButtonScript(const ScriptAnswers& a) {
  const QString br = QStringLiteral("\r\n");
  switch (a.kind) {
    case ScriptAnswers::Kind::InsertTag:
      return QStringLiteral("tessarin.inserttext ") + a.tag;
    case ScriptAnswers::Kind::AskAndInsert:
      return QStringLiteral("let a = ") + a.prompt + br + QStringLiteral("inputbox a \"Tessarin 97\" tx") + br + br +
             QStringLiteral("tessarin.inserttext ") + a.before + br + QStringLiteral("tessarin.inserttext tx") + br +
             QStringLiteral("tessarin.inserttext ") + a.after;
    case ScriptAnswers::Kind::Sort:
      // Backwards gives "selsort backwards", CR LF, "window.hide".
      return (a.backwards ? QStringLiteral("selsort backwards") : QStringLiteral("selsort")) + br +
             QStringLiteral("window.hide");
    case ScriptAnswers::Kind::UserDefined:
      break;
  }
  return {};
}
