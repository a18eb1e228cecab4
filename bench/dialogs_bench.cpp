// The element dialogs' readers at size: the clip-art tree of a 2,000-picture
// gallery and the list of a 1,000-item project, each read once into an index
// and, as it was read before, key by key through the profile-string reader;
// and the document dialog's load and OK on the 10 MB page beside the
// tokenizer alone.
#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>

#include "dialogs/ClipartGallery.h"
#include "dialogs/DocDlg.h"
#include "dialogs/ProjectLinks.h"
#include "editor/TagTestWindow.h"
#include "editor/TokenizeTags.h"
#include "platform/Paths.h"
#include "platform/ProfileFile.h"
#include "platform/ProfileString.h"
#include "platform/TextFile.h"
#include "tests/app/FakeTessarinApp.h"
#include "tests/support/FreshFolders.h"
#include "tests/support/GeneratedPage.h"

namespace {

constexpr int kFolders = 20;
constexpr int kPerFolder = 100;  // 2,000 pictures; the project has half the folders, 1,000 items

// Builds both inputs in one scratch folder: a gallery with its Gallery.lst, and a project file.
// The counts written as NumFolders and NumItems must match the sections and keys that follow,
// because the per-key benchmarks loop by them.
struct Files {
  FreshFolders folders;
  QString images;
  QString gallery;
  QString project;
  Files() {
    images = folders.work() + QStringLiteral("/Images");
    QDir().mkpath(images);
    gallery = images + QStringLiteral("/Big.gal");
    platform::writeTextFile(images + QStringLiteral("/Gallery.lst"), QStringLiteral("Big.gal\r\n"));
    QString gal = QStringLiteral("[Clipart Gallery]\r\nName=Big\r\nNumFolders=%1\r\n").arg(kFolders);
    for (int i = 1; i <= kFolders; ++i) {
      gal += QStringLiteral("[Folder%1]\r\nName=Folder %1\r\nFolder=\\f%1\r\nNumItems=%2\r\n").arg(i).arg(kPerFolder);
      // arg replaces every %1 at once, so j = 7 gives ItemName7=Picture 7 and ItemSrc7=p7.gif.
      for (int j = 1; j <= kPerFolder; ++j)
        gal += QStringLiteral("ItemName%1=Picture %1\r\nItemSrc%1=p%1.gif\r\n").arg(j);
    }
    platform::writeTextFile(gallery, gal);

    project = folders.work() + QStringLiteral("/site.tnp");
    QString tnp = QStringLiteral("[Project]\r\nName=Site\r\nBaseURL=http://www.site.example\r\nNumFolders=%1\r\n")
                      .arg(kFolders / 2);
    for (int i = 1; i <= kFolders / 2; ++i) {
      tnp += QStringLiteral("[Folder%1]\r\nName=Folder %1\r\nFolder=/f%1\r\nNumItems=%2\r\n").arg(i).arg(kPerFolder);
      // The first arg fills all the %1 places and the second the %2, so the order j, then i
      // matters: item 3 of folder 2 becomes File3=C:\Site\f2\page3.htm.
      for (int j = 1; j <= kPerFolder; ++j)
        tnp += QStringLiteral("Name%1=Page %1\r\nFile%1=C:\\Site\\f%2\\page%1.htm\r\nType%1=text/html\r\n"
                              "Created%1=1/1/1998\r\nModified%1=1/1/1998\r\nVersion%1=1.0\r\nComments%1=\r\n")
                   .arg(j)
                   .arg(i);
    }
    platform::writeTextFile(project, tnp);
  }
};
// The files are written on the first call, which comes from a benchmark body and so after main has
// made the QApplication. Later calls share the same files, and their folders last until the
// program ends.
Files& files() {
  static Files f;
  return f;
}

QString perKey(const QString& file, const QString& section, const QString& key, const QString& def) {
  return platform::GetPrivateProfileString(section, key, def, 255, file);
}

void BM_GalleryTreeOnce(benchmark::State& state) {
  size_t nodes = 0;
  // Each pass reads the gallery again from the folder, so reading the file is timed along with
  // building the tree. The node count of the last pass is kept as a check against the per-key
  // version.
  for (auto _ : state) nodes = ReadClipartGallery(files().images).size();
  state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_GalleryTreeOnce)->Unit(benchmark::kMillisecond);

// The tree as it was built before: every key read from the file anew.
void BM_GalleryTreePerKey(benchmark::State& state) {
  const QString g = files().gallery;
  size_t nodes = 0;
  for (auto _ : state) {
    // Starts at 1 for the gallery itself and is reset in every pass. With 20 folders and 2,000
    // pictures the count ends at 1 + 20 + 2,000 = 2,021.
    nodes = 1;
    const QString head = QStringLiteral("Clipart Gallery");
    // The value is not used, so DoNotOptimize keeps the compiler from dropping it; the same holds
    // for the other reads wrapped this way.
    benchmark::DoNotOptimize(perKey(g, head, QStringLiteral("Name"), QStringLiteral("Untitled Gallery")));
    const int folders = perKey(g, head, QStringLiteral("NumFolders"), QStringLiteral("0")).toInt();
    // Sections and item keys are numbered from 1, as Files writes them. A count that is not a
    // number turns into 0 through toInt, and its loop is then skipped.
    for (int i = 1; i <= folders; ++i) {
      const QString s = QStringLiteral("Folder%1").arg(i);
      benchmark::DoNotOptimize(perKey(g, s, QStringLiteral("Name"), QStringLiteral("Untitled Folder")));
      benchmark::DoNotOptimize(perKey(g, s, QStringLiteral("Folder"), QString()));
      const int items = perKey(g, s, QStringLiteral("NumItems"), QStringLiteral("0")).toInt();
      ++nodes;
      for (int j = 1; j <= items; ++j, ++nodes) {
        benchmark::DoNotOptimize(perKey(g, s, QStringLiteral("ItemName%1").arg(j), QStringLiteral("Untitled Item")));
        benchmark::DoNotOptimize(perKey(g, s, QStringLiteral("ItemSrc%1").arg(j), QString()));
      }
    }
  }
  state.counters["nodes"] = static_cast<double>(nodes);
}
// One pass already makes 2 + 20 × 3 + 2,000 × 2 = 4,062 separate reads, so the count is fixed at
// one.
BENCHMARK(BM_GalleryTreePerKey)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ProjectListOnce(benchmark::State& state) {
  qsizetype entries = 0;
  // ProfileFile::read stands inside the loop, so the cost of building the index is counted with
  // the cost of listing from it.
  for (auto _ : state) entries = ProjectLinkEntries(platform::ProfileFile::read(files().project)).size();
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_ProjectListOnce)->Unit(benchmark::kMillisecond);

void BM_ProjectListPerKey(benchmark::State& state) {
  const QString p = files().project;
  QStringList entries;
  for (auto _ : state) {
    // Without this, a second pass would add to the first one's list and the counter would no
    // longer show the entries of one pass.
    entries.clear();
    const QString base = perKey(p, QStringLiteral("Project"), QStringLiteral("BaseURL"), QString());
    const int folders = perKey(p, QStringLiteral("Project"), QStringLiteral("NumFolders"), QStringLiteral("0")).toInt();
    for (int i = 1; i <= folders; ++i) {
      const QString s = QStringLiteral("Folder%1").arg(i);
      const QString folder = perKey(p, s, QStringLiteral("Folder"), QString());
      const int items = perKey(p, s, QStringLiteral("NumItems"), QStringLiteral("0")).toInt();
      // An entry joins the base address, the folder and the file name: item 3 of folder 2 gives
      // the base, then /f2, then the name part of C:\Site\f2\page3.htm. One pass makes 2 + 10 × 2
      // + 1,000 = 1,022 reads.
      for (int j = 1; j <= items; ++j)
        entries << base + folder + platform::fileNamePart(perKey(p, s, QStringLiteral("File%1").arg(j), QString()));
    }
  }
  state.counters["entries"] = static_cast<double>(entries.size());
}
BENCHMARK(BM_ProjectListPerKey)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_TokenizeTextAlone(benchmark::State& state) {
  const QString& page = GeneratedHtmlPage10MB();
  // Joining the input lines is timed together with the tokenizing, and the size is consumed so
  // that the work cannot be optimised away.
  for (auto _ : state) benchmark::DoNotOptimize(TokenizeText(JoinInputLines(page)).text.size());
  // A QString holds two bytes per character, so the rate counts UTF-16 bytes, twice the character
  // count. BM_DocDlgLoadAndOk reckons the same way, which keeps the two rates comparable.
  state.SetBytesProcessed(state.iterations() * page.size() * 2);
}
BENCHMARK(BM_TokenizeTextAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

// Load (copy written, tokenized, head read) and OK (head written over the
// text through the body tag) on the 10 MB page.
void BM_DocDlgLoadAndOk(benchmark::State& state) {
  // Called only for its effect: the scratch folders exist before the app and the dialog are made.
  files();
  FakeTessarinApp app;
  auto* window = new TagTestWindow;
  app.addDocument(window);
  // The generated page gets a head and a body tag in front, which give the dialog a title and a
  // background colour to read and a stretch of text to write over.
  const QString page = QStringLiteral("<HTML><HEAD><TITLE>Big</TITLE></HEAD>\r\n<BODY BGCOLOR=#FFFFFF>\r\n") +
                       GeneratedHtmlPage10MB();
  for (auto _ : state) {
    state.PauseTiming();
    // OK changes the text in the box, so every pass puts the same page back first, with the clock
    // stopped. Building and destroying the dialog stay inside the timing.
    window->box->setText(page);
    state.ResumeTiming();
    DocDlg dialog(app);
    dialog.Form_Load();
    dialog.cmdOK_Click();
  }
  state.SetBytesProcessed(state.iterations() * page.size() * 2);
}
BENCHMARK(BM_DocDlgLoadAndOk)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
