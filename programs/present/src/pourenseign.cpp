/*
 * Runs the teacher's screen: a menu frame gives way to one panel at a time, and montrePanneau and
 * retourAuSommaire do most of the swapping. In the settings panel some clicks write straight into
 * module().choix, while the picked tense, series and exercise wait in members until the save. The
 * save goes through résumé, a confirmation, appliqueLesChoix and SauveParam; a refusal puts back
 * the copy held in avant_. The export and import panel shares one exercise list and one folder
 * list, and fonctionAutresF_ tells their handlers which of the two jobs is under way.
 */
#include "pourenseign.h"

#include "boutons.h"
#include "choixprof.h"
#include "creationex.h"
#include "donnees.h"
#include "exercicecree.h"
#include "imprexer.h"
#include "resultatsperso.h"
#include "vazuriz1.h"

#include "common/choixdossier.h"
#include "common/ecrans.h"
#include "common/impression.h"
#include "common/scaling.h"
#include "common/startform.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"
#include "platform/textcodec.h"

namespace present {
namespace {

const QString LF = QStringLiteral("\n");
const QString LF2 = QStringLiteral("\n\n");

// The position in this table is the index that LblChoix_Click switches on, and Form_Load creates
// one label for each of the five entries. Reordering the texts means reordering the cases too.
constexpr const char* kChoix[] = {"Paramètres et fonctions diverses", "Création/Correction d'exercices",
                                  "Impression de fiches de travail", "Résultats des élèves", "Autres fonctions"};

} // namespace

// Handlers are attached after the drawing, so values set while drawing do not reach the handlers
// of this form.
PourEnseign::PourEnseign() : platform::Form(QStringLiteral("PourEnseign")) {
  dessine();
  dessineAutresF();
  relieÉvénements();
  relieAutresF();
}

PourEnseign::~PourEnseign() = default;

void PourEnseign::ouvre() {
  common::ensuiteMontre<PourEnseign>();
  common::enchaîne();
}

// Places element 0 of the control arrays as a model; Form_Load creates the other elements and
// positions them from it. The menu frame gets its width here, its height in Form_Load and its
// place in Form_Activate.
void PourEnseign::dessine() {
  setCaption(QStringLiteral("Pour l'enseignant(e)"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(QColor(0, 0, 128));

  cadre(fraSommaire, QStringLiteral("Votre choix..."), platform::vbWhite);
  // The menu is made visible here. The panels are shown later, by montrePanneau or, for the frames
  // inside the settings, by optFourniPerso_Click.
  fraSommaire.setVisible(true);
  fraSommaire.setWidth(5400);
  LblChoix(0).Move(360, 360, 4680, 435);
  boutonTexte(LblChoix(0), QString(), QColor(255, 255, 192), platform::vbBlue);
  imaSortie.Move(240, 6480, 1095, 495);
  boutonTexte(imaSortie, QStringLiteral("Sortie"), platform::vbYellow, platform::vbBlue);

  cadre(fraParam, QString(), QColor(255, 192, 255));
  lblInfoGén.Move(240, 360, 8760, 300);
  lblInfoGén.setBackColor(QColor(255, 192, 255));
  lblInfoGén.setForeColor(platform::vbBlue);
  platform::setFont(lblInfoGén, QStringLiteral("Arial"), 8.25, false, true);
  lblInfoGén.setFontUnderline(true);
  optFourniPerso(0).Move(240, 840, 4200, 375);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&optFourniPerso(0), &chkRefaireImposé})
    c->setBackColor(QColor(255, 192, 255));

  cadre(fraExFournis, QStringLiteral("Paramètres pour les exercices fournis"), platform::vbWhite);
  chkTempsImposé.Move(240, 360, 2400, 300);
  chkTempsImposé.setCaption(QStringLiteral("Imposer un temps"));
  lstTempsFournis.Move(240, 720, 2400, 1500);
  // The list appears when its box is checked; chkTempsImposé_Click fills it at that moment.
  lstTempsFournis.setVisible(false);
  chkExImposé.Move(2760, 360, 2400, 300);
  chkExImposé.setCaption(QStringLiteral("Imposer un exercice"));
  // A series belongs to a tense, so this box stays disabled until chkTempsImposé is checked.
  chkExImposé.setEnabled(false);
  // The right and bottom edges of this list set the size of fraExFournis in optFourniPerso_Click.
  // Moving or resizing it changes the frame as well.
  lstExImposé.Move(2760, 720, 3000, 2280);
  lstExImposé.setVisible(false);
  imaInfoFournis.Move(240, 2400, 375, 375);
  boutonTexte(imaInfoFournis, QStringLiteral("?"), platform::vbYellow, platform::vbBlue);

  cadre(fraParamPerso, QStringLiteral("Paramètres pour les exercices créés"), QColor(128, 0, 0));
  fraParamPerso.setForeColor(platform::vbWhite);
  chkImposéPerso.Move(240, 360, 2400, 300);
  chkImposéPerso.setCaption(QStringLiteral("Imposer un exercice"));
  chkImposéPerso.setBackColor(QColor(128, 0, 0));
  chkImposéPerso.setForeColor(platform::vbWhite);
  lstImposéPerso.Move(240, 720, 3600, 2160);
  lstImposéPerso.setVisible(false);
  imaInfoPerso.Move(4080, 360, 375, 375);
  boutonTexte(imaInfoPerso, QStringLiteral("?"), platform::vbYellow, platform::vbBlue);
  // An invisible marker: optFourniPerso_Click measures fraParamPerso from its position and size,
  // so it has to stay to the right of and below the other controls of that frame.
  lblBorne1.Move(4680, 3000, 120, 120);
  lblBorne1.setVisible(false);

  cadre(fraAléa, QStringLiteral("Ordre d'affichage des phrases"), platform::vbRed);
  fraAléa.setForeColor(platform::vbWhite);
  fraAléa.Move(6240, 1500, 3120, 1680);
  optAléa(0).Move(240, 360, 1800, 300);
  optAléa(0).setBackColor(platform::vbRed);
  optAléa(0).setForeColor(platform::vbWhite);
  imaAléa.Move(240, 1200, 375, 375);
  boutonTexte(imaAléa, QStringLiteral("?"), platform::vbYellow, platform::vbBlue);

  chkRefaireImposé.setCaption(QStringLiteral("Autoriser de refaire un exercice déjà fait"));
  chkRefaireImposé.setVisible(false);
  chkRefaireImposé.setEnabled(false);
  // This button is the corner from which montrePanneau sizes fraParam. With these figures the
  // width is 6240 + 3120 + 100 = 9460 and the height 4800 + 375 + 100 = 5275. A control placed
  // beyond it would be cut off.
  lblCmdSauver.Move(6240, 4800, 3120, 375);
  boutonTexte(lblCmdSauver, QStringLiteral("   Enregistrer   "), QColor(128, 0, 0), platform::vbWhite);
  imaRetourParam.Move(240, 4800, 1095, 375);
  boutonTexte(imaRetourParam, QStringLiteral("Retour"), platform::vbYellow, platform::vbBlue);

  cadre(fraTsRés, QStringLiteral("Résultats des élèves"), QColor(192, 255, 255));
  // Its caption tells the two clicks at length: a lighter font keeps it whole.
  platform::setFont(fraTsRés, QStringLiteral("Arial"), 8.25);
  lstElvRés.Move(240, 360, 1695, 3840);
  txtTsRés.Move(2040, 360, 7100, 3855);
  txtTsRés.setMultiLine(true);
  txtTsRés.setScrollBars(2);
  // The fixed-width face keeps columns aligned, and lblCmdImpRés_Click prints with the same one.
  platform::setFont(txtTsRés, QStringLiteral("Courier New"), 8.25);
  txtTsRés.setVisible(false);
  // The corner that sizes the results panel: 7745 + 1455 + 100 = 9300 wide and 4560 + 330 + 100 =
  // 4990 high.
  lblCmdImpRés.Move(7745, 4560, 1455, 330);
  boutonTexte(lblCmdImpRés, QStringLiteral("   Imprimer  "), QColor(128, 255, 255), platform::vbBlue);
  imaInfoRés.Move(4320, 4440, 375, 375);
  boutonTexte(imaInfoRés, QStringLiteral("?"), platform::vbYellow, platform::vbBlue);
  imaRetourRés.Move(360, 4440, 1095, 375);
  boutonTexte(imaRetourRés, QStringLiteral("Retour"), platform::vbYellow, platform::vbBlue);
}

// Hover is made of two halves: a label draws its border when the mouse moves over it, and the
// frame or form around it removes the border when the mouse moves there. A new hovering label
// needs both, or its border stays on.
void PourEnseign::relieÉvénements() {
  LblChoix.Click = [this](int i) { LblChoix_Click(i); };
  LblChoix.MouseMove = [this](int i, int, int, double, double) { LblChoix(i).setBorderStyle(1); };
  fraSommaire.MouseMove = [this](int, int, double, double) {
    for (int i = 0; i < LblChoix.Count(); ++i)
      LblChoix(i).setBorderStyle(0);
  };
  optFourniPerso.Click = [this](int i) { optFourniPerso_Click(i); };
  chkTempsImposé.Click = [this] { chkTempsImposé_Click(); };
  lstTempsFournis.Click = [this] { lstTempsFournis_Click(); };
  chkExImposé.Click = [this] { chkExImposé_Click(); };
  lstExImposé.Click = [this] { lstExImposé_Click(); };
  chkImposéPerso.Click = [this] { chkImposéPerso_Click(); };
  lstImposéPerso.Click = [this] { lstImposéPerso_Click(); };
  lblCmdSauver.Click = [this] { lblCmdSauver_Click(); };
  imaRetourParam.Click = [this] { imaRetourParam_Click(); };
  imaAléa.Click = [this] { imaAléa_Click(); };
  imaInfoFournis.Click = [this] { imaInfoFournis_Click(); };
  imaInfoPerso.Click = [this] { imaInfoPerso_Click(); };
  imaSortie.Click = [this] { imaSortie_Click(); };
  lstElvRés.MouseUp = [this](int button, int, double, double) { lstElvRés_MouseUp(button); };
  lblCmdImpRés.Click = [this] { lblCmdImpRés_Click(); };
  imaInfoRés.Click = [this] { imaInfoRés_Click(); };
  imaRetourRés.Click = [this] { imaRetourRés_Click(); };
  // The find-the-tense panel calls back through these two functions. The first returns whether the
  // settings were written; the second brings back the menu that ouvreParamOstrevi hid.
  paramOstrevi.enregistre = [this](const trouvetemps::RéglagesOstrevi& r) { return enregistreOstrevi(r); };
  paramOstrevi.retour = [this] { fraSommaire.setVisible(true); };
  // The lambda copies the pointer l. Capturing it by reference would leave it tied to the loop
  // variable, which is gone by the time the mouse moves.
  for (platform::Label* l : {&imaSortie, &imaAléa, &imaInfoFournis, &imaInfoPerso, &imaRetourParam, &lblCmdSauver,
                             &lblCmdImpRés, &imaInfoRés, &imaRetourRés})
    l->MouseMove = [l](int, int, double, double) { l->setBorderStyle(1); };
  fraParam.MouseMove = [this](int, int, double, double) { imaRetourParam.setBorderStyle(0); };
  fraExFournis.MouseMove = [this](int, int, double, double) {
    imaInfoFournis.setBorderStyle(0);
    lblCmdSauver.setBorderStyle(0);
  };
  fraParamPerso.MouseMove = [this](int, int, double, double) { imaInfoPerso.setBorderStyle(0); };
  fraAléa.MouseMove = [this](int, int, double, double) { imaAléa.setBorderStyle(0); };
  fraTsRés.MouseMove = [this](int, int, double, double) {
    for (platform::Label* l : {&lblCmdImpRés, &imaInfoRés, &imaRetourRés})
      l->setBorderStyle(0);
  };
}

void PourEnseign::Form_Load() {
  // Runs before the arrays are completed, because the positions below are computed from the
  // current sizes of the controls and so follow whatever this call leaves.
  common::AdapteEcran(*this, true);
  const platform::Label& b0 = LblChoix(0);
  // Element 0 already exists, so Load is called from 1 up. With the drawn sizes the step is 435 +
  // 300 = 735, which puts the labels at 360, 1095, 1830, 2565 and 3300.
  for (int i = 0; i < 5; ++i) {
    platform::Label& b = i == 0 ? LblChoix(0) : LblChoix.Load(i);
    b.setTop(b0.Top() + i * (b0.Height() + 300));
    b.setCaption(QString::fromUtf8(kChoix[i]));
    b.setVisible(true);
  }
  // Adding the top of the first label leaves the same margin below the last one as above the
  // first: 435 + 3300 + 360 = 4095 with the drawn sizes.
  fraSommaire.setHeight(LblChoix(4).Height() + LblChoix(4).Top() + b0.Top());
  // The second option starts where the first ends, at 240 + 4200 = 4440 before scaling. Widening
  // the first one pushes it to the right.
  optFourniPerso.Load(1).Move(optFourniPerso(0).Left() + optFourniPerso(0).Width(), optFourniPerso(0).Top());
  optFourniPerso(0).setCaption(QStringLiteral("Exercices fournis avec le logiciel"));
  optFourniPerso(1).setCaption(QStringLiteral("Exercices créés par l'enseignant(e)"));
  optFourniPerso(1).setVisible(true);
  optAléa.Load(1).setTop(optAléa(0).Top() + optAléa(0).Height() + 100);
  optAléa(0).setCaption(QStringLiteral("normal"));
  optAléa(1).setCaption(QStringLiteral("tirage aléatoire"));
  optAléa(1).setVisible(true);
}

// Done on activation, once Form_Load has given the frame its final height. The frame is centred in
// the space above the exit button, not in the whole form, so the two do not overlap as long as the
// frame is the shorter.
void PourEnseign::Form_Activate() {
  fraSommaire.Move((ScaleWidth() - fraSommaire.Width()) / 2, (imaSortie.Top() - fraSommaire.Height()) / 2);
}

void PourEnseign::Form_MouseMove(int, int, double, double) { imaSortie.setBorderStyle(0); }

void PourEnseign::LblChoix_Click(int index) {
  // The redo box is loaded from the saved right before a panel opens. ouvreParamètres may then
  // check it as well, and résumé later reads the box back into DroitRefaire.
  if (module().choix.DroitRefaire == 1)
    chkRefaireImposé.setValue(1);
  switch (index) {
  case 0: ouvreParamètres(); break;
  // These two cases open forms of their own over this one, so the menu stays visible underneath;
  // the neighbouring cases replace the menu by a panel.
  case 1: common::montreModal<CréationEx>(); break;
  case 2: common::montreModal<ImprExer>(); break;
  case 3: ouvreRésultats(); break;
  case 4: ouvreAutresF(); break;
  case 5: ouvreParamOstrevi(); break;
  default:
    platform::MsgBox(QStringLiteral("Cette fonction n'est pas encore disponible."), platform::vbInformation);
    break;
  }
}

// `bord` is the control that marks the lower right corner of the panel. The size is set before
// Move, since centring uses the new width and height.
void PourEnseign::montrePanneau(platform::Frame& panneau, const platform::Control& bord) {
  fraSommaire.setVisible(false);
  panneau.setWidth(bord.Left() + bord.Width() + 100);
  panneau.setHeight(bord.Top() + bord.Height() + 100);
  panneau.Move((ScaleWidth() - panneau.Width()) / 2, (ScaleHeight() - panneau.Height()) / 2);
  panneau.setVisible(true);
}

void PourEnseign::retourAuSommaire(platform::Frame& panneau) {
  panneau.setVisible(false);
  fraSommaire.setVisible(true);
}

// ---- class settings --------------------------------------------------------------

void PourEnseign::ouvreParamètres() {
  Module& m = module();
  const ChoixProfVazuriz& c = m.choix;
  // Taken before the panel is touched, because option clicks modify module().choix at once. This
  // copy is what lblCmdSauver_Click restores when the teacher declines the confirmation.
  avant_ = c;
  montrePanneau(fraParam, lblCmdSauver);
  // The panel opens with neither kind selected, whatever the saved mode; the line below the title
  // tells the current state instead. In mode 0, résumé refuses to go on until one is chosen.
  optFourniPerso(0).setValue(false);
  optFourniPerso(1).setValue(false);
  fraParam.setCaption(QStringLiteral("Paramètres réservés à la classe < ") + m.NomDeLaClasse() + QStringLiteral(" >"));
  QString ligne = QStringLiteral("Actuellement : ");
  if (c.ModeExercices == 0) {
    ligne += QStringLiteral("exercices fournis  -  ");
    // The number counts from 1 and the array from 0, so 2 reads kTemps[1], FUTUR. A value outside
    // 1 to 5 is treated as no tense; without this test, 0 would index far outside the array.
    if (c.TempsImposé < 1 || c.TempsImposé > kNbTemps) {
      ligne += QStringLiteral("Pas de temps imposé.");
      chkRefaireImposé.setValue(1);
    } else {
      const QString& temps = kTemps[std::size_t(c.TempsImposé - 1)];
      ligne += QStringLiteral(" < ") + temps + QStringLiteral(" > imposé  -  ");
      if (c.SérieImposée == 0) {
        ligne += QStringLiteral("Pas d'exercice imposé.");
        // The redo box is checked whenever no exercise is imposed, the same rule that résumé
        // applies when saving.
        chkRefaireImposé.setValue(1);
      } else {
        // An unreadable data file costs the title in this line, after a message, but the panel
        // still opens so that the settings can be changed.
        try {
          ligne += QStringLiteral(" < ") + LitTitreSérie(temps, c.SérieImposée) + QStringLiteral(" > imposé.");
        } catch (const DonnéesIllisibles& e) {
          platform::MsgBox(e.message(), platform::vbExclamation);
        }
      }
    }
    lblInfoGén.setCaption(ligne);
  } else if (c.ModeExercices == 1) {
    ligne += QStringLiteral("exercices créés  -  ");
    if (c.ExCrééImposé == 1) {
      ligne += QStringLiteral(" < ") + c.NomExCrééImposé + QStringLiteral(" > imposé.");
      chkImposéPerso.setValue(1);
      // Called for its filling of the list with the exercises of the class. It also shows the
      // list, hence the line that hides it again.
      chkImposéPerso_Click();
      lstImposéPerso.setVisible(false);
    } else {
      ligne += QStringLiteral("Pas d'exercice imposé.");
      chkRefaireImposé.setValue(1);
    }
    lblInfoGén.setCaption(ligne);
  }
  // A nonzero value selects the random order, not just 1; the save writes back 0 or 1.
  optAléa(c.OrdreAléatoire != 0 ? 1 : 0).setValue(true);
}

// Switches the panel between the two kinds of exercises. The imposed choice of the kind being left
// is erased in module().choix immediately, so that the settings do not impose both a series and a
// created exercise. avant_ keeps the old values for a refused confirmation.
void PourEnseign::optFourniPerso_Click(int index) {
  ChoixProfVazuriz& c = module().choix;
  platform::Frame& montré = index == 0 ? fraExFournis : fraParamPerso;
  (index == 0 ? fraParamPerso : fraExFournis).setVisible(false);
  if (index == 0) {
    // The frame is fitted round the series list: 2760 + 3000 + 200 = 5960 wide and 720 + 2280 +
    // 200 = 3200 high with the drawn sizes.
    montré.Move(optFourniPerso(0).Left(), 1500, lstExImposé.Left() + lstExImposé.Width() + 200,
                lstExImposé.Top() + lstExImposé.Height() + 200);
    c.ExCrééImposé = 0;
    c.NomExCrééImposé.clear();
  } else {
    // Fitted round the hidden marker: 4680 + 2 × 120 = 4920 wide and 3000 + 2 × 120 = 3240 high
    // with the drawn sizes.
    montré.Move(optFourniPerso(0).Left(), 1500, lblBorne1.Left() + 2 * lblBorne1.Width(),
                lblBorne1.Top() + 2 * lblBorne1.Height());
    c.TempsImposé = 0;
    c.SérieImposée = 0;
  }
  // The option's index is the mode itself: 0 for the supplied exercises, 1 for the teacher's. The
  // two option buttons cannot be swapped without a conversion here.
  c.ModeExercices = int16_t(index);
  montré.setVisible(true);
  if (module().accueil)
    module().accueil->lblTypeTravail.setCaption(QString());
  // Changing kind withdraws the right to redo. The box is enabled again when an exercise is picked
  // in lstExImposé_Click or lstImposéPerso_Click.
  chkRefaireImposé.setValue(0);
  chkRefaireImposé.setEnabled(false);
  fraAléa.setVisible(true);
}

void PourEnseign::chkTempsImposé_Click() {
  if (chkTempsImposé.Value() == 1) {
    lstTempsFournis.setVisible(true);
    lstTempsFournis.Clear();
    // The tenses go in the order of kTemps, which lets lstTempsFournis_Click derive the tense
    // number from the row. Sorting this list would save the wrong tense.
    for (const QString& t : kTemps)
      lstTempsFournis.AddItem(t);
    chkExImposé.setEnabled(true);
    return;
  }
  // Unchecking undoes what depended on the tense: the series box, its list and the redo box.
  // tempsChoisi_ is not touched here; résumé zeroes it at the save if this box is still unchecked
  // in mode 0.
  lstTempsFournis.setVisible(false);
  chkExImposé.setValue(0);
  chkExImposé.setEnabled(false);
  lstExImposé.Clear();
  lstExImposé.setVisible(false);
  // The empty key is what makes chkExImposé_Click refuse to list series.
  module().TempsChoisi.clear();
  chkRefaireImposé.setValue(0);
  chkRefaireImposé.setEnabled(false);
}

// Picking a tense discards the series picked before it, since a series number has a meaning within
// its tense alone.
void PourEnseign::lstTempsFournis_Click() {
  if (lstTempsFournis.ListIndex() < 0)
    return;
  module().TempsChoisi = lstTempsFournis.Text();
  lstExImposé.Clear();
  lstExImposé.setVisible(false);
  chkExImposé.setValue(0);
  sérieChoisie_ = 0;
  // Rows count from 0 and tenses from 1: row 2 is IMPARFAIT, number 3. 0 is kept for no tense.
  tempsChoisi_ = int16_t(lstTempsFournis.ListIndex() + 1);
  chkRefaireImposé.setValue(0);
  chkRefaireImposé.setEnabled(false);
}

// Fills the series list for the tense picked, or forgets the series when unchecked. It reads
// TempsChoisi, so lstTempsFournis_Click has to have run first.
void PourEnseign::chkExImposé_Click() {
  if (chkExImposé.Value() != 1) {
    lstExImposé.setVisible(false);
    sérieChoisie_ = 0;
    chkRefaireImposé.setValue(0);
    chkRefaireImposé.setEnabled(false);
    return;
  }
  // The box stays checked after this message. résumé catches that state at the save, because
  // sérieChoisie_ is still 0.
  if (module().TempsChoisi.isEmpty()) {
    platform::MsgBox(QStringLiteral("Aucun temps n'est sélectionné."), platform::vbExclamation);
    return;
  }
  lstExImposé.setVisible(true);
  lstExImposé.Clear();
  // The exception is stopped here and becomes a message. With no row to click, sérieChoisie_ is
  // not set, and résumé refuses the save while the box is checked.
  try {
    for (const QString& titre : ListeSéries(module().TempsChoisi))
      lstExImposé.AddItem(titre);
  } catch (const DonnéesIllisibles& e) {
    platform::MsgBox(e.message(), platform::vbExclamation);
  }
}

void PourEnseign::lstExImposé_Click() {
  if (lstExImposé.ListIndex() < 0)
    return;
  // Row 0 is series 1, as 0 means no series; résumé subtracts 1 to find the title again.
  sérieChoisie_ = int16_t(lstExImposé.ListIndex() + 1);
  module().TitreSérie = lstExImposé.Text();
  chkRefaireImposé.setEnabled(true);
}

// The counterpart of chkExImposé_Click for the teacher's exercises, which have no tense to pick
// first. Unchecking clears both the flag and the name, so appliqueLesChoix then saves no imposed
// exercise.
void PourEnseign::chkImposéPerso_Click() {
  if (chkImposéPerso.Value() != 1) {
    lstImposéPerso.setVisible(false);
    persoChoisi_ = 0;
    nomPersoChoisi_.clear();
    chkRefaireImposé.setValue(0);
    chkRefaireImposé.setEnabled(false);
    return;
  }
  lstImposéPerso.setVisible(true);
  lstImposéPerso.Clear();
  // The folder is read again whenever the box is checked, so an exercise created since the last
  // time is listed.
  const QStringList noms = exercicesDeLaClasse(module().CheminClasse());
  for (const QString& n : noms)
    lstImposéPerso.AddItem(n);
  if (noms.isEmpty())
    platform::MsgBox(QStringLiteral("Aucun exercice n'a été créé dans cette classe."), platform::vbExclamation);
}

void PourEnseign::lstImposéPerso_Click() {
  if (lstImposéPerso.ListIndex() < 0)
    return;
  nomPersoChoisi_ = lstImposéPerso.Text();
  // A flag, not a row number: the exercise is identified by its name, and 1 just says that the
  // name counts. The row could change as files are added to the class.
  persoChoisi_ = 1;
  chkRefaireImposé.setEnabled(true);
}

// The summary of the confirmation; empty when the save must not go on.
QString PourEnseign::résumé() {
  // More than a text builder: it writes ModeExercices and DroitRefaire into module().choix and may
  // check the redo box, before the teacher has confirmed. The caller therefore has to restore
  // avant_ when the confirmation is declined.
  ChoixProfVazuriz& c = module().choix;
  QString texte;
  if (c.ModeExercices == 0) {
    // Neither kind has been chosen since the panel opened, so there is nothing to save; this exit
    // shows no message, unlike the two below.
    if (!optFourniPerso(0).Value() && !optFourniPerso(1).Value())
      return {};
    // A checked box with no row picked is refused, rather than saved as 0, which would mean that
    // nothing is imposed.
    if (chkTempsImposé.Value() == 1 && tempsChoisi_ == 0) {
      platform::MsgBox(QStringLiteral("Aucun temps n'a été sélectionné."), platform::vbExclamation);
      return {};
    }
    if (chkExImposé.Value() == 1 && sérieChoisie_ == 0) {
      platform::MsgBox(QStringLiteral("Aucun exercice n'a été sélectionné."), platform::vbExclamation);
      return {};
    }
    c.ModeExercices = optFourniPerso(0).Value() ? 0 : 1;
    texte = (optFourniPerso(0).Value() ? QStringLiteral("> Exercices fournis") : QStringLiteral("> Exercices créés")) + LF;
    if (chkTempsImposé.Value() == 1) {
      texte += QStringLiteral("> Temps imposé : ") + module().TempsChoisi + LF;
      if (sérieChoisie_ > 0) {
        // Series 3 reads row 2. The title comes from the list as it stands, so the list must still
        // hold the series of the chosen tense.
        texte += QStringLiteral("> Exercice imposé : ") + lstExImposé.List(sérieChoisie_ - 1);
      } else {
        texte += QStringLiteral("> Pas d'exercice imposé");
        chkRefaireImposé.setValue(1);
      }
    } else {
      // A number may remain from a tense picked before the box was unchecked. Without this,
      // appliqueLesChoix would impose that tense while the summary says none is imposed.
      tempsChoisi_ = 0;
      texte += QStringLiteral("> Pas de temps imposé") + LF + QStringLiteral("> Pas d'exercice imposé");
      chkRefaireImposé.setValue(1);
    }
  } else {
    texte = QStringLiteral("> Exercices créés") + LF;
    if (persoChoisi_ == 1) {
      texte += QStringLiteral("> Exercice imposé : ") + nomPersoChoisi_;
    } else {
      texte += QStringLiteral("> Pas d'exercice imposé") + LF;
      chkRefaireImposé.setValue(1);
    }
  }
  // Read after both branches, since they check the box when no exercise is imposed. For FUTUR
  // without a series, the summary says no exercise is imposed and DroitRefaire becomes 1.
  c.DroitRefaire = int16_t(chkRefaireImposé.Value() == 1);
  texte += LF2 + (c.DroitRefaire == 1 ? QStringLiteral("Droit de refaire un exercice déjà fait")
                                      : QStringLiteral("Pas le droit de refaire un exercice déjà fait"));
  if (optAléa(0).Value())
    texte += LF2 + QStringLiteral("Affichage des phrases normal");
  else if (optAléa(1).Value())
    texte += LF2 + QStringLiteral("Affichage des phrases aléatoire");
  return texte;
}

void PourEnseign::lblCmdSauver_Click() {
  const QString texte = résumé();
  // Where a reason was worth telling, résumé has already shown it.
  if (texte.isEmpty())
    return;
  if (platform::MsgBox(texte, platform::vbOKCancel, QStringLiteral("Confirmation")) != platform::vbOK) {
    // Nothing of what the panel changed stays: the settings and the start
    // form are as they were when the panel opened.
    module().choix = avant_;
    if (module().accueil)
      module().accueil->montreFace();
    return;
  }
  // Must come before SauveParam, which writes module().choix as it stands: until here the picked
  // tense, series and exercise are still in members of the form.
  appliqueLesChoix();
  SauveParam();
  // From now on the applied settings are what a declined confirmation goes back to.
  avant_ = module().choix;
  retourAuSommaire(fraParam);
}

// Moves the picks into the settings, following the mode that résumé has just fixed. The fields of
// the other mode are left alone here; optFourniPerso_Click erased them when the kind was chosen.
void PourEnseign::appliqueLesChoix() {
  Module& m = module();
  ChoixProfVazuriz& c = m.choix;
  if (c.ModeExercices == 0) {
    c.TempsImposé = tempsChoisi_;
    // A series without a tense is meaningless: with tempsChoisi_ 0 and sérieChoisie_ 4, both
    // fields are saved as 0.
    c.SérieImposée = tempsChoisi_ == 0 ? 0 : sérieChoisie_;
  } else {
    c.ExCrééImposé = persoChoisi_;
    // The name is emptied along with the flag, so an old name does not stay in the settings once
    // nothing is imposed.
    c.NomExCrééImposé = persoChoisi_ == 1 ? nomPersoChoisi_ : QString();
  }
  c.OrdreAléatoire = int16_t(optAléa(1).Value() ? 1 : 0);
  if (!m.accueil)
    return;
  m.accueil->montreFace();
  // Set after montreFace, so this wording is the one left in the label whatever that call puts
  // there.
  m.accueil->lblTypeTravail.setCaption(c.ModeExercices == 0
                                           ? QStringLiteral("Travail sur les exercices fournis avec le logiciel")
                                           : QStringLiteral("Travail sur les exercices créés par l'enseignant(e)"));
}

// Writes the whole settings record to the class folder, not just the part that changed, and tells
// the teacher the outcome. A file error becomes false, which enregistreOstrevi uses to undo its
// change; other exceptions pass through.
bool PourEnseign::SauveParam() {
  try {
    ÉcritChoixProf(module().CheminClasse(), module().choix);
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("Les paramètres n'ont pas pu être enregistrés : le dossier de la classe "
                                    "ne peut pas être écrit."),
                     platform::vbExclamation);
    return false;
  }
  platform::MsgBox(QStringLiteral("Les paramètres sont enregistrés."), platform::vbInformation);
  return true;
}

void PourEnseign::imaRetourParam_Click() { retourAuSommaire(fraParam); }

void PourEnseign::imaAléa_Click() {
  platform::MsgBox(
      QStringLiteral("> Ce paramètre gère l'ordre d'affichage des phrases dans l'exercice de l'élève.") + LF2 +
          QStringLiteral("> L'ordre normal est l'ordre des phrases du fichier de données.") + LF2 +
          QStringLiteral("> L'ordre aléatoire est conseillé si vous voulez éviter que les élèves puissent copier "
                         "sur l'écran voisin.") +
          LF2 +
          QStringLiteral("> Ce paramètre est actif aussi bien pour les phrases fournies que pour celles que vous "
                         "avez créées."),
      platform::vbInformation);
}

void PourEnseign::imaInfoFournis_Click() {
  platform::MsgBox(
      QStringLiteral("Cochez la case <Imposer un temps> pour avoir la liste des temps.") + LF +
          QStringLiteral("Si vous voulez imposer un temps, sans imposer un exercice, enregistrez après avoir "
                         "choisi le temps.") +
          LF2 +
          QStringLiteral("Si vous voulez imposer un exercice d'un temps choisi, cliquez sur <Imposer un exercice> "
                         "pour avoir la liste des exercices. Enregistrez après avoir choisi l'exercice.") +
          LF2 + QStringLiteral("Pour ne plus rien imposer, décochez les cases, et enregistrez."),
      0);
}

void PourEnseign::imaInfoPerso_Click() {
  platform::MsgBox(QStringLiteral("Cochez la case <Imposer un exercice> pour avoir la liste des exercices créés.") +
                       LF + QStringLiteral("Enregistrez après avoir choisi l'exercice.") + LF2 +
                       QStringLiteral("Pour ne plus rien imposer, décochez la case et enregistrez."),
                   0);
}

void PourEnseign::imaSortie_Click() {
  Module& m = module();
  // With a start form, the way out goes through the shared routine, which is handed the start
  // state too. Without one there is no screen to hand over to, and the form unloads itself.
  if (m.accueil)
    common::leaveTeacherAreaForClass(*this, *m.accueil, m.départ);
  else
    Unload();
}

// ---- find-the-tense settings ----------------------------------------------------

void PourEnseign::ouvreParamOstrevi() {
  const ChoixProfVazuriz& c = module().choix;
  fraSommaire.setVisible(false);
  // The panel receives the five values gathered in a structure of its own type, and they come back
  // through enregistreOstrevi. The last argument is the top of the exit button, the same limit
  // Form_Activate uses to centre the menu.
  paramOstrevi.ouvre({.mode = c.ModeOstrevi, .moduleImposé = c.NiveauImposéOstrevi,
                      .minPhrases = c.MinPhrasesOstrevi, .pourCent = c.PourCentOstrevi,
                      .interdit = c.InterditOstrevi},
                     imaSortie.Top());
}

bool PourEnseign::enregistreOstrevi(const trouvetemps::RéglagesOstrevi& r) {
  Module& m = module();
  // The whole record is copied, so undoing a refused write does not depend on listing the five
  // fields again.
  const ChoixProfVazuriz avant = m.choix;
  m.choix.ModeOstrevi = r.mode;
  m.choix.NiveauImposéOstrevi = r.moduleImposé;
  m.choix.MinPhrasesOstrevi = r.minPhrases;
  m.choix.PourCentOstrevi = r.pourCent;
  m.choix.InterditOstrevi = r.interdit;
  // The settings in memory are those of the file: a write refused gives
  // back what was there.
  if (!SauveParam()) {
    m.choix = avant;
    return false;
  }
  // Reached after a successful write, so the frame on the start form is not hidden for a ban that
  // was not saved. Lifting the ban does not show it again from here.
  if (r.interdit == 1 && m.accueil)
    m.accueil->fraOstrevi.setVisible(false);
  return true;
}

// ---- pupils' results ------------------------------------------------------------

void PourEnseign::ouvreRésultats() {
  montrePanneau(fraTsRés, lblCmdImpRés);
  fraTsRés.setCaption(QStringLiteral("Résultats des élèves dans < ") + module().NomDeLaClasse() +
                      QStringLiteral(" >          click gauche = voir          click gauche puis click droit = "
                                     "supprimer"));
  // Emptied and read again at each opening, so the list follows the class now selected and does
  // not repeat names.
  lstElvRés.Clear();
  for (const QString& élève : ÉlèvesAvecRésultats(module().CheminClasse()))
    lstElvRés.AddItem(élève);
}

// Tied to MouseUp because the action depends on the button: left shows the pupil's results, right
// offers to delete them. The name is taken from the selected row, which is why the panel's caption
// asks for a left click before the right one.
void PourEnseign::lstElvRés_MouseUp(int button) {
  élève_ = lstElvRés.Text();
  const QString dossier = module().CheminClasse();
  if (button == platform::vbLeftButton) {
    txtTsRés.setText(QString());
    txtTsRés.setVisible(true);
    lblCmdImpRés.setVisible(true);
    txtTsRés.setText(DocumentÉlève(dossier, élève_, platform::Clock::ShortDate()));
    return;
  }
  if (button != platform::vbRightButton)
    return;
  // The document is hidden before the question, so the results about to be deleted are no longer
  // open for printing.
  txtTsRés.setVisible(false);
  lblCmdImpRés.setVisible(false);
  if (platform::MsgBox(QStringLiteral("Voulez-vous vraiment supprimer les résultats de < ") + élève_ +
                           QStringLiteral(" >?"),
                       platform::vbYesNo | platform::vbQuestion, QStringLiteral("CONFIRMATION")) != platform::vbYes)
    return;
  // The empty name is tested first, so with no row selected the deletion is not attempted. A false
  // result from SupprimeRésultats ends without the message that announces success.
  if (élève_.isEmpty() || !SupprimeRésultats(dossier, élève_, module()))
    return;
  platform::MsgBox(QStringLiteral("Résultats de < ") + élève_ + QStringLiteral(" > supprimés"), 0);
}

void PourEnseign::lblCmdImpRés_Click() {
  const QString texte = txtTsRés.Text();
  if (texte.isEmpty())
    return;
  // A last line that is not ended is not printed: the teacher's edits are
  // confirmed with Enter.
  QStringList lignes = texte.split(QStringLiteral("\r\n"));
  // "A", Enter, "B", Enter splits into "A", "B" and an empty piece, and both lines print. Without
  // the last Enter the piece dropped is "B" itself.
  lignes.removeLast();
  if (!common::ImprimantePrête())
    return;
  common::ImprimeLignes(lignes, {.police = QStringLiteral("Courier New"), .taille = 10});
}

void PourEnseign::imaInfoRés_Click() {
  platform::MsgBox(QStringLiteral("> Selon vos clicks, vous pourrez :") + LF +
                       QStringLiteral("    - soit voir les résultats d'un élève,") + LF +
                       QStringLiteral("    - soit les supprimer.") + LF2 +
                       QStringLiteral("> Le document qui s'affiche peut être modifié avant impression, si vous "
                                      "le jugez utile.") +
                       LF + QStringLiteral("ATTENTION : Les modifications doivent être validées avec ENTREE."),
                   platform::vbInformation);
}

void PourEnseign::imaRetourRés_Click() { retourAuSommaire(fraTsRés); }

} // namespace present

namespace present {

// ---- other functions: export and import of a teacher's exercise ---------------------

void PourEnseign::dessineAutresF() {
  const QColor jaune(255, 255, 128);
  cadre(fraAutresF, QStringLiteral("Autres fonctions"), jaune);
  platform::setFont(fraAutresF, QStringLiteral("Arial"), 8.25, true);
  lblConsigneAutresF.Move(240, 240, 5895, 255);
  lblConsigneAutresF.setAlignment(platform::vbCenter);
  lblConsigneAutresF.setBackColor(jaune);
  platform::setFont(lblConsigneAutresF, QStringLiteral("Times New Roman"), 8.25, false, true);
  lblCmdAutresF(0).Move(240, 600, 1695, 495);
  boutonTexte(lblCmdAutresF(0), QString(), QColor(0, 128, 0), QColor(255, 255, 0));
  platform::setFont(lblCmdAutresF(0), QStringLiteral("Arial"), 9.75, false, true);
  lblCmdAutresF(0).setWordWrap(true);
  static constexpr const char* kFonctions[] = {"Exporter un exercice", "Importer un exercice",
                                               "Supprimer un exercice"};
  // All three labels are created here, in the constructor, and so exist before Form_Load calls
  // AdapteEcran. Their tops are 600, 1395 and 2190: a height of 495 plus a gap of 300.
  for (int i = 0; i < 3; ++i) {
    platform::Label& l = i == 0 ? lblCmdAutresF(0) : lblCmdAutresF.Load(i);
    l.setTop(lblCmdAutresF(0).Top() + i * (lblCmdAutresF(0).Height() + 300));
    l.setCaption(QString::fromUtf8(kFonctions[i]));
    l.setVisible(true);
  }
  lstNomsEx.Move(2040, 600, 1695, 3945);
  platform::setFont(lstNomsEx, QStringLiteral("Arial"), 8.25);
  lstNomsEx.setVisible(false);
  dirCopierRév.Move(4080, 600, 2055, 3150);
  dirCopierRév.setBackColor(jaune);
  dirCopierRév.setVisible(false);
  // The folder shown before the teacher has moved anywhere. It is noted now because Path changes
  // with browsing, and the drive handler passes it to ChangeDeLecteur.
  dossierInstallation_ = dirCopierRév.Path();
  Drive1.Move(4080, 3720, 2055, 330);
  Drive1.setBackColor(jaune);
  Drive1.setVisible(false);
  imaOkCopier.Move(4680, 4200, 375, 375);
  boutonTexte(imaOkCopier, QStringLiteral("OK"), platform::vbYellow, platform::vbBlue);
  imaOkCopier.setVisible(false);
  imaInfosAutresF.Move(960, 4200, 375, 375);
  boutonTexte(imaInfosAutresF, QStringLiteral("?"), platform::vbYellow, platform::vbBlue);
  imaRetourAutresF.Move(240, 4680, 1095, 375);
  boutonTexte(imaRetourAutresF, QStringLiteral("Retour"), platform::vbYellow, platform::vbBlue);
}

void PourEnseign::relieAutresF() {
  lblCmdAutresF.Click = [this](int i) { lblCmdAutresF_Click(i); };
  lblCmdAutresF.MouseMove = [this](int i, int, int, double, double) { lblCmdAutresF(i).setBorderStyle(1); };
  lstNomsEx.Click = [this] { lstNomsEx_Click(); };
  dirCopierRév.Click = [this] { dirCopierRév_Click(); };
  Drive1.Change = [this] { common::ChangeDeLecteur(Drive1, dirCopierRév, dossierInstallation_); };
  imaOkCopier.Click = [this] { imaOkCopier_Click(); };
  imaInfosAutresF.Click = [this] { imaInfosAutresF_Click(); };
  imaRetourAutresF.Click = [this] { imaRetourAutresF_Click(); };
  for (platform::Label* l : {&imaOkCopier, &imaInfosAutresF, &imaRetourAutresF})
    l->MouseMove = [l](int, int, double, double) { l->setBorderStyle(1); };
  fraAutresF.MouseMove = [this](int, int, double, double) {
    for (int i = 0; i < lblCmdAutresF.Count(); ++i)
      lblCmdAutresF(i).setBorderStyle(0);
    for (platform::Label* l : {&imaOkCopier, &imaInfosAutresF, &imaRetourAutresF})
      l->setBorderStyle(0);
  };
}

// Puts the panel back to its first state, with just the function buttons to choose from, so that
// lists left from an earlier copy are not taken for the current one.
void PourEnseign::ouvreAutresF() {
  lstNomsEx.Clear();
  lstNomsEx.setVisible(false);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&dirCopierRév, &Drive1, &imaOkCopier})
    c->setVisible(false);
  lblConsigneAutresF.setCaption(QString());
  montrePanneau(fraAutresF, imaRetourAutresF);
  // montrePanneau measured the panel from the return button, at the far left, which gives 240 +
  // 1095 + 100 = 1435. The width is replaced by that of the instruction line with equal margins, 2
  // × 240 + 5895 = 6375, and the panel is centred again; its height stays.
  fraAutresF.setWidth(lblConsigneAutresF.Left() * 2 + lblConsigneAutresF.Width());
  fraAutresF.setLeft((ScaleWidth() - fraAutresF.Width()) / 2);
}

// The exercises of a folder in the list, or the box that says it has none.
void PourEnseign::listeExercices(const QString& dossier, const char* consigne) {
  const QStringList noms = exercicesDeLaClasse(dossier);
  // The return comes before Clear, so the list and the instruction stay as they were. In an import
  // the teacher can then open another folder and press OK again.
  if (noms.isEmpty()) {
    platform::MsgBox(QStringLiteral("Aucun exercice n'a été créé dans cette classe."), platform::vbExclamation);
    return;
  }
  lstNomsEx.Clear();
  for (const QString& n : noms)
    lstNomsEx.AddItem(n);
  lstNomsEx.setVisible(true);
  lblConsigneAutresF.setCaption(QString::fromUtf8(consigne));
}

// Starts one of the two copies, whose steps run in opposite orders. Export: exercise, folder, then
// OK, which copies. Import: folder, OK, which lists its exercises, then a click on one, which
// copies. fonctionAutresF_ has to be set first, as the shared handlers rely on it.
void PourEnseign::lblCmdAutresF_Click(int index) {
  lblConsigneAutresF.setCaption(QString());
  switch (index) {
  case 0:
    fonctionAutresF_ = 0;
    listeExercices(module().CheminClasse(), "Choisissez l'exercice à exporter.");
    break;
  case 1:
    fonctionAutresF_ = 1;
    dirCopierRév.setVisible(true);
    // The drive list is offered when the platform reports a floppy folder; otherwise the folder
    // list is used alone.
    Drive1.setVisible(!platform::floppyFolder().isEmpty());
    lblConsigneAutresF.setCaption(
        QStringLiteral("Ouvrez le répertoire classe où se trouve l'exercice à importer. Validez avec < OK >."));
    break;
  // Deletes nothing: the third button explains how to remove the file by hand, and
  // fonctionAutresF_ keeps its value.
  default:
    platform::MsgBox(QStringLiteral("Supprimer un exercice peut être lourd de conséquences si vous n'avez pas de "
                                    "doubles.") +
                         LF2 +
                         QStringLiteral("Si vous voulez supprimer un exercice, utilisez le gestionnaire de "
                                        "fichiers. Vous pourrez ainsi bénéficier des services de la corbeille.") +
                         LF2 +
                         QStringLiteral("Les fichiers contenant les exercices (<nom>.prd) se trouvent dans le "
                                        "dossier des résultats de la suite, dans le sous-dossier de la classe où "
                                        "ils ont été créés."),
                     platform::vbInformation);
    break;
  }
}

// The exercise's file copied whole; a file of that name at the destination
// is replaced only once the teacher agrees. False when nothing was copied.
bool PourEnseign::copie(const QString& source, const QString& destination) {
  // The exercise onto itself: refused before any question.
  if (platform::nativePath(source) == platform::nativePath(destination))
    throw platform::FileError(platform::FileErrorKind::Access, destination);
  // The file test comes first, so the question is put just when something would be overwritten.
  if (platform::fileExists(destination) &&
      platform::MsgBox(QStringLiteral("Un exercice < ") + exerciceAutresF_ + QStringLiteral(" > existe déjà dans :") +
                           LF2 + destination + LF2 + QStringLiteral("Voulez-vous le remplacer?"),
                       platform::vbYesNo | platform::vbQuestion, QStringLiteral("ATTENTION")) != platform::vbYes)
    return false;
  // An exception from the copy goes on to the caller. False thus stands for a refusal to replace,
  // not for a failure, and both callers leave quietly on it.
  platform::copyFile(source, destination);
  return true;
}

void PourEnseign::lstNomsEx_Click() {
  if (lstNomsEx.ListIndex() < 0)
    return;
  exerciceAutresF_ = lstNomsEx.Text();
  const QString fichier = exerciceAutresF_ + kExtensionExercice;
  // In an export the click merely notes the exercise and opens the choice of a folder;
  // imaOkCopier_Click does the copying.
  if (fonctionAutresF_ == 0) {
    dirCopierRév.setVisible(true);
    Drive1.setVisible(!platform::floppyFolder().isEmpty());
    imaOkCopier.setVisible(true);
    lblConsigneAutresF.setCaption(
        QStringLiteral("Ouvrez le répertoire/classe où vous voulez copier l'exercice. Validez avec < OK >."));
    return;
  }
  // From here on it is an import, and this click is the last step. dossierSource_ was set by
  // imaOkCopier_Click when it filled the list, so the name clicked belongs to that folder.
  const QString destination = platform::joinPath(module().CheminClasse(), fichier);
  try {
    if (!copie(platform::joinPath(dossierSource_, fichier), destination))
      return;
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("Impossible d'effectuer cette commande."), platform::vbQuestion);
    return;
  }
  platform::MsgBox(QStringLiteral("L'exercice < ") + exerciceAutresF_ + QStringLiteral(" > a été importé dans :") +
                       LF2 + destination,
                   platform::vbInformation);
  // Reached after a completed copy. A refusal or an error returns earlier and leaves the panel
  // open, so another exercise can be tried.
  retourAuSommaire(fraAutresF);
}

void PourEnseign::dirCopierRév_Click() { dossierCopie(dirCopierRév.List(dirCopierRév.ListIndex())); }

// Notes the folder and reveals OK. In an import, this is what first makes the button appear; in an
// export, lstNomsEx_Click has already shown it.
void PourEnseign::dossierCopie(const QString& dossier) {
  dossierChoisi_ = dossier;
  imaOkCopier.setVisible(true);
}

void PourEnseign::imaOkCopier_Click() {
  if (fonctionAutresF_ == 1) {
    // In an import, a folder that was not clicked is replaced by the one currently open. An export
    // has no such fallback and asks for an explicit choice below, since it writes into that
    // folder.
    dossierSource_ = dossierChoisi_.isEmpty() ? dirCopierRév.Path() : dossierChoisi_;
    // OK does not copy yet in an import: it fills the list from the source folder, and
    // lstNomsEx_Click finishes the job.
    listeExercices(dossierSource_, "Cliquez sur l'exercice à importer.");
    return;
  }
  if (dossierChoisi_.isEmpty()) {
    platform::MsgBox(QStringLiteral("Vous n'avez sélectionné aucun répertoire/classe."), platform::vbCritical);
    return;
  }
  // The file keeps its name in the new folder, and that name is what copie checks for an existing
  // exercise.
  const QString destination = platform::joinPath(dossierChoisi_, exerciceAutresF_ + kExtensionExercice);
  try {
    if (!copie(platform::joinPath(module().CheminClasse(), exerciceAutresF_ + kExtensionExercice), destination))
      return;
  } catch (const platform::FileError& e) {
    // Access is the kind copie throws when source and destination are the same path, the case the
    // message suggests.
    if (e.kind() == platform::FileErrorKind::Access)
      platform::MsgBox(QStringLiteral("Impossible de copier cet exercice.") + LF2 +
                           QStringLiteral("Sans doute, le répertoire/source est-il le même que le "
                                          "répertoire/destination."),
                       platform::vbQuestion);
    return;
  }
  platform::MsgBox(QStringLiteral("L'exercice < ") + exerciceAutresF_ + QStringLiteral(" > a été copié dans ") +
                       destination,
                   platform::vbInformation);
  retourAuSommaire(fraAutresF);
}

void PourEnseign::imaInfosAutresF_Click() {
  platform::MsgBox(QStringLiteral(" - Vous avez créé un exercice dans la classe :") + LF + module().CheminClasse() +
                       LF2 + QStringLiteral("et vous voulez le copier dans une autre classe.") + LF +
                       QStringLiteral("Utilisez la fonction : < Exporter un exercice >.") + LF2 +
                       QStringLiteral(" - Pour la manoeuvre inverse, utilisez la fonction : < Importer un "
                                      "exercice >."),
                   platform::vbInformation);
}

void PourEnseign::imaRetourAutresF_Click() { retourAuSommaire(fraAutresF); }

} // namespace present
