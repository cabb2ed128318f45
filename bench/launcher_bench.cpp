// The launcher's start-up: the suite files read at each load of the home
// form, the results root of a school (30 classes of 30 pupils), and the
// first painting of the home page from the picture sheets, beside its floor:
// a bare window of the page's size showing one picture.
#include "depart0.h"
#include "depart1.h"
#include "floorwindow.h"

#include "platform/clipboard.h"
#include "platform/messagebox.h"
#include "platform/process.h"
#include "platform/screen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Each School holds 30 × 30 = 900 pupils with two files apiece, so 1800 small files are written
// before a benchmark's timed loop begins.
constexpr int kClasses = 30;
constexpr int kPupils = 30;

// Replaces the whole file. QFile makes no folders, so the parent must exist already; a path that
// cannot be opened is passed over silently.
void put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly))
    file.write(bytes);
}

// A suite folder of its own, with the shipped sheets and a school's root.
class School {
public:
  School() {
    const QDir here(dir_.path());
    put(here.filePath("systeme.gen"), "PROF\r\n 1 \r\nc:\r\n 1 \r\nV\r\nL\r\n2013\r\n 1 \r\nV2\r\n");
    put(here.filePath("param.gen"), QByteArray("0\r\n").repeated(11));
    put(here.filePath("inscrip.gen"), QByteArray(" 0 \r\n").repeated(10));
    put(here.filePath("espion.txt"), " 0 \r\n");
    // The escape writes é as one Latin-1 byte; the name matches the folder created below.
    put(here.filePath("Vers résultats.txt"), "r\xe9sultats\r\n");
    const QDir suite(QCoreApplication::applicationDirPath() + "/../suite");
    for (const char* sheet : {"iconesvt.bmp", "iconesfl.bmp"})
      QFile::copy(suite.filePath(sheet), here.filePath(sheet));
    for (int c = 0; c < kClasses; ++c) {
      const QString classe = QStringLiteral("résultats/CLASSE%1").arg(c);
      here.mkpath(classe);
      for (int p = 0; p < kPupils; ++p) {
        const QString pupil = here.filePath(classe + QStringLiteral("/ELEVE%1").arg(p));
        // Each arg() fills the lowest marker left: pupil 4 of class 2 gives ELEVE4, then CLASSE2.
        put(pupil + ".rec", QStringLiteral("ELEVE%1\r\n1234\r\nCLASSE%2\r\n").arg(p).arg(c).toLatin1());
        put(pupil + ".res", "");
      }
    }
    QDir::setCurrent(dir_.path());
    platform::setSuiteFolder(dir_.path());
    platform::Clipboard::setStoreFolder(here.filePath(".presse-papier"));
    platform::Screen::set(15360, 11520);
    platform::recordEnds(true);
  }
  ~School() { platform::Screen::reset(); }

  // Called inside the timed loops, so its cost counts; it keeps one pass from starting on the
  // module state left by the last.
  void resetModule() const {
    vantelo::module().reset();
    vantelo::module().DossierLanceur = dir_.path();
  }

private:
  // Its destructor removes the folder and all the files in it.
  QTemporaryDir dir_;
};

void BM_StartUp(benchmark::State& state) {
  School school;
  platform::BoxScript boxes;
  for (auto _ : state) {
    school.resetModule();
    vantelo::depart1 accueil;
    accueil.Load();
    benchmark::DoNotOptimize(vantelo::module().NbClasses);
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

// The reporter in bench_main.cpp finds this benchmark and its floor by name, so renaming either
// means changing kFloors too.
void BM_StartUpAndFirstPaint(benchmark::State& state) {
  School school;
  platform::BoxScript boxes;
  for (auto _ : state) {
    school.resetModule();
    vantelo::depart1 accueil;
    accueil.Show();
    // grab() paints the widget at once, so no event loop has to run for the painting to be timed.
    const QImage page = accueil.clientArea()->grab().toImage();
    benchmark::DoNotOptimize(page.constBits());
  }
}
BENCHMARK(BM_StartUpAndFirstPaint)->Unit(benchmark::kMillisecond);

void BM_FloorFirstPaint(benchmark::State& state) {
  School school;
  // Read after School has set the screen, in twips: at 15 twips a pixel, 15360 by 11520 gives 1024
  // by 768.
  const QSize page(platform::Screen::Width() / platform::Screen::TwipsPerPixelX(),
                   platform::Screen::Height() / platform::Screen::TwipsPerPixelY());
  for (auto _ : state) {
    // Built, shown, grabbed and destroyed within each pass, as the real page is, so the ratio
    // compares like with like.
    floorwindow::FloorWindow floor(page);
    floor.show();
    const QImage shown = floor.grab().toImage();
    benchmark::DoNotOptimize(shown.constBits());
  }
}
BENCHMARK(BM_FloorFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace
