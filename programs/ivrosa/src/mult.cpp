#include "mult.h"

#include "methode.h"
#include "operations.h"

#include "common/ecrans.h"
#include "common/fondicones.h"
#include "common/scaling.h"

#include "platform/appearance.h"
#include "platform/messagebox.h"
#include "platform/clock.h"

#include <cmath>

namespace ivrosa {

using platform::u;
using mult::Couleur;

namespace {

const QColor kCouleurFond = platform::RGB(192, 255, 255);
constexpr int kTitre = 10000;   // ms before the title screen goes on by itself

void caption(platform::Label& l, const char* texte) { l.setCaption(u(texte)); }

void place(platform::Control& c, double left, double top, double width, double height) {
  c.Move(left, top, width, height);
}

int valeur(const QString& texte) { return int(std::lround(texte.trimmed().toDouble())); }

// A typed answer of the operations: digits alone, within 32 bits.
int réponse(const QString& texte) {
  long long n = 0;
  for (QChar c : texte) {
    if (!c.isDigit())
      break;
    n = std::min<long long>(n * 10 + c.digitValue(), 2147483647LL);
  }
  return int(n);
}

// A small picture button: stretched to its place, bordered under the pointer.
void boutonImage(platform::Image& b) {
  b.setStretch(true);
  b.setBorderStyle(0);
  b.MouseMove = [&b](int, int, double, double) { b.setBorderStyle(1); };
}

void chiffresSeuls(int& KeyAscii, bool étoile) {
  if (KeyAscii == 8 || KeyAscii == 13 || (KeyAscii >= '0' && KeyAscii <= '9') || (étoile && KeyAscii == '*'))
    return;
  KeyAscii = 0;
}

} // namespace

// ---- the title screen ---------------------------------------------------------

TitreGen::TitreGen() : platform::Form(QStringLiteral("titregen")) {
  setCaption(u("Présentation"));
  setBorderStyle(0);
  setWindowState(vbMaximized);
  Move(0, 0, 9600, 7200);
  Dessin1.setStretch(true);
  Dessin1.setPicture(common::planche(QStringLiteral("multiplication.bmp")));
  imaRetPrésentationKW.setPicture(common::planche(QStringLiteral("retourkw.bmp")));
  imaSuitePrésentationKW.setPicture(common::planche(QStringLiteral("suitekw.bmp")));
  for (platform::Image* b : {&imaRetPrésentationKW, &imaSuitePrésentationKW})
    boutonImage(*b);
  imaRetPrésentationKW.Move(120, 0, 615, 375);
  imaSuitePrésentationKW.Move(0, 0, 615, 375);
  Dessin1.MouseMove = [this](int, int, double, double) {
    imaRetPrésentationKW.setBorderStyle(0);
    imaSuitePrésentationKW.setBorderStyle(0);
  };
  Dessin1.Click = [this] { continuer(); };
  imaSuitePrésentationKW.Click = [this] { continuer(); };
  imaRetPrésentationKW.Click = [this] {
    parti_ = true;
    minuterie.setEnabled(false);
    Unload();
  };
  minuterie.setEnabled(false);
  minuterie.Timer = [this] { continuer(); };
}

void TitreGen::Form_Load() {
  common::AdapteEcran(*this, 1);
  Dessin1.Move(0, 0, ScaleWidth(), ScaleHeight());
  imaRetPrésentationKW.setTop(ScaleHeight() - 2 * imaRetPrésentationKW.Height());
  imaRetPrésentationKW.ZOrder(0);
  imaSuitePrésentationKW.Move(ScaleWidth() - 2 * imaSuitePrésentationKW.Width(), imaRetPrésentationKW.Top());
  imaSuitePrésentationKW.ZOrder(0);
}

void TitreGen::Form_Activate() {
  minuterie.setInterval(kTitre);
  minuterie.setEnabled(!parti_);
}

// The tick, the picture and the next button go on once only.
void TitreGen::continuer() {
  if (parti_)
    return;
  parti_ = true;
  minuterie.setEnabled(false);
  Unload();
  common::ensuiteMontre<Mult>();
}

// ---- the trainer --------------------------------------------------------------

int Mult::NbOpérations = 0;

QColor Mult::couleur(Couleur c) {
  switch (c) {
  case Couleur::Rouge:
    return platform::RGB(255, 0, 0);
  case Couleur::Vert:
    return platform::RGB(0, 255, 0);
  case Couleur::VertClair:
    return platform::RGB(192, 255, 192);
  case Couleur::VertCliqué:
    return platform::RGB(128, 255, 128);
  case Couleur::Jaune:
    return platform::RGB(255, 255, 128);
  case Couleur::Gris:
    break;
  }
  return platform::RGB(224, 224, 224);
}

Mult::Mult() : platform::Form(QStringLiteral("mult")) {
  dessine();
  nb.Click = [this](int i) { nb_Click(i); };
  table.Click = [this](int) { colorie(); };
  mnuCasGénéral.Click = [this] { entréeGrille(1); };
  mnuEtude.Click = [this] { entréeGrille(2); };
  mnuTreillis.Click = [this] { entréeGrille(3); };
  mnuT235.Click = [this] { imageTreillis(QStringLiteral("treillis1.ivr")); };
  mnuT2357.Click = [this] { imageTreillis(QStringLiteral("treillis2.ivr")); };
  mnuT2Nombres.Click = [this] { treillis(3); };
  mnuTExercices.Click = [this] { treillis(5); };
  tn.Click = [this](int i) { tn_Click(i); };
  extr.KeyPress = [this](int& k) {
    chiffresSeuls(k, false);
    if (k == 13) {
      k = 0;
      VérifTreillis();
    }
  };
  mnuExercices.Click = [this] { exercices_Click(); };
  mnuOpérations.Click = [this] { opérations_Click(); };
  mnuCalculsRapides.Click = [this] { calculsRapides_Click(); };
  mnuOui.Click = [this] { commutativité_Click(); };
  mnuNon.Click = [this] { commutativité_Click(); };
  mnuBilan.Click = [this] { bilan_Click(); };
  mnuAPropos.Click = [] {
    platform::MsgBox(u("Entraînement aux multiplications d'Ivrosa : les tables sur la grille des nombres,\n"
                       "les produits d'un nombre et les calculs avec une aide pas à pas."),
                     platform::vbOKOnly, u("A PROPOS"));
  };
  Command1.Click = [this] { VérifCalcul(); };
  solution.Click = [this] { solution_Click(); };
  textexer.KeyPress = [this](int& k) {
    chiffresSeuls(k, true);
    if (k == 13) {
      k = 0;
      VérifCalcul();
    }
  };
  rep1.KeyPress = [this](int& k) {
    chiffresSeuls(k, false);
    if (k == 13) {
      k = 0;
      VérifRéponse();
    }
  };
  rep2.KeyPress = [this](int& k) {
    chiffresSeuls(k, false);
    if (k == 13) {
      k = 0;
      VérifÉtape();
    }
  };
  btnaide.Click = [this] { Décompose(); };
  solop.Click = [this] { solop_Click(); };
  repf.Click = [this] { incrémente(repf); };
  lblRetour.Click = [this] { Unload(); };
  lblRetour.MouseMove = [this](int, int, double, double) { lblRetour.setBorderStyle(1); };
  retMultKW.setPicture(common::planche(QStringLiteral("retourkw.bmp")));
  boutonImage(retMultKW);
  retMultKW.Click = [this] { Unload(); };
}

void Mult::dessine() {
  setCaption(u("Multiplication version 2.17"));
  setBorderStyle(0);
  setControlBox(false);
  Move(0, 0, 11160, 8370);
  mnuOptions.setCaption(u("Options"));
  mnuCasGénéral.setCaption(u("cas général"));
  mnuEtude.setCaption(u("Etude de table"));
  mnuTreillis.setCaption(u("Treillis"));
  mnuT235.setCaption(u("2,3,5"));
  mnuT2357.setCaption(u("2,3,5,7"));
  mnuT2Nombres.setCaption(u("2 nombres"));
  mnuTExercices.setCaption(u("Exercices"));
  mnuExercices.setCaption(u("exercices"));
  mnuOpérations.setCaption(u("Opérations"));
  mnuSép1.setCaption(u("-"));
  mnuCalculsRapides.setCaption(u("Calculs rapides"));
  mnuSép2.setCaption(u("-"));
  mnuCommutativité.setCaption(u("Commutativité"));
  mnuOui.setCaption(u("oui"));
  mnuNon.setCaption(u("non"));
  mnuBilan.setCaption(u("Bilan"));
  mnuAPropos.setCaption(u("?"));

  place(texte, 120, 120, 4935, 855);
  texte.setBackColor(platform::RGB(192, 255, 192));
  texte.setWordWrap(true);
  platform::setFont(texte, QStringLiteral("MS Sans Serif"), 8.25, false);
  place(Frame1, 120, 960, 4335, 4215);
  Frame1.setCaption(u("Etude de table"));
  platform::setFont(Frame1, QStringLiteral("Arial"), 14.25, false);
  for (int k = 0; k < 100; ++k) {
    platform::Label& c = nb(k);
    place(c, 480 + 360 * (k % 10), 480 + 360 * (k / 10), 375, 375);
    platform::setFont(c, QStringLiteral("Arial"), 12, false);
    c.setAlignment(platform::vbCenter);
    c.setBorderStyle(1);
  }
  nb(0).setForeColor(platform::RGB(128, 128, 128));
  for (platform::ListBox* l : {&List1, &List2})
    platform::setFont(*l, QStringLiteral("Arial"), 15.75, false);
  place(List1, 5520, 240, 1335, 2220);
  place(List2, 6840, 600, 1215, 2580);
  place(nbre, 6840, 240, 735, 375);
  nbre.setBackColor(platform::RGB(0, 255, 0));
  remarque.Move(5280, 3120);
  remarque.setAutoSize(true);
  remarque.setBackColor(platform::RGB(255, 255, 0));
  for (int k = 0; k < 8; ++k) {
    place(table(k), 840 + 600 * k, 5880, 615, 495);
    table(k).setCaption(QString::number(k + 2));
  }
  place(choixtable, 360, 5400, 4815, 375);

  place(Verification, 2520, 360, 5175, 5175);
  Verification.setCaption(u("Vérification"));
  platform::setFont(Verification, QStringLiteral("Arial"), 14.25, false);
  place(question, 240, 480, 4695, 1215);
  question.setWordWrap(true);
  platform::setFont(question, QStringLiteral("Arial"), 8.25, false);
  place(textexer, 240, 1920, 2895, 615);
  place(Command1, 3360, 1920, 1575, 615);
  Command1.setCaption(u("OK"));
  platform::setFont(Command1, QStringLiteral("Arial"), 20.25, false);
  place(solution, 240, 3000, 2055, 615);
  solution.setCaption(u("solution"));
  platform::setFont(solution, QStringLiteral("Arial"), 15.75, false);

  place(trei, 0, 0, 5175, 4215);
  trei.setCaption(u("treillis"));
  platform::setFont(trei, QStringLiteral("Arial"), 14.25, false);
  for (int i = 0; i < 21; ++i) {
    place(tn(i), 120 + 600 * (i % 7), 3720 - 1080 * (i / 7), 255, 255);
    tn(i).setAlignment(platform::vbCenter);
  }
  place(extr, 3000, 480, 1455, 495);
  place(tr, 0, 0, 6855, 6495);
  tr.setBorderStyle(0);
  place(opera, 0, 0, 6975, 6375);
  opera.setCaption(u("Opérations"));
  platform::setFont(opera, QStringLiteral("Arial"), 14.25, false);
  for (platform::Label* l : {&tex1, &op1, &text2, &op2}) {
    l->setAutoSize(true);
    l->setBackColor(platform::RGB(255, 255, 192));
  }
  tex1.Move(1440, 480);
  caption(tex1, "Calcule");
  op1.Move(1440, 1200);
  place(rep1, 1440, 1800, 2295, 615);
  text2.Move(1440, 3120);
  op2.Move(1440, 3720);
  place(rep2, 1440, 4440, 2295, 615);
  place(aide, 120, 5400, 6615, 495);
  place(solop, 5400, 1920, 1215, 495);
  solop.setCaption(u("Solution"));
  place(btnaide, 5400, 2880, 1215, 495);
  btnaide.setCaption(u("Aide"));
  btnaide.setBackColor(platform::RGB(192, 255, 192));

  place(cours, 0, 0, 4935, 5535);
  cours.setCaption(u("multiplications particulières"));
  platform::setFont(cours, QStringLiteral("Arial"), 14.25, false);
  place(cour, 240, 480, 4455, 4815);
  cour.setWordWrap(true);
  platform::setFont(cour, QStringLiteral("Arial"), 12, false);

  place(nexe, 7560, 4080, 975, 495);
  place(ex, 8400, 3840, 975, 495);
  // Two lines where the plural does not hold on one beside its counter.
  place(nfaux, 7200, 4440, 1095, 495);
  nfaux.setWordWrap(true);
  nfaux.setAlignment(platform::vbRightJustify);
  place(repf, 8400, 4440, 975, 495);
  place(nsol, 7560, 5160, 975, 495);
  place(sol, 8400, 5040, 975, 495);
  for (platform::Label* l : {&nexe, &nfaux, &nsol})
    platform::setFont(*l, QStringLiteral("MS Sans Serif"), 8.25, false);
  for (platform::Label* l : {&ex, &repf, &sol}) {
    l->setBorderStyle(1);
    l->setAlignment(platform::vbCenter);
  }
  repf.setBackColor(platform::RGB(255, 0, 0));
  sol.setBackColor(platform::RGB(255, 128, 255));
  place(lblRetour, 8400, 3360, 975, 375);
  caption(lblRetour, "Retour");
  lblRetour.setForeColor(platform::vbBlue);
  lblRetour.setAlignment(platform::vbCenter);
  place(retMultKW, 8580, 5880, 615, 375);
}

void Mult::Form_Load() {
  common::AdapteEcran(*this, 1);
  setWindowState(vbMaximized);
  for (platform::Label* l : {&ex, &repf, &sol})
    l->setFontSize(ex.Height() / 35);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&Frame1, &Verification, &opera, &cours, &aide,
                                                                       &choixtable, &ex, &nexe, &nfaux, &nsol, &trei, &tr})
    c->setBackColor(kCouleurFond);
  setBackColor(kCouleurFond);
  for (int k = 0; k < 8; ++k)
    table(k).setBackColor(kCouleurFond);
  caption(nexe, "Exercice");
  caption(nfaux, "Réponse fausse");
  caption(nsol, "Solution");
  mnuOui.setChecked(true);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&opera, &Verification, &cours, &List2, &nbre,
                                                                       &remarque, &solution, &trei, &tr})
    c->setVisible(false);
  Frame1.setVisible(true);
  Niveau = 1;
  colorie();
  for (int k = 0; k < 100; ++k)
    nb(k).setCaption(QString::number(k));
  retMultKW.setTop(table(0).Top());
}

void Mult::Form_MouseMove(int, int, double, double) {
  lblRetour.setBorderStyle(0);
  retMultKW.setBorderStyle(0);
}

mult::Tables Mult::tablesCochées() const {
  mult::Tables t{};
  for (int k = 0; k < 8; ++k)
    t[std::size_t(k)] = table(k).Value() == 1;
  return t;
}

void Mult::colorie() {
  cour.setVisible(false);
  const bool grille = Niveau == 1 || Niveau == 2;
  if (grille)
    caption(texte, "Voici les nombres que l'on va étudier. Clique sur une case verte ou jaune pour voir toutes les "
                   "multiplications possibles. (les cases en vert clair concernent des tables dont le résultat est "
                   "plus grand que 10.");
  else if (Niveau == 5)
    caption(texte, "Sélectionne 2 nombres, clique sur une case verte puis donne le nombre qui devrait se trouver dans "
                   "cette case. ");
  else
    caption(texte, "Sélectionne 2 nombres puis clique sur une case verte pour voir toutes les multiplications "
                   "possibles. ");
  for (int t : {4, 6, 8, 9})
    table(t - 2).setEnabled(Niveau != 3 && Niveau != 5);
  if (grille)
    caption(choixtable, Niveau == 1 ? "Je connais déjà la (les) table(s) de :" : "Je vais étudier la (les) table(s) de :");
  if (Niveau == 3 || Niveau == 5)
    dessineTreillis();
  mult::colorie(grille_, Niveau, tablesCochées());
  for (int k = 0; k < 100; ++k)
    nb(k).setBackColor(couleur(grille_.cases[std::size_t(k)]));
  remarque.setCaption(grille_.remarque);
  remarque.Move(List1.Left(), Frame1.Top() + nb(70).Top());
  remarque.setVisible(!grille_.remarque.isEmpty());
}

void Mult::entréeGrille(int niveau) {
  List1.Clear();
  List2.Clear();
  for (platform::Control* c : std::initializer_list<platform::Control*>{&Verification, &opera, &cours, &List2,
                                                                       &solution, &nbre})
    c->setVisible(false);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&List1, &Frame1, &choixtable})
    c->setVisible(true);
  for (int k = 0; k < 8; ++k)
    table(k).setVisible(true);
  Niveau = int16_t(niveau);
  if (niveau == 3)
    choixtable.setCaption(QString());
  colorie();
}

void Mult::nb_Click(int index) {
  Couleur& c = grille_.cases[std::size_t(index)];
  if (c == Couleur::Gris || c == Couleur::Rouge) {
    platform::MsgBox(u("Il faut cliquer sur une case verte ou jaune"));
    return;
  }
  if (c == Couleur::VertCliqué) {
    platform::MsgBox(u("Tu as déjà cliqué sur cette case"));
    return;
  }
  c = Couleur::VertCliqué;
  nb(index).setBackColor(couleur(c));
  List2.AddItem(nb(index).Caption());
  if (List2.ListCount() > 5) {
    Verification.setCaption(u("Vérification"));
    QuestionSuivante();
    return;
  }
  List1.Clear();
  nbre.setCaption(S(index));
  nbre.setVisible(true);
  for (const QString& m : mult::Multiplications(index, commutativité()))
    List1.AddItem(m);
}

void Mult::imageTreillis(const QString& fichier) {
  List1.setVisible(false);
  Niveau = 0;
  const QImage image = common::planche(fichier);
  if (image.isNull()) {
    platform::MsgBox(u("L'image du treillis est introuvable (") + fichier + u("). Choisis un autre exercice."),
                     platform::vbExclamation);
    return;
  }
  tr.setPicture(image);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&Frame1, &Verification, &choixtable, &trei})
    c->setVisible(false);
  for (int k = 0; k < 8; ++k)
    table(k).setVisible(false);
  tr.Move(texte.Left(), texte.Top());
  tr.setVisible(true);
  tr.ZOrder(0);
}

// The lattice of the two ticked primes; in the exercise its numbers are
// written in the cells' own green. The lattice of two numbers writes them
// in black, so that numbers left unfound by an exercise show again.
void Mult::dessineTreillis() {
  const auto cases = mult::treillis(tablesCochées());
  if (!cases)
    return;
  for (int i = 0; i < 21; ++i) {
    const mult::CaseTreillis& c = (*cases)[std::size_t(i)];
    tn(i).setBackColor(couleur(c.couleur));
    tn(i).setCaption(c.texte);
    tn(i).setForeColor(Niveau == 5 && c.couleur == Couleur::Vert ? couleur(Couleur::Vert) : platform::vbBlack);
  }
}

void Mult::treillis(int niveau) {
  Niveau = int16_t(niveau);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&extr, &List2, &solution, &tr, &Verification,
                                                                       &opera, &cours})
    c->setVisible(false);
  if (niveau == 5)
    List1.setVisible(false);
  trei.Move(Frame1.Left(), Frame1.Top());
  trei.setVisible(true);
  trei.ZOrder(0);
  for (int k = 0; k < 8; ++k)
    table(k).setVisible(true);
  choixtable.setVisible(true);
  caption(choixtable, "Sélectionne 2 nombres");
  const double pasX = tn(1).Left() - tn(0).Left(), pasY = tn(0).Top() - tn(7).Top();
  for (int i = 0; i < 21; ++i) {
    platform::Label& c = tn(i);
    Line1(i).setX1(c.Left() + c.Width());
    Line1(i).setX2(c.Left() + pasX);
    Line1(i).setY1(c.Top() + c.Height() / 2);
    Line1(i).setY2(c.Top() + c.Height() / 2);
    Line2(i).setX1(c.Left() + c.Width() / 2);
    Line2(i).setX2(c.Left() + c.Width() / 2);
    Line2(i).setY1(c.Top());
    Line2(i).setY2(c.Top() - pasY + c.Height());
    c.setFontSize(niveau == 3 ? 14 : 8);
    c.setBackColor(couleur(Couleur::Gris));
    c.setCaption(QString());
  }
  for (int k = 0; k < 8; ++k)
    if (table(k).Value() != 0)
      table(k).setValue(0);
}

void Mult::tn_Click(int index) {
  const QColor fond = tn(index).BackColor();
  if (fond == couleur(Couleur::Gris) || fond == couleur(Couleur::Rouge)) {
    platform::MsgBox(u("Il faut cliquer sur une case verte "));
    return;
  }
  if (fond == couleur(Couleur::VertCliqué))
    platform::MsgBox(u("Tu as déjà cliqué sur cette case"));
  if (Niveau == 5) {
    List2.Clear();
    List2.AddItem(tn(index).Caption());
    extr.setVisible(true);
    extr.SetFocus();
    CaseChoisie = int16_t(index);
    return;
  }
  List2.AddItem(tn(index).Caption());
  if (List2.ListCount() > 5) {
    trei.setVisible(false);
    Verification.setCaption(u("vérification"));
    QuestionSuivante();
    return;
  }
  List1.Clear();
  tn(index).setBackColor(couleur(Couleur::VertCliqué));
  const int n = valeur(tn(index).Caption());
  nbre.setCaption(S(n));
  nbre.setVisible(true);
  for (const QString& m : mult::Multiplications(n, commutativité()))
    List1.AddItem(m);
}

void Mult::VérifTreillis() {
  mult::Tallies& t = mult::tallies();
  incrémente(ex);
  if (réponse(extr.Text()) != valeur(List2.List(0))) {
    incrémente(repf);
    ++t.ExFaux[4];
    return;
  }
  ++t.ExJustes[4];
  tn(CaseChoisie).setForeColor(platform::vbBlack);
  tn(CaseChoisie).setBackColor(couleur(Couleur::VertCliqué));
  extr.setText(QString());
  extr.setVisible(false);
  for (int i = 0; i < 21; ++i)
    if (tn(i).BackColor() == couleur(Couleur::Vert))
      return;
  platform::MsgBox(u("Sélectionne deux autres nombres ou fais un autre exercice."), platform::vbOKOnly,
                   u("Le treillis est terminé avec des nombres <100"));
}

void Mult::placeAuTexte(platform::Frame& cadre) {
  cadre.Move(texte.Left(), texte.Top());
  cadre.setVisible(true);
  cadre.ZOrder(0);
}

void Mult::QuestionSuivante() {
  Frame1.setVisible(false);
  placeAuTexte(Verification);
  textexer.setText(QString());
  if (Niveau == 5) {
    List1.setVisible(true);
    return;
  }
  nbre.setVisible(false);
  List1.setVisible(false);
  if (List2.ListCount() < 2) {
    List1.setVisible(true);
    Frame1.setVisible(true);
    Verification.setVisible(false);
    return;
  }
  incrémente(ex);
  question.setCaption(u("Donne une multiplication dont le résultat est ") + List2.List(1));
  textexer.SetFocus();
}

void Mult::VérifCalcul() {
  const mult::Lecture l = mult::LitCalcul(textexer.Text());
  if (!l.calcul) {
    platform::MsgBox(l.refus);
    return;
  }
  const int a = l.calcul->a, b = l.calcul->b;
  mult::Tallies& t = mult::tallies();
  if (Niveau == 5 && a * b == valeur(nbre.Caption())) {
    const QString s = QString::number(a) + QChar(u'*') + QString::number(b);
    for (int i = 0; i < List1.ListCount(); ++i) {
      QString entrée = List1.List(i);
      if (SupprimeEspaces(entrée) == s) {
        platform::MsgBox(u("Cette opération a déjà été donnée. Recommence."));
        return;
      }
    }
    List2.setVisible(false);
    if (commutativité())
      incrémente(ex);
    List1.AddItem(s);
    QStringList àTrouver;
    for (int i = 0; i < List2.ListCount(); ++i)
      àTrouver << List2.List(i);
    mult::RetireProduit(àTrouver, s, commutativité());
    List2.Clear();
    for (const QString& m : àTrouver)
      List2.AddItem(m);
    textexer.setText(QString());
    if (àTrouver.isEmpty()) {
      ++t.ExJustes[5];
      platform::MsgBox(u("C'est bien"), platform::vbOKOnly, u("Exercice"));
      List1.Clear();
      TirageNombre();
      return;
    }
    textexer.SetFocus();
    return;
  }
  if (Niveau != 5 && List2.ListCount() > 1 && a * b == valeur(List2.List(1))) {
    ++t.ExJustes[std::size_t(Niveau)];
    List2.RemoveItem(1);
    QuestionSuivante();
    return;
  }
  platform::MsgBox(u("Le calcul est faux. Recommence."));
  incrémente(repf);
  ++t.ExFaux[std::size_t(Niveau)];
}

void Mult::TirageNombre() {
  Niveau = 5;
  int n = 0;
  while (n < 6)
    n = (2 + int(8 * platform::Random::Rnd())) * (2 + int(8 * platform::Random::Rnd()));
  Verification.setCaption(u("Exercice"));
  placeAuTexte(Verification);
  opera.setVisible(false);
  Frame1.setVisible(false);
  question.setCaption(u("Donne TOUTES les multiplications (ne comportant pas 1) donnant ") + S(n));
  nbre.setCaption(QString::number(n));
  nbre.setVisible(true);
  List2.Clear();
  for (const QString& m : mult::Multiplications(n, commutativité()))
    List2.AddItem(m);
  QuestionSuivante();
  textexer.SetFocus();
}

void Mult::exercices_Click() {
  List2.setVisible(false);
  List1.Clear();
  List2.Clear();
  opera.setVisible(false);
  cours.setVisible(false);
  solution.setVisible(true);
  for (int k = 0; k < 8; ++k)
    table(k).setVisible(false);
  choixtable.setVisible(false);
  remarque.setVisible(false);
  TirageNombre();
}

void Mult::solution_Click() {
  List2.setVisible(true);
  List2.ZOrder(0);
  incrémente(sol);
  textexer.SetFocus();
}

// ---- the operations -------------------------------------------------------------

void Mult::tireOpération(bool petitsFacteurs) {
  const auto facteur = [petitsFacteurs] {
    return petitsFacteurs ? int(5 * platform::Random::Rnd()) + 5 : int(10 * platform::Random::Rnd()) + 1;
  };
  const int a = facteur();
  const int b = facteur();
  op1.setCaption(S(a) + u(" * ") + S(b));
  rep1.Move(op1.Left(), op1.Top() + op1.Height() + 120, std::max(op1.Width(), 2295.0), 615);
  rep1.setText(QString());
  rep1.SetFocus();
  Produit = a * b;
  NbErreurs = 0;
  btnaide.setEnabled(mult::AideOfferte(a, b));
  for (platform::Control* c : std::initializer_list<platform::Control*>{&text2, &op2, &rep2, &aide})
    c->setVisible(false);
}

void Mult::opérations_Click() {
  List1.Clear();
  List2.Clear();
  for (platform::Control* c : std::initializer_list<platform::Control*>{&Verification, &cours, &Frame1, &List1, &List2,
                                                                       &solution, &nbre, &choixtable, &remarque})
    c->setVisible(false);
  for (int k = 0; k < 8; ++k)
    table(k).setVisible(false);
  placeAuTexte(opera);
  tireOpération(false);
}

void Mult::VérifRéponse() {
  const int valeurTapée = réponse(rep1.Text());
  text2.setCaption(QString());
  mult::Tallies& t = mult::tallies();
  if (valeurTapée == Produit) {
    incrémente(ex);
    ++(NbErreurs != 0 ? t.ExFaux : t.ExJustes)[6];
    NbErreurs = 0;
    ++NbOpérations;
    tireOpération(NbOpérations >= 6);
    return;
  }
  if (valeurTapée == DernièreRép1)
    return;
  DernièreRép1 = valeurTapée;
  if (!text2.Visible()) {
    incrémente(repf);
    if (++NbErreurs >= 2)
      Décompose();
    return;
  }
  montreÉtape(u("La réponse est "), QString::number(Produit));
}

void Mult::montreÉtape(const QString& titre, const QString& opération) {
  text2.setCaption(titre);
  op2.setCaption(opération);
  rep2.Move(op2.Left(), op2.Top() + op2.Height() + 120, std::max(op2.Width(), 2295.0), 615);
  rep2.setText(QString());
  for (platform::Control* c : std::initializer_list<platform::Control*>{&text2, &op2, &rep2})
    c->setVisible(true);
  rep2.SetFocus();
}

void Mult::Décompose() {
  const QString texte = op1.Caption();
  const qsizetype étoile = texte.indexOf(u'*');
  const int a = valeur(texte.left(étoile)), b = valeur(texte.mid(étoile + 1));
  if (a == 10 || b == 10) {
    caption(aide, "Pour multiplier par 10, on ajoute un 0.");
    aide.setVisible(true);
  }
  const auto étape = mult::Décomposition(a, b);
  if (!étape)
    return;
  RésEtape = étape->résultat;
  montreÉtape(u("Calcule d'abord"), étape->opération);
  aide.setCaption(étape->aide);
}

void Mult::VérifÉtape() {
  const int valeurTapée = réponse(rep2.Text());
  if (valeurTapée == DernièreRép2)
    return;
  DernièreRép2 = valeurTapée;
  if (valeurTapée != RésEtape) {
    incrémente(repf);
    return;
  }
  NbErreurs = 0;
  aide.setVisible(true);
  rep1.setText(QString());
  rep1.SetFocus();
}

void Mult::solop_Click() {
  if (text2.Caption() == u("La réponse est"))
    return;
  text2.setCaption(u("La réponse est"));
  op2.setCaption(QString::number(Produit));
  rep2.setVisible(false);
  aide.setVisible(false);
  text2.setVisible(true);
  op2.setVisible(true);
  NbErreurs = 10;
  incrémente(sol);
}

void Mult::calculsRapides_Click() {
  const QString fin = QStringLiteral("\r\r");
  cour.setCaption(u("Pour multiplier par 4, on multiplie par 2 puis par 2") + fin +
                  u("Pour multiplier par 8, on multiplie par 4 puis par 2 ") + fin +
                  u("Pour multiplier par 6, on multiplie par 3 puis par 2 ") + fin +
                  u("Pour multiplier par 9, on multiplie par 3 puis par 3 ") + fin);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&List1, &Frame1, &opera, &Verification,
                                                                       &choixtable, &remarque, &nbre})
    c->setVisible(false);
  for (int k = 0; k < 8; ++k)
    table(k).setVisible(false);
  placeAuTexte(cours);
  cour.setVisible(true);
}

void Mult::commutativité_Click() {
  const bool oui = mnuOui.Checked();
  mnuOui.setChecked(!oui);
  mnuNon.setChecked(oui);
}

void Mult::incrémente(platform::Label& compteur) {
  const int n = valeur(compteur.Caption()) + 1;
  compteur.setCaption(QString::number(n));
  const bool pluriel = n > 1;
  if (&compteur == &ex)
    nexe.setCaption(pluriel ? u("Exercices") : u("Exercice"));
  else if (&compteur == &repf)
    nfaux.setCaption(pluriel ? u("Réponses fausses") : u("Réponse fausse"));
  else
    nsol.setCaption(pluriel ? u("Solutions") : u("Solution"));
}

// The summary is built once and only shown and hidden afterwards.
void Mult::bilan_Click() {
  static BilanF* bilan = new BilanF;
  bilan->setWindowState(vbMaximized);
  bilan->ShowModal();
}

// ---- the summary ----------------------------------------------------------------

namespace {
const char* const kNiveaux[] = {"", "Cas général", "Etude de tables", "Treillis", "Exercices Treillis", "Exercices",
                                "Opérations", ""};
}

BilanF::BilanF() : platform::Form(QStringLiteral("bilanf")) {
  setBorderStyle(0);
  Move(0, 0, 9600, 7200);
  cadbil.setBackColor(platform::RGB(192, 192, 192));
  bil.setCaption(u("BILAN"));
  bil.setAutoSize(true);
  bil.setBorderStyle(1);
  bil.setBackStyle(0);
  bil.setForeColor(platform::RGB(255, 0, 0));
  platform::setFont(bil, QStringLiteral("Times New Roman"), 18, true);
  bil.setTop(240);
  vu.setCaption(u("vu"));
  vu.Move(0, 0, 975, 975);
  platform::setFont(vu, QStringLiteral("Times New Roman"), 20.25, true);
  vu.Click = [this] {
    cadbil.setVisible(false);
    Hide();
  };
  for (int i = 0; i < 8; ++i) {
    niveaux(i).Move(480, 0, 1935, 255);
    niveaux(i).setBorderStyle(1);
    niveaux(i).setBackStyle(0);
    niveaux(i).setCaption(u(kNiveaux[i]));
    exerc(i).Move(480, 0, 1935, 255);
    exerc(i).setAutoSize(true);
    def1(i).Move(3600, 0, 4815, 255);
    def1(i).setBackColor(platform::RGB(255, 128, 128));
    def(i).Move(3600, 0, 4815, 255);
    def(i).setBackColor(platform::RGB(0, 255, 0));
    def(i).setBorderStyle(1);
    platform::setFont(def(i), QStringLiteral("Tahoma"), 8.25, true);
  }
}

void BilanF::Form_Activate() {
  for (int i = 0; i < 8; ++i)
    for (platform::Label* l : {&niveaux(i), &exerc(i), &def1(i), &def(i)})
      l->setVisible(false);
  cadbil.Move(0, 0, ScaleWidth(), ScaleHeight());
  bil.setLeft((cadbil.Width() - bil.Width()) / 2);
  bil.setVisible(true);
  const double h = std::round((cadbil.Height() - bil.Top() - bil.Height()) / 8);
  vu.Move(cadbil.Width() - 2 * vu.Width(), cadbil.Height() - 2 * vu.Height());
  const mult::Tallies& t = mult::tallies();
  for (int i = 0; i < 8; ++i) {
    const int justes = t.ExJustes[std::size_t(i)], faux = t.ExFaux[std::size_t(i)];
    if (justes + faux <= 0)
      continue;
    niveaux(i).setTop(bil.Top() + bil.Height() + h * i);
    exerc(i).Move(niveaux(i).Left(), niveaux(i).Top() + niveaux(i).Height());
    exerc(i).setCaption(mult::TexteBilan(justes, faux));
    niveaux(i).setVisible(true);
    exerc(i).setVisible(true);
    def1(i).setTop(niveaux(i).Top());
    def(i).setTop(niveaux(i).Top());
    def(i).setWidth(def1(i).Width() * justes / (justes + faux));
    def1(i).setVisible(true);
    def(i).setVisible(true);
    def(i).ZOrder(0);
  }
  cadbil.setVisible(true);
  vu.SetFocus();
}

} // namespace ivrosa
