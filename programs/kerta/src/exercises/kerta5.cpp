/*
 * Picks the words to erase from a sentence, lays the starred sentence out as a run of labels and
 * judges the typing key by key. In étape, choixEffacés, texteÉtoilé, AffTxt and PlaceRép work in
 * that order, each on what the one before produced. After that the keys drive the exercise: lettre
 * fills the box, valide accepts the word and moves the box on, until no erased word is left.
 * NoEffacé, NbLettresVues and EtiqRéponse carry the state between events: the word sought, the
 * letters found in it and the label hidden under the box.
 */
#include "exercises/kerta5.h"

#include "exercises/images.h"
#include "module.h"
#include "phrases.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/keys.h"
#include "platform/textcodec.h"

#include <algorithm>

namespace kerta {
namespace {

using platform::RGB;
using platform::u;

// Indexes run from 0 to 100: the constructor sets up label 0 and Form_Activate loads the rest.
constexpr int kNbEtiquettes = 101;
constexpr int kMaxEffacés = 8;

const PlacesCadre kPlaces{.retour = {240, 5520},
                          .suite = {7680, 5460},
                          .ouiNon = {3720, 3360, 2175, 855},
                          .fondOuiNon = RGB(192, 192, 192),
                          .score = {0, 6480, 9615, 255},
                          .borneDroite = 9480,
                          .borneBas = 6840};

const QColor kBleuNuit = RGB(0, 0, 128);

// longueur is the length tried first, not a fixed one, since choixEffacés goes on to longer words;
// nombre is how many words the level must find.
struct RéglageEffacés {
  int longueur;
  int nombre;
};
RéglageEffacés réglageEffacés(int niveau) {
  static const RéglageEffacés table[] = {{2, 3}, {3, 4}, {3, 5}, {4, 5}, {4, 6}, {5, 6}, {5, 7}, {6, 7}, {6, 8}};
  return niveau >= 1 && niveau <= 9 ? table[niveau - 1] : RéglageEffacés{0, 0};
}

// Code 97 is "a", so a word that opens with a plain capital, a digit or a quote is refused. The
// empty test comes first because Asc needs a character.
bool effaçable(const QString& mot) { return !mot.isEmpty() && platform::Asc(mot) > 96; }

} // namespace

Effacement choixEffacés(const PhraseCourante& p, int16_t niveau) {
  struct Candidat {
    QString mot;
    int position;
  };
  std::vector<Candidat> candidats;
  int nombre = 0;
  // Each pass starts from an empty list. Level 2 wants 4 words from 3 characters up; if lengths 3
  // to 14 give only three, they are dropped and level 1 looks for 3 words from 2 characters up.
  for (int n = std::clamp<int>(niveau, 1, 9); n >= 1; --n) {
    const RéglageEffacés r = réglageEffacés(n);
    nombre = r.nombre;
    candidats.clear();
    // Words are taken by rising length, and in sentence order within one length, until the count
    // is reached. A sign still attached to the word counts in its length.
    for (int l = r.longueur; l < 15 && int(candidats.size()) < nombre; ++l)
      for (int i = 1; i <= p.NbMotsPh && int(candidats.size()) < nombre; ++i) {
        const QString& mot = p.MotsPhrase[std::size_t(i)];
        if (mot.size() == l && effaçable(mot))
          candidats.push_back({mot, p.PosMots[std::size_t(i)]});
      }
    // The level below when the sentence has too few; level 1 takes what it has.
    if (int(candidats.size()) == nombre)
      break;
  }
  // The words were gathered by length. They must be back in sentence order, because valide steps
  // through them while PlaceRép walks the labels from left to right.
  std::sort(candidats.begin(), candidats.end(), [](const Candidat& a, const Candidat& b) { return a.position < b.position; });
  Effacement e;
  for (Candidat& c : candidats) {
    // A closing sign such as a comma (code 44) lies below "a" (97) and is cut off: it then stays
    // in view in the starred text and the pupil need not type it.
    if (platform::Asc(c.mot.right(1)) < 'a')
      c.mot.chop(1);
    e.mots << c.mot;
    e.positions.push_back(c.position);
  }
  return e;
}

QString texteÉtoilé(const QString& phrase, const Effacement& e) {
  QString t = phrase;
  for (int k = 0; k < e.mots.size(); ++k)
    for (int c = 0; c < e.mots[k].size(); ++c) {
      // Positions count from 1 and string indexes from 0: a two-letter word at position 6 stars
      // indexes 5 and 6.
      const int i = e.positions[std::size_t(k)] - 1 + c;
      if (i < t.size())
        t[i] = u'*';
    }
  // Marks are copied back from the untouched sentence, so an erased "peut-être" reads "****-****".
  // The length never changes, which keeps the positions valid.
  for (int i = 0; i < t.size(); ++i)
    if (phrase.at(i) == u'\'' || phrase.at(i) == u'-')
      t[i] = phrase.at(i);
  return t;
}

Kerta5::Kerta5() : CadreExercice(QStringLiteral("Kerta5"), QStringLiteral("KERTA - 5 - Les mots effacés"), kPlaces) {
  platform::Label& modèle = lblMot(0);
  modèle.Move(0, 720);
  // place() reads the width right after setting a caption to find where the next label begins, so
  // the label must fit its text.
  modèle.setAutoSize(true);
  modèle.setBackColor(kBleuNuit);
  modèle.setForeColor(RGB(255, 255, 255));
  // A fixed-width font, the same as in txRép: PlaceRép divides a label's width by its character
  // count, and typed letters must fall on the stars.
  platform::setFont(modèle, QStringLiteral("Courier New"), 18);
  modèle.setVisible(false);

  txRép.Move(240, 3720, 1095, 525);
  txRép.setBackColor(platform::vbYellow);
  txRép.setBorderStyle(1);
  platform::setFont(txRép, QStringLiteral("Courier New"), 18);
  txRép.setVisible(false);

  imaVoirLett.Move(5880, 5640, 495, 495);
  imaVoirLett.setStretch(true);
  imaVoirLett.setPicture(imageVoirLettre());
  imaVoirLett.setVisible(false);
  lblInf.Move(5400, 6120);
  lblInf.setAutoSize(true);
  lblInf.setCaption(QStringLiteral("Pour avoir une lettre"));
  lblInf.setBackColor(RGB(255, 255, 255));
  lblInf.setForeColor(RGB(0, 0, 255));
  platform::setFont(lblInf, QStringLiteral("Trebuchet MS"), 8.25);
  lblInf.setVisible(false);

  lblAffPh.Move(0, 0, 8415, 375);
  lblAffPh.setBackColor(kBleuNuit);
  lblAffPh.setForeColor(platform::vbCyan);
  lblAffPh.setVisible(false);
  lblConsigne.Move(1200, 4680, 6735, 615);
  lblConsigne.setBackColor(RGB(0, 255, 0));
  lblConsigne.setForeColor(RGB(0, 0, 0));
  lblConsigne.setAlignment(platform::vbCenter);
  platform::setFont(lblConsigne, QStringLiteral("Arial"), 9.75);
  lblConsigne.setVisible(false);
  lblExplic0.setBackColor(kBleuNuit);
  lblExplic0.setForeColor(platform::vbYellow);
  lblExplic1.setBackColor(platform::vbCyan);
  lblExplic2.setBackColor(kBleuNuit);
  lblExplic2.setForeColor(RGB(255, 255, 255));
  lblExplic2.setAlignment(platform::vbCenter);
  platform::setFont(lblExplic2, QStringLiteral("Arial"), 12);

  // The key arrives by reference, so a handler cancels it by writing 0 into it.
  txRép.KeyDown = [this](int& key, int) { txRép_KeyDown(key); };
  txRép.KeyPress = [this](int& key) { txRép_KeyPress(key); };
  imaVoirLett.Click = [this] { imaVoirLett_Click(); };
  imaVoirLett.MouseMove = [this](int, int, double, double) {
    imaVoirLett.setBorderStyle(1);
    lblInf.setVisible(true);
  };
}

void Kerta5::Form_Activate() {
  if (!commence(3))
    return;
  // Must be done before étape, which writes to the labels by index.
  for (int i = 1; i < kNbEtiquettes; ++i)
    lblMot.Load(i);
  AffModeEmploi();
  AffLigneScore();
}

void Kerta5::AffModeEmploi() {
  const double x = common::RapportX, y = common::RapportY;
  lblExplic0.Move(120 * x, 120 * y, 9375 * x, 3495 * y);
  // The example lies over the empty lines of the text above it, whose font
  // grows with the screen: it is placed by the same ratios, or on a larger
  // screen it covers the line that announces it.
  lblExplic1.Move(120 * x, 1080 * y, 9255 * x, 855 * y);
  lblExplic2.Move(3960 * x, 3120 * y, 1575 * x, 1500 * y);
  lblExplic0.setCaption(u("\n  LES  MOTS  EFFACES : MODE D'EMPLOI\n  Dans le cadre bleu, tu vois une phrase incomplète.\n\n\n\n\n\n\n"
                          "  A la place des étoiles, il y a 3 mots de 2 lettres. Tu devras les écrire.\n\n"
                          "  Bien sûr, tu as deviné que les mots à trouver sont :"));
  lblExplic1.setCaption(QStringLiteral("\n      Dans ** jardin ** facteur, poussent des fleurs ** toutes les couleurs."));
  lblExplic2.setCaption(QStringLiteral("\n\nle\ndu\nde"));
  for (platform::Label* l : {&lblExplic0, &lblExplic1})
    platform::setFont(*l, QStringLiteral("Courier New"), 9.75 * x);
  // The example lies inside the area of lblExplic0 and would be hidden by it unless brought to the
  // front.
  lblExplic1.ZOrder(0);
}

void Kerta5::étape() {
  Module& m = module();
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lblExplic0, &lblExplic1, &lblExplic2, &picSuite})
    c->setVisible(false);
  picRetour.setVisible(true);
  lblConsigne.setCaption(u("\nEcris le mot dans la fenêtre jaune et tape sur ENTREE."));
  lblConsigne.setVisible(true);
  lblAffPh.setTop(90);
  lblAffPh.setFontSize(10 * common::RapportX);
  lblAffPh.setCaption(QStringLiteral("  PHRASE  A  COMPLETER :"));
  lblAffPh.setVisible(true);
  // NbEtiquettes still holds the count of the previous sentence, so this must come before AffTxt
  // sets it to 0. With all 101 labels in use, the bound is held to 100, the last index.
  for (int i = 0; i <= std::min(NbEtiquettes, kNbEtiquettes - 1); ++i)
  {
    lblMot(i).setCaption(QString());
    lblMot(i).setVisible(false);
  }
  if (!phraseSuivante(13, 2))
    return;
  effacés = choixEffacés(m.phrase, m.Niveau);
  TexteEtoilé = texteÉtoilé(m.phrase.PhraseCourante, effacés);
  AffTxt();
  // A sentence with nothing to erase is shown whole, and done.
  if (effacés.mots.isEmpty()) {
    // With no starred label PlaceRép leaves the box untouched, so it is hidden here.
    txRép.setVisible(false);
    demandeAutrePhrase(3);
    return;
  }
  txRép.SetFocus();
}

// Cuts the starred text at blanks and signs so that a starred word begins a label, which is what
// PlaceRép looks for. "Le **, oui." gives "Le", two blanks, "**", ", ", "oui" and ". ". Text is
// placed only when a blank or sign is reached, so the sentence must end in one for its last word
// to show.
void Kerta5::AffTxt() {
  NbEtiquettes = 0;
  int départ = 0;
  for (int p = 0; p < TexteEtoilé.size(); ++p) {
    const QChar c = TexteEtoilé.at(p);
    if (c == u' ') {
      place(TexteEtoilé.mid(départ, p - départ));
      place(QStringLiteral("  "));
      départ = p + 1;
    } else if (QStringLiteral(".,?;!:").contains(c)) {
      place(TexteEtoilé.mid(départ, p - départ));
      place(c == u':' ? QStringLiteral(" : ") : QString(c) + u' ');
      // The character after a sign stands for the blank that follows it.
      départ = p + 2;
      ++p;
    }
  }
  imaVoirLett.setVisible(true);
  PlaceRép();
}

void Kerta5::place(const QString& texte) {
  // Two separators in a row leave nothing between them, and no label is spent on that. Once the
  // labels run out, the rest of the text is dropped.
  if (texte.isEmpty() || NbEtiquettes >= kNbEtiquettes)
    return;
  platform::Label& l = lblMot(NbEtiquettes);
  if (NbEtiquettes == 0) {
    // Only label 0 has this leading blank; PlaceRép and valide both allow for it.
    l.setCaption(u' ' + texte);
  } else {
    const platform::Label& avant = lblMot(NbEtiquettes - 1);
    l.setCaption(texte);
    l.setLeft(avant.Left() + avant.Width());
    l.setTop(avant.Top());
    // A label that would pass the right-hand mark starts a new row at the left edge, two label
    // heights down, which leaves an empty row between.
    if (l.Left() + l.Width() > lblBorneDroite.Left())
      l.Move(0, l.Top() + 2 * l.Height());
  }
  l.setForeColor(platform::QBColor(15));
  l.setVisible(true);
  ++NbEtiquettes;
}

// Finds the first label that still begins with a star. Words already found are written in clear in
// their labels, so this is the next one to type.
void Kerta5::PlaceRép() {
  for (int i = 0; i < NbEtiquettes; ++i) {
    platform::Label& l = lblMot(i);
    const QString texte = i == 0 ? l.Caption().mid(1) : l.Caption();
    if (!texte.startsWith(u'*'))
      continue;
    // The box takes the label's place while the word is typed: it holds the
    // stars of the word and a blank, the leading blank of the first label
    // aside, so that its letters stand where the pupil types them.
    const double décalage = i == 0 ? l.Width() / double(l.Caption().size()) : 0;
    l.setVisible(false);
    // With " **" in label 0 and a width of 900, one character is 300: the box starts 300 further
    // right and is 600 wide.
    txRép.Move(l.Left() + décalage, l.Top(), l.Width() - décalage, l.Height());
    txRép.setText(texte + u' ');
    txRép.setFontSize(l.FontSize());
    txRép.setVisible(true);
    txRép.ZOrder(0);
    // valide needs this index to write the found word back into the hidden label.
    EtiqRéponse = i;
    return;
  }
}

// Empty once the last word is found or when nothing was erased; the key and aid handlers stop on
// that before they index into the word.
QString Kerta5::motCherché() const { return NoEffacé < effacés.mots.size() ? effacés.mots[NoEffacé] : QString(); }

// Delete and the left arrow raise no KeyPress, so they have to be cancelled here, or they would
// act on the letters already found.
void Kerta5::txRép_KeyDown(int& keyCode) {
  if (keyCode == platform::vbKeyBack || keyCode == platform::vbKeyLeft || keyCode == platform::vbKeyDelete)
    keyCode = 0;
}

void Kerta5::txRép_KeyPress(int& keyAscii) {
  const int code = keyAscii;
  // The pupil never edits the box: it shows what has been found.
  keyAscii = 0;
  if (enFlash_ || !txRép.Enabled() || motCherché().isEmpty() || code == platform::vbKeyBack)
    return;
  if (code == platform::vbKeyReturn)
    valide();
  else
    lettre(platform::Chr(code).at(0));
}

void Kerta5::valide() {
  Module& m = module();
  const QString mot = motCherché();
  // The blank is the one PlaceRép added after the stars. With one letter of "de" found, the box
  // holds "d* " and the word is refused.
  if (txRép.Text() != mot + u' ') {
    flash(QStringLiteral("non"));
    // Only a refused Enter counts as a try; for a right word, lettre has already counted the keys.
    ++m.CoupsJoués;
    AffLigneScore();
    return;
  }
  flash(QStringLiteral("oui"));
  // The form may have been closed while the verdict was showing.
  if (!isLoaded())
    return;
  // The caption must lose its stars before PlaceRép runs again, or the box would return to this
  // same word.
  lblMot(EtiqRéponse).setCaption(EtiqRéponse == 0 ? u' ' + mot : mot);
  lblMot(EtiqRéponse).setVisible(true);
  ++NoEffacé;
  if (NoEffacé >= effacés.mots.size()) {
    // The found word shows in its label; the box comes back over the next
    // sentence's stars.
    txRép.setVisible(false);
    demandeAutrePhrase(3);
    return;
  }
  NbLettresVues = 0;
  PlaceRép();
}

void Kerta5::lettre(QChar c) {
  Module& m = module();
  const QString mot = motCherché();
  // Every key counts as a try, even one typed after the word is full. For "du", "d" takes
  // NbLettresVues to 1; a wrong "e" takes it to 2, is compared with "u", and the count falls back
  // to 1.
  ++m.CoupsJoués;
  ++NbLettresVues;
  if (NbLettresVues > mot.size()) {
    --NbLettresVues;
  } else if (c != mot.at(NbLettresVues - 1)) {
    --NbLettresVues;
    AffLigneScore();
    flash(QStringLiteral("non"));
  } else {
    ++m.CoupsRéussis;
    QString t = txRép.Text();
    t[NbLettresVues - 1] = c;
    txRép.setText(t);
    txRép.setSelStart(NbLettresVues);
  }
  AffLigneScore();
}

void Kerta5::imaVoirLett_Click() {
  const QString mot = motCherché();
  if (enFlash_ || !imaVoirLett.Enabled() || mot.isEmpty())
    return;
  ++NbLettresVues;
  if (NbLettresVues > mot.size()) {
    --NbLettresVues;
  } else {
    // The aid fills the same place a right key would, but adds to NbAides and leaves the tries
    // alone. On a full word nothing is counted.
    QString t = txRép.Text();
    t[NbLettresVues - 1] = mot.at(NbLettresVues - 1);
    txRép.setText(t);
    ++module().NbAides;
    AffLigneScore();
  }
  txRép.SetFocus();
  txRép.setSelStart(NbLettresVues);
}

void Kerta5::flash(const QString& texte) {
  enFlash_ = true;
  ouinon(texte);
  enFlash_ = false;
}

void Kerta5::commandes(bool actives) {
  for (platform::Control* c : std::initializer_list<platform::Control*>{&picRetour, &picSuite, &imaVoirLett, &txRép})
    c->setEnabled(actives);
}

void Kerta5::BloqueCommandes() { commandes(false); }
void Kerta5::DébloqueCommandes() { commandes(true); }

// A new sentence starts at its first word and first letter; an old NoEffacé would skip words or
// leave none to look for.
void Kerta5::avantÉtape() {
  NoEffacé = 0;
  NbLettresVues = 0;
}

void Kerta5::focusAprèsReprise() {
  if (txRép.Visible()) {
    // A disabled control cannot take the focus, so it is enabled first.
    txRép.setEnabled(true);
    txRép.SetFocus();
  }
}

void Kerta5::survolFormulaire() {
  imaVoirLett.setBorderStyle(0);
  lblInf.setVisible(false);
}

} // namespace kerta
