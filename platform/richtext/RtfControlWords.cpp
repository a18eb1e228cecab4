/*
 * Maps the letters of a control word to an entry that says how the reader acts on it and, for a
 * symbol, which character it puts in the text. The entries are a constant list; a hash index over
 * it is built on the first look-up and only read after that. Building and searching have to use
 * the same hash and the same step to the next slot, or words that are in the list would not be
 * found. Matching is case-sensitive, and a word outside the list gives nullptr.
 */
#include "platform/richtext/RtfControlWords.h"

#include <array>
#include <cstring>
#include <iterator>

namespace richtext {

namespace {

// Destinations whose text is not part of the document, then the words that
// stand for one character, then the words with a meaning of their own.
constexpr KnownWord kKnownWords[] = {
    {"info", Word::Skipped}, {"stylesheet", Word::Skipped}, {"pict", Word::Skipped}, {"object", Word::Skipped},
    {"header", Word::Skipped}, {"headerl", Word::Skipped}, {"headerr", Word::Skipped}, {"headerf", Word::Skipped},
    {"footer", Word::Skipped}, {"footerl", Word::Skipped}, {"footerr", Word::Skipped}, {"footerf", Word::Skipped},
    {"footnote", Word::Skipped}, {"annotation", Word::Skipped}, {"fldinst", Word::Skipped},
    {"pntext", Word::Skipped}, {"listtext", Word::Skipped}, {"listtable", Word::Skipped},
    {"listoverridetable", Word::Skipped}, {"revtbl", Word::Skipped}, {"rsidtbl", Word::Skipped},
    {"filetbl", Word::Skipped}, {"generator", Word::Skipped}, {"xe", Word::Skipped}, {"tc", Word::Skipped},
    {"bkmkstart", Word::Skipped}, {"bkmkend", Word::Skipped}, {"themedata", Word::Skipped},
    {"colorschememapping", Word::Skipped}, {"latentstyles", Word::Skipped}, {"datastore", Word::Skipped},
    {"nonshppict", Word::Skipped}, {"shp", Word::Skipped}, {"shpinst", Word::Skipped}, {"shptxt", Word::Skipped},
    {"comment", Word::Skipped}, {"private", Word::Skipped}, {"userprops", Word::Skipped},
    {"docvar", Word::Skipped}, {"template", Word::Skipped}, {"pgdsctbl", Word::Skipped},
    {"mmathPr", Word::Skipped}, {"xmlnstbl", Word::Skipped}, {"wgrffmtfilter", Word::Skipped},
    {"ftnsep", Word::Skipped}, {"ftnsepc", Word::Skipped}, {"ftncn", Word::Skipped}, {"aftnsep", Word::Skipped},
    {"aftnsepc", Word::Skipped}, {"aftncn", Word::Skipped}, {"atnid", Word::Skipped},
    {"atnauthor", Word::Skipped}, {"atrfstart", Word::Skipped}, {"atrfend", Word::Skipped},
    {"atndate", Word::Skipped}, {"objdata", Word::Skipped}, {"result", Word::Skipped}, {"upr", Word::Skipped},
    {"title", Word::Skipped}, {"subject", Word::Skipped}, {"author", Word::Skipped},
    {"operator", Word::Skipped}, {"keywords", Word::Skipped}, {"doccomm", Word::Skipped},
    {"company", Word::Skipped}, {"falt", Word::Skipped}, {"panose", Word::Skipped}, {"fname", Word::Skipped},
    {"fontemb", Word::Skipped}, {"fontfile", Word::Skipped}, {"listpicture", Word::Skipped},
    {"protusertbl", Word::Skipped}, {"mhtmltag", Word::Skipped}, {"htmltag", Word::Skipped},
    {"urtf", Word::Skipped}, {"txe", Word::Skipped}, {"stylerestrictions", Word::Skipped}, {"ud", Word::Skipped},
    {"emdash", Word::Symbol, 0x2014}, {"endash", Word::Symbol, 0x2013}, {"lquote", Word::Symbol, 0x2018},
    {"rquote", Word::Symbol, 0x2019}, {"ldblquote", Word::Symbol, 0x201C}, {"rdblquote", Word::Symbol, 0x201D},
    {"bullet", Word::Symbol, 0x2022}, {"emspace", Word::Symbol, 0x2003}, {"enspace", Word::Symbol, 0x2002},
    {"qmspace", Word::Symbol, 0x2005}, {"tab", Word::Symbol, u'\t'}, {"cell", Word::Symbol, u'\t'},
    {"bin", Word::Bin}, {"u", Word::U}, {"uc", Word::Uc}, {"rtf", Word::Rtf}, {"fonttbl", Word::FontTable},
    {"colortbl", Word::ColorTable}, {"pn", Word::Pn}, {"f", Word::F}, {"red", Word::Red},
    {"green", Word::Green}, {"blue", Word::Blue}, {"deff", Word::Deff}, {"par", Word::Par},
    {"line", Word::Par}, {"row", Word::Par}, {"page", Word::Par}, {"sect", Word::Par}, {"pard", Word::Pard},
    {"ql", Word::Left}, {"qj", Word::Left}, {"qc", Word::Center}, {"qr", Word::Right}, {"ls", Word::Bullet},
    {"pnlvlblt", Word::Bullet}, {"plain", Word::Plain}, {"b", Word::Bold}, {"i", Word::Italic},
    {"ul", Word::Underline}, {"uld", Word::Underline}, {"uldb", Word::Underline}, {"ulw", Word::Underline},
    {"uldash", Word::Underline}, {"ulth", Word::Underline}, {"ulwave", Word::Underline},
    {"ulnone", Word::UnderlineNone}, {"strike", Word::Strike}, {"striked", Word::Strike},
    {"fs", Word::FontSize}, {"cf", Word::Color},
};

// The known words in an open hash table: a control word is looked up with
// one hash and (nearly always) one comparison, not a chain of comparisons.
class WordTable {
 public:
  // Each slot holds an index into kKnownWords, or -1 while free. A word whose slot is taken goes
  // into the next free one, so if a name were listed twice, the earlier entry would be the one
  // found.
  WordTable() {
    slots_.fill(-1);
    // The list must stay shorter than kSlots: with no free slot left, the probing here and the
    // search for an unknown word in find() would not end.
    for (int i = 0; i < static_cast<int>(std::size(kKnownWords)); ++i) {
      lengths_[static_cast<size_t>(i)] = std::strlen(kKnownWords[i].name);
      size_t at = hash(kKnownWords[i].name, lengths_[static_cast<size_t>(i)]);
      while (slots_[at] >= 0) at = (at + 1) & (kSlots - 1);
      slots_[at] = static_cast<short>(i);
    }
  }
  // The word is given by pointer and length because it lies inside the RTF input with no
  // terminating zero. The result points into the constant list, so it stays valid and the caller
  // doesn't own it.
  const KnownWord* find(const char* word, size_t length) const {
    for (size_t at = hash(word, length);; at = (at + 1) & (kSlots - 1)) {
      const short i = slots_[at];
      // A free slot ends the search, as the constructor would have put the word here at the
      // latest. This holds because entries are never removed.
      if (i < 0) return nullptr;
      // The length is tested first, so "par" cannot match the start of "pard", and same() never
      // reads beyond either word.
      if (lengths_[static_cast<size_t>(i)] == length && same(kKnownWords[i].name, word, length))
        return &kKnownWords[i];
    }
  }

 private:
  // A power of two, so that masking with kSlots - 1 wraps around: after slot 511 comes 512 & 511 =
  // 0.
  static constexpr size_t kSlots = 512;
  // Control words are a few letters: compared in place, not through a call.
  static bool same(const char* a, const char* b, size_t n) {
    for (size_t i = 0; i < n; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  static size_t hash(const char* word, size_t length) {
    size_t h = 2166136261u;
    // FNV-1a steps: mix in a byte, then multiply, with unsigned overflow simply wrapping. The cast
    // keeps a byte from 0x80 up from being sign-extended where char is signed.
    for (size_t i = 0; i < length; ++i) h = (h ^ static_cast<unsigned char>(word[i])) * 16777619u;
    // Only the low nine bits choose the slot, so higher bits are folded into them first.
    return (h ^ (h >> 15)) & (kSlots - 1);
  }
  std::array<short, kSlots> slots_;
  // Measured once in the constructor, in the order of kKnownWords, so a look-up needs no strlen.
  std::array<size_t, std::size(kKnownWords)> lengths_;
};

}  // namespace

const KnownWord* findControlWord(const char* word, size_t length) {
  // Built on the first call, and only once even if several threads arrive together, as the
  // reader's pieces may. After that the table is constant, so look-ups need no lock.
  static const WordTable table;
  return table.find(word, length);
}

}  // namespace richtext
