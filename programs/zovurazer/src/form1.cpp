/*
 * Fits the shared start form to the crossing game: it describes the program to the base class,
 * keeps the class's choices in état() and opens the game, the teacher's area and the information
 * page. prépareLaClasse must have run first, since the other steps take the class folder and the
 * choices from état(). The choices are read again when the game asks for its settings, and
 * replaced there when the teacher saves.
 */
#include "form1.h"

#include "paramresultat.h"

#include "etat.h"
#include "findejeu.h"
#include "infos.h"

#include "histoires/paramresultat.h"
#include "histoires/phtx.h"
#include "items/histoires.h"

#include "common/ecrans.h"
#include "common/textroutines.h"

namespace zovurazer {
namespace {

// The topics stand in the same order as the texts in infos.cpp; changing one list means changing
// the other.
common::ModèleDépart modèle() {
  return {.titre = QStringLiteral("La   zovurazer"),
          .version = QStringLiteral("La zovurazer, version 1"),
          .sujets = {QStringLiteral("Buts"), QStringLiteral("Les textes"), QStringLiteral("Modes de travail"),
                     QStringLiteral("Paramètrage")},
          .identité = {.key = QStringLiteral("PHTRAV"),
                       .defaultItem = items::histoires::nouveau(),
                       .clearsClipboard = true,
                       .hasTeacherArea = true,
                       .findsSectionAtStart = false,
                       .usesFloppy = false,
                       .scaling = common::scaling::kSinglePrecision}};
}

// The class's values replace the text's when the teacher asks for their own.
QString réglagesDeLaClasse(const QString& dossierClasse, histoires::Paramètres& p) {
  // The file is read again here, so a game starts with the settings as they are on disk, and
  // état() is brought up to date with them.
  const ChoixTrav choix = zovurazer::ChargeChoixProf(dossierClasse);
  état().choix = choix;
  // With any other value p keeps the settings it came with. The line returned below is the class's
  // line in both cases.
  if (choix.ParamPersoTrav == 1) {
    p.PersoTrav = 1;
    p.VitesseTrav = choix.VitesseTrav;
    p.DuréeTrav = choix.DuréeJeu;
    // The flag changes name but not sense: 1 means that the words are erased.
    p.EffaceTrav = choix.AffMotsTrav;
    p.TexteAvantTrav = choix.TxEntierTrav;
  }
  return LigneParam(choix);
}

} // namespace

Form1::Form1() : common::DépartNouveau(état().départ, modèle()) {}

void Form1::prépareLaClasse(const QString& dossierClasse) {
  Etat& e = état();
  // The folder must be stored before ChargeChoixProf runs, because that method takes it from
  // état().
  e.CheminClasse = dossierClasse;
  e.ClasseActive = common::NomClasse(dossierClasse);
  ChargeChoixProf();
}

void Form1::ChargeChoixProf() {
  // The namespace is needed: inside the class, the method of the same name hides the free
  // function.
  état().choix = zovurazer::ChargeChoixProf(état().CheminClasse);
  lblTitre2.setCaption(titreModeTravail(état().choix));
}

// The class results hold the records too, with their reset, which also
// clears the pupils' scores kept in the same file.
histoires::VueDuProgramme vueDesRésultats() {
  // In the question, "%1" keeps the place of the class name.
  histoires::VueDuProgramme vue;
  vue.razAvecLesRésultats = true;
  vue.questionRaz = QString::fromUtf8("Etes-vous sûr(e) de vouloir remettre à zéro :\n\n - les records de la classe < "
                                      "%1 >,\n - les scores de TOUS les élèves ?");
  vue.confirmationRaz = QString::fromUtf8("Les records et les scores de cette classe ont été remis à zéro.");
  vue.videAvantLÉlève = true;
  vue.policesÀLÉchelle = 1;
  vue.échelle = common::scaling::kSinglePrecision;
  return vue;
}

void Form1::ouvreEnseignant() {
  const QString classe = état().CheminClasse;
  // Only saved choices reach the game and the work-mode line.
  common::ensuite([this, classe] {
    // The callback uses this form's state and label, so the form must outlive the area. The
    // folder, on the other hand, was copied beforehand.
    ParamRésult area(classe, QStringLiteral("."), [this](const ChoixTrav& choix) {
      état().choix = choix;
      lblTitre2.setCaption(titreModeTravail(choix));
    });
    area.ShowModal();
  });
  common::enchaîne();
}

void Form1::ouvreTravail() {
  const Etat& e = état();
  histoires::Élève élève{e.départ.record.pupilName, e.CheminClasse, e.départ.resultsPath, QStringLiteral(".")};
  histoires::ÉtapesJeu étapes = histoires::étapesParDéfaut();
  étapes.réglages = réglagesDeLaClasse;
  // The work mode and what it imposes are taken from état() now, at the click, while the settings
  // are read when the game calls réglages.
  étapes.imposé = {e.choix.ModeTrav, e.choix.NivImposé, e.choix.NoTxImposé, e.choix.TxImposé};
  étapes.pasRuée = 0.001f;
  étapes.texteEntierAuChoix = true;
  étapes.policesÀLÉchelle = 1;
  étapes.échelle = common::scaling::kSinglePrecision;
  étapes.finJeu = [](histoires::PhTx& jeu) { AffRésultats(jeu); };
  étapes.questionContinuer = [nom = élève.nom](const histoires::PhTx&) {
    return nom + QStringLiteral(". Veux-tu continuer?");
  };
  // Both are captured by copy, because the locals end with this method and the closure must not
  // depend on them.
  common::ensuite([élève, étapes] {
    histoires::PhTx jeu(histoires::kJeuTraversée, élève, étapes);
    jeu.ShowModal();
  });
  common::enchaîne();
}

void Form1::montreInfos(int sujet) {
  // The topic is set before the page is built, since the page takes its text from état().
  état().NoInfo = int16_t(sujet);
  Infos infos;
  infos.ShowModal();
}

} // namespace zovurazer
