#include "teba3.h"

#include "module.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace daribolt {
namespace {

using platform::QBColor;
using platform::RGB;
using namespace platform::colours;

const QColor kBleuFoncé = RGB(0, 0, 128);

} // namespace

Teba3::Teba3() : platform::Form(QStringLiteral("Teba3")) {
  dessine();
  relieÉvénements();
}

void Teba3::dessine() {
  pleinÉcran(*this,
             QStringLiteral("Daribolt - 3 - Addition et/ou soustraction d'une unité, d'une dizaine, d'une centaine, etc..."),
             kBleuFoncé);

  fraChoixOp.Move(0, 0, 9375, 3255);
  cadre(fraChoixOp, QStringLiteral(" Choix de l'opération"), kBleuFoncé);
  fraChoixOp.setForeColor(vbYellow);
  platform::setFont(fraChoixOp, QStringLiteral("Arial"), 9.75, true);
  lblChoixOp.Move(480, 360, 8535, 1335);
  lblChoixOp.setAlignment(platform::vbCenter);
  lblChoixOp.setWordWrap(true);
  lblChoixOp.setBackColor(kBleuFoncé);
  lblChoixOp.setForeColor(vbWhite);
  platform::setFont(lblChoixOp, QStringLiteral("Arial"), 9.75, true);
  lstChoixOp.Move(2640, 1680, 3855, 1140);
  lstChoixOp.setForeColor(vbBlue);
  platform::setFont(lstChoixOp, QStringLiteral("Arial"), 12);
  picRetour.Move(360, 2280, cellules::kRetour.width, cellules::kRetour.height);
  picRetour.setBackColor(kBleuFoncé);

  fraAddSous.Move(360, 0, 9375, 6975);
  cadre(fraAddSous, QString(), kBleuFoncé);
  fraAddSous.setVisible(false);
  picNbre.Move(360, 240, 8775, 2415);
  picNbre.AutoRedraw = true;
  picNbre.setBackColor(RGB(255, 255, 128));
  picNbre.setForeColor(vbBlue);
  picNbre.Font = QFont(QStringLiteral("Courier New"));
  picNbre.Font.setBold(true);
  txtRép.setMaxLength(8);
  txtRép.setBackColor(RGB(0, 255, 255));
  platform::setFont(txtRép, QStringLiteral("Courier New"), 32, true);
  txtRép.Move(850, 1600, 2400, 735);
  lblOui.setCaption(QStringLiteral("O U I"));
  lblOui.setAlignment(platform::vbCenter);
  lblOui.setBackColor(vbRed);
  lblOui.setForeColor(vbYellow);
  platform::setFont(lblOui, QStringLiteral("Arial"), 20.25, true);
  lblOui.Move(850, 1600, 2400, 735);
  lblOui.setVisible(false);
  lblAide.Move(360, 3120, 8895, 2055);
  lblAide.setWordWrap(true);
  lblAide.setBackColor(kBleuFoncé);
  lblAide.setForeColor(vbWhite);
  platform::setFont(lblAide, QStringLiteral("Arial"), 12, true);
  lblScore.Move(1440, 5640, 7695, 855);   // the exercise's long title on two lines
  lblScore.setAlignment(platform::vbCenter);
  lblScore.setBorderStyle(1);
  lblScore.setWordWrap(true);
  lblScore.setBackColor(kBleuFoncé);
  lblScore.setForeColor(vbCyan);
  platform::setFont(lblScore, QStringLiteral("Times New Roman"), 9);
  picStop.Move(120, 5640, cellules::kStop.width, cellules::kStop.height);
  picAide.Move(360, 4800, cellules::kAide.width, cellules::kAide.height);
  for (platform::PictureBox* p : {&picStop, &picAide})
    p->setBackColor(kBleuFoncé);
  lblAide.setLeft(picAide.Left() + picAide.Width() + 120);
  lblAide.setWidth(8895 - lblAide.Left() + 360);
  lblScore.setLeft(picStop.Left() + picStop.Width() + 120);

  boîte.placeBornes(120, 6600, 9600, 480);
}

void Teba3::relieÉvénements() {
  listeSourisSeule(lstChoixOp);
  lstChoixOp.Click = [this] { lstChoixOp_Click(); };
  relieBouton(picRetour, cellules::kRetour);
  relieBouton(picStop, cellules::kStop);
  relieBouton(picAide, cellules::kAide);
  picRetour.Click = [this] { Unload(); };
  picStop.Click = [this] { picStop_Click(); };
  picAide.Click = [this] { picAide_Click(); };
  fraChoixOp.MouseMove = [this](int, int, double, double) {
    picRetour.setBorderStyle(0);
    lstChoixOp.setBackColor(QBColor(15));
  };
  lstChoixOp.MouseMove = [this](int, int, double, double) { lstChoixOp.setBackColor(QBColor(14)); };
  fraAddSous.MouseMove = [this](int, int, double, double) {
    picAide.setBorderStyle(0);
    picStop.setBorderStyle(0);
  };
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
  boîte.relieCommandes({&picStop, &picAide, &txtRép}, txtRép);
  boîte.lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  boîte.lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
}

void Teba3::Form_Activate() {
  if (préparé_)
    return;
  préparé_ = true;
  common::AdapteEcran(*this, 1);
  ModeBoîte = 0;
  AideProposée = 0;
  fraChoixOp.setVisible(true);
  lblChoixOp.setCaption(QStringLiteral("\nTu peux choisir de ne faire que des additions, que des soustractions ou "
                                       "mélanger ces deux opérations.\n\nClique sur ton choix."));
  lstChoixOp.Clear();
  for (const char* entrée : {"  Additions seules", "  Soustractions seules", "  Mélange des 2 opérations"})
    lstChoixOp.AddItem(platform::u(entrée));
}

void Teba3::Form_MouseMove(int, int, double, double) {
  for (platform::PictureBox* p : {&picRetour, &picAide, &picStop})
    p->setBorderStyle(0);
}

void Teba3::lstChoixOp_Click() {
  const int index = lstChoixOp.ListIndex();
  if (index < 0 || index > 2)
    return;
  ChoixOp = int16_t(index + 1);
  fraChoixOp.setVisible(false);
  fraAddSous.setTop(0);
  fraAddSous.setVisible(true);
  TirNbre();
}

void Teba3::TirNbre() {
  q = tireQuestion(module().Niveau, ChoixOp);
  AffQuestion();
}

void Teba3::imprime(double x, double y, double taille, const QString& texte) {
  picNbre.Font.setPointSizeF(taille);
  picNbre.CurrentX = x;
  picNbre.CurrentY = y;
  picNbre.Print(texte);
}

void Teba3::AffQuestion() {
  const int16_t niveau = module().Niveau;
  PremièreErreur = 0;
  AideProposée = 0;
  txtRép.Move(160.0 * q.TexteOp.size() + 850, 1600,
              400.0 * platform::numberText(q.NbreAttenduS, 7).size() + 1200, txtRép.Height());
  picNbre.setBackColor(QBColor(q.Ajout ? 10 : 14));
  picNbre.Cls();
  imprime(0, 500, 14, q.TexteOp);
  imprime(160.0 * q.TexteOp.size(), 300, 32, QStringLiteral("  ") + texteQuestion(q, niveau));
  platform::setFont(lblAide, QStringLiteral("Arial"), 12 * common::RapportX, true);
  lblAide.setCaption(QStringLiteral("Ecris ta réponse dans le cadre bleu et presse ENTREE."));
  if (txtRép.Visible())
    txtRép.SetFocus();
}

void Teba3::Score() { lblScore.setCaption(ligneScore(QStringLiteral(" : "), QStringLiteral("\n "))); }

void Teba3::txtRép_KeyPress(int& KeyAscii) {
  const bool virgule = module().Niveau == kNiveauVirgule;
  if (KeyAscii == 8 || KeyAscii == ',' || (KeyAscii >= '0' && KeyAscii <= '9'))
    return;
  if (KeyAscii == ' ') {
    if (virgule)
      KeyAscii = 0;
    return;
  }
  if (KeyAscii == '.') {
    KeyAscii = ',';
    return;
  }
  const bool entrée = KeyAscii == 13;
  KeyAscii = 0;
  if (entrée && !txtRép.Text().isEmpty())
    envoie(txtRép.Text());
}

void Teba3::envoie(const QString& texte) {
  Module& m = module();
  ++m.CoupsJoués;
  Score();
  const Envoi e = jugeEnvoi(texte, q, m.Niveau);
  switch (e.issue) {
  case Envoi::Zéro:
    return;
  case Envoi::AvertissementEspace:
    attention(QStringLiteral("\n\nOn ne met pas d'espace(s) dans un nombre de 3 chiffres."));
    return;
  case Envoi::Juste:
    bonneRéponse(e.espaceBienPlacé);
    return;
  case Envoi::Fausse:
    mauvaiseRéponse(e.valeur);
    return;
  }
}

void Teba3::bonneRéponse(bool espaceBienPlacé) {
  Module& m = module();
  lblAide.setCaption(QStringLiteral("Bravo, c'est la bonne réponse.") +
                     (espaceBienPlacé ? QStringLiteral(" J'ai placé l'espace au bon endroit.") : QString()));
  ++m.CoupsRéussis;
  Score();
  boîte.cache();
  lblOui.Move(txtRép.Left(), txtRép.Top(), txtRép.Width(), txtRép.Height());
  lblOui.setVisible(true);
  txtRép.setVisible(false);
  // Nothing the pupil clicks during the praise may act on this question.
  boîte.bloque(true);
  common::attente(0.5f);
  if (!isLoaded())
    return;
  boîte.bloque(false);
  txtRép.setText(QString());
  lblOui.setVisible(false);
  txtRép.setVisible(true);
  TirNbre();
}

void Teba3::mauvaiseRéponse(double valeur) {
  const int16_t niveau = module().Niveau;
  if (niveau == 1 && AideProposée == 0) {
    platform::MsgBox(QStringLiteral("Utilise l'aide."), platform::vbInformation);
    AideProposée = 1;
    return;
  }
  const double x = 160.0 * q.TexteOp.size();
  if (PremièreErreur == 0) {
    PremièreErreur = 1;
    attention(u'\n' + AnalyseErreur(valeur, q, niveau));
    lblAide.setCaption(QStringLiteral("Je te montre l'endroit où il faut ") +
                       (q.Ajout ? QStringLiteral("ajouter 1.") : QStringLiteral("enlever 1.")));
    const int d = niveau == 1 ? 0 : niveau == kNiveauVirgule ? 3 : niveau;
    imprime(x + 400.0 * (q.PlaceChiffre + d - 1) - 60, 900, 32, QStringLiteral("^"));
    if (niveau == kNiveauVirgule) {
      static const char* const kModèles[] = {" 0,0", " 0,00", " 0,000"};
      QString modèle = QString::fromLatin1(kModèles[std::clamp(q.PlaceChiffre - 3, 0, 2)]);
      QString nombre = platform::numberText(q.NombreS, 7);
      point_virg(nombre);
      modèle.replace(0, std::min(nombre.size(), modèle.size()), nombre.left(modèle.size()));
      imprime(x, 300, 32, QStringLiteral("  ") + modèle);
    }
    return;
  }
  txtRép.setVisible(false);
  imprime(x, 1300, 32, QStringLiteral("  ") + texteRéponse(q, niveau));
  lblAide.setCaption(QStringLiteral("Voici la bonne réponse."));
  boîte.montre(QStringLiteral("Continuer ?"), QStringLiteral("\n\nVeux-tu faire une autre opération?"), QBColor(10),
               QStringLiteral("OUI"), QStringLiteral("NON"), PlaceBoîte::Gauche);
  ModeBoîte = 2;
}

void Teba3::attention(const QString& texte) {
  boîte.montre(QStringLiteral("Attention"), texte, QBColor(12), QStringLiteral("Suite"), QString(),
               PlaceBoîte::Centrée);
  ModeBoîte = 3;
}

void Teba3::picAide_Click() {
  platform::setFont(lblAide, QStringLiteral("Courier New"), 12, true);
  lblAide.setCaption(exempleAide(module().Niveau));
  if (txtRép.Visible())
    txtRép.SetFocus();
}

void Teba3::picStop_Click() {
  boîte.montreArrêt();
  ModeBoîte = 1;
}

void Teba3::lblCmdBoxOui_Click() {
  switch (ModeBoîte) {
  case 1:
    finExercice(*this);
    return;
  case 2:
    boîte.bloque(false);
    boîte.cache();
    txtRép.setText(QString());
    txtRép.setVisible(true);
    picNbre.Cls();
    TirNbre();
    return;
  case 3:
    boîte.ferme();
    return;
  default:
    return;
  }
}

void Teba3::lblCmdBoxNon_Click() { réponseNon(boîte, ModeBoîte, 2, *this); }

} // namespace daribolt
