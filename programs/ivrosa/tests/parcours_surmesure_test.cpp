// The road of a class's own operation on the real event loop, twice in one
// run: the teacher opens the teacher's area with the access code, creates
// an addition in the editor and imposes it; LEA's greeting then drills it,
// she answers its ten questions, stops the reward maze and reads her
// results; on the second visit the teacher first reads the results of the
// first series. Every screen passes the form audit at two screen sizes.
#define QTEST_QPA_MOUSE_HANDLING
#include "parcours_fixture.h"

#include "chop.h"
#include "correction.h"
#include "creop.h"
#include "recompense.h"
#include "resultats.h"
#include "surmesure.h"
#include "travail.h"
#include "travailcompter.h"

#include "formaudit.h"
#include "roadpilot.h"

#include "platform/clock.h"
#include "platform/screen.h"

#include <QTest>

namespace ivrosa::test {
namespace {

using testing_support::auditForm;
using testing_support::AuditFindings;
using testing_support::clique;
using testing_support::formeMontrée;
using testing_support::Pilote;
using testing_support::posteClicEntrée;

// Plays the teacher's and the pupil's parts by queuing pairs of a condition and an action on a
// Pilote, which carries them out once the test calls roule. enseignant saves a new operation and
// imposes it, élève then answers it, and codeProf brings the teacher in from the start form. The
// steps depend on their order, since a later one often relies on the form an earlier one opened.
// The visit number, tour, sets the operation's name and its place in the list. A second test opens
// the remaining frames directly, without a Pilote, and audits them.
class ParcoursSurMesure : public ParcoursIvrosa {
protected:
  // Tells whether none of the listed forms is shown. The steps that begin on the start form ask
  // for this as well as for its button, so that they wait until the previous form has gone.
  static bool accueilSeul() {
    for (const char* f : {"SurMesure", "CréOp", "ChOp", "travail", "laby", "Résultats"})
      if (formeMontrée(QString::fromUtf8(f)))
        return false;
    return true;
  }

  // The teacher's area through the menu and the access code.
  static void codeProf(Pilote& pilote, Ivrosa1& accueil) {
    // accueil is captured by reference because the step runs later, inside roule; the form must
    // therefore outlive the Pilote's run, as it does in the test body.
    pilote.quand([&accueil] { return accueilSeul() && accueil.picVersTravail.Visible(); },
                 [&accueil] { accueil.mnuOpSurMes.Click(); });
    pilote.quand([&accueil] { return accueil.fraCodS.Visible(); },
                 [&accueil] {
                   QTest::keyClicks(accueil.txtEcrisCode.widget(), QStringLiteral("PROF"));
                   QTest::keyClick(accueil.txtEcrisCode.widget(), Qt::Key_Return);
                 });
  }

  void enseignant(Pilote& pilote, Ivrosa1& accueil, int tour) {
    codeProf(pilote, accueil);
    if (tour == 1) {
      pilote.quand([] { return montrée<SurMesure>("SurMesure") != nullptr; },
                   [] { clique(montrée<SurMesure>("SurMesure")->lblCmdChoix(3)); });
      // The form pointer is not tested for null here: the step before has already waited for
      // SurMesure and clicked in it. Moving this step ahead of that one would dereference a null
      // pointer.
      pilote.quand([] { return montrée<SurMesure>("SurMesure")->fraRésultOpSM.Visible(); },
                   [this] {
                     SurMesure& s = *montrée<SurMesure>("SurMesure");
                     EXPECT_EQ(auditForm(s), AuditFindings{}) << "résultats des opérations sur mesure";
                     // The text must end with the first visit's series: ten right answers for 40
                     // points, so 4 points a question. endsWith leaves whatever stands before that
                     // line unchecked.
                     EXPECT_TRUE(s.txtRésultOpSM.Text().endsWith(
                         "\tLEA - " + platform::Clock::ShortDate() + "\tMon addition 1\tScore :  40 sur  40"));
                     clique(s.cmdRetRésultOpSM);
                     clique(s.imaretour);
                   });
      // Leaving through imaretour leads back to the start form, so the code has to be entered
      // again before the operation can be created.
      codeProf(pilote, accueil);
    }
    pilote.quand([] { return montrée<SurMesure>("SurMesure") != nullptr; },
                 [] {
                   SurMesure& s = *montrée<SurMesure>("SurMesure");
                   EXPECT_EQ(auditForm(s), AuditFindings{}) << "espace de l'enseignant";
                   clique(s.lblCmdChoix(1));
                 });
    // Waits for the five entries as well as for the form, because the action clicks an entry that
    // must already be in the list.
    pilote.quand([] { return montrée<CréOp>("CréOp") && montrée<CréOp>("CréOp")->lstTypOp.ListCount() == 5; },
                 [] {
                   CréOp& c = *montrée<CréOp>("CréOp");
                   EXPECT_EQ(auditForm(c), AuditFindings{}) << "éditeur";
                   ASSERT_TRUE(posteClicEntrée(c.lstTypOp, 0));
                 });
    pilote.quand([] { return montrée<CréOp>("CréOp")->fraNbreNbre.Visible(); },
                 [] { clique(montrée<CréOp>("CréOp")->cmdNbreNbre(0)); });
    // The same frame serves both numbers, so its visibility alone cannot tell the two steps apart;
    // NoNombre does. nombre is captured by value, as the loop has ended by the time the conditions
    // are evaluated.
    for (int nombre = 1; nombre <= 2; ++nombre)
      pilote.quand([nombre] { return montrée<CréOp>("CréOp")->fraParam.Visible() &&
                                     montrée<CréOp>("CréOp")->NoNombre == nombre; },
                   [] {
                     CréOp& c = *montrée<CréOp>("CréOp");
                     clique(c.optEnt);
                     clique(c.optVar);
                     clique(c.cmdNbreOk);
                   });
    pilote.quand([] { return montrée<CréOp>("CréOp") && montrée<CréOp>("CréOp")->fraEnregistre.Visible(); },
                 [this, tour] {
                   CréOp& c = *montrée<CréOp>("CréOp");
                   EXPECT_EQ(auditForm(c), AuditFindings{}) << "éditeur, enregistrement";
                   // The name is given to boxes() before the click, so that it is ready when
                   // saving asks for it. The first visit, tour 0, saves "Mon addition 1".
                   boxes().type(QStringLiteral("Mon addition ") + QString::number(tour + 1));
                   clique(c.cmdEnregistreOui);
                 });
    // The new operation imposed: the last of the list.
    pilote.quand([] { return montrée<SurMesure>("SurMesure") != nullptr; },
                 [] { clique(montrée<SurMesure>("SurMesure")->lblCmdChoix(0)); });
    pilote.quand([] { return montrée<SurMesure>("SurMesure")->fraModTrav.Visible(); },
                 [] {
                   SurMesure& s = *montrée<SurMesure>("SurMesure");
                   EXPECT_EQ(auditForm(s), AuditFindings{}) << "mode de travail";
                   clique(s.cmdUneOpSM);
                 });
    // Each visit adds one operation, so the list must hold tour + 1 entries and the new one has
    // index tour: on the second visit, two entries and index 1.
    pilote.quand([tour] { return montrée<SurMesure>("SurMesure")->lstNomsOpSM.ListCount() == tour + 1; },
                 [tour] { ASSERT_TRUE(posteClicEntrée(montrée<SurMesure>("SurMesure")->lstNomsOpSM, tour)); });
    pilote.quand([] { return montrée<SurMesure>("SurMesure")->fraChoix.Visible(); },
                 [] { clique(montrée<SurMesure>("SurMesure")->imaretour); });
  }

  void élève(Pilote& pilote, Ivrosa1& accueil, int tour) {
    pilote.quand([&accueil] { return accueilSeul() && accueil.picVersTravail.Visible(); },
                 [&accueil, tour] {
                   EXPECT_EQ(accueil.lblInfoOpImposée.Caption(),
                             QString::fromUtf8("Opération sur mesure imposée :\nMon addition ") + QString::number(tour + 1));
                   clique(accueil.picVersTravail);
                 });
    // One step is queued for each question. Comparing NoQuestion with q stops a step from
    // answering while the previous question is still on the screen, and the visible answer box
    // shows that typing is possible.
    for (int q = 0; q < 10; ++q)
      pilote.quand([q] { return montrée<Travail>("travail") && montrée<Travail>("travail")->NoQuestion == q &&
                                montrée<Travail>("travail")->txtRép.Visible(); },
                   [q] {
                     Travail& t = *montrée<Travail>("travail");
                     if (q == 0)
                       EXPECT_EQ(auditForm(t), AuditFindings{}) << "travail";
                     EXPECT_TRUE(t.question().texte.contains(" + "));
                     // The answer comes from the question itself, as the operands are drawn at
                     // random. S puts a blank before a positive number, so " 57" is trimmed to
                     // "57" before it is typed.
                     QTest::keyClicks(t.txtRép.widget(), S(t.question().résultat).trimmed());
                     QTest::keyClick(t.txtRép.widget(), Qt::Key_Return);
                   });
    pilote.quand([] { return montrée<LabyIvrosa>("laby") != nullptr; },
                 [] {
                   LabyIvrosa& l = *montrée<LabyIvrosa>("laby");
                   // Ten jokers follow from the 40 points of a faultless series, one for every
                   // four points.
                   EXPECT_EQ(l.lblJok.Caption(), "\nJokers\n 10");
                   clique(l.imaStop);
                   clique(l.lblCmdBoxOui);
                 });
    pilote.quand([] { return montrée<Résultats>("Résultats") != nullptr; },
                 [tour] {
                   Résultats& r = *montrée<Résultats>("Résultats");
                   EXPECT_EQ(auditForm(r), AuditFindings{}) << "résultats";
                   EXPECT_EQ(r.lblRésult.Caption(), "OPERATION SUR MESURE :\nMon addition " + QString::number(tour + 1) +
                                                        "\n\nScore :  40 sur  40.");
                   clique(r.lblCmdAutrTxt);
                 });
  }
};

TEST_P(ParcoursSurMesure, TheTeacherMakesAnAdditionAndLeaDrillsItTwice) {
  // Gives LEA an existing result of 104 letters and a total of 12 before the start form exists.
  // The end of the test compares the file with these same bytes, so any writing to it by the
  // custom series would show.
  write("résultats/CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nIVROSA\r\n" + QByteArray(104, 'A') + " 12\r\n");
  platform::Clipboard::SetText(record());
  Ivrosa1 accueil;
  accueil.Show();
  ASSERT_TRUE(accueil.isVisible());
  Pilote pilote;
  for (int tour = 0; tour < 2; ++tour) {
    enseignant(pilote, accueil, tour);
    élève(pilote, accueil, tour);
  }
  pilote.quand([&accueil] { return accueilSeul() && accueil.picVersTravail.Visible(); },
               [&accueil] { clique(accueil.leave.picRetourEx); });
  pilote.quand([&accueil] { return accueil.leave.FraConfirme.Visible(); },
               [&accueil] { clique(accueil.leave.cmdQuitOui); });
  ASSERT_TRUE(pilote.roule()) << "the road stopped on the way";

  // Both visits made the same choices, so the two records differ in the name alone. In the last
  // line of a record each of the two numbers takes four fields, 0/1/100/1/, and 0/20/ closes it.
  EXPECT_EQ(QString::fromLatin1(read("résultats/CM1/operatio.ivr")),
            "Mon addition 1\r\n 0 \r\n 2 \r\n0/1/100/1/0/1/100/1/0/20/\r\n"
            "Mon addition 2\r\n 0 \r\n 2 \r\n0/1/100/1/0/1/100/1/0/20/\r\n");
  const QString jour = platform::Clock::ShortDate();
  // Each series appends five lines: pupil, date, operation, points and a last number. The second
  // visit must leave the first record in place.
  EXPECT_EQ(QString::fromLatin1(read("résultats/CM1/résult.ivr")),
            "LEA\r\n" + jour + "\r\nMon addition 1\r\n 40 \r\n 10 \r\nLEA\r\n" + jour +
                "\r\nMon addition 2\r\n 40 \r\n 10 \r\n");
  EXPECT_TRUE(QString::fromLatin1(read("résultats/CM1/ChoixProf.ivr")).startsWith(" 3/15 mai 2008/0/ 0/ 2/ 0/"));
  // Her own item stays as it was: the custom series are the class's.
  EXPECT_EQ(read("résultats/CM1/LEA.res"), kAutreSection + "RESULT\xa3\r\nIVROSA\r\n" + QByteArray(104, 'A') + " 12\r\n");
  EXPECT_EQ(starts_.started, QStringList{"vantelo.exe"});
}

// The frames the road does not open, each audited as the teacher and the
// pupil see them.
TEST_P(ParcoursSurMesure, TheOtherFramesPassTheAudit) {
  élèveLEA();
  état().ClasseElève = QStringLiteral("CM1");
  // The first operation has five numbers, hence five groups of four fields before the closing
  // 0/20/. The second is a counting operation with its own layout. The order matters: the
  // correction form below takes the first record.
  write("résultats/CM1/operatio.ivr", "Cinq\r\n 0 \r\n 5 \r\n0/1/9/1/0/1/9/1/0/1/9/1/0/1/9/1/1/2.5/2.5/1/0/20/\r\n"
                                      "Compter\r\n 4 \r\n 0 \r\n 0/ 0/ 0/ 0/ 0/ 5/ 0/ 1/ 12/\r\n");
  write("résultats/CM1/LEA.res", kAutreSection + "RESULT\xa3\r\nIvrosaZozodu\r\nDDDCEFKSBAJAAAAAAAAA\r\n");
  {
    SurMesure s;
    s.Show();
    struct Cadre {
      const char* nom;
      std::function<void()> ouvre;
    };
    // The handlers are called directly, so each frame is open when ouvre returns and no waiting is
    // needed. The first two cases go through the same choice, 0, and part at the second call.
    for (const Cadre& c : {Cadre{"grille",
                                 [&s] {
                                   s.lblCmdChoix_Click(0);
                                   s.cmdImposerOp_Click();
                                 }},
                           Cadre{"liste",
                                 [&s] {
                                   s.lblCmdChoix_Click(0);
                                   s.cmdUneOpSM_Click();
                                 }},
                           Cadre{"résultats", [&s] { s.lblCmdChoix_Click(3); }},
                           Cadre{"jeu", [&s] { s.lblCmdChoix_Click(4); }},
                           Cadre{"copie", [&s] { s.lblCmdChoix_Click(5); }},
                           Cadre{"tables", [&s] { s.lblCmdChoix_Click(6); }},
                           Cadre{"résultats des tables",
                                 [&s] {
                                   s.lblCmdChoix_Click(7);
                                   s.lstRésZozodu.setListIndex(0);
                                 }}}) {
      c.ouvre();
      EXPECT_EQ(auditForm(s), AuditFindings{}) << c.nom;
      // Hides all the frames that the cases may have opened, since the form is reused and a frame
      // left visible would still be there in the next case's audit.
      for (platform::Control* f : std::initializer_list<platform::Control*>{
               &s.fraModTrav, &s.fraOpImposée, &s.fraChargerOp, &s.fraRésultOpSM, &s.fraJeu, &s.fraCopierOp,
               &s.fraZozoduDiv, &s.fraRésZozodu})
        f->setVisible(false);
    }
  }
  {
    // Takes the operation back from the class file written above, so the audit sees the form
    // filled with the five numbers of "Cinq".
    CorrectionOp c(0, LitOpérations(classe())[0]);
    c.Show();
    EXPECT_EQ(auditForm(c), AuditFindings{}) << "correction";
  }
  {
    CréOp c;
    c.Show();
    c.lstTypOp.setListIndex(2);
    c.optEnt.setValue(true);
    c.optVar.setValue(true);
    EXPECT_EQ(auditForm(c), AuditFindings{}) << "nombre";
  }
  {
    CréOp c;
    c.Show();
    c.lstTypOp.setListIndex(4);
    c.optNDépart(1).setValue(true);
    c.optPasCompter(1).setValue(true);
    EXPECT_EQ(auditForm(c), AuditFindings{}) << "comptage";
  }
  {
    // The correction mode and its data pass through the shared state, so they are set before the
    // form is built. CorrectionCompter goes back to 0 at the end of the block, or the mode would
    // stay on for whatever runs next.
    état().CorrectionCompter = 1;
    état().NomOpCorrigée = QStringLiteral("Compter");
    état().LigneCorrigée = QStringLiteral(" 1/ 3/ 7/ 0/ 1/ 2/ 5/ 1/ 12/");
    CréOp c;
    c.Show();
    EXPECT_EQ(auditForm(c), AuditFindings{}) << "correction d'un comptage";
    c.lblCmdAffParam_Click();
    EXPECT_EQ(auditForm(c), AuditFindings{}) << "correction d'un comptage, paramètres";
    état().CorrectionCompter = 0;
  }
  {
    // TravailCompter is given no arguments; the name and parameters of its operation are put in
    // the shared state before it is built.
    état().NomOpSM = QStringLiteral("Compter");
    état().ParamOpSM = QStringLiteral(" 0/ 100/ 0/ 1/ 0/ 2.5/ 0/ 1/ 12/");
    TravailCompter t;
    t.Show();
    EXPECT_EQ(auditForm(t), AuditFindings{}) << "compter";
  }
}

INSTANTIATE_TEST_SUITE_P(Écrans, ParcoursSurMesure,
                         kÉcrans, nomÉcran);

} // namespace
} // namespace ivrosa::test
