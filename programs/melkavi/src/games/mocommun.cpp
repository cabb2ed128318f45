/*
 * Runs a game in which the pupil finds the word shared by several sentences, then types it.
 * ChargeJeu turns the block into Items, and NbTrouvés, the score, is also the index of the current
 * item. lblSuite_Click cuts the item's sentences into words, PlaceMots gives each a label, and
 * lblMot_Click counts the finds until the text box opens. txtRép_KeyPress then leads to
 * itemSuivant, which clears up and calls lblSuite_Click again, or to mauvaiseRéponse, which shows
 * the sentences once more.
 */
#include "mocommun.h"

#include "lexiquejeux.h"
#include "validateur.h"
#include "exercises/images.h"

#include "common/leavebuttons.h"
#include "platform/appearance.h"

#include <cmath>

namespace melkavi {
namespace {

using platform::QBColor;

constexpr common::SheetCell kCelluleFermer{15, 7635, 1050, 555};
const char* const kNatures[] = {"un adjectif", "un adverbe", "un nom", "un verbe à l'infinitif", "un pronom",
                                "une préposition", "un adjectif numéral", "un adjectif indéfini", "un mot"};

// Only the capitals A to Z become small: an accented capital stays.
QString minusculesAZ(QString texte) {
  for (QChar& c : texte)
    if (c >= u'A' && c <= u'Z')
      c = QChar(c.unicode() + 32);
  return texte;
}

} // namespace

MoCommun::MoCommun()
    : CadreJeu(QStringLiteral("MoCommun"), QStringLiteral("Mot commun"),
               {{120, 6360}, {3600, 6120}, QPointF(8400, 6480), {2160, 6840}, 9720}, 3) {
  lblConsigne.Move(0, 0, 9495, 975);
  lblConsigne.setBackColor(platform::RGB(0, 255, 255));

  fraPh.Move(0, 840, 9495, 4335);
  fraPh.setCaption(QStringLiteral(" "));
  fraPh.setBackColor(QBColor(1));
  fraPh.setVisible(false);
  lblMotATrouver.Move(120, 240, 9255, 735);
  lblMotATrouver.setBackColor(QBColor(1));
  lblMotATrouver.setForeColor(platform::RGB(0, 255, 0));
  lblMotATrouver.setAlignment(platform::vbCenter);
  lblMotATrouver.setWordWrap(true);
  platform::setFont(lblMotATrouver, QStringLiteral("Arial"), 14.25, true);
  lblMot(0).Move(240, 1320, 975, 375);
  lblMot(0).setCaption(QStringLiteral(" "));
  lblMot(0).setBackColor(QBColor(1));
  lblMot(0).setForeColor(Qt::white);
  platform::setFont(lblMot(0), QStringLiteral("Arial"), 9.75, true);
  lblMot(0).setVisible(false);
  lblMot.Click = [this](int i) { lblMot_Click(i); };

  // Kept hidden: with AutoSize on, it takes the size of each word given as its caption, and
  // PlaceMots reads that size to lay out the real labels.
  lblBidon.Move(9270, 5520, 255, 255);
  lblBidon.setAutoSize(true);
  platform::setFont(lblBidon, QStringLiteral("Arial"), 9.75, true);
  lblBidon.setVisible(false);

  txtRép.Move(2760, 5400, 4335, 615);
  txtRép.setText(QStringLiteral(" "));
  txtRép.setBackColor(platform::RGB(255, 255, 0));
  txtRép.setAlignment(platform::vbCenter);
  platform::setFont(txtRép, QStringLiteral("Arial"), 15.75, true);
  txtRép.setVisible(false);
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };

  imaInfo.Move(7080, 6480, 615, 615);
  imaInfo.setStretch(true);
  imaInfo.setPicture(images::information());
  imaInfo.setVisible(false);
  imaInfo.Click = [this] {
    if (!boîteAffichée())
      fraExplic.setVisible(true);
  };
  lblInf.Move(6360, 6720, 975, 255);
  lblInf.setCaption(QStringLiteral("Explication"));
  lblInf.setAutoSize(true);
  lblInf.setBackColor(Qt::white);
  lblInf.setForeColor(platform::RGB(0, 0, 255));
  lblInf.setAlignment(platform::vbRightJustify);
  lblInf.setVisible(false);
  imaInfo.MouseMove = [this](int, int, double, double) {
    imaInfo.setBorderStyle(1);
    lblInf.setVisible(true);
  };

  fraExplic.Move(1560, 3120, 6135, 3135);
  fraExplic.setCaption(QStringLiteral("Explications"));
  fraExplic.setBackColor(platform::RGB(128, 64, 64));
  fraExplic.setForeColor(platform::colours::vbYellow);
  platform::setFont(fraExplic, QStringLiteral("Arial"), 8.25, true);
  fraExplic.setVisible(false);
  lblExplic.Move(240, 240, 5655, 2295);
  lblExplic.setBackColor(platform::RGB(128, 64, 64));
  lblExplic.setForeColor(platform::RGB(0, 255, 255));
  lblExplic.setAlignment(platform::vbCenter);
  lblExplic.setWordWrap(true);
  platform::setFont(lblExplic, QStringLiteral("Arial"), 11.25, true);
  picFermer.Move(2400, 2520, 1335, 375);
  picFermer.setBackColor(platform::RGB(128, 64, 64));
  picFermer.setBorderStyle(0);
  picFermer.Paint = [this] { common::paintButtonCell(picFermer, kCelluleFermer); };
  picFermer.Click = [this] { fraExplic.setVisible(false); };
  picFermer.MouseMove = [this](int, int, double, double) { picFermer.setBorderStyle(1); };
  fraExplic.MouseMove = [this](int, int, double, double) { picFermer.setBorderStyle(0); };
}

QString MoCommun::nomNature(int nature) {
  return QString::fromUtf8(kNatures[nature >= 0 && nature <= 8 ? nature : 8]);
}

// Reads the item count and the most sentences an item may have, then each item's word, class,
// count and lexicon words. A number out of range refuses the whole block and leaves Items as it
// was.
bool MoCommun::ChargeJeu(platform::TextFile& bloc) {
  const int n = bloc.readInteger();
  const int max = bloc.readInteger();
  if (n < 1 || n > 40 || max < 1 || max > 20)
    return false;
  std::vector<std::pair<Item, QStringList>> lus;
  QStringList tous;
  for (int k = 0; k < n; ++k) {
    Item item;
    item.mot = bloc.readItem();
    item.nature = bloc.readInteger16();
    const int phrases = bloc.readInteger();
    if (item.mot.isEmpty() || item.nature < 0 || item.nature > 8 || phrases < 1 || phrases > max)
      return false;
    QStringList mots;
    for (int j = 0; j < phrases; ++j)
      mots << bloc.readItem();
    // The words of all items are gathered so that the lexicon is asked once, and one box names the
    // missing words instead of one box per item.
    tous << mots;
    lus.emplace_back(item, mots);
  }
  // A sentence the lexicon lacks is left out; an item left with none is
  // passed over.
  const QHash<QString, QString> exemples = exemplesDuLexique(tous);
  Items.clear();
  for (auto& [item, mots] : lus) {
    for (const QString& m : mots)
      if (exemples.contains(m))
        item.phrases << exemples.value(m);
    if (!item.phrases.isEmpty())
      Items.push_back(item);
  }
  return !Items.empty();
}

void MoCommun::construit() {
  NbTrouvés = NbMotsCliqués = NbLettres = FauteMot = 0;
  TextePhrases.clear();
  MotsPh.clear();
  lblConsigne.setCaption(QString::fromUtf8("Je vais afficher plusieurs phrases.\nTu devras trouver le mot commun à ces "
                                           "phrases,\nc'est-à-dire celui qui se trouve dans toutes les phrases."));
  lblExplic.setCaption(QString::fromUtf8(
      "Le mot que tu cherches peut être accordé.\nPar exemple, suppose que le mot que tu cherches soit \n< petit >.\n"
      "Je te dirai : cherche un mot de 5 lettres, car < petit > a 5 lettres au masculin singulier.\nMais il pourra "
      "arriver que dans une phrase, il y ait < petite > ou < petits > ou < petites >.\nIl faudra bien sûr les "
      "choisir."));
}

// For < petit > with class 0 the clue says < un adjectif de 5 lettres >: the length is that of the
// item's word, not of an agreed form in a sentence.
QString MoCommun::indice() const {
  return QStringLiteral("Mot à trouver : ") + nomNature(item().nature) + QStringLiteral(" de ") +
         platform::numberText(double(item().mot.size())) + QStringLiteral(" lettres\nClique dessus "
                                                                                         "dans chaque phrase.");
}

// Serves the first item and, through itemSuivant, the later ones. TextePhrases must be empty,
// since it is appended to, and NbTrouvés below the number of items, since item() does not check
// it.
void MoCommun::lblSuite_Click() {
  imaInfo.setVisible(true);
  picSuite.setVisible(false);
  imaInfo.setTop(picSuite.Top());
  lblConsigne.setVisible(true);
  lblMotATrouver.setCaption(indice());
  fraPh.setTop(0);
  fraPh.setHeight(picInfos.Top());
  fraPh.setVisible(true);
  XMot = std::round(lblMot(0).Left());
  YMot = std::round(lblMot(0).Top());
  // The marker ends each sentence so that, after the cut, PlaceMots can tell where to leave a gap.
  // Its spelling, final space included, must stay the same in both.
  for (const QString& phrase : item().phrases)
    TextePhrases += phrase + QStringLiteral("*** ");
  MotsPh = validateur::découpePh(TextePhrases, validateur::Découpe::Jeux);
  PlaceMots();
}

// Lays the words out like running text: XMot and YMot hold the next free corner. In a frame 9495
// wide, a word 600 wide at 9000 would end at 9600, so it goes to the left margin one line down.
void MoCommun::PlaceMots() {
  NbLettres = 0;
  platform::Label& modèle = lblMot(0);
  for (int i = 0; i < MotsPh.size(); ++i) {
    const QString& t = MotsPh[i];
    platform::Label& l = i == 0 ? modèle : lblMot.Load(i);
    lblBidon.setCaption(t);
    if (XMot + lblBidon.Width() > fraPh.Width()) {
      XMot = modèle.Left();
      YMot += modèle.Height();
    }
    // On the first turn l is the model itself, so from here on modèle.Height() is the measured
    // height of the first word, and the line step follows it.
    l.Move(XMot, YMot, lblBidon.Width(), lblBidon.Height());
    l.setCaption(t);
    // The marker keeps an empty label of its own, so that label numbers and MotsPh indexes go on
    // matching; the next sentence starts two line heights lower.
    if (t == QLatin1String("*** ")) {
      l.setCaption(QString());
      XMot = modèle.Left();
      YMot += 2 * modèle.Height();
    } else {
      XMot += l.Width();
    }
  }
  for (int i = 0; i < MotsPh.size(); ++i)
    lblMot(i).setVisible(true);
}

// Judges a click on word i. The text colour 10 is the mark that a word has been found, so a label
// must not get it for another reason. A wrong click changes the clue and records no fault.
void MoCommun::lblMot_Click(int i) {
  if (boîteAffichée() || i >= MotsPh.size() || !lblMot(i).Enabled())
    return;
  platform::Label& l = lblMot(i);
  if (l.ForeColor() == QBColor(10)) {
    message(2, QStringLiteral("Attention"), QStringLiteral("Inutile de cliquer plusieurs fois au même endroit."), 9);
    return;
  }
  const QString& mot = item().mot;
  // A prefix test lets agreed forms through: < Petites > becomes < petites >, which starts with <
  // petit >. Without the lowering, a word that opens a sentence would fail.
  if (minusculesAZ(l.Caption()).startsWith(mot)) {
    l.setForeColor(QBColor(10));
    l.setFontItalic(true);
    lblMotATrouver.setCaption(indice());
    lblMotATrouver.setBackColor(QBColor(1));
    lblMotATrouver.setForeColor(QBColor(10));
    // One find per sentence is awaited: with 4 sentences the fourth find hides them and opens the
    // text box, so the pupil types from memory.
    if (++NbMotsCliqués == item().phrases.size()) {
      fraPh.setVisible(false);
      lblConsigne.setCaption(QString::fromUtf8("Maintenant récris ce mot dans la fenêtre jaune.\nPuis presse ENTREE."
                                               "\n(Si tu ne sais pas, presse ENTREE.)"));
      txtRép.setTop(lblConsigne.Top() + 2 * lblConsigne.Height());
      txtRép.setText(QString());
      txtRép.setVisible(true);
      txtRép.SetFocus();
    }
    return;
  }
  const QString nature = nomNature(item().nature);
  lblMotATrouver.setCaption(QStringLiteral("Mauvais choix. Je te rappelle que tu dois trouver\n") + nature +
                            QStringLiteral(" de ") + platform::numberText(double(mot.size())) +
                            QStringLiteral(" lettres, commun") +
                            (nature.startsWith(QLatin1String("une")) ? QStringLiteral("e") : QString()) +
                            QString::fromUtf8(" à toutes les phrases.\n"));
  lblMotATrouver.setBackColor(QBColor(15));
  lblMotATrouver.setForeColor(QBColor(12));
}

// Sees each key before the text box does: setting KeyAscii to 0 cancels the key. Backspace takes
// one off NbLettres, never below 0, to keep it in step with the text.
void MoCommun::txtRép_KeyPress(int& KeyAscii) {
  if (boîteAffichée()) {
    KeyAscii = 0;
    return;
  }
  const QString& mot = item().mot;
  if (KeyAscii == 8) {
    NbLettres = int16_t(std::max(0, NbLettres - 1));
    return;
  }
  // 94 is the lone circumflex: dropped in silence, so that it is not judged as a wrong letter.
  if (KeyAscii == 94) {
    KeyAscii = 0;
    return;
  }
  if (KeyAscii == 13) {
    KeyAscii = 0;
    const QString réponse = txtRép.Text().trimmed();
    if (réponse == mot) {
      // From here item() is the next item, and after the last there is none, so the end must be
      // tested before itemSuivant is called.
      ++NbTrouvés;
      NbLettres = 0;
      AfficheScore();
      if (NbTrouvés == int(Items.size()))
        message(3, QStringLiteral("Bravo"), QString::fromUtf8("Tu as fini ce jeu."), 4, QStringLiteral("Suite"),
                false);
      else
        itemSuivant();
    } else {
      // An empty answer is a pupil who does not know the word, as the
      // instruction asks: it counts as a wrong one.
      mauvaiseRéponse();
    }
    return;
  }
  if (KeyAscii >= 65 && KeyAscii <= 90) {
    KeyAscii = 0;
    message(2, QStringLiteral("Attention"), QString::fromUtf8("N'écris pas de majuscule."), 9);
    return;
  }
  if (lettreTapée(KeyAscii, mot, NbLettres) == Lettre::Fausse)
    message(4, QStringLiteral("Erreur"), QStringLiteral("Ce n'est pas la bonne lettre."), 12);
}

// FauteMot allows one record per item, however many wrong letters or answers follow; itemSuivant
// sets it back to 0.
void MoCommun::enregistreFaute() {
  if (FauteMot != 0)
    return;
  état().noteFaute(item().mot);
  FauteMot = 1;
}

// Shows the sentences again as a model to copy, with the text box in front. The labels are
// disabled and lblMot_Click tests that, so clicks no longer count; the item ends only when the
// right word is typed.
void MoCommun::mauvaiseRéponse() {
  enregistreFaute();
  fraPh.setVisible(true);
  txtRép.setTop(fraPh.Top() + fraPh.Height() - txtRép.Height());
  txtRép.ZOrder(0);
  lblMotATrouver.setCaption(QString::fromUtf8("Ecris le mot que tu as trouvé tout à l'heure.\nPuis presse ENTREE."));
  lblMotATrouver.setForeColor(QBColor(11));
  for (int i = 0; i < MotsPh.size(); ++i) {
    lblMot(i).setBackColor(QBColor(15));
    lblMot(i).setForeColor(QBColor(0));
    lblMot(i).setEnabled(false);
  }
  txtRép.SetFocus();
}

void MoCommun::itemSuivant() {
  // Must come before MotsPh is cleared, whose size tells how many labels are loaded. Label 0 is
  // spared, so the traces left on it by a find or a wrong answer are undone by hand below.
  for (int i = int(MotsPh.size()) - 1; i >= 1; --i)
    lblMot.Unload(i);
  platform::Label& modèle = lblMot(0);
  modèle.setEnabled(true);
  modèle.setForeColor(QBColor(15));
  modèle.setBackColor(QBColor(1));
  modèle.setFontItalic(false);
  MotsPh.clear();
  NbMotsCliqués = FauteMot = 0;
  TextePhrases.clear();
  txtRép.setText(QString());
  txtRép.setVisible(false);
  lblSuite_Click();
}

// Box 4, the wrong letter, is recorded when the pupil answers it; the other boxes just close.
void MoCommun::ouiMessage(int16_t étatBoîte) {
  fermeBoîte();
  if (étatBoîte == 4)
    enregistreFaute();
}

void MoCommun::aprèsFermeture() {
  if (txtRép.Visible()) {
    txtRép.setEnabled(true);
    txtRép.SetFocus();
  }
}

void MoCommun::Form_MouseMove(int button, int shift, double x, double y) {
  CadreJeu::Form_MouseMove(button, shift, x, y);
  imaInfo.setBorderStyle(0);
  lblInf.setVisible(false);
}

} // namespace melkavi
