/*
 * Reads an item made of the number of the text reached, a "§", then one state character per text.
 * BilanFalbeto212 uses only the number, for a framed block and a summary. BilanVT2Falbeto212 also
 * walks the states and joins them by position to the titles read from the text file, then writes
 * the result into the form. Both go through texteAtteint, which throws when the "§" is missing.
 */
#include "results/decoders/zirovane.h"

#include "results/decoders/outils_b.h"
#include "results/resultvt2.h"

namespace vantelo::resultats {

using namespace outilsB;
namespace {

constexpr int kTextes = 100;
constexpr int kLargeurTitre = 10;

// The text reached: what comes before the item's first "§".
QString texteAtteint(const QString& donnée) {
  // For "12§BC" the mark is at index 2 and "12" is returned. An item that begins with "§" gives an
  // empty string, not an error.
  const qsizetype p = donnée.indexOf(u'§');
  if (p < 0)
    throw ÉchecDécodage("pas de séparateur dans la donnée");
  return donnée.left(p);
}

// The titles of the texts: the line after each line that opens a text
// with "$"; the first hundred texts only.
QStringList titres() {
  const QStringList lignes = LignesEntières(kTextesZirovane);
  QStringList t;
  // The test on i + 1 guarantees that a title line follows. The inner ++i steps over that title,
  // so a title that itself begins with "$" does not open another text.
  for (qsizetype i = 0; i + 1 < lignes.size() && t.size() < kTextes; ++i)
    if (lignes[i].startsWith(u'$'))
      t.append(lignes[++i]);
  return t;
}

} // namespace

QString BilanFalbeto212::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& fl = travail.FinLigne;
  travail.nouvelExercice(QStringLiteral("FALBETO212  "));
  const QString atteint = texteAtteint(section.donnée);
  const QString bloc = fl + fl + QStringLiteral("  Zirovane lettres") + fl + fl +
                       QStringLiteral("Progression normale : texte atteint : No ") + atteint +
                       QStringLiteral(" sur 100") + fl + fl + Règle();
  travail.publieBilan(QStringLiteral("Dernier texte fait : No ") + atteint + QStringLiteral(" sur 100."));
  return bloc;
}

void BilanVT2Falbeto212::Bilan(RésultVT2& f) const {
  SousPiège(MessageImpossible(QStringLiteral("<Zirovane lettres>")), [&f] {
    const QString& fl = f.FinLigneVT2;
    const QString& d = f.DonnéesVT2;
    const QString nom = NomÉlèveConnecté();
    const QStringList t = titres();
    AgranditTexte(f);
    // This test must stay ahead of texteAtteint: a pupil without work gets the plain message here,
    // before a missing "§" could raise an error.
    if (!AutreQue(d, u'A')) {
      f.txtRésVT2.setText(TexteSansTravail(nom, QStringLiteral("     sur < Zirovane lettres >."), fl));
      return;
    }
    const QString atteint = texteAtteint(d);
    // Position of the "§" counted from 1, so the state of text i is at p + i. With "12§BC", p is
    // 3, text 1 has "B" at position 4 and text 2 has "C" at position 5.
    const qsizetype p = atteint.size() + 1;
    const QString égales = QString(45, u'=');
    QString texte = QStringLiteral(" Zirovane lettres  -  Résultats de ") + nom + fl + égales + fl + fl +
                    QStringLiteral("Progression normale : texte atteint : No ") + atteint + fl + égales + fl +
                    fl;
    for (int i = 1; i <= kTextes; ++i) {
      // Only "B" and "C" produce a line; a text in another state is left out of the list.
      const QChar état = CaractèreÀ(d, p + i);
      if (état != u'B' && état != u'C')
        continue;
      // A title too long for its column keeps a blank before the state.
      QString titre = i <= t.size() ? t[i - 1] : QString();
      // A text without a title gets ten blanks, which keeps its state in the column.
      titre = titre.size() > kLargeurTitre ? titre + u' ' : titre.leftJustified(kLargeurTitre);
      texte += titre + (état == u'B' ? QStringLiteral("A refaire") : QStringLiteral("Réussi")) + fl;
    }
    f.txtRésVT2.setText(texte);
  });
}

} // namespace vantelo::resultats
