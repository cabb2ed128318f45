/*
 * Cuts a sentence into pieces, flashes them in turn and checks what the pupil types from memory.
 * Form_Activate reads the level's settings; étape stars the sentence, cuts it with découpeBouts
 * and shows the start button. prêt then opens the panels and calls FlashBout, which shows a piece,
 * waits, and masks it again. Enter leads to vérifie, which writes a right piece into PhraseEtoilée
 * and calls prêt for the next one, or offers another sentence after the last. These steps share
 * NoBout, which counts pieces from 1 and is 0 when none is under way.
 */
#include "exercises/kerta6.h"

#include "exercises/images.h"
#include "module.h"
#include "phrases.h"

#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/keys.h"
#include "platform/textcodec.h"

#include <algorithm>

namespace kerta {
namespace {

using platform::RGB;
using platform::u;

const PlacesCadre kPlaces{.retour = {120, 5520},
                          .suite = {7680, 5460},
                          .ouiNon = {0, 0, 15, 15},
                          .fondOuiNon = RGB(255, 0, 0),
                          .score = {0, 6480, 9615, 255},
                          .borneDroite = 9840,
                          .borneBas = 6840};

// The width and height of each cell also size its picture box in the constructor, so both must
// change together.
constexpr common::SheetCell kPret{10215, 1545, 990, 1110};
constexpr common::SheetCell kRevoirFlash{10275, 2760, 720, 840};

const QColor kBleuNuit = RGB(0, 0, 128);
const QColor kJaunePâle = RGB(255, 255, 128);

bool marque(QChar c) { return QStringLiteral(",.;:?!").contains(c); }


} // namespace

// Levels outside 1 to 9 take the nearest row: 0 reads as 1 and 12 as 9. Where groupes is false,
// LongMaxBout is not used, because each word is a piece.
RéglageFlashLecture réglageFlashLecture(int16_t niveau) {
  static const RéglageFlashLecture table[] = {
      {false, 1, 1.5f, 16, 16}, {false, 1, 1.2f, 16, 16}, {false, 1, 1.0f, 14, 14}, {false, 1, 0.9f, 14, 14},
      {true, 12, 1.5f, 12, 15}, {true, 15, 1.2f, 12, 15}, {true, 18, 0.8f, 11, 11},  {true, 21, 0.8f, 11, 11},
      {true, 24, 0.8f, 10, 10}};
  return table[std::clamp<int>(niveau, 1, 9) - 1];
}

// With a limit of 12, "Oui, le chat dort." gives "Oui,", "le chat" and "dort.": "chat" brings the
// first count to 13, and the comma then ends the piece early.
Bouts découpeBouts(const PhraseCourante& p, const RéglageFlashLecture& r) {
  Bouts b;
  // Joins the words from premier to dernier, both included, with one blank between them.
  auto ajoute = [&](int premier, int dernier) {
    QString t;
    for (int k = premier; k <= dernier; ++k)
      t += p.MotsPhrase[std::size_t(k)] + u' ';
    while (t.endsWith(u' '))
      t.chop(1);
    // An empty piece is left out of both lists, so that an index in textes always matches the same
    // index in premierMot.
    if (t.isEmpty())
      return;
    b.textes << t;
    b.premierMot.push_back(premier);
  };
  if (!r.groupes) {
    for (int k = 1; k <= p.NbMotsPh; ++k)
      ajoute(k, k);
    return b;
  }
  // Words are gathered while they fit; a group that overflows ends after its
  // first mark when it has one, and the word after that mark begins the next.
  int premier = 1, k = 1, longueur = 0;
  while (k <= p.NbMotsPh) {
    // The count includes a blank after each word, the last one too, so a limit of 12 leaves room
    // for 11 characters of text.
    const int essai = longueur + int(p.MotsPhrase[std::size_t(k)].size()) + 1;
    if (essai <= r.LongMaxBout) {
      longueur = essai;
      ++k;
      continue;
    }
    if (k == premier) {
      ajoute(k, k);   // a word longer than a group is a piece by itself
      ++k;
    } else {
      // Without a mark the group ends just before the word that did not fit.
      int fin = k - 1;
      for (int j = premier; j < k; ++j)
        if (marque(p.MotsPhrase[std::size_t(j)].back())) {
          fin = j;
          break;
        }
      ajoute(premier, fin);
      // Words after the mark are measured again in the next group. As fin is never below premier,
      // k ends up past premier and the loop always advances.
      k = fin + 1;
    }
    premier = k;
    longueur = 0;
  }
  // The last group never overflowed, so it is kept whole even when it has a mark inside.
  if (premier <= p.NbMotsPh)
    ajoute(premier, p.NbMotsPh);
  return b;
}

// Blanks, digits, apostrophes and common signs have codes up to 64 and stay: "C'est 3" becomes
// "*'*** 3". One star stands for one character, so positions in the sentence remain good for
// vérifie.
QString étoilé(const QString& texte) {
  QString t = texte;
  for (QChar& c : t)
    if (platform::Asc(QString(c)) > 64)
      c = u'*';
  return t;
}

Kerta6::Kerta6()
    : CadreExercice(QStringLiteral("Kerta6"), QStringLiteral("KERTA - 6 - Flash ( lecture rapide )"), kPlaces) {
  lblExplic1.setBackColor(kBleuNuit);
  lblExplic1.setForeColor(platform::vbYellow);
  lblAffPh.Move(0, 0, 9615, 1695);
  lblAffPh.setBackColor(kBleuNuit);
  lblAffPh.setForeColor(RGB(255, 255, 255));
  platform::setFont(lblAffPh, QStringLiteral("Courier New"), 9.75);
  lblAffPh.setVisible(false);

  picPret.Move(3960, 1800, kPret.width, kPret.height);
  picPret.setBackColor(kBleuNuit);
  picPret.setBorderStyle(0);
  picPret.setVisible(false);

  fraAide.Move(1680, 3960, 6375, 1815);
  fraAide.setCaption(QStringLiteral("A  I  D  E  S"));
  fraAide.setBackColor(RGB(0, 255, 0));
  platform::setFont(fraAide, QStringLiteral("Arial"), 9.75);
  fraAide.setVisible(false);
  // The controls inside fraAide are placed from the corner of that frame: fraFaux, at 960 with a
  // height of 855, ends at 1815, the height of fraAide.
  imaVoirLett.Move(1440, 240, 495, 495);
  imaVoirLett.setStretch(true);
  imaVoirLett.setPicture(imageVoirLettre());
  lblInf.Move(1200, 780);
  lblInf.setAutoSize(true);
  lblInf.setCaption(QStringLiteral("Pour avoir une lettre"));
  lblInf.setBackColor(RGB(255, 255, 255));
  lblInf.setForeColor(RGB(0, 0, 255));
  platform::setFont(lblInf, QStringLiteral("Arial"), 8.25);
  lblInf.setVisible(false);
  picRevoirFlash.Move(4680, 240, kRevoirFlash.width, kRevoirFlash.height);
  picRevoirFlash.setBackColor(RGB(0, 255, 0));
  picRevoirFlash.setBorderStyle(0);
  fraFaux.Move(240, 960, 5895, 855);
  fraFaux.setCaption(QStringLiteral("NON, voici ce que tu as écrit :"));
  fraFaux.setBackColor(RGB(192, 255, 192));
  platform::setFont(fraFaux, QStringLiteral("Arial"), 12, true);
  fraFaux.setVisible(false);
  lblFaux.Move(120, 360, 5655, 375);
  lblFaux.setAlignment(platform::vbCenter);
  lblFaux.setBackColor(RGB(0, 255, 0));
  platform::setFont(lblFaux, QStringLiteral("Courier New"), 9.75, true);

  // Wide enough for its instruction on one line.
  fraFlash.Move(1080, 1800, 7575, 2055);
  fraFlash.setCaption(u("Ecris ce qui vient de s'afficher et que les étoiles ont remplacé, et appuie sur ENTREE."));
  fraFlash.setBackColor(kJaunePâle);
  platform::setFont(fraFlash, QStringLiteral("Arial"), 8.25, true);
  fraFlash.setVisible(false);
  lblFlash.Move(1560, 240, 4455, 855);
  lblFlash.setAlignment(platform::vbCenter);
  lblFlash.setBackColor(kJaunePâle);
  lblFlash.setForeColor(RGB(0, 0, 255));
  // The flashed piece and the answer box share one font, but étape gives each its own size from
  // réglage.
  platform::setFont(lblFlash, QStringLiteral("Courier New"), 16, true);
  txtFlash.Move(1560, 1200, 4455, 735);
  platform::setFont(txtFlash, QStringLiteral("Courier New"), 16, true);
  txtFlash.setVisible(false);

  lblCmdAide.Move(240, 240);
  lblCmdAide.setCaption(QStringLiteral("Pour avoir une lettre, clique ici ."));
  lblCmdRevoir.Move(5760, 240);
  lblCmdRevoir.setCaption(QStringLiteral("Pour revoir le flash, clique ici."));
  lblCmdPrêt.Move(720, 8160);
  lblCmdPrêt.setCaption(QStringLiteral("Quand tu seras prêt(e), clique ici >>>"));
  lblcmdVoirMotsExplic.Move(1200, 9360, 4815, 375);
  lblcmdVoirMotsExplic.setCaption(QStringLiteral("Pour voir les mots, clique ici >>>"));
  for (platform::Label* l : {&lblCmdAide, &lblCmdRevoir, &lblCmdPrêt, &lblcmdVoirMotsExplic})
    l->setVisible(false);

  picPret.Paint = [this] { common::paintButtonCell(picPret, kPret); };
  picRevoirFlash.Paint = [this] { common::paintButtonCell(picRevoirFlash, kRevoirFlash); };
  // The drawn button and its label lead to the same prêt; the button goes through a handler that
  // first checks it is enabled.
  picPret.Click = [this] { picPret_Click(); };
  lblCmdPrêt.Click = [this] { prêt(); };
  imaVoirLett.Click = [this] { imaVoirLett_Click(); };
  lblCmdAide.Click = [this] { imaVoirLett_Click(); };
  picRevoirFlash.Click = [this] { picRevoirFlash_Click(); };
  lblCmdRevoir.Click = [this] { picRevoirFlash_Click(); };
  txtFlash.KeyPress = [this](int& key) { txtFlash_KeyPress(key); };
  imaVoirLett.MouseMove = [this](int, int, double, double) {
    imaVoirLett.setBorderStyle(1);
    lblInf.setVisible(true);
  };
  picRevoirFlash.MouseMove = [this](int, int, double, double) { picRevoirFlash.setBorderStyle(1); };
  picPret.MouseMove = [this](int, int, double, double) { picPret.setBorderStyle(1); };
  // The pointer reaches the frame when it leaves one of the aids, so their highlight is taken off
  // here and not in survolFormulaire.
  fraAide.MouseMove = [this](int, int, double, double) {
    imaVoirLett.setBorderStyle(0);
    picRevoirFlash.setBorderStyle(0);
    lblInf.setVisible(false);
  };
}

void Kerta6::Form_Activate() {
  if (!commence(4))
    return;
  NoBout = 0;
  AffModeEmploi();
  AffLigneScore();
  // Must be set before étape runs, which cuts the sentence and sizes the fonts from it.
  réglage = réglageFlashLecture(module().Niveau);
}

void Kerta6::AffModeEmploi() {
  lblExplic1.Move(120, 0, 9615 * common::RapportX, 2655 * common::RapportY);
  dansLaLargeur();
  platform::setFont(lblExplic1, QStringLiteral("Courier New"), 10 * common::RapportX);
  lblExplic1.setCaption(
      u(" F L A S H : MODE D'EMPLOI\n\n"
        "  Je vais te présenter une phrase. Mais toutes les lettres seront remplacées\n"
        "  par des étoiles, comme par exemple :\n\n"
        "          ***** *******, ** * *** ***** ** *******.\n\n"
        "  Ensuite, je te montrerai des morceaux de cette phrase qui resteront affichés\n"
        "  un court instant. Pour les voir, clique sur le bouton en bas à droite."));
}

void Kerta6::étape() {
  Module& m = module();
  lblExplic1.setVisible(false);
  picSuite.setVisible(false);
  lblAffPh.setVisible(true);
  picRetour.setVisible(true);
  // When no sentence comes, NoBout is left alone and the start button stays as it was.
  if (!phraseSuivante(13, 2))
    return;
  PhraseEtoilée = étoilé(m.phrase.PhraseCourante);
  // découpeBouts works on the clear words, while PhraseEtoilée is a separate copy that vérifie
  // uncovers piece by piece.
  bouts = découpeBouts(m.phrase, réglage);
  NoBout = 1;
  AffPhraseATrouver();
  lblFlash.setFontSize(réglage.tailleFlash * common::RapportX);
  txtFlash.setFontSize(réglage.tailleRéponse * common::RapportX);
  picPret.setTop(1800 * common::RapportY);
  fraAide.setVisible(false);
  // A sentence without a word to type is shown whole, and done.
  if (bouts.textes.isEmpty()) {
    lblAffPh.setCaption(QStringLiteral("PHRASE A TROUVER :\n\n") + m.phrase.PhraseCourante);
    demandeAutrePhrase(3);
    return;
  }
  picPret.setVisible(true);
}

// Shows the sentence on two lines split at p, with an empty line between them; left(p) and mid(p)
// together keep every character. It is called again after each right answer, as PhraseEtoilée then
// has fewer stars.
void Kerta6::AffPhraseATrouver() {
  const int p = coupureLigne(PhraseEtoilée, 70);
  lblAffPh.setCaption(QStringLiteral("PHRASE A TROUVER :\n\n") + PhraseEtoilée.left(p) + QStringLiteral("\n\n") +
                      PhraseEtoilée.mid(p));
}

void Kerta6::picPret_Click() {
  if (picPret.Enabled())
    prêt();
}

// Serves both the start click and the move to the next piece from vérifie, so it also clears the
// last wrong answer.
void Kerta6::prêt() {
  picPret.setVisible(false);
  fraFaux.setVisible(false);
  fraAide.setVisible(true);
  FlashBout();
  // FlashBout waits, and the form may be closed by the time it returns.
  if (isLoaded())
    txtFlash.setVisible(true);
}

void Kerta6::FlashBout() {
  if (NoBout < 1 || NoBout > bouts.textes.size())
    return;
  // Keeps the pupil from leaving by this button while the piece is in clear.
  picRetour.setEnabled(false);
  fraFlash.setVisible(true);
  lblFlash.setVisible(true);
  // The line break puts the piece on the second line of the label; the stars that replace it use
  // the same layout, so they stand where the letters were.
  lblFlash.setCaption(u'\n' + bouts.textes[NoBout - 1]);
  attente(réglage.DuréeFlash);
  // Everything is checked again after the wait: the form may be gone, or an answer accepted
  // meanwhile may have taken NoBout past the last piece.
  if (!isLoaded() || NoBout > bouts.textes.size())
    return;
  txtFlash.setVisible(true);
  txtFlash.SetFocus();
  lblFlash.setCaption(u'\n' + étoilé(bouts.textes[NoBout - 1]));
  // A question opened meanwhile keeps the stop button disabled.
  if (!fraBox.Visible())
    picRetour.setEnabled(true);
}

// NbFrappes follows the length of the answer so that the letter aid knows which letter comes next.
// Backspace lowers it, but never below 0.
void Kerta6::txtFlash_KeyPress(int& keyAscii) {
  if (keyAscii == platform::vbKeyBack) {
    NbFrappes = std::max(NbFrappes - 1, 0);
  } else if (keyAscii == platform::vbKeyReturn) {
    // Enter only asks for the check, so it is cancelled before it reaches the box.
    keyAscii = 0;
    vérifie();
  } else {
    ++NbFrappes;
  }
}

void Kerta6::vérifie() {
  Module& m = module();
  if (NoBout < 1 || NoBout > bouts.textes.size() || fraBox.Visible())
    return;
  ++m.CoupsJoués;
  AffLigneScore();
  // Blanks around the answer are forgiven and removed from the box too; letter case, accents and
  // signs must match exactly.
  const QString tapé = txtFlash.Text().trimmed();
  txtFlash.setText(tapé);
  const QString& bout = bouts.textes[NoBout - 1];
  if (tapé != bout) {
    lblFaux.setCaption(tapé);
    // NoBout does not move and the text stays in the box, so the pupil can correct it and press
    // Enter again.
    fraFaux.setVisible(true);
    return;
  }
  // PosMots counts from 1: a piece whose first word is at position 9 is written from index 8. The
  // piece has one blank between words, so it lines up with a sentence spaced the same way.
  const int début = m.phrase.PosMots[std::size_t(bouts.premierMot[std::size_t(NoBout - 1)])] - 1;
  for (int c = 0; c < bout.size() && début + c < PhraseEtoilée.size(); ++c)
    PhraseEtoilée[début + c] = bout.at(c);
  AffPhraseATrouver();
  ++m.CoupsRéussis;
  AffLigneScore();
  ++NoBout;
  if (NoBout > bouts.textes.size()) {
    demandeAutrePhrase(3);
    return;
  }
  // Both are cleared before prêt, since the next flash runs inside that call.
  NbFrappes = 0;
  txtFlash.setText(QString());
  lblCmdPrêt.setVisible(false);
  prêt();
}

void Kerta6::imaVoirLett_Click() {
  // The frame is tested because commandes disables fraAide and not each aid in it.
  if (!fraAide.Enabled() || NoBout < 1 || NoBout > bouts.textes.size())
    return;
  const QString& bout = bouts.textes[NoBout - 1];
  // With 3 characters typed of "le chat", the count goes to 4 and "c", at index 3, is added. On a
  // complete piece the count steps back and no aid is charged.
  ++NbFrappes;
  if (NbFrappes > bout.size()) {
    --NbFrappes;
  } else {
    txtFlash.setText(txtFlash.Text() + bout.at(NbFrappes - 1));
    txtFlash.setSelStart(int(txtFlash.Text().size()));
    ++module().NbAides;
    AffLigneScore();
  }
  txtFlash.SetFocus();
}

void Kerta6::picRevoirFlash_Click() {
  if (!fraAide.Enabled())
    return;
  // NoBout is not changed here, so the same piece is shown again and what is already typed stays
  // in the box.
  FlashBout();
  ++module().NbAides;
  AffLigneScore();
}

// The two frames stand for what they contain: the aids in fraAide and the answer box in fraFlash.
void Kerta6::commandes(bool actives) {
  for (platform::Control* c : std::initializer_list<platform::Control*>{&picRetour, &fraAide, &lblcmdVoirMotsExplic,
                                                                        &picSuite, &fraFlash, &picPret})
    c->setEnabled(actives);
}

void Kerta6::BloqueCommandes() { commandes(false); }
void Kerta6::DébloqueCommandes() { commandes(true); }

void Kerta6::avantÉtape() {
  fraAide.setVisible(false);
  // At 0, FlashBout, vérifie and the letter aid return at once, until étape sets the first piece.
  NoBout = 0;
  NbFrappes = 0;
  txtFlash.setText(QString());
  fraFlash.setVisible(false);
  txtFlash.setVisible(false);
}

void Kerta6::focusAprèsReprise() {
  if (txtFlash.Visible()) {
    // Enabled first, since a disabled box cannot take the focus.
    txtFlash.setEnabled(true);
    txtFlash.SetFocus();
  }
}

// Only the start button is reset, because the two aids are handled by their own frame.
void Kerta6::survolFormulaire() { picPret.setBorderStyle(0); }

} // namespace kerta
