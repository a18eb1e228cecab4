#pragma once
// The document wizard's pure core: the five parts it builds and where the
// wizard stands between its panels.  Every text uses CR LF; the inputs go in
// as typed.

#include <QList>
#include <QString>

namespace DocumentParts {

enum class Effect { None, Blink, Marquee };

struct TitleFields {
  QString title = QStringLiteral("My Home Page");
  QString heading = QStringLiteral("My Heading");
  bool bigFont = true;
  bool centered = true;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Effect effect = Effect::None;
};

struct LinkRow {
  QString description;
  QString url;
};

struct FooterFields {
  bool copyright = true;
  QString copyrightText;
  bool email = true;
  QString emailAddress;
  bool other = false;
  QString otherText;
  bool line = true;
  bool centered = true;
};

// The page start with its title, then the heading inside its opened tags.
QString TitleAndHeading(const TitleFields& fields);
// A section heading by its importance rating, 1 (unit) to 5 (paragraph).
QString SectionHeading(const QString& title, int rating);
QString BodyText(const QString& text);
// The links list; it ends at the first row without a URL.
QString LinksArea(const QList<LinkRow>& rows);
QString Footer(const FooterFields& fields);

// The wizard's place: part 0 is the choice panel, 1 to 5 the parts in the
// order of the choice (title, section, body, links, footer), and the step is
// the panel within the part.
enum class Panel { Choice, Title1, Title2, Section, Body, Links, Footer };

struct Place {
  int part = 0;
  int step = 0;

  // What Next asks of the window.
  enum class Next { ShowPanel, WritePart };

  // Next with `chosen` (1 to 5) the choice panel's option.  When the part
  // has no further panel, the wizard stands on the choice panel again and
  // the caller writes the part it was on (`written`).
  Next next(int chosen, int* written);
  void back();

  Panel panel() const;
  bool backEnabled() const { return part != 0; }
};

}  // namespace DocumentParts
