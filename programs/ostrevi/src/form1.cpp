/*
 * Start form of the program, whose steps run as hooks overridden from common::DépartNouveau. The
 * class comes first: its folder and choices go into the shared state returned by état(), where the
 * game launch and the teacher's area read them. Both of those windows are passed on through the
 * common sequencing calls, while an information page is simply shown modally over this form.
 */
#include "form1.h"

#include "etat.h"
#include "infos.h"
#include "pourenseign.h"

#include "trouvetemps/ostrevi.h"

#include "common/ecrans.h"
#include "common/routines.h"
#include "items/vazurizostrevi.h"

namespace ostrevi {
namespace {

common::ModèleDépart modèle() {
  return {.titre = QStringLiteral("Ostrevi"),
          .version = QStringLiteral("Version du 22 septembre 2011"),
          .sujets = {QStringLiteral("Buts"), QStringLiteral("Modes de travail"), QStringLiteral("Paramètres")},
          .identité = {.key = QStringLiteral("VAZURIZOSTREVI"),
                       .defaultItem = items::vazurizostrevi::nouveau(),
                       .clearsClipboard = true,
                       .hasTeacherArea = true,
                       .findsSectionAtStart = false,
                       .usesFloppy = false,
                       .scaling = common::scaling::kSinglePrecision}};
}

} // namespace

Form1::Form1() : common::DépartNouveau(état().départ, modèle()) { état().accueil = this; }

// Clears the pointer only while it is still this form's, so another Form1 registered since then
// keeps its place.
Form1::~Form1() {
  if (état().accueil == this)
    état().accueil = nullptr;
}

void Form1::prépareLaClasse(const QString& dossierClasse) {
  état().CheminClasse = dossierClasse;
  état().choix = ChargeChoixProf(dossierClasse);
  lblTitre2.setCaption(texteMode(état().choix));
}

void Form1::ouvreTravail() {
  Etat& e = état();
  const ChoixOstrevi& c = e.choix;
  trouvetemps::ContexteOstrevi contexte{.départ = e.départ, .mode = c.ModeTravail, .moduleImposé = c.NiveauImposé,
                                        .minPhrases = c.NbPhrasesMin, .pourCent = c.PourCentRéussite,
                                        .accueil = this, .attente = common::attente,
                                        .continuer = QStringLiteral("Continuer Ostrevi?"),
                                        .autreExercice = QStringLiteral("Un exercice autre que Ostrevi?"),
                                        .aprèsLeNom = QStringLiteral("              Pour arrêter, clique sur STOP.")};
  // The context is captured by value, so the lambda holds no reference to this function's local.
  common::ensuite([contexte] {
    trouvetemps::Ostrevi jeu(contexte);
    jeu.ShowModal();
  });
  common::enchaîne();
}

void Form1::ouvreEnseignant() {
  common::ensuiteMontre<PourEnseign>();
  common::enchaîne();
}

void Form1::montreInfos(int sujet) {
  // Set before Infos is built, because the page's text is chosen from this shared value and not
  // from an argument.
  état().PageInfos = int16_t(sujet);
  Infos infos;
  infos.ShowModal();
}

} // namespace ostrevi
