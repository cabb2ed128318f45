// The information pages: titles, the words laid out from the codes, the
// violet words and their explanations.
#include "infos.h"
#include "pages.h"
#include "revision_fixture.h"

#include "spelling.h"

namespace revision::test {
namespace {

// Checks the information form, which lists nine titles and lays the chosen page out as one label
// per word. Clicking a title fills the labels from 1 to motsAffichés(), and the words that open an
// explanation are coloured violet. The tests find those words by colour, then follow the path from
// a click on a word to the explanation box and back. The fixture loads the form before each test
// and frees it before the base fixture is torn down. The last test needs no form and checks the
// spelling of the texts themselves.
class InfosTest : public RevisionTest {
protected:
  void SetUp() override {
    RevisionTest::SetUp();
    infos_ = std::make_unique<Infos>();
    infos_->Load();
  }
  void TearDown() override {
    infos_.reset();
    RevisionTest::TearDown();
  }
  // Collects the violet words in reading order. The blank at the end of a caption is trimmed, but
  // punctuation stays, so the result holds "sujet," with its comma.
  QStringList violets() const {
    QStringList v;
    for (int i = 1; i <= infos_->motsAffichés(); ++i)
      if (infos_->lblMot(i).ForeColor() == platform::QBColor(13))
        v << infos_->lblMot(i).Caption().trimmed();
    return v;
  }
  std::unique_ptr<Infos> infos_;
};

TEST_F(InfosTest, NineTitlesOneBelowTheOther) {
  const QStringList attendus{QString::fromUtf8("Qu'est-ce qu'une révision? "),
                             "Buts du logiciel",
                             QString::fromUtf8("Création de révisions"),
                             QString::fromUtf8("Travail de l'élève"),
                             QString::fromUtf8("Résultats des élèves"),
                             "Exemple de fiche de travail",
                             QString::fromUtf8("Paramètres"),
                             QString::fromUtf8("Transfert d'une révision"),
                             QString::fromUtf8("Bibliothèque de révisions")};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(infos_->lblGrandsTitres(i).Caption(), attendus[i]);
    EXPECT_TRUE(infos_->lblGrandsTitres(i).Visible());
    // Each title is 375 high with a gap of 300, so they stand 675 apart: the first at 480, the
    // last at 480 + 8 * 675 = 5880.
    EXPECT_DOUBLE_EQ(infos_->lblGrandsTitres(i).Top(), 480 + i * (375 + 300));
  }
  EXPECT_EQ(infos_->fraInfos.Caption(), "");
}

struct Page {
  int index;
  QStringList violets;
};
// GoogleTest finds this by the type of its argument and names the page in a failure instead of
// dumping the bytes of the struct.
void PrintTo(const Page& p, std::ostream* os) { *os << "page " << p.index; }

class PageTest : public InfosTest, public ::testing::WithParamInterface<Page> {};

TEST_P(PageTest, ShowsItsVioletWordsAndFitsTheFrame) {
  infos_->lblGrandsTitres_Click(GetParam().index);
  EXPECT_EQ(infos_->fraInfos.Caption(),
            QString::fromUtf8("Un click sur un mot violet donne plus d'infos. "
                              "Un click sur la fenêtre d'infos la fait disparaître."));
  EXPECT_EQ(violets(), GetParam().violets);
  // Strictly less: a page that reached kNbMots could have been cut short by the number of labels.
  EXPECT_LT(infos_->motsAffichés(), Infos::kNbMots);
  // Label 0 is not a word of the page, and its left edge serves as the margin where each line
  // starts.
  const double gauche = infos_->lblMot(0).Left();
  for (int i = 1; i <= infos_->motsAffichés(); ++i) {
    const platform::Label& mot = infos_->lblMot(i);
    EXPECT_TRUE(mot.Visible());
    // Past the margin only a word alone at the start of its line.
    if (mot.Left() + mot.Width() > infos_->fraInfos.Width() - 500)
      EXPECT_DOUBLE_EQ(mot.Left(), gauche) << mot.Caption().toStdString();
    // The last line must end inside the frame, so a longer text or a larger font fails here.
    EXPECT_LE(mot.Top() + mot.Height(), infos_->fraInfos.Height()) << mot.Caption().toStdString();
  }
  // The explanation is looked up by the trimmed caption, punctuation included. Changing "limité."
  // to "limité" in a page alone would leave a violet word that explains nothing.
  for (const QString& v : GetParam().violets)
    EXPECT_FALSE(explication(v).isEmpty()) << v.toStdString();
}

// The words are listed in the order they appear on the page. Page 7 has none, which checks that no
// word is coloured by mistake.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageTest,
    ::testing::Values(
        Page{0, {"sujet,", QString::fromUtf8("différents."), QString::fromUtf8("limité."),
                 QString::fromUtf8("complétée"), QString::fromUtf8("réorganisée.")}},
        Page{1, {"exercices,", "lacunes", "erreurs"}},
        Page{2, {"types,", "index", QString::fromUtf8("précaution.")}},
        Page{3, {QString::fromUtf8("enregistrées"), "imposer", QString::fromUtf8("sélectionner"),
                 "personnaliser"}},
        Page{4, {QString::fromUtf8("difficultés"), QString::fromUtf8("résultats"), "rouge", "ensemble"}},
        Page{5, {"ARRETEE"}},
        Page{6, {"imprimer", "refaire"}},
        Page{7, {}},
        Page{8, {"commandes", "gratuites."}}),
    [](const auto& info) { return "Page" + std::to_string(info.param.index); });

TEST_F(InfosTest, AVioletWordOpensItsExplanationUnderIt) {
  infos_->lblGrandsTitres_Click(3);
  // Words are numbered from 1, so 0 can mean that the word was not found, and the assertion stops
  // the test before label 0 is used.
  int imposer = 0;
  for (int i = 1; i <= infos_->motsAffichés(); ++i)
    if (infos_->lblMot(i).Caption().trimmed() == "imposer")
      imposer = i;
  ASSERT_GT(imposer, 0);
  const platform::Label& mot = infos_->lblMot(imposer);
  infos_->lblMot_Click(imposer);
  EXPECT_TRUE(infos_->PlusDInfos.Visible());
  EXPECT_EQ(infos_->PlusDInfos.Caption(),
            QString::fromUtf8("\n  C'est l'option que l'enseignant(e) trouvera la plus utile."));
  // The box opens against the bottom of the word clicked, but its left edge is fixed at 480
  // wherever the word stands.
  EXPECT_DOUBLE_EQ(infos_->PlusDInfos.Top(), mot.Top() + mot.Height());
  EXPECT_DOUBLE_EQ(infos_->PlusDInfos.Left(), 480);
  infos_->PlusDInfos_Click();
  EXPECT_FALSE(infos_->PlusDInfos.Visible());
  // A word that is not violet does nothing.
  infos_->lblMot_Click(imposer - 1);
  EXPECT_FALSE(infos_->PlusDInfos.Visible());
}

TEST_F(InfosTest, PunctuationIsFollowedByABlankAndAnApostropheJoins) {
  infos_->lblGrandsTitres_Click(0);
  // The text is divided after the apostrophe but not at the hyphen, so "Qu'est-ce" gives two
  // labels. The first has no trailing blank, and the second must start exactly where it ends.
  EXPECT_EQ(infos_->lblMot(1).Caption(), "Qu'");
  EXPECT_EQ(infos_->lblMot(2).Caption(), "est-ce ");
  EXPECT_DOUBLE_EQ(infos_->lblMot(2).Left(), infos_->lblMot(1).Left() + infos_->lblMot(1).Width());
  QStringList captions;
  for (int i = 1; i <= infos_->motsAffichés(); ++i)
    captions << infos_->lblMot(i).Caption();
  EXPECT_TRUE(captions.contains("sujet, "));
  // The blank that ends a word's caption is room on the screen.
  platform::Label sansBlanc(infos_.get(), QStringLiteral("témoin"), &infos_->fraInfos);
  // The control label needs the same font and automatic sizing, or the difference in width would
  // prove nothing about the blank.
  sansBlanc.setFontName(infos_->lblMot(2).FontName());
  sansBlanc.setFontSize(infos_->lblMot(2).FontSize());
  sansBlanc.setAutoSize(true);
  sansBlanc.setCaption(QStringLiteral("est-ce"));
  EXPECT_GT(infos_->lblMot(2).Width(), sansBlanc.Width());
}

TEST_F(InfosTest, TheMouseLightsWhatItIsOver) {
  platform::Label& titre = infos_->lblGrandsTitres(2);
  titre.MouseMove(0, 0, 10, 10);
  EXPECT_EQ(titre.BorderStyle(), 1);
  EXPECT_EQ(titre.ForeColor(), platform::QBColor(11));
  // A label is put back by the movement over the frame behind it, not by an event of its own when
  // the mouse leaves.
  infos_->fraGrandsTitres.MouseMove(0, 0, 10, 10);
  EXPECT_EQ(titre.BorderStyle(), 0);
  EXPECT_EQ(titre.ForeColor(), platform::QBColor(14));

  infos_->lblGrandsTitres_Click(6);
  // After the loop these hold the last violet word and the last ordinary one. Both kinds must
  // exist on the page, since an index left at 0 would point at the margin label.
  int violet = 0, ordinaire = 0;
  for (int i = 1; i <= infos_->motsAffichés(); ++i)
    (infos_->lblMot(i).ForeColor() == platform::QBColor(13) ? violet : ordinaire) = i;
  // An ordinary word must not light up, because the border tells the reader that a click will do
  // something.
  infos_->lblMot(ordinaire).MouseMove(0, 0, 1, 1);
  EXPECT_EQ(infos_->lblMot(ordinaire).BorderStyle(), 0);
  infos_->lblMot(violet).MouseMove(0, 0, 1, 1);
  EXPECT_EQ(infos_->lblMot(violet).BorderStyle(), 1);
  infos_->fraInfos.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(infos_->lblMot(violet).BorderStyle(), 0);

  infos_->lblCmdRetour.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(infos_->lblCmdRetour.ForeColor(), platform::QBColor(12));
  infos_->Form_MouseMove(0, 0, 1, 1);
  EXPECT_EQ(infos_->lblCmdRetour.ForeColor(), platform::QBColor(9));
}

TEST_F(InfosTest, TheReturnLabelCloses) {
  infos_->Show();
  infos_->lblCmdRetour_Click();
  // The form is unloaded, not just hidden.
  EXPECT_FALSE(infos_->isLoaded());
}

TEST(InfosPages, TextsAreSpeltRight) {
  // Without the dictionary the test is skipped, so a pass means that the words were really
  // checked.
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "hunspell fr_FR is not installed";
  QStringList textes;
  for (const PageInfos& page : kPages) {
    QString t = QString::fromUtf8(page.texte);
    // Takes out the layout codes, each a "#" followed by eight characters that are not blanks.
    // Left in, they would be read as misspelt words.
    t.remove(QRegularExpression(QStringLiteral("#\\S{8}")));
    textes << QString::fromUtf8(page.titre) << t;
  }
  // These must match the violet captions to the letter, because explication() is asked with the
  // same keys. A violet word added to a page has to be added here for its explanation to be
  // checked.
  for (const char* mot : {"sujet,", "différents.", "limité.", "complétée", "réorganisée.", "exercices,",
                          "lacunes", "erreurs", "types,", "index", "précaution.", "enregistrées",
                          "imposer", "sélectionner", "personnaliser", "difficultés", "résultats",
                          "rouge", "ensemble", "ARRETEE", "imprimer", "refaire", "commandes",
                          "gratuites."})
    textes << explication(QString::fromUtf8(mot));
  EXPECT_EQ(testing_support::misspeltFrenchWords(textes, {"Daribolt", "Fimbrel", "enseignant", "QCM"}),
            QStringList{});
}

} // namespace
} // namespace revision::test
