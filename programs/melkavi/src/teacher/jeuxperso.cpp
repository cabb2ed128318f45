// The five games of the player of the teacher's exercises, one question a
// word, in the order of the exercise's mask; the error step and the joker.
#include "experso.h"

#include "images.h"

#include "shell/etat.h"
#include "validateur.h"

#include "common/routines.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/messagebox.h"

namespace melkavi {
using platform::RGB;
namespace {

using namespace platform::colours;

// Labels 1 to 100 carry the pieces; label 0 is the model that gives their start position and
// height. Both question methods cut a sentence to this many pieces, because poseMorceaux hides no
// label beyond this index before it lays out the next sentence.
constexpr int kMaxMorceaux = 100;

// A piece of a sentence, trimmed and without one final punctuation mark.
QString sansPonctuation(const QString& morceau) {
  // Trimming comes first so that a mark followed by a space is still the last character. At most
  // one mark goes: "maison," gives "maison", and "maison?!" gives "maison?".
  QString t = morceau.trimmed();
  if (!t.isEmpty() && QStringLiteral(".,;?!").contains(t.back()))
    t.chop(1);
  return t;
}

} // namespace

// Sets the fixed geometry of the five frames and leaves them hidden. The game methods read these
// positions back to size their frames, so moving a control here can also resize the frame around
// it.
void ExPerso::dessineJeux() {
  const std::pair<platform::Frame*, const char*> cadres[] = {
      {&fraOrdreAlpha, "Ordre alphabétique"},
      {&fraMotDéf, "Trouve le mot qui correspond à la définition ci-dessous"},
      {&fraDPh, "Clique sur le mot vert dont la définition est fournie ci-dessous"},
      {&fraEcrireD, "Ecris le mot dont la définition est ci-dessous. Valide avec ENTREE."},
      {&fraEcrirePh, "Ecris le mot qui manque dans la phrase et valide avec ENTREE."}};
  for (const auto& [cadre, titre] : cadres) {
    cadre->setCaption(QString::fromUtf8(titre));
    cadre->setVisible(false);
    cadre->setBackColor(RGB(255, 255, 224));
    platform::setFont(*cadre, QStringLiteral("Arial"), 10, true);
  }
  auto police = [](platform::Control& c, double taille = 12) { platform::setFont(c, QStringLiteral("Arial"), taille, true); };

  lblOrdreAlpha.Move(240, 300, 6000, 330);
  lblOrdreAlpha.setBackStyle(0);
  police(lblOrdreAlpha, 11);
  lstMél.Move(240, 720, 2880, 2520);
  lstMél.setColumns(2);
  lstMél.setBackColor(vbYellow);
  lstClasse.Move(3360, 720, 2880, 2520);
  lstClasse.setColumns(2);
  for (platform::ListBox* l : {&lstMél, &lstClasse})
    police(*l, 11);
  // The hidden sorted list is the answer key of game 1: its row NoQuestion holds the next word to
  // click.
  lstBidon.setSorted(true);
  lstBidon.setVisible(false);
  imaSuiteOrdreAlpha.Move(5400, 3300, 600, 300);
  imaSuiteOrdreAlpha.setVisible(false);

  lblDéfMD.Move(240, 300, 7200, 855);
  lblDéfMD.setWordWrap(true);
  lblDéfMD.setBackStyle(0);
  police(lblDéfMD);
  lstMD.Move(240, 1260, 7200, 2400);
  lstMD.setColumns(2);
  police(lstMD);

  lblDPh.Move(240, 300, 8400, 855);
  lblDPh.setWordWrap(true);
  lblDPh.setBackStyle(0);
  police(lblDPh);
  // The width of 0 lets the first piece start exactly at the left margin, since poseMorceaux puts
  // it at 240 + 0.
  lblMotsDPh(0).Move(240, 1320, 0, 420);
  police(lblMotsDPh(0), 14);
  lblMotsDPh(0).setForeColor(RGB(0, 128, 0));
  lblMotsDPh(0).setBackStyle(0);
  // Hidden ruler for the pieces: its autosized width becomes theirs, so its font must stay that of
  // lblMotsDPh. Its top, 4200, also serves as the height of fraDPh.
  lblBidon.Move(240, 4200);
  lblBidon.setAutoSize(true);
  police(lblBidon, 14);
  lblBidon.setVisible(false);

  lblD.Move(240, 300, 7200, 855);
  lblD.setWordWrap(true);
  lblD.setBackStyle(0);
  police(lblD);
  txtD.Move(240, 1320, 3000, 435);
  police(txtD);
  lblAideD.Move(3480, 1320, 3960, 435);
  lblAideD.setBackStyle(0);
  lblAideD.setForeColor(vbRed);
  police(lblAideD);
  ImaSmil.Move(240, 1860, 600, 600);
  ImaSmil.setPicture(imagesenseignant::sourire());
  ImaSmil.setStretch(true);
  ImaSmil.setVisible(false);
  imaJoker.Move(6840, 1860, 600, 600);
  imaJoker.setPicture(imagesenseignant::joker());
  imaJoker.setStretch(true);
  imaJoker.setVisible(false);

  lblMotsPh(0).Move(240, 420, 0, 420);
  police(lblMotsPh(0), 14);
  lblMotsPh(0).setBackStyle(0);
  lblBidon2.Move(240, 3000);
  lblBidon2.setAutoSize(true);
  police(lblBidon2, 14);
  lblBidon2.setVisible(false);
  police(txtPh, 14);
  txtPh.setVisible(false);
  lblAidePh.Move(1080, 3120, 6000, 435);
  lblAidePh.setBackStyle(0);
  lblAidePh.setForeColor(vbRed);
  police(lblAidePh);
  imaSmilPh.Move(0, 0, 600, 600);
  imaSmilPh.setPicture(imagesenseignant::sourire());
  imaSmilPh.setStretch(true);
  imaSmilPh.setVisible(false);
  imaJokerPh.Move(240, 3000, 600, 600);
  imaJokerPh.setPicture(imagesenseignant::joker());
  imaJokerPh.setStretch(true);
  imaJokerPh.setVisible(false);
  // Invisible marker whose left edge, 8880, becomes the width of fraEcrirePh and so the limit at
  // which the typed game's sentence wraps.
  lblBorne.Move(8880, 0, 15, 15);
  lblBorne.setVisible(false);
}

// LanceJeu calls this before the game's own method, which shows question NoQuestion and relies on
// it being 0.
void ExPerso::remetCompteurs() {
  NoQuestion = 0;
  NbErreurs = 0;
  for (int i = 0; i <= 10; ++i)
    lblScore(i).setVisible(false);
  for (int i = 0; i <= 20; ++i)
    lblJustes(i).setVisible(false);
}

// The frame's width must be final before the call, since the left edge is derived from it.
void ExPerso::centre(platform::Frame& cadre, double haut) {
  cadre.Move((ScaleWidth() - cadre.Width()) / 2, haut);
  cadre.setVisible(true);
}

void ExPerso::cacheJeux() {
  for (platform::Frame* c : {&fraOrdreAlpha, &fraMotDéf, &fraDPh, &fraEcrireD, &fraEcrirePh})
    c->setVisible(false);
}

// An index past the last word yields an empty string here, so the key handlers turn away blank
// input before they ask.
bool ExPerso::bonneRéponse(const QString& tapé) const {
  // Both sides in lower case: a word stored with a capital can be typed.
  return tapé.trimmed().toLower() == état().MotsModule.value(NoQuestion).toLower();
}

// Moves to the next game whose mask character is 1 and starts it; past the fifth, offers a
// restart. With mask "01001" and JeuEnCours 0, game index 1 runs; gagné then makes it 2, the loop
// skips 2 and 3, and index 4 runs. A mask that is too short gives an empty character, which ends
// the series as well.
void ExPerso::LanceJeu() {
  while (JeuEnCours < 5 && MasqueJeux.mid(JeuEnCours, 1) == QLatin1String("0"))
    ++JeuEnCours;
  if (JeuEnCours < 5 && MasqueJeux.mid(JeuEnCours, 1) == QLatin1String("1")) {
    remetCompteurs();
    switch (JeuEnCours) {
    case 0: jeuOrdreAlpha(); break;
    case 1: jeuMotDéf(); break;
    case 2: jeuDPh(); break;
    case 3: jeuEcrireD(); break;
    default: jeuEcrirePh(); break;
    }
    return;
  }
  fraScore.setVisible(false);
  if (platform::MsgBox(QStringLiteral("Il n'y a pas d'autre jeu prévu dans cet exercice.\n\nVeux-tu recommencer cet "
                                      "exercice du début?"),
                       platform::vbYesNo | platform::vbQuestion) != platform::vbYes) {
    Unload();
    return;
  }
  // A restart puts back the letter, the game index and the state before InitJeux, and the nested
  // LanceJeu then searches the mask from its first character.
  metLettre(u'A');
  JeuEnCours = 0;
  EtatEx = QStringLiteral("A");
  InitJeux();
  LanceJeu();
  remetCompteurs();
  fraScore.setVisible(true);
}

void ExPerso::CompteErreur() {
  // The caller has already counted the error, so NbErreurs is at least 1. With 3 errors allowed,
  // errors 1 to 3 light lblScore 0 to 2, and the fourth goes on to the failure sequence below.
  if (NbErreurs <= NbErrPermises) {
    lblScore(NbErreurs - 1).setVisible(true);
    return;
  }
  cacheJeux();
  // The size is kept because the animation destroys it; the picture is put back to it afterwards.
  const double largeur = imaNon.Width(), hauteur = imaNon.Height();
  imaNon.setVisible(true);
  imaNon.ZOrder(0);
  // Moving by 50 while shrinking by 100 keeps the picture's centre still. A height of 1000 takes
  // nine turns to fall to 100. The isLoaded test ends the loop if the form is unloaded during a
  // pause.
  while (imaNon.Height() >= 200 && isLoaded()) {
    imaNon.Move(imaNon.Left() + 50, imaNon.Top() + 50, imaNon.Width() - 100, imaNon.Height() - 100);
    common::attente(0.01f);
  }
  imaNon.setVisible(false);
  imaNon.Move((ScaleWidth() - largeur) / 2, (picRetour.Top() - hauteur) / 2, largeur, hauteur);
  platform::MsgBox(QStringLiteral("Tu as dépassé le nombre d'erreurs permises.\n\nMais je suis sûr que tu réussiras la "
                                  "prochaine fois."),
                   platform::vbInformation);
}

// The last question of a game answered right.
void ExPerso::gagné() {
  // The one-based position is taken before JeuEnCours moves on; the letter, the JeuAFaire entry
  // and the label all belong to the game just finished.
  const int position = JeuEnCours + 1;
  NoQuestion = 0;
  ++JeuEnCours;
  imaNon.setVisible(false);
  cacheJeux();
  metLettre(lettreGagnée(position));
  JeuAFaire[position - 1] = 0;
  lblExAFaire(position - 1).setForeColor(platform::QBColor(8));
  // Saved before LanceJeu, which may unload the form or, on a restart, set the letter back to A.
  SauveRésultPerso();
  LanceJeu();
}

// ---- game 1: alphabetical order ----------------------------------------------

void ExPerso::jeuOrdreAlpha() {
  fraOrdreAlpha.setWidth(2 * imaSuiteOrdreAlpha.Width() + imaSuiteOrdreAlpha.Left());
  fraOrdreAlpha.setHeight(2 * imaSuiteOrdreAlpha.Height() + imaSuiteOrdreAlpha.Top());
  centre(fraOrdreAlpha, 2000);
  lblOrdreAlpha.setCaption(QStringLiteral("Classe par ordre alphabétique les mots de la liste jaune."));
  lstMél.Clear();
  lstClasse.Clear();
  lstBidon.Clear();
  // Both lists get the same words; lstBidon sorts its copy. For lac, ami, bol it holds ami, bol,
  // lac, so clicking bol first is an error.
  for (const QString& mot : état().MotsModule) {
    lstMél.AddItem(mot);
    lstBidon.AddItem(mot);
  }
  // Game 1 records its letter and clears its JeuAFaire entry on starting, whereas the start
  // methods of the other games save nothing.
  metLettre(u'B');
  JeuAFaire[0] = 0;
  SauveRésultPerso();
}

void ExPerso::lstMél_Click() {
  const int i = lstMél.ListIndex();
  if (i < 0)
    return;
  lstMél.setListIndex(-1);   // the same entry may be clicked again
  const QString mot = lstMél.List(i);
  if (mot.isEmpty())
    return;
  // The text is compared, not the row, so with a word present twice either copy is accepted.
  if (mot != lstBidon.List(NoQuestion)) {
    ++NbErreurs;
    CompteErreur();
    return;
  }
  lstClasse.AddItem(mot);
  // The entry is blanked rather than removed, so the other words keep their places. The empty test
  // above ignores later clicks on it.
  lstMél.setList(i, QString());
  lblJustes(NoQuestion).setVisible(true);
  // The mark above uses the index before this increment. With 3 words, the third right answer
  // brings NoQuestion to 3 and ends the game.
  if (++NoQuestion >= état().NbMotsModule()) {
    // The end boxes of the five games use contexts 2 to 6 in game order.
    ContexteBox = 2;
    montreBox(QStringLiteral("Le jeu est fini."), QStringLiteral("\n\nTu as réussi ce jeu. Bravo!"), false);
  }
}

// ---- game 2: words and definitions -------------------------------------------

void ExPerso::jeuMotDéf() {
  const Etat& e = état();
  fraMotDéf.setWidth(2 * lblDéfMD.Left() + lblDéfMD.Width());
  fraMotDéf.setHeight(lstMD.Height() + lstMD.Top() + 500);
  centre(fraMotDéf, 500);
  const int n = e.NbMotsModule();
  OrdreMD = QVector<int16_t>(n, 0);
  QVector<bool> tiré(n, false);
  // Draws a free row for each word, redrawing while the row is taken. For n = 3, draws 2, 0, 2, 1
  // give OrdreMD = {1, 2, 0}: row 0 shows word 1. A free row is left at each turn, so the redraw
  // can end.
  for (int i = 0; i < n; ++i) {
    int r;
    do
      r = int(platform::Random::Rnd() * n);
    while (tiré[r]);
    tiré[r] = true;
    OrdreMD[r] = int16_t(i);
  }
  lstMD.Clear();
  for (int p = 0; p < n; ++p)
    lstMD.AddItem(e.MotsModule[OrdreMD[p]]);
  lblDéfMD.setCaption(définitionMontrée(e.DéfinitionsMots.value(NoQuestion)));
}

void ExPerso::lstMD_Click() {
  const int p = lstMD.ListIndex();
  if (p < 0)
    return;
  lstMD.setListIndex(-1);
  // OrdreMD turns the clicked row into a word number. With {1, 2, 0}, the right answer to question
  // 0 is row 2. Found words stay in the list, so the rows remain valid throughout the game.
  if (OrdreMD.value(p) != NoQuestion) {
    ++NbErreurs;
    CompteErreur();
    return;
  }
  lblJustes(NoQuestion).setVisible(true);
  if (++NoQuestion >= état().NbMotsModule()) {
    ContexteBox = 3;
    montreBox(QStringLiteral("Le jeu est fini."), QStringLiteral("\n\nTu as réussi ce jeu. Bravo!"), false);
    return;
  }
  lblDéfMD.setCaption(définitionMontrée(état().DéfinitionsMots.value(NoQuestion)));
}

// ---- game 3: the word in its sentence ----------------------------------------

void ExPerso::poseMorceaux(platform::ControlArray<platform::Label>& labels, platform::Label& mesure,
                           const platform::Frame& cadre, double interligne) {
  // A shorter sentence would otherwise leave pieces of the previous one on show.
  for (int i = 1; i <= kMaxMorceaux; ++i)
    labels(i).setVisible(false);
  const platform::Label& zéro = labels(0);
  for (int i = 1; i <= SegmentsPh.size(); ++i) {
    platform::Label& l = labels(i);
    const platform::Label& avant = labels(i - 1);
    // The trailing space is measured but not displayed, which leaves the gap between two pieces.
    mesure.setCaption(SegmentsPh[i - 1] + u' ');
    l.setWidth(mesure.Width());
    l.setHeight(zéro.Height());
    l.setCaption(SegmentsPh[i - 1]);
    l.Move(avant.Left() + avant.Width(), avant.Top());
    // A piece that would cross the right edge opens a new line. In game 5, a piece 900 wide after
    // one ending at 8100 would reach 9000, beyond 8880, so it goes to left 240 and top 420 + 2 *
    // 420 = 1260.
    if (l.Left() + l.Width() > cadre.Width())
      l.Move(zéro.Left(), avant.Top() + interligne * zéro.Height());
    l.setVisible(true);
  }
}

void ExPerso::jeuDPh() {
  fraDPh.setWidth(2 * lblDPh.Left() + lblDPh.Width());
  fraDPh.setHeight(lblBidon.Top());
  centre(fraDPh, 500);
  questionDPh();
}

void ExPerso::questionDPh() {
  const Etat& e = état();
  lblDPh.setCaption(définitionMontrée(e.DéfinitionsMots.value(NoQuestion)));
  // SegmentsPh must be filled before poseMorceaux, which reads it rather than taking it as a
  // parameter.
  SegmentsPh = validateur::découpePh(e.PhrasesMots.value(NoQuestion)).mid(0, kMaxMorceaux);
  poseMorceaux(lblMotsDPh, lblBidon, fraDPh, 1);
}

void ExPerso::lblMotsDPh_Click(int index) {
  // Label 0 is the model and never an answer; a hidden frame means the game is not being played.
  if (index < 1 || !fraDPh.Visible())
    return;
  // Case counts here, unlike in bonneRéponse, because the pupil clicks a piece instead of typing
  // it.
  if (sansPonctuation(lblMotsDPh(index).Caption()) != état().MotsModule.value(NoQuestion)) {
    ++NbErreurs;
    CompteErreur();
    return;
  }
  lblJustes(NoQuestion).setVisible(true);
  for (int i = 1; i <= kMaxMorceaux; ++i)
    lblMotsDPh(i).setVisible(false);
  if (++NoQuestion >= état().NbMotsModule()) {
    ContexteBox = 4;
    montreBox(QStringLiteral("Le jeu est fini."), QStringLiteral("\n\nTu as réussi ce jeu. Bravo!"), false);
    return;
  }
  questionDPh();
}

// ---- game 4: the word from its definition ------------------------------------

void ExPerso::jeuEcrireD() {
  fraEcrireD.setWidth(2 * lblD.Left() + lblD.Width());
  fraEcrireD.setHeight(2 * imaJoker.Height() + imaJoker.Top());
  // The frame is shown before txtD takes the focus.
  centre(fraEcrireD, 500);
  imaJoker.setVisible(false);
  lblAideD.setCaption(QString());
  txtD.setText(QString());
  txtD.SetFocus();
  lblD.setCaption(définitionMontrée(état().DéfinitionsMots.value(NoQuestion)));
}

void ExPerso::txtD_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13)
    return;
  // Zeroing the code consumes the Enter key, even when the text is blank; a blank answer costs no
  // error.
  KeyAscii = 0;
  if (txtD.Text().trimmed().isEmpty())
    return;
  const Etat& e = état();
  const QString mot = e.MotsModule.value(NoQuestion);
  if (!bonneRéponse(txtD.Text())) {
    ++NbErreurs;
    CompteErreur();
    // A wrong answer reveals the word but keeps the question and the typed text, so the pupil must
    // still enter it correctly to go on.
    lblAideD.setCaption(QStringLiteral("Non, c'est ") + mot + u'.');
    return;
  }
  lblJustes(NoQuestion).setVisible(true);
  ImaSmil.setVisible(true);
  common::attente(0.5f);
  ImaSmil.setVisible(false);
  lblAideD.setCaption(QString());
  txtD.setText(QString());
  if (++NoQuestion >= e.NbMotsModule()) {
    ContexteBox = 5;
    montreBox(QStringLiteral("Le jeu est fini."), QStringLiteral("\n\nTu as réussi ce jeu. Bravo!"), false);
    return;
  }
  // Tested after the increment, so the joker appears after right answers 3, 6, 9 and stays until
  // it is clicked or the game starts again.
  if (NoQuestion % 3 == 0)
    imaJoker.setVisible(true);
  txtD.SetFocus();
  lblD.setCaption(définitionMontrée(e.DéfinitionsMots.value(NoQuestion)));
}

void ExPerso::imaJoker_Click() {
  lblAideD.setCaption(indiceJoker(état().MotsModule.value(NoQuestion)));
  imaJoker.setVisible(false);
}

// ---- game 5: the word in its sentence, typed ---------------------------------

void ExPerso::jeuEcrirePh() {
  fraEcrirePh.setWidth(lblBorne.Left());
  fraEcrirePh.setHeight(2 * imaJokerPh.Height() + imaJokerPh.Top());
  centre(fraEcrirePh, 500);
  imaJokerPh.setVisible(false);
  questionEcrirePh();
}

void ExPerso::questionEcrirePh() {
  const Etat& e = état();
  lblAidePh.setCaption(QString());
  SegmentsPh = validateur::découpePh(e.PhrasesMots.value(NoQuestion)).mid(0, kMaxMorceaux);
  poseMorceaux(lblMotsPh, lblBidon2, fraEcrirePh, 2);
  // Finds the piece to replace by the text box; the last match wins. For pieces "Le", "chat",
  // "dort." and the word "dort", cible is 3. Without a match it stays 0 and the box goes to the
  // model label's place at the start of the sentence.
  int cible = 0;
  for (int i = 1; i <= SegmentsPh.size(); ++i)
    if (sansPonctuation(SegmentsPh[i - 1]) == e.MotsModule.value(NoQuestion))
      cible = i;
  const platform::Label& l = lblMotsPh(cible);
  if (cible > 0)
    lblMotsPh(cible).setVisible(false);
  // The box takes the hidden piece's place, with a minimum width of 600 so that a short word
  // leaves room to type.
  txtPh.Move(l.Left(), l.Top(), std::max(l.Width(), 600.0), l.Height());
  txtPh.setText(QString());
  txtPh.setVisible(true);
  txtPh.SetFocus();
}

void ExPerso::txtPh_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  if (txtPh.Text().trimmed().isEmpty())
    return;
  const Etat& e = état();
  if (!bonneRéponse(txtPh.Text())) {
    ++NbErreurs;
    CompteErreur();
    lblAidePh.setCaption(QStringLiteral("Non, c'est ") + e.MotsModule.value(NoQuestion) + u'.');
    return;
  }
  lblJustes(NoQuestion).setVisible(true);
  // The smiley is placed from the box's position, just above it. The box is then hidden and
  // emptied before the pause, so no second answer can be typed into it meanwhile.
  imaSmilPh.Move(txtPh.Left(), txtPh.Top() - imaSmilPh.Height());
  imaSmilPh.setVisible(true);
  txtPh.setVisible(false);
  txtPh.setText(QString());
  common::attente(1.0f);
  imaSmilPh.setVisible(false);
  if (++NoQuestion >= e.NbMotsModule()) {
    ContexteBox = 6;
    montreBox(QStringLiteral("Le jeu est fini."), QStringLiteral("\n\nTu as réussi ce jeu. Bravo!"), false);
    return;
  }
  questionEcrirePh();
  if (NoQuestion % 3 == 0)
    imaJokerPh.setVisible(true);
}

void ExPerso::imaJokerPh_Click() {
  lblAidePh.setCaption(indiceJoker(état().MotsModule.value(NoQuestion)));
  imaJokerPh.setVisible(false);
}

} // namespace melkavi
