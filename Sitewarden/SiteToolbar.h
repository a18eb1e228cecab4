#pragma once
// The bar of twelve buttons, docked in the main window (SSPanel1) or
// floating in the toolbar window: a raised panel with a grip of two narrow
// panels at its left and the buttons in five groups.  A button sends its
// command word; dragging the grip and letting go says where it was let go.

#include <QFrame>
#include <QString>
#include <vector>

class QToolButton;

class SiteToolbar : public QFrame {
  Q_OBJECT
 public:
  struct Button {
    const char* name;
    const char* tip;
    const char* word;
  };
  // In order, with the groups they start.
  static const std::vector<Button>& buttons();

  explicit SiteToolbar(QWidget* parent = nullptr);

  QToolButton* button(const QString& name) const;
  QFrame* blockThing(int index) const { return grip_[index]; }

 signals:
  void command(const QString& word);
  // The grip was dragged and let go over `target` (null: over no window of ours).
  void dropped(QWidget* target);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QFrame* grip_[2] = {};
  bool dragging_ = false;
};
