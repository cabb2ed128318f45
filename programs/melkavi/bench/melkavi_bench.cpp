// The spelling course's files at their full size: loading a module of 40
// words against a lexicon of about 4,200 entries, the search of an isolated
// exercise's modules through the four module files, and the block of the
// last step of the largest module file. And laying out a
// recapitulation text of 1,120 characters with 30 holes. The games'
// lexicon look-ups: a question of six sentences of which-sentence from the
// largest lexicon file, an item of the common word with its most sentences
// (twenty), cut into tokens. The teacher's area: the creation frame filled
// with the whole lexicon, and the statistics of 2,000 words sorted by number
// of errors.
#include "exercises/recapitu.h"
#include "games/lexiquejeux.h"
#include "shell/chargement.h"
#include "shell/etat.h"
#include "shell/isole.h"
#include "teacher/melkavi3.h"
#include "teacher/statisti.h"
#include "validateur.h"
#include "worksheets/imprime.h"

#include "common/lexique.h"
#include "common/modulesmlk.h"
#include "platform/files.h"
#include "platform/printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace melkavi;

constexpr int kEntrées = 4200;
constexpr int kModules = 131;
constexpr int kÉtapes = 30;

// The k-th word of the lexicon: its first letter spreads the words over
// the four files, the rest makes it unique.
QString mot(int k) {
  QString m(QChar(u'a' + k % 26));
  for (int n = k / 26; n > 0 || m.size() < 5; n /= 26)
    m += QChar(u'a' + n % 26);
  return m;
}

// A suite folder with the four lexicon files and the four module files,
// each module of 40 words, 30 steps and a block of 12 lines per step; every
// tenth module carries the Cascade label.
class CoursComplet {
public:
  CoursComplet() {
    QByteArray lexiques[4];
    for (int n = 0; n < 4; ++n)
      lexiques[n] = "LEXIQUE" + QByteArray::number(n + 1) + "\r\n";
    for (int k = 0; k < kEntrées; ++k) {
      const QByteArray m = mot(k).toLatin1();
      lexiques[common::lexique::numéroFichier(mot(k)) - 1] += "$" + m + "\r\n" + QByteArray::number(k % 130 + 1) + "/\r\n\xa3" + m +
                                                   " : une d\xe9" "finition de ce mot assez longue.\r\n#Voici le mot " + m +
                                                   " dans une phrase.\r\n";
    }
    for (int n = 0; n < 4; ++n)
      écrit("lexique" + QString::number(n + 1) + ".mlk", lexiques[n]);
    QByteArray fichiers[4];
    for (int n = 0; n < kModules; ++n) {
      QByteArray s = "$Modul" + QByteArray::number(n) + "\r\n0\r\nTitre\r\npas de dessin\r\n0\r\n0\r\n10\r\n";
      for (int l = 0; l < 10; ++l)
        s += "Une ligne du texte de pr\xe9sentation du module avec ses mots. \r\n";
      s += "0\r\n40\r\n";
      for (int w = 0; w < 40; ++w)
        s += mot((n * 40 + w) % kEntrées).toLatin1() + ",0\r\n";
      s += QByteArray::number(kÉtapes) + "\r\n";
      for (int e = 1; e <= kÉtapes; ++e)
        s += "5\r\n";
      for (int e = 1; e <= kÉtapes; ++e) {
        if (e == 1 && n % 10 == 0)
          s += "CASCADE\r\n";
        s += "$jeu" + QByteArray::number(e) + "\r\n";
        for (int l = 0; l < 12; ++l)
          s += "donn\xe9" "e,du,bloc\r\n";
      }
      fichiers[common::modules::numéroFichier(n) - 1] += s;
    }
    for (int16_t n = 1; n <= 4; ++n)
      écrit(common::modules::nomFichier(n), fichiers[n - 1]);
    ancien_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    réinitialiseÉtat();
  }
  ~CoursComplet() { QDir::setCurrent(ancien_); }

private:
  void écrit(const QString& nom, const QByteArray& octets) {
    QFile f(dir_.filePath(nom));
    f.open(QIODevice::WriteOnly);
    f.write(octets);
  }
  QTemporaryDir dir_;
  QString ancien_;
};

void BM_ChargeUnModuleDe40Mots(benchmark::State& state) {
  const CoursComplet cours;
  for (auto _ : state) {
    choisitModule(état(), 12);
    benchmark::DoNotOptimize(Chargement(état()) && Défin_Ph(état()));
  }
}
BENCHMARK(BM_ChargeUnModuleDe40Mots)->Unit(benchmark::kMillisecond);

void BM_ChercheExIsolé(benchmark::State& state) {
  const CoursComplet cours;
  for (auto _ : state) {
    QString code = QStringLiteral("Cascade");
    ChercheExIsolé(état(), code);
    benchmark::DoNotOptimize(état().DernierExIsolé());
  }
}
BENCHMARK(BM_ChercheExIsolé)->Unit(benchmark::kMillisecond);

void BM_LeLexiqueEntierDansLaCréation(benchmark::State& state) {
  const CoursComplet cours;
  Melkavi3 enseignant;
  enseignant.Load();
  for (auto _ : state) {
    enseignant.lblCmdChoix_Click(5);
    benchmark::DoNotOptimize(enseignant.lstTsMots.ListCount());
    enseignant.imaRetourCréer_Click();
  }
}
BENCHMARK(BM_LeLexiqueEntierDansLaCréation)->Unit(benchmark::kMillisecond);

void BM_StatistiquesDe2000MotsParErreurs(benchmark::State& state) {
  Etat& e = état();
  e.MotsStat.clear();
  e.NbErrStat.clear();
  for (int k = 0; k < 2000; ++k) {
    e.MotsStat << mot(k);
    e.NbErrStat << int16_t((k * 37) % 625);
  }
  Statisti statistiques;
  statistiques.Load();
  for (auto _ : state) {
    statistiques.lblCmdNErr_Click();
    benchmark::DoNotOptimize(statistiques.lstStat.ListCount());
  }
}
BENCHMARK(BM_StatistiquesDe2000MotsParErreurs)->Unit(benchmark::kMillisecond);

void BM_TousLesMotsDansLAperçu(benchmark::State& state) {
  const CoursComplet cours;
  Imprime fiches;
  fiches.Load();
  fiches.lblCmdMo_Click();
  fiches.optTsMots.setValue(true);
  for (auto _ : state) {
    fiches.lblCmdFinMotsOk_Click();
    benchmark::DoNotOptimize(fiches.txtImprime.Text().size());
  }
}
BENCHMARK(BM_TousLesMotsDansLAperçu)->Unit(benchmark::kMillisecond);

void BM_FicheDe20PagesEnPdf(benchmark::State& state) {
  QTemporaryDir dossier;
  platform::Printer::useSystemPrinter(false);
  platform::Printer::printToPdf(dossier.filePath(QStringLiteral("fiche.pdf")));
  Imprime fiches;
  fiches.Load();
  QString texte;
  for (int ligne = 0; ligne < 20 * 64; ++ligne)
    texte += QStringLiteral("  %1- Une phrase d'exemple pour les mots de ce module, assez longue.\r\n").arg(ligne);
  fiches.txtImprime.setText(texte);
  for (auto _ : state)
    fiches.ImprimeDoc();
  platform::Printer::printToPdf(QString());
}
BENCHMARK(BM_FicheDe20PagesEnPdf)->Unit(benchmark::kMillisecond);

void BM_DernierBlocDuPlusGrandFichier(benchmark::State& state) {
  const CoursComplet cours;
  for (auto _ : state)
    benchmark::DoNotOptimize(common::modules::ouvreBloc("data01.mlk", "$Modul50", "$jeu30"));
}
BENCHMARK(BM_DernierBlocDuPlusGrandFichier)->Unit(benchmark::kMillisecond);

// The last `n` words of the lexicon whose file is the largest (q to z).
QStringList derniersMotsDeQàZ(int n) {
  QStringList mots;
  for (int k = kEntrées - 1; k >= 0 && mots.size() < n; --k)
    if (common::lexique::numéroFichier(mot(k)) == 4)
      mots << mot(k);
  return mots;
}

void BM_QuellePhSixPhrasesDuPlusGrandLexique(benchmark::State& state) {
  const CoursComplet cours;
  const QStringList mots = derniersMotsDeQàZ(6);
  for (auto _ : state) {
    const auto phrases = exemplesDuLexique(mots);
    if (phrases.size() != 6)
      state.SkipWithError("a sentence is missing");
  }
}
BENCHMARK(BM_QuellePhSixPhrasesDuPlusGrandLexique)->Unit(benchmark::kMillisecond);

void BM_MoCommunVingtPhrases(benchmark::State& state) {
  const CoursComplet cours;
  const QStringList mots = derniersMotsDeQàZ(10) + QStringList{mot(0), mot(3), mot(30), mot(60), mot(90), mot(120),
                                                               mot(150), mot(180), mot(210), mot(240)};
  for (auto _ : state) {
    QString texte;
    for (const QString& phrase : exemplesDuLexique(mots))
      texte += phrase + QStringLiteral("*** ");
    benchmark::DoNotOptimize(validateur::découpePh(texte, validateur::Découpe::Jeux));
  }
}
BENCHMARK(BM_MoCommunVingtPhrases)->Unit(benchmark::kMillisecond);

// The recapitulation's form built and its text laid out: 1,120 characters
// (the longest of the third font size), 30 of its words green.
void BM_DisposeUneRécapitulation(benchmark::State& state) {
  Etat& e = état();
  e.TexteModule.clear();
  e.MotsVerts.clear();
  for (int k = 0; e.TexteModule.size() < 1100; ++k) {
    e.TexteModule += mot(k) + (k % 7 == 6 ? QStringLiteral(". ") : QStringLiteral(" "));
    if (k % 3 == 0 && e.MotsVerts.size() < 30)
      e.MotsVerts << mot(k);
  }
  e.TexteModule = e.TexteModule.leftJustified(1119, u'x') + u'.';
  e.DessinModule = QStringLiteral("pas de dessin");
  for (auto _ : state) {
    Récapitu f;
    f.Show();
    benchmark::DoNotOptimize(f.NbTrous);
    if (f.NbTrous != 30)
      state.SkipWithError("the text has not 30 holes");
  }
  réinitialiseÉtat();
}
BENCHMARK(BM_DisposeUneRécapitulation)->Unit(benchmark::kMillisecond);

} // namespace
