/*
 * Checks a problem's data before a pupil meets it and gathers each finding as a line of text
 * rather than stopping at the first. ValideProblème compares the counts, kinds, steps, operands
 * and help picture of one loaded problem, and only when none of these has a finding does it draw
 * numbers and work out each way of solving. That order matters, since the draws index arrays by
 * the very ranks the earlier checks have bounded. ValideSérie reads the conversion tables once,
 * looks over the series' files, then loads and checks problem after problem, turning load errors
 * into findings.
 */
#include "validateur.h"

#include "reglages.h"

#include "platform/files.h"
#include "platform/surface.h"

#include <QRect>

#include <cmath>
#include <set>

namespace sarvin {
namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

// The room of each "@": itself and the blanks that follow it.
std::vector<int> places(const QStringList& énoncé) {
  // Rooms come in reading order, so room i belongs to drawn number i. An "@" followed by two
  // blanks gives 3; "@@" gives two rooms of 1.
  std::vector<int> r;
  for (const QString& ligne : énoncé)
    for (qsizetype i = ligne.indexOf(u'@'); i >= 0; i = ligne.indexOf(u'@', i + 1)) {
      int n = 1;
      while (i + n < ligne.size() && ligne.at(i + n) == u' ')
        ++n;
      r.push_back(n);
    }
  return r;
}

// A value a pupil can read: below ten million (seven digits at most) and
// with at most three decimals, once the single precision's last bit aside.
bool lisible(float v) {
  if (!std::isfinite(v) || v <= 0 || v >= 1e7f)
    return false;
  // The tolerance is 0.01 of a thousandth until 25, where milliers * 4e-7 takes over. A third
  // gives 333.333, which lies 0.333 from a whole number, and is refused; 0.125 gives exactly 125
  // and passes.
  const double milliers = double(v) * 1000;
  return std::fabs(milliers - std::round(milliers)) <= std::max(0.01, milliers * 4e-7);
}

void valideÉtapes(const Problème& p, QStringList& f, const QString& c) {
  if (p.NbFaçons() < 1 || p.NbFaçons() > 2)
    f << c + u8(" : une ou deux façons de résoudre attendues.");
  for (int w = 0; w < p.NbFaçons(); ++w) {
    const auto& étapes = p.EtapeFaçon[std::size_t(w)];
    // LongFaçon is one more than the number of steps: a value of 4 means three step numbers, zeros
    // in the slots after them, and three calculations.
    const int longueur = p.LongFaçon[std::size_t(w)] - 1;
    for (int k = 0; k < int(étapes.size()); ++k) {
      const int e = étapes[std::size_t(k)];
      // Step numbers start at 1. The range tests must stay ahead of the kind test, which would
      // otherwise index TypeEtape with e - 1 = -1 for an empty slot.
      if (k < longueur && (e < 1 || e > p.NbEtapes() || p.TypeEtape[std::size_t(e - 1)] != kEtapeNécessaire))
        f << c + u8(" : la façon ") + QString::number(w + 1) + u8(" nomme une étape qui n'est pas nécessaire.");
      if (k >= longueur && e != 0)
        f << c + u8(" : la façon ") + QString::number(w + 1) + u8(" a des étapes après sa fin.");
    }
    if (int(p.Calculs[std::size_t(w)].size()) != longueur)
      f << c + u8(" : la façon ") + QString::number(w + 1) + u8(" n'a pas un calcul par étape.");
  }
  // The converse of the loop above: a necessary step has to serve in at least one way, though not
  // in both. Here e counts from 0, hence the search for e + 1.
  for (int e = 0; e < p.NbEtapes(); ++e)
    if (p.TypeEtape[std::size_t(e)] == kEtapeNécessaire) {
      bool utilisée = false;
      for (const auto& façon : p.EtapeFaçon)
        utilisée = utilisée || std::find(façon.begin(), façon.end(), e + 1) != façon.end();
      if (!utilisée)
        f << c + u8(" : une étape nécessaire n'est dans aucune façon.");
    }
}

void valideCalculs(const Problème& p, const std::vector<TableConversion>& tables, QStringList& f, const QString& c) {
  bool conversion = false;
  for (int w = 0; w < p.NbFaçons(); ++w) {
    // Emptied for each way, so that one way cannot lean on a result worked out only in the other.
    std::set<int> remplies;
    for (const Calcul& calcul : p.Calculs[std::size_t(w)]) {
      // A probe with default operands: the number obtained is ignored, and only the flag telling
      // whether the kind is known counts.
      if (!CalculAttendu(calcul.TypeCalcul, {}).calculé)
        f << c + u8(" : un calcul d'une sorte inconnue.");
      conversion = conversion || EstConversion(calcul.TypeCalcul);
      // Ranks up to 19 name numbers of the statement, higher ones name results. With three
      // numbers, 3 passes, 4 is refused, and 20 passes only if an earlier calculation of this way
      // stored its result there.
      for (int16_t o : calcul.Opérande)
        if (o <= 19 ? (o < 1 || o > p.NbValeurs) : !remplies.count(o))
          f << c + u8(" : l'opérande ") + QString::number(o) + u8(" ne nomme ni un nombre ni un résultat précédent.");
      // Added after the operands are checked, so a calculation cannot take its own result as an
      // operand.
      remplies.insert(calcul.RangRésultat);
    }
  }
  // Tables are numbered from 1. Zero means no table, which is accepted only when no calculation is
  // a conversion.
  const bool tableConnue = p.NoTabConv >= 1 && p.NoTabConv <= int(tables.size());
  if ((conversion || p.NoTabConv != 0) && !tableConnue)
    f << c + u8(" : le tableau de conversion ") + QString::number(p.NoTabConv) + u8(" n'existe pas.");
}

void valideTirages(Problème p, int tirages, QStringList& f, const QString& c) {
  // Measured before the first draw, while the "@" marks are still in the statement. The template
  // is put back before each draw for the same reason, and p is a copy so the caller's problem
  // keeps its marks.
  const std::vector<int> room = places(p.Enoncé);
  const QStringList modèle = p.Enoncé;
  for (int t = 0; t < tirages; ++t) {
    p.Enoncé = modèle;
    Tirage tirage;
    try {
      tirage = CréEnoncé(p);
    } catch (const ProblèmeIllisible& e) {
      f << c + u8(" : ") + e.texte();
      return;
    }
    for (int i = 0; i < p.NbValeurs && i < int(room.size()); ++i)
      if (tirage.ValeurTexte[i].size() > room[std::size_t(i)]) {
        // The first finding ends the draws; otherwise the same fault could be reported once per
        // draw.
        f << c + u8(" : le nombre ") + QString::number(i + 1) + u8(" (") + tirage.ValeurTexte[i] +
                 u8(") ne tient pas à la place de son @.");
        return;
      }
    float réponse = 0;
    for (int w = 0; w < p.NbFaçons(); ++w) {
      const auto résultats = RésultatsFaçon(p, w, tirage.Valeur);
      for (const Calcul& calcul : p.Calculs[std::size_t(w)]) {
        const float v = résultats[std::size_t(calcul.RangRésultat)];
        if (!lisible(v)) {
          f << c + u8(" : un calcul donne ") + platform::numberText(double(v), 7) + u8(" pour l'énoncé : ") +
                   p.Enoncé.join(u' ').simplified();
          return;
        }
      }
      const auto& calculs = p.Calculs[std::size_t(w)];
      // A way without calculations has no last result, and back() needs a non-empty list.
      if (calculs.empty())
        continue;
      const float fin = résultats[std::size_t(calculs.back().RangRésultat)];
      // The first way sets the answer and the other must agree within one part in ten thousand,
      // because single precision rounds differently along each path. For 250 the gap allowed is
      // 0.025; below 1 it stays at 0.0001.
      if (w == 0)
        réponse = fin;
      else if (std::fabs(fin - réponse) > 0.0001f * std::max(1.f, réponse)) {
        f << c + u8(" : les façons de résoudre ne donnent pas la même réponse.");
        return;
      }
    }
  }
}

void valideImageAide(const Problème& p, QStringList& f, const QString& c) {
  if (p.ImageAide.isEmpty())
    return;
  QImage image;
  try {
    image = platform::LoadPicture(p.ImageAide);
  } catch (const platform::FileError&) {
    f << c + u8(" : l'image d'aide ") + p.ImageAide + u8(" est introuvable ou illisible.");
    return;
  }
  bool unePhase = false;
  for (const auto& zone : {p.ZoneAidePb1, p.ZoneAidePb2}) {
    // Four zeros mean that this phase has no region, which is fine as long as the other phase has
    // one.
    if (zone == std::array<int16_t, 4>{})
      continue;
    unePhase = true;
    // A region is left, top, width, height, and may touch the edges: in a picture 640 wide, left
    // 600 with width 40 fits, left 601 does not.
    if (zone[2] <= 0 || zone[3] <= 0 || !image.rect().contains(QRect(zone[0], zone[1], zone[2], zone[3])))
      f << c + u8(" : une région de l'image d'aide sort de l'image.");
  }
  if (!unePhase)
    f << c + u8(" : une image d'aide sans région à montrer.");
}

} // namespace

QStringList ValideProblème(const Problème& p, const QString& suivant, const std::vector<TableConversion>& tables,
                           int tirages) {
  QStringList f;
  const QString& c = p.CodePb;
  if (p.NbDonnées() < 5 || p.NbDonnées() > 9)
    f << c + u8(" : 5 à 9 données attendues.");
  int utiles = 0, réponses = 0, fausses = 0;
  for (int16_t t : p.TypeDonnée) {
    utiles += t == kNécessaire;
    réponses += t == kRéponse;
    // Relies on the false kinds having consecutive values from kÀTrouver to kAbsurde.
    fausses += t >= kÀTrouver && t <= kAbsurde;
    if (t < kNécessaire || t > kAbsurde)
      f << c + u8(" : une donnée d'une sorte inconnue.");
  }
  if (utiles != p.NbDonnéesUtiles || utiles == 0)
    f << c + u8(" : le nombre de données nécessaires ne correspond pas à leur liste.");
  if (réponses != 1 || fausses == 0)
    f << c + u8(" : il faut la réponse demandée et des données fausses.");
  if (int(places(p.Enoncé).size()) != p.NbValeurs)
    f << c + u8(" : l'énoncé n'a pas un @ par nombre.");
  if (p.NbEtapes() < 5)
    f << c + u8(" : 5 à 15 étapes attendues.");
  for (int16_t t : p.TypeEtape)
    if (!std::set<int>{1, 4, 5, 6, 8, 10, 11}.count(t))
      f << c + u8(" : une étape d'une sorte inconnue.");
  valideÉtapes(p, f, c);
  valideCalculs(p, tables, f, c);

  // The first next problem follows the automatic order; the second is the problem itself, to be
  // done again.
  if (p.PbSuivant[0] != suivant || p.PbSuivant[1] != c)
    f << c + u8(" : les problèmes suivants doivent être ") + suivant + u8(" puis ") + c + u8(".");
  int plusCourte = kMaxEtapes + 1;
  for (int16_t l : p.LongFaçon)
    plusCourte = std::min(plusCourte, l - 1);
  // One move per necessary datum and two per step of the shortest way: 2 data and 2 steps give 6,
  // so thresholds 6, 9, 12 pass, while 6, 8, 12 fail because 8 is under 6 + 3.
  const int n1 = p.NbDonnéesUtiles + 2 * plusCourte;
  if (p.CoupsPb[0] != n1 || p.CoupsPb[1] < n1 + 3 || p.CoupsPb[2] <= p.CoupsPb[1])
    f << c + u8(" : les nombres de coups doivent être ") + QString::number(n1) + u8(", au moins ") +
             QString::number(n1 + 3) + u8(" et plus encore.");
  if (p.EnoncéDonn.join(QString()).contains(u'*') && p.NbLignesAideMots1 == 0)
    f << c + u8(" : des mots signalés par une * sans leur aide.");
  if (p.NbLignesAidePb1 == 0 || p.NbLignesAidePb2 == 0)
    f << c + u8(" : l'aide pour le problème manque dans une phase.");
  valideImageAide(p, f, c);
  // The draws trust the operand ranks and counts checked above, so they run only on a problem
  // without findings.
  if (f.isEmpty())
    valideTirages(p, tirages, f, c);
  return f;
}

QStringList ValideSérie(const Réglages& r, int16_t série, int tirages) {
  QStringList f;
  std::vector<TableConversion> tables;
  try {
    tables = LitTablesConversion();
  } catch (const ProblèmeIllisible& e) {
    return {e.texte()};
  }
  // A copy, so the caller's settings keep their own series while file numbers and loading follow
  // the one asked for.
  Réglages s = r;
  s.Série = série;
  const int modules = série == 0 ? kNbModules : kModulesSérieB;
  const int premier = série == 0 ? 0 : 20;
  // Each "DEB" line stands in the file its code names.
  for (int n = premier; n < premier + 2 * modules; ++n) {
    try {
      platform::TextFile fichier(NomFichier(n), platform::TextFile::Mode::Input);
      while (!fichier.eof()) {
        const QString ligne = fichier.readLine();
        // Without its last three characters the line is the problem's code: "SOUS3DEB" gives
        // "SOUS3".
        if (ligne.endsWith(QStringLiteral("DEB")) && NuméroFichier(ligne.chopped(3), s) != n)
          f << ligne.chopped(3) + u8(" : dans ") + NomFichier(n) + u8(" au lieu du fichier de son code.");
      }
    } catch (const platform::FileError&) {
      f << NomFichier(n) + u8(" : fichier absent.");
    }
  }
  for (int m = 1; m <= modules; ++m)
    for (int k = 1; k <= kProblèmesParModule; ++k) {
      const QString code = s.CodeProblème[std::size_t(m)][std::size_t(k)];
      // A module's last problem leads to the first of the next module. The test uses kNbModules,
      // not the series' own count, so the last module of series B still leads on to a module of
      // series A.
      const QString suivant = k < kProblèmesParModule ? s.CodeProblème[std::size_t(m)][std::size_t(k + 1)]
                              : m < kNbModules       ? s.CodeProblème[std::size_t(m + 1)][1]
                                                     : QStringLiteral("FINI1");
      try {
        f << ValideProblème(ChargeDonnées(code, s), suivant, tables, tirages);
      } catch (const ProblèmeIllisible& e) {
        // An unreadable problem costs one finding and the loop goes on to the next.
        f << code + u8(" : ") + e.texte();
      }
    }
  return f;
}

} // namespace sarvin
