#pragma once
// Edit Item: opens the selected item's file.  Pictures (GIF, JPG, BMP) go to
// the graphics editor named in the main program's settings; archives and
// programs cannot be edited; everything else goes to the main program
// through its automation class, which is started when it does not run.  A
// step that fails ends the command silently.

class frmMain;

void EditItem(frmMain& window);
