/*
 * Turns a series into text for the editor: a numbered view for the screen, and a fuller report
 * that is then cut into printed lines and pages. Both texts join the parts of a sentence through
 * the same helper, which chooses by series type. The page cutter depends on the report's line
 * ends, since it finds lines by their carriage return.
 */
#include "editor/textesserie.h"

#include "platform/appearance.h"
#include "platform/files.h"

namespace kerta {
namespace {

const QString NL = QStringLiteral("\r\n");
constexpr int kLargeur = 80;
constexpr int kLignesParPage = 60;

QString phraseJointe(const Série& s, int i) {
  if (s.TypeSérie == kQuestionsDeSens)
    return s.DébutPh[i];
  // The parts of a mixed-words sentence are joined with blanks around the word; in the other cases
  // the parts carry their own spacing and are put end to end.
  if (s.TypeSérie == kEnVrac && !s.MotPh[i][0].isEmpty())
    return s.DébutPh[i] + QLatin1Char(' ') + s.MotPh[i][0] + QLatin1Char(' ') + s.FinPh[i];
  // A story's sentence may stand in its three parts, as the shipped ones do.
  return phraseJouée(s, i);
}

QString nomDuType(int16_t type) {
  return type == kEnVrac ? QStringLiteral("Phrases en vrac")
         : type == kHistoire ? QStringLiteral("Petite histoire")
                             : QStringLiteral("Questions de sens");
}

QString liste(const QString& entête, const QString* premier, int nombre, const QString& aucun) {
  if (nombre == 0)
    return aucun + NL;
  QString t = entête;
  for (int k = 0; k < nombre; ++k)
    t += premier[k] + QStringLiteral(" - ");
  return t + NL;
}

} // namespace

QString phraseJouée(const Série& s, int i) { return s.DébutPh[i] + s.MotPh[i][0] + s.FinPh[i]; }

QString texteVue(const Série& s) {
  QString t;
  for (int i = 1; i <= s.NbPhrases; ++i)
    t += platform::numberText(i) + QStringLiteral(" > ") + phraseJointe(s, i) + NL;
  return t;
}

// Sentences count from 1. In MotPh, index 0 is the sentence's own word, so variants or questions
// start at 1; in RéponsesQds, answer 1 is the right one and the others follow from 2. A story
// ignores tout.
QString texteImpression(const Série& s, const QString& NomThème, bool tout) {
  const QString tirets(kLargeur, QLatin1Char('-'));
  QString t = QStringLiteral("NOM DE LA SERIE : ") + NomThème + NL + QStringLiteral("TYPE DE LA SERIE : ") +
              nomDuType(s.TypeSérie) + NL + NL;
  for (int i = 1; i <= s.NbPhrases; ++i) {
    if (s.TypeSérie == kHistoire) {
      t += phraseJouée(s, i) + NL;
      continue;
    }
    t += QStringLiteral("No") + platform::numberText(i) + QStringLiteral("- ") + phraseJointe(s, i) + NL;
    if (!tout)
      continue;
    if (s.TypeSérie == kEnVrac) {
      t += liste(QStringLiteral("     - Variante(s) : "), &s.MotPh[i][1], s.NbVariantes[i],
                 QStringLiteral("     - Pas de variante"));
      t += liste(QStringLiteral("     - Intrus : "), &s.IntrusPh[i][1], s.NbIntrus[i],
                 QStringLiteral("     - Pas d'intrus"));
      t += tirets + NL;
      continue;
    }
    for (int q = 1; q <= s.NbVariantes[i]; ++q) {
      t += QStringLiteral("     - Question No") + platform::numberText(q) + QStringLiteral(": ") + s.MotPh[i][q] + NL;
      t += platform::u("     - Bonne  réponse  : ") + s.RéponsesQds[i][q][1] + NL;
      t += liste(platform::u("     - Autres réponses : "), &s.RéponsesQds[i][q][2], kNbRéponses - 1, {});
      t += tirets + NL;
    }
  }
  return t;
}

std::vector<QStringList> pagesImprimées(const QString& TexteImpr) {
  std::vector<QStringList> pages(1);
  int imprimées = 0;
  const auto imprime = [&](const QString& ligne) {
    // The page opens when a line needs it: 60 lines fill one page, and the 61st starts the second.
    if (imprimées > 0 && imprimées % kLignesParPage == 0)
      pages.emplace_back();
    pages.back() << ligne;
    ++imprimées;
  };
  for (qsizetype p = 0;;) {
    const qsizetype fin = TexteImpr.indexOf(QLatin1Char('\r'), p);
    // Text after the last carriage return is not printed.
    if (fin < 0)
      break;
    QString ligne = TexteImpr.mid(p, fin - p);
    p = fin + 2;
    // A continuation's own 8 blanks are no place to cut it again.
    for (int retrait = 0; ligne.size() > kLargeur; retrait = 8) {
      int coupe = kLargeur;
      for (int k = kLargeur; k > retrait; --k)
        if (QStringLiteral(" .,;!?:").contains(ligne[k - 1])) {
          coupe = k;
          break;
        }
      // The mark stays at the end of the cut line. With no mark, 100 characters print as 80, then
      // 8 blanks and the remaining 20.
      imprime(ligne.left(coupe));
      ligne = QString(8, QLatin1Char(' ')) + ligne.mid(coupe);
    }
    imprime(ligne);
  }
  return pages;
}

} // namespace kerta
