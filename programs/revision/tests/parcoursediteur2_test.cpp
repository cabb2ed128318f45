// The teacher's road through both editors on the real event loop, twice in
// one run: from the teacher's area an exercise of each of the kinds 13 to 17
// (replacing, associating, selecting, a table, questions on a text) is
// written in the second editor, "Un autre exercice" going back to the
// first, which hands the next kind over; the revision is named and saved,
// the text of the questions beside it.
#include "entrexer.h"
#include "entrexer2.h"
#include "formaudit.h"
#include "pourenseignant.h"
#include "revisio1.h"
#include "revision_fixture.h"
#include "roadpilot.h"
#include "route_enseignant.h"

#include "platform/files.h"
#include "platform/screen.h"
#include "platform/textcodec.h"

namespace revision::test {
namespace {

using testing_support::clique;
using testing_support::formeMontrée;
using testing_support::Pilote;

// Plays a teacher who writes one revision of five exercises, then compares the saved files byte
// for byte with the expected text. The steps are queued on a pilot, each with a condition on the
// form shown and the number of exercises already written, and run once the event loop turns. One
// helper per kind fills its panel and stops at the choice of continuing or finishing, which the
// queued step then clicks. The whole road is run twice over the same revision name, so the second
// save meets the files of the first.
const QString kNom = QStringLiteral("Les verbes");

class ParcoursEditeur2Test : public RevisionTest {
protected:
  ParcoursEditeur2Test() : RevisionTest(0.05f) {}
  // The screen size is set for the whole process, so it is put back here too in case the test body
  // ended before doing so.
  void TearDown() override {
    platform::Screen::reset();
    RevisionTest::TearDown();
  }

  // Valid only while the teacher's area is shown: the result of the lookup is dereferenced
  // unchecked.
  static PourEnseignant& espace() { return dynamic_cast<PourEnseignant&>(*formeMontrée("PourEnseignant")); }
  static void audite(const platform::Form& f) {
    EXPECT_EQ(testing_support::auditForm(f), testing_support::AuditFindings{}) << f.Name().toStdString();
  }
  // The form audited as the mouse leaves it over each button: bordered.
  static void auditeSurvolés(const platform::Form& f, std::initializer_list<platform::Control*> boutons) {
    // All the listed buttons get their border together for a single audit, and all are left
    // without one afterwards.
    for (platform::Control* b : boutons)
      b->setBorderStyle(1);
    audite(f);
    for (platform::Control* b : boutons)
      b->setBorderStyle(0);
  }

  // Like the four helpers after it, expects its panel open in the second editor and leaves fraCont
  // visible, so the caller can click one of its buttons.
  void remplacer(EntrExer2& e) {
    audite(e);
    tapeEtEntrée(e.txtConsigneRE, QString::fromUtf8("Mets les verbes entre parenthèses à l'imparfait."));
    tapeEtEntrée(e.txtPhRE, QString::fromUtf8("Quand le vent (souffle), les feuilles (bougent) et les branches "
                                        "(s'agitent)."));
    clique(e.imaMiseEnPageRE);   // the line break of Enter dropped
    // In the order of the bracketed verbs: row 0 of the list is (souffle) and receives soufflait.
    const char* réponses[] = {"soufflait", "bougeaient", "s'agitaient"};
    for (int k = 0; k < 3; ++k) {
      cliqueLigne(e.lstRépRE, k);
      e.txtRépRe.setText({});
      tapeEtEntrée(e.txtRépRe, QString::fromUtf8(réponses[k]));
    }
    audite(e);
    // The answer has to be waiting before the click, which asks its question while it runs.
    boxes().answer(platform::vbYes);
    clique(e.lblCmdTerminéRE);
    ASSERT_TRUE(e.panneauValidé());
    clique(e.lblConsigneRE);
    ASSERT_TRUE(e.fraCont.Visible());
    audite(e);
  }

  // The mouse released after a selection of the yellow text.
  static void sélectionne(platform::TextBox& boîte, const QString& mots) {
    // Takes the first occurrence, so the words passed must not appear earlier in the text.
    boîte.setSelStart(int(boîte.Text().indexOf(mots)));
    boîte.setSelLength(int(mots.size()));
    // Setting the selection in code releases no mouse button, so the event that makes the editor
    // take the words is raised by hand.
    boîte.MouseUp(platform::vbLeftButton, 0, 1, 1);
  }

  void associer(EntrExer2& e) {
    audite(e);
    tapeEtEntrée(e.txtConsigneAS, QString::fromUtf8("Quelle est la nature des mots soulignés?"));
    tapeEtEntrée(e.txtPhAS, QString::fromUtf8("Le vieux village n'abrite plus que quelques personnes âgées."));
    clique(e.txtCatAS);
    // The typing order gives the row numbers used below: 0 for noms, 1 for verbes, 2 for
    // adjectifs.
    for (const char* catégorie : {"noms", "verbes", "adjectifs"})
      tapeEtEntrée(e.txtCatAS, QString::fromUtf8(catégorie));
    // The trailing space is deliberate: the saved line must hold vieux without it.
    sélectionne(e.txtPhAS, QStringLiteral("vieux "));
    sélectionne(e.txtPhAS, QStringLiteral("village"));
    // A word is chosen first, then its category: vieux goes with row 2, adjectifs, and village
    // with row 0, noms.
    cliqueLigne(e.lstElemAS, 0);
    cliqueLigne(e.lstCodeAS, 2);
    cliqueLigne(e.lstElemAS, 1);
    cliqueLigne(e.lstCodeAS, 0);
    audite(e);
    clique(e.lblCmdTerminéAS);
    ASSERT_TRUE(e.panneauValidé());
    clique(e.lblConsigneAS);
    ASSERT_TRUE(e.fraCont.Visible());
  }

  void sélectionner(EntrExer2& e) {
    audite(e);
    tape(e.txtConsigneSE, QString::fromUtf8("Avec la souris, sélectionne les groupes sujets des phrases "
                                            "ci-dessous."));
    e.txtPhSE.SetFocus();
    tapeEtEntrée(e.txtPhSE, QString::fromUtf8("Le vieux village n'abrite plus que quelques personnes âgées. Les "
                                              "autres habitants sont partis à la ville. Mais ils reviennent au "
                                              "village pendant les vacances."));
    clique(e.imaMiseEnPageSE);   // the line breaks of Enter dropped
    // The second subject is selected with a space on both sides. It must be saved trimmed, with
    // its position moved on to the L: the selection starts at character 61, the saved position is
    // 62.
    for (const char* sujet : {"Le vieux village", " Les autres habitants ", "ils"})
      sélectionne(e.txtPhSE, QString::fromUtf8(sujet));
    audite(e);
    clique(e.lblCmdTerminéSE);
    ASSERT_TRUE(e.panneauValidé());
    clique(e.lblConsigneSE);
    ASSERT_TRUE(e.fraCont.Visible());
  }

  void tableau(EntrExer2& e) {
    audite(e);
    e.cmbColTA.setListIndex(1);   // " 3"
    e.cmbLigTA.setListIndex(0);   // " 2"
    clique(e.imaColLigTA);
    const char* noms[] = {"présent", "imparfait", "futur", "je", "tu"};
    for (int i = 0; i < 3; ++i)
      tapeEtEntrée(e.txtColTA(i), QString::fromUtf8(noms[i]));
    for (int j = 0; j < 2; ++j)
      tapeEtEntrée(e.txtLigTA(j), QString::fromUtf8(noms[3 + j]));
    // The cells run down each column in turn, so a cell's index is column x 2 + line: present je
    // is 0, present tu is 1, imperfect je is 2.
    const char* cases[] = {"chante", "chantes", "chantais", "chantais", "chanterai", "chanteras"};
    for (int k = 0; k < 6; ++k)
      tapeEtEntrée(e.txtCases(k), QString::fromUtf8(cases[k]));
    audite(e);
    auditeSurvolés(e, {&e.lblCmdQuitterTA, &e.lblCmdRefaireTA, &e.lblCmdTableauOkTA, &e.lblCmdAnnulerListTA,
                       &e.lblCmdTerminéTA});
    clique(e.lblCmdTableauOkTA);
    clique(e.optTypeQTA(0));
    tapeEtEntrée(e.txtQTA, QString::fromUtf8("Tu, au futur ?"));
    clique(e.txtCases(5));
    audite(e);
    clique(e.lblCmdTerminéTA);
    ASSERT_TRUE(e.panneauValidé());
    // For this kind the instruction is typed after the panel is validated, not at the start as in
    // the three helpers above.
    tapeEtEntrée(e.txtConsigneTA, QString::fromUtf8("Clique sur la bonne case."));
    audite(e);
    clique(e.lblConsigneTA);
    ASSERT_TRUE(e.fraCont.Visible());
  }

  void questions(EntrExer2& e) {
    audite(e);
    e.txtQST.setText({});
    tapeEtEntrée(e.txtQST, QString::fromUtf8("Le petit chat dort sur le tapis du salon, tout près du feu."));
    e.txtQQST.setText({});
    tapeEtEntrée(e.txtQQST, QString::fromUtf8("Où dort le chat ?"));
    // Option indexes start at 0 but the saved kinds of answer at 1: this typed answer is written
    // as 2, and the multiple choice below, option 2, as 3.
    clique(e.optRépQst(1));
    clique(e.optRépClavierQST(1));
    tapeEtEntrée(e.txtRépClavierQST, QString::fromUtf8("tapis"));
    audite(e);
    clique(e.lblCmdQOKQST);
    auditeSurvolés(e, {&e.lblCmdQuitterQST, &e.lblCmdQOKQST, &e.lblCmdVoirQQST, &e.lblCmdTerminéQST,
                       &e.LblCmdFinQcmQST});
    tapeEtEntrée(e.txtQQST, QString::fromUtf8("Qui dort ?"));
    clique(e.optRépQst(2));
    tapeEtEntrée(e.txtQcmQST, QString::fromUtf8("le chien"));
    tapeEtEntrée(e.txtQcmQST, QString::fromUtf8("le chat"));
    clique(e.LblCmdFinQcmQST);
    // Row 1 is the second choice, le chat. The saved line repeats it after the two choices as the
    // right answer.
    cliqueLigne(e.lstQcmQst, 1);
    audite(e);
    clique(e.lblCmdQOKQST);
    clique(e.lblCmdTerminéQST);
    ASSERT_TRUE(e.panneauValidé());
    audite(e);
    clique(e.lblConsigneQST);
    ASSERT_TRUE(e.fraCont.Visible());
  }

  // Everything is queued before the loop runs, so the steps must look up their forms when they are
  // played and not here.
  void crée() {
    état().reset();
    état().passeLaMain = nullptr;
    platform::resetEndRequest();
    platform::Clipboard::SetText(record());
    Revisio1 accueil;
    accueil.Show();
    Pilote pilote;
    entreParLeCode(pilote, accueil);
    pilote.quandMontrée("PourEnseignant", [](platform::Form&) { clique(espace().lblChoix(1)); });
    // The first editor hands each kind over; the second editor gives the
    // first back for another exercise, then finishes the revision.
    const auto choisit = [](int type) {
      return [type] { clique(dynamic_cast<EntrExer&>(*formeMontrée("EntrExer")).lblNomEx(type - 1)); };
    };
    // Both editors come back for every exercise, so the form's name alone can't tell the visits
    // apart. The exercise count does: EntrExer with 1 is the return after the first exercise.
    const auto montrée = [](const char* forme, int exercices) {
      return [forme, exercices] { return formeMontrée(forme) && état().NbExercices == exercices; };
    };
    const auto éditeur = [] { return &dynamic_cast<EntrExer2&>(*formeMontrée("EntrExer2")); };
    pilote.quand(montrée("EntrExer", 0), choisit(13));
    pilote.quand(montrée("EntrExer2", 0), [this, éditeur] {
      remplacer(*éditeur());
      clique(éditeur()->lblCmdCont);
    });
    pilote.quand(montrée("EntrExer", 1), choisit(14));
    pilote.quand(montrée("EntrExer2", 1), [this, éditeur] {
      associer(*éditeur());
      clique(éditeur()->lblCmdCont);
    });
    pilote.quand(montrée("EntrExer", 2), choisit(15));
    pilote.quand(montrée("EntrExer2", 2), [this, éditeur] {
      sélectionner(*éditeur());
      clique(éditeur()->lblCmdCont);
    });
    pilote.quand(montrée("EntrExer", 3), choisit(16));
    pilote.quand(montrée("EntrExer2", 3), [this, éditeur] {
      tableau(*éditeur());
      clique(éditeur()->lblCmdCont);
    });
    pilote.quand(montrée("EntrExer", 4), choisit(17));
    // The last exercise leaves by the finish button instead of the continue one, which opens the
    // naming of the revision.
    pilote.quand(montrée("EntrExer2", 4), [this, éditeur] {
      EntrExer2& e = *éditeur();
      questions(e);
      clique(e.lblCmdFin);
      ASSERT_TRUE(e.fraNomRév.Visible());
      saisit(e.txtNomRév, kNom);
      audite(e);
      clique(e.lblCmdSauver);
      EXPECT_EQ(titles().back(), "SAUVEGARDE TERMINEE");
      clique(e.imaRetour);
    });
    // Leaving the second editor leads back to the first, now with five exercises counted, and it
    // has to be left in its turn.
    pilote.quand(montrée("EntrExer", 5), [] { clique(dynamic_cast<EntrExer&>(*formeMontrée("EntrExer")).imaRetour); });
    // Waits for both editors to be gone as well, so the click can't reach the teacher's area while
    // one of them is still up.
    pilote.quand([] { return !formeMontrée("EntrExer") && !formeMontrée("EntrExer2") && formeMontrée("PourEnseignant"); },
                 [] { clique(espace().imaRetour); });
    ASSERT_TRUE(pilote.roule()) << "the teacher's road stopped on the way";
  }
};

// The first time on a screen of 1024 x 768, the second on one of 1280 x
// 1024: the forms are audited at both sizes. The second time the text's
// file takes one more letter: the first stays.
TEST_F(ParcoursEditeur2Test, TheTeacherWritesFiveKindsTwice) {
  const std::pair<int, int> écrans[] = {{1024, 768}, {1280, 1024}};
  // The name is taken from the text's opening letters without the spaces: eight of them the first
  // time, nine when that file already exists.
  const char* fichiers[] = {"Lepetitc", "Lepetitch"};
  for (int tour = 0; tour < 2; ++tour) {
    // The size is passed at 15 units to the pixel: 1024 x 768 becomes 15360 x 11520. It is set
    // before the forms are created, so they open at that size.
    platform::Screen::set(écrans[tour].first * 15, écrans[tour].second * 15, 15);
    boxes().clearShown();
    crée();
    platform::Screen::reset();
    // The first line is the number of exercises, and each following line starts with its kind.
    // Word positions count from 1, so village, at index 9 of its sentence, is saved as 10. An &
    // follows a closing bracket that touches punctuation. The string stops where the text's file
    // name goes, the only part that differs between the two rounds.
    const QString lignes = QString::fromUtf8(
        " 5 \r\n"
        " 13£Remplacer£Mets les verbes entre parenthèses à l'imparfait.£Quand le vent (souffle)&, les feuilles "
        "(bougent) et les branches (s'agitent)&.£soufflait£bougeaient£s'agitaient£\r\n"
        " 14£Associer£Quelle est la nature des mots soulignés?£Le vieux village n'abrite plus que quelques "
        "personnes âgées.£1£ 3£noms£verbes£adjectifs£ 2£vieux£adjectifs£4£village£noms£10£\r\n"
        " 15£Sélectionner£Avec la souris, sélectionne les groupes sujets des phrases ci-dessous.£Le vieux village "
        "n'abrite plus que quelques personnes âgées. Les autres habitants sont partis à la ville. Mais ils "
        "reviennent au village pendant les vacances.£ 3£Le vieux village£1£Les autres habitants£62£ils£112£\r\n"
        " 16£Tableau£ 3£présent£imparfait£futur£ 2£je£tu£ 6£chante£chantes£chantais£chantais£chanterai£chanteras£"
        " 0£ 1£Tu, au futur ?£ 5£Clique sur la bonne case.£\r\n"
        " 17£Questions sur un texte£");
    const QString questions = QString::fromUtf8("£ 2£Où dort le chat ?£ 2£ 2£tapis£Qui dort ?£ 3£ 2£le chien£le "
                                                "chat£le chat£\r\n");
    // The second round saves under the same name, so this file must now point to the longer text
    // name.
    EXPECT_EQ(platform::fromCp1252(read("résultats/CM1/" + kNom + ".rvt")),
              lignes + QString::fromUtf8(fichiers[tour]) + questions);
    const QString texte = QString::fromUtf8("Le petit chat dort sur le tapis du salon, tout près du feu.\r\n");
    // The text is written once per question, each copy under its own numbered heading, although
    // both questions share it.
    EXPECT_EQ(platform::fromCp1252(read("résultats/CM1/" + QString::fromUtf8(fichiers[tour]) + ".rtx")),
              "$QUESTION1$\r\n" + texte + "$QUESTION2$\r\n" + texte);
  }
}

} // namespace
} // namespace revision::test
