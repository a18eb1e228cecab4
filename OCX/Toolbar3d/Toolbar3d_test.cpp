// The drawn bar: its children, its properties and the events of its parts.
#include "OCX/Toolbar3d/Toolbar3d.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "OCX/Toolbar3d/ButtonEdit.h"
#include "OCX/Toolbar3d/ButtonPicture.h"
#include "OCX/Toolbar3d/FlatImageButton.h"
#include "OCX/Toolbar3d/ListPicker.h"
#include "OCX/Toolbar3d/Panel3d.h"
#include "tests/support/ScriptedUi.h"

using kestova::DraggedControl;
using kestova::FlatImageButton;
using kestova::Toolbar3d;

namespace {

// The result is null when the file cannot be loaded, so tests that depend on the picture assert it
// first.
kestova::Picture face(const char* name) {
  return kestova::LoadPicture(QStringLiteral(TESSARIN_TESTDATA "/") + QLatin1String(name));
}

// A bar as the frame fills it: masked faces, then one full layout.
void fill(Toolbar3d& bar, const QStringList& keys) {
  // A key that begins with "sep" becomes a separator without a picture. The other keys choose
  // their bitmap by length: "new" has three letters and gets bold.bmp, "open" has four and gets
  // disc.bmp.
  for (const QString& key : keys) {
    const bool sep = key.startsWith(QLatin1String("sep"));
    bar.AddItem(key, key.toUpper(), sep ? nullptr : face(key.size() % 2 ? "bold.bmp" : "disc.bmp"), true,
                sep ? 1 : 0);
  }
  // The mask can only be set on entries that already exist, and it is set before Display so that
  // the first layout already works from it.
  for (int i = 1; i <= bar.Buttons().Count(); ++i) {
    bar.Buttons().Item(i)->UseMask = true;
    bar.Buttons().Item(i)->MaskColor = 0xC0C0C0;
  }
  bar.Display();
}

// Counts the children that would show if the panel did. Most tests never show the bar, so
// isVisible() would be false for each child, while isVisibleTo() looks only at the hiding done
// below the panel.
int visibleCount(const Toolbar3d& bar, bool separators) {
  int n = 0;
  const int count = separators ? bar.separatorChildCount() : bar.buttonChildCount();
  for (int i = 0; i < count; ++i) {
    const QWidget* w = separators ? static_cast<QWidget*>(bar.separatorChild(i)) : bar.buttonChild(i);
    n += w->isVisibleTo(bar.panel()) ? 1 : 0;
  }
  return n;
}

// A ready-made drag source with the key "bold", which lets tests call the drop handlers directly
// without a mouse drag.
const DraggedControl kDraggedButton{DraggedControl::Kind::FlatImageButton, QStringLiteral("bold")};

}  // namespace

TEST(Toolbar3d, FullDisplayKeepsOneChildPerEntryAndHidesAKindWithoutEntries) {
  ScriptedUi ui;
  Toolbar3d bar;
  bar.resize(300, 10);
  // The requested height of 10 is overruled: a wide bar is as thick as its button height plus 50,
  // here 350 + 50 = 400 twips, or 26.7 pixels rounded to 27.
  EXPECT_EQ(bar.height(), 27);  // 400 twips at 15 twips a pixel, before anything is added
  fill(bar, {"new", "sep1", "open"});
  EXPECT_EQ(bar.buttonChildCount(), 2);
  EXPECT_EQ(bar.separatorChildCount(), 1);  // one button and one separator make nothing extra
  EXPECT_EQ(visibleCount(bar, false), 2);
  EXPECT_EQ(visibleCount(bar, true), 1);
  EXPECT_TRUE(bar.gripChild(0)->isVisibleTo(&bar));
  EXPECT_EQ(bar.buttonChild(0)->geometry(), QRect(10, 2, 23, 23));  // 145, 25, 350, 350 twips
  EXPECT_EQ(bar.buttonChild(1)->toolTip(), "OPEN");
  EXPECT_EQ(bar.buttonChild(1)->Tag, "open");
  EXPECT_EQ(bar.separatorChild(0)->Tag, "sep1");

  // RemoveItem draws nothing, so the children only follow after the next Display. The separator
  // child count stays at 1 because a layout keeps at least one child of each kind.
  bar.RemoveItem(2);
  bar.Display();
  EXPECT_EQ(bar.buttonChildCount(), 2);
  EXPECT_EQ(bar.separatorChildCount(), 1);
  EXPECT_EQ(visibleCount(bar, true), 0);  // no separator left: element 0 is hidden

  // Later entries move up after a removal, so removing position 1 twice takes "new" and then
  // "open".
  bar.RemoveItem(1);
  bar.RemoveItem(1);
  bar.Display();
  EXPECT_EQ(bar.buttonChildCount(), 1);
  EXPECT_EQ(visibleCount(bar, false), 0);
  EXPECT_TRUE(bar.gripChild(1)->isVisibleTo(&bar));
  EXPECT_EQ(bar.height(), 27);  // the empty bar keeps its thickness
}

TEST(Toolbar3d, LoadButtonsTwiceFailsAndFastDisplayReusesChildren) {
  ScriptedUi ui;
  Toolbar3d bar;
  fill(bar, {"a", "b", "c"});
  // The Display inside fill has already made the children beyond the first, so asking for them
  // again must fail.
  EXPECT_TRUE(bar.LoadButtons().failed());
  // The pointer is kept to prove that the redraw after the swap reuses the widget. A full layout
  // would make a new one.
  FlatImageButton* second = bar.buttonChild(1);
  bar.SwapButtons(1, 3);
  EXPECT_EQ(bar.buttonChild(1), second);
  EXPECT_EQ(bar.buttonChild(0)->Tag, "c");
  EXPECT_EQ(bar.buttonChild(2)->Tag, "a");
}

TEST(Toolbar3d, LayoutPropertiesAskForARedrawOnlyWhenTheBarHoldsEntries) {
  ScriptedUi ui;
  Toolbar3d bar;
  bar.resize(300, 27);
  QSignalSpy redraw(&bar, &Toolbar3d::NeedRedraw);
  // These writes take effect on the empty bar but raise no signal, as there is nothing to lay out
  // again. The width of 400 stays in force for the rest of the test.
  bar.setTall(true);
  bar.setButtonWidth(400);
  bar.setAllowButtonDrag(1);
  EXPECT_EQ(redraw.count(), 0);
  bar.setTall(false);

  fill(bar, {"a", "b"});
  const QRect before = bar.buttonChild(1)->geometry();
  bar.setTall(true);
  EXPECT_EQ(redraw.count(), 1);
  EXPECT_EQ(bar.buttonChild(1)->geometry(), before);  // placed again only by the next Display
  EXPECT_EQ(bar.width(), 30);                          // but the resize rule ran: 400 + 50 twips
  // Any value selects the fast layout. In the tall bar the second button starts at 145 + 350 + 5 =
  // 500 twips, which is 33.3 pixels.
  bar.Display(QStringLiteral("fast"));
  EXPECT_EQ(bar.buttonChild(1)->geometry().top(), 33);  // 500 twips

  // The bar cannot be thicker than a 16-bit number: such sizes are refused.
  EXPECT_FALSE(bar.setButtonWidth(32718));
  EXPECT_FALSE(bar.setButtonHeight(40000));
  EXPECT_EQ(bar.ButtonWidth(), 400);
  EXPECT_EQ(bar.ButtonHeight(), 350);
  // 32717 is the largest size accepted, since 32717 + 50 = 32767 still fits in a signed 16-bit
  // number. The count goes from 1 to 2 only, so the two refused writes raised no signal.
  EXPECT_TRUE(bar.setButtonHeight(32717));
  EXPECT_EQ(redraw.count(), 2);
}

TEST(Toolbar3d, ButtonEventsCarryTheKeyAndNoteWhereTheButtonStands) {
  ScriptedUi ui;
  Toolbar3d bar;
  bar.resize(400, 27);
  fill(bar, {"new", "sep1", "bold", "off"});
  bar.Buttons().Item(4)->setEnabled(false);
  // Changing the entry does not reach the widget by itself; the layout carries the enabled state
  // over to the child.
  bar.Display(QStringLiteral("fast"));
  bar.show();
  QSignalSpy clicks(&bar, &Toolbar3d::ButtonClick);
  QSignalSpy downs(&bar, &Toolbar3d::ButtonMouseDown);
  QSignalSpy sepDowns(&bar, &Toolbar3d::SepMouseDown);
  QSignalSpy gripDowns(&bar, &Toolbar3d::SizebarMouseDown);
  QSignalSpy panelClicks(&bar, &Toolbar3d::PanelClick);

  // Children are numbered within their own kind, so button child 1 is "bold", the third entry. At
  // 15 twips a pixel the point (4, 6) arrives as (60, 90).
  QTest::mouseClick(bar.buttonChild(1), Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 6));
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks[0][0].toString(), "bold");
  ASSERT_EQ(downs.count(), 1);
  EXPECT_EQ(downs[0][1].value<qint16>(), 1);  // left button
  EXPECT_EQ(downs[0][2].value<qint16>(), 1);  // Shift
  EXPECT_FLOAT_EQ(downs[0][3].toFloat(), 60);  // twips within the button
  EXPECT_FLOAT_EQ(downs[0][4].toFloat(), 90);
  // The first button starts at 145 and takes 350 + 5, which leads to 500. The separator takes 25 +
  // 30 + 25, so "bold" stands at 580.
  EXPECT_FLOAT_EQ(bar.LastButtonLeft, 580);
  EXPECT_FLOAT_EQ(bar.LastButtonTop, 25);

  // A disabled button raises no click.
  QTest::mouseClick(bar.buttonChild(2), Qt::LeftButton);
  // Qt delivers no mouse clicks to a disabled widget, so the handler is called directly to test
  // its own check as well. The place noted is 580 + 350 + 5 = 935.
  bar.sbnButton_Click(2);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_FLOAT_EQ(bar.LastButtonLeft, 935);  // still noted before anything else

  // Other parts leave the last button's place alone.
  QTest::mousePress(bar.separatorChild(0), Qt::RightButton);
  ASSERT_EQ(sepDowns.count(), 1);
  EXPECT_EQ(sepDowns[0][0].toString(), "sep1");
  EXPECT_EQ(sepDowns[0][1].value<qint16>(), 2);
  QSignalSpy gripDoubles(&bar, &Toolbar3d::SizebarDblClick);
  QTest::mousePress(bar.gripChild(1), Qt::LeftButton);
  QTest::mouseRelease(bar.gripChild(1), Qt::LeftButton);
  // Checked before the double click below, because a simulated double click includes ordinary
  // presses that would raise this count too.
  EXPECT_EQ(gripDowns.count(), 1);
  QTest::mouseDClick(bar.gripChild(0), Qt::LeftButton);
  EXPECT_EQ(gripDoubles.count(), 1);
  // Three pixels from the right edge is bare panel: the last button ends at 935 + 350 = 1285
  // twips, about pixel 86 of 400.
  QTest::mouseClick(bar.panel(), Qt::LeftButton, {}, QPoint(bar.panel()->width() - 3, 5));
  EXPECT_EQ(panelClicks.count(), 1);
  EXPECT_FLOAT_EQ(bar.LastButtonLeft, 935);
}

TEST(Toolbar3d, DropsAreReportedOnlyWhileDraggingIsAllowedAndOnlyForBarParts) {
  ScriptedUi ui;
  Toolbar3d bar;
  fill(bar, {"new", "sep1", "bold"});
  QSignalSpy drops(&bar, &Toolbar3d::ButtonDrop);
  QSignalSpy overs(&bar, &Toolbar3d::ButtonDragOver);

  // AllowButtonDrag starts at 0, so both handlers must stay silent even though the source is a
  // kind they otherwise accept.
  bar.sbnButton_DragDrop(0, kDraggedButton, 1, 2);
  bar.sspMain_DragOver(kDraggedButton, 1, 2, kestova::vbOver);
  EXPECT_EQ(drops.count(), 0);
  EXPECT_EQ(overs.count(), 0);
  EXPECT_FLOAT_EQ(bar.LastButtonLeft, 145);  // noted even for a refused drag

  bar.setAllowButtonDrag(1);
  // The drag mode reaches the children through the layout. Only entries can be dragged, so the
  // grips keep mode 0 but still serve as drop targets.
  bar.Display(QStringLiteral("fast"));
  EXPECT_EQ(bar.buttonChild(0)->DragMode, 1);
  EXPECT_EQ(bar.gripChild(0)->DragMode, 0);
  bar.sbnButton_DragDrop(1, kDraggedButton, 1, 2);
  bar.sspSep_DragDrop(0, kDraggedButton, 1, 2);
  bar.sspBar_DragDrop(1, kDraggedButton, 1, 2);
  bar.sspMain_DragDrop(DraggedControl{DraggedControl::Kind::Panel3d, "sep9"}, 1, 2);
  // A source that is neither a button nor a panel is refused even while dragging is allowed, which
  // leaves four reports from five calls.
  bar.sbnButton_DragDrop(0, DraggedControl{DraggedControl::Kind::Other, "List1"}, 1, 2);
  ASSERT_EQ(drops.count(), 4);
  const QStringList targets = {drops[0][1].toString(), drops[1][1].toString(), drops[2][1].toString(),
                               drops[3][1].toString()};
  // Only a button is reported by its own key. The other parts use fixed names, so a host cannot
  // tell from "_sep" which separator was hit.
  EXPECT_EQ(targets, QStringList({"bold", "_sep", "_sizebar", "_main"}));
  EXPECT_EQ(drops[3][0].toString(), "sep9");

  bar.sbnButton_DragOver(0, kDraggedButton, 3, 4, kestova::vbEnter);
  ASSERT_EQ(overs.count(), 1);
  EXPECT_EQ(overs[0][1].toString(), "new");
  EXPECT_EQ(overs[0][2].value<qint16>(), kestova::vbEnter);
}

TEST(Toolbar3d, ADropTravelsAsOurOwnDragDataAndAHostSwapAnswersIt) {
  ScriptedUi ui;
  Toolbar3d bar;
  fill(bar, {"new", "sep1", "bold"});
  bar.setAllowButtonDrag(1);
  // The host's answer to a drop, as the frame gives it.
  QObject::connect(&bar, &Toolbar3d::ButtonDrop, &bar, [&bar](const QString& from, const QString& to) {
    // Both lookups must succeed before the swap. A drop on "_main", for example, finds no entry
    // and leaves the order alone.
    qint16 a = 0, b = 0, type = 0;
    if (bar.IndexFromKey(from, a, type) == 0 && bar.IndexFromKey(to, b, type) == 0) bar.SwapButtons(a, b);
  });
  QSignalSpy drops(&bar, &Toolbar3d::ButtonDrop);

  // A separator of this bar dropped on a button: the two exchange places.
  std::unique_ptr<QMimeData> data(
      kestova::EncodeDrag(DraggedControl{DraggedControl::Kind::Panel3d, QStringLiteral("sep1")}));
  QSignalSpy overs(&bar, &Toolbar3d::ButtonDragOver);
  QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(bar.buttonChild(0), &enter);
  EXPECT_TRUE(enter.isAccepted());
  ASSERT_EQ(overs.count(), 1);
  EXPECT_EQ(overs[0][2].value<qint16>(), kestova::vbEnter);
  QDropEvent drop(QPointF(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(bar.buttonChild(0), &drop);
  ASSERT_EQ(drops.count(), 1);
  EXPECT_EQ(drops[0][0].toString(), "sep1");
  EXPECT_EQ(drops[0][1].toString(), "new");
  EXPECT_EQ(bar.Buttons().Item(1)->Key, "sep1");
  EXPECT_EQ(bar.Buttons().Item(2)->Key, "new");
  EXPECT_EQ(bar.Buttons().separatorCount(), 1);
  EXPECT_EQ(bar.buttonChild(0)->Tag, "new");  // redrawn: the first button child is now "new"

  // Data that is not ours raises nothing.
  QMimeData text;
  // Dragging is still allowed at this point, so the refusal comes from the format of the data and
  // not from the mode, even though the text contains the key "bold".
  text.setText(QStringLiteral("button\nbold"));
  QDragEnterEvent foreign(QPoint(5, 5), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(bar.buttonChild(1), &foreign);
  EXPECT_FALSE(foreign.isAccepted());
  EXPECT_EQ(overs.count(), 1);
  EXPECT_EQ(drops.count(), 1);
}

TEST(Toolbar3d, PressingAndReleasingADraggableButtonDropsItOnItself) {
  ScriptedUi ui;
  Toolbar3d bar;
  fill(bar, {"new", "bold"});
  bar.setAllowButtonDrag(1);
  bar.Display(QStringLiteral("fast"));
  bar.show();
  QSignalSpy drops(&bar, &Toolbar3d::ButtonDrop);
  QSignalSpy clicks(&bar, &Toolbar3d::ButtonClick);
  // With drag mode on, a press starts a drag instead of a click, so a release in the same place
  // arrives as a drop whose source and target are the same key.
  QTest::mouseClick(bar.buttonChild(1), Qt::LeftButton);
  ASSERT_EQ(drops.count(), 1);
  EXPECT_EQ(drops[0][0].toString(), "bold");
  EXPECT_EQ(drops[0][1].toString(), "bold");
  EXPECT_EQ(clicks.count(), 0);
  const int before = ui.doEventsCount();
  qint16 index = 0, type = 0;
  bar.IndexFromKey("bold", index, type);
  // A host that answers each drop with a swap ends up here with equal positions, which succeeds
  // without a redraw.
  EXPECT_EQ(bar.SwapButtons(index, index), 0);
  EXPECT_EQ(ui.doEventsCount(), before);
}

TEST(Toolbar3d, TheMaskColourIsDrawnTransparent) {
  const kestova::Picture bold = face("bold.bmp");
  ASSERT_TRUE(bold);
  const QImage masked = kestova::MaskedImage(*bold, 0xC0C0C0, true);
  // The corner of this picture has the mask colour and pixel (4, 4) does not. With the last
  // argument false the colour is ignored and the corner stays opaque.
  EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(masked.pixel(4, 4)), 255);
  EXPECT_EQ(qAlpha(kestova::MaskedImage(*bold, 0xC0C0C0, false).pixel(0, 0)), 255);
  // Blue-green-red: 0x0000C8 is red.
  const QImage disc = kestova::MaskedImage(*face("disc.bmp"), 0x0000C8, true);
  EXPECT_EQ(qAlpha(disc.pixel(8, 8)), 0);
  EXPECT_EQ(qAlpha(disc.pixel(0, 0)), 255);
  EXPECT_FALSE(kestova::LoadPicture(QStringLiteral(TESSARIN_TESTDATA "/missing.bmp")));
  // A face from the program's resources reads like one from a file.
  const kestova::Picture resource = kestova::LoadPicture(QStringLiteral(":/kestova-test/bold.bmp"));
  ASSERT_TRUE(resource);
  // Compares the pictures themselves, not the pointers, as the two loads give separate objects.
  EXPECT_EQ(*resource, *bold);
}

TEST(Toolbar3d, ScreenshotsOfAWideAndATallBar) {
  ScriptedUi ui;
  const QString folder = qEnvironmentVariableIsSet("TESSARIN_ARTIFACTS")
                             ? qEnvironmentVariable("TESSARIN_ARTIFACTS")
                             : QDir::currentPath();
  for (const bool tall : {false, true}) {
    SCOPED_TRACE(tall ? "tall" : "wide");
    Toolbar3d bar;
    // The orientation is set before the size. A wide bar would force the height of 160 back to 27,
    // and turning it tall afterwards would not restore it.
    bar.setTall(tall);
    if (tall) bar.resize(27, 160);
    else bar.resize(160, 27);
    fill(bar, {"bold", "new", "sep1", "open"});
    bar.show();
    const QImage shot = bar.grab().toImage();
    EXPECT_EQ(shot.size(), tall ? QSize(27, 160) : QSize(160, 27));
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) colours.insert(shot.pixel(x, y));
    }
    // A low bar that only rules out a blank or nearly plain image; the saved files are there for a
    // person to look at.
    EXPECT_GT(colours.size(), 3);
    EXPECT_TRUE(shot.save(folder + (tall ? "/toolbar-tall.png" : "/toolbar-wide.png")));
  }
}

TEST(Toolbar3d, EditButtonsShowsTheButtonsDialogWithEmptyListsAndAppliesNothing) {
  ScriptedUi ui;
  Toolbar3d bar;
  fill(bar, {"a", "b"});
  bool seen = false;
  // The callback must be registered first, because EditButtons does not return until the dialog is
  // closed. The click on cmdClose at the end is what lets it return.
  ui.expectModal("ButtonEdit", [&seen](QWidget& w) {
    seen = true;
    auto& dialog = static_cast<kestova::ButtonEdit&>(w);
    EXPECT_EQ(dialog.windowTitle(), "Buttons");
    EXPECT_EQ(dialog.AXListPicker1->sourceList()->count(), 0);
    EXPECT_EQ(dialog.AXListPicker1->destinationList()->count(), 0);
    // The picker moves an item across and back.
    dialog.AXListPicker1->sourceList()->addItem("x");
    dialog.AXListPicker1->sourceList()->setCurrentRow(0);
    w.findChild<QPushButton*>("cmdAdd")->click();
    EXPECT_EQ(dialog.AXListPicker1->destinationList()->count(), 1);
    w.findChild<QPushButton*>("cmdRemove")->click();
    EXPECT_EQ(dialog.AXListPicker1->sourceList()->count(), 1);
    w.findChild<QPushButton*>("cmdClose")->click();
    EXPECT_FALSE(w.isVisible());
  });
  bar.EditButtons();
  EXPECT_TRUE(seen);
  // No expected dialog is left over, and the bar still has both entries although items were moved
  // in the picker.
  EXPECT_EQ(ui.pending(), 0);
  EXPECT_EQ(bar.Buttons().Count(), 2);
}
