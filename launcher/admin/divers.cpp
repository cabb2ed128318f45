/*
 * Lets the user switch the suite between two display modes and keeps the choice. The constructor
 * lays out the form and wires its mouse events, then Form_Load fits it to the screen and words the
 * button after the current mode. A click changes the horizontal ratio and the mode in memory
 * first, then saves them. If the save fails, both go back to their earlier values, so memory and
 * disk stay in step. Either way the form closes after its message.
 */
#include "divers.h"

#include "apparence.h"
#include "depart0.h"

#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/screen.h"

namespace vantelo::admin {

using platform::QBColor;
using platform::RGB;

namespace {

// The one mode value tested here. Any other, 0 or 1, counts as the stretched display.
constexpr int kDécentré = 2;

// The mode lives in two places, the settings record and the running value in common. Change it
// only through here, or the two will disagree.
void changeMode(int mode) {
  module().RéglagesSuite.ModeAffichage = mode;
  common::ModeAffichage = static_cast<int16_t>(mode);
}

} // namespace

// The frame stays hidden and the button has no text until Form_Load, which shows the one and words
// the other.
Divers::Divers() : platform::Form(QStringLiteral("Divers")) {
  setCaption(QStringLiteral("Fonctions diverses"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setBackColor(kMarine);
  fraConfigEcran.Move(0, 0, 9600, 5400);
  fraConfigEcran.setCaption(QStringLiteral("Configuration de l'écran"));
  couleurs(fraConfigEcran, RGB(255, 128, 255), Qt::black);
  fraConfigEcran.setVisible(false);
  lblConfigEcran.Move(240, 360, 9120, 3975);
  platform::setFont(lblConfigEcran, kArial, 9, true, true);
  couleurs(lblConfigEcran, vbWhite, vbBlue);
  lblConfigEcran.setWordWrap(true);
  lblCmdChanger.Move(2400, 4560, 4800, 495);
  boutonÉtiquette(lblCmdChanger, QString(), 14.25);
  couleurs(lblCmdChanger, RGB(255, 128, 255), vbBlue);
  lblCmdRetour.Move(240, 6480, 1935, 495);
  boutonÉtiquette(lblCmdRetour, QStringLiteral("<<< Retour"), 15.75);
  couleurs(lblCmdRetour, kMarine, vbWhite);

  lblCmdChanger.Click = [this] { lblCmdChanger_Click(); };
  lblCmdRetour.Click = [this] { lblCmdRetour_Click(); };
  // A label gets no event when the pointer leaves it, so whatever surrounds it restores the
  // colour: the frame for this button, the form itself for lblCmdRetour.
  lblCmdChanger.MouseMove = [this](int, int, double, double) { lblCmdChanger.setForeColor(QBColor(12)); };
  fraConfigEcran.MouseMove = [this](int, int, double, double) { lblCmdChanger.setForeColor(QBColor(9)); };
  lblCmdRetour.MouseMove = [this](int, int, double, double) { lblCmdRetour.setBackColor(QBColor(12)); };
}

void Divers::Form_MouseMove(int, int, double, double) { lblCmdRetour.setBackColor(QBColor(1)); }

void Divers::Form_Load() {
  common::AdapteEcran(*this, 1, common::scaling::kLauncher);
  fraConfigEcran.setVisible(true);
  lblConfigEcran.setCaption(
      QStringLiteral("Les logiciels Vantelo sont conçus pour fonctionner avec les configurations d'écran suivantes :") +
      kLF + QStringLiteral("      > 480 x 640      > 600 x 800      > 728 x 1024") + kLF + kLF + kLF +
      QStringLiteral("Si vous constatez des défauts d'affichage (textes tronqués, fenêtres trop petites, polices de "
                     "caractères peu agréables,etc...), vous pouvez y remédier :") +
      kLF + kLF +
      QStringLiteral("   - soit en modifiant la configuration de votre écran dans DEMARRER, PANNEAU DE "
                     "CONFIGURATION, AFFICHAGE, PARAMETRES") +
      kLF + QStringLiteral("      L'inconvénient de cette modification est qu'elle affectera TOUS vos logiciels.") + kLF +
      kLF + QStringLiteral("   - soit en modifiant l'affichage des Logiciels Vantelo.") + kLF +
      QStringLiteral("      Ainsi, la plupart des défauts d'affichage disparaîtront.") + kLF +
      QStringLiteral("      L'avantage de cette solution est qu'elle ne concerne que les logiciels Vantelo. De plus, "
                     "elle est réversible."));
  lblCmdChanger.setCaption(module().RéglagesSuite.ModeAffichage == kDécentré
                               ? QStringLiteral("Revenir à l'affichage d'origine")
                               : QStringLiteral("Modifier l'affichage"));
}

// Leaving setting 2 always gives 1, never 0: the start-up's warning about
// the screen's shape stays off. The message says it is saved only once
// "systeme.gen" holds the new setting.
void Divers::lblCmdChanger_Click() {
  // Both old values are read before anything changes, because the failure path below needs them.
  const int avant = module().RéglagesSuite.ModeAffichage;
  const double rapportAvant = common::RapportX;
  QString message;
  if (avant == kDécentré) {
    lblCmdChanger.setCaption(QStringLiteral("Décentrer l'affichage"));
    // The horizontal ratio of this screen, which setting 2 had replaced.
    common::RapportX = platform::Screen::Width() / common::kDesignWidth;
    changeMode(1);
    message = QStringLiteral("Votre affichage sera recentré.");
  } else {
    lblCmdChanger.setCaption(QStringLiteral("Recentrer l'affichage"));
    // Equal ratios on both axes keep the designed proportions.
    common::RapportX = common::RapportY;
    changeMode(kDécentré);
    message = QStringLiteral("Votre affichage sera décentré.");
  }
  try {
    // The call takes no argument, so the new mode must already be in the settings. Starting from
    // 0, a click sets 2 and then saves; if that fails, 0 comes back, not 1.
    SauveSysGen();
  } catch (const platform::FileError&) {
    // The button's caption is not put back, since the form is unloaded just below.
    changeMode(avant);
    common::RapportX = rapportAvant;
    platform::MsgBox(QStringLiteral("La configuration de l'écran n'a pas pu être enregistrée : le fichier "
                                    "< systeme.gen > est inaccessible.") +
                         kLF + kLF + QStringLiteral("Rien n'a été changé."),
                     platform::vbCritical, QStringLiteral("ERREUR D'ENREGISTREMENT"));
    Unload();
    return;
  }
  platform::MsgBox(message, platform::vbOKOnly, QStringLiteral("C'est enregistré."));
  Unload();
}

void Divers::lblCmdRetour_Click() { Unload(); }

} // namespace vantelo::admin
