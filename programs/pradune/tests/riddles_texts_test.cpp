// Every text the riddle forms show a pupil: it fits in the label that shows
// it (as the form shows it, after its line feed or without one), and its
// words are French words of the dictionary.
#include "riddles_fixture.h"
#include "spelling.h"

#include "riddles/carmagiq.h"
#include "riddles/fin.h"
#include "riddles/fleches.h"
#include "riddles/intrus.h"
#include "riddles/questrep.h"
#include "riddles/suiterep.h"

#include <QFontMetrics>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <set>

using namespace pradune;
using namespace pradune::test;

namespace {

// A text as a form shows it, with the label it must fit in.
struct Texte {
  QString texte;
  QString où;
};

// The texts of one riddle form and its riddles; `saut` puts the line feed
// in front as the form does.
std::vector<Texte> textesDesFormes() {
  std::vector<Texte> t;
  auto ajoute = [&](const QString& texte, const QString& où) { t.push_back({texte, où}); };
  const QString lf = QStringLiteral("\n");
  for (const QString& s : {FormeÉpreuve::kPasLaRéponse, FormeÉpreuve::kEncouragement,
                           FormeÉpreuve::kToujoursPas, FormeÉpreuve::kContenance})
    for (const char* forme : {"QuestRép", "CarMagiq", "Intrus", "SuiteRép"})
      ajoute(lf + s, QString::fromUtf8(forme));
  for (const FicheÉpreuve& f : épreuvesQuestRép())
    for (const QString* s : {&f.TexteTrouvé, &f.Piste1, &f.Piste2, &f.Piste3, &f.TexteSecours})
      ajoute(lf + *s, "QuestRép");
  for (const ÉpreuveSuite& e : épreuvesSuiteRép()) {
    for (const FicheÉpreuve& q : e.questions)
      for (const QString* s : {&q.TexteTrouvé, &q.Piste1, &q.Piste2, &q.Piste3})
        ajoute(lf + *s, "SuiteRép");
    ajoute(e.TexteSecours, "SuiteRép");
  }
  ajoute(lf + CarMagiq::kSourisFâchée, "CarMagiq");
  for (const ÉpreuveCarré& e : épreuvesCarMagiq()) {
    ajoute(e.fiche.TexteTrouvé, "CarMagiq");
    ajoute(e.fiche.TexteSecours, "CarMagiq");
    for (const QString* s : {&e.fiche.Piste1, &e.fiche.Piste2, &e.fiche.Piste3})
      ajoute(lf + *s, "CarMagiq");
  }
  for (const ÉpreuveFlèches& e : épreuvesFleches())
    for (const QString& s : QStringList{e.TexteTrouvé, e.TexteSecours} + e.PisteTouche + e.PisteSens)
      ajoute(s, "Fleches");
  for (const ÉpreuveIntrus& e : épreuvesIntrus()) {
    ajoute(e.fiche.TexteTrouvé, "Intrus");
    ajoute(e.fiche.TexteSecours, "Intrus");
    for (const QString* s : {&e.fiche.Piste1, &e.fiche.Piste2, &e.fiche.Piste3})
      ajoute(lf + *s, "Intrus");
  }
  for (const QString& s : {fin::kTexteTrouvé, fin::kTexteAide, lf + FormeÉpreuve::kToujoursPas,
                           lf + FormeÉpreuve::kEncouragement})
    ajoute(s, "fin");
  return t;
}

class TextesDesÉpreuves : public ÉpreuveTest {
protected:
  std::unique_ptr<FormeÉpreuve> forme(const QString& nom) {
    if (nom == "QuestRép") return std::make_unique<QuestRép>();
    if (nom == "SuiteRép") return std::make_unique<SuiteRép>();
    if (nom == "CarMagiq") return std::make_unique<CarMagiq>();
    if (nom == "Fleches") return std::make_unique<Fleches>();
    if (nom == "Intrus") return std::make_unique<Intrus>();
    return std::make_unique<fin>();
  }
};

// As the label shows its caption: centred, wrapped at its width, in its font
// at the nearest pixel size (15 twips to the pixel, 20 twips to the point).
TEST_F(TextesDesÉpreuves, FitInTheMessageLabelOfTheirForm) {
  std::map<QString, std::unique_ptr<FormeÉpreuve>> formes;
  for (const Texte& t : textesDesFormes()) {
    auto& f = formes[t.où];
    if (!f)
      f = forme(t.où);
    const platform::Label& l = f->lblAppréci;
    QFont police(l.FontName());
    police.setPixelSize(qRound(l.FontSize() * 20 / 15));
    police.setBold(l.FontBold());
    const QRect cadre(0, 0, int(l.Width() / 15), 100000);
    const int hauteur =
        QFontMetrics(police).boundingRect(cadre, Qt::AlignHCenter | Qt::TextWordWrap, t.texte).height();
    EXPECT_LE(hauteur, l.Height() / 15) << t.où.toStdString() << ": " << t.texte.toStdString();
  }
}

// Our riddles' texts set a no-break space before "!", "?", ":" and ";"; the
// texts the riddle skeleton and the final case quote stand as given.
TEST_F(TextesDesÉpreuves, FollowFrenchTypography) {
  const QStringList cités{FormeÉpreuve::kPasLaRéponse, FormeÉpreuve::kEncouragement,
                          FormeÉpreuve::kToujoursPas,  FormeÉpreuve::kContenance,
                          CarMagiq::kSourisFâchée,     fin::kTexteTrouvé,
                          fin::kTexteAide};
  const QString citéEnSuite =
      QStringLiteral("Tu as pensé à recommencer tout au début pour avoir encore 2 lettres. Bravo !");
  const QRegularExpression blancOrdinaire(QStringLiteral(" [!?:;]"));
  for (const Texte& t : textesDesFormes()) {
    if (cités.contains(t.texte.trimmed()) || t.texte.contains(citéEnSuite))
      continue;
    EXPECT_FALSE(t.texte.contains(blancOrdinaire)) << t.où.toStdString() << ": " << t.texte.toStdString();
  }
  // A reversed drawing's wrong direction, in correct French.
  const int inversés = int(std::count_if(
      épreuvesFleches().begin(), épreuvesFleches().end(), [](const ÉpreuveFlèches& e) {
        return e.PisteSens.contains(QStringLiteral(
            "Ce n'est pas la bonne direction. Ton tracé va dans le sens contraire de celui du modèle."));
      }));
  EXPECT_EQ(inversés, 3);
}

// The words the dictionary does not know, among those of the texts. Words in
// capitals (grid words, answers, compass letters), single letters and
// numbers are the riddles' own; so are the persona's name and the unaccented
// capital of the model riddles' "Ecris".
TEST_F(TextesDesÉpreuves, AreSpeltAsTheFrenchDictionarySpellsThem) {
  if (!testing_support::frenchSpellingAvailable())
    GTEST_SKIP() << "no French hunspell dictionary on this machine";
  QStringList textes;
  for (const Texte& t : textesDesFormes())
    textes << t.texte;
  const QStringList fautes = testing_support::misspeltFrenchWords(textes, {"Dalbrin", "Ecris"});
  EXPECT_TRUE(fautes.isEmpty()) << fautes.join(", ").toStdString();
}

} // namespace
