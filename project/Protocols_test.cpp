/*
 * Runs the protocol dialog through ShowProtocols with a scripted user and checks the flags it
 * leaves and the script events it raises, in order. Each dialog is answered by a callback handed
 * to expectModal beforehand, which works the widgets while the dialog is up; the checks after
 * ShowProtocols see the end state.
 */
#include "project/Protocols.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "project/DuovellTesting.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

void check(Protocols& w, int item, bool on) { w.lstP->item(item)->setCheckState(on ? Qt::Checked : Qt::Unchecked); }
bool checked(Protocols& w, int item) { return w.lstP->item(item)->checkState() == Qt::Checked; }

TEST(Protocols, LoadShowsTheFlagsAndOkSetsThemWithItsEventsInOrder) {
  const struct {
    bool lan, tcp;
  } flags[] = {{true, false}, {false, true}, {false, false}, {true, true}};
  // All 16 pairs of start and end state run, so keeping a flag is tested as well as changing it.
  // The app is made anew each round, so seen() holds the events of one dialog only.
  for (const auto& from : flags) {
    for (const auto& to : flags) {
      FreshFolders folders;
      ScriptedUi ui;
      DuovellApp d;
      d.watchAll();
      d.app.lanActive = from.lan;
      d.app.tcpActive = from.tcp;
      ui.expectModal(QStringLiteral("Protocols"), [&](QWidget& window) {
        auto& w = static_cast<Protocols&>(window);
        EXPECT_EQ(checked(w, 0), from.lan);
        EXPECT_EQ(checked(w, 1), from.tcp);
        check(w, 0, to.lan);
        check(w, 1, to.tcp);
        w.cmdOK->click();
      });
      ShowProtocols(d.duovell);
      EXPECT_EQ(d.app.lanActive, to.lan);
      EXPECT_EQ(d.app.tcpActive, to.tcp);
      EXPECT_EQ(d.seen(), (QStringList{"DV_PROTOCOL_LOAD", to.lan ? "DV_PROTOCOL_LANACTIVE" : "DV_PROTOCOL_LANINACTIVE",
                                       to.tcp ? "DV_PROTOCOL_TCPACTIVE" : "DV_PROTOCOL_TCPINACTIVE",
                                       "DV_PROTOCOL_UNLOAD"}));
    }
  }
}

TEST(Protocols, CancelTouchesNoFlagEscDoesNothingEnterIsOk) {
  FreshFolders folders;
  ScriptedUi ui;
  DuovellApp d;
  d.watchAll();
  // A window opened while LAN was off keeps its row as it was.
  SharingWindow* open = addWindow(d.app, QStringLiteral("5"), QStringLiteral("0"));
  open->row().setSubItem(3, QStringLiteral("False"));
  ui.expectModal(QStringLiteral("Protocols"), [&](QWidget& window) {
    auto& w = static_cast<Protocols&>(window);
    // The check is taken off and then cancelled, so lanActive must still be true afterwards.
    check(w, 0, false);
    w.cmdCancel->click();
  });
  ShowProtocols(d.duovell);
  EXPECT_TRUE(d.app.lanActive);
  EXPECT_EQ(d.seen(), (QStringList{"DV_PROTOCOL_LOAD", "DV_PROTOCOL_CANCEL", "DV_PROTOCOL_UNLOAD"}));

  d.app.lanActive = false;
  // Forgets the first dialog's events, so that the next comparisons see only the second one's.
  d.app.host.seen.clear();
  ui.expectModal(QStringLiteral("Protocols"), [&](QWidget& window) {
    auto& w = static_cast<Protocols&>(window);
    check(w, 0, true);
    w.lstP->setFocus();
    QTest::keyClick(w.lstP, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    // Still only the load event: Esc raised neither cancel nor unload.
    EXPECT_EQ(d.seen(), QStringList{"DV_PROTOCOL_LOAD"});
    QTest::keyClick(w.lstP, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
  });
  ShowProtocols(d.duovell);
  EXPECT_TRUE(d.app.lanActive);
  EXPECT_EQ(d.seen(), (QStringList{"DV_PROTOCOL_LOAD", "DV_PROTOCOL_LANACTIVE", "DV_PROTOCOL_TCPINACTIVE",
                                   "DV_PROTOCOL_UNLOAD"}));
  // Turning LAN on must not rewrite the row of a window that was already open.
  EXPECT_EQ(open->row().subItem(3), QStringLiteral("False"));
}

}  // namespace
