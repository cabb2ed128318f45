#include "results/decoders/kerta.h"

#include "results/decoders/outils_a.h"

#include <QStringList>
#include <iterator>

namespace vantelo::resultats {
namespace {

using namespace outilsA;

struct Rang {
  const char* bourrage;   // after the tab that follows the name, so that the levels line up
  const char* abrégé;     // in the summary
};

// The exercises of the program, by rank; a further exercise gets no
// filler and no part of the summary.
constexpr Rang kRangs[] = {
    {"", " Rec="}, {"", " Fin="}, {"", " Eff="}, {"\t\t", " Fla="},
    {"\t", " Déc="}, {"\t", " MMé="}, {"", " PMé="}, {"", " Qds="},
};
constexpr int kNbRangs = int(std::size(kRangs));

// Names read from 1; entry 0 is the empty name.
QStringList noms(FichierDonnées& f, int avant, int après) {
  const int n = f.nombre();
  QStringList liste{QString()};
  for (int i = 0; i < n; ++i) {
    f.passe(avant);
    liste << VersAnsi(f.item());
    f.passe(après);
  }
  return liste;
}

const QString& nomNuméro(const QStringList& liste, int numéro) {
  if (numéro < 0 || numéro >= liste.size())
    throw ÉchecDécodage("numéro hors de la liste des noms");
  return liste[numéro];
}

// Two characters of a record: hundreds, then units. A record cut after
// its first character reads that character for both.
int paire(const QString& enregistrement, int décalage) {
  const QString deux = enregistrement.mid(décalage - 1, 2);
  if (deux.isEmpty())
    throw ÉchecDécodage("enregistrement trop court");
  return ValeurCaractère(deux, 1) * 100 + ValeurCaractère(deux, int(deux.size()));
}

} // namespace

QString BilanKerta::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  travail.nouvelExercice(TitreEx(QStringLiteral("KERTA")));
  QString bilan = QStringLiteral("Niv:");
  QStringList lignes{QString(), QString(), QStringLiteral("  KERTA   -   Niveaux atteints ( 1 à 9 )"), QString()};

  QStringList exercices;
  {
    FichierDonnées f(QStringLiteral("nomsexer.krt"));
    exercices = noms(f, 0, 0);
  }
  for (int i = 1; i < exercices.size(); ++i) {
    const bool rangConnu = i <= kNbRangs;
    QString ligne = kTab + exercices[i] + kTab + (rangConnu ? QString::fromUtf8(kRangs[i - 1].bourrage) : QString());
    if (Est(d, i, u'A')) {
      ligne += QStringLiteral(" : Pas commencé");
    } else {
      const int niveau = ValeurCaractère(d, i);
      ligne += QStringLiteral(" : Niveau ") + TexteSigné(niveau);
      if (rangConnu)
        bilan += QString::fromUtf8(kRangs[i - 1].abrégé) + QString::number(niveau);
    }
    lignes << ligne;
  }
  lignes << kTab + QString(60, u'-') << QString();
  travail.publieBilan(bilan);

  lignes << QStringLiteral("         -   Thèmes - Exercices - Coups Réussis/Coups Joués") << QString();
  QStringList thèmes;
  {
    FichierDonnées f(QStringLiteral("catalog.krt"));
    thèmes = noms(f, 1, 1);
  }

  const int faits = ValeurCaractère(d, 16);
  lignes << kTab + QStringLiteral("Nombre d'exercices faits : ") + TexteSigné(faits) << QString();
  for (int r = 1; r <= faits; ++r) {
    const QString enregistrement = d.mid(11 + 6 * r - 1, 6);
    const QString& thème = nomNuméro(thèmes, ValeurCaractère(enregistrement, 1));
    const QString& exercice = nomNuméro(exercices, ValeurCaractère(enregistrement, 2));
    lignes << kTab + QStringLiteral(" > ") + thème + QStringLiteral(" - ") + exercice + QStringLiteral(" - ") +
                  TexteSigné(paire(enregistrement, 3)) + u'/' + TexteSigné(paire(enregistrement, 5));
  }
  lignes << QString();
  return Bloc(lignes, travail);
}

} // namespace vantelo::resultats
