/*
 * Lays out a page of styled text with one label per word, placed from left to right like a small
 * typesetter. Form_Load makes the title and word labels from the ones at index 0; a click on a
 * title splits its page into tokens, which disposeLesMots turns into placed words, while
 * appliqueCode updates the current style. That style lives in mise_, which is reset only when the
 * form loads, so it carries over from one page to the next.
 */
#include "infos.h"

#include "pages.h"
#include "routines.h"

#include "common/scaling.h"

#include "platform/appearance.h"

namespace revision {
namespace {

using platform::QBColor;
using platform::RGB;

// The colour is also the mark of a clickable word: the handlers compare ForeColor with it, and
// code letter C sets it.
constexpr int kViolet = 13;
// The margin at the page's right edge and the step of an indent, in twips
// that the screen scaling leaves as they are.
constexpr double kMarge = 500;
constexpr double kPasRetrait = 500;
constexpr double kEntreTitres = 300;

// The colour number of a code letter; -1 for another character, which leaves the current colour as
// it is.
int couleurDuCode(QChar c) {
  switch (c.unicode()) {
  case u'A': return 0;
  case u'B': return 9;
  case u'C': return 13;
  case u'D': return 2;
  case u'E': return 11;
  case u'F': return 12;
  default: return -1;
  }
}

} // namespace

Infos::Infos() : platform::Form(QStringLiteral("Infos")) {
  dessine();
  relieÉvénements();
}

void Infos::dessine() {
  setCaption(QStringLiteral("ZARURORA - Informations"));
  setWindowState(vbMaximized);
  setControlBox(false);
  setBackColor(platform::vbCyan);

  fraGrandsTitres.Move(0, 0, 3495, 6135);
  fraGrandsTitres.setCaption(QStringLiteral("Informations / Mode d'emploi"));
  fraGrandsTitres.setBackColor(RGB(255, 192, 192));
  // At 14 points its caption would not fit the column.
  platform::setFont(fraGrandsTitres, QStringLiteral("Arial"), 11.25, true);
  platform::Label& titre = lblGrandsTitres(0);
  titre.Move(120, 480, 3255, 375);
  titre.setForeColor(platform::vbYellow);
  titre.setBackColor(RGB(128, 0, 0));
  titre.setAlignment(platform::vbCenter);
  platform::setFont(titre, QStringLiteral("Times New Roman"), 14.25, true);
  titre.setFontItalic(true);

  fraInfos.Move(3480, 0, 5895, 6135);
  fraInfos.setBackColor(platform::vbWhite);
  platform::setFont(fraInfos, QStringLiteral("Arial"), 8.25, true);
  // Label 0 never shows a word. It stays hidden, its corner is where a page begins, and its height
  // sets the first line step.
  platform::Label& modèle = lblMot(0);
  modèle.Move(240, 360, 555, 270);
  modèle.setBackColor(platform::vbWhite);
  modèle.setAlignment(platform::vbCenter);
  modèle.setCaption(QStringLiteral(" "));
  modèle.setVisible(false);

  PlusDInfos.Move(480, 4080);
  PlusDInfos.setForeColor(platform::vbWhite);
  PlusDInfos.setBackColor(platform::vbBlue);
  platform::setFont(PlusDInfos, QStringLiteral("Arial"), 8.25, false);
  PlusDInfos.setFontItalic(true);
  PlusDInfos.setAutoSize(true);
  PlusDInfos.setVisible(false);

  lblCmdRetour.Move(120, 6240, 1695, 495);
  lblCmdRetour.setCaption(QStringLiteral("<<< Retour"));
  lblCmdRetour.setForeColor(QBColor(9));
  lblCmdRetour.setBackColor(platform::vbCyan);
  platform::setFont(lblCmdRetour, QStringLiteral("Arial"), 14.25, true);
}

void Infos::relieÉvénements() {
  lblGrandsTitres.Click = [this](int i) { lblGrandsTitres_Click(i); };
  lblGrandsTitres.MouseMove = [this](int i, int, int, double, double) {
    lblGrandsTitres(i).setBorderStyle(1);
    lblGrandsTitres(i).setForeColor(QBColor(11));
  };
  // Reaching the frame means the pointer has left the titles, so the highlight is taken off them
  // here.
  fraGrandsTitres.MouseMove = [this](int, int, double, double) {
    for (int i = 0; i < kNbPages; ++i) {
      lblGrandsTitres(i).setBorderStyle(0);
      lblGrandsTitres(i).setForeColor(QBColor(14));
    }
  };
  lblMot.Click = [this](int i) { lblMot_Click(i); };
  lblMot.MouseMove = [this](int i, int, int, double, double) {
    if (lblMot(i).ForeColor() != QBColor(kViolet))
      return;
    lblMot(i).setBorderStyle(1);
    dernierViolet_ = i;
  };
  fraInfos.MouseMove = [this](int, int, double, double) {
    lblMot(dernierViolet_).setBorderStyle(0);
  };
  PlusDInfos.Click = [this] { PlusDInfos_Click(); };
  lblCmdRetour.Click = [this] { lblCmdRetour_Click(); };
  lblCmdRetour.MouseMove = [this](int, int, double, double) {
    lblCmdRetour.setForeColor(QBColor(12));
  };
}

void Infos::Form_Load() {
  // The scaling comes before the labels are loaded and placed, because the title positions below
  // are computed from the scaled size of label 0.
  common::AdapteEcran(*this, 1, common::scaling::kPictureBoxFonts);
  mise_ = Mise{};
  const platform::Label& premier = lblGrandsTitres(0);
  for (int i = 0; i < kNbPages; ++i) {
    platform::Label& titre = lblGrandsTitres.Load(i);
    // With the unscaled sizes, the step is 375 + 300 = 675, so the third title (i = 2) stands at
    // 480 + 1350 = 1830.
    titre.setTop(premier.Top() + i * (premier.Height() + kEntreTitres));
    titre.setVisible(true);
    titre.setCaption(QString::fromUtf8(kPages[i].titre));
  }
  for (int i = 1; i <= kNbMots; ++i)
    lblMot.Load(i);
}

void Infos::Form_MouseMove(int, int, double, double) { lblCmdRetour.setForeColor(QBColor(9)); }

void Infos::lblGrandsTitres_Click(int index) {
  if (index < 0 || index >= kNbPages)
    return;
  fraInfos.setCaption(QString::fromUtf8("Un click sur un mot violet donne plus d'infos. "
                                        "Un click sur la fenêtre d'infos la fait disparaître."));
  PlusDInfos.setVisible(false);
  for (int i = 0; i <= kNbMots; ++i)
    lblMot(i).setBorderStyle(0);
  QStringList jetons;
  int16_t nb = 0;
  DécoupePhrAvecPonc(texteDePage(index), jetons, nb);
  // The blank widens the label after a comma or full stop, since the next word is placed right
  // against it. Tokens count from 1.
  for (int i = 1; i <= nb; ++i)
    if (jetons[i].endsWith(u',') || jetons[i].endsWith(u'.'))
      jetons[i] += u' ';
  disposeLesMots(jetons, nb);
}

// Reads a code by position: colour, font, size, underline, italic, bold, new line, indent.
// "#B1D00012" gives colour 9, Times New Roman, 14 points, no underline, italic or bold, a new line
// and two indent steps. An unknown colour, font or size keeps the former one. A short code is
// padded with blanks, which switch the three flags on, as only "0" switches them off, and set new
// line and indent to 0.
void Infos::appliqueCode(const QString& code) {
  const QString c = code.leftJustified(9, u' ');
  if (const int couleur = couleurDuCode(c[1]); couleur >= 0)
    mise_.couleur = couleur;
  static const char* const kPolices[] = {"Arial", "Times New Roman", "courier new"};
  if (c[2] >= u'0' && c[2] <= u'2')
    mise_.police = QString::fromLatin1(kPolices[c[2].unicode() - u'0']);
  static const QString kTailles = QStringLiteral("ABCDEFGHI");
  static const double kPoints[] = {8, 10, 12, 14, 16, 20, 24, 28, 36};
  if (const qsizetype t = kTailles.indexOf(c[3]); t >= 0)
    mise_.taille = kPoints[t];
  mise_.souligné = c[4] != u'0';
  mise_.italique = c[5] != u'0';
  mise_.gras = c[6] != u'0';
  mise_.àLaLigne = c[7].digitValue() < 0 ? 0 : c[7].digitValue();
  mise_.retrait = c[8].digitValue() < 0 ? 0 : c[8].digitValue();
}

// Here i runs over the tokens and n over the words placed, because a code uses up a token but no
// label. A code is followed by the word it styles; one at the very end is applied and shows
// nothing. Words beyond kNbMots are not shown.
void Infos::disposeLesMots(const QStringList& jetons, int16_t nb) {
  for (int i = 1; i <= kNbMots; ++i) {
    lblMot(i).setCaption(QString());
    lblMot(i).setVisible(false);
  }
  const platform::Label& origine = lblMot(0);
  double x = origine.Left();
  double y = origine.Top();
  int n = 0;
  for (int i = 1; i <= nb && n < kNbMots; ++i) {
    if (jetons[i].startsWith(u'#')) {
      appliqueCode(jetons[i]);
      if (++i > nb)
        break;
    }
    platform::Label& mot = lblMot(n + 1);
    mot.setForeColor(QBColor(mise_.couleur));
    mot.setFontName(mise_.police);
    mot.setFontSize(mise_.taille);
    mot.setFontItalic(mise_.italique);
    mot.setFontBold(mise_.gras);
    mot.setFontUnderline(mise_.souligné);
    mot.setAutoSize(true);
    // This holds for each word until another code changes it. The step is twice the height of the
    // word before, or of label 0 for the first word.
    if (mise_.àLaLigne == 1) {
      x = origine.Left();
      y += 2 * lblMot(n).Height();
    }
    mot.setCaption(jetons[i]);
    x += mise_.retrait * kPasRetrait;
    // The width is true only now that font and caption are set on a self-sizing label. Unscaled,
    // the limit is 5895 - 500 = 5395: a word 600 wide at x = 4900 would end at 5500 and so goes to
    // the next line, losing its indent.
    if (x + mot.Width() > fraInfos.Width() - kMarge) {
      x = origine.Left();
      y += 2 * lblMot(n).Height();
    }
    mot.Move(x, y);
    mot.setVisible(true);
    x = mot.Left() + mot.Width();
    ++n;
  }
  motsAffichés_ = n;
}

void Infos::lblMot_Click(int index) {
  platform::Label& mot = lblMot(index);
  if (mot.ForeColor() != QBColor(kViolet))
    return;
  // Trimmed because of the blank added after punctuation, which would otherwise be part of the
  // word looked up.
  PlusDInfos.setCaption(u'\n' + explication(mot.Caption().trimmed()));
  PlusDInfos.setTop(mot.Top() + mot.Height());
  PlusDInfos.setVisible(true);
  // Brought to the front, as it would otherwise lie among the words it covers.
  PlusDInfos.ZOrder(0);
}

void Infos::PlusDInfos_Click() { PlusDInfos.setVisible(false); }

void Infos::lblCmdRetour_Click() { Unload(); }

} // namespace revision
