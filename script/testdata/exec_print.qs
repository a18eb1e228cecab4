#exec "gedit "my file.txt""
#exec notes.txt
printer.print Hello printer
printer.newpage
printer.print second page
printer.finish
printer.cancel
printer.print x
printer.cancel
