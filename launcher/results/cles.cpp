/*
 * Translates between result keys, their older spellings and the words shown in lists, using the
 * registry common::kProgrammes. Three lookup tables are each built on the first call that needs
 * them and then kept. A text missing from its table is handed back rather than refused, so callers
 * get no sign that it was unknown.
 */
#include "results/cles.h"

#include "common/programmes.h"
#include "platform/appearance.h"

#include <QHash>

namespace vantelo::resultats {

namespace {

using platform::u;

// Every key and older spelling with a display word of its own.
QHash<QString, QString> motsAffichés() {
  QHash<QString, QString> mots;
  for (const common::Programme& p : common::kProgrammes)
    for (const auto& clés : {p.clés, p.anciennesClés})
      for (const common::CléRésultats& c : clés)
        if (c.clé && c.mot)
          mots.insert(u(c.clé), u(c.mot));
  return mots;
}

// The older spellings and the key each is read as.
QHash<QString, QString> anciennesClés() {
  // Every older spelling leads to the program's first key, even if the program has several.
  QHash<QString, QString> clés;
  for (const common::Programme& p : common::kProgrammes)
    for (const common::CléRésultats& c : p.anciennesClés)
      if (c.clé)
        clés.insert(u(c.clé), u(p.clés[0].clé));
  return clés;
}

// The list words, in capitals, whose key is not that same text.
QHash<QString, QString> clésDesProgrammes() {
  // Words equal to their key are left out, since the lookup's fallback already returns them
  // unchanged.
  QHash<QString, QString> clés;
  for (const common::Programme& p : common::kProgrammes) {
    if (!p.motListe || !p.clés[0].clé)
      continue;
    const QString capitales = u(p.motListe).toUpper();
    if (capitales != u(p.clés[0].clé))
      clés.insert(capitales, u(p.clés[0].clé));
  }
  return clés;
}

} // namespace

QString MotAffiché(const QString& clé) {
  static const QHash<QString, QString> mots = motsAffichés();
  return mots.value(clé, clé);
}

QString NormaliseClé(const QString& ligne) {
  static const QHash<QString, QString> clés = anciennesClés();
  return clés.value(ligne, ligne);
}

// The text is put in capitals first because the table's words are in capitals; an older spelling
// is then replaced, and a list word last. Unknown text comes back in capitals.
QString CléDuProgramme(const QString& texteListe) {
  static const QHash<QString, QString> clés = clésDesProgrammes();
  const QString capitales = NormaliseClé(texteListe.toUpper());
  return clés.value(capitales, capitales);
}

QStringList MotsDeLaListe(const QStringList& exécutables, bool avecNouveautés) {
  QStringList mots;
  for (const QString& mot : exécutables) {
    const common::Programme* p = common::programmeDeLExécutable(mot);
    mots << (p && p->motListe ? u(p->motListe) : mot);
  }
  if (avecNouveautés)
    for (const common::Programme& p : common::programmesNouveaux())
      if (p.motListe)
        mots << u(p.motListe);
  return mots;
}

// Only a program's first key is compared, so one of its other keys gives an empty word.
QString MotDeLaListeDe(const QString& clé) {
  for (const common::Programme& p : common::kProgrammes)
    if (p.motListe && p.clés[0].clé && clé == u(p.clés[0].clé))
      return u(p.motListe);
  return {};
}

const char* CléVT2(int ligne) {
  // The line counts from 0, and the test precedes the cast because a negative number would become
  // a huge index.
  if (ligne < 0 || ligne >= common::kNbNouveautésSuite)
    return nullptr;
  return common::programmesNouveaux()[std::size_t(ligne)].clés[0].clé;
}

} // namespace vantelo::resultats
