/*
 * Runs the start screen and sends the pupil from the greeting to the work the class settings call
 * for. Form_Load resets the shared state, lets start_ fill it through the callbacks given in the
 * constructor, then allows the greeting. A click on the greeting tries personal exercises, the
 * isolated exercise, the revision and the work mode's module, in that order. The screens it opens
 * are modal, so control comes back here, and montreSalut puts the greeting back. One list box
 * serves both the free choice of a module and the isolated exercise, with listeIsolée_ telling
 * which is shown.
 */
#include "melkavi1.h"

#include "chargement.h"
#include "etat.h"
#include "infos.h"
#include "isole.h"
#include "progression.h"
#include "reglages.h"
#include "sequenceur.h"
#include "statistiques.h"
#include "textes.h"
#include "vezuvevo.h"
#include "exercises/table.h"
#include "teacher/demodeta.h"
#include "teacher/experso.h"
#include "teacher/melkavi3.h"

#include "common/codebox.h"
#include "common/modulesmlk.h"
#include "common/routines.h"
#include "common/sauvegarde.h"
#include "common/survols.h"
#include "common/scaling.h"
#include "items/melkavi.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/process.h"
#include "platform/textcodec.h"

namespace melkavi {
namespace {

using namespace platform::colours;
using platform::RGB;

const QColor kBleuNuit = RGB(0, 0, 128);

common::ProgramIdentity identité() {
  return {.key = QString::fromUtf8(items::melkavi::kClé),
          .defaultItem = items::melkavi::parDéfaut(),
          .clearsClipboard = true,
          .hasTeacherArea = true,
          .findsSectionAtStart = false,
          .scaling = {}};
}

QString numéro(int n) { return platform::numberText(n); }

// "A" (code 65) is module 1, "B" module 2; an empty setting gives 0.
int module(const QString& caractère) { return caractère.isEmpty() ? 0 : platform::Asc(caractère) - 64; }

} // namespace

Melkavi1::Melkavi1()
    : platform::Form(QStringLiteral("Melkavi1")),
      leave(this, état().départ, {.retourEx = {240, 3000}, .retDéb = {240, 4080}, .quitter = {240, 4800}},
            common::LeaveOptions{.greeting = &picVersTravail, .hidesGreeting = true, .onAsk = {}}),
      start_(*this, état().départ, identité(),
             {.greeting = &picVersTravail,
              .readProgramSettings = [this] { litRéglages(); },
              .readTeacherChoices =
                  [](const QString& dossier) {
                    // The folder and class name go into the state before ChargeChoixProf reads the
                    // teacher's choices from that same folder into e.param.
                    Etat& e = état();
                    e.DossierClasse = dossier;
                    e.NomClasse = platform::fileNameOf(dossier);
                    ChoixProfMlk(e.param).ChargeChoixProf(dossier);
                  },
              .openTeacherArea =
                  [this](const QString&) {
                    // Set before Melkavi3 is built; the way in through the code box,
                    // mnuEnseignant_Click, leaves DépartParam as it is.
                    état().DépartParam = 1;
                    Melkavi3 enseignant(this);
                    enseignant.ShowModal();
                  }}) {
  dessine();
  relieÉvénements();
}

Melkavi1::~Melkavi1() = default;

void Melkavi1::dessine() {
  setCaption(QStringLiteral("MELKAVI - Accueil"));
  setWindowState(vbMaximized);
  setControlBox(false);
  setBackColor(vbCyan);
  ForeColor = vbBlue;

  shpRectangle.Move(120, 120, 9375, 2775);
  shpRectangle.setBorderStyle(1);
  shpRectangle.setBorderColor(vbBlue);
  shpRectangle.setBorderWidth(3);

  lblTitre.Move(240, 360, 9135, 1575);
  lblTitre.setCaption(QStringLiteral("M E L K A V I"));
  lblTitre.setAlignment(platform::vbCenter);
  platform::setFont(lblTitre, QStringLiteral("Times New Roman"), 60);
  lblTitre.setFontItalic(true);
  lblTitre.setForeColor(vbRed);
  lblTitre.setBackColor(vbYellow);

  lblModTrav.Move(240, 2040, 9135, 615);
  lblModTrav.setAlignment(platform::vbCenter);
  lblModTrav.setWordWrap(true);
  platform::setFont(lblModTrav, QStringLiteral("Arial"), 12, true);
  lblModTrav.setForeColor(kBleuNuit);
  lblModTrav.setBackColor(vbCyan);

  picVersTravail.Move(2880, 3120, 3855, 1305);
  common::styleGreeting(picVersTravail);
  leave.FraConfirme.setBackColor(RGB(255, 192, 128));

  fraCodS.Move(1920, 4560, 5775, 975);
  fraCodS.setCaption(QStringLiteral("Ecrivez votre Code secret et pressez ENTREE.(ESC=Retour)"));
  platform::setFont(fraCodS, QStringLiteral("Arial"), 9, true);
  fraCodS.setBackColor(vbYellow);
  fraCodS.setVisible(false);
  txtEcrisCode.Move(1800, 360, 2175, 435);
  txtEcrisCode.setPasswordChar(QStringLiteral("*"));
  platform::setFont(txtEcrisCode, QStringLiteral("Arial"), 12, true);

  fraChoixMod.Move(1800, 480, 7095, 5535);
  fraChoixMod.setCaption(QStringLiteral("Choisis un module."));
  platform::setFont(fraChoixMod, QStringLiteral("Arial"), 10, true);
  fraChoixMod.setBackColor(vbYellow);
  fraChoixMod.setVisible(false);
  lstChoixMod.Move(120, 360, 6855, 5055);
  platform::setFont(lstChoixMod, QStringLiteral("Arial"), 10, true);

  picBidon2.setVisible(false);

  mnuDémo.setCaption(QStringLiteral("&Démo explicative pour l'enseignant(e)"));
  mnuEnseignant.setCaption(QStringLiteral("&Pour l'enseignant(e)"));
  mnuInformations.setCaption(QStringLiteral("&Informations"));
}

void Melkavi1::relieÉvénements() {
  picVersTravail.Click = [this] { picVersTravail_Click(); };
  picVersTravail.MouseMove = [this](int, int, double, double) { picVersTravail_MouseMove(); };
  txtEcrisCode.KeyPress = [this](int& k) { txtEcrisCode_KeyPress(k); };
  txtEcrisCode.MouseDown = [this](int button, int, double, double) { txtEcrisCode_MouseDown(button); };
  lstChoixMod.Click = [this] { lstChoixMod_Click(); };
  mnuEnseignant.Click = [this] { mnuEnseignant_Click(); };
  mnuDémo.Click = [this] { mnuDémo_Click(); };
  mnuInformations.Click = [] {
    Infos infos;
    infos.ShowModal();
  };
}

// ---- start -------------------------------------------------------------------

void Melkavi1::Form_Load() {
  // The reset has to come before start_.run(), whose callbacks write the settings into this state;
  // done afterwards it would wipe them. On any outcome but Pupil the method stops here and
  // salutPermis_ stays false, so Form_Paint draws no greeting.
  réinitialiseÉtat();
  if (start_.run() != common::StartOutcome::Pupil)
    return;
  Etat& e = état();
  e.DossierClasse = e.départ.record.classFolder;
  e.NomClasse = platform::fileNameOf(e.DossierClasse);
  e.départ.resultsPath = common::resultsPath(e.départ.record, e.départ.drivePrefix);
  lblModTrav.setCaption(légendeModTrav());
  salutPermis_ = true;
}

// systeme.mlk and the class statistics, before the clipboard is read.
void Melkavi1::litRéglages() {
  litSystèmeMlk(état().param);
  litStatistiques(état());
}

QString Melkavi1::légendeModTrav() const {
  const ParamClasse& p = état().param;
  // The tests follow the order of picVersTravail_Click, personal exercises before the isolated
  // one, so that the caption announces what the click will open. Keep the two in step.
  if (p.ExPersoActifs == 1)
    return QStringLiteral("Travail sur les exercices créés par l'utilisateur.");
  if (p.EtatExIsolé == 1)
    return QStringLiteral("Travail uniquement sur l'exercice <") + p.CodeExIsolé + QStringLiteral(">.");
  // From 2 upwards EtatExIsolé holds the imposed module plus 2: 2 means module 0 and 5 means
  // module 3. The value 1 leaves the choice of module to the pupil. The number is padded to three
  // characters.
  if (p.EtatExIsolé >= 2)
    return QStringLiteral("Travail uniquement sur l'exercice <") + p.CodeExIsolé + QStringLiteral("> module ") +
           QStringLiteral("%1").arg(p.EtatExIsolé - 2, 3);
  switch (p.ModeTravail) {
  case 0: return QStringLiteral("MODE ENTIEREMENT AUTOMATIQUE");
  case 1:
    return QStringLiteral("MODE AUTOMATIQUE - Départ choisi : MODULE ") + QString::number(module(p.ModuleDépart));
  case 2: return QStringLiteral("TRAVAIL UNIQUEMENT SUR LE MODULE ") + QString::number(module(p.ModuleImposé));
  default: return QStringLiteral("L'ELEVE CHOISIT LE MODULE QU'IL VEUT FAIRE.");
  }
}

void Melkavi1::Form_Paint() {
  if (salutPermis_ && picVersTravail.Visible())
    common::AffVersTravail(picVersTravail, shpRectangle, état().départ.record.pupilName);
}

void Melkavi1::Form_MouseMove(int, int, double, double) {
  leave.clearHover();
  // The mouse is over the form and no longer over the picture, so the highlight set by
  // picVersTravail_MouseMove is taken off.
  if (salutPermis_)
    common::highlightGreeting(picVersTravail, shpRectangle, état().départ.record.pupilName, false);
}

void Melkavi1::picVersTravail_MouseMove() {
  common::highlightGreeting(picVersTravail, shpRectangle, état().départ.record.pupilName, true);
}

void Melkavi1::montreSalut() {
  fraChoixMod.setVisible(false);
  // The modal screen just closed may have asked for the program to end; the greeting then stays
  // hidden.
  picVersTravail.setVisible(!platform::endRequested());
  Etat& e = état();
  if (e.ModeRévision == 1)   // the revision was left without its results
    e.ModeRévision = 0;
  Refresh();
}

// ---- the greeting click --------------------------------------------------------

void Melkavi1::picVersTravail_Click() {
  if (!start_.openSection())
    return;
  Etat& e = état();
  if (e.param.ExPersoActifs == 1) {
    picVersTravail.setVisible(false);
    {
      // The inner block destroys the form before montreSalut redraws the start screen.
      ExPerso exercices;
      exercices.ShowModal();
    }
    montreSalut();
    return;
  }
  if (e.param.EtatExIsolé != 0) {
    exerciceIsolé();
    return;
  }
  // The flag is raised before the question, so a refusal is not followed by the same offer at the
  // next click while the flag stays set. A refusal goes on to metEnRoute; an accepted revision
  // returns without opening a module.
  if (e.RévisionProposée == 0 && !items::melkavi::motsEnAttente(e.ChaîneMelkavi()).isEmpty()) {
    e.RévisionProposée = 1;
    Vezuvevo révision;
    révision.ShowModal();
    if (révision.acceptée()) {
      picVersTravail.setVisible(false);
      lanceRévision();
      montreSalut();
      return;
    }
  }
  metEnRoute();
}

// The module of the work mode: its choice, its saves, then the module.
void Melkavi1::metEnRoute() {
  Etat& e = état();
  const Départ d = choisitDépart(e);
  // The save comes before the questions below, so a pupil who answers no does not cancel it.
  if (d.àSauver)
    common::enregistreRésultats([&e] { melkavi::SauveRésult(e); });
  switch (d.cas) {
  case Départ::ToutFini:
    platform::MsgBox(QStringLiteral("Tu as terminé tous les modules de Melkavi."), platform::vbInformation);
    return;
  case Départ::ImposéFini:
    // Answering no leaves the greeting in place, since it is hidden only after the switch.
    // Answering no to Reprendre, on the other hand, opens the list of modules.
    if (platform::MsgBox(QStringLiteral("Tu as déjà terminé le module No") + numéro(d.n) +
                             QStringLiteral(". Veux-tu le recommencer depuis le début ?"),
                         platform::vbYesNo | platform::vbQuestion) != platform::vbYes)
      return;
    recommenceImposé(e);
    break;
  case Départ::Reprendre:
    if (platform::MsgBox(QStringLiteral("Veux-tu continuer le module No") + numéro(d.n) + QStringLiteral(" ?"),
                         platform::vbYesNo | platform::vbQuestion) != platform::vbYes) {
      listeModules();
      return;
    }
    break;
  case Départ::Choisir:
    listeModules();
    return;
  case Départ::Module:
    break;
  }
  picVersTravail.setVisible(false);
  // A module begun again opens at step 1, whatever step d.s holds; the other cases use the step
  // chosen by choisitDépart.
  ouvreModule(e, d.n, d.cas == Départ::ImposéFini ? int16_t(1) : d.s);
  montreSalut();
}

void Melkavi1::listeModules() {
  lstChoixMod.Clear();
  const QStringList titres = common::modules::litTitres();
  // Stops at the smaller of NbModules and the number of titles, so titres[k - 1] stays in range.
  // Row 0 is module 1, which is why lstChoixMod_Click adds 1 to the row.
  for (int k = 1; k <= état().param.NbModules && k <= titres.size(); ++k)
    lstChoixMod.AddItem(numéro(k) + u' ' + titres[k - 1]);
  fraChoixMod.setCaption(QStringLiteral("Choisis un module."));
  picVersTravail.setVisible(false);
  fraChoixMod.setVisible(true);
}

void Melkavi1::lstChoixMod_Click() {
  // The same +1 suits both lists: the isolated one leaves out entry 0 of ModulesExIsolé, so its
  // row 0 is entry 1. With no row selected, ListIndex() is -1, k is 0 and nothing opens.
  const int k = lstChoixMod.ListIndex() + 1;
  if (k < 1 || !fraChoixMod.Visible())
    return;
  fraChoixMod.setVisible(false);
  Etat& e = état();
  if (listeIsolée_) {
    listeIsolée_ = false;
    // The place k and the module number differ: k is the rank among the modules carrying the
    // exercise, while the number is read after the six characters of "$Modul". A header "$Modul12"
    // in entry 3 gives place 3, module 12.
    joueIsolé(int16_t(k), int16_t(e.ModulesExIsolé.value(k).mid(6).toInt()));
    return;
  }
  // The choice is saved before the module opens, so it is on record even if the pupil leaves the
  // module early.
  choisitModuleLibre(e, int16_t(k));
  common::enregistreRésultats([&e] { melkavi::SauveRésult(e); });
  ouvreModule(e, int16_t(k), 1);
  montreSalut();
}

// ---- isolated exercise ---------------------------------------------------------

void Melkavi1::exerciceIsolé() {
  Etat& e = état();
  try {
    common::retryingFloppy([&e] { trouveSectionIsolé(e); });
  } catch (const platform::FileError&) {
    return;
  }
  e.LigneExIsolé = e.param.CodeExIsolé;
  // joueIsolé looks the form up with at(), which throws on an unknown key. Both ways to it, the
  // direct call below and the list, pass this test first.
  if (formesIsolées().count(e.LigneExIsolé) == 0) {   // an exercise whose form is not in this version
    platform::MsgBox(QString::fromUtf8(textes::kExerciceAbsent), platform::vbInformation,
                     QStringLiteral("Melkavi"));
    return;
  }
  if (e.param.EtatExIsolé >= 2) {
    // The teacher has imposed the module, so no list is shown; its place in the pupil's item comes
    // from the settings.
    joueIsolé(e.param.RangModuleIsolé, int16_t(e.param.EtatExIsolé - 2));
    return;
  }
  // The pupil chooses among the modules that carry the exercise; a star
  // marks those already done.
  QString code = e.LigneExIsolé;
  ChercheExIsolé(e, code);
  const int lettre = items::melkavi::positionIsolé(e.ChaîneIsolé, e.LigneExIsolé);
  lstChoixMod.Clear();
  for (int k = 1; k <= e.DernierExIsolé(); ++k) {
    // Reads the character that FinExIsolé sets: with lettre 1 and k 2 the index is 5 in both.
    // Change the two formulas together. If the letter is not found, no module gets a star.
    const bool fait = lettre > 0 && e.ChaîneIsolé.mid(lettre + k + 3 - 1, 1) == QLatin1String("1");
    lstChoixMod.AddItem((fait ? QStringLiteral("*Module No ") : QStringLiteral(">Module No ")) +
                        e.ModulesExIsolé[k].mid(6) + QStringLiteral("  :  ") + e.RésumésExIsolé.value(k));
  }
  fraChoixMod.setCaption(QStringLiteral("Choisis un module."));
  picVersTravail.setVisible(false);
  listeIsolée_ = true;
  fraChoixMod.setVisible(true);
}

// The isolated exercise on module n, at its place in the pupil's item: the
// module's words, then the exercise's form alone, then its end.
void Melkavi1::joueIsolé(int16_t place, int16_t n) {
  Etat& e = état();
  picVersTravail.setVisible(false);
  e.PlaceExIsolé = place;
  choisitModule(e, n);
  e.NoEtape = 1;
  // The module and the step are set before CharData loads the words; if loading fails, the
  // greeting returns and nothing is recorded.
  if (!CharData(e)) {
    montreSalut();
    return;
  }
  // ExIsolé is non-zero only while the form runs, and goes back to 0 before the greeting returns.
  // ArrêtElève is cleared first so that FinExIsolé does not take an earlier stop for this one.
  e.ExIsolé = e.param.EtatExIsolé;
  e.ArrêtElève = 0;
  const CadreExercice::Fin fin = formesIsolées().at(e.LigneExIsolé)();
  // A form closed while still EnCours has no result, so FinExIsolé is not called, neither to set
  // the flag nor to show the stop message.
  if (fin != CadreExercice::Fin::EnCours)
    FinExIsolé(e);
  e.ExIsolé = 0;
  montreSalut();
}

// ---- the code box --------------------------------------------------------------

void Melkavi1::mnuEnseignant_Click() {
  picVersTravail.setVisible(false);
  fraChoixMod.setVisible(false);
  txtEcrisCode.setText(QString());
  fraCodS.setVisible(true);
  // The focus is given last, once the frame holding the box is visible.
  txtEcrisCode.SetFocus();
}

void Melkavi1::txtEcrisCode_KeyPress(int& KeyAscii) {
  // Closing the box brings the greeting back only if Form_Load had allowed it.
  auto ferme = [this] {
    fraCodS.setVisible(false);
    picVersTravail.setVisible(salutPermis_);
  };
  // A new BoîteCode is built at each key press, so the count of wrong codes lives in the form, in
  // essaisCode_. A right code resets it, hides the box, runs the teacher's area, then empties the
  // box and calls ferme. The last function unloads the form and ends the program when the attempts
  // run out, here at the third.
  common::BoîteCode boîte{txtEcrisCode, état().départ.suite.CodeEnseignant, essaisCode_,
                          QStringLiteral("Code secret non valable"), QString(), ferme,
                          [this, ferme] {
                            essaisCode_ = 0;
                            fraCodS.setVisible(false);
                            {
                              Melkavi3 enseignant(this);
                              enseignant.ShowModal();
                            }
                            txtEcrisCode.setText(QString());
                            ferme();
                          },
                          [this] {
                            Unload();
                            platform::EndProgram();
                          }};
  boîte.fin = common::FinEssais::AuTroisième;
  boîte.capitales = false;
  common::ToucheCode(KeyAscii, boîte);
}

// The demonstration plays on module 0 and records nothing for the pupil.
void Melkavi1::mnuDémo_Click() {
  picVersTravail.setVisible(false);
  fraChoixMod.setVisible(false);
  fraCodS.setVisible(false);
  {
    DémoDéta démo;
    démo.ShowModal();
  }
  // Cleared once the demonstration form is gone, so that the pupil's next exercise does not run as
  // a demonstration.
  état().EtatDémo = 0;
  montreSalut();
}

void Melkavi1::txtEcrisCode_MouseDown(int button) { common::refuseAutreBouton(button); }

// ---- public methods ------------------------------------------------------------

void Melkavi1::SauveRésult() { start_.SauveRésult(); }

void Melkavi1::SauveEA(const QString& NomElvActif, const QString& CodSElvUn, const QString& CntrElvActif) {
  start_.SauveEA(NomElvActif, CodSElvUn, CntrElvActif);
}

// The namespace is needed: inside the class the bare name finds this method, which takes no
// argument and hides the free function. The calls to melkavi::SauveRésult(e) need it for the same
// reason.
void Melkavi1::SauveSysMlk() { melkavi::SauveSysMlk(état().param); }

void Melkavi1::attente(const float& zdélai) { common::attenteRéglable(zdélai); }

} // namespace melkavi
