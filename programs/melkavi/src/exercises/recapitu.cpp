/*
 * Rebuilds the presentation text as a row-by-row grid of small text boxes and has the pupil refill
 * the green words, which start out as blank holes. At load the text is measured, placed and its
 * holes marked. The continue button then opens the first hole, each key is checked on its way in,
 * and Enter closes the hole and moves to the next one in text order. The current hole, its
 * expected word and the count of right letters are shared by the key, help and message handlers.
 * Tokens start at 1 and boxes at 0, so box i shows token i + 1.
 */
#include "recapitu.h"

#include "images.h"
#include "validateur.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/screen.h"
#include "platform/surface.h"
#include "platform/textcodec.h"

namespace melkavi {

using platform::QBColor;

namespace {
constexpr common::SheetCell kCelluleAide{4830, 1230, 645, 795};
constexpr common::SheetCell kCelluleAide2{8595, 3510, 660, 840};
constexpr common::SheetCell kCelluleFermer{1155, 7260, 465, 540};
constexpr double kLargeurDessin = 4575, kHauteurDessin = 2895, kHauteurInfos = 1080;
constexpr int kMargesBoîte = 6;   // pixels a text box keeps around its letters
} // namespace

// The steps follow one another without gaps: 640 characters give 16, 641 give 14, and 1121 give
// 10. A length of 0 matches no step and also ends at 10.
int taillePoliceRécapitulation(qsizetype L) {
  if (L >= 1 && L <= 640)
    return 16;
  if (L >= 641 && L <= 700)
    return 14;
  if (L >= 701 && L <= 940)
    return 12;
  if (L >= 941 && L <= 1120)
    return 11;
  return 10;
}

Récapitu::Récapitu()
    : CadreExercice(QString::fromUtf8("Récapitu"), QString::fromUtf8("Récapitulation"),
                    {{5880, 6480}, {4560, 6120}, QPointF(7440, 6480), {8520, 6720}, 9840, 615}, 4) {
  // Box 0 is the pattern for the array: the layout starts from its top and height, and
  // AfficheTexte sets the font size on it alone before loading the others.
  platform::TextBox& premier = txtMot(0);
  premier.Move(0, 720, 1200, 375);
  premier.setBackColor(QBColor(1));
  premier.setForeColor(Qt::white);
  premier.setBorderStyle(0);
  // Boxes start read-only; ouvreTrou unlocks one at a time and entrée locks it again once its word
  // is right.
  premier.setLocked(true);
  platform::setFont(premier, QStringLiteral("Times New Roman"), 12);
  premier.setVisible(false);
  txtMot.KeyPress = [this](int i, int& k) { txtMot_KeyPress(i, k); };
  txtMot.Click = [this](int i) { txtMot_Click(i); };
  // This picture box stays hidden because it serves purely as a measuring surface for placeMots.
  picMot.setVisible(false);
  // The words are measured in the font the boxes show them in.
  platform::setFont(picMot, QStringLiteral("Times New Roman"), 12);

  picIllustre.Move(0, 4320, kLargeurDessin, kHauteurDessin);
  picIllustre.setBorderStyle(0);
  picIllustre.setBackColor(QBColor(1));

  fraAide.Move(4560, 4320, 5040, 1815);   // to the screen's right edge, not past it
  fraAide.setCaption(QStringLiteral("AIDE"));
  fraAide.setBackColor(QBColor(2));
  fraAide.setForeColor(Qt::white);
  platform::setFont(fraAide, QStringLiteral("Arial"), 9.75, true);
  fraAide.setVisible(false);
  // Moving onto the bare frame means the pointer has left the buttons, so their hover borders and
  // the hint are taken away here.
  fraAide.MouseMove = [this](int, int, double, double) {
    lblInf.setVisible(false);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&picAide2, &picFermer, &imaSaitPas,
                                                                          &picInfos})
      c->setBorderStyle(0);
  };
  picAide2.Move(120, 360);
  picFermer.Move(120, 1200);
  picAide.Move(7440, 6360);
  picAide.setVisible(false);
  // The handlers outlive this loop, so each keeps its own copy of the pointer and of the cell.
  for (auto [bouton, cellule] : {std::pair{&picAide2, kCelluleAide2}, std::pair{&picFermer, kCelluleFermer},
                                 std::pair{&picAide, kCelluleAide}}) {
    bouton->setBorderStyle(0);
    bouton->setBackColor(QBColor(2));
    bouton->Paint = [b = bouton, c = cellule] { common::paintButtonCell(*b, c); };
    bouton->MouseMove = [b = bouton](int, int, double, double) { b->setBorderStyle(1); };
  }
  // Unlike the two buttons inside the green frame, this one sits on the form itself, so the loop's
  // background is replaced.
  picAide.setBackColor(QBColor(1));
  picAide2.Click = [this] { picAide2_Click(); };
  picFermer.Click = [this] { picFermer_Click(); };
  picAide.Click = [this] { picAide_Click(); };
  lblAide.Move(900, 360, 4035, 855);
  lblAide.setAlignment(platform::vbCenter);
  lblAide.setWordWrap(true);
  lblAide.setBackColor(QBColor(2));
  lblAide.setForeColor(Qt::black);
  platform::setFont(lblAide, QStringLiteral("Arial"), 9.75, true);
  lblAide.setVisible(false);
  imaSaitPas.Move(2280, 1320, 375, 375);
  imaSaitPas.setStretch(true);
  imaSaitPas.setPicture(images::saitPas());
  imaSaitPas.setVisible(false);
  imaSaitPas.Click = [this] { imaSaitPas_Click(); };
  imaSaitPas.MouseMove = [this](int, int, double, double) {
    imaSaitPas.setBorderStyle(1);
    lblInf.setVisible(true);
  };
  lblInf.Move(2760, 1380, 2175, 255);
  lblInf.setCaption(QStringLiteral("Si tu ne sais pas ..."));
  lblInf.setBackColor(QBColor(2));
  lblInf.setForeColor(Qt::white);
  platform::setFont(lblInf, QStringLiteral("Arial"), 8.25, true);
  lblInf.setVisible(false);
  picSuite.Click = [this] { picSuite_Click(); };
}

void Récapitu::construit() {
  setMousePointer(platform::vbHourglass);
  lblConsigne.setCaption(QString::fromUtf8("Voici le dernier exercice du module. Tu vas devoir écrire les mots "
                                           "qui manquent dans le texte que je t'ai présenté tout au début. "
                                           "Bon courage."));
  AfficheTexte();
  afficheDessin();
  setMousePointer(platform::vbDefault);
}

// The text's boxes laid out at one font size, from the top of the first;
// the bottom of the last line.
double Récapitu::placeMots(double taille, double hauteurLigne, QVector<QRectF>& places) {
  // The size has to be set before any measuring, since TextHeight and TextWidth below depend on
  // it.
  picMot.setFontSize(taille);
  // The capital with its accent and the letter with a tail cover the tallest extent a line needs.
  // At 15 twips per pixel the margins add 6 * 15 = 90 to it, and the larger of the two heights
  // wins.
  const double hauteur = std::max(hauteurLigne, picMot.TextHeight(QStringLiteral("Ég")) +
                                                    kMargesBoîte * platform::Screen::TwipsPerPixelY());
  const double haut0 = txtMot(0).Top();
  double x = 0, y = haut0;
  lignes_ = 1;
  // Emptying the rectangles lets each trial size start afresh, and leaves a null one at every
  // line-break marker.
  places.fill(QRectF(), NbMotsTexte());
  for (int i = 0; i < NbMotsTexte(); ++i) {
    const QString t = MotsTexte[i + 1];
    // This token is a forced line break: it takes no room itself, but sends the next word to the
    // left edge of a new line.
    if (t == QLatin1String("@@@ ")) {
      x = 0;
      y += hauteur;
      ++lignes_;
      continue;
    }
    const double w = picMot.TextWidth(t) + kMargesBoîte * platform::Screen::TwipsPerPixelX();
    if (x + w > lblConsigne.Width() - 105 * common::RapportX) {
      y += hauteur;
      ++lignes_;
      // MotsTexte[i] is the token before t. If it is elided, it is pulled down with its word so
      // the two are not split: an "l'" 200 wide goes to x = 0 and the word follows at x = 200.
      if (i > 0 && MotsTexte[i].endsWith(u'\'')) {
        places[i - 1].moveTo(0, y);
        x = places[i - 1].width();
      } else {
        x = 0;
      }
    }
    places[i] = QRectF(x, y, w, hauteur);
    // An elided word ("l'", "C'") runs on into the next one, as on a new line.
    x += w + (t.endsWith(u'\'') ? 0 : 60 * common::RapportX);
  }
  // With a top of 720 and three lines of 375, this gives 720 + 1125 = 1845.
  return haut0 + lignes_ * hauteur;
}

void Récapitu::AfficheTexte() {
  const Etat& e = état();
  // The empty string in front is what makes tokens start at 1, and NbMotsTexte leaves it out of
  // the count.
  MotsTexte = QStringList{QString()} + validateur::découpePh(e.TexteModule);
  TrouMot = QVector<int16_t>(NbMotsTexte(), 0);
  NbTrous = 0;
  // The text keeps above the help frame and the boxes at the bottom: a long
  // text, in the size its length gives, ran under them on a small screen,
  // so it goes down a point at a time (its lines with it) until it fits.
  // One height for every line and box: the design's, or more when the
  // font and the box's own margins need it (else the tops of capitals and
  // the dots of the i are cut).
  const double hautInfos = picRetour.Top() + picRetour.Height() - kHauteurInfos;
  const double limite = std::min(lblBorneBas.Top() - fraBox.Height(), hautInfos - fraAide.Height());
  const int points = taillePoliceRécapitulation(e.TexteModule.size());
  QVector<QRectF> places;
  // Read before the boxes are moved, so that each trial scales the same starting height: from 375
  // at 16 points, a trial at 12 gives 281.25.
  const double hauteurLigne = txtMot(0).Height();
  double taille = 0, bas = 0;
  // The lower bound is capped at the starting size so that at least one layout is made even if
  // that size is already below the minimum. When no size fits, the last and smallest one is used.
  for (int p = points; p >= std::min(points, int(kPlusPetitePolice)); --p) {
    taille = common::RapportX * p;
    bas = placeMots(taille, hauteurLigne * p / points, places);
    if (bas <= limite)
      break;
  }
  txtMot(0).setFontSize(taille);
  // k is the next green word to look for. It moves on after a match, so the holes follow the order
  // of the list and a later green word met too early stays plain text.
  int k = 0;
  for (int i = 0; i < NbMotsTexte(); ++i) {
    // A box is loaded for line-break markers too, which keeps box and token numbers in step; the
    // loop further down leaves those boxes hidden.
    platform::TextBox& boîte = txtMot.Load(i);
    const QString t = MotsTexte[i + 1];
    if (t == QLatin1String("@@@ "))
      continue;
    boîte.Move(places[i].left(), places[i].top(), places[i].width(), places[i].height());
    // The test is "contains" because a token may carry punctuation: "chat" matches "chat,". Giving
    // letters and background one colour hides the word although the box holds it.
    if (k < e.NbMotsVerts() && t.contains(e.MotsVerts[k])) {
      boîte.setBackColor(QBColor(1));
      boîte.setForeColor(QBColor(1));
      TrouMot[i] = 1;
      ++NbTrous;
      ++k;
    }
    boîte.setText(t);
  }
  for (int i = 0; i < NbMotsTexte(); ++i)
    txtMot(i).setVisible(MotsTexte[i + 1] != QLatin1String("@@@ "));
  // A text that runs lower than the drawing's usual place pushes the drawing down to just under
  // the last line.
  if (bas > picIllustre.Top()) {
    picIllustre.setTop(bas);
    // The help frame follows, but stays above the "Infos" button, whose
    // bottom is level with the stop button's.
    fraAide.setTop(std::min(picIllustre.Top(), hautInfos - fraAide.Height()));
  }
}

void Récapitu::afficheDessin() {
  const Etat& e = état();
  if (e.DessinModule.isEmpty() || e.DessinModule == QLatin1String("pas de dessin")) {
    picIllustre.setVisible(false);
    return;
  }
  picIllustre.setWidth(kLargeurDessin);
  picIllustre.setHeight(kHauteurDessin);
  try {
    picIllustre.setPicture(
        platform::LoadPicturePart(e.DessinModule, e.XDessin * 15.0, e.YDessin * 15.0, kLargeurDessin, kHauteurDessin));
  } catch (const platform::FileError&) {
    picIllustre.setVisible(false);   // a sheet missing: the text alone
  }
}

void Récapitu::picSuite_Click() {
  if (!picSuite.Enabled() || boîteAffichée() || !picSuite.Visible())
    return;
  picSuite.setVisible(false);
  // The search also prepares the expected word, so it has to come before ouvreTrou.
  if (!ChercheTrou()) {   // a text without a hole has nothing to write
    montreFin(QStringLiteral("Module fini"), true);
    return;
  }
  // From here on keys and help requests are accepted, and focus goes back to the hole after a
  // message.
  trouOuvert_ = true;
  ouvreTrou();
  fraAide.setVisible(true);
  lblConsigne.setCaption(QString::fromUtf8("Ecris le mot qui doit se trouver dans la fenêtre jaune et presse "
                                           "ENTREE.\nNe t'occupe pas de la ponctuation. Je m'en charge."));
  lblConsigne.setForeColor(QBColor(14));
  lblConsigne.setBackColor(QBColor(13));
}

// The search resumes after the last hole found and so moves forward through the text. When nothing
// is left it returns false and keeps the current hole and word as they were.
bool Récapitu::ChercheTrou() {
  int i = ProchainTrou;
  while (i < TrouMot.size() && TrouMot[i] != 1)
    ++i;
  if (i >= TrouMot.size())
    return false;
  TrouActuel = int16_t(i);
  ProchainTrou = int16_t(i + 1);
  MotAttendu = MotsTexte[i + 1].trimmed();
  PoncEnAttente = 0;
  Ponctuation.clear();
  // The pupil is not asked for the final mark: "chat." is expected as "chat", with "." set aside
  // for entrée to put back.
  if (!MotAttendu.isEmpty() && QStringLiteral("?,.;:!").contains(MotAttendu.back())) {
    Ponctuation = MotAttendu.right(1);
    MotAttendu.chop(1);
    PoncEnAttente = 1;
  }
  return true;
}

void Récapitu::ouvreTrou() {
  platform::TextBox& trou = txtMot(TrouActuel);
  // The box still holds the answer in hidden letters, so it is emptied before the colours change
  // and would reveal it.
  trou.setText(QString());
  trou.setBackColor(QBColor(14));
  trou.setForeColor(QBColor(1));
  trou.setVisible(true);
  trou.setEnabled(true);
  trou.setLocked(false);
  trou.SetFocus();
}

// Setting KeyAscii to 0 swallows the key. As wrong letters are refused, NbLettresJustes is also
// the position of the next letter expected.
void Récapitu::txtMot_KeyPress(int i, int& KeyAscii) {
  // Keys before the first hole, in another box, or under a box count for nothing.
  if (!trouOuvert_ || i != TrouActuel || boîteAffichée() || txtMot(i).Locked()) {
    KeyAscii = 0;
    return;
  }
  // The key itself goes through to the box; the count follows it back and stops at 0 when there is
  // nothing to erase.
  if (KeyAscii == 8) {
    NbLettresJustes = int16_t(std::max(NbLettresJustes - 1, 0));
    return;
  }
  if (KeyAscii == 13) {
    KeyAscii = 0;
    entrée();
    return;
  }
  // These keys are dropped without a message. The length test also ensures that there is still a
  // letter to read below.
  if (QStringLiteral(" !,.;?^").contains(QChar(KeyAscii)) || NbLettresJustes >= MotAttendu.size()) {
    KeyAscii = 0;
    return;
  }
  const int attendu = platform::Asc(MotAttendu.mid(NbLettresJustes, 1));
  // Capitals lie 32 below their small letters: "c" expected is 99 and "C" typed is 67. This is
  // tested first so that a needless capital gets the mild message rather than counting as a wrong
  // letter.
  if (attendu - KeyAscii == 32) {
    KeyAscii = 0;
    boîte(6);
  } else if (attendu != KeyAscii) {
    KeyAscii = 0;
    boîte(3);
  } else {
    ++NbLettresJustes;
  }
}

void Récapitu::entrée() {
  platform::TextBox& trou = txtMot(TrouActuel);
  const QString écrit = trou.Text().trimmed();
  if (écrit.isEmpty())
    return;
  // Letters were checked as they were typed, so a difference here is reported as an unfinished
  // word.
  if (écrit != MotAttendu) {
    boîte(5);
    return;
  }
  trou.setForeColor(QBColor(10));
  trou.setBackColor(QBColor(1));
  trou.setLocked(true);
  if (PoncEnAttente == 1) {
    trou.setText(trou.Text() + Ponctuation);
    PoncEnAttente = 0;
  }
  ++NbTrouvés;
  AfficheScore();
  // ChercheTrou runs only if holes remain, and on success it has already switched TrouActuel and
  // MotAttendu to the next one.
  if (NbTrouvés >= NbTrous || !ChercheTrou()) {
    trouOuvert_ = false;
    montreFin(QStringLiteral("Module fini"), true);
    return;
  }
  ouvreTrou();
  // The new hole starts at its first letter with its error mark cleared, and the help shown for
  // the previous word is put away.
  NbLettresJustes = 0;
  ErreurNotée = 0;
  lblAide.setVisible(false);
  imaSaitPas.setVisible(false);
}

void Récapitu::txtMot_Click(int i) {
  if (!boîteAffichée() && i != TrouActuel)
    boîte(2);
}

void Récapitu::boîte(int16_t état) {
  struct Texte {
    const char *titre, *message;
    int couleur;
  };
  static const std::map<int16_t, Texte> kBoîtes = {
      {2, {"Attention", "Ecris le mot qui doit se trouver dans le rectangle jaune.", 9}},
      {3, {"Erreur", "Ce n'est pas la bonne lettre.", 12}},
      {5, {"Attention", "Le mot n'est pas fini.", 12}},
      {6, {"Attention", "N'écris pas de majuscule ici.", 9}}};
  // The lookup throws for a number that is not in the table, so a new message needs its entry
  // there first.
  const Texte& t = kBoîtes.at(état);
  montreBoîte({état, QString::fromUtf8(t.titre), QString::fromUtf8(t.message), t.couleur});
}

// A wrong letter (3) and an unfinished word (5) are passed on as faults; the reminders 2 and 6 are
// not.
void Récapitu::ouiMessage(int16_t état) { fermeAvertissement(état == 3 || état == 5, MotAttendu); }

void Récapitu::aprèsFermeture() {
  if (trouOuvert_ && txtMot(TrouActuel).Visible()) {
    txtMot(TrouActuel).setEnabled(true);
    txtMot(TrouActuel).SetFocus();
  }
}

// The example with the word written as "_"; a word that is no module word
// has no example, and its help stays empty.
void Récapitu::AffichePhrase() {
  // The full sentence is kept because imaSaitPas_Click shows it later.
  PhraseExemple = exemple(MotAttendu);
  lblAide.setCaption(phraseMasquée(PhraseExemple, MotAttendu));
  lblAide.setVisible(true);
}

void Récapitu::picAide2_Click() {
  if (boîteAffichée() || !trouOuvert_)
    return;
  AffichePhrase();
  imaSaitPas.setVisible(true);
  // The click took the focus away, so it is handed back for typing to go on.
  txtMot(TrouActuel).SetFocus();
}

// The picture is shown by picAide2_Click and hidden when the word is found, so PhraseExemple
// belongs to the current hole here. Seeing the whole sentence is recorded as a fault.
void Récapitu::imaSaitPas_Click() {
  if (boîteAffichée() || !trouOuvert_)
    return;
  lblAide.setCaption(PhraseExemple);
  noteFaute(MotAttendu);
  txtMot(TrouActuel).SetFocus();
}

void Récapitu::picFermer_Click() {
  if (boîteAffichée())
    return;
  // The frame and the button that reopens it are swapped, here and in picAide_Click, so one of
  // them stands in for the other.
  fraAide.setVisible(false);
  picAide.setVisible(true);
}

void Récapitu::picAide_Click() {
  if (boîteAffichée())
    return;
  fraAide.setVisible(true);
  picAide.setVisible(false);
}

} // namespace melkavi
