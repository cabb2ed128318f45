// ChoixProf.nvt on its bytes: the default line, the numbers with their
// blank and "." as decimal point, lines cut short or damaged, the record
// written under the lock against what another machine wrote, the reset of
// the record's series.
#include "choixprof.h"

#include "suitetest.h"

#include <gtest/gtest.h>

namespace nivatrel {
namespace {

class ChoixProfNvt : public testing_support::SuiteFolderTest {
protected:
  QString classe() const { return path("CM1"); }
  QByteArray fichier() const { return read("CM1/ChoixProf.nvt"); }
  void pose(const QByteArray& ligne) { write("CM1/ChoixProf.nvt", ligne + "\r\n"); }
};

const QByteArray kDéfaut = "0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/\r\n";

TEST_F(ChoixProfNvt, UneClasseSansFichierOuAvecUnFichierVideReçoitLaLigneParDéfaut) {
  write("CM1/LEA.res", "");
  CréeChoixProf(classe());
  EXPECT_EQ(fichier(), kDéfaut);
  write("CM1/ChoixProf.nvt", "");
  CréeChoixProf(classe());
  EXPECT_EQ(fichier(), kDéfaut);
  const ChoixNvt c = ChargeChoixProf(classe());
  EXPECT_EQ(c.ModeTrav, 0);
  EXPECT_EQ(c.NivImposé, "0");
  EXPECT_EQ(c.SérieRecord, "0");
  EXPECT_EQ(titreModeTravail(c), QString::fromUtf8("L'élève choisira son texte."));
}

TEST_F(ChoixProfNvt, UnFichierQuiALaLigneNEstPasRéécrit) {
  pose(" 1/ 30/");
  CréeChoixProf(classe());
  EXPECT_EQ(fichier(), " 1/ 30/\r\n");
}

TEST_F(ChoixProfNvt, LesNombresSontÉcritsAvecLeurBlancEtUnPoint) {
  ChoixNvt c;
  c.ParamPerso = 1;
  c.NCrédits = 30;
  c.TLecture = 2.5f;
  c.ValMFaux = 3;
  c.Entre2M = 4;
  c.TxEntier = 1;
  c.PasMot2 = 1;
  c.ModeTrav = 2;
  c.NoNivImposé = 3;
  c.NivImposé = "Niveau 3";
  c.NoTxImposé = 45;
  c.TxImposé = QString::fromUtf8("Le bébé");
  c.RecordClasse = 12;
  c.SérieRecord = "4";
  const QString ligne = LigneParam(c);
  EXPECT_EQ(ligne, QString::fromUtf8(" 1/ 30/ 2.5/ 3/ 4/ 1/ 0/ 1/ 2/ 3/Niveau 3/ 45/Le bébé/ 12/4/0/0/0/0/0/"));
  ChoixNvt relu;
  ExtractionParam(ligne, relu);
  EXPECT_EQ(LigneParam(relu), ligne);
  EXPECT_FLOAT_EQ(relu.TLecture, 2.5f);
  EXPECT_EQ(titreModeTravail(relu), QString::fromUtf8("Texte imposé : < Le bébé >"));
  relu.ModeTrav = 1;
  EXPECT_EQ(titreModeTravail(relu), QString::fromUtf8("Niveau 3 imposé"));
}

// Only the fields a "/" closes count; a number no 16-bit field holds
// leaves that field alone and the line's other fields are read.
TEST_F(ChoixProfNvt, UneLigneCourteOuAbîméeGardeLesChampsQuElleA) {
  ChoixNvt c;
  c.ModeTrav = 1;
  ExtractionParam(" 1/ 30/ 2/ 3/ 4/ 1/ 1/ 0/ 2", c);
  EXPECT_EQ(c.ParamPerso, 1);
  EXPECT_EQ(c.PasMot, 1);
  EXPECT_EQ(c.ModeTrav, 1);

  pose(" 1/ 99999/ 2/ 3/ 4/ 1/ 1/ 0/ 2/ 1/Niveau 1/ 0/0/ 70000/7/0/0/0/0/0/");
  const ChoixNvt lu = ChargeChoixProf(classe());
  EXPECT_EQ(lu.ParamPerso, 1);
  EXPECT_EQ(lu.NCrédits, 0);
  EXPECT_FLOAT_EQ(lu.TLecture, 2);
  EXPECT_EQ(lu.ModeTrav, 2);
  EXPECT_EQ(lu.NivImposé, "Niveau 1");
  EXPECT_EQ(lu.RecordClasse, 0);
  EXPECT_EQ(lu.SérieRecord, "7");
  EXPECT_EQ(fichier(), " 1/ 99999/ 2/ 3/ 4/ 1/ 1/ 0/ 2/ 1/Niveau 1/ 0/0/ 70000/7/0/0/0/0/0/\r\n");
}

TEST_F(ChoixProfNvt, LeRecordNEstÉcritQueSIlBatCeluiDuFichierDeLaMêmeSérie) {
  pose(" 1/ 30/ 2/ 3/ 4/ 1/ 0/ 0/ 0/ 0/0/ 0/0/ 10/3/0/0/0/0/0/");
  EXPECT_EQ(SauveRecord(classe(), 15, "3"), 15);
  EXPECT_EQ(fichier(), " 1/ 30/ 2/ 3/ 4/ 1/ 0/ 0/ 0/ 0/0/ 0/0/ 15/3/0/0/0/0/0/\r\n");
  // Another machine set 20 meanwhile: 18 beats the record read at start, not the file's.
  pose(" 1/ 30/ 2/ 3/ 4/ 1/ 0/ 0/ 0/ 0/0/ 0/0/ 20/3/0/0/0/0/0/");
  EXPECT_EQ(SauveRecord(classe(), 18, "3"), 20);
  EXPECT_TRUE(fichier().contains("/ 20/3/"));
  // The teacher reset the record during the game: the old series' points set nothing.
  pose(" 1/ 30/ 2/ 3/ 4/ 1/ 0/ 0/ 0/ 0/0/ 0/0/ 0/4/0/0/0/0/0/");
  EXPECT_EQ(SauveRecord(classe(), 18, "3"), 0);
}

TEST_F(ChoixProfNvt, LeProfEnregistreSesRéglagesSansToucherAuRecord) {
  pose(" 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/0/ 0/0/ 25/6/0/0/0/0/0/");
  ChoixNvt c;
  c.ModeTrav = 1;
  c.NoNivImposé = 2;
  c.NivImposé = "Niveau 2";
  ASSERT_TRUE(SauveParam(classe(), c));
  EXPECT_EQ(fichier(), " 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 1/ 2/Niveau 2/ 0/0/ 25/6/0/0/0/0/0/\r\n");
}

TEST_F(ChoixProfNvt, LaRemiseÀZéroPasseÀLaSérieSuivante) {
  pose(" 1/ 30/ 2/ 3/ 4/ 1/ 0/ 0/ 0/ 0/0/ 0/0/ 40/9/0/0/0/0/0/");
  const ChoixNvt c = RemiseÀZéroRecord(classe());
  EXPECT_EQ(c.SérieRecord, "0");
  EXPECT_EQ(fichier(), " 1/ 30/ 2/ 3/ 4/ 1/ 0/ 0/ 0/ 0/0/ 0/0/ 0/0/0/0/0/0/0/\r\n");
  pose(" 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/ 0/0/ 0/0/ 40/3/0/0/0/0/0/");
  RemiseÀZéroRecord(classe());
  EXPECT_EQ(RemiseÀZéroRecord(classe()).SérieRecord, "5");
}

} // namespace
} // namespace nivatrel
