/*
 * Closes a played exercise: Form_Activate picks one of three endings from the state held in
 * Module, fills the screen and does the recording. A teacher's exercise goes to SauveRésultPerso
 * alone, an abandoned series only to the contest step, and a finished series through NoteLaSérie,
 * the contest step and then the save. The functions outside the form take what they need as
 * arguments and return text, while the form decides the order and consumes flags such as
 * ExAbandonné. The buttons then either unload the form or hand control back through
 * common::rendLaMain.
 */
#include "resultats.h"

#include "resultatsperso.h"

#include "module.h"
#include "vazuriz1.h"

#include "common/finresultats.h"
#include "common/scaling.h"
#include "common/survols.h"
#include "items/vaziruv.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace present {
namespace {

using platform::numberText;
using platform::QBColor;
using platform::RGB;
using platform::u;

// One band of scores: min is its lowest score, and its top is set by the entry before it in the
// table.
struct Bande {
  int min;
  const char* texte;
};
// Must stay in descending order of min, because Appréciation takes the first entry that fits; the
// 0 entry catches whatever is left. So 17 covers 17 to 19, and 20 stands alone.
const Bande kBandes[] = {
    {20, "Excellent, tu possèdes parfaitement cette notion."},
    {17, "C'est très bien, mais il reste quelques détails à régler."},
    {14, "C'est bien, mais ce n'est pas encore parfait."},
    {10, "Tu dois pouvoir faire mieux une prochaine fois."},
    {6, "Il faudra refaire cet exercice."},
    {1, "Tu as eu beaucoup de difficultés. Il faudra refaire cet exercice."},
    {0, "Mais je crois que tu as fait n'importe quoi!"},
};

void choix(platform::Label& l, double left, double top, double width, const char* légende) {
  l.Move(left, top, width, 375);
  l.setCaption(u(légende));
  l.setAlignment(platform::vbCenter);
  platform::setFont(l, QStringLiteral("Arial"), 12, true);
  l.setForeColor(QBColor(9));
  l.setBackColor(RGB(0, 255, 255));
}

// Zero and one both stay singular, as French requires: "0 réponse juste", "2 réponses justes".
QString pluriel(int n) { return n > 1 ? QStringLiteral("s") : QString(); }

} // namespace

// Scans the bands from the top: 16 fails against 20 and 17, then stops at 14. A score outside 0 to
// 20 gives an empty string.
QString Appréciation(int n) {
  if (n < 0 || n > 20)
    return {};
  for (const Bande& b : kBandes)
    if (n >= b.min)
      return u(b.texte);
  return {};
}

QString NoteLaSérie(Module& m) {
  // Held by reference, so the letter goes into the module's own progress string, which has to be
  // up to date before Form_Activate saves.
  QString& item = m.ProgrèsVazuriz();
  if (m.estTestDeDépart()) {
    // The starting test puts a fixed B at position 1, whatever the number of right answers.
    items::vaziruv::écrit(item, 1, u'B');
  } else {
    const QChar lettre = items::vaziruv::lettreScore(m.RéponsesJustes);
    // With no imposed series the place is counted from the start of the block, NumSérie starting
    // at 1: DébutBloc 11 and NumSérie 3 give 13. An imposed series gets its place from its tense
    // and series instead.
    const int position = m.choix.SérieImposée == 0
                             ? m.DébutBloc + m.NumSérie - 1
                             : items::vaziruv::position(m.choix.TempsImposé, m.choix.SérieImposée);
    items::vaziruv::écrit(item, position, lettre);
  }
  QString t = m.TempsChoisi + u(" : Tu as terminé l'exercice : ") + m.TitreSérie + QStringLiteral("\n\n");
  if (m.estTestDeDépart())
    t += u("Je te conseille vivement de faire les exercices qui correspondent\n aux difficultés que tu as "
           "rencontrées.");
  else
    t += Appréciation(m.RéponsesJustes);
  return QStringLiteral("\n\n") + t;
}

QString TextePointsConcours(int n) {
  return QStringLiteral("Tu as fait ") + numberText(n) + u(" réponse") + pluriel(n) + QStringLiteral(" juste") +
         pluriel(n) + QStringLiteral(". Cela te rajoute ") + numberText(n) + QStringLiteral(" point") + pluriel(n) +
         QStringLiteral(" pour le concours.\n");
}

Résultats::Résultats() : platform::Form(QString::fromUtf8("Résultats")), concours(this, module().concours) {
  setCaption(u("Dozozor - Résultats"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(RGB(0, 0, 128));

  lblTitre.Move(0, 0, 9375, 615);
  lblTitre.setCaption(u("Tes  résultats   de   VAZIRUV"));
  lblTitre.setForeColor(QBColor(11));
  lblTitre.setBackColor(RGB(0, 0, 128));
  platform::setFont(lblTitre, QStringLiteral("Times New Roman"), 24, true, true);
  lblTitre.setFontUnderline(true);
  lbltousrésult.Move(0, 600, 9375, 3615);
  lbltousrésult.setForeColor(RGB(0, 255, 255));
  lbltousrésult.setBackColor(RGB(0, 0, 128));
  platform::setFont(lbltousrésult, QStringLiteral("Times New Roman"), 14.25, true);
  for (platform::Label* l : {&lblTitre, &lbltousrésult})
    l->setAlignment(platform::vbCenter);

  fraFinTrav.Move(1080, 4560, 6975, 1575);
  fraFinTrav.setCaption(QStringLiteral("Que souhaites-tu faire ?"));
  platform::setFont(fraFinTrav, QStringLiteral("Arial"), 9.75, true);
  fraFinTrav.setBackColor(RGB(0, 255, 255));
  fraFinTrav.setForeColor(RGB(0, 0, 255));
  choix(lblcmdAutrTxt, 120, 360, 2535, "Continuer VAZIRUV");
  choix(lblCmdAutrEx, 3000, 360, 3855, "Un exercice autre que VAZIRUV");
  choix(lblCmdStop, 1320, 960, 4095, "Arrêter et laisser la place à un autre");

  lblcmdAutrTxt.Click = [this] { lblcmdAutrTxt_Click(); };
  lblCmdAutrEx.Click = [this] { lblCmdAutrEx_Click(); };
  lblCmdStop.Click = [this] { lblCmdStop_Click(); };
  common::relieSurvols(fraFinTrav, {&lblcmdAutrTxt, &lblCmdAutrEx, &lblCmdStop});
}

QString SauveRésultPerso(const Module& m) {
  const QStringList c = champsPerso(LignePrr(m.LigneRésultPerso));
  const QString LF = QStringLiteral("\n");
  // Field 2 selects the layout, since the later fields change meaning: field 3 is the words
  // written when the exercise is "Inachevé", but the right words otherwise. A field absent from a
  // short line shows as empty, because value() returns a default string.
  const QString texte =
      c.value(2) == QStringLiteral("Inachevé")
          ? LF + QStringLiteral("Exercice : ") + c.value(1) + LF + c.value(2) + LF + LF +
                QStringLiteral("Nombre de mots écrits : ") + c.value(3) + QStringLiteral(" sur ") + c.value(4) + LF +
                LF + QStringLiteral("Nombre de mots justes : ") + c.value(5)
          : LF + QStringLiteral("Exercice : ") + c.value(1) + LF + c.value(2) + LF + LF +
                QStringLiteral("Nombre de mots justes : ") + c.value(3) + QStringLiteral(" sur ") + c.value(4) + LF +
                LF + QStringLiteral("Nombre d'aides demandées : ") + c.value(5) + LF + LF +
                QStringLiteral(" Nombre de lettres tapées : ") + c.value(6) + QStringLiteral(" pour ") + c.value(7) +
                QStringLiteral(" à trouver");
  // A failed write is reported but not passed on, so the pupil still sees the summary.
  try {
    ajouteLignePerso(m.CheminClasse(), m.NomElève(), LignePrr(m.LigneRésultPerso));
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("Ton résultat n'a pas pu être enregistré : le dossier de la classe "
                                    "ne répond pas."),
                     platform::vbExclamation);
  }
  return texte;
}

void Résultats::Form_Activate() {
  // The form can be activated again while it is open; without this guard the result would be
  // recorded and the points added twice.
  if (fait_)
    return;
  fait_ = true;
  common::AdapteEcran(*this, 1);
  Module& m = module();
  // Tested before abandonment, so an unfinished teacher's exercise still shows its summary. This
  // path returns without touching the contest or the progress letters.
  if (m.choix.ModeExercices == 1 && !m.LigneRésultPerso.isEmpty()) {
    m.ExAbandonné = 0;
    lbltousrésult.setCaption(SauveRésultPerso(m));
    return;
  }
  if (m.ExAbandonné == 1) {
    lblTitre.setVisible(false);
    lbltousrésult.setVisible(false);
    // Cleared once used, so that the next series is not taken for an abandoned one.
    m.ExAbandonné = 0;
    AjoutePointsConcours();
    return;
  }
  lbltousrésult.setCaption(NoteLaSérie(m));
  // Set before the contest step, which reads 1 as abandoned and would then refuse the points.
  m.FinTravail = 4;
  AjoutePointsConcours();
  enregistre();
}

void Résultats::AjoutePointsConcours() {
  Module& m = module();
  if (!m.concours.ParticipeConcours)
    return;
  // The choices stay disabled while the contest message is up; the callback given to montre
  // enables them again.
  fraFinTrav.setEnabled(false);
  QString message;
  if (m.FinTravail == 1) {
    message = u("Tu as abandonné.\n\nTu n'as gagné aucun point pour le concours.");
  } else {
    message = TextePointsConcours(m.RéponsesJustes) +
              common::AjouteEtRecord(m.concours, m.RéponsesJustes, m.CheminClasse(), m.NomElève());
  }
  concours.montre(message, [this] { fraFinTrav.setEnabled(true); });
}

// Closes this form only, whereas the other two choices go through common::rendLaMain, differing
// just in the string they pass.
void Résultats::lblcmdAutrTxt_Click() { Unload(); }

void Résultats::lblCmdAutrEx_Click() {
  common::rendLaMain(module().départ, QStringLiteral("1"), *this, *module().accueil);
}

void Résultats::lblCmdStop_Click() {
  common::rendLaMain(module().départ, QStringLiteral("0"), *this, *module().accueil);
}

} // namespace present
