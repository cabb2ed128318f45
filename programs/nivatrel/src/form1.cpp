/*
 * Supplies what is particular to this program's start form: its texts and identity, the loading of
 * the class's choices, and the forms that follow. prépareLaClasse fills the shared état(), from
 * which ouvreTravail later takes the class folder, so it has to run first. Both ouvre methods
 * register the next form with common::ensuite before calling common::enchaîne.
 */
#include "form1.h"

#include "etat.h"
#include "infos.h"
#include "paramresultat.h"
#include "partie.h"

#include "histoires/phtx.h"
#include "items/histoires.h"

#include "common/ecrans.h"
#include "common/textroutines.h"

namespace nivatrel {
namespace {

common::ModèleDépart modèle() {
  return {.titre = QStringLiteral("Nivatrel"),
          .version = QStringLiteral("Version du ") + QString::fromUtf8(kDateVersion),
          .sujets = {QStringLiteral("Buts"), QStringLiteral("Les textes"), QStringLiteral("Modes de travail"),
                     QStringLiteral("Paramètres")},
          .identité = {.key = QString::fromLatin1(items::histoires::kCléReconstruction),
                       .defaultItem = avancementNeuf(),
                       .clearsClipboard = true,
                       .hasTeacherArea = true,
                       .findsSectionAtStart = false,
                       .scaling = common::scaling::kSinglePrecision},
          .tailleTitre = 36,
          .versionSousLaSuite = false,
          .accèsDirectRepartAuLanceur = false};
}

} // namespace

Form1::Form1() : common::DépartNouveau(état().départ, modèle()) {}

// The class's file is created only once the start is accepted.
void Form1::prépareLaClasse(const QString& dossierClasse) {
  Etat& e = état();
  e.CheminClasse = dossierClasse;
  CréeChoixProf(dossierClasse);
  // Loading follows creation, so a new class reads back its default line; if creation failed, the
  // load still yields defaults.
  e.choix = ChargeChoixProf(dossierClasse);
  e.NomDeClasse = common::NomClasse(dossierClasse);
  lblTitre2.setCaption(titreModeTravail(e.choix));
}

void Form1::ouvreEnseignant() {
  if (accèsDirect())
    état().ModeEnseignant = 1;
  common::ensuite([this] {
    ParamRésult area(lblTitre2);
    area.ShowModal();
  });
  common::enchaîne();
}

void Form1::ouvreTravail() {
  const Etat& e = état();
  const histoires::Élève élève{e.départ.record.pupilName, e.CheminClasse, e.départ.resultsPath, QStringLiteral(".")};
  const histoires::ÉtapesJeu étapes = étapesNivatrel();
  // Captured by copy because both are locals of this method, so the step does not depend on them
  // still existing when it runs.
  common::ensuite([élève, étapes] {
    histoires::PhTx jeu(histoires::kJeuReconstruction, élève, étapes);
    jeu.ShowModal();
  });
  common::enchaîne();
}

void Form1::montreInfos(int sujet) {
  état().SujetInfos = int16_t(sujet);
  // The qualifier is needed: inside the class the plain name finds this method, which hides the
  // free function.
  nivatrel::montreInfos();
  picVersTravail.setVisible(salutPermis());
}

} // namespace nivatrel
