/*
 * Shows which problems are done by walking the data file in step with the pupil's marks. Each "$"
 * line of the file matches the next mark, so the order of the problem lines must stay that of the
 * marks. The section decoder returns a block grouped by module and publishes a count, while the
 * form decoder writes a simpler list straight into the form's text box.
 */
#include "results/decoders/kamblet.h"

#include "results/decoders/outils_b.h"
#include "results/resultvt2.h"

namespace vantelo::resultats {

using namespace outilsB;
namespace {

constexpr int kProblèmesParModule = 8;

// A line of the data file: a module's title, a problem's code, or neither.
bool estTitre(const QString& ligne) { return ligne.startsWith(QStringLiteral("£$")); }
// A title starts with "£", so no line can pass both tests.
bool estProblème(const QString& ligne) { return ligne.startsWith(u'$'); }

// The item's marks start after its first "§" (at its start without one).
class Marques {
public:
  // Positions count from 1: in "A§oNo" the "§" is at 2, so problem 0 reads position 3.
  explicit Marques(const QString& donnée) : d_(donnée), début_(PositionParagraphe(donnée) + 1) {}
  bool fait(int problème) const { return CaractèreÀ(d_, début_ + problème) == u'o'; }

private:
  // Only a reference is kept: the item must outlive this object, so never build it from a
  // temporary.
  const QString& d_;
  qsizetype début_;
};

} // namespace

QString BilanKamblet::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& fl = travail.FinLigne;
  travail.nouvelExercice(TitreEx(QStringLiteral("KAMBLET")));
  QString bloc = fl + fl + QStringLiteral("  KAMBLET : version douce de SARVIN") + fl + fl;

  const Marques marques(section.donnée);
  int problème = 0, faits = 0, faitsDuModule = 0;
  QString tête, premiers, derniers;
  for (const QString& ligne : LignesEntières(kDonnéesKamblet)) {
    if (estTitre(ligne)) {
      // The heading is held back, since whether the module is shown is known only after its last
      // problem.
      tête = kTab + QString(19, u'=') + fl + kTab + ligne.mid(2).toUpper() + fl + kTab + QString(20, u'-') + fl;
      faitsDuModule = 0;
      premiers.clear();
      derniers.clear();
    } else if (estProblème(ligne)) {
      if (marques.fait(problème)) {
        ++faits;
        // The count is tested before it grows: with problems 1, 3, 4, 6 and 8 done, the first four
        // codes go to premiers and the fifth to derniers.
        if (faitsDuModule < 4)
          premiers += ligne.mid(1) + u'-';
        else if (faitsDuModule < kProblèmesParModule)
          derniers += ligne.mid(1) + u'-';
        ++faitsDuModule;
      }
      // Advances for problems not done too, or the following marks would slip. The
      // multiple-of-eight test below runs over the whole file, so it relies on eight problem lines
      // in each module.
      ++problème;
      // A module is shown once its eighth problem is passed, when some
      // problem of it is done: four codes to a line.
      if (faitsDuModule != 0 && problème % kProblèmesParModule == 0) {
        bloc += tête + kTab + premiers + fl;
        if (!derniers.isEmpty())
          bloc += kTab + derniers + fl;
      }
    }
  }
  bloc += fl + Règle();

  // The total of 104 (13 times 8) is fixed text, not counted from the file.
  travail.publieBilan(QStringLiteral("Nbre de problèmes faits :") + TexteSigné(faits) +
                      QStringLiteral(" sur 104"));
  return bloc;
}

void BilanVT2Kamblet::Bilan(RésultVT2& f) const {
  SousPiège(MessageImpossible(QStringLiteral("<Kamblet>")), [&f] {
    const QString& fl = f.FinLigneVT2;
    const QString& d = f.DonnéesVT2;
    const QString nom = NomÉlèveConnecté();
    f.txtRésVT2.setFontSize(f.TailleTexteVT2 - 4);
    AgranditTexte(f);

    if (!AutreQue(d, u'A')) {
      f.txtRésVT2.setText(TexteSansTravail(nom, QStringLiteral("     sur < Kamblet >."), fl));
      return;
    }
    QString texte = QStringLiteral("Kamblet - Résultats de ") + nom + fl;
    const Marques marques(d);
    int problème = 0;
    for (const QString& ligne : LignesEntières(kDonnéesKamblet)) {
      if (estTitre(ligne)) {
        // Written at once, so a module with nothing done still shows its title, unlike in the
        // section's block.
        texte += fl + QString(19, u'=') + fl + ligne.mid(2).toUpper() + fl + QString(20, u'-') + fl;
      } else if (estProblème(ligne)) {
        if (marques.fait(problème))
          texte += ligne.mid(1) + QStringLiteral(" - ");
        ++problème;
      }
    }
    f.txtRésVT2.setText(texte);
  });
}

} // namespace vantelo::resultats
