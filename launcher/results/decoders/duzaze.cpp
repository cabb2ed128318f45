/*
 * Presents the times-tables course in two ways from the same item of stage letters. The block for
 * the results viewer gives just the last stage reached, while the form's text lists every stage
 * with its state. The reading of the item is left to items::zozodu; étatDeLÉtape turns a letter
 * into words for the form. The form's text is built in full before it replaces the cleared one.
 */
#include "results/decoders/duzaze.h"

#include "results/decoders/outils_b.h"
#include "results/resultvt2.h"

#include "items/zozodu.h"

#include <iterator>

namespace vantelo::resultats {

using namespace outilsB;
namespace {

// Entry k - 1 names stage k. The names are padded to one width so that the states that follow them
// line up.
constexpr const char* kÉtapes[] = {
    "Présentation           ", "Les exclus             ", "La cour du roi 24      ", "Les gardes du 5        ",
    "Les cousins du 9       ", "Les carrés             ", "Le roi et la reine     ", "Les courtisans         ",
    "Jeux à la cour         ", "Divisions de pros      ", "La fin                 ",
};
constexpr int kÉtapeDesJeux = 9; // its rounds are games of 16

// The state of a stage as its letter tells it.
QString étatDeLÉtape(int étape, QChar lettre) {
  const int code = lettre.unicode();
  // Shifts the letter so that "E" is 2, "I" is 6 and "S" is 16: the number of the round or game to
  // show.
  const int n = code - 67;
  if (code == 'A')
    return QStringLiteral("pas fait");
  if (code == 'B')
    return QStringLiteral("à continuer");
  if (code == 'C')
    return QStringLiteral("à refaire");
  if (code == 'D')
    return QStringLiteral("fait");
  // The same letters read differently by stage: "F" is "Jeu No 3/16" at stage 9 and "Manche No
  // 3/6" elsewhere. From "J" on the number passes 6, so only games out of 16 are left.
  if (code >= 'E' && code <= 'I')
    return étape == kÉtapeDesJeux ? QStringLiteral("Jeu No") + TexteSigné(n) + QStringLiteral("/16")
                                  : QStringLiteral("Manche No") + TexteSigné(n) + QStringLiteral("/6");
  if (code >= 'J' && code <= 'S')
    return QStringLiteral("Jeu No") + TexteSigné(n) + QStringLiteral("/16");
  return QString(); // a letter the course does not write: no state to give
}

} // namespace

QString BilanIvrosaZozodu::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& fl = travail.FinLigne;
  travail.nouvelExercice(QStringLiteral("IVROSAZOZODU"));
  const int premierA = items::zozodu::dernièreEtape(section.donnée);
  // A negative result means there is no stage to report: the block then leaves the number blank,
  // while the summary shows 0.
  const int étape = premierA < 0 ? 0 : premierA;

  QString ligne = kTab + QStringLiteral("   Dernière étape atteinte : No ");
  if (premierA >= 0)
    ligne += TexteSigné(étape) + QStringLiteral(" sur 20.");
  const QString bloc =
      fl + fl + QStringLiteral("  IVROSA  -  Duzaze de division") + fl + fl + ligne + fl + Règle();

  travail.publieBilan(QStringLiteral("Etape atteinte : No") + TexteSigné(étape) + QStringLiteral(" sur 20"));
  return bloc;
}

void BilanVT2IvrosaZozodu::Bilan(RésultVT2& f) const {
  // The whole display runs inside SousPiège, with a message naming this program. The lambda takes
  // the form by reference, so it works on the caller's form directly.
  SousPiège(MessageImpossible(QStringLiteral("<Duzaze>")), [&f] {
    const QString& fl = f.FinLigneVT2;
    const QString& d = f.DonnéesVT2;
    const QString nom = NomÉlèveConnecté();
    f.txtRésVT2.setText(QString());
    f.txtRésVT2.setFontSize(f.TailleTexteVT2);

    QString texte;
    // Decided before any letter is read, so a pupil who has not started gets a sentence instead of
    // a list of stages.
    if (items::zozodu::pasEncoreTravaillé(d)) {
      texte = nom + u',' + fl + fl + QStringLiteral("     Tu n'as pas encore travaillé") + fl + fl +
              QStringLiteral("     sur les tables de division/multiplication.") + fl + fl;
    } else {
      texte = QStringLiteral("      Duzaze - Résultats de ") + nom + fl + QString(50, u'=') + fl + fl + fl;
      for (int k = 1; k <= int(std::size(kÉtapes)); ++k)
        texte += QString::fromUtf8(kÉtapes[k - 1]) + étatDeLÉtape(k, items::zozodu::lettre(d, k)) + fl;
    }
    f.txtRésVT2.setText(texte);
  });
}

} // namespace vantelo::resultats
