#pragma once
// Puts the element dialogs into the editor's hook table under the names the
// editor opens them by ("DlgInput" ... "DocDlg").

struct TagHooks;

void RegisterElementDialogs(TagHooks& hooks);
