/*
 * Plays one exercise without touching the screen: phraseSuivante picks a sentence and resets the
 * typing state, then frappe judges one key at a time until it returns PhraseFinie. phrase,
 * phraseTrouée and frappe need a first call to phraseSuivante, because numPhrase_ starts at -1.
 * The counts gathered on the way end up in ligneRésultat.
 */
#include "partieperso.h"

#include <numeric>

namespace present {
namespace {

QString nombre(int n) { return u' ' + QString::number(n); }

} // namespace

PartiePerso::PartiePerso(ExerciceCréé ex, QString nom, bool aléatoire, std::function<int(int)> tirage)
    : ex_(std::move(ex)), nom_(std::move(nom)), aléatoire_(aléatoire), tirage_(std::move(tirage)),
      tirées_(ex_.phrases.size(), false) {}

bool PartiePerso::sansConsigne() const {
  return ex_.ConsigneGénérale == kConsigneVide || ex_.ConsigneGénérale == u'0';
}

bool PartiePerso::phraseSuivante() {
  ++cptPhrases_;
  if (cptPhrases_ > nbPhrases())
    return false;
  if (aléatoire_) {
    // Redraws until an unused index comes up. The count test above guarantees that one is left, so
    // the loop can end.
    do
      numPhrase_ = tirage_(nbPhrases());
    while (tirées_[std::size_t(numPhrase_)]);
    tirées_[std::size_t(numPhrase_)] = true;
  } else {
    numPhrase_ = cptPhrases_ - 1;
  }
  posLettre_ = 0;
  tapé_.clear();
  erreurPhrase_ = false;
  message_.clear();
  return true;
}

// With a 5-letter answer at position 3, this keeps 3 characters, puts 7 "$", and resumes at
// position 8.
QString PartiePerso::phraseTrouée() const {
  const PhraseExercice& p = phrase();
  const qsizetype l = p.BonneRéponse.size();
  return p.Phrase.left(p.PosRéponse) + QString(l + 2, u'$') + p.Phrase.mid(p.PosRéponse + l);
}

PartiePerso::Issue PartiePerso::frappe(QChar c) {
  message_.clear();
  if (c == u'\b' || c == u'\t')
    return Issue::Ignorée;
  const QString& réponse = phrase().BonneRéponse;
  const bool ligneFinie = posLettre_ >= réponse.size();
  // Enter before the last letter fails this test and is judged below as a wrong key.
  if (ligneFinie && c == u'\r') {
    if (!erreurPhrase_)
      ++réponsesJustes_;
    return Issue::PhraseFinie;
  }
  if (ligneFinie && c.isPrint() && c != u' ') {
    erreurPhrase_ = true;
    return Issue::ToutÉcrit;
  }
  // Right and wrong keys both count, including a space typed after the last letter; a visible
  // character there has already returned.
  ++nbLettresTapées_;
  if (!ligneFinie && c == réponse.at(posLettre_)) {
    tapé_ += c;
    ++posLettre_;
    return Issue::Juste;
  }
  erreurPhrase_ = true;
  message_ = ligneFinie ? QStringLiteral("Cette lettre ne correspond à rien.")
                        : AideLettre(phrase().AidesLettres.value(posLettre_), c);
  return Issue::Fausse;
}

QString PartiePerso::AideLettre(const QString& ligneAides, QChar frappée) {
  QStringList entrées = ligneAides.split(u'/');
  entrées.removeLast();   // what follows the last "/"
  const auto aide = [](const QString& entrée) {
    const QString texte = entrée.mid(1);
    return texte.isEmpty() ? QStringLiteral("Tu as fait une erreur, mais je n'ai aucune aide à te proposer.") : texte;
  };
  // The typed letter is searched through the whole line before "*", so a general entry placed
  // first does not hide a precise one.
  for (const QChar lettre : {frappée, QChar(u'*')})
    for (const QString& e : entrées)
      if (!e.isEmpty() && e.at(0) == lettre)
        return aide(e);
  return QStringLiteral("Cette lettre ne correspond à rien.");
}

int PartiePerso::nbLettresATrouver() const {
  return std::accumulate(ex_.phrases.begin(), ex_.phrases.end(), 0,
                         [](int n, const PhraseExercice& p) { return n + int(p.BonneRéponse.size()); });
}

QString PartiePerso::ligneRésultat(const QString& date, bool fini) const {
  QStringList champs{date, nom_};
  if (fini)
    champs << QStringLiteral("Terminé") << nombre(réponsesJustes_) << QStringLiteral(" justes sur ")
           << nombre(nbPhrases()) << QStringLiteral("Aides demandées : ") << nombre(nbAidesDemandées_)
           << QStringLiteral("Nombre de lettres à trouver : ") << nombre(nbLettresATrouver())
           << QStringLiteral("Nombre de lettres tapées : ") << nombre(nbLettresTapées_);
  else
    champs << QStringLiteral("Inachevé") << nombre(cptPhrases_ - 1) << QStringLiteral("joués sur")
           << nombre(nbPhrases()) << nombre(réponsesJustes_) << QStringLiteral("justes");
  return champs.join(u'£') + u'£';
}

} // namespace present
