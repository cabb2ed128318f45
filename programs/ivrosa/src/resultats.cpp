/*
 * Shows how a series went, stores what it earned and hands control on to Ivrosa, another program
 * or the stop. finDeSérie starts the chain, through the maze or straight to this form. The first
 * activation then does the work: the contest panel where the class takes part, then
 * bilanDeLaSérie, which chooses between the abandoned, the custom and the ordinary text and, for
 * the ordinary one, updates speed, total and record. Everything passes through the shared object
 * état() returns, so its fields must be set before the form opens.
 */
#include "resultats.h"

#include "etat.h"
#include "recompense.h"
#include "resultop.h"
#include "ivrosa1.h"

#include "items/ivrosa.h"

#include "common/ecrans.h"
#include "common/finresultats.h"
#include "common/scaling.h"
#include "common/survols.h"

#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace ivrosa {
namespace {

using platform::QBColor;
using platform::u;

const QColor kMarine = platform::RGB(0, 0, 128);
const QColor kPêche = platform::RGB(255, 224, 192);
const QChar kLF(10);

} // namespace

Résultats::Résultats() : platform::Form(QStringLiteral("Résultats")), concours(this, état().concours) {
  dessine();
  lblCmdAutrTxt.Click = [this] { lblCmdAutrTxt_Click(); };
  lblCmdAutrEx.Click = [this] { lblCmdAutrEx_Click(); };
  lblCmdStop.Click = [this] { lblCmdStop_Click(); };
  common::relieSurvols(Frame1, {&lblCmdAutrTxt, &lblCmdAutrEx, &lblCmdStop});
}

void Résultats::dessine() {
  setCaption(u("Ivrosa - Résultats"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(kMarine);
  lblTitre.Move(2640, 120, 4815, 855);
  lblTitre.setCaption(u("RESULTATS "));
  lblTitre.setBackColor(kPêche);
  lblTitre.setForeColor(platform::vbBlue);
  lblTitre.setAlignment(platform::vbCenter);
  platform::setFont(lblTitre, QStringLiteral("Times New Roman"), 36, true);
  lblRésult.Move(120, 1200, 9375, 2655);
  lblRésult.setCaption(QStringLiteral(" "));
  lblRésult.setBackColor(kPêche);
  lblRésult.setForeColor(platform::vbBlue);
  lblRésult.setAlignment(platform::vbCenter);
  lblRésult.setWordWrap(true);
  platform::setFont(lblRésult, QStringLiteral("Arial"), 12, false);
  Frame1.Move(960, 4080, 7575, 2055);
  Frame1.setCaption(u("Que souhaites-tu faire ?"));
  Frame1.setBackColor(platform::vbCyan);
  Frame1.setForeColor(platform::vbBlue);
  platform::setFont(Frame1, QStringLiteral("Arial"), 9.75, true);
  struct Commande {
    platform::Label* l;
    double left, top, width, height;
    const char* texte;
  };
  // Positions count from the inside of Frame1, which holds the three labels: the widest reach is
  // 3480 + 3855 = 7335, within the frame's 7575.
  for (const Commande& c : {Commande{&lblCmdAutrTxt, 240, 600, 2895, 495, "Continuer Ivrosa"},
                            Commande{&lblCmdAutrEx, 3480, 600, 3855, 375, "Un exercice autre que Ivrosa"},
                            Commande{&lblCmdStop, 840, 1320, 5295, 375, "Arrêter et laisser la place à un autre"}}) {
    c.l->Move(c.left, c.top, c.width, c.height);
    c.l->setCaption(u(c.texte));
    c.l->setBackColor(platform::vbCyan);
    c.l->setForeColor(platform::vbBlue);
    c.l->setAlignment(platform::vbCenter);
    platform::setFont(*c.l, QStringLiteral("Arial"), 12, true);
  }
}

void Résultats::Form_Load() { common::AdapteEcran(*this, 1); }

void Résultats::Form_Activate() {
  // A form can be activated more than once. Without this guard a second activation would add the
  // contest points again and could raise the speed twice for one series.
  if (ouvert_)
    return;
  ouvert_ = true;
  if (état().concours.ParticipeConcours)
    cadreConcours();
  lblRésult.setCaption(bilanDeLaSérie());
}

QString Résultats::TexteConcours(int points, int niveau) {
  Etat& e = état();
  // The halving is an integer division done before the product, so an odd point is lost first: 37
  // points at level 2 give 18 * 2 = 36.
  const int p = (points / 2) * niveau;
  QString t = u("Ton score est augmenté de ") + S(p) + u(" point") + (p > 1 ? u("s") : QString()) +
              u(" pour le concours.") + kLF;
  if (niveau > 1)
    t += u("Comme les calculs sont du  niveau ") + S(niveau) + u(" les points gagnés ont été multipliés par ") +
         S(niveau) + u(".");
  // This call books the points as well as wording them, so TexteConcours must run once per series.
  return t + common::AjouteEtRecord(e.concours, p, e.CheminClasse, e.départ.record.pupilName);
}

void Résultats::cadreConcours() {
  const Etat& e = état();
  // The three ways out stay disabled until the contest panel calls back, so the pupil cannot leave
  // while its message is up.
  Frame1.setEnabled(false);
  // Origin 1 is an abandoned series: TexteConcours is not called, and so no points are added.
  // finDeSérie sets 4, which takes the other branch.
  const QString texte = e.OrigineRésultats == 1
                            ? u("Tu as abandonné.") + kLF + kLF + u("Tu n'as gagné aucun point pour le concours.")
                            : TexteConcours(e.ScoreSérie, e.NiveauOp);
  concours.montre(texte, [this] { Frame1.setEnabled(true); });
}

QString Résultats::Appréciation(int points, int16_t& vitesse) {
  // Wording and raising are one step: at speed 9 the call leaves 10 and announces a higher speed,
  // at 10 it changes nothing. Call it at most once per appraisal.
  auto phraseVitesse = [&vitesse]() -> QString {
    if (vitesse >= 10)
      return u("Tu as atteint la vitesse maximum. Bravo !");
    ++vitesse;
    return u("Tu pourras jouer à la vitesse supérieure.");
  };
  // The tests run from the highest threshold down, so the first match decides. 40 is ten
  // calculations at 4 points; 38 and 39 raise the speed without the flawless praise.
  if (points >= 40)
    return u("Voilà un sans faute. Tu es un champion ou une championne !") + kLF + phraseVitesse();
  if (points >= 38)
    return phraseVitesse();
  if (points >= 30)
    return u("C'est bien. Encore un petit effort, et tu pourras faire un sans faute.");
  if (points >= 20)
    return u("Pas mal, mais il faudra refaire cet exercice pour améliorer ton résultat.");
  if (points >= 10)
    return u("Aïe ! Tu t'en vois avec cet exercice. Mais ne perds pas courage. Tu finiras par y arriver.");
  return u("Je crois que cet exercice est trop difficile pour toi. Abandonne-le pour le moment.") + kLF +
         u("Tu y reviendras plus tard.");
}

QString Résultats::bilanDeLaSérie() {
  Etat& e = état();
  if (e.SérieArrêtée == 1) {
    // The flag is cleared as it is used, so that the next series is not taken for an abandoned
    // one. Returning here leaves speed, total and record as they were.
    e.SérieArrêtée = 0;
    return QString(2, kLF) + u("Dommage que tu aies abandonné.") + kLF + kLF +
           u("Je pense que la prochaine fois, tu iras au bout de la série de calculs.");
  }
  if (e.TravailSMFait == 1)
    return bilanSurMesure();
  // The text is built before Appréciation runs, so it shows the speed the series was played at and
  // not the raised one.
  QString t = u("Opération choisie :") + kLF + e.DescriptionOp + kLF + u("Vitesse de calcul :") + S(e.Vitesse) + kLF +
              u("Points gagnés : ") + S(e.ScoreSérie) + u("     Ton Total :") + S(double(e.TotalPoints)) + kLF;
  const int16_t avant = e.Vitesse;
  t += Appréciation(e.ScoreSérie, e.Vitesse);
  if (e.Vitesse != avant)
    items::ivrosa::placeVitesse(e.Progression(), e.NoOpération, e.Vitesse);
  items::ivrosa::placeTotal(e.Progression(), e.TotalPoints);
  // Speed and total are placed in the progression before this call so that the save takes both.
  if (e.accueil)
    e.accueil->enregistre();
  if (e.choix.Record < e.TotalPoints) {
    // Raised from what the class's file holds now: a higher record that
    // another machine wrote meanwhile stays.
    int32_t record = int32_t(e.TotalPoints);
    try {
      // On a file error the record keeps the pupil's own total, so the congratulation below still
      // appears and the session goes on with that value.
      record = RelèveRecord(e.CheminClasse, int32_t(e.TotalPoints));
    } catch (const platform::FileError&) {
      platform::MsgBox(u("Impossible d'enregistrer ces paramètres."));
    }
    e.choix.Record = record;
    // With a known record of 100, a total of 120 and 150 in the file, record becomes 150 and the
    // pupil is told that 150 still stands. A total equal to the known record never gets here, as
    // the outer test is strict.
    if (record <= e.TotalPoints)
      return t + kLF + kLF + u("Tu as battu le record. Excellent !");
  }
  return t + kLF + kLF + u("Tu n'as pas battu le record qui est ") + S(e.choix.Record) + u(". Courage !");
}

// A custom operation's series: logged in the class's results, the
// pupil's own item left as it was.
QString Résultats::bilanSurMesure() {
  Etat& e = état();
  // Cleared before the write, so a failed write does not make the next series pass for a custom
  // one.
  e.TravailSMFait = 0;
  try {
    AjouteRésultatSM(e.CheminClasse, RésultatSM{e.départ.record.pupilName, platform::Clock::ShortDate(), e.NomOpSM,
                                                e.ScoreSérie, e.NbCalculs});
  } catch (const platform::FileError&) {
    return u("Impossible d'enregistrer tes résultats.");
  }
  return u("OPERATION SUR MESURE :") + kLF + e.NomOpSM + kLF + kLF + u("Score : ") + S(e.ScoreSérie) + u(" sur ") +
         S(4 * e.NbCalculs) + u(".");
}

void finDeSérie() {
  Etat& e = état();
  // Set before either route, since cadreConcours reads it later to tell a finished series from an
  // abandoned one.
  e.OrigineRésultats = 4;
  if (e.choix.SansJeu == 0)
    common::ensuite(montreRécompense);
  else
    common::ensuiteMontre<Résultats>();
}

void Résultats::lblCmdAutrTxt_Click() { Unload(); }

void Résultats::lblCmdAutrEx_Click() {
  // The string tells rendLaMain which way out was taken: "1" here for another exercise, "0" in
  // lblCmdStop_Click. Without a home form the click does nothing.
  if (état().accueil)
    common::rendLaMain(état().départ, QStringLiteral("1"), *this, *état().accueil);
}

void Résultats::lblCmdStop_Click() {
  if (état().accueil)
    common::rendLaMain(état().départ, QStringLiteral("0"), *this, *état().accueil);
}

void Résultats::Form_MouseMove(int, int, double, double) {}

} // namespace ivrosa
