/*
 * Judges a finished exercise, shows the verdict, records it and offers the ways on. On its first
 * activation the form calls juge, which turns the module's counters into texts, a contest mode and
 * a decision to record, and which may raise the pupil's level. PointsConcours then settles the
 * contest, and only afterwards does inscritTravail put the level and the work into the results
 * item, which enregistre saves. juge changes the counters it reads, so it must run once per
 * exercise.
 */
#include "resultats.h"

#include "kerta1.h"
#include "module.h"

#include "common/finresultats.h"
#include "common/scaling.h"
#include "common/survols.h"
#include "items/kerta.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <cmath>

namespace kerta {
namespace {

using platform::numberText;
using platform::QBColor;
using platform::RGB;
using platform::u;

const QColor kBleuNuit = RGB(0, 0, 128);
const QString kBarre(80, u'=');

struct Appréciation {
  int noteMin;
  const char* texte;
  const char* liaison;
};

// Too short, by grade: the judgement and its connecting word.
const Appréciation kTropCourt[] = {
    {11, "Tu as fait un sans faute.", "Mais,"}, {10, "Excellent. ", "Mais,"},
    {9, "Très bien.", "Mais,"},                 {7, "Assez bien.", "Mais,"},
    {5, "Tu as eu des difficultés.", "De plus,"}, {0, "Tu as eu beaucoup de difficultés.", "De plus,"}};

// Long enough, by grade.
const Appréciation kAssezLong[] = {
    {11, "Parfait. On ne peut pas faire mieux.", ""},
    {10, "Excellent travail.", ""},
    {9, "Très bien.", ""},
    {7, "Assez bien, mais tu as eu quelques difficultés.\nJe suis sûr que tu réussiras mieux la prochaine fois.", ""},
    {5, "Tu as fait beaucoup d'erreurs.\nMais tu feras mieux la prochaine fois.", ""},
    {0, "On dirait que cet exercice t'a fait souffrir.\nCourage! Tu réussiras mieux la prochaine fois.", ""}};

// The tables run from the highest grade down, so the first row the grade reaches is the right one:
// 8 stops at the row of 7. A grade below 0, possible with many helps, matches no row; the result
// is then null and juge leaves the judgement out.
const Appréciation* appréciation(const Appréciation (&table)[6], int note) {
  for (const Appréciation& a : table)
    if (note >= a.noteMin)
      return &a;
  return nullptr;
}

const char* const kFins[] = {"Tu n'as pas fini l'histoire.",
                             "Bravo, tu as fini l'histoire. J'espère qu'elle t'a plu.",
                             "Je n'ai plus de phrases à te proposer.", "Tu as demandé à t'arrêter."};

void choix(platform::Label& l, double top, const char* légende) {
  l.Move(240, top, 5055, 375);
  l.setCaption(u(légende));
  l.setAlignment(platform::vbCenter);
  platform::setFont(l, QStringLiteral("Arial"), 12, true);
  l.setForeColor(QBColor(9));
  l.setBackColor(RGB(255, 255, 192));
}

} // namespace

// The fewest sentences that allow a move up a level, by exercise from 1 to 8: exercise 1 needs 5
// and exercise 8 needs 20. A number outside that range gets 5.
int16_t MinPhrases(int16_t NoExercice) {
  constexpr int16_t kMin[] = {5, 8, 8, 5, 8, 8, 6, 20};
  return NoExercice >= 1 && NoExercice <= 8 ? kMin[NoExercice - 1] : 5;
}

// Each help costs half a success. With 9 successes, 1 help and 10 moves the quotient is 8.5, so
// the grade is 9; 11 needs every move right and no help. The number of moves must not be 0, which
// juge rules out before it calls this.
int NoteExercice(int16_t réussis, int16_t aides, int16_t joués) {
  const float q = (float(réussis) - float(aides) / 2.0f) / float(joués) * 10.0f;
  return int(std::floor(q)) + 1;
}

Jugement juge(Module& m) {
  Jugement j;
  // Taken before any promotion, so the contest counts the level that was played and not the one
  // just reached.
  j.niveauConcours = m.Niveau;
  if (m.ArrêtDemandé == 1) {
    // The stop request is used up here. In a contest it ends the judgement at once, with no text
    // and nothing to record; outside one it becomes ending 4 and the judgement goes on.
    m.ArrêtDemandé = 0;
    if (m.concours.ParticipeConcours) {
      j.modeConcours = 1;
      return j;
    }
    m.FinTravail = 4;
  }
  j.rappel = u'\n' + m.TitreThème + QStringLiteral("  ----  ") + m.NomExercice;
  QString t = QStringLiteral("\n");
  if (m.FinTravail >= 1 && m.FinTravail <= 4)
    t += u(kFins[m.FinTravail - 1]);
  t += u'\n' + kBarre + QStringLiteral("\nR E S U L T A T S \n\n");
  // Without a move there is no grade to compute: only the short text is shown, the contest mode
  // stays unset and nothing is recorded.
  if (m.CoupsJoués == 0) {
    j.texte = QStringLiteral("\n\n\n") + u("Tu n'as rien fait.");
    return j;
  }
  t += u("Tu as réussi") + numberText(m.CoupsRéussis) + QStringLiteral(" coups  pour ") + numberText(m.CoupsJoués) +
       u(" coups joués.\n");
  if (m.NbAides >= 1 && m.NbAides <= 999) {
    t += u("Tu as demandé ") + numberText(m.NbAides) + u(" fois de l'aide.\n");
  } else if (m.NbAides >= 1000 && m.NbAides <= 2000) {
    // Late answers arrive as 1000 plus their number. Taking the 1000 off turns 1003 into 3, which
    // the grade below and the contest then count as they would helps; left in, it would ruin the
    // grade.
    m.NbAides = int16_t(m.NbAides - 1000);
    t += u("Tu as été en retard ") + numberText(m.NbAides) + QStringLiteral(" fois.");
  }
  const int16_t min = MinPhrases(m.NoExercice);
  const int note = NoteExercice(m.CoupsRéussis, m.NbAides, m.CoupsJoués);
  t += u'\n' + kBarre + QStringLiteral("\nA P P R E C I A T I O N \n\n");
  // Stopping too early blocks the promotion whatever the grade, but the work is still recorded
  // like a full exercise.
  if (m.NbPhFaites < min) {
    j.modeConcours = 2;
    if (const Appréciation* a = appréciation(kTropCourt, note))
      t += u(a->texte) + u'\n' + u(a->liaison);
    t += u("  tu t'es arrêté(e) trop tôt.\n  Pour passer au niveau supérieur, il faut faire au moins ") +
         numberText(min) + QStringLiteral(" phrases.\n");
  } else {
    j.modeConcours = 4;
    if (note > 8) {
      // A grade of 9 or more raises the level. From level 9 it passes through 10, which suppresses
      // the announcement, and is brought back to 9.
      ++m.Niveau;
      if (m.Niveau < 10)
        t += u("Tu joueras au niveau supérieur.\n");
      m.Niveau = std::min<int16_t>(m.Niveau, 9);
    }
    if (const Appréciation* a = appréciation(kAssezLong, note))
      t += u(a->texte) + u'\n';
  }
  j.texte = t;
  j.enregistre = true;
  return j;
}

bool inscritTravail(Module& m) {
  QString& item = m.RésultKerta();
  // The level is written before the work is added, so it stays in the item even when ajoute
  // returns false.
  items::kerta::écritNiveau(item, m.NoExercice, m.Niveau);
  return items::kerta::ajoute(item, {m.NoSérie, m.NoExercice, m.CoupsRéussis, m.CoupsJoués});
}

Résultats::Résultats() : platform::Form(QString::fromUtf8("Résultats")), concours(this, module().concours) {
  setCaption(u("KERTA - 11 - Résultats"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(kBleuNuit);

  lblRappelExer.Move(60, 120, 9480, 615);
  platform::setFont(lblRappelExer, QStringLiteral("Times New Roman"), 11.25, true);
  lblAffRésult.Move(60, 840, 9480, 3855);
  platform::setFont(lblAffRésult, QStringLiteral("Arial"), 9.75);
  for (platform::Label* l : {&lblRappelExer, &lblAffRésult}) {
    l->setBorderStyle(1);
    l->setAlignment(platform::vbCenter);
    l->setBackColor(RGB(255, 255, 192));
    l->setForeColor(kBleuNuit);
  }

  fraFinTrav.Move(2040, 4920, 5535, 1815);
  fraFinTrav.setCaption(QStringLiteral("Que souhaites-tu faire ?"));
  platform::setFont(fraFinTrav, QStringLiteral("Arial"), 9.75, true);
  fraFinTrav.setBackColor(RGB(255, 255, 192));
  choix(lblCmdAutrTxt, 360, "Continuer KERTA");
  choix(lblCmdAutrEx, 840, "Un exercice autre que KERTA");
  choix(lblCmdStop, 1320, "Arrêter et laisser la place à un autre");
  lblCmdAutrTxt.Click = [this] { lblCmdAutrTxt_Click(); };
  lblCmdAutrEx.Click = [this] { lblCmdAutrEx_Click(); };
  lblCmdStop.Click = [this] { lblCmdStop_Click(); };
  common::relieSurvols(fraFinTrav, {&lblCmdAutrTxt, &lblCmdAutrEx, &lblCmdStop});
}

void Résultats::Form_Activate() {
  // The box of a full item activates the form again: it is scaled, judged
  // and recorded once.
  if (jugé_)
    return;
  jugé_ = true;
  common::AdapteEcran(*this, 1);
  Module& m = module();
  const Jugement j = juge(m);
  // A contest stopped by the pupil shows the contest panel alone: both text labels are hidden and
  // the results are left as they were.
  if (j.modeConcours == 1) {
    PointsConcours(1, j.niveauConcours);
    lblRappelExer.setVisible(false);
    lblAffRésult.setVisible(false);
    return;
  }
  lblRappelExer.setCaption(j.rappel);
  lblAffRésult.setCaption(j.texte);
  if (j.modeConcours != 0)
    PointsConcours(j.modeConcours, j.niveauConcours);
  if (!j.enregistre)
    return;
  // A full item refuses the record only: the level the pupil reached is kept.
  if (!inscritTravail(m))
    platform::MsgBox(u("Impossible d'enregistrer plus d'exercices."), platform::vbOKOnly,
                     QStringLiteral("ENREGISTREMENT IMPOSSIBLE"));
  // Runs after a refusal too, because the item may hold a new level that has to reach the pupil's
  // file.
  enregistre();
}

void Résultats::PointsConcours(int mode, int16_t niveau) {
  Module& m = module();
  if (!m.concours.ParticipeConcours)
    return;
  // The leave choices are locked while the contest message shows, and the callback given to montre
  // unlocks them. The mode, 1, 2 or 4 as juge sets it, is cast straight to IssueConcours, so the
  // two sets of values must stay in step.
  fraFinTrav.setEnabled(false);
  const QString message = common::BilanConcours(
      m.concours, static_cast<common::IssueConcours>(mode),
      {.réussis = m.CoupsRéussis, .joués = m.CoupsJoués, .aides = m.NbAides, .niveau = niveau},
      m.départ.record.classFolder, m.départ.record.pupilName);
  concours.montre(message, [this] { fraFinTrav.setEnabled(true); });
}

void Résultats::lblCmdAutrTxt_Click() {
  Unload();
  montreÉcran(kChoix);
}

void Résultats::lblCmdAutrEx_Click() {
  // Both leave buttons hand over this form and the start form; they differ only in the code, "1"
  // for another exercise and "0" for giving up the place.
  common::rendLaMain(module().départ, QStringLiteral("1"), *this, *module().accueil);
}

void Résultats::lblCmdStop_Click() {
  common::rendLaMain(module().départ, QStringLiteral("0"), *this, *module().accueil);
}

} // namespace kerta
