/*
 * Draws a group of sentences, writes them in columns with the words of each row shuffled, and has
 * the pupil pick them out again. construitGroupe fills the Groupe, AffGroupe shows it and starts
 * Timer1, and VérifieCase follows PhEnCours and MotsTrouvés, which give the sentence sought and
 * the row open. Between sentences PoseQuestion takes over, and its answer comes back through
 * réponse and réponsePropre. Grille and MotsGroupe count from 1, the text boxes from 0, both
 * column by column.
 */
#include "exercises/kerta9.h"

#include "module.h"
#include "phrases.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"

#include <algorithm>
#include <vector>

namespace kerta {
namespace {

using platform::numberText;
using platform::QBColor;
using platform::RGB;
using platform::u;

const PlacesCadre kPlaces{.retour = {240, 5640},
                          .suite = {7680, 5580},
                          .ouiNon = {2760, 5400, 2295, 975},
                          .fondOuiNon = RGB(255, 0, 0),
                          // The whole width: its line, longer than the others, is read whole.
                          .score = {0, 6600, 9615, 255},
                          .borneDroite = 9840,
                          .borneBas = 7080};

constexpr double kHauteurCase = 240;

// Compares three characters, capitals included: "Les nuages" and "Les chiens" are alike, "Le chat"
// is not, because of its space.
bool commenceComme(const QString& a, const QString& b) { return a.left(3) == b.left(3); }

} // namespace

// The integer division gives 2 sentences at levels 1 to 3, 3 at levels 4 to 6 and 4 at levels 7 to
// 9. Level 5 makes 4 / 3 + 2 = 3 sentences with 8 seconds, kept as 8000 milliseconds.
RéglageGroupes réglageGroupes(int16_t niveau) {
  static const int secondes[] = {10, 7, 4, 12, 8, 4, 15, 10, 5};
  const int n = std::clamp<int>(niveau, 1, 9);
  return {(n - 1) / 3 + 2, secondes[n - 1] * 1000};
}

// Two sentences with the same opening would be hard to tell apart, as the pupil is told only the
// first word. Each place is therefore drawn again until its sentence differs from those already in
// the group.
Groupe construitGroupe(Module& m, int nbPhGroupe) {
  Série& s = m.série;
  PhraseCourante& p = m.phrase;
  Groupe g;
  g.NbPhGroupe = nbPhGroupe;
  for (int k = 1; k <= nbPhGroupe; ++k) {
    // Sentences that begin like one of the group stay out of the draw until
    // the place is taken; the last one left is taken whatever it begins with.
    std::vector<int> écartées;
    for (;;) {
      tiragePh(m);
      // Place 0 is unused, so the search starts at 1 and ends before k. For the first sentence the
      // range is empty and any draw is accepted.
      const bool pareille = std::any_of(g.PhrasesGroupe.begin() + 1, g.PhrasesGroupe.begin() + k,
                                        [&](const QString& autre) { return commenceComme(autre, p.PhraseCourante); });
      // Without this test the loop could not end once all sentences left begin alike.
      const bool resteAutre = std::any_of(s.PhTirée.begin() + 1, s.PhTirée.begin() + s.NbPhrases + 1,
                                          [](int16_t t) { return t == 0; });
      if (!pareille || !resteAutre)
        break;
      écartées.push_back(p.NoPhrase);
    }
    // The refused sentences go back into the draw only now; put back at once, they could be drawn
    // again for the same place.
    for (int e : écartées)
      s.PhTirée[std::size_t(e)] = 0;
    // Split only after the choice is settled, because the words read below have to be those of the
    // accepted sentence.
    DécoupePh(m);
    g.PhrasesGroupe[std::size_t(k)] = p.PhraseCourante;
    const int n = std::min<int>(p.NbMotsPh, kLignesGrille);
    g.NbMotsPh[std::size_t(k)] = n;
    // A short sentence has its column filled up with kCaseVide, so every row can be shuffled over
    // all columns. Words beyond the last row are left out, and n keeps them from being asked for.
    for (int j = 1; j <= kLignesGrille; ++j)
      g.MotsGroupe[std::size_t(j)][std::size_t(k)] = j <= n ? p.MotsPhrase[std::size_t(j)] : kCaseVide;
    ++m.NbPhFaites;
  }
  // The last sentence of the group may be drawn again later, since VérifieCase stops before asking
  // for it. p still holds it here.
  s.PhTirée[std::size_t(p.NoPhrase)] = 0;
  // The first row is not shuffled, so the opening word of sentence k stands at the top of column
  // k.
  for (int k = 1; k <= nbPhGroupe; ++k)
    g.Grille[std::size_t((k - 1) * kLignesGrille + 1)] = g.MotsGroupe[1][std::size_t(k)];
  for (int j = 2; j <= kLignesGrille; ++j) {
    // Each row gets its own order, so a word can change column but not row. ordre counts from 0,
    // hence the + 1: with {1, 0}, column 1 shows the word of sentence 2 and column 2 that of
    // sentence 1.
    const std::vector<int> ordre = ordreTiré(nbPhGroupe);
    for (int k = 1; k <= nbPhGroupe; ++k)
      g.Grille[std::size_t((k - 1) * kLignesGrille + j)] = g.MotsGroupe[std::size_t(j)][std::size_t(ordre[std::size_t(k - 1)] + 1)];
  }
  return g;
}

Kerta9::Kerta9() : CadreExercice(QStringLiteral("Kerta9"), QStringLiteral(" KERTA - 9 - Phrases mélangées"), kPlaces) {
  lblScore.setFontSize(6.75);
  platform::TextBox& c = txtGrilMots(0);
  c.Move(0, 0, 2175, 360);
  c.setLocked(true);
  c.setBorderStyle(0);
  c.setBackColor(RGB(255, 255, 255));
  c.setForeColor(RGB(0, 0, 255));
  platform::setFont(c, QStringLiteral("Arial"), 9.75);
  c.setText(QStringLiteral(" "));
  c.setEnabled(false);
  c.setVisible(false);

  lblAffPh.Move(0, 5280, 9615, 1215);
  lblAffPh.setBorderStyle(1);
  lblAffPh.setBackColor(RGB(0, 0, 128));
  lblAffPh.setForeColor(RGB(255, 255, 255));
  platform::setFont(lblAffPh, QStringLiteral("Arial"), 9.75);
  lblAffPh.setVisible(false);
  lblModeEmploi1.Move(0, 0, 9615, 3255);
  lblModeEmploi1.setBackColor(RGB(0, 255, 255));
  lblModeEmploi2.Move(0, 3240, 9615, 1695);
  lblModeEmploi2.setBackColor(platform::vbYellow);
  lblModeEmploi2.setForeColor(RGB(0, 0, 255));
  // Above the picture buttons.
  lblModeEmploi3.Move(0, 4920, 9615, 700);
  lblModeEmploi3.setBackColor(RGB(0, 255, 255));
  for (platform::Label* l : {&lblModeEmploi1, &lblModeEmploi2, &lblModeEmploi3}) {
    platform::setFont(*l, QStringLiteral("Courier New"), 8.25);
    l->setVisible(false);
  }
  Timer1.setEnabled(false);
  Timer1.Timer = [this] { Timer1_Timer(); };
  txtGrilMots.Click = [this](int i) { VérifieCase(i); };
  // Swallows what is typed, so the keyboard cannot alter the words.
  txtGrilMots.KeyPress = [](int, int& key) { key = 0; };
}

void Kerta9::Form_Activate() {
  if (!commence(7))
    return;
  Module& m = module();
  // NbAides counts the delays of this exercise from a base of 1000, which queueScore takes off
  // again. It has to be set before AffLigneScore, or the line would show a wrong number.
  m.NbAides = 1000;
  PhEnCours = 0;
  PhraseRefaite.clear();
  AffLigneScore();
  // Comes before AffModeEmploi, whose text quotes the delay and the number of sentences.
  réglage = réglageGroupes(m.Niveau);
  AffModeEmploi();
  platform::TextBox& c0 = txtGrilMots(0);
  c0.setHeight(kHauteurCase * common::RapportY);
  for (int i = 1; i < nbCases(); ++i) {
    platform::TextBox& c = txtGrilMots.Load(i);
    // The remainder gives the row and the quotient the column, the same order as Grille, so box i
    // shows Grille[i + 1].
    c.setTop(c0.Top() + kHauteurCase * common::RapportY * (i % kLignesGrille));
    c.setLeft(c0.Left() + (i / kLignesGrille) * c0.Width());
  }
  const platform::TextBox& dernière = txtGrilMots(nbCases() - 1);
  lblAffPh.setFontSize(10 * common::RapportX);
  lblAffPh.setTop(dernière.Top() + dernière.Height());
  // The sentence label fills the space between the grid and the return button, and keeps 255 when
  // the grid leaves less.
  lblAffPh.setHeight(std::max(picRetour.Top() - lblAffPh.Top(), 255.0));
}

void Kerta9::AffModeEmploi() {
  lblModeEmploi1.setCaption(
      u("\n    P H R A S E S      M E L A N G E E S  :  MODE D'EMPLOI\n\n"
        "    Voici deux phrases écrites en colonnes :\n\n"
        "      >Les                                   >Un\n"
        "      >nuages                                >chien\n"
        "      >s'approchent                          >traverse\n"
        "      >de                                    >la\n"
        "      >nous.                                 >route.\n\n"
        "    Dans le cadre jaune, j'ai récrit ces phrases en mélangeant les mots\n"
        "    d'une même ligne :\n\n"));
  lblModeEmploi2.setCaption(QStringLiteral("\n      Les                      Un\n"
                                           "      chien     <---------->   nuages\n"
                                           "      s'approchent             traverse\n"
                                           "      la        <---------->   de\n"
                                           "      route.    <---------->   nous.\n"));
  QString t = u("\n    Tu remettras ces phrases en ordre. Tu auras ") + numberText(réglage.Délai / 1000) +
              u(" secondes pour réfléchir.\n");
  if (module().Niveau > 3)
    t += u("    Mais, au niveau où tu joueras, je te présenterai ") + numberText(réglage.NbPhGroupe) +
         u(" phrases au lieu de 2.");
  lblModeEmploi3.setCaption(t);
  for (platform::Label* l : {&lblModeEmploi1, &lblModeEmploi2, &lblModeEmploi3}) {
    l->setLeft(0);
    l->setWidth(lblBorneDroite.Left());
    l->setVisible(true);
  }
  dansLaLargeur();
}

QString Kerta9::queueScore() const { return QStringLiteral("      Retards ") + numberText(module().NbAides - 1000); }

void Kerta9::étape() {
  Module& m = module();
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lblModeEmploi1, &lblModeEmploi2, &lblModeEmploi3, &picSuite})
    c->setVisible(false);
  picRetour.setVisible(true);
  // Stops while a full group of four can still be drawn. Out of 20 sentences, 16 done leave four
  // and the exercise goes on; 17 done end it.
  if (m.NbPhFaites >= m.série.NbPhrases - 3) {
    finDeSérie(10, 3);
    return;
  }
  groupe = construitGroupe(m, réglage.NbPhGroupe);
  AffGroupe();
}

void Kerta9::AffGroupe() {
  for (int i = 0; i < nbCases(); ++i) {
    platform::TextBox& c = txtGrilMots(i);
    // The two spaces in front belong to the text of the cell, and VérifieCase compares with them
    // included.
    c.setText(QStringLiteral("  ") + groupe.Grille[std::size_t(i + 1)]);
    c.setEnabled(false);
    c.setBackColor(RGB(255, 255, 255));
    c.setVisible(true);
  }
  PhEnCours = 1;
  MotsTrouvés = 0;
  PhraseRefaite.clear();
  couleurLigne(0);
  AffLigneScore();
  lblAffPh.setCaption(QStringLiteral(" La phrase No 1 commence par     ") + groupe.MotsGroupe[1][1] +
                      QStringLiteral(".\n\n Clique sur ce mot puis continue jusqu'à la fin de la phrase."));
  lblAffPh.setVisible(true);
  // Possible only after couleurLigne(0) has enabled the cell.
  txtGrilMots(0).SetFocus();
  Timer1.setInterval(réglage.Délai);
  Timer1.setEnabled(true);
}

// ligne counts from 0. Opening a row means enabling its cell in each column; the columns alternate
// cyan and yellow.
void Kerta9::couleurLigne(int ligne) {
  for (int col = 0; col < réglage.NbPhGroupe; ++col) {
    platform::TextBox& c = txtGrilMots(kLignesGrille * col + ligne);
    c.setForeColor(QBColor(0));
    c.setEnabled(true);
    c.setBackColor(QBColor(col % 2 == 0 ? 11 : 14));
  }
}

// MotsTrouvés words are behind the pupil, so the next is in row MotsTrouvés + 1 of the table.
// Gives an empty text when no sentence or row is open.
QString Kerta9::motAttendu() const {
  if (PhEnCours < 1 || PhEnCours > groupe.NbPhGroupe || MotsTrouvés >= kLignesGrille)
    return {};
  return groupe.MotsGroupe[std::size_t(MotsTrouvés + 1)][std::size_t(PhEnCours)];
}

void Kerta9::VérifieCase(int index) {
  Module& m = module();
  if (index >= nbCases() || !txtGrilMots(index).Enabled() || PhEnCours < 1 || fraBox.Visible())
    return;
  // Counted before the check, so a wrong cell costs a try as well.
  ++m.CoupsJoués;
  AffLigneScore();
  const QString mot = motAttendu();
  // The word counts in any column of the open row only: the same word taken
  // from another row would be missing there when its own sentence comes.
  if (index % kLignesGrille != MotsTrouvés || txtGrilMots(index).Text() != QStringLiteral("  ") + mot) {
    ouinon(QStringLiteral("non"));
    if (isLoaded())
      relanceTimer();
    return;
  }
  ++m.CoupsRéussis;
  AffLigneScore();
  lblAffPh.setVisible(true);
  PhraseRefaite += mot + u' ';
  lblAffPh.setCaption(PhraseRefaite);
  // Emptied so that the word cannot serve another sentence. Clicking the empty cell later counts
  // as wrong, since the text expected has at least its two spaces.
  txtGrilMots(index).setText(QString());
  for (int col = 0; col < réglage.NbPhGroupe; ++col) {
    platform::TextBox& c = txtGrilMots(kLignesGrille * col + MotsTrouvés);
    c.setEnabled(false);
    c.setBackColor(QBColor(15));
  }
  ++MotsTrouvés;
  if (MotsTrouvés >= groupe.NbMotsPh[std::size_t(PhEnCours)]) {
    ++PhEnCours;
    // The last sentence is not asked for. In a group of three, finishing the second brings
    // PhEnCours to 3, which is above 2, and the group ends.
    if (PhEnCours > groupe.NbPhGroupe - 1) {
      PoseQuestion(QStringLiteral("Trop facile"), 13,
                   u(" Je ne te demande pas de trouver la dernière phrase. Ce serait trop facile."),
                   QStringLiteral("Suite"), false, Placement::Centre, 5);
      return;
    }
    MotsTrouvés = 0;
    PhraseRefaite.clear();
    for (int i = 0; i < nbCases(); ++i)
      txtGrilMots(i).setForeColor(QBColor(0));
    // Code 2 returns to réponsePropre, which opens the first row again; MotsTrouvés and
    // PhraseRefaite are reset before the question for that reason.
    PoseQuestion(QStringLiteral("Phrase terminée"), 9,
                 QStringLiteral(" Tu vas faire la phrase No ") + numberText(PhEnCours) +
                     QStringLiteral(". Elle commence par      < ") + groupe.MotsGroupe[1][std::size_t(PhEnCours)] +
                     QStringLiteral(" >."),
                 QStringLiteral("Suite"), false, Placement::Centre, 2);
    return;
  }
  OuvreLigne();
  txtGrilMots(MotsTrouvés).SetFocus();
  relanceTimer();
}

void Kerta9::OuvreLigne() {
  couleurLigne(MotsTrouvés);
  relanceTimer();
}

// Switching the timer off and on starts the full delay afresh, so the pupil gets all of it for
// each word.
void Kerta9::relanceTimer() {
  Timer1.setEnabled(false);
  Timer1.setEnabled(true);
}

// The timer keeps running after it fires, so waiting longer costs more: with 10 seconds at level
// 1, a pause of 25 seconds adds two delays.
void Kerta9::Timer1_Timer() {
  ++module().NbAides;
  AffLigneScore();
}

// Unlocking enables every cell and not just the open row, so VérifieCase cannot rely on Enabled
// alone and tests the row as well.
void Kerta9::commandes(bool actives) {
  picRetour.setEnabled(actives);
  picSuite.setEnabled(actives);
  for (int i = 0; i < nbCases(); ++i)
    if (txtGrilMots.exists(i))
      txtGrilMots(i).setEnabled(actives);
}

void Kerta9::BloqueCommandes() { commandes(false); }
void Kerta9::DébloqueCommandes() { commandes(true); }

Réponse Kerta9::réponse(bool oui, int16_t code) const {
  // Codes 2 and 5 are the questions put by VérifieCase, which réponsePropre answers. The default
  // passes on 4, the question about another series, and 3, the code given to finDeSérie.
  switch (code) {
  case 2:
  case 5:
    return oui ? Réponse::Propre : Réponse::Rien;
  default:
    return réponseCourante(oui, code, 4, 3);
  }
}

// Code 5 leads straight to a second question. Otherwise the next sentence starts: the controls are
// unlocked first, then the open row gets its colours and the focus.
void Kerta9::réponsePropre(bool, int16_t code) {
  if (code == 5) {
    PoseQuestion(QStringLiteral("Groupe de phrases terminé"), 9,
                 QStringLiteral("Veux-tu faire une autre série de phrases ?"), QStringLiteral("OUI"), true,
                 Placement::Centre, 4);
    return;
  }
  DébloqueCommandes();
  fraBox.setVisible(false);
  OuvreLigne();
  // VérifieCase emptied PhraseRefaite at the end of the sentence, so this clears the finished one
  // from the label.
  lblAffPh.setCaption(PhraseRefaite);
  AffLigneScore();
  if (txtGrilMots.exists(MotsTrouvés) && txtGrilMots(MotsTrouvés).Visible())
    txtGrilMots(MotsTrouvés).SetFocus();
  relanceTimer();
}

void Kerta9::avantÉtape() {
  PhEnCours = 1;
  MotsTrouvés = 0;
  PhraseRefaite.clear();
}

void Kerta9::focusAprèsReprise() {
  // The cells may not be loaded or shown yet, for instance while the instructions are on screen,
  // and a hidden one cannot take the focus.
  if (txtGrilMots.exists(MotsTrouvés) && txtGrilMots(MotsTrouvés).Visible())
    txtGrilMots(MotsTrouvés).SetFocus();
}

} // namespace kerta
