// The series editor's correction of a series in memory: loose sentences and
// stories sentence by sentence in FraCorr (the text of each part, the
// variants and the intruders), sense questions in fraCorrQds (the sentence,
// its questions and their six answers). The number of sentences, their
// split and the number of questions stay as they are.
#include "editor/editeur.h"

#include "module.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/messagebox.h"
#include "platform/surface.h"

#include <algorithm>

namespace kerta {
namespace {

using platform::MsgBox;
using platform::QBColor;
using platform::u;

// Columns are counted from 0 and questions from 1, so question q is shown in column q - 1. There
// must be a column for each question a sentence can have.
constexpr int kColonnes = kMaxQuestions;

// Only the leading blanks go: "  le chat " becomes "le chat ", and a text made of blanks alone
// becomes empty.
QString sansBlancsDevant(const QString& t) {
  qsizetype i = 0;
  while (i < t.size() && t[i] == QLatin1Char(' '))
    ++i;
  return t.mid(i);
}

// A correction box: painted the blue the instructions name.
void boîte(platform::TextBox& box, double left, double top, double width, double height) {
  box.Move(left, top, width, height);
  box.setBackColor(platform::RGB(0, 255, 255));
}

// A box never wider than the frame's design width, however long its text.
double largeurTexte(const QString& t, double parLettre) {
  // The cap comes before the screen ratio, so it scales with the frame. At 116 a letter, 50
  // letters give 5800, while 80 letters give 9280, which is cut to 9255.
  return std::min(double(t.size()) * parLettre, 9255.0) * common::RapportX;
}

// A click in the variants' or the intruders' list: after the delete
// button it removes the entry (true: the count changed); otherwise the
// entry goes into the box for retyping and `choisie` keeps its place.
bool cliqueDansListe(platform::ListBox& liste, platform::TextBox& boîte, int& nombre, bool& suppression,
                     int& choisie) {
  const int k = liste.ListIndex();
  // The old place is dropped first: after a deletion the rows below move up, and a kept index
  // would point at another entry.
  choisie = -1;
  if (k < 0)
    return false;
  if (suppression) {
    // One press on the delete button serves for one deletion; the next click in the list picks an
    // entry again.
    suppression = false;
    liste.RemoveItem(k);
    // The count must move with the list, because the series later takes its number of entries from
    // the count and not from the list.
    --nombre;
    return true;
  }
  boîte.setText(liste.List(k));
  choisie = k;
  boîte.SetFocus();
  return false;
}

// Enter in that list's box: after the add button the text is a new entry
// (true: the count changed); otherwise it replaces the entry picked. With
// no entry picked the text stays in the box.
bool entréeDansListe(platform::ListBox& liste, platform::TextBox& boîte, int& nombre, bool& ajout, int choisie) {
  const QString texte = boîte.Text().trimmed();
  bool ajouté = false;
  // Enter on an empty or blank box changes nothing, and a pending addition stays pending.
  if (texte.isEmpty())
    return false;
  if (ajout) {
    ajout = false;
    liste.AddItem(texte);
    ++nombre;
    ajouté = true;
  } else if (choisie >= 0 && choisie < liste.ListCount()) {
    // The place comes by value, so it stays picked in the caller and a further Enter replaces the
    // same entry again.
    liste.setList(choisie, texte);
  } else {
    return false;
  }
  boîte.setText({});
  return ajouté;
}

} // namespace

// The constructor calls this once. The measures are the design ones, without the screen ratio, and
// both frames start hidden until mnuCorriger_Click shows the one that suits the type of the
// series.
void Utilitaire::construitCorrection() {
  FraCorr.setCaption(QStringLiteral("Corrections - Cliquez sur la phrase que vous voulez corriger."));
  FraCorr.setVisible(false);
  lstPhCorr.Move(120, 240, 9255, 1530);
  boîte(txtCorrPhGauche, 120, 2160, 9255, 315);
  boîte(txtCorrPhVariante, 120, 2520, 3135, 315);
  boîte(txtCorrPhDroite, 120, 2880, 9255, 315);
  fraCorrVar.setCaption(u("Cliquez sur la variante à corriger."));
  fraCorrVar.Move(120, 3360, 2655, 1695);
  boîte(txtVarCorr, 120, 240, 2295, 375);
  lstVarCorr.Move(120, 720, 2295, 690);
  fraCorrIntrus.setCaption(QStringLiteral("Cliquez sur l'intrus à corriger."));
  fraCorrIntrus.Move(2880, 3360, 2295, 1695);
  boîte(txtIntrusCorr, 120, 240, 2055, 375);
  lstIntrusCorr.Move(120, 840, 2055, 480);
  fraBoutons.Move(5400, 3360, 3975, 1935);
  cmdAjouterVar.setCaption(QStringLiteral("Ajouter une variante"));
  cmdAjouterVar.Move(120, 240, 1695, 495);
  cmdSuppVar.setCaption(QStringLiteral(" Supp. une variante"));
  cmdSuppVar.Move(1920, 240, 1695, 495);
  cmdAjouterIntrus.setCaption(QStringLiteral("Ajouter un intrus"));
  cmdAjouterIntrus.Move(120, 840, 1695, 495);
  cmdSuppIntrus.setCaption(QStringLiteral("Supprimer un intrus"));
  cmdSuppIntrus.Move(1920, 840, 1695, 495);
  cmdPhCorrOk.setCaption(u("Phrase corrigée OK"));
  cmdPhCorrOk.Move(120, 1440, 1695, 375);
  cmdFinCorrections.setCaption(QStringLiteral("Fin des corrections"));
  cmdFinCorrections.Move(1920, 1440, 1695, 375);
  lblExplicCorr.setCaption(QStringLiteral("Zone des explications"));
  lblExplicCorr.setBackColor(platform::RGB(0, 255, 0));
  lblExplicCorr.setBorderStyle(1);
  lblExplicCorr.Move(120, 5160, 5055, 375);

  fraCorrQds.setCaption(
      QStringLiteral("Corrections des questions de sens. Cliquez sur la phrase que vous voulez corriger."));
  fraCorrQds.setVisible(false);
  lstCorrPhQds.Move(120, 240, 9375, 1110);
  boîte(txtCorrPhQds, 120, 1680, 9375, 495);
  txtCorrPhQds.setMultiLine(true);
  fraCorrQQds.setCaption(
      u("Cliquez sur ce que vous voulez corriger, corrigez dans la fenêtre bleue et pressez ENTREE. "));
  fraCorrQQds.Move(120, 2160, 9375, 2775);
  // Only column 0 of the three control arrays is built here; préparePlacesCorrectionQds loads the
  // others later and places them from this one.
  boîte(txtCorrQQds(0), 120, 240, 2895, 615);
  txtCorrQQds(0).setMultiLine(true);
  boîte(txtCorrRépQds(0), 120, 960, 2895, 375);
  lstCorrRépQds(0).Move(120, 1440, 2895, 1110);
  cmdCorrQdsOk.setCaption(QStringLiteral("Corrections OK"));
  cmdCorrQdsOk.Move(6360, 5160, 3135, 495);
  cmdCorrQdsOk.setVisible(false);
  lblExplicCorrQds.setBorderStyle(1);
  lblExplicCorrQds.setAlignment(platform::vbCenter);
  lblExplicCorrQds.setWordWrap(true);
  lblExplicCorrQds.Move(120, 5160, 5895, 495);
  lblExplicCorrQds.setVisible(false);
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &txtCorrPhGauche, &txtCorrPhVariante, &txtCorrPhDroite, &fraCorrVar, &fraCorrIntrus, &txtCorrPhQds,
           &fraCorrQQds, &cmdAjouterVar, &cmdSuppVar, &cmdAjouterIntrus, &cmdSuppIntrus})
    c->setVisible(false);

  lstPhCorr.Click = [this] { lstPhCorr_Click(); };
  txtCorrPhGauche.Click = [this] { lblExplicCorr.setCaption(u(" Corrigez ce début de phrase et pressez ENTREE.")); };
  txtCorrPhVariante.Click = [this] { lblExplicCorr.setCaption(u(" Corrigez cette variante et pressez ENTREE.")); };
  txtCorrPhDroite.Click = [this] {
    // MotVariable is read at the click, not when the handler is set. When it is empty, the box
    // holds a whole sentence and not the end of a cut one.
    lblExplicCorr.setCaption(MotVariable.isEmpty() ? u(" Corrigez cette phrase et pressez ENTREE.")
                                                   : u(" Corrigez cette fin de phrase et pressez ENTREE."));
  };
  // One handler serves the three boxes. The pointer is captured by value because b changes at each
  // turn and is gone after the loop, while the boxes it points to are members of the form.
  for (platform::TextBox* b : {&txtCorrPhGauche, &txtCorrPhVariante, &txtCorrPhDroite})
    b->KeyPress = [this, b](int& k) { txtCorrPh_KeyPress(*b, k); };
  cmdAjouterVar.Click = [this] { cmdAjouterVar_Click(); };
  cmdSuppVar.Click = [this] { cmdSuppVar_Click(); };
  lstVarCorr.Click = [this] { lstVarCorr_Click(); };
  txtVarCorr.KeyPress = [this](int& k) { txtVarCorr_KeyPress(k); };
  cmdAjouterIntrus.Click = [this] { cmdAjouterIntrus_Click(); };
  cmdSuppIntrus.Click = [this] { cmdSuppIntrus_Click(); };
  lstIntrusCorr.Click = [this] { lstIntrusCorr_Click(); };
  txtIntrusCorr.KeyPress = [this](int& k) { txtIntrusCorr_KeyPress(k); };
  cmdPhCorrOk.Click = [this] { cmdPhCorrOk_Click(); };
  cmdFinCorrections.Click = [this] { cmdFinCorrections_Click(); };
  lstCorrPhQds.Click = [this] { lstCorrPhQds_Click(); };
  // No line break enters the sentence or a question.
  txtCorrPhQds.KeyPress = [](int& k) { toucheEntrée(k); };
  txtCorrQQds.KeyPress = [](int, int& k) { toucheEntrée(k); };
  lstCorrRépQds.Click = [this](int i) { lstCorrRépQds_Click(i); };
  txtCorrRépQds.KeyPress = [this](int i, int& k) { txtCorrRépQds_KeyPress(i, k); };
  cmdCorrQdsOk.Click = [this] { cmdCorrQdsOk_Click(); };
}

// The three columns of the sense questions, side by side, made once the
// teacher enters the workspace. The answer lists were scaled with the form
// already: grown once more by the screen's ratio, they passed the bottom of
// their frames on a larger screen and hid their last answers.
void Utilitaire::préparePlacesCorrectionQds() {
  for (int i = 1; i < kColonnes; ++i) {
    // In design measures, 120 from the left and 2895 wide, the columns stand at 120, 3015 and
    // 5910, and the last ends at 8805 in a frame of 9375. The answer boxes and lists share that
    // left and width, which keeps the rows aligned.
    txtCorrQQds.Load(i).setLeft(txtCorrQQds(0).Left() + i * txtCorrQQds(0).Width());
    txtCorrRépQds.Load(i).setLeft(txtCorrRépQds(0).Left() + i * txtCorrRépQds(0).Width());
    lstCorrRépQds.Load(i).setLeft(lstCorrRépQds(0).Left() + i * lstCorrRépQds(0).Width());
  }
}

// The sentence as its line in the correction list shows it.
QString Utilitaire::ligneCorrection(int i) const {
  const Série& s = module().série;
  switch (s.TypeSérie) {
  case kEnVrac:
    // An empty MotPh[i][0] marks a loose sentence without a varying word, and FinPh then holds all
    // of it. Otherwise blanks stored in the parts add to those put here; the line is for display
    // and is not read back.
    return s.MotPh[i][0].isEmpty() ? s.FinPh[i]
                                   : s.DébutPh[i] + QLatin1Char(' ') + s.MotPh[i][0] + QLatin1Char(' ') + s.FinPh[i];
  case kQuestionsDeSens:
    return s.DébutPh[i];
  default:
    return sansBlancsDevant(phraseJouée(s, i));
  }
}

// Opening the correction drops any earlier pick, refills the sentence list from memory and shows
// one of the two frames according to the type. The sentences themselves do not change here.
void Utilitaire::mnuCorriger_Click() {
  const Série& s = module().série;
  const bool qds = s.TypeSérie == kQuestionsDeSens;
  txtVoirSérie.setVisible(false);
  fraCorrQds.setVisible(false);
  fraImprimer.setVisible(false);
  fraQds.setVisible(false);
  FraCorr.Move(0, 0);
  MsgBox(qds ? u("Vous pouvez tout corriger, sauf le nombre de questions.")
             : u("Ne corrigez que l'orthographe. Ne changez SURTOUT PAS le nombre de mots de la phrase, ni le mot "
                 "qui peut varier."),
         platform::vbOKOnly, QStringLiteral("LIMITATIONS DES CORRECTIONS :"));
  fraCréation.setVisible(false);
  lblExpliquer.setVisible(false);
  // The work counts as unsaved as soon as the correction opens, before any change, so leaving from
  // here asks for confirmation.
  enableSave();
  // Sentences are numbered from 1, so 0 means that none is picked, and both OK handlers return on
  // it.
  NoPhCorr = 0;
  if (qds) {
    // The button's far corner plus a margin of 200 sets the size: in design measures 6360 + 3135 +
    // 200 = 9695 wide and 5160 + 495 + 200 = 5855 high. The width is then cut to the form if need
    // be.
    fraCorrQds.Move(0, 0, cmdCorrQdsOk.Left() + cmdCorrQdsOk.Width() + 200,
                    cmdCorrQdsOk.Top() + cmdCorrQdsOk.Height() + 200);
    dansLaLargeur(fraCorrQds);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&txtCorrPhQds, &fraCorrQQds, &cmdCorrQdsOk,
                                                                           &lblExplicCorrQds})
      c->setVisible(false);
    // The lines go in series order with none skipped, so row r is sentence r + 1; the click
    // handlers count on it.
    lstCorrPhQds.Clear();
    for (int i = 1; i <= s.NbPhrases; ++i)
      lstCorrPhQds.AddItem(ligneCorrection(i));
    fraCorrQds.setVisible(true);
    return;
  }
  FraCorr.Move(0, 0, fraBoutons.Left() + fraBoutons.Width() + 200, lblExplicCorr.Top() + lblExplicCorr.Height() + 200);
  dansLaLargeur(FraCorr);
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &txtCorrPhGauche, &txtCorrPhVariante, &txtCorrPhDroite, &fraCorrVar, &fraCorrIntrus, &cmdAjouterVar,
           &cmdSuppVar, &cmdAjouterIntrus, &cmdSuppIntrus})
    c->setVisible(false);
  // Both buttons show until a sentence is picked. From then on a pick leaves only the OK button,
  // and OK leaves only the end button.
  cmdPhCorrOk.setVisible(true);
  cmdFinCorrections.setVisible(true);
  lblExplicCorr.setCaption(QStringLiteral("Zone des explications"));
  lstPhCorr.Clear();
  for (int i = 1; i <= s.NbPhrases; ++i)
    lstPhCorr.AddItem(ligneCorrection(i));
  FraCorr.setVisible(true);
}

// Copies the sentence into the boxes and the working fields. The series is not touched before
// cmdPhCorrOk_Click, so picking another sentence first drops the changes made to this one.
void Utilitaire::lstPhCorr_Click() {
  if (lstPhCorr.ListIndex() < 0)
    return;
  const Série& s = module().série;
  lstVarCorr.Clear();
  lstIntrusCorr.Clear();
  txtVarCorr.setText({});
  txtIntrusCorr.setText({});
  cmdPhCorrOk.setVisible(true);
  cmdFinCorrections.setVisible(false);
  // A pending deletion belongs to the previous sentence; left set, the next click in a list would
  // remove an entry of this one.
  AjoutVariante = SuppressionVariante = AjoutIntrus = SuppressionIntrus = false;
  NoVarCorr = NoIntrusCorr = -1;
  const int i = NoPhCorr = lstPhCorr.ListIndex() + 1;
  lblExplicCorr.setCaption(QStringLiteral(" Les zones de corrections apparaissent en bleu clair."));
  // Only loose sentences have parts, variants and intruders. For the other type, empty fields and
  // zero counts let the whole sentence pass through the right-hand box.
  if (s.TypeSérie != kEnVrac) {
    PhGauche.clear();
    MotVariable.clear();
    // A story sentence is corrected whole, as the exercises play it.
    PhDroite = sansBlancsDevant(phraseJouée(s, i));
    NbVarPhrase = 0;
    NbIntrusPhrase = 0;
    txtCorrPhGauche.setVisible(false);
    txtCorrPhVariante.setVisible(false);
    // Below 20 letters the width stays at 2320, which is just what 20 letters give at 116 each, so
    // a short sentence keeps room for retyping.
    txtCorrPhDroite.setWidth(PhDroite.size() >= 20 ? largeurTexte(PhDroite, 116) : 2320 * common::RapportX);
    txtCorrPhDroite.setText(PhDroite);
    txtCorrPhDroite.setVisible(true);
    fraCorrVar.setVisible(false);
    fraCorrIntrus.setVisible(false);
    montreBoutonsVariantes();
    montreBoutonsIntrus();
    return;
  }
  PhGauche = s.DébutPh[i];
  PhDroite = sansBlancsDevant(s.FinPh[i]);
  MotVariable = sansBlancsDevant(s.MotPh[i][0]);
  // Slot 0 of MotPh is the varying word itself. The variants run from slot 1 to NbVariantes and
  // land in the list from row 0.
  NbVarPhrase = s.NbVariantes[i];
  for (int k = 1; k <= NbVarPhrase; ++k)
    lstVarCorr.AddItem(sansBlancsDevant(s.MotPh[i][k]));
  NbIntrusPhrase = s.NbIntrus[i];
  for (int j = 1; j <= NbIntrusPhrase; ++j)
    lstIntrusCorr.AddItem(s.IntrusPh[i][j]);
  txtCorrPhGauche.setWidth(largeurTexte(PhGauche, 116));
  txtCorrPhGauche.setText(PhGauche);
  txtCorrPhGauche.setVisible(!PhGauche.isEmpty());
  txtCorrPhVariante.setWidth(largeurTexte(MotVariable, 150));
  txtCorrPhVariante.setText(MotVariable);
  txtCorrPhVariante.setVisible(!MotVariable.isEmpty());
  txtCorrPhDroite.setWidth(largeurTexte(PhDroite, 116));
  txtCorrPhDroite.setText(PhDroite);
  txtCorrPhDroite.setVisible(true);
  // This must come before montreBoutonsVariantes, which reads whether the frame is visible. The
  // frame stays open when the last variant is deleted, so another can still be added.
  fraCorrVar.setVisible(NbVarPhrase != 0);
  fraCorrIntrus.setVisible(true);
  montreBoutonsVariantes();
  montreBoutonsIntrus();
}

// Variants are added or deleted only for a sentence whose word varies.
void Utilitaire::montreBoutonsVariantes() {
  const bool varie = !MotVariable.isEmpty() && fraCorrVar.Visible();
  cmdAjouterVar.setVisible(varie && NbVarPhrase < 4);
  cmdSuppVar.setVisible(varie && NbVarPhrase > 0);
}

// A story shows neither button. For a loose sentence the count decides, so this must run after
// each change of NbIntrusPhrase.
void Utilitaire::montreBoutonsIntrus() {
  const bool enVrac = module().série.TypeSérie == kEnVrac;
  cmdAjouterIntrus.setVisible(enVrac && NbIntrusPhrase < kMaxIntrus);
  cmdSuppIntrus.setVisible(enVrac && NbIntrusPhrase > 0);
}

// Enter only refreshes the working fields. cmdPhCorrOk_Click reads the boxes again, so text typed
// without Enter is stored as well.
void Utilitaire::txtCorrPh_KeyPress(platform::TextBox& box, int& keyAscii) {
  if (!toucheEntrée(keyAscii))
    return;
  if (&box == &txtCorrPhGauche)
    PhGauche = box.Text();
  else if (&box == &txtCorrPhVariante)
    MotVariable = box.Text().trimmed();
  else
    PhDroite = box.Text();
}

void Utilitaire::cmdAjouterVar_Click() {
  lblExplicCorr.setCaption(u("Ecrivez la nouvelle variante dans la fenêtre bleue et pressez ENTREE."));
  // The two modes exclude each other: setting one clears the other, so a click in the list or an
  // Enter in the box has a single meaning.
  AjoutVariante = true;
  SuppressionVariante = false;
  if (txtVarCorr.Visible())
    txtVarCorr.SetFocus();
}

void Utilitaire::cmdSuppVar_Click() {
  lblExplicCorr.setCaption(QStringLiteral("Cliquez sur la variante que vous voulez supprimer."));
  SuppressionVariante = true;
  AjoutVariante = false;
  txtVarCorr.setText({});
}

void Utilitaire::lstVarCorr_Click() {
  // After a deletion NoVarCorr is -1, so the caption below appears only when an entry went into
  // the box.
  if (cliqueDansListe(lstVarCorr, txtVarCorr, NbVarPhrase, SuppressionVariante, NoVarCorr))
    montreBoutonsVariantes();
  else if (NoVarCorr >= 0)
    lblExplicCorr.setCaption(u("Corrigez la variante dans la fenêtre bleue et pressez ENTREE."));
}

void Utilitaire::txtVarCorr_KeyPress(int& keyAscii) {
  // The order of the two tests matters: the list may change only once the key is known to be
  // Enter.
  if (toucheEntrée(keyAscii) && entréeDansListe(lstVarCorr, txtVarCorr, NbVarPhrase, AjoutVariante, NoVarCorr))
    montreBoutonsVariantes();
}

void Utilitaire::cmdAjouterIntrus_Click() {
  lblExplicCorr.setCaption(u("Ecrivez le nouvel intrus dans la fenêtre bleue et pressez ENTREE."));
  AjoutIntrus = true;
  SuppressionIntrus = false;
  txtIntrusCorr.SetFocus();
}

void Utilitaire::cmdSuppIntrus_Click() {
  lblExplicCorr.setCaption(QStringLiteral("Cliquez sur l'intrus que vous voulez supprimer."));
  SuppressionIntrus = true;
  AjoutIntrus = false;
  txtIntrusCorr.setText({});
}

void Utilitaire::lstIntrusCorr_Click() {
  // The intruders have their own count, mode and place, so a deletion pending in the variants'
  // list does not act here.
  if (cliqueDansListe(lstIntrusCorr, txtIntrusCorr, NbIntrusPhrase, SuppressionIntrus, NoIntrusCorr))
    montreBoutonsIntrus();
  else if (NoIntrusCorr >= 0)
    lblExplicCorr.setCaption(u("Corrigez l'intrus dans la fenêtre bleue et pressez ENTREE."));
}

void Utilitaire::txtIntrusCorr_KeyPress(int& keyAscii) {
  if (toucheEntrée(keyAscii) && entréeDansListe(lstIntrusCorr, txtIntrusCorr, NbIntrusPhrase, AjoutIntrus, NoIntrusCorr))
    montreBoutonsIntrus();
}

void Utilitaire::cmdPhCorrOk_Click() {
  // Before a sentence is chosen there is nothing to store.
  if (NoPhCorr < 1)
    return;
  const Série& s = module().série;
  cmdPhCorrOk.setVisible(false);
  cmdFinCorrections.setVisible(true);
  // RangePh writes at NoPhraseSaisie and reads its entries from the creation lists lstVar and
  // lstIntrus, so the number and the corrected entries are handed over before the call.
  NoPhraseSaisie = int16_t(NoPhCorr);
  lstVar.Clear();
  for (int k = 0; k < NbVarPhrase; ++k)
    lstVar.AddItem(lstVarCorr.List(k));
  lstIntrus.Clear();
  for (int k = 0; k < NbIntrusPhrase; ++k)
    lstIntrus.AddItem(lstIntrusCorr.List(k));
  if (s.TypeSérie == kEnVrac) {
    // A box is hidden when its part was empty, so a hidden box counts as an empty part whatever
    // text it holds.
    PhGauche = txtCorrPhGauche.Visible() ? txtCorrPhGauche.Text() : QString();
    // The beginning and the word are joined as they stand: a beginning
    // keeps the blank that parts it from the word.
    if (!PhGauche.isEmpty() && !PhGauche.endsWith(QLatin1Char(' ')))
      PhGauche += QLatin1Char(' ');
    MotVariable = txtCorrPhVariante.Visible() ? txtCorrPhVariante.Text().trimmed() : QString();
  }
  PhDroite = txtCorrPhDroite.Text();
  const QString fin = PhDroite.trimmed();
  // The mark comes from the text as typed: "est finie ?" gives a question mark, while "est finie"
  // or an empty text gives a full stop.
  MarqueFinale = !fin.isEmpty() && QStringLiteral(".?!").contains(fin.back()) ? fin.back() : QLatin1Char('.');
  RangePh();
  // This follows RangePh because the line is rebuilt from the series. RangePh leaves
  // NoPhraseSaisie as it was but sets the counts to zero.
  lstPhCorr.setList(NoPhraseSaisie - 1, ligneCorrection(NoPhraseSaisie));
  // With no pick left, another OK does nothing until a sentence is clicked again.
  NoPhCorr = 0;
}

void Utilitaire::cmdFinCorrections_Click() {
  FraCorr.setVisible(false);
  enableSave();
  sauve();
}

void Utilitaire::lstCorrPhQds_Click() {
  const int pos = lstCorrPhQds.ListIndex();
  if (pos < 0)
    return;
  const Série& s = module().série;
  // Every column is emptied first: after a sentence with three questions, one with a single
  // question would otherwise leave two old columns on view.
  for (int c = 0; c < kColonnes; ++c) {
    txtCorrQQds(c).setVisible(false);
    txtCorrRépQds(c).setVisible(false);
    txtCorrRépQds(c).setText({});
    lstCorrRépQds(c).setVisible(false);
    lstCorrRépQds(c).Clear();
  }
  fraCorrQQds.setVisible(true);
  cmdCorrQdsOk.setVisible(true);
  const int i = pos + 1;
  txtCorrPhQds.setText(s.DébutPh[i]);
  txtCorrPhQds.setVisible(true);
  NoPhraseSaisie = int16_t(i);
  // The stored number serves as an index of controls, so it is held to the columns that exist:
  // with three columns, 5 becomes 3 and a negative number becomes 0.
  NbVarPhrase = std::clamp<int>(s.NbVariantes[i], 0, kColonnes);
  for (int q = 1; q <= NbVarPhrase; ++q) {
    const int c = q - 1;
    // In this type of series MotPh[i][q] holds question q and not a variant.
    txtCorrQQds(c).setText(sansBlancsDevant(s.MotPh[i][q]));
    txtCorrQQds(c).setVisible(true);
    txtCorrRépQds(c).setVisible(true);
    for (int r = 1; r <= kNbRéponses; ++r)
      lstCorrRépQds(c).AddItem(s.RéponsesQds[i][q][r]);
    lstCorrRépQds(c).setVisible(true);
  }
  NoPhCorr = i;
  NoQCorr = NoRépCorr = -1;
  lblExplicCorrQds.setCaption(u("Les zones de corrections sont en bleu. Pour que les corrections soient "
                                "enregistrées, il faut OBLIGATOIREMENT cliquer sur Corrections OK."));
  lblExplicCorrQds.setBackColor(QBColor(10));
  lblExplicCorrQds.setVisible(true);
}

void Utilitaire::lstCorrRépQds_Click(int index) {
  const int r = lstCorrRépQds(index).ListIndex();
  if (r < 0)
    return;
  txtCorrRépQds(index).setText(lstCorrRépQds(index).List(r));
  txtCorrRépQds(index).SetFocus();
  // One pair of numbers serves all the columns, so a click in another column's list moves the pick
  // there.
  NoQCorr = index;
  NoRépCorr = r;
}

void Utilitaire::txtCorrRépQds_KeyPress(int index, int& keyAscii) {
  if (!toucheEntrée(keyAscii))
    return;
  // Only the answer picked in this column's list takes the text.
  if (index != NoQCorr || NoRépCorr < 0 || NoRépCorr >= lstCorrRépQds(index).ListCount())
    return;
  // The text goes in untrimmed, and only into the list; the series gets it on OK. The answer stays
  // picked, so a further Enter replaces it again.
  lstCorrRépQds(index).setList(NoRépCorr, txtCorrRépQds(index).Text());
}

// This writes straight into the series and not through RangePh, which for this type would clear
// DébutPh and MotPh. NoPhCorr is kept, so a second OK stores the same sentence again.
void Utilitaire::cmdCorrQdsOk_Click() {
  if (NoPhCorr < 1)
    return;
  Série& s = module().série;
  const int i = NoPhCorr;
  s.DébutPh[i] = txtCorrPhQds.Text();
  lstCorrPhQds.setList(i - 1, s.DébutPh[i]);
  for (int q = 1; q <= NbVarPhrase; ++q) {
    s.MotPh[i][q] = txtCorrQQds(q - 1).Text();
    for (int r = 1; r <= kNbRéponses; ++r)
      s.RéponsesQds[i][q][r] = lstCorrRépQds(q - 1).List(r - 1);
  }
  MsgBox(u("Les corrections de cette phrase sont faites. Si vous n'avez pas d'autres corrections à faire, "
           "n'oubliez pas de les sauvegarder en cliquant sur < Enregistrer >."),
         platform::vbOKOnly, QStringLiteral("CORRECTIONS FAITES."));
  lblExplicCorrQds.setCaption(u("  Vous pouvez sélectionner une autre phrase."));
  lblExplicCorrQds.setBackColor(QBColor(13));
}

} // namespace kerta
