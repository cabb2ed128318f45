/*
 * Shows where the pupil stands in the module and lets them look at its words or at their own
 * pending ones. Form_Load builds the heading and the list of stages from the shared state, and
 * decides which buttons are enabled. The two word buttons fill the same list, and motsDuModule_
 * remembers which of them did, because only the module's words have definitions at matching
 * indexes. The helpers nomDÉtape and motsVisibles turn an exercise kind into its name and into the
 * right to see the words.
 */
#include "infosopt.h"

#include "etat.h"
#include "reglages.h"
#include "textes.h"

#include "common/lexique.h"
#include "common/scaling.h"
#include "items/melkavi.h"
#include "platform/appearance.h"
#include "platform/files.h"

namespace melkavi {
namespace {

// The position is the meaning: kind n has its name at index n - 1, so an entry inserted or moved
// would rename the kinds after it. Kinds 2 and 3 share one name.
const char* const kNoms[] = {"Difficulté orthographique",
                             "Ecrire mots",
                             "Ecrire mots",
                             "Lettre manquante",
                             "Cascade",
                             "Couleur des lettres",
                             "La dernière lettre",
                             "Chute des mots",
                             "Mots en croix et en couleurs",
                             "Récapitulation",
                             "Coupe syllabes",
                             "Lettre muette",
                             "Devinettes",
                             "Ordre alphabétique",
                             "Chenille",
                             "Cherche mots",
                             "Quelle lettre?",
                             "Du général au particulier",
                             "Quelle est la difficulté?",
                             "Mots explosés",
                             "Mot commun",
                             "Quelle phrase?",
                             "Pyramide",
                             "Confetti",
                             "Tri des mots",
                             "Rayures",
                             "Phonétique",
                             "Jeux de Kim",
                             "Syllabes mélangées",
                             "De phrase en phrase",
                             "Corrections"};

const QColor kBleuNuit = platform::RGB(0, 0, 128);

} // namespace

// Kind 4 gives kNoms[3], "Lettre manquante". Kinds outside 1 to 31, including the 0 of an unused
// stage, give an empty string instead of reading past the table.
QString nomDÉtape(int16_t kind) { return kind >= 1 && kind <= 31 ? QString::fromUtf8(kNoms[kind - 1]) : QString(); }

// The kinds listed keep the module's words hidden during play. Kinds 4 and 17, for example, ask
// for a missing or erased part of a word, which the list would give away. Any other value, even 0,
// allows the words.
bool motsVisibles(int16_t kind) {
  for (int16_t caché : {4, 6, 7, 9, 10, 17, 20})
    if (kind == caché)
      return false;
  return true;
}

InfosOpt::InfosOpt() : platform::Form(QStringLiteral("InfosOpt")) {
  setCaption(QStringLiteral("Infos et Options"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(kBleuNuit);

  lblModule.Move(240, 120, 9135, 855);
  lblModule.setAlignment(platform::vbCenter);
  lblModule.setWordWrap(true);
  platform::setFont(lblModule, QStringLiteral("Arial"), 12, true);
  lblModule.setBackColor(platform::colours::vbCyan);
  lblModule.setForeColor(kBleuNuit);

  lstEtapes.Move(240, 1080, 4215, 4695);
  lstMots.Move(4680, 1080, 4695, 3255);
  for (platform::ListBox* l : {&lstEtapes, &lstMots}) {
    platform::setFont(*l, QStringLiteral("Arial"), 10, true);
    l->setBackColor(platform::colours::vbYellow);
  }
  lstMots.Click = [this] { lstMots_Click(); };

  lblDéf.Move(4680, 4440, 4695, 1335);
  lblDéf.setWordWrap(true);
  platform::setFont(lblDéf, QStringLiteral("Arial"), 10, true);
  lblDéf.setBackColor(kBleuNuit);
  lblDéf.setForeColor(platform::colours::vbYellow);

  // Buttons 2895 wide placed every 3240 leave a gap of 345 between them; a longer caption or
  // another button means reworking all three positions.
  const std::tuple<platform::CommandButton*, double, const char*> boutons[] = {
      {&cmdVoirMots, 240, "Voir les mots du module"},
      {&cmdVoirDifficultés, 3480, "Voir tes difficultés"},
      {&cmdRetour, 6720, "Retour"}};
  for (const auto& [bouton, left, légende] : boutons) {
    bouton->Move(left, 6000, 2895, 495);
    bouton->setCaption(QString::fromUtf8(légende));
    platform::setFont(*bouton, QStringLiteral("Arial"), 10, true);
  }
  cmdVoirMots.Click = [this] { cmdVoirMots_Click(); };
  cmdVoirDifficultés.Click = [this] { cmdVoirDifficultés_Click(); };
  cmdRetour.Click = [this] { Unload(); };
}

void InfosOpt::Form_Load() {
  common::AdapteEcran(*this, 1);
  const Etat& e = état();
  // The demonstration is shown as module 0, and the level below is computed from that same number.
  const int16_t module = e.EtatDémo != 0 ? int16_t(0) : e.NoModule;
  const int16_t groupe = CalculNoGroupe(module);
  lblModule.setCaption(QStringLiteral("Module No") + platform::numberText(module) + QStringLiteral("  :  ") +
                       e.TitreModule + QStringLiteral("\nNiveau") + platform::numberText(groupe) +
                       QStringLiteral(" (") + nomGroupe(groupe) + u')');
  // The presentation is row 0, so stage s lands on row s. With three stages, NoEtape at 2 and no
  // presentation running, the "> " mark stands on row 2 alone.
  lstEtapes.AddItem((e.EnPrésentation == 1 ? QStringLiteral("> ") : QStringLiteral("   ")) +
                    QString::fromUtf8(textes::kPrésentation));
  for (int s = 1; s <= e.NbEtapes; ++s)
    lstEtapes.AddItem((e.EnPrésentation == 0 && s == e.NoEtape ? QStringLiteral("> ") : QStringLiteral("   ")) +
                      nomDÉtape(e.ListeJeux.value(s)));
  // The presentation always allows the words; otherwise the current stage's kind decides. value()
  // gives 0 for a stage outside the list, which counts as allowed.
  cmdVoirMots.setEnabled(e.EnPrésentation == 1 || motsVisibles(e.ListeJeux.value(e.NoEtape)));
  cmdVoirDifficultés.setEnabled(e.EtatDémo == 0);
}

void InfosOpt::cmdVoirMots_Click() {
  // Set along with the new content, so that lstMots_Click knows these rows match DéfinitionsMots.
  motsDuModule_ = true;
  lstMots.Clear();
  for (const QString& mot : état().MotsModule)
    lstMots.AddItem(mot);
  // The old definition belonged to a row that is no longer listed.
  lblDéf.setCaption(QString());
}

void InfosOpt::cmdVoirDifficultés_Click() {
  // These words come from the pupil's results item, not from the module, so their rows have no
  // matching definition.
  motsDuModule_ = false;
  lstMots.Clear();
  for (const QString& mot : items::melkavi::motsEnAttente(état().ChaîneMelkavi()))
    lstMots.AddItem(mot);
  lblDéf.setCaption(QString());
}

void InfosOpt::lstMots_Click() {
  const Etat& e = état();
  const int i = lstMots.ListIndex();
  // Without the flag, row 2 of the pending words would show the definition of the module's third
  // word. The size test covers definitions that were not loaded.
  if (!motsDuModule_ || i < 0 || i >= e.DéfinitionsMots.size())
    return;
  // value(i) gives an empty example when PhrasesMots is shorter, where an index would fail.
  lblDéf.setCaption(common::lexique::définitionSeule(e.DéfinitionsMots[i]) + u'\n' + e.PhrasesMots.value(i));
}

} // namespace melkavi
