/*
 * Prepares a sentence in two steps that must run in order. tiragePh picks the sentence and
 * assembles its text in the shared module state; DécoupePh then cuts that text into words and
 * groups and shuffles the words with the intruders.
 */
#include "phrases.h"

#include "platform/clock.h"

#include <algorithm>

namespace kerta {
namespace {

bool séparateur(QChar c) { return QStringLiteral(". ,:;?!").contains(c); }

// Positions count from 1. "Il dit : oui." gives "Il", "dit :" and "oui." at 1, 4 and 10: the blank
// before the colon closes "dit" and brings the colon along, and the separators right after it add
// no word.
void coupeEnMots(Module& m, int maxMots) {
  PhraseCourante& p = m.phrase;
  const QString& t = p.PhraseCourante;
  p.NbMotsPh = 0;
  int début = 1, dernierSép = 0;
  for (int i = 1; i <= t.size() && p.NbMotsPh < maxMots; ++i) {
    const QChar c = t.at(i - 1);
    if (!séparateur(c))
      continue;
    const QString texteSép = (c == u' ' && i < t.size() && t.at(i) == u':') ? QStringLiteral(" :") : QString(c);
    if (i != dernierSép + 1) {
      ++p.NbMotsPh;
      QString mot = t.mid(début - 1, i - début);
      p.PosMots[p.NbMotsPh] = int16_t(début);
      if (texteSép != QLatin1String(" "))
        mot += texteSép;
      p.MotsPhrase[p.NbMotsPh] = mot;
    }
    dernierSép = i;
    début = i + 1;
  }
}

// Lengths include each word's trailing blank. With a limit of 20, "Le petit chat dort " takes 19,
// so "ici. " starts a second group.
void groupe(PhraseCourante& p, int limite) {
  p.NbGroupes = 0;
  QString g;
  for (int k = 1; k <= p.NbMotsPh; ++k) {
    const QString mot = p.MotsPhrase[k] + u' ';
    if (!g.isEmpty() && g.size() + mot.size() > limite) {
      p.GroupesPh[++p.NbGroupes] = g;
      g.clear();
    }
    g += mot;
  }
  if (!g.isEmpty() && g != QLatin1String(" "))
    p.GroupesPh[++p.NbGroupes] = g;
}

} // namespace

int tirage(int n) { return int(platform::Random::Rnd() * float(n)) + 1; }

std::vector<int> ordreTiré(int n) {
  std::vector<int> ordre;
  std::vector<bool> pris(std::size_t(std::max(n, 0)), false);
  for (int i = 0; i < n; ++i) {
    int r;
    do
      r = tirage(n) - 1;
    while (pris[std::size_t(r)]);
    pris[std::size_t(r)] = true;
    ordre.push_back(r);
  }
  return ordre;
}

void tiragePh(Module& m) {
  Série& s = m.série;
  PhraseCourante& p = m.phrase;
  if (s.NbPhrases < 1)
    return;
  // A story advances by one and then stays on its last sentence.
  if (s.TypeSérie != kEnVrac && s.TypeSérie != kQuestionsDeSens) {
    p.NoPhrase = int16_t(std::min<int>(p.NoPhrase + 1, s.NbPhrases));
  } else {
    // Every sentence comes once; should a caller ask for more, the draw
    // starts again rather than search for ever.
    if (std::all_of(s.PhTirée.begin() + 1, s.PhTirée.begin() + s.NbPhrases + 1, [](int16_t t) { return t == 1; }))
      s.PhTirée.fill(0);
    do
      p.NoPhrase = int16_t(tirage(s.NbPhrases));
    while (s.PhTirée[p.NoPhrase] == 1);
    s.PhTirée[p.NoPhrase] = 1;
  }
  const int i = p.NoPhrase;
  // Draws 0 to NbVariantes, 0 being the key word itself: two variants give three equally likely
  // forms.
  const int v = int(platform::Random::Rnd() * float(s.NbVariantes[i] + 1));
  p.PhraseCourante = s.DébutPh[i] + s.MotPh[i][std::clamp(v, 0, kMaxVariantes)] + s.FinPh[i];
}

void DécoupePh(Module& m, int longueurGroupe) {
  PhraseCourante& p = m.phrase;
  const int nbIntrus = std::clamp<int>(m.série.NbIntrus[std::clamp<int>(p.NoPhrase, 0, kMaxPhrases)], 0, kMaxIntrus);
  // Places are kept for the intruders, so two of them leave room for 22 words.
  coupeEnMots(m, kMaxMots - nbIntrus);
  groupe(p, longueurGroupe);
  for (int j = 1; j <= nbIntrus; ++j)
    p.MotsPhrase[p.NbMotsPh + j] = m.série.IntrusPh[p.NoPhrase][j];
  p.MarqueTirage.fill(0);
  p.OrdreMots.fill(0);
  // Words and intruders are shuffled together: with 5 words and 2 intruders, numbers 6 and 7 are
  // the intruders.
  const std::vector<int> ordre = ordreTiré(p.NbMotsPh + nbIntrus);
  for (std::size_t k = 0; k < ordre.size(); ++k) {
    p.MarqueTirage[std::size_t(ordre[k] + 1)] = 1;
    p.OrdreMots[k + 1] = int16_t(ordre[k] + 1);
  }
}

} // namespace kerta
