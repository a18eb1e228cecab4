/*
 * Holds the first-run settings as tables compiled into the program: one list of rows per set-up
 * step, and one list of accessory programs. A row is a section, a key and a raw text, and
 * SetupValueText turns that text into the final one by putting in the program folder. Nothing here
 * writes a setting. Some keys stand in more than one step, so writing the steps in order leaves
 * the later value in force.
 */
#include "frame/SetupValues.h"

// step is used as the array index as it stands, so it must be from 0 to 4, below kSetupSteps.
const std::vector<SetupValue>& SetupValues(int step) {
  // Built on the first call and kept until the program ends, so returned references stay valid.
  // The lists stand in the order of SetupStep, and moving one would give its rows to another step.
  // TextEditor shows why the order of writing counts: it is empty in step 0 and "xdg-open" in step
  // 1.
  static const std::vector<SetupValue> steps[kSetupSteps] = {
      {
          {"Program", "SpellChecker", "true"},
          {"Program", "HTMLAsWord", "true"},
          {"Program", "SyntaxChecker", "true"},
          {"Program", "HTMLVersion", "3"},
          {"Startup", "StartWith", "4"},
          {"Startup", "StartupWizard", "1"},
          {"Wizards", "DoWithTemp", "0"},
          {"CSH", "UseCSH", "1"},
          {"CSH", "ColorTag", "16711680"},
          {"CSH", "ColorMS", "255"},
          {"CSH", "ColorNN", "16776960"},
          {"CSH", "ColorEntity", "65280"},
          {"Program", "ShowToolbar", "1"},
          {"General", "ShowTips", "1"},
          {"HelperApps", "WebBrowser", ""},
          {"HelperApps", "FTPProgram", ""},
          {"HelperApps", "WinSockProg", ""},
          {"HelperApps", "MailProg", ""},
          {"HelperApps", "NewsProg", ""},
          {"HelperApps", "GraphicsProg", ""},
          {"HelperApps", "GraphicsEditor", ""},
          {"HelperApps", "TextEditor", ""},
          {"HTML", "InsertBR", "1"},
          {"HTML", "InsertHR", "1"},
          {"HTML", "LowerToUpper", "1"},
          {"HTML", "AutoFix_BR", "1"},
          {"HTML", "AutoFix_HTML", "1"},
          {"HTML", "AutoFix_Body", "1"},
          {"HTML", "AutoFix_Amp", "1"},
          {"HTML", "AutoSave", "1"},
          {"HTML", "AutoSaveIncrement", "5"},
          {"CSH", "SpeedHilite", "1"},
          {"Duovell", "UserID", ""},
          {"Duovell", "Email", ""},
          {"Duovell", "Node", ""},
          {"Duovell\\LAN", "Enable", "1"},
          {"Duovell\\LAN", "Server", ""},
          {"Duovell\\LAN", "Startup", "0"},
      },
      {
          {"HelperApps", "WebBrowser", ""},
          {"HelperApps", "FTPProgram", ""},
          {"HelperApps", "WinSockProg", ""},
          {"HelperApps", "MailProg", ""},
          {"HelperApps", "NewsProg", ""},
          {"HelperApps", "GraphicsProg", ""},
          {"HelperApps", "GraphicsEditor", ""},
          // The desktop's own text editor stands in for the classic one.
          {"HelperApps", "TextEditor", "xdg-open"},
          {"Wizards", "WizardDirectory", "%F/Wizards/"},
          {"General", "StartTips", "1"},
          {"General", "TipNum", "1"},
          {"Tools", "NumTools", "0"},
          {"Startup", "StartWith", "4"},
      },
      {
          {"General", "TemplateDir", "%F"},
      },
      {
          {"General", "TessarinXTDir", "%F/System"},
          {"MRU", "1", ""},
          {"MRU", "2", ""},
          {"MRU", "3", ""},
          {"MRU", "4", ""},
      },
      {},
  };
  return steps[step];
}

// Works on a fresh string, so the table keeps its "%F". With the folder /opt/t, "%F/System"
// becomes "/opt/t/System"; a text without "%F" comes back unchanged. The folder should come
// without a closing slash, or the result has two.
QString SetupValueText(const SetupValue& value, const QString& programFolder) {
  return QString::fromLatin1(value.value).replace(QLatin1String("%F"), programFolder);
}

// The rows give bare file names, so the caller has to add the folder to look in.
const std::vector<SetupAccessory>& SetupAccessories() {
  static const std::vector<SetupAccessory> accessories = {
      {"Pellaton32.exe", "Template Builder"},
      {"Orthavel32.exe", "Spelling Dictionary Editor"},
      {"Sweepkin.exe", "Purge Speed Highlight Files"},
      {"Cardelle.exe", "Menu Editor"},
      {"DVProfChooser.exe", "Duovell Profile Chooser"},
      {"Snipwell.exe", "Clipart Gallery Manager"},
      {"Swapmere.exe", "Multi-File Search and Replace"},
  };
  return accessories;
}
