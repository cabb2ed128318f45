/*
 * Runs the choice form as a chain of clicks. Opening the form reads the catalogue and the exercise
 * names; a click on a series then stores it in the shared module state and offers the exercises
 * its type allows, and a click on an exercise completes the choice. Both lead to the confirmation
 * box, whose Suite button loads the series and names the exercise screen. ModeBoîte guards the two
 * box buttons, so their handlers act only between confirme and the answer. In editor mode a click
 * on a series skips exercise and box, loads at once and goes to Utilitaire.
 */
#include "kerta2.h"

#include "editor/editeur.h"
#include "module.h"

#include "common/finresultats.h"
#include "common/scaling.h"
#include "common/survols.h"
#include "platform/appearance.h"
#include "platform/messagebox.h"
#include "platform/surface.h"

#include <QFontMetrics>
#include <QWidget>

namespace kerta {
namespace {

using platform::QBColor;
using platform::RGB;
using platform::u;

const QColor kBleuNuit = RGB(0, 0, 128);

constexpr int kRangéesMax = 22;
constexpr double kHauteurRangée = 240;

void boutonBox(platform::Label& l, double left, double width) {
  l.Move(left, 1800, width, 495);
  l.setAlignment(platform::vbCenter);
  platform::setFont(l, QStringLiteral("Arial"), 20.25, true);
  l.setBackColor(RGB(128, 255, 128));
  l.setForeColor(QBColor(9));
}

} // namespace

Kerta2::Kerta2() : platform::Form(QStringLiteral("Kerta2")) {
  setCaption(QStringLiteral("KERTA - 2 - Choix de l'exercice"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(kBleuNuit);

  lblChoixTh.Move(240, 0, 9135, 840);
  lblChoixTh.setAlignment(platform::vbCenter);
  lblChoixTh.setForeColor(platform::vbYellow);
  lblChoixTh.setBackColor(kBleuNuit);
  platform::setFont(lblChoixTh, QStringLiteral("Arial"), 9.75, true);
  lstTh.Move(240, 840, 9135, kRangéesMax * kHauteurRangée);
  platform::setFont(lstTh, QStringLiteral("Arial"), 8.25, true);

  fraChoixEx.Move(6000, 1680, 3375, 2415);
  fraChoixEx.setCaption(QStringLiteral("Clique sur l'exercice que tu veux faire."));
  platform::setFont(fraChoixEx, QStringLiteral("Arial"), 8.25, true);
  fraChoixEx.setBackColor(QBColor(14));
  fraChoixEx.setVisible(false);
  lstEx.Move(120, 480, 3135, 1815);
  platform::setFont(lstEx, QStringLiteral("Arial"), 8.25, true);

  fraBox.Move(1800, 2280, 5895, 2535);
  platform::setFont(fraBox, QStringLiteral("Arial"), 12, true);
  fraBox.setForeColor(platform::vbYellow);
  fraBox.setVisible(false);
  lblBox.Move(120, 360, 5655, 1335);
  lblBox.setAlignment(platform::vbCenter);
  lblBox.setBackColor(RGB(192, 255, 192));
  lblBox.setForeColor(platform::vbBlue);
  platform::setFont(lblBox, QStringLiteral("Arial"), 8.25, true);
  boutonBox(lblCmdBoxOui, 480, 1575);
  boutonBox(lblCmdBoxNon, 3720, 1815);

  picRetour.Move(240, 6120, common::kCellRetour.width, common::kCellRetour.height);
  // These two hidden labels mark the right and bottom edges of the design area. confirme reads
  // their positions to centre the box, so they must stay on the form although the pupil does not
  // see them.
  lblBorneDroite.Move(9600, 0, 15, 15);
  lblBorneBas.Move(0, 7200, 15, 15);
  for (platform::Label* l : {&lblBorneDroite, &lblBorneBas}) {
    l->setCaption(QStringLiteral("Label1"));
    l->setVisible(false);
  }
  relieÉvénements();
}

void Kerta2::relieÉvénements() {
  lstTh.Click = [this] { lstTh_Click(); };
  lstEx.Click = [this] { lstEx_Click(); };
  for (platform::ListBox* l : {&lstTh, &lstEx}) {
    // Setting the key to 0 swallows it, which leaves the mouse as the way to choose in both lists.
    l->KeyDown = [](int& key, int) { key = 0; };
    l->KeyPress = [](int& key) { key = 0; };
  }
  lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
  common::relieRetour(picRetour, [this] { picRetour_Click(); });
  // The mouse over the series list puts back the frame's resting colour, while the mouse over the
  // frame itself gives it the highlight.
  lstTh.MouseMove = [this](int, int, double, double) { fraChoixEx.setBackColor(QBColor(14)); };
  fraChoixEx.MouseMove = [this](int, int, double, double) { fraChoixEx.setBackColor(QBColor(12)); };
  common::relieSurvols(fraBox, {&lblCmdBoxOui, &lblCmdBoxNon});
}

void Kerta2::Form_Activate() {
  // A message box over the form activates it again: it is scaled once and
  // the choice in progress stays.
  if (lu_)
    return;
  lu_ = true;
  common::AdapteEcran(*this, 1);
  ModeBoîte = 0;
  const Module& m = module();
  lblChoixTh.setCaption(m.ModeEditeur == 1
                            ? u("\n Quelle série souhaitez-vous charger?")
                            : u("\n Clique sur la série que tu veux faire.\n (txt) veut dire que la série est une petite histoire."));
  try {
    // Either read can throw FichierKerta. The form then shows the message and closes, since
    // without catalogue or names it has nothing to offer.
    catalogue_ = litCatalogue();
    nomsEx_ = litNomsExercices();
  } catch (const FichierKerta& e) {
    platform::MsgBox(QString::fromStdString(e.what()), platform::vbExclamation, QStringLiteral("ERREUR DE FICHIER"));
    Unload();
    return;
  }
  lstTh.Clear();
  for (int i = 0; i < catalogue_.NbSéries(); ++i)
    lstTh.AddItem(QStringLiteral("  ") + catalogue_.TitreSérie[i] +
                  (catalogue_.TypeCatalogue[std::size_t(i)] == kHistoire ? QStringLiteral("  (txt)") : QString()));
  // The list is shortened to its rows, 22 at most. AdapteEcran has already scaled the form, so a
  // height computed from design units must be multiplied by RapportY here.
  lstTh.setHeight(std::min(catalogue_.NbSéries(), kRangéesMax) * kHauteurRangée * common::RapportY);
  // As few columns as the titles need: a column a third of the list wide
  // cut the long titles of sense-question series.
  const QFontMetrics lettres(lstTh.widget()->font());
  // Rows that fit in the scaled list, counting 2 pixels of spacing for each; at least 1, because
  // the next line divides by it. The columns are then rounded up: 30 series at 12 rows give (30 +
  // 11) / 12 = 3 columns, and an empty catalogue still gives 1.
  const int rangées = std::max(1, int(lstTh.widget()->height() / (lettres.height() + 2)));
  lstTh.setColumns(std::max(1, (catalogue_.NbSéries() + rangées - 1) / rangées));
}

void Kerta2::Form_MouseMove(int, int, double, double) { picRetour.setBorderStyle(0); }

namespace {

// ChargerDonn, with its message when the series cannot be loaded.
void chargeEtSignale(Module& m) {
  switch (chargeSérie(m)) {
  case Chargement::Chargée:
    break;
  case Chargement::Absente:
    platform::MsgBox(u("Ce thème est absent."), platform::vbOKOnly, QStringLiteral("ERREUR DE FICHIER"));
    break;
  case Chargement::Abîmée:
    platform::MsgBox(u("Cette série de phrases est abîmée : KERTA ne peut pas l'utiliser."), platform::vbOKOnly,
                     QStringLiteral("ERREUR DE FICHIER"));
    break;
  }
}

} // namespace

void Kerta2::lstTh_Click() {
  // The previous series' exercises are hidden and cleared before the index is checked, so a click
  // that selects nothing leaves no stale exercise list on screen.
  fraChoixEx.setVisible(false);
  lstEx.Clear();
  const int i = lstTh.ListIndex();
  if (i < 0 || i >= catalogue_.NbSéries())
    return;
  Module& m = module();
  m.NoSérie = int16_t(i);
  m.NomCourt = catalogue_.NomCourtSérie[i];
  m.TitreThème = catalogue_.TitreSérie[i];
  if (m.ModeEditeur == 1) {
    // The editor form follows even when the load failed; the message box has reported it by then.
    chargeEtSignale(m);
    Unload();
    common::ensuiteMontre<Utilitaire>();
    return;
  }
  switch (catalogue_.TypeCatalogue[std::size_t(i)]) {
  case kEnVrac:
    NbExProposés = 7;
    break;
  case kHistoire:
    NbExProposés = 5;
    break;
  case kQuestionsDeSens:
    // A series of sense questions has a single exercise, so the list is skipped: number and name
    // are set here and the box opens directly. Number 8 leads to screen code 9.
    NbExProposés = 1;
    m.NomExercice = QStringLiteral("Questions de sens");
    m.NoExercice = 8;
    confirme();
    return;
  default:
    return;
  }
  // The type's exercises are the first ones of the names read, 7 or 5 of them, or fewer if the
  // names run short. Their order matters, because lstEx_Click turns the place in the list into the
  // exercise number.
  for (int k = 0; k < NbExProposés && k < nomsEx_.size(); ++k)
    lstEx.AddItem(nomsEx_[k]);
  fraChoixEx.setVisible(true);
  fraChoixEx.ZOrder(0);
}

void Kerta2::lstEx_Click() {
  const int k = lstEx.ListIndex();
  if (k < 0)
    return;
  Module& m = module();
  m.NomExercice = lstEx.List(k);
  m.NoExercice = int16_t(k + 1);
  confirme();
}

void Kerta2::confirme() {
  const Module& m = module();
  const bool qds = catalogue_.TypeCatalogue[std::size_t(m.NoSérie)] == kQuestionsDeSens;
  const QString texte = qds ? m.TitreThème
                            : QStringLiteral("Thème : ") + m.TitreThème + QStringLiteral("                Exercice : ") +
                                  m.NomExercice;
  lblBox.setCaption(QStringLiteral("\n\n") + texte);
  // Centres the box between the edge markers. In design units that is (9600 - 5895) / 2 = 1852.5
  // from the left and (7200 - 2535) / 2 = 2332.5 from the top; reading the controls keeps it right
  // after scaling.
  fraBox.Move((lblBorneDroite.Left() - fraBox.Width()) / 2, (lblBorneBas.Top() - fraBox.Height()) / 2);
  fraBox.setBackColor(QBColor(9));
  fraBox.setCaption(QStringLiteral("Ta sélection"));
  lblCmdBoxOui.setCaption(QStringLiteral("Suite"));
  lblCmdBoxNon.setCaption(QStringLiteral("Annuler"));
  lblCmdBoxOui.setVisible(true);
  lblCmdBoxNon.setVisible(true);
  fraBox.setVisible(true);
  fraBox.ZOrder(0);
  // The lists wait for the answer: a click under the box would change the
  // choice it shows.
  lstTh.setEnabled(false);
  lstEx.setEnabled(false);
  ModeBoîte = 2;
}

void Kerta2::lblCmdBoxNon_Click() {
  if (ModeBoîte != 2)
    return;
  fraBox.setVisible(false);
  fraChoixEx.setVisible(false);
  // Undoes the lock set by confirme; without it the lists would stay dead after Annuler. The
  // exercise frame is hidden too, so the pupil starts again from the series.
  lstTh.setEnabled(true);
  lstEx.setEnabled(true);
  ModeBoîte = 0;
}

void Kerta2::lblCmdBoxOui_Click() {
  if (ModeBoîte != 2)
    return;
  Module& m = module();
  // The load comes before the test on NomCourt, whose empty value means that no series is loaded:
  // the form then closes without opening an exercise. Otherwise exercise n opens by code n + 1, so
  // exercise 3 gives code 4.
  chargeEtSignale(m);
  Unload();
  if (!m.NomCourt.isEmpty())
    montreÉcran(int16_t(m.NoExercice + 1));
}

void Kerta2::picRetour_Click() { Unload(); }

} // namespace kerta
