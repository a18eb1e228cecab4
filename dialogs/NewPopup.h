#pragma once
// The New drop-down "New": a small window kept above all others, under the
// File toolbar's pick-list button, whose four items each make a new document
// with one click.  It stays open after a click; its close box ends it.

#include <QWidget>
#include <array>

class QLabel;
class TessarinApp;
namespace kestova {
class Panel3d;
}

class NewPopup : public QWidget {
  Q_OBJECT
 public:
  explicit NewPopup(TessarinApp& app, QWidget* parent = nullptr);
  ~NewPopup() override;

  void Form_Load();
  // The mouse on item `item` (0, 2, 4 or 5): over it, pressed, released.
  void Item_MouseMove(int item);
  void Item_MouseDown(int item);
  void Item_MouseUp(int item);
  // What an item does.
  void runItem(int item);

  // The item panels, by their numbers 0, 2, 4 and 5 (slots 0 to 3).
  std::array<kestova::Panel3d*, 4> Item{};
  kestova::Panel3d* item(int number) const;

  // Starts the project program (tests replace it).
  std::function<void()> startSitewarden;

 private:
  void flattenRemembered();
  void remember(int item);

  TessarinApp& app_;
  int last_ = -1;
  int beforeLast_ = -1;
};

// The page a new code document gets here: the skeleton in the chosen
// editor font, the caret before the body text.
void NewPopupStartingText(TessarinApp& app, class DocumentWindow& window);
