/*
 * Runs the exercise on sums and differences of two measures, from the explanation page to the
 * choice of work and then item after item. lblCmdChoixOk_Click starts the work: an item is drawn,
 * its captions and tables are filled, then the frames of the level are laid out. The pupil places
 * digits by clicks (levels 1 and 2) or types answers; both count in module() and pass through
 * ContrôleScore, whose ArrêtTropDErreurs the callers must test. AffMessage shows a box and stores
 * ActionOui, and lblCmdBoxOui_Click carries that action out, such as going on to the next item.
 */
#include "convetop.h"

#include "module.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace daribolt {
namespace {

using platform::QBColor;
using platform::RGB;
using namespace platform::colours;

constexpr common::SheetCell kCellSuite{1770, 4650, 1620, 900};
constexpr common::SheetCell kCellStop{7095, 0, 1095, 1185};
constexpr common::SheetCell kCellAide{5535, 1230, 645, 795};
// Number of table columns and, at the same time, of help buttons: Form_Activate loads both in one
// loop and reads kLégendesAide up to this count. Changing it means changing that list,
// aideDuNiveau and the index 7 that MiseEnPlaceNiveau uses for the last column.
constexpr int kColonnes = 8;
const QColor kFond = RGB(0, 0, 192);

// The order of these lists is tied to the choices: option i stores i, which later picks the entry
// in kOpérations or kTypesUnités and the symbol in kSymboles, and is passed on to the drawing of
// the item.
const char* const kOpérations[] = {"Additions seules", "Soustractions seules", "Additions et soustractions mélangées"};
const char* const kUnités[] = {"Longueur", "Capacité", "Masse", "Grandes masses", "Unités mélangées"};
const char* const kNiveaux[] = {"Niveau 1 : il faut d'abord remplir le tableau. (avec aide)",
                                "Niveau 2 : remplissage du tableau sans aide.",
                                "Niveau 3 : conversion puis calcul de tête", "Niveau 4 : calcul de tête uniquement"};
const char* const kTypesUnités[] = {"  -  Unités de longueur", "  -  Unités de capacité", "  -  Unités de masse",
                                    "  -  Unités de grandes masses", "  -  Unités mélangées"};
const char* const kLégendesAide[] = {"Fermer",         "Chiffre de l'unité", "Cases blanches", "Cases grises",
                                     "Zéros inutiles", "Conversion",         "Opération",      "Niveau 4"};
const char* const kConsigneRésultat = "Maintenant, écris le résultat de l'opération et presse ENTREE.";
const char* const kConsigneConversion = "Ecris la conversion nécessaire et presse ENTREE.";

// The help buttons each level enables, "Fermer" always.
bool aideDuNiveau(int index, int16_t niveau) {
  // niveau is ChoixNiveau, counted from 0. The first level thus gets buttons 0, 1, 2 and 4, the
  // second 0, 1, 3 and 4, the third 0, 5 and 6, the fourth 0 and 7.
  switch (index) {
  case 0:
    return true;
  case 1:
  case 4:
    return niveau <= 1;
  case 2:
    return niveau == 0;
  case 3:
    return niveau == 1;
  case 5:
  case 6:
    return niveau == 2;
  default:
    return niveau == 3;
  }
}

// The unit digit's label of a number text: before the comma, or the last.
int étiquetteUnité(const QString& texte) {
  // The labels hold one character each, the comma included, so a place in the text is also a
  // label's index: "1,52" gives 0 and "30" gives 1.
  const qsizetype virgule = texte.indexOf(u',');
  return int(virgule >= 0 ? virgule - 1 : texte.size() - 1);
}

} // namespace

QString explicationConvOp() {
  return QStringLiteral(
      "\n\n> J'ai ramassé 2,6 kg de noix un jour puis 800 g le lendemain. Je veux calculer la masse totale des noix "
      "que j'ai ramassées.\n\n>L'addition : 2,6 + 800 est impossible car ces nombres sont fournis avec des unités "
      "différentes, le kilogramme et le gramme.\n\n>Il faut donc changer un des deux nombres. On dit qu'il faut le "
      "CONVERTIR.\n\n>Par exemple, on écrira que 2,6 kg, c'est 2 600 g.\n\n>Maintenant, l'addition : 2600 + 800 est "
      "possible.\n\n>J'ai donc ramassé 3 400 g de noix.");
}

QString aideConvOp(int index) {
  switch (index) {
  case 1:
    return QStringLiteral(" Voici 2 mesures :\n    1,52 m et 30 cm.\n\n\n Leurs unités sont :\n       - le mètre,\n"
                          "       - le centimètre.\n\n\n Dans 1,52 m, le chiffre des mètres est le 1. C'est la virgule "
                          "qui désigne le chiffre de l'unité.\n\n\n Dans 30 cm, le chiffre des centimètres est le 0. "
                          "Comme il n'y a pas de virgule, le chiffre de l'unité est le plus à droite.");
  case 2:
    return QStringLiteral("\n Au niveau 1, les cases blanches t'aideront à mieux placer les chiffres dans le tableau."
                          "\n\n Mais attention, cela ne veut pas dire que les cases blanches vont faire tout le "
                          "travail.\n\n Il faudra quand même que tu réfléchisses!!");
  case 3:
    return QStringLiteral("\n Au niveau 2, toutes les cases sont grises.\n\n Tu devras donc redoubler d'attention "
                          "quand tu placeras les chiffres dans le tableau.\n\n");
  case 4:
    return QStringLiteral("\n Le zéro est le chiffre qui symbolise le vide.\n\n Quand on écrit 0,5 cela veut dire "
                          "qu'il y a zéro unité et 5 dixièmes.\n\n Mais si j'utilise un tableau, il suffit de placer "
                          "le 5 dans la colonne des dixièmes.\n\n Que je mette un zéro dans la colonne des unités ou "
                          "que je ne mette rien, c'est la même chose.");
  case 5:
    return QStringLiteral("\n L'opération à faire est composée de 2 nombres.\n\n L'un des deux est fourni avec "
                          "l'unité demandée.\n\n Exemple : 370 m + 0,7 km à calculer en mètres.\n\n C'est 0,7 km "
                          "qu'il faut convertir en mètres.\n\n 370 m n'a pas besoin d'être changé.");
  case 6:
    return QStringLiteral("\n Lorsque la conversion du nombre est faite, il faut faire le calcul demandé.\n\n "
                          "Exemple : 370 m + 0,7 km à calculer en mètres.\n\n Comme 0,7 km, c'est 700 m, il suffit "
                          "de faire le calcul :\n\n 370 m + 700 m.\n\n Le résultat est donc 1 070 m.\n\n");
  case 7:
    return QStringLiteral("\n Le niveau 4 est difficile car il faut tout faire en une seule fois, la conversion et "
                          "le calcul.\n\n Essaie tout de même et bon courage!!");
  // Index -1, which picAide_Click passes when the help opens, ends here and shows the general
  // advice.
  default:
    return QStringLiteral("\nJe te conseille de commencer au niveau 1 pour bien comprendre comment fonctionne "
                          "l'exercice.\n\nEnsuite, travaille un bon moment au niveau 2.\n\nQuand tu y réussiras bien, "
                          "passe au niveau 3. C'est ce niveau que tu dois arriver à bien maîtriser.\n\nLe niveau 4 "
                          "est vraiment difficile. Mais si tu y arrives, c'est que tu es vraiment fort(e)!!");
  }
}

ConvEtOp::ConvEtOp() : platform::Form(QStringLiteral("ConvEtOp")) {
  dessine();
  relieÉvénements();
}

// Places and colours the controls at the design size. Of the control arrays only element 0 is set
// here; Form_Activate scales the form and then places the other elements from it.
void ConvEtOp::dessine() {
  pleinÉcran(*this, QStringLiteral("Conversions et Opérations"), kFond);
  auto texte = [](platform::Label& l, double x, double y, double w, double h, const QColor& fond,
                  const QColor& encre, double taille, bool gras = true) {
    l.Move(x, y, w, h);
    l.setWordWrap(true);
    l.setBackColor(fond);
    l.setForeColor(encre);
    platform::setFont(l, QStringLiteral("Arial"), taille, gras);
  };
  auto cellule = [](platform::Label& l, double x, double y, const QColor& fond, const QColor& encre) {
    l.Move(x, y, 495, 375);
    l.setAlignment(platform::vbCenter);
    l.setBorderStyle(1);
    l.setBackColor(fond);
    l.setForeColor(encre);
    platform::setFont(l, QStringLiteral("Arial"), 9.75, true);
  };

  const QColor bleuClair = RGB(64, 183, 208), crème = RGB(247, 231, 193), ciel = RGB(72, 184, 221);
  cadre(fraExplic, QStringLiteral("Explications"), bleuClair);
  texte(lblExplic, 240, 240, 9120, 4800, bleuClair, vbWhite, 12);
  picSuite.Move(7680, 5040, kCellSuite.width, kCellSuite.height);

  cadre(fraChoixNiv, QStringLiteral("Choix du travail"), crème);
  fraChoixNiv.setForeColor(vbBlue);
  fraChoixNiv.setVisible(false);
  texte(lblChoixTrav, 240, 240, 9120, 1320, crème, vbBlue, 9);
  for (auto [f, légende, x, y, w, h] :
       {std::tuple{&fraChoixOp, "Choix de l'opération", 240.0, 1560.0, 4440.0, 1920.0},
        std::tuple{&fraChoixU, "Choix des unités", 4920.0, 1560.0, 4440.0, 1920.0},
        std::tuple{&fraNiveau, "Choix du niveau de difficulté", 240.0, 3540.0, 6840.0, 2340.0}}) {
    cadre(*f, QString::fromUtf8(légende), ciel);
    f->Move(x, y, w, h);
  }
  for (platform::Label* l : {&lblChoixOp, &lblChoixU, &lblChoixNiveau})
    texte(*l, 120, 240, 4200, 255, ciel, vbYellow, 9);
  lblChoixNiveau.setWidth(6600);
  for (auto [a, largeur, hauteur] : {std::tuple{&optChoixOp, 4200.0, 285.0}, std::tuple{&optChoixU, 4200.0, 285.0},
                                     std::tuple{&optChoixNiveau, 6600.0, 255.0}}) {
    platform::OptionButton& o = (*a)(0);
    o.Move(120, 480, largeur, hauteur);
    o.setBackColor(ciel);
    o.setForeColor(vbWhite);
    platform::setFont(o, QStringLiteral("Arial"), 9, true);
  }
  lblCmdChoixOk.Move(7320, 5160, 1920, 495);
  lblCmdChoixOk.setCaption(QStringLiteral("Choix OK >>>"));
  lblCmdChoixOk.setAlignment(platform::vbCenter);
  lblCmdChoixOk.setBackColor(vbBlue);
  lblCmdChoixOk.setForeColor(vbYellow);
  platform::setFont(lblCmdChoixOk, QStringLiteral("Arial"), 12, true);

  cadre(fraTrav, QStringLiteral("Fais d'abord une conversion puis calcule la somme ou la différence affichée"),
        RGB(236, 189, 66));
  fraTrav.setForeColor(vbBlue);
  fraTrav.setVisible(false);
  lblQ.Move(360, 360, 6000, 615);
  lblNomU.Move(6480, 360, 2400, 615);
  for (platform::Label* q : {&lblQ, &lblNomU}) {
    q->setAlignment(platform::vbCenter);
    q->setBorderStyle(1);
    platform::setFont(*q, QStringLiteral("Times New Roman"), 20.25, true);
  }
  lblNomU.setBackColor(vbYellow);
  lblNomU.setForeColor(vbBlue);

  cadre(fraPlaceChi, QStringLiteral("Mise en place des chiffres"), RGB(165, 243, 148));
  fraPlaceChi.setForeColor(vbBlue);
  fraPlaceChi.Move(240, 1200, 9120, 2640);
  cadre(fraChiU, QStringLiteral("Choix du chiffre de l'unité"), RGB(165, 243, 148));
  fraChiU.setForeColor(vbBlue);
  fraChiU.Move(120, 240, 4200, 1740);
  texte(lblConsigneChiU, 120, 240, 3960, 495, RGB(165, 243, 148), vbBlue, 9);
  cellule(lblChiU(0), 120, 780, RGB(56, 4, 236), vbWhite);
  // Must follow cellule, whose 495 by 375 size this replaces with a square.
  lblChiU(0).Move(120, 780, 375, 375);
  platform::setFont(lblChiU(0), QStringLiteral("Times New Roman"), 12, true);
  txtPlaceChi.Move(120, 1200, 2400, 435);
  txtPlaceChi.setBackColor(RGB(165, 243, 148));
  platform::setFont(txtPlaceChi, QStringLiteral("Arial"), 14, true);
  cadre(fraEcriChi, QStringLiteral(" "), RGB(165, 243, 148));
  fraEcriChi.Move(4440, 240, 4560, 1740);
  cellule(lblUEcriChi(0), 120, 240, QBColor(8), vbYellow);
  cellule(lblN1EcriChi(0), 120, 615, RGB(192, 192, 192), vbBlack);
  cellule(lblN2EcriChi(0), 120, 990, RGB(192, 192, 192), vbBlack);

  cadre(fraConvEtOp, QStringLiteral("Conversion puis calcul"), RGB(236, 189, 66));
  fraConvEtOp.setForeColor(vbBlue);
  for (auto [t, l, y] : {std::tuple{&txtConv, &lblConv, 300.0}, std::tuple{&txtConvRép, &lblConvRép, 900.0}}) {
    t->Move(120, y, 2400, 495);
    platform::setFont(*t, QStringLiteral("Arial"), 14, true);
    texte(*l, 2640, y, 5400, 495, RGB(236, 189, 66), vbBlue, 9.75);
  }
  cadre(fraEcrireRép, QStringLiteral("Ecrire la réponse"), RGB(236, 189, 66));
  fraEcrireRép.setForeColor(vbBlue);
  txtEcrireRép.Move(120, 300, 2400, 495);
  platform::setFont(txtEcrireRép, QStringLiteral("Arial"), 14, true);
  texte(lblCommRép, 2640, 300, 5400, 495, RGB(236, 189, 66), vbBlue, 9.75);

  cadre(fraVoirConv, QStringLiteral("Voir la conversion"), vbBlue);
  cellule(lblUConv(0), 120, 240, QBColor(8), vbYellow);
  cellule(lblN1Conv(0), 120, 615, vbBlue, vbWhite);
  cadre(fraVoirOp, QStringLiteral("Voir l'opération"), vbBlue);
  lblSigne.Move(0, 800, 375, 375);
  lblSigne.setAlignment(platform::vbCenter);
  lblSigne.setBackColor(vbBlue);
  lblSigne.setForeColor(vbWhite);
  platform::setFont(lblSigne, QStringLiteral("Arial"), 12, true);
  cellule(lblU(0), 360, 240, QBColor(8), vbYellow);
  cellule(lblN1(0), 360, 615, vbBlue, vbWhite);
  cellule(lblN2(0), 360, 990, vbBlue, vbWhite);
  cellule(lblN3(0), 360, 1440, vbBlue, vbWhite);
  // These frames stay hidden until they are called for: fraPlaceChi, fraConvEtOp or fraEcrireRép
  // by the level, fraVoirConv and fraVoirOp by a first wrong answer, fraAide by the help button.
  for (platform::Frame* f : {&fraPlaceChi, &fraChiU, &fraEcriChi, &fraConvEtOp, &fraEcrireRép, &fraVoirConv,
                             &fraVoirOp, &fraAide})
    f->setVisible(false);
  txtConvRép.setVisible(false);
  txtPlaceChi.setVisible(false);

  cadre(fraAide, QStringLiteral("Aide"), ciel);
  lblCmAide(0).Move(240, 360, 2400, 300);
  lblCmAide(0).setAlignment(platform::vbCenter);
  lblCmAide(0).setBackColor(vbBlue);
  lblCmAide(0).setForeColor(vbYellow);
  platform::setFont(lblCmAide(0), QStringLiteral("Arial"), 9, true);
  texte(lblAide, 2880, 360, 6480, 5400, ciel, vbYellow, 9.75);

  cadre(fraOutils, QString(), kFond);
  fraOutils.Move(0, 6000, 9600, 1200);
  picStop.Move(0, 0, kCellStop.width, kCellStop.height);
  texte(lblTypTrav, 1800, 120, 6615, 255, kFond, vbYellow, 8.25);
  texte(lblScore, 1800, 480, 6615, 495, kFond, vbCyan, 9.75);
  for (platform::Label* l : {&lblTypTrav, &lblScore})
    l->setAlignment(platform::vbCenter);
  picAide.Move(8760, 120, kCellAide.width, kCellAide.height);
  picAide.setVisible(false);
  boîte.placeBornes(0, 6840, 9600, 0);
}

void ConvEtOp::relieÉvénements() {
  relieBouton(picSuite, kCellSuite);
  relieBouton(picStop, kCellStop);
  relieBouton(picAide, kCellAide);
  picSuite.Click = [this] { picSuite_Click(); };
  picStop.Click = [this] { picStop_Click(); };
  picAide.Click = [this] { picAide_Click(); };
  fraExplic.MouseMove = [this](int, int, double, double) { picSuite.setBorderStyle(0); };
  fraOutils.MouseMove = [this](int, int, double, double) {
    picStop.setBorderStyle(0);
    picAide.setBorderStyle(0);
  };
  optChoixOp.Click = [this](int i) { ChoixOpération = int16_t(i); };
  // GrandeurItem starts as the chosen kind of units; for mixed units AffTableaux replaces it with
  // the kind of the item drawn.
  optChoixU.Click = [this](int i) { ChoixUnités = GrandeurItem = int16_t(i); };
  optChoixNiveau.Click = [this](int i) {
    ChoixNiveau = int16_t(i);
    module().TitreNiveau = QString::number(i + 1);
  };
  lblCmdChoixOk.Click = [this] { lblCmdChoixOk_Click(); };
  lblCmAide.Click = [this](int i) { lblCmAide_Click(i); };
  lblChiU.Click = [this](int i) { lblChiU_Click(i); };
  lblN1EcriChi.Click = [this](int i) { lblN1EcriChi_Click(i); };
  lblN2EcriChi.Click = [this](int i) { lblN2EcriChi_Click(i); };
  // The four answer boxes share one handler, which tells them apart by address. t is captured by
  // value because the loop variable is gone when a key arrives.
  for (platform::TextBox* t : {&txtConv, &txtConvRép, &txtEcrireRép, &txtPlaceChi})
    t->KeyPress = [this, t](int& k) { réponse_KeyPress(*t, k); };
  boîte.lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  boîte.lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
}

void ConvEtOp::Form_Activate() {
  // Activation can come more than once. A second run would scale the form again, load the cells
  // again and set the counts back to 0.
  if (préparé_)
    return;
  préparé_ = true;
  // Scaling comes before the copies are loaded, as they take their places from element 0, already
  // scaled. A distance added as a plain number has to be scaled by hand, like the 240 between the
  // help buttons.
  common::AdapteEcran(*this, 1);
  Module& m = module();
  m.CoupsJoués = 0;
  m.CoupsRéussis = 0;
  lblExplic.setCaption(explicationConvOp());
  for (int i = 1; i < kColonnes; ++i) {
    for (auto* a : {&lblU, &lblN1, &lblN2, &lblN3, &lblUConv, &lblN1Conv, &lblUEcriChi, &lblN1EcriChi, &lblN2EcriChi,
                    &lblChiU}) {
      platform::Label& l = a->Load(i);
      l.setLeft((*a)(0).Left() + i * (*a)(0).Width());
      // The digits to click stay hidden until AffChiffresNombre knows how many characters the
      // number has.
      l.setVisible(a != &lblChiU);
    }
    platform::Label& b = lblCmAide.Load(i);
    b.setTop(lblCmAide(0).Top() + i * (lblCmAide(0).Height() + 240 * common::RapportY));
    b.setVisible(true);
  }
  lblChiU(0).setVisible(false);
  for (int i = 0; i < kColonnes; ++i) {
    lblCmAide(i).setCaption(QString::fromUtf8(kLégendesAide[i]));
    lblCmAide(i).setEnabled(false);
  }
  // pas is the distance between options in option heights: 2 leaves one height free between two of
  // them, 1 sets them edge to edge.
  auto options = [](platform::ControlArray<platform::OptionButton>& a, const char* const* légendes, int n,
                    int pas) {
    for (int i = 0; i < n; ++i) {
      platform::OptionButton& o = a.Load(i);
      o.setTop(a(0).Top() + pas * i * a(0).Height());
      o.setCaption(QString::fromUtf8(légendes[i]));
      o.setVisible(true);
    }
  };
  options(optChoixOp, kOpérations, 3, 2);
  options(optChoixU, kUnités, 5, 1);
  options(optChoixNiveau, kNiveaux, 4, 2);
  fraExplic.Move(0, 0, boîte.lblBorneDroite.Left(), fraOutils.Top());
  fraExplic.setVisible(true);
}

void ConvEtOp::Form_MouseMove(int, int, double, double) { picStop.setBorderStyle(0); }

void ConvEtOp::picSuite_Click() {
  fraExplic.setVisible(false);
  fraChoixNiv.Move(0, 0, boîte.lblBorneDroite.Left(), fraOutils.Top());
  fraChoixNiv.setVisible(true);
  lblChoixOp.setCaption(QStringLiteral("Choisis l'opération que tu veux faire."));
  lblChoixU.setCaption(QStringLiteral("Choisis les unités que tu veux utiliser."));
  lblChoixNiveau.setCaption(QStringLiteral("Choisis le niveau de difficulté."));
  for (auto* a : {&optChoixOp, &optChoixU, &optChoixNiveau}) {
    (*a)(0).setValue(true);
    // Running the handlers by hand sets ChoixOpération, ChoixUnités, GrandeurItem and ChoixNiveau
    // to 0, matching the options just turned on, so the work can start without a click on any
    // option.
    a->Click(0);
  }
  lblChoixTrav.setCaption(QStringLiteral("Tu peux choisir le travail que tu veux faire.\n\n"
                                         "Sélectionne les 3 paramètres prévus :\n- le type d'opération,\n"
                                         "- les unités,\n- le niveau de difficulté. ( Le niveau 4 est le plus "
                                         "difficile. )"));
}

// The order of the last three calls matters: AffTableaux needs an item already drawn, and it
// writes the question that MiseEnPlaceNiveau, at levels 1 and 2, reads back through
// AffChiffresNombre.
void ConvEtOp::lblCmdChoixOk_Click() {
  lblTypTrav.setCaption(QString::fromUtf8(kOpérations[ChoixOpération]) + QString::fromUtf8(kTypesUnités[ChoixUnités]) +
                        QStringLiteral("  -  Niveau ") + QString::number(ChoixNiveau + 1));
  static const char* const kSymboles[] = {"m", "l", "g", "", "x"};
  SymboleUnité = QString::fromLatin1(kSymboles[ChoixUnités]);
  fraChoixNiv.setVisible(false);
  fraTrav.Move(0, 0, boîte.lblBorneDroite.Left(), fraOutils.Top());
  fraTrav.setVisible(true);
  module().Niveau = int16_t(ChoixNiveau + 1);
  TirageOpération();
  AffTableaux();
  MiseEnPlaceNiveau();
}

void ConvEtOp::TirageOpération() {
  // The prefix is needed: without it the name would find this method and not the function that
  // draws the item.
  item = daribolt::TirageOpération(ChoixOpération, ChoixUnités, GrandeurItem, SymboleUnité);
  NbErreurs = 0;
}

void ConvEtOp::AffTableaux() {
  // An unfit item is drawn again before anything of it shows.
  while (itemInapte(item))
    TirageOpération();
  if (ChoixUnités == kUnitésMélangées) {
    GrandeurItem = item.GrandeurItem;
    SymboleUnité = item.SymboleUnité;
  }
  const bool addition = item.Signe == u'+';
  lblQ.setBackColor(QBColor(addition ? 11 : 0));
  lblQ.setForeColor(QBColor(addition ? 0 : 11));
  lblQ.setCaption(item.Question);
  lblNomU.setCaption(item.NomU);
  tableaux = daribolt::AffTableaux(item);
  const ModèleOpération& m = *item.modèle;
  for (int c = 0; c < kColonnes; ++c) {
    const auto k = std::size_t(c);
    lblU(c).setCaption(tableaux.U[k]);
    lblUEcriChi(c).setCaption(tableaux.U[k]);
    lblUConv(c).setCaption(tableaux.U[k]);
    lblN1(c).setCaption(tableaux.N1[k]);
    lblN2(c).setCaption(tableaux.N2[k]);
    lblN3(c).setCaption(tableaux.N3[k]);
    lblN1Conv(c).setCaption(tableaux.N1Conv[k]);
    // The headings marked in colonneCommune get colour 12 instead of 8 in the two tables shown
    // after an error; the table the pupil fills keeps its design colour there.
    const QColor tête = QBColor(tableaux.colonneCommune[k] ? 12 : 8);
    lblU(c).setBackColor(tête);
    lblUConv(c).setBackColor(tête);
    // Every item starts from the design colours: cells whitened for one
    // item would mislead the placement of the next.
    lblN1EcriChi(c).setBackColor(RGB(192, 192, 192));
    lblN2EcriChi(c).setBackColor(RGB(192, 192, 192));
    // At the first level the cells between the bounds of the modèle are whitened, both bounds
    // included: 2 and 4 whiten columns 2, 3 and 4.
    if (ChoixNiveau == 0) {
      if (c >= m.BlancDébutN1 && c <= m.BlancFinN1)
        lblN1EcriChi(c).setBackColor(QBColor(15));
      if (c >= m.BlancDébutN2 && c <= m.BlancFinN2)
        lblN2EcriChi(c).setBackColor(QBColor(15));
    }
  }
  lblSigne.setCaption(item.Signe);
}

// Lays out the frames of the chosen level once. The later items, started from lblCmdBoxOui_Click,
// keep this layout and just change what it shows.
void ConvEtOp::MiseEnPlaceNiveau() {
  const double largeurTableau = lblU(7).Left() + 2 * lblU(7).Width();
  fraVoirOp.Move(0, 0, largeurTableau, lblN3(0).Top() + lblN3(0).Height() + 180);
  fraVoirConv.Move(0, 0, lblUConv(7).Left() + 2 * lblUConv(7).Width(),
                   lblN1Conv(0).Top() + lblN1Conv(0).Height() + 180);
  const double sousQuestion = lblQ.Top() + lblQ.Height() + 90;
  for (int i = 0; i < kColonnes; ++i)
    lblCmAide(i).setEnabled(aideDuNiveau(i, ChoixNiveau));
  if (ChoixNiveau <= 1) {
    fraPlaceChi.Move(lblQ.Left(), sousQuestion, std::max(fraEcriChi.Left() + fraEcriChi.Width() + 120,
                                                         lblNomU.Width() + lblQ.Width()),
                     fraEcriChi.Top() + fraEcriChi.Height() + 120);
    AffChiffresNombre();
  } else if (ChoixNiveau == 2) {
    fraConvEtOp.Move(lblQ.Left(), sousQuestion, std::max(6000.0, lblNomU.Width() + lblQ.Width()),
                     lblConvRép.Top() + lblConvRép.Height() + 90);
    fraConvEtOp.setVisible(true);
    lblConv.setCaption(QString::fromUtf8(kConsigneConversion));
    txtConv.SetFocus();
  } else {
    fraEcrireRép.Move(lblQ.Left(), sousQuestion, std::max(8160.0, lblQ.Width()), 1200);
    fraEcrireRép.setVisible(true);
    txtEcrireRép.SetFocus();
  }
  picAide.setVisible(true);
}

// Shows the digits of the number to place next, at stages 0 and 2. EtapePlace runs as follows: 0
// click the units digit of the first number, 1 place it, 2 and 3 the same for the second, 4 type
// the result. At the other stages the method returns at once.
void ConvEtOp::AffChiffresNombre() {
  if (EtapePlace == 0) {
    const QString q = lblQ.Caption().trimmed();
    qsizetype lettre = 0;
    // The first number ends at the first character above code 58, taken to be its unit. For "2,6
    // kg + 800 g" that is the k, leaving "2,6"; then the sign is sought, the blank after it
    // skipped, and "800" read up to the next blank.
    while (lettre < q.size() && q.at(lettre).unicode() <= 58)
      ++lettre;
    // The text is appended, so TexteNombre1 and TexteNombre2 must be empty when stage 0 begins;
    // lblCmdBoxOui_Click clears them before the next item.
    TexteNombre1 += q.left(lettre).trimmed();
    qsizetype signe = lettre;
    while (signe < q.size() && q.at(signe) != u'+' && q.at(signe) != u'-')
      ++signe;
    qsizetype fin = signe + 2;
    while (fin < q.size() && q.at(fin).unicode() >= 44 && q.at(fin).unicode() <= 58)
      ++fin;
    TexteNombre2 += q.mid(signe + 2, fin - signe - 2).trimmed();
    lblConsigneChiU.setCaption(QStringLiteral("Voici le premier nombre. Clique sur son chiffre de l'unité."));
  } else if (EtapePlace == 2) {
    lblConsigneChiU.setCaption(QStringLiteral("Voici le deuxième nombre. Clique sur son chiffre de l'unité."));
  } else {
    return;
  }
  fraChiU.setVisible(true);
  fraPlaceChi.setVisible(true);
  const QString& t = EtapePlace == 0 ? TexteNombre1 : TexteNombre2;
  // Labels past the end of the text are emptied and hidden, since the number before may have been
  // longer; eight characters at most can show.
  for (int k = 0; k < kColonnes; ++k) {
    lblChiU(k).setCaption(k < t.size() ? t.mid(k, 1) : QString());
    lblChiU(k).setVisible(k < t.size());
  }
}

// A click on the comma, or at a stage that expects something else, brings a message and costs
// nothing. Past those two tests the click counts as a move, right or wrong, before it is compared.
void ConvEtOp::lblChiU_Click(int index) {
  if (lblChiU(index).Caption() == u',') {
    NumMessage = 2;
    AffMessage();
    return;
  }
  if (EtapePlace == 4 || EtapePlace == 1 || EtapePlace == 3) {
    NumMessage = EtapePlace == 4 ? 4 : 5;
    AffMessage();
    return;
  }
  const QString& t = EtapePlace == 0 ? TexteNombre1 : TexteNombre2;
  Module& m = module();
  ++m.CoupsJoués;
  if (index != étiquetteUnité(t)) {
    ContrôleScore();
    // Work stopped for too many errors: nothing more of the click.
    if (ArrêtTropDErreurs == 1)
      return;
    NumMessage = 3;
    AffMessage();
    return;
  }
  lblChiU(index).setBorderStyle(0);
  fraEcriChi.setVisible(true);
  lblConsigneChiU.setCaption(QStringLiteral("Place ce ") + lblChiU(index).Caption() +
                             QStringLiteral(" dans la bonne case à  gauche."));
  // The stage changes before the wait, so that a click handled while it lasts is judged by the new
  // stage.
  EtapePlace = int16_t(EtapePlace + 1);
  ++m.CoupsRéussis;
  ContrôleScore();
  if (ArrêtTropDErreurs == 1)
    return;
  common::attente(0.3f);
  if (isLoaded())
    lblChiU(index).setBorderStyle(1);
}

// Common to both rows of the table. r gives the stage that allows the click, the messages for a
// wrong stage and a wrong cell, and the columns of the units digit and of the first digit written.
// Returns true only when the number stands in its row, the work goes on and the form is still
// loaded; otherwise the caller must do nothing more.
bool ConvEtOp::place(platform::ControlArray<platform::Label>& rangée, int index, const Rangée& r) {
  if (EtapePlace != r.étape) {
    NumMessage = r.messageHorsÉtape;
    AffMessage();
    return false;
  }
  Module& m = module();
  ++m.CoupsJoués;
  if (index != r.colonneUnité) {
    ContrôleScore();
    if (ArrêtTropDErreurs == 1)
      return false;
    NumMessage = r.messageMauvaiseCase;
    AffMessage();
    return false;
  }
  platform::Label& cellule = rangée(index);
  cellule.setBorderStyle(0);
  cellule.setBackColor(QBColor(13));
  // From the first significant digit on, every character but the comma.
  int c = r.colonneDébut;
  // "0,7" writes just the 7, in colonneDébut, so that column belongs to the first significant
  // digit and not to the units; "2,06" writes 2, 0 and 6 in three cells running.
  bool significatif = false;
  for (const QChar ch : r.texte) {
    significatif = significatif || (ch >= u'1' && ch <= u'9');
    if (significatif && ch != u',' && c < kColonnes)
      rangée(c++).setCaption(ch);
  }
  ++m.CoupsRéussis;
  ContrôleScore();
  if (ArrêtTropDErreurs == 1)
    return false;
  // For the first row this puts EtapePlace at 2 and shows the second number before the wait, so
  // another click on the row meanwhile no longer matches stage 1.
  if (r.avantAttente)
    r.avantAttente();
  common::attente(0.3f);
  if (!isLoaded())
    return false;
  cellule.setBorderStyle(1);
  cellule.setBackColor(QBColor(15));
  return true;
}

void ConvEtOp::lblN1EcriChi_Click(int index) {
  place(lblN1EcriChi, index,
        {1, 7, 6, TexteNombre1, item.modèle->ColUnitéN1, item.modèle->ColDébutN1, [this] {
           EtapePlace = 2;
           AffChiffresNombre();
         }});
}

void ConvEtOp::lblN2EcriChi_Click(int index) {
  if (!place(lblN2EcriChi, index, {3, 8, 9, TexteNombre2, item.modèle->ColUnitéN2, item.modèle->ColDébutN2, {}}))
    return;
  // The table is closed to clicks until the next item, when action 4 of lblCmdBoxOui_Click opens
  // it again.
  fraEcriChi.setEnabled(false);
  lblConsigneChiU.setCaption(QString::fromUtf8(kConsigneRésultat));
  EtapePlace = 4;
  txtPlaceChi.setVisible(true);
  txtPlaceChi.SetFocus();
}

// Filters the typing of the four answer boxes. Digits, comma and backspace (8) pass, a point
// becomes a comma, Enter (13) hands the text to juge, and other keys are swallowed by setting
// KeyAscii to 0. An accepted key resets EntréeTraitée, so the changed text can be judged again.
void ConvEtOp::réponse_KeyPress(platform::TextBox& boîteRép, int& KeyAscii) {
  if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == ',' || KeyAscii == 8) {
    EntréeTraitée = 0;
    return;
  }
  if (KeyAscii == '.') {
    KeyAscii = ',';
    EntréeTraitée = 0;
    return;
  }
  const bool entrée = KeyAscii == 13;
  KeyAscii = 0;
  if (entrée)
    juge(boîteRép, boîteRép.Text().trimmed());
}

platform::Label& ConvEtOp::consigne(const platform::TextBox& boîteRép) {
  if (&boîteRép == &txtPlaceChi)
    return lblConsigneChiU;
  if (&boîteRép == &txtConv)
    return lblConv;
  return &boîteRép == &txtConvRép ? lblConvRép : lblCommRép;
}

void ConvEtOp::juge(platform::TextBox& boîteRép, const QString& texte) {
  if (texte.isEmpty()) {
    NumMessage = &boîteRép == &txtPlaceChi ? 10 : &boîteRép == &txtEcrireRép ? 15 : 12;
    AffMessage();
    return;
  }
  // Enter pressed again on an unchanged text must not count a second error; typing clears the
  // mark.
  if (EntréeTraitée == 1)
    return;
  EntréeTraitée = 1;
  const std::optional<double> lu = lectureConvOp(texte);
  if (!lu) {
    // An answer that is not a number is not judged.
    consigne(boîteRép).setCaption(QStringLiteral("Ecris un nombre : des chiffres et au plus une virgule."));
    return;
  }
  const bool conversion = &boîteRép == &txtConv;
  // Nombre1 and Nombre2 are both in the unit asked for, so the one named by NombreAConvertir is
  // itself the answer to the conversion, and the checks below can add or subtract them directly.
  const bool premier = item.modèle->NombreAConvertir == 1;
  const double attendu = conversion ? (premier ? item.Nombre1 : item.Nombre2) : double(item.RésultatAttendu);
  if (!conversion) {
    // The wrong operation gets a message and not an error: with 2600 and 800 to add, 1800 is the
    // difference and brings message 19; with the same numbers to subtract, 3400 brings message 18.
    // Neither counts as a move.
    const bool somme = item.Signe == u'+';
    if (somme && *lu == std::abs(item.Nombre1 - item.Nombre2)) {
      NumMessage = 19;
      AffMessage();
      return;
    }
    if (!somme && *lu == item.Nombre1 + item.Nombre2) {
      NumMessage = 18;
      AffMessage();
      return;
    }
  } else if (float(*lu) == float(premier ? item.Nombre2 : item.Nombre1)) {
    NumMessage = 20;
    AffMessage();
    return;
  }
  // Both sides are narrowed to float, so that small differences left by double arithmetic do not
  // turn a right answer into a wrong one.
  if (float(*lu) == float(attendu))
    juste(boîteRép);
  else
    faux(boîteRép, texte, texteAttenduConvOp(attendu, conversion ? 15 : 7));
}

void ConvEtOp::juste(platform::TextBox& boîteRép) {
  Module& m = module();
  ++m.CoupsJoués;
  ++m.CoupsRéussis;
  // Reset before ContrôleScore, which would otherwise still see the errors made on the way to this
  // answer.
  NbErreurs = 0;
  ContrôleScore();
  if (ArrêtTropDErreurs == 1)
    return;
  // A right conversion is half the item: the box is locked, its table goes, and the second box
  // opens for the result with NbErreurs back at 0. No message comes here, so no new item is drawn.
  if (&boîteRép == &txtConv) {
    txtConv.setLocked(true);
    fraVoirConv.setVisible(false);
    lblConv.setCaption(QString());
    txtConvRép.setVisible(true);
    txtConvRép.SetFocus();
    lblConvRép.setCaption(QString::fromUtf8(kConsigneRésultat));
    return;
  }
  consigne(boîteRép).setCaption(QStringLiteral("Exact"));
  if (&boîteRép == &txtPlaceChi)
    for (int c = 0; c < kColonnes; ++c) {
      lblN1EcriChi(c).setBackColor(QBColor(7));
      lblN2EcriChi(c).setBackColor(QBColor(7));
    }
  NumMessage = &boîteRép == &txtPlaceChi ? 11 : &boîteRép == &txtConvRép ? 14 : 16;
  AffMessage();
}

void ConvEtOp::montreTableau(platform::Frame& tableau, const platform::Frame& sous) {
  tableau.Move(lblQ.Left(), sous.Top() + sous.Height());
  tableau.setVisible(true);
}

// Help grows with the errors on one question: the first shows the table, the second a diagnosis,
// the third the answer to copy. The fourth is just counted; it brings NbErreurs to 4, so the fifth
// makes ContrôleScore show message 17. The count returns to 0 on a right answer or a new item.
void ConvEtOp::faux(platform::TextBox& boîteRép, const QString& tapé, const QString& attendu) {
  ++module().CoupsJoués;
  ContrôleScore();
  if (ArrêtTropDErreurs == 1)
    return;
  platform::Label& ligne = consigne(boîteRép);
  switch (NbErreurs) {
  case 0:
    ligne.setCaption(QStringLiteral("Erreur. Utilise le tableau et redonne ta réponse."));
    if (&boîteRép == &txtConv)
      montreTableau(fraVoirConv, fraConvEtOp);
    else
      montreTableau(fraVoirOp, &boîteRép == &txtConvRép   ? fraConvEtOp
                               : &boîteRép == &txtEcrireRép ? fraEcrireRép
                                                            : fraPlaceChi);
    break;
  case 1:
    ligne.setCaption(diagnosticConvOp(tapé, attendu));
    break;
  case 2:
    // An expected text such as ",7" gets a 0 in front and shows as "0,7".
    ligne.setCaption(QStringLiteral("La réponse est ") + (attendu.startsWith(u',') ? QStringLiteral("0") : QString()) +
                     attendu + QStringLiteral(". Ecris-la."));
    break;
  default:
    ++NbErreurs;
    return;
  }
  ++NbErreurs;
  ContrôleScore();
}

// Refreshes the score line and decides whether the work goes on. ArrêtTropDErreurs is set anew on
// each call, so callers read it right afterwards and go no further when it is 1, since the work
// frame has then been hidden.
void ConvEtOp::ContrôleScore() {
  ArrêtTropDErreurs = 0;
  const Module& m = module();
  lblScore.setCaption(QStringLiteral(" Coups réussis : ") + platform::numberText(m.CoupsRéussis) +
                      QStringLiteral(" -  Coups joués : ") + platform::numberText(m.CoupsJoués));
  // Message 17 leaves ArrêtTropDErreurs at 0 and passes over the test of the success rate.
  if (NbErreurs >= 4) {
    NumMessage = 17;
    AffMessage();
    return;
  }
  // Up to 20 moves the rate is not looked at. From 21 on, fewer than 3 right in 10 stops the work:
  // 6 of 21 (0.286) stops it, 7 of 21 (0.333) goes on.
  if (m.CoupsJoués > 20 && float(m.CoupsRéussis) / float(m.CoupsJoués) < 0.3f) {
    fraTrav.setVisible(false);
    platform::MsgBox(QStringLiteral(" Je crois que cet exercice est trop difficile pour toi.\n\n"
                                    "Choisis un niveau plus facile ou change d'exercice.\n\n"
                                    "Clique sur < OK > puis sur < Arrêter >."),
                     platform::vbCritical, QStringLiteral("TROP D'ERREURS"));
    ArrêtTropDErreurs = 1;
  }
}

void ConvEtOp::AffMessage() {
  // The heading cells over the units columns supply the unit names for the text. Before the first
  // item there is no modèle, as when the stop button is pressed on the explanation page, and
  // column 0 stands in.
  const MessageConvOp msg = messageConvOp(NumMessage, lblUEcriChi(item.modèle ? item.modèle->ColUnitéN1 : 0).Caption(),
                                          lblUEcriChi(item.modèle ? item.modèle->ColUnitéN2 : 0).Caption());
  platform::Frame& f = boîte.fraBox;
  const platform::Control* ancre = nullptr;
  switch (msg.ancre) {
  case AncreConvOp::PlaceChiffres:
    ancre = &fraPlaceChi;
    break;
  case AncreConvOp::ConvEtOp:
    ancre = &fraConvEtOp;
    break;
  case AncreConvOp::EcrireRép:
    ancre = &fraEcrireRép;
    break;
  case AncreConvOp::Question:
    ancre = &lblQ;
    break;
  case AncreConvOp::BasÉcran:
    break;
  }
  // The box sits just under its anchor; without one its foot touches the lower mark.
  f.Move(0, ancre ? ancre->Top() + ancre->Height() : boîte.lblBorneBas.Top() - f.Height());
  f.setCaption(msg.titre);
  f.setBackColor(QBColor(msg.fond));
  f.setForeColor(QBColor(msg.encre));
  boîte.lblBox.setCaption(msg.texte);
  boîte.lblBox.setBackColor(QBColor(msg.fondTexte));
  boîte.lblBox.setForeColor(QBColor(msg.encreTexte));
  for (platform::Label* l : {&boîte.lblCmdBoxOui, &boîte.lblCmdBoxNon}) {
    l->setBackColor(QBColor(msg.fond));
    l->setForeColor(QBColor(msg.encre));
  }
  boîte.lblCmdBoxOui.setCaption(msg.légendeOui);
  boîte.lblCmdBoxOui.setVisible(true);
  boîte.lblCmdBoxNon.setCaption(QStringLiteral("N O N"));
  boîte.lblCmdBoxNon.setVisible(msg.non);
  ActionOui = msg.actionOui;
  f.setVisible(true);
  travailBloqué(true);
  f.ZOrder(0);
}

// Blocks the placing of digits while a box is open. The frames of the typed answers at levels 3
// and 4 stay enabled.
void ConvEtOp::travailBloqué(bool bloqué) { fraPlaceChi.setEnabled(!bloqué); }

void ConvEtOp::picStop_Click() {
  NumMessage = 1;
  AffMessage();
}

void ConvEtOp::lblCmdBoxNon_Click() {
  boîte.cache();
  travailBloqué(false);
}

// Carries out the action stored with the box. Actions 4, 6 and 7 start the next item of the digit
// placing, of the conversion in two steps and of the direct answer. MiseEnPlaceNiveau is not
// called again, so what the last item filled, showed or locked has to be put back here.
void ConvEtOp::lblCmdBoxOui_Click() {
  auto ferme = [this] {
    boîte.cache();
    travailBloqué(false);
  };
  switch (ActionOui) {
  case 1:
    finExercice(*this);
    return;
  case 2:
  case 3:
    ferme();
    if (txtPlaceChi.Visible())
      txtPlaceChi.SetFocus();
    // The frame of txtEcrireRép is what is hidden at the other levels, so the frame is asked as
    // well as the box.
    if (ActionOui == 2 && txtEcrireRép.Visible() && fraEcrireRép.Visible())
      txtEcrireRép.SetFocus();
    return;
  case 4:
    txtPlaceChi.setText(QString());
    txtPlaceChi.setVisible(false);
    fraEcriChi.setEnabled(true);
    fraEcriChi.setVisible(false);
    fraVoirOp.setVisible(false);
    for (int c = 0; c < kColonnes; ++c) {
      lblN1EcriChi(c).setCaption(QString());
      lblN2EcriChi(c).setCaption(QString());
      lblChiU(c).setCaption(QString());
      lblChiU(c).setVisible(false);
    }
    TirageOpération();
    AffTableaux();
    // Stage and texts are reset after AffTableaux has written the new question and before
    // AffChiffresNombre reads it: at stage 4 it would return at once, and left-over texts would be
    // added to.
    EtapePlace = 0;
    TexteNombre1.clear();
    TexteNombre2.clear();
    AffChiffresNombre();
    ferme();
    return;
  case 6:
    txtConvRép.setText(QString());
    txtConvRép.setVisible(false);
    // Undoes the lock that juste put on the box once the conversion was right.
    txtConv.setLocked(false);
    txtConv.setText(QString());
    fraVoirOp.setVisible(false);
    lblConvRép.setCaption(QString());
    lblConv.setCaption(QString::fromUtf8(kConsigneConversion));
    ferme();
    TirageOpération();
    AffTableaux();
    txtConv.SetFocus();
    return;
  case 7:
    txtEcrireRép.setText(QString());
    fraVoirOp.setVisible(false);
    lblCommRép.setCaption(QString());
    ferme();
    TirageOpération();
    AffTableaux();
    txtEcrireRép.SetFocus();
    return;
  default:
    ferme();
  }
}

// The help stands in place of the work, above the tool bar, until "Fermer".
void ConvEtOp::picAide_Click() {
  fraAide.Move(0, 0, boîte.lblBorneDroite.Left(), fraOutils.Top());
  lblAide.setCaption(aideConvOp(-1));
  fraTrav.setVisible(false);
  fraAide.setVisible(true);
  fraAide.ZOrder(0);
}

void ConvEtOp::lblCmAide_Click(int index) {
  // Topics of other levels are disabled but still listed; they must not answer a click.
  if (!lblCmAide(index).Enabled())
    return;
  if (index == 0) {
    fraAide.setVisible(false);
    lblAide.setCaption(QString());
    // Closing the help must not bring back work that ContrôleScore has stopped.
    fraTrav.setVisible(ArrêtTropDErreurs == 0);
    return;
  }
  lblAide.setCaption(aideConvOp(index));
}

} // namespace daribolt
