#pragma once
// The frame's four bars (the File toolbar, the Format toolbar, the hyperlink
// bar and the user toolbar): where they stand, what their buttons do, the
// bars' popup menu and customize mode.  The bars stand in four bands around
// the document area, one per side.

#include <QObject>
#include <QPoint>
#include <QString>
#include <array>

class Application;
class HyperlinkBar;
class QBoxLayout;
class QWidget;
class Tessarin;
class UserToolbar;
namespace kestova {
class Toolbar3d;
}

class FrameToolbars : public QObject {
  Q_OBJECT
 public:
  // Bars by number, as PopupBar counts them.
  enum Bar { FileBar = 0, FormatBar = 1, HyperBar = 2, UserBar = 3 };
  // Alignments: 1 top, 2 bottom, 3 left, 4 right.
  static constexpr int kThickness = 415;  // twips

  FrameToolbars(Application& app, Tessarin& frame, QWidget* central, QWidget* documentArea);

  kestova::Toolbar3d* Toolbar1 = nullptr;
  kestova::Toolbar3d* Toolbar2 = nullptr;
  HyperlinkBar* ToolbarHyperlinks = nullptr;
  UserToolbar* ToolbarUser = nullptr;
  QWidget* bar(int number) const;

  // The load's steps for the bars: sizes, alignments, entries, saved order.
  void loadBars();
  // The shutdown's: saved order and alignments.
  void saveBars();
  int alignment(int bar) const { return alignment_[static_cast<size_t>(bar)]; }
  // Moves a bar to a side; the two toolbars also turn vertical for 3 and 4.
  void setAlignment(int bar, int alignment);

  void Toolbar1_ButtonClick(const QString& key);
  void Toolbar2_ButtonClick(const QString& key);
  void ButtonDrop(int bar, const QString& source, const QString& targetKey);
  // A bar dragged by its grip and dropped onto another bar moves to that
  // bar's side, just before it.  Dropped on itself or elsewhere it stays.
  void dropBar(int dropped, int target);
  // Starts dragging a bar by its grip.
  void startBarDrag(int bar);

  // The bars' popup menu: prepared for a bar, then shown at the mouse.
  void prepareBarMenu(int bar);
  void showBarMenu(int bar, const QPoint& globalPos);
  void tb_custom_Click();
  void align_menu_Click();
  void align_item_Click(int index);

  // View > Toolbar Customize Mode.
  void tb_customs_Click();
  bool CustomizeMode = false;
  int PopupBar = 0;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void placeBar(int bar);
  void saveActiveDocument();
  void printActiveDocument();
  void editCommand(const QString& key);

  Application& app_;
  Tessarin& frame_;
  std::array<int, 4> alignment_{1, 1, 1, 1};
  // Within a band, bars stand in this order (the drop of a bar changes it).
  std::array<int, 4> rank_{0, 1, 2, 3};
  std::array<QBoxLayout*, 4> bands_{};  // top, bottom, left, right
};
