/*
 * Connects the options dialog's controls with their stored settings through one table. Each row
 * names a control, a setting and an encoding; LoadOption uses the encoding to turn a stored string
 * into the control's state, and StoredOption turns that state back into a string. The two switches
 * have to stay in step, or a value would change by being loaded and stored. Values a control
 * cannot hold itself, such as colour numbers and kept strings, travel in dynamic properties on the
 * widget.
 */
#include "frame/OptionsBindings.h"

#include <QAbstractButton>
#include <QColor>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace {

using E = OptionEncoding;

// LoadOption writes this property and StoredOption reads it back, so a kept setting passes through
// the dialog unchanged.
constexpr char kKeptProperty[] = "keptValue";
constexpr char kColourProperty[] = "colourNumber";

// Searches the whole tree below the dialog by object name. The result is null when there is no
// such widget, and the callers check for that.
QWidget* control(QWidget& dialog, const char* name) {
  return dialog.findChild<QWidget*>(QLatin1String(name));
}

// Also null when the name belongs to a widget that is not a button, so a wrong name in the table
// leaves the option unloaded instead of causing a bad cast.
QAbstractButton* button(QWidget& dialog, const char* name) {
  return dialog.findChild<QAbstractButton*>(QLatin1String(name));
}

}  // namespace

// The table is built on the first call and the same one is returned after that. In a Choice row
// the numbers after the option names are the stored value of the first option and the index, from
// 0, of the option used for an unusable value. For StartWith these are 1 and 3, so "2" selects
// optStartWithWizard and "9" falls back to optStartWithNothing.
const std::vector<OptionBinding>& OptionBindings() {
  static const std::vector<OptionBinding> table = {
      // General
      {"txtAppsWebBrowser", "HelperApps", "WebBrowser", "", E::Text},
      {"txtAppsFTPProg", "HelperApps", "FTPProgram", "", E::Text},
      {"txtAppsWinsockProg", "HelperApps", "WinSockProg", "", E::Text},
      {"txtAppsMailProg", "HelperApps", "MailProg", "", E::Text},
      {"txtAppsNewsProg", "HelperApps", "NewsProg", "", E::Text},
      {"txtAppsGraphics", "HelperApps", "GraphicsProg", "", E::Text},
      {"txtAppsGraphicsEditor", "HelperApps", "GraphicsEditor", "", E::Text},
      {"txtAppsTexteditor", "HelperApps", "TextEditor", "", E::Text},
      {"chkBeginMode", "General", "BeginnerMode", "0", E::Flag},
      // Startup
      {"fraStartWith", "Startup", "StartWith", "4", E::Choice, kAsStored,
       {"optStartWithBlank", "optStartWithWizard", "optStartWithTemplate", "optStartWithNothing"}, 1, 3},
      // The value follows the caption: chkStateMax reads "Minimized".
      {"fraStartupState", "Program", "Startup", "1", E::Choice, kAsStored,
       {"chkStateNormal", "chkStateMax", "chkStateMin"}, 1, 0},
      {"chkStartupWizard", "Startup", "StartupWizard", "0", E::Flag},
      {"chkTipoDay", "General", "ShowTips", "1", E::Flag},
      // Editing
      {"chkHTMLInsertBR", "HTML", "InsertBR", "1", E::Flag},
      {"chkHTMLInsertHR", "HTML", "InsertHR", "1", E::Flag},
      {"chkHTMLLower2Upper", "HTML", "LowerToUpper", "0", E::Flag},
      {"lblFont", "General", "FontName", "Courier", E::Kept},
      {"lblSize", "General", "FontSize", "10", E::Kept},
      {"chkAutoFixBRBR_P", "HTML", "AutoFix_BR", "0", E::Flag},
      {"chkAutoFixHTML", "HTML", "AutoFix_HTML", "1", E::Flag},
      {"chkAutoFixBody", "HTML", "AutoFix_Body", "1", E::Kept},
      {"chkAutoFixAmpresand", "HTML", "AutoFix_Amp", "1", E::Flag},
      {"chkAutoSave", "HTML", "AutoSave", "1", E::Flag},
      {"txtAutoSave", "HTML", "AutoSaveIncrement", "5", E::Text},
      {"chkRefresh", "Program", "Refresh", "1", E::Flag},
      {"txtRefresh", "Program", "RefreshRate", "5", E::Text},
      {"chkQuicktips", "General", "QuickTips", "1", E::Flag},
      // Tools
      {"chkUseSpell", "Program", "SpellChecker", "true", E::TrueFalse},
      {"chkSpellTags", "Program", "HTMLAsWord", "true", E::TrueFalse},
      {"chkUseSyntax", "Program", "SyntaxChecker", "true", E::TrueFalse},
      {"chkExtVal", "Programs", "ExtVal", "0", E::Flag},
      {"txtExtVal", "Programs", "ExtValPath", "", E::Text},
      {"fraSyntaxAdapt", "Program", "HTMLVersion", "3", E::Choice, kAsStored,
       {"optSyntaxAdapt1", "optSyntaxAdapt2", "optSyntaxAdapt3", "optSyntaxAdapt4", "optSyntaxAdapt5",
        "optSyntaxAdapt6"},
       1, 3},
      {"chkJavaCGI", "Program", "JavaCGI", "true", E::TrueFalse},
      {"chkIPvw", "General", "ExternalPreview", "0", E::Flag},
      // C.S.H.
      {"chkUseCSH", "CSH", "UseCSH", "1", E::Flag},
      {"picCSHTagcolor", "CSH", "ColorTag", "255", E::Colour},
      {"picCSHColorMS", "CSH", "ColorMS", "16711680", E::Colour},
      {"picCSHColorentity", "CSH", "ColorEntity", "16776960", E::Colour},
      {"picCSHColorNN", "CSH", "ColorNN", "65280", E::Kept},
      {"chkSpeedHilite", "CSH", "SpeedHilite", "1", E::Flag},
      {"fraSHMethod", "CSH", "SHMethod", "0", E::Choice, kAsStored, {"optSh(0)", "optSh(1)"}, 0, 0, true},
      // Duovell
      {"txtLiveUserID", "Duovell", "UserID", "0", E::Text},
      {"txtLiveEmail", "Duovell", "Email", "", E::Text},
      {"txtLiveNode", "Duovell", "Node", "0", E::Kept},
      {"chkLiveLanUse", "Duovell\\LAN", "Enable", "1", E::Flag},
      {"txtServerPath", "Duovell\\LAN", "Server", "", E::Text},
      {"chkLiveLanRecon", "Duovell\\LAN", "Startup", "1", E::Flag},
      {"chkLiveNetUse", "Duovell\\Internet", "Enable", "1", E::Flag},
      {"txtRemoteHost", "Duovell\\Internet", "RemoteHost", "http://", E::Text, kBlankIsDefault},
      {"txtServicePort", "Duovell\\Internet", "ServicePort", "80", E::Text, kBlankIsDefault},
      {"txtINETUser", "Duovell\\Internet", "Username", "", E::Text},
      {"txtINETPassword", "Duovell\\Internet", "Password", "", E::Password},
      {"chkLiveNetStartup", "Duovell\\Internet", "Startup", "0", E::Flag},
      // Misc.
      {"txtDefURL", "Linking", "DefaultURL", "", E::Text, kZeroIsEmpty},
      {"fraLinkType", "Linking", "LinkType", "0", E::Choice, kAsStored,
       {"optLink(0)", "optLink(1)", "optLink(2)", "optLink(3)"}, 0, 0, true},
      {"chkAddImagePath", "Linking", "SpecialImage", "0", E::Flag},
      {"txtOtherImagePath", "Linking", "ImagePath", "", E::Text, kZeroIsEmpty},
  };
  return table;
}

// Joins section and key with a backslash, as in HTML\InsertBR. A section may contain one itself,
// which gives names such as Duovell\LAN\Enable.
QString OptionSettingName(const OptionBinding& binding) {
  return QLatin1String(binding.section) + QLatin1Char('\\') + QLatin1String(binding.key);
}

// A missing swatch, or one whose colour was never set, gives 0, which is also the number for
// black.
int SwatchColour(const QWidget* swatch) { return swatch ? swatch->property(kColourProperty).toInt() : 0; }

// The property is the value that gets stored; the style sheet only shows it. Both are set here
// together so that they cannot drift apart.
void SetSwatchColour(QWidget* swatch, int colour) {
  if (!swatch) return;
  swatch->setProperty(kColourProperty, colour);
  // Stored colours keep red in the low byte.
  const QColor shown(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  // For example 16711680 is 0xFF0000: its low byte is 0 and its high byte 255, so the swatch shows
  // blue, #0000ff. The number 255 shows red.
  swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(shown.name()));
}

// Puts a stored string into its control. A missing control is skipped. The row's default is used
// only for blank text under kBlankIsDefault and for an unusable colour, so the caller has to
// supply it for a setting that does not exist.
void LoadOption(QWidget& dialog, const OptionBinding& b, const QString& stored) {
  const QString fallback = QLatin1String(b.defaultValue);
  switch (b.encoding) {
    case E::Text:
    case E::Password: {
      QString text = stored;
      if ((b.textRule & kZeroIsEmpty) && text == QLatin1String("0")) text.clear();
      // This runs after the zero rule, so a row with both rules would turn "0" into its default.
      // Under this rule a port of only spaces shows as 80.
      if ((b.textRule & kBlankIsDefault) && text.trimmed().isEmpty()) text = fallback;
      if (auto* box = qobject_cast<QLineEdit*>(control(dialog, b.control))) box->setText(text);
      break;
    }
    case E::Flag:
      // Only the exact text "1" checks the box; "true" or an empty string unchecks it. The
      // TrueFalse case is just as strict about "true", including its lower case.
      if (QAbstractButton* box = button(dialog, b.control)) box->setChecked(stored == QLatin1String("1"));
      break;
    case E::TrueFalse:
      if (QAbstractButton* box = button(dialog, b.control)) box->setChecked(stored == QLatin1String("true"));
      break;
    case E::Choice: {
      const int count = static_cast<int>(b.options.size());
      int index = -1;
      // Rows marked byNumber accept any spelling of the number, so " 02 " selects the option for
      // 2. The other rows compare text exactly, and there "02" matches nothing and takes the
      // fallback.
      if (b.byNumber) {
        bool ok = false;
        const int n = stored.trimmed().toInt(&ok);
        if (ok) index = n - b.firstValue;
      } else {
        for (int i = 0; i < count; ++i)
          if (stored == QString::number(b.firstValue + i)) index = i;
      }
      // Covers unreadable and out-of-range values alike. The fallback is used as an index without
      // another check, so a Choice row needs at least one option and a fallback within its list.
      if (index < 0 || index >= count) index = b.fallback;
      if (QAbstractButton* option = button(dialog, b.options[static_cast<size_t>(index)])) option->setChecked(true);
      break;
    }
    case E::Colour: {
      bool ok = false;
      int colour = stored.trimmed().toInt(&ok);
      // A colour has three bytes, so text that is not a number, negative numbers and anything
      // above 16777215 give way to the row's default.
      if (!ok || colour < 0 || colour > 0xFFFFFF) colour = fallback.toInt();
      SetSwatchColour(control(dialog, b.control), colour);
      break;
    }
    case E::Kept:
      if (QWidget* hidden = control(dialog, b.control)) hidden->setProperty(kKeptProperty, stored);
      break;
  }
}

// The reverse of LoadOption. A missing control still gives a value: empty for text, "0" or "false"
// for a check box, and the row's default for a kept setting.
QString StoredOption(QWidget& dialog, const OptionBinding& b) {
  auto checked = [&](const char* name) {
    QAbstractButton* box = button(dialog, name);
    return box && box->isChecked();
  };
  switch (b.encoding) {
    case E::Text:
    case E::Password:
      if (auto* box = qobject_cast<QLineEdit*>(control(dialog, b.control))) return box->text();
      return {};
    case E::Flag:
      return checked(b.control) ? QStringLiteral("1") : QStringLiteral("0");
    case E::TrueFalse:
      return checked(b.control) ? QStringLiteral("true") : QStringLiteral("false");
    case E::Choice: {
      // The last option stands for every other case, as an unchecked group
      // cannot be left behind by the user.
      const int count = static_cast<int>(b.options.size());
      int index = count - 1;
      // The first checked option wins, and its index is moved up by the first value: the third
      // StartWith option has index 2 and is stored as "3".
      for (int i = 0; i < count; ++i)
        if (checked(b.options[static_cast<size_t>(i)])) {
          index = i;
          break;
        }
      return QString::number(b.firstValue + index);
    }
    case E::Colour:
      return QString::number(SwatchColour(control(dialog, b.control)));
    case E::Kept:
      // The default stands in only for a missing widget. If the widget exists but LoadOption never
      // ran for it, the result is an empty string, so loading has to come before storing.
      if (QWidget* hidden = control(dialog, b.control)) return hidden->property(kKeptProperty).toString();
      return QString::fromLatin1(b.defaultValue);
  }
  return {};
}
