#pragma once
// Publish to Style Gallery: the style sheet on screen becomes a gallery entry
// in the program folder's "styles" folder (an entry file with the rules in a
// "css is" block, the thumbnail copied beside it) and a four-line record at
// the end of the gallery's index "styles.def".

#include <QString>

class DocumentWindow;
class TessarinApp;

// The entry file for a sheet's file name: its extension replaced by
// "style", or ".style" added when it has none ("site.css" -> "site.style").
QString StyleEntryName(const QString& sheetFileName);

// Asks, step by step, whether to go on, the style's name, its description
// and its thumbnail, then writes the entry; every cancel ends it, and a
// failure from the thumbnail on ends it without a message.
void PublishToStyleGallery(TessarinApp& app, DocumentWindow& window);
