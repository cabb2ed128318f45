/*
 * Waits for a delay, shows a game's score and cuts text into words. The form version of AffScore
 * finds its labels by name and hands them to the version that fills them. DécoupeTexte gets its
 * words from ParcourtMots and leaves them in the shared TabMots and NbMots, replacing what an
 * earlier call put there.
 */
#include "common/routines.h"

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/form.h"


namespace common {
namespace {

constexpr float kSecondsPerDay = 86400;

// Seconds from `start` to `now` on a clock that returns to 0 at midnight.
float secondsSince(float start, float now) {
  // Across midnight, start 86390 and now 5 give 5 + 86400 - 86390 = 15 seconds.
  return now >= start ? now - start : now + kSecondsPerDay - start;
}

platform::Label* labelNamed(platform::Form& form, const QString& name) {
  for (platform::Control* c : form.Controls())
    if (c->kind() == platform::ControlKind::Label && c->Name() == name)
      return static_cast<platform::Label*>(c);
  return nullptr;
}

} // namespace

void attente(float zdélai) { attenteRéglable(zdélai); }

// zdélai is a reference read again on each turn, so a change made to it during the wait takes
// effect. A non-zero fin ends the wait early and is set back to 0, ready for the next wait.
void attenteRéglable(const float& zdélai, int16_t* fin) {
  const float start = platform::Clock::Timer();
  for (float passé = 0; passé < zdélai; passé = secondsSince(start, platform::Clock::Timer())) {
    platform::waitForEvents(zdélai - passé);
    if (fin && *fin != 0) {
      *fin = 0;
      return;
    }
  }
}

void AffScore(const ScoreLabels& labels, int16_t jeu, int16_t points, int16_t& essais) {
  labels.noJeu.setCaption(QStringLiteral("Jeu No") + platform::numberText(jeu + 1));
  labels.nPoints.setCaption(QStringLiteral("Score :") + platform::numberText(points));
  // The correction goes back to the caller through the reference, and 0 is the value shown as
  // unlimited.
  if (essais < 0)
    essais = 0;
  labels.nEssais.setCaption(essais == 0 ? QStringLiteral("Nombre d'essais illimité")
                                        : QStringLiteral("Nombre d'essais restants :") +
                                              platform::numberText(essais));
}

void AffScore(platform::Form& form, int16_t jeu, int16_t points, int16_t& essais) {
  platform::Label* noJeu = labelNamed(form, QStringLiteral("lblNoJeu"));
  platform::Label* nPoints = labelNamed(form, QStringLiteral("lblNPoints"));
  platform::Label* nEssais = labelNamed(form, QStringLiteral("lblNEssais"));
  // Unless all three labels are found, nothing is shown and essais is left as it is.
  if (noJeu && nPoints && nEssais)
    AffScore(ScoreLabels{*noJeu, *nPoints, *nEssais}, jeu, points, essais);
}

void ParcourtMots(const QString& texte, const QString& séparateurs,
                  const std::function<void(const QString& mot, qsizetype position)>& mot) {
  // Positions are 1-based: `last` is the last separator, `start` the first
  // character of the current word.
  qsizetype last = 0;
  qsizetype start = 1;
  for (qsizetype i = 1; i <= texte.size(); ++i) {
    // A word is reported only when a separator closes it, with that separator's position.
    if (!séparateurs.contains(texte.at(i - 1)))
      continue;
    // Two separators side by side enclose no word, so nothing is reported between them.
    if (i - last > 1)
      mot(texte.mid(start - 1, i - start), i);
    last = i;
    start = i + 1;
  }
}

void DécoupeTexte(const QString& texte) {
  static const QString kSeparators = QStringLiteral("'. ,:;?!-");
  static const QString kMarks = QStringLiteral(",.:;?!");
  // Entry 0 is an empty filler: words start at index 1 and NbMots leaves it out.
  TabMots = QStringList{QString()};
  ParcourtMots(texte, kSeparators, [&texte](const QString& mot, qsizetype i) {
    const QChar ch = texte.at(i - 1);
    // An apostrophe or hyphen stays with its word, while a mark gets its own entry: "l'ami, oui."
    // gives "l'", "ami", ",", "oui" and ".", so NbMots is 5.
    TabMots.append(ch == u'\'' || ch == u'-' ? mot + ch : mot);
    if (kMarks.contains(ch))
      TabMots.append(QString(ch));
  });
  NbMots = int16_t(TabMots.size() - 1);
}

} // namespace common
