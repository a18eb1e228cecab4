#pragma once
// The dialog the filter plug-ins share: a source file and a target file, each
// typed or picked with "...", an options area below them, and OK, Cancel and
// About.  OK checks that both boxes are filled and that the source exists,
// then runs the plug-in's conversion; on success the target's path becomes
// the dialog's result and the dialog closes, on failure it says so and stays
// with the user's values.  Cancel, Esc and any other ending leave the result
// empty.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The messages the plug-ins' dialogs share.
extern const QString kFilterMissingValues;
extern const QString kFilterErrors;
QString filterFileMissing(const QString& path);

class FileFilterDialog : public QDialog {
  Q_OBJECT
 public:
  struct Picker {
    bool save = false;
    QString title;
    QString filter;
    QString defaultExt;
  };
  struct Design {
    QString name;     // the window's system name
    QString caption;
    QString fromLabel;
    QString toLabel;
    Picker from;
    Picker to;
    int widthTwips = 4725;
    int heightTwips = 1245;
    QString aboutTitle;  // first line of the About box
    QString version;     // "major.minor.revision"
  };

  explicit FileFilterDialog(const Design& design, QWidget* parent = nullptr);

  // The dialog result: the target's path after a successful OK, else "".
  const QString& dialogResult() const { return result_; }

  QLabel* Label1 = nullptr;
  QLineEdit* txtFrom = nullptr;
  QPushButton* cmdFromDot = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* txtTo = nullptr;
  QPushButton* cmdToDot = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdAbout = nullptr;

  void cmdFromDot_Click();
  void cmdToDot_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdAbout_Click();

  // Esc and the window system's close end as Cancel does.
  void reject() override;

 protected:
  enum class Outcome {
    Done,     // the target was written
    Failed,   // nothing usable was written: the shared error message
    Refused,  // the plug-in already said why; the dialog stays
  };
  // Runs the conversion once the shared checks have passed.
  virtual Outcome convert(const QString& from, const QString& to) = 0;
  // Where a plug-in puts its options, below the file boxes.
  QVBoxLayout* optionsArea() const { return options_; }
  // Sizes the window to its design, or larger where the fonts need it.
  void fitToDesign();

  void showEvent(QShowEvent* event) override;

 private:
  void pick(const Picker& picker, QLineEdit* box);

  Design design_;
  QVBoxLayout* options_ = nullptr;
  QString result_;
};
