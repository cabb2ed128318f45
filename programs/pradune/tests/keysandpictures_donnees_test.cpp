// The riddles of the keyboard and picture forms: their counts, their texts
// (present, and correctly spelt), the keys they name, and the pictures they
// copy, each at its cell of its sheet and nothing of another in that cell.
#include "keysandpictures_fixture.h"
#include "spelling.h"

#include "keysandpictures/clavier.h"
#include "keysandpictures/enigmes.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <functional>

using namespace pradune;
using namespace pradune::test;

namespace {

// ---- counts and texts ------------------------------------------------------

TEST(DonnéesClavier, EachFormHoldsTheRiddlesOfItsBoardCases) {
  EXPECT_EQ(épreuvesClavLett().size(), 10u);
  EXPECT_EQ(épreuvesClavMots().size(), 16u);
  EXPECT_EQ(épreuvesClavFou().size(), 14u);
  EXPECT_EQ(épreuvesPartOGén().size(), 8u);
  EXPECT_EQ(épreuvesPuzzle().size(), 30u);
  EXPECT_EQ(épreuvesDominos().size(), 24u);
}

// Every text a pupil can read on these forms, named by form and riddle.
std::vector<std::pair<std::string, QString>> textes() {
  std::vector<std::pair<std::string, QString>> t;
  const auto fiche = [&t](const std::string& nom, const FicheÉpreuve& f, bool réponse) {
    for (const auto& [champ, texte] :
         {std::pair{"TexteTrouvé", f.TexteTrouvé}, {"Piste1", f.Piste1}, {"Piste2", f.Piste2},
          {"Piste3", f.Piste3}})
      t.emplace_back(nom + " " + champ, texte);
    if (!f.TexteSecours.isNull())
      t.emplace_back(nom + " TexteSecours", f.TexteSecours);
    if (réponse)
      t.emplace_back(nom + " RépAttendue", f.RépAttendue);
  };
  int n = 0;
  for (const auto& e : épreuvesClavLett())
    fiche("ClavLett " + std::to_string(++n), e.fiche, true);
  n = 0;
  for (const auto& e : épreuvesClavMots()) {
    fiche("ClavMots " + std::to_string(++n), e.fiche, true);
    t.emplace_back("ClavMots " + std::to_string(n) + " MotDessin", e.MotDessin);
  }
  n = 0;
  for (const auto& e : épreuvesClavFou()) {
    const std::string nom = "ClavFou " + std::to_string(++n);
    fiche(nom, e.fiche, false);
    if (e.Modèles.size() > 1)
      t.emplace_back(nom + " TexteÉtape", e.TexteÉtape);
    for (const QString& modèle : e.Modèles)
      t.emplace_back(nom + " Modèles", modèle);
  }
  n = 0;
  for (const auto& e : épreuvesPartOGén()) {
    const std::string nom = "PartOGén " + std::to_string(++n);
    for (int étape : {0, 1}) {
      fiche(nom + " step " + std::to_string(étape + 1), e.étapes[étape].fiche, true);
      t.emplace_back(nom + " question line", e.étapes[étape].fiche.Données);
    }
    t.emplace_back(nom + " TexteSecours", e.TexteSecours);
  }
  for (int mode : {0, 1}) {
    const TextesPuzzle& p = textesPuzzle(mode);
    for (const QString& texte : {p.Trouvé, p.Manqué, p.Insistance})
      t.emplace_back("Puzzle mode " + std::to_string(mode), texte);
  }
  n = 0;
  for (const auto& e : épreuvesDominos())
    fiche("Dominos " + std::to_string(++n), e.fiche, false);
  return t;
}

TEST(DonnéesClavier, EveryRiddleHasAllItsTexts) {
  for (const auto& [nom, texte] : textes()) {
    EXPECT_FALSE(texte.trimmed().isEmpty()) << nom;
    EXPECT_FALSE(texte.startsWith(u'\n')) << nom << ": the forms add the leading line feed";
  }
  for (const ÉpreuveClavFou& e : épreuvesClavFou())
    EXPECT_FALSE(e.fiche.TexteSecours.isEmpty());
}

// The help of a keyboard riddle names its answer.
TEST(DonnéesClavier, TheHelpNamesTheAnswerToGive) {
  for (const auto& e : épreuvesClavMots())
    EXPECT_EQ(e.fiche.TexteSecours, QStringLiteral("Ecris ") + e.fiche.RépAttendue +
                                        QStringLiteral(" et presse la touche ENTREE."));
  for (const auto& e : épreuvesPartOGén())
    EXPECT_EQ(e.TexteSecours, QStringLiteral("Les mots à écrire sont ") +
                                  e.étapes[0].fiche.RépAttendue + QStringLiteral(" et ") +
                                  e.étapes[1].fiche.RépAttendue + u'.');
  for (std::size_t i = 1; i < épreuvesClavLett().size(); ++i)
    EXPECT_TRUE(épreuvesClavLett()[i].fiche.TexteSecours.contains(
        épreuvesClavLett()[i].fiche.RépAttendue)) << i + 1;
}

// Every word is checked by the French dictionary; the capital words are the
// answers typed on the keyboard (no accents there) and the name of the Enter
// key, and the few others the program's own wording ("Ecris", "2ème").
TEST(DonnéesClavier, EveryTextIsCorrectlySpelt) {
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "hunspell and its French dictionary are not installed";
  QStringList tout;
  for (const auto& [nom, texte] : textes())
    tout << texte;
  const QStringList fautes = testing_support::misspeltFrenchWords(tout, {"Ecris", "2ème", "3ème", "4ème"});
  EXPECT_TRUE(fautes.isEmpty()) << fautes.join(QStringLiteral(", ")).toStdString();
}

// ---- keys ------------------------------------------------------------------

// A physical key that types this character on the on-screen keyboard.
bool seTape(QChar c) {
  for (int code = 0; code < 256; ++code)
    if (const std::optional<int> touche = ToucheDuCode(code))
      if (kLégendeTouches.at(*touche) == c)
        return true;
  return false;
}

TEST(DonnéesClavier, TheLetterKeyboardRiddlesShowRealKeysAndCanBeTyped) {
  int n = 0;
  for (const ÉpreuveClavLett& e : épreuvesClavLett()) {
    ++n;
    ASSERT_EQ(e.TouchesÉpreuve.size(), e.CouleursÉpreuve.size()) << n;
    EXPECT_GE(e.TouchesÉpreuve.size(), 1u);
    EXPECT_LE(e.TouchesÉpreuve.size(), 8u);
    for (int touche : e.TouchesÉpreuve) {
      ASSERT_GE(touche, 0);
      ASSERT_LT(touche, kNbTouches);
      EXPECT_NE(kLégendeTouches.at(touche), u' ') << n;
    }
    for (QChar c : e.fiche.RépAttendue)
      EXPECT_TRUE(seTape(c)) << n << ": " << QString(c).toStdString();
    EXPECT_EQ(e.style != StyleTouche::Aucun, n == 5 || n == 6) << n;
  }
}

TEST(DonnéesClavier, TheColouredKeysOfAPictureWordAreTheLettersOfItsAnswer) {
  int n = 0;
  for (const ÉpreuveClavMots& e : épreuvesClavMots()) {
    ++n;
    ASSERT_EQ(e.TouchesÉpreuve.size(), e.CouleursÉpreuve.size()) << n;
    QSet<QChar> colorées;
    for (int touche : e.TouchesÉpreuve) {
      ASSERT_GE(touche, 0);
      ASSERT_LT(touche, kNbTouches);
      colorées.insert(kLégendeTouches.at(touche));
    }
    for (QChar c : e.fiche.RépAttendue)
      EXPECT_GE(kLégendeTouches.indexOf(c), 0) << n;
    // The letters of the answer are coloured, or those of the name of the
    // drawing where the answer's keys are its neighbours on the keyboard;
    // the house riddles colour the same keys for all their words.
    if (n <= 12) {
      const QString& mot = n <= 8 ? e.fiche.RépAttendue : e.MotDessin;
      EXPECT_EQ(colorées, QSet<QChar>(mot.begin(), mot.end())) << n;
    }
  }
}

TEST(DonnéesClavier, TheQuestionLinesGiveTheShapeOfTheirAnswers) {
  for (const ÉpreuvePartOGén& e : épreuvesPartOGén())
    for (const ÉtapePartOGén& étape : e.étapes) {
      const QString& réponse = étape.fiche.RépAttendue;
      const QStringList signes =
          étape.fiche.Données.section(QStringLiteral(">>> "), 1).split(u' ');
      ASSERT_EQ(signes.size(), réponse.size()) << réponse.toStdString();
      for (int i = 0; i < signes.size(); ++i)
        EXPECT_TRUE(signes[i] == QStringLiteral("-") || signes[i] == réponse.mid(i, 1))
            << réponse.toStdString();
    }
}

TEST(DonnéesClavier, TheDominoAnswersAreCellsOfTheirPalette) {
  int n = 0;
  for (const ÉpreuveDominos& e : épreuvesDominos()) {
    ++n;
    for (int cellule : e.CasesAttendues) {
      EXPECT_GE(cellule, 0);
      EXPECT_LE(cellule, dernièreCase(n)) << n;
    }
  }
}

// ---- pictures --------------------------------------------------------------

sheets::Description description(const char* nom) {
  const sheets::Parsed lue =
      sheets::readDescription(QStringLiteral(PICTURES_DIR "/%1.sheet").arg(QLatin1String(nom)));
  EXPECT_TRUE(lue.errors.isEmpty()) << lue.errors.join('\n').toStdString();
  EXPECT_TRUE(sheets::layoutProblems(lue.description).isEmpty())
      << sheets::layoutProblems(lue.description).join('\n').toStdString();
  return lue.description;
}

QRect pixels(const CaseImage& c) { return QRect(QPoint(c.x1, c.y1), QPoint(c.x2 - 1, c.y2 - 1)); }

// The one picture that a cell shows: the pictures whose cuts reach into the
// cell must be exactly one, lie in it and fill most of it.
const sheets::Picture* dessinDe(const sheets::Description& d, const CaseImage& c,
                                const std::string& nom) {
  const QRect cellule = pixels(c);
  const sheets::Picture* trouvé = nullptr;
  for (const sheets::Picture& picture : d.pictures)
    for (const sheets::Cut& cut : picture.cuts) {
      const QRect dessin = sheets::pixelBounds(cut.twips);
      if (!dessin.intersects(cellule))
        continue;
      EXPECT_TRUE(trouvé == nullptr || trouvé == &picture) << nom << ": two pictures in one cell";
      EXPECT_TRUE(cellule.contains(dessin)) << nom << ": a picture overflows its cell";
      EXPECT_GE(dessin.width() * dessin.height(), 0.65 * cellule.width() * cellule.height())
          << nom << ": the picture fills too little of its cell";
      trouvé = &picture;
    }
  EXPECT_NE(trouvé, nullptr) << nom << ": no picture in its cell";
  return trouvé;
}

// What a drawing shows: its emoji, or what a scene drawn by code names.
QString sujet(const sheets::Picture* p) {
  if (!p)
    return {};
  return p->kind == QLatin1String("scene") ? p->params.value(QStringLiteral("subject"))
                                           : p->params.value(QStringLiteral("emoji"));
}

TEST(PlanchesClavier, TheDrawingsOfTheGeneralToParticularRiddlesAreInTheirCells) {
  const sheets::Description d = description("images1");
  EXPECT_GE(d.pixels().width(), 638);
  EXPECT_GE(d.pixels().height(), 480);
  const std::pair<const char*, const char*> attendus[] = {
      {"🐟", "🦈"}, {"🔧", "🔨"}, {"🌼", "🌹"}, {"🛋️", "🪑"},
      {"⚔️", "un fusil"}, {"🏢", "⛪"}, {"🐦", "🦉"}, {"🐞", "une guêpe"}};
  for (int n = 0; n < 8; ++n)
    for (int étape : {0, 1}) {
      const std::string nom =
          "PartOGén " + std::to_string(n + 1) + " step " + std::to_string(étape + 1);
      const auto* dessin = dessinDe(d, épreuvesPartOGén()[n].étapes[étape].Dessin, nom);
      const char* attendu = étape ? attendus[n].second : attendus[n].first;
      EXPECT_EQ(sujet(dessin), QString::fromUtf8(attendu)) << nom;
    }
}

TEST(PlanchesClavier, TheDrawingsAndHintsOfThePictureWordsAreInTheirCells) {
  const sheets::Description d = description("images2");
  EXPECT_GE(d.pixels().width(), 640);
  EXPECT_GE(d.pixels().height(), 479);
  const char* attendus[] = {"🎹", "un lavabo", "☂️", "🐌", "📖", "un arrosoir", "✂️", "🕷️",
                            "🐔", "🐈", "🎸", "🎻"};
  for (int n = 0; n < 16; ++n) {
    const ÉpreuveClavMots& e = épreuvesClavMots()[n];
    const std::string nom = "ClavMots " + std::to_string(n + 1);
    const QString vu = sujet(dessinDe(d, e.CaseDessin, nom));
    if (n < 12)
      EXPECT_EQ(vu, QString::fromUtf8(attendus[n])) << nom;
    else
      EXPECT_TRUE(vu.contains(QStringLiteral("maison")) && vu.contains(QStringLiteral("escalier")))
          << nom;
    const auto* indice = dessinDe(d, e.CaseIndice, nom + " hint");
    ASSERT_NE(indice, nullptr);
    EXPECT_EQ(indice->kind, QStringLiteral("keys")) << nom;
  }
}

// A clue shows the letters that change places, and only those.
TEST(PlanchesClavier, TheCluesOfTheRemappedKeyboardShowTheRiddlesLetters) {
  const sheets::Description d = description("images3");
  for (int n = 7; n <= 14; ++n) {
    const ÉpreuveClavFou& e = épreuvesClavFou()[n - 1];
    const std::string nom = "ClavFou " + std::to_string(n);
    ASSERT_TRUE(e.CaseIndice) << nom;
    const auto* indice = dessinDe(d, *e.CaseIndice, nom);
    ASSERT_NE(indice, nullptr);
    EXPECT_EQ(indice->kind, QStringLiteral("keys")) << nom;
    if (n == 10 || n == 14)
      continue;   // the clue of the word JEU again; the offsets of the word
    QSet<QChar> montrées;
    for (QChar c : indice->params.value(QStringLiteral("text")))
      if (c.isLetter())
        montrées.insert(c);
    QSet<QChar> changées;
    for (qsizetype i = 0; i + 6 <= e.CodeClavier.size(); i += 6)
      changées.insert(QChar(e.CodeClavier.mid(i, 3).toInt()));
    EXPECT_EQ(montrées, changées) << nom;
  }
}

// Each palette cell shows the half its place stands for: palette A counts
// 1 to 7 points, lines or bars along its rows; palette B has the quarter
// squares then the triangles along its rows, one shade a row.
TEST(PlanchesClavier, TheDominoRowsAndPaletteCellsAreInTheirCells) {
  const sheets::Description d = description("images3");
  for (int n = 1; n <= 24; ++n) {
    const std::string nom = "Dominos " + std::to_string(n);
    const auto* rangée = dessinDe(d, épreuvesDominos()[n - 1].Rangée, nom);
    ASSERT_NE(rangée, nullptr);
    EXPECT_EQ(rangée->kind, QStringLiteral("domino"));
    EXPECT_EQ(rangée->params.value(QStringLiteral("halves")).split(u' ').size(), 6) << nom;
  }
  for (int k = 0; k <= 20; ++k) {
    const auto* cellule = dessinDe(d, casePalette(1, k), "palette A " + std::to_string(k));
    ASSERT_NE(cellule, nullptr);
    EXPECT_EQ(cellule->params.value(QStringLiteral("halves")),
              QStringLiteral("%1%2").arg(QChar("plb"[k / 7])).arg(k % 7 + 1));
  }
  for (int k = 0; k <= 47; ++k) {
    const auto* cellule = dessinDe(d, casePalette(19, k), "palette B " + std::to_string(k));
    ASSERT_NE(cellule, nullptr);
    const int colonne = k % 12;
    EXPECT_EQ(cellule->params.value(QStringLiteral("halves")),
              colonne < 4 ? QStringLiteral("q%1%2").arg(colonne).arg(k / 12)
                          : QStringLiteral("t%1%2").arg(colonne - 4).arg(k / 12));
  }
}

TEST(PlanchesClavier, TheFourPuzzlePicturesAreSquaresAtTheirCorners) {
  const sheets::Description d = description("images4");
  EXPECT_GE(d.pixels().width(), 525);
  EXPECT_GE(d.pixels().height(), 525);
  QSet<std::pair<int, int>> coins;
  for (const ÉpreuvePuzzle& e : épreuvesPuzzle())
    coins.insert({e.XImage, e.YImage});
  EXPECT_EQ(coins.size(), 4);
  for (const auto& [x, y] : coins) {
    const CaseImage c{x / 15, y / 15, x / 15 + 260, y / 15 + 260};
    const auto* image = dessinDe(d, c, "puzzle picture");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(sheets::pixelBounds(image->cuts.first().twips), pixels(c));
    EXPECT_EQ(image->kind, QStringLiteral("scene"));
  }
}

// Only the piece drawn from the missing cell is right: no two pieces of a
// grid may look alike, or the pupil could not tell them apart. Two pieces
// differ when a part of them (something drawn in one and not the other)
// stands out clearly, not by a shade of the background.
TEST(PlanchesClavier, NoTwoPiecesOfAPuzzleLookAlike) {
  const QImage planche =
      feuilleDessinée(QStringLiteral("images4")).convertToFormat(QImage::Format_RGB32);
  const auto écart = [](QRgb p, QRgb q) {
    return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
           std::abs(qBlue(p) - qBlue(q));
  };
  for (const auto& [x, y] : {std::pair{0, 0}, {265, 0}, {0, 265}, {265, 265}})
    for (int côté = 2; côté <= 6; ++côté) {
      const int taille = 260 / côté;
      std::vector<QImage> pièces;
      for (int k = 0; k < côté * côté; ++k)
        pièces.push_back(planche.copy(x + (k % côté) * taille, y + (k / côté) * taille, taille,
                                      taille));
      for (std::size_t a = 0; a < pièces.size(); ++a)
        for (std::size_t b = a + 1; b < pièces.size(); ++b) {
          int différents = 0;
          for (int j = 0; j < taille; ++j)
            for (int i = 0; i < taille; ++i)
              if (écart(pièces[a].pixel(i, j), pièces[b].pixel(i, j)) > 90)
                ++différents;
          EXPECT_GT(différents, 0.03 * taille * taille)
              << "picture at " << x << "," << y << ", " << côté << " a side: pieces " << a
              << " and " << b;
        }
    }
}

TEST(PlanchesClavier, EverySheetDrawsWithoutAFault) {
  for (const char* nom : {"images1", "images2", "images3", "images4"}) {
    const QImage& planche = feuilleDessinée(QString::fromLatin1(nom));
    EXPECT_EQ(planche.size(), description(nom).pixels()) << nom;
  }
}

} // namespace
