/*
 * Walks the member table once and checks it against a written-out copy, so that an added, moved or
 * retyped member shows up as a failing comparison. Each entry is checked on the way for its number
 * and for both lookups, while its name and a two-character code are gathered. The gathered names
 * and codes are compared whole after the loop.
 */
#include "common/PublicTessarinMembers.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace PT = PublicTessarinMembers;

// Clients bind to the members by position: the order, the counts and the
// result kinds are the interface, and none may move.
TEST(PublicTessarinMembers, KeepTheirInterfaceOrder) {
  const QStringList expected = QStringLiteral(
                                   "ArrangeIcons Cascade CreateActiveXDoc CreateCodeDoc CreateFlowchartDoc "
                                   "CreateProjectDoc CreateStyleSheetDoc CreateVisualDoc DoesFileExist EditCopyText "
                                   "EditCutText EditDeleteText EditPasteText EditSelectAllText InsertHTMLShortTag "
                                   "InsertHTMLTag InsertText OpenDocument OpenDocumentEx RemovePath SaveDocument "
                                   "SaveStyleDoc StatusBarText Tile UnloadDoc DieNicely DieNow CreateCodeDocEx "
                                   "CreateLPEDocEx CreateActiveXDocEx SetDocFocus FindWindow GetFilename GetPath "
                                   "GetRelative")
                                   .split(QLatin1Char(' '));
  QStringList names;
  QString shape;
  int position = 0;
  for (const PT::MemberInfo& m : PT::members()) {
    names << QLatin1String(m.name);
    // Numbers start at 1 and have no gaps: the counter is raised before it is compared.
    EXPECT_EQ(static_cast<int>(m.member), ++position) << m.name;
    // Addresses are compared, so both lookups must hand back the table's own entry; an equal copy
    // would fail.
    EXPECT_EQ(&PT::info(m.member), &m);
    EXPECT_EQ(PT::find(QLatin1String(m.name)), &m);
    // Each member adds its argument count and a letter: DoesFileExist, with one argument and a
    // Bool result, gives "1b".
    const char kind = m.result == PT::ResultKind::None ? '-' : m.result == PT::ResultKind::Bool ? 'b' : 't';
    shape += QString::number(m.arguments) + QLatin1Char(kind);
  }
  EXPECT_EQ(names, expected);
  // OpenDocument, the one Sitewarden calls, is the eighteenth.
  EXPECT_EQ(static_cast<int>(PT::find(QStringLiteral("OpenDocument"))->member), 18);
  EXPECT_EQ(shape, QStringLiteral("0-0-0-0-0-0-0-0-1b0-0-0-0-0-1-1-1-1-2-1t1-1-1-0-0-0-0-0t0t0t1b1t1t1t2t"));
  // Names are matched exactly.
  EXPECT_EQ(PT::find(QStringLiteral("opendocument")), nullptr);
  EXPECT_EQ(PT::find(QStringLiteral("Ready")), nullptr);
}
