// The seven works of EcritureLettres, each number after the other.
#include "ecriturelettres.h"

#include "module.h"

#include "common/routines.h"
#include "platform/appearance.h"
#include "platform/messagebox.h"

#include <algorithm>

namespace daribolt {
namespace {

using platform::QBColor;

// The background of a wrong candidate's digits in work 2, and the resting background that work 3
// puts back after a success.
const QColor kMarron = platform::RGB(128, 0, 0);

// Works 4 and 5 cut the number with its separators, so their draw of a word must be able to tell
// these entries apart and redraw.
bool estSéparateur(const QString& entrée) { return entrée == u" " || entrée == u"-"; }

// The grid holds no plural.
QString singulier(const QString& mot) {
  // The plurals are listed one by one because a final s is not always a plural mark: "cents" gives
  // "cent", but "trois" must stay whole.
  for (const char* pluriel : {"cents", "vingts", "millions", "milliards"})
    if (mot == QLatin1String(pluriel))
      return mot.chopped(1);
  return mot;
}

// The letter expected, in the words of a work's message.
QString lettreAttendue(QChar c) {
  return QStringLiteral("C'est un < ") + c + QStringLiteral(" > qu'il faut écrire.");
}

// A play counted, right or not.
void compte(bool réussi) {
  // This changes the two counters and nothing on screen, so the callers run MajScore right after
  // it.
  Module& m = module();
  ++m.CoupsJoués;
  if (réussi)
    ++m.CoupsRéussis;
}

} // namespace

// Measures by writing the text in `gabarit`, whose width is read again after each step of one
// point down. The result is strictly narrower than `largeur`, unless size 1 is reached first. The
// template keeps the text and the size found; the caller must give that size to the label really
// shown.
double EcritureLettres::tailleQuiTient(platform::Label& gabarit, const QString& texte, double largeur) {
  double taille = TaillePoliceTR;
  gabarit.setFontSize(taille);
  gabarit.setCaption(texte);
  while (gabarit.Width() >= largeur && taille > 1)
    gabarit.setFontSize(--taille);
  return taille;
}

// Lays out whatever MotsNbre holds, so the number must already be cut, and the array needs a label
// for each entry. Entry i goes to label i, an index the click and typing code of works 4 and 5
// relies on.
void EcritureLettres::aligneMots(platform::ControlArray<platform::Label>& étiquettes, platform::Label& gabarit,
                                 const platform::Frame& cadre, int rangées) {
  const QStringList& entrées = tirage->MotsNbre;
  const int n = int(entrées.size());
  // Label 0 falls in the first row in both layouts, so its top does not drift from one number to
  // the next.
  const double haut = étiquettes(0).Top();
  std::vector<double> largeurs;
  for (const QString& e : entrées) {
    gabarit.setCaption(e);
    largeurs.push_back(gabarit.Width());
  }
  auto rangée = [&](int de, int à, double y) {
    double largeur = 0;
    for (int i = de; i < à; ++i)
      largeur += largeurs[size_t(i)];
    double x = (cadre.Width() - largeur) / 2;
    for (int i = de; i < à; ++i) {
      platform::Label& l = étiquettes(i);
      l.Move(x, y, largeurs[size_t(i)]);
      l.setCaption(entrées[i]);
      l.setVisible(true);
      x += largeurs[size_t(i)];
    }
  };
  double total = 0;
  for (double w : largeurs)
    total += w;
  // A total equal to the frame's width already takes two rows. The cut is by count of entries, not
  // by width: 7 entries give 3 above and 4 below.
  if (total < cadre.Width()) {
    rangée(0, n, haut);
  } else {
    rangée(0, n / 2, haut);
    rangée(n / 2, n, haut + rangées * étiquettes(0).Height());
  }
  // Labels left over from a longer number would otherwise stay on screen.
  for (int i = n; i <= étiquettes.UBound(); ++i) {
    étiquettes(i).setCaption(QString());
    étiquettes(i).setVisible(false);
  }
}

bool EcritureLettres::majuscule(int& KeyAscii) {
  if (KeyAscii < 'A' || KeyAscii > 'Z')
    return false;
  // Zero cancels the key, so the capital does not reach the text box. Both typing handlers return
  // on true before their error count, so a capital costs the pupil nothing.
  KeyAscii = 0;
  platform::MsgBox(QStringLiteral("Attention, tu es en mode MAJUSCULES."), platform::vbCritical,
                   QStringLiteral("Ecris en minuscules"));
  return true;
}

void EcritureLettres::compteNombreTapé() {
  // With 2 errors allowed, a number typed with 2 wrong keys is a success and one with 3 is a
  // failed play. The errors return to zero only after they have been judged, ready for the next
  // number.
  compte(NbErreursFaites <= difficulté.NbErreursPermises);
  MajScore();
  NbErreursFaites = 0;
}

void EcritureLettres::pauseRéussite(float délai) {
  // The flag covers the wait alone. The click handlers of works 2, 3, 4 and 7 test it first and
  // drop the click.
  nombreFini_ = true;
  common::attente(délai);
  nombreFini_ = false;
}

// ---- work 1: the missing word -------------------------------------------------

void EcritureLettres::CacheMot() {
  // k counts from 1, while PosMots[0] is the start of the second word. In "vingt-deux" with k = 2,
  // début is 6: the text kept is "vingt-", then the question marks, then nothing.
  const TirageLettres& t = *tirage;
  const int k = tire(t.NbMotsNbre()) + 1;
  MotCaché = t.MotsNbre[k - 1];
  // Word k begins right after the separator of word k − 1.
  const int début = k == 1 ? 0 : t.PosMots[size_t(k - 2)];
  lblAffNbrLet.setCaption(t.NbreEnLettres.left(début) + QStringLiteral(" ?????????? ") +
                          t.NbreEnLettres.mid(début + MotCaché.size()));
}

void EcritureLettres::ListeMotsVoisins() {
  // The row depends on MotCaché, which must be set before the call. Work 3 skips entry 0 and adds
  // to the words PrépareOR has already put in lstOR, hence no Clear there; with NbIntrus at 4 it
  // takes entries 1 to 4, or fewer if the row is short. Otherwise the list is rebuilt from entry
  // 0.
  const QStringList rangée = motsVoisins(MotCaché);
  if (TypeExercice == 3) {
    for (int i = 1; i <= difficulté.NbIntrus && i < rangée.size(); ++i)
      lstOR.AddItem(rangée[i]);
    return;
  }
  lstChoixManque.Clear();
  for (int i = 0; i < difficulté.NbMotsListe && i < rangée.size(); ++i)
    lstChoixManque.AddItem(rangée[i]);
}

void EcritureLettres::lstChoixManque_Click() {
  const int index = lstChoixManque.ListIndex();
  if (index < 0)
    return;
  const bool juste = lstChoixManque.List(index) == MotCaché;
  // Deselecting lets the pupil pick the same line again. The test on a negative index above makes
  // the handler do nothing when no line is selected.
  lstChoixManque.setListIndex(-1);
  // The list and the stop image are disabled during the waits, so that a click cannot start a
  // second play or leave the work in the middle of this one.
  auto bloque = [this](bool bloqué) {
    lstChoixManque.setEnabled(!bloqué);
    imaStop.setEnabled(!bloqué);
  };
  if (!juste) {
    imaNon.setVisible(true);
    compte(false);
    MajScore();
    bloque(true);
    common::attente(0.8f);
    imaNon.setVisible(false);
    bloque(false);
    return;
  }
  lblAffNbrLet.setCaption(tirage->NbreEnLettres);
  bloque(true);
  compte(true);
  MajScore();
  common::attente(0.9f);
  bloque(false);
  // The order matters: CacheMot picks its word from the new number, and ListeMotsVoisins builds
  // the list around that word.
  nouveauNombre(3);
  lblAffNbrCh.setCaption(tirage->NbreEnChiffres);
  CacheMot();
  ListeMotsVoisins();
}

// ---- work 2: the right number in a list ----------------------------------------

void EcritureLettres::PrépareListeTR() {
  TirageLettres& t = *tirage;
  // One entry carries both writings, as in "vingt-deux=22". The part before the equals sign is
  // shown as the candidate, and the part after it serves to reveal the digits of a wrong choice.
  auto entrée = [&t] { return t.NbreEnLettres + u'=' + t.NbreEnChiffres; };
  auto présente = [this](const QString& e) {
    for (int i = 0; i < lstBidon.ListCount(); ++i)
      if (lstBidon.List(i) == e)
        return true;
    return false;
  };
  lstBidon.Clear();
  lblTR.setCaption(t.NbreEnChiffres);
  // Kept aside now, because the draws below reuse the same TirageLettres and overwrite its number.
  // After the loop, tirage holds the last candidate drawn and no longer the answer.
  BonNbreLettres = t.NbreEnLettres;
  lstBidon.AddItem(entrée());
  for (int n = 1; n < difficulté.NbMotsListe; ++n) {
    // Draws again while the candidate is already listed, so two labels cannot show the same
    // number. The draw must be able to give at least NbMotsListe different numbers for this to
    // end.
    do {
      t.TirageNombre();
      t.MetTirets();
    } while (présente(entrée()));
    lstBidon.AddItem(entrée());
  }
  // Label i shows entry i of lstBidon, the match lblTRNLet_MouseUp uses to find a candidate's
  // digits. Each candidate gets its own font size, measured against label 0's width less a margin.
  for (int i = 0; i < lstBidon.ListCount(); ++i) {
    const QString mots = lstBidon.List(i).section(u'=', 0, 0);
    platform::Label& l = lblTRNLet(i);
    l.setFontSize(tailleQuiTient(lblGabarit, mots, lblTRNLet(0).Width() - 1000));
    l.setCaption(mots);
    l.setVisible(true);
  }
}

void EcritureLettres::lblTRNLet_MouseUp(int index, int button) {
  // Labels beyond the last candidate are ignored, as are clicks during the pause after a success.
  if (nombreFini_ || index >= lstBidon.ListCount())
    return;
  platform::Label& l = lblTRNLet(index);
  if (button == 2) {
    // A candidate too long to be read whole.
    platform::MsgBox(l.Caption(), platform::vbOKOnly, QStringLiteral("Le nombre en entier"));
    return;
  }
  if (button != 1)
    return;
  // The words are compared, not the index, so the place of the answer in the list does not matter.
  // A wrong choice blinks its own digits three times, then leaves them on show, and the same
  // question goes on.
  if (l.Caption() != BonNbreLettres) {
    platform::Label& ch = lblTRNCh(index);
    ch.setCaption(lstBidon.List(index).section(u'=', 1));
    for (int i = 0; i < 3; ++i) {
      ch.setVisible(true);
      common::attente(0.2f);
      ch.setVisible(false);
      common::attente(0.2f);
    }
    ch.setVisible(true);
    ch.setBackColor(kMarron);
    compte(false);
    MajScore();
    return;
  }
  // The answer stays alone on screen during the pause.
  for (int i = 0; i <= lblTRNLet.UBound(); ++i)
    if (i != index) {
      lblTRNLet(i).setVisible(false);
      lblTRNCh(i).setVisible(false);
    }
  compte(true);
  MajScore();
  pauseRéussite(0.9f);
  if (module().Niveau > 4)
    tirage->TrancheFigée = 1;
  nouveauNombre();
  PrépareListeTR();
}

// ---- work 3: the words put in order ---------------------------------------------

void EcritureLettres::PrépareOR() {
  const TirageLettres& t = *tirage;
  lblORNbreCh.setCaption(t.NbreEnChiffres);
  // Fills the words without their separators, and PosMots, which lstOR_Click needs to place each
  // word.
  tirage->DécoupeMots();
  lstOR.Clear();
  for (const QString& mot : t.MotsNbre)
    lstOR.AddItem(mot);
  // The first word of the number serves as the seed for the intruders.
  MotCaché = t.MotsNbre.value(0);
  ListeMotsVoisins();
  // Each word once.
  QStringList l;
  for (int i = 0; i < lstOR.ListCount(); ++i)
    l << lstOR.List(i);
  // A word used twice, like "quatre" in "quatre cent quatre", is listed once. Clicks do not remove
  // it, so the pupil picks it each time it is due.
  l.removeDuplicates();
  lstOR.Clear();
  for (const QString& mot : l)
    lstOR.AddItem(mot);
  // The letters become blanks but the hyphens remain, and the length is unchanged: "vingt-deux"
  // gives five blanks, a hyphen and four blanks. The offsets of the real number thus hold in this
  // text too.
  QString vide = t.NbreEnLettres;
  for (QChar& c : vide)
    if (c != u' ' && c != u'-')
      c = u' ';
  // The long numbers of the last levels hold on one line at a smaller size
  // (measured with the grid work's template, of the same fixed-width font).
  lblORNbreLet.setFontSize(tailleQuiTient(lblTTGabarit, t.NbreEnLettres, lblORNbreLet.Width()));
  lblORNbreLet.setCaption(vide);
}

void EcritureLettres::lstOR_Click() {
  const int index = lstOR.ListIndex();
  if (index < 0)
    return;
  const QString choisi = lstOR.List(index);
  lstOR.setListIndex(-1);
  const TirageLettres& t = *tirage;
  if (nombreFini_ || NbMotsPlacés >= t.NbMotsNbre())
    return;
  // NbMotsPlacés is both the count of words placed and the index of the next one expected.
  const QString& attendu = t.MotsNbre[NbMotsPlacés];
  if (choisi != attendu) {
    imaNonOR.setVisible(true);
    // Confusing "vingt" with "vingts", or "cent" with "cents", in either direction, brings up the
    // reminder of the rule; the play is still counted as failed.
    for (const char* mot : {"cent", "vingt"}) {
      const QString singulier = QString::fromLatin1(mot), pluriel = singulier + u's';
      if ((attendu == singulier && choisi == pluriel) || (attendu == pluriel && choisi == singulier))
        platform::MsgBox(QStringLiteral("Lis la règle d'accord de < ") + singulier + QStringLiteral(" >."),
                         platform::vbOKOnly, QStringLiteral("Accord"));
    }
    compte(false);
    MajScore();
    common::attente(0.9f);
    imaNonOR.setVisible(false);
    return;
  }
  // The word written at its place, over the blanks.
  const int début = NbMotsPlacés == 0 ? 0 : t.PosMots[size_t(NbMotsPlacés - 1)];
  // As many characters are replaced as are written, so the places of the following words do not
  // shift.
  lblORNbreLet.setCaption(QString(lblORNbreLet.Caption()).replace(début, attendu.size(), attendu));
  // A right word is not a play by itself; the success is counted once, when the last word is
  // placed, whereas each wrong word counts at once.
  if (++NbMotsPlacés < t.NbMotsNbre())
    return;
  compte(true);
  MajScore();
  lblORNbreLet.setForeColor(QBColor(1));
  lblORNbreLet.setBackColor(QBColor(10));
  pauseRéussite(0.8f);
  NbMotsPlacés = 0;
  lblORNbreLet.setForeColor(QBColor(14));
  lblORNbreLet.setBackColor(kMarron);
  nouveauNombre(3);
  PrépareOR();
}

// ---- work 4: the wrong word --------------------------------------------------

void EcritureLettres::PrépareER() {
  TirageLettres& t = *tirage;
  lblERNbreCh.setCaption(t.NbreEnChiffres);
  t.DécoupeMotsEtSéparateurs();
  // Separators are entries here: "vingt-deux" has three, and a draw of 2, the hyphen, is made
  // again. NumMotCaché is therefore a position among words and separators together.
  do
    NumMotCaché = tire(t.NbMotsNbre()) + 1;
  while (estSéparateur(t.MotsNbre[NumMotCaché - 1]));
  MotCaché = t.MotsNbre[NumMotCaché - 1];
  // The wrong words, each as likely, through the hidden list of work 1.
  lstChoixManque.Clear();
  for (const QString& faux : motsFaux(MotCaché))
    lstChoixManque.AddItem(faux);
  // The right word was saved in MotCaché just before, since it is lost from MotsNbre here; the
  // click handler takes it from there to correct the label.
  t.MotsNbre[NumMotCaché - 1] = lstChoixManque.List(tire(lstChoixManque.ListCount()));
  aligneMots(lblERMot, lblERGabarit, fraER, 1);
}

void EcritureLettres::lblERMot_Click(int index) {
  if (nombreFini_ || index >= tirage->NbMotsNbre())
    return;
  // A click on a separator is a wrong answer as well, since it has a label and an index of its
  // own.
  if (index + 1 != NumMotCaché) {
    compte(false);
    MajScore();
    imaNonER.setVisible(true);
    common::attente(1);
    imaNonER.setVisible(false);
    return;
  }
  platform::Label& l = lblERMot(index);
  lblERGabarit.setCaption(MotCaché);
  // Measured before the label is resized. If the wrong word is 600 wide and the right one 900, the
  // entries after it move 300 to the right; if the right word is narrower, they stay where they
  // are.
  const double croissance = lblERGabarit.Width() - l.Width();
  l.setCaption(MotCaché);
  l.setWidth(lblERGabarit.Width());
  l.setForeColor(QBColor(10));
  if (croissance > 0)
    for (int i = index + 1; i < tirage->NbMotsNbre(); ++i)
      lblERMot(i).setLeft(lblERMot(i).Left() + croissance);
  compte(true);
  MajScore();
  pauseRéussite(1);
  l.setForeColor(QBColor(14));
  for (int i = 0; i <= lblERMot.UBound(); ++i)
    lblERMot(i).setCaption(QString());
  nouveauNombre();
  PrépareER();
}

// ---- work 5: typing the missing word --------------------------------------------

void EcritureLettres::PrépareEM() {
  TirageLettres& t = *tirage;
  PosLettre = 1;
  LettresTapées.clear();
  txtEMRép.setText(QString());
  lblEmNbreCh.setCaption(t.NbreEnChiffres);
  t.DécoupeMotsEtSéparateurs();
  do
    NumMotCaché = tire(t.NbMotsNbre()) + 1;
  while (estSéparateur(t.MotsNbre[NumMotCaché - 1]));
  MotCaché = t.MotsNbre[NumMotCaché - 1];
  // Two label heights between the rows leave a free line under the first one, where the text box
  // goes if the hidden word is there.
  aligneMots(lblEMMot, lblEMGabarit, fraEM, 2);
  platform::Label& l = lblEMMot(NumMotCaché - 1);
  // The label was laid out for the real word, so it keeps that width while it shows one question
  // mark per letter.
  l.setCaption(QString(MotCaché.size(), u'?'));
  txtEMRép.Move(l.Left(), l.Top() + l.Height(), l.Width());
  txtEMRép.setFontSize(l.FontSize());
  txtEMRép.SetFocus();
}

void EcritureLettres::txtEMRép_KeyPress(int& KeyAscii) {
  if (majuscule(KeyAscii))
    return;
  // Digits, punctuation and the backspace key are dropped without counting an error, so a letter
  // once accepted cannot be erased. The bounds on PosLettre also refuse keys once the word is
  // complete.
  if (KeyAscii < 'a' || KeyAscii > 'z' || PosLettre < 1 || PosLettre > MotCaché.size()) {
    KeyAscii = 0;
    return;
  }
  const QChar attendue = MotCaché[PosLettre - 1];
  if (QChar(KeyAscii) != attendue) {
    // Each wrong key counts, even when several are tried for the same letter. PosLettre does not
    // move, so the pupil must type the letter shown.
    ++NbErreursFaites;
    lblEmInfo.setCaption(lettreAttendue(attendue));
    KeyAscii = 0;
    return;
  }
  lblEmInfo.setCaption(QString());
  LettresTapées += attendue;
  platform::Label& l = lblEMMot(NumMotCaché - 1);
  l.setCaption(LettresTapées);
  if (++PosLettre <= MotCaché.size())
    return;
  // The last letter is cancelled: the box is emptied for the next word before this handler
  // returns, and the letter would land in it.
  KeyAscii = 0;
  compteNombreTapé();
  txtEMRép.setVisible(false);
  l.setForeColor(QBColor(10));
  common::attente(1);
  PosLettre = 0;
  l.setForeColor(QBColor(14));
  LettresTapées.clear();
  for (int i = 0; i <= lblEMMot.UBound(); ++i) {
    lblEMMot(i).setCaption(QString());
    lblEMMot(i).Move(lblEMMot(0).Left(), lblEMMot(0).Top());
  }
  nouveauNombre(2);
  // Shown again before PrépareEM, which gives it the focus.
  txtEMRép.setVisible(true);
  txtEMRép.setText(QString());
  PrépareEM();
}

// ---- work 6: typing the whole number ---------------------------------------------

void EcritureLettres::PrépareET() {
  PosLettre = 1;
  BlancEnAttente = TiretEnAttente = 0;
  txtETRép.setText(QString());
  txtETRép.setVisible(true);
  txtETRép.SetFocus();
  lblETNbreCH.setCaption(tirage->NbreEnChiffres);
  // The answer is written in advance; txtETRép_KeyPress makes it visible when the last letter is
  // typed.
  lblETNbreLet.setFontSize(tailleQuiTient(lblETGabarit, tirage->NbreEnLettres, lblETNbreLet.Width()));
  lblETNbreLet.setCaption(tirage->NbreEnLettres);
}

void EcritureLettres::txtETRép_KeyDown(int& KeyCode) {
  // The cursor stays at the end of the text.
  if (KeyCode >= 37 && KeyCode <= 40)
    KeyCode = 0;
}

void EcritureLettres::txtETRép_KeyPress(int& KeyAscii) {
  const QString& lettres = tirage->NbreEnLettres;
  // Reads PosLettre at each call, so its result follows the position as it advances; outside the
  // number it gives a null character.
  auto attendu = [&] { return PosLettre >= 1 && PosLettre <= lettres.size() ? lettres[PosLettre - 1] : QChar(); };
  if (majuscule(KeyAscii))
    return;
  if (KeyAscii == ' ' || KeyAscii == '-') {
    int16_t& enAttente = KeyAscii == ' ' ? BlancEnAttente : TiretEnAttente;
    // A separator is accepted when it is the next character due, and then goes into the box as
    // typed. At any other moment it is dropped without counting an error.
    if (enAttente == 1 && attendu() == QChar(KeyAscii)) {
      enAttente = 0;
      ++PosLettre;
    } else {
      KeyAscii = 0;
    }
    return;
  }
  if (KeyAscii < 'a' || KeyAscii > 'z' || PosLettre < 1) {
    KeyAscii = 0;
    return;
  }
  // The blank or hyphen the pupil does not type.
  for (auto [enAttente, séparateur] : {std::pair{&BlancEnAttente, u' '}, std::pair{&TiretEnAttente, u'-'}})
    if (*enAttente == 1) {
      // In "vingt-deux", the t brings PosLettre to 6 and sets the hyphen waiting. If the pupil
      // then types d, the hyphen is added here, PosLettre becomes 7 and d is compared with the
      // right letter. The cursor is put back at the end because d is inserted after this handler.
      txtETRép.setText(txtETRép.Text() + QChar(séparateur));
      txtETRép.setSelStart(int(txtETRép.Text().size()));
      *enAttente = 0;
      ++PosLettre;
    }
  if (QChar(KeyAscii) != attendu()) {
    ++NbErreursFaites;
    lblETInfo.setCaption(lettreAttendue(attendu()));
    KeyAscii = 0;
    return;
  }
  lblETInfo.setCaption(QString());
  if (++PosLettre <= lettres.size()) {
    // At most one of the two flags is set, as both look at the same character.
    BlancEnAttente = attendu() == u' ';
    TiretEnAttente = attendu() == u'-';
    return;
  }
  KeyAscii = 0;
  compteNombreTapé();
  txtETRép.setVisible(false);
  lblETNbreLet.setVisible(true);
  common::attente(1);
  PosLettre = 0;
  lblETNbreLet.setVisible(false);
  nouveauNombre();
  PrépareET();
}

// ---- work 7: the number built from the grid -------------------------------------

void EcritureLettres::PrépareTT() {
  // Work 7 uses this as a mere mark: one wrong word or several, the number is failed, whatever
  // difficulté allows.
  NbErreursFaites = 0;
  lblTTNbreCh.setCaption(tirage->NbreEnChiffres);
  lblTTNbreLet.setFontSize(tailleQuiTient(lblTTGabarit, tirage->NbreEnLettres, lblTTNbreLet.Width()));
  tirage->DécoupeMots();
}

void EcritureLettres::lblTTMots_Click(int index) {
  const TirageLettres& t = *tirage;
  if (nombreFini_ || NbMotsPlacés >= t.NbMotsNbre())
    return;
  // The grid offers "cent" where the number may need "cents", so the expected word is brought to
  // the singular. The pupil still sees the plural, since the text shown is cut from the full
  // writing.
  if (lblTTMots(index).Caption() != singulier(t.MotsNbre[NbMotsPlacés])) {
    imaTTNon.ZOrder(0);
    imaTTNon.setVisible(true);
    common::attente(0.7f);
    imaTTNon.setVisible(false);
    NbErreursFaites = 1;
    return;
  }
  // The text runs up to the start of the next word, separator included: "vingt-" after the first
  // click, "vingt-deux" after the second.
  lblTTNbreLet.setCaption(t.NbreEnLettres.left(t.PosMots[size_t(NbMotsPlacés)]));
  if (++NbMotsPlacés < t.NbMotsNbre())
    return;
  // One play per number, unlike work 3: the wrong clicks were marked but not counted.
  compte(NbErreursFaites == 0);
  MajScore();
  lblTTNbreLet.setForeColor(QBColor(10));
  lblTTNbreLet.setBorderStyle(1);
  pauseRéussite(1);
  lblTTNbreLet.setForeColor(QBColor(14));
  lblTTNbreLet.setBorderStyle(0);
  NbMotsPlacés = 0;
  lblTTNbreLet.setCaption(QString());
  nouveauNombre();
  PrépareTT();
}

void EcritureLettres::lblTTMots_MouseMove(int index) {
  // The old border is removed before the new one is set; in the other order, a move within the
  // same word would erase its border.
  if (lblTTMots.exists(DernierMotSurvolé))
    lblTTMots(DernierMotSurvolé).setBorderStyle(0);
  lblTTMots(index).setBorderStyle(1);
  DernierMotSurvolé = index;
}

} // namespace daribolt
