#pragma once
// The preview window: the active code editor's page drawn as formatted text,
// in a single window of its own that stays above the others and keeps its
// place in the settings (section RTPV, twips of its outer frame).  It renders
// when it loads and on its pop-up menu's Refresh; a code editor's activation
// restores it, a style sheet or script editor's minimises it.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include "platform/richtext/RichTextBox.h"

class QMenu;
class TessarinApp;

class RTPV : public QWidget, public richtext::RichTextBoxEvents {
  Q_OBJECT

 public:
  explicit RTPV(TessarinApp& app, QWidget* parent = nullptr);
  ~RTPV() override;

  // The loaded window, or nullptr.
  static RTPV* loaded(TessarinApp& app);
  // Shows the window; the first show loads it, which renders.
  static void showPreview(TessarinApp& app);
  // A visible preview is restored to its normal state or minimised.
  static void previewWindowState(TessarinApp& app, bool restore);

  richtext::RichTextBox* RTF1() const { return rtf1_; }
  QMenu* popup_stuff() const { return popup_; }
  bool isRendering() const { return rendering_; }

  // --- Events ---------------------------------------------------------------
  void Form_Load();
  void Form_Resize();
  void Form_Unload();
  void pop_refresh_Click() { DoIt(); }
  // Renders the active code editor's text.  Fails quietly: the window keeps
  // what it showed.
  void DoIt();
  void MouseDown(int button, int shift, int x, int y) override;

  // The outer frame in twips, as the settings keep it; the normal place and
  // size when the window is minimised or maximised.
  QRect outerTwips() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void applySetting(const char* key);
  void noteFrameMargins();
  // Sizes the inner area so that the outer frame has the stored size, once
  // the window system has told the frame's margins.
  void fitOuterSize();

  TessarinApp& app_;
  richtext::RichTextBox* rtf1_;
  QMenu* popup_;
  bool rendering_ = false;
  bool unloaded_ = false;
  QMargins frame_;  // the window frame around the inner area, as last seen
  QSize outerSize_;  // the stored outer size in pixels; 0 for a side not stored
};
