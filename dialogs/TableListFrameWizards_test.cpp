// The table, list and frame wizards on a document: what OK writes and in
// which colours, their cells and events, the grid's editing, the list read
// from the selection, and the frame definitions of a folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include "dialogs/FrameWizard.h"
#include "dialogs/GridEditor.h"
#include "dialogs/ListWizard.h"
#include "dialogs/TableWizard.h"
#include "dialogs/WizardTesting.h"

namespace {

const QString kEmptyRow =
    QStringLiteral("\t<TR>\r\n\t\t<TD></TD>\r\n\t\t<TD></TD>\r\n\t\t<TD></TD>\r\n\t\t<TD></TD>\r\n\t\t<TD></TD>\r\n\t</TR>\r\n");
// What OK writes for the grid as it opens: a heading row and four data rows, each of five empty
// cells.
const QString kStartTable = QStringLiteral(
                                "<TABLE BORDER=1>\r\n\t<CAPTION><FONT SIZE=5><B>New Table</B></FONT></CAPTION>\r\n\t<TR>\r\n"
                                "\t\t<TH></TH>\r\n\t\t<TH></TH>\r\n\t\t<TH></TH>\r\n\t\t<TH></TH>\r\n\t\t<TH></TH>\r\n"
                                "\t</TR>\r\n") +
                            kEmptyRow + kEmptyRow + kEmptyRow + kEmptyRow + QStringLiteral("</TABLE>");

// watch names the events to record, the first part joined with each ending, as in "WZ_TABLE_OK".
// seen then lists them in order, each with a space and the text it came with.
class TableWizardTest : public WizardTest {
 public:
  TableWizardTest() { watch("WZ_TABLE", {"_LOAD", "_OK", "_CANCEL", "_UNLOAD"}); }
  // Opens the wizard and lets driver work it. Each driver in this file ends by closing its wizard
  // with OK or reject().
  void table(std::function<void(TableWizard&)> driver) {
    run<TableWizard>("TableWizard", [this] { TableWizard::showFor(app); }, std::move(driver));
  }
};

// The caret stands between "a" and "b", so the table must land there with neither letter changed.
// Both rounds write the same text and differ in the colour runs: with colouring on the table is a
// run of its own, with it off it joins its neighbours in one run.
TEST_F(TableWizardTest, TheStartGridWritesBlueThenBlackOrUncoloured) {
  for (const bool on : {true, false}) {
    colouring(on);
    // Empties what the first round left, as the load event is expected to come with no text.
    clearCells();
    window->setDocument(QStringLiteral("ab"), 1);
    table([](TableWizard& w) {
      EXPECT_EQ(w.grid->Row(), 1);
      EXPECT_EQ(w.grid->Col(), 0);
      w.cmdOK_Click();
    });
    EXPECT_EQ(text(), QStringLiteral("a") + kStartTable + QStringLiteral("b"));
    QString shown = kStartTable;
    // runs() spells a line break as visible backslash letters, so the expected text is put in that
    // form.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"));
    EXPECT_EQ(runs(), on ? QStringLiteral("C65280[a]B[") + shown + QStringLiteral("]C65280[b]")
                         : QStringLiteral("C65280[a") + shown + QStringLiteral("b]"));
    // The table is set between load and OK, and it is still there at unload.
    EXPECT_EQ(seen, (QStringList{"WZ_TABLE_LOAD ", "WZ_TABLE_OK " + kStartTable, "WZ_TABLE_UNLOAD " + kStartTable}));
  }
}

// Starts from five columns and five rows, the heading row among them, and ends with two columns
// and three rows. The steps build on each other, and the beep counts are running totals.
TEST_F(TableWizardTest, GridEditingShapesTheTable) {
  window->setDocument(QString(), 0);
  table([this](TableWizard& w) {
    // Down to one column; the last one stays with a beep.
    for (int i = 0; i < 4; ++i) w.cmdRemoveC_Click();
    EXPECT_EQ(ui.beeps(), 0);
    w.cmdRemoveC_Click();
    EXPECT_EQ(ui.beeps(), 1);
    // Rows: one removed, and the last data row stays with a beep.
    w.grid->setCurrent(2, 0);
    w.cmdRemoveR_Click();
    EXPECT_EQ(w.grid->Rows(), 4);
    // Four rows become two, the heading and one data row, without a further beep.
    for (int i = 0; i < 2; ++i) w.cmdRemoveR_Click();
    EXPECT_EQ(ui.beeps(), 1);
    w.cmdRemoveR_Click();
    EXPECT_EQ(ui.beeps(), 2);
    EXPECT_EQ(w.grid->Rows(), 2);
    w.cmdAddR_Click();
    w.cmdAddC_Click();
    // Edit Column on a data cell: the caption above it; the cell stays current.
    w.grid->setCurrent(2, 1);
    ui.expectInputBox(QStringLiteral("Enter a new caption for this column."), QStringLiteral("Price"));
    w.cmdEditCol_Click();
    EXPECT_EQ(w.grid->TextMatrix(0, 1), QStringLiteral("Price"));
    EXPECT_EQ(w.grid->Row(), 2);
    // An empty answer leaves the caption as it was.
    ui.expectInputBox(QStringLiteral("Enter a new caption for this column."), QString());
    w.cmdEditCol_Click();
    EXPECT_EQ(w.grid->TextMatrix(0, 1), QStringLiteral("Price"));
    ui.expectInputBox(QStringLiteral("Enter new caption for table."), QStringLiteral("Prices"));
    w.cmdEditTitle_Click();
    EXPECT_EQ(w.lblCaption->text(), QStringLiteral("Prices"));
    // Typing goes into the current cell; O keeps it and empties the editor,
    // X empties both.
    w.txtCurcell->setText(QStringLiteral("9"));
    w.cmdO_Click();
    EXPECT_EQ(w.txtCurcell->text(), QString());
    EXPECT_EQ(w.grid->TextMatrix(2, 1), QStringLiteral("9"));
    w.grid->setCurrent(1, 0);
    w.txtCurcell->setText(QStringLiteral("gone"));
    w.cmdX_Click();
    EXPECT_EQ(w.grid->TextMatrix(1, 0), QString());
    // "Tea" is not confirmed with O: moving to another cell stores it, as the final text shows in
    // the first data cell. The editor then takes up the 9 kept in cell (2, 1).
    w.txtCurcell->setText(QStringLiteral("Tea"));
    w.grid->setCurrent(2, 1);
    EXPECT_EQ(w.txtCurcell->text(), QStringLiteral("9"));
    w.cmdOK_Click();
  });
  EXPECT_EQ(text(), QStringLiteral("<TABLE BORDER=1>\r\n\t<CAPTION><FONT SIZE=5><B>Prices</B></FONT></CAPTION>\r\n"
                                   "\t<TR>\r\n\t\t<TH></TH>\r\n\t\t<TH>Price</TH>\r\n\t</TR>\r\n"
                                   "\t<TR>\r\n\t\t<TD>Tea</TD>\r\n\t\t<TD></TD>\r\n\t</TR>\r\n"
                                   "\t<TR>\r\n\t\t<TD></TD>\r\n\t\t<TD>9</TD>\r\n\t</TR>\r\n</TABLE>"));
}

TEST_F(TableWizardTest, CancelWritesNothing) {
  // The whole document is selected, so a write by mistake would replace "keep" and show.
  window->setDocument(QStringLiteral("keep"), 0, 4);
  table([](TableWizard& w) { w.reject(); });
  EXPECT_EQ(text(), QStringLiteral("keep"));
  EXPECT_EQ(seen, (QStringList{"WZ_TABLE_LOAD ", "WZ_TABLE_CANCEL ", "WZ_TABLE_UNLOAD "}));
}

class ListWizardTest : public WizardTest {
 public:
  ListWizardTest() { watch("WZ_LIST", {"_LOAD", "_OK", "_CANCEL", "_UNLOAD"}); }
  void list(std::function<void(ListWizard&)> driver) {
    run<ListWizard>("ListWizard", [this] { ListWizard::showFor(app); }, std::move(driver));
  }
};

// An item with empty text is added too, and index 1 of the box gives OL. There is no break after
// the end tag, so "y" follows it directly.
TEST_F(ListWizardTest, WritesTheListWithTheShortTagRoutine) {
  for (const bool on : {true, false}) {
    colouring(on);
    seen.clear();
    window->setDocument(QStringLiteral("xy"), 1);
    list([](ListWizard& w) {
      EXPECT_EQ(w.comList->currentText(), QStringLiteral("Bulleted"));
      EXPECT_TRUE(w.items().isEmpty());
      w.txtItem->setText(QStringLiteral("A"));
      w.cmdAdd_Click();
      w.txtItem->setText(QString());
      w.cmdAdd_Click();
      w.comList->setCurrentIndex(1);
      w.cmdOK_Click();
    });
    EXPECT_EQ(text(), QStringLiteral("x<OL>\r\n<LI>A</LI>\r\n<LI></LI>\r\n</OL>y"));
    // With colouring on, tags are T runs and what lies between them is a K run; the empty item
    // leaves nothing between its tags, so they share one run. With it off, the first tag joins the
    // "x" and the rest is one K run.
    EXPECT_EQ(runs(), on ? QStringLiteral("C65280[x]T[<OL>]K[\\r\\n]T[<LI>]K[A]T[</LI>]K[\\r\\n]T[<LI></LI>]K[\\r\\n]"
                                          "T[</OL>]C65280[y]")
                         : QStringLiteral("C65280[x<OL>]K[\\r\\n<LI>A</LI>\\r\\n<LI></LI>\\r\\n</OL>]C65280[y]"));
    // No cell is set: HI is still what the earlier writer left.
    EXPECT_EQ(seen, (QStringList{"WZ_LIST_LOAD ", "WZ_LIST_OK ", "WZ_LIST_UNLOAD "}));
  }
}

// Reading and writing must mirror each other: OK on an unedited list gives back the selected text
// to the letter.
TEST_F(ListWizardTest, ReadsTheSelectedListAndWritesItBackTheSame) {
  colouring(true);
  const QString written = QStringLiteral("<DIR>\r\n<LI>One</LI>\r\n<LI>Two words</LI>\r\n</DIR>");
  // The brackets lie just outside the selection and must survive the rewrite.
  window->setDocument(QStringLiteral("[") + written + QStringLiteral("]"), 1, static_cast<int>(written.size()));
  list([](ListWizard& w) {
    EXPECT_EQ(w.comList->currentText(), QStringLiteral("Directory"));
    EXPECT_EQ(w.items(), (QStringList{"One", "Two words"}));
    w.cmdOK_Click();
  });
  EXPECT_EQ(text(), QStringLiteral("[") + written + QStringLiteral("]"));

  // A hand-written list without closing item tags reads right.
  window->setDocument(QStringLiteral("<ul>\r\n<li>One\r\n<li>Two\r\n</ul>"), 0, 34);
  list([this](ListWizard& w) {
    EXPECT_EQ(w.comList->currentText(), QStringLiteral("Bulleted"));
    EXPECT_EQ(w.items(), (QStringList{"One", "Two"}));
    // With no row current, removing beeps and takes nothing away; the next removal then takes
    // "One".
    w.lstListItems->setCurrentRow(-1);
    w.cmdRemove_Click();
    EXPECT_EQ(ui.beeps(), 1);
    w.lstListItems->setCurrentRow(0);
    w.cmdRemove_Click();
    EXPECT_EQ(w.items(), QStringList{"Two"});
    w.cmdClear_Click();
    EXPECT_TRUE(w.items().isEmpty());
    w.reject();
  });
  // Just the last event is compared, as seen holds those of both dialogs.
  EXPECT_EQ(seen.last(), QStringLiteral("WZ_LIST_UNLOAD "));
}

class FrameWizardTest : public WizardTest {
 public:
  FrameWizardTest() { watch("WZ_FRAME", {"_LOAD", "_OK", "_CANCEL", "_UNLOAD"}); }
  void frames(std::function<void(FrameWizard&)> driver) {
    run<FrameWizard>("FrameWizard", [this] { FrameWizard::showFor(app); }, std::move(driver));
  }
  // Gives each row as "file|description", from columns 0 and 1, in the order shown.
  static QStringList listed(const QTreeWidget* list) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      out << list->topLevelItem(i)->text(0) + QLatin1Char('|') + list->topLevelItem(i)->text(1);
    return out;
  }
};

TEST_F(FrameWizardTest, ListsTheDefinitionsAndWritesTheChosenBody) {
  useFolder("Frame", "Frame");
  for (const bool on : {true, false}) {
    colouring(on);
    clearCells();
    window->setDocument(QStringLiteral("ab"), 1);
    frames([](FrameWizard& w) {
      // The extension counts in either letter case, and a file without a description is still
      // listed.
      EXPECT_EQ(listed(w.lstFrames), (QStringList{"a.FDF|First, upper-case extension", "b.fdf|Second: LF lines",
                                                  "c.fdf|Description only", "empty.fdf|"}));
      w.lstFrames->setCurrentItem(w.lstFrames->topLevelItem(1));
      w.cmdOK_Click();
    });
    // The description is not part of what is inserted, and the lines end in CR LF though this
    // file's description speaks of LF lines.
    const QString body = QStringLiteral("<FRAMESET ROWS=\"50%,*\">\r\n<FRAME SRC=\"b.htm\">\r\n</FRAMESET>\r\n");
    EXPECT_EQ(text(), QStringLiteral("a") + body + QStringLiteral("b"));
    QString shown = body;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"));
    EXPECT_EQ(runs(), on ? QStringLiteral("C65280[a]B[") + shown + QStringLiteral("]C65280[b]")
                         : QStringLiteral("C65280[a") + shown + QStringLiteral("b]"));
    EXPECT_EQ(seen, (QStringList{"WZ_FRAME_LOAD ", "WZ_FRAME_OK " + body, "WZ_FRAME_UNLOAD " + body}));
  }
  // A file with only its description inserts nothing, and says so with an
  // empty HI.
  colouring(true);
  clearCells();
  window->setDocument(QStringLiteral("z"), 1);
  frames([](FrameWizard& w) {
    w.lstFrames->setCurrentItem(w.lstFrames->topLevelItem(2));
    w.cmdOK_Click();
  });
  EXPECT_EQ(text(), QStringLiteral("z"));
  EXPECT_EQ(seen, (QStringList{"WZ_FRAME_LOAD ", "WZ_FRAME_OK ", "WZ_FRAME_UNLOAD "}));
}

// With no definition to choose, OK leaves the dialog open and fires no event, so the driver has to
// close it with reject() and the log shows a cancel.
TEST_F(FrameWizardTest, AnEmptyFolderLeavesOkDoingNothing) {
  useFolder("Frame");
  window->setDocument(QStringLiteral("z"), 1);
  frames([](FrameWizard& w) {
    EXPECT_EQ(w.lstFrames->topLevelItemCount(), 0);
    w.cmdOK_Click();
    EXPECT_FALSE(w.unloaded());
    w.reject();
  });
  EXPECT_EQ(text(), QStringLiteral("z"));
  EXPECT_EQ(seen, (QStringList{"WZ_FRAME_LOAD ", "WZ_FRAME_CANCEL ", "WZ_FRAME_UNLOAD "}));
}

// No folder is set here, so the wizard lists what it finds by itself: at least two definitions,
// each with a description.
TEST_F(FrameWizardTest, TheShippedDefinitionsAreListed) {
  frames([](FrameWizard& w) {
    EXPECT_GE(w.lstFrames->topLevelItemCount(), 2);
    for (int i = 0; i < w.lstFrames->topLevelItemCount(); ++i)
      EXPECT_FALSE(w.lstFrames->topLevelItem(i)->text(1).isEmpty());
    w.reject();
  });
}

}  // namespace
