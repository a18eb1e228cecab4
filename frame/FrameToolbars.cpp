/*
 * Lays out the four bars around the document area and carries out their clicks, drags and popup
 * menu. The constructor creates the bars and connects them; loadBars then fills the two toolbars
 * and restores sides and button orders, which saveBars writes back. alignment_ holds the side of a
 * bar and rank_ its order within that side; setAlignment and dropBar change them, and placeBar
 * turns them into a layout position. The popup handlers act on PopupBar, so prepareBarMenu has to
 * run before them. The panels read CustomizeMode through callbacks.
 */
#include "frame/FrameToolbars.h"

#include <QAction>
#include <QBoxLayout>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QGridLayout>
#include <QMenu>

#include "OCX/Toolbar3d/Toolbar3d.h"
#include "frame/Application.h"
#include "frame/DocumentCommands.h"
#include "frame/FrameMenus.h"
#include "frame/HyperlinkBar.h"
#include "frame/Tessarin.h"
#include "frame/ToolbarPictures.h"
#include "frame/UserToolbar.h"
#include "frame/shared/DocumentWindow.h"
#include "frame/shared/Settings.h"
#include "platform/Registry.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "platform/richtext/RichTextBox.h"

namespace {

const QString kApp = QStringLiteral("Tessarin97");

// One row of a toolbar table. The key identifies the button in clicks, drops and saved orders, so
// it has to be unique within its bar; that is why the separators are numbered. On the Format
// toolbar the key can also be the very text handed to the tag callbacks.
struct Entry {
  const char* key;
  const char* tip;
  int bitmap;
  bool enabled;
  bool separator;
};

// The File toolbar, in order.
const Entry kFileEntries[] = {
    {"new", "New Code Editor Document", 143, true, false},
    {"newpick", "Show New Document Pick List", 171, true, false},
    {"sep1", "", 171, true, true},
    {"open", "Open Document", 144, true, false},
    {"save", "Save Document", 140, false, false},
    {"print", "Print Document", 146, false, false},
    {"sep2", "", 171, true, true},
    {"chat", "Duovell Chat Window", 142, true, false},
    {"proto", "Duovell Protocol Choose", 141, true, false},
    {"opts", "Options", 147, true, false},
    {"sep3", "", 171, true, true},
    {"help", "", 134, true, false},
};

// The Format toolbar, in order; all enabled.
const Entry kFormatEntries[] = {
    {"b", "Bold", 118, true, false},
    {"i", "Italic", 136, true, false},
    {"u", "Underline", 152, true, false},
    {"strike", "Strikethrough", 156, true, false},
    {"tt", "Typewriter", 157, true, false},
    {"sep1", "", 171, true, true},
    {"div align=left", "Left", 138, true, false},
    {"div align=center", "Center", 123, true, false},
    {"div align=right", "Right", 150, true, false},
    {"sep2", "", 171, true, true},
    {"font", "Font", 163, true, false},
    {"spell", "Check Spelling", 155, true, false},
    {"sep3", "", 171, true, true},
    {"cut", "Cut", 124, true, false},
    {"copy", "Copy", 122, true, false},
    {"paste", "Paste", 145, true, false},
    {"clear", "Clear", 126, true, false},
    {"sep4", "", 171, true, true},
    {"undo", "Undo", 162, true, false},
};

// File toolbar buttons whose window another subsystem provides, by the
// command they run.
QString commandOfFileKey(const QString& key) {
  // An empty result means that Toolbar1_ButtonClick handles the key itself. loadBars uses the same
  // mapping to decide which buttons can be enabled, so a key added here affects both the click and
  // the button's state.
  if (key == QLatin1String("newpick")) return QStringLiteral("newpick");
  if (key == QLatin1String("chat")) return QStringLiteral("chat");
  if (key == QLatin1String("proto")) return QStringLiteral("view_protocols");
  if (key == QLatin1String("opts")) return QStringLiteral("tools_options");
  return {};
}

QString orderKey(const char* bar) { return kSettingsKey + QStringLiteral("\\Toolbars\\") + QLatin1String(bar); }

// The fraction is dropped: at 15 twips a pixel, 350 twips become 23 pixels.
int pixelsX(int twips) { return twips / platform::ui().twipsPerPixelX(); }
int pixelsY(int twips) { return twips / platform::ui().twipsPerPixelY(); }

// A button is enabled when its table row says so and the callback agrees. "save" and "print" are
// false in the table, so they start disabled whatever the callback would answer.
void fill(kestova::Toolbar3d& bar, const Entry* entries, size_t count, const std::function<bool(const QString&)>& usable) {
  for (size_t i = 0; i < count; ++i) {
    const Entry& e = entries[i];
    const QString key = QString::fromLatin1(e.key);
    bar.AddItem(key, QString::fromLatin1(e.tip), ToolbarPicture(e.bitmap), e.enabled && usable(key),
                e.separator ? 1 : 0);
  }
  // Buttons() counts from 1, hence the bounds of the loop.
  for (int i = 1; i <= bar.Buttons().Count(); ++i) {
    auto entry = bar.Buttons().Item(i);
    entry->MaskColor = kToolbarMaskColor;
    entry->UseMask = true;
  }
}

}  // namespace

FrameToolbars::FrameToolbars(Application& app, Tessarin& frame, QWidget* central, QWidget* documentArea)
    : QObject(&frame), app_(app), frame_(frame) {
  auto* grid = new QGridLayout(central);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  // The index of a band is the alignment value less one: top, bottom, left, right. Top and bottom
  // bands stack their bars downwards, the side bands put theirs next to each other. The top and
  // bottom bands span the three columns of the grid, so the corners belong to them.
  bands_[0] = new QVBoxLayout;
  bands_[1] = new QVBoxLayout;
  bands_[2] = new QHBoxLayout;
  bands_[3] = new QHBoxLayout;
  for (QBoxLayout* band : bands_) band->setSpacing(0);
  grid->addLayout(bands_[0], 0, 0, 1, 3);
  grid->addLayout(bands_[2], 1, 0);
  grid->addWidget(documentArea, 1, 1);
  grid->addLayout(bands_[3], 1, 2);
  grid->addLayout(bands_[1], 2, 0, 1, 3);
  // The middle cell takes all the spare room, so the document area grows with the frame and the
  // bands keep to the size of their bars.
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(1, 1);

  Toolbar1 = new kestova::Toolbar3d(central);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Toolbar2 = new kestova::Toolbar3d(central);
  Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
  Toolbar2->setVisible(false);
  ToolbarHyperlinks = new HyperlinkBar(app, central);
  ToolbarHyperlinks->setVisible(false);
  ToolbarUser = new UserToolbar(app.state(), app.script(), central);
  ToolbarUser->setVisible(false);
  // The callbacks read the flag at the time of the call, so tb_customs_Click need not tell the
  // panels that it changed.
  ToolbarUser->customizeMode = [this] { return CustomizeMode; };
  ToolbarHyperlinks->customizeMode = [this] { return CustomizeMode; };
  ToolbarHyperlinks->showBarMenu = [this](const QPoint& at) { showBarMenu(HyperBar, at); };
  ToolbarUser->showBarMenu = [this](const QPoint& at) { showBarMenu(UserBar, at); };
  // Editing needs both a button under the mouse and a registered command. The default item is set
  // anew each time, and cleared when no button was hit, because the same menu object serves both
  // cases.
  ToolbarUser->showButtonMenu = [this](bool onButton, const QPoint& at) {
    QMenu* pop = frame_.menus().button_pop();
    QAction* edit = frame_.menus().item(QStringLiteral("edit_button"));
    edit->setEnabled(onButton && app_.hasCommand(QStringLiteral("edit_button")));
    pop->setDefaultAction(onButton ? edit : nullptr);
    pop->popup(at);
  };
  // Each bar also accepts drops, since another bar is moved by dropping it on one that is already
  // in place.
  for (int b = 0; b < 4; ++b) {
    placeBar(b);
    bar(b)->setAcceptDrops(true);
    bar(b)->installEventFilter(this);
  }
  // The grips are children of the panels and get their mouse presses themselves, so they need the
  // filter too; eventFilter tells them apart by their parent.
  for (QWidget* grip : ToolbarHyperlinks->findChildren<QWidget*>(QStringLiteral("HyperResize(0)")))
    grip->installEventFilter(this);
  for (QWidget* grip : ToolbarUser->findChildren<QWidget*>(QStringLiteral("UserResize(0)")))
    grip->installEventFilter(this);

  connect(Toolbar1, &kestova::Toolbar3d::ButtonClick, this, &FrameToolbars::Toolbar1_ButtonClick);
  connect(Toolbar2, &kestova::Toolbar3d::ButtonClick, this, &FrameToolbars::Toolbar2_ButtonClick);
  const std::array<kestova::Toolbar3d*, 2> bars{Toolbar1, Toolbar2};
  for (int b = 0; b < 2; ++b) {
    kestova::Toolbar3d* t = bars[static_cast<size_t>(b)];
    connect(t, &kestova::Toolbar3d::ButtonDrop, this,
            [this, b](const QString& source, const QString& target, float, float) { ButtonDrop(b, source, target); });
    // Button 2 is the right mouse button and 1 the left. The lambda is copied into the connections
    // below, with the bar number inside it.
    auto right = [this, b](qint16 button) {
      if (button == 2) showBarMenu(b, QCursor::pos());
    };
    connect(t, &kestova::Toolbar3d::ButtonMouseDown, this,
            [right](const QString&, qint16 button, qint16, float, float) { right(button); });
    connect(t, &kestova::Toolbar3d::SepMouseDown, this,
            [right](const QString&, qint16 button, qint16, float, float) { right(button); });
    connect(t, &kestova::Toolbar3d::PanelMouseDown, this,
            [right](qint16 button, qint16, float, float) { right(button); });
    // The size bar is the toolbar's handle: the left button drags the whole bar, while on the
    // other parts of the bar a left press is ignored here.
    connect(t, &kestova::Toolbar3d::SizebarMouseDown, this, [this, right, b](qint16 button, qint16, float, float) {
      if (button == 1)
        startBarDrag(b);
      else
        right(button);
    });
  }
}

QWidget* FrameToolbars::bar(int number) const {
  switch (number) {
    case FileBar: return Toolbar1;
    case FormatBar: return Toolbar2;
    case HyperBar: return ToolbarHyperlinks;
    case UserBar: return ToolbarUser;
    default: return nullptr;
  }
}

// Puts a bar into the band of its side, keeping the bars of one band in the
// order of their numbers.
void FrameToolbars::placeBar(int number) {
  // The bar is taken out of every band because its former side is not known here; removing it from
  // a band that does not hold it does nothing. The position is the number of bars on the same side
  // with a lower rank that are already in the band. With ranks 0 and 3 there, a bar of rank 2 gets
  // at = 1 and lands between them.
  QWidget* w = bar(number);
  for (QBoxLayout* band : bands_) band->removeWidget(w);
  const int side = alignment(number) - 1;
  QBoxLayout* band = bands_[static_cast<size_t>(side)];
  int at = 0;
  for (int other = 0; other < 4; ++other)
    if (other != number && alignment(other) == alignment(number) && rank_[static_cast<size_t>(other)] <
                                                                         rank_[static_cast<size_t>(number)] &&
        band->indexOf(bar(other)) >= 0)
      ++at;
  band->insertWidget(std::min(at, band->count()), w);
}

// Values run from 1 to 4 for top, bottom, left and right. A bar number or value out of range, or a
// left or right side for a panel, changes nothing and the bar keeps its place.
void FrameToolbars::setAlignment(int number, int value) {
  if (number < 0 || number > 3 || value < 1 || value > 4) return;
  if (number >= HyperBar) {
    // The panels lie flat: only the top and the bottom take them.
    if (value > 2) return;
    alignment_[static_cast<size_t>(number)] = value;
    bar(number)->setFixedHeight(pixelsY(kThickness));
    placeBar(number);
    return;
  }
  kestova::Toolbar3d* t = number == FileBar ? Toolbar1 : Toolbar2;
  const bool tall = value >= 3;
  t->setTall(tall);
  // Stored before placeBar, which reads the side from alignment_.
  alignment_[static_cast<size_t>(number)] = value;
  placeBar(number);
  // The thickness is set after the bar has been laid out again: it is the width of an upright bar
  // and the height of a flat one.
  t->Display();
  if (tall)
    t->resize(pixelsX(kThickness), t->height());
  else
    t->resize(t->width(), pixelsY(kThickness));
}

// The order matters: sides first, then the entries, then their saved order, which can only
// rearrange entries that exist. Commands should be registered before this runs, as the state of
// the File buttons is worked out here from hasCommand.
void FrameToolbars::loadBars() {
  for (kestova::Toolbar3d* t : {Toolbar1, Toolbar2}) {
    // A click on a toolbar must not take the keyboard focus from the document, because editCommand
    // works on the document's active control.
    t->setFocusPolicy(Qt::NoFocus);
    t->resize(t->width(), pixelsY(kThickness));
    t->setTall(false);
    t->setButtonHeight(350);
    t->setButtonWidth(350);
  }
  // The names stand in the order of the bar numbers, and saveBars uses the same list.
  const char* keys[] = {"FileAlign", "FormatAlign", "HyperAlign", "UserAlign"};
  for (int b = 0; b < 4; ++b) {
    // A missing setting means the top. Text that is not a number becomes 0, which setAlignment
    // ignores.
    const int value =
        ReadSetting(kApp, QStringLiteral("Toolbars"), QString::fromLatin1(keys[b]), QStringLiteral("1")).toInt();
    setAlignment(b, value);
  }
  fill(*Toolbar1, kFileEntries, std::size(kFileEntries), [this](const QString& key) {
    // A key without a command is served by the frame itself and so counts as usable.
    const QString command = commandOfFileKey(key);
    return command.isEmpty() || app_.hasCommand(command);
  });
  Toolbar1->Display();
  Toolbar1->LoadButtonOrder(platform::HKEY_CURRENT_USER, orderKey("File"));
  fill(*Toolbar2, kFormatEntries, std::size(kFormatEntries), [](const QString&) { return true; });
  Toolbar2->Display();
  Toolbar2->LoadButtonOrder(platform::HKEY_CURRENT_USER, orderKey("Format"));
  // Thickness again, now that the bars hold their entries.
  for (int b = 0; b < 2; ++b) setAlignment(b, alignment(b));
}

// Keeps what loadBars reads back: the button orders of the two toolbars and the side of each bar.
// The ranks within a side and the visibility of the bars are not written here.
void FrameToolbars::saveBars() {
  Toolbar1->SaveButtonOrder(platform::HKEY_CURRENT_USER, orderKey("File"));
  Toolbar2->SaveButtonOrder(platform::HKEY_CURRENT_USER, orderKey("Format"));
  const char* keys[] = {"FileAlign", "FormatAlign", "HyperAlign", "UserAlign"};
  for (int b = 0; b < 4; ++b)
    WriteSetting(kApp, QStringLiteral("Toolbars"), QString::fromLatin1(keys[b]), QString::number(alignment(b)));
}

// --- File toolbar ------------------------------------------------------------

void FrameToolbars::Toolbar1_ButtonClick(const QString& key) {
  if (key == QLatin1String("new")) {
    NewCommand(app_);
    platform::ui().setMousePointer(platform::vbDefault);
  } else if (key == QLatin1String("open")) {
    frame_.OpenDlg();
  } else if (key == QLatin1String("save")) {
    saveActiveDocument();
  } else if (key == QLatin1String("print")) {
    printActiveDocument();
  } else if (key == QLatin1String("help")) {
    ShowHelpContents(app_);
  } else {
    // What is left either belongs to another subsystem or has no command, and then the click does
    // nothing.
    const QString command = commandOfFileKey(key);
    if (!command.isEmpty()) app_.runCommand(command);
  }
}

// The window type decides both the file filter and the callback that writes the document. A window
// without a type counts as an empty one and falls through to the silent return.
void FrameToolbars::saveActiveDocument() {
  DocumentWindow* doc = app_.activeDocument();
  if (!doc) return;
  const QString type = doc->WindowType().value_or(QString()).toUpper();
  QString filter;
  // Points at the application's callback instead of copying it. The branches that go on set it;
  // whether the callback itself is filled is tested just before the call.
  Application::SaveRoutine* save = nullptr;
  if (type == QLatin1String("C")) {
    filter = QStringLiteral(
        "All HTML Files|*.htm;*.html;*.ht3|HTM Files|*.htm|HTML Files|*.html|Document Templates|*.htp|All "
        "Files|*.*|");
    save = &app_.saveCodeDocument;
  } else if (type == QLatin1String("X")) {
    filter = QStringLiteral("ActiveX Script|*.atx|All HTML Files|*.htm;*.html|All Files|*.*|");
    save = &app_.saveScriptDocument;
  } else if (type == QLatin1String("S")) {
    filter = QStringLiteral("Cascading Style Sheets|*.css|All HTML Files|*.htm;*.html|All Files|*.*|");
    save = &app_.saveStyleDocument;
  } else if (type == QLatin1String("NB")) {
    platform::ui().msgBox(QStringLiteral("Error:  Cannot save an Internet Browser."));
    return;
  } else {
    return;
  }
  // The caption doubles as the file path, and "Untitled" marks a document that has none yet. Once
  // a name is chosen it becomes the caption, so the next save goes straight to that file.
  QString path = doc->Caption();
  if (path == QLatin1String("Untitled")) {
    platform::FileDialogRequest request;
    request.filter = filter;
    request.filterIndex = 1;
    request.flags = 6150;
    auto chosen = platform::ui().showSave(request);
    // Cancelling leaves caption and dirty flag as they were.
    if (!chosen) return;
    path = chosen->fileName;
    doc->setCaption(path);
  }
  // Only a save that wrote the file makes the document clean.
  if (*save && (*save)(*doc, path)) doc->setBoolDirty(false);
}

// There are two ways to print: a document of type "S" is read from its file and sent line by line,
// while the others print from their text box after the printer dialog.
void FrameToolbars::printActiveDocument() {
  DocumentWindow* doc = app_.activeDocument();
  if (!doc) return;
  platform::Ui& ui = platform::ui();
  const QString type = doc->WindowType().value_or(QString()).toUpper();
  if (type == QLatin1String("S")) {
    // This way reads from disk, so a document without a file has nothing to print yet.
    if (doc->Caption() == QLatin1String("Untitled")) {
      ui.msgBox(QStringLiteral("You must save this document before proceeding."));
      return;
    }
    // Printing through the text editor is our own printer: the file as it
    // is on disk, line by line.
    const auto file = platform::readTextFile(doc->Caption());
    if (!file) return;
    platform::Printer& printer = platform::printer();
    if (!printer.startDoc(doc->Caption())) return;
    for (const QString& line : platform::splitLines(file->text)) printer.printLine(line);
    printer.endDoc();
    return;
  }
  // The control in use comes first, then the window's edit box, then RichTextBox1. The cast gives
  // null for no control or one of another kind.
  auto* box = qobject_cast<richtext::RichTextBox*>(doc->ActiveControl());
  if (!box) box = doc->editBox() ? doc->editBox() : doc->RichTextBox1();
  if (!box) return;
  platform::PrintChoice request;
  // With text selected the flags become 265 instead of 264, in step with selectionOnly.
  request.flags = 264 + (box->SelLength() > 0 ? 1 : 0);
  request.selectionOnly = box->SelLength() > 0;
  auto choice = ui.showPrinter(request);
  if (!choice) return;
  platform::Printer& printer = platform::printer();
  // Each copy is a print job of its own, and a count below 1 still prints once. If a job cannot
  // start, the remaining copies are dropped.
  for (int copy = 0; copy < std::max(1, choice->copies); ++copy) {
    if (!printer.startDoc(Tessarin::kCaption)) return;
    printer.printLine(Tessarin::kCaption);
    box->SelPrint();
    printer.endDoc();
  }
}

// --- Format toolbar ----------------------------------------------------------

void FrameToolbars::Toolbar2_ButtonClick(const QString& key) {
  // The tests go from special keys to general ones: whatever is not a document action, an edit key
  // or a div is taken as a tag, so a new key that is not a tag needs its branch before the last
  // one.
  DocumentWindow* doc = app_.activeDocument();
  if (key == QLatin1String("font")) {
    if (doc) doc->DoFont();
  } else if (key == QLatin1String("spell")) {
    if (doc) doc->DoSpell();
  } else if (key == QLatin1String("cut") || key == QLatin1String("copy") || key == QLatin1String("paste") ||
             key == QLatin1String("clear") || key == QLatin1String("undo")) {
    editCommand(key);
  } else if (key.toUpper().contains(QLatin1String("DIV"))) {
    // A div takes two calls: "div align=left" inserts that text as the opening tag and then "/div"
    // as the closing one. A key such as "b" goes to insertPairedTag in a single call. Without the
    // callbacks nothing is inserted.
    if (app_.insertShortTag) {
      app_.insertShortTag(key);
      app_.insertShortTag(QStringLiteral("/div"));
    }
  } else if (app_.insertPairedTag) {
    app_.insertPairedTag(key);
  }
}

// Works on the active control alone, with no fallback to another box as in printing; without a
// document, or with a different kind of control active, it beeps. The last branch takes any other
// key as undo, so the caller must pass one of its five keys.
void FrameToolbars::editCommand(const QString& key) {
  DocumentWindow* doc = app_.activeDocument();
  auto* box = doc ? qobject_cast<richtext::RichTextBox*>(doc->ActiveControl()) : nullptr;
  if (!box) {
    platform::ui().beep();
    return;
  }
  if (key == QLatin1String("cut"))
    box->Cut();
  else if (key == QLatin1String("copy"))
    box->Copy();
  else if (key == QLatin1String("paste"))
    box->Paste();
  else if (key == QLatin1String("clear"))
    box->Clear();
  else
    box->Undo();
}

// Two buttons trade places; the ones between them do not shift. Both keys must be found on this
// bar, so a lookup that returns anything but 0 leaves the order alone.
void FrameToolbars::ButtonDrop(int number, const QString& source, const QString& targetKey) {
  kestova::Toolbar3d* t = number == FileBar ? Toolbar1 : number == FormatBar ? Toolbar2 : nullptr;
  if (!t) return;
  qint16 from = 0, to = 0, type = 0;
  if (t->IndexFromKey(source, from, type) != 0 || t->IndexFromKey(targetKey, to, type) != 0) return;
  t->SwapButtons(from, to);
}

// --- Moving bars -----------------------------------------------------------

namespace {
// Marks a drag as one of ours, so that eventFilter leaves other drags to the bars.
const char kBarMime[] = "application/x-tessarin-bar";
}

// The drag carries just the bar's number as text, "2" for instance. exec returns when the drag has
// ended, and its result is not needed because the drop itself moves the bar through eventFilter
// and dropBar.
void FrameToolbars::startBarDrag(int number) {
  QWidget* source = bar(number);
  if (!source) return;
  auto* drag = new QDrag(source);
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(kBarMime), QByteArray::number(number));
  drag->setMimeData(data);
  drag->exec(Qt::MoveAction);
}

// The dropped bar takes the side of the target and the place just before it. A drop on itself, a
// number out of range or a panel dropped on a left or right bar is ignored.
void FrameToolbars::dropBar(int dropped, int target) {
  if (dropped == target || dropped < 0 || dropped > 3 || target < 0 || target > 3) return;
  const int side = alignment(target);
  // The panels lie flat; the toolbars turn with the side.
  if (dropped >= HyperBar && side > 2) return;
  const int targetRank = rank_[static_cast<size_t>(target)];
  // Makes room at the target's rank. With ranks 0, 1, 2, 3, dropping bar 3 on bar 1 first gives 0,
  // 2, 3, 4 and then 0, 2, 3, 1, so bar 3 now precedes bar 1. Gaps between ranks do no harm, as
  // placeBar only compares them.
  for (int& r : rank_)
    if (r >= targetRank) ++r;
  rank_[static_cast<size_t>(dropped)] = targetRank;
  // setAlignment ends up in placeBar too; on the same side the bar just needs its new position.
  if (alignment(dropped) != side)
    setAlignment(dropped, side);
  else
    placeBar(dropped);
}

// Serves two kinds of widgets: the bars, which receive drops, and the panels' grips, which start
// drags. A watched widget that is none of the four bars is taken for a grip.
bool FrameToolbars::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  int number = -1;
  for (int b = 0; b < 4; ++b)
    if (widget == bar(b)) number = b;
  if (number < 0) {
    // The grips of the two panels start a drag with any button.
    if (event->type() == QEvent::MouseButtonPress && widget) {
      if (widget->parentWidget() == ToolbarHyperlinks) startBarDrag(HyperBar);
      if (widget->parentWidget() == ToolbarUser) startBarDrag(UserBar);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    // The enter event derives from the move event, so the cast holds for both. Both have to be
    // accepted for Qt to deliver the drop.
    auto* drag = static_cast<QDragMoveEvent*>(event);
    if (drag->mimeData()->hasFormat(QString::fromLatin1(kBarMime))) {
      drag->acceptProposedAction();
      return true;
    }
  } else if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    if (drop->mimeData()->hasFormat(QString::fromLatin1(kBarMime))) {
      // The number is not checked here; dropBar refuses one that is out of range.
      dropBar(drop->mimeData()->data(QString::fromLatin1(kBarMime)).toInt(), number);
      drop->acceptProposedAction();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

// --- The bars' popup menu -----------------------------------------------------

void FrameToolbars::prepareBarMenu(int number) {
  // Remembered because the menu's handlers run later and are not told which bar it was opened for.
  PopupBar = number;
  FrameMenus& m = frame_.menus();
  const bool toolbar = number == FileBar || number == FormatBar;
  QAction* custom = m.item(QStringLiteral("tb_custom"));
  // A panel has no buttons to drag, so the check keeps its former value; the item is disabled for
  // it anyway.
  if (toolbar) {
    kestova::Toolbar3d* t = number == FileBar ? Toolbar1 : Toolbar2;
    custom->setChecked(t->AllowButtonDrag() == 1);
  }
  // In customize mode the item stays off for every bar.
  custom->setEnabled(toolbar && !CustomizeMode);
  // Left and right are offered to the toolbars alone, matching the sides that setAlignment refuses
  // for the panels.
  for (const char* name : {"tb_buttons", "align_item(2)", "align_item(3)"})
    m.item(QString::fromLatin1(name))->setEnabled(toolbar);
}

void FrameToolbars::showBarMenu(int number, const QPoint& globalPos) {
  prepareBarMenu(number);
  frame_.menus().tb_pop()->popup(globalPos);
}

// Switches button dragging for the one bar the menu was opened on, whereas tb_customs_Click
// switches it for both toolbars.
void FrameToolbars::tb_custom_Click() {
  // A triggered checkable item has already inverted its check.
  if (PopupBar != FileBar && PopupBar != FormatBar) return;
  kestova::Toolbar3d* t = PopupBar == FileBar ? Toolbar1 : Toolbar2;
  t->setAllowButtonDrag(frame_.menus().item(QStringLiteral("tb_custom"))->isChecked() ? 1 : 0);
  t->Display(QStringLiteral("fast"));
}

// alignment counts from 1 and the items from 0: a bar on the left has alignment 3 and checks
// align_item(2).
void FrameToolbars::align_menu_Click() {
  for (int i = 0; i < 4; ++i)
    frame_.menus().item(QStringLiteral("align_item(%1)").arg(i))->setChecked(i == alignment(PopupBar) - 1);
}

void FrameToolbars::align_item_Click(int index) { setAlignment(PopupBar, index + 1); }

// --- Customize mode ----------------------------------------------------------

void FrameToolbars::tb_customs_Click() {
  // The flag is inverted first because the rest of the method follows from it. It does not rely on
  // the item's own check, which is then set to match.
  CustomizeMode = !CustomizeMode;
  frame_.menus().item(QStringLiteral("tb_customs"))->setChecked(CustomizeMode);
  if (CustomizeMode) {
    Toolbar1->setVisible(true);
    Toolbar2->setVisible(true);
    ToolbarUser->setVisible(true);
    ToolbarHyperlinks->setVisible(true);
  } else {
    // Leaving the mode hides these three bars whether or not they were shown before it; the File
    // toolbar stays as it is.
    Toolbar2->setVisible(false);
    ToolbarUser->setVisible(false);
    ToolbarHyperlinks->setVisible(false);
  }
  // While the mode is on, it governs button dragging for both toolbars, so the item for a single
  // bar is switched off. Leaving the mode ends dragging on both, even where tb_custom had turned
  // it on earlier.
  frame_.menus().item(QStringLiteral("tb_custom"))->setEnabled(!CustomizeMode);
  Toolbar1->setAllowButtonDrag(CustomizeMode ? 1 : 0);
  Toolbar2->setAllowButtonDrag(CustomizeMode ? 1 : 0);
  Toolbar1->Display(QStringLiteral("fast"));
  Toolbar2->Display(QStringLiteral("fast"));
}
