/*
 * Offers a short revision and, once accepted, runs it through the word-writing exercise. The form
 * itself only records the answer: Yes sets acceptée_ and unloads, No just unloads, and the caller
 * is left to read it. lanceRévision then fills the shared Etat before showing the exercise.
 */
#include "vezuvevo.h"

#include "boite.h"
#include "chargement.h"
#include "etat.h"
#include "sequenceur.h"
#include "textes.h"

#include "common/scaling.h"
#include "items/melkavi.h"
#include "platform/appearance.h"
#include "platform/messagebox.h"

namespace melkavi {
namespace {

constexpr int kMotsParRévision = 5;
constexpr int16_t kEcrireMots = 2;   // the kind whose form writes the words

} // namespace

Vezuvevo::Vezuvevo() : platform::Form(QStringLiteral("Vezuvevo")) {
  setCaption(QString::fromUtf8("Révision"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::RGB(0, 0, 128));
  fraBox.setCaption(QString::fromUtf8("Révision"));
  dessineBoîte({fraBox, lblBox, lblCmdBoxOui, lblCmdBoxNon}, 1860, 2160, [this] { lblCmdBoxOui_Click(); },
               [this] { lblCmdBoxNon_Click(); });
  lblBox.setCaption(
      QString::fromUtf8("Avant de commencer, je te propose de revoir quelques mots que tu as mal écrits."));
}

void Vezuvevo::Form_Load() {
  common::AdapteEcran(*this, 1);
  fraBox.setVisible(true);
}

void Vezuvevo::lblCmdBoxOui_Click() {
  acceptée_ = true;
  Unload();
}

void Vezuvevo::lblCmdBoxNon_Click() { Unload(); }

QStringList motsDeRévision(const QString& item) {
  // The words keep their waiting order and repeats take no place: a, b, a, c gives a, b, c.
  QStringList mots;
  for (const QString& mot : items::melkavi::motsEnAttente(item))
    if (!mots.contains(mot) && mots.size() < kMotsParRévision)
      mots << mot;
  return mots;
}

void lanceRévision() {
  Etat& e = état();
  // The value 1 is what makes bilanDeModule treat the end as a revision and not as a module.
  e.ModeRévision = 1;
  // The same list serves twice: these are the words to write, and the ones bilanDeModule later
  // takes off the waiting list.
  e.MotsAEcrire = motsDeRévision(e.ChaîneMelkavi());
  // Must be set before Défin_Ph, which is to find the lines of these words.
  e.MotsModule = e.MotsAEcrire;
  Défin_Ph(e);
  e.JeuEcrire = kEcrireMots;
  const auto forme = formesExercices().find(kEcrireMots);
  if (forme == formesExercices().end()) {
    platform::MsgBox(QString::fromUtf8(textes::kExerciceAbsent), platform::vbOKOnly | platform::vbInformation,
                     QStringLiteral("Melkavi"));
    // Back to 0, otherwise the next module's end would pass for a revision.
    e.ModeRévision = 0;
    return;
  }
  forme->second();
}

} // namespace melkavi
