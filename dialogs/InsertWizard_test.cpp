// The insert wizard over real SQLite files: paging through the records,
// inserting the shown tag as often as asked, the boxes a file or table that
// cannot be opened gives, and the shipped database against its source.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "dialogs/InsertWizard.h"
#include "dialogs/InsertWizardSource.h"
#include "dialogs/WizardTesting.h"
#include "platform/TextFile.h"

namespace {

// Quotes, semicolons, SQL text and characters beyond ASCII must come back unchanged, which shows
// that records are handled as data on the way in and out. The rowids match the positions, since
// the writer stores records in order.
const QList<InsertWizardRecord> kRecords = {
    {1, "Quote", "Says \"hello\"; then 'bye'", "<Q CITE=\"a'b\">"},
    {2, "Semicolon", "a; DROP TABLE InsertWiz; --", "<P>; ;</P>"},
    {3, "Umlaut", "Größe – ½ € 日本", "<B>é</B>"},
};

// Builds small databases in the work folder and drives one wizard at a time through its public
// slots. The QPointer turns null once the wizard is deleted, so the destructor can tell whether
// one is still there to close.
class InsertWizardTest : public WizardTest {
 public:
  InsertWizardTest() {
    watch("WZ_INSERT", {"_LOAD", "_INSERT", "_CANCEL", "_UNLOAD"});
    // SQLite creates a missing file but not a missing folder, so the folder has to exist before
    // database() writes into it.
    QDir().mkpath(folders.work());
  }
  ~InsertWizardTest() override {
    if (wizard) wizard->close();
    // No event loop runs here, so deferred deletes have to be sent by hand for a closed wizard to
    // go away before the fixture does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QString database(const QList<InsertWizardRecord>& records) {
    const QString path = folders.work() + QStringLiteral("/tags.db");
    EXPECT_EQ(WriteInsertWizardDatabase(path, records), std::nullopt);
    return path;
  }
  void open(const QString& path) {
    wizard = new InsertWizard(app);
    wizard->show();
    wizard->Form_Load(path);
  }
  // The three boxes are joined in the same form as recordText(), so one comparison covers a whole
  // record. Three empty boxes give "||".
  QString shown() const {
    return wizard->txtDataName->text() + QLatin1Char('|') + wizard->txtDataDescription->toPlainText() +
           QLatin1Char('|') + wizard->txtDataTag->text();
  }
  static QString recordText(const InsertWizardRecord& r) {
    return r.name + QLatin1Char('|') + r.description + QLatin1Char('|') + r.tag;
  }

  QPointer<InsertWizard> wizard;
};

TEST_F(InsertWizardTest, PagesThroughTheRecordsAndStopsAtBothEnds) {
  open(database(kRecords));
  EXPECT_EQ(shown(), recordText(kRecords[0]));
  // Each step names the record expected after the move. The first MovePrevious stays on record 0
  // and the second MoveNext in a row from record 1 reaches 2, where a third one stays.
  const struct {
    void (InsertWizard::*move)();
    int record;
  } steps[] = {{&InsertWizard::MovePrevious, 0}, {&InsertWizard::MoveNext, 1}, {&InsertWizard::MoveNext, 2},
               {&InsertWizard::MoveNext, 2},     {&InsertWizard::MoveFirst, 0}, {&InsertWizard::MoveLast, 2},
               {&InsertWizard::MovePrevious, 1}};
  for (const auto& s : steps) {
    (wizard->*s.move)();
    EXPECT_EQ(shown(), recordText(kRecords[s.record]));
  }
  EXPECT_TRUE(wizard->txtDataTag->isReadOnly());
}

TEST_F(InsertWizardTest, InsertWritesTheTagEachTimeAndLeavesTheFileAsItWas) {
  const QString path = database(kRecords);
  const QByteArray before = fileBytes(path);
  // Both passes use the same file, so the byte comparison after the loop covers opening, paging
  // and inserting twice over.
  for (const bool on : {true, false}) {
    colouring(on);
    clearCells();
    // The selection starts at 1 and is 3 long, which is "sel". The first insert replaces it and
    // the second lands behind the first, so the brackets end up around two tags.
    window->setDocument(QStringLiteral("[sel]"), 1, 3);
    open(path);
    wizard->MoveLast();
    wizard->cmdInsert_Click();
    wizard->cmdInsert_Click();
    EXPECT_EQ(text(), QStringLiteral("[<B>é</B><B>é</B>]"));
    EXPECT_EQ(runs(), on ? QStringLiteral("C65280[[]B[<B>é</B><B>é</B>]C65280[]]")
                         : QStringLiteral("C65280[[<B>é</B><B>é</B>]]"));
    wizard->cmdCancel_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(wizard.isNull());
    // The load event is expected with no tag behind it, the later ones with the tag of the last
    // record, which was on show when they were raised.
    EXPECT_EQ(seen, (QStringList{"WZ_INSERT_LOAD ", "WZ_INSERT_INSERT <B>é</B>", "WZ_INSERT_INSERT <B>é</B>",
                                 "WZ_INSERT_CANCEL <B>é</B>", "WZ_INSERT_UNLOAD <B>é</B>"}));
  }
  // Unchanged bytes and no journal file beside the database show that the wizard only reads it.
  EXPECT_EQ(fileBytes(path), before);
  EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
}

TEST_F(InsertWizardTest, AFileOrTableThatCannotBeOpenedSaysSoAndInsertsNothing) {
  const QString noTable = folders.work() + QStringLiteral("/other.db");
  {
    // The block ends the life of db before removeDatabase() is called, as Qt requires.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
    db.setDatabaseName(noTable);
    ASSERT_TRUE(db.open());
    QSqlQuery(db).exec(QStringLiteral("CREATE TABLE Other (x TEXT)"));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("make"));
  const QString foreign = folders.work() + QStringLiteral("/Insert.mdb");
  // The length is given because the text ends in zero bytes, where a plain C string would stop: 15
  // characters and 4 zeros make 19.
  ASSERT_TRUE(writeBytes(foreign, QByteArray("Standard Jet DB\0\0\0\0", 19)));
  // The rows fail at different points: the missing file when the connection is opened, the file
  // without the table when the statements are prepared.
  const struct {
    const char* name;
    QString path;
    const char* error;
  } rows[] = {{"missing file", folders.work() + QStringLiteral("/missing.db"), "unable to open database file"},
              {"no table", noTable, "no such table"},
              {"not a database", foreign, "file is not a database"}};
  for (const auto& r : rows) {
    window->setDocument(QStringLiteral("[sel]"), 1, 3);
    ui.expectMsgBox(QLatin1String(r.error));
    open(r.path);
    EXPECT_EQ(ui.pending(), 0) << r.name;
    EXPECT_EQ(shown(), QStringLiteral("||")) << r.name;
    // Moving and inserting without an open table must leave the boxes, the document and its
    // selection alone.
    wizard->MoveNext();
    wizard->cmdInsert_Click();
    EXPECT_EQ(text(), QStringLiteral("[sel]")) << r.name;
    EXPECT_EQ(window->box->SelText(), QStringLiteral("sel")) << r.name;
    wizard->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Nothing was made where no file was.
  EXPECT_FALSE(QFile::exists(folders.work() + QStringLiteral("/missing.db")));
  EXPECT_FALSE(seen.join(QLatin1Char(',')).contains(QLatin1String("INSERT_INSERT")));
}

TEST_F(InsertWizardTest, TheShippedDatabaseHoldsItsSource) {
  const auto text = platform::readTextFile(QStringLiteral(TESSARIN_TESTDATA "/../InsertWiz.txt"));
  ASSERT_TRUE(text);
  const InsertWizardSource source = ReadInsertWizardSource(text->text);
  EXPECT_EQ(source.error, QString());
  // A minimum count keeps an empty source from passing against an equally empty database.
  ASSERT_GE(source.records.size(), 3);
  // The copy in the program folder is the shipped one.
  InsertWizardTable table(QStringLiteral("shipped"));
  ASSERT_EQ(table.open(InsertWizard::databasePath()), std::nullopt)
      << "data/Insert.db is out of date: run insertwizard_db dialogs/InsertWiz.txt data/Insert.db";
  QStringList shipped, expected;
  // Walks the table as the wizard does, from the first record by rowid until nothing comes back. A
  // read that failed midway would also end the loop, but the shorter list would then fail the
  // comparison.
  for (auto r = table.first(); r; r = table.next(r->rowid))
    shipped << QString::number(r->rowid) + QLatin1Char('|') + recordText(*r);
  for (const InsertWizardRecord& r : source.records) expected << QString::number(r.rowid) + QLatin1Char('|') + recordText(r);
  EXPECT_EQ(shipped, expected)
      << "data/Insert.db is out of date: run insertwizard_db dialogs/InsertWiz.txt data/Insert.db";
}

TEST(InsertWizardSource, ReadsTabSeparatedRecordsAndNamesABadLine) {
  const InsertWizardSource s =
      ReadInsertWizardSource(QStringLiteral("# notes\nA\tan a\t<A>\r\n\nB\tonly two\nC\tc\t<C>\n"));
  ASSERT_EQ(s.records.size(), 2);
  EXPECT_EQ(s.records[1].rowid, 2);
  EXPECT_EQ(s.records[1].tag, QStringLiteral("<C>"));
  EXPECT_EQ(s.error, QStringLiteral("line 4: not three fields"));
}

}  // namespace
