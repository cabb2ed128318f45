// The teacher's management of the class's revisions on the real event loop,
// twice in one run: the viewer shows and prints a revision, the copy frame
// copies it to a second class, the order frame reverses it, the correction
// frame changes a line, and the recovery brings the version before the
// correction back.
#include "formaudit.h"
#include "pourenseignant.h"
#include "revision_fixture.h"
#include "roadpilot.h"
#include "route_enseignant.h"
#include "voirrev.h"

#include "platform/printer.h"

#include <QTest>

namespace revision::test {
namespace {

using testing_support::clique;
using testing_support::formeMontrée;
using testing_support::Pilote;

// One visit to the teacher's area runs through viewing, copying, reordering, correcting and
// recovering the same revision, so each stage starts from the file the one before left. The
// printed pages go to a recorder that the fixture owns.
class ParcoursGestionTest : public RevisionTest {
protected:
  void SetUp() override {
    RevisionTest::SetUp();
    // The printer keeps the address of the recorder, which is why TearDown takes it back before
    // the fixture and its member are destroyed.
    platform::Printer::recordPages(&imprimé_);
    QDir(path("résultats")).mkdir("CM2");
  }
  void TearDown() override {
    platform::Printer::recordPages(nullptr);
    RevisionTest::TearDown();
  }
  void audite(const platform::Form& f, const std::vector<testing_support::AuditException>& exceptions = {}) {
    EXPECT_EQ(testing_support::auditForm(f, exceptions), testing_support::AuditFindings{}) << f.Name().toStdString();
  }
  PourEnseignant& espace() { return dynamic_cast<PourEnseignant&>(*formeMontrée("PourEnseignant")); }

  void gère(Pilote& pilote) {
    pilote.quandMontrée("PourEnseignant", [this](platform::Form&) { clique(espace().lblChoix(3)); });
    pilote.quandMontrée(QString::fromUtf8("VoirRév"), [this](platform::Form& f) {
      auto& v = dynamic_cast<VoirRév&>(f);
      cliqueLigne(v.lstTitresRév, "Verbes");
      ASSERT_TRUE(v.txtAffRév.Visible());
      EXPECT_TRUE(v.txtAffRév.Text().startsWith("\r\nVerbes\r\n" + QString(80, u'-') + "\r\nNATURE DES MOTS "));
      audite(v);
      // The answer is queued before the click, because the box is answered while the click is
      // still being handled.
      boxes().answer(platform::vbOK);
      clique(v.imaImprime);
      EXPECT_EQ(texts().back(), "Impression en cours...");
      clique(v.imaRetour);
    });
    pilote.quand([] { return !formeMontrée(QString::fromUtf8("VoirRév")) && formeMontrée("PourEnseignant"); },
                 [this] {
                   PourEnseignant& e = espace();
                   // The page is checked once the viewer has closed. Its rule is 89 dashes wide on
                   // paper, against 80 in the viewer's text.
                   EXPECT_TRUE(imprimé_.texts(0).contains(QString(89, u'-')));
                   // The copy to CM2.
                   clique(e.lblChoix(7));
                   ASSERT_TRUE(e.fraCopierRév.Visible());
                   audite(e);
                   cliqueLigne(e.lstCopierRév, "Verbes");
                   // The folder list is set to the parent of the class folders, so that CM2
                   // appears as one of its entries. If none matched, nothing would be chosen and
                   // the comparison of the two files would fail.
                   e.dirCopierRév.setPath(platform::suitePath(path("résultats")));
                   for (int i = 0; i < e.dirCopierRév.ListCount(); ++i)
                     if (e.dirCopierRév.List(i).endsWith("CM2"))
                       e.dirCopierRév.setListIndex(i);
                   boxes().answer(platform::vbOK);
                   clique(e.imaOkCopier);
                   // CM2 started with a different "Verbes", so equal files prove that the copy
                   // replaced it.
                   EXPECT_EQ(read("résultats/CM2/Verbes.rvt"), read("résultats/CM1/Verbes.rvt"));
                   // The new order: the last exercise first.
                   clique(e.lblChoix(8));
                   cliqueLigne(e.lstRévChangerOrdreEx, "Verbes");
                   ASSERT_TRUE(e.lstOrig.Visible());
                   // The new order is the order of the clicks: phrases 3, 2 and 1 give the file
                   // lignes({3, 2, 1}). Each row is found by its full text.
                   for (int k = 3; k >= 1; --k)
                     cliqueLigne(e.lstOrig, QString::fromUtf8("3£Nature£Phrase %1.£noms£ 0£").arg(k));
                   audite(e);
                   clique(e.lblCmdSauveChangerOrdreEx);
                   EXPECT_EQ(read("résultats/CM1/Verbes.rvt"), lignes({3, 2, 1})) << texts().join("|").toStdString();
                   // The correction of the first line.
                   boxes().answer(platform::vbYes);
                   clique(e.lblChoix(4));
                   ASSERT_TRUE(e.fraCorrRév.Visible());
                   cliqueLigne(e.lstRévCorr, "Verbes");
                   cliqueLigne(e.lstCorrRév, QString::fromUtf8("3£Nature£Phrase 3.£noms£ 0£"));
                   EXPECT_TRUE(e.lblInfoCorrRév.Caption().startsWith("Le <3> est le No du type"));
                   audite(e);
                   e.txtCorrRév.setText(QString::fromUtf8("3£Nature£Phrase trois.£noms£ 0£"));
                   // The key goes to the focus proxy when the text box has one, since that is the
                   // widget that handles typing.
                   QTest::keyClick(e.txtCorrRév.widget()->focusProxy() ? e.txtCorrRév.widget()->focusProxy()
                                                                        : e.txtCorrRév.widget(),
                                   Qt::Key_Return);
                   clique(e.lblCmdSauveCorrRév);
                   // Only the first line may change, and the order made in the stage before must
                   // remain.
                   EXPECT_EQ(read("résultats/CM1/Verbes.rvt"),
                             lignes({3, 2, 1}, "3\xa3Nature\xa3Phrase trois.\xa3noms\xa3 0\xa3"))
                       << texts().join("|").toStdString();
                   // The recovery of the version before the correction.
                   boxes().answer(platform::vbYes);
                   clique(e.lblChoix(4));
                   clique(e.lblCmdRécupérer);
                   ASSERT_TRUE(e.fraRécupérer.Visible());
                   cliqueLigne(e.lstRécupérer, "Verbes");
                   const char* dessous = "the recovery frame lies over the correction frame it opens from";
                   // The frame beneath stays visible, so each of its covered controls is named as
                   // an allowed overlap; any other finding still fails.
                   audite(e, {{"lstRévCorr", dessous}, {"lstCorrRév", dessous}, {"txtCorrRév", dessous},
                              {"lblCmdRécupérer", dessous}, {"imaRetourCorrRév", dessous},
                              {"imaInfoCorr", dessous}});
                   clique(e.lblCmdLancerRécupérer);
                   // The recovery undoes the correction alone: the file returns to the order 3, 2,
                   // 1, not to the 1, 2, 3 it had at the start. The .sav copy is gone once it has
                   // been used.
                   EXPECT_EQ(read("résultats/CM1/Verbes.rvt"), lignes({3, 2, 1}));
                   EXPECT_FALSE(exists("résultats/CM1/Verbes.sav"));
                   clique(e.imaRetour);
                 });
  }

  // A revision of kind-3 exercises, one a phrase "Phrase k.".
  static QByteArray lignes(std::initializer_list<int> ordre, const char* premier = nullptr) {
    // For {3, 2, 1} this writes " 3 " and then phrases 3, 2 and 1, each line ended by CR LF. When
    // premier is given, it replaces the whole first line, whatever number stands there. The
    // separator is written as the single byte 0xA3, as in the file.
    QByteArray t = " " + QByteArray::number(int(ordre.size())) + " \r\n";
    bool début = true;
    for (int k : ordre) {
      t += (début && premier ? QByteArray(premier) : "3\xa3Nature\xa3Phrase " + QByteArray::number(k) + ".\xa3noms\xa3 0\xa3") + "\r\n";
      début = false;
    }
    return t;
  }

  platform::PrintRecorder imprimé_;
};

TEST_F(ParcoursGestionTest, TheTeacherManagesTheRevisionsTwice) {
  for (int tour = 0; tour < 2; ++tour) {
    // Both files are written again each round, because a round leaves CM1 in reverse order and CM2
    // overwritten.
    write("résultats/CM1/Verbes.rvt", lignes({1, 2, 3}));
    // The literal is cut after \xa3 because the "A" of "Autre" would otherwise be read as another
    // hexadecimal digit.
    write("résultats/CM2/Verbes.rvt", " 1 \r\n9\xa3" "Autre\xa3\r\n");
    // Assigning in place empties the recorder but keeps its address, which the printer still
    // holds.
    imprimé_ = {};
    boxes().clearShown();
    état().passeLaMain = nullptr;
    platform::Clipboard::SetText(record());
    Revisio1 accueil;
    accueil.Show();
    Pilote pilote;
    entreParLeCode(pilote, accueil);
    gère(pilote);
    ASSERT_TRUE(pilote.roule()) << "the road stopped on the way, round " << tour;
    EXPECT_TRUE(std::none_of(boxes().shown().begin(), boxes().shown().end(),
                             [](const platform::ShownBox& b) { return (b.style & 0x70) == platform::vbCritical; }));
  }
}

} // namespace
} // namespace revision::test
