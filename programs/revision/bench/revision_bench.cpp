// The revision builder's files at the size a class reaches: the class
// statistics loaded at every start and rewritten after every exercise, the
// work sheets log of a pupil who stopped 500 times, read on a resume, a
// revision of 998 exercises loaded, its lines read and told as text, a sheet
// of 30,000 characters paged through, the pupils of one revision found
// among 30 pupils' 300 sheets; the mental-calculation editor's calculator
// and its templates; the player's draw of 100 operations from a template,
// with its memory of the operations shown; the associating editor's checks
// of a text at the 390 tokens its player takes, the associating player's
// layout of the most tokens it shows, with its font step-down, the
// replacing player's 251 word labels; the name of the text file of
// questions on a text, found in a class folder holding 100 text files; the
// bounds player's look-up of an unknown word in a lexicon part of 4,000
// words, which reads the part to its end.
#include "afficherevision.h"
#include "associer.h"
#include "calcul.h"
#include "editeur.h"
#include "encadre.h"
#include "etat.h"
#include "fautes.h"
#include "gestion.h"
#include "lignes.h"
#include "operationsgenerees.h"
#include "reglesassocier.h"
#include "reglesquestions.h"
#include "remplacer.h"
#include "routines.h"
#include "scores.h"
#include "travail.h"
#include "voirfiche.h"

#include "platform/surface.h"
#include "platform/textcodec.h"

#include "platform/clock.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace revision;

// A class folder whose statistics have every slot of every type taken.
class ClassePleine {
public:
  ClassePleine() {
    QByteArray noms, nombres;
    for (int t = 0; t < kNbTypes; ++t)
      for (int s = 0; s < kPlacesParType; ++s) {
        noms += "ELEVE" + QByteArray::number(s) + "\r\n";
        nombres += " " + QByteArray::number(t + s) + " \r\n";
      }
    écrit("TtesFautes.rev", noms + "SEPARATEUR\r\n" + nombres);
    QByteArray journal;
    for (int k = 1; k <= 500; ++k)
      journal += "1    ELEVE3  -  18/03/2024\xa3" "2  ZARURORA : Verbes\xa3 " + QByteArray::number(k) +
                 "/ 600XXXXX\xa3" + QByteArray(100, '-') + "\xa3" +
                 QByteArray("6 Tri :\xa3" "3mot : juste\xa3").repeated(20) +
                 "4CETTE ZARURORA A ETE ARRETEE AVANT LA FIN.\xa3" + QByteArray(100, '-') + "\xa3\r\n";
    écrit("ELEVE3.rrp", journal);
    const QStringList lignes{
        QString::fromUtf8(" 1£ordre alphabétique£ 5£pomme£abricot£cerise£banane£fraise£abricot£banane£"
                          "cerise£fraise£pomme£"),
        QString::fromUtf8("2£Groupes de mots£Le petit chat de Léa dort sur le canapé.£groupe sujet£ 1£"
                          "Le petit chat de Léa£ 0£"),
        QString::fromUtf8("3£Nature des mots£La grande maison blanche a un joli jardin.£adjectifs£ 3£ 1£"
                          " 3£ 6£")};
    QString révision = QStringLiteral(" 998 \r\n");
    for (int k = 0; k < 998; ++k)
      révision += lignes[k % 3] + QStringLiteral("\r\n");
    écrit("Grande.rvt", platform::toCp1252(révision));
    état().reset();
    état().CheminClasse = platform::suitePath(dir_.path());
    état().NomElv = QStringLiteral("ELEVE3");
    état().RévReprise = QStringLiteral("Verbes");
  }

private:
  void écrit(const QString& nom, const QByteArray& octets) {
    QFile f(dir_.filePath(nom));
    f.open(QIODevice::WriteOnly);
    f.write(octets);
  }
  QTemporaryDir dir_;
};

void BM_ChargeFautes(benchmark::State& state) {
  const ClassePleine classe;
  for (auto _ : state)
    benchmark::DoNotOptimize(ChargeFautes());
}
BENCHMARK(BM_ChargeFautes)->Unit(benchmark::kMillisecond);

void BM_AjouteFautes(benchmark::State& state) {
  const ClassePleine classe;
  ChargeFautes();
  état().TypeEnCours = 5;
  état().FautesExo = 0;
  for (auto _ : state)
    AjouteFautes();
}
BENCHMARK(BM_AjouteFautes)->Unit(benchmark::kMillisecond);

void BM_ReprendFiche500Sheets(benchmark::State& state) {
  const ClassePleine classe;
  for (auto _ : state) {
    ReprendFiche();
    benchmark::DoNotOptimize(état().FicheTravail);
  }
}
BENCHMARK(BM_ReprendFiche500Sheets)->Unit(benchmark::kMillisecond);

void BM_ChargeRévision998(benchmark::State& state) {
  const ClassePleine classe;
  état().RévEnCours = QStringLiteral("Grande");
  for (auto _ : state) {
    ChargeRévision();
    benchmark::DoNotOptimize(état().NbParties);
  }
}
BENCHMARK(BM_ChargeRévision998)->Unit(benchmark::kMillisecond);

void BM_LignesExercices998(benchmark::State& state) {
  const ClassePleine classe;
  état().RévEnCours = QStringLiteral("Grande");
  ChargeRévision();
  for (auto _ : state)
    for (int k = 1; k <= état().NbParties; ++k) {
      const QString& ligne = état().Parties[k];
      switch (TypeDeLigne(ligne)) {
      case 1: benchmark::DoNotOptimize(LigneExercice1::lis(ligne)); break;
      case 2: benchmark::DoNotOptimize(LigneExercice2::lis(ligne)); break;
      default: benchmark::DoNotOptimize(LigneExercice3::lis(ligne)); break;
      }
    }
}
BENCHMARK(BM_LignesExercices998)->Unit(benchmark::kMillisecond);

// A box of the pupil's viewer's size.
class Boîte : public platform::Surface {
public:
  QColor backColor() const override { return Qt::white; }
  void setBackColor(const QColor&) override {}
  double ScaleWidth() const override { return 9200; }
  double ScaleHeight() const override { return 5900; }
  QPaintDevice* paintDevice() override { return &image_; }

private:
  QImage image_{614, 394, QImage::Format_RGB32};
};

void BM_AfficheFiche30000(benchmark::State& state) {
  QString fiche = QString::fromUtf8("1    ELEVE3  -  18/03/2024£2  ZARURORA : Verbes£ 12/ 15XXXXXXXX£");
  while (fiche.size() < 30000)
    fiche += QString::fromUtf8("6 Classement par ordre alphabétique£3          abricot : juste£"
                               "4          pomme : faux£2") + QString(100, u'-') + QString::fromUtf8("£");
  Boîte boîte;
  for (auto _ : state) {
    EtatVue vue;
    int pages = 1;
    while (AfficheFiche(boîte, fiche, vue)) {
      boîte.Cls();
      vue.pageSuivante();
      ++pages;
    }
    benchmark::DoNotOptimize(pages);
  }
}
BENCHMARK(BM_AfficheFiche30000)->Unit(benchmark::kMillisecond);

// 30 pupils with 300 sheets each, a tenth of them of the revision looked for.
void BM_ElèvesDeLaRévision30x300(benchmark::State& state) {
  QTemporaryDir dossier;
  for (int e = 0; e < 30; ++e) {
    QByteArray fiches;
    for (int k = 0; k < 300; ++k)
      fiches += "1    ELEVE  -  18/03/2024\xa3" "2  ZARURORA : " + QByteArray(k % 10 ? "Calcul" : "Verbes") +
                "\xa3 " + QByteArray::number(k % 15) + "/ 15XXXXXXXX\xa3" + QByteArray(100, '-') + "\xa3" +
                QByteArray("6 Tri :\xa3" "3mot : juste\xa3").repeated(20) + "\r\n";
    QFile f(dossier.filePath(QStringLiteral("ELEVE%1.rrp").arg(e)));
    f.open(QIODevice::WriteOnly);
    f.write(fiches);
  }
  const QString classe = platform::suitePath(dossier.path());
  for (auto _ : state)
    benchmark::DoNotOptimize(ElèvesDeLaRévision(classe, QStringLiteral("Verbes")));
}
BENCHMARK(BM_ElèvesDeLaRévision30x300)->Unit(benchmark::kMillisecond);

void BM_AfficheRévision998(benchmark::State& state) {
  const ClassePleine classe;
  const QString texte = LitRévision(QStringLiteral("Grande")).join(QString());
  for (auto _ : state)
    benchmark::DoNotOptimize(AfficheRévision(QStringLiteral("Grande"), texte));
}
BENCHMARK(BM_AfficheRévision998)->Unit(benchmark::kMillisecond);

// The multiple-choice editor's search of ten answers through a text of
// 5,000 characters, in which they occur often (and inside other words).
void BM_ChercheMotsQCM5000(benchmark::State& state) {
  const QStringList réponses = QString::fromUtf8("a/à/et/est/ce/se/ou/où/son/sont").split(u'/');
  QString texte;
  while (texte.size() < 5000)
    texte += QString::fromUtf8("Il est à la maison et ce soir son chat sort où il veut, ou se cache. ");
  texte.truncate(5000);
  for (auto _ : state)
    benchmark::DoNotOptimize(ChercheMotsQCM(texte, réponses));
}
BENCHMARK(BM_ChercheMotsQCM5000)->Unit(benchmark::kMillisecond);

// 1,000 operations of a four-term template drawn, as the examples box of
// the mental-calculation editor would show them.
void BM_ExemplesModèle1000(benchmark::State& state) {
  platform::Random::Randomize(3);
  const QString modèle = QStringLiteral("1.5 # 8.25 + 10 # 99 + 100 # 999 + 0.1 # 0.9 # 1000");
  for (auto _ : state)
    benchmark::DoNotOptimize(ExemplesModèle(modèle));
}
BENCHMARK(BM_ExemplesModèle1000)->Unit(benchmark::kMillisecond);

// The calculator on its whole table of operations: accepted, declined and
// refused.
void BM_CalculeOpération(benchmark::State& state) {
  const QStringList opérations = QString::fromUtf8(
      "8 + 5|6 + 7 + 3 + 5|100 - 45|7 * 8|63 / 9|3 x 4|12 : 4|( 5 + 2 ) * 3|3 * (5 + 2)|(10 - 4) / 2|100 / (2 + 3)|"
      "(1 + 2) * (3 + 1)|1 / 4|10 / 4|2 / 3|5 - 5|5 - 8|+5|-5|2.5 * 4|1+1+1+1+1+1+1+1+1+1+1|8 + 5 - 3|8 - 5 + 3|"
      "6 * 4 / 3|2 + (3 + 4) + 1|3 + 4 * 5|2 * 3 * 4|10 - 2 - 3|8 / 2 + 1|(5 + 2) * 3 - 1|2 * (3 + 4) - 1|"
      "(3 + 4 * 5) * 2|1+1+1+1+1+1+1+1+1+1+1+1|12|(5 + 2)|5 + 2)|(5 + 2|((2 + 3) * 4)|) 5 + 2 (|8 / 0|8 /|"
      "8 / (2 - 2)|2 (3 + 4)")
                                       .split(u'|');
  for (auto _ : state)
    for (const QString& o : opérations)
      benchmark::DoNotOptimize(CalculeOpération(o));
}
BENCHMARK(BM_CalculeOpération)->Unit(benchmark::kMicrosecond);

// 100 operations from a template that holds only 40 distinct ones: the
// memory makes most draws repeat, and empties itself after ten repeats.
void BM_TireOpérations100(benchmark::State& state) {
  platform::Random::Randomize(1);
  const revision::ModèleCalcul modèle = revision::ModèleCalcul::lis(QStringLiteral("1 # 4 * 1 # 10 # 100"));
  for (auto _ : state) {
    revision::TirageOpérations tirage(modèle);
    for (int k = 0; k < 100; ++k)
      benchmark::DoNotOptimize(tirage.tire(k));
  }
}
BENCHMARK(BM_TireOpérations100)->Unit(benchmark::kMicrosecond);

// A text of 390 tokens with 40 elements picked in it, each at its place:
// the cut into tokens, then the whole of "Terminé" (the cut again, the
// words of the text, every element found there and at its place).
void BM_TerminéAssocier390(benchmark::State& state) {
  QString texte;
  QList<MotChoisi> éléments;
  QStringList catégories;
  for (int k = 0; k < 195; ++k) {
    const QString mot = QStringLiteral("mot%1").arg(k);
    if (k % 5 == 0) {
      éléments << MotChoisi{mot, int(texte.size()) + 1};
      catégories << (k % 2 ? QStringLiteral("noms") : QStringLiteral("verbes"));
    }
    texte += mot + (k % 10 == 9 ? QStringLiteral(".") : QStringLiteral(" "));
  }
  if (!ContrôleTerminéAS(QStringLiteral("Range."), texte, {"noms", "verbes"}, éléments, catégories).refus.vide())
    state.SkipWithError("the text is refused");
  for (auto _ : state) {
    QStringList jetons;
    int16_t n = 0;
    DécoupePhrPoncSép(texte, jetons, n);
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(
        ContrôleTerminéAS(QStringLiteral("Range."), texte, {"noms", "verbes"}, éléments, catégories));
  }
}
BENCHMARK(BM_TerminéAssocier390)->Unit(benchmark::kMicrosecond);

// The associating player's 400 tokens (200 words, each with its blank or
// mark: the most a text gives) laid out from the design font, which steps
// down until they fit the frame.
void BM_DisposeMots400(benchmark::State& state) {
  QString texte;
  for (int k = 0; k < 199; ++k)
    texte += QStringLiteral("mot%1").arg(k) + (k % 10 == 9 ? QStringLiteral(", ") : QStringLiteral(" "));
  texte += QStringLiteral("fin.");
  état().LigneExercice = QString::fromUtf8(" 14£Associer£Classe.£") + texte +
                         QString::fromUtf8("£1£ 1£nom£ 1£fin£nom£") + QString::number(texte.size() - 3) +
                         QString::fromUtf8("£");
  Associer joueur;
  joueur.Load();
  if (joueur.nbJetons() != 400) {
    state.SkipWithError("the line did not load");
    return;
  }
  for (auto _ : state) {
    for (int k = 0; k < joueur.nbJetons(); ++k)
      joueur.lblMot(k).setFontSize(9.75);
    joueur.DisposeMots();
  }
}
BENCHMARK(BM_DisposeMots400)->Unit(benchmark::kMillisecond);

// The replacing player at its largest: 250 words, each a label of its own
// laid out word by word, the last element's replacement placed in the
// 251st label.
void BM_Remplacer251Etiquettes(benchmark::State& state) {
  QString texte;
  for (int i = 0; i < 246; ++i)
    texte += QStringLiteral("mot ");
  état().LigneExercice = QString::fromUtf8(" 13£Remplacer£Remplace.£") + texte + QString::fromUtf8("(il) dort.£elle£");
  for (auto _ : state) {
    état().FicheTravail.clear();
    revision::Remplacer joueur;
    joueur.Load();
    joueur.répond(QStringLiteral("elle"));
    benchmark::DoNotOptimize(joueur.Fini());
  }
}
BENCHMARK(BM_Remplacer251Etiquettes)->Unit(benchmark::kMillisecond);

// 100 text files in the class, 30 of them named from the first letters of
// the text: the listing of the folder, then the names tried one letter
// longer each time until a free one.
void BM_NomTexteQST100(benchmark::State& state) {
  QTemporaryDir dossier;
  const QString texte = QString::fromUtf8("Le petit chat dort sur le tapis du salon, tout près du feu qui crépite "
                                          "doucement ce soir.");
  QStringList pris;
  while (pris.size() < 30) {
    const QString nom = NomTexteQST(texte, pris);
    QFile(dossier.filePath(nom + ".rtx")).open(QIODevice::WriteOnly);
    pris << nom;
  }
  for (int k = 30; k < 100; ++k)
    QFile(dossier.filePath(QStringLiteral("Autretexte%1.rtx").arg(k))).open(QIODevice::WriteOnly);
  état().CheminClasse = platform::suitePath(dossier.path());
  if (NomTexteQST(texte, NomsDeLaClasse(".rtx")).isEmpty())
    state.SkipWithError("no free name");
  for (auto _ : state)
    benchmark::DoNotOptimize(NomTexteQST(texte, NomsDeLaClasse(".rtx")));
}
BENCHMARK(BM_NomTexteQST100)->Unit(benchmark::kMicrosecond);

// A lexicon part of 4,000 headwords in order, and a word it lacks whose
// riddle is the last entry's: the part is read to its end.
void BM_ChercheLexique4000(benchmark::State& state) {
  QTemporaryDir dossier;
  QString t = QStringLiteral("LEXIQUE1\r\n");
  const auto mot = [](int k) {
    QString m = QStringLiteral("c");
    for (int d = 0; d < 3; ++d, k /= 26)
      m.insert(1, QChar(u'a' + k % 26));
    return m;
  };
  for (int k = 0; k < 4000; ++k)
    t += u'$' + mot(k) + QStringLiteral("\r\n 3/\r\n") + QString::fromUtf8("£") + mot(k) +
         QStringLiteral(" : une définition\r\n#Le mot ") + mot(k) + QStringLiteral(".\r\n");
  QFile f(dossier.filePath(QStringLiteral("lexique1.mlk")));
  if (!f.open(QIODevice::WriteOnly) || f.write(platform::toCp1252(t)) < 0) {
    state.SkipWithError("the lexicon could not be written");
    return;
  }
  f.close();
  const QString minimum = mot(3997), tapé = mot(3998) + QStringLiteral("x");
  for (auto _ : state) {
    const RechercheLexique r = ChercheLexique(tapé, minimum, QStringLiteral("cerise"), dossier.path());
    if (!r.trouvée) {
      state.SkipWithError("the riddle was not found");
      return;
    }
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_ChercheLexique4000)->Unit(benchmark::kMillisecond);

} // namespace
