/*
 * Shows the outcome of an exercise once, then offers the ways on. The constructor lays out the
 * form and wires its three choices; the first activation fits the form to the screen, writes the
 * text from the Module's counts and records the work if enough was played. The counts, the titles
 * and the pointer to the start form are shared through the Module, so they must be set before the
 * form is activated.
 */
#include "resultats.h"

#include "module.h"
#include "teba1.h"

#include "common/finresultats.h"
#include "common/scaling.h"
#include "common/survols.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace daribolt {
namespace {

using platform::numberText;
using platform::RGB;
using namespace platform::colours;

const QColor kOrangeClair = RGB(255, 224, 192);

// Gives the three choices one look. Their positions count from the inside of fraFinTrav, their
// container: the widest one ends at 3960 + 4455 = 8415, within the frame's 8655.
void choix(platform::Label& l, double left, double top, double width, double height, const char* légende) {
  l.Move(left, top, width, height);
  l.setCaption(QString::fromUtf8(légende));
  l.setAlignment(platform::vbCenter);
  platform::setFont(l, QStringLiteral("Arial"), 12, true);
  l.setForeColor(vbCyan);
  l.setBackColor(vbBlue);
}

} // namespace

// Each part is followed by a blank line. The percentage comes last and is left out when nothing
// was played.
QString texteRésultats(const QString& exercice, const QString& niveau, int16_t réussis, int16_t joués) {
  QString t = QStringLiteral("\n");
  for (const QString& partie : {QStringLiteral("Exercice choisi : ") + exercice, QStringLiteral("Niveau choisi : ") + niveau,
                                QStringLiteral("Coups réussis   : ") + numberText(réussis),
                                QStringLiteral("Coups joués     : ") + numberText(joués)})
    t += partie + QStringLiteral("\n\n");
  // The test keeps the division from a zero count. The product is computed as int, so 400
  // successes give 40000 without overflowing 16 bits, and the division drops the fraction: 5 out
  // of 7 gives 500 / 7 = 71.
  if (joués != 0)
    t += QStringLiteral("Pourcentage de réussites : ") + numberText(int(réussis * 100 / joués)) + QStringLiteral(" %.");
  return t;
}

Résultats::Résultats() : platform::Form(QString::fromUtf8("Résultats")) {
  setCaption(QStringLiteral("DARIBOLT - Résultats"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(vbCyan);

  lblTitre.Move(120, 120, 9375, 975);
  lblTitre.setCaption(QStringLiteral("RESULTATS "));
  lblTitre.setForeColor(vbBlue);
  platform::setFont(lblTitre, QStringLiteral("Times New Roman"), 36, true);
  lblRésult.Move(120, 1080, 9375, 3495);
  lblRésult.setForeColor(vbBlack);
  platform::setFont(lblRésult, QStringLiteral("Arial"), 12);
  lblRésult.setWordWrap(true);
  for (platform::Label* l : {&lblTitre, &lblRésult}) {
    l->setAlignment(platform::vbCenter);
    l->setBackColor(kOrangeClair);
  }

  fraFinTrav.Move(480, 4680, 8655, 2055);
  fraFinTrav.setCaption(QStringLiteral("Que souhaites-tu faire ?"));
  fraFinTrav.setBackColor(vbBlue);
  fraFinTrav.setForeColor(vbCyan);
  platform::setFont(fraFinTrav, QStringLiteral("Arial"), 9.75, true);
  choix(lblCmdAutrTxt, 360, 480, 2895, 495, "Continuer Daribolt");
  choix(lblCmdAutrEx, 3960, 480, 4455, 375, "Un exercice autre que Daribolt");
  choix(lblCmdStop, 2640, 1320, 4095, 375, "Arrêter et laisser la place à un autre");
  lblCmdAutrTxt.Click = [this] { lblCmdAutrTxt_Click(); };
  lblCmdAutrEx.Click = [this] { lblCmdAutrEx_Click(); };
  lblCmdStop.Click = [this] { lblCmdStop_Click(); };
  common::relieSurvols(fraFinTrav, {&lblCmdAutrTxt, &lblCmdAutrEx, &lblCmdStop}, 11);
}

void Résultats::Form_Activate() {
  // The box below activates the form again: it is shown and recorded once.
  if (jugé_)
    return;
  // Set before the box opens: set after it, the activation the box causes would find the flag
  // still false and run all of this again.
  jugé_ = true;
  common::AdapteEcran(*this, 1);
  const Module& m = module();
  lblRésult.setCaption(texteRésultats(m.TitreExercice, m.TitreNiveau, m.CoupsRéussis, m.CoupsJoués));
  // With 4 answers the box explains why nothing is kept; with 5 the exercise is recorded and no
  // box is shown from here.
  if (m.CoupsJoués >= kCoupsMinimum) {
    enregistre();
    return;
  }
  platform::MsgBox(QStringLiteral("Tu n'as pas assez travaillé cet exercice.\n"
                                  "Je n'enregistre tes résultats que si tu joues au moins 5 fois."),
                   platform::vbOKOnly, QString());
}

// Only closes this form. Unlike the two other choices it does not call rendLaMain, so the program
// goes on.
void Résultats::lblCmdAutrTxt_Click() { Unload(); }

void Résultats::lblCmdAutrEx_Click() {
  // This and the stop choice differ only by the code passed, "1" or "0". The start form is
  // dereferenced, so it must still exist: Teba1 sets the pointer when built and clears it when
  // destroyed.
  common::rendLaMain(module().départ, QStringLiteral("1"), *this, *module().accueil);
}

void Résultats::lblCmdStop_Click() {
  common::rendLaMain(module().départ, QStringLiteral("0"), *this, *module().accueil);
}

} // namespace daribolt
