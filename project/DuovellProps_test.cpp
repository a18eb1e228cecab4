/*
 * Tests the properties dialog through its real entry point, ShowDuovellProps, with scripted
 * answers in place of a user. Each expected dialog or message box is registered first; the
 * dialog's callback then works the controls and must press OK or Cancel so that the modal call
 * returns. After that the tests compare the window's settings row, its period and the script
 * events in their order. Fresh folders and a new program object for each case keep settings from
 * passing between cases.
 */
#include "project/DuovellProps.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "frame/shared/Settings.h"
#include "platform/TextProtection.h"
#include "project/DuovellTesting.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/ScriptedUi.h"

namespace {

const QString kLanWarning = QStringLiteral(
    "You have selected to use the Duovell for LANs Protocol, but it has not been activated or has a problem.  To "
    "activate it, click the Protocols button on the File toolbar.");
const QString kTcpWarning = QStringLiteral(
    "You have selected to use the Duovell for TCP/IP Protocol, but it has not been activated or has a problem.  To "
    "activate it, click the Protocols button on the File toolbar.");

// Stores the secret in protected form, passing the setting's full path as the name for
// protectText. With the TCP/IP flag on as well, tcpUsable can then answer true.
void setSecret(const QString& secret) {
  const QString name = QStringLiteral("Duovell\\Internet\\Password");
  WriteSetting(QString(), QStringLiteral("Duovell\\Internet"), QStringLiteral("Password"),
               *platform::protectText(secret, name).text);
}

bool checked(QListWidget* list, int item) { return list->item(item)->checkState() == Qt::Checked; }
void check(QListWidget* list, int item, bool on) { list->item(item)->setCheckState(on ? Qt::Checked : Qt::Unchecked); }

// The action comes first, then subitems 1 to 4, matching the order of the expected rows in the OK
// cases.
QStringList rowOf(SharingWindow& w) {
  QStringList r{w.row().text};
  for (int k = 1; k <= 4; ++k) r << w.row().subItem(k);
  return r;
}

// The cases take each action once, with the interval at both slider ends, 1 and 60, and at 15. The
// protocol flags vary independently of the action, which shows that only the action decides
// whether the list is enabled.
TEST(DuovellProps, LoadShowsTheRowAndTheProgramsFlags) {
  const struct {
    const char* action;
    const char* freq;
    bool lan, tcp;
    int option;
    bool listEnabled;
  } cases[] = {
      {"0", "15", true, false, 0, false},
      {"1", "1", false, true, 1, true},
      {"2", "60", false, false, 2, true},
  };
  for (const auto& c : cases) {
    FreshFolders folders;
    ScriptedUi ui;
    DuovellApp d;
    d.watchAll();
    d.app.lanActive = c.lan;
    d.app.tcpActive = c.tcp;
    SharingWindow* w = addWindow(d.app, QStringLiteral("9"), QLatin1String(c.action));
    w->row().setSubItem(1, QStringLiteral("/share/S.dv"));
    w->row().setSubItem(2, QLatin1String(c.freq));
    // The row's own flags are not what the list shows.
    w->row().setSubItem(3, c.lan ? QStringLiteral("False") : QStringLiteral("True"));
    // The callback runs inside the modal call below, so it can capture the case and the locals by
    // reference.
    ui.expectModal(QStringLiteral("DuovellProps"), [&](QWidget& window) {
      auto& p = static_cast<DuovellProps&>(window);
      EXPECT_EQ(p.windowTitle(), QStringLiteral("Duovell Document Properties"));
      for (int i = 0; i < 3; ++i) EXPECT_EQ(p.optAction[i]->isChecked(), i == c.option) << c.action;
      EXPECT_EQ(p.lstProtocol->isEnabled(), c.listEnabled);
      EXPECT_EQ(checked(p.lstProtocol, 0), c.lan);
      EXPECT_EQ(checked(p.lstProtocol, 1), c.tcp);
      EXPECT_EQ(p.txtFilename->text(), QStringLiteral("/share/S.dv"));
      EXPECT_EQ(p.Slider1->value(), QString::fromLatin1(c.freq).toInt());
      EXPECT_EQ(p.lblUpdate->text(), QStringLiteral("Update document every %1 seconds.").arg(c.freq));
      // The TCP/IP page starts empty, on the port of the settings.
      EXPECT_TRUE(p.optTCPAct[0]->isChecked());
      EXPECT_EQ(p.txtPort->text(), QStringLiteral("1870"));
      EXPECT_TRUE(p.txtRemote->text().isEmpty());
      // click is needed here because setChecked would not emit idClicked, and the list would keep
      // its old enabled state.
      p.optAction[0]->click();
      EXPECT_FALSE(p.lstProtocol->isEnabled());
      p.optAction[2]->click();
      EXPECT_TRUE(p.lstProtocol->isEnabled());
      p.Slider1->setValue(42);
      EXPECT_EQ(p.lblUpdate->text(), QStringLiteral("Update document every 42 seconds."));
      p.cmdCancel->click();
    });
    ShowDuovellProps(d.duovell);
    // The events are compared as a whole list, so an unload raised twice, once by done and once
    // after the modal call, would fail here.
    EXPECT_EQ(d.seen(), (QStringList{"DV_PROPS_LOAD", "DV_PROPS_CANCEL", "DV_PROPS_UNLOAD"}));
    EXPECT_EQ(w->row().text, QLatin1String(c.action));  // Cancel keeps the row
    EXPECT_EQ(w->row().subItem(2), QLatin1String(c.freq));
    // Nothing in this test sets the count, so 7 is what the window started with; OK would have put
    // it to 0.
    EXPECT_EQ(w->curSecond, 7);
  }
}

// Each case sets the program's flags and the dialog's checks separately, because a warning depends
// on the two disagreeing. The stored row must follow the checks in all cases, warning or not.
TEST(DuovellProps, OkStoresTheRowWarnsAndRestartsThePeriod) {
  const struct {
    const char* what;
    bool lanActive, tcpActive, secret;
    int option;
    bool lanChecked, tcpChecked;
    QStringList row;  // action, filename, freq, uselan, usetcp
    QStringList boxes;
    const char* event;
  } cases[] = {
      {"flags as checked", true, true, true, 2, true, true, {"2", "F", "30", "True", "True"}, {}, "DV_BEGINSHARE"},
      {"LAN checked while off", false, false, false, 1, true, false, {"1", "F", "30", "True", "False"}, {"LANs"},
       "DV_BEGINSHARE"},
      {"TCP checked while off", true, false, true, 2, false, true, {"2", "F", "30", "False", "True"}, {"TCP/IP"},
       "DV_BEGINSHARE"},
      {"TCP on without a secret", true, true, false, 2, false, true, {"2", "F", "30", "False", "True"}, {"TCP/IP"},
       "DV_BEGINSHARE"},
      {"both warnings", false, false, false, 2, true, true, {"2", "F", "30", "True", "True"}, {"LANs", "TCP/IP"},
       "DV_BEGINSHARE"},
      // The list is disabled with action 0, and its checks are still stored.
      {"action 0", true, false, false, 0, false, true, {"0", "F", "30", "False", "True"}, {"TCP/IP"}, "DV_ENDSHARE"},
  };
  for (const auto& c : cases) {
    FreshFolders folders;
    ScriptedUi ui;
    DuovellApp d;
    d.watchAll();
    d.app.lanActive = c.lanActive;
    d.app.tcpActive = c.tcpActive;
    // In the case that has TCP/IP on but no secret, skipping this is what brings up the warning,
    // though the flag itself is set.
    if (c.secret) setSecret(QStringLiteral("s3cret"));
    SharingWindow* w = addWindow(d.app, QStringLiteral("9"), QStringLiteral("0"));
    w->row().setSubItem(3, QStringLiteral("True"));  // a row that says "True" while the flag may be off
    ui.expectModal(QStringLiteral("DuovellProps"), [&](QWidget& window) {
      auto& p = static_cast<DuovellProps&>(window);
      // The row says "True" in each case, so agreement with lanActive where that is false shows
      // that the check comes from the program's flag.
      EXPECT_EQ(checked(p.lstProtocol, 0), c.lanActive) << c.what;
      p.optAction[c.option]->click();
      p.txtFilename->setText(QStringLiteral("F"));
      p.Slider1->setValue(30);
      // Setting the state directly works on a disabled list too, which the case with action 0
      // needs.
      check(p.lstProtocol, 0, c.lanChecked);
      check(p.lstProtocol, 1, c.tcpChecked);
      p.cmdOK->click();
    });
    // The boxes are listed as cmdOK_Click raises them, LAN before TCP/IP, and they open while the
    // properties dialog is still up.
    for (const QString& box : c.boxes) ui.expectMsgBox(box == QLatin1String("LANs") ? kLanWarning : kTcpWarning);
    ShowDuovellProps(d.duovell);
    // Nothing left pending proves that the expected warnings did appear.
    EXPECT_EQ(ui.pending(), 0) << c.what;
    EXPECT_EQ(rowOf(*w), c.row) << c.what;
    EXPECT_EQ(w->numSeconds, 30) << c.what;
    // The count must be 0 even though the interval changed as well, since OK restarts the period
    // in any case.
    EXPECT_EQ(w->curSecond, 0) << c.what;
    // The share event stands between load and unload because the dialog closes only after it is
    // raised. No cancel event may appear.
    EXPECT_EQ(d.seen(), (QStringList{"DV_PROPS_LOAD", c.event, "DV_PROPS_UNLOAD"})) << c.what;
  }
}

// The callback opens a message box, an open dialog and a save dialog in turn, and the expectations
// for them are registered after it but before the dialog is shown.
TEST(DuovellProps, TheDriverBoxAndTheFileChooser) {
  FreshFolders folders;
  ScriptedUi ui;
  DuovellApp d;
  addWindow(d.app, QStringLiteral("9"), QStringLiteral("1"));
  ui.expectModal(QStringLiteral("DuovellProps"), [&](QWidget& window) {
    auto& p = static_cast<DuovellProps&>(window);
    // Form_Load leaves row 0 current, so the box naming TCP/IP proves that the driver text follows
    // the current row.
    p.lstProtocol->setCurrentRow(1);
    p.cmdProperties->click();
    // Open while "Open another document" is chosen, Save otherwise; a
    // cancel leaves the box alone.
    p.cmdFile->click();
    EXPECT_EQ(p.txtFilename->text(), QStringLiteral("/s/a.dv"));
    p.optAction[2]->click();
    p.cmdFile->click();
    EXPECT_EQ(p.txtFilename->text(), QStringLiteral("/s/a.dv"));
    p.cmdCancel->click();
  });
  ui.expectMsgBox(QStringLiteral("Driver information for Duovell for TCP/IP:\r\n\r\nDriver:  Tessarin97.exe\r\n"
                                 "Version:  1.0.93"));
  ui.expectOpen(QStringLiteral("/s/a.dv"), QStringLiteral("Select File"));
  // The empty answer plays a user who cancels, after which the box must still hold the name from
  // the open dialog.
  ui.expectSave(std::nullopt, QStringLiteral("Select File"));
  ShowDuovellProps(d.duovell);
  EXPECT_EQ(ui.pending(), 0);
  // Entry 0 is the properties dialog itself; the message box opened from it comes next.
  const auto& box = ui.shown()[1];
  EXPECT_EQ(box.title, QStringLiteral("Driver Information"));
  // 64 is the value of vbInformation.
  EXPECT_EQ(box.style, 64);
  const auto& request = ui.fileRequests().front();
  EXPECT_EQ(request.filter, QStringLiteral("Duovell Data Files|*.dv;*.dvm;*.dvd;*.dvl;*.dvt|All Files|*.*|"));
  EXPECT_EQ(request.defaultExt, QStringLiteral("dv"));
}

// Goes through the ways target can refuse: no active window, a window of another type, and an
// editor whose list is empty. The last part then shows that a script editor window is accepted.
TEST(DuovellProps, AWindowWithoutAShareSettingsRowGetsNoDialog) {
  FreshFolders folders;
  ScriptedUi ui;  // any dialog would fail the test
  DuovellApp d;
  ShowDuovellProps(d.duovell);  // no window at all
  SharingWindow* sheet = addWindow(d.app, QString(), QStringLiteral("0"), QStringLiteral("s"));
  ShowDuovellProps(d.duovell);  // a style sheet's list is its rules
  SharingWindow* editor = addWindow(d.app, QStringLiteral("3"), QStringLiteral("0"));
  // With the list emptied there is no item 1, so the window is refused although its type is right.
  editor->ListView1()->clear();
  ShowDuovellProps(d.duovell);
  EXPECT_TRUE(ui.shown().empty());
  EXPECT_TRUE(sheet && editor);
  // The script editor's row is as good as the code editor's.
  addWindow(d.app, QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("x"));
  ui.expectModal(QStringLiteral("DuovellProps"), [](QWidget& window) {
    auto& p = static_cast<DuovellProps&>(window);
    EXPECT_TRUE(p.optAction[2]->isChecked());
    p.cmdCancel->click();
  });
  ShowDuovellProps(d.duovell);
  // Shows that the dialog really opened; otherwise the callback and its check would have been
  // skipped unnoticed.
  EXPECT_EQ(ui.pending(), 0);
}

}  // namespace
