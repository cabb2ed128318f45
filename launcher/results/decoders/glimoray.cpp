/*
 * Shows the progress in the operations game, as a block for the viewer and as text on the pupil's
 * form. Both cut the item at its "§" with coupe, show the count in front as it stands, and have
 * lignesDesNiveaux count the marks behind it level by level. The count and the marks are not
 * compared with each other.
 */
#include "results/decoders/glimoray.h"

#include "results/decoders/outils_b.h"
#include "results/resultvt2.h"

namespace vantelo::resultats {

using namespace outilsB;
namespace {

constexpr int kNiveaux = 4;
constexpr int kOpérationsParNiveau = 25;

// The item is the count of the normal progression, "§", then one mark per
// operation of the four levels.
struct Progression {
  QString tête;    // the count, as the game wrote it
  QString marques; // what follows the "§"
};

// Cuts at the first "§", which belongs to neither part. With no "§" it throws, so a caller must
// first deal with an item that has none.
Progression coupe(const QString& donnée) {
  const qsizetype p = donnée.indexOf(u'§');
  if (p < 0)
    throw ÉchecDécodage("pas de séparateur dans la donnée");
  return {donnée.left(p), donnée.mid(p + 1)};
}

QString ligneProgression(const QString& tête) {
  return QStringLiteral("         Nombre d'opérations faites : ") + tête + QStringLiteral(" sur 100");
}

// One line per level: the operations done ("o") among its twenty-five.
QString lignesDesNiveaux(const QString& marques, const QString& fl) {
  QString lignes;
  for (int niveau = 1; niveau <= kNiveaux; ++niveau) {
    // Each level owns 25 marks in a row: level 2 takes indexes 25 to 49. When the marks are too
    // short, mid returns what there is, so the absent ones count as not done.
    const QString siennes = marques.mid((niveau - 1) * kOpérationsParNiveau, kOpérationsParNiveau);
    lignes += QStringLiteral("        > Niveau ") + TexteSigné(niveau) + QStringLiteral(" :") +
              TexteSigné(siennes.count(u'o')) + QStringLiteral(" sur 25") + fl;
  }
  return lignes;
}

} // namespace

QString BilanDrumeloGlimoray::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& fl = travail.FinLigne;
  travail.nouvelExercice(TitreEx(QStringLiteral("Glimoray")));
  // The title is already set at this point, so a failure to cut the item leaves the section with a
  // title but no summary.
  const Progression p = coupe(section.donnée);

  const QString bloc = fl + QStringLiteral("    GLIMORAY") + fl + fl +
                       QStringLiteral("    Progression normale : ") + fl + ligneProgression(p.tête) + fl +
                       QString(60, u'=') + fl + QStringLiteral("     Opérations faites par niveau :") + fl +
                       lignesDesNiveaux(p.marques, fl) + fl + Règle();

  travail.publieBilan(QStringLiteral("Progression normale : opérations faites : ") + p.tête +
                      QStringLiteral(" sur 100."));
  return bloc;
}

void BilanVT2DrumeloGlimoray::Bilan(RésultVT2& f) const {
  SousPiège(MessageImpossible(QStringLiteral("<Glimoray>")), [&f] {
    const QString& fl = f.FinLigneVT2;
    const QString nom = NomÉlèveConnecté();
    f.txtRésVT2.setFontSize(f.TailleTexteVT2);
    // Tested before coupe so that a pupil with no work gets a plain sentence rather than the
    // failure for an item without "§".
    if (!AutreQue(f.DonnéesVT2, u'A')) {
      f.txtRésVT2.setText(TexteSansTravail(nom, QStringLiteral("     sur < de Glimoray >."), fl));
      return;
    }
    const Progression p = coupe(f.DonnéesVT2);
    // The form's data is replaced by the marks alone, 100 at most. The count survives only in p,
    // and the full item must be put back before another call, since coupe needs the "§".
    f.DonnéesVT2 = p.marques.left(kNiveaux * kOpérationsParNiveau);

    const QString égales = QString(50, u'=');
    f.txtRésVT2.setText(QStringLiteral(" Glimoray  -  Résultats de ") + nom + fl + égales + fl +
                        QStringLiteral("    Progression normale : ") + fl + ligneProgression(p.tête) + fl +
                        égales + fl + QStringLiteral("     Opérations faites par niveau :") + fl +
                        lignesDesNiveaux(f.DonnéesVT2, fl) + égales + fl);
  });
}

} // namespace vantelo::resultats
