/*
 * Codes some letters of a sentence as signs and lets the pupil undo them one sign at a time. étape
 * draws the coding for the module's current sentence and builds PhraseCodée, which keeps the
 * length of the original. lblCmdSignes_Click notes the chosen sign; lblCmdAlphabet_Click checks a
 * letter against it and copies the original characters back. LettreDuSigne links the two: while it
 * is empty, neither the letters nor the aid respond. Form_Activate has to load the label arrays
 * before étape can show them.
 */
#include "exercises/kerta7.h"

#include "module.h"
#include "phrases.h"

#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/textcodec.h"

#include <algorithm>

namespace kerta {
namespace {

using platform::QBColor;
using platform::RGB;
using platform::u;

const PlacesCadre kPlaces{.retour = {240, 5520},
                          .suite = {7680, 5460},
                          .ouiNon = {3360, 4920, 2415, 855},
                          .fondOuiNon = RGB(192, 192, 192),
                          .score = {0, 6480, 9615, 255},
                          .borneDroite = 9840,
                          .borneBas = 6840};

// Its width and height also size picAide, so the box and the cell painted in it agree.
constexpr common::SheetCell kAide{8595, 3510, 660, 840};
// Has to match the length of kCodesSignes, and cannot be less than the 11 letters of the last row
// of nombreLettres, or tirageCodage would run out of signs and loop for ever.
constexpr int kNbSignes = 11;
const QColor kBleuNuit = RGB(0, 0, 128);
const QColor kVertPâle = RGB(128, 255, 128);

// Up to `nombre` different letters of the group that the sentence holds in
// small letters, drawn at random.
QStringList tireLettres(const QString& groupe, const QString& phrase, int nombre) {
  // Holds positions in groupe rather than letters, since the draw below works on positions too. A
  // letter that the sentence has in capitals alone does not qualify.
  QList<int> présentes;
  for (int i = 0; i < groupe.size(); ++i)
    if (phrase.contains(groupe.at(i)))
      présentes << i;
  QStringList lettres;
  std::vector<bool> pris(std::size_t(groupe.size()), false);
  // The target is capped by the letters present, so the draw can end even in a poor sentence. With
  // "aioue", "Le chat dort" gives positions 0, 2 and 4; a draw of 3, the u, is refused and made
  // again.
  while (int(lettres.size()) < std::min<int>(nombre, int(présentes.size()))) {
    const int x = tirage(int(groupe.size())) - 1;
    if (pris[std::size_t(x)] || !présentes.contains(x))
      continue;
    pris[std::size_t(x)] = true;
    lettres << QString(groupe.at(x));
  }
  return lettres;
}

struct NombreLettres {
  int voyelles, consonnes;
};
// A level outside 1 to 9 takes the nearest row. Level 1 codes 1 vowel and 2 consonants; level 9
// codes 3 and 8, which uses up the eleven signs.
NombreLettres nombreLettres(int niveau) {
  static const NombreLettres table[] = {{1, 2}, {1, 3}, {1, 4}, {2, 4}, {2, 5}, {2, 6}, {3, 6}, {3, 7}, {3, 8}};
  return table[std::clamp(niveau, 1, 9) - 1];
}

} // namespace

Codage tirageCodage(const QString& phrase, int16_t niveau) {
  const NombreLettres n = nombreLettres(niveau);
  Codage c;
  c.lettres = tireLettres(kVoyelles, phrase, n.voyelles) + tireLettres(kConsonnes, phrase, n.consonnes);
  // No sign is given twice: two letters under one sign would both be restored by a single right
  // answer.
  std::vector<bool> pris(kNbSignes, false);
  while (c.signes.size() < c.lettres.size()) {
    const int x = tirage(kNbSignes) - 1;
    if (pris[std::size_t(x)])
      continue;
    pris[std::size_t(x)] = true;
    c.signes << platform::Chr(kCodesSignes[x]);
  }
  return c;
}

QString phraseCodée(const QString& phrase, const Codage& c) {
  QString t = phrase;
  // Compares with phrase, not with the copy being changed, so a sign just written is not taken for
  // a letter. One character replaces one, which keeps both texts aligned; lblCmdAlphabet_Click
  // relies on it. With u coded, "Un mur" has the same sign for its U and its u.
  for (int p = 0; p < phrase.size(); ++p)
    for (int i = 0; i < c.lettres.size(); ++i)
      if (phrase.at(p) == c.lettres[i].at(0) || phrase.at(p) == c.lettres[i].toUpper().at(0))
        t[p] = c.signes[i].at(0);
  return t;
}

Kerta7::Kerta7() : CadreExercice(QStringLiteral("Kerta7"), QStringLiteral("KERTA - 7 - Phrases à décoder"), kPlaces) {
  lblModeEmploi.setBackColor(kBleuNuit);
  lblModeEmploi.setForeColor(RGB(255, 255, 255));
  lblAffPh.Move(0, 0, 9615, 2055);
  lblAffPh.setBackColor(kBleuNuit);
  lblAffPh.setForeColor(platform::vbYellow);
  platform::setFont(lblAffPh, QStringLiteral("Courier New"), 12);
  lblAffPh.setVisible(false);

  fraSignes.Move(360, 2400, 4815, 1455);
  fraSignes.setCaption(QStringLiteral("Choisis un signe, puis la lettre qu'il remplace."));
  fraSignes.setBackColor(RGB(255, 255, 192));
  platform::setFont(fraSignes, QStringLiteral("Arial"), 8.25, true);
  fraSignes.setVisible(false);
  platform::Label& signe = lblCmdSignes(0);
  signe.Move(360, 600, 375, 420);
  signe.setBackColor(QBColor(14));
  signe.setForeColor(RGB(0, 0, 0));
  signe.setAlignment(platform::vbCenter);
  platform::setFont(signe, QStringLiteral("Courier New"), 18);

  platform::Label& lettre = lblCmdAlphabet(0);
  lettre.Move(0, 4200, 375, 420);
  lettre.setCaption(QStringLiteral("A"));
  lettre.setBackColor(kBleuNuit);
  lettre.setForeColor(platform::vbYellow);
  lettre.setAlignment(platform::vbCenter);
  platform::setFont(lettre, QStringLiteral("Times New Roman"), 18, true);
  lettre.setVisible(false);

  fraAide.Move(5760, 2400, 3615, 1455);
  fraAide.setCaption(QStringLiteral("A I D E"));
  fraAide.setBackColor(RGB(192, 255, 192));
  platform::setFont(fraAide, QStringLiteral("Courier New"), 9.75, true);
  fraAide.setVisible(false);
  lblConsigneAide.Move(240, 240, 3135, 600);
  lblConsigneAide.setCaption(u("Pour avoir une aide, clique sur le signe que tu veux décoder puis sur le bouton AIDE."));
  lblConsigneAide.setBackColor(kVertPâle);
  lblConsigneAide.setAlignment(platform::vbCenter);
  platform::setFont(lblConsigneAide, QStringLiteral("Arial"), 8.25);
  picAide.Move(240, 840, kAide.width, kAide.height);
  picAide.setBackColor(RGB(0, 255, 0));
  picAide.setBorderStyle(0);
  lblCmdAide.Move(1200, 840);
  lblCmdAide.setCaption(QStringLiteral("AIDE"));
  cmdAide.Move(2880, 1080);
  cmdAide.setCaption(QStringLiteral("AIDE"));
  lblCmdAide.setVisible(false);
  cmdAide.setVisible(false);
  lblAide.Move(1560, 840, 1215, 495);
  lblAide.setBackColor(kVertPâle);
  lblAide.setBorderStyle(1);
  lblAide.setAlignment(platform::vbCenter);
  platform::setFont(lblAide, QStringLiteral("Courier New"), 11.25);

  lblCmdSignes.Click = [this](int i) { lblCmdSignes_Click(i); };
  lblCmdAlphabet.Click = [this](int i) { lblCmdAlphabet_Click(i); };
  picAide.Click = [this] { picAide_Click(); };
  lblCmdAide.Click = [this] { picAide_Click(); };
  picAide.Paint = [this] { common::paintButtonCell(picAide, kAide); };
  // LettreSurvolée remembers the letter lit last, so that it turns blue again before the new one
  // turns red; survolFormulaire does the same for the form around.
  lblCmdAlphabet.MouseMove = [this](int i, int, int, double, double) {
    if (lblCmdAlphabet.exists(LettreSurvolée))
      lblCmdAlphabet(LettreSurvolée).setBackColor(QBColor(1));
    LettreSurvolée = i;
    lblCmdAlphabet(i).setBackColor(QBColor(12));
  };
  // While a chosen sign waits for its letter, hovering changes no colour, so the green one stays
  // recognisable.
  lblCmdSignes.MouseMove = [this](int i, int, int, double, double) {
    if (SigneEnCours == 1)
      return;
    couleurSignes(-1);
    lblCmdSignes(i).setBackColor(QBColor(12));
  };
  fraSignes.MouseMove = [this](int, int, double, double) { couleurSignes(NoSigneChoisi); };
  picAide.MouseMove = [this](int, int, double, double) { picAide.setBorderStyle(1); };
  fraAide.MouseMove = [this](int, int, double, double) { picAide.setBorderStyle(0); };
}

void Kerta7::Form_Activate() {
  if (!commence(5))
    return;
  NbSignesTrouvés = SigneEnCours = 0;
  AffModeEmploi();
  AffLigneScore();
  // Labels 1 to 25 join the A made in the constructor. Index 0 to 25 then stands for A to Z, which
  // lblCmdAlphabet_Click uses to turn a click into a letter.
  for (int i = 1; i < 26; ++i) {
    platform::Label& l = lblCmdAlphabet.Load(i);
    l.setCaption(QString(QChar(u'A' + i)));
    l.setLeft(369 * i * common::RapportX);
  }
  // The signs sit edge to edge, from the present position and width of the first, so they follow
  // any scaling it has had.
  const platform::Label& premier = lblCmdSignes(0);
  for (int i = 1; i < kNbSignes; ++i)
    lblCmdSignes.Load(i).setLeft(premier.Left() + i * premier.Width());
}

void Kerta7::AffModeEmploi() {
  lblModeEmploi.Move(0, 0, 9615 * common::RapportY, 4215 * common::RapportY);
  dansLaLargeur();
  platform::setFont(lblModeEmploi, QStringLiteral("Courier New"), 10 * common::RapportX);
  const QString livre = platform::Chr(163), yen = platform::Chr(165);
  lblModeEmploi.setCaption(
      u("\n\n D E C O D A G E : Mode d'emploi\n\n"
        "  Je vais te présenter une phrase. Mais certaines lettres seront remplacées\n"
        "  par des signes bizarres, comme par exemple:\n\n") +
      QStringLiteral("  Il  a  pl") + livre + QStringLiteral(" hier  ") + yen + QStringLiteral("ou") + yen +
      u("e  la  journée.\n") + u("  Tu as sans doute deviné que :\n\n") + QStringLiteral("           - le ") + livre +
      QStringLiteral(" remplace le u,\n") + QStringLiteral("           - le ") + yen +
      QStringLiteral(" remplace le t.\n") +
      QStringLiteral("   Il te faudra donc trouver les lettres qui sont remplacées par les signes bizarres.\n"));
}

void Kerta7::étape() {
  Module& m = module();
  lblModeEmploi.setVisible(false);
  picSuite.setVisible(false);
  picRetour.setVisible(true);
  // Without a sentence there is nothing to code. The 2 given here and the 3 given to
  // demandeAutrePhrase are the two codes that réponse hands to réponseCourante; they have to
  // change together.
  if (!phraseSuivante(13, 2))
    return;
  codage = tirageCodage(m.phrase.PhraseCourante, m.Niveau);
  PhraseCodée = phraseCodée(m.phrase.PhraseCourante, codage);
  for (int i = 0; i < 26; ++i)
    lblCmdAlphabet(i).setVisible(true);
  fraSignes.setVisible(true);
  for (int i = 0; i < kNbSignes; ++i) {
    platform::Label& l = lblCmdSignes(i);
    const bool tiré = i < codage.signes.size();
    // Signs decoded in an earlier sentence were emptied and disabled, so caption, colour and state
    // are all set anew. Labels beyond the coded letters are hidden: level 1 shows three at most.
    l.setCaption(tiré ? codage.signes[i] : QString());
    l.setBackColor(QBColor(14));
    l.setEnabled(tiré);
    l.setVisible(tiré);
  }
  AffPhraseADécoder();
  // The aid's picture keeps its size on every screen: the frame holds it.
  fraAide.setHeight(std::max(fraAide.Height(), picAide.Top() + picAide.Height() + 60));
  fraAide.setVisible(true);
  LettreDuSigne.clear();
  // A sentence without a letter to code is shown in clear, and done.
  if (codage.lettres.isEmpty())
    demandeAutrePhrase(3);
}

void Kerta7::AffPhraseADécoder() {
  // The sentence is split at p, one part on each line; left(p) and mid(p) together lose no
  // character.
  const int p = coupureLigne(PhraseCodée, 60);
  lblAffPh.setCaption(QStringLiteral("\n     P H R A S E   A   D E C O D E R :\n\n  ") + PhraseCodée.left(p) +
                      QStringLiteral("\n\n  ") + PhraseCodée.mid(p));
  lblAffPh.setVisible(true);
  lblAffPh.setFontSize(12 * common::RapportX);
}

// One index serves both lists of codage, as a letter and its sign share a position. The letter is
// kept as a capital because the alphabet labels are compared as A to Z.
void Kerta7::lblCmdSignes_Click(int index) {
  if (index >= codage.signes.size() || !lblCmdSignes(index).Enabled() || !fraSignes.Enabled())
    return;
  SigneEnCours = 1;
  couleurSignes(-1);
  LettreDuSigne = codage.lettres[index].toUpper();
  SigneChoisi = codage.signes[index];
  NoSigneChoisi = index;
  lblCmdSignes(index).setBackColor(QBColor(10));
}

// Every letter tried counts in CoupsJoués, right or wrong. A wrong one leaves LettreDuSigne set,
// so the pupil can try another letter without choosing the sign again; only SigneEnCours, which
// holds back the hover colours, is released.
void Kerta7::lblCmdAlphabet_Click(int index) {
  Module& m = module();
  if (LettreDuSigne.isEmpty() || !lblCmdAlphabet(index).Enabled())
    return;
  SigneEnCours = 0;
  platform::Label& l = lblCmdAlphabet(index);
  l.setBackColor(QBColor(12));
  // The form may be closed during this pause, hence the isLoaded test before its controls are
  // touched again.
  attente(0.1f);
  if (!isLoaded())
    return;
  l.setBackColor(QBColor(1));
  ++m.CoupsJoués;
  AffLigneScore();
  // The sign may have been decoded while the letter was lit.
  if (LettreDuSigne.isEmpty())
    return;
  if (QString(QChar(u'A' + index)) != LettreDuSigne) {
    ouinon(QStringLiteral("non"));
    return;
  }
  const QString& phrase = m.phrase.PhraseCourante;
  // Takes the characters from the original at the same positions, which brings back each capital
  // or small letter as it was.
  for (int p = 0; p < PhraseCodée.size(); ++p)
    if (PhraseCodée.at(p) == SigneChoisi.at(0))
      PhraseCodée[p] = phrase.at(p);
  AffPhraseADécoder();
  platform::Label& signe = lblCmdSignes(NoSigneChoisi);
  signe.setBackColor(QBColor(14));
  signe.setCaption(QString());
  // commandes switches the frame and not the separate signs, so a decoded sign stays disabled when
  // the controls are unlocked.
  signe.setEnabled(false);
  // Emptied so that letters and aid wait for the next sign, and this one cannot be counted twice.
  LettreDuSigne.clear();
  ++m.CoupsRéussis;
  AffLigneScore();
  ++NbSignesTrouvés;
  if (NbSignesTrouvés >= codage.signes.size())
    demandeAutrePhrase(3);
}

// Shows the answer without decoding anything: the pupil still has to click the letter. Each click
// adds to NbAides, even a repeat for the same sign.
void Kerta7::picAide_Click() {
  if (LettreDuSigne.isEmpty() || !fraAide.Enabled())
    return;
  lblAide.setCaption(SigneChoisi + QStringLiteral(" = ") + LettreDuSigne);
  ++module().NbAides;
  AffLigneScore();
}

// Turns the signs yellow again, save the one at sauf; -1 spares none. The exists test covers the
// time before Form_Activate, when only label 0 is there.
void Kerta7::couleurSignes(int sauf) {
  for (int i = 0; i < kNbSignes; ++i)
    if (i != sauf && lblCmdSignes.exists(i))
      lblCmdSignes(i).setBackColor(QBColor(14));
}

void Kerta7::commandes(bool actives) {
  for (platform::Control* c : std::initializer_list<platform::Control*>{&picRetour, &picSuite, &fraAide, &fraSignes})
    c->setEnabled(actives);
  for (int i = 0; i < 26; ++i)
    if (lblCmdAlphabet.exists(i))
      lblCmdAlphabet(i).setEnabled(actives);
}

void Kerta7::BloqueCommandes() { commandes(false); }
void Kerta7::DébloqueCommandes() { commandes(true); }

// If NbSignesTrouvés kept its old count, the end test in lblCmdAlphabet_Click would pass too soon
// in the next sentence.
void Kerta7::avantÉtape() {
  NbSignesTrouvés = 0;
  LettreDuSigne.clear();
  SigneChoisi.clear();
  lblAide.setCaption(QString());
}

void Kerta7::survolFormulaire() {
  if (lblCmdAlphabet.exists(LettreSurvolée))
    lblCmdAlphabet(LettreSurvolée).setBackColor(QBColor(1));
}

} // namespace kerta
