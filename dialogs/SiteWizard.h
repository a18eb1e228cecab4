#pragma once
// The window every site wizard is built on: a picture on the left, a row of
// slides shown one at a time, Back, Next and Cancel under them, and Finish
// on the last slide.  Each wizard adds its slides and says, through two
// hooks, what happens when a slide comes up and which slides are passed over.

#include <QColor>
#include <QDialog>
#include <QList>
#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class TessarinApp;
class SiteWizardSteps;

class SiteWizard : public QDialog {
  Q_OBJECT
 public:
  // `name` is the window's system name (and the error box's source).
  SiteWizard(TessarinApp& app, const QString& name, const QString& caption, const char* loadEvent,
             const char* unloadEvent, QWidget* parent = nullptr);
  ~SiteWizard() override;

  // The load: slide 0, the wizard's own preparation, the load event.  False
  // when the wizard closed during its load (it is then not to be shown).
  bool Form_Load();
  // Loads and shows the wizard modally; returns when it has closed.
  void showWizard();
  void cmdNext_Click();
  void cmdBack_Click();
  void cmdCancel_Click();
  // Runs the wizard's generation; the window closes when it is done.
  void cmdFinish_Click();

  int currentSlide() const { return current_; }
  int lastSlide() const { return static_cast<int>(slides_.size()) - 1; }
  // Shows the slide of the current number and sets the buttons; moving on
  // past slides the wizard skips, in the direction of travel.
  void UpdateSlides(int direction = 1);
  // Jumps to a slide (the corporate wizard's no-strategy answer).
  void showSlide(int slide);

  // Where generated pages are opened (the shared open routine), and where
  // Abort then OK sends the program.
  std::function<void(const QString& path)> openDocumentFile;
  std::function<void()> closeProgram;
  // The program folder the wizard reads its data from.
  QString programFolder;

  QPushButton* cmdBack = nullptr;
  QPushButton* cmdNext = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdFinish = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QStackedWidget* picSlide = nullptr;
  QLabel* picture = nullptr;

 protected:
  // The wizard's own preparation at load; false closes the wizard.
  virtual bool prepare() { return true; }
  // Called when `slide` comes up.
  virtual void onEnter(int /*slide*/) {}
  // True for a slide to pass over.
  virtual bool skip(int /*slide*/) const { return false; }
  // The generation; false keeps the window open.
  virtual bool createSite() = 0;
  // The steps runner the generation uses, wired to the progress bar and the
  // program's close.
  SiteWizardSteps makeSteps();

  // Builders for slides: a new slide with its title, a text, a row with a
  // caption and a line edit.
  QWidget* addSlide(const QString& title, QVBoxLayout** layout = nullptr);
  static QLabel* addText(QVBoxLayout* layout, const QString& text);
  static QLineEdit* addField(QVBoxLayout* layout, const QString& name, const QString& caption);
  // The fields of the site's name and its webmaster's name and e-mail
  // address, one under the other.
  static void addSiteFields(QVBoxLayout* layout, QLineEdit*& siteName, QLineEdit*& webmasterName,
                            QLineEdit*& webmasterEmail);
  // A slide's button: Enter stays with Next.
  static QPushButton* slideButton(const char* name, const QString& text);
  // Where the folder slides start.
  QString startFolder() const;
  // The last slide: "Ready to Create", its texts, Finish and the progress bar.
  void addReadySlide();
  // The picture on the left: a gradient of `colour` with `words` on it.
  void paintPicture(const QString& words, const QColor& colour);
  // Pixels for twips.
  static int twipsX(int twips);
  static int twipsY(int twips);

  TessarinApp& app_;

  void done(int result) override;

 private:
  void Form_Unload();
  void focusSlide();

  QList<QWidget*> slides_;
  int current_ = 0;
  const char* loadEvent_;
  const char* unloadEvent_;
  bool unloaded_ = false;
  bool generating_ = false;
};
