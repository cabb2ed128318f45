/*
 * Drives the creation form for custom operations, and the correction of the counting kind. Picking
 * a kind in the list leads either to the number-by-number frame or to the counting frame. In the
 * first, a value typed in a box goes into the current number when Enter is pressed; each accepted
 * number moves NoNombre on, and after the last one an example is shown, then margin, time and
 * name, and the record is added. In the second, the boxes are read together when a simulation or a
 * save is asked for. Both paths write through the class folder held in état().
 */
#include "creop.h"

#include "choixprof.h"
#include "etat.h"
#include "operatio.h"
#include "surmesure.h"

#include "common/ecrans.h"
#include "common/finresultats.h"
#include "common/fondicones.h"
#include "common/scaling.h"

#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <cmath>

namespace ivrosa {
namespace {

using platform::QBColor;
using platform::u;

const QChar kLF(10);
// These shades are partly state, not just decoration: bleue() compares a box's background with
// kBleue to tell whether its entry was accepted, so a box must be coloured through blanche() and
// colore() and no other meaning given to that blue.
const QColor kMarine = platform::RGB(0, 0, 128);
const QColor kBleue = QBColor(11);
const QColor kRougePâle = platform::RGB(255, 192, 192);
const QColor kSaumon = platform::RGB(255, 160, 122);

// Added after the number's rank in the caption of fraParam, each time that caption is set for a
// number to enter.
const QString kSuiteCaption = QStringLiteral(".     Toute correction dans une fenêtre bleue doit être validée avec ENTREE.");

// White marks an entry as pending, blue as accepted. A text set by the program changes neither
// colour, so a handler that fills a box with a default must also see to the value in the record.
void blanche(platform::TextBox& b) { b.setBackColor(platform::vbWhite); }
void colore(platform::TextBox& b) { b.setBackColor(kBleue); }

// The leading number of a box's text, blanks skipped, a comma read as the
// point (a pasted text did not go through the key filter); 0 for none.
double valeurBoîte(const platform::TextBox& b) { return ValeurChamp(QString(b.Text()).replace(u',', u'.')); }

// The spaces are part of the sign because ExempleOpération joins the drawn numbers with it: 12 and
// 5 in a multiplication give "12  x  5". The default branch serves division.
QString signe(GenreSM g) {
  switch (g) {
  case GenreSM::Addition: return QStringLiteral("  +  ");
  case GenreSM::Soustraction: return QStringLiteral("  -  ");
  case GenreSM::Multiplication: return QStringLiteral("  x  ");
  default: return QStringLiteral("  :  ");
  }
}

// A plain function around the platform's generator, so that it can be handed as the source of
// chance to TireNombre and TireSuite.
float rnd() { return platform::Random::Rnd(); }

void styleBouton(platform::Label& l) {
  l.setBackColor(platform::RGB(128, 0, 0));
  l.setForeColor(platform::vbWhite);
  l.setAlignment(platform::vbCenter);
  l.setAutoSize(true);
  platform::setFont(l, QStringLiteral("Arial"), 9.75, true);
}

} // namespace

// The colour is the one place where acceptance is recorded; no separate flag exists to keep in
// step. The boxes start blue in dessine(), so one left untouched passes this test.
bool CréOp::bleue(const platform::TextBox& boîte) { return boîte.BackColor() == kBleue; }

// The handlers are connected last: the option values set while drawing therefore run none of them,
// and no handler meets a control that is not yet placed.
CréOp::CréOp() : platform::Form(QStringLiteral("CréOp")) {
  dessine();
  dessineCompter();
  relieÉvénements();
}

void CréOp::dessine() {
  setCaption(u("Création d'une opération sur mesure"));
  setWindowState(vbMaximized);
  setBackColor(kMarine);

  fraTypOp.Move(120, 120, 5295, 1935);
  fraTypOp.setCaption(u("Quelle opération voulez-vous créer?"));
  lstTypOp.Move(120, 360, 5055, 1455);
  fraNbreNbre.Move(6000, 120, 3015, 1095);
  fraNbreNbre.setCaption(u("Combien de nombres aura l'addition ?"));
  fraNbreNbre.setVisible(false);
  // Just button 0 is drawn here, for two numbers; Form_Activate loads the others and lines them up
  // from its position and width. The same holds for cmdNbreDécim further down.
  cmdNbreNbre(0).Move(240, 480, 615, 495);
  cmdNbreNbre(0).setCaption(QStringLiteral("2"));
  for (platform::Frame* f : {&fraTypOp, &fraNbreNbre}) {
    f->setBackColor(kBleue);
    f->setForeColor(platform::vbBlue);
    platform::setFont(*f, QStringLiteral("Arial"), 9.75, true);
  }
  platform::setFont(lstTypOp, QStringLiteral("Arial"), 9.75, true);
  lblTypOp.Move(5520, 120, 3975, 1935);
  lblTypOp.setBackStyle(0);
  lblTypOp.setForeColor(platform::vbWhite);
  lblTypOp.setWordWrap(true);
  platform::setFont(lblTypOp, QStringLiteral("Arial"), 12, true);

  fraParam.Move(120, 2160, 9255, 4335);
  fraParam.setCaption(u("Création d'une opération"));
  fraParam.setVisible(false);
  // One row per inner frame: its place, its size and its caption. The captions are narrow strings,
  // turned into QString by u() in the loop.
  struct Cadre {
    platform::Frame* f;
    double left, top, width, height;
    const char* texte;
  };
  for (const Cadre& c : {Cadre{&fraTypNbre, 120, 360, 2895, 1455, "Le nombre sera :"},
                         Cadre{&fraMinMax, 3120, 360, 2895, 855, "Minimum - Maximum"},
                         Cadre{&fraConst, 6120, 360, 2895, 855, "Valeur de la constante ?"},
                         Cadre{&fraPas, 3120, 1320, 2895, 855, "Quel pas ?"},
                         Cadre{&fraNbreDécim, 6120, 1320, 2895, 855, "Combien de décimales ?"},
                         Cadre{&fraMargeErr, 3120, 2280, 2895, 855, "Quelle marge d'erreur ?"},
                         Cadre{&fraTempsCal, 6120, 2280, 2895, 855, "Temps de calcul (en secondes)"},
                         Cadre{&fraExNbre, 120, 1920, 2895, 2295, "Contrôle"},
                         Cadre{&fraEnregistre, 120, 3240, 2895, 975, "Enregistrer l'opération ?"}}) {
    c.f->Move(c.left, c.top, c.width, c.height);
    c.f->setCaption(u(c.texte));
    c.f->setForeColor(platform::vbBlue);
    c.f->setBackColor(kBleue);
    platform::setFont(*c.f, QStringLiteral("Arial"), 9, true);
  }
  // This borderless frame holds the variable/constant pair, laid out from its own corner. That
  // pair and the integer/decimal pair must each keep a choice at the same time: optVar_Click, for
  // one, asks whether optEnt is selected.
  fraVarConst.Move(1320, 240, 1455, 855);
  fraVarConst.setBorderStyle(0);
  fraVarConst.setBackColor(kBleue);
  optEnt.Move(120, 300, 1095, 300);
  optEnt.setCaption(u("Entier"));
  optDécim.Move(120, 660, 1095, 300);
  optDécim.setCaption(u("Décimal"));
  optVar.Move(0, 60, 1335, 300);
  optVar.setCaption(u("Variable"));
  optConst.Move(0, 420, 1335, 300);
  optConst.setCaption(u("Constante"));
  for (platform::OptionButton* o : {&optEnt, &optDécim, &optVar, &optConst}) {
    o->setBackColor(kBleue);
    o->setForeColor(platform::vbBlue);
    platform::setFont(*o, QStringLiteral("Arial"), 9, true);
  }
  imaAideNbre1.Move(2400, 1020, 375, 375);
  txtMin.Move(120, 360, 855, 375);
  lblMinMax.Move(975, 420, 945, 255);
  lblMinMax.setCaption(u("<NOMBRE<"));
  lblMinMax.setAlignment(platform::vbCenter);
  lblMinMax.setBackStyle(0);
  lblMinMax.setForeColor(platform::vbBlue);
  platform::setFont(lblMinMax, QStringLiteral("Arial"), 8, true);
  txtMax.Move(1920, 360, 855, 375);
  txtConst.Move(120, 360, 1455, 375);
  txtPas.Move(120, 360, 1455, 375);
  imaInfoPas.Move(2400, 360, 375, 375);
  cmdNbreDécim(0).Move(240, 360, 495, 375);
  cmdNbreDécim(0).setCaption(QStringLiteral("1"));
  txtMargeErr.Move(120, 360, 1455, 375);
  imaInfoMarge.Move(2400, 360, 375, 375);
  txtTempsCal.Move(120, 360, 1455, 375);
  imaInfoTemps.Move(2400, 360, 375, 375);
  for (platform::Image* i : {&imaAideNbre1, &imaInfoPas, &imaInfoMarge, &imaInfoTemps}) {
    i->setStretch(true);
    i->setBorderStyle(0);
    i->setPicture(common::planche(QStringLiteral("BoutonInterro.ICO")));
  }
  // All six start in the accepted colour, so that defaults which are left alone need no Enter. The
  // first key or click turns a box white.
  for (platform::TextBox* b : {&txtMin, &txtMax, &txtConst, &txtPas, &txtMargeErr, &txtTempsCal}) {
    b->setBackColor(kBleue);
    b->setAlignment(platform::vbCenter);
    platform::setFont(*b, QStringLiteral("Arial"), 9.75, true);
  }
  cmdExNbre.Move(120, 300, 2655, 495);
  cmdExNbre.setCaption(u("Voir un exemple de nombre"));
  cmdNbreOk.Move(120, 900, 2655, 495);
  cmdNbreOk.setCaption(u("Le nombre convient."));
  lblExNbre.Move(120, 1500, 2655, 615);
  lblExNbre.setBackColor(QBColor(10));
  lblExNbre.setForeColor(platform::vbBlue);
  lblExNbre.setAlignment(platform::vbCenter);
  platform::setFont(lblExNbre, QStringLiteral("Arial"), 14, true);
  cmdEnregistreOui.Move(120, 360, 1215, 495);
  cmdEnregistreOui.setCaption(u("O U I"));
  cmdEnrgistreNon.Move(1560, 360, 1215, 495);
  cmdEnrgistreNon.setCaption(u("N O N"));
  // Hidden until ExempleOpération has had its example approved; it is then moved to where
  // fraExNbre stands here.
  fraEnregistre.setVisible(false);
  lblAide.Move(3120, 3240, 5895, 975);
  lblAide.setBackColor(platform::vbWhite);
  lblAide.setForeColor(platform::vbBlue);
  lblAide.setWordWrap(true);
  platform::setFont(lblAide, QStringLiteral("Arial"), 8, true, true);
  lblAide.setVisible(false);

  imaRetour.Move(120, 6600);
}

void CréOp::dessineCompter() {
  // Same rectangle as fraParam: the two frames take turns, ChoixTypeOp hiding this one and
  // ouvreCompter hiding the other. ouvreCompter also moves this one before showing it.
  fraCompter.Move(120, 2160, 9255, 4335);
  fraCompter.setCaption(u("Compter de x en x"));
  fraCompter.setBackColor(platform::RGB(255, 192, 203));
  fraCompter.setForeColor(platform::vbBlue);
  platform::setFont(fraCompter, QStringLiteral("Arial"), 9.75, true);
  fraCompter.setVisible(false);
  struct Cadre {
    platform::Frame* f;
    double left, top, width, height;
    const char* texte;
  };
  // The last two rows lie over the boxes for a constant start and a constant step.
  // optNDépart_Click and optPasCompter_Click show one or the other, never both.
  for (const Cadre& c : {Cadre{&fraNDépart, 120, 360, 4455, 1575, "Nombre de départ"},
                         Cadre{&fraOp, 4680, 360, 4455, 2055, "Opérations"},
                         Cadre{&fraPasCompter, 120, 2040, 4455, 1500, "Pas"},
                         Cadre{&fraNCalCompter, 4680, 2520, 4455, 855, "Nombre maximum de calculs"},
                         Cadre{&fraDépartAléatoire, 1680, 240, 2655, 855, "Limites inférieure et supérieure"},
                         Cadre{&fraPasAléatoire, 1680, 240, 2655, 855, "Limites inférieure et supérieure"}}) {
    c.f->Move(c.left, c.top, c.width, c.height);
    c.f->setCaption(u(c.texte));
    c.f->setBackColor(kSaumon);
    c.f->setForeColor(platform::vbBlue);
    platform::setFont(*c.f, QStringLiteral("Arial"), 9, true);
  }
  fraDépartAléatoire.setVisible(false);
  fraPasAléatoire.setVisible(false);
  // Index 0 is the constant choice and index 1 the random one. ParamCompter stores these as modes
  // 0 and 1, and lblCmdAffParam_Click selects by the same numbers.
  for (int i = 0; i < 2; ++i) {
    optNDépart(i).Move(120, 300 + i * 360, 1455, 300);
    optNDépart(i).setCaption(i == 0 ? u("Constant") : u("Aléatoire"));
    optPasCompter(i).Move(120, 300 + i * 360, 1455, 300);
    optPasCompter(i).setCaption(i == 0 ? u("Constant") : u("Aléatoire"));
  }
  // The position in this list is the number stored as OpCompter: 0 for additions, 2 for the mix of
  // additions and subtractions, 4 for divisions. A new order would change the meaning of records
  // already saved.
  const char* const ops[] = {" Additions", " Soustractions", " Add et Sous", " Multiplication ", " Divisions "};
  for (int i = 0; i < 5; ++i) {
    optOp(i).Move(120, 300 + i * 330, 2895, 300);
    optOp(i).setCaption(u(ops[i]));
  }
  for (auto* a : {&optNDépart, &optPasCompter, &optOp})
    for (int i = a->LBound(); i <= a->UBound(); ++i) {
      (*a)(i).setBackColor(kSaumon);
      platform::setFont((*a)(i), QStringLiteral("Arial"), 9, true);
    }
  optOp(0).setValue(true);
  optPasCompter(0).setValue(true);
  txtNdépartConstant.Move(1800, 300, 1215, 375);
  txtNDépartMin.Move(120, 360, 1095, 375);
  txtNDépartMax.Move(1320, 360, 1095, 375);
  txtPasCompter.Move(1800, 300, 1215, 375);
  txtPasMin.Move(120, 360, 1095, 375);
  txtPasMax.Move(1320, 360, 1095, 375);
  txtNCalCompter.Move(240, 360, 1215, 375);
  // Default for a new operation. ouvreCompter empties the box again in a correction, where the
  // count comes from the record.
  txtNCalCompter.setText(QStringLiteral("10"));
  lblCmdAnnulerCompter.Move(240, 3720);
  lblCmdAnnulerCompter.setCaption(u("   Annuler   "));
  lblCmdSimulerCompter.Move(3240, 3720);
  lblCmdSimulerCompter.setCaption(u("   Simulation   "));
  lblCmdSauveCompter.Move(6240, 3720);
  lblCmdSauveCompter.setCaption(u("   Enregistrer   "));
  for (platform::Label* l : {&lblCmdAnnulerCompter, &lblCmdSimulerCompter, &lblCmdSauveCompter})
    styleBouton(*l);
  struct Aide {
    platform::Image* image;
    double left, top;
  };
  for (const Aide& a : {Aide{&imaInfoDépart, 1200, 1080}, Aide{&imaInfoOp, 3960, 1560},
                        Aide{&imaInfoPasCompter, 3960, 1110}, Aide{&imaInfoNCal, 3960, 360}}) {
    a.image->Move(a.left, a.top, 375, 375);
    a.image->setStretch(true);
    a.image->setBorderStyle(0);
    a.image->setPicture(common::planche(QStringLiteral("BoutonInfo.ICO")));
  }
  // Used in a correction alone: ouvreCompter shows it, and a click on it fills the boxes from the
  // saved record and hides it again.
  lblCmdAffParam.Move(4800, 3420);
  lblCmdAffParam.setCaption(u("   Afficher les paramètres de l'opération   "));
  styleBouton(lblCmdAffParam);
  lblCmdAffParam.setBackColor(platform::vbBlack);
  lblCmdAffParam.setForeColor(platform::vbYellow);
  lblCmdAffParam.setVisible(false);
}

// Connects the controls to the methods. What the lambdas need from this function's locals is
// captured by value, since they run long after it has returned.
void CréOp::relieÉvénements() {
  lstTypOp.Click = [this] { ChoixTypeOp(); };
  cmdNbreNbre.Click = [this](int i) { cmdNbreNbre_Click(i); };
  optEnt.Click = [this] { optEnt_Click(); };
  optDécim.Click = [this] { optDécim_Click(); };
  optVar.Click = [this] { optVar_Click(); };
  optConst.Click = [this] { optConst_Click(); };
  cmdNbreDécim.Click = [this](int i) { cmdNbreDécim_Click(i); };
  // The six boxes share one key handler, which tells them apart by address. A click whitens the
  // box, so even an unchanged value must then be confirmed with Enter before the next step accepts
  // it.
  for (platform::TextBox* b : {&txtMin, &txtMax, &txtConst, &txtPas, &txtMargeErr, &txtTempsCal}) {
    b->KeyPress = [this, b](int& k) { boîte_KeyPress(*b, k); };
    b->Click = [b] { blanche(*b); };
  }
  cmdExNbre.Click = [this] { cmdExNbre_Click(); };
  cmdNbreOk.Click = [this] { cmdNbreOk_Click(); };
  cmdEnregistreOui.Click = [this] { cmdEnregistreOui_Click(); };
  // Leaves without writing anything; the numbers entered go with the form.
  cmdEnrgistreNon.Click = [this] { retour(); };
  const QString aides[] = {
      u("Le nombre pourra être soit un entier, soit un nombre à virgule.  ATTENTION : même pour un nombre à virgule, "
        "les bornes seront des entiers. Le nombre pourra être variable, c'est-à-dire tiré au sort dans une fourchette "
        "que vous allez définir. Il pourra aussi être une constante c'est-à-dire qu'il ne changera pas.") +
          kLF + u("Exemple : la table de 5 utilisera la constante 5."),
      u("Le pas est l'écart entre 2 nombres tirés au sort.") + kLF +
          u("Exemples : si vous ne voulez que des nombres pairs, le pas devra être 2.") + kLF +
          u("Si vous voulez des divisions entières par 7, le pas devra être 7.") + kLF +
          u("Généralement, le pas peut être laissé à 1."),
      u("Pour des calculs exacts, la marge d'erreur doit être 0.") + kLF +
          u("Mais on peut demander aux élèves de faire des calculs approchés.") + kLF +
          u("Dans ce cas, il faut préciser la marge d'erreur qui sera acceptée.") + kLF +
          u("Exemple : pour la multiplication 137 x 48 on peut accepter une marge de 100."),
      kLF + u("A titre indicatif : les 104 opérations toutes prêtes sont à faire en 20 secondes au niveau 1 et en 3 "
              "secondes au niveau 10.") +
          kLF + u("ATTENTION : ce temps ne variera pas, même si l'élève ne fait aucune erreur.")};
  // Three lists read by the same index: image i shows text i, and loses its border when the
  // pointer moves over frame i. An entry added to one needs its match in the others, and the loop
  // bound changed.
  platform::Image* images[] = {&imaAideNbre1, &imaInfoPas, &imaInfoMarge, &imaInfoTemps};
  platform::Frame* surfaces[] = {&fraTypNbre, &fraPas, &fraMargeErr, &fraTempsCal};
  for (int i = 0; i < 4; ++i) {
    platform::Image* image = images[i];
    image->Click = [this, texte = aides[i]] {
      lblAide.setCaption(texte);
      lblAide.setVisible(true);
      lblAide.ZOrder(0);
    };
    // Hover effect in two halves: the image puts its border on, and the frame around it takes it
    // off, so no event for leaving the image is needed.
    image->MouseMove = [image](int, int, double, double) { image->setBorderStyle(1); };
    surfaces[i]->MouseMove = [image](int, int, double, double) { image->setBorderStyle(0); };
  }
  lblAide.Click = [this] { lblAide.setVisible(false); };
  common::relieRetour(imaRetour, [this] { retour(); });

  optNDépart.Click = [this](int i) { optNDépart_Click(i); };
  optPasCompter.Click = [this](int i) { optPasCompter_Click(i); };
  // The starting number is a whole number, so both decimal signs are dropped as they are typed.
  // Other keys go through, and ParamCompter rounds and range-checks what the box holds in the end.
  for (platform::TextBox* b : {&txtNdépartConstant, &txtNDépartMin, &txtNDépartMax})
    b->KeyPress = [](int& k) {
      if (k == ',' || k == '.')
        k = 0;
    };
  // The step may have a decimal, so the comma is turned into a point instead of being refused: 0,5
  // appears as 0.5.
  for (platform::TextBox* b : {&txtPasCompter, &txtPasMin, &txtPasMax})
    b->KeyPress = [](int& k) {
      if (k == ',')
        k = '.';
    };
  // An empty element gives a blank line once the list is joined with line feeds.
  const QString vide;
  const QString aidesCompter[] = {
      QStringList{u("Constant :"), u("Le nombre de départ des calculs peut être toujours le même nombre."),
                  u("Par exemple, si vous choisissez 10, l'exercice commencera toujours en présentant 10 au départ."),
                  vide, u("Aléatoire :"),
                  u("Par contre, si vous choisissez une fourchette entre 10 et 20, l'exercice commencera parfois à "
                    "10 , parfois à 14, parfois à 18, etc..."),
                  vide, u("ATTENTION : le nombre de départ sera obligatoirement un ENTIER.")}
          .join(kLF),
      QStringList{u("Le signe opératoire choisi restera le même tout au long des différents calculs."), vide,
                  u("Sauf pour le 3ème choix où additions et soustractions alterneront aléatoirement au cours de "
                    "l'exercice."),
                  vide, vide}
          .join(kLF),
      QStringList{u("Exemple : si vous voulez compter de 2 en 2, on dira que le pas est 2."), vide,
                  u("- Constant : le pas choisi sera toujours le même."), vide,
                  u("- Aléatoire : le pas sera choisi dans une fourchette, mais une fois choisi, il restera le même "
                    "tout au long de l'exercice."),
                  vide, u("Le pas pourra être un entier ou un décimal à 1 décimale ( ex : 0,5 )    ")}
          .join(kLF),
      QStringList{u("Les calculs se termineront quand le nombre maximum de calculs sera atteint. Il vaut mieux que "
                    "ce nombre ne dépasse pas 10."),
                  vide, u("A vous de le choisir.")}
          .join(kLF)};
  platform::Image* imagesCompter[] = {&imaInfoDépart, &imaInfoOp, &imaInfoPasCompter, &imaInfoNCal};
  platform::Frame* cadresCompter[] = {&fraNDépart, &fraOp, &fraPasCompter, &fraNCalCompter};
  for (int i = 0; i < 4; ++i) {
    platform::Image* image = imagesCompter[i];
    image->Click = [texte = aidesCompter[i]] { platform::MsgBox(texte, platform::vbInformation); };
    image->MouseMove = [image](int, int, double, double) { image->setBorderStyle(1); };
    cadresCompter[i]->MouseMove = [image](int, int, double, double) { image->setBorderStyle(0); };
  }
  // Hides the frame and its text but leaves the values in the boxes; nothing is written.
  lblCmdAnnulerCompter.Click = [this] {
    fraCompter.setVisible(false);
    lblTypOp.setVisible(false);
  };
  lblCmdSimulerCompter.Click = [this] { lblCmdSimulerCompter_Click(); };
  lblCmdSauveCompter.Click = [this] { lblCmdSauveCompter_Click(); };
  lblCmdAffParam.Click = [this] { lblCmdAffParam_Click(); };
  platform::Label* commandes[] = {&lblCmdAnnulerCompter, &lblCmdSimulerCompter, &lblCmdSauveCompter, &lblCmdAffParam};
  for (platform::Label* l : commandes)
    l->MouseMove = [l](int, int, double, double) { l->setBorderStyle(1); };
  // The array of pointers is copied into the closure. A capture by reference would point into this
  // function's stack after it has returned.
  fraCompter.MouseMove = [commandes](int, int, double, double) {
    for (platform::Label* l : commandes)
      l->setBorderStyle(0);
  };
}

// Runs before the first activation, so the buttons that Form_Activate adds are placed from sizes
// already adapted to the screen.
void CréOp::Form_Load() { common::AdapteEcran(*this, 1); }

// One-time setup at the first display. A form can be activated again, and without the montré_
// guard the list would get its five kinds twice and the extra buttons would be loaded under
// indexes already taken.
void CréOp::Form_Activate() {
  if (montré_)
    return;
  montré_ = true;
  // The rows must stay in the order of GenreSM, because ChoixTypeOp casts the selected row
  // straight to that type.
  for (const char* t : {"ADDITION", "SOUSTRACTION", "MULTIPLICATION", "DIVISION", "COMPTER DE x EN x (opérateur constant)"})
    lstTypOp.AddItem(u(t));
  // Button i stands for i + 2 numbers: with the one drawn in dessine(), the choices run from 2 to
  // 5. cmdNbreNbre_Click relies on the same offset.
  for (int i = 1; i <= 3; ++i) {
    platform::CommandButton& b = cmdNbreNbre.Load(i);
    b.setLeft(cmdNbreNbre(0).Left() + i * cmdNbreNbre(0).Width());
    b.setCaption(QString::number(i + 2));
    b.setVisible(true);
  }
  // Here the offset is 1: buttons 0, 1 and 2 give 1, 2 and 3 decimals.
  for (int i = 1; i <= 2; ++i) {
    platform::CommandButton& b = cmdNbreDécim.Load(i);
    b.setLeft(cmdNbreDécim(0).Left() + i * cmdNbreDécim(0).Width());
    b.setCaption(QString::number(i + 1));
    b.setVisible(true);
  }
  // Each frame is opened when it makes sense: the first four by the option buttons, margin and
  // time by ExempleOpération once the numbers are settled.
  for (platform::Frame* f : {&fraMinMax, &fraConst, &fraPas, &fraNbreDécim, &fraMargeErr, &fraTempsCal})
    f->setEnabled(false);
  // In a correction the kind is already known, so the list is skipped. The name and the record
  // come from NomOpCorrigée and LigneCorrigée in état().
  if (état().CorrectionCompter == 1)
    ouvreCompter(true);
}

void CréOp::Form_MouseMove(int, int, double, double) { imaRetour.setBorderStyle(0); }

// Common way out to the SurMesure form, taken by the return image, the NON button, an abandoned
// name and a finished save. Callers return right after it, as this form has been unloaded.
void CréOp::retour() {
  Unload();
  common::ensuiteMontre<SurMesure>();
}

// ---- the kind and the numbers -----------------------------------------------------

void CréOp::ChoixTypeOp() {
  // A negative index means that no row is selected.
  const int i = lstTypOp.ListIndex();
  if (i < 0)
    return;
  fraCompter.setVisible(false);
  for (platform::OptionButton* o : {&optEnt, &optDécim, &optVar, &optConst})
    o->setValue(false);
  // Every kind but addition works on two numbers, so 2 is set first. An addition waits for
  // cmdNbreNbre_Click to give its count, with the parameter frame hidden until then.
  TypOp = GenreSM(i);
  NbreNbre = 2;
  if (TypOp == GenreSM::Addition) {
    fraNbreNbre.setVisible(true);
    fraParam.setVisible(false);
    return;
  }
  if (TypOp == GenreSM::Comptage) {
    ouvreCompter(false);
    return;
  }
  fraNbreNbre.setVisible(false);
  fraTypOp.setVisible(false);
  // Once the list is hidden, the text takes over its band. Left and width are design values and
  // need the screen ratio, while top and height are read from a control that is already adapted.
  lblTypOp.Move(1000 * common::RapportX, fraTypOp.Top(), 7500 * common::RapportX, fraTypOp.Height());
  // Indexed by the kind. Rows 0 and 4, addition and counting, have returned above, so the empty
  // first entry just keeps the indexes aligned and index 4 is not reached.
  const QString noms[] = {QString(), u("soustraction") + kLF +
                                         u("Attention, le maximum du 2ème nombre doit être inférieur au minimum du 1er."),
                          u("multiplication"), u("division")};
  lblTypOp.setCaption(u("Création d'une ") + noms[i]);
  lblTypOp.setVisible(true);
  fraParam.setCaption(u("Paramètres du nombre No 1") + kSuiteCaption);
  fraParam.setVisible(true);
}

void CréOp::cmdNbreNbre_Click(int i) {
  NbreNbre = int16_t(i + 2);
  fraParam.setCaption(u("Paramètres du nombre No 1") + kSuiteCaption);
  fraParam.setVisible(true);
  lblTypOp.setCaption(u("Création d'une addition de ") + S(NbreNbre) + u(" nombres."));
  lblTypOp.Move(1000 * common::RapportX, fraTypOp.Top(), 7500 * common::RapportX, fraTypOp.Height());
  lblTypOp.setVisible(true);
  fraTypOp.setVisible(false);
  fraNbreNbre.setVisible(false);
}

void CréOp::optEnt_Click() {
  // Décim decides how PasOuDécim is read: with 0 it is the step between two possible values, with
  // 1 it is the number of decimals.
  courant().Décim = 0;
  fraNbreDécim.setEnabled(false);
  fraPas.setEnabled(true);
  // Filled just when blank, so that a step already typed survives a second click on the option.
  if (txtPas.Text().trimmed().isEmpty())
    txtPas.setText(QStringLiteral("1"));
}

void CréOp::optDécim_Click() {
  // The step box is emptied and closed because its field in the record now holds the number of
  // decimals, set by cmdNbreDécim_Click.
  courant().Décim = 1;
  fraNbreDécim.setEnabled(true);
  fraPas.setEnabled(false);
  txtPas.setText(QString());
}

// Opens the bounds and closes the constant. The text set here does not pass through
// boîte_KeyPress, so 1 and 100 are also written into the record; otherwise the boxes could show
// bounds that the number does not have.
void CréOp::optVar_Click() {
  NombreSM& n = courant();
  fraMinMax.setEnabled(true);
  txtMin.setText(QStringLiteral("1"));
  txtMax.setText(QStringLiteral("100"));
  n.Min = 1;
  n.Max = 100;
  txtConst.setText(QString());
  fraConst.setEnabled(false);
  // An integer needs a step and a decimal number a count of decimals. Both use PasOuDécim, so one
  // frame is open at a time.
  if (optEnt.Value()) {
    fraPas.setEnabled(true);
    if (txtPas.Text().isEmpty())
      txtPas.setText(QStringLiteral("1"));
    fraNbreDécim.setEnabled(false);
  } else {
    fraPas.setEnabled(false);
    txtPas.setText(QString());
    fraNbreDécim.setEnabled(true);
  }
}

void CréOp::optConst_Click() {
  NombreSM& n = courant();
  fraMinMax.setEnabled(false);
  fraPas.setEnabled(false);
  fraConst.setEnabled(true);
  if (txtConst.Text().isEmpty())
    txtConst.setText(QStringLiteral("1"));
  txtPas.setText(QString());
  txtMin.setText(QString());
  txtMax.setText(QString());
  // A constant has no field of its own: it is stored as equal bounds, which is also what Enter in
  // txtConst writes.
  n.Min = n.Max = 1;
}

void CréOp::cmdNbreDécim_Click(int i) { courant().PasOuDécim = float(i + 1); }

// The entry point for typed values: Enter reads the box, stores the number in the matching field
// and colours the box blue. Any other key leaves it white, even one the filter drops, so a blue
// box means that the stored value came from its present text or from a default.
void CréOp::boîte_KeyPress(platform::TextBox& b, int& k) {
  blanche(b);
  if (k == 13) {
    // The key is consumed here, so the control does not handle Enter as well.
    k = 0;
    const double v = valeurBoîte(b);
    NombreSM& n = courant();
    if (&b == &txtMin)
      n.Min = float(v);
    else if (&b == &txtMax)
      n.Max = float(v);
    else if (&b == &txtPas)
      n.PasOuDécim = float(v);
    else if (&b == &txtConst) {
      // A constant such as 5 becomes the range 5 to 5 with a step of 1, the shape that
      // cmdNbreOk_Click also gives it.
      n.Min = n.Max = float(v);
      n.PasOuDécim = 1;
    } else if (&b == &txtMargeErr)
      MargeErr = Entier16(v);
    else if (&b == &txtTempsCal) {
      TempsCal = Entier16(v);
      // A time of 2 or less is refused by leaving before the box is coloured: it stays white, and
      // cmdEnregistreOui_Click will not save until a larger one is entered.
      if (TempsCal <= 2) {
        platform::MsgBox(u("Vous avez choisi un temps de calcul trop petit."), platform::vbOKOnly, u("TROP PETIT"));
        return;
      }
      // Too long a time is corrected instead of refused: 45 becomes 20 in the member and in the
      // box, which then turns blue. Times from 3 to 20 pass unchanged.
      if (TempsCal > 20) {
        platform::MsgBox(u("Vous avez choisi un temps de calcul trop grand. Je l'ai ramené à 20 secondes."),
                         platform::vbOKOnly, u("TROP GRAND"));
        TempsCal = 20;
        b.setText(QStringLiteral("20"));
      }
    }
    colore(b);
    return;
  }
  // Digits and backspace (8) go through; a point does so just in the constant box of a decimal
  // number. A minus sign is dropped, so none of these boxes takes a typed negative number.
  const bool point = k == '.' && &b == &txtConst && optDécim.Value();
  if (k != 8 && !(k >= '0' && k <= '9') && !point)
    k = 0;
}

// Shows what the present settings give, without accepting the number. A constant is read from its
// box, confirmed or not, whereas a variable number is drawn from the record and so reflects the
// entries validated with Enter.
void CréOp::cmdExNbre_Click() {
  if (!optVar.Value()) {
    lblExNbre.setCaption(S(valeurBoîte(txtConst)));
    return;
  }
  const NombreSM& n = courant();
  if (n.Min >= n.Max) {
    platform::MsgBox(u("Le minimum doit être PLUS PETIT que le maximum."), platform::vbOKOnly, u("ERREUR"));
    return;
  }
  // The draw may yield no value; the label is then left blank.
  const std::optional<float> v = TireNombre(n, rnd);
  lblExNbre.setCaption(v ? S(*v) : QString());
}

// Checks the current number and moves to the next, or to the example after the last. Each refusal
// returns before NoNombre changes, so the same number stays open with its values in place.
void CréOp::cmdNbreOk_Click() {
  NombreSM& n = courant();
  // With neither option chosen, the number counts as variable and must pass the checks on its
  // bounds.
  const bool variable = !optConst.Value();
  for (const platform::TextBox* b : {&txtMin, &txtMax, &txtConst, &txtPas})
    if (!bleue(*b)) {
      platform::MsgBox(u("Une fenêtre de saisie au moins n'est pas bleue. Cliquez dessus et pressez ENTREE."),
                       platform::vbOKOnly, u("ERREUR"));
      return;
    }
  if (variable && n.Min >= n.Max) {
    platform::MsgBox(u("Le minimum doit être PLUS PETIT que le maximum."), platform::vbOKOnly, u("ERREUR"));
    return;
  }
  if (n.PasOuDécim == 0) {
    platform::MsgBox(u("Le pas ne peut pas être nul."), platform::vbOKOnly, u("ERREUR"));
    return;
  }
  // Two limits on the step of an integer. From 1 to 100, a step of 100 is stopped here since it
  // reaches the maximum, while 99 passes. From 50 to 60, a step of 20 passes here because 20 is
  // below 60, but the next check stops it, the interval being just 10.
  if (optEnt.Value() && variable && n.PasOuDécim >= std::floor(n.Max)) {
    platform::MsgBox(u("Le pas est trop grand par rapport à l'écart Min/Max. Diminuez le pas ou augmenter le maximum."),
                     platform::vbOKOnly, u("ERREUR"));
    return;
  }
  if (optVar.Value() && !optDécim.Value() && n.PasOuDécim > n.Max - n.Min) {
    lblExNbre.setCaption(QString());
    platform::MsgBox(u("Le pas est plus grand que l'intervalle souhaité."), platform::vbCritical);
    return;
  }
  // A decimal number draws its values with 1, 2 or 3 decimals, which one
  // of the three buttons chooses.
  if (variable && n.Décim != 0 && (n.PasOuDécim < 1 || n.PasOuDécim > 3 || n.PasOuDécim != std::floor(n.PasOuDécim))) {
    platform::MsgBox(u("Choisissez le nombre de décimales : cliquez sur 1, 2 ou 3."), platform::vbOKOnly, u("ERREUR"));
    return;
  }
  if (!variable) {
    n.Max = n.Min;
    n.PasOuDécim = 1;
  }
  fraParam.setBackColor(platform::RGB(255, 255, 128));
  // NoNombre counts from 1. For an addition of three numbers, accepting the third makes it 4,
  // which is above NbreNbre and leads to the example.
  ++NoNombre;
  if (NoNombre > NbreNbre) {
    ExempleOpération();
    return;
  }
  nombreSuivant();
}

// Prepares the frame for number NoNombre, which the caller has already advanced. The record starts
// from the defaults of NombreSM and the options are cleared, so the choices made for the previous
// number do not carry over.
void CréOp::nombreSuivant() {
  courant() = NombreSM{};
  fraParam.setCaption(u("Paramètres du nombre No ") + S(NoNombre) + kSuiteCaption);
  for (platform::OptionButton* o : {&optEnt, &optDécim, &optVar, &optConst})
    o->setValue(false);
  for (platform::Frame* f : {&fraConst, &fraNbreDécim, &fraPas})
    f->setEnabled(false);
  struct Départ {
    platform::TextBox* b;
    const char* texte;
  };
  // The option handlers empty the boxes that do not apply. The blanks are filled again here, while
  // a text still present is kept; choosing the variable option later sets both bounds afresh.
  for (const Départ& d : {Départ{&txtMin, "1"}, Départ{&txtMax, "100"}, Départ{&txtConst, "1"}, Départ{&txtPas, "1"}})
    if (d.b->Text().isEmpty())
      d.b->setText(QString::fromLatin1(d.texte));
  lblExNbre.setCaption(QString());
  fraMinMax.setEnabled(true);
}

// Tests the numbers as a whole, then asks for approval of a drawn example. On a refusal NoNombre
// goes back to the last number, whose record and boxes are still as entered, so that OK can be
// pressed again after a change.
void CréOp::ExempleOpération() {
  ParamètresSM p;
  p.nombres.assign(nombres.begin(), nombres.begin() + NbreNbre);
  // The smallest possible result is the first minimum less the second maximum. With 50 to 100 and
  // 1 to 60 it is 50 - 60 = -10, which is refused; a second maximum of 50 gives 0 and is accepted.
  if (TypOp == GenreSM::Soustraction && nombres[0].Min < nombres[1].Max) {
    platform::MsgBox(u("Les soustractions ainsi créées risquent d'avoir un résultat négatif. Diminuez le maximum du "
                       "2ème nombre ou annulez."),
                     platform::vbOKOnly, u("ATTENTION"));
    NoNombre = 2;
    return;
  }
  // No question could be drawn (a divisor that can be 0, say): the last
  // number is set again.
  if (const QString refus = RefusSM(TypOp, p); !refus.isEmpty()) {
    platform::MsgBox(refus, platform::vbOKOnly, u("ATTENTION"));
    NoNombre = NbreNbre;
    return;
  }
  QStringList exemples;
  // Display only: a number for which no value is drawn appears as 0, and nothing here is stored.
  for (const NombreSM& n : p.nombres)
    exemples << S(TireNombre(n, rnd).value_or(0));
  lblTypOp.setBackColor(QBColor(10));
  lblTypOp.setBackStyle(1);
  lblTypOp.setForeColor(platform::vbBlue);
  lblTypOp.setCaption(u("Exemple d'opération ") + kLF + exemples.join(signe(TypOp)));
  if (platform::MsgBox(u("Cette opération vous convient-elle ? Si vous cliquez sur NON, vous perdrez tous les "
                         "paramètres déjà entrés."),
                       platform::vbYesNo) != platform::vbYes) {
    // Refusing the example drops everything by unloading this form and opening the creation again,
    // instead of resetting each control. Nothing of this object may be used after that, hence the
    // return.
    Unload();
    common::ensuiteMontre<CréOp>();
    return;
  }
  // The numbers are final from here on. Their frames are closed, and margin, time and saving are
  // brought out in pale red as the steps that remain.
  fraExNbre.setVisible(false);
  for (platform::Frame* f : {&fraTypNbre, &fraMinMax, &fraConst, &fraPas, &fraNbreDécim})
    f->setEnabled(false);
  fraMargeErr.setBackColor(kRougePâle);
  fraMargeErr.setEnabled(true);
  txtMargeErr.setText(QStringLiteral("0"));
  fraTempsCal.setBackColor(kRougePâle);
  fraTempsCal.setEnabled(true);
  txtTempsCal.setText(QStringLiteral("20"));
  fraEnregistre.setBackColor(kRougePâle);
  fraEnregistre.Move(fraExNbre.Left(), fraExNbre.Top());
  fraEnregistre.setVisible(true);
}

// ---- the saves ------------------------------------------------------------------

void CréOp::enregistré(const QString& message) {
  Etat& e = état();
  platform::MsgBox(message, platform::vbOKOnly, QString());
  // The current choice of a custom operation is reset in memory first, then written with the other
  // parameters.
  e.choix.EtatSurMesure = 0;
  e.choix.OpSurMesure = 0;
  try {
    SauveParam(e.CheminClasse, e.choix);
  } catch (const platform::FileError&) {
    platform::MsgBox(u("Impossible d'enregistrer ces paramètres."));
  }
  retour();
}

// Saves one of the four ordinary kinds. Margin and time get the same blue test as the numbers had
// in cmdNbreOk_Click.
void CréOp::cmdEnregistreOui_Click() {
  if (!bleue(txtTempsCal) || !bleue(txtMargeErr)) {
    platform::MsgBox(u("Une fenêtre au moins n'est pas bleue. Cliquez dessus et pressez ENTREE."), platform::vbOKOnly,
                     u("ATTENTION"));
    return;
  }
  ParamètresSM p;
  p.nombres.assign(nombres.begin(), nombres.begin() + NbreNbre);
  p.MargeErr = MargeErr;
  p.TempsCal = TempsCal;
  fraParam.setVisible(false);
  // The parameters are put into their line once, before the name is asked; the loop below changes
  // nothing but op.nom between attempts.
  OpérationSurMesure op{QString(), int16_t(TypOp), NbreNbre, LigneSM(p)};
  for (;;) {
    op.nom = NomEnregistré(platform::InputBox(
        u("Quel nom donnez-vous à cette opération? (Si vous annulez, vous perdrez tous les paramètres entrés.)"),
        u("ENREGISTREMENT")));
    // An empty name is taken as giving up: the form closes and nothing has been written.
    if (op.nom.isEmpty()) {
      lblTypOp.setVisible(false);
      retour();
      return;
    }
    try {
      // A false result means that the name is taken, and the question is asked again. A file error
      // instead ends the attempt and brings the frame back, so that the user can retry with the
      // values still there.
      if (AjouteOpération(état().CheminClasse, op))
        break;
    } catch (const platform::FileError&) {
      platform::MsgBox(u("Impossible d'enregistrer cette opération dans <operatio.ivr>."), platform::vbExclamation);
      fraParam.setVisible(true);
      return;
    }
    platform::MsgBox(u("Ce nom a déjà été utilisé."), platform::vbExclamation);
  }
  enregistré(u("Votre opération vient d'être enregistrée dans <operatio.ivr>. Vous pourrez la corriger, ou faire "
               "travailler les élèves dessus. Pour cette dernière option, choisissez <Mode de travail des élèves>"));
}

// ---- the counting kind ------------------------------------------------------------

void CréOp::ouvreCompter(bool correction) {
  Etat& e = état();
  fraParam.setVisible(false);
  fraTypOp.setVisible(false);
  fraNbreNbre.setVisible(false);
  // The frame stands where the list of kinds ends, the text above it.
  fraCompter.Move((ScaleWidth() - fraCompter.Width()) / 2, fraTypOp.Top() + fraTypOp.Height() + 105);
  fraCompter.setVisible(true);
  // The boxes are left without the record's values until lblCmdAffParam is pressed. The
  // explanatory text is for a creation, so this branch returns before it.
  if (correction) {
    fraCompter.setCaption(u("Correction de l'opération : < ") + e.NomOpCorrigée + u(" >"));
    lblCmdAffParam.setVisible(true);
    txtNCalCompter.setText(QString());
    return;
  }
  // The height leaves the same 120 gap below the text as above it. With the frame's top at 2160,
  // the text starts at 120, is 1920 high and ends at 2040.
  lblTypOp.Move(fraCompter.Left(), 120, fraCompter.Width(), fraCompter.Top() - 240);
  lblTypOp.setCaption(u("Compter de x en x") + kLF + u("Exemple : compter de 5 en 5 en partant de 0 :") + kLF + kLF +
                      u("L'élève devra trouver successivement 5, 10, 15, 20, etc..."));
  lblTypOp.setVisible(true);
}

// Swaps the single box and the pair of limits, and empties all three so that no value from the
// other mode lingers unseen. Code that fills these boxes must do so after this call.
void CréOp::optNDépart_Click(int i) {
  const bool constant = i == 0;
  fraDépartAléatoire.setVisible(!constant);
  txtNdépartConstant.setVisible(constant);
  for (platform::TextBox* b : {&txtNdépartConstant, &txtNDépartMin, &txtNDépartMax})
    b->setText(QString());
  (constant ? txtNdépartConstant : txtNDépartMin).SetFocus();
}

// Same exchange for the step, with the same rule: texts set before the call are lost.
void CréOp::optPasCompter_Click(int i) {
  const bool constant = i == 0;
  fraPasAléatoire.setVisible(!constant);
  txtPasCompter.setVisible(constant);
  for (platform::TextBox* b : {&txtPasCompter, &txtPasMin, &txtPasMax})
    b->setText(QString());
  if (!constant)
    txtPasMin.SetFocus();
}

// Reads the whole counting frame into one record, or gives nothing after telling the user why. The
// optional flag, which hides the method of the same name in here, becomes true in one case: the
// user declined a long series. Simulation and save both go through this, so they accept the same
// values.
std::optional<ParamComptage> CréOp::ParamCompter(bool* retour) {
  if (retour)
    *retour = false;
  ParamComptage p;
  bool horsPlage = false;
  // Rounds to the nearest whole number and notes whether it fits in 16 bits. The flag adds up over
  // all the boxes read: a start of 40000 sets it, and a valid count read later does not clear it.
  auto entier = [&horsPlage](const platform::TextBox& b) {
    const double v = std::nearbyint(valeurBoîte(b));
    horsPlage = horsPlage || v < -32768 || v > 32767;
    return Entier16(v);
  };
  p.ModeDépart = optNDépart(0).Value() ? 0 : 1;
  p.NDépart = entier(p.ModeDépart == 0 ? txtNdépartConstant : txtNDépartMin);
  // In constant mode the upper limit is not read but set to 0, and likewise for the step below.
  p.NDépartMax = p.ModeDépart == 0 ? 0 : entier(txtNDépartMax);
  for (int i = 0; i < 5; ++i)
    if (optOp(i).Value())
      p.OpCompter = int16_t(i);
  p.ModePas = optPasCompter(0).Value() ? 0 : 1;
  p.PasCompter = valeurBoîte(p.ModePas == 0 ? txtPasCompter : txtPasMin);
  p.PasMax = p.ModePas == 0 ? 0 : valeurBoîte(txtPasMax);
  // Set without a choice on the form: a series ends when its number of calculations is reached.
  p.ModeFin = 1;
  p.NCalCompter = entier(txtNCalCompter);
  // Comes before the rules of RefusDeComptage, which would otherwise judge a number that differs
  // from the one typed.
  if (horsPlage) {
    platform::MsgBox(u("Impossible de faire ces calculs."), platform::vbExclamation);
    return std::nullopt;
  }
  if (const std::optional<RefusComptage> refus = RefusDeComptage(p)) {
    platform::MsgBox(refus->texte, platform::vbExclamation, refus->titre);
    return std::nullopt;
  }
  // The hard limit comes before the question, so the user is not asked to confirm a count that
  // would then be refused. Up to 20 passes silently; from 21 to the limit needs a yes.
  if (p.NCalCompter > kMaxCalculsComptage) {
    platform::MsgBox(u("Le nombre de calculs ne peut pas dépasser 50."), platform::vbExclamation,
                     u("NOMBRE DE CALCULS"));
    return std::nullopt;
  }
  if (p.NCalCompter > 20 &&
      platform::MsgBox(u("Attention, un trop grand nombre de calculs peut entraîner un mauvais affichage.") +
                           QString(2, kLF) + u("Souhaitez-vous quand même prévoir ") + S(p.NCalCompter) +
                           u(" calculs?"),
                       platform::vbYesNo | platform::vbExclamation, u("ATTENTION")) != platform::vbYes) {
    if (retour)
      *retour = true;
    return std::nullopt;
  }
  return p;
}

// Draws one series from the boxes as they stand and shows it. Nothing is saved, and the generator
// is seeded again before the draw.
void CréOp::lblCmdSimulerCompter_Click() {
  const std::optional<ParamComptage> p = ParamCompter();
  if (!p)
    return;
  platform::Random::Randomize();
  platform::MsgBox(TexteSimulation(*p, TireSuite(*p, rnd)));
}

// Writes the counting operation. A correction goes under its existing name without a question; a
// creation asks for a name until one is accepted or the user gives up.
void CréOp::lblCmdSauveCompter_Click() {
  Etat& e = état();
  const std::optional<ParamComptage> p = ParamCompter();
  if (!p)
    return;
  const QString ligne = LigneComptage(*p);
  try {
    // The form stays open after a correction, with the frame hidden, and the choices reset by
    // enregistré() are left alone.
    if (e.CorrectionCompter == 1) {
      EnregistreCorrections(e.CheminClasse, e.NomOpCorrigée, ligne);
      platform::MsgBox(u("Les corrections de < ") + e.NomOpCorrigée + u(" > sont enregistrées."),
                       platform::vbInformation);
      fraCompter.setVisible(false);
      return;
    }
    for (;;) {
      const QString nom = NomEnregistré(platform::InputBox(
          u("Quel nom donnez-vous à cette opération? (Si vous annulez, vous perdrez tous les paramètres entrés.)"),
          u("ENREGISTREMENT")));
      if (nom.isEmpty()) {
        lblTypOp.setVisible(false);
        retour();
        return;
      }
      // The count of numbers is 0 for this kind: its parameters are all in the line, and NbreNbre
      // plays no part.
      if (AjouteOpération(e.CheminClasse, {nom, int16_t(GenreSM::Comptage), 0, ligne}))
        break;
      // Unlike the ordinary kinds, a name in use may be taken over. The loop ends just when the
      // user says yes and RemplaceComptage succeeds; a no, or a replacement that returns false,
      // leads back to the name.
      if (platform::MsgBox(u("Ce nom a déjà été utilisé. Voulez-vous remplacer l'ancienne opération?") +
                               QString(2, kLF) +
                               u("Si vous cliquez sur < OUI >, l'ancienne opération sera remplacée par la nouvelle.") +
                               QString(2, kLF) +
                               u("Si vous cliquez sur < NON >, vous devrez trouver un autre nom pour votre opération."),
                           platform::vbYesNo | platform::vbExclamation) == platform::vbYes &&
          RemplaceComptage(e.CheminClasse, nom, ligne))
        break;
    }
  } catch (const platform::FileError&) {
    platform::MsgBox(u("Impossible d'enregistrer cette opération dans <operatio.ivr>."), platform::vbExclamation);
    return;
  }
  // Reached once the record has been written, and placed outside the try so that the file message
  // above concerns the operation alone.
  if (e.CorrectionCompter != 1)
    enregistré(u("Votre opération vient d'être enregistrée dans <operatio.ivr>. "));
}

// Puts the saved record back into the boxes. For example 1/10/20/2/0/5/0/1/8 selects a random
// start from 10 to 20, the mix of additions and subtractions, a constant step of 5 and 8
// calculations. Field 7 is not shown on the form.
void CréOp::lblCmdAffParam_Click() {
  lblCmdAffParam.setVisible(false);
  QStringList champs = état().LigneCorrigée.split(u'/');
  // A short record is padded to nine fields, so the indexes up to 8 exist; a missing mode then
  // reads as 0, the constant choice.
  while (champs.size() < 9)
    champs << QString();
  const bool départAléatoire = ValeurChamp(champs[0]) != 0;
  optNDépart(départAléatoire ? 1 : 0).setValue(true);
  // Called directly so that the right boxes are visible, and before the texts are set because it
  // empties them. The step follows the same order below.
  optNDépart_Click(départAléatoire ? 1 : 0);
  (départAléatoire ? txtNDépartMin : txtNdépartConstant).setText(champs[1]);
  txtNDépartMax.setText(départAléatoire ? champs[2] : QString());
  // An operation number outside the five options is brought to the nearest one, 7 becoming 4, so
  // the index into the buttons stays valid.
  optOp(std::clamp(int(ValeurChamp(champs[3])), 0, 4)).setValue(true);
  const bool pasAléatoire = ValeurChamp(champs[4]) != 0;
  optPasCompter(pasAléatoire ? 1 : 0).setValue(true);
  optPasCompter_Click(pasAléatoire ? 1 : 0);
  (pasAléatoire ? txtPasMin : txtPasCompter).setText(champs[5]);
  txtPasMax.setText(pasAléatoire ? champs[6] : QString());
  txtNCalCompter.setText(champs[8]);
}

} // namespace ivrosa
