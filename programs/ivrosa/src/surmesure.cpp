/*
 * Gives the teacher one screen for Ivrosa's settings: work mode, custom operations, their results,
 * the reward game, copying to another class and the multiplication and division tables.
 * lblCmdChoix_Click is the hub: it hides the list of choices and opens a frame or another form,
 * and montreChoix brings the list back. Handlers change the shared état().choix first and call
 * sauve last, since sauve writes it as it stands. The list of operation names serves two purposes
 * told apart by UsageListe, and the grid needs a press to fix the cell before the click acts on
 * it.
 */
#include "surmesure.h"

#include "creop.h"
#include "etat.h"
#include "ivrosa1.h"
#include "operatio.h"

#include "common/ecrans.h"
#include "common/finresultats.h"
#include "common/fondicones.h"
#include "common/scaling.h"
#include "common/startform.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"
#include "platform/screen.h"

#include <cmath>

namespace ivrosa {
namespace {

using platform::QBColor;
using platform::u;

const QChar kLF(10);
const QColor kMarine = platform::RGB(0, 0, 128);
// Cell size in twips. With 13 columns and 8 rows the grid has 104 cells, one for each ready-made
// operation; the hit test, the marking and the numbering in picGrille_Click all rest on these four
// constants.
constexpr double kLargeurCase = 720, kHauteurCase = 810;
constexpr int kColonnes = 13, kRangées = 8;

const char* const kChoix[] = {"Mode de travail des élèves",
                              "Créer une opération sur mesure",
                              "Corriger une opération sur mesure",
                              "Résultats des élèves pour les opérations sur mesure",
                              "Jeu/récompense",
                              "Copier les opérations sur mesure dans une autre classe",
                              "Accéder à toutes les étapes de <tables de division/multiplication",
                              "Résultats des <tables de division/multiplication>"};

} // namespace

QString SurMesure::TexteModeTravail(int mode) {
  // The order is that of the ModeChoix values: 0 free choice, 1 one imposed operation, 2 an
  // imposed range, 3 one custom operation, 4 a choice among the custom ones.
  static const char* const kModes[] = {"choisit parmi les 104 opérations.", "travaille sur une opération imposée.",
                                       "choisit dans un groupe d'opérations imposées.",
                                       "travaille sur une opération sur mesure.",
                                       "choisit parmi les opérations sur mesure."};
  QString t = u("Actuellement, l'élève ");
  // A value outside 0 to 4 would read past the table; it leaves the sentence without its ending
  // instead.
  if (mode >= 0 && mode <= 4)
    t += u(kModes[mode]);
  return t;
}

QString SurMesure::TexteOpImposée(int16_t nbImposées, int16_t première, int16_t dernière) {
  // The first argument is the value of choix.Imposition, 1 for a single operation and 2 for a
  // range, not a number of operations. With 1, dernière is not read; with 2, 5 and 12 the text
  // runs from No 5 to No 12.
  if (nbImposées == 1)
    return u("1 opération imposée :") + kLF + DécritOpération(première);
  return u("Opérations imposées :") + kLF + u("de la No ") + S(première) + u(" à la No ") + S(dernière) + u(".");
}

SurMesure::SurMesure() : platform::Form(QStringLiteral("SurMesure")) {
  dessine();
  relieÉvénements();
}

void SurMesure::dessine() {
  setCaption(u("Ivrosa - Opérations sur mesure"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(kMarine);

  fraChoix.setCaption(u("Votre choix...."));
  fraChoix.setBackColor(QBColor(11));
  fraChoix.setForeColor(platform::vbBlue);
  platform::setFont(fraChoix, QStringLiteral("Arial"), 12, true);
  // Entry 0 is the model of the list: Form_Load works out the place of the other entries and the
  // size of the frame from it.
  platform::Label& entrée0 = lblCmdChoix(0);
  entrée0.Move(240, 480, 8415, 375);
  entrée0.setBackColor(QBColor(11));
  entrée0.setForeColor(platform::vbBlue);
  entrée0.setAlignment(platform::vbCenter);
  platform::setFont(entrée0, QStringLiteral("Arial"), 12, true);
  imaretour.Move(240, 6360);

  // An invisible marker. cmdImposerOp_Click reads its Left as the right-hand limit for the frame
  // it opens.
  lblBorneDroite.Move(9480, 0, 15, 15);
  lblBorneDroite.setVisible(false);
  dessineModeTravail();
  dessineRésultats();
  dessineJeu();
  dessineCopie();
  dessineZozodu();
}

void SurMesure::dessineModeTravail() {
  fraModTrav.Move(0, 0, 2775, 6015);
  fraModTrav.setBackColor(QBColor(11));
  fraModTrav.setForeColor(platform::vbBlue);
  platform::setFont(fraModTrav, QStringLiteral("Arial"), 9.75, true);
  // The working frames start hidden, and the handlers open them on demand; several share the same
  // corner of the form and would cover one another.
  fraModTrav.setVisible(false);
  lblInfoChoix.Move(120, 360, 2535, 855);
  lblInfoChoix.setBackColor(platform::vbYellow);
  lblInfoChoix.setForeColor(platform::vbBlue);
  lblInfoChoix.setAlignment(platform::vbCenter);
  lblInfoChoix.setWordWrap(true);
  platform::setFont(lblInfoChoix, QStringLiteral("Arial"), 9.75, true);
  struct Bouton {
    platform::CommandButton* b;
    double top, height;
    const char* texte;
  };
  for (const Bouton& b : {Bouton{&cmd104op, 1320, 975, "Les 104 opérations toutes prêtes et les <sur mesure>"},
                          Bouton{&cmdImposerOp, 2400, 975,
                                 "Imposer ou non une ou plusieurs opérations choisies parmi les 104."},
                          Bouton{&cmdUneOpSM, 3480, 735, "Une opération sur mesure EXCLUSIVEMENT"},
                          Bouton{&cmdChoixElv, 4320, 735, "L'élève choisira une opération sur mesure"},
                          Bouton{&cmdAnnuler, 5160, 615, "ANNULER"}}) {
    b.b->Move(120, b.top, 2535, b.height);
    b.b->setCaption(u(b.texte));
    platform::setFont(*b.b, QStringLiteral("Arial"), 9.75, true);
  }

  fraOpImposée.setCaption(u("Imposer une ou plusieurs opérations"));
  fraOpImposée.setBackColor(QBColor(11));
  fraOpImposée.setForeColor(platform::vbBlue);
  platform::setFont(fraOpImposée, QStringLiteral("Arial"), 9.75, true);
  fraOpImposée.setVisible(false);
  // 13 * 720 + 15 = 9375 wide and 8 * 810 + 15 = 6495 high. The cell sizes must match the picture
  // painted in the grid, or clicks would fall on the wrong operation.
  picGrille.Move(120, 720, kColonnes * kLargeurCase + 15, 6495);
  picGrille.setBorderStyle(0);
  // Keeps what is painted, so the grid and the coloured cell frames survive being covered by
  // another frame.
  picGrille.AutoRedraw = true;
  lblOpImposée.setBackColor(QBColor(11));
  lblOpImposée.setForeColor(platform::vbBlue);
  lblOpImposée.setAlignment(platform::vbCenter);
  lblOpImposée.setWordWrap(true);
  platform::setFont(lblOpImposée, QStringLiteral("Arial"), 9.75, true);
  lblOpImposée.setVisible(false);
  // Only look and size are set here; captions and positions come from cmdImposerOp_Click, which
  // places the options under the grid whenever it opens.
  for (int i = 0; i < 3; ++i) {
    optNOp(i).setBackColor(QBColor(11));
    optNOp(i).setForeColor(platform::vbBlue);
    optNOp(i).setWidth(4695);
    optNOp(i).setHeight(300);
    platform::setFont(optNOp(i), QStringLiteral("Arial"), 9.75, true);
  }

  fraChargerOp.setBackColor(QBColor(11));
  fraChargerOp.setForeColor(platform::vbBlue);
  platform::setFont(fraChargerOp, QStringLiteral("Arial"), 9.75, true);
  fraChargerOp.setVisible(false);
  lstNomsOpSM.Move(240, 480, 4095, 4155);
  platform::setFont(lstNomsOpSM, QStringLiteral("Arial"), 12, true);
}

void SurMesure::dessineRésultats() {
  fraRésultOpSM.setCaption(u("Résultats des opérations sur mesure"));
  fraRésultOpSM.setBackColor(platform::vbYellow);
  fraRésultOpSM.setForeColor(platform::vbBlue);
  platform::setFont(fraRésultOpSM, QStringLiteral("Arial"), 9.75, true);
  fraRésultOpSM.setVisible(false);
  txtRésultOpSM.Move(120, 360, 7215, 5775);
  txtRésultOpSM.setMultiLine(true);
  txtRésultOpSM.setScrollBars(2);
  txtRésultOpSM.setForeColor(platform::vbBlue);
  platform::setFont(txtRésultOpSM, QStringLiteral("Arial"), 8.25, false);
  struct Bouton {
    platform::CommandButton* b;
    double top;
    const char* texte;
  };
  for (const Bouton& b : {Bouton{&cmdImprRésultOpSM, 360, "IMPRIMER"}, Bouton{&cmdEffRésOpSM, 1200, "EFFACER"},
                          Bouton{&cmdRetRésultOpSM, 2040, "RETOUR"}}) {
    b.b->Move(7440, b.top, 1815, 615);
    b.b->setCaption(u(b.texte));
    platform::setFont(*b.b, QStringLiteral("Arial"), 14.25, true);
  }
}

void SurMesure::dessineJeu() {
  fraJeu.setCaption(u("Jeu/Récompense"));
  fraJeu.setBackColor(QBColor(11));
  fraJeu.setForeColor(platform::vbBlue);
  platform::setFont(fraJeu, QStringLiteral("Arial"), 9.75, true);
  fraJeu.setVisible(false);
  const char* const captions[] = {"Autoriser le jeu/récompense", "Mettre le labyrinthe au niveau 1",
                                  "Mettre le record à zéro"};
  for (int i = 0; i < 3; ++i) {
    // The rows stand 750 apart, at 480, 1230 and 1980, and each box has its information picture at
    // the same height.
    chkParamJeu(i).Move(240, 480 + i * 2 * 375, 4455, 375);
    chkParamJeu(i).setCaption(u(captions[i]));
    chkParamJeu(i).setBackColor(QBColor(11));
    chkParamJeu(i).setForeColor(platform::vbBlue);
    platform::setFont(chkParamJeu(i), QStringLiteral("Arial"), 9.75, true);
    imaInfoJeu(i).Move(4800, 480 + i * 2 * 375, 375, 375);
    imaInfoJeu(i).setStretch(true);
    imaInfoJeu(i).setBorderStyle(0);
    imaInfoJeu(i).setPicture(common::planche(QStringLiteral("BoutonInfo.ICO")));
  }
  lblCmdSauverJeu.Move(480, 2640, 2055, 375);
  lblCmdSauverJeu.setCaption(u("   Enregistrer   "));
  lblCmdAnnulerJeu.Move(3000, 2640, 2055, 375);
  lblCmdAnnulerJeu.setCaption(u("   Annuler   "));
  for (platform::Label* l : {&lblCmdSauverJeu, &lblCmdAnnulerJeu}) {
    l->setBackColor(platform::RGB(128, 0, 0));
    l->setForeColor(platform::vbWhite);
    l->setAlignment(platform::vbCenter);
    platform::setFont(*l, QStringLiteral("Arial"), 9.75, true);
  }
}

void SurMesure::dessineCopie() {
  fraCopierOp.setCaption(u("Copie des opérations sur mesure dans une autre classe"));
  fraCopierOp.setBackColor(platform::RGB(255, 192, 192));
  fraCopierOp.setForeColor(platform::vbBlue);
  platform::setFont(fraCopierOp, QStringLiteral("Arial"), 9, true);
  fraCopierOp.setVisible(false);
  lblCopierOp.Move(240, 360, 5895, 615);
  lblCopierOp.setBackStyle(0);
  lblCopierOp.setForeColor(platform::vbBlue);
  lblCopierOp.setWordWrap(true);
  platform::setFont(lblCopierOp, QStringLiteral("Arial"), 9, true);
  dirCopierOp.Move(240, 1080, 4935, 3315);
  dirCopierOp.setBackColor(platform::RGB(255, 255, 192));
  struct Image {
    platform::Image* i;
    double left, top;
    const char* planche;
  };
  for (const Image& i : {Image{&imaOkCopier, 5520, 1200, "BoutonNoir.ICO"},
                         Image{&imaInfoCopier, 5520, 2160, "BoutonInfo.ICO"},
                         Image{&imaSortieCopierOp, 5520, 3600, "BoutonStop.ICO"}}) {
    i.i->Move(i.left, i.top, 615, 615);
    i.i->setStretch(true);
    i.i->setBorderStyle(0);
    i.i->setPicture(common::planche(QString::fromLatin1(i.planche)));
  }
}

void SurMesure::dessineZozodu() {
  fraZozoduDiv.setCaption(u("Accéder à toutes les étapes de< tables de division/multiplication       X"));
  fraZozoduDiv.setBackColor(QBColor(11));
  fraZozoduDiv.setForeColor(platform::vbBlue);
  platform::setFont(fraZozoduDiv, QStringLiteral("Arial"), 9.75, true);
  fraZozoduDiv.setVisible(false);
  chkZozoduDiv.Move(240, 480, 5055, 375);
  chkZozoduDiv.setCaption(u("Accéder (paramètre enregistré par OK)"));
  chkDéverrouZozodu.Move(240, 960, 5055, 375);
  chkDéverrouZozodu.setCaption(u("Déverrouille toutes les tables : pour test enseignants"));
  for (platform::CheckBox* c : {&chkZozoduDiv, &chkDéverrouZozodu}) {
    c->setBackColor(QBColor(11));
    c->setForeColor(platform::vbBlue);
    platform::setFont(*c, QStringLiteral("Arial"), 9.75, true);
  }
  imaZozoduDivOk.Move(5520, 480, 495, 495);
  imaZozoduDivOk.setPicture(common::planche(QStringLiteral("BoutonNoir.ICO")));
  imaInfisZozoduDiv.Move(5520, 1080, 495, 495);
  imaInfisZozoduDiv.setPicture(common::planche(QStringLiteral("BoutonInfo.ICO")));
  for (platform::Image* i : {&imaZozoduDivOk, &imaInfisZozoduDiv}) {
    i->setStretch(true);
    i->setBorderStyle(0);
  }

  fraRésZozodu.setCaption(u("Résultats des tables de division/multiplication"));
  fraRésZozodu.setBackColor(platform::vbYellow);
  fraRésZozodu.setForeColor(platform::vbBlue);
  platform::setFont(fraRésZozodu, QStringLiteral("Arial"), 14.25, true);
  fraRésZozodu.setVisible(false);
  dirListRésZozodu.Move(240, 480, 2895, 1935);
  lstRésZozodu.Move(240, 2520, 2895, 1815);
  platform::setFont(lstRésZozodu, QStringLiteral("Arial"), 12, false);
  txtRésZozodu.Move(3360, 480, 5055, 3855);
  txtRésZozodu.setMultiLine(true);
  platform::setFont(txtRésZozodu, QStringLiteral("Courier New"), 8.25, true);
  imaRetRésZozodu.Move(240, 4440);
}

void SurMesure::relieÉvénements() {
  lblCmdChoix.Click = [this](int i) { lblCmdChoix_Click(i); };
  lblCmdChoix.MouseMove = [this](int i, int, int, double, double) { lblCmdChoix(i).setBorderStyle(1); };
  // Leaving an entry is noticed by the frame around it, which takes the border off the whole list
  // instead of tracking which entry was lit.
  fraChoix.MouseMove = [this](int, int, double, double) {
    for (int i = lblCmdChoix.LBound(); i <= lblCmdChoix.UBound(); ++i)
      lblCmdChoix(i).setBorderStyle(0);
  };
  common::relieRetour(imaretour, [this] { imaretour_Click(); });

  cmd104op.Click = [this] { cmd104op_Click(); };
  cmdImposerOp.Click = [this] { cmdImposerOp_Click(); };
  cmdUneOpSM.Click = [this] { cmdUneOpSM_Click(); };
  cmdChoixElv.Click = [this] { cmdChoixElv_Click(); };
  cmdAnnuler.Click = [this] { cmdAnnuler_Click(); };
  // Bound to the mouse button and not to Click, so that the setValue call in cmdImposerOp_Click
  // cannot bring up the confirmation of option 0.
  optNOp.MouseUp = [this](int i, int, int, double, double) { optNOp_Click(i); };
  // The press carries the coordinates and Click does not: picGrille_MouseDown stores the cell, and
  // picGrille_Click works from what was stored.
  picGrille.MouseDown = [this](int, int, double x, double y) { picGrille_MouseDown(x, y); };
  picGrille.Click = [this] { picGrille_Click(); };
  lstNomsOpSM.Click = [this] { lstNomsOpSM_Click(); };

  cmdImprRésultOpSM.Click = [this] { cmdImprRésultOpSM_Click(); };
  cmdEffRésOpSM.Click = [this] { cmdEffRésOpSM_Click(); };
  // The results leave the teacher on the list of choices again.
  cmdRetRésultOpSM.Click = [this] {
    fraRésultOpSM.setVisible(false);
    montreChoix();
  };

  lblCmdSauverJeu.Click = [this] { lblCmdSauverJeu_Click(); };
  lblCmdAnnulerJeu.Click = [this] { lblCmdAnnulerJeu_Click(); };
  imaInfoJeu.Click = [](int i) {
    const QString dd(2, kLF);
    const QString textes[] = {
        u("Si cette case est cochée, un petit jeu sera proposé à l'élève.") + dd +
            u("Il s'agit de trouver la sortie d'un labyrinthe."),
        u("Le labyrinthe a plusieurs niveaux de difficulté.") + dd +
            u("Si cette case est cochée, le niveau de difficulté sera remis à 1.") + dd +
            u("Notez que chaque classe aura un niveau qui lui sera propre."),
        u("Si cette case est cochée, le record du jeu sera remis à zéro.") + dd +
            u("Notez que chaque classe aura un record qui lui sera propre.")};
    platform::MsgBox(textes[std::clamp(i, 0, 2)], platform::vbInformation);
  };
  // Lights a control under the mouse and lets the surface behind it put the light out. A call
  // replaces the surface's handler, so groupe must name every control that can be lit there, not
  // just c. The group is captured by value because the handler outlives this call; c is captured
  // by reference and must live as long as the form.
  auto bordure = [](platform::Control& c, platform::Control& surface, std::vector<platform::Control*> groupe) {
    c.MouseMove = [&c](int, int, double, double) { c.setBorderStyle(1); };
    surface.MouseMove = [groupe](int, int, double, double) {
      for (platform::Control* g : groupe)
        g->setBorderStyle(0);
    };
  };
  for (platform::Label* l : {&lblCmdSauverJeu, &lblCmdAnnulerJeu})
    bordure(*l, fraJeu, {&lblCmdSauverJeu, &lblCmdAnnulerJeu, &imaInfoJeu(0), &imaInfoJeu(1), &imaInfoJeu(2)});
  // The pictures form a control array whose handler receives the index, so they are bound here and
  // not through bordure; fraJeu still clears them, as they are in its group.
  imaInfoJeu.MouseMove = [this](int i, int, int, double, double) { imaInfoJeu(i).setBorderStyle(1); };

  dirCopierOp.Click = [this] {
    // With no row selected the index is -1, and the folder that is open becomes the destination.
    // The click just records it; the copy waits for imaOkCopier.
    const int i = dirCopierOp.ListIndex();
    destination_ = i == -1 ? dirCopierOp.Path() : dirCopierOp.List(i);
  };
  imaOkCopier.Click = [this] { imaOkCopier_Click(); };
  imaInfoCopier.Click = [] {
    platform::MsgBox(u("La copie n'affecte pas les opérations que l'on copie. Ces opérations seront toujours "
                       "disponibles dans  la classe où elles ont été créées.") +
                         QString(2, kLF) +
                         u("Après la copie, elles seront disponibles AUSSI dans la classe où elles auront été "
                           "copiées.") +
                         QString(2, kLF) +
                         u("Les opérations copiées garderont le même nom que celles d'origine : <operatio.ivr>."),
                     platform::vbInformation, u("PLUS D'INFOS"));
  };
  imaSortieCopierOp.Click = [this] {
    fraCopierOp.setVisible(false);
    montreChoix();
  };
  for (platform::Image* i : {&imaOkCopier, &imaInfoCopier, &imaSortieCopierOp})
    bordure(*i, fraCopierOp, {&imaOkCopier, &imaInfoCopier, &imaSortieCopierOp});

  imaZozoduDivOk.Click = [this] { imaZozoduDivOk_Click(); };
  chkDéverrouZozodu.Click = [this] { chkDéverrouZozodu_Click(); };
  fraZozoduDiv.Click = [this] { fraZozoduDiv_Click(); };
  imaInfisZozoduDiv.Click = [] {
    const QString dd(2, kLF);
    platform::MsgBox(
        u("Il vaut mieux laisser l'ordinateur gérer la progression des élèves.") + kLF +
            u("Mais vous pouvez suspendre cette gestion et permettre à l'élève d'accéder à n'importe étape de "
              "<tables de division/multiplication.>") +
            dd + u("Pour accéder à n'importe quelle étape, cochez la case <Accéder> et validez avec le <OK> jaune.") +
            dd + u("Pour rétablir la gestion, décochez la case et validez avec le <OK> jaune.") + dd +
            u("La 2ème case est réservée à l'enseignant(e) pour ses tests. Elle empêche l'obligation de refaire "
              "une étape. Ce paramètre n'est pas enregistré. Ne tenez pas compte de la couleur rouge des étapes."),
        platform::vbInformation, u("DUZAZE DE DIVISION/MULTIPLICATION"));
  };
  for (platform::Image* i : {&imaZozoduDivOk, &imaInfisZozoduDiv})
    bordure(*i, fraZozoduDiv, {&imaZozoduDivOk, &imaInfisZozoduDiv});

  dirListRésZozodu.Change = [this] { dirListRésZozodu_Change(); };
  lstRésZozodu.Click = [this] { lstRésZozodu_Click(); };
  common::relieRetour(imaRetRésZozodu, [this] {
    fraRésZozodu.setVisible(false);
    montreChoix();
  });
  fraRésZozodu.MouseMove = [this](int, int, double, double) { imaRetRésZozodu.setBorderStyle(0); };
}

// ---- the hub -----------------------------------------------------------------

void SurMesure::Form_Load() {
  // Must come before the layout below, which is computed from entry 0 as this call leaves it.
  common::AdapteEcran(*this, 1);
  EtatPlage = 0;
  const platform::Label& entrée0 = lblCmdChoix(0);
  // The bound must agree with the number of texts in kChoix and with the cases of
  // lblCmdChoix_Click, where the index is the choice.
  for (int i = 0; i < 8; ++i) {
    platform::Label& l = lblCmdChoix.Load(i);
    l.setTop(entrée0.Top() + i * (entrée0.Height() + 200));
    l.setCaption(u(kChoix[i]));
    l.setVisible(true);
  }
  // At the unscaled sizes the step is 375 + 200 = 575, so entry 7 stands at 480 + 7 * 575 = 4505
  // and the frame is 4505 + 750 = 5255 high, one entry's height left below the last one.
  fraChoix.setHeight(lblCmdChoix(7).Top() + 2 * entrée0.Height());
  fraChoix.setTop(500);
  fraChoix.setWidth(entrée0.Width() + 2 * entrée0.Left());
  lblInfoChoix.setCaption(TexteModeTravail(état().choix.ModeChoix));
}

// The centring is worked out from the width the window has at that moment, so it follows the
// maximised form.
void SurMesure::Form_Activate() { fraChoix.setLeft((ScaleWidth() - fraChoix.Width()) / 2); }

void SurMesure::Form_MouseMove(int, int, double, double) { imaretour.setBorderStyle(0); }

void SurMesure::montreChoix() {
  fraChoix.setVisible(true);
  // Brought to the front because a frame opened earlier may lie over the same place.
  fraChoix.ZOrder(0);
}

void SurMesure::sauve() {
  const Etat& e = état();
  // A failed write is reported and no more: the choices stay changed in memory and hold for the
  // running session. Callers must have set ModeChoix and the related fields beforehand.
  try {
    SauveParam(e.CheminClasse, e.choix);
  } catch (const platform::FileError&) {
    platform::MsgBox(u("Impossible d'enregistrer ces paramètres."));
  }
}

void SurMesure::notice(const QString& texte, bool visible) {
  if (Ivrosa1* accueil = état().accueil) {
    // A null string means "leave the caption alone", which is how callers hide the notice:
    // notice(QString(), false). Without a home form there is nothing to update.
    if (!texte.isNull())
      accueil->lblInfoOpImposée.setCaption(texte);
    accueil->lblInfoOpImposée.setVisible(visible);
  }
}

void SurMesure::lblCmdChoix_Click(int i) {
  Etat& e = état();
  // The list goes away before the choice is known, so a new case must either end in a way back
  // through montreChoix or close the form.
  fraChoix.setVisible(false);
  switch (i) {
  case 0:
    fraModTrav.Move(0, 0);
    fraModTrav.setCaption(u("Mode de travail pour < ") + e.ClasseElève + u(" >"));
    fraModTrav.setVisible(true);
    return;
  case 1:
    // Tells CréOp that this is a new operation. lstNomsOpSM_Click sets 1 and fills LigneCorrigée
    // when a counting operation is to be corrected instead.
    e.CorrectionCompter = 0;
    Unload();
    common::ensuiteMontre<CréOp>();
    return;
  case 2:
    e.CorrectionCompter = 0;
    lstNomsOpSM.Clear();
    fraChargerOp.setBackColor(QBColor(10));
    fraChargerOp.setCaption(u("Cliquez sur l'opération que vous voulez corriger."));
    fraChargerOp.Move(0, 0, lstNomsOpSM.Width() + 2 * lstNomsOpSM.Left(),
                      lstNomsOpSM.Height() + 2 * lstNomsOpSM.Top());
    fraChargerOp.setVisible(true);
    // Has to be set before a name can be clicked: 1 makes the click open a correction, 0 makes it
    // impose the operation on the pupils.
    UsageListe = 1;
    ChargeNomsOp();
    return;
  case 3:
    // The frame is fitted around its contents at opening time, so it follows whatever size the
    // controls have by then.
    fraRésultOpSM.Move(0, 0, cmdRetRésultOpSM.Left() + cmdRetRésultOpSM.Width() + 200,
                       txtRésultOpSM.Top() + txtRésultOpSM.Height() + 200);
    AfficheRésultatsOpSM();
    return;
  case 4:
    fraJeu.setWidth(chkParamJeu(0).Width() + 2 * chkParamJeu(0).Left() + imaInfoJeu(0).Width());
    fraJeu.setHeight(lblCmdSauverJeu.Top() + 2 * lblCmdSauverJeu.Height());
    fraJeu.Move((ScaleWidth() - fraJeu.Width()) / 2, (ScaleHeight() - fraJeu.Height()) / 2);
    // The box says that the game is allowed while the stored field says that it is withheld, hence
    // the inversion: SansJeu 0 shows a ticked box.
    chkParamJeu(0).setValue(e.choix.SansJeu == 0 ? 1 : 0);
    fraJeu.setVisible(true);
    return;
  case 5:
    fraCopierOp.setWidth(imaOkCopier.Left() + imaOkCopier.Width() + 200);
    fraCopierOp.setHeight(dirCopierOp.Top() + dirCopierOp.Height() + 200);
    fraCopierOp.Move((ScaleWidth() - fraCopierOp.Width()) / 2, 100);
    lblCopierOp.setCaption(u("Choisissez la classe où vous voulez copier les opérations") + u(" créees dans < ") +
                           e.ClasseElève + u(" >."));
    // The starting folder is given once; later openings find the folder the teacher last browsed
    // to.
    if (dirCopierOp.Path().isEmpty())
      dirCopierOp.setPath(platform::suitePath(QStringLiteral(".")));
    fraCopierOp.setVisible(true);
    return;
  case 6:
    fraZozoduDiv.setWidth(imaZozoduDivOk.Left() + 2 * imaZozoduDivOk.Width());
    fraZozoduDiv.setHeight(imaZozoduDivOk.Top() + 4 * imaZozoduDivOk.Height());
    // Under the choice list where the screen has the room.
    fraZozoduDiv.Move((ScaleWidth() - fraZozoduDiv.Width()) / 2,
                      std::min(fraChoix.Top() + fraChoix.Height(), ScaleHeight() - fraZozoduDiv.Height() - 120));
    chkZozoduDiv.setValue(e.choix.AccèsZozoduDiv == 1 ? 1 : 0);
    // Unlike AccèsZozoduDiv, this flag lies outside choix, so sauve does not write it and it lasts
    // no longer than the session.
    chkDéverrouZozodu.setValue(e.DéverrouZozodu == 1 ? 1 : 0);
    fraZozoduDiv.setVisible(true);
    return;
  default:
    fraRésZozodu.setWidth(txtRésZozodu.Left() + txtRésZozodu.Width() + 200);
    fraRésZozodu.setHeight(imaRetRésZozodu.Top() + imaRetRésZozodu.Height() + 200);
    fraRésZozodu.Move((ScaleWidth() - fraRésZozodu.Width()) / 2, 1000);
    fraRésZozodu.setVisible(true);
    txtRésZozodu.setText(QString());
    // Setting the path the list already has would not raise Change, so the refresh is called by
    // hand in that case; otherwise the change of path brings it about.
    if (dirListRésZozodu.Path() == e.CheminClasse)
      dirListRésZozodu_Change();
    else
      dirListRésZozodu.setPath(e.CheminClasse);
    return;
  }
}

void SurMesure::imaretour_Click() {
  Etat& e = état();
  // From the settings mode the way back goes through the home form and the class; opened any other
  // way, the form just closes.
  if (e.ModeParamètres && e.accueil)
    common::leaveTeacherAreaForClass(*this, *e.accueil, e.départ);
  else
    Unload();
}

void SurMesure::ChargeNomsOp() {
  const Etat& e = état();
  lstNomsOpSM.Clear();
  const QString fichier = platform::joinPath(e.CheminClasse, QString::fromLatin1(kFichierOpérations));
  // A class without the file gets an empty list and no message. The lock is taken and released at
  // once, and a failure to obtain it is ignored since there is nothing to list.
  if (!platform::fileExists(fichier)) {
    try {
      platform::FileLock verrou(fichier, true);
    } catch (const platform::FileError&) {
    }
    return;
  }
  // Names go in the order of the file. lstNomsOpSM_Click uses the row as an index into a fresh
  // reading of that file, so sorting or filtering here would select the wrong operation.
  for (const OpérationSurMesure& op : LitOpérations(e.CheminClasse))
    lstNomsOpSM.AddItem(op.nom);
  if (lstNomsOpSM.ListCount() > 0)
    fraChargerOp.setVisible(true);
  else
    platform::MsgBox(u("Il n'y a aucune opération sur mesure enregistrée."), platform::vbExclamation);
}

void SurMesure::lstNomsOpSM_Click() {
  Etat& e = état();
  const int i = lstNomsOpSM.ListIndex();
  if (i < 0)
    return;
  e.NomOpCorrigée = lstNomsOpSM.List(i);
  const std::vector<OpérationSurMesure> ops = LitOpérations(e.CheminClasse);
  // The file has been read again since the list was filled; if it has become shorter, the row may
  // point past its end and the click is dropped.
  if (i >= int(ops.size()))
    return;
  const OpérationSurMesure& op = ops[std::size_t(i)];
  if (UsageListe == 0) {
    // Nothing is changed before the teacher agrees: a refusal leaves the list open for another
    // name.
    if (platform::MsgBox(u("Les élèves travailleront EXCLUSIVEMENT") + u(" sur : ") + kLF + op.nom, platform::vbYesNo,
                         u("VOTRE SELECTION")) != platform::vbYes)
      return;
    // Stored from 1, as 0 stands for no custom operation: the first row gives 1, the third gives
    // 3.
    e.choix.OpSurMesure = int16_t(i + 1);
    e.choix.EtatSurMesure = 1;
    notice(u("Opération sur mesure imposée :") + kLF + op.nom, true);
    fraModTrav.setVisible(false);
    fraChargerOp.setVisible(false);
    montreChoix();
    // Mode 3 is set before sauve so that the file receives the mode and the operation number
    // together.
    e.choix.ModeChoix = 3;
    sauve();
    return;
  }
  // A counting operation is corrected in the creation form, which finds its name and parameters in
  // the shared state; these are filled in before this form closes. The other kinds are corrected
  // from here by ouvreCorrection.
  if (op.genre == int16_t(GenreSM::Comptage)) {
    e.CorrectionCompter = 1;
    e.NomOpCorrigée = op.nom;
    e.LigneCorrigée = op.paramètres;
    Unload();
    common::ensuiteMontre<CréOp>();
    return;
  }
  ouvreCorrection(i, op);
}

// ---- the work mode -------------------------------------------------------------

void SurMesure::fermeModeTravail() {
  // Hides all three frames of the work mode whether or not they are open, so callers need not know
  // how far the teacher went.
  fraModTrav.setVisible(false);
  fraOpImposée.setVisible(false);
  fraChargerOp.setVisible(false);
  montreChoix();
}

void SurMesure::cmd104op_Click() {
  Etat& e = état();
  fraChargerOp.setVisible(false);
  const QString dd(2, kLF);
  // The question comes before any field is touched, so answering no keeps the mode in force.
  if (platform::MsgBox(u("Les élèves travailleront :") + dd + u(" > soit sur une des 104 opérations toutes prêtes,") +
                           dd + u(" > soit sur une des opérations sur mesure que vous avez créées."),
                       platform::vbYesNo, QString()) != platform::vbYes)
    return;
  // All three marks of an imposed or custom operation are reset together with the mode; one left
  // behind would contradict the free choice of mode 0.
  e.choix.EtatSurMesure = 0;
  e.choix.Imposition = 0;
  e.choix.OpSurMesure = 0;
  notice(QString(), false);
  fermeModeTravail();
  e.choix.ModeChoix = 0;
  sauve();
}

void SurMesure::cmdImposerOp_Click() {
  const ChoixProf& c = état().choix;
  // The frame takes the room between the mode frame and the marker, but never less than the grid
  // needs: at the unscaled sizes 9480 - 2775 = 6705 is less than 9375 + 240 = 9615, so 9615 wins.
  fraOpImposée.Move(fraModTrav.Left() + fraModTrav.Width(), 0,
                    std::max(lblBorneDroite.Left() - fraModTrav.Width(), picGrille.Width() + 240), fraModTrav.Height());
  fraOpImposée.setVisible(true);
  fraOpImposée.ZOrder(0);
  lblOpImposée.setVisible(false);
  fraChargerOp.setVisible(false);
  // Puts the grid back to its fixed size even if the screen adaptation changed it, because
  // picGrille_MouseDown and cadreCase count in unscaled cells.
  picGrille.setWidth(kColonnes * kLargeurCase + 15);
  picGrille.setHeight(6495);
  picGrille.setVisible(true);
  // Wipes the cell frame marked on an earlier visit before the picture is painted again. If the
  // picture cannot be loaded the grid stays bare, but its cells still answer.
  picGrille.Cls();
  const QImage grille = common::planche(QStringLiteral("grille.ivp"));
  if (!grille.isNull())
    picGrille.PaintPicture(grille, 0, 0);
  const char* const captions[] = {"Aucune opération imposée", "1 seule opération imposée",
                                  "Plusieurs opérations consécutives"};
  for (int i = 0; i < 3; ++i) {
    optNOp(i).setCaption(u(captions[i]));
    // At the unscaled sizes the first option stands at 720 + 6495 + 300 = 7515 and the others 300
    // and 600 lower.
    optNOp(i).Move(picGrille.Left(), picGrille.Top() + picGrille.Height() + 300 + i * optNOp(0).Height());
    optNOp(i).setVisible(true);
  }
  // The option follows the choice in force, so a click on the grid has a meaning straight away.
  // The clamp keeps an unexpected stored value within the three options.
  optNOp(std::clamp<int>(c.Imposition, 0, 2)).setValue(true);
  // The options stand under the grid: the frame reaches down to them.
  fraOpImposée.setHeight(std::max(fraOpImposée.Height(), optNOp(2).Top() + 2 * optNOp(2).Height()));
  lblOpImposée.Move(0, 0, picGrille.Left() + picGrille.Width(), picGrille.Top());
  picGrille.SetFocus();
  QString texte;
  if (c.Imposition == 0)
    texte = u("Actuellement, aucune opération n'est imposée.");
  else if (c.Imposition == 1)
    texte = u("Actuellement, l'opération imposée est la No ") + S(c.PremièreImposée) + u(".");
  else
    texte = u("Actuellement, les opérations imposées vont du No ") + S(c.PremièreImposée) + u(" au No ") +
            S(c.DernièreImposée) + u(".");
  platform::MsgBox(texte, platform::vbInformation, u("INFORMATION"));
}

void SurMesure::optNOp_Click(int i) {
  Etat& e = état();
  // Options 1 and 2 change no setting: they show what to click, and picGrille_Click does the rest.
  // Option 0 needs no cell, so it is confirmed and saved on the spot.
  if (i == 1) {
    lblOpImposée.setCaption(u("Cliquez sur l'opération voulue."));
  } else if (i == 2) {
    lblOpImposée.setCaption(u("Les opérations doivent obligatoirement se suivre.") + kLF +
                            u("Cliquez sur la première puis sur la dernière."));
    // Choosing the range option starts the pair afresh and forgets a first cell clicked before.
    EtatPlage = 0;
  } else {
    lblOpImposée.setVisible(false);
    if (platform::MsgBox(u("L'élève peut choisir parmi les 104 opérations.") + QString(2, kLF) +
                             u("Confirmez-vous ce choix?"),
                         platform::vbYesNo | platform::vbQuestion, u("CONFIRMATION")) != platform::vbYes)
      return;
    e.choix.Imposition = 0;
    // Nothing imposed among the 104 is the free choice again: a mode left
    // at 1 or 2 would keep the custom operations away from the pupils.
    if (e.choix.ModeChoix == 1 || e.choix.ModeChoix == 2)
      e.choix.ModeChoix = 0;
    notice(QString(), false);
    sauve();
    fraModTrav.setVisible(false);
    fraOpImposée.setVisible(false);
    montreChoix();
    return;
  }
  lblOpImposée.setBackColor(QBColor(11));
  lblOpImposée.setVisible(true);
}

void SurMesure::picGrille_MouseDown(double x, double y) {
  // Rounding down matters at the edges: x = -1 gives column -1, which is refused, where a plain
  // cast would give column 0. A press at x = 1500, y = 900 gives column 2, row 1.
  const int colonne = int(std::floor(x / kLargeurCase)), rangée = int(std::floor(y / kHauteurCase));
  // The 15 twips beyond the last cell count as outside too: 9370 / 720 rounds down to 13, one past
  // the last column.
  pressionHors_ = colonne < 0 || colonne >= kColonnes || rangée < 0 || rangée >= kRangées;
  colonne_ = colonne;
  rangée_ = rangée;
}

void SurMesure::cadreCase(int colonne, int rangée, int couleur) {
  const double x0 = kLargeurCase * colonne, y0 = kHauteurCase * rangée;
  const double tx = platform::Screen::TwipsPerPixelX(), ty = platform::Screen::TwipsPerPixelY();
  // Two boxes one pixel apart make a thicker frame. They end at 690 by 780 and at 675 by 765,
  // short of the 720 by 810 cell, so neighbouring cells are not painted over.
  picGrille.Line(x0, y0, x0 + 690, y0 + 780, QBColor(couleur), platform::LineStyle::Box);
  picGrille.Line(x0 + tx, y0 + ty, x0 + 675, y0 + 765, QBColor(couleur), platform::LineStyle::Box);
}

void SurMesure::picGrille_Click() {
  if (pressionHors_)
    return;
  Etat& e = état();
  // The former mark is painted white before the new one is drawn in red; in this order a second
  // click on the same cell still leaves it red.
  cadreCase(colonneMarquée_, rangéeMarquée_, 15);
  cadreCase(colonne_, rangée_, 12);
  colonneMarquée_ = colonne_;
  rangéeMarquée_ = rangée_;
  // Cells are numbered from 1, row by row: row 1, column 2 gives 13 + 2 + 1 = 16, and the last
  // cell, row 7, column 12, gives 91 + 12 + 1 = 104.
  NoCase = int16_t(rangée_ * kColonnes + colonne_ + 1);
  if (optNOp(1).Value()) {
    if (platform::MsgBox(u("Vous allez imposer l'opération No ") + S(NoCase) + u(".") + QString(2, kLF) +
                             u("Confirmez-vous?"),
                         platform::vbYesNo | platform::vbQuestion, u("CONFIRMATION")) != platform::vbYes)
      return;
    e.choix.PremièreImposée = NoCase;
    e.choix.Imposition = 1;
  } else if (optNOp(2).Value()) {
    // A range takes two clicks. The first stores its cell and returns with nothing imposed;
    // EtatPlage at 1 makes the next click the other end.
    if (EtatPlage == 0) {
      premièreCase_ = NoCase;
      EtatPlage = 1;
      return;
    }
    // A range needs two different ends; the same cell twice sends the teacher back to the first
    // selection.
    if (NoCase == premièreCase_) {
      platform::MsgBox(u("Vous avez cliqué 2 fois sur la même.") + kLF + u("Recommencez les 2 sélections."));
      EtatPlage = 0;
      return;
    }
    // The two cells may be clicked in either order: 40 then 12 gives the range 12 to 40, so
    // PremièreImposée stays the lower number.
    const int16_t première = int16_t(std::min<int>(premièreCase_, NoCase));
    const int16_t dernière = int16_t(std::max<int>(premièreCase_, NoCase));
    if (platform::MsgBox(u("Les opérations imposées iront de la No ") + S(première) + u(" à la No ") + S(dernière) +
                             u("."),
                         platform::vbOKCancel, u("CONFIRMATION")) != platform::vbOK) {
      // A refusal drops both ends, and the settings in force remain.
      platform::MsgBox(u("Recommencez les 2 sélections."));
      EtatPlage = 0;
      return;
    }
    e.choix.PremièreImposée = première;
    e.choix.DernièreImposée = dernière;
    e.choix.Imposition = 2;
  } else {
    // With option 0 selected the click has marked the cell but imposes nothing.
    return;
  }
  notice(TexteOpImposée(e.choix.Imposition, e.choix.PremièreImposée, e.choix.DernièreImposée), true);
  fraOpImposée.setVisible(false);
  fraModTrav.setVisible(false);
  montreChoix();
  // The two fields share the values 1 and 2 for one operation and for a range, so the mode is
  // copied directly from Imposition.
  e.choix.ModeChoix = e.choix.Imposition;
  sauve();
}

void SurMesure::cmdUneOpSM_Click() {
  lstNomsOpSM.Clear();
  fraChargerOp.setBackColor(QBColor(11));
  fraChargerOp.setCaption(u("Cliquez sur l'opération que les élèves feront."));
  fraChargerOp.Move(fraModTrav.Left() + fraModTrav.Width(), 0, lstNomsOpSM.Width() + 2 * lstNomsOpSM.Left(),
                    lstNomsOpSM.Height() + 2 * lstNomsOpSM.Top());
  fraChargerOp.setVisible(true);
  fraChargerOp.ZOrder(0);
  fraOpImposée.setVisible(false);
  // Set before the list is filled, so that a click on a name imposes it instead of opening a
  // correction. No setting changes until that click is confirmed.
  UsageListe = 0;
  ChargeNomsOp();
}

void SurMesure::cmdChoixElv_Click() {
  Etat& e = état();
  // Checked before the question is asked: in mode 4 an empty list would leave the pupils with
  // nothing to choose.
  if (LitOpérations(e.CheminClasse).empty()) {
    platform::MsgBox(u("Aucune opération sur mesure n'a été créée."), platform::vbOKOnly,
                     u("PAS D'OPERATION SUR MESURE"));
    return;
  }
  fraChargerOp.setVisible(false);
  if (platform::MsgBox(u("Les élèves choisiront parmi les opérations sur mesure."),
                       platform::vbYesNo | platform::vbInformation, QString()) != platform::vbYes)
    return;
  // An imposed range or a single custom operation gives way to the pupils' own choice, and the
  // notice on the home form goes with it.
  e.choix.Imposition = 0;
  e.choix.OpSurMesure = 0;
  notice(QString(), false);
  fermeModeTravail();
  e.choix.ModeChoix = 4;
  sauve();
}

// Cancelling closes the frames without writing to choix or to the class's file, so the mode in
// force stays.
void SurMesure::cmdAnnuler_Click() { fermeModeTravail(); }

} // namespace ivrosa
