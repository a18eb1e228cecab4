/*
 * Turns the start of an HTML page into a DocumentHead and builds the text of a new head from one.
 * A HeadReader takes the declaration from the first line, looks for the body tag and walks the
 * items in front of it, each step returning where the next begins. The builder writes the fields
 * in a fixed order and ends with the opening body tag. Reading and HeadReplaceLength() both rely
 * on findBody(), so what is carried over and what is replaced end at the same tag; if they
 * disagreed, text would be lost or doubled.
 */
#include "dialogs/DocumentHead.h"

#include "dialogs/TokenAttributes.h"

namespace {

const QString kBreak = QStringLiteral("\r\n");

// Both ends must be there: a "<BODY" that no ">" follows counts as not found, so nothing is
// carried and HeadReplaceLength() gives 0.
struct BodyTag {
  qsizetype start = -1;  // of "<BODY"
  qsizetype end = -1;    // of its ">"
  bool found() const { return start >= 0 && end >= 0; }
};

BodyTag findBody(QStringView text) {
  BodyTag body;
  body.start = text.indexOf(u"<BODY", 0, Qt::CaseInsensitive);
  if (body.start >= 0) body.end = text.indexOf(u'>', body.start);
  return body;
}

// A title's text: its lines trimmed and joined by blanks.
QString titleText(QStringView text) {
  // Splitting at LF leaves the CR at the end of each line, and trimming removes it with the
  // indent. "A title", CR LF, "  over two lines" becomes "A title over two lines"; blank lines add
  // no extra blank.
  QStringList words;
  for (QStringView line : text.split(u'\n')) {
    const QString part = line.trimmed().toString();
    if (!part.isEmpty()) words << part;
  }
  return words.join(QLatin1Char(' '));
}

// All positions are offsets into text_, which is only a view, so the caller's text must outlive
// the reader. read() has to set carry_ and limit_ before anything else runs, since the other
// methods stop at limit_ and keep items only under carry_.
class HeadReader {
 public:
  HeadReader(QStringView text, DocumentHead& head) : text_(text), head_(head) {}

  void read() {
    const qsizetype lineEnd = [&] {
      qsizetype i = 0;
      while (i < text_.size() && text_[i] != u'\r' && text_[i] != u'\n') ++i;
      return i;
    }();
    const QStringView first = text_.left(lineEnd);
    // The declaration box takes that line whole, so the walk starts after it.
    qsizetype start = 0;
    // The whole line becomes the declaration, with anything else that stands on it. Starting the
    // walk behind it keeps those items from being taken a second time.
    if (first.contains(u"!DOCTYPE", Qt::CaseInsensitive)) {
      head_.docType = first.toString();
      start = lineEnd;
    }

    const BodyTag body = findBody(text_);
    // Without a body tag the old text stays in place, and items carried into the new head would
    // then appear twice. The walk still runs to the end of the text to fill the fields.
    carry_ = body.found();
    limit_ = carry_ ? body.start : text_.size();
    // When the body tag stands on the first line, the end of that line lies beyond the limit; the
    // smaller of the two leaves the walk nothing to do.
    walk(std::min(start, limit_));
    if (carry_) readBody(text_.mid(body.start + 1, body.end - body.start - 1).toString());
  }

 private:
  // The loop ends because item() returns a position behind the "<" it was given and never one
  // beyond limit_.
  void walk(qsizetype pos) {
    while (pos < limit_) {
      const qsizetype open = text_.indexOf(u'<', pos);
      if (open < 0 || open >= limit_) {
        text(pos, limit_);
        return;
      }
      text(pos, open);
      pos = item(open);
    }
  }

  // Text between items goes to the custom list when it is not blank.
  void text(qsizetype from, qsizetype to) {
    const QString t = text_.mid(from, to - from).trimmed().toString();
    if (!t.isEmpty()) carry(head_.custom, t);
  }

  void carry(QStringList& list, const QString& item) {
    if (carry_) list << item;
  }

  // A comment or a STYLE or SCRIPT element; one left open runs to the body
  // tag, less the blank lines in front of it, which the head text writes.
  void carryWhole(qsizetype from, qsizetype to) {
    QStringView item = text_.mid(from, to - from);
    // BuildDocumentHead() writes a line break after each item and a blank line before the body
    // tag. If an open comment kept those, it would grow with every OK. An item that is properly
    // closed at the limit ends in ">" and loses nothing.
    if (to == limit_)
      while (!item.isEmpty() && item.back().isSpace()) item.chop(1);
    carry(head_.custom, item.toString());
  }

  // The end of the first `close` (any case) after `from` and the ">" after
  // it, or the limit.
  qsizetype through(qsizetype from, QStringView close) const {
    const qsizetype at = text_.indexOf(close, from, Qt::CaseInsensitive);
    if (at < 0 || at >= limit_) return limit_;
    const qsizetype gt = text_.indexOf(u'>', at);
    return gt < 0 || gt >= limit_ ? limit_ : gt + 1;
  }

  // Reads the item at `open` (a "<"); returns where the next one may start.
  qsizetype item(qsizetype open) {
    // Comments are tested before tags, because a ">" inside a comment would otherwise end it
    // early. The search for the close starts behind the four opening characters so that their own
    // dashes cannot serve as the end.
    if (text_.mid(open, 4) == u"<!--") {
      const qsizetype close = text_.indexOf(u"-->", open + 4);
      const qsizetype stop = close >= 0 && close + 3 <= limit_ ? close + 3 : limit_;
      carryWhole(open, stop);
      return stop;
    }
    const qsizetype gt = text_.indexOf(u'>', open);
    // A "<" with no ">" before the body tag is no tag, so the remainder is kept as plain text.
    if (gt < 0 || gt >= limit_) {
      text(open, limit_);
      return limit_;
    }
    const QString tagText = text_.mid(open + 1, gt - open - 1).toString();
    const QString whole = text_.mid(open, gt - open + 1).toString();
    QStringList words = tagText.split(QLatin1Char(' '));
    // split() gives at least one word even for an empty tag, so taking the first is allowed; the
    // empty name then matches nothing and the tag lands in the custom list.
    const QString name = words.takeFirst().toUpper();
    const bool bare = words.isEmpty();

    // A declaration found here was not on the first line. It is dropped, and the default in
    // docType is written in its place.
    if (name.startsWith(QLatin1String("!DOCTYPE"))) return gt + 1;
    // Only the bare tags are written anew. An HTML tag with a LANG attribute is not bare and goes
    // to the custom list, so the attribute is kept.
    if (bare && (name == QLatin1String("HTML") || name == QLatin1String("HEAD"))) return gt + 1;
    if (bare && name == QLatin1String("TITLE")) return title(gt + 1);
    if (name == QLatin1String("META")) {
      meta(words, whole);
      return gt + 1;
    }
    if (name == QLatin1String("STYLE") || name == QLatin1String("SCRIPT")) {
      // The closing tag is looked for without its ">", so blanks before the ">" do no harm. Tags
      // inside a script or style sheet are passed over as part of it.
      const qsizetype end = through(gt + 1, QStringLiteral("</") + name);
      carryWhole(open, end);
      return end;
    }
    carry(head_.custom, whole);
    return gt + 1;
  }

  // The title's text up to the next tag, and its closing tag when that is next.
  qsizetype title(qsizetype from) {
    qsizetype next = text_.indexOf(u'<', from);
    if (next < 0 || next > limit_) next = limit_;
    // A second title overwrites the first. The field is set even when nothing is carried.
    head_.title = titleText(text_.mid(from, next - from));
    if (next < limit_) {
      const qsizetype gt = text_.indexOf(u'>', next);
      if (gt >= 0 && gt < limit_ && text_.mid(next + 1, gt - next - 1).trimmed().compare(u"/TITLE", Qt::CaseInsensitive) == 0)
        return gt + 1;
    }
    // Some other tag ended the title; the walk reads it next as an item of its own.
    return next;
  }

  void meta(const QStringList& words, const QString& whole) {
    const QList<TokenAttribute> attributes = ReadAttributeWords(words, QString());
    bool httpEquiv = false, named = false;
    for (const TokenAttribute& a : attributes) {
      httpEquiv = httpEquiv || a.name == QLatin1String("HTTP-EQUIV");
      named = named || a.name == QLatin1String("NAME");
    }
    // Without HTTP-EQUIV the tag is kept as written: one with a NAME goes to the META list, one
    // with only a CHARSET to the custom list.
    if (!httpEquiv) {
      carry(named ? head_.meta : head_.custom, whole);
      return;
    }
    // The kind is the tag's HTTP-EQUIV wherever it stands among the words.
    QString kind;
    for (const TokenAttribute& a : attributes) {
      if (a.name != QLatin1String("HTTP-EQUIV")) continue;
      const QString upper = Unquote(a.value).toUpper();
      kind = upper == QLatin1String("AUTHOR")     ? QStringLiteral("author")
             : upper == QLatin1String("REPLY-TO") ? QStringLiteral("reply")
                                                  : upper;
      break;
    }
    // CONTENT is looked for only once the kind is known, as it may stand before HTTP-EQUIV in the
    // tag.
    for (const TokenAttribute& a : attributes) {
      if (a.name != QLatin1String("CONTENT")) continue;
      const QString value = Unquote(a.value);
      // Author and reply address go to their fields, and a generator is dropped because the list
      // already starts with one. Others are rebuilt: kind Refresh with content 5 gets REFRESH in
      // capitals and both values in double quotes.
      if (kind == QLatin1String("author"))
        head_.author = value;
      else if (kind == QLatin1String("reply"))
        head_.email = value;
      else if (kind != QLatin1String("GENERATOR"))
        head_.meta << QStringLiteral("<META HTTP-EQUIV=\"") + kind + QStringLiteral("\" CONTENT=\"") + value +
                          QStringLiteral("\">");
    }
  }

  void readBody(const QString& tagText) {
    QStringList words = tagText.split(QLatin1Char(' '));
    words.removeFirst();
    qsizetype stop = 0;
    const QList<TokenAttribute> attributes = ReadAttributeWords(words, QString(), &stop);
    // The order must be that of DocumentHead::Colour, since the index found here is the index into
    // colours. The table in BuildDocumentHead() follows the same order.
    static const char* const names[DocumentHead::kColours] = {"BGCOLOR", "TEXT", "LINK", "ALINK", "VLINK"};
    QStringList extra;
    for (const TokenAttribute& a : attributes) {
      const QString value = Unquote(a.value);
      bool known = false;
      for (int c = 0; c < DocumentHead::kColours; ++c) {
        if (a.name != QLatin1String(names[c])) continue;
        head_.colours[static_cast<size_t>(c)] = value.toUpper();
        known = true;
      }
      if (a.name == QLatin1String("BACKGROUND")) {
        head_.useBackground = true;
        head_.background = value;
        known = true;
      }
      if (!known) extra << a.text;
    }
    // Whatever stopped the reading stays as it was written, blanks and all,
    // so that it stops the reading there again.
    const QString rest = words.mid(stop).join(QLatin1Char(' '));
    if (!rest.isEmpty()) extra << rest;
    head_.bodyExtra = extra.join(QLatin1Char(' '));
  }

  QStringView text_;
  DocumentHead& head_;
  bool carry_ = false;
  qsizetype limit_ = 0;
};

}  // namespace

QStringList DocumentHead::docTypes() {
  return {QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">"),
          QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Draft//EN\">"),
          QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML//EN//3.2\">"),
          QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML 2.0//EN\">"),
          QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML Level 1//EN\">")};
}

// Every new DocumentHead starts its META list with this tag, and the reader drops the page's own
// generator, so writing a page repeatedly does not collect several.
QString DocumentHead::generatorTag() {
  return QStringLiteral("<META HTTP-EQUIV=\"Generator\" CONTENT=\"Marlowen Tessarin 97\">");
}

DocumentHead ReadDocumentHead(QStringView text) {
  // The head starts with its defaults, and a field the page does not have keeps them.
  DocumentHead head;
  HeadReader(text, head).read();
  return head;
}

// No closing HEAD tag is written here. A page that had one brings it along in the custom list, and
// writing another would give it two.
QString BuildDocumentHead(const DocumentHead& h) {
  QString out = h.docType + kBreak + QStringLiteral("<HTML>") + kBreak + kBreak;
  out += QStringLiteral("<HEAD>") + kBreak + QStringLiteral("<TITLE>") + h.title + QStringLiteral("</TITLE>") + kBreak;
  out += QStringLiteral("<META HTTP-EQUIV=\"Author\" CONTENT=\"") + h.author + QStringLiteral("\">") + kBreak;
  out += QStringLiteral("<META HTTP-EQUIV=\"Reply-To\" CONTENT=\"") + h.email + QStringLiteral("\">") + kBreak;
  for (const QString& m : h.meta) out += m + kBreak;
  for (const QString& c : h.custom) out += c + kBreak;
  out += kBreak + QStringLiteral("<BODY");
  if (h.useBackground) out += QStringLiteral(" BACKGROUND=\"") + h.background + QLatin1Char('"');
  static const char* const names[DocumentHead::kColours] = {" BGCOLOR=", " TEXT=", " LINK=", " ALINK=", " VLINK="};
  for (int c = 0; c < DocumentHead::kColours; ++c)
    if (!h.colours[static_cast<size_t>(c)].isEmpty()) out += QLatin1String(names[c]) + h.colours[static_cast<size_t>(c)];
  if (!h.bodyExtra.isEmpty()) out += QLatin1Char(' ') + h.bodyExtra;
  return out + QLatin1Char('>') + kBreak;
}

qsizetype HeadReplaceLength(QStringView text) {
  const BodyTag body = findBody(text);
  if (!body.found()) return 0;
  // For a body tag alone on the first line, "<BODY>" and CR LF, end is 6 and then 8. Only one
  // break is taken, the one BuildDocumentHead() writes again; further blank lines belong to the
  // page's content.
  qsizetype end = body.end + 1;
  if (text.mid(end, 2) == u"\r\n")
    end += 2;
  else if (end < text.size() && (text[end] == u'\r' || text[end] == u'\n'))
    end += 1;
  return end;
}
