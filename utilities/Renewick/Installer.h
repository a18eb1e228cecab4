#pragma once
// Carries out an install plan.  Before anything is done, the programs it will
// run and the settings it will write are listed in one Yes/No box; No stops
// with nothing done.  Then every checked category asks the registry question
// when it should and works through its entries; a step that fails or is
// refused says so and the installation goes on with the next one.  Every
// failure is counted, so the closing message can tell the truth.

#include <QHash>
#include <QString>
#include <functional>
#include <unordered_map>
#include <vector>

#include "utilities/Renewick/InstallPlan.h"
#include "utilities/Renewick/RegistryList.h"

class Installer {
 public:
  explicit Installer(const InstallPlan& plan);

  // Runs after each category with the number of categories done.
  std::function<void(int done)> progress;

  enum class Result {
    Finished,  // every category was worked through (failures() says how well)
    Stopped,   // the user said No: "Installation did not complete." was shown
  };
  Result run();
  int failures() const { return failures_; }

  // The confirmation's text; empty when the plan runs nothing and changes no setting.
  QString confirmationText() const;

  // The closing message and its style for `failures` failed steps.
  static QString closingMessage(int failures);
  static int closingStyle(int failures);

 private:
  // What was found out about a run or import entry before anything was done.
  struct Prepared {
    QString message;  // shown at the entry's turn when it cannot go ahead
    std::vector<ListedSetting> settings;
  };

  void prepare();
  // Checks the entry's source; the message to show when it cannot be used.
  QString sourceProblem(const PlannedEntry& e) const;
  void install(const PlannedEntry& e);
  void copyOrExpand(const PlannedEntry& e);
  void importSettings(const PlannedEntry& e, const Prepared& prepared);

  void say(const QString& message);
  void failed(const PlannedEntry& e);
  QString refused(const PlannedEntry& e, const QString& reason) const;

  const InstallPlan& plan_;
  bool within(const QString& base, const QString& path) const;

  std::unordered_map<const PlannedEntry*, Prepared> prepared_;
  // Where the folders met so far really are; nothing the installer does moves them.
  mutable QHash<QString, QString> folders_;
  int failures_ = 0;
};
