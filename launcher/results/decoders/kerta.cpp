/*
 * Turns the item into a parsed record, then puts names on its numbers. Exercise names are read
 * first because they serve twice: for the levels, matched by rank, and for the exercises done,
 * matched by number. Theme names serve only the second part. An unreadable item, or a number with
 * no matching name, ends the decoding with ÉchecDécodage, and no block is returned.
 */
#include "results/decoders/kerta.h"

#include "results/decoders/outils_a.h"

#include "items/kerta.h"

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
// Taken from the table, so adding a row is enough to make a further rank known.
constexpr int kNbRangs = int(std::size(kRangs));

// Names read from 1; entry 0 is the empty name.
QStringList noms(FichierDonnées& f, int avant, int après) {
  // The file gives the count first. Each name is then surrounded by avant items before it and
  // après items after it, which are skipped.
  const int n = f.nombre();
  QStringList liste{QString()};
  for (int i = 0; i < n; ++i) {
    f.passe(avant);
    liste << VersAnsi(f.item());
    f.passe(après);
  }
  return liste;
}

// Number 0 is accepted and gives the empty name: with eight names the list has nine entries, valid
// from 0 to 8. The result refers into the list, which must stay alive while it is used.
const QString& nomNuméro(const QStringList& liste, int numéro) {
  if (numéro < 0 || numéro >= liste.size())
    throw ÉchecDécodage("numéro hors de la liste des noms");
  return liste[numéro];
}

} // namespace

QString BilanKerta::Bilan(const Section& section, TravailRésultats& travail) const {
  travail.nouvelExercice(TitreEx(QStringLiteral("KERTA")));
  items::kerta::Relevé r;
  try {
    r = items::kerta::relevé(section.donnée);
  } catch (const items::kerta::ItemIllisible& e) {
    // Translated so that callers meet the decoders' own exception type.
    throw ÉchecDécodage(e.what());
  }
  QString bilan = QStringLiteral("Niv:");
  QStringList lignes{QString(), QString(), QStringLiteral("  KERTA   -   Niveaux atteints ( 1 à 9 )"), QString()};

  QStringList exercices;
  {
    FichierDonnées f(QStringLiteral("nomsexer.krt"));
    exercices = noms(f, 0, 0);
  }
  for (int i = 1; i < exercices.size(); ++i) {
    // Each named exercise needs its level; without this test the read below would pass the end of
    // the levels.
    if (i > int(r.niveaux.size()))
      throw ÉchecDécodage("niveau hors de la donnée");
    const bool rangConnu = i <= kNbRangs;
    QString ligne = kTab + exercices[i] + kTab + (rangConnu ? QString::fromUtf8(kRangs[i - 1].bourrage) : QString());
    const int niveau = r.niveaux[std::size_t(i - 1)];
    // Level 0 leaves the exercise out of the summary. Level 3 at rank 5 adds " Déc=3" to it.
    if (niveau == 0) {
      ligne += QStringLiteral(" : Pas commencé");
    } else {
      ligne += QStringLiteral(" : Niveau ") + TexteSigné(niveau);
      if (rangConnu)
        bilan += QString::fromUtf8(kRangs[i - 1].abrégé) + QString::number(niveau);
    }
    lignes << ligne;
  }
  lignes << kTab + QString(60, u'-') << QString();
  // Published before the theme file is opened, so the levels are already out if that file or a
  // record fails.
  travail.publieBilan(bilan);

  lignes << QStringLiteral("         -   Thèmes - Exercices - Coups Réussis/Coups Joués") << QString();
  QStringList thèmes;
  {
    // Here each name is the middle one of three items, hence one skipped on either side.
    FichierDonnées f(QStringLiteral("catalog.krt"));
    thèmes = noms(f, 1, 1);
  }

  lignes << kTab + QStringLiteral("Nombre d'exercices faits : ") + TexteSigné(qsizetype(r.enregistrements.size()))
         << QString();
  for (const items::kerta::Enregistrement& e : r.enregistrements)
    lignes << kTab + QStringLiteral(" > ") + nomNuméro(thèmes, e.série) + QStringLiteral(" - ") +
                  nomNuméro(exercices, e.exercice) + QStringLiteral(" - ") + TexteSigné(e.réussis) + u'/' +
                  TexteSigné(e.joués);
  lignes << QString();
  return Bloc(lignes, travail);
}

} // namespace vantelo::resultats
