#pragma once
// The script window, `Execution`: a plain top-level window on which scripts
// print and draw, and into which `loaddlg` loads controls.  Whatever happens
// to the window or a control raises a script event, so scripts bound with
// `on` make it behave like a dialog.
//
// Drawing goes into a backing image that the window paints from and keeps
// across resizes and uncovering.  EXEC_PAINT comes only for paints the window
// system asks for (never for the window's own drawing, never nested), so a
// paint script that draws cannot loop.  Keys reach the window before the
// focused control (EXEC_KEYDOWN before TXT_KEYDOWN).
//
// A script run from one of the window's own events may close it: it then
// stops counting at once (the host makes a new one when asked), and the
// object is deleted once the outermost of its handlers has returned.

#include <QImage>
#include <QWidget>
#include <array>
#include <map>
#include <memory>

#include "script/ScriptHost.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPainter;
class QPushButton;
class QRadioButton;
class QScrollBar;
class ScriptControl;
class ScriptPictureBox;

class Execution : public QWidget, public ScriptWindow {
 public:
  explicit Execution(ScriptContext& context);
  ~Execution() override;

  // Raised by whoever made the window, right after: EXEC_INIT, EXEC_LOAD.
  void Form_Load();
  bool isClosed() const { return closed_; }

  // --- ScriptWindow ----------------------------------------------------
  void showWindow() override;
  void closeWindow() override;
  bool isShown() const override;
  QString caption() const override;
  void setCaption(const QString& caption) override;
  QString setIcon(const QString& path) override;
  double windowTop() const override;
  double windowLeft() const override;
  double windowWidth() const override;
  double windowHeight() const override;
  void setWindowTop(double twips) override;
  void setWindowLeft(double twips) override;
  void setWindowWidth(double twips) override;
  void setWindowHeight(double twips) override;
  int backColor() const override { return backColor_; }
  void setBackColor(int color) override;
  Unit unit() const override { return unit_; }
  void setUnit(Unit unit) override { unit_ = unit; }
  void print(const QString& text) override;
  void clear() override;
  void circle(double x, double y, double radius, int color) override;
  void line(double x1, double y1, double x2, double y2, int color) override;
  void box(double x1, double y1, double x2, double y2, int color, bool filled) override;
  QString picture(const QString& path, double x, double y) override;
  bool hasControl(ControlKind kind, int index) const override;
  QString loadControl(int index, const DialogRecord& record) override;
  QString controlValue(ControlKind kind, int index) const override;
  void addItem(ControlKind kind, int index, const QString& text) override;
  int itemCount(ControlKind kind, int index) const override;
  QString selectItem(ControlKind kind, int index, int position) override;

  // --- The control arrays (element 0 of each is hidden and never used) ---
  QPushButton* cmdButton(int index) const;
  QLabel* lblLabel(int index) const;
  ScriptPictureBox* picPicture(int index) const;
  QLineEdit* txtText(int index) const;
  QPlainTextEdit* txtArea(int index) const;
  QCheckBox* chkCheck(int index) const;
  QRadioButton* optOption(int index) const;
  QComboBox* comCombo(int index) const;
  QListWidget* lstList(int index) const;
  QScrollBar* hsbScroll(int index) const;
  QScrollBar* vsbScroll(int index) const;
  ScriptPictureBox* imgImage(int index) const;

  // What was printed and drawn, as the window keeps it.
  const QImage& canvas() {
    endPainting();
    return canvas_;
  }

  // --- Handlers ----------------------------------------------------------
  // A paint the window system asked for: EXEC_PAINT, then PIC_PAINT for each
  // picture box that does not redraw by itself.
  void Form_Paint();
  void cmdButton_Click(int index) { controlEvent(ControlKind::Button, index, "CLICK"); }
  void chkCheck_Click(int index) { controlEvent(ControlKind::CheckBox, index, "CLICK"); }
  void optOption_Click(int index) { controlEvent(ControlKind::Option, index, "CLICK"); }
  void comCombo_Click(int index) { controlEvent(ControlKind::Combo, index, "CLICK"); }
  void lstList_Click(int index) { controlEvent(ControlKind::List, index, "CLICK"); }
  void txtText_Change(int index) { controlEvent(ControlKind::TextBox, index, "CHANGE"); }
  void txtArea_Change(int index) { controlEvent(ControlKind::TextArea, index, "CHANGE"); }
  // Any event of a loaded control without cells: raised with its index.
  void controlEvent(ControlKind kind, int index, const char* word);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  class Handler;
  struct Mouse;

  ScriptControl* control(ControlKind kind, int index) const;
  void wire(ScriptControl& c);
  // Raises an event of the window (control null) or of a control; false when
  // the window closed meanwhile.
  bool fire(const QString& name, const ScriptControl* c = nullptr);
  bool fireWindow(const char* word);
  bool fireControl(const ScriptControl& c, const char* word);
  // The key and mouse pipelines, for the window itself (control null).
  bool key(const ScriptControl* c, QKeyEvent* e, bool down);
  bool mouse(const ScriptControl* c, QWidget* source, QMouseEvent* e);
  void mouseCells(const ScriptControl* c, int button, int shift, QPointF pixels);
  void focus(const ScriptControl* c, QFocusEvent* e, bool in);

  // Drawing into the backing image.
  QPointF toPixels(double x, double y) const;
  void drawn(const QRectF& pixels);
  void growCanvas(const QSize& size);
  QPainter& painter();
  void endPainting();
  static void usePen(QPainter& p, int color);
  QSize frameExtra() const;

  ScriptContext& context_;
  std::array<std::map<int, std::unique_ptr<ScriptControl>>, kControlKindCount> controls_;
  // The widget an event came to, mapped to its control.
  std::map<QObject*, ScriptControl*> sources_;
  QImage canvas_;
  std::unique_ptr<QPainter> painter_;
  QRect dirty_;
  bool updateQueued_ = false;
  int backColor_ = 0;
  Unit unit_ = Unit::Twips;
  double currentX_ = 0;  // the print position, in twips
  double currentY_ = 0;

  int handlers_ = 0;
  bool unloading_ = false;
  bool closed_ = false;
  bool deleting_ = false;
  bool shownOnce_ = false;
  bool firstShowing_ = false;
  bool activeRaised_ = false;
  bool skipExpose_ = false;
  bool paintQueued_ = false;
  bool inPaint_ = false;
  // Per source widget: a double click's release is no click.
  std::map<QObject*, bool> pressed_;
};
