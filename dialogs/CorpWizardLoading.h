#pragma once
// The corporate wizard's loading window "Corporate Page Wizard".  Its load
// starts the clip and shows the wizard modally, then it goes; since all of
// that happens within its load, the window itself is never seen.

#include <QWidget>
#include <functional>

class QLabel;
class QMovie;
class CorpWizard;
class TessarinApp;

class Wizard_Corp : public QWidget {
  Q_OBJECT
 public:
  explicit Wizard_Corp(TessarinApp& app, QWidget* parent = nullptr);

  // Starts the clip, runs `show` on a new corporate wizard (its caller
  // shows it modally) and returns when it has closed.
  void Form_Load(const std::function<void(CorpWizard&)>& show);

  QLabel* Animation1 = nullptr;
  QMovie* clip() const { return clip_; }

 private:
  TessarinApp& app_;
  QMovie* clip_ = nullptr;
};
