/*
 * Has a sentence completed word by word: étape shows its beginning, PrépareChoix offers a list for
 * the word numbered NoMotCherché, and ContrôleChoix either refuses the choice or moves on to the
 * next word, until the number passes the sentence's length. Form_Activate must have loaded réglage
 * and BanqueMots first, since the steps and the draws rest on them. avantÉtape puts NoMotCherché
 * back to the first missing word, and étape relies on this to tell whether anything is left to
 * find.
 */
#include "exercises/kerta4.h"

#include "exercises/banque.h"
#include "module.h"
#include "phrases.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"

#include <algorithm>

namespace kerta {
namespace {

using platform::numberText;
using platform::RGB;
using platform::u;

const PlacesCadre kPlaces{.retour = {240, 5640},
                          .suite = {7680, 5580},
                          .ouiNon = {2280, 4920, 2415, 855},
                          .fondOuiNon = RGB(255, 0, 0),
                          .score = {0, 6600, 9615, 255},
                          .borneDroite = 9840,
                          .borneBas = 6840};

const QColor kOrange = RGB(255, 192, 128);
const QColor kOrangePâle = RGB(255, 224, 192);
const QColor kBleuNuit = RGB(0, 0, 128);


// Starts with an empty line and puts each word on its own: two words a and b with "  - " give an
// empty line, "  - a" and "  - b". No words leave just the empty line.
QString liste(const QStringList& mots, const QString& tiret) {
  QString t = QStringLiteral("\n");
  for (const QString& m : mots)
    t += tiret + m + u'\n';
  return t;
}

} // namespace

// One row per level, levels outside 1 to 9 taking the nearest. Level 1 gives 6 words, lists of 3,
// 5 long words and 14 points; level 9 gives 1 word, lists of 6, 2 long words and 10 points.
RéglageFinir réglageFinir(int16_t niveau) {
  static const RéglageFinir table[] = {{6, 3, 5, 14}, {6, 3, 5, 14}, {5, 3, 4, 12}, {4, 4, 4, 12}, {4, 4, 4, 11},
                                      {3, 4, 3, 11}, {3, 5, 3, 10}, {2, 5, 3, 10}, {1, 6, 2, 10}};
  return table[std::clamp<int>(niveau, 1, 9) - 1];
}

QStringList motsLongs(const PhraseCourante& p, int nombre) {
  // A copy, so that emptying the words picked leaves the sentence itself whole.
  std::array<QString, kMaxMots + 2> copie = p.MotsPhrase;
  QStringList longs;
  // Down to one character: a sentence of few words gives fewer long words.
  for (int l = 12; l >= 1 && longs.size() < nombre; --l)
    for (int i = 1; i <= p.NbMotsPh && longs.size() < nombre; ++i)
      if (!copie[std::size_t(i)].isEmpty() && copie[std::size_t(i)].size() == l) {
        // For "Le ciel est bleu." and 3 words, length 5 gives "bleu." with its full stop counted,
        // length 4 "ciel" and length 3 "est"; then the number is reached and both loops stop.
        longs << copie[std::size_t(i)];
        copie[std::size_t(i)].clear();
      }
  for (QString& mot : longs) {
    // Searched from the end and stopped at the first sign met, so "bleu." becomes "bleu " and
    // keeps its length.
    for (int c = int(mot.size()) - 1; c >= 0; --c)
      if (QStringLiteral(".,?!;:").contains(mot.at(c))) {
        mot[c] = u' ';
        break;
      }
  }
  return longs;
}

QStringList tirageCandidats(const QString& juste, const QStringList& banque, int nombre) {
  // The distinct words other than the right one. Their number decides below whether drawing at
  // random can succeed.
  QStringList autres;
  for (const QString& m : banque)
    if (m != juste && !autres.contains(m))
      autres << m;
  QStringList travail{juste};
  // Too few for a choice, so all are taken: for lists of 4, 3 others fill the list and 2 leave it
  // at 3. Without this test the drawing loop could run for ever, looking for words the bank does
  // not have. An empty bank also ends here, with the right word alone.
  if (autres.size() < nombre) {
    travail += autres;
  } else {
    while (travail.size() < nombre) {
      // tirage counts from 1, hence the - 1. The draw is made in the bank itself, so a word
      // entered there several times comes up more often, though it is kept once.
      const QString& m = banque[tirage(int(banque.size())) - 1];
      if (!travail.contains(m))
        travail << m;
    }
  }
  QStringList candidats;
  // Mixes the places, as the right word has been first until now. The numbers drawn serve directly
  // as positions from 0.
  for (int k : ordreTiré(int(travail.size())))
    candidats << travail[k];
  return candidats;
}

Kerta4::Kerta4() : CadreExercice(QStringLiteral("Kerta4"), QStringLiteral("kerta - 4 - Finir une phrase"), kPlaces) {
  txtAffPh.Move(0, 0, 9615, 1575);
  txtAffPh.setMultiLine(true);
  txtAffPh.setLocked(true);
  txtAffPh.setBackColor(RGB(0, 255, 255));
  txtAffPh.setForeColor(RGB(0, 0, 255));
  platform::setFont(txtAffPh, QStringLiteral("Arial"), 8.25, true);
  txtAffPh.setVisible(false);

  fraChoixMot.Move(0, 1800, 3375, 2895);
  fraChoixMot.setBackColor(kOrange);
  platform::setFont(fraChoixMot, QStringLiteral("Arial"), 8.25, true);
  fraChoixMot.setCaption(QStringLiteral("Choisis le mot qui convient."));
  fraChoixMot.setVisible(false);
  // Placed within fraChoixMot, its parent, and so shown and hidden with it; the aid labels below
  // depend on fraAides in the same way.
  lstChoixMot.Move(120, 480, 3135, 1980);
  platform::setFont(lstChoixMot, QStringLiteral("Arial"), 9.75);

  fraAides.Move(3720, 1800, 5895, 2895);
  fraAides.setBackColor(kOrange);
  fraAides.setCaption(QStringLiteral("A I D E S"));
  platform::setFont(fraAides, QStringLiteral("Arial"), 8.25);
  fraAides.setVisible(false);
  lblTitreAide1.Move(240, 360, 2655, 495);
  lblMotSuivant.Move(240, 960, 2655, 1695);
  lblTitreAide2.Move(3120, 360, 2535, 495);
  lblTitreAide2.setCaption(QStringLiteral("Les mots ci-dessous sont dans la phrase."));
  lblMotsLongs.Move(3120, 960, 2535, 1695);
  for (platform::Label* l : {&lblTitreAide1, &lblMotSuivant, &lblTitreAide2, &lblMotsLongs}) {
    l->setBackColor(kOrangePâle);
    l->setBorderStyle(1);
  }
  for (platform::Label* l : {&lblTitreAide1, &lblTitreAide2}) {
    l->setAlignment(platform::vbCenter);
    platform::setFont(*l, QStringLiteral("Arial"), 8.25);
  }
  for (platform::Label* l : {&lblMotSuivant, &lblMotsLongs})
    platform::setFont(*l, QStringLiteral("Arial"), 9.75);

  lstChoixMot.Click = [this] { lstChoixMot_Click(); };
  // Cancelled keys leave the selection where it is, so a word is chosen by clicking.
  lstChoixMot.KeyDown = [](int& key, int) { key = 0; };
  lstChoixMot.KeyPress = [](int& key) { key = 0; };
}

void Kerta4::Form_Activate() {
  // False means there is nothing to start, and the exercise under way keeps its bank, settings and
  // word number.
  if (!commence(2))
    return;
  NoMotCherché = 0;
  BanqueMots = chargeBanqueMots();
  AffModeEmploi();
  AffLigneScore();
  // Read once for the whole exercise, and needed before the word number below: at level 1, 6 words
  // are given and the search starts at word 7.
  réglage = réglageFinir(module().Niveau);
  NoMotCherché = NoMotTiré = int16_t(réglage.NbMotsDébut + 1);
}

void Kerta4::AffModeEmploi() {
  const double x = common::RapportX, y = common::RapportY;
  // The sizes are multiplied by the screen ratios here because these labels are laid out after
  // commence, not in the constructor with the other controls.
  lblExplic1.Move(240, 120, 9255 * x, 2055 * y);
  lblExplic1.setCaption(u(" FINIR  UNE  PHRASE  :  MODE D'EMPLOI\n\n\n\n\n\n"
                          " Dans le cadre jaune, tu vois 2 mots qui forment le début d'une phrase.\n"
                          " Tu devras choisir le 3ème mot de cette phrase dans la liste de mots bleus.\n"));
  lblExplic2.Move(3600, 2280 * y, 2055 * x, 1215 * y);
  lblExplic2.setCaption(QStringLiteral("     - cheval\n      - branche\n      - enragé\n      - gentil\n"));
  lblExplic3.Move(240, 600, 3375 * x, 735 * y);
  lblExplic3.setCaption(QStringLiteral("\n   Sur une ..."));
  lblExplic4.Move(240, 3840 * y, 8535 * x, 1575 * y);
  lblExplic4.setCaption(u(" Bien entendu, c'est le mot : \n\n\n"
                          " Tu trouveras les autres mots de la phrase de la même façon.\nBon courage!"));
  lblExplic5.Move(3900 * x, 3760 * y, 1695 * x, 495 * y);
  lblExplic5.setCaption(QStringLiteral(" branche"));
  for (platform::Label* l : {&lblExplic1, &lblExplic2, &lblExplic4, &lblExplic5})
    l->setBackColor(kBleuNuit);
  lblExplic1.setForeColor(platform::vbYellow);
  lblExplic2.setForeColor(platform::vbCyan);
  lblExplic4.setForeColor(platform::vbYellow);
  lblExplic5.setForeColor(RGB(255, 255, 255));
  lblExplic3.setBackColor(platform::vbYellow);
  lblExplic3.setForeColor(RGB(0, 0, 0));
  lblExplic3.setBorderStyle(1);
  for (platform::Label* l : {&lblExplic1, &lblExplic2, &lblExplic3, &lblExplic4})
    platform::setFont(*l, QStringLiteral("Courier New"), 9.75 * x);
  platform::setFont(lblExplic5, QStringLiteral("Courier New"), 14.25 * x, false, true);
  // The sentence of the example lies over the empty lines of the first label.
  lblExplic3.ZOrder(0);
  lblExplic5.ZOrder(0);
}

void Kerta4::étape() {
  Module& m = module();
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{&lblExplic1, &lblExplic2, &lblExplic3, &lblExplic4, &lblExplic5, &picSuite})
    c->setVisible(false);
  txtAffPh.setVisible(true);
  PhraseAffichée = QStringLiteral(" PHRASE  A  COMPLETER :\r\n");
  txtAffPh.setText(PhraseAffichée);
  fraChoixMot.setVisible(true);
  fraAides.setVisible(true);

  // Without a new sentence the step ends here, before m.phrase is used.
  if (!phraseSuivante(13, 3))
    return;
  const PhraseCourante& p = m.phrase;
  const QStringList longs = motsLongs(p, réglage.NbMotsLongs);
  lstChoixMot.SetFocus();
  lstChoixMot.setFontSize(réglage.taille * common::RapportX);
  txtAffPh.setFontSize(réglage.taille * common::RapportX);
  // A short sentence has fewer words than the level gives: with 6 to give and 4 in the sentence, 4
  // are shown.
  const int début = std::min<int>(réglage.NbMotsDébut, p.NbMotsPh);
  for (int i = 1; i <= début; ++i)
    PhraseAffichée += p.MotsPhrase[std::size_t(i)] + u' ';
  txtAffPh.setText(PhraseAffichée);
  lblMotsLongs.setCaption(liste(longs, QStringLiteral("   - ")));
  // A sentence no longer than its given beginning is whole already.
  if (NoMotCherché > p.NbMotsPh) {
    // Nothing is left to choose, so the list and the next word's aid from the previous sentence
    // must go. The long words stay, being those of the new sentence.
    changeListe_ = true;
    lstChoixMot.Clear();
    changeListe_ = false;
    lblTitreAide1.setCaption(QString());
    lblMotSuivant.setCaption(QString());
    demandeAutrePhrase(2);
    return;
  }
  PrépareChoix();
}

void Kerta4::PrépareChoix() {
  const PhraseCourante& p = module().phrase;
  // NoMotTiré is the number of the word a list is being drawn for: first the one sought, then the
  // one after it for the aid.
  NoMotTiré = NoMotCherché;
  Candidats = tirageCandidats(p.MotsPhrase[std::size_t(NoMotTiré)], BanqueMots, réglage.NbCandidats);
  fraChoixMot.setCaption(QStringLiteral("Choisis le mot No") + numberText(NoMotCherché) +
                         QStringLiteral(" de la phrase."));
  changeListe_ = true;
  lstChoixMot.Clear();
  for (const QString& c : Candidats)
    lstChoixMot.AddItem(c);
  changeListe_ = false;
  // The last word has none after it, so the aid is emptied rather than read beyond the sentence.
  if (NoMotCherché == p.NbMotsPh) {
    lblTitreAide1.setCaption(QString());
    lblMotSuivant.setCaption(QString());
    return;
  }
  NoMotTiré = int16_t(NoMotCherché + 1);
  lblTitreAide1.setCaption(QStringLiteral("Le mot No") + numberText(NoMotTiré) +
                           QStringLiteral(" se trouve dans cette liste."));
  // A draw of its own: when this word's turn comes, its list is drawn afresh. The right word is in
  // both, while the others may differ, so a pupil who remembers the aid can rule some out.
  lblMotSuivant.setCaption(
      liste(tirageCandidats(p.MotsPhrase[std::size_t(NoMotTiré)], BanqueMots, réglage.NbCandidats), QStringLiteral("  - ")));
}

void Kerta4::lstChoixMot_Click() {
  // A negative row means no choice to judge, as when the list is being refilled by code.
  const int k = entréeCliquée(lstChoixMot, changeListe_);
  if (k >= 0)
    ContrôleChoix(lstChoixMot.List(k));
}

void Kerta4::ContrôleChoix(const QString& choisi) {
  Module& m = module();
  const PhraseCourante& p = m.phrase;
  // Right or wrong, a choice counts as a move; CoupsRéussis rises for right ones alone.
  ++m.CoupsJoués;
  AffLigneScore();
  // Once the sentence is whole the number stays one past its end until avantÉtape resets it, and
  // there is no word to compare with.
  if (NoMotCherché > p.NbMotsPh)
    return;
  // A refusal changes neither the list nor the word number, so the pupil tries again among the
  // same words.
  if (choisi != p.MotsPhrase[std::size_t(NoMotCherché)]) {
    ouinon(QStringLiteral("non"));
    return;
  }
  PhraseAffichée += u' ' + choisi;
  txtAffPh.setText(PhraseAffichée);
  // In a sentence of 8 words at level 1, the first right choice takes the number from 7 to 8 and a
  // new list is prepared, this time without an aid; the second takes it to 9 and another sentence
  // is proposed.
  ++NoMotCherché;
  ++m.CoupsRéussis;
  AffLigneScore();
  if (NoMotCherché <= p.NbMotsPh)
    PrépareChoix();
  else
    demandeAutrePhrase(2);
}

void Kerta4::commandes(bool actives) {
  // The same two controls are blocked and freed, so neither hook can leave one behind.
  picRetour.setEnabled(actives);
  lstChoixMot.setEnabled(actives);
}

void Kerta4::BloqueCommandes() { commandes(false); }
void Kerta4::DébloqueCommandes() { commandes(true); }

// Has to come before étape, which compares this number with the length of the new sentence;
// otherwise it would still be where the previous sentence ended.
void Kerta4::avantÉtape() { NoMotCherché = NoMotTiré = int16_t(réglage.NbMotsDébut + 1); }

// 2 is the code passed to demandeAutrePhrase and 3 the one passed to phraseSuivante; a change
// there must be made here too.
Réponse Kerta4::réponse(bool oui, int16_t code) const { return réponseCourante(oui, code, 2, 3); }

} // namespace kerta
