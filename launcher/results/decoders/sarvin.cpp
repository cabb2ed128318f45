/*
 * Decodes the items of both SARVIN series, which share one layout and one settings file. Each call
 * to Bilan loads the module titles and problem names from that file into a Programme, then reads
 * the item: position 1 for the automatic mode, one position per module after it, and groups of
 * three for the problems chosen. Letters are turned into numbers with "A" = 1, and Programme turns
 * those numbers into names.
 */
#include "results/decoders/sarvin.h"

#include "results/decoders/outils_a.h"

#include "items/sarvin.h"

#include <QStringList>
#include <array>

namespace vantelo::resultats {
namespace {

using namespace outilsA;

constexpr int kModules = items::sarvin::kNbModules;
constexpr int kProblèmes = items::sarvin::kProblèmesParModule;

// Module titles and problem names from the settings file; a module beyond
// those it holds, and problem 0 of any module, have empty names.
class Programme {
public:
  Programme() {
    // The order of reading is that of the file: nine items passed over, the number of modules, all
    // the module codes, then all the titles. That is why codes and titles need two separate loops.
    FichierDonnées f(QStringLiteral("systeme.srn"));
    f.passe(9);
    const int n = f.nombre();
    // The count sets how far the loops write into the fixed arrays, so it is checked before they
    // start.
    if (n < 0 || n > kModules)
      throw ÉchecDécodage("nombre de modules hors limites");
    for (int i = 1; i <= n; ++i) {
      const QString code = f.item();
      // A problem's name is its module's code followed by its number: code "X" gives "X1", "X2"
      // and so on.
      for (int j = 1; j <= kProblèmes; ++j)
        noms_[i][j] = code + QString::number(j);
    }
    for (int i = 1; i <= n; ++i)
      titres_[i] = VersAnsi(f.item());
  }

  // Does no range check, unlike nom: the caller must keep module between 0 and kModules.
  const QString& titre(int module) const { return titres_[module]; }

  const QString& nom(int module, int problème) const {
    // 0 is accepted on purpose and leads to an empty name; numbers outside the arrays come from a
    // damaged item and throw.
    if (module < 0 || module > kModules || problème < 0 || problème > kProblèmes)
      throw ÉchecDécodage("problème hors des modules");
    return noms_[module][problème];
  }

  // A problem code counts problems from "A" = problem 1 of module 1,
  // eight to a module.
  const QString& nomDuCode(const QString& donnée, int position) const {
    // "B" is rank 2, problem 2 of module 1; "I" is rank 9, problem 1 of module 2.
    const items::sarvin::Place p = items::sarvin::placeDuRang(ValeurCaractère(donnée, position, 64));
    return nom(p.module, p.problème);
  }

private:
  // One entry more than needed, so that modules and problems can be used as indexes from 1; entry
  // 0 stays empty.
  std::array<QString, kModules + 1> titres_;
  std::array<std::array<QString, kProblèmes + 1>, kModules + 1> noms_;
};

} // namespace

BilanSarvin::BilanSarvin()
    : BilanSarvin("SARVIN", "  SARVIN    -   Noms des prochains problèmes à faire :") {}

BilanSarvin::BilanSarvin(const char* titre, const char* entête)
    : titre_(QString::fromUtf8(titre)), entête_(QString::fromUtf8(entête)) {}

BilanSarvin2::BilanSarvin2()
    : BilanSarvin("SARVIN2", "  SARVIN2    -   Noms des prochains problèmes à faire :") {}

QString BilanSarvin::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  travail.nouvelExercice(TitreEx(titre_));
  const Programme programme;

  const QString automatique = programme.nomDuCode(d, 1);
  QStringList lignes{QString(), QString(), entête_, QString(),
                     kTab + QStringLiteral("MODE  AUTOMATIQUE : ") + automatique, QString(),
                     kTab + QStringLiteral("MODE  MODULE PAR MODULE :")};
  for (int i = 1; i <= kModules; ++i) {
    const int position = i + 1;
    // "I" would be problem 9 of a module of eight, which nom refuses, so the finished state has to
    // be tested before the name is looked up.
    const QString état = Est(d, position, u'I')
                             ? QStringLiteral("Module terminé")
                             : programme.nom(i, ValeurCaractère(d, position, 64));
    lignes << kTab + programme.titre(i).leftJustified(20, u' ') + QStringLiteral(": ") + état;
  }
  lignes << QString() << kTab + QStringLiteral("   PROBLEMES CHOISIS PAR L'ELEVE :");

  // Three characters for each problem chosen, from position 13.
  int choisis = 0;
  if (d.size() <= 12) {
    lignes << kTab + QStringLiteral("aucun");
  } else {
    // Each group holds the problem, the moves used and the moves possible: "BEH" is problem 2 of
    // module 1, done in 5 moves out of 8. The loop needs a full group, so one or two characters
    // left at the end are ignored.
    for (int p = 13; p + 2 <= d.size(); p += 3, ++choisis)
      lignes << kTab + programme.nomDuCode(d, p) + QStringLiteral(" : en ") +
                    TexteSigné(ValeurCaractère(d, p + 1, 64)) + QStringLiteral(" coups") +
                    QStringLiteral(" pour ") + TexteSigné(ValeurCaractère(d, p + 2, 64)) +
                    QStringLiteral(" coups possibles.");
    lignes << QString();
  }

  travail.publieBilan(QStringLiteral("Mode auto : pb atteint : ") + automatique +
                      QStringLiteral(" - Pb choisis par l'élève : ") + QString::number(choisis));
  return Bloc(lignes, travail);
}

} // namespace vantelo::resultats
