/*
 * Lets the pupil put a partly mixed word list back in order by swaps. construit sorts the module's
 * words into two lists: lstMots, hidden, stays sorted as the answer, and lstMoMél, on show, has
 * the block's words moved round by mélange. lstMoMél_Click works in two steps held in EtapeChoix,
 * first the misplaced word, then its row, and VérifOrdre compares the lists after each swap. Too
 * many errors lead, through ouiMessage, to activation and the same mix again.
 */
#include "ordralph.h"

#include "platform/appearance.h"

#include <QSet>

namespace melkavi {
namespace {

using platform::QBColor;

} // namespace

OrdrAlph::OrdrAlph()
    : CadreJeu(QStringLiteral("OrdrAlph"), QString::fromUtf8("Ordre alphabétique"),
               {{240, 6600}, {3600, 6120}, QPointF(7680, 6360), {2160, 6840}, 9720, 975}, 3) {
  lblConsigne.Move(0, 0, 9495, 975);
  lblConsigne.setBackColor(platform::RGB(0, 255, 255));

  lstMoMél.Move(0, 960, 9495, 3765);
  lstMots.Move(5520, 5640, 1095, 630);
  for (platform::ListBox* l : {&lstMoMél, &lstMots}) {
    l->setBackColor(platform::RGB(255, 255, 0));
    l->setColumns(4);
    platform::setFont(*l, QStringLiteral("Arial"), 12, true);
  }
  lstMoMél.setEnabled(false);
  lstMots.setVisible(false);
  lstMoMél.Click = [this] { lstMoMél_Click(); };
  // Zeroing the key keeps the arrow keys from moving the selection, so rows are chosen by mouse.
  lstMoMél.KeyDown = [](int& k, int) { k = 0; };

  lblNErrPermises.Move(5520, 6960, 3135, 255);
  lblNErrPermises.setCaption(QString::fromUtf8("Nombre d'erreurs permises : 0"));
  lblNErrPermises.setBackColor(platform::RGB(0, 0, 128));
  lblNErrPermises.setForeColor(Qt::white);
  lblNErrPermises.setAlignment(platform::vbCenter);
  platform::setFont(lblNErrPermises, QStringLiteral("Arial"), 8.25, true);
}

std::optional<OrdrAlph::Bloc> OrdrAlph::LitDonnées(platform::TextFile& bloc, const QStringList& module) {
  const int n = bloc.readInteger();
  // With a single word the rotation would leave it in its own row, with nothing to find.
  if (n < 2 || n > module.size())
    return std::nullopt;
  Bloc b;
  for (int i = 0; i < n; ++i)
    b.mots << bloc.readItem();
  b.erreursPermises = bloc.readInteger16();
  // Words out of the list, or twice in the block, would leave a list that
  // cannot be put back in order.
  if (b.erreursPermises < 0 || QSet<QString>(b.mots.begin(), b.mots.end()).size() != n ||
      !std::all_of(b.mots.begin(), b.mots.end(), [&module](const QString& m) { return module.count(m) == 1; }))
    return std::nullopt;
  return b;
}

bool OrdrAlph::ChargeJeu(platform::TextFile& bloc) {
  auto b = LitDonnées(bloc, état().MotsModule);
  if (!b)
    return false;
  MotsJeu = b->mots;
  NbErrPermises = b->erreursPermises;
  return true;
}

// Sorts on a key of plain letters: < Cœur > becomes < coeur >. Words with equal keys are then
// compared as written, by character code, which gives cote, coté, côte, côté.
QStringList ordreAlphabétique(QStringList mots) {
  // Accents and capitals count only between words of the same letters.
  const auto lettres = [](const QString& mot) {
    QString l;
    // The decomposed form splits é into e and a combining accent, which the last test drops;
    // ligatures do not decompose, so they are spelt out by hand.
    for (QChar c : mot.normalized(QString::NormalizationForm_D).toLower()) {
      if (c == u'œ')
        l += QStringLiteral("oe");
      else if (c == u'æ')
        l += QStringLiteral("ae");
      else if (c.category() != QChar::Mark_NonSpacing)
        l += c;
    }
    return l;
  };
  std::stable_sort(mots.begin(), mots.end(), [&lettres](const QString& a, const QString& b) {
    const QString la = lettres(a), lb = lettres(b);
    return la != lb ? la < lb : a < b;
  });
  return mots;
}

void OrdrAlph::construit() {
  lstMots.Clear();
  lstMoMél.Clear();
  ordre_ = ordreAlphabétique(état().MotsModule);
  for (const QString& m : ordre_) {
    lstMots.AddItem(m);
    lstMoMél.AddItem(m);
  }
  lblConsigne.setCaption(QString::fromUtf8("\nLa liste des mots n'est plus dans l'ordre alphabétique.\n"
                                           "Tu devras la remettre dans cet ordre alphabétique."));
  // Rows are kept in the block's order, which decides the rotation. LitDonnées let through only
  // words found once in the module, so rangDe finds each one. activation reads these rows and must
  // come after.
  PlaceMot.clear();
  for (const QString& m : MotsJeu)
    PlaceMot << int16_t(rangDe(m));
  activation();
  MajScore();
}

// With block words at rows 2, 5 and 7, row 2 shows the word of 5, row 5 that of 7 and row 7 that
// of 2. Words are read from lstMots, which play does not change, so a restart gives the same mix.
void OrdrAlph::mélange() {
  const int n = int(MotsJeu.size());
  for (int j = 0; j < n; ++j)
    lstMoMél.setList(PlaceMot[j], lstMots.List(PlaceMot[(j + 1) % n]));
}

void OrdrAlph::activation() {
  EtapeChoix = 0;
  NbMotsPlacés = 0;
  NbErreurs = 0;
  MotChoisi.clear();
  PlaceChoisie = 0;
  EtatBox = 0;
  mélange();
}

void OrdrAlph::MajScore() {
  AfficheScore();
  lblNErrPermises.setCaption(QString::fromUtf8("Nombre d'erreurs permises : ") + platform::numberText(NbErrPermises));
}

void OrdrAlph::consigneDépart() {
  lblConsigne.setBackColor(QBColor(15));
  lblConsigne.setForeColor(QBColor(12));
  lblConsigne.setCaption(QString::fromUtf8("\nClique sur un des mots qui n'est pas à sa place."));
}

void OrdrAlph::lblSuite_Click() {
  if (démarré_)
    return;
  démarré_ = true;
  consigneDépart();
  picSuite.setVisible(false);
  lstMoMél.setEnabled(true);
}

void OrdrAlph::lstMoMél_Click() {
  const int r = lstMoMél.ListIndex();
  if (r < 0 || !démarré_ || !lstMoMél.Enabled() || boîteAffichée())
    return;
  lstMoMél.setListIndex(-1);   // so that the same row clicked again is judged again
  const QString mot = lstMoMél.List(r);
  if (EtapeChoix == 0) {
    if (mot != lstMots.List(r)) {
      lblConsigne.setBackColor(QBColor(12));
      lblConsigne.setForeColor(QBColor(14));
      lblConsigne.setCaption(QStringLiteral("\nOui, < ") + mot + QString::fromUtf8(" > n'est pas à sa place.\n"
                                                                                   "Clique à l'endroit où il devrait se trouver."));
      EtapeChoix = 1;
      MotChoisi = mot;
      PlaceChoisie = int16_t(r);
    } else {
      ++NbErreurs;
      message(2, QStringLiteral("Attention"), QString::fromUtf8("Non, ce mot est bien à sa place."), 12);
    }
    return;
  }
  // The sorted list tells which word belongs in row r. After a wrong row EtapeChoix stays 1, so
  // the chosen word still waits for its place.
  if (lstMots.List(r) == MotChoisi) {
    lstMoMél.setList(PlaceChoisie, mot);
    lstMoMél.setList(r, MotChoisi);
    ++NbMotsPlacés;
    MajScore();
    VérifOrdre();
  } else {
    ++NbErreurs;
    message(2, QStringLiteral("Attention"), QString::fromUtf8("Ce n'est pas la bonne place."), 12);
  }
}

void OrdrAlph::VérifOrdre() {
  for (int r = 0; r < lstMots.ListCount(); ++r)
    if (lstMots.List(r) != lstMoMél.List(r)) {
      EtapeChoix = 0;
      consigneDépart();
      return;
    }
  // The allowed number itself still passes: with 2 allowed, 2 errors win and 3 bring box 4.
  if (NbErreurs > NbErrPermises) {
    message(4, QStringLiteral("Attention"), QString(), 12);
    lblBox.setCaption(QString::fromUtf8("\nTu as remis de l'ordre dans cette liste.\nMais tu as fait trop d'erreurs."
                                        "\n\nJe te propose de refaire cet exercice."));
    return;
  }
  lblConsigne.setVisible(false);
  // Each swap counted one word, but the last one settles two: 3 rotated words take 2 swaps, so
  // this adds the third and the score reaches 3 of 3.
  ++NbMotsPlacés;
  MajScore();
  message(3, QStringLiteral("Bravo"), QString::fromUtf8("Tu as remis de l'ordre dans cette liste."), 4,
          QStringLiteral("Suite"));
}

void OrdrAlph::ouiMessage(int16_t étatBoîte) {
  fermeBoîte();
  if (étatBoîte != 4)
    return;
  consigneDépart();
  activation();
  // The score of the finished attempt would tell the pupil a wrong count.
  MajScore();
}

} // namespace melkavi
