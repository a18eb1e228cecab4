#pragma once
// The head of a document as the document dialog edits it, read from the
// document's text from its start through its first body tag, and the head
// text built from it.
//
// Reading walks that range item by item, comments and STYLE and SCRIPT
// elements whole.  What the head text regenerates is read into the fields
// and dropped: the DOCTYPE, the bare HTML and HEAD tags, the title, the
// HTTP-EQUIV metas and the body tag.  Everything else is carried over as it
// stands: a META with a NAME into the META list, any other tag or text
// (</HEAD> included) into the custom list, and the body tag's attributes
// the dialog does not know after its colours.  A document without a body tag
// has its fields read and nothing carried, since nothing of it is replaced.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

struct DocumentHead {
  enum Colour { Background, Text, Link, ActiveLink, VisitedLink, kColours };

  static QStringList docTypes();  // the five declarations, the default first
  static QString generatorTag();

  QString docType = docTypes().front();
  QString title;
  QString author;
  QString email;
  QStringList meta = {generatorTag()};
  QStringList custom;
  bool useBackground = false;
  QString background;
  std::array<QString, kColours> colours;
  QString bodyExtra;  // the body tag's other attributes, as written
};

// The fields and the carried items of a document's text.
DocumentHead ReadDocumentHead(QStringView text);

// The head text: DOCTYPE, HTML, HEAD, title, the two metas, the META and
// custom lists, and the body tag, each line ended by CR LF.
QString BuildDocumentHead(const DocumentHead& head);

// How much of the text the head text replaces: through the first body tag
// (the first "<BODY", any case, and the first ">" after it) and the line
// break right after it, so that writing the head again changes nothing; 0
// when there is no body tag.
qsizetype HeadReplaceLength(QStringView text);
