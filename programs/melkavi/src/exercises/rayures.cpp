/*
 * Shows words half hidden under white lines or dots, which get thinner each time the pupil asks to
 * see better. Epaisseur holds the thickness of the next drawing: DessineMot uses it, lowers it
 * and, once it is below zero, prints the word whole. Answers go through txtRép_KeyPress, and the
 * number of the box it opens tells ouiMessage how to go on. A word that was first answered wrongly
 * joins lstEchecs; at the end of the list motSuivant and nouveauPassage start again with those
 * words, until a pass adds none.
 */
#include "rayures.h"

#include "images.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"

#include <cmath>

namespace melkavi {

using platform::QBColor;

namespace {
const char kEcris[] = "Ecris le mot et presse ENTREE.";
const char kConsigneReprise[] = " retrouver malgré les défauts de l'affichage. Bon courage.";
constexpr int16_t kEpaisseurDépart = 12;

// Picks one of the four defects, 0 to 3; a draw of exactly 1 would give 4 and is brought back to
// 3.
int typeAuHasard() { return std::min(int(platform::Random::Rnd() * 4), 3); }
} // namespace

Rayures::Rayures()
    : CadreExercice(QStringLiteral("Rayures"), QStringLiteral("Rayures"),
                    {{120, 6480}, {3600, 6120}, QPointF(8160, 6480), {2160, 6840}, 9840, 975}, 5) {
  picMot.Move(0, 1080, 1000, 1000);
  picMot.AutoRedraw = true;
  picMot.setBorderStyle(0);
  picMot.setBackColor(Qt::white);
  picMot.setForeColor(Qt::black);
  platform::setFont(picMot, QStringLiteral("Times New Roman"), 72, true);
  picMot.setVisible(false);

  fraActions.Move(2880, 4200, 3855, 1695);
  fraActions.setCaption(QStringLiteral("Que veux-tu faire ? "));
  fraActions.setBackColor(Qt::white);
  fraActions.setForeColor(platform::colours::vbBlue);
  platform::setFont(fraActions, QStringLiteral("MS Sans Serif"), 9.75, true);
  fraActions.setVisible(false);
  fraActions.MouseMove = [this](int, int, double, double) {
    imaBoutonOeil.setBorderStyle(0);
    imaBoutonStylo.setBorderStyle(0);
    lblInf.setVisible(false);
  };
  const std::tuple<platform::Image*, double, QImage> boutons[] = {{&imaBoutonOeil, 600, images::oeil()},
                                                                  {&imaBoutonStylo, 2880, images::crayon()}};
  for (const auto& [b, gauche, image] : boutons) {
    b->Move(gauche, 240, 375, 375);
    b->setStretch(true);
    b->setPicture(image);
  }
  imaBoutonOeil.Click = [this] { imaBoutonOeil_Click(); };
  imaBoutonStylo.Click = [this] { imaBoutonStylo_Click(); };
  imaBoutonOeil.MouseMove = [this](int, int, double, double) {
    imaBoutonOeil.setBorderStyle(1);
    lblInf.setCaption(QStringLiteral("Mieux voir"));
    lblInf.Move(imaBoutonOeil.Left() + imaBoutonOeil.Width(), imaBoutonOeil.Top());
    lblInf.setVisible(true);
  };
  imaBoutonStylo.MouseMove = [this](int, int, double, double) {
    imaBoutonStylo.setBorderStyle(1);
    // The caption comes before the move: the label sizes itself to its text, and its width is
    // needed to end it at the button's left edge.
    lblInf.setCaption(QStringLiteral("Ecrire le mot"));
    lblInf.Move(imaBoutonStylo.Left() - lblInf.Width(), imaBoutonStylo.Top());
    lblInf.setVisible(true);
  };
  lblInf.setAutoSize(true);
  lblInf.setBackColor(platform::colours::vbBlue);
  lblInf.setForeColor(Qt::white);
  platform::setFont(lblInf, QStringLiteral("Arial"), 8.25, true);
  lblInf.setVisible(false);

  txtRép.Move(480, 720, 2775, 405);
  txtRép.setBackColor(platform::colours::vbYellow);
  txtRép.setForeColor(platform::colours::vbBlue);
  txtRép.setAlignment(platform::vbCenter);
  platform::setFont(txtRép, QStringLiteral("Arial"), 12, true);
  txtRép.setVisible(false);
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };

  fraEchecs.Move(7680, 3240, 1695, 3135);
  fraEchecs.setCaption(QStringLiteral("Echecs"));
  fraEchecs.setBackColor(platform::RGB(0, 0, 128));
  fraEchecs.setForeColor(Qt::white);
  fraEchecs.setVisible(false);
  lstEchecs.Move(120, 360, 1455, 2655);
  platform::setFont(lstEchecs, QStringLiteral("Arial"), 9.75, true);
  picSuite.Click = [this] { picSuite_Click(); };
}

bool Rayures::ChargeJeu(platform::TextFile& bloc) {
  MotsJeu = litMots(bloc, 100);
  if (MotsJeu.isEmpty())
    return false;
  NbMotsJeu = int16_t(MotsJeu.size());
  LimiteAide = bloc.readInteger16();
  // A blank word could not be answered, since txtRép_KeyPress ignores an empty text.
  return std::none_of(MotsJeu.begin(), MotsJeu.end(), [](const QString& m) { return m.trimmed().isEmpty(); });
}

void Rayures::construit() {
  TypeDéfaut = NoMot = EchecMot = 0;
  lblConsigne.setCaption(QString::fromUtf8("\nJe vais te présenter des mots presque effacés par des taches ou des "
                                           "rayures.\nTu devras les retrouver malgré les défauts de l'affichage. "
                                           "Bon courage."));
  Epaisseur = kEpaisseurDépart;
}

void Rayures::picSuite_Click() {
  if (!picSuite.Enabled() || !picSuite.Visible() || boîteAffichée())
    return;
  picSuite.setVisible(false);
  lblConsigne.setCaption(QString::fromUtf8("\nSi tu veux diminuer le défaut d'affichage, clique sur\nMIEUX VOIR"));
  lblConsigne.setBackColor(QBColor(13));
  fraActions.setVisible(true);
  // The kind of defect is drawn once per word, outside DessineMot, so that asking to see better
  // thins the same defect instead of changing it.
  TypeDéfaut = int16_t(typeAuHasard());
  DessineMot();
}

// Wipes the box and prints the word afresh. DessineMot calls it before laying a defect on, and
// once more to show the word without one.
void Rayures::imprimeMot() {
  picMot.Cls();
  picMot.ForeColor = Qt::black;
  picMot.CurrentX = picMot.CurrentY = 0;
  picMot.Print(mot());
}

void Rayures::DessineMot() {
  const QString m = mot();
  // The extra space leaves a margin to the right of the word. The box takes the word's size, and W
  // and H then bound the defects.
  const double W = picMot.TextWidth(m + u' '), H = picMot.TextHeight(m);
  picMot.Move(std::trunc(lblConsigne.Width() - W) / 2, picMot.Top(), W, H);
  imprimeMot();
  if (Epaisseur > 0)
    picMot.DrawWidth = Epaisseur;
  const QColor blanc = QBColor(15);
  const double R = common::RapportX;
  switch (TypeDéfaut) {
  case 0: {
    // The step is a tenth of the height taken up to the next multiple of 15, so that ten steps
    // pass the bottom. With H = 1600 and R = 1, 1600 / 150 truncates to 10, the step is 165 and
    // the last line falls at 1650.
    const double s = (15 * std::trunc(H / 10 / 15) + 15) * R;
    for (int i = 0; i <= 10; ++i)
      picMot.Line(0, i * s, W, i * s, blanc);
    break;
  }
  case 1: {
    const double s = 165 * R;
    for (int i = 0; i <= int(W / s); ++i)
      picMot.Line(i * s, 0, i * s, H, blanc);
    break;
  }
  case 2: {
    // Slanted lines run from two steps left at the top to i * s at the bottom. The two extra turns
    // carry the slant to the right end of the word's top edge.
    const double s = 150 * R;
    for (int i = 0; i <= int(W / s) + 2; ++i)
      picMot.Line(i * s - 2 * s, 0, i * s, H, blanc);
    break;
  }
  default:
    // The dots are drawn at new random places on each call, so another look uncovers other parts
    // of the letters as well as thinning the dots.
    for (int i = 0; i <= 300; ++i) {
      const double x = std::trunc(platform::Random::Rnd() * W);
      picMot.PSet(x, std::trunc(platform::Random::Rnd() * H), blanc);
    }
  }
  picMot.setVisible(true);
  // Lowered after drawing: the first look is drawn at 12 and leaves 11. Without a wrong answer the
  // thirteenth look starts at 0, ends at -1, and the word is printed whole for copying.
  if (--Epaisseur < 0) {
    imprimeMot();
    montreBoîte({4, QStringLiteral("Mot entier"), QString::fromUtf8("Je te fournis le mot sans défaut. Récris-le."), 9});
  }
}

void Rayures::montreBoutons(bool oui) {
  imaBoutonOeil.setVisible(oui);
  imaBoutonStylo.setVisible(oui);
  if (!oui)
    lblInf.setVisible(false);
}

void Rayures::imaBoutonOeil_Click() {
  if (!fraActions.Enabled() || !imaBoutonOeil.Visible() || boîteAffichée())
    return;
  DessineMot();
  // Compares the thickness left after this look. With LimiteAide at 8, the first drawing leaves 11
  // and the third click brings it to 8, which opens the box. DessineMot may have opened box 4
  // itself, hence the second test.
  if (Epaisseur == LimiteAide && !boîteAffichée())
    montreBoîte({3, QStringLiteral("Fin de l'aide"), QString::fromUtf8("Maintenant, il faut essayer d'écrire le mot."), 9});
}

// Shared by the pencil and by boxes 3 and 4, which send the pupil straight to the answer. The
// previous answer is cleared.
void Rayures::écrire() {
  montreBoutons(false);
  txtRép.setVisible(true);
  txtRép.setEnabled(true);
  txtRép.setText(QString());
  txtRép.SetFocus();
  fraActions.setCaption(QString::fromUtf8(kEcris));
}

void Rayures::imaBoutonStylo_Click() {
  if (!fraActions.Enabled() || !imaBoutonStylo.Visible() || boîteAffichée())
    return;
  écrire();
}

void Rayures::txtRép_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  const QString réponse = txtRép.Text().trimmed();
  if (boîteAffichée() || réponse.isEmpty())
    return;
  if (réponse != mot()) {
    montreBoîte({2, QStringLiteral("Erreur"), QString::fromUtf8("Tu t'es trompé(e). Demande à mieux voir le mot."),
                 12});
  } else if (EchecMot == 0) {
    montreBoîte({7, QStringLiteral("Bravo"), QString::fromUtf8("Tu as trouvé le bon mot."), 10, QStringLiteral("Suite")});
  } else {
    lstEchecs.AddItem(mot());
    fraEchecs.setVisible(true);
    montreBoîte({7, QStringLiteral("Mot correct"),
                 QString::fromUtf8("Tu as fini par écrire le mot, mais avec trop d'aide(s)."), 10,
                 QStringLiteral("Suite")});
  }
}

void Rayures::aprèsFermeture() {
  if (txtRép.Visible()) {
    txtRép.setEnabled(true);
    txtRép.SetFocus();
  }
}

void Rayures::ouiMessage(int16_t état) {
  // Closes the current box before acting, since motSuivant can open another and DessineMot may do
  // so through it.
  fermeBoîte();
  switch (état) {
  case 2:
    txtRép.setVisible(false);
    montreBoutons(true);
    EchecMot = 1;
    // A wrong answer costs one thickness more: after a first look at 12 the next is drawn at 10
    // instead of 11.
    --Epaisseur;
    break;
  case 3:
  case 4:
    écrire();
    break;
  case 6:
    nouveauPassage();
    break;
  case 7:
    motSuivant();
    break;
  default:
    break;
  }
}

void Rayures::motSuivant() {
  EchecMot = 0;
  ++NoMot;
  AfficheScore();
  if (NoMot != NbMotsJeu) {
    Epaisseur = kEpaisseurDépart;
    picMot.DrawWidth = kEpaisseurDépart;
    montreBoutons(true);
    txtRép.setVisible(false);
    txtRép.setText(QString());
    fraActions.setCaption(QStringLiteral("Que veux-tu faire ?"));
    TypeDéfaut = int16_t(typeAuHasard());
    DessineMot();
  } else if (fraEchecs.Visible()) {
    // A visible fraEchecs means this pass had failures. NbMotsJeu becomes their number now, for
    // the message and for nouveauPassage, which copies that many words.
    NbMotsJeu = int16_t(lstEchecs.ListCount());
    montreBoîte({6, QStringLiteral("Regarde bien la liste de droite."),
                 QString::fromUtf8("Je vais te présenter à nouveau ") +
                     (NbMotsJeu == 1 ? QStringLiteral("le mot ") : QStringLiteral("les mots ")) +
                     QString::fromUtf8("où tu as échoué."),
                 12, QStringLiteral("Fermer"), false, false});
  } else {
    montreFin(QStringLiteral("Fin de jeu"), false, QStringLiteral("\n"));
  }
}

// Makes the failed words the new list, copying them before lstEchecs is cleared. Hiding fraEchecs
// resets the sign motSuivant goes by, so a pass without failures ends the exercise.
void Rayures::nouveauPassage() {
  MotsJeu.clear();
  for (int i = 0; i < NbMotsJeu; ++i)
    MotsJeu << lstEchecs.List(i);
  // A lower limit allows one more look before box 3: going from 8 to 7 moves it from the third
  // click to the fourth. A limit of 10 is left as it is.
  if (LimiteAide != 10)
    --LimiteAide;
  NoMot = 0;
  lstEchecs.Clear();
  fraEchecs.setVisible(false);
  picMot.Cls();
  picMot.setVisible(false);
  fraActions.setVisible(false);
  // The new pass waits for this button: picSuite_Click draws a defect and shows word 0 of the new
  // list, as at the start.
  picSuite.setVisible(true);
  txtRép.setText(QString());
  txtRép.setVisible(false);
  montreBoutons(true);
  lblConsigne.setBackColor(QBColor(11));
  lblConsigne.setCaption(QString::fromUtf8("\nJe vais te présenter à nouveau ") +
                         (NbMotsJeu == 1 ? QString::fromUtf8("le mot où tu as échoué. Tu devras le")
                                         : QString::fromUtf8("les mots où tu as échoué. Tu devras les")) +
                         QString::fromUtf8(kConsigneReprise));
  Epaisseur = kEpaisseurDépart;
}

} // namespace melkavi
