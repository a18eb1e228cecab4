// The style gallery's OK as text to text: golden pairs of a document before
// and after, with the questions answered, and the index records it lists.
#include <gtest/gtest.h>

#include "dialogs/GalleryIndex.h"
#include "dialogs/StyleApply.h"

// googletest finds this by argument-dependent lookup, which needs it in QString's own namespace,
// the global one; failed comparisons then print readable text.
void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

using StyleApply::Question;

// The wrapper's opening: three finished comments and a fourth left open, which the " -->" after
// the old block closes.
const QString C = QStringLiteral(
    "<!-- Commented out by Tessarin 97 Style Gallery -->\r\n<!-- To revert to the original, remove the comments --> "
    "\r\n<!-- around the text below. --> \r\n<!-- \r\n");
// The reader drops the "{" and the empty line, so this yields the one rule line that NEW holds.
const QString kBlue = QStringLiteral("css is\r\n{\r\nP {color: blue}\r\n\r\n}\r\n");
// The rules bring their own line ends; the break added after them gives the empty line that Apply
// writes before "-->".
QString block(const char* rules) {
  return QStringLiteral("\r\n<STYLE>\r\n<!-- \r\n") + QLatin1String(rules) + QStringLiteral("\r\n-->\r\n</STYLE>\r\n");
}
const QString NEW = block("P {color: blue}\r\n");

// The page as a browser shows it: comments gone.  What is left must hold
// exactly one style element and no stray comment ends.
QString withoutComments(QString text) {
  // Each pass cuts the first comment and looks again from the start: "a<!-- b -->c" has open 1 and
  // close 8, so 10 characters go and "ac" stays. A comment without an end takes the rest of the
  // text with it.
  for (qsizetype open; (open = text.indexOf(QLatin1String("<!--"))) >= 0;) {
    const qsizetype close = text.indexOf(QLatin1String("-->"), open + 4);
    text.remove(open, close < 0 ? text.size() - open : close + 3 - open);
  }
  return text;
}

// Plays the user. The function from ask() holds a pointer to this object, so the object must
// outlive it. A question beyond the prepared answers is still noted in asked and gets a No, so an
// unexpected one fails the row.
struct Answers {
  QList<bool> yes;  // in order
  QList<Question> asked;
  std::function<bool(Question)> ask() {
    return [this](Question q) {
      asked << q;
      return yes.isEmpty() ? false : yes.takeFirst();
    };
  }
};

// The style column holds the style file's contents, not a path. In the "css foo" rows the bad line
// asks first: Yes passes over it and the valid block below still goes in, No leaves this page as
// it was. The LF row shows that rules come out with CR LF whatever the file uses.
TEST(StyleApply, GoldenPairs) {
  const struct {
    const char* name;
    QString document;
    QString style;
    QList<bool> answers;
    QString after;
    QList<Question> asked;
    bool stopped;
  } rows[] = {
      {"no style block", "<HEAD><TITLE>t</TITLE></HEAD>", kBlue, {}, "<HEAD><TITLE>t</TITLE>" + NEW + "</HEAD>", {},
       false},
      {"the usual block", "<HEAD>\r\n<STYLE>\r\nH1 {}\r\n</STYLE>\r\n</HEAD>", kBlue, {},
       "<HEAD>\r\n" + C + "<STYLE>\r\nH1 {}\r\n</STYLE>\r\n -->\r\n" + NEW + "</HEAD>", {}, false},
      {"end tags together", "<HEAD><STYLE>H1 {}</STYLE></HEAD>", kBlue, {},
       "<HEAD>" + C + "<STYLE>H1 {}</STYLE> -->\r\n" + NEW + "</HEAD>", {}, false},
      {"a block at offset 0", "<style type=\"text/css\">x</Style>\r\n<HEAD></HEAD>", kBlue, {},
       C + "<style type=\"text/css\">x</Style>\r\n -->\r\n<HEAD>" + NEW + "</HEAD>", {}, false},
      {"inner comments", "<HEAD><STYLE><!-- P {color: red} --></STYLE></HEAD>", kBlue, {},
       "<HEAD>" + C + "<STYLE><!-- P {color: red} -- ></STYLE> -->\r\n" + NEW + "</HEAD>", {}, false},
      {"no end tag: nothing commented", "<HEAD><STYLE>x</HEAD>", kBlue, {}, "<HEAD><STYLE>x" + NEW + "</HEAD>", {},
       false},
      {"lower-case head, Yes", "<head><style>x</style>\r\n</head>", kBlue, {true},
       NEW + "<head>" + C + "<style>x</style>\r\n -->\r\n</head>", {Question::MissingHead}, false},
      {"lower-case head, No", "<head><style>x</style>\r\n</head>", kBlue, {false},
       "<head>" + C + "<style>x</style>\r\n -->\r\n</head>", {Question::MissingHead}, true},
      {"CSS IS", "<HEAD></HEAD>", "CSS IS\r\n{\r\nB {}\r\n}\r\n", {}, "<HEAD>" + block("B {}\r\n") + "</HEAD>", {},
       false},
      {"css foo, Yes", "<HEAD></HEAD>", "css foo\r\ncss is\r\nB {}\r\n}\r\n", {true},
       "<HEAD>" + block("B {}\r\n") + "</HEAD>", {Question::ExpectedIs}, false},
      {"css foo, No", "<HEAD></HEAD>", "css foo\r\ncss is\r\nB {}\r\n}\r\n", {false}, "<HEAD></HEAD>",
       {Question::ExpectedIs}, true},
      {"css alone asks too", "<HEAD></HEAD>", "css\r\n", {true}, "<HEAD></HEAD>", {Question::ExpectedIs}, false},
      {"no css block", "<HEAD><STYLE>x</STYLE></HEAD>", "P {}\r\n css is\r\nstyles\r\n", {},
       "<HEAD>" + C + "<STYLE>x</STYLE> -->\r\n</HEAD>", {}, false},
      {"two blocks in order, LF lines", "<HEAD></HEAD>", "css is\n{\nA {}\n}\nignored\ncss IS\nB {}\n}\n", {},
       "<HEAD>" + block("A {}\r\n") + block("B {}\r\n") + "</HEAD>", {}, false},
      {"a block without its end", "<HEAD></HEAD>", "css is\r\n{\r\nA {}", {}, "<HEAD>" + block("A {}\r\n") + "</HEAD>",
       {}, false},
  };
  for (const auto& r : rows) {
    // Made anew for each row, as asking uses the answers up.
    Answers answers{r.answers, {}};
    const StyleApply::Result result = StyleApply::Apply(r.document, r.style, answers.ask());
    EXPECT_EQ(result.text, r.after) << r.name;
    EXPECT_EQ(answers.asked, r.asked) << r.name;
    EXPECT_EQ(result.stopped, r.stopped) << r.name;
    // The insertions, made in order, give the same text.
    QString replayed = r.document;
    for (const StyleApply::Insertion& i : result.insertions) replayed.insert(i.position, i.text);
    EXPECT_EQ(replayed, result.text) << r.name;
  }
}

TEST(StyleApply, ASecondApplicationWorksLikeTheFirst) {
  const QString page = QStringLiteral("<HTML><HEAD><STYLE><!-- P {color: red} --></STYLE></HEAD><BODY>x</BODY></HTML>");
  const auto never = [](Question) { return false; };
  const QString once = StyleApply::Apply(page, kBlue, never).text;
  // The second run has to pass over the block commented out before and wrap the one the first run
  // put in, whose own "-->" becomes "-- >" so that it does not end the wrapper early.
  const QString twice = StyleApply::Apply(once, kBlue, never).text;
  EXPECT_EQ(twice, "<HTML><HEAD>" + C + "<STYLE><!-- P {color: red} -- ></STYLE> -->\r\n\r\n" + C +
                       "<STYLE>\r\n<!-- \r\nP {color: blue}\r\n\r\n-- >\r\n</STYLE>\r\n -->\r\n" + NEW +
                       "</HEAD><BODY>x</BODY></HTML>");
  // A second pair of style tags or a loose "-->" left after the comments are cut would mean that a
  // wrapper ended too soon.
  for (const QString& applied : {once, twice}) {
    const QString shown = withoutComments(applied);
    EXPECT_EQ(shown.count(QLatin1String("<STYLE>")), 1) << applied.toStdString();
    EXPECT_EQ(shown.count(QLatin1String("</STYLE>")), 1) << applied.toStdString();
    EXPECT_FALSE(shown.contains(QLatin1String("-->"))) << applied.toStdString();
    EXPECT_TRUE(shown.contains(QLatin1String("</HEAD><BODY>x</BODY>"))) << applied.toStdString();
  }
}

TEST(GalleryIndex, ReadsWholeRecordsAndTellsACutOne) {
  const struct {
    const char* text;
    int lines;
    int records;
    // False when lines are left over after the last whole record: five lines at 4 a record give
    // one record and a remainder. An empty text has no remainder and counts as complete.
    bool complete;
  } rows[] = {
      {"a\r\nb\r\nc\r\nd\r\n", 4, 1, true},      {"a\nb\nc\nd\ne\nf\ng\nh", 4, 2, true},
      {"a\r\nb\r\nc\r\nd\r\ne\r\n", 4, 1, false}, {"a\r\nb\r\nc\r\n\r\n", 3, 1, false},
      {"", 3, 0, true},                           {"a\r\nb\r\n", 3, 0, false},
  };
  for (const auto& r : rows) {
    const GalleryIndex index = ReadGalleryIndex(QString::fromUtf8(r.text), r.lines);
    EXPECT_EQ(index.records.size(), r.records) << r.text;
    EXPECT_EQ(index.complete, r.complete) << r.text;
    for (const QStringList& record : index.records) EXPECT_EQ(record.size(), r.lines);
  }
  // Names that could lead out of the gallery's folder, by either kind of slash, by dots or by a
  // drive prefix, are refused, and so is an empty one.
  for (const char* bad : {"", ".", "..", "a/b", "..\\x", "/etc/passwd", "C:x"})
    EXPECT_FALSE(IsGalleryFileName(QString::fromUtf8(bad))) << bad;
  EXPECT_TRUE(IsGalleryFileName(QStringLiteral("Last updated.object")));
}

}  // namespace
