// The check of the revision names the teacher types.
#include "nomrevision.h"

#include <gtest/gtest.h>

// Runs typed names through NomDeRévision against a fixed list of existing names and checks the
// verdict. A row holds the typed text, the cleaned name and the refusal message; an empty message
// means the name is accepted. This printer sits outside the namespaces because QString does, which
// lets GoogleTest find it and show readable text on a failure.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace revision {
namespace {

const QString kExiste = QString::fromUtf8(
    "Ce nom existe déjà.\n\nImpossible de l'utiliser à nouveau : cela détruirait la révision ainsi nommée.");
const QString kVide = QString::fromUtf8("Ecrivez d'abord le nom de la nouvelle révision.");
// The same message answers ".", "..", a tab and a line feed, though its list of characters does
// not mention them.
const QString kCaractères = QString::fromUtf8(
    "Ce nom ne peut pas servir de nom de révision.\n\n"
    "Il ne doit contenir aucun des caractères  / \\ , £ < > : \" | ? *");

struct Nom {
  const char* cas;
  QString saisie;
  // Left empty in the refused rows, where the test does not compare it.
  QString nom;
  QString refus;
};
void PrintTo(const Nom& n, std::ostream* os) { *os << n.cas; }

class NomDeRevisionTest : public ::testing::TestWithParam<Nom> {};

TEST_P(NomDeRevisionTest, AcceptsOrRefuses) {
  const Nom& n = GetParam();
  // Existing names are matched whole and without regard to case, accented capitals included:
  // "élision" meets "Élision", while "Verbe" passes beside "Verbes".
  const NomProposé r = NomDeRévision(n.saisie, {"Verbes", QString::fromUtf8("Élision"), "temporaire"});
  EXPECT_EQ(r.refus, n.refus);
  EXPECT_EQ(r.accepté(), n.refus.isEmpty());
  if (r.accepté()) {
    EXPECT_EQ(r.nom, n.nom);
  }
}

// Cleaning comes before the checks: " .. " is refused as "..", and no-break spaces become blanks
// that are then trimmed at the ends. The untouched proposal is refused for its comma.
INSTANTIATE_TEST_SUITE_P(
    Noms, NomDeRevisionTest,
    ::testing::Values(
        Nom{"Trimmed", "  Calcul CM1 ", "Calcul CM1", ""},
        Nom{"NoBreakSpacesBecomeBlanks", QString::fromUtf8("Calcul\u00a0mental\u00a0"), "Calcul mental", ""},
        Nom{"Accents", QString::fromUtf8("Dictée d'été"), QString::fromUtf8("Dictée d'été"), ""},
        Nom{"Empty", "   ", "", kVide},
        Nom{"OnlyNoBreakSpaces", QString::fromUtf8("\u00a0\u00a0"), "", kVide},
        Nom{"Dot", ".", "", kCaractères},
        Nom{"DotDot", " .. ", "", kCaractères},
        Nom{"Slash", "CM1/Verbes", "", kCaractères},
        Nom{"Backslash", "..\\Verbes", "", kCaractères},
        Nom{"Comma", "Verbes, CM1", "", kCaractères},
        Nom{"Pound", QString::fromUtf8("Prix £"), "", kCaractères},
        Nom{"Tab", "Ver\tbes", "", kCaractères},
        Nom{"LineFeed", "Ver\nbes", "", kCaractères},
        Nom{"Colon", "Verbes: CM1", "", kCaractères},
        Nom{"Question", "Verbes?", "", kCaractères},
        Nom{"UntouchedProposal",
            QString::fromUtf8("Ici,\u00a0le\u00a0nom\u00a0de\u00a0la\u00a0nouvelle\u00a0révision"), "",
            kCaractères},
        Nom{"ExistingOtherCase", "VERBES", "", kExiste},
        Nom{"ExistingAccentedCapital", QString::fromUtf8("élision"), "", kExiste},
        Nom{"TheAutosave", "Temporaire", "", kExiste},
        Nom{"APartOfAName", "Verbe", "Verbe", ""}),
    [](const auto& info) { return std::string(info.param.cas); });

} // namespace
} // namespace revision
