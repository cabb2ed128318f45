/*
 * Checks the texts the teacher reads and the two forms that show them. The information topics are
 * tested first as plain results of TexteInfo, then through the Infos form, which takes its topic
 * from module().NoInfo when shown. The how-to form is checked for its button layout, its text and
 * its printed pages. A last test gathers the texts of both, with the explanations of SélExer, and
 * passes them to a French dictionary.
 */
#include "admin_fixture.h"
#include "spelling.h"

#include "admin/infos.h"
#include "admin/selexer.h"
#include "admin/toutfaireinfos.h"

#include "common/scaling.h"
#include "paramname.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>
#include <set>

namespace vantelo::admin::test {
namespace {

// ---- information texts --------------------------------------------------------

struct Sujet {
  // The number handed to TexteInfo; it also names the case in failure messages.
  int numéro;
  // Compared exactly with a whole line, so leading, doubled and trailing blanks count, as in
  // "TIRLAME ".
  const char* entête;
  int x, y;   // icon cell, 0 for none
};
// Found by GoogleTest through the parameter's namespace; without it a failure would print the raw
// bytes of the struct.
void PrintTo(const Sujet& c, std::ostream* os) { *os << "topic " << c.numéro; }

class InfoTopics : public testing::TestWithParam<Sujet> {};

TEST_P(InfoTopics, OpenWithTheirHeadingAndIcon) {
  const Sujet& s = GetParam();
  const SujetInfo info = TexteInfo(s.numéro);
  const QStringList lignes = info.texte.split("\r\n");
  const QString entête = QString::fromUtf8(s.entête);
  const int ligne = s.numéro == 19 ? 1 : 0;   // "L'AUTEUR" comes after an empty line
  // Stops the test here when the text is too short, since the lines below index up to ligne + 2.
  // Topic 19 thus needs at least four lines, the others three.
  ASSERT_GT(lignes.size(), ligne + 2);
  EXPECT_EQ(lignes[ligne], entête);
  EXPECT_EQ(lignes[ligne + 1], "");
  EXPECT_TRUE(lignes[ligne + 2].startsWith("   >")) << lignes[ligne + 2].toStdString();
  EXPECT_EQ(info.icône, QPoint(s.x, s.y));
  // Looks for a line feed preceded by something other than a carriage return, which would mean a
  // line end not converted to CR LF.
  EXPECT_FALSE(info.texte.contains(QRegularExpression("[^\r]\n")));
}

INSTANTIATE_TEST_SUITE_P(
    Infos, InfoTopics,
    testing::Values(
        Sujet{1, " ORGANISATION DES LOGICIELS :", 0, 0}, Sujet{19, "  L'AUTEUR", 0, 0},
        Sujet{25, "CODE SECRET", 0, 0}, Sujet{33, "COPIE DES EXERCICES CREES PAR L'ENSEIGNANT(E)", 0, 0},
        Sujet{34, "ORDINATEURS RELIES EN RESEAU", 0, 0}, Sujet{41, "TOUT CE QUE VOUS POUVEZ FAIRE", 0, 0},
        Sujet{42, "REMERCIEMENTS :", 0, 0}, Sujet{3, "DEDUVUD", 105, 0}, Sujet{4, "FIMBREL", 105, 44},
        Sujet{5, "IVROSA", 106, 92}, Sujet{6, "BIVOLA", 193, 45}, Sujet{7, "DEZUDE", 110, 140},
        Sujet{8, "ZIRIDI...", 202, 140}, Sujet{9, "TERNAB", 193, 0}, Sujet{10, "GRESK", 297, 141},
        Sujet{11, "DARIBOLT", 198, 93}, Sujet{12, "DRUMELO", 289, 0}, Sujet{13, "FALBETO", 291, 48},
        Sujet{14, "RASTELIN", 386, 0}, Sujet{15, "KERTA", 384, 50}, Sujet{16, "SARVIN", 290, 92},
        Sujet{17, "VIMTARO", 386, 141}, Sujet{18, "YOLGAR", 556, 48}, Sujet{20, "VAZIRUV", 472, 51},
        Sujet{21, "HOBRAK", 110, 189}, Sujet{22, "ZARURORA", 207, 191}, Sujet{23, "USTRENI", 317, 191},
        Sujet{24, "PRADUNE", 417, 192}, Sujet{28, "DUDOREVA LES MOTS", 511, 190},
        Sujet{29, "VUDEDORAVUV", 383, 89}, Sujet{35, "MELKAVI", 478, 141}, Sujet{36, "SOLBANE", 477, 0},
        Sujet{37, "LOMADRI", 472, 91}, Sujet{38, "PELINTAR", 208, 239}, Sujet{39, "WABELINE", 110, 237},
        Sujet{43, "TIRLAME ", 0, 0}, Sujet{44, "USTRENI ", 0, 0}, Sujet{46, "NIVATREL :", 0, 0},
        Sujet{47, "ZIROVANE LETTRES", 0, 0}, Sujet{48, "NATURE  DES MOTS", 0, 0}, Sujet{49, "GLIMORAY", 0, 0},
        Sujet{50, "KAMBLET", 0, 0}, Sujet{51, "OSTREVI", 0, 0}, Sujet{52, "DUZAZE", 0, 0},
        Sujet{53, "BRISVANE", 0, 0}, Sujet{54, "LA DIVOVAVEV", 0, 0}, Sujet{55, "HULMERI", 0, 0},
        Sujet{56, "CELDORAN", 0, 0}),
    testing_support::ParamName());

TEST(InfoTexts, NewerProgramsButTwoEndSayingTheyCanBeSetAndUnknownTopicsAreEmpty) {
  // Compares two truth values, so it also fails if topic 52 or 56 gains the sentence, not just if
  // another topic loses it.
  for (int sujet = 46; sujet <= 56; ++sujet)
    EXPECT_EQ(TexteInfo(sujet).texte.endsWith("\r\n   > Cet exercice est paramétrable."), sujet != 52 && sujet != 56)
        << sujet;
  // Gaps in the numbering, and numbers on either side of it, must give an empty text and not an
  // error.
  for (int sujet : {0, 2, 26, 27, 31, 32, 40, 45, 57, -1})
    EXPECT_TRUE(TexteInfo(sujet).texte.isEmpty()) << sujet;
}

class InfosForm : public AdminTest {
protected:
  // Sheets of the sizes the cells need, plain colours.
  void planches() {
    // Large enough for the icon cells listed above, whose origins reach 556 across and 239 down.
    QImage icônes(640, 300, QImage::Format_RGB32);
    icônes.fill(Qt::red);
    icônes.save(path("iconesvt.bmp"), "BMP");
    QImage boutons(200, 100, QImage::Format_RGB32);
    boutons.fill(Qt::green);
    boutons.save(path("iconesfl.bmp"), "BMP");
  }
};

TEST_F(InfosForm, ShowsTheTopicsTextAndItsIconTheArrowKeepingItsSize) {
  planches();
  // Set before the form is built, so that its loading works with this screen size.
  platform::Screen::set(19200, 14400, 15);
  // The form has no parameter for its topic, so this must be set before Show().
  module().NoInfo = 4;
  Infos f;
  f.Show();
  EXPECT_TRUE(f.txtInfos.Text().startsWith("FIMBREL\r\n\r\n"));
  EXPECT_TRUE(f.txtInfos.Locked());
  EXPECT_TRUE(f.picExer.Visible());
  EXPECT_EQ(f.picFlèRet.Width(), 1860);
  EXPECT_EQ(f.picFlèRet.Height(), 990);
  f.picFlèRet_Click();
  EXPECT_FALSE(f.isLoaded());

  // Topics 43 and 50 have a text but no icon cell; topic 0 has neither. The icon must stay hidden
  // in both situations.
  for (int sujet : {43, 50, 0}) {
    module().NoInfo = sujet;
    Infos g;
    g.Show();
    EXPECT_FALSE(g.picExer.Visible()) << sujet;
    EXPECT_EQ(g.txtInfos.Text().isEmpty(), sujet == 0);
  }
}

// planches() is deliberately not called: an absent picture file must cost the icon alone, never
// the text or the way back.
TEST_F(InfosForm, MissingSheetsLeaveTheTextAndAReturn) {
  module().NoInfo = 4;
  Infos f;
  f.Show();
  EXPECT_TRUE(f.txtInfos.Text().startsWith("FIMBREL"));
  EXPECT_FALSE(f.picExer.Visible());
  EXPECT_TRUE(f.picFlèRet.Visible());
}

// ---- how-to texts --------------------------------------------------------------

class HowTo : public AdminTest {
protected:
  std::unique_ptr<ToutFaireInfos> ouvre() {
    auto f = std::make_unique<ToutFaireInfos>();
    f->Show();
    return f;
  }
};

TEST_F(HowTo, TopicButtonsFillTwoColumnsAtTheDesignScale) {
  auto f = ouvre();
  ASSERT_EQ(f->lblCmd.Count(), 22);
  // The design size 8.25 is rounded to 8, then lowered by 2.
  EXPECT_EQ(f->lblCmd[0].FontSize(), 6);
  // One design height of 255 plus 270 for a longer caption. Topic 16 takes two heights plus 90,
  // which makes 600.
  EXPECT_EQ(f->lblCmd[1].Height(), 525);
  EXPECT_EQ(f->lblCmd[16].Height(), 600);
  EXPECT_EQ(f->lblCmd[13].Height(), 435);
  // Bottom of the first column: 120 at the top, 5175 for the fifteen heights and 14 gaps of 90.
  EXPECT_EQ(f->lblCmd[14].Top() + f->lblCmd[14].Height(), 6555);
  EXPECT_EQ(f->lblCmd[15].Left(), 120 + 1935 + 300);
  EXPECT_EQ(f->lblCmd[15].Top(), 120);
  // Second column, counted the same way: 120 + 2655 + 6 gaps of 90.
  EXPECT_EQ(f->lblCmd[21].Top() + f->lblCmd[21].Height(), 3315);
  EXPECT_EQ(f->lblCmd[21].Caption(), "Changer un élève de classe");
}

TEST_F(HowTo, ATopicShowsItsTitleUnderTheSuitesNameAndPrintsLineForLine) {
  auto f = ouvre();
  f->lblCmd_Click(20);
  const QStringList lignes = f->txtInfos.Text().split("\r\n");
  EXPECT_EQ(lignes.mid(0, 7), QStringList({"", "", "   Logiciels Vantelo", "", "   Organiser un concours",
                                          "   =====================", ""}));
  f->lblCmd_Click(21);
  // The trailing blank belongs to the title in the table; the button's caption has none.
  EXPECT_EQ(f->txtInfos.Text().split("\r\n")[4], "   Changer un élève de classe ");

  // Refusing at the printer question must leave no page at all, not an empty one.
  boxes().answer(platform::vbCancel);
  f->lblCmdImpInfos_Click();
  EXPECT_TRUE(printed_.pages.empty());
  boxes().answer(platform::vbOK);
  f->lblCmdImpInfos_Click();
  ASSERT_EQ(printed_.pages.size(), 1u);
  const QStringList imprimé = printed_.texts(0);
  // Each printed page starts with an extra empty entry, so line n of the text is found at n + 1.
  // That also explains the + 1 in the size below.
  EXPECT_EQ(imprimé.mid(0, 4), QStringList({"", "", "", "   Logiciels Vantelo"}));
  EXPECT_EQ(imprimé.size(), f->txtInfos.Text().split("\r\n").size() + 1);
  EXPECT_EQ(printed_.pages[0][3].font.family().toLower(), "arial");
  EXPECT_EQ(printed_.pages[0][3].font.pointSize(), 10);
}

// The text box is empty until a topic is clicked. The single title proves that the printer
// question was not reached.
TEST_F(HowTo, NothingToPrintSaysSoWithoutAskingForThePrinter) {
  auto f = ouvre();
  f->lblCmdImpInfos_Click();
  EXPECT_EQ(titles(), QStringList({"PAS D'IMPRESSION"}));
  EXPECT_EQ(boxes().last().text, "Il n'y a rien à imprimer.");
  EXPECT_TRUE(printed_.pages.empty());
}

TEST_F(HowTo, SixtyOneLinesAndALastOneGoOnTwoPages) {
  auto f = ouvre();
  QString texte;
  for (int i = 1; i <= 61; ++i)
    texte += QString("ligne %1\r\n").arg(i);
  // The final Z has no line end, which makes 62 lines: 60 fit on the first page, and two go to the
  // second.
  f->txtInfos.setText(texte + "Z");
  boxes().answer(platform::vbOK);
  f->lblCmdImpInfos_Click();
  ASSERT_EQ(printed_.pages.size(), 2u);
  EXPECT_EQ(printed_.texts(0).size(), 61);
  EXPECT_EQ(printed_.texts(0).last(), "ligne 60");
  EXPECT_EQ(printed_.texts(1), QStringList({"", "ligne 61", "Z"}));
}

// ---- spelling ------------------------------------------------------------------

// Every word of the texts the teacher reads, as the French dictionary spells
// it; the programs' own names and a few words of the suite are left out.
TEST(AdminTexts, AreSpeltAsTheFrenchDictionarySpellsThem) {
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "no French hunspell dictionary on this machine";
  QStringList textes;
  // Runs past the last topic on purpose; unknown numbers add empty strings, which hold no words.
  for (int sujet = 0; sujet <= 60; ++sujet)
    textes << TexteInfo(sujet).texte;
  for (int i = 0; i < ToutFaireInfos::kNbSujets; ++i)
    textes << ToutFaireInfos::Texte(i) << ToutFaireInfos::Légende(i);
  module().reset();
  // Fixed values for the folder and the class, given before the explanations are built. The form
  // is never shown, so no class or file is needed on disk.
  module().RacineRésultats = QStringLiteral("c:\\Vantelo\\résultats");
  SélExer sél;
  sél.ClasseChoisie = QStringLiteral("CM1");
  for (int i = 0; i < 7; ++i)
    textes << sél.Explication(i);
  // A new program name used in a text has to be added here, or the dictionary will report it as a
  // mistake.
  const QStringList propres = {
      "Vantelo", "Fimbrel", "Falbeto", "Kerta", "Ivrosa", "Zarurora", "Bivola", "Dezude", "Ziridi", "Ternab",
      "Gresk", "Daribolt", "Drumelo", "Rastelin", "Sarvin", "Vimtaro", "Yolgar", "Vaziruv", "Hobrak", "Ustreni",
      "Pradune", "Dudoreva", "Vudedoravuv", "Melkavi", "Solbane", "Lomadri", "Pelintar", "Wabeline", "Tirlame",
      "Nivatrel", "Zirovane", "Glimoray", "Kamblet", "Ostrevi", "Duzaze", "Brisvane", "Divovavev", "Hulmeri",
      "Celdoran", "Vezuvevo", "Dozozor", "Zelpan", "rvt", "imposerelv", "txt", "README"};
  const QStringList fautes = testing_support::misspeltFrenchWords(textes, propres);
  EXPECT_TRUE(fautes.isEmpty()) << fautes.join(", ").toStdString();
}

} // namespace
} // namespace vantelo::admin::test
