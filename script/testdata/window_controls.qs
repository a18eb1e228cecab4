loaddlg controls.dlg
textbox.text.get 1 text
textarea.text.get 1 area
check.value.get 1 check
option.value.get 1 option
hscroll.value.get 1 h
vscroll.value.get 1 v
list.additem 1 first
list.additem 1 second
list.count.get 1 entries
list.item.get 1 1 picked
list.item.get 1 -1 none
combo.additem 1 red
combo.count.get 1 colours
combo.item.get 1 0 colour
trace.vars
textbox.text.get 7 nothing
trace.echo never
