// PhTx: the crossing game, its waves, arrow, time bar, end boxes and help.
#include "histoires/phtx.h"

#include "histoires/images.h"
#include "histoires/regles.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/keys.h"

#include <cmath>

namespace histoires {

using platform::u;

namespace {

const QColor kPourpre(64, 0, 64);
const QColor kVertClair(0, 255, 0);
constexpr double kMargeRivière = 200;   // from the river's top edge to the first row
constexpr double kÉcartRangées = 100;   // between two rows
constexpr double kPasDesMots = 50;

struct SujetTrav {
  const char* légende;
  const char* texte;
};

// The position in this table is the index of the label in lblChoixInfoTrav. relieTraversée shows 0
// to 5 and montreAideTrav takes 5 as the closing entry, so adding or moving a subject means
// changing both.
const SujetTrav kSujetsTrav[] = {
    {"Que faire?", "QUE FAIRE?\n\nRetrouver les mots qui se sont effacés ou qui vont s'effacer."},
    {"Comment faire?", "COMMENT FAIRE?\n\nIl faudra choisir le bon mot parmi ceux qui vont traverser l'écran."},
    {"Les touches à utiliser",
     "LES TOUCHES A UTILISER\n\n- Les flèches du clavier pour amener la flèche juste en face du mot visé.\n\n"
     "- La barre d'espacement pour lancer la flèche."},
    {"Durée du jeu",
     "DUREE DU JEU\n\nLe jeu doit se faire dans un temps limité.\n\nSi tu dépasses ce temps, le jeu s'arrête.\n\n"
     "La barre grise située à gauche fait office de chronomètre."},
    {"Le record",
     "LE RECORD\n\nLe joueur qui a le plus de points détient le record du jeu.\n\n"
     "Les points, ce sont les nombres de secondes qui restent à la fin du jeu."},
    {"Fermer", ""},
};

} // namespace

// Sets the looks and first positions in a frame of 9600 by 7200; PosePlacesTrav later recomputes
// the places that depend on the real size. Of the control arrays only element 0 is styled here,
// although the game goes on to use rows 0 to 9.
void PhTx::dessineTraversée() {
  fraTrav.Move(0, 0, 9600, 7200);
  fraTrav.setCaption(QStringLiteral("La zovurazer"));
  fraTrav.setBackColor(kPourpre);
  fraTrav.setForeColor(QColor(255, 255, 255));
  platform::setFont(fraTrav, "Arial", 14.25);
  fraTrav.setVisible(false);
  platform::Label& mot = lblMotTrav(0);
  mot.setAutoSize(true);
  mot.setBackColor(kPourpre);
  mot.setForeColor(QColor(255, 255, 255));
  platform::setFont(mot, "Arial", 14.25);
  mot.setVisible(false);
  platform::Label& rangée = lblBateaux(0);
  rangée.setAutoSize(true);
  rangée.setBackColor(QColor(0, 255, 255));
  rangée.setForeColor(QColor(0, 0, 255));
  rangée.setBorderStyle(1);
  rangée.setCaption(QStringLiteral("Label2"));   // the rows' height, before a wave fills them
  platform::setFont(rangée, "Arial", 14.25);
  rangée.setVisible(false);
  lineSép(0).setBorderColor(QColor(255, 255, 255));
  lineH.setBorderColor(QColor(255, 255, 255));
  lineV.setBorderColor(QColor(255, 255, 0));
  lineV.setBorderWidth(2);
  poseImage(imaFlèche, Cellule::FlècheTrav, élève.dossierProgramme);
  imaFlèche.setVisible(false);
  fraCréditsTrav.Move(0, 360, 375, 6000);
  fraCréditsTrav.setBackColor(QColor(0, 0, 0));
  lblCréditsTrav.Move(0, 0, 375, 0);
  lblCréditsTrav.setBackColor(QColor(128, 128, 128));
  lblMessage.Move(600, 3120, 8400, 375);
  lblMessage.setAlignment(platform::vbCenter);
  lblMessage.setBackColor(QColor(128, 0, 128));
  lblMessage.setForeColor(QColor(255, 255, 255));
  platform::setFont(lblMessage, "Arial", 12, true);
  lblMessage.setVisible(false);
  poseImage(imaSuiteTrav, Cellule::SuiteTrav, élève.dossierProgramme);
  poseImage(imaRetTrav, Cellule::Retour, élève.dossierProgramme);
  imaRetTrav.setVisible(false);
  fraBoutonsTrav.Move(375, 6480, 9000, 600);
  fraBoutonsTrav.setBackColor(kPourpre);
  imaInfoTrav.Move(120, 240);
  poseImage(imaInfoTrav, Cellule::Info, élève.dossierProgramme);
  lblRecTrav.Move(600, 240, 8200, 300);
  lblRecTrav.setBackColor(kPourpre);
  lblRecTrav.setForeColor(QColor(255, 128, 0));
  platform::setFont(lblRecTrav, "Courier New", 8.25, true);

  fraModeEmploiTrav.Move(0, 1000, 8000, 4000);
  fraModeEmploiTrav.setBackColor(QColor(255, 128, 0));
  fraModeEmploiTrav.setCaption(u("Comment jouer à <Zovurazer>?"));
  platform::setFont(fraModeEmploiTrav, "Arial", 14.25, true);
  lblChoixInfoTrav(0).Move(240, 480, 2535, 300);
  lblChoixInfoTrav(0).setAlignment(platform::vbCenter);
  lblChoixInfoTrav(0).setBackColor(QColor(255, 224, 192));
  platform::setFont(lblChoixInfoTrav(0), "Times New Roman", 12, true);
  lblInfoTrav.Move(3000, 480, 4600, 2900);
  lblInfoTrav.setAlignment(platform::vbCenter);
  lblInfoTrav.setWordWrap(true);
  lblInfoTrav.setBackColor(QColor(255, 128, 0));
  lblInfoTrav.setForeColor(QColor(0, 0, 255));
  platform::setFont(lblInfoTrav, "Arial", 9.75, false, true);
  imaFermerInfoTrav.Move(7380, 3480);
  poseImage(imaFermerInfoTrav, Cellule::Fermer, élève.dossierProgramme);
  fraModeEmploiTrav.setVisible(false);

  // One tick a second, so param.DuréeTrav counts seconds. The timer stays off until suiteTrav
  // starts the waves.
  Timer1.setInterval(1000);
  Timer1.setEnabled(false);
}

void PhTx::relieTraversée() {
  imaSuiteTrav.Click = [this] { suiteTrav(); };
  imaRetTrav.Click = [this] {
    montreBoîte(QStringLiteral("Arrêter ?"), u("\n\nEs-tu sûr(e) de vouloir arrêter ?"), QStringLiteral("OUI"),
                QStringLiteral("NON"), 1);
  };
  Timer1.Timer = [this] { tic(); };
  imaInfoTrav.Click = [this] {
    // The frame is sized from its close button, leaving one button's width and height beyond it,
    // so it fits whatever size the picture has taken.
    fraModeEmploiTrav.setWidth(imaFermerInfoTrav.Left() + 2 * imaFermerInfoTrav.Width());
    fraModeEmploiTrav.setHeight(imaFermerInfoTrav.Top() + 2 * imaFermerInfoTrav.Height());
    fraModeEmploiTrav.setTop(1000 * common::RapportY);
    fraModeEmploiTrav.setLeft((ScaleWidth() - fraModeEmploiTrav.Width()) / 2);
    for (int i = 0; i <= 5; ++i) {
      platform::Label& l = lblChoixInfoTrav(i);
      l.setCaption(u(kSujetsTrav[i].légende));
      // Stacks the subjects from the top of label 0 with a gap of 200: at a height of 300, label 2
      // stands 1000 below it.
      l.setTop(lblChoixInfoTrav(0).Top() + i * (l.Height() + 200));
      l.setVisible(true);
    }
    fraModeEmploiTrav.setVisible(true);
    fraModeEmploiTrav.ZOrder(0);
  };
  lblChoixInfoTrav.Click = [this](int i) { montreAideTrav(i); };
  imaFermerInfoTrav.Click = [this] { fraModeEmploiTrav.setVisible(false); };
  fraModeEmploiTrav.Click = [this] { fraModeEmploiTrav.setVisible(false); };
}

void PhTx::montreAideTrav(int sujet) {
  if (sujet == 5) {
    fraModeEmploiTrav.setVisible(false);
    // Empties the explanation, so the last subject read is not there when the help opens again.
    lblInfoTrav.setCaption(QStringLiteral("\n"));
    return;
  }
  lblInfoTrav.setCaption(QStringLiteral("\n") + u(kSujetsTrav[sujet].texte));
}

void PhTx::RègleVitesse() {
  // Pas is the pause now in use and PasNormal the one AvanceVague restores at the start of each
  // wave. Both must start equal, since a miss changes only Pas for the rest of its wave.
  Pas = PasNormal = PasDeVitesse(param.VitesseTrav);
}

void PhTx::AffTrav() {
  fraTrav.Move(0, 0, ScaleWidth(), ScaleHeight());
  fraTrav.setVisible(true);
  fraTrav.ZOrder(0);
  // The arrow keys are the game's: no list of the choice screen, hidden
  // now, may keep them and change the chosen text.
  setFocus();
}

void PhTx::empileRangées(double hautRivière) {
  const double gauche = fraCréditsTrav.Left() + fraCréditsTrav.Width();
  // The height of row 0 spaces them all, so the ten rows must share one font size. At a height of
  // 300, row i stands 200 + 400 * i below hautRivière.
  const double pas = lblBateaux(0).Height() + kÉcartRangées;
  for (int i = 0; i <= 9; ++i)
    lblBateaux(i).Move(gauche, hautRivière + kMargeRivière + i * pas);
}

// Lays out everything from the present size of fraTrav, so that frame must have its final size
// first, as AffTrav gives it. The button strip is placed before the lines and rows because its top
// bounds them.
void PhTx::PosePlacesTrav() {
  const double largeur = fraTrav.Width();
  const double haut = fraTrav.Height();
  fraCréditsTrav.Move(0, 360, 375, haut - 360 - fraBoutonsTrav.Height());
  fraBoutonsTrav.Move(375, haut - fraBoutonsTrav.Height(), largeur - 375, fraBoutonsTrav.Height());
  const double yH = haut / 2 - 400;
  lineH.setX1(375);
  lineH.setX2(largeur);
  lineH.setY1(yH);
  lineH.setY2(yH);
  const double xV = largeur - 1000;
  lineV.setX1(xV);
  lineV.setX2(xV);
  lineV.setY1(yH);
  lineV.setY2(fraBoutonsTrav.Top());
  // The rows one under the other below the river's top edge, each as high
  // as its words; a point smaller while the last one reaches the button
  // strip, never under a size a child reads.
  constexpr double kPlusPetiteTaille = 8;
  const double basRivière = fraBoutonsTrav.Top() - kÉcartRangées;
  double taille = std::floor(lblBateaux(0).FontSize());
  empileRangées(yH);
  // Each turn takes a whole point off all ten rows, then stacks them again, because their height
  // follows the font. From 14.25 the first step goes to 13, as the size was floored to 14. The
  // loop stops at 8 even if the rows still reach too low.
  while (lblBateaux(9).Top() + lblBateaux(9).Height() >= basRivière && taille - 1 >= kPlusPetiteTaille) {
    taille -= 1;
    for (int i = 0; i <= 9; ++i)
      lblBateaux(i).setFontSize(taille);
    empileRangées(yH);
  }
  for (int i = 0; i <= 9; ++i) {
    platform::LineControl& l = lineSép(i);
    // Each separator lies on the bottom edge of its row, so this must follow the final font size
    // and stacking.
    const double y = lblBateaux(i).Top() + lblBateaux(i).Height();
    l.setX1(375);
    l.setX2(xV);
    l.setY1(y);
    l.setY2(y);
    l.setVisible(true);
  }
  // As high as its scaled font needs.
  const double hautMessage = 375 * common::RapportY;
  // The bottom of the message stays 105 above the horizontal line, however tall the box is.
  lblMessage.Move(600, yH - hautMessage - 105, largeur - 1200, hautMessage);
  // The pictures have grown with the screen: so has their margin.
  imaSuiteTrav.Move(largeur - 600 * common::RapportX, 480);
  imaRetTrav.Move(largeur - 600 * common::RapportX, 960);
  // A full bar stands for 100 seconds and shrinks towards the bottom: with 40 left it is 40% of
  // the frame's height and starts 60% down. tic uses the same proportion.
  const double barre = fraCréditsTrav.Height() * param.DuréeTrav / 100;
  lblCréditsTrav.Move(0, fraCréditsTrav.Height() - barre, 375, barre);
}

// ---- erase and start -------------------------------------------------------------

void PhTx::suiteTrav() {
  // The same button serves twice: the first click erases the words and the second starts the game.
  if (PhaseTrav == 0) {
    PlaceMots.clear();
    for (int k = 1; k <= NbMotsTexteTrav; ++k) {
      const QString w = lblMotTrav(k).Caption().trimmed();
      // Takes the words in their order, as motsTravDansLeTexte does, so PlaceMots[j] is the label
      // of texte.MotsTrav[j]. The rest of the game uses RangMot as an index into both lists and
      // relies on this pairing.
      if (int(PlaceMots.size()) < texte.MotsTrav.size() && w == texte.MotsTrav[int(PlaceMots.size())]) {
        // A word is erased by giving it the colour of the background; its caption stays, ready to
        // be shown again by tir.
        lblMotTrav(k).setForeColor(kPourpre);
        PlaceMots.push_back(k);
      }
    }
    lblMessage.setCaption(u("Tu devras retrouver les mots qui viennent de s'effacer."));
    lblMessage.setVisible(true);
    PhaseTrav = 1;
    return;
  }
  // JoueVagues runs inside this click and lets events in while it waits, so a second start must be
  // refused. An empty PlaceMots would leave PrépareVague no label to light.
  if (vagueEnCours || PlaceMots.empty())
    return;
  imaSuiteTrav.setVisible(false);
  lblMessage.setVisible(false);
  // RangMot must be 0 before PrépareVague reads it. JoueVagues comes last because it returns only
  // when the waves are over, so the timer has to be running and FinRaison cleared before it.
  RangMot = 0;
  Timer1.setEnabled(true);
  PrépareVague();
  FinRaison = 0;
  JoueVagues();
}

void PhTx::PrépareVague() {
  // The qualified name is needed: plain PrépareVague here would find this method and not the free
  // function that draws the words.
  const Vague v = histoires::PrépareVague(texte.MotsTrav, RangMot, tirage);
  TailleVague = int16_t(v.mots.size());
  for (int i = 0; i <= 9; ++i) {
    platform::Label& r = lblBateaux(i);
    if (i < v.mots.size())
      r.setCaption(v.mots[i]);
    // Rows beyond the wave's size are hidden but keep their old caption; TailleVague is what keeps
    // the arrow off them.
    r.setVisible(i < v.mots.size());
  }
  LigneCible = int16_t(v.LigneCible);
  remetVague();
  platform::Label& manquant = lblMotTrav(PlaceMots[std::size_t(RangMot)]);
  // Text and background both turn green, so the place of the wanted word shows as a solid block
  // that cannot be read.
  manquant.setBackColor(kVertClair);
  manquant.setForeColor(kVertClair);
}

void PhTx::remetVague() {
  for (int i = 0; i <= 9; ++i)
    lblBateaux(i).setLeft(fraCréditsTrav.Left() + fraCréditsTrav.Width());
  // The arrow waits just left of the vertical line, facing row 0. LigneFlèche has to be reset with
  // it, since tir judges by that number and not by where the picture is.
  imaFlèche.Move(lineV.X1() - imaFlèche.Width(), lblBateaux(0).Top());
  imaFlèche.setVisible(true);
  imaFlèche.ZOrder(0);
  LigneFlèche = 0;
}

// The waves follow one another in this loop: a hit only stops the wave
// that crosses and asks for the next, so a game of many words runs at one
// depth of waits.
void PhTx::JoueVagues() {
  vagueEnCours = true;
  ArrêtVague = 0;
  Tir = 0;
  for (;;) {
    const bool passée = AvanceVague();
    // Tested first because the wait inside AvanceVague may have ended the game or unloaded the
    // form, after which no control may be touched.
    if (FinRaison == 5 || !isLoaded())
      break;
    // Set by tir while AvanceVague was waiting. ArrêtVague must return to 0 here, or the new wave
    // would stop at its first step and the keys would stay dead.
    if (vagueSuivante) {
      vagueSuivante = false;
      PrépareVague();
      ArrêtVague = 0;
      Tir = 0;
      continue;
    }
    // A wave that was stopped with none to follow ends the game: either the last word was found or
    // the time ran out.
    if (!passée)
      break;
    // The wave passed with no hit: it crosses again at the normal pace.
    if (Tir != 3)
      lblMessage.setCaption(u("Tu n'as pas lancé la flèche."));
    // After a miss the caption is still the one from tir, and it is shown again because any key
    // press hides it.
    lblMessage.setVisible(true);
    remetVague();
    Tir = 0;
  }
  vagueEnCours = false;
}

bool PhTx::AvanceVague() {
  // A miss speeds up only the rest of its own wave; the next one starts at the normal pace again.
  Pas = PasNormal;
  for (;;) {
    // Keys and timer ticks are handled during this wait, so tir and tic can change the flags
    // tested below, as well as Pas, before the rows move.
    attenteRéglable(Pas);
    if (FinRaison == 5 || !isLoaded())
      return false;
    for (int i = 0; i <= 9; ++i)
      lblBateaux(i).setLeft(lblBateaux(i).Left() + kPasDesMots);
    if (ArrêtVague == 1)
      return false;
    // Row 0 speaks for all, since the rows share one left edge. From 375 to a line at 8600, in
    // steps of 50, the wave passes on step 165, at 8625.
    if (lblBateaux(0).Left() > lineV.X1())
      return true;
  }
}

void PhTx::Form_KeyDown(int& keyCode, int) {
  lblMessage.setVisible(false);
  // Once a shot has hit, keys do nothing until the next wave is ready; otherwise a second press of
  // the space bar could count the same word twice.
  if (!vagueEnCours || ArrêtVague == 1)
    return;
  if (keyCode == platform::vbKeyUp) {
    LigneFlèche = int16_t(std::max(0, LigneFlèche - 1));
    imaFlèche.setTop(lblBateaux(LigneFlèche).Top());
  } else if (keyCode == platform::vbKeyDown) {
    // Stops at the last row of the wave, so with 4 words the arrow moves between 0 and 3 and never
    // faces a hidden row.
    LigneFlèche = int16_t(std::min(TailleVague - 1, LigneFlèche + 1));
    imaFlèche.setTop(lblBateaux(LigneFlèche).Top());
  } else if (keyCode == platform::vbKeySpace) {
    tir();
  }
}

void PhTx::lanceFlèche(double jusquÀ) {
  // Moves by 100 without passing jusquÀ: from 8000 towards 375 it ends at 400.
  for (double x = std::floor(imaFlèche.Left()); x >= jusquÀ; x -= 100)
    imaFlèche.setLeft(x);
}

void PhTx::tir() {
  if (LigneFlèche != LigneCible) {
    // Tir 3: a missed shot during this wave, whose message stays.
    Tir = 3;
    lblMessage.setCaption(u("Raté! Prépare-toi à recommencer."));
    lblMessage.setVisible(true);
    // Only the first miss of a wave saves the pace. On a second one Pas is already the rush pace,
    // and saving it would make every later wave rush.
    if (Pas > étapes.pasRuée)
      PasNormal = Pas;
    Pas = étapes.pasRuée;
    lanceFlèche(fraCréditsTrav.Width());
    imaFlèche.Move(lineV.X1() - imaFlèche.Width(), lblBateaux(LigneFlèche).Top());
    return;
  }
  // Stops the wave and blocks the keys before anything else changes. The rows move one last step
  // when AvanceVague resumes, then it returns false.
  ArrêtVague = 1;
  Tir = 1;
  for (int i = 0; i <= 9; ++i)
    if (i != LigneCible)
      lblBateaux(i).setVisible(false);
  platform::Label& trouvé = lblMotTrav(PlaceMots[std::size_t(RangMot)]);
  // Only the background goes back to purple; the text is still the green set by PrépareVague, so
  // the word found appears in green.
  trouvé.setBackColor(kPourpre);
  trouvé.setBorderStyle(0);
  const platform::Label& cible = lblBateaux(LigneCible);
  lanceFlèche(cible.Left() + cible.Width());
  ++RangMot;
  // RangMot has already moved on, so it is checked as the next index: with 5 to find, the fifth
  // hit makes it 5 and ends the game. The second test keeps it inside PlaceMots. Only a flag is
  // set, because JoueVagues prepares the wave once this key press has returned.
  if (RangMot < texte.NbATrouver && RangMot < int(PlaceMots.size()))
    vagueSuivante = true;
  else
    tousTrouvés();
}

void PhTx::tousTrouvés() {
  // The timer stops before the pause below, or a tick during it could end a game already won as
  // out of time.
  Timer1.setEnabled(false);
  vagueEnCours = false;
  fraTrav.setVisible(false);
  imaOuiFin.setVisible(true);
  imaOuiFin.ZOrder(0);
  attente(0.8f);
  imaOuiFin.setVisible(false);
  imaFlèche.setVisible(false);
  for (int i = 0; i <= 9; ++i)
    lblBateaux(i).setVisible(false);
  imaRetTrav.setEnabled(false);
  fraBoutonsTrav.setEnabled(false);
  montreBoîteFin(QStringLiteral("Terminé"), u("\nTu as trouvé tous les mots.\n\nBravo!"), QColor(255, 255, 255),
                 QColor(128, 0, 0), 3);
}

void PhTx::tic() {
  // The parameter itself is the counter, so a layout made during the game draws the time that is
  // left.
  param.DuréeTrav = int16_t(param.DuréeTrav - 1);
  // At 0 the bar is empty but play goes on for one more second: the game ends on the tick that
  // reaches -1, so a start at 60 lasts 61 ticks.
  if (param.DuréeTrav >= 0) {
    const double barre = fraCréditsTrav.Height() / 100 * param.DuréeTrav;
    lblCréditsTrav.Move(0, fraCréditsTrav.Height() - barre, 375, barre);
    return;
  }
  Timer1.setEnabled(false);
  // Makes Form_KeyDown ignore the game keys during the pause below, so no shot can be fired after
  // time is up.
  vagueEnCours = false;
  fraTrav.setVisible(false);
  imaNonFin.setVisible(true);
  imaNonFin.ZOrder(0);
  attente(0.8f);
  imaNonFin.setVisible(false);
  imaFlèche.setVisible(false);
  for (int i = 0; i <= 9; ++i)
    lblBateaux(i).setVisible(false);
  imaRetTrav.setEnabled(false);
  fraBoutonsTrav.setEnabled(false);
  // The wave loop is still waiting further up the call stack. ArrêtVague makes AvanceVague return
  // false, and clearing vagueSuivante drops a next wave that a late hit may have asked for, so
  // JoueVagues leaves its loop.
  ArrêtVague = 1;
  vagueSuivante = false;
  FinRaison = 3;
  montreBoîteFin(u("Temps épuisé"), u("\nLe temps est épuisé.\n\nTu réussiras certainement la prochaine fois."),
                 QColor(0, 0, 255), QColor(128, 128, 128), 4);
}

void PhTx::montreBoîteFin(const QString& titre, const QString& message, const QColor& encre, const QColor& fond,
                          int16_t type) {
  // Comes first because the colours and place set below must override what it gives the box. The
  // box ends up centred, resting on the top of the button strip.
  montreBoîte(titre, message, QStringLiteral("O K"), QString(), type);
  lblBox.setForeColor(encre);
  lblBox.setBackColor(fond);
  fraBox.setForeColor(QColor(0, 0, 255));
  fraBox.setTop(fraBoutonsTrav.Top() - fraBox.Height());
  fraBox.setLeft((fraTrav.Width() - fraBox.Width()) / 2);
}

} // namespace histoires
