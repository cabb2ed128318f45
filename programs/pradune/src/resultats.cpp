/*
 * Builds the closing screen of a question, then turns the outcome held in the shared Module into
 * text, points and stored progress. The constructor lays out the controls and wires the four
 * labels that serve as buttons; scoring waits for Form_Load. That handler calls compteLaQuestion,
 * which for a found question changes Points, EssaisRestants and NoJeu, then puts the resulting
 * values in the progress string before it calls enregistre. The click handlers then unload the
 * form, show Présente or hand control to common::rendLaMain.
 */
#include "resultats.h"

#include "cases.h"
#include "module.h"
#include "pradune1.h"
#include "presente.h"
#include "progres.h"

#include "common/finresultats.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"

#include <cmath>

namespace pradune {
namespace {

using platform::numberText;
using platform::QBColor;
using platform::RGB;
using platform::u;

const QColor kOrange = RGB(255, 192, 128);
const QColor kCyanPâle = RGB(192, 255, 255);


} // namespace

Résultats::Résultats() : platform::Form(QString::fromUtf8("Résultats")) {
  setCaption(QString::fromUtf8("PRADUNE - Résultats"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(kCyanPâle);

  lblTitre.Move(0, 0, 9375, 615);
  lblTitre.setCaption(u("Tes  résultats   de   PRADUNE"));
  lbltousrésult.Move(0, 600, 9375, 3615);
  for (platform::Label* l : {&lblTitre, &lbltousrésult}) {
    l->setFontName(QStringLiteral("Times New Roman"));
    l->setFontBold(true);
    l->setAlignment(platform::vbCenter);
    l->setBackColor(kCyanPâle);
    l->setForeColor(RGB(0, 0, 128));
  }
  lblTitre.setFontSize(24);
  lblTitre.setFontItalic(true);
  lblTitre.setFontUnderline(true);
  lbltousrésult.setFontSize(15.75);

  fraFinTrav.Move(1920, 4200, 5535, 2415);
  fraFinTrav.setCaption(QStringLiteral("Que souhaites-tu faire ?"));
  fraFinTrav.setBackColor(kOrange);
  fraFinTrav.setFontName(QStringLiteral("Arial"));
  fraFinTrav.setFontSize(9.75);
  fraFinTrav.setFontBold(true);
  fraFinTrav.MouseMove = [this](int, int, double, double) { fraFinTrav_MouseMove(); };

  const std::tuple<platform::Label*, double, double, const char*, void (Résultats::*)()> boutons[] = {
      {&lblCmdAutrTx, 480, 480, "Continuer les 167 questions de PRADUNE", &Résultats::lblCmdAutrTx_Click},
      {&lblRetAccueil, 600, 960, "Revenir à la page d'accueil de PRADUNE", &Résultats::lblRetAccueil_Click},
      {&lblCmdAutreEx, 960, 1440, "Un exercice autre que PRADUNE", &Résultats::lblCmdAutreEx_Click},
      {&lblCmdStop, 840, 1920, "Arrêter et laisser la place à un autre", &Résultats::lblCmdStop_Click},
  };
  for (const auto& [bouton, left, top, légende, clic] : boutons) {
    // Centred in the frame, as wide as its margins leave.
    bouton->Move(left, top, fraFinTrav.Width() - 2 * left, 375);
    bouton->setCaption(u(légende));
    bouton->setAlignment(platform::vbCenter);
    bouton->setFontName(QStringLiteral("Arial"));
    bouton->setFontSize(12);
    bouton->setFontBold(true);
    bouton->setForeColor(QBColor(9));
    bouton->setBackColor(kOrange);
    // The init-capture copies the member pointer, so the handler stays valid once this local table
    // is gone; the labels themselves are members of the form.
    bouton->Click = [this, clic = clic] { (this->*clic)(); };
    bouton->MouseMove = [this, b = bouton](int, int, double, double) { lblCmd_MouseMove(*b); };
  }
}

void Résultats::Form_Load() {
  common::AdapteEcran(*this, 1);
  // Scoring must come first: it changes the Module values that the next statements store.
  lbltousrésult.setCaption(compteLaQuestion());
  Module& m = module();
  progrès::écritPlateau(m.départ.ChaîneProgrès, {m.NoJeu, m.Trouvé, m.Points, m.EssaisRestants});
  enregistre();
}

// The text for the pupil; a question found adds its tries left to the
// points and moves the board on, a question stopped stays as it was.
QString Résultats::compteLaQuestion() {
  Module& m = module();
  if (m.Trouvé == 1) {
    QString t = u("\nTu as trouvé la bonne réponse.\n\n");
    if (m.EssaisRestants <= 0) {
      t += u("\nMais tu n'as gagné aucun point.\nTu en as donc toujours") +
           numberText(m.Points);
    } else {
      t += u("Tu auras droit à ") + numberText(m.EssaisRestants) +
           u(m.EssaisRestants == 1 ? " point supplémentaire." : " points supplémentaires.");
      // The tries left are the points won: 26 points and 7 tries left give 33. This has to happen
      // before EssaisRestants goes back to 10 below.
      m.Points += m.EssaisRestants;
      t += u("\nMaintenant tu en as ") + numberText(m.Points) + u(" sur ") +
           numberText((m.NoJeu + 1) * 10);
    }
    t += QLatin1Char('.');
    // NoJeu has not moved on yet and counts from 0, hence the + 1. With 33 points and NoJeu at 3,
    // 33 / 4 * 10 = 82.5, shown as 82.
    const float performance = std::floor(float(m.Points) / float(m.NoJeu + 1) * 10.0f);
    t += u("\n\nPerformance : ") + numberText(performance, 7) + u(" %.");
    m.EssaisRestants = 10;
    m.NoJeu += 1;
    // The board has 167 cases, whatever the whole program counts.
    t += u(m.NoJeu < kNbCases ? "\nTu pourras faire le jeu suivant."
                                  : "\nTu as fait tous les jeux. Bravo!");
    return t;
  }
  if (m.Trouvé == 0) {
    QString t = u("\nTu viens d'arrêter ce jeu.\n\nTu pourras essayer de le refaire.\n\n");
    // Zero and negative counts fall through to the unlimited text, as do counts above 10. Negative
    // ones can occur, since a click on a CarMagiq grid takes a try without a lower limit.
    if (m.EssaisRestants >= 2 && m.EssaisRestants <= 10)
      t += u("Tu auras droit à ") + numberText(m.EssaisRestants) + u(" essais.");
    else if (m.EssaisRestants == 1)
      t += u("Tu auras droit à un seul essai.");
    else
      t += u("Tu auras droit à un nombre illimité d'essais.");
    return t;
  }
  // Any other value of Trouvé gives an empty text and changes nothing, though Form_Load still
  // stores the state.
  return {};
}

// ---- what next -------------------------------------------------------------

void Résultats::lblCmdAutrTx_Click() {
  Unload();
  ensuiteMontre<Présente>();
}

// The series menu, which opened the board, is open beneath.
void Résultats::lblRetAccueil_Click() { Unload(); }

void Résultats::lblCmdAutreEx_Click() { rendLaMain(QStringLiteral("1")); }

void Résultats::lblCmdStop_Click() { rendLaMain(QStringLiteral("0")); }

// Back to the launcher: "1" reopens the pupil's list of exercises, "0" its
// home page for the next pupil.
void Résultats::rendLaMain(const QString& drapeau) {
  // accueil is dereferenced here, so it must be set before this screen can hand over.
  common::rendLaMain(module().départ, drapeau, *this, *module().accueil);
}

void Résultats::lblCmd_MouseMove(platform::Label& bouton) { bouton.setForeColor(QBColor(14)); }

// A label lights up on its own MouseMove and has no handler for the pointer leaving it; crossing
// the frame around the labels is what puts them back to their resting colour.
void Résultats::fraFinTrav_MouseMove() {
  for (platform::Label* bouton : {&lblCmdAutrTx, &lblRetAccueil, &lblCmdAutreEx, &lblCmdStop})
    bouton->setForeColor(QBColor(9));
}

} // namespace pradune
