// The teacher's area: the settings frame (its checks, the summary, the save
// and the work-mode line), the results of a pupil by level, a class's
// records table and the reset of the class record.
#include "nivatrel_fixture.h"
#include "paramresultat.h"

#include "paramname.h"

#include "platform/messagebox.h"

namespace nivatrel::test {
namespace {

// Opens the teacher's area over a started program, without its modal loop, so that a test can call
// its handlers one by one. The area is given the start form's lblTitre2, on which a save writes
// the new work mode.
class Enseignant : public NivatrelTest {
protected:
  void SetUp() override {
    NivatrelTest::SetUp();
    accueil_ = nullptr;
    démarre(record());
    area_ = std::make_unique<ParamRésult>(accueil_->lblTitre2);
    area_->Load();
    area_->Form_Activate();
  }
  void TearDown() override {
    // The area goes first because it works on a label of the start form, which must outlive it.
    area_.reset();
    NivatrelTest::TearDown();
  }
  ParamRésult& p() { return *area_; }
  // Fills the four personal values as if typed. The box is ticked and persoTx called first, since
  // the values' frames are disabled while personal parameters are off. Setting the text directly
  // allows values that are not in the lists.
  void perso(const char* crédits, const char* lecture, const char* erreur, const char* entre) {
    p().lblChoix.Click(0);
    p().chkParamPersoTx.setValue(1);
    p().persoTx();
    p().cmbNCrédits.setText(QString::fromUtf8(crédits));
    p().cmbTLecture.setText(QString::fromUtf8(lecture));
    p().cmbValMFaux.setText(QString::fromUtf8(erreur));
    p().cmbEntre2M.setText(QString::fromUtf8(entre));
  }
  std::unique_ptr<ParamRésult> area_;
};

// With the default line the credits list is already filled, nine entries from " 20" on, but its
// text stays empty and its frame disabled until personal parameters are ticked.
TEST_F(Enseignant, LesRéglagesParDéfautSOuvrentSansParamètresPersonnels) {
  p().lblChoix.Click(0);
  EXPECT_TRUE(p().fraParamTX.Visible());
  EXPECT_FALSE(p().fraChoix.Visible());
  EXPECT_EQ(p().chkParamPersoTx.Value(), 0);
  EXPECT_FALSE(p().fraNCrédits.Enabled());
  EXPECT_TRUE(p().cmbNCrédits.Text().isEmpty());
  EXPECT_EQ(p().cmbNCrédits.ListCount(), 9);
  EXPECT_EQ(p().cmbNCrédits.List(0), " 20");
  EXPECT_TRUE(p().optModeTrav(0).Value());
  EXPECT_FALSE(p().cmbNiv.Visible());
  EXPECT_EQ(p().lblChoix(1).Caption(), QString::fromUtf8("Résultats"));
}

// A picture gets its border from its own MouseMove and loses it from the MouseMove of the frame
// around it, so both handlers are needed. The results frame has its own pair, checked at the end.
TEST_F(Enseignant, LesBoutonsImagesPrennentUnCadreSousLaSouris) {
  p().lblChoix.Click(0);
  for (platform::Image* i : {&p().imaRetParamTx, &p().imaInfo, &p().imaOkParamTx}) {
    i->MouseMove(0, 0, 0, 0);
    EXPECT_EQ(i->BorderStyle(), 1) << i->Name().toStdString();
    p().fraParamTX.MouseMove(0, 0, 0, 0);
    EXPECT_EQ(i->BorderStyle(), 0) << i->Name().toStdString();
  }
  p().imaRetRésult.MouseMove(0, 0, 0, 0);
  EXPECT_EQ(p().imaRetRésult.BorderStyle(), 1);
  p().fraRésult.MouseMove(0, 0, 0, 0);
  EXPECT_EQ(p().imaRetRésult.BorderStyle(), 0);
}

// The work modes' frame and its options stand inside the settings frame,
// whose width its OK picture sets: on a real screen the options were cut
// at the frame's right edge.
TEST_F(Enseignant, LesModesDeTravailTiennentDansLeCadre) {
  p().lblChoix.Click(0);
  const double droite = p().fraParamTX.Width();
  EXPECT_LE(p().FraModeTrav.Left() + p().FraModeTrav.Width(), droite);
  // A control's Left counts from its container, so these are compared with the width of
  // FraModeTrav, while FraModeTrav itself is compared with the settings frame above.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&p().optModeTrav(2), &p().cmbNiv, &p().cmbTx})
    EXPECT_LE(c->Left() + c->Width(), p().FraModeTrav.Width()) << c->Name().toStdString();
}

// The texts typed in three of the boxes and what must come of them; the fourth value, the time
// between two words, is " 3" in each case.
struct CasValeurs {
  const char* nom;
  const char* crédits;
  const char* lecture;
  const char* erreur;
  const char* refus;          // empty: accepted
  const char* ligne;          // the line saved when accepted
};
void PrintTo(const CasValeurs& c, std::ostream* os) { *os << c.nom; }

class Valeurs : public Enseignant, public testing::WithParamInterface<CasValeurs> {};

TEST_P(Valeurs, ChaqueCaseEstVérifiéeEtArrondieCommePrévu) {
  const CasValeurs& c = GetParam();
  perso(c.crédits, c.lecture, c.erreur, " 3");
  // The Yes is ready for accepted cases. A refused one must stop before the question, which is why
  // its message has to be the one text shown.
  boxes().answer(platform::vbYes);
  p().imaOkParamTx_Click();
  const QString refus = QString::fromUtf8(c.refus);
  if (!refus.isEmpty()) {
    EXPECT_EQ(texts(), QStringList{refus});
    EXPECT_TRUE(p().fraParamTX.Visible());
    EXPECT_EQ(read("résultats/CM1/ChoixProf.nvt"), "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/\r\n");
    return;
  }
  EXPECT_EQ(texts().last(), QString::fromUtf8("Paramètres enregistrés"));
  EXPECT_EQ(read("résultats/CM1/ChoixProf.nvt"), QByteArray(c.ligne) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Nivatrel, Valeurs,
    testing::Values(
        CasValeurs{"crédits19", "19", "2", "2", "Le nombre de crédits n'est pas gérable.", ""},
        CasValeurs{"crédits19v6", "19.6", "2", "2", "Le nombre de crédits n'est pas gérable.", ""},
        CasValeurs{"crédits101", " 101", "2", "2", "Le nombre de crédits n'est pas gérable.", ""},
        CasValeurs{"crédits100v4", "100.4", "2", "2", "Le nombre de crédits n'est pas gérable.", ""},
        CasValeurs{"créditsVides", "", "2", "2", "Le nombre de crédits n'est pas gérable.", ""},
        CasValeurs{"lecture0v5", "20", "0.5", "2", "Le temps de lecture n'est pas gérable.", ""},
        CasValeurs{"erreur11", "20", "2", "11", "La valeur d'une erreur n'est pas gérable.", ""},
        CasValeurs{"crédits20v4", "20.4", "2.5", "1.5", "", " 1/ 20/ 2.5/ 2/ 3/ 0/ 0/ 0/ 0/ 0/0/ 0/0/ 0/0/0/0/0/0/0/"},
        CasValeurs{"crédits99v5", "99.5", " 10", "2.5", "", " 1/ 100/ 10/ 2/ 3/ 0/ 0/ 0/ 0/ 0/0/ 0/0/ 0/0/0/0/0/0/0/"},
        CasValeurs{"virgule", "100", "1,5", "1", "", " 1/ 100/ 1/ 1/ 3/ 0/ 0/ 0/ 0/ 0/0/ 0/0/ 0/0/0/0/0/0/0/"}),
    testing_support::ParamName());

TEST_F(Enseignant, LeRésuméPuisLEnregistrementDUnNiveauImposé) {
  // Written after the start has read the default line, so the 17 and the 3 are known to the file
  // alone. A save that took the record from memory would put zeros in their place.
  write("résultats/CM1/ChoixProf.nvt", " 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/0/ 0/0/ 17/3/0/0/0/0/0/\r\n");
  perso("30", "2", "2", "4");
  p().chkTxEntier.setValue(1);
  p().optModeTrav(1).setValue(true);
  p().choisitMode(1);
  p().cmbNiv.setListIndex(1);
  p().choisitNiveau();
  boxes().answer(platform::vbYes);
  p().imaOkParamTx_Click();
  // The question comes first, then the notice of the save.
  ASSERT_GE(boxes().shown().size(), 2u);
  EXPECT_EQ(boxes().shown()[0].title, "ENREGISTRER?");
  EXPECT_EQ(boxes().shown()[0].text,
            QString::fromUtf8("1- Nombre de crédits : 30\n2- temps de lecture (en s) : 2\n3- valeur d'une erreur (en "
                              "crédits) : 2\n4- durée entre 2 mots (en dixièmes de s) : 4\n5- voir le texte avant la "
                              "reconstruction : oui\n5- empêcher la fourniture des mots de 2 et 3 lettres : non\n5- "
                              "empêcher la fourniture des mots de 4 et 5 lettres : non\n\nMODE DE TRAVAIL :\nNiveau "
                              "imposé : Niveau 2\n\nVoulez-vous enregistrer ce choix?"));
  // The second entry of the level list is saved as number 2 with its name, and the record fields
  // 17/3 come through unchanged.
  EXPECT_EQ(read("résultats/CM1/ChoixProf.nvt"), " 1/ 30/ 2/ 2/ 4/ 1/ 0/ 0/ 1/ 2/Niveau 2/ 0/0/ 17/3/0/0/0/0/0/\r\n");
  // After a save the title takes the wording of the summary, not the "Niveau 2 imposé" that the
  // start form builds from the same line.
  EXPECT_EQ(accueil_->lblTitre2.Caption(), QString::fromUtf8("Niveau imposé : Niveau 2"));
  EXPECT_TRUE(p().fraChoix.Visible());

  // Opened again, the saved level shows but is not picked.
  p().lblChoix.Click(0);
  EXPECT_EQ(p().cmbNiv.Text(), "Niveau 2");
  // The value was typed as "30" and comes back as " 30", with the blank that numbers have in the
  // file and in the list.
  EXPECT_EQ(p().cmbNCrédits.Text(), " 30");
  EXPECT_TRUE(p().fraNCrédits.Enabled());
}

// The checks run in order: a missing level is reported before a missing title, and the question is
// asked once both are chosen.
TEST_F(Enseignant, UnTexteImposéVeutSonNiveauEtSonTitre) {
  p().lblChoix.Click(0);
  p().optModeTrav(2).setValue(true);
  p().choisitMode(2);
  p().imaOkParamTx_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Aucun niveau n'a été choisi."));
  EXPECT_EQ(titles().last(), "ATTENTION");
  p().cmbNiv.setListIndex(0);
  p().choisitNiveau();
  // The test picks entry 1 below, so level 1 must offer at least two texts.
  ASSERT_GT(p().cmbTx.ListCount(), 1);
  p().imaOkParamTx_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Aucun texte n'a été choisi."));
  p().cmbTx.setListIndex(1);
  p().cmbTx.Click();
  // A No leaves the file as it was and keeps the choices in the frame, so the same click with a
  // Yes saves them without picking again.
  boxes().answer(platform::vbNo);
  p().imaOkParamTx_Click();
  EXPECT_TRUE(boxes().last().text.endsWith(QStringLiteral("Texte imposé : ") + p().cmbTx.List(1) +
                                           QString::fromUtf8("\n\nVoulez-vous enregistrer ce choix?")));
  EXPECT_EQ(read("résultats/CM1/ChoixProf.nvt"), "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/\r\n");
  boxes().answer(platform::vbYes);
  p().imaOkParamTx_Click();
  // List positions start at 0 and saved numbers at 1: level entry 0 is written as 1, text entry 1
  // as 2.
  EXPECT_EQ(read("résultats/CM1/ChoixProf.nvt"),
            (QStringLiteral(" 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 2/ 1/Niveau 1/ 2/") + p().cmbTx.List(1) +
             QStringLiteral("/ 0/0/0/0/0/0/0/\r\n"))
                .toLatin1());
}

TEST_F(Enseignant, UnEnregistrementQuiÉchoueNeDitPasEnregistré) {
  // The start has already created the file, so it is removed to make room for a folder of the same
  // name, which cannot be opened for writing.
  QFile::remove(path("résultats/CM1/ChoixProf.nvt"));
  QDir().mkpath(path("résultats/CM1/ChoixProf.nvt"));   // a folder stands in its place
  p().lblChoix.Click(0);
  boxes().answer(platform::vbYes);
  p().imaOkParamTx_Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Impossible d'enregistrer ces paramètres."));
  EXPECT_FALSE(texts().contains(QString::fromUtf8("Paramètres enregistrés")));
  // The frame stays open after a failed save, so the teacher's choices are still there.
  EXPECT_TRUE(p().fraParamTX.Visible());
}

TEST_F(Enseignant, LesRésultatsDUnÉlèveParNiveau) {
  // TOM has a section of results but no PHTX item, which must give a message rather than an empty
  // list.
  write("résultats/CM1/TOM.res", "RESULT\xa3\r\nMELKAVI\r\nB\r\n");
  QString marques = QString(200, u'*');
  // A "+" marks a text rebuilt to its end. Positions 0 and 45 fall in levels 1 and 3, so a title
  // is expected under those two headings, though four headings are written.
  marques[0] = u'+';
  marques[45] = u'+';
  marques[2] = u'5';
  // The literal is cut after \xa7 because a hex escape takes in the hex digits that follow it, and
  // the two zeros would become part of it.
  write("résultats/CM1/ZOE.res", ("RESULT\xa3\r\nPHTX\r\n" + marques + "\xa7" "00\r\n").toLatin1());
  p().lblChoix.Click(1);
  EXPECT_EQ(p().fraRésult.Caption(), "Résultats de <Nivatrel>");
  ASSERT_EQ(p().lstElv.ListCount(), 3);
  EXPECT_EQ(p().lstElv.List(0), "LEA");
  p().lstElv.setListIndex(1);
  p().lstElv.Click();
  EXPECT_EQ(texts().last(), QString::fromUtf8("TOM n'a pas encore commencé <Reconstruction>"));
  p().lstElv.setListIndex(2);
  p().lstElv.Click();
  const QString t = p().txtRésult.Text();
  EXPECT_TRUE(t.startsWith("<Reconstruction>  -  Résultats de ZOE\r\n\r\nTextes entièrement faits :\r\n\r\nNIVEAU  1\r\n     "))
      << t.toStdString();
  EXPECT_TRUE(t.contains("\r\nNIVEAU  3\r\n     ")) << t.toStdString();
  EXPECT_EQ(t.count(QStringLiteral("NIVEAU")), 4);
}

TEST_F(Enseignant, LeTableauDesRecordsEtLaRemiseÀZéro) {
  p().lblChoix.Click(1);
  p().AfficheRecords();
  EXPECT_EQ(texts().last(), QString::fromUtf8("Aucun fichier de records n'est présent dans cette classe."));
  write("résultats/CM1/records.krt", "RECORDS\r\n 7 \r\n 12345 \r\nMARIE-CHARLOTTE\r\n 7 \r\n 0 \r\n");
  p().dirClasses.setListIndex(-1);
  p().AfficheRecords();
  // Numbers are filled with zeros up to four digits, 7 giving 0007, while 12345 keeps its five. A
  // name is cut to ten letters, MARIE-CHARLOTTE to MARIE-CHAR, and a line without a name keeps the
  // column's width in blanks.
  EXPECT_TRUE(p().txtRésult.Text().contains("            0007               12345\r\n"));
  EXPECT_TRUE(p().txtRésult.Text().endsWith("MARIE-CHAR  0007               0000\r\n"));

  write("résultats/CM1/ChoixProf.nvt", " 1/ 30/ 2/ 3/ 4/ 1/ 0/ 0/ 0/ 0/0/ 0/0/ 40/9/0/0/0/0/0/\r\n");
  boxes().answer(platform::vbYes);
  p().cmdRazRec_Click();
  // The last box is the notice that the reset is done, so the question is the one before it.
  EXPECT_EQ(boxes().shown()[boxes().shown().size() - 2].text,
            QString::fromUtf8("Etes-vous sûr(e) de vouloir remettre à zéro le record de la classe < CM1 >?"));
  EXPECT_EQ(texts().last(), QString::fromUtf8("Le record de cette classe a été remis à zéro."));
  // The record goes from 40 to 0 and the series from 9 round to 0; the teacher's settings in front
  // of them stay.
  EXPECT_EQ(read("résultats/CM1/ChoixProf.nvt"), " 1/ 30/ 2/ 3/ 4/ 1/ 0/ 0/ 0/ 0/0/ 0/0/ 0/0/0/0/0/0/0/\r\n");
  // The running program's own copy must follow the file, or it would go on with the old series.
  EXPECT_EQ(état().choix.SérieRecord, "0");
  // The reset concerns the record in ChoixProf.nvt; the table in records.krt is a separate file
  // and keeps its bytes.
  EXPECT_EQ(read("résultats/CM1/records.krt"), "RECORDS\r\n 7 \r\n 12345 \r\nMARIE-CHARLOTTE\r\n 7 \r\n 0 \r\n");
}

} // namespace
} // namespace nivatrel::test
