#pragma once
// The 3D toolbar: picture buttons and separators on a raised panel, behind two
// grip bars, in one row or (Tall) one column.  The host fills it with entries,
// lays it out with Display and hears about its parts through events that name
// the entry by its key.  Buttons can be dragged onto each other (and onto
// other bars) when AllowButtonDrag is on; the order can be saved in the
// registry and restored.

#include <QVariant>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "OCX/Toolbar3d/ButtonCollection.h"
#include "OCX/Toolbar3d/ChildInput.h"
#include "OCX/Toolbar3d/ControlError.h"
#include "OCX/Toolbar3d/ToolbarLayout.h"

namespace kestova {

class FlatImageButton;
class Panel3d;

class Toolbar3d : public QWidget {
  Q_OBJECT
 public:
  explicit Toolbar3d(QWidget* parent = nullptr);
  ~Toolbar3d() override;

  // --- Entries ---------------------------------------------------------
  ButtonCollection& Buttons() { return *buttons_; }
  const ButtonCollection& Buttons() const { return *buttons_; }
  // Hands the bar another collection (shared with the caller).
  void setButtons(std::shared_ptr<ButtonCollection> buttons);

  // Appends an entry and draws nothing; the value is the new number of
  // entries.  A collection key that is taken fails and adds nothing.
  ControlResult AddItem(const QString& Key, const QString& Caption, Picture Image, bool Enabled,
                        qint16 ButtonType, const std::optional<QString>& sKey = std::nullopt);
  // Removes the entry at a position (from 1) and draws nothing; value 0.
  ControlResult RemoveItem(qint16 Index);

  // Lays the bar out.  Without Fast the children are made anew, one per
  // entry; with Fast (any value) the existing ones are reused.
  void Display(const QVariant& Fast = QVariant());
  // Makes the button and separator children beyond the first.
  ControlResult LoadButtons();
  // Display with Fast, then lets pending events run.
  void RedrawFast();

  // --- Layout properties -----------------------------------------------
  // Writing one runs RequestRedraw: NeedRedraw when the bar holds entries.
  bool Tall() const { return tall_; }
  void setTall(bool tall);
  qint16 ButtonHeight() const { return buttonHeight_; }
  // Refused (false, nothing changed) when the bar could not be that thick.
  bool setButtonHeight(int twips);
  qint16 ButtonWidth() const { return buttonWidth_; }
  bool setButtonWidth(int twips);
  qint16 AllowButtonDrag() const { return allowButtonDrag_; }
  void setAllowButtonDrag(qint16 mode);
  // The bar panel's back colour (blue-green-red or a system colour).
  quint32 BarBackColor() const { return barBackColor_; }
  void setBarBackColor(quint32 color);

  // Where the button that raised the latest button event stands (twips).
  float LastButtonLeft = 0;
  float LastButtonTop = 0;

  // --- Keys, exchanges and the saved order (0 success, -1 failure) ------
  qint32 IndexFromKey(const QString& Key, qint16& Index, qint16& ButtonType) const;
  qint32 KeyFromIndex(qint16 Index, QString& Key, qint16& ButtonType) const;
  qint32 SwapButtons(qint16 FirstIndex, qint16 SecondIndex);
  // Root must be the per-user root; Path is a key path below it.
  qint32 SaveButtonOrder(quint32 Root, const QString& Path);
  qint32 LoadButtonOrder(quint32 Root, const QString& Path);

  // Shows the Buttons dialog modally.
  void EditButtons();

  // --- The layout as last applied, for hosts and tests -----------------
  const ToolbarGeometry& geometryTwips() const { return geometry_; }
  int buttonChildCount() const { return static_cast<int>(sbnButton_.size()); }
  int separatorChildCount() const { return static_cast<int>(sspSep_.size()); }
  FlatImageButton* buttonChild(int index) const;
  Panel3d* separatorChild(int index) const;
  Panel3d* gripChild(int index) const;
  Panel3d* panel() const { return sspMain_; }

  QSize sizeHint() const override;

  // --- Handlers of the children's events -------------------------------
  void sbnButton_Click(int index);
  void sbnButton_PopUp(int index);
  void sbnButton_GotFocus(int index);
  void sbnButton_LostFocus(int index);
  void sbnButton_MouseMove(int index, qint16 button, qint16 shift, float x, float y);
  void sbnButton_MouseDown(int index, qint16 button, qint16 shift, float x, float y);
  void sbnButton_MouseUp(int index, qint16 button, qint16 shift, float x, float y);
  void sbnButton_DragDrop(int index, const DraggedControl& source, float x, float y);
  void sbnButton_DragOver(int index, const DraggedControl& source, float x, float y, qint16 state);
  void sspBar_Click(int index);
  void sspBar_DblClick(int index);
  void sspBar_MouseDown(int index, qint16 button, qint16 shift, float x, float y);
  void sspBar_MouseUp(int index, qint16 button, qint16 shift, float x, float y);
  void sspBar_MouseMove(int index, qint16 button, qint16 shift, float x, float y);
  void sspBar_DragDrop(int index, const DraggedControl& source, float x, float y);
  void sspBar_DragOver(int index, const DraggedControl& source, float x, float y, qint16 state);
  void sspMain_Click();
  void sspMain_DblClick();
  void sspMain_MouseDown(qint16 button, qint16 shift, float x, float y);
  void sspMain_MouseUp(qint16 button, qint16 shift, float x, float y);
  void sspMain_MouseMove(qint16 button, qint16 shift, float x, float y);
  void sspMain_DragDrop(const DraggedControl& source, float x, float y);
  void sspMain_DragOver(const DraggedControl& source, float x, float y, qint16 state);
  void sspSep_Click(int index);
  void sspSep_DblClick(int index);
  void sspSep_MouseDown(int index, qint16 button, qint16 shift, float x, float y);
  void sspSep_MouseUp(int index, qint16 button, qint16 shift, float x, float y);
  void sspSep_MouseMove(int index, qint16 button, qint16 shift, float x, float y);
  void sspSep_DragDrop(int index, const DraggedControl& source, float x, float y);
  void sspSep_DragOver(int index, const DraggedControl& source, float x, float y, qint16 state);

 signals:
  void ButtonClick(const QString& Key);
  void ButtonPopup(const QString& Key);
  void ButtonGotFocus(const QString& Key);
  void ButtonLostFocus(const QString& Key);
  void ButtonMouseMove(const QString& Key, float X, float Y);
  void ButtonMouseDown(const QString& Key, qint16 button, qint16 shift, float X, float Y);
  void ButtonMouseUp(const QString& Key, qint16 button, qint16 shift, float X, float Y);
  void SizebarClick();
  void SizebarDblClick();
  void SizebarMouseDown(qint16 button, qint16 shift, float X, float Y);
  void SizebarMouseUp(qint16 button, qint16 shift, float X, float Y);
  void SizebarMouseMove(float X, float Y);
  void PanelClick();
  void PanelMouseDown(qint16 button, qint16 shift, float X, float Y);
  void PanelMouseUp(qint16 button, qint16 shift, float X, float Y);
  void PanelMouseMove(float X, float Y);
  void PanelDblClick();
  void SepClick(const QString& Key);
  void SepDblClick(const QString& Key);
  void SepMouseDown(const QString& Key, qint16 button, qint16 shift, float X, float Y);
  void SepMouseUp(const QString& Key, qint16 button, qint16 shift, float X, float Y);
  void SepMouseMove(const QString& Key, float X, float Y);
  void ButtonDrop(const QString& Source, const QString& TargetKey, float X, float Y);
  void ButtonDragOver(const QString& Source, const QString& TargetKey, qint16 State, float X, float Y);
  void NeedRedraw();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  LayoutProperties layoutProperties() const;
  void RequestRedraw();
  void applyResizeRule();
  FlatImageButton* makeButtonChild();
  Panel3d* makeSeparatorChild();
  void discardLoadedChildren();
  // Button events first note where their button stands.
  bool noteButton(int index);
  bool dragAccepted(const DraggedControl& source) const;
  QRect toPixels(const TwipsRect& r) const;

  std::shared_ptr<ButtonCollection> buttons_;
  bool tall_ = false;
  qint16 buttonHeight_ = 350;
  qint16 buttonWidth_ = 350;
  qint16 allowButtonDrag_ = 0;
  quint32 barBackColor_ = 0x8000000Fu;

  Panel3d* sspMain_ = nullptr;
  std::array<Panel3d*, 2> sspBar_{};
  std::vector<Panel3d*> sspSep_;
  std::vector<FlatImageButton*> sbnButton_;
  std::vector<TwipsRect> buttonRects_;  // where each button child stands
  ToolbarGeometry geometry_;
  bool resizing_ = false;
};

}  // namespace kestova
