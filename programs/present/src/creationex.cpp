/*
 * Runs the exercise editor: one exercise is held in ex_, and modeEdition_ tells whether it is new
 * (0), continued (1) or corrected (2). A new sentence goes through fixed steps, each opening the
 * next: letters selected in txtPh, PhOk, wrong letters and helps for each letter, conjugation,
 * rule. Until the rule is confirmed it lives in the controls only; then it joins ex_. A correction
 * loads a stored sentence into the same controls and puts it back at the end. Saving writes ex_
 * first, then the new helps.
 */
#include "creationex.h"

#include "boutons.h"
#include "module.h"

#include "common/listes.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace present {
namespace {

const QString LF = QStringLiteral("\n");
const QString LF2 = QStringLiteral("\n\n");

// The values are at once the indexes of the control arrays lblCmdFonctions and imaInf and of the
// captions in kFonctions, so the three must keep the same order. kNbFonctions stays last because
// it gives the count.
enum Fonction { kNouvel, kContinuer, kConsigne, kEnregistrer, kAnnuler, kCorriger, kNbFonctions };

constexpr const char* kFonctions[kNbFonctions] = {
    "Nouvel exercice", "Continuer un exercice", "Rajouter une consigne générale",
    "Enregistrer les phrases terminées", "Annuler la phrase en cours", "Corriger un exercice"};

const QColor kMenu(255, 192, 192);
const QColor kJaune(255, 255, 0);
const QColor kCyanClair(128, 255, 255);
const QColor kMagenta(255, 0, 255);
const QColor kRoseAide(255, 192, 255);

QString nombre(int n) { return QString::number(n); }

void petitBouton(platform::Label& l, const QString& texte) {
  boutonTexte(l, texte, platform::vbYellow, platform::vbBlue, 8.25);
}

// The blanks a text begins with.
int blancsEnTête(const QString& texte) {
  int n = 0;
  // A text of blanks alone gives its whole length; an empty one gives 0.
  while (n < texte.size() && texte[n].isSpace())
    ++n;
  return n;
}

} // namespace

// The design methods use unscaled numbers. Form_Load then calls AdapteEcran, and code that places
// controls later multiplies its own constants by RapportX or RapportY, but takes sizes read from
// controls as they are.
CréationEx::CréationEx() : platform::Form(QStringLiteral("CréationEx")) {
  dessine();
  dessineAide();
  dessineFenêtres();
  dessineCorrection();
  relieÉvénements();
  relieSurvols();
}

CréationEx::~CréationEx() = default;

// ---- design ----------------------------------------------------------------------

void CréationEx::dessine() {
  setCaption(QStringLiteral("Création d'exercices"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(QColor(0, 0, 128));

  // The helper cadre leaves a frame hidden. FraCré stays so until ChargeAides shows it, while the
  // menu inside it is made visible here and appears along with it.
  cadre(FraCré, QString(), QColor(192, 255, 255), 12);
  FraCré.Move(0, 0, 9600, 6600);
  cadre(fraFonctions, QStringLiteral("Votre choix?"), kMenu);
  fraFonctions.setForeColor(platform::vbBlue);
  fraFonctions.Move(120, 480, 1560, 5040);
  fraFonctions.setVisible(true);
  // Element 0 is the model of the menu: Form_Load loads the other buttons and stacks them from
  // this one's position and height.
  lblCmdFonctions(0).Move(90, 330, 1035, 555);
  boutonTexte(lblCmdFonctions(0), QString(), QColor(128, 0, 0), platform::vbWhite, 6.75);
  imaInf(0).Move(1185, 450, 285, 285);
  petitBouton(imaInf(0), QStringLiteral("?"));

  cadre(fraNewPh, QStringLiteral("Création"), QColor(192, 255, 255), 9.75);
  lblConsigneCré.Move(120, 300, 7500, 735);
  lblConsigneCré.setBackColor(QColor(128, 255, 255));
  platform::setFont(lblConsigneCré, QStringLiteral("Arial"), 8.25, true);
  txtPh.Move(120, 1110, 6600, 375);
  txtPh.setBackColor(kJaune);
  txtPh.setAlignment(platform::vbCenter);
  platform::setFont(txtPh, QStringLiteral("Arial"), 9.75, true);
  imaPhOk.Move(6840, 1110, 780, 375);
  petitBouton(imaPhOk, QStringLiteral("PhOk"));
  lblBonRép.Move(120, 1560, 2420, 375);
  lblBonRép.setBackColor(QColor(128, 255, 128));
  lblBonRép.setAlignment(platform::vbCenter);
  platform::setFont(lblBonRép, QStringLiteral("Arial"), 9.75, true);
  txtInf.Move(2660, 1560, 2420, 375);
  txtInf.setBackColor(QColor(255, 128, 255));
  txtInf.setAlignment(platform::vbCenter);
  // This text and "TEMPS" below are prompts, not data. imaPhOk_Click compares the boxes with
  // exactly these words to tell that nothing was written, so the words must change in both places.
  txtInf.setText(QStringLiteral("INFINITIF"));
  txtTemps.Move(5200, 1560, 2420, 375);
  txtTemps.setBackColor(platform::vbBlack);
  txtTemps.setForeColor(platform::vbWhite);
  txtTemps.setAlignment(platform::vbCenter);
  txtTemps.setText(QStringLiteral("TEMPS"));
  lstPh.Move(120, 2010, 7500, 1080);
  lstPh.setVisible(false);
}

void CréationEx::dessineAide() {
  cadre(fraAide, QStringLiteral("Aides en cas d'erreurs"), kRoseAide, 8.25);
  fraAide.Move(120, 3150, 7500, 2940);
  lblLettre1.Move(90, 270, 1050, 255);
  lblLettre1.setCaption(QStringLiteral("  Aide pour "));
  lblLettre1.setBackColor(kRoseAide);
  platform::setFont(lblLettre1, QStringLiteral("Arial"), 8.25, true);
  imaAideLettres.Move(1170, 255, 285, 285);
  petitBouton(imaAideLettres, QStringLiteral("?"));
  lstBonLet.Move(90, 570, 465, 2250);
  lstBonLet.setForeColor(platform::vbRed);
  platform::setFont(lstBonLet, QStringLiteral("Courier New"), 9.75, true);
  // Hidden storage: row i holds the finished help line of answer letter i, in step with lstBonLet.
  // phraseÀlÉcran takes AidesLettres from it.
  lstCont.setVisible(false);

  cadre(fraLetFau, QStringLiteral("Lettres fausses possibles et aides à sélectionner ou à écrire"), kRoseAide, 7.5);
  fraLetFau.Move(660, 270, 4620, 2400);
  txtLetFau.Move(120, 300, 450, 375);
  txtLetFau.setBackColor(kJaune);
  // One character at a time, because a stored entry is the wrong letter directly followed by its
  // help, and lstBonLet_Click splits it again after the first character.
  txtLetFau.setMaxLength(1);
  txtLetFau.setAlignment(platform::vbCenter);
  imaLetFau.Move(660, 330, 285, 285);
  petitBouton(imaLetFau, QStringLiteral("?"));
  lstLetFau.Move(120, 750, 450, 1110);
  // Opened by txtLetFau_Entrée once there is a wrong letter to click on.
  lstLetFau.setEnabled(false);
  platform::setFont(lstLetFau, QStringLiteral("Courier New"), 9.75, true);
  lstAides.Move(660, 750, 3840, 1110);
  lstAides.setEnabled(false);
  // Hidden storage for the letter being worked on: row i is the entry, letter, help and "/", of
  // wrong letter i. lblCmdFinLet_Click joins the rows into one line of lstCont.
  lstContAid.setVisible(false);
  lblCmdFinLet.Move(120, 1950, 3000, 330);
  boutonTexte(lblCmdFinLet, QStringLiteral("  Terminé pour ce "), QColor(128, 0, 0), platform::vbWhite, 8.25);
  imaAide1.Move(3240, 1965, 285, 285);
  petitBouton(imaAide1, QStringLiteral("?"));

  cmbAide.Move(5340, 270, 2040, 315);
  cmbAide.setVisible(false);
  lblCmdRaccourcis.Move(5340, 705, 1380, 300);
  boutonTexte(lblCmdRaccourcis, QStringLiteral("  Raccourcis  "), QColor(128, 0, 0), platform::vbWhite, 8.25);
  lblCmdRaccourcis.setVisible(false);
  imaAides2.Move(6900, 705, 285, 285);
  petitBouton(imaAides2, QStringLiteral("?"));
  imaAides2.setVisible(false);

  // This frame and fraRègle get no place here; placeÀLaPlaceDesLettres sets it when they open.
  cadre(fraConj, QString(), kMagenta, 7.5);
  txtConj.Move(120, 300, 2700, 375);
  txtConj.setBackColor(kJaune);
  txtConj.setAlignment(platform::vbCenter);
  lstConj.Move(120, 750, 2700, 1400);
  imaConjOk.Move(3000, 300, 600, 375);
  petitBouton(imaConjOk, QStringLiteral("OK"));
  imaInfoConj.Move(3000, 780, 285, 285);
  petitBouton(imaInfoConj, QStringLiteral("?"));

  cadre(fraRègle, QString(), kMagenta, 7.5);
  txtRègle.Move(120, 300, 3900, 375);
  imaRègleOK.Move(120, 780, 600, 375);
  petitBouton(imaRègleOK, QStringLiteral("OK"));
  imaInfoRègle.Move(840, 825, 285, 285);
  petitBouton(imaInfoRègle, QStringLiteral("?"));
}

void CréationEx::dessineFenêtres() {
  // No size is given to this frame or to the instruction frame: placeÀCôtéDuMenu works it out from
  // the OK button, which must therefore remain the control nearest the lower right corner.
  cadre(FraChargeData, QString(), kCyanClair);
  lblChargeData.Move(120, 300, 4200, 495);
  lblChargeData.setBackColor(kCyanClair);
  lstChargeData.Move(120, 840, 3000, 1830);
  imaChargeDataStop.Move(3360, 1800, 960, 375);
  petitBouton(imaChargeDataStop, QStringLiteral("Annuler"));
  imaChargeDataOK.Move(3360, 2295, 960, 375);
  petitBouton(imaChargeDataOK, QStringLiteral("OK"));

  cadre(fraConsigneGén, QStringLiteral("Ecrivez la consigne que l'élève verra au début de l'exercice."), kCyanClair);
  txtConsigneGén.Move(120, 360, 5400, 375);
  imaConsigneGénStop.Move(5640, 360, 960, 375);
  petitBouton(imaConsigneGénStop, QStringLiteral("Annuler"));
  imaConsigneGénOk.Move(5640, 840, 960, 375);
  petitBouton(imaConsigneGénOk, QStringLiteral("OK"));

  cadre(fraSauve, QStringLiteral("Enregistrer un exercice"), kCyanClair);
  lblSauve.Move(120, 300, 5400, 1155);
  lblSauve.setBackColor(kCyanClair);
  platform::setFont(lblSauve, QStringLiteral("Arial"), 8.25, true);
  txtSauve.Move(120, 1560, 3000, 375);
  txtSauve.setBackColor(kJaune);
  imaInfoSauve.Move(3240, 1605, 285, 285);
  petitBouton(imaInfoSauve, QStringLiteral("?"));
  lstSauve.Move(120, 2040, 3000, 1830);

  cadre(fraInfoGén, QStringLiteral("Les données à fournir :"), kMenu);
  lblInfoGén.Move(240, 360, 5400, 3900);
  lblInfoGén.setBackColor(QColor(255, 128, 128));
  platform::setFont(lblInfoGén, QStringLiteral("Courier New"), 9, true, true);
  imaStopInfo.Move(240, 4380, 960, 375);
  petitBouton(imaStopInfo, QStringLiteral("Fermer"));

  imaSortie.Move(240, 6720, 1095, 375);
  boutonTexte(imaSortie, QStringLiteral("Sortie"), platform::vbYellow, platform::vbBlue);
  imaInfoGén.Move(1560, 6720, 375, 375);
  boutonTexte(imaInfoGén, QStringLiteral("?"), platform::vbYellow, platform::vbBlue);
}

void CréationEx::dessineCorrection() {
  cadre(fraCor2, QStringLiteral("Cliquez sur ce que vous voulez corriger"), kCyanClair, 8.25);
  fraCor2.Move(3000, 2010, 4500, 1110);
  lstCorQuoi2.Move(60, 240, 2880, 810);
  platform::setFont(lstCorQuoi2, QStringLiteral("Arial"), 8.25);
  lblCmdCorOk2.Move(3000, 240, 1440, 330);
  boutonTexte(lblCmdCorOk2, QStringLiteral("Corrections terminées"), QColor(128, 0, 0), platform::vbWhite, 6.75);
  lblCmdAnnulerCor2.Move(3000, 660, 1440, 330);
  boutonTexte(lblCmdAnnulerCor2, QStringLiteral("  Annuler  "), QColor(128, 0, 0), platform::vbWhite, 6.75);
  // Same rectangle as txtPh, so the black correction box covers the yellow one while a sentence is
  // retyped.
  txtCorPh2.Move(120, 1110, 6600, 375);
  txtCorPh2.setBackColor(platform::vbBlack);
  txtCorPh2.setForeColor(platform::vbWhite);
  txtCorPh2.setAlignment(platform::vbCenter);
  platform::setFont(txtCorPh2, QStringLiteral("Arial"), 9.75, true);
  txtCorPh2.setVisible(false);
  cadre(fraConfirmeCor2, QString(), kCyanClair, 8.25);
  fraConfirmeCor2.Move(120, 1500, 7500, 480);
  lblConfirmeCor2.Move(60, 30, 5100, 420);
  lblConfirmeCor2.setBackColor(kCyanClair);
  platform::setFont(lblConfirmeCor2, QStringLiteral("Arial"), 8.25, true);
  lblCmdOui2.Move(5280, 90, 1000, 300);
  lblCmdNon2.Move(6380, 90, 1000, 300);
  boutonTexte(lblCmdOui2, QStringLiteral(" O U I "), QColor(128, 0, 0), platform::vbWhite, 8.25);
  boutonTexte(lblCmdNon2, QStringLiteral(" N O N "), QColor(128, 0, 0), platform::vbWhite, 8.25);
}

void CréationEx::relieÉvénements() {
  // MouseUp rather than Click, because the handler needs to know which button was released.
  lblCmdFonctions.MouseUp = [this](int i, int button, int, double, double) { lblCmdFonctions_MouseUp(i, button); };
  imaInf.Click = [this](int i) { imaInf_Click(i); };
  imaConsigneGénOk.Click = [this] { imaConsigneGénOk_Click(); };
  imaConsigneGénStop.Click = [this] { imaConsigneGénStop_Click(); };
  imaInfoGén.Click = [this] { imaInfoGén_Click(); };
  imaStopInfo.Click = [this] { fraInfoGén.setVisible(false); };
  imaSortie.Click = [this] { imaSortie_Click(); };

  txtPh.MouseUp = [this](int, int, double, double) { txtPh_MouseUp(); };
  // A sentence being corrected is retyped in its own box.
  txtPh.KeyPress = [this](int& keyAscii) {
    if (modeEdition_ == 2)
      keyAscii = 0;
  };
  lstPh.Click = [this] { lstPh_Click(); };
  lstCorQuoi2.Click = [this] { lstCorQuoi2_Click(); };
  lblCmdOui2.Click = [this] { lblCmdOui2_Click(); };
  lblCmdNon2.Click = [this] { lblCmdNon2_Click(); };
  lblCmdCorOk2.Click = [this] { lblCmdCorOk2_Click(); };
  lblCmdAnnulerCor2.Click = [this] { lblCmdAnnulerCor2_Click(); };
  imaPhOk.Click = [this] { imaPhOk_Click(); };
  // Wraps an action so that it runs on ENTREE (13). The key is set to 0 first, so the box does not
  // handle it as well; other keys pass through untouched.
  const auto entrée = [](auto action) {
    return [action](int& keyAscii) {
      if (keyAscii == 13) {
        keyAscii = 0;
        action();
      }
    };
  };
  txtConj.KeyPress = entrée([this] { txtConj_Entrée(); });
  lstConj.Click = [this] { lstConj_Click(); };
  // The list takes letters as commands on the row last clicked: C to correct it, S to delete it.
  lstConj.KeyPress = [this](int& keyAscii) { lstConj_Touche(QChar(keyAscii)); };
  imaConjOk.Click = [this] { imaConjOk_Click(); };
  imaInfoConj.Click = [this] { imaInfoConj_Click(); };
  imaRègleOK.Click = [this] { imaRègleOK_Click(); };
  imaInfoRègle.Click = [this] { imaInfoRègle_Click(); };

  lstBonLet.Click = [this] { lstBonLet_Click(); };
  txtLetFau.KeyPress = entrée([this] { txtLetFau_Entrée(); });
  lstLetFau.Click = [this] { lstLetFau_Click(); };
  lstLetFau.MouseUp = [this](int button, int, double, double) { lstLetFau_MouseUp(button); };
  // The help box has two commands: ENTREE assigns the help to the wrong letter, "+" adds the text
  // to the list of helps. The "+" is swallowed, so it does not end up in the text.
  cmbAide.KeyPress = [this](int& keyAscii) {
    if (keyAscii == 13) {
      keyAscii = 0;
      cmbAide_Entrée();
    } else if (keyAscii == '+') {
      keyAscii = 0;
      cmbAide_Plus();
    }
  };
  lblCmdFinLet.Click = [this] { lblCmdFinLet_Click(); };
  imaLetFau.Click = [this] { imaLetFau_Click(); };
  imaAide1.Click = [this] { imaAide1_Click(); };
  imaAideLettres.Click = [this] { imaAideLettres_Click(); };
  imaAides2.Click = [this] { imaAides2_Click(); };
  lblCmdRaccourcis.Click = [this] { lblCmdRaccourcis_Click(); };

  txtSauve.KeyPress = entrée([this] { txtSauve_Entrée(); });
  txtCorPh2.KeyPress = entrée([this] { txtCorPh2_Entrée(); });
  lstSauve.Click = [this] { lstSauve_Click(); };
  imaInfoSauve.Click = [this] { imaInfoSauve_Click(); };
  lstChargeData.Click = [this] { lstChargeData_Click(); };
  imaChargeDataOK.Click = [this] { imaChargeDataOK_Click(); };
  imaChargeDataStop.Click = [this] { imaChargeDataStop_Click(); };
}

void CréationEx::relieSurvols() {
  // Setting the border of the whole array, not just of the button under the mouse, also clears the
  // previous button when the mouse goes straight from one to the next.
  lblCmdFonctions.MouseMove = [this](int i, int, int, double, double) {
    for (int k = 0; k < lblCmdFonctions.Count(); ++k)
      lblCmdFonctions(k).setBorderStyle(k == i ? 1 : 0);
  };
  imaInf.MouseMove = [this](int i, int, int, double, double) {
    for (int k = 0; k < imaInf.Count(); ++k)
      imaInf(k).setBorderStyle(k == i ? 1 : 0);
  };
  // One count serves for both arrays, since Form_Load loads a "?" with each button.
  fraFonctions.MouseMove = [this](int, int, double, double) {
    for (int k = 0; k < lblCmdFonctions.Count(); ++k) {
      lblCmdFonctions(k).setBorderStyle(0);
      imaInf(k).setBorderStyle(0);
    }
  };
  bordures(fraNewPh, {&imaPhOk});
  bordures(fraAide, {&imaAideLettres, &imaAides2, &lblCmdRaccourcis});
  bordures(fraLetFau, {&lblCmdFinLet, &imaLetFau, &imaAide1});
  bordures(fraConj, {&imaConjOk, &imaInfoConj});
  bordures(fraRègle, {&imaRègleOK, &imaInfoRègle});
  bordures(fraConsigneGén, {&imaConsigneGénStop, &imaConsigneGénOk});
  bordures(FraChargeData, {&imaChargeDataOK, &imaChargeDataStop});
  bordures(fraSauve, {&imaInfoSauve});
  bordures(fraCor2, {&lblCmdCorOk2, &lblCmdAnnulerCor2});
  bordures(fraConfirmeCor2, {&lblCmdOui2, &lblCmdNon2});
  bordures(fraInfoGén, {&imaStopInfo});
  // These two lie on the form itself, not in a frame, so Form_MouseMove takes their border away.
  for (platform::Label* l : {&imaSortie, &imaInfoGén})
    l->MouseMove = [l](int, int, double, double) { l->setBorderStyle(1); };
  // The instruction label covers the part of the frame above PhOk; without this the border would
  // stay when the mouse leaves upwards.
  lblConsigneCré.MouseMove = [this](int, int, double, double) { imaPhOk.setBorderStyle(0); };
  // Frames can overlap, so a click on one brings it to the front.
  for (platform::Frame* f : {&fraNewPh, &fraAide, &fraConj, &fraRègle, &fraCor2})
    f->Click = [f] { f->ZOrder(0); };
}

// ---- the visit and the function menu ----------------------------------------------

void CréationEx::Form_Load() {
  // Scaling comes first: the menu below is laid out from the scaled height and top of button 0.
  common::AdapteEcran(*this, 1);
  const Module& m = module();
  // In teacher mode the limits are fixed; otherwise they come from the class settings. They bound
  // the sentences of an exercise, the letters of a selection and the wrong letters for one answer
  // letter.
  if (m.départ.teacherMode == 1) {
    maxPhrases_ = 20;
    maxLettres_ = 20;
    maxAides_ = 5;
  } else {
    maxPhrases_ = m.choix.MaxPhrasesEx;
    maxLettres_ = m.choix.MaxLongSélection;
    maxAides_ = m.choix.MaxAidesLettre;
  }
  FraCré.setCaption(QStringLiteral("Création d'exercices de conjugaison dans < ") + m.NomDeLaClasse() +
                    QStringLiteral(" >"));
  const platform::Label& l0 = lblCmdFonctions(0);
  for (int i = 0; i < kNbFonctions; ++i) {
    platform::Label& l = i == 0 ? lblCmdFonctions(0) : lblCmdFonctions.Load(i);
    platform::Label& p = i == 0 ? imaInf(0) : imaInf.Load(i);
    // At scale 1 the step is 555 + 200 = 755, so the tops are 330, 1085, 1840 and so on to 4105
    // for the sixth button, which ends at 4660 inside the menu's 5040. Button 0 simply gets its
    // own top again.
    l.setTop(l0.Top() + i * (l0.Height() + 200 * common::RapportY));
    // Centres the "?" on its button: at scale 1, (555 - 285) / 2 = 135 below the button's top.
    p.setTop(l.Top() + (l.Height() - p.Height()) / 2);
    l.setCaption(QString::fromUtf8(kFonctions[i]));
    l.setVisible(true);
    p.setVisible(true);
  }
  // Nothing can be saved or cancelled yet. Selecting letters enables the cancelling, and a
  // finished sentence or a general instruction enables the saving.
  lblCmdFonctions(kEnregistrer).setEnabled(false);
  lblCmdFonctions(kAnnuler).setEnabled(false);
}

void CréationEx::Form_Activate() {
  // Without the helps no letter could be given one, so the form closes. Later activations find the
  // helps already read and go on.
  if (!ChargeAides())
    Unload();
}

void CréationEx::Form_MouseMove(int, int, double, double) {
  imaSortie.setBorderStyle(0);
  imaInfoGén.setBorderStyle(0);
}

void CréationEx::lblCmdFonctions_MouseUp(int index, int button) {
  // The enabled state is tested here as well, so a disabled function does nothing even if its
  // MouseUp arrives.
  if (button != platform::vbLeftButton || !lblCmdFonctions(index).Enabled())
    return;
  switch (index) {
  case kNouvel:
    // The choice of a way to work shuts off the other two, here and in the cases for continuing
    // and correcting. This keeps one exercise in ex_ from being mixed with another;
    // imaChargeDataStop_Click opens them again.
    lblCmdFonctions(kContinuer).setEnabled(false);
    lblCmdFonctions(kCorriger).setEnabled(false);
    disposeCréation();
    fraNewPh.setCaption(QStringLiteral("Création d'un nouvel exercice"));
    fraNewPh.setVisible(true);
    modeEdition_ = 0;
    PhraseSuivante();
    break;
  case kContinuer:
    lblCmdFonctions(kNouvel).setEnabled(false);
    lblCmdFonctions(kCorriger).setEnabled(false);
    // The mode is set before the list opens because imaChargeDataOK_Click uses it to decide
    // between a next sentence and a correction.
    modeEdition_ = 1;
    ouvreChoixExercice(QStringLiteral("Choisissez l'exercice que vous voulez continuer."),
                       QStringLiteral("Choisissez l'exercice à compléter et validez avec OK."));
    break;
  case kConsigne:
    // An instruction that exists may be changed after a question. Without one, there must at least
    // be a sentence begun or an exercise loaded: numPhrase_ at -1 means neither, and the teacher
    // is sent to load one.
    if (ex_.ConsigneGénérale != kConsigneVide) {
      if (platform::MsgBox(QStringLiteral("La consigne actuellement enregistrée est :") + LF2 + ex_.ConsigneGénérale +
                               LF2 + QStringLiteral("Voulez-vous la modifier?"),
                           platform::vbYesNo | platform::vbQuestion) != platform::vbYes)
        return;
      txtConsigneGén.setText(ex_.ConsigneGénérale);
    } else if (numPhrase_ == -1) {
      platform::MsgBox(QStringLiteral("Avant de modifier la consigne générale d'un exercice, il faut le charger.") + LF2 +
                       QStringLiteral("Cliquez donc d'abord sur <Continuer un exercice>, choisissez l'exercice et "
                                      "revenez à <Rajouter une consigne générale>."));
      return;
    }
    placeÀCôtéDuMenu(fraConsigneGén, imaConsigneGénOk, 1000);
    fraConsigneGén.setVisible(true);
    fraConsigneGén.ZOrder(0);
    txtConsigneGén.SetFocus();
    break;
  case kEnregistrer:
    fraSauve.ZOrder(0);
    AffSauvegarde();
    break;
  // The sentence under way is in the controls, and also in lstPh if PhOk has been pressed, which
  // is recognised by that button being disabled. It is not yet in ex_. With two sentences
  // finished, numPhrase_ is 2, and row 2 is the one to remove.
  case kAnnuler:
    if (platform::MsgBox(QStringLiteral("Désirez-vous vraiment annuler toutes les données de la phrase en cours?"),
                         platform::vbYesNo | platform::vbQuestion, QStringLiteral("CONFIRMATION")) != platform::vbYes)
      return;
    // The sentence entered the list when it was validated.
    if (!imaPhOk.Enabled() && numPhrase_ >= 0 && numPhrase_ < lstPh.ListCount())
      lstPh.RemoveItem(numPhrase_);
    videPhrase();
    // videPhrase keeps the tense for a following sentence, so a cancelled one has to clear it
    // here.
    txtTemps.setText(QString());
    break;
  case kCorriger:
    lblCmdFonctions(kNouvel).setEnabled(false);
    lblCmdFonctions(kContinuer).setEnabled(false);
    // A corrected sentence is stored by lblCmdCorOk2_Click. PhOk would add a second one to the
    // list, so it stays disabled in this mode.
    imaPhOk.setEnabled(false);
    modeEdition_ = 2;
    ouvreChoixExercice(QStringLiteral("Choisissez l'exercice que vous voulez corriger"),
                       QStringLiteral("Choisissez l'exercice et validez avec OK."));
    break;
  default: break;
  }
}

// The frame is made just large enough to hold its OK button plus a margin of 200. For
// imaChargeDataOK at scale 1 that is 3360 + 960 + 200 = 4520 wide and 2295 + 375 + 200 = 2870
// high. The parameter `haut` is an unscaled number.
void CréationEx::placeÀCôtéDuMenu(platform::Frame& f, const platform::Control& ok, double haut) {
  f.Move(fraFonctions.Left() + fraFonctions.Width() + 500 * common::RapportX, haut * common::RapportY,
         ok.Left() + ok.Width() + 200 * common::RapportX, ok.Top() + ok.Height() + 200 * common::RapportY);
}

void CréationEx::ouvreChoixExercice(const QString& titre, const QString& consigne) {
  FraChargeData.setCaption(titre);
  placeÀCôtéDuMenu(FraChargeData, imaChargeDataOK, 1000);
  lblChargeData.setCaption(consigne);
  lstChargeData.Clear();
  const QStringList noms = exercicesDeLaClasse(module().CheminClasse());
  // Forgets the row of an earlier opening, so that OK without a click is refused instead of
  // loading by an old index.
  indexExercice_ = -1;
  if (noms.isEmpty()) {
    platform::MsgBox(QStringLiteral("Aucun exercice n'a été créé dans cette classe."), platform::vbExclamation);
    // With nothing to open, the whole editing frame goes; the exit and "?" buttons, which lie
    // outside it, remain.
    FraCré.setVisible(false);
    return;
  }
  for (const QString& n : noms)
    lstChargeData.AddItem(n);
  FraChargeData.setVisible(true);
  FraChargeData.ZOrder(0);
}

// The creation frame takes what the menu leaves of FraCré, up to a margin of 60 at the right and
// the bottom. It is called each time before the frame is shown for a new or loaded exercise.
void CréationEx::disposeCréation() {
  const double gauche = fraFonctions.Left() + fraFonctions.Width();
  fraNewPh.Move(gauche, fraFonctions.Top(), FraCré.Width() - gauche - 60 * common::RapportX,
                FraCré.Height() - fraFonctions.Top() - 60 * common::RapportY);
  fraAide.setCaption(QStringLiteral("Pour chaque lettre de la réponse à trouver, prévoyez au moins une aide."));
}

// The next index is the number of sentences stored, as indexes start at 0: with 3 stored,
// numPhrase_ becomes 3 and the teacher reads No 4. At the maximum just the message appears and
// numPhrase_ keeps its value.
void CréationEx::PhraseSuivante() {
  const int n = int(ex_.phrases.size());
  if (n >= maxPhrases_) {
    platform::MsgBox(QStringLiteral("Le maximum de phrases de cet exercice est ") + nombre(maxPhrases_) +
                         QStringLiteral(".") + LF2 + QStringLiteral("Impossible d'en créer plus.") + LF2 +
                         QStringLiteral("Pensez bien à enregistrer votre travail."),
                     platform::vbExclamation);
    return;
  }
  numPhrase_ = n;
  consignePhrase(n + 1);
  txtPh.SetFocus();
}

void CréationEx::consignePhrase(int numéro) {
  lblConsigneCré.setCaption(
      QStringLiteral("Ecrivez la phrase No ") + nombre(numéro) + QStringLiteral(" dans la fenêtre jaune.") + LF +
      QStringLiteral("Avec la souris, sélectionnez les lettres que l'élève doit trouver.") + LF +
      QStringLiteral("Dans les fenêtres violette et noire écrivez l'infinitif et le temps. Validez avec PhOk."));
}

// The instruction goes into ex_ in memory and marks the work as unsaved. Saving is enabled even if
// no new sentence follows, since otherwise the instruction alone could not reach the file.
void CréationEx::imaConsigneGénOk_Click() {
  if (txtConsigneGén.Text().trimmed().isEmpty()) {
    platform::MsgBox(QStringLiteral("Vous n'avez rien écrit."), platform::vbExclamation);
    return;
  }
  ex_.ConsigneGénérale = txtConsigneGén.Text();
  nonEnregistré_ = true;
  platform::MsgBox(QStringLiteral("Cette consigne générale est prise en compte.") + LF2 +
                       QStringLiteral("Elle sera enregistrée en même temps que les nouvelles phrases que vous allez "
                                      "peut-être écrire.") +
                       LF2 + QStringLiteral("Sinon, utilisez la fonction <Enregistrer les phrases terminées>."),
                   platform::vbInformation);
  fraConsigneGén.setVisible(false);
  lblCmdFonctions(kEnregistrer).setEnabled(true);
}

void CréationEx::imaConsigneGénStop_Click() { fraConsigneGén.setVisible(false); }

void CréationEx::imaInf_Click(int index) {
  QString texte;
  switch (index) {
  case kNouvel:
    texte = QStringLiteral("Cette fonction vous permet de créer un exercice du début à la fin.") + LF2 +
            QStringLiteral("Le nombre maximum de phrases d'un exercice est ") + nombre(maxPhrases_) + u'.';
    break;
  case kContinuer:
    texte = QStringLiteral("Cette fonction vous permet de récupérer les phrases d'un exercice inachevé pour le "
                           "continuer, voire le terminer.");
    break;
  case kConsigne:
    texte = QStringLiteral("Cette fonction vous permet de rajouter une consigne générale,") + LF2 +
            QStringLiteral("c'est-à-dire une consigne qui sera présentée à l'élève avant qu'il commence l'exercice.");
    break;
  case kEnregistrer:
    texte = QStringLiteral("Cette fonction vous permet d'enregistrer un exercice en cours d'élaboration.") + LF2 +
            QStringLiteral("Il est hautement conseillé de l'utiliser de temps en temps pour éviter de tout perdre.") +
            LF2 +
            QStringLiteral("ATTENTION, cette fonction ne sera valide que lorsque TOUTES les données d'une phrase "
                           "seront écrites.");
    break;
  case kAnnuler:
    texte = QStringLiteral("Cette fonction annule toutes les données de la phrase en cours.") + LF2 +
            QStringLiteral("Par contre, les phrases précédentes ne seront pas touchées.");
    break;
  // The one function left is the correction.
  default:
    texte = QStringLiteral("Cette fonction vous permet de corriger un exercice.") + LF2 +
            QStringLiteral("Vous pourrez modifier une phrase, changer les lettres fausses prévues, changer les aides.");
    break;
  }
  platform::MsgBox(texte, platform::vbInformation);
}

void CréationEx::imaInfoGén_Click() {
  lblInfoGén.setCaption(QStringList{QStringLiteral("1- Pour chaque phrase, il faut :"),
                                    QStringLiteral("   > le nom du temps,"),
                                    QStringLiteral("   > l'infinitif,"),
                                    QStringLiteral("   > la phrase complète,"),
                                    QStringLiteral("   > les aides en cas d'erreur,"),
                                    QStringLiteral("   > la conjugaison du verbe au temps étudié,"),
                                    QStringLiteral("   > une règle, une explication ou une consigne."),
                                    QString(),
                                    QStringLiteral("2- Limitations pour 1 exercice :"),
                                    QStringLiteral("   > 20 phrases max,"),
                                    QStringLiteral("   > 10 lettres max par réponse,"),
                                    QStringLiteral("   > 5 aides max par réponse fausse."),
                                    QString(),
                                    QStringLiteral("3- Autant d'exercices que vous voulez.")}
                            .join(LF));
  // The frame is fitted round the text label, with the label's left margin repeated at the right,
  // then centred across the form and above the exit button. The sizes must be set before the Move
  // that uses them.
  fraInfoGén.setWidth(2 * lblInfoGén.Left() + lblInfoGén.Width());
  fraInfoGén.setHeight(imaStopInfo.Top() + imaStopInfo.Height() + lblInfoGén.Top() / 2);
  fraInfoGén.Move((ScaleWidth() - fraInfoGén.Width()) / 2, (imaSortie.Top() - fraInfoGén.Height()) / 2);
  // Once the helps are read, this call only fits FraCré to the form and makes it visible again.
  ChargeAides();
  fraInfoGén.setVisible(true);
  fraInfoGén.ZOrder(0);
}

// Two things can be lost: what is in ex_ but not in a file, and a sentence typed but not yet in
// ex_. The second does not count in correction mode, where txtPh holds a sentence that came from
// ex_, nor when the creation frame is hidden. With neither, the answer is true without a question.
bool CréationEx::confirmeSortie() {
  const bool enCours = modeEdition_ != 2 && !txtPh.Text().trimmed().isEmpty() && fraNewPh.Visible();
  if (!nonEnregistré_ && !enCours)
    return true;
  return platform::MsgBox(QStringLiteral("Des phrases ou la consigne générale de cet exercice ne sont pas "
                                         "enregistrées : elles seront perdues.") +
                              LF2 + QStringLiteral("Voulez-vous vraiment quitter?"),
                          platform::vbYesNo | platform::vbQuestion, QStringLiteral("QUITTER?")) == platform::vbYes;
}

void CréationEx::imaSortie_Click() {
  if (confirmeSortie())
    Unload();
}

// ---- the sentence ---------------------------------------------------------------------

void CréationEx::txtPh_MouseUp() {
  // Runs at every release of the mouse in the sentence box and turns the selection into the
  // answer. In correction mode a blank selection, or no chosen sentence, changes nothing, so a
  // simple click does not wipe the stored answer letters.
  const QString sélection = txtPh.SelText();
  if (modeEdition_ == 2) {
    if (sélection.trimmed().isEmpty() || phraseCorrigée_ < 0)
      return;
  }
  // The length is that of the raw selection, blanks at its ends included, although they are
  // trimmed off just after.
  if (sélection.size() > maxLettres_) {
    platform::MsgBox(QStringLiteral("Sélection trop longue. Ne dépassez pas ") + nombre(maxLettres_) +
                         QStringLiteral(" caractères."),
                     platform::vbExclamation);
    return;
  }
  const QString réponse = sélection.trimmed();
  if (modeEdition_ == 2) {
    // The comparison is with the answer stored in ex_, not with the one on the screen, so the
    // warning tells how the selection differs from the exercise as it stands.
    const QString ancienne = ex_.phrases[std::size_t(phraseCorrigée_)].BonneRéponse;
    if (réponse != ancienne) {
      platform::MsgBox(QStringLiteral("La précédente sélection était : ") + ancienne + LF2 +
                           QStringLiteral("Maintenant, la sélection est : ") + réponse + LF2 +
                           QStringLiteral("Il va vous falloir réécrire TOUTES les aides.") + LF2,
                       platform::vbInformation);
      fraAide.setVisible(true);
    }
  } else if (débutSélection_) {
    if (platform::MsgBox(QStringLiteral("Si vous faites une nouvelle sélection et que vous avez déjà prévu des aides,") +
                             LF + QStringLiteral("ces aides seront perdues.") + LF2 +
                             QStringLiteral("Voulez-vous vraiment faire une nouvelle sélection?"),
                         platform::vbYesNo | platform::vbInformation,
                         QStringLiteral("NOUVELLE SELECTION?")) != platform::vbYes)
      return;
    // The helps belong to the old letters, position by position, so they go along with the frames
    // that a later step may have opened.
    for (platform::ListBox* l : {&lstLetFau, &lstAides, &lstContAid})
      l->Clear();
    for (platform::Control* c : std::initializer_list<platform::Control*>{&fraLetFau, &cmbAide, &imaAides2,
                                                                          &lblCmdRaccourcis, &fraConj, &fraRègle})
      c->setVisible(false);
    débutSélection_.reset();
  }
  if (modeEdition_ != 2) {
    // While a sentence is unfinished it can be cancelled but not saved: ex_ does not contain it
    // yet. Confirming the rule enables the saving again.
    lblCmdFonctions(kConsigne).setEnabled(false);
    lblCmdFonctions(kEnregistrer).setEnabled(false);
    lblCmdFonctions(kAnnuler).setEnabled(true);
  }
  // Every selection gives the answer letters and their help lines afresh.
  lblBonRép.setCaption(réponse);
  lstBonLet.Clear();
  lstCont.Clear();
  // One row in both lists for each character, blanks inside the answer included. Index i then
  // means the same letter in lstBonLet and lstCont; an empty help row marks a letter still to be
  // done.
  for (QChar c : réponse) {
    lstBonLet.AddItem(QString(c));
    lstCont.AddItem(QString());
  }
  // The start is moved past the blanks trimmed off. Selecting " mange" in "Il mange" starts at 2
  // with one leading blank, so 3 is kept, where the "m" stands. When a new sentence has no answer
  // the start stays unset, and positionRéponse then gives -1.
  if (!réponse.isEmpty())
    débutSélection_ = txtPh.SelStart() + blancsEnTête(sélection);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lstBonLet, &imaAideLettres, &lblLettre1})
    c->setVisible(true);
}

void CréationEx::imaPhOk_Click() {
  // At the limit PhraseSuivante shows the message and nothing is added.
  if (int(ex_.phrases.size()) >= maxPhrases_) {
    PhraseSuivante();
    return;
  }
  const auto refuse = [](const char* texte) { platform::MsgBox(QString::fromUtf8(texte), platform::vbExclamation); };
  if (lblBonRép.Caption().isEmpty())
    return refuse("Aucune lettre n'a été sélectionnée.");
  if (txtInf.Text().isEmpty() || txtInf.Text() == QStringLiteral("INFINITIF"))
    return refuse("Vous n'avez pas écrit l'infinitif.");
  if (txtTemps.Text().isEmpty() || txtTemps.Text() == QStringLiteral("TEMPS"))
    return refuse("Vous n'avez pas écrit le temps.");
  // The sentence is listed now but enters ex_ only with the rule. PhOk is disabled below so that a
  // second click cannot list it twice; kAnnuler relies on that state to know there is a row to
  // remove.
  lstPh.AddItem(txtPh.Text());
  lstPh.setVisible(true);
  fraAide.setVisible(true);
  imaPhOk.setEnabled(false);
  lstBonLet.setHeight(fraAide.Height() - lstBonLet.Top() - 60 * common::RapportY);
}

// The conjugation and the rule take the place of the letters' frames,
// gone by then, across the helps frame: their captions are long.
void CréationEx::placeÀLaPlaceDesLettres(platform::Frame& f) {
  // The frame takes its top from lblLettre1 and its height from fraLetFau, which lstBonLet_Click
  // has set by then when the letters were worked through. Its width goes from 500 to 120 short of
  // the right edge of fraAide.
  const double gauche = 500 * common::RapportX;
  f.Move(gauche, lblLettre1.Top(), fraAide.Width() - gauche - 120 * common::RapportX, fraLetFau.Height());
}

// Opened when the last letter of a new sentence is done. The first person is proposed with the
// infinitive, for example "Je manger", and the cursor put at the end so that the ending can be
// corrected at once. The row index and the replacing state of the previous sentence are cleared.
void CréationEx::ouvreConjugaison() {
  placeÀLaPlaceDesLettres(fraConj);
  lstConj.setHeight(fraConj.Height() - lstConj.Top() - 200 * common::RapportY);
  lstConj.Clear();
  indexConj_ = -1;
  remplaceConj_ = false;
  const QString infinitif = txtInf.Text().trimmed();
  fraConj.setCaption(QStringLiteral("Ecrivez la conjugaison du verbe ") + infinitif +
                     QStringLiteral(" et cliquez sur OK."));
  fraConj.setVisible(true);
  fraConj.ZOrder(0);
  txtConj.setVisible(true);
  txtConj.setText(QStringLiteral("Je ") + infinitif);
  txtConj.setSelStart(int(txtConj.Text().size()));
  txtConj.SetFocus();
}

// One ENTREE stores one form, in place of the row being corrected if there is one and otherwise at
// the end. The range is tested again because the row may have gone in the meantime.
void CréationEx::txtConj_Entrée() {
  const QString entrée = txtConj.Text().trimmed();
  if (remplaceConj_ && indexConj_ >= 0 && indexConj_ < lstConj.ListCount())
    lstConj.setList(indexConj_, entrée);
  else
    lstConj.AddItem(entrée);
  remplaceConj_ = false;
  // The digit 0 stands for "no conjugation": its row stays in the list, which gives "0/" in the
  // sentence, and the box goes since no further person is expected.
  if (entrée == QStringLiteral("0")) {
    txtConj.setVisible(false);
    return;
  }
  static const char* const kPersonnes[] = {"Tu ", "Il ", "Nous ", "Vous ", "Ils "};
  // The count after the entry picks the next person: one row gives index 0, "Tu ", five rows give
  // index 4, "Ils ". The sixth leaves the box empty, and after that its text is left as it is. A
  // replaced row does not change the count, so the same next person is proposed again.
  const int n = lstConj.ListCount();
  if (n >= 1 && n <= 5)
    txtConj.setText(QString::fromUtf8(kPersonnes[n - 1]) + txtInf.Text().trimmed());
  else if (n == 6)
    txtConj.setText(QString());
  txtConj.setSelStart(int(txtConj.Text().size()));
}

void CréationEx::lstConj_Click() {
  indexConj_ = lstConj.ListIndex();
  // From here the next ENTREE in txtConj replaces this row, even without the key C, which also
  // copies the row into the box.
  remplaceConj_ = indexConj_ >= 0;
}

void CréationEx::lstConj_Touche(QChar touche) {
  // The keys act on the row remembered by the click. After a deletion the index is -1, so a second
  // S does nothing until another row is clicked.
  if (indexConj_ < 0 || indexConj_ >= lstConj.ListCount())
    return;
  if (touche.toUpper() == u'C') {
    txtConj.setVisible(true);
    txtConj.setText(lstConj.List(indexConj_));
    txtConj.setSelStart(int(txtConj.Text().size()));
    txtConj.SetFocus();
    remplaceConj_ = true;
  } else if (touche.toUpper() == u'S') {
    lstConj.RemoveItem(indexConj_);
    indexConj_ = -1;
    remplaceConj_ = false;
  }
}

void CréationEx::imaConjOk_Click() {
  // An empty list is refused, so leaving out the conjugation takes a deliberate 0.
  if (lstConj.ListCount() == 0) {
    platform::MsgBox(QStringLiteral("La liste blanche ne doit pas être vide."), platform::vbExclamation);
    return;
  }
  fraConj.setVisible(false);
  if (modeEdition_ == 2) {
    // A corrected conjugation goes straight into its sentence.
    QString conjugaison;
    // The rows become one text with a "/" after each: "Je mange" and "Tu manges" give "Je mange/Tu
    // manges/". lstCorQuoi2_Click splits it at the same sign.
    for (const QString& e : common::ÉlémentsDe(lstConj))
      conjugaison += e + u'/';
    ex_.phrases[std::size_t(phraseCorrigée_)].Conjugaison = conjugaison;
    nonEnregistré_ = true;
    // A correction ends here: the rule is a separate choice in lstCorQuoi2, while a new sentence
    // goes on to it below.
    return;
  }
  placeÀLaPlaceDesLettres(fraRègle);
  fraRègle.setCaption(
      QStringLiteral("Ecrivez une règle, un commentaire, une explication concernant la conjugaison de ce verbe."));
  fraRègle.setVisible(true);
  fraRègle.ZOrder(0);
  txtRègle.SetFocus();
}

void CréationEx::imaInfoConj_Click() {
  const QString infinitif = txtInf.Text();
  platform::MsgBox(QStringLiteral("La conjugaison du verbe < ") + infinitif +
                       QStringLiteral(" > sera présentée à l'élève s'il a besoin d'aide.") + LF2 +
                       QStringLiteral("Si vous ne voulez pas prévoir cette conjugaison, tapez 0 (chiffre zéro) dans "
                                      "la fenêtre jaune, validez avec ENTREE et cliquez sur OK.") +
                       LF2 +
                       QStringLiteral("Pour corriger une conjugaison, cliquez sur elle, pressez la touche <C>, "
                                      "corrigez dans la fenêtre jaune et validez avec <ENTREE>.") +
                       LF2 + QStringLiteral("Pour supprimer une conjugaison, cliquez sur elle, pressez la touche <S>."),
                   platform::vbInformation);
}

void CréationEx::imaInfoRègle_Click() {
  platform::MsgBox(QStringLiteral("Ecrivez ici une règle, un commentaire, une explication concernant la conjugaison "
                                  "du verbe < ") +
                       txtInf.Text() + QStringLiteral(" >.") + LF2 + QStringLiteral("Validez en cliquant sur OK.") +
                       LF2 + QStringLiteral("Si vous ne voulez rien écrire, écrivez 0 (chiffre zéro)."),
                   platform::vbInformation);
}

// The sentence as the controls hold it; the answer's place is counted in
// the sentence as stored, without its leading blanks, and found again
// when the sentence was edited after the selection (-1: it is no longer
// there).
PhraseExercice CréationEx::phraseÀlÉcran(int position) const {
  PhraseExercice p;
  p.Phrase = txtPh.Text().trimmed();
  p.Infinitif = txtInf.Text().trimmed();
  p.Temps = txtTemps.Text().trimmed();
  p.BonneRéponse = lblBonRép.Caption();
  p.PosRéponse = position;
  // Cut to the length of the answer, so that the stored help lines match its letters one for one.
  p.AidesLettres = common::ÉlémentsDe(lstCont).mid(0, p.BonneRéponse.size());
  p.Conjugaison.clear();
  for (const QString& e : common::ÉlémentsDe(lstConj))
    p.Conjugaison += e + u'/';
  // No rows is written like a 0 typed by the teacher, so the field has one form for "none". In a
  // correction the list may not have been filled at all, which is why lblCmdCorOk2_Click puts the
  // stored conjugation back over this one.
  if (lstConj.ListCount() == 0)
    p.Conjugaison = QStringLiteral("0/");
  p.Règle = txtRègle.Text().trimmed();
  return p;
}

// Where the answer stands in the sentence as it will be stored, without
// its leading blanks; found again when the sentence was edited after the
// selection; -1 when it is not there, or there is no answer.
int CréationEx::positionRéponse() const {
  const QString réponse = lblBonRép.Caption();
  const QString phrase = txtPh.Text().trimmed();
  if (réponse.isEmpty() || !débutSélection_)
    return -1;
  // The start was counted in the text with its leading blanks. In "  Il mange" the letters start
  // at 5; less the 2 blanks this gives 3, their place in "Il mange".
  const int position = *débutSélection_ - blancsEnTête(txtPh.Text());
  // The recorded place is tried before any search, so when the same letters occur twice the
  // occurrence the teacher selected is kept. The search below gives the first occurrence.
  if (phrase.mid(position, réponse.size()) == réponse)
    return position;
  return int(phrase.indexOf(réponse));
}

void CréationEx::imaRègleOK_Click() {
  if (modeEdition_ == 2) {
    // The corrected rule stays in txtRègle, and lblCmdCorOk2_Click takes it from there with the
    // rest.
    fraRègle.setVisible(false);
    return;
  }
  // Checked before anything is stored, because the sentence box could still be edited after the
  // selection. On a refusal the controls keep what was written.
  const int position = positionRéponse();
  if (position < 0) {
    platform::MsgBox(QStringLiteral("Les lettres à trouver ne sont plus dans la phrase.") + LF2 +
                         QStringLiteral("Sélectionnez-les de nouveau dans la fenêtre jaune."),
                     platform::vbExclamation);
    return;
  }
  const PhraseExercice p = phraseÀlÉcran(position);
  // Stored before the questions are asked, so neither answer can lose the sentence.
  ex_.phrases.push_back(p);
  nonEnregistré_ = true;
  const int k = int(ex_.phrases.size());
  // The answer is kept in a variable because the summary and the emptying of the controls have to
  // come first in both cases.
  const bool encore =
      platform::MsgBox(QStringLiteral("Toutes les informations concernant la phrase No  ") + nombre(k) +
                           QStringLiteral(" ont été écrites.") + LF2 +
                           QStringLiteral("Voulez-vous écrire une nouvelle phrase? (Le maximum est  ") +
                           nombre(maxPhrases_) + QStringLiteral(".)") + LF2 +
                           QStringLiteral("Si vous cliquez sur <NON>, vous enregistrerez ce que vous avez écrit que "
                                          "vous pourrez compléter plus tard."),
                       platform::vbYesNo | platform::vbInformation, QStringLiteral("NOUVELLE PHRASE?")) ==
      platform::vbYes;
  QStringList résumé{p.Infinitif, p.Temps, p.Phrase, p.BonneRéponse, nombre(p.PosRéponse)};
  résumé << p.AidesLettres << QString() << p.Conjugaison << p.Règle;
  platform::MsgBox(résumé.join(LF), platform::vbOKOnly,
                   encore ? QStringLiteral("Ensemble des données pour la phrase No ") + nombre(k) : QString());
  // The controls are made ready for the next sentence whatever the answer:
  // the finished one is in the exercise now.
  videPhrase();
  // k counts the sentences from 1 and is therefore the index of the next one: after the third,
  // numPhrase_ is 3.
  numPhrase_ = k;
  lblCmdFonctions(kEnregistrer).setEnabled(true);
  // A yes at the maximum cannot be followed: with a limit of 20 and k at 20 the teacher is told so
  // and goes to the saving, just as after a no.
  if (encore && k < maxPhrases_) {
    consignePhrase(k + 1);
    txtPh.SetFocus();
    return;
  }
  if (encore)
    platform::MsgBox(QStringLiteral("Le maximum de phrases est atteint.") + LF2 +
                         QStringLiteral("Vous allez maintenant enregistrer votre exercice."),
                     platform::vbInformation);
  else
    platform::MsgBox(QStringLiteral("Votre exercice contient ") + nombre(k) + QStringLiteral(" phrase") +
                         (k > 1 ? QStringLiteral("s") : QString()) +
                         QStringLiteral(" et vous pourrez en rajouter plus tard à concurrence de ") +
                         nombre(maxPhrases_) + QStringLiteral(".") + LF2 +
                         QStringLiteral("Maintenant, vous allez enregistrer votre exercice."),
                     platform::vbInformation);
  AffSauvegarde();
}

// Empties the sentence being written (the tense stays for the next one).
void CréationEx::videPhrase() {
  // lstPh is left out, since it lists the sentences of the exercise and not the data of the
  // current one.
  for (platform::ListBox* l : {&lstBonLet, &lstLetFau, &lstContAid, &lstAides, &lstCont, &lstConj})
    l->Clear();
  lblBonRép.setCaption(QString());
  for (platform::TextBox* t : {&txtPh, &txtInf, &txtRègle, &txtConj})
    t->setText(QString());
  débutSélection_.reset();
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &fraAide, &fraRègle, &fraLetFau, &fraConj, &cmbAide, &imaAides2, &lblCmdRaccourcis})
    c->setVisible(false);
  // Both lists start disabled for the next sentence; a wrong letter opens the first and a click on
  // it the second.
  lstLetFau.setEnabled(false);
  lstAides.setEnabled(false);
  // Ready for a new sentence. The callers in correction mode must disable PhOk again after this
  // call.
  imaPhOk.setEnabled(true);
}

// ---- the wrong letters and helps -------------------------------------------------

bool CréationEx::ChargeAides() {
  // Done on every call, even when the helps are known, because the frame may have been hidden and
  // must follow the size of the form.
  FraCré.Move(0, 0, ScaleWidth(), imaSortie.Top());
  FraCré.setVisible(true);
  // The helps are read once a visit: a second reading would show them twice
  // and lose the track of those added since.
  if (aidesLues_)
    return true;
  // The invitation begins with "$", like a section title, so pressing ENTREE on it is refused by
  // cmbAide_Entrée as not being a help.
  cmbAide.setText(QStringLiteral("$VOIR") + QChar(160) + QStringLiteral("LES") + QChar(160) +
                  QStringLiteral("AIDES"));
  if (!aides_.charge(kFichierAides)) {
    platform::MsgBox(QStringLiteral("Le fichier d'aides < aidecré.pre > est absent.") + LF2 +
                         QStringLiteral("Impossible donc de créer un exercice."),
                     platform::vbOKOnly | platform::vbQuestion);
    // aidesLues_ is still false, so the next call tries the file again.
    return false;
  }
  for (const QString& a : aides_.entrées())
    cmbAide.AddItem(a);
  // The helps are sentences: the drop-down shows them whole, wider than
  // the box.
  if (auto* liste = qobject_cast<QComboBox*>(cmbAide.widget()))
    liste->view()->setMinimumWidth(liste->view()->sizeHintForColumn(0) + 30);
  aidesLues_ = true;
  return true;
}

void CréationEx::lstBonLet_Click() {
  // "#" marks a letter already finished by lblCmdFinLet_Click; clicking on it does not open it
  // again.
  const int i = lstBonLet.ListIndex();
  if (i < 0 || lstBonLet.List(i) == QStringLiteral("#"))
    return;
  // The frame should open level with the letter but stay inside fraAide. At scale 1 it is 1950 +
  // 330 + 100 = 2380 high; for row 2 the top would be 570 + 2 * 255 = 1080, which with 2380 passes
  // the 2940 of fraAide, so it moves up to 560. The top does not go below 0.
  const double hauteur = lblCmdFinLet.Top() + lblCmdFinLet.Height() + 100 * common::RapportY;
  double haut = lstBonLet.Top() + i * lblLettre1.Height();
  if (haut + hauteur > fraAide.Height())
    haut = std::max(0.0, fraAide.Height() - hauteur);
  fraLetFau.Move(fraLetFau.Left(), haut, fraLetFau.Width(), hauteur);
  txtLetFau.setText(QString());
  // These three lists serve one answer letter at a time and are filled again for the one clicked.
  for (platform::ListBox* l : {&lstLetFau, &lstContAid, &lstAides})
    l->Clear();
  if (modeEdition_ == 2) {
    // The letter's stored wrong letters and helps, to keep or change.
    const QStringList lignes = ex_.phrases[std::size_t(phraseCorrigée_)].AidesLettres;
    // The line is cut at "/" and an entry after its first character: "aPense au sujet/" gives the
    // wrong letter "a" and the help "Pense au sujet". The "/" is put back for lstContAid, whose
    // rows are joined as they are. A letter without a line gives no rows.
    for (const QString& entrée : lignes.value(i).split(u'/', Qt::SkipEmptyParts)) {
      lstContAid.AddItem(entrée + u'/');
      lstLetFau.AddItem(entrée.left(1));
      lstAides.AddItem(entrée.mid(1));
    }
    lstLetFau.setEnabled(true);
    cmbAide.setVisible(true);
  }
  fraLetFau.setVisible(true);
  txtLetFau.SetFocus();
  // Remembered for the steps that follow: the letter itself, which may not be entered as a wrong
  // one, and below its row, where lblCmdFinLet_Click stores the result.
  lettreCourante_ = lstBonLet.List(i);
  lblCmdFinLet.setCaption(lettreCourante_ == QStringLiteral(" ")
                              ? QStringLiteral("  Terminé pour cet espace  ")
                              : QStringLiteral("  Terminé pour ce ") + lettreCourante_ + QStringLiteral("  "));
  indexBonLet_ = i;
}

void CréationEx::txtLetFau_Entrée() {
  const QString lettre = txtLetFau.Text();
  // The limit is tested before the letter: when it is reached the box is emptied whatever was
  // typed.
  if (lstLetFau.ListCount() >= maxAides_) {
    platform::MsgBox(QStringLiteral("Le maximum d'aides pour 1 lettre est de ") + nombre(maxAides_) +
                         QStringLiteral("."),
                     platform::vbExclamation);
    txtLetFau.setText(QString());
    return;
  }
  if (lettre == lettreCourante_) {
    platform::MsgBox(QStringLiteral("Cette lettre est la lettre exacte.") + LF2 +
                         QStringLiteral("Impossible de la mettre dans les lettres fausses."),
                     platform::vbExclamation);
    return;
  }
  if (lettre.isEmpty())
    return;
  // The three lists grow together, with an empty help that cmbAide_Entrée fills later. Their rows
  // must stay in step, as one index serves for them; an empty help left over blocks
  // lblCmdFinLet_Click.
  lstLetFau.AddItem(lettre);
  lstAides.AddItem(QString());
  lstContAid.AddItem(QString());
  txtLetFau.setText(QString());
  lstLetFau.setEnabled(true);
}

void CréationEx::lstLetFau_Click() {
  // The row chosen here is the one that receives the help, and the one a right click deletes.
  indexLetFau_ = lstLetFau.ListIndex();
  lstAides.setEnabled(true);
}

void CréationEx::lstLetFau_MouseUp(int button) {
  if (button == platform::vbLeftButton) {
    // The help box and its buttons are lined up from the right edge of fraAide, then shown, since
    // there is now a wrong letter to give a help to.
    cmbAide.setLeft(fraAide.Width() - cmbAide.Width() - 120 * common::RapportX);
    lblCmdRaccourcis.setLeft(cmbAide.Left());
    imaAides2.setLeft(fraAide.Width() - 2 * imaAides2.Width() - 120 * common::RapportX);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&cmbAide, &lblCmdRaccourcis, &imaAides2})
      c->setVisible(true);
  } else if (button == platform::vbRightButton && indexLetFau_ >= 0 && indexLetFau_ < lstLetFau.ListCount()) {
    // The same row goes from the three lists, otherwise the remaining letters would get their
    // neighbours' helps. The range test in the condition covers an index left by an earlier
    // deletion.
    for (platform::ListBox* l : {&lstLetFau, &lstAides, &lstContAid})
      l->RemoveItem(indexLetFau_);
  }
}

void CréationEx::cmbAide_Entrée() {
  const QString aide = cmbAide.Text();
  // The drop-down shows the section titles among the helps, and a title must not end up as advice
  // to the pupil.
  if (aide.startsWith(u'$')) {
    platform::MsgBox(QStringLiteral("Votre choix est un titre et non une aide."), platform::vbExclamation);
    return;
  }
  // A text that is not in the list must first be added with "+". In this way a help used in an
  // exercise is also in the list that is saved to the helps file.
  if (!aides_.entrées().contains(aide)) {
    platform::MsgBox(QStringLiteral("Enregistrez d'abord votre message avec la touche < + >") + LF2 +
                         QStringLiteral("Ensuite, allez chercher ce message tout à la fin de la liste ou avec le "
                                        "raccourci <$z>."),
                     platform::vbInformation);
    return;
  }
  if (indexLetFau_ < 0 || indexLetFau_ >= lstLetFau.ListCount()) {
    platform::MsgBox(QStringLiteral("Il faut écrire dans la fenêtre jaune."));
    for (platform::ListBox* l : {&lstLetFau, &lstAides, &lstContAid})
      l->Clear();
    return;
  }
  // The help is written twice: alone for the teacher to see, and as a complete entry to be stored.
  // For the letter "a" and the help "Pense au sujet" the entry is "aPense au sujet/". Choosing
  // another help for the same row replaces both.
  lstAides.setList(indexLetFau_, aide);
  lstContAid.setList(indexLetFau_, EntréeAide(lstLetFau.List(indexLetFau_), aide));
}

void CréationEx::cmbAide_Plus() {
  const QString aide = cmbAide.Text().trimmed();
  if (aide.isEmpty())
    return;
  // A "/" would end the help inside the letter's line, a leading "$" make
  // it a section title of the helps file.
  if (aide.contains(u'/') || aide.startsWith(u'$')) {
    platform::MsgBox(QStringLiteral("Une aide ne peut contenir ni la barre « / », ni commencer par « $ »."),
                     platform::vbExclamation);
    return;
  }
  // The help joins the list in memory and the drop-down together, so it can be chosen at once. It
  // reaches the file with the next saved exercise, in enregistreSous.
  aides_.ajoute(aide);
  cmbAide.AddItem(aide);
  cmbAide.setText(QString());
}

void CréationEx::lblCmdFinLet_Click() {
  if (lstLetFau.ListCount() == 0) {
    platform::MsgBox(QStringLiteral("Vous devez prévoir au moins 1 lettre fausse."), platform::vbExclamation);
    return;
  }
  // An empty row is a wrong letter whose help has not been chosen yet.
  if (common::ÉlémentsDe(lstAides).contains(QString())) {
    platform::MsgBox(QStringLiteral("Le nombre d'aides doit être le même que le nombre de lettres fausses."),
                     platform::vbExclamation);
    return;
  }
  // The letter gives way to the mark "#", which closes it to further clicks and is counted below.
  // The answer itself is not affected: it is kept in lblBonRép.
  lstBonLet.setList(indexBonLet_, QStringLiteral("#"));
  lstBonLet.setListIndex(-1);
  cmbAide.setVisible(false);
  // The entries of the wrong letters become one line, such as "aPense au sujet/eRelis la phrase/",
  // stored at the row of the answer letter. This must come before the lists are cleared.
  lstCont.setList(indexBonLet_, common::ÉlémentsDe(lstContAid).join(QString()));
  for (platform::ListBox* l : {&lstAides, &lstLetFau, &lstContAid}) {
    l->Clear();
    // Of the three lists only the hidden one stays enabled; the two visible ones wait for the next
    // wrong letter.
    l->setEnabled(l == &lstContAid);
  }
  indexLetFau_ = -1;
  // Fewer marks than rows means letters are left: the frame closes and the teacher clicks on the
  // next one.
  if (common::ÉlémentsDe(lstBonLet).count(QStringLiteral("#")) < lstBonLet.ListCount()) {
    fraLetFau.setVisible(false);
    return;
  }
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &fraLetFau, &cmbAide, &imaAides2, &lblCmdRaccourcis, &lstBonLet, &imaAideLettres, &lblLettre1})
    c->setVisible(false);
  // The last letter is done. A new sentence goes on to its conjugation; in a correction the
  // teacher chooses what to do next.
  if (modeEdition_ != 2)
    ouvreConjugaison();
}

void CréationEx::imaLetFau_Click() {
  platform::MsgBox(QStringLiteral("A la place du < ") + lettreCourante_ +
                       QStringLiteral(" >, l'élève peut, hélas, écrire autre chose.") + LF2 +
                       QStringLiteral("Essayez de prévoir les lettres fausses les plus probables. (5 au max.)") + LF2 +
                       QStringLiteral("Ecrivez-les une par une dans la fenêtre jaune et validez avec ENTREE.") + LF2 +
                       QStringLiteral("Si vous écrivez une étoile <*>, la saisie de n'importe quelle lettre affichera "
                                      "l'aide que vous choisirez.") +
                       LF2 + QStringLiteral("Pour supprimer une lettre fausse, click gauche puis click droit."),
                   platform::vbInformation);
}

void CréationEx::imaAide1_Click() {
  platform::MsgBox(QStringLiteral("Cliquez sur une lettre fausse pour afficher la liste <VOIR LES AIDES>.") + LF2 +
                       QStringLiteral("Pour voir cette liste, cliquez sur le petit triangle noir.") + LF2 +
                       QStringLiteral("Sélectionnez l'aide qui vous convient et validez-la avec ENTREE.") + LF2 +
                       QStringLiteral("Lorsque vous aurez trouvé une aide pour chaque lettre fausse, vous cliquerez "
                                      "sur <Terminé pour ce ...>."),
                   platform::vbInformation);
}

void CréationEx::imaAideLettres_Click() {
  // One row stands for one character of the answer, and rows already marked "#" still count.
  const int n = lstBonLet.ListCount();
  platform::MsgBox(QStringLiteral("La réponse de l'élève contiendra ") + nombre(n) +
                       (n < 2 ? QStringLiteral(" caractère.") : QStringLiteral(" caractères.")) + LF2 +
                       QStringLiteral("Cliquez sur un caractère rouge pour ouvrir la fenêtre d'aides."),
                   platform::vbInformation);
}

void CréationEx::imaAides2_Click() {
  platform::MsgBox(QStringLiteral("Si aucune aide ne vous convient, écrivez ce qu'il vous faut dans la fenêtre "
                                  "blanche et validez avec < + >.") +
                       LF2 + QStringLiteral("Cette nouvelle aide se placera à la fin de la liste.") + LF2 +
                       QStringLiteral("Allez la chercher, sélectionnez-la et validez-la avec ENTREE.") + LF2 +
                       QStringLiteral("Désormais, cette nouvelle aide fera partie de la <LISTE DES AIDES>.") + LF2 +
                       QStringLiteral("Pour corriger le fichier d'aides, vous pouvez directement le faire en éditant "
                                      "<aidecré.pre> qui se trouve dans le dossier de la suite Vantelo."),
                   platform::vbInformation);
}

void CréationEx::lblCmdRaccourcis_Click() {
  platform::MsgBox(QStringList{QStringLiteral("Pour naviguer dans cette liste, utilisez les raccourcis suivants :"),
                               QString(), QStringLiteral("$a pour les ACCENTS,"),
                               QStringLiteral("$c pour les CAS PARTICULIERS,"),
                               QStringLiteral("$i pour les INFINITIFS ET P.PASSES,"),
                               QStringLiteral("$j pour JAMAIS...,"), QStringLiteral("$l pour la LECTURE,"),
                               QStringLiteral("$p pour les PERSONNES,"), QStringLiteral("$s pour les SUJETS,"),
                               QStringLiteral("$t pour les TEMPS,"), QStringLiteral("$v pour les VERBES,"),
                               QStringLiteral("$z pour VOS AIDES PERSONNELLES."), QString()}
                       .join(LF),
                   platform::vbInformation);
}

// ---- saving and loading ------------------------------------------------------------

void CréationEx::AffSauvegarde() {
  // The creation frame is hidden, which also means that confirmeSortie no longer takes the text in
  // txtPh for a sentence under way.
  fraNewPh.setVisible(false);
  // Sized round its contents: at scale 1, 120 + 5400 + 200 = 5720 wide, the label being wider than
  // the list, and 2040 + 1830 + 200 = 4070 high.
  fraSauve.Move(fraFonctions.Left() + fraFonctions.Width() + 500 * common::RapportX, 500 * common::RapportY,
                lstSauve.Left() + std::max(lblSauve.Width(), lstSauve.Width()) + 200 * common::RapportX,
                lstSauve.Top() + lstSauve.Height() + 200 * common::RapportY);
  const QString fin = LF2 + QStringLiteral("Validez avec la touche ENTREE.");
  if (modeEdition_ == 0) {
    lblSauve.setCaption(LF + QStringLiteral("Dans la fenêtre jaune, écrivez le nom de votre exercice.") + fin);
  } else {
    lblSauve.setCaption((modeEdition_ == 2 ? QStringLiteral("L'exercice que vous avez corrigé s'appelle < ")
                                           : QStringLiteral("L'exercice que vous avez continué s'appelle < ")) +
                        nomExercice_ +
                        QStringLiteral(" >.") + LF + QStringLiteral("Vous pouvez garder ce nom ou en choisir un autre.") +
                        LF + QStringLiteral("Si vous gardez le même, la nouvelle version écrasera l'ancienne.") + fin);
    // A loaded exercise proposes its own name; for a new one the box keeps what it has. Accepting
    // the proposed name replaces the exercise without a question in txtSauve_Entrée.
    txtSauve.setText(nomExercice_);
  }
  fraSauve.setVisible(true);
  fraSauve.ZOrder(0);
  // The existing names are listed afresh at every opening, so that exercises saved since the last
  // time appear.
  lstSauve.Clear();
  const QStringList noms = exercicesDeLaClasse(module().CheminClasse());
  for (const QString& n : noms)
    lstSauve.AddItem(n);
  if (noms.isEmpty())
    platform::MsgBox(QStringLiteral("Aucun exercice n'a encore été créé dans cette classe."), platform::vbExclamation);
  txtSauve.SetFocus();
}

void CréationEx::txtSauve_Entrée() {
  const QString nom = txtSauve.Text().trimmed();
  if (nom.isEmpty()) {
    platform::MsgBox(QStringLiteral("Vous n'avez rien écrit."), platform::vbExclamation);
    return;
  }
  // The name is tested before a path is made from it.
  if (!nomExerciceValide(nom)) {
    platform::MsgBox(kNomExerciceRefusé, platform::vbExclamation);
    return;
  }
  // The exercise being continued is replaced knowingly: its name is the
  // one the frame proposes. Any other exercise of that name asks first.
  const QString chemin = cheminExercice(module().CheminClasse(), nom);
  if (nom != nomExercice_ && platform::fileExists(chemin) &&
      platform::MsgBox(QStringLiteral("Un exercice de la classe s'appelle déjà < ") + nom + QStringLiteral(" >.") + LF2 +
                           QStringLiteral("Voulez-vous le remplacer par celui-ci?"),
                       platform::vbYesNo | platform::vbQuestion, QStringLiteral("REMPLACER?")) != platform::vbYes)
    return;
  // After a failure the frame stays open with the name in it, so ENTREE is enough to try again.
  if (!enregistreSous(nom))
    return;
  platform::MsgBox(QStringLiteral("Exercice enregistré"), platform::vbInformation);
  fraSauve.setVisible(false);
  NettoieFichier(chemin);
}

// Writes the exercise, then the helps added during the visit. The result speaks of the exercise
// alone: it is false if that could not be written, and true even when the helps could not.
bool CréationEx::enregistreSous(const QString& nom) {
  try {
    écrisExercice(cheminExercice(module().CheminClasse(), nom), ex_);
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("L'exercice n'a pas pu être enregistré : le dossier de la classe ne peut pas "
                                    "être écrit, ou le fichier est occupé par un autre poste.") +
                         LF2 + QStringLiteral("Réessayez dans un moment."),
                     platform::vbExclamation);
    // nonEnregistré_ is still true here, so leaving the editor asks for confirmation.
    return false;
  }
  // The name becomes that of the current exercise once the file is written; a second save under it
  // asks no question about replacing.
  nomExercice_ = nom;
  nonEnregistré_ = false;
  try {
    // Tried after the exercise, so a busy helps file cannot stop the teacher's work from being
    // saved. On a failure the list still counts these helps as new and they are tried again at the
    // next save.
    aides_.enregistreNouvelles(kFichierAides);
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("Les nouvelles aides n'ont pas pu être ajoutées au fichier < aidecré.pre > : "
                                    "elles le seront au prochain enregistrement."),
                     platform::vbExclamation);
  }
  return true;
}

void CréationEx::lstSauve_Click() {
  if (lstSauve.ListIndex() < 0)
    return;
  // A listed name can be taken over, then still changed before ENTREE; if it belongs to another
  // exercise, the question about replacing follows.
  txtSauve.setText(lstSauve.Text());
  txtSauve.SetFocus();
}

void CréationEx::imaInfoSauve_Click() {
  platform::MsgBox(QStringLiteral("L'exercice que vous allez enregistrer sera de la forme <NomExercice.prd>.") + LF2 +
                       QStringLiteral("Il se trouvera dans le répertoire <classe> ") + module().CheminClasse() +
                       QStringLiteral(".") + LF2 +
                       QStringLiteral("Si vous avez déjà enregistré un exercice sous le même nom, par exemple une "
                                      "version que vous venez de compléter, l'ancienne version sera conservée sous "
                                      "la forme <NomExercice.prv>."),
                   platform::vbInformation);
}

void CréationEx::lstChargeData_Click() { indexExercice_ = lstChargeData.ListIndex(); }

void CréationEx::imaChargeDataOK_Click() {
  if (indexExercice_ < 0) {
    platform::MsgBox(QStringLiteral("Vous n'avez choisi aucun exercice."), platform::vbExclamation);
    return;
  }
  const QString nom = lstChargeData.List(indexExercice_);
  // Two failures are told apart: the exception, for a copy that could not be written, and an empty
  // result, for data that is not valid. In both cases ex_ and the name keep their values and the
  // choice stays open.
  std::optional<ExerciceCréé> lu;
  try {
    lu = ChargeExercice(module().CheminClasse(), nom, {maxPhrases_, maxLettres_});
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("La copie < ") + nom +
                         QStringLiteral(".prv > n'a pas pu être écrite dans le dossier de la classe."),
                     platform::vbCritical);
    return;
  }
  if (!lu) {
    platform::MsgBox(QStringLiteral("Les données de cet exercice ne peuvent être chargées, car l'une d'elles au moins "
                                    "n'est pas valide."),
                     platform::vbCritical);
    return;
  }
  nomExercice_ = nom;
  // The whole exercise is replaced at once, and it equals its file at this moment, so nothing is
  // unsaved.
  ex_ = *lu;
  nonEnregistré_ = false;
  lstPh.Clear();
  for (const PhraseExercice& p : ex_.phrases)
    lstPh.AddItem(p.Phrase);
  // Clears what an earlier sentence left in the controls. It also enables PhOk, which is why
  // correction mode disables it again further down.
  videPhrase();
  platform::MsgBox(QStringLiteral("Exercice chargé en mémoire"), platform::vbInformation);
  FraChargeData.setVisible(false);
  lstPh.setVisible(true);
  disposeCréation();
  const int n = int(ex_.phrases.size());
  fraNewPh.setCaption(QStringLiteral("Continuer l'exercice commencé. Il contient déjà ") + nombre(n) +
                      (n >= 2 ? QStringLiteral(" phrases.") : QStringLiteral(" phrase.")));
  fraNewPh.setVisible(true);
  lblCmdFonctions(kContinuer).setEnabled(false);
  // The index of the last sentence loaded. When continuing, PhraseSuivante moves it on to the next
  // one, unless the maximum has been reached.
  numPhrase_ = n - 1;
  if (modeEdition_ == 2) {
    imaPhOk.setEnabled(false);
    // The correction replaces the frame's title set above, so it must come after it.
    AffCorrection();
  } else {
    PhraseSuivante();
  }
}

void CréationEx::imaChargeDataStop_Click() {
  FraChargeData.setVisible(false);
  // Undoes the disabling done by the menu when the list was opened, so that another way to work
  // can be chosen.
  for (int f : {kNouvel, kContinuer, kCorriger})
    lblCmdFonctions(f).setEnabled(true);
}

// ---- correcting a sentence ---------------------------------------------------

void CréationEx::AffCorrection() {
  fraNewPh.setCaption(QStringLiteral("Choisissez la phrase à corriger."));
  lblConsigneCré.setCaption(
      QStringLiteral("Choisissez la phrase à corriger pour avoir tous les paramètres de cette phrase."));
}

void CréationEx::lstPh_Click() {
  // The list reacts in correction mode only; otherwise it just shows the sentences written so far.
  const int i = lstPh.ListIndex();
  if (modeEdition_ != 2 || i < 0 || i >= int(ex_.phrases.size()))
    return;
  phraseCorrigée_ = i;
  const PhraseExercice& p = ex_.phrases[std::size_t(i)];
  txtPh.setText(p.Phrase);
  lblBonRép.setCaption(p.BonneRéponse);
  txtInf.setText(p.Infinitif);
  txtTemps.setText(p.Temps);
  // The stored place is counted without leading blanks, and the sentence is stored without them,
  // so it can serve directly as the start of the selection.
  débutSélection_ = p.PosRéponse;
  lstCont.Clear();
  lstBonLet.Clear();
  // Rebuilds the two parallel lists from the stored answer. A letter without a stored line gets an
  // empty row, which lblCmdCorOk2_Click will refuse.
  for (qsizetype k = 0; k < p.BonneRéponse.size(); ++k) {
    lstCont.AddItem(p.AidesLettres.value(k));
    lstBonLet.AddItem(QString(p.BonneRéponse[k]));
  }
  // The stored "0" means no rule and is shown as an empty box; lblCmdCorOk2_Click turns the empty
  // box back into "0".
  txtRègle.setText(p.Règle == u'0' ? QString() : p.Règle);
  lstBonLet.setVisible(true);
  for (platform::ListBox* l : {&lstLetFau, &lstAides, &lstCorQuoi2})
    l->Clear();
  // The kinds of correction take the right of the sentence list.
  fraCor2.Move(fraNewPh.Width() - fraCor2.Width() - 120 * common::RapportX, lstPh.Top());
  // The list is narrowed so that it stays clickable beside the correction frame.
  lstPh.setWidth(fraCor2.Left() - lstPh.Left() - 60 * common::RapportX);
  // The order of these texts is the order of the cases in lstCorQuoi2_Click, which goes by the row
  // number.
  for (const char* quoi : {"La phrase sans toucher aux lettres sélectionnées", "Les lettres sélectionnées",
                           "Les aides", "La conjugaison", "Les explications"})
    lstCorQuoi2.AddItem(QString::fromUtf8(quoi));
  fraConfirmeCor2.setVisible(false);
  fraCor2.setVisible(true);
  fraCor2.ZOrder(0);
}

void CréationEx::lstCorQuoi2_Click() {
  const int quoi = lstCorQuoi2.ListIndex();
  if (quoi < 0)
    return;
  // Whatever the previous kind of correction left open is closed first, so that two of them are
  // not on the screen together. A sentence typed in the black box but not confirmed is lost.
  txtCorPh2.setVisible(false);
  txtCorPh2.setText(QString());
  fraConfirmeCor2.setVisible(false);
  // The sentence box is empty after a correction is finished or cancelled, although
  // phraseCorrigée_ keeps its value; this test makes the teacher click on a sentence again.
  if (txtPh.Text().trimmed().isEmpty() || phraseCorrigée_ < 0) {
    platform::MsgBox(QStringLiteral("Choisissez d'abord la phrase à corriger."), platform::vbExclamation);
    return;
  }
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lblLettre1, &lstBonLet, &fraConj, &fraRègle,
                                                                        &fraLetFau, &cmbAide})
    c->setVisible(false);
  const PhraseExercice& p = ex_.phrases[std::size_t(phraseCorrigée_)];
  switch (quoi) {
  case 0:
    // The text is edited in a copy, so txtPh keeps the sentence until txtCorPh2_Entrée has found
    // the answer letters in the new one.
    txtCorPh2.setText(txtPh.Text());
    txtCorPh2.setVisible(true);
    txtCorPh2.ZOrder(0);
    txtCorPh2.SetFocus();
    platform::MsgBox(QStringLiteral("Dans la fenêtre noire, corrigez votre phrase et validez avec ENTREE."),
                     platform::vbInformation);
    break;
  // Nothing opens here: the new selection is made in the yellow box and handled by txtPh_MouseUp.
  case 1:
    platform::MsgBox(QStringLiteral("Sélectionnez les nouvelles lettres que l'élève devra trouver."),
                     platform::vbInformation);
    break;
  case 2:
    // The work then goes on in lstBonLet_Click, which brings back the stored wrong letters and
    // helps of the letter clicked.
    for (platform::Control* c : std::initializer_list<platform::Control*>{&fraAide, &lblLettre1, &lstBonLet})
      c->setVisible(true);
    platform::MsgBox(QStringLiteral("ATTENTION, cette manoeuvre vous demandera de réécrire TOUTES les aides.") + LF2 +
                         QStringLiteral("Pour cela, cliquez sur les lettres rouges à gauche de l'écran."),
                     platform::vbExclamation);
    break;
  case 3:
    placeÀLaPlaceDesLettres(fraConj);
    lstConj.setHeight(fraConj.Height() - lstConj.Top() - 200 * common::RapportY);
    // "0/" means no conjugation, so it is not split into a row "0". Otherwise "Je mange/Tu
    // manges/" gives two rows; empty pieces are skipped because of the "/" at the end.
    if (p.Conjugaison != QStringLiteral("0/")) {
      lstConj.Clear();
      for (const QString& e : p.Conjugaison.split(u'/', Qt::SkipEmptyParts))
        lstConj.AddItem(e);
    }
    indexConj_ = -1;
    remplaceConj_ = false;
    // fraAide has to be visible as well, since the conjugation frame is laid out inside it.
    for (platform::Control* c : std::initializer_list<platform::Control*>{&fraConj, &txtConj, &fraAide})
      c->setVisible(true);
    fraConj.ZOrder(0);
    txtConj.SetFocus();
    break;
  default:
    placeÀLaPlaceDesLettres(fraRègle);
    fraRègle.setCaption(
        QStringLiteral("Ecrivez une règle, un commentaire, une explication concernant la conjugaison de ce verbe."));
    fraRègle.setVisible(true);
    fraAide.setVisible(true);
    // The "0" is not shown to the teacher as if it were a rule.
    if (p.Règle != u'0')
      txtRègle.setText(p.Règle);
    txtRègle.SetFocus();
    break;
  }
}

void CréationEx::montreCandidat(qsizetype position, const QString& consigne) {
  candidat_ = position;
  txtCorPh2.setSelStart(int(position));
  // Selecting the letters in the box is what shows the teacher the place the question is about.
  txtCorPh2.setSelLength(int(lblBonRép.Caption().size()));
  txtCorPh2.SetFocus();
  lblConfirmeCor2.setCaption(consigne);
  fraConfirmeCor2.setVisible(true);
  fraConfirmeCor2.ZOrder(0);
}

void CréationEx::txtCorPh2_Entrée() {
  const QString nouvelle = txtCorPh2.Text().trimmed();
  const QString réponse = lblBonRép.Caption();
  // The new sentence is first tested at the old place. With "mange" at 3, "Il mange bien" still
  // has it there and is accepted at once. In "Elle mange" the characters from 3 are "e man", so
  // the search finds 5 and the teacher is asked.
  const int position = débutSélection_.value_or(0);
  if (!réponse.isEmpty() && nouvelle.mid(position, réponse.size()) == réponse) {
    txtPh.setText(nouvelle);
    // The visible list follows, but ex_ does not change until lblCmdCorOk2_Click.
    lstPh.setList(phraseCorrigée_, nouvelle);
    txtCorPh2.setVisible(false);
    return;
  }
  const qsizetype trouvée = réponse.isEmpty() ? -1 : nouvelle.indexOf(réponse);
  if (trouvée < 0) {
    platform::MsgBox(QStringLiteral("L'ancienne sélection ne peut être trouvée dans la nouvelle phrase.") + LF2,
                     platform::vbInformation);
    return;
  }
  // The box gets the trimmed text, because the place found was counted in it and the selection
  // must fall on the same letters.
  txtCorPh2.setText(nouvelle);
  montreCandidat(trouvée, QStringLiteral("Les lettres sélectionnées ont changé de place.") + LF +
                              QStringLiteral("Sont-elles bien placées dans la phrase ci-dessous?"));
}

void CréationEx::lblCmdOui2_Click() {
  const QString nouvelle = txtCorPh2.Text().trimmed();
  // The new start must be recorded along with the new sentence: positionRéponse tries it first,
  // and an old value could lead to another occurrence of the letters.
  débutSélection_ = int(candidat_);
  txtPh.setText(nouvelle);
  lstPh.setList(phraseCorrigée_, nouvelle);
  txtCorPh2.setVisible(false);
  fraConfirmeCor2.setVisible(false);
}

void CréationEx::lblCmdNon2_Click() {
  // The search starts one character after the place refused. For the letter "a" in "Il a mangé",
  // refusing 3 leads to 6. When there is no further place the question stays open with the last
  // one.
  const qsizetype suivante = txtCorPh2.Text().trimmed().indexOf(lblBonRép.Caption(), candidat_ + 1);
  if (suivante < 0) {
    platform::MsgBox(QStringLiteral("L'ancienne sélection ne peut être trouvée dans la nouvelle phrase.") + LF2,
                     platform::vbInformation);
    return;
  }
  montreCandidat(suivante, QStringLiteral("Et maintenant?"));
}

// Stores the corrected sentence in place of the old one, after checking it as a whole, since the
// corrections may have been made in any order or only in part. A refusal leaves the controls and
// ex_ as they are.
void CréationEx::lblCmdCorOk2_Click() {
  const auto refuse = [](const char* texte) { platform::MsgBox(QString::fromUtf8(texte), platform::vbCritical); };
  if (phraseCorrigée_ < 0 || txtPh.Text().trimmed().isEmpty())
    return refuse("Pas de phrase.");
  if (txtInf.Text().trimmed().isEmpty())
    return refuse("Pas d'infinitif.");
  if (txtTemps.Text().trimmed().isEmpty())
    return refuse("Pas de temps.");
  if (lblBonRép.Caption().isEmpty())
    return refuse("Pas de lettres sélectionnées.");
  const int position = positionRéponse();
  if (position < 0)
    return refuse("Mauvaise sélection des lettres.");
  const int longueur = int(lblBonRép.Caption().size());
  // One filled help line is needed for each answer letter. A new selection empties them all, so it
  // cannot be stored before the helps have been written again; fewer rows than letters are refused
  // too.
  if (common::ÉlémentsDe(lstCont).mid(0, longueur).contains(QString()) || lstCont.ListCount() < longueur)
    return refuse("Il manque au moins une aide.");
  PhraseExercice& p = ex_.phrases[std::size_t(phraseCorrigée_)];
  // Copied before the assignment below, because p refers to the very sentence being replaced.
  // imaConjOk_Click has already put a corrected conjugation there, while lstConj may not hold this
  // sentence's rows.
  const QString conjugaison = p.Conjugaison.isEmpty() ? QStringLiteral("0/") : p.Conjugaison;
  p = phraseÀlÉcran(position);
  p.Conjugaison = conjugaison;
  // An empty rule is stored as "0", the form that lstPh_Click recognises when the sentence is
  // opened again.
  if (p.Règle.isEmpty())
    p.Règle = QStringLiteral("0");
  nonEnregistré_ = true;
  videPhrase();
  // videPhrase has just enabled PhOk, which must not be usable in a correction.
  imaPhOk.setEnabled(false);
  if (platform::MsgBox(QStringLiteral("Toutes les informations concernant la phrase No ") +
                           nombre(phraseCorrigée_ + 1) + QStringLiteral(" ont été écrites.") + LF2 +
                           QStringLiteral("Voulez-vous corriger une nouvelle phrase?") + LF2 +
                           QStringLiteral("Si vous cliquez sur <NON>, vous enregistrerez ce que vous avez corrigé."),
                       platform::vbYesNo | platform::vbInformation, QStringLiteral("NOUVELLE PHRASE?")) == platform::vbYes)
    return;
  // After a yes the frame stays and another sentence can be clicked in the list; after a no the
  // exercise goes to the saving.
  fraCor2.setVisible(false);
  AffSauvegarde();
}

// Empties the boxes without touching ex_. The blank sentence then makes lstCorQuoi2_Click and
// lblCmdCorOk2_Click refuse until a sentence is chosen again. A conjugation already confirmed with
// OK is in ex_ and stays there.
void CréationEx::lblCmdAnnulerCor2_Click() {
  for (platform::TextBox* t : {&txtPh, &txtInf, &txtTemps, &txtCorPh2})
    t->setText(QString());
  lblBonRép.setCaption(QString());
  for (platform::Frame* f : {&fraAide, &fraConj, &fraRègle})
    f->setVisible(false);
}

} // namespace present
