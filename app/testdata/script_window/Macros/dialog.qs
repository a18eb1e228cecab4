// Keeps what is typed into the box each time the button is clicked.
loaddlg Macros\dialog.dlg
on BTN_CLICK 1
{
textbox.text.get 1 typed
open typed.txt append
access typed append
close typed.txt
}
