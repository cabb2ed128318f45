// The final case: the pupil's name dealt on tiles that are dragged into
// cells, the occupied-cell notice, letters taken back by a click, the
// wrong-word progression and the cells fitted to a long name.
#include "riddles_fixture.h"

#include "riddles/fin.h"

#include "platform/clock.h"
#include "paramname.h"

using namespace pradune;
using namespace pradune::test;
using platform::QBColor;

namespace {

// The same for any name, and compared bare, without message().
const QString kTexteTrouvé =
    QStringLiteral("Tu as compris que les lettres en désordre étaient celles de ton nom.\n"
                   "Tu es arrivé(e) à la fin de PRADUNE. Bravo !");

class Fin : public ÉpreuveTest {
protected:
  // A sequence set by one test would go on feeding the next one's deal, so the generator is reset
  // before the common clean-up.
  void TearDown() override {
    platform::Random::reset();
    ÉpreuveTest::TearDown();
  }
  fin& ouvreAvec(const QString& nom, int essais = 10) {
    // The name has to be in the record before the form opens, because the tiles and cells are made
    // from it on opening.
    module().départ.record.pupilName = nom;
    return ouvre<fin>(0, essais);
  }
  fin& f() { return static_cast<fin&>(*forme_); }
  // Drags tile `tuile` with the mouse's outline and drops it on cell `cellule`.
  void dépose(int tuile, int cellule) {
    // The handler starts the drag, and the assertion makes sure that this tile is the one being
    // carried before it is dropped.
    f().lblLett_MouseDown(tuile);
    ASSERT_EQ(platform::Control::dragged(), &f().lblLett(tuile));
    platform::Control::dropDragged(&f().lblCases(cellule), 10, 10);
  }
  // The tile that holds the letter, among those still shown.
  int tuileDe(QChar lettre) {
    // A placed tile is hidden and so passed over. With a repeated letter, the lowest tile still
    // shown is taken.
    for (int i = 0; i < f().lblLett.Count(); ++i)
      if (f().lblLett(i).Visible() && f().lblLett(i).Caption() == QString(lettre))
        return i;
    // Reports the failure but returns a valid index, so the test can go on to its end.
    ADD_FAILURE() << "no tile " << QString(lettre).toStdString();
    return 0;
  }
  void écrit(const QString& mot) {
    // The tile is looked up afresh for each letter, since every drop hides one.
    for (int j = 0; j < mot.size(); ++j)
      dépose(tuileDe(mot.at(j)), j);
  }
  // Hidden tiles are read as well, so the result is the order of the deal even after some letters
  // are placed.
  QString tuiles() {
    QString t;
    for (int i = 0; i < f().lblLett.Count(); ++i)
      t += f().lblLett(i).Caption();
    return t;
  }
};

TEST_F(Fin, DealsEveryLetterOfTheNameOnceInRandomOrder) {
  // Multiplied by five and cut to whole numbers, the values give 4, 4, 0, 2, 1, 3. The second 4 is
  // already taken and is drawn again, so the tiles are e, J, l, u, i. The sequence must be set
  // before the form opens.
  platform::Random::setSequence({0.9f, 0.9f, 0.1f, 0.5f, 0.3f, 0.7f});
  fin& forme = ouvreAvec("Julie");
  EXPECT_EQ(forme.lblCases.Count(), 5);
  EXPECT_EQ(tuiles(), "eJlui");
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(forme.lblCases(i).Visible());
    EXPECT_TRUE(forme.lblCases(i).Caption().isEmpty());
    EXPECT_DOUBLE_EQ(forme.lblLett(i).Left(), forme.lblCases(i).Left());
  }
  // Five cells of 495 take 2475 of the 9600 twips, leaving 3562.5 on each side; dividing by 2.0
  // keeps the half.
  EXPECT_DOUBLE_EQ(forme.lblCases(0).Left(), (9600 - 5 * 495) / 2.0);
}

TEST_F(Fin, TheNameRebuiltExactlyIsFoundAndTheFormThenStaysAsItIs) {
  fin& forme = ouvreAvec("Julie");
  écrit("Julie");
  EXPECT_EQ(forme.lblAppréci.Caption(), kTexteTrouvé);
  EXPECT_TRUE(forme.picSuite.Visible());
  EXPECT_FALSE(forme.picHelp.Visible());
  forme.lblCases_Click(0);   // the pupil's name stays written
  EXPECT_EQ(forme.lblCases(0).Caption(), "J");
  // The right word costs no try.
  EXPECT_EQ(module().EssaisRestants, 10);
  forme.picSuite_Click();
  vérifieFin(1);
}

struct Nom {
  const char* nom;
};
void PrintTo(const Nom& n, std::ostream* os) { *os << '"' << n.nom << '"'; }

class Noms : public Fin, public testing::WithParamInterface<Nom> {};

TEST_P(Noms, OfAnyLettersBlanksAndAccentsCanBeRebuilt) {
  // Decoding first makes the length count letters and not bytes: "Zoé" needs three cells although
  // it takes four bytes.
  const QString nom = QString::fromUtf8(GetParam().nom);
  fin& forme = ouvreAvec(nom);
  EXPECT_EQ(forme.lblCases.Count(), nom.size());
  // The deal is random here, so both strings are sorted and only the letters are compared,
  // repeated ones included.
  QString triées = tuiles();
  QString attendues = nom;
  std::sort(triées.begin(), triées.end());
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(triées, attendues);
  écrit(nom);
  EXPECT_EQ(forme.lblAppréci.Caption(), kTexteTrouvé);
}

INSTANTIATE_TEST_SUITE_P(Noms, Noms,
                         testing::Values(Nom{"A"}, Nom{"ANNA"}, Nom{"Zoé"}, Nom{"Marie Ève"},
                                         Nom{"Jean-Noël"}, Nom{"François"}),
                         testing_support::ParamName());

TEST_F(Fin, ALetterTakenBackReturnsToTheFirstHiddenTileOfThatLetter) {
  // Times four, these values give 0, 1, 2, 3, so the tiles stay in the order of the name and both
  // N are at 1 and 2.
  platform::Random::setSequence({0.0f, 0.3f, 0.6f, 0.9f});
  fin& forme = ouvreAvec("ANNA");
  ASSERT_EQ(tuiles(), "ANNA");
  dépose(2, 0);
  dépose(1, 3);
  EXPECT_EQ(forme.NbPlacées, 2);
  // Both N tiles are hidden at this point. The click on cell 3 shows the lower one, 1, again and
  // leaves 2 hidden.
  forme.lblCases_Click(3);
  EXPECT_TRUE(forme.lblLett(1).Visible());
  EXPECT_FALSE(forme.lblLett(2).Visible());
  EXPECT_TRUE(forme.lblCases(3).Caption().isEmpty());
  EXPECT_EQ(forme.NbPlacées, 1);
  forme.lblCases_Click(3);   // an empty cell changes nothing
  EXPECT_EQ(forme.NbPlacées, 1);
}

TEST_F(Fin, AnOccupiedCellShowsTheNoticeWhoseSuiteGivesTheCellsBack) {
  fin& forme = ouvreAvec("Marie Ève");
  const int blanc = tuileDe(u' ');
  const int autre = blanc == 0 ? 1 : 0;   // the tiles are shuffled at random
  // The blank of the name is a tile like the others, so the cell it fills looks empty but is
  // occupied, and the second drop must be refused.
  dépose(blanc, 2);
  dépose(autre, 2);
  EXPECT_TRUE(forme.fraBox.Visible());
  EXPECT_EQ(forme.fraBox.Caption(), "Case occupée");
  EXPECT_EQ(forme.fraBox.BackColor(), QBColor(12));
  EXPECT_EQ(forme.lblCmdBoxOui.Caption(), "Suite");
  EXPECT_FALSE(forme.lblCmdBoxNon.Visible());
  // The box is centred in the area whose right and bottom ends are marked by the two lblBorne
  // labels.
  EXPECT_DOUBLE_EQ(forme.fraBox.Left(), (forme.lblBorneDroite.Left() - forme.fraBox.Width()) / 2);
  EXPECT_DOUBLE_EQ(forme.fraBox.Top(), (forme.lblBorneBas.Top() - forme.fraBox.Height()) / 2);
  // The refused tile stays shown, but cells and tiles are disabled until the notice is closed.
  EXPECT_TRUE(forme.lblLett(autre).Visible());
  EXPECT_FALSE(forme.lblCases(0).Enabled());
  EXPECT_FALSE(forme.lblLett(autre).Enabled());
  // This button also means yes in the stop box. Under the notice it only closes the box, and the
  // form must stay loaded.
  forme.lblCmdBoxOui_Click();
  EXPECT_FALSE(forme.fraBox.Visible());
  EXPECT_TRUE(forme.lblCases(0).Enabled());
  EXPECT_TRUE(forme.isLoaded());
  forme.picStop_Click();   // the stop box takes back what the notice changed
  EXPECT_EQ(forme.fraBox.Caption(), "Arrêter?");
  EXPECT_EQ(forme.lblCmdBoxOui.Caption(), "OUI");
  EXPECT_TRUE(forme.lblCmdBoxNon.Visible());
  EXPECT_EQ(forme.fraBox.Left(), 0);
  forme.lblCmdBoxOui_Click();
  vérifieFin(0);
}

TEST_F(Fin, WrongWordsFollowTheirOwnProgression) {
  // Times five, the values give 0 to 4, so the tiles spell the name as it is written.
  platform::Random::setSequence({0.0f, 0.3f, 0.5f, 0.7f, 0.9f});
  fin& forme = ouvreAvec("Julie");
  ASSERT_EQ(tuiles(), "Julie");
  // The notice expected after each wrong word, with the tries left from the initial ten.
  const std::pair<const char*, int> étapes[] = {
      {"Ce n'est pas la réponse que j'attends.", 9},
      {"Regarde bien les lettres.", 8},
      {"Ne serait-ce pas les lettres de ton nom ?", 7},
      {"Et non ! Mais ne te décourage pas. \nTu vas finir par trouver.", 6},
      {"Hélas, non, ce n'est toujours pas ce que j'attends.", 5}};
  for (const auto& [texte, essais] : étapes) {
    // The cells must be emptied before the next word, or every drop would meet an occupied one. In
    // the first round they are empty already and the clicks do nothing.
    for (int j = 0; j < 5; ++j)
      forme.lblCases_Click(j);
    // The same wrong word is written each time, so the changing notice can only come from the
    // number of attempts.
    écrit("uJlie");
    EXPECT_EQ(forme.lblAppréci.Caption(), message(QString::fromUtf8(texte)));
    EXPECT_EQ(module().EssaisRestants, essais);
  }
  // Help and the red frame come after the fifth wrong word, although five tries remain.
  EXPECT_TRUE(forme.picHelp.Visible());
  EXPECT_EQ(forme.fraAppréci.BackColor(), QBColor(12));
  EXPECT_EQ(forme.lblAppréci.ForeColor(), QBColor(14));
  forme.picHelp_Click();
  EXPECT_EQ(forme.lblAppréci.Caption(), message("Avec les lettres, écris tout simplement ton nom."));
  EXPECT_EQ(forme.lblAppréci.BackColor(), QBColor(12));
}

TEST_F(Fin, TheCheckIsExactSoTheCapitalMustComeFirst) {
  fin& forme = ouvreAvec("Julie", 1);
  écrit("Julie");
  for (int j = 0; j < 5; ++j)
    forme.lblCases_Click(j);
  EXPECT_EQ(forme.NbPlacées, 5) << "found: the cells no longer answer";
  fin& autre = ouvreAvec("Lou", 1);
  // The letters are the right ones but the capital comes last, so the word is refused and the
  // single try goes, 1 to 0.
  écrit("uoL");
  EXPECT_EQ(module().EssaisRestants, 0);
  EXPECT_EQ(autre.lblNEssais.Caption(), "Nombre d'essais illimité");
}

TEST_F(Fin, ALongNameGetsNarrowerCellsInASmallerFont) {
  fin& forme = ouvreAvec(QString(24, QLatin1Char('A')));
  EXPECT_LE(forme.lblCases(0).Width() * 24, 9600);
  // One step of 15 twips wider would no longer fit, so the cells are as wide as they can be.
  EXPECT_GT((forme.lblCases(0).Width() + 15) * 24, 9600);
  // Seven steps take 495 down to 390, and 24 cells then need 9360 of the 9600 twips, while 405
  // would need 9720. The font loses one point at each step, from 20.25 to 13.25.
  EXPECT_DOUBLE_EQ(forme.lblCases(0).Width(), 495 - 15 * 7);
  EXPECT_DOUBLE_EQ(forme.lblCases(0).FontSize(), 20.25 - 7);
  // The tiles must shrink with the cells, or they would no longer stand in line with them.
  EXPECT_DOUBLE_EQ(forme.lblLett(23).Width(), forme.lblCases(0).Width());
  EXPECT_DOUBLE_EQ(forme.lblLett(23).FontSize(), forme.lblCases(0).FontSize());
  EXPECT_GE(forme.lblCases(0).Left(), 0);
}

} // namespace
