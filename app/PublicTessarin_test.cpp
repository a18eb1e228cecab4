// The automation class on the real application and code editor: what each
// member does in each state of the frame, and the errors it gives instead
// of boxes.

#include "frame/PublicTessarin.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>

#include "app/EditorSeams.h"
#include "editor/editDlg.h"
#include "frame/Application.h"
#include "frame/Tessarin.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/HiddenList.h"
#include "frame/shared/Settings.h"
#include "platform/richtext/RichTextBox.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/RecordingStarter.h"
#include "tests/support/ScriptedUi.h"

namespace {

using Failure = MemberResult::Failure;

// A style sheet editor as the contract sees it: its rules in ListView1, no
// editBox, no PID.
class FakeStyleWindow : public DocumentWindow {
 public:
  FakeStyleWindow() : widget_(new QWidget) { rules_.add(QStringLiteral("P"), {QStringLiteral("color: red")}); }
  QWidget* widget() override { return widget_; }
  QString Caption() const override { return caption_; }
  void setCaption(const QString& c) override { caption_ = c; }
  std::optional<QString> WindowType() const override { return QStringLiteral("s"); }
  HiddenList* ListView1() override { return &rules_; }

 private:
  QWidget* widget_;  // the frame's sub-window owns it
  QString caption_ = QStringLiteral("Untitled");
  HiddenList rules_;
};

// Members are built in the order declared and destroyed in reverse, so the scratch folders, the
// scripted boxes and the recording starter are in place before app is built and outlive it. facade
// keeps working on app and so comes after it.
class Automation : public ::testing::Test {
 protected:
  void SetUp() override {
    ConnectEditor(app);
    app.styleEditorFactory = [](TessarinApp&) -> DocumentWindow* { return new FakeStyleWindow; };
    app.openVisualDocument = [this](const QString& path) { visualOpens << path; };
    app.endProgramNow = [this] { ++ended; };
  }
  // Opens the editor through the facade and then takes the active document, checking that its Tag
  // is the PID the facade returned. A mismatch is recorded but does not stop the test, and the
  // result is null if the active document is no editDlg.
  editDlg* codeEditor() {
    const QString pid = facade.CreateCodeDocEx().value.toString();
    auto* w = dynamic_cast<editDlg*>(app.activeDocument());
    EXPECT_TRUE(w && w->Tag() == pid);
    return w;
  }
  // Watches events: each one that runs leaves its name in "seen".
  void watch(const char* event) {
    // The row's script is, for example, "let seen = CE_UNLOAD". All watched events write the same
    // variable, so seen() tells only the last one that ran.
    app.script().events.addRow(QLatin1String(event), QString(), QStringLiteral("let seen = ") + QLatin1String(event));
  }
  QString seen() { return app.script().variables.GetVariable(QStringLiteral("seen")); }

  FreshFolders folders;
  ScriptedUi ui;
  RecordingStarter starter;
  Application app;
  PublicTessarin facade{app};
  QStringList visualOpens;
  int ended = 0;
};

// The members that need a window, in each state of the active window: what
// comes back (ok, or the failure) and never a box.
TEST_F(Automation, MembersThatNeedAWindowErrInsteadOfShowingAnything) {
  // FocusOffText is a code editor that stays the active document while the keyboard focus sits on
  // another control inside it. It separates members that need the focused text box from those that
  // go to the document itself.
  enum State { NoWindow, CodeEditor, StyleWindow, FocusOffText };
  const QString file = folders.work() + QStringLiteral("/saved.htm");
  const QString sheet = folders.work() + QStringLiteral("/saved.css");
  QDir().mkpath(folders.work());
  // The four result columns stand in the order of State, and the choice of "want" below relies on
  // that pairing.
  struct Row {
    const char* member;
    Failure noWindow, code, style, focusOff;
  };
  // Two names are easily confused here: ok is Failure::None, a success, while none is
  // Failure::NoWindow.
  const Failure ok = Failure::None, none = Failure::NoWindow, no = Failure::NotSupported;
  // The last column is where the members differ. Copy, cut, paste and InsertText are refused once
  // the focus has left the text, while delete, select all, the two tag members and SaveDocument
  // still reach the document. SaveStyleDoc is the one member that accepts the style window, and it
  // refuses the code editor.
  const Row rows[] = {
      {"EditCopyText", none, ok, no, no},       {"EditCutText", none, ok, no, no},
      {"EditPasteText", none, ok, no, no},      {"InsertText", none, ok, no, no},
      {"EditDeleteText", none, ok, no, ok},     {"EditSelectAllText", none, ok, no, ok},
      {"InsertHTMLShortTag", none, ok, no, ok}, {"InsertHTMLTag", none, ok, no, ok},
      {"SaveDocument", none, ok, no, ok},       {"SaveStyleDoc", none, no, ok, no},
  };
  // Four states by ten members makes forty calls, each on windows opened afresh, so no member sees
  // text or focus left by the one before.
  for (State state : {NoWindow, CodeEditor, StyleWindow, FocusOffText}) {
    for (const Row& row : rows) {
      // A changed document would ask whether to save when it closes, and that box would break the
      // check after the loops that nothing was shown. Clearing the flag first keeps the closing
      // silent.
      for (DocumentWindow* w : app.documents()) w->setBoolDirty(false);
      app.frame().mdiArea()->closeAllSubWindows();
      if (state == StyleWindow) {
        app.NewStyleDocument();
      } else if (state != NoWindow) {
        editDlg* w = codeEditor();
        ASSERT_NE(w, nullptr);
        if (state == FocusOffText) {
          // Being a child of the editor, the line edit takes the focus without another document
          // becoming active.
          auto* other = new QLineEdit(w);
          other->setFocus();
        }
      }
      const auto* info = PublicTessarinMembers::find(QLatin1String(row.member));
      ASSERT_NE(info, nullptr);
      QStringList args;
      // Every argument is the same path, whatever the member expects, since only the outcome is
      // checked. InsertText simply inserts the path as text. SaveStyleDoc gets the .css path, so
      // the two kinds of save leave separate files to look for.
      for (int i = 0; i < info->arguments; ++i) args << (info->member == PublicTessarinMembers::Member::SaveStyleDoc ? sheet : file);
      const MemberResult r = facade.invoke(info->member, args);
      const Failure want = state == NoWindow ? row.noWindow
                           : state == CodeEditor ? row.code
                           : state == StyleWindow ? row.style
                                                  : row.focusOff;
      // The three parts of a result must agree: ok goes with Failure::None and an empty error, and
      // each refusal carries both its kind and a message.
      EXPECT_EQ(r.ok, want == ok) << row.member << " in state " << state << ": " << r.error.toStdString();
      EXPECT_EQ(r.failure, want) << row.member << " in state " << state;
      EXPECT_EQ(r.error.isEmpty(), r.ok) << row.member;
    }
  }
  // Checked once for all forty calls. The two files show that the saves reported as ok really
  // wrote something.
  EXPECT_TRUE(ui.shown().empty());
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_EQ(QFile(sheet).open(QIODevice::ReadOnly), true);
}

// One text is carried through the whole test, so each step depends on the content and selection
// left by the step before it.
TEST_F(Automation, EditMembersWorkOnTheDocumentsText) {
  editDlg* w = codeEditor();
  ASSERT_NE(w, nullptr);
  richtext::RichTextBox* box = w->editBox();
  ASSERT_TRUE(facade.InsertText(QStringLiteral("one two")).ok);
  EXPECT_EQ(box->Text(), QStringLiteral("one two"));
  // The second call replaces the text instead of adding to it: the result is "whole", not "one
  // twowhole".
  ASSERT_TRUE(facade.InsertText(QStringLiteral("whole")).ok);
  EXPECT_EQ(box->Text(), QStringLiteral("whole"));
  // Selecting two characters from 0 takes "wh". The tag goes around them in upper case and two
  // spaces follow the closing tag, which gives "<B>wh</B>  ole", 14 characters in all.
  box->setSelStart(0);
  box->setSelLength(2);
  ASSERT_TRUE(facade.InsertHTMLTag(QStringLiteral("b")).ok);
  EXPECT_EQ(box->Text(), QStringLiteral("<B>wh</B>  ole"));
  ASSERT_TRUE(facade.EditSelectAllText().ok);
  EXPECT_EQ(box->SelLength(), box->Text().size());
  // The copy has to come before the delete, because the paste further down restores the text from
  // the clipboard.
  ASSERT_TRUE(facade.EditCopyText().ok);
  EXPECT_EQ(ui.clipboardText(), box->Text());
  ASSERT_TRUE(facade.EditDeleteText().ok);
  EXPECT_EQ(box->Text(), QString());
  ASSERT_TRUE(facade.EditPasteText().ok);
  EXPECT_EQ(box->Text(), QStringLiteral("<B>wh</B>  ole"));
  // A short tag has no closing half. It lands at the end because the paste left the insertion
  // point there.
  ASSERT_TRUE(facade.InsertHTMLShortTag(QStringLiteral("hr")).ok);
  EXPECT_TRUE(box->Text().endsWith(QStringLiteral("<HR>")));
  ASSERT_TRUE(facade.StatusBarText(QStringLiteral("Working")).ok);
  EXPECT_EQ(app.state().statusText, QStringLiteral("Working"));
}

// The caller is another program: the frame is not the active window, and a
// new document still takes what it is sent.
TEST_F(Automation, ANewDocumentTakesTextWhileTheFrameIsNotActive) {
  // A precondition, not a result: if the frame were active, the rest would pass without showing
  // anything about calls from outside.
  ASSERT_FALSE(app.frame().isActiveWindow());
  const QString first = facade.CreateCodeDocEx().value.toString();
  const QString second = facade.CreateCodeDocEx().value.toString();
  ASSERT_FALSE(first.isEmpty());
  EXPECT_NE(first, second);
  // The document created last is the active one, so the text goes to the second window.
  EXPECT_TRUE(facade.InsertText(QStringLiteral("second")).ok);
  // The call reports whether the PID was found through its value, separately from ok.
  EXPECT_TRUE(facade.SetDocFocus(first).value.toBool());
  EXPECT_EQ(app.activeDocument()->Tag(), first);
  EXPECT_TRUE(facade.InsertText(QStringLiteral("first")).ok);
  EXPECT_EQ(app.activeDocument()->editBox()->Text(), QStringLiteral("first"));
  // An unknown PID gives false and leaves the active document as it was.
  EXPECT_FALSE(facade.SetDocFocus(QStringLiteral("99999")).value.toBool());
  EXPECT_EQ(app.activeDocument()->Tag(), first);

  // The focus was left on another control of the window: focusing the
  // document from outside gives it back to the text.
  (new QLineEdit(app.activeDocument()->widget()))->setFocus();
  // With no focused text box, InsertText would be refused here, as in the focusOff column of the
  // table above.
  ASSERT_EQ(PublicTessarin::focusedTextBox(*app.activeDocument()), nullptr);
  // Going to the second document and back makes the first one active anew. The InsertText that
  // follows succeeds only if that also returned the focus to its text.
  EXPECT_TRUE(facade.SetDocFocus(second).value.toBool());
  EXPECT_TRUE(facade.SetDocFocus(first).value.toBool());
  EXPECT_TRUE(facade.InsertText(QStringLiteral("again")).ok);
  EXPECT_EQ(app.activeDocument()->editBox()->Text(), QStringLiteral("again"));
}

TEST_F(Automation, FindWindowComparesCaptionsInUpperCaseInCreationOrder) {
  editDlg* named = codeEditor();
  // Only this window gets a caption of its own; the two created next are both "Untitled".
  named->setCaption(QStringLiteral("C:\\Web\\index.htm"));
  const QString untitled1 = facade.CreateCodeDocEx().value.toString();
  facade.CreateCodeDocEx();
  EXPECT_EQ(facade.FindWindow(QStringLiteral("c:\\web\\INDEX.HTM")).value.toString(), named->Tag());
  // Two windows match, and the one created first answers.
  EXPECT_EQ(facade.FindWindow(QStringLiteral("Untitled")).value.toString(), untitled1);
  EXPECT_EQ(facade.FindWindow(QStringLiteral("nothing.htm")).value.toString(), QString());
  // The frame's own caption is not among those searched, so the answer is empty as for an unknown
  // name.
  EXPECT_EQ(facade.FindWindow(Tessarin::kCaption.toLower()).value.toString(), QString());
}

TEST_F(Automation, PathsAndFiles) {
  const QString page = folders.work() + QStringLiteral("/site/page.htm");
  QDir().mkpath(folders.work() + QStringLiteral("/site"));
  QFile f(page);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Hello\r\n");
  f.close();
  // The rows with an empty argument show that emptiness gives false or an empty string, not an
  // error. In the last row both paths share /site/, so what remains is img/x.gif.
  const struct {
    const char* member;
    QStringList args;
    QVariant want;
  } rows[] = {
      {"DoesFileExist", {page}, true},
      {"DoesFileExist", {QString()}, false},
      {"DoesFileExist", {page + QStringLiteral(".not")}, false},
      {"RemovePath", {page}, QStringLiteral("page.htm")},
      {"RemovePath", {QString()}, QString()},
      {"GetFilename", {QStringLiteral("C:\\Web\\index.htm")}, QStringLiteral("index.htm")},
      {"GetPath", {page}, QString(folders.work() + QStringLiteral("/site"))},
      {"GetPath", {QString()}, QString()},
      {"GetRelative", {QString(), QStringLiteral("C:\\x.gif")}, QString()},
      {"GetRelative", {QStringLiteral("C:\\a.htm"), QString()}, QString()},
      {"GetRelative", {QStringLiteral("/site/a.htm"), QStringLiteral("/site/img/x.gif")}, QStringLiteral("img/x.gif")},
  };
  // A refused call has no meaningful value, so the test stops at the first one instead of
  // comparing it.
  for (const auto& r : rows) {
    const MemberResult got = facade.invoke(PublicTessarinMembers::find(QLatin1String(r.member))->member, r.args);
    ASSERT_TRUE(got.ok) << r.member;
    EXPECT_EQ(got.value, r.want) << r.member << " " << r.args.join(QLatin1Char(',')).toStdString();
  }

  // A missing file opens nothing; "g" opens by the extension, "G" hands the
  // file to the visual editor's open command.
  EXPECT_TRUE(facade.OpenDocument(page + QStringLiteral(".not")).ok);
  // OpenDocument reports ok for the missing file, so the empty document list is the only sign that
  // nothing was opened.
  EXPECT_TRUE(app.documents().isEmpty());
  EXPECT_TRUE(facade.OpenDocumentEx(page, QStringLiteral("g")).ok);
  ASSERT_EQ(app.documents().size(), 1);
  EXPECT_EQ(app.activeDocument()->Caption(), page);
  EXPECT_TRUE(facade.OpenDocumentEx(page, QStringLiteral("G")).ok);
  EXPECT_TRUE(facade.OpenDocumentEx(page + QStringLiteral(".not"), QStringLiteral("G")).ok);
  // The seam was reached once: the missing path given with "G" was dropped before it.
  EXPECT_EQ(visualOpens, QStringList{page});
  // In this fixture the seam only records the path, so the window opened by "g" is still the only
  // one.
  EXPECT_EQ(app.documents().size(), 1);

  // No visual editor here: no window, no PID.
  EXPECT_EQ(facade.CreateLPEDocEx().value.toString(), QString());
  EXPECT_EQ(facade.CreateActiveXDocEx().value.toString(), QString());
}

TEST_F(Automation, AFailedSaveIsAnError) {
  codeEditor();
  // Unlike a call with no suitable window, a save that fails on disk does show its box, and the
  // caller gets Failed as well. pending() at 0 proves that the box came up.
  ui.expectMsgBox(QStringLiteral("saving your file"));
  const MemberResult r = facade.SaveDocument(folders.work() + QStringLiteral("/no/such/folder/x.htm"));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.failure, Failure::Failed);
  EXPECT_EQ(ui.pending(), 0);
}

TEST_F(Automation, DieNowEndsWithoutShutdownUnloadOrSettings) {
  // The document is changed on purpose: an ordinary close would stop to ask about it, while DieNow
  // must not.
  codeEditor()->editBox()->setText(QStringLiteral("changed"));
  watch("TN_SHUTDOWN");
  watch("CE_UNLOAD");
  ASSERT_TRUE(facade.DieNow().ok);
  EXPECT_EQ(ended, 1);
  // The variable reads as -1 while neither watched event has run.
  EXPECT_EQ(seen(), QStringLiteral("-1"));
  // The default comes back only if the setting was never written.
  EXPECT_EQ(ReadSetting(QString(), QStringLiteral("Program"), QStringLiteral("ShowToolbar"), QStringLiteral("unset")),
            QStringLiteral("unset"));
  EXPECT_FALSE(app.frame().unloaded());
  EXPECT_TRUE(ui.shown().empty());
}

TEST_F(Automation, DieNicelyAsksAndCancelKeepsTheChangedDocument) {
  editDlg* w = codeEditor();
  w->editBox()->setText(QStringLiteral("changed"));
  ASSERT_TRUE(w->boolDirty());
  // Cancel refuses the close. DieNicely still reports ok, because the call itself was carried out;
  // that the program stayed can be seen only from the frame and its document.
  ui.expectMsgBox(QStringLiteral("has changed"), platform::vbCancel);
  ASSERT_TRUE(facade.DieNicely().ok);
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_FALSE(app.frame().unloaded());
  ASSERT_EQ(app.documents().size(), 1);
  EXPECT_EQ(app.activeDocument()->editBox()->Text(), QStringLiteral("changed"));
  EXPECT_EQ(facade.phase(), PublicTessarin::Phase::Starting);  // this frame never loaded

  // Answered No, the frame closes and the program takes no more calls.
  ui.expectMsgBox(QStringLiteral("has changed"), platform::vbNo);
  // This box comes after the question about the document, once the close goes ahead. It did not
  // appear in the cancelled round.
  ui.expectMsgBox(QStringLiteral("server path"));
  ASSERT_TRUE(facade.DieNicely().ok);
  EXPECT_TRUE(app.frame().unloaded());
  EXPECT_EQ(facade.phase(), PublicTessarin::Phase::Ended);
}

TEST_F(Automation, WindowCommandsAndCreators) {
  facade.CreateCodeDoc();
  facade.CreateCodeDoc();
  EXPECT_EQ(app.documents().size(), 2);
  EXPECT_TRUE(app.activeDocument()->editBox()->Text().isEmpty());
  EXPECT_TRUE(facade.Cascade().ok);
  EXPECT_TRUE(facade.Tile().ok);
  EXPECT_TRUE(facade.ArrangeIcons().ok);
  facade.CreateStyleSheetDoc();
  EXPECT_EQ(app.activeDocument()->WindowType(), QStringLiteral("s"));
  // Three documents are open. The first call closes the style window and leaves two, the next two
  // calls empty the frame, and the fourth finds nothing to close and is still ok.
  EXPECT_TRUE(facade.UnloadDoc().ok);
  EXPECT_EQ(app.documents().size(), 2);
  EXPECT_TRUE(facade.UnloadDoc().ok);
  EXPECT_TRUE(facade.UnloadDoc().ok);
  EXPECT_TRUE(app.documents().isEmpty());
  EXPECT_TRUE(facade.UnloadDoc().ok);
  int projects = 0;
  // Replaces the project window with a counter, so the creator can be checked without that window.
  app.showProjectWindow = [&projects] { ++projects; };
  facade.CreateProjectDoc();
  EXPECT_EQ(projects, 1);
  // With no editor of these kinds connected, both creators report ok and show nothing.
  EXPECT_TRUE(facade.CreateVisualDoc().ok);
  EXPECT_TRUE(facade.CreateFlowchartDoc().ok);
  EXPECT_TRUE(ui.shown().empty());
}

}  // namespace
