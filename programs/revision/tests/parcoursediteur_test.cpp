// The teacher's road through the exercise editor on the real event loop,
// twice in one run: from the teacher's area a revision is made of one
// exercise of each kind worked inside a text, named and saved, then
// continued with one more exercise; LEA then plays its word groups and its
// word classes with the pupil's players.
#include "aiguille.h"
#include "entrexer.h"
#include "formaudit.h"
#include "groupmot.h"
#include "naturmot.h"
#include "ordralph.h"
#include "pourenseignant.h"
#include "revisio2.h"
#include "revision_fixture.h"
#include "roadpilot.h"
#include "route_enseignant.h"
#include "voirrev.h"

#include "platform/process.h"

#include <QKeyEvent>

namespace revision::test {
namespace {

using testing_support::clique;
using testing_support::formeMontrée;
using testing_support::Pilote;

// The name is used three ways: typed into the editor, looked up as a row in the lists, and taken
// as the file name of the .rvt that is read back. The two tests use different names, so neither
// reads the other's revision.
const QString kNom = QStringLiteral("Les animaux");
const QString kNomNombres = QStringLiteral("Les nombres");

// The helpers named after an exercise kind each fill one panel and expect the kind list to be in
// view when they start. The road methods above them register steps on a Pilote, which plays them
// on the event loop once route has let them all be queued.
class ParcoursEditeurTest : public RevisionTest {
protected:
  ParcoursEditeurTest() : RevisionTest(0.05f) {}

  // The result is dereferenced at once, so the form has to be showing. Call this only from a step
  // whose condition has already checked for it.
  static EntrExer& éditeur() { return dynamic_cast<EntrExer&>(*formeMontrée("EntrExer")); }
  static PourEnseignant& espace() { return dynamic_cast<PourEnseignant&>(*formeMontrée("PourEnseignant")); }
  // Returned as a pointer, unlike the two before it, because the conditions of the steps ask for
  // it while the form may not be showing yet.
  static Aiguille* aiguille() { return dynamic_cast<Aiguille*>(formeMontrée("Aiguille")); }

  // The findings are compared with an empty set, so a failure prints the findings themselves along
  // with the name of the form.
  static void audite(const platform::Form& f, const std::vector<testing_support::AuditException>& exceptions = {}) {
    EXPECT_EQ(testing_support::auditForm(f, exceptions), testing_support::AuditFindings{}) << f.Name().toStdString();
  }
  // The kind frames lie over the kind list, which they hide.
  static void auditeLePanneau(const EntrExer& e) {
    audite(e);
  }
  static void saisit(platform::TextBox& boîte, const QString& texte) { tapeEtEntrée(boîte, texte); }
  // A mouse selection of the text box, read as its button is released.
  static void sélectionne(platform::TextBox& boîte, const QString& mots, int après = 0) {
    // indexOf gives -1 when the words are not there. The assertion then leaves this helper alone:
    // the calling step goes on, with the failure recorded.
    const int début = int(boîte.Text().indexOf(mots, après));
    ASSERT_GE(début, 0) << mots.toStdString();
    boîte.setSelStart(début);
    boîte.setSelLength(int(mots.size()));
    // Setting the selection is not enough, as the editor reads it on the button's release; the
    // release therefore comes after both the start and the length are set.
    boîte.MouseUp(platform::vbLeftButton, 0, 1, 1);
  }
  // Kinds count from 1 and their labels from 0, so kind 2 is a click on lblNomEx(1). The kind list
  // must be back in view, which means the exercise before has to be stored and continued first.
  static void ouvreLeType(EntrExer& e, int type) {
    ASSERT_TRUE(e.fraChoixEx.Visible());
    clique(e.lblNomEx(type - 1));
    ASSERT_EQ(e.TypeExercice(), type);
  }
  // The click on the instruction is what stores the exercise, and it counts only once the panel is
  // validated. lblCmdCont then leads back to the kind list for the next helper. The last exercise
  // of a revision must not pass through here, since the road ends it with lblCmdFin.
  static void stockeEtContinue(EntrExer& e, platform::Control& consigne) {
    ASSERT_TRUE(e.panneauValidé());
    clique(consigne);
    ASSERT_TRUE(e.fraCont.Visible());
    audite(e);
    clique(e.lblCmdCont);
  }

  // The function is chosen before the words are selected, so that the selection has a function to
  // go to. The selection takes in the space after "roux", while the saved line holds "Le renard
  // roux" without it.
  void groupesDeMots(EntrExer& e) {
    ouvreLeType(e, 2);
    saisit(e.txtPhGM, QString::fromUtf8("Le renard roux guette les poules."));
    clique(e.imaOkGM);
    cliqueLigne(e.lstFonctionGM, QStringLiteral(" groupe sujet"));
    sélectionne(e.txtPhGM, QStringLiteral("Le renard roux "));
    auditeLePanneau(e);
    clique(e.lblCmdTerminéGM);
    stockeEtContinue(e, e.lblExpliGM);
  }
  // The chosen words are saved by their place in the sentence, counted from 0: "chat" is 1 and
  // "tapis." with its full stop is 6, hence the " 2£ 1£ 6£" expected in the file.
  void natureDesMots(EntrExer& e) {
    ouvreLeType(e, 3);
    saisit(e.txtPhNM, QString::fromUtf8("Le chat noir dort sur le tapis."));
    cliqueLigne(e.lstRadozedNM, QStringLiteral("noms"));
    cliqueLigne(e.lstVeraRedoNM, QStringLiteral("chat"));
    cliqueLigne(e.lstVeraRedoNM, QStringLiteral("tapis."));
    auditeLePanneau(e);
    clique(e.lblcmdOkNM);
    stockeEtContinue(e, e.lblConsigneNM);
  }
  // Each word cut by "..." makes a row: row 0 is "oiseau" and takes "x", row 1 is "chant" and
  // takes "ent". The lone full stop makes none. The saved line pairs each stem with its ending.
  void terminaisons(EntrExer& e) {
    ouvreLeType(e, 4);
    saisit(e.txtPhTER, QString::fromUtf8("Les oiseau... chant... ."));
    for (auto [ligne, fin] : {std::pair{0, "x"}, std::pair{1, "ent"}}) {
      cliqueLigne(e.lstMotsTER, ligne);
      ASSERT_TRUE(e.fraEcritTermTER.Visible());
      saisit(e.txtEcritTermTER, QString::fromUtf8(fin));
    }
    auditeLePanneau(e);
    clique(e.lblcmdOkTER);
    stockeEtContinue(e, e.lblConsigneTER);
  }
  // The answers are typed before the sentence, because the editor searches the sentence for them
  // and proposes each place it finds.
  void qcm(EntrExer& e) {
    ouvreLeType(e, 6);
    for (const char* r : {"a", "à"})
      saisit(e.txtRQ, QString::fromUtf8(r));
    clique(e.lblcmdOkRQ);
    saisit(e.txtPhRQ, QString::fromUtf8("Il a mal à la tête."));
    // "a" inside "mal" and "la" is refused; "a" and "à" are kept.
    for (int k = 0; k < 4; ++k) {
      ASSERT_TRUE(e.fraSelRQ.Visible()) << k;
      const QString proposé = e.txtPhRQ.SelText();
      // In "Il a mal à la tête." the letter "a" stands at 3, 6 and 12 and "à" at 9, which makes
      // the four proposals. Only the "a" at 3 is a word by itself. Judging by text and position
      // leaves the order of the proposals free.
      const bool garde = proposé == QString::fromUtf8("à") || (proposé == "a" && e.txtPhRQ.SelStart() == 3);
      clique(garde ? e.cmdSelOuiRQ : e.cmdSelNonRQ);
    }
    auditeLePanneau(e);
    clique(e.lblCmdTermineQCM);
    stockeEtContinue(e, e.lblConsigneQCM);
  }
  // Both selections carry a neighbour, the spaces around "grenouille" and the apostrophe before
  // "étang", and the file shows them trimmed. The saved places count from 1: "grenouille" starts
  // at index 3 and is saved as 4, "étang" at 27 and is saved as 28.
  void orthographe(EntrExer& e) {
    ouvreLeType(e, 7);
    saisit(e.txtPhOU, QString::fromUtf8("La grenouille saute dans l'étang."));
    clique(e.lblcmdTxOkOU);
    sélectionne(e.txtPhOU, QStringLiteral(" grenouille "));
    sélectionne(e.txtPhOU, QString::fromUtf8("'étang"));
    auditeLePanneau(e);
    clique(e.lblcmdOkOU);
    ASSERT_TRUE(e.panneauValidé());
    // This is the last exercise of its revision, so the helper stops at the continuation frame and
    // leaves lblCmdFin to its caller.
    clique(e.txtConsigneOU);
    ASSERT_TRUE(e.fraCont.Visible());
  }


  // A road from the start form, on the event loop: the teacher's (the
  // hand-over to the later forms left to the forms themselves) or LEA's.
  void route(bool enseignant, const std::function<void(Pilote&, Revisio1&)>& étapes) {
    if (!enseignant)
      QFile::remove(path("résultats/CM1/LEA.rex"));   // the stop of the round before
    // The state outlives the forms, so each road starts by clearing what the one before left in
    // it.
    état().reset();
    if (enseignant)
      état().passeLaMain = nullptr;
    platform::resetEndRequest();
    // The start form takes its class and pupil record from the clipboard, so the text is put there
    // before the form is shown.
    platform::Clipboard::SetText(record());
    Revisio1 accueil;
    accueil.Show();
    // Declared after accueil so that it is destroyed first: its steps hold a reference to the
    // start form.
    Pilote pilote;
    // This only queues the steps. Nothing is clicked until roule runs the loop, so what a step
    // captures must still be alive then.
    étapes(pilote, accueil);
    ASSERT_TRUE(pilote.roule()) << (enseignant ? "the teacher's road stopped on the way"
                                               : "the pupil's road stopped on the way");
  }
  static std::function<bool()> annonce(int partie) {
    return [partie] {
      Aiguille* a = aiguille();
      // The pointer is tested first, as the condition is also asked while no Aiguille is showing.
      // The full stop after the number keeps part 1 from matching the announcement of part 10.
      return a && a->fraSuite.Visible() &&
             a->lblSuite.Caption().contains(QStringLiteral("Tu vas faire la partie No ") +
                                            platform::numberText(partie) + u'.');
    };
  }
  // LEA goes to her work and opens the revision.
  static void ouvreLaRévision(Pilote& pilote, Revisio1& accueil, const QString& nom) {
    pilote.quand([] { return true; }, [&accueil] { clique(accueil.lblCmdVersTravail); });
    // The name is captured by value because the step runs after this function has returned.
    pilote.quandMontrée("revisio2", [nom](platform::Form& f) { cliqueLigne(dynamic_cast<Revisio2&>(f).lstExer, nom); });
  }
  // She stops at the announcement of that part.
  void quitteÀLaPartie(Pilote& pilote, int partie) {
    // The answer is queued before the click, since the box opens and waits for it within the click
    // itself. The end frame shows only afterwards, so leaving it is a step of its own.
    pilote.quand(annonce(partie), [this] {
      boxes().answer(platform::vbYes);
      clique(aiguille()->imaRetour);
    });
    pilote.quand([] { return aiguille() && aiguille()->fraFinTrav.Visible(); },
                 [] { clique(aiguille()->lblCmdAutrEx); });
  }

  // ---- the list and number kinds
  static void cliqueDroit(const platform::Control& c) {
    ASSERT_TRUE(c.widget() && c.widget()->isVisible()) << c.Name().toStdString();
    QTest::mouseClick(c.widget(), Qt::RightButton, {}, c.widget()->rect().center());
  }
  // The decimal comma of "0,75" is saved as a point. The file holds the numbers twice, first as
  // typed (2.5, 10, 0.75), then in the order to find (0.75, 2.5, 10).
  void classement(EntrExer& e) {
    ouvreLeType(e, 1);
    cliqueLigne(e.lstTypeOrdreOA, QStringLiteral("Ordre croissant (Nombres)"));
    for (const char* n : {"2.5", "10", "0,75"})
      saisit(e.txtMotOA, QString::fromUtf8(n));
    auditeLePanneau(e);
    clique(e.lblCmdOkOA);
    stockeEtContinue(e, e.lblExpliOA);
  }
  // The left click on the instruction chooses typed calculations; modèle uses the right click for
  // the other form of kind 5. The signs are saved as operators: "6 x 4 : 3" becomes "6 * 4 / 3"
  // with its result 8. For "3 + 4 x 5" the teacher supplies 23.
  void calculs(EntrExer& e) {
    ouvreLeType(e, 5);
    clique(e.lblConsigneCM);
    saisit(e.txtCM, QStringLiteral("8 + 5"));
    saisit(e.txtCM, QStringLiteral("6 x 4 : 3"));
    saisit(e.txtCM, QStringLiteral("3 + 4 x 5"));   // declined: its result is typed
    ASSERT_TRUE(e.txtCorrCM.Visible());
    saisit(e.txtCorrCM, QStringLiteral("23"));
    auditeLePanneau(e);
    clique(e.lblcmdOkCM);
    stockeEtContinue(e, e.lblConsigneCM);
  }
  // A model has no result to confirm, so no lblcmdOkCM is clicked and the panel is valid as soon
  // as the line is entered. It is saved as typed, without a count.
  void modèle(EntrExer& e) {
    ouvreLeType(e, 5);
    cliqueDroit(e.lblConsigneCM);
    saisit(e.txtCM, QStringLiteral("20 # 30 + 60 # 100 # 12"));
    auditeLePanneau(e);
    stockeEtContinue(e, e.lblConsigneCM);
  }
  // The six numbers go round the three boxes in turn, k % 3 choosing lower bound, upper bound,
  // then the number between. This gives 200, 300, 222 and then 3.4, 3.5, 3.45 once the commas are
  // saved as points.
  void encadrements(EntrExer& e) {
    ouvreLeType(e, 8);
    clique(e.cmdChoiNbrEN);
    const std::array boîtes{&e.txtMinEN, &e.txtMaxEN, &e.txtPossEN};
    int k = 0;
    for (const char* n : {"200", "300", "222", "3,4", "3,5", "3,45"})
      saisit(*boîtes[std::size_t(k++ % 3)], QString::fromUtf8(n));
    auditeLePanneau(e);
    clique(e.lblcmdOkEN);
    stockeEtContinue(e, e.lblConsigneEN);
  }
  void uneQuestion(EntrExer& e) {
    // Opening kind 9 asks for a title in a box, so the reply has to be queued before ouvreLeType.
    // It becomes the second field of the saved line.
    boxes().type(QStringLiteral("conversions"));
    ouvreLeType(e, 9);
    saisit(e.txtQuestionQPR, QStringLiteral("Convertis en cm :"));
    // Given and answer share one loop: whichever box the editor shows takes the next text, so "1
    // m" is followed by its answer "100".
    for (const char* d : {"1 m", "100", "2 dm", "20"})
      saisit(e.txtDonnQPR.Visible() ? e.txtDonnQPR : e.txtRépQPR, QString::fromUtf8(d));
    auditeLePanneau(e);
    clique(e.lblcmdOkQPR);
    stockeEtContinue(e, e.lblConsigneQPR);
  }
  // Even turns fill the question and odd ones the answer. The pairs must be closed with
  // lblCmdQRépPROK before the intruder "Berlin" is typed; it is saved after them with its own
  // count.
  void pêche(EntrExer& e) {
    ouvreLeType(e, 10);
    int k = 0;
    for (const char* t : {"Capitale de l'Italie ?", "Rome", "7 x 8 ?", "56"})
      saisit(k++ % 2 ? e.txtRépPR : e.txtQPR, QString::fromUtf8(t));
    clique(e.lblCmdQRépPROK);
    saisit(e.txtIntrusPR, QStringLiteral("Berlin"));
    clique(e.optAffRépPE(1));
    auditeLePanneau(e);
    clique(e.lblCmdFinPR);
    stockeEtContinue(e, e.lblConsignePR);
  }
  // Columns 0 and 1 belong to the two named categories. Column 2 has no name and takes the words
  // that fit neither, so "chêne" is saved after both categories.
  void tri(EntrExer& e) {
    ouvreLeType(e, 11);
    clique(e.imaNCatOK);   // two categories, confirmed
    for (const char* c : {"poissons", "oiseaux"})
      saisit(e.txtCatTri, QString::fromUtf8(c));
    for (auto [colonne, t] : {std::pair{0, "truite"}, std::pair{0, "carpe"}, std::pair{1, "merle"}, std::pair{2, "chêne"}})
      saisit(e.txtTri(colonne), QString::fromUtf8(t));
    auditeLePanneau(e);
    clique(e.lblCmdTerminéTri);
    stockeEtContinue(e, e.lblConsigneTri);
  }
  // The option chosen is saved between question and answer. With option 2 the answers are joined
  // as "Paris/la ville lumière/"; with option 0 the single "56" stands alone. The second question
  // is not confirmed with imaOkEC, as finishing the exercise stores it too.
  void clavier(EntrExer& e) {
    ouvreLeType(e, 12);
    saisit(e.txtQEC, QStringLiteral("Capitale de la France ?"));
    clique(e.OPTec(2));
    for (const char* r : {"Paris", "la ville lumière"})
      saisit(e.txtRépEC, QString::fromUtf8(r));
    auditeLePanneau(e);
    clique(e.imaOkEC);
    saisit(e.txtQEC, QStringLiteral("7 x 8 ?"));
    clique(e.OPTec(0));
    saisit(e.txtRépEC, QStringLiteral("56"));
    clique(e.lblCmdTerminéEC);
    ASSERT_TRUE(e.panneauValidé());
    clique(e.lblConsigneEC);
    ASSERT_TRUE(e.fraCont.Visible());
  }

  // The teacher makes a revision of one exercise of each list and number
  // kind, names and saves it.
  void créeNombres() {
    route(true, [this](Pilote& pilote, Revisio1& accueil) {
      entreParLeCode(pilote, accueil);
      pilote.quandMontrée("PourEnseignant", [](platform::Form&) { clique(espace().lblChoix(1)); });
      pilote.quandMontrée("EntrExer", [this](platform::Form& f) {
        auto& e = dynamic_cast<EntrExer&>(f);
        // The order of these calls is the order of the lines in the saved file, and the list of
        // expected lines follows it. clavier comes last because it stops at the continuation
        // frame.
        classement(e);
        calculs(e);
        modèle(e);
        encadrements(e);
        uneQuestion(e);
        pêche(e);
        tri(e);
        clavier(e);
        clique(e.lblCmdFin);
        saisit(e.txtNomRév, kNomNombres);
        clique(e.lblCmdSauver);
        EXPECT_EQ(titles().back(), "SAUVEGARDE TERMINEE");
        clique(e.imaRetour);
    });
    // Both conditions are needed: the area's click must wait until the editor has closed over it.
    pilote.quand([] { return !formeMontrée("EntrExer") && formeMontrée("PourEnseignant"); },
                 [] { clique(espace().imaRetour); });
    });
  }

  // LEA orders the numbers of part 1, then leaves at the announcement of
  // part 2.
  void joueNombres() {
    route(false, [this](Pilote& pilote, Revisio1& accueil) {
      ouvreLaRévision(pilote, accueil, kNomNombres);
      pilote.quand(annonce(1), [] { clique(aiguille()->imaSuite); });
      pilote.quandMontrée("OrdrAlph", [](platform::Form& f) {
        auto& j = dynamic_cast<OrdrAlph&>(f);
        audite(j);
        // The rows are found by their text, so "0.75" is written with the point it was saved with,
        // not the comma the teacher typed.
        for (const char* n : {"0.75", "2.5", "10"})
          cliqueLigne(j.lstMots, QString::fromUtf8(n));
        ASSERT_TRUE(j.Fini());
        clique(j.lblConsigne);
    });
    quitteÀLaPartie(pilote, 2);
    });
  }

  // The teacher creates the revision through the code box, then continues
  // it from the menu's entry 7.
  void crée() {
    route(true, [this](Pilote& pilote, Revisio1& accueil) {
      entreParLeCode(pilote, accueil);
      pilote.quandMontrée("PourEnseignant", [](platform::Form&) { clique(espace().lblChoix(1)); });
      pilote.quandMontrée("EntrExer", [this](platform::Form& f) {
        auto& e = dynamic_cast<EntrExer&>(f);
        audite(e);
        groupesDeMots(e);
        natureDesMots(e);
        terminaisons(e);
        qcm(e);
        orthographe(e);
        // The working file already counts five exercises before lblCmdFin is clicked, which shows
        // that the click on the instruction stores each one. The five characters compared are the
        // whole first line with its line end.
        EXPECT_EQ(read("résultats/CM1/temporaire.rvt").left(5), " 5 \r\n");
        clique(e.lblCmdFin);
        ASSERT_TRUE(e.fraNomRév.Visible());
        audite(e);
        saisit(e.txtNomRév, kNom);
        ASSERT_TRUE(e.fraTypSauvegarde.Visible());
        audite(e);
        clique(e.lblCmdSauver);
        EXPECT_EQ(titles().back(), "SAUVEGARDE TERMINEE");
        clique(e.imaRetour);
    });
    pilote.quand([] { return !formeMontrée("EntrExer") && formeMontrée("PourEnseignant"); },
                 [] { clique(espace().lblChoix(6)); });
    pilote.quandMontrée(QString::fromUtf8("VoirRév"),
                        [](platform::Form& f) { cliqueLigne(dynamic_cast<VoirRév&>(f).lstTitresRév, kNom); });
    // The editor being visible is not enough. The count of 5 shows that the saved revision has
    // been loaded, so that the new exercise is added as the sixth.
    pilote.quand([] { return formeMontrée("EntrExer") && état().NbExercices == 5; }, [this] {
      EntrExer& e = éditeur();
      ouvreLeType(e, 2);
      saisit(e.txtPhGM, QString::fromUtf8("Le soir, les lapins sortent du terrier."));
      clique(e.imaOkGM);
      cliqueLigne(e.lstFonctionGM, QStringLiteral(" groupe C.C.T"));
      // The comma is selected with the words and dropped on saving: the file holds "Le soir".
      sélectionne(e.txtPhGM, QStringLiteral("Le soir,"));
      clique(e.lblCmdTerminéGM);
      clique(e.lblExpliGM);
      boxes().answer(platform::vbYes);   // saved under its own name
      clique(e.lblCmdFin);
      clique(e.imaRetour);
    });
    pilote.quand([] { return !formeMontrée("EntrExer") && formeMontrée("PourEnseignant"); },
                 [] { clique(espace().imaRetour); });
    });
  }

  // LEA plays parts 1 and 2, then leaves at the announcement of part 3.
  void joue() {
    route(false, [this](Pilote& pilote, Revisio1& accueil) {
      ouvreLaRévision(pilote, accueil, kNom);
      pilote.quand(annonce(1), [] { clique(aiguille()->imaSuite); });
      pilote.quandMontrée("GroupMot", [](platform::Form& f) {
        auto& j = dynamic_cast<GroupMot&>(f);
        audite(j);
        // Fourteen characters from the start are "Le renard roux", the group the teacher saved.
        // The selection is handed to juge directly instead of through the mouse.
        j.txtTexte.setSelStart(0);
        j.txtTexte.setSelLength(14);
        j.juge(j.txtTexte.SelStart(), j.txtTexte.SelText());
        ASSERT_TRUE(j.Fini());
        clique(j.lblConsigne);
    });
    pilote.quand(annonce(2), [] { clique(aiguille()->imaSuite); });
    pilote.quandMontrée("NaturMot", [](platform::Form& f) {
      auto& j = dynamic_cast<NaturMot&>(f);
      audite(j);
      // These are the places saved for "chat" and "tapis.", counted from 0.
      for (int r : {1, 6})
        clique(j.lblMot(r));
      ASSERT_TRUE(j.Fini());
      clique(j.lblConsigne);
    });
    quitteÀLaPartie(pilote, 3);
    });
  }
};

TEST_F(ParcoursEditeurTest, TheTeacherMakesARevisionThatLeaPlaysTwice) {
  // The second round saves over the files of the first and must give the same lines, so nothing
  // may be carried over from one round to the next.
  for (int tour = 0; tour < 2; ++tour) {
    boxes().clearShown();
    crée();
    const QStringList lignes = platform::fromCp1252(read("résultats/CM1/" + kNom + ".rvt")).split("\r\n");
    // Eight pieces: the count, six exercises, and the empty piece after the last line end.
    ASSERT_EQ(lignes.size(), 8) << lignes.join(u'|').toStdString();
    EXPECT_EQ(lignes[0], " 6 ");
    EXPECT_EQ(lignes[1], QString::fromUtf8("2£Groupes de mots£Le renard roux guette les poules.£ groupe sujet£ 1£"
                                           "Le renard roux£ 0£"));
    EXPECT_EQ(lignes[2], QString::fromUtf8("3£Nature des mots£Le chat noir dort sur le tapis.£noms£ 2£ 1£ 6£"));
    EXPECT_EQ(lignes[3], QString::fromUtf8(" 4£Terminaisons£Les oiseau... chant... .£ 2£oiseau£x£chant£ent£"));
    EXPECT_EQ(lignes[4], QString::fromUtf8(" 6£Réponses avec Q.C.M.£Il * mal * la tête.£ 2£a£à£ 2£a£à£"));
    EXPECT_EQ(lignes[5], QString::fromUtf8(" 7£Orthographe d'usage£La grenouille saute dans l'étang.£ 0£ 2£"
                                           "grenouille£4£étang£28£"));
    EXPECT_EQ(lignes[6], QString::fromUtf8("2£Groupes de mots£Le soir, les lapins sortent du terrier.£ groupe C.C.T£ "
                                           "1£Le soir£ 0£"));
    // The mask keeps the icon bits of the box style. They are compared as a whole because the
    // exclamation icon (0x30) also contains the bit of the critical one (0x10).
    EXPECT_TRUE(std::none_of(boxes().shown().begin(), boxes().shown().end(),
                             [](const platform::ShownBox& b) { return (b.style & 0x70) == platform::vbCritical; }));
    joue();
    const QByteArray fiches = read("résultats/CM1/LEA.rrp");
    EXPECT_TRUE(fiches.contains("ZARURORA : " + platform::toCp1252(kNom))) << fiches.toStdString();
  }
}

TEST_F(ParcoursEditeurTest, TheTeacherMakesAListAndNumberRevisionThatLeaStartsTwice) {
  for (int tour = 0; tour < 2; ++tour) {
    boxes().clearShown();
    créeNombres();
    const QStringList lignes = platform::fromCp1252(read("résultats/CM1/" + kNomNombres + ".rvt")).split("\r\n");
    // Ten pieces: the count, eight exercises, and the empty piece after the last line end. The
    // assertion also guards the indexing in the loop below.
    ASSERT_EQ(lignes.size(), 10) << lignes.join(u'|').toStdString();
    EXPECT_EQ(lignes[0], " 8 ");
    const QStringList attendues{
        " 1£ordre croissant£ 3£2.5£10£0.75£0.75£2.5£10£",
        " 5£Calcul Mental£ 3£8 + 5£ 13£6 * 4 / 3£ 8£3 + 4 * 5£23£ 0£",
        " 5£Calcul Mental£20 # 30 + 60 # 100 # 12£",
        " 8£Encadrement£ 0£ 2£200£300£222£3.4£3.5£3.45£",
        "9£conversions£Convertis en cm :£ 2£1 m£100£2 dm£20£",
        " 10£Pêche aux réponses£ 2£Capitale de l'Italie ?£Rome£7 x 8 ?£56£ 1£Berlin£ 1£",
        " 11£Tri£ 2£poissons£ 2£truite£carpe£oiseaux£ 1£merle£ 1£chêne£ 1£",
        " 12£Ecriture au clavier£ 2£Capitale de la France ?£ 2£Paris/la ville lumière/£7 x 8 ?£ 0£56£"};
    for (int k = 0; k < attendues.size(); ++k)
      EXPECT_EQ(lignes[k + 1], QString::fromUtf8(attendues[k].toUtf8())) << k;
    EXPECT_TRUE(std::none_of(boxes().shown().begin(), boxes().shown().end(),
                             [](const platform::ShownBox& b) { return (b.style & 0x70) == platform::vbCritical; }));
    joueNombres();
    EXPECT_TRUE(read("résultats/CM1/LEA.rrp").contains("ZARURORA : " + platform::toCp1252(kNomNombres)));
  }
}

} // namespace
} // namespace revision::test
