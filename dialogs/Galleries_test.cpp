// The style and object galleries on a document: what they list, what OK
// does, and the messages of a missing or damaged index, a missing style or
// object file and names that would leave the gallery's folder.
#include <gtest/gtest.h>

#include <QLabel>

#include "dialogs/DialogWidgets.h"
#include <QListWidget>
#include <QPlainTextEdit>

#include "dialogs/ObjGallery.h"
#include "dialogs/StyleGallery.h"
#include "dialogs/WizardTesting.h"

namespace {

// Opens either gallery through its showFor, as a caller would, and hands the open dialog to a
// driver that plays the user. The events watched here are the ones the tests compare with `seen`,
// in the order they were raised.
class GalleriesTest : public WizardTest {
 public:
  GalleriesTest() {
    watch("GAL_STYLE", {"_LOAD", "_OK", "_CANCEL", "_UNLOAD"});
    watch("GL_OBJ", {"_LOAD", "_OK", "_CANCEL", "_UNLOAD"});
  }
  // ASSERT_TRUE needs a function that returns void, and a failure leaves this helper alone: the
  // calling test is marked failed but runs on.
  static void write(const QString& folder, const char* name, const QByteArray& bytes) {
    ASSERT_TRUE(writeBytes(QDir(folder).filePath(QLatin1String(name)), bytes));
  }
  void styles(std::function<void(StyleGallery&)> driver) {
    run<StyleGallery>("StyleGallery", [this] { StyleGallery::showFor(app); }, std::move(driver));
  }
  void objects(std::function<void(ObjGallery&)> driver) {
    run<ObjGallery>("ObjGallery", [this] { ObjGallery::showFor(app); }, std::move(driver));
  }
};

TEST_F(GalleriesTest, TheShippedStylesListAndApplyBeforeTheHead) {
  window->setDocument(QStringLiteral("<HTML><HEAD><STYLE><!-- P {color: red} --></STYLE></HEAD></HTML>"), 0);
  styles([](StyleGallery& g) {
    EXPECT_EQ(DialogWidgets::entries(g.List1), (QStringList{"Ocean", "Paper"}));
    EXPECT_FALSE(g.txtDescription->toPlainText().isEmpty());
    EXPECT_FALSE(g.imgPreview->pixmap().isNull());
    g.cmdOK_Click();
  });
  const QString after = text();
  // The page's old style block stays in the text but inside a comment. Its own "-->" has become
  // "-- >", since it would otherwise end the surrounding comment early and bring part of the old
  // block back to life.
  EXPECT_TRUE(after.contains(QLatin1String("<STYLE><!-- P {color: red} -- ></STYLE> -->\r\n\r\n<STYLE>\r\n<!-- \r\n"
                                           "BODY {background: #E8F4FA;")))
      << after.toStdString();
  // The new block ends directly before the </HEAD> tag, with the rest of the page after it
  // unchanged.
  EXPECT_TRUE(after.endsWith(QLatin1String("\r\n-->\r\n</STYLE>\r\n</HEAD></HTML>"))) << after.toStdString();
  // An entry is the event's name, a space and the text the event carries; for the style gallery
  // that text is empty.
  EXPECT_EQ(seen, (QStringList{"GAL_STYLE_LOAD ", "GAL_STYLE_OK ", "GAL_STYLE_UNLOAD "}));
}

TEST_F(GalleriesTest, EveryEntryAppliesItsOwnFileAndAskedQuestionsCanStopIt) {
  const QString folder = useFolder("styles");
  QByteArray index;
  for (int i = 1; i <= 5; ++i)
    index += QStringLiteral("s%1.style\r\nStyle %1\r\nNumber %1\r\nnone.gif\r\n").arg(i).toUtf8();
  write(folder, "styles.def", index);
  // The rules stand between a line "{" and a line "}" under a heading line. Just the lines between
  // them reach the page, so s4.style gives "H4 {}" and neither "css is" nor the braces around it.
  for (int i = 1; i <= 5; ++i)
    write(folder, QStringLiteral("s%1.style").arg(i).toUtf8().constData(),
          QStringLiteral("css is\r\n{\r\nH%1 {}\r\n}\r\n").arg(i).toUtf8());
  window->setDocument(QStringLiteral("<head></head>"), 0);
  // The fourth entry, on a page whose head end is in lower case: No keeps
  // the gallery open, Yes puts the block at the start.
  styles([this](StyleGallery& g) {
    EXPECT_EQ(g.List1->count(), 5);
    // Rows count from 0, so row 3 is the fourth record, "s4.style". Its number in the description
    // and in the inserted rule shows that title, description and file come from one record.
    g.List1->setCurrentRow(3);
    EXPECT_EQ(g.txtDescription->toPlainText(), QStringLiteral("Number 4"));
    ui.expectMsgBox(QStringLiteral("This document is missing critical parts.  Continue?"), platform::vbNo);
    g.cmdOK_Click();
    EXPECT_FALSE(g.unloaded());
    EXPECT_EQ(text(), QStringLiteral("<head></head>"));
    ui.expectMsgBox(QStringLiteral("This document is missing critical parts.  Continue?"), platform::vbYes);
    g.cmdOK_Click();
    EXPECT_TRUE(g.unloaded());
  });
  EXPECT_EQ(text(), QStringLiteral("\r\n<STYLE>\r\n<!-- \r\nH4 {}\r\n\r\n-->\r\n</STYLE>\r\n<head></head>"));
  // Counted from the end: the last box is the question answered Yes, and the one before it is the
  // question answered No.
  const ScriptedUi::Shown& question = ui.shown()[ui.shown().size() - 2];
  EXPECT_EQ(question.title, QStringLiteral("Error"));
  EXPECT_EQ(question.style, platform::vbYesNo);
}

TEST_F(GalleriesTest, AStyleFileThatCannotBeReadChangesNothing) {
  const QString folder = useFolder("styles");
  write(folder, "styles.def",
        "gone.style\r\nGone\r\nNo file\r\nnone.gif\r\n../outside.style\r\nOutside\r\nA path\r\n../x.jpg\r\n");
  // This file exists and is well formed, so the second entry can fail only because its name leads
  // out of the folder. The first entry has a plain name but no file.
  write(QDir(folder).filePath(QStringLiteral("..")), "outside.style", "css is\r\n{\r\nX {}\r\n}\r\n");
  const QString page = QStringLiteral("<HEAD><STYLE>old</STYLE></HEAD>");
  window->setDocument(page, 0);
  styles([this, &page](StyleGallery& g) {
    for (int row : {0, 1}) {
      g.List1->setCurrentRow(row);
      g.cmdOK_Click();
      EXPECT_FALSE(g.unloaded()) << row;
      EXPECT_EQ(text(), page) << row;
    }
    EXPECT_TRUE(g.imgPreview->pixmap().isNull());
    g.reject();
  });
  // No GAL_STYLE_OK appears, although OK was clicked twice: a refused entry raises nothing.
  EXPECT_EQ(seen, (QStringList{"GAL_STYLE_LOAD ", "GAL_STYLE_CANCEL ", "GAL_STYLE_UNLOAD "}));
}

TEST_F(GalleriesTest, AMissingOrDamagedIndexSaysSoAndRaisesNoLoad) {
  useFolder("styles");
  ui.expectMsgBox(QStringLiteral("Error:  Style gallery not found."));
  styles([](StyleGallery& g) {
    EXPECT_EQ(g.List1->count(), 0);
    // With an empty list there is no current item, so OK returns without a message and the gallery
    // stays open.
    g.cmdOK_Click();
    EXPECT_FALSE(g.unloaded());
    g.reject();
  });
  const QString objectsFolder = useFolder("objects");
  ui.expectMsgBox(QStringLiteral("Error:  Object gallery not found."));
  objects([](ObjGallery& g) { g.reject(); });
  // The load events are absent, but cancel and unload are still raised for a gallery that never
  // finished loading.
  EXPECT_EQ(seen, (QStringList{"GAL_STYLE_CANCEL ", "GAL_STYLE_UNLOAD ", "GL_OBJ_CANCEL ", "GL_OBJ_UNLOAD "}));

  seen.clear();
  // An object record has three lines, so the five lines here are one full record and two lines of
  // a second. The full one is listed as "A" and the rest is dropped with the message.
  write(objectsFolder, "objects.def", "a.object\r\nA\r\nFirst\r\nb.object\r\nB\r\n");
  ui.expectMsgBox(QStringLiteral("An error occured while loading the object gallery."));
  objects([](ObjGallery& g) {
    EXPECT_EQ(DialogWidgets::entries(g.List1), QStringList{"A"});
    g.reject();
  });
  // A style record has four lines; the fifth line starts a record that never ends.
  write(useFolder("styles"), "styles.def", "a.style\r\nA\r\nFirst\r\na.gif\r\nb.style\r\n");
  ui.expectMsgBox(QStringLiteral("An error occured while loading the style gallery."));
  styles([](StyleGallery& g) {
    EXPECT_EQ(DialogWidgets::entries(g.List1), QStringList{"A"});
    g.reject();
  });
  EXPECT_EQ(seen, (QStringList{"GL_OBJ_CANCEL ", "GL_OBJ_UNLOAD ", "GAL_STYLE_CANCEL ", "GAL_STYLE_UNLOAD "}));
}

TEST_F(GalleriesTest, AnObjectGoesInWithOneLineBreakAtItsEnd) {
  const QString folder = useFolder("objects");
  write(folder, "objects.def",
        "kept.object\r\nKept\r\nWith its break\r\nbare.object\r\nBare\r\nNo break\r\n"
        "missing.object\r\nMissing\r\nNo file\r\n../objects.def\r\nOutside\r\nA path\r\n");
  write(folder, "kept.object", "<B>kept</B>\r\n");
  write(folder, "bare.object", "one\ntwo");
  const struct {
    int row;
    // The first object already ends in a line break and gets no second one. The second has a bare
    // LF inside and nothing at its end: the LF becomes CR LF and one CR LF is added.
    const char* inserted;
  } rows[] = {{0, "<B>kept</B>\r\n"}, {1, "one\r\ntwo\r\n"}};
  for (const auto& r : rows) {
    // The expected run is the same in both passes, so an object's colour must not depend on the
    // colour setting.
    for (const bool on : {true, false}) {
      colouring(on);
      // The load event expected below carries no text, so nothing from the pass before may be left
      // in the cells.
      clearCells();
      // Selects the three characters from position 1, "sel"; the brackets around them show that
      // the object replaces the selection and nothing more.
      window->setDocument(QStringLiteral("[sel]"), 1, 3);
      objects([&r](ObjGallery& g) {
        g.List1->setCurrentRow(r.row);
        g.cmdOK_Click();
      });
      EXPECT_EQ(text(), QStringLiteral("[") + QLatin1String(r.inserted) + QStringLiteral("]"));
      QString shown = QLatin1String(r.inserted);
      // `runs` shows line breaks as the visible characters \r\n, so the expected text is put in
      // the same form.
      shown.replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"));
      EXPECT_EQ(runs(), QStringLiteral("C65280[[") + shown + QStringLiteral("]]"));
      EXPECT_EQ(seen, (QStringList{"GL_OBJ_LOAD ", "GL_OBJ_OK " + QLatin1String(r.inserted),
                                   "GL_OBJ_UNLOAD " + QLatin1String(r.inserted)}));
    }
  }
  window->setDocument(QStringLiteral("[sel]"), 1, 3);
  objects([this](ObjGallery& g) {
    // Row 2 names a file that was not written and row 3 a path out of the folder. Both give the
    // same message, once per click, and leave the gallery open and the page as it was.
    for (int row : {2, 3}) {
      g.List1->setCurrentRow(row);
      ui.expectMsgBox(QStringLiteral("Object not found."));
      g.cmdOK_Click();
      EXPECT_FALSE(g.unloaded());
    }
    g.reject();
  });
  EXPECT_EQ(text(), QStringLiteral("[sel]"));
}

}  // namespace
