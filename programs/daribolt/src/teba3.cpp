/*
 * Runs an exercise on adding or taking away one unit, ten, hundred and so on, with a help panel of
 * movable tokens. A choice in lstChoixOp sets ChoixOp, TirNbre draws the question q and
 * AffQuestion prints it; ENTER in txtRép then goes through envoie to bonneRéponse or
 * mauvaiseRéponse. A right answer brings the next question, while wrong ones climb through hints
 * to the solution, tracked by AideProposée and PremièreErreur. In the help, the counts in jetons
 * are the truth and the token labels are redrawn from them. Waits let other events in, so échange_
 * and isLoaded() guard what follows them.
 */
#include "teba3.h"

#include "images.h"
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
const QColor kRose = RGB(255, 192, 192);
const QColor kRougeFoncé = RGB(128, 0, 0);

// Tokens stack upwards from kBasJetons, one step of kHauteurJeton each. The nineteenth has its top
// at 4080 - 18 * 150 = 1380, just below the instructions, which end at 240 + 1095 = 1335.
constexpr double kHauteurJeton = 150;
constexpr double kBasJetons = 4080;

// The column's head, "+" and "-" and first token, by its left edge.
double gaucheColonne(Colonne c) { return c == kCentaines ? 2280 : c == kDizaines ? 3840 : 5400; }

} // namespace

Teba3::Teba3() : platform::Form(QStringLiteral("Teba3")) {
  dessine();
  relieÉvénements();
}

void Teba3::dessine() {
  pleinÉcran(*this,
             QStringLiteral("Daribolt - 3 - Addition et/ou soustraction d'une unité, d'une dizaine, d'une centaine, etc..."),
             kBleuFoncé);

  // The form has two faces, the choice of operation and the exercise. fraAddSous stays hidden
  // until lstChoixOp_Click swaps them.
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

  fraAddSous.Move(120, 0, 9375, 6975);   // within the form's 9600 twips
  cadre(fraAddSous, QString(), kBleuFoncé);
  fraAddSous.setVisible(false);
  picNbre.Move(360, 240, 8775, 2415);
  // What is printed is kept in the picture, so the mark under a digit and the solution can be
  // added later to a question already printed.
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
  habilleLigneScore(lblScore, kBleuFoncé);
  platform::setFont(lblScore, QStringLiteral("Times New Roman"), 9);
  picStop.Move(120, 5640, cellules::kStop.width, cellules::kStop.height);
  picAide.Move(360, 4800, cellules::kAide.width, cellules::kAide.height);
  for (platform::PictureBox* p : {&picStop, &picAide})
    p->setBackColor(kBleuFoncé);
  // The texts start 120 to the right of their pictures, whatever the width of the cells. The help
  // text's width is reduced to match, so its right edge stays at 360 + 8895 = 9255.
  lblAide.setLeft(picAide.Left() + picAide.Width() + 120);
  lblAide.setWidth(8895 - lblAide.Left() + 360);
  lblScore.setLeft(picStop.Left() + picStop.Width() + 120);

  boîte.placeBornes(120, 6600, 9600, 480);
  dessineAide();
  dessineAnimation();
}

void Teba3::dessineAide() {
  fraAide.setCaption(QStringLiteral(" Aide"));
  fraAide.setBackColor(kRose);
  platform::setFont(fraAide, QStringLiteral("Arial"), 9.75, true);
  fraAide.setVisible(false);
  lblConsigne.Move(120, 240, 8415, 1095);
  lblConsigne.setAlignment(platform::vbCenter);
  lblConsigne.setWordWrap(true);
  lblConsigne.setBackColor(kRose);
  lblConsigne.setForeColor(vbBlue);
  platform::setFont(lblConsigne, QStringLiteral("Arial"), 9.75, true, true);
  struct Tête {
    platform::Label& tête;
    platform::Label& plus;
    platform::Label& moins;
    Colonne colonne;
    const char* nom;
  };
  for (const Tête& t : {Tête{lblCentaines, lblCPlus, lblCMoins, kCentaines, "Centaines"},
                        Tête{lblDizaines, lblDPLus, lblDMoins, kDizaines, "Dizaines"},
                        Tête{lblUnité, lblUPlus, lblUMoins, kUnités, "Unités"}}) {
    const double x = gaucheColonne(t.colonne);
    t.tête.Move(x, 4200, 600, 180);
    t.tête.setCaption(platform::u(t.nom));
    t.tête.setAlignment(platform::vbCenter);
    t.tête.setBackColor(kRougeFoncé);
    t.tête.setForeColor(vbWhite);
    platform::setFont(t.tête, QStringLiteral("Arial"), 5.25);
    t.plus.Move(x, 4380, 300, 285);
    t.moins.Move(x + 300, 4380, 300, 285);
    t.plus.setCaption(QStringLiteral("+"));
    t.moins.setCaption(QStringLiteral("-"));
    for (platform::Label* l : {&t.plus, &t.moins}) {
      l->setAlignment(platform::vbCenter);
      l->setBackColor(kRougeFoncé);
      l->setForeColor(vbWhite);
      platform::setFont(*l, QStringLiteral("Arial"), 12, true);
    }
    // Only the bottom token of each column is laid out here, as the model. Form_Activate loads the
    // others from it, once it has been scaled.
    platform::ControlArray<platform::Label>& p = pile(t.colonne);
    // A token a little lower than its place: the gap tells the tokens apart.
    p(0).Move(x, kBasJetons, 600, kHauteurJeton - 15);
    p(0).setAlignment(platform::vbCenter);
    p(0).setBackColor(QBColor(9));
    p(0).setForeColor(vbWhite);
    platform::setFont(p(0), QStringLiteral("Times New Roman"), 5.25, true);
    p(0).setVisible(false);
  }
  struct Échange {
    platform::Image& image;
    double x, y;
    const common::SheetCell& cellule;
  };
  for (const Échange& e : {Échange{ima10d, 3120, 3120, images::k10d}, Échange{ima1c, 3120, 3600, images::k1c},
                           Échange{ima10U, 4560, 3120, images::k10u}, Échange{ima1D, 4680, 3600, images::k1d},
                           Échange{imaAideOK, 7320, 2520, images::kAideOK}}) {
    e.image.Move(e.x, e.y, e.cellule.width, e.cellule.height);
    e.image.setStretch(true);
    e.image.setPicture(images::cellule(e.cellule));
    // The four exchange pictures stay hidden until AffEchanges finds their exchange possible; the
    // OK picture is there from the start.
    e.image.setVisible(&e.image == &imaAideOK);
  }
  lblNbreTrouvé.Move(6960, 3120, 1215, 405);
  lblNbreTrouvé.setAlignment(platform::vbCenter);
  lblNbreTrouvé.setBorderStyle(1);
  lblNbreTrouvé.setBackColor(kRose);
  lblNbreTrouvé.setForeColor(vbBlue);
  platform::setFont(lblNbreTrouvé, QStringLiteral("Times New Roman"), 14.25, true);
  lblComm.Move(6960, 3600, 1455, 1095);
  lblComm.setAlignment(platform::vbCenter);
  lblComm.setWordWrap(true);
  lblComm.setBackColor(kRose);
  platform::setFont(lblComm, QStringLiteral("Times New Roman"), 8.25, false, true);
  lblInfoBulle.setAutoSize(true);
  lblInfoBulle.setBackColor(vbWhite);
  lblInfoBulle.setForeColor(vbBlue);
  platform::setFont(lblInfoBulle, QStringLiteral("Arial"), 6);
  lblInfoBulle.setVisible(false);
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
  // A picture gets its border from its own mouse handler. The frame beneath takes it away, as that
  // is where the mouse arrives on leaving the picture.
  fraAddSous.MouseMove = [this](int, int, double, double) {
    picAide.setBorderStyle(0);
    picStop.setBorderStyle(0);
    imaProf.setBorderStyle(0);
  };
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
  relieAide();
  relieAnimation();
  boîte.relieCommandes({&picStop, &picAide, &txtRép}, txtRép);
  boîte.lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  boîte.lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
}

void Teba3::relieAide() {
  lblCentaines.Click = [this] { colonne_Click(kCentaines); };
  lblDizaines.Click = [this] { colonne_Click(kDizaines); };
  lblUnité.Click = [this] { colonne_Click(kUnités); };
  lblCPlus.Click = [this] { plus_Click(kCentaines); };
  lblDPLus.Click = [this] { plus_Click(kDizaines); };
  lblUPlus.Click = [this] { plus_Click(kUnités); };
  lblCMoins.Click = [this] { moins_Click(kCentaines); };
  lblDMoins.Click = [this] { moins_Click(kDizaines); };
  lblUMoins.Click = [this] { moins_Click(kUnités); };
  // Under the mouse a sign gets a border, its partner of the column loses
  // its own; the column's head takes both away.
  struct Signes {
    platform::Label& tête;
    platform::Label& plus;
    platform::Label& moins;
  };
  for (const Signes& s : {Signes{lblCentaines, lblCPlus, lblCMoins}, Signes{lblDizaines, lblDPLus, lblDMoins},
                          Signes{lblUnité, lblUPlus, lblUMoins}}) {
    // The handlers keep pointers to the labels themselves, because the Signes entries are gone
    // once the loop ends. The exchange pictures below do the same and copy their text.
    platform::Label* plus = &s.plus;
    platform::Label* moins = &s.moins;
    plus->MouseMove = [plus, moins](int, int, double, double) {
      plus->setBorderStyle(1);
      moins->setBorderStyle(0);
    };
    moins->MouseMove = [plus, moins](int, int, double, double) {
      moins->setBorderStyle(1);
      plus->setBorderStyle(0);
    };
    s.tête.MouseMove = [plus, moins](int, int, double, double) {
      plus->setBorderStyle(0);
      moins->setBorderStyle(0);
    };
  }
  lblCmdRaz.MouseMove = [this](int, int, double, double) { lblCmdRaz.setBorderStyle(1); };
  ima10U.Click = [this] { ima10U_Click(); };
  ima1D.Click = [this] { ima1D_Click(); };
  ima10d.Click = [this] { ima10d_Click(); };
  ima1c.Click = [this] { ima1c_Click(); };
  imaAideOK.Click = [this] { imaAideOK_Click(); };
  struct Bulle {
    platform::Image& image;
    const char* texte;
  };
  for (const Bulle& b : {Bulle{ima10U, "Transformer 10 unités en 1 dizaine."},
                         Bulle{ima1D, "Transformer 1 dizaine en 10 unités."},
                         Bulle{ima10d, "Transformer 10 dizaines en 1 centaine."},
                         Bulle{ima1c, "Transformer 1 centaine en 10 dizaines."}}) {
    platform::Image* image = &b.image;
    const QString texte = platform::u(b.texte);
    image->MouseMove = [this, image, texte](int, int, double, double) {
      image->setBorderStyle(1);
      lblInfoBulle.setCaption(texte);
      // The bubble sits right on top of its picture. Its caption is set first, because the label
      // sizes itself to the text and its height is used here.
      lblInfoBulle.Move(image->Left(), image->Top() - lblInfoBulle.Height());
      lblInfoBulle.setVisible(true);
    };
  }
  imaAideOK.MouseMove = [this](int, int, double, double) { imaAideOK.setBorderStyle(1); };
  fraAide.MouseMove = [this](int, int, double, double) {
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &lblCPlus, &lblCMoins, &lblDPLus, &lblDMoins, &lblUPlus, &lblUMoins, &imaAideOK, &ima10U, &ima1D, &ima10d, &ima1c,
             &lblCmdRaz})
      c->setBorderStyle(0);
    lblInfoBulle.setVisible(false);
  };
}

void Teba3::Form_Activate() {
  // Once only: another activation would scale the form a second time and load tokens that already
  // exist.
  if (préparé_)
    return;
  préparé_ = true;
  common::AdapteEcran(*this, 1);
  // The three token columns: 19 units, 19 tens, 10 hundreds; from the tenth on light red.
  for (Colonne c : {kUnités, kDizaines, kCentaines}) {
    platform::ControlArray<platform::Label>& p = pile(c);
    // Nineteen places let a column of nine receive ten more from an exchange. The hundreds receive
    // one token at a time, so ten places are enough.
    const int n = c == kCentaines ? 10 : 19;
    for (int i = 1; i < n; ++i)
      p.Load(i).setTop(p(0).Top() - i * kHauteurJeton * common::RapportY);
    for (int i = 0; i < n; ++i) {
      p(i).setCaption(c == kCentaines && i == 9 ? QString() : QString::number(i + 1));
      if (i > 8)
        p(i).setBackColor(QBColor(12));
      p(i).setVisible(false);
    }
  }
  // The form sees the keys before the control with the focus. Form_KeyUp needs this to move tokens
  // with the arrows.
  KeyPreview = true;
  ModeBoîte = 0;
  AideProposée = 0;
  jetons = Jetons{};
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
  imaProf.setVisible(module().Niveau == 1);
  const int index = lstChoixOp.ListIndex();
  // ListIndex is -1 when no line is chosen. The order of the three entries fixes the codes:
  // "Soustractions seules" is index 1 and gives ChoixOp 2.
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
  // Printing moves the current position and keeps the last font size, so each text sets both for
  // itself.
  picNbre.Font.setPointSizeF(taille);
  picNbre.CurrentX = x;
  picNbre.CurrentY = y;
  picNbre.Print(texte);
}

// Shows q as a fresh question and resets both error steps, so the hints start again from the
// first.
void Teba3::AffQuestion() {
  const int16_t niveau = module().Niveau;
  PremièreErreur = 0;
  AideProposée = 0;
  // In this fixed-width font a character counts as 160 twips at size 14 and 400 at size 32. With a
  // TexteOp of 10 characters and an answer of 4, the box starts at 1600 + 850 = 2450 and is 1600 +
  // 1200 = 2800 wide.
  txtRép.Move(160.0 * q.TexteOp.size() + 850, 1600,
              400.0 * platform::numberText(q.NbreAttenduS, 7).size() + 1200, txtRép.Height());
  // Its place and width keep the design's twips, as the question printed
  // beside it keeps its size: so does its font, which the scaling had
  // stretched past the width of a four-digit answer.
  txtRép.setFontSize(32);
  picNbre.setBackColor(QBColor(q.Ajout ? 10 : 14));
  picNbre.Cls();
  imprime(0, 500, 14, q.TexteOp);
  imprime(160.0 * q.TexteOp.size(), 300, 32, QStringLiteral("  ") + texteQuestion(q, niveau));
  // Puts back the usual font, which picAide_Click changes for its example. It is multiplied by
  // RapportX because this runs after the form was scaled.
  platform::setFont(lblAide, QStringLiteral("Arial"), 12 * common::RapportX, true);
  lblAide.setCaption(QStringLiteral("Ecris ta réponse dans le cadre bleu et presse ENTREE."));
  if (txtRép.Visible())
    txtRép.SetFocus();
}

void Teba3::Score() { lblScore.setCaption(ligneScore(QStringLiteral(" : "), QStringLiteral("\n "))); }

// Filters the typing through KeyAscii: left as it is, the character goes in; set to 0, it is
// dropped. Digits, backspace and comma pass at each level, a point becomes a comma, and a space is
// refused at kNiveauVirgule. ENTER (13) is dropped too, but sends the text if there is one.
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
  // The move is counted before the answer is judged, so one that ends in the warning about spaces
  // counts as well.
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
  // The praise covers the answer box exactly, so it takes the place and width AffQuestion gave it
  // for this question.
  lblOui.Move(txtRép.Left(), txtRép.Top(), txtRép.Width(), txtRép.Height());
  lblOui.setVisible(true);
  txtRép.setVisible(false);
  // Nothing the pupil clicks during the praise may act on this question.
  boîte.bloque(true);
  common::attente(0.5f);
  // The form can be closed during the wait, and its controls must not be touched after that.
  if (!isLoaded())
    return;
  // The answer box is unblocked, emptied and shown before TirNbre, because AffQuestion gives it
  // the focus only if it is visible.
  boîte.bloque(false);
  txtRép.setText(QString());
  lblOui.setVisible(false);
  txtRép.setVisible(true);
  TirNbre();
}

// Climbs one step per wrong answer to the same question. Level 1 first sends the pupil to the
// token help; then, as at the other levels, comes the place of the digit to change, and last the
// solution. Both steps are cleared by AffQuestion.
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
    // d shifts the mark by a number of characters that depends on the level. At level 1 with
    // PlaceChiffre 3, it is printed 400 * 2 - 60 = 740 twips to the right of x.
    const int d = niveau == 1 ? 0 : niveau == kNiveauVirgule ? 3 : niveau;
    imprime(x + 400.0 * (q.PlaceChiffre + d - 1) - 60, 900, 32, QStringLiteral("^"));
    if (niveau == kNiveauVirgule) {
      static const char* const kModèles[] = {" 0,0", " 0,00", " 0,000"};
      // Fills the number out with zeros down to the decimal concerned. PlaceChiffre 4 picks "
      // 0,00"; a number text of " 2,5" replaces its first four characters and gives " 2,50". A
      // longer number is cut to the model's length, and the clamp keeps the index within the three
      // models.
      QString modèle = QString::fromLatin1(kModèles[std::clamp(q.PlaceChiffre - 3, 0, 2)]);
      QString nombre = platform::numberText(q.NombreS, 7);
      point_virg(nombre);
      modèle.replace(0, std::min(nombre.size(), modèle.size()), nombre.left(modèle.size()));
      imprime(x, 300, 32, QStringLiteral("  ") + modèle);
    }
    return;
  }
  // The solution is printed about where the answer box stands, so the box has to go first. It
  // comes back when the pupil answers OUI.
  txtRép.setVisible(false);
  imprime(x, 1300, 32, QStringLiteral("  ") + texteRéponse(q, niveau));
  lblAide.setCaption(QStringLiteral("Voici la bonne réponse."));
  boîte.montre(QStringLiteral("Continuer ?"), QStringLiteral("\n\nVeux-tu faire une autre opération?"), QBColor(10),
               QStringLiteral("OUI"), QStringLiteral("NON"), PlaceBoîte::Gauche);
  ModeBoîte = 2;
}

// Shows a message with a single button, "Suite". It is handled as OUI in mode 3, which just closes
// the box and leaves the question as it was.
void Teba3::attention(const QString& texte) {
  boîte.montre(QStringLiteral("Attention"), texte, QBColor(12), QStringLiteral("Suite"), QString(),
               PlaceBoîte::Centrée);
  ModeBoîte = 3;
}

void Teba3::picAide_Click() {
  // The tokens are offered at level 1 once a first wrong answer has set AideProposée. In other
  // cases the help is a worked example, set in a fixed-width font.
  if (module().Niveau == 1 && AideProposée == 1) {
    AffAideJetons();
    return;
  }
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

// The 2 is the mode mauvaiseRéponse sets when it asks whether to go on.
void Teba3::lblCmdBoxNon_Click() { réponseNon(boîte, ModeBoîte, 2, *this); }

platform::ControlArray<platform::Label>& Teba3::pile(Colonne c) {
  return c == kCentaines ? lblC : c == kDizaines ? lblD : lblU;
}

// A column with n tokens shows its first n, from the bottom up.
void Teba3::montrePile(Colonne c) {
  platform::ControlArray<platform::Label>& p = pile(c);
  const int n = jetons.compte(c);
  // With a count of 3, tokens 0 to 2 show and the rest hide; a count of 0 empties the column.
  for (int i = p.LBound(); i <= p.UBound(); ++i)
    p(i).setVisible(i < n);
}

// Opens the token help from scratch: no tokens, step 1, no column chosen. The question q is kept,
// since the pupil must still answer it afterwards.
void Teba3::AffAideJetons() {
  jetons = Jetons{};
  for (Colonne c : {kUnités, kDizaines, kCentaines})
    montrePile(c);
  lblNbreTrouvé.setCaption(QString());
  ValeurJetons = 0;
  for (int i = 9; i < 19; ++i) {
    lblU(i).setCaption(QString());
    lblD(i).setCaption(QString());
  }
  picAide.setVisible(false);
  imaProf.setVisible(false);
  lblCmdRaz.setVisible(false);
  StopAnim = false;
  // Covers the area from the top of the answer box to the bottom of the score, measured on the
  // controls as they now stand.
  fraAide.Move(picNbre.Left(), txtRép.Top(), picNbre.Width(), lblScore.Top() + lblScore.Height() - txtRép.Top());
  fraAide.setVisible(true);
  fraAide.ZOrder(0);
  // The stop picture stays at hand; the answer box waits under the help.
  picStop.ZOrder(0);
  txtRép.setVisible(false);
  lblConsigne.setCaption(consigneÉtape1(texteQuestion(q, 1)));
  // The arrow keys do nothing until a click on a column's head chooses one.
  colonne = kAucune;
  Etape = 1;
  for (platform::Label* l : {&lblCentaines, &lblDizaines, &lblUnité}) {
    l->setEnabled(true);
    l->setBackColor(QBColor(4));
  }
  for (platform::Label* l : {&lblCPlus, &lblCMoins, &lblDPLus, &lblDMoins, &lblUPlus, &lblUMoins})
    l->setVisible(true);
  AffEchanges();
}

// The pictures follow the counts in jetons, so this has to be called after a change to them.
void Teba3::AffEchanges() {
  ima10U.setVisible(jetons.offre10U());
  ima1D.setVisible(jetons.offre1D());
  ima10d.setVisible(jetons.offre10d());
  ima1c.setVisible(jetons.offre1c());
}

void Teba3::colonne_Click(Colonne c) {
  colonne = c;
  lblUnité.setBackColor(QBColor(c == kUnités ? 12 : 4));
  lblDizaines.setBackColor(QBColor(c == kDizaines ? 12 : 4));
  lblCentaines.setBackColor(QBColor(c == kCentaines ? 12 : 4));
}

void Teba3::plus_Click(Colonne c) {
  // Clicks still arrive while an exchange is being animated, and would change the counts under it.
  // ajoute refuses when it returns false, and then nothing is redrawn.
  if (échange_ || !jetons.ajoute(c))
    return;
  montrePile(c);
  suitLaMain(c, 1);
  AffEchanges();
}

void Teba3::moins_Click(Colonne c) {
  if (échange_ || !jetons.enlève(c))
    return;
  montrePile(c);
  suitLaMain(c, -1);
  AffEchanges();
}

// In the manual animation the number shown follows each token added or removed.
void Teba3::suitLaMain(Colonne c, int sens) {
  if (!fraCommandesAnim.Visible() || TypeAnim != 1)
    return;
  // A token counts for its column's weight: taking away a ten while 42 is shown gives 42 - 10 =
  // 32.
  ValeurJetons = int16_t(ValeurJetons + sens * (c == kCentaines ? 100 : c == kDizaines ? 10 : 1));
  lblNbreTrouvé.setCaption(QString::number(ValeurJetons));
}

void Teba3::Form_KeyUp(int& KeyCode, int) {
  if (!fraAide.Visible() || colonne == kAucune)
    return;
  // 38 is the up arrow and 40 the down arrow: up adds a token to the chosen column, down takes one
  // away.
  if (KeyCode == 38)
    plus_Click(colonne);
  else if (KeyCode == 40)
    moins_Click(colonne);
}

// Trades ten tokens for one of the next column without changing the total: 13 units and 2 tens
// become 3 units and 3 tens. The ten go one by one over about two seconds, then the new token
// blinks five times.
void Teba3::dixPourUn(Colonne source, Colonne cible) {
  // Needs ten tokens to give and a free place to receive one. The flag is raised before the first
  // wait, so a second click cannot start another exchange.
  if (échange_ || jetons.compte(source) < 10 || jetons.compte(cible) >= Jetons::limite(cible))
    return;
  échange_ = true;
  (source == kUnités ? ima10U : ima10d).setVisible(false);
  for (int i = 0; i < 10; ++i) {
    --jetons.compte(source);
    montrePile(source);
    common::attente(0.2f);
  }
  ++jetons.compte(cible);
  montrePile(cible);
  platform::Label& nouveau = pile(cible)(jetons.compte(cible) - 1);
  // The token's own colour is kept for the blinking, as it differs from the tenth token on.
  const QColor couleur = nouveau.BackColor();
  for (int i = 0; i < 5; ++i) {
    nouveau.setBackColor(QBColor(14));
    common::attente(0.1f);
    nouveau.setBackColor(couleur);
    common::attente(0.1f);
  }
  échange_ = false;
  AffEchanges();
}

// The reverse trade: 3 tens and 4 units become 2 tens and 14 units. The target must have ten free
// places, so with a limit of 19 it may hold 9 tokens at most.
void Teba3::unPourDix(Colonne source, Colonne cible) {
  if (échange_ || jetons.compte(source) < 1 || jetons.compte(cible) > Jetons::limite(cible) - 10)
    return;
  échange_ = true;
  --jetons.compte(source);
  montrePile(source);
  if (jetons.compte(source) == 0)
    (source == kDizaines ? ima1D : ima1c).setVisible(false);
  for (int i = 0; i < 10; ++i) {
    ++jetons.compte(cible);
    montrePile(cible);
    common::attente(0.2f);
  }
  échange_ = false;
  AffEchanges();
}

void Teba3::ima10U_Click() { dixPourUn(kUnités, kDizaines); }
void Teba3::ima10d_Click() { dixPourUn(kDizaines, kCentaines); }
void Teba3::ima1D_Click() { unPourDix(kDizaines, kUnités); }
void Teba3::ima1c_Click() { unPourDix(kCentaines, kDizaines); }

void Teba3::imaAideOK_Click() {
  // In the middle of an exchange the counts are incomplete, and checking them would judge a wrong
  // total.
  if (échange_)
    return;
  const QString nombre = texteQuestion(q, 1);
  // vérifie judges the tokens for the current step; the lines below apply its verdict. An empty
  // consigne leaves the present instruction in place, and the found value is shown only when the
  // verdict asks for it.
  const VérificationJetons v = vérifie(jetons, Etape, nombre, q.NbreAttendu, q.TexteOp);
  lblComm.setCaption(v.commentaire);
  if (v.valeurMontrée) {
    ValeurJetons = int16_t(jetons.valeur());
    lblNbreTrouvé.setCaption(platform::numberText(ValeurJetons));
  }
  if (!v.consigne.isEmpty())
    lblConsigne.setCaption(v.consigne);
  Etape = v.étape;
  if (v.terminé)
    fermeAide();
}

void Teba3::fermeAide() {
  jetons = Jetons{};
  for (Colonne c : {kUnités, kDizaines, kCentaines})
    montrePile(c);
  for (platform::Image* i : {&ima10U, &ima1D, &ima10d, &ima1c})
    i->setVisible(false);
  // The message comes before the frame is hidden, so the number to remember is still on view. The
  // form may be closed meanwhile, hence the test after it.
  platform::MsgBox(QStringLiteral("Retiens bien ce nombre.\n\nTu vas devoir le récrire."), platform::vbInformation);
  if (!isLoaded())
    return;
  fraAide.setVisible(false);
  lblComm.setCaption(QString());
  lblNbreTrouvé.setCaption(QString());
  picAide.setVisible(true);
  for (platform::Label* l : {&lblCentaines, &lblDizaines, &lblUnité})
    l->setBackColor(QBColor(4));
  imaProf.setVisible(module().Niveau == 1);
  // The same question is still waiting for its answer. The box must be visible again before it can
  // take the focus.
  txtRép.setVisible(true);
  txtRép.SetFocus();
}

} // namespace daribolt
