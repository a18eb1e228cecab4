/*
 * Stores eleven function pointers in hooks.windows, each the static showFor of a dialog class
 * under a key equal to the class name; registering opens no dialog.
 */
#include "dialogs/RegisterElementDialogs.h"

#include "dialogs/ButtonDlg.h"
#include "dialogs/DocDlg.h"
#include "dialogs/DlgForm.h"
#include "dialogs/DlgInput.h"
#include "dialogs/DlgSelect.h"
#include "dialogs/DlgTextArea.h"
#include "dialogs/FrameDlg.h"
#include "dialogs/FrameSet.h"
#include "dialogs/ImageDlg.h"
#include "dialogs/TableDlg.h"
#include "dialogs/VHyperlink.h"
#include "editor/TagHooks.h"

void RegisterElementDialogs(TagHooks& hooks) {
  // The keys are plain strings, so renaming a class leaves its key as it was, and the compiler
  // reports no mismatch with the name used for the lookup.
  hooks.windows.insert(QStringLiteral("DlgInput"), &DlgInput::showFor);
  hooks.windows.insert(QStringLiteral("DlgSelect"), &DlgSelect::showFor);
  hooks.windows.insert(QStringLiteral("DlgTextArea"), &DlgTextArea::showFor);
  hooks.windows.insert(QStringLiteral("DlgForm"), &DlgForm::showFor);
  hooks.windows.insert(QStringLiteral("ButtonDlg"), &ButtonDlg::showFor);
  hooks.windows.insert(QStringLiteral("TableDlg"), &TableDlg::showFor);
  hooks.windows.insert(QStringLiteral("FrameDlg"), &FrameDlg::showFor);
  hooks.windows.insert(QStringLiteral("FrameSet"), &FrameSet::showFor);
  hooks.windows.insert(QStringLiteral("ImageDlg"), &ImageDlg::showFor);
  hooks.windows.insert(QStringLiteral("VHyperlink"), &VHyperlink::showFor);
  hooks.windows.insert(QStringLiteral("DocDlg"), &DocDlg::showFor);
}
