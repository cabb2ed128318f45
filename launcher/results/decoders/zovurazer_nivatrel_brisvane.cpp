/*
 * Works on items where the character at position k is the mark of text or exercise k, and joins
 * those marks to titles read in the same order from a data file. The Décodeur classes return a
 * framed block and publish a count; the VT2 classes write a list by name into the form's text box.
 * The two story games share blocHistoires for the first view and BilanVT2Histoires, fed by
 * lisHistoires, for the second. Adding or removing a title in a data file therefore shifts the
 * name given to every later mark.
 */
#include "results/decoders/zovurazer_nivatrel_brisvane.h"

#include "results/decoders/outils_b.h"
#include "results/resultvt2.h"

#include "depart0.h"
#include "items/histoires.h"
#include "platform/files.h"

#include <QDir>
#include <algorithm>
#include <array>

namespace vantelo::resultats {

using namespace outilsB;
namespace {

constexpr int kNiveauxHistoires = 4;

using items::histoires::textesFaits;

// The caller decides what the total is: the whole item for BilanPhTrav, only the marks before the
// "§" for BilanPhTx.
QString blocHistoires(const QString& titre, int faits, long long total, const QString& fl) {
  return fl + fl + titre + fl + fl + kTab + QStringLiteral("   Nombre de textes faits : ") + TexteSigné(faits) +
         QStringLiteral(" sur ") + TexteSigné(total) + u'.' + fl + Règle();
}

struct Histoires {
  QStringList titres;                                // text k is titres[k - 1]
  std::array<qsizetype, kNiveauxHistoires> débuts{}; // the first text of each level; 0: none
};

// "£$" opens a story text, its title after the mark; "$£#" opens a level
// with the next text. Markers beyond the fourth level are not kept.
Histoires lisHistoires() {
  // Both lists fill in one pass, so a level's start depends on the titles already read: after two
  // "£$" lines, a "$£#" line records 3, the number of the next text. Levels the file does not open
  // keep 0.
  Histoires h;
  int niveaux = 0;
  for (const QString& ligne : LignesEntières(QDir(dossierLanceur()).filePath(kTextesHistoires))) {
    if (ligne.startsWith(QStringLiteral("£$")))
      h.titres.append(ligne.mid(2));
    else if (ligne.startsWith(QStringLiteral("$£#")) && niveaux < kNiveauxHistoires)
      h.débuts[niveaux++] = h.titres.size() + 1;
  }
  return h;
}

} // namespace

QString BilanPhTrav::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& d = section.donnée;
  travail.nouvelExercice(QStringLiteral("PHTRAVERSEE "));
  const int faits = textesFaits(d);
  // The item consists of marks alone, so its length is the number of texts.
  const QString bloc = blocHistoires(QStringLiteral(" La Zovurazer"), faits, d.size(), travail.FinLigne);
  travail.publieBilan(QStringLiteral("Nbre de textes faits : ") + TexteSigné(faits) + QStringLiteral(" sur ") +
                      TexteSigné(d.size()));
  return bloc;
}

QString BilanPhTx::Bilan(const Section& section, TravailRésultats& travail) const {
  travail.nouvelExercice(QStringLiteral("PHTEXTES    "));
  // The marks end at the first "§"; without one the item holds no mark.
  const qsizetype p = PositionParagraphe(section.donnée);
  // The position counts from 1, so p - 1 characters stand before the "§": for "+++§" p is 4 and
  // three marks are kept. A "§" in first place gives no marks and a total of 0.
  const QString marques = p > 0 ? section.donnée.left(p - 1) : QString();
  const int faits = textesFaits(marques);
  const QString bloc = blocHistoires(QStringLiteral("Nivatrel"), faits, marques.size(), travail.FinLigne);
  travail.publieBilan(QStringLiteral("Nbre de textes faits : ") + TexteSigné(faits) + QStringLiteral(" sur ") +
                      TexteSigné(marques.size()));
  return bloc;
}

QString BilanFalbetoTtLire::Bilan(const Section& section, TravailRésultats& travail) const {
  const QString& fl = travail.FinLigne;
  travail.nouvelExercice(QStringLiteral("FALBETOTTLIRE"));
  QString lignes;
  int servis = 0;
  platform::TextFile fichier(kExercicesFalbeto, platform::TextFile::Mode::Input);
  // The file gives the number of exercises first, then two items for each, a short name and a
  // title.
  const int n = EntierLu(fichier);
  for (int i = 1; i <= n; ++i) {
    // This item must be read although it is not used, otherwise the short name would be taken for
    // the title and the following reads would be out of step.
    fichier.readItem(); // the exercise's short name
    const QString titre = fichier.readItem();
    // Only "B" lists the title and raises servis, so the summary's count equals the number of
    // lines in the block.
    if (CaractèreÀ(section.donnée, i) == u'B') {
      lignes += kTab + QStringLiteral("> ") + titre + fl;
      ++servis;
    }
  }
  const QString bloc = fl + fl + QStringLiteral("  BRISVANE  ") + kTab +
                       QStringLiteral("Exercices qui ont servi :") + fl + lignes + fl + Règle();
  travail.publieBilan(QStringLiteral("Nbre de textes utilisés :") + TexteSigné(servis));
  return bloc;
}

void BilanVT2Histoires::Bilan(RésultVT2& f) const {
  const QString& fl = f.FinLigneVT2;
  const QString& d = f.DonnéesVT2;
  const QString nom = NomÉlèveConnecté();
  // An empty item is answered before the story file is opened.
  if (d.isEmpty()) {
    f.txtRésVT2.setText(TexteSansTravail(nom, QString::fromUtf8(ligneProgramme_), fl));
    return;
  }
  // Emptied before the file is read, so that the text of an earlier display does not remain if the
  // reading fails.
  f.txtRésVT2.setText(QString());
  SousPiège(MessageImpossible(QString::fromUtf8(programme_)), [&] {
    const Histoires h = lisHistoires();
    const QString tête = QString::fromUtf8(titre_) + nom + fl + fl;
    QString corps = QStringLiteral("Textes entièrement faits :") + fl;
    bool trouvé = false;
    int niveau = 0;
    // k counts from 1 to match the numbers in débuts; the mark and the title are therefore taken
    // at k - 1.
    for (qsizetype k = 1; k <= d.size(); ++k) {
      // niveau is the next level to announce. With débuts at 1, 4, 0, 0, "NIVEAU 1" comes before
      // text 1 and "NIVEAU 2" before text 4; the zeros never equal k. After the fourth level
      // niveau stays on the last index, which keeps the access inside the array, and k has then
      // passed that start for good.
      if (k == h.débuts[niveau]) {
        corps += fl + QStringLiteral("NIVEAU ") + TexteSigné(niveau + 1) + fl;
        if (niveau < kNiveauxHistoires - 1)
          ++niveau;
      }
      if (d.at(k - 1) == u'+') {
        // A finished text beyond the known titles still gets its line, with no name.
        corps += QStringLiteral("     ") + (k <= h.titres.size() ? h.titres[k - 1] : QString()) + fl;
        trouvé = true;
      }
    }
    // Level headings are added even when no text of the level is done, so corps cannot tell
    // whether anything was found; trouvé decides, and without a "+" the headings are dropped.
    f.txtRésVT2.setText(tête + (trouvé ? corps : QStringLiteral("Aucun texte n'a été terminé.")));
  });
}

// Reads the exercises from the program's own data file, then makes two passes over them: one to
// measure the widest title, one to write a line for each exercise whose mark is not "A".
void BilanVT2FalbetoTtLire::Bilan(RésultVT2& f) const {
  SousPiège(MessageImpossible(QStringLiteral("<Brisvane>")), [&f] {
    const QString& fl = f.FinLigneVT2;
    const QString& d = f.DonnéesVT2;
    const QString nom = NomÉlèveConnecté();
    f.txtRésVT2.setFontSize(f.TailleTexteVT2 - 2);
    AgranditTexte(f);
    const QString tête = QStringLiteral(" Brisvane - Résultats de ") + nom + fl + QString(62, u'=') + fl;
    if (!AutreQue(d, u'A')) {
      f.txtRésVT2.setText(TexteSansTravail(nom, QStringLiteral("     sur < Brisvane >."), fl));
      return;
    }
    // "$" counts an exercise, "£" gives the next exercise's title.
    int n = 0;
    QStringList titres;
    for (const QString& ligne : LignesEntières(kDonnéesBrisvane)) {
      if (ligne.startsWith(u'$'))
        ++n;
      else if (ligne.startsWith(u'£'))
        titres.append(ligne.mid(1));
    }
    // Exercises and titles are counted from different marks in the file, so an exercise number may
    // exceed the titles; it then gets an empty name.
    const auto titre = [&titres](int i) { return i <= titres.size() ? titres[i - 1] : QString(); };
    // Measured over all the exercises, not only those listed, so the column has the same width
    // whatever the pupil has done.
    qsizetype largeur = 0;
    for (int i = 1; i <= n; ++i)
      largeur = std::max(largeur, titre(i).size());

    QString lignes;
    for (int i = 1; i <= n; ++i) {
      const QChar c = CaractèreÀ(d, i);
      if (c == u'A')
        continue;
      // Besides "B" and "C", the character itself carries the percentage, as its code less 68:
      // "E", code 69, reads as 1 and "N", code 78, as 10.
      QString état;
      if (c == u'B')
        état = QStringLiteral("Commencé");
      else if (c == u'C')
        état = QStringLiteral("Réussi");
      else
        état = QStringLiteral("Fait ") + TexteSigné(ValeurCaractère(d, i, 68)) + QStringLiteral("% ");
      lignes += titre(i).leftJustified(largeur + 2) + état + fl;
    }
    f.txtRésVT2.setText(tête + lignes);
  });
}

} // namespace vantelo::resultats
