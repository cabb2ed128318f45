/*
 * Reads work done in two spelling programs from single letters at fixed places in the item. The
 * first decoder describes four work modes in turn, with étatDuMode serving both automatic ones,
 * and takes module titles by their rank in the title file. The second walks its exercise file and
 * matches each announced exercise to the next letter. Both gather lines in a list, publish a count
 * of what was completed, and hand the list to Bloc.
 */
#include "results/decoders/orthographe.h"

#include "results/decoders/outils_a.h"

#include "items/melkavi.h"

#include <QStringList>

namespace vantelo::resultats {

using namespace outilsA;

namespace {

const QString kTitresMelkavi = QStringLiteral("titres.mlk");

// The title of module n: the n-th item of the title file.
QString titreDuModule(int n) {
  // The file is reopened and read from its start at each call, so the n-th read gives the title.
  // With n at 0 or below, nothing is read and the title is empty.
  FichierDonnées f(kTitresMelkavi);
  QString titre;
  for (int i = 0; i < n; ++i)
    titre = f.item();
  return titre;
}

// Where one automatic mode stands: the module reached and the last game
// done ("A" in both: the mode was not used).
void étatDuMode(const QString& d, int posModule, QStringList& lignes) {
  // A mode takes two neighbouring characters: the module, then the game.
  const int posJeu = posModule + 1;
  // "A" as module is ambiguous alone: the game's letter tells an unused mode from a first module
  // already begun.
  if (Est(d, posModule, u'A')) {
    lignes << (Est(d, posJeu, u'A') ? QStringLiteral("         Ce mode n'a pas encore été utilisé.")
                                    : QStringLiteral("         Le premier module a été commencé."))
           << QString();
    return;
  }
  // Letters count from "A" = 1: "CB" reports module 3 as begun and game 2 as the last done.
  const int n = ValeurCaractère(d, posModule, 64);
  lignes << QStringLiteral("         Le module No ") + TexteSigné(n) + QStringLiteral(" a été commencé. (") +
                titreDuModule(n) + QStringLiteral(").");
  lignes << (Est(d, posJeu, u'A') ? QStringLiteral("         Le premier jeu a juste été exploré.")
                                  : QStringLiteral("         Le dernier jeu fait est le No ") +
                                        TexteSigné(ValeurCaractère(d, posJeu, 64)) + u'.')
         << QString();
}

} // namespace

QString BilanMelkavi::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  travail.nouvelExercice(TitreEx(QStringLiteral("MELKAVI")));
  QStringList lignes{QString(), QString(), QStringLiteral("    MELKAVI ( Melkavi ) : "), QString(),
                     QStringLiteral("      > MODE AUTOMATIQUE DEPUIS LE MODULE No 1")};
  étatDuMode(d, items::melkavi::kPosModeAuto, lignes);
  lignes << QStringLiteral("      > MODE AUTOMATIQUE DEPUIS UN MODULE CHOISI");
  étatDuMode(d, items::melkavi::kPosModeDépart, lignes);

  // Positions 20 to 199 are modules 1 to 180; the title file may hold fewer.
  lignes << QStringLiteral("      > TRAVAIL SUR UN SEUL MODULE")
         << QStringLiteral("            Modules entièrement faits :");
  int terminés = 0;
  {
    FichierDonnées f(kTitresMelkavi);
    for (int k = items::melkavi::kPosPremierModuleFini; k <= items::melkavi::kPosDernierModuleFini && !f.fini();
         ++k) {
      // Read before the test, so that title and position advance together.
      const QString titre = f.item();
      if (Est(d, k, u'B')) {
        ++terminés;
        // Position 20 gives No 1 and position 199 gives No 180.
        lignes << QStringLiteral("              -No ") + TexteSigné(k - items::melkavi::kPosPremierModuleFini + 1) + QStringLiteral(" : ") + titre;
      }
    }
  }
  // The heading is already in the list, so an empty result needs its own line.
  if (terminés == 0)
    lignes << QStringLiteral("             aucun");

  // The chosen module and its game are also two neighbouring characters.
  lignes << QString() << QStringLiteral("     > MODULE CHOISI PAR L'ELEVE")
         << QStringLiteral("                 Module ") + TexteSigné(ValeurCaractère(d, items::melkavi::kPosModeChoisi)) +
                QStringLiteral("  Jeu No ") + TexteSigné(ValeurCaractère(d, items::melkavi::kPosModeChoisi + 1));

  // Only the modules counted in the single-module list enter the summary, as its wording says; the
  // automatic modes and the chosen module do not.
  travail.publieBilan(QStringLiteral("Mode 3 seulement : ") +
                      (terminés == 0   ? QStringLiteral("Aucun module terminé")
                       : terminés == 1 ? QStringLiteral("Un seul module terminé")
                                       : QString::number(terminés) + QStringLiteral(" modules terminés")));
  return Bloc(lignes, travail);
}

QString BilanFalbeto::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  travail.nouvelExercice(TitreEx(QStringLiteral("FALBETO")));
  QStringList lignes{QString(), QString(),
                     QStringLiteral("  FALBETO   -   Les exercices suivants ont été faits : "), QString()};

  // Each line that begins with "£" announces the next exercise, titled by
  // the rest of the line.
  int réussis = 0;
  FichierDonnées f(QStringLiteral("data.flb"));
  // The loop header does not advance k, because lines without "£" hold no exercise and must not
  // use up a letter.
  for (int k = 1; !f.fini();) {
    const QString ligne = f.ligne();
    if (!ligne.startsWith(u'£'))
      continue;
    const QString titre = ligne.mid(1);
    // With three exercises and the item "CAG", the first is passed, the second has no line, the
    // third is to redo, and the summary counts one success.
    if (Est(d, k, u'B')) {
      lignes << kTab + QStringLiteral("Inachevé  : ") + titre;
    } else if (EstParmi(d, k, u"CDEF")) {
      lignes << kTab + QStringLiteral("REUSSI    : ") + titre;
      // The length is tested first because at() must not be called beyond the end of the item.
      ++réussis;
    } else if (k <= d.size() && d.at(k - 1) >= u'G' && d.at(k - 1) <= u'Z') {
      lignes << kTab + QStringLiteral("A refaire : ") + titre;
    }
    // Reached for each announced exercise, including one whose letter adds no line.
    ++k;
  }
  lignes << QString();

  travail.publieBilan(réussis == 0   ? QStringLiteral("Aucun exercice réussi")
                      : réussis == 1 ? QStringLiteral("Un seul exercice réussi")
                                     : QString::number(réussis) + QStringLiteral(" exercices réussis"));
  return Bloc(lignes, travail);
}

} // namespace vantelo::resultats
