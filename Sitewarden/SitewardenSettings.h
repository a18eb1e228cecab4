#pragma once
// Sitewarden's own settings (application "TNSitewarden", section General):
// read when the main window is created, written when it closes.  Numbers
// that do not read take their defaults; a truth value is false for "0" and
// "False" and true for "True" and any other number.

#include <QString>

struct SitewardenSettings {
  int barLeft = 0;  // twips; never written
  int split = 45;   // the tree's share of the width, percent ("not": the designed 45)
  int view = 3;
  bool headersHidden = false;  // ShowColumns
  int rootLines = 0;
  bool showToolbar = true;
  bool showStatus = true;

  static SitewardenSettings read();
  void write() const;
};
