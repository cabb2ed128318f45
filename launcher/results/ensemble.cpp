/*
 * Reduces the decoded sections in TravailRésultats to pairs of title word and summary, then draws
 * them on a surface or prints them. MotDeTitre chooses the word for either medium, and
 * LignesÀLÉcran and LignesSurPapier build the pairs. The screen drops repeated words while paper
 * keeps every section, so the two can differ in length. The sections must have been decoded
 * beforehand, since nothing is decoded here.
 */
#include "results/ensemble.h"

#include "results/impression.h"

#include "platform/appearance.h"
#include "platform/printer.h"
#include "platform/surface.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace vantelo::resultats {
namespace {

using namespace platform::colours;

const QColor kVert{0, 128, 0};

// Font and colour stay on the surface until changed, so this is called before each piece of text
// that needs another look.
void police(platform::Surface& s, double taille, const QColor& couleur) {
  s.Font = QFont(QStringLiteral("courier new"));
  s.Font.setPointSizeF(taille);
  s.ForeColor = couleur;
}

} // namespace

QString MotDeTitre(const QString& titre, bool surPapier) {
  struct Mots {
    QString écran, papier;   // empty: the title as stored
  };
  static const QHash<QString, Mots> mots{
      {QStringLiteral("IVROSAZOZODU"), {QStringLiteral("DUZAZE"), QStringLiteral("DUZAZE")}},
      {QStringLiteral("FALBETOTTLIRE"), {QStringLiteral("BRISVANE"), QStringLiteral("BRISVANE")}},
      {QStringLiteral("FALBETO212"), {QStringLiteral("Zirovane"), QStringLiteral("Zirovane")}},
      {QStringLiteral("PHTEXTES"), {QStringLiteral("Nivatrel"), QStringLiteral("Nivatrel")}},
      {QStringLiteral("PHTRAVERSEE"), {QString(), QStringLiteral("DIVOVAVEV")}},
      {QStringLiteral("OSTREVI"), {QString(), QStringLiteral("Ostrevi")}},
  };
  // Titles may be stored padded with blanks: "PHTEXTES    " has to match the key "PHTEXTES". A
  // title not in the table is returned as stored, padding included.
  const auto trouvé = mots.constFind(titre.trimmed());
  if (trouvé == mots.constEnd())
    return titre;
  // The media can differ: "PHTRAVERSEE" has no screen word and keeps its stored title there, but
  // becomes "DIVOVAVEV" on paper.
  const QString& mot = surPapier ? trouvé->papier : trouvé->écran;
  return mot.isEmpty() ? titre : mot;
}

std::vector<LigneEnsemble> LignesÀLÉcran(const TravailRésultats& t) {
  std::vector<LigneEnsemble> lignes;
  QSet<QString> montrés;
  // Sections are numbered from 1 to NbEx, so index 0 is not read.
  for (int j = 1; j <= t.NbEx; ++j) {
    // Repeats are judged on the word shown, not on the stored title. The first section with a word
    // keeps its line, and the summaries of later ones are left out.
    const QString mot = MotDeTitre(t.TitresEx[j], false);
    if (montrés.contains(mot))
      continue;
    montrés.insert(mot);
    lignes.push_back({mot, t.BilansEx[j]});
  }
  return lignes;
}

std::vector<LigneEnsemble> LignesSurPapier(const TravailRésultats& t) {
  std::vector<LigneEnsemble> lignes;
  for (int j = 1; j <= t.NbEx; ++j)
    lignes.push_back({MotDeTitre(t.TitresEx[j], true), t.BilansEx[j]});
  return lignes;
}

QString TitreVueEnsemble(const QString& nom, const QString& date) {
  return QStringLiteral("   Vue d'ensemble du travail de ") + nom + QString(7, u' ') + date;
}

void DessineVueEnsemble(platform::Surface& s, const TravailRésultats& t, const QString& date) {
  s.CurrentX = s.CurrentY = 0;
  police(s, 20, vbBlue);
  s.Print(TitreVueEnsemble(t.NomElèveVu, date));
  s.Print(QString(80, u'-'));
  for (const LigneEnsemble& l : LignesÀLÉcran(t)) {
    police(s, 16, vbRed);
    // The title is filled up to 15 characters so that the summaries line up in the fixed-width
    // font: "Nivatrel" has 8 and gets 7 blanks. max stops a longer title from asking for a
    // negative number of them.
    s.Print(QStringLiteral("   ") + l.titre + QString(std::max<qsizetype>(15 - l.titre.size(), 0), u' '),
            true);
    police(s, 12, kVert);
    s.Print(QStringLiteral("   > ") + l.bilan);
  }
  s.Print();
  police(s, 9, Qt::black);
  s.Print(QStringLiteral("   Résultats classés par ordre chronologique"));
}

bool ImprimeVueEnsemble(const TravailRésultats& t, const QString& date, bool enCouleur) {
  // Without colour every piece of text is printed in black; the sizes stay the same.
  const auto couleur = [&](const QColor& c) { return enCouleur ? c : QColor(Qt::black); };
  // Only the outcome Faite counts as success; whatever else imprime returns becomes false.
  return Impression::Faite == DocumentImprimé::imprime([&](DocumentImprimé& d) {
    police(d.imprimante(), 16, couleur(vbBlue));
    d.Print(TitreVueEnsemble(t.NomElèveVu, date));
    d.Print(QString(80, u'-'));
    for (const LigneEnsemble& l : LignesSurPapier(t)) {
      police(d.imprimante(), 11, couleur(vbRed));
      // On paper the summary follows the title directly, without the filling used on screen.
      d.Print(QStringLiteral("   ") + l.titre, true);
      police(d.imprimante(), 8, couleur(kVert));
      d.Print(QStringLiteral("   >") + l.bilan);
    }
  });
}

} // namespace vantelo::resultats
