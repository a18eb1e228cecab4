#pragma once
// The settings first-run set-up writes, step by step, as data.  Several
// differ on purpose from what a reader takes when a key is missing (the
// colours, the start-up wizard, upper-case tags): a set-up user gets these.

#include <QString>
#include <vector>

struct SetupValue {
  const char* section;
  const char* key;
  // "%F" stands for the program folder.
  const char* value;
};

// The steps, in the order of the set-up window's labels.
enum SetupStep : int {
  kStepDefaults = 0,    // "Default Registry Settings"
  kStepPaths = 1,       // "Paths and Programs"
  kStepTemplates = 2,   // "Templates" (then the file types are registered)
  kStepExtensions = 3,  // "Corvane eXtensions"
  kStepAccessories = 4, // "Accessory Applications"
  kSetupSteps = 5,
};

// The fixed values of a step (the accessory step has none: it looks).
const std::vector<SetupValue>& SetupValues(int step);
// A value with the program folder put in.
QString SetupValueText(const SetupValue& value, const QString& programFolder);

// The accessory programs the set-up looks for, in order, and their titles.
struct SetupAccessory {
  const char* file;
  const char* title;
};
const std::vector<SetupAccessory>& SetupAccessories();
