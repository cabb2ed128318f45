/*
 * Shows a pupil the saved records of one exercise and a verdict on the last of them. Form_Load
 * fills the list; a click hands the row index and the pupil's result text to AffRésultExercice,
 * which picks out the matching records, writes a line for each and asks appréciation about the
 * last. The row index is the key throughout, tying together the entry, the record's letter and the
 * game left without a verdict. The free functions touch no control, so the form alone decides what
 * is visible.
 */
#include "tousresult.h"

#include "module.h"

#include "common/finresultats.h"
#include "common/scaling.h"
#include "items/daribolt.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/textcodec.h"

#include <algorithm>
#include <cmath>

namespace daribolt {
namespace {

using platform::numberText;
using platform::RGB;
using namespace platform::colours;

// The return arrow of this form, in iconesfl.bmp.
constexpr common::SheetCell kCellRetour{15, 30, 1860, 990};

// The order is fixed by the saved data: row x is matched with records whose first character has
// code 65 + x, and kJeu points at row 5. Moving an entry would show another exercise's records
// under its name.
const char* const kEntrées[kNbExercices] = {"Classement",
                                            "Addition soustraction",
                                            "Encadrement",
                                            "Ecriture en chiffres",
                                            "Multiplication division",
                                            "Trouver un nombre",
                                            "Conversions",
                                            "Conversions et opérations",
                                            "Unités de temps : conversions",
                                            "Unités de temps : opérations",
                                            "Ecriture en lettres"};

// "Trouver un nombre" is a game: its records are listed, never assessed.
constexpr int kJeu = 5;

struct Bande {
  int jusquÀ;   // the highest percentage of the band
  const char* message;
};
// Limits rise, each belongs to its own band, and the first that fits wins: 30 takes the first
// message, 31 the second. Percentages arrive rounded down, so 199 right out of 200 (99.5) stays in
// the 99 band and the last message needs a full score.
const Bande kBandes[] = {
    {30, "Tu as eu trop de difficulté. Choisis un niveau plus facile."},
    {50, "Tu as eu des difficultés. Exerce-toi encore."},
    {70, "Ce n'est pas mal, mais je suis sûr que tu peux faire mieux."},
    {90, "C'est bien, mais je suis certain que tu peux encore progresser."},
    {99, "Excellent travail. Essaie de faire un sans faute."},
    {100, "Parfait. Tu as fait un sans faute. Félicitations."},
};

} // namespace

QStringList entréesTousRésult() {
  QStringList l;
  for (const char* e : kEntrées)
    l << QString::fromUtf8(e);
  return l;
}

QString appréciation(int J, int P) {
  // Tested first, so a short record gets this answer whatever its percentage, even 100.
  if (J < 20)
    return QStringLiteral("Tu as joué moins de 20 fois : exerce-toi plus.");
  if (P < 0)
    return {};
  for (const Bande& b : kBandes)
    if (P <= b.jusquÀ)
      return QString::fromUtf8(b.message);
  return {};
}

std::optional<RésultatsExercice> AffRésultExercice(const QString& RésultElève, int x) {
  namespace item = items::daribolt;
  QString T;
  std::optional<item::Enregistrement> dernier;
  const int n = item::nombre(RésultElève);
  for (int i = 0; i < n; ++i) {
    const QStringView six = item::enregistrement(RésultElève, i);
    // 65 is the code of A, so row 0 reads the A records and row 5 the F ones. Filtering before
    // décode means an unreadable record of another exercise does not stop this one.
    if (platform::Asc(six.left(1).toString()) != 65 + x)
      continue;
    const std::optional<item::Enregistrement> e = item::décode(six);
    if (!e)
      return std::nullopt;
    // Multiplying before dividing keeps whole results whole: 29 of 100 is 2900 / 100 = 29, where
    // 0.29 * 100 falls just under 29 and would floor to 28. 17 of 23 (73.9) shows as 73.
    const int P = int(std::floor(100.0 * e->réussis / e->joués));
    T += QStringLiteral(" Niveau ") + numberText(e->niveau) + QStringLiteral(" : Coups réussis : ") +
         numberText(e->réussis) + QStringLiteral(" \t Coups joués : ") + numberText(e->joués) +
         QStringLiteral("\t Pourcentage : ") + numberText(P) + QStringLiteral(" %.\r\n");
    // Overwritten at each match, so the loop leaves the last matching record in stored order.
    dernier = e;
  }
  if (!dernier)
    return RésultatsExercice{QStringLiteral("Tu n'as pas commencé cet exercice."), {}};
  RésultatsExercice r{T, {}};
  if (x != kJeu)
    r.appréciation = QStringLiteral("Appréciation sur le dernier exercice fait :\n\n") +
                     appréciation(dernier->joués, int(std::floor(100.0 * dernier->réussis / dernier->joués)));
  return r;
}

TousRésult::TousRésult() : platform::Form(QString::fromUtf8("TousRésult")) {
  setCaption(QStringLiteral("Tous les résultats"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(vbCyan);

  lblTousRésult.Move(240, 120, 9135, 495);
  lblTousRésult.setAlignment(platform::vbCenter);
  lblTousRésult.setForeColor(vbBlue);
  lblTousRésult.setBackColor(vbCyan);
  platform::setFont(lblTousRésult, QStringLiteral("Arial"), 12, true);
  lstTousRésult.Move(240, 720, 3135, 2880);
  platform::setFont(lstTousRésult, QStringLiteral("Arial"), 9.75, true);
  txtTousRésult.Move(3480, 720, 6000, 4335);   // to the form's edge: the lines are long
  txtTousRésult.setMultiLine(true);
  txtTousRésult.setScrollBars(2);
  txtTousRésult.setLocked(true);
  platform::setFont(txtTousRésult, QStringLiteral("Arial"), 8.25);
  txtTousRésult.setVisible(false);
  lblCommentaires.Move(3600, 5160, 5775, 975);
  lblCommentaires.setAlignment(platform::vbCenter);
  lblCommentaires.setWordWrap(true);
  lblCommentaires.setForeColor(vbBlue);
  lblCommentaires.setBackColor(RGB(255, 255, 192));
  platform::setFont(lblCommentaires, QStringLiteral("Arial"), 9.75, true);
  lblCommentaires.setVisible(false);
  picRetour.Move(240, 6000, kCellRetour.width, kCellRetour.height);
  picRetour.setBorderStyle(0);
  picRetour.Paint = [this] { common::paintButtonCell(picRetour, kCellRetour); };
  // The border marks the picture while the pointer is on it; Form_MouseMove takes it off when the
  // pointer is back on the form.
  picRetour.MouseMove = [this](int, int, double, double) { picRetour.setBorderStyle(1); };
  picRetour.Click = [this] { Unload(); };
  lstTousRésult.Click = [this] { lstTousRésult_Click(); };
}

void TousRésult::Form_Load() {
  // The scaling gives the list its height on the screen: stretched once
  // more it went on under the return picture.
  common::AdapteEcran(*this, 1);
  // The lines of two-digit counts hold on one line only at a label's font
  // (the smaller ratio, nine tenths): at the box's own they wrapped "%.".
  txtTousRésult.setFontSize(8.25 * 0.9 * std::min(common::RapportX, common::RapportY));
  lblTousRésult.setCaption(QStringLiteral("Clique sur l'exercice dont tu veux voir les résultats."));
  lstTousRésult.Clear();
  for (const QString& e : entréesTousRésult())
    lstTousRésult.AddItem(e);
}

void TousRésult::Form_MouseMove(int, int, double, double) { picRetour.setBorderStyle(0); }

void TousRésult::lstTousRésult_Click() {
  const int x = lstTousRésult.ListIndex();
  if (x < 0 || x >= kNbExercices)
    return;
  // Hidden before the records are read, so that the verdict on an exercise chosen earlier does not
  // stay up when AffRésultExercice returns nothing.
  lblCommentaires.setVisible(false);
  txtTousRésult.setVisible(true);
  const std::optional<RésultatsExercice> r = AffRésultExercice(module().RésultElève(), x);
  if (!r)
    return;
  txtTousRésult.setText(r->texte);
  lblCommentaires.setCaption(r->appréciation);
  // The verdict is empty for the game and for an exercise not begun; hiding the label then avoids
  // an empty coloured box.
  lblCommentaires.setVisible(!r->appréciation.isEmpty());
}

} // namespace daribolt
