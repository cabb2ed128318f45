/*
 * Draws random whole and decimal numbers and writes each at once in digits and in French words.
 * TirNbre picks a writer by level; the larger writers call the smaller ones, which leave their
 * results in shared members that must be read before the next draw overwrites them. A draw the
 * level cannot use is thrown away and begun again in the same loop. The free functions after the
 * class turn the raw words and digits into the displayed words, the answer template and a font
 * size.
 */
#include "motsnombres.h"

#include "platform/clock.h"
#include "platform/files.h"

#include <algorithm>
#include <cmath>

namespace daribolt {
namespace {

QString sansBlancsÀDroite(QString s) {
  while (s.endsWith(u' '))
    s.chop(1);
  return s;
}

// The fields are the number, the highest tens digit, the smallest number, the caption and the
// height. Stage 1 gives 1 as its minimum, but the controlled tens digit starts at 1, so 10 is the
// real floor.
const Palier kPaliers[] = {{1, 1, 1, QStringLiteral("Nombres de 10 à 19"), 1.0 / 6},
                           {2, 2, 12, QStringLiteral("\nNombres de 12 à 29"), 1.0 / 3},
                           {3, 3, 15, QStringLiteral("\n\nNombres de 15 à 39"), 1.0 / 2},
                           {4, 4, 18, QStringLiteral("\n\n\nNombres de 18 à 49"), 2.0 / 3},
                           {5, 5, 25, QStringLiteral("\n\n\n\nNombres de 25 à 59"), 5.0 / 6},
                           {6, 9, 30, QStringLiteral("\n\n\n\nNombres de 30 à 99"), 1.0}};

// Puts a blank at the 0-based place when the text has it.
void blancÀ(QString& s, qsizetype i) {
  // A word found at the very start asks for place -1, and such requests must leave the text as it
  // is.
  if (i >= 0 && i < s.size())
    s[i] = u' ';
}

} // namespace

std::optional<TablesMots> lisTablesMots(const QString& chemin) {
  TablesMots t;
  try {
    platform::TextFile f(chemin, platform::TextFile::Mode::Input);
    // The file order is the order of this list, ten words for each table; both must change
    // together.
    for (auto* table : {&t.TabUnités, &t.TabOnzeDixNeuf, &t.TabDizaines})
      for (QString& mot : *table)
        mot = f.readItem();
  } catch (const platform::FileError&) {
    // A read that fails midway drops the partly filled tables too.
    return std::nullopt;
  }
  // The words joined into a number: without them a number would be written
  // with holes.
  for (int i = 2; i <= 9; ++i)
    if (t.TabUnités[i].trimmed().isEmpty() || t.TabDizaines[i].trimmed().isEmpty())
      return std::nullopt;
  // Entry 0 is not checked because motsDizaines writes "dix" itself when the units digit is 0.
  for (int i = 1; i <= 9; ++i)
    if (t.TabOnzeDixNeuf[i].trimmed().isEmpty())
      return std::nullopt;
  return t;
}

const Palier& palier(int16_t numéro) { return kPaliers[std::clamp<int>(numéro, 1, 6) - 1]; }

QString texteTaux(float taux) {
  // Without this case 1 would become "1000" below, with no point, and read "10 %".
  if (taux == 1.0f)
    return QStringLiteral("100 %");
  // The added zeros guarantee two characters to cut: 0.5 gives "0.5000" and "50 %", two thirds
  // gives "66 %", and 0, which has no point, gives "00 %".
  const QString t = QString::number(double(taux), 'g', 7) + QStringLiteral("000");
  const qsizetype point = t.indexOf(u'.');
  return (point < 0 ? t.left(2) : t.mid(point + 1, 2)) + QStringLiteral(" %");
}

int tire(int n) { return int(std::floor(n * double(platform::Random::Rnd()))); }

int tireChiffreUnité() { return tire(3) == 1 ? 2 + tire(8) : 0; }

// The words for 70 and 90 continue with ten to nineteen, so t = 7 and u = 1 joins the entry for
// 70, "et " and the word for eleven. No separator is added on this path: the table entry must
// bring its own.
QString motsDizaines(const TablesMots& mots, int t, int u, bool sansPluriel) {
  if (t == 1 || t == 7 || t == 9) {
    if (u == 0)
      return mots.TabDizaines[t] + QStringLiteral("dix");
    return mots.TabDizaines[t] + (t == 7 && u == 1 ? QStringLiteral("et ") : QString()) + mots.TabOnzeDixNeuf[u];
  }
  // No "et un" is handled from here on, since the units digit the draws pass for these tens is
  // never 1.
  QString m = mots.TabDizaines[t];
  // Quatre-vingts takes its "s" when nothing follows, except before "mille".
  if (t == 8 && u == 0 && !sansPluriel)
    m = sansBlancsÀDroite(m) + u's';
  // With no units the words end in a blank, which later trimming removes.
  return m + u' ' + (u == 0 ? QString() : mots.TabUnités[u]);
}

QString motsTranche(const TablesMots& mots, int h, const QString& motsDeux, int valDeux, bool sansPluriel) {
  if (h == 0)
    return u' ' + motsDeux;
  // One hundred is plain "cent", without the word for 1 before it.
  const QString cent = h == 1 ? QStringLiteral("cent") : mots.TabUnités[h] + QStringLiteral(" cent");
  // Deux-cents takes its "s" when nothing follows, except before "mille".
  if (h >= 2 && valDeux == 0 && !sansPluriel)
    return cent + QStringLiteral("s ") + motsDeux;
  return cent + u' ' + motsDeux;
}

void TirageÉcriture::unchecriture() {
  ValUnité = 0;
  MotUnité.clear();
  const int chiffre = tireChiffreUnité();
  ChiffreUnité = ValUnité = int16_t(chiffre);
  if (chiffre != 0)
    MotUnité = mots_.TabUnités[chiffre];
}

// Runs at every pass of a controlled draw, redraws included, before the number is accepted.
void TirageÉcriture::avanceProgression() {
  palierFranchi = false;
  // Before the first play there is no rate, and the division below would be by zero.
  if (NbCoupsJoués == 0)
    return;
  const float taux = float(NbCoupsRéussis) / float(NbCoupsJoués);
  TauxRéussiteTexte = texteTaux(taux);
  // The stage can rise on every seventh play only. Retirage keeps a redraw for the same play from
  // raising it a second time. With 14 plays, 12 successes and a required rate of 0.8, the rate is
  // about 0.857 and the stage goes up by one.
  if (NbCoupsJoués % 7 == 0 && Retirage == 0 && taux >= TauxExigé && Palier < 6) {
    ++Palier;
    DizaineMax = palier(Palier).DizaineMax;
    MinPalier = palier(Palier).MinPalier;
    palierFranchi = true;
  }
}

// Gives 0 or a number from 10 to 99, never 1 to 9, because a zero tens digit ends the draw before
// any units digit is drawn. The callers' wording relies on this.
void TirageÉcriture::deuxchecriture() {
  for (;;) {
    ValDeuxChiffres = 0;
    ValUnité = 0;
    MotsDeuxChiffres.clear();
    MotUnité.clear();
    int t = tire(3) == 1 ? 1 + tire(9) : 0;
    if (ProgressionContrôlée == 1) {
      // The tens digit uses the maximum in force before avanceProgression may raise it, while the
      // new minimum already applies. On reaching stage 2, a drawn 10 is below 12 and is rejected,
      // and the redraw uses the new maximum.
      t = 1 + tire(DizaineMax);
      avanceProgression();
    }
    if (t == 0)
      break;
    if (t == 1 || t == 7 || t == 9) {
      // All ten digits are allowed here, since 11, 71 and 91 have words in the tables; the other
      // tens go through unchecriture, which never gives 1.
      const int u = tire(10);
      ValDeuxChiffres = int16_t(10 * t + u);
      MotsDeuxChiffres = motsDizaines(mots_, t, u, false);
    } else {
      unchecriture();
      ValDeuxChiffres = int16_t(10 * t + ValUnité);
      MotsDeuxChiffres = motsDizaines(mots_, t, ValUnité, SansPluriel != 0);
      // Clearing the flag here does not disturb motsTranche, which needs it only when the last two
      // digits are 0, and in that case the loop has already been left.
      SansPluriel = 0;
    }
    if (ProgressionContrôlée == 1) {
      // A number under the stage's minimum, or the same as the previous one, is drawn again;
      // Retirage marks the next pass as belonging to the same play.
      if (ValDeuxChiffres < MinPalier || MotsDeuxChiffres == DerniersMotsDeuxChiffres) {
        Retirage = 1;
        continue;
      }
      DerniersMotsDeuxChiffres = MotsDeuxChiffres;
    }
    break;
  }
  Retirage = 0;
}

void TirageÉcriture::troichecriture() {
  // Hundreds appear in one draw of four at level 3, one of five at level 4 and one of three
  // elsewhere. Together with the tens, a group is 0 or at least 10.
  const int m = Niveau == 3 ? 4 : Niveau == 4 ? 5 : 3;
  int h = tire(m) == 1 ? 1 + tire(9) : 0;
  if (ProgressionContrôlée == 1)
    h = 0;
  ValTranche = int16_t(100 * h);
  deuxchecriture();
  ValTranche = int16_t(ValTranche + ValDeuxChiffres);
  ChiffresTranche = QString::number(ValTranche);
  MotsTranche = motsTranche(mots_, h, MotsDeuxChiffres, ValDeuxChiffres, SansPluriel != 0);
  // The flag lasts for one group, so the group after "mille" takes its plurals again.
  SansPluriel = 0;
}

void TirageÉcriture::sixchecriture() {
  for (;;) {
    ChiffresSix.clear();
    MotsSix.clear();
    // Cent and quatre-vingt before "mille" take no "s".
    SansPluriel = 1;
    troichecriture();
    // Level 2 needs a thousands group, or the number would fall below 1000; the higher levels
    // accept an empty one.
    if (Niveau == 2 && ValTranche == 0)
      continue;
    MotsTranche = MotsTranche.trimmed();
    if (ValTranche != 0) {
      ChiffresSix = ChiffresTranche;
      MotsSix = MotsTranche + QStringLiteral(" mille ");
    }
    troichecriture();
    // The blank is added even when there are no thousands: 45 alone gives " 045", which
    // neufchecriture pads on the left to "000 045".
    ChiffresSix += u' ' + ChiffresTranche.rightJustified(3, u'0');
    MotsSix += MotsTranche;
    return;
  }
}

void TirageÉcriture::neufchecriture() {
  for (;;) {
    MotsNeuf.clear();
    troichecriture();
    if (Niveau == 3 && ValTranche == 0)
      continue;
    ChiffresNeuf = ChiffresTranche;
    if (ValTranche != 0)
      MotsNeuf = MotsTranche + QStringLiteral(" million") + (ValTranche > 1 ? QStringLiteral("s") : QString()) +
                 QStringLiteral("  ");
    sixchecriture();
    ChiffresNeuf += u' ' + ChiffresSix.rightJustified(7, u'0');
    MotsNeuf += MotsSix;
    // Words too long for the display sizes are drawn again whole; 80 stays under the 83 characters
    // that tailleMots can still size.
    if (MotsNeuf.size() > 80)
      continue;
    return;
  }
}

void TirageÉcriture::douzchecriture() {
  for (;;) {
    MotsDouze.clear();
    troichecriture();
    // The leading group of a level 4 number must not be empty, so it is drawn until it has a
    // value.
    if (ValTranche == 0)
      continue;
    ChiffresDouze = ChiffresTranche;
    MotsDouze = MotsTranche + QStringLiteral(" milliard") + (ValTranche > 1 ? QStringLiteral("s") : QString()) +
                u' ';
    neufchecriture();
    ChiffresDouze += u' ' + ChiffresNeuf.rightJustified(11, u'0');
    MotsDouze += MotsNeuf;
    if (MotsDouze.size() > 80)
      continue;
    return;
  }
}

void TirageÉcriture::partieentiere() {
  // Zero is refused here, so the integer part is 2 to 9 and "unités" is always plural.
  do
    unchecriture();
  while (ChiffreUnité < 2);
  NbreEnChiffres = QString::number(ChiffreUnité) + u'.';
  NbreEnLettres = MotUnité + QStringLiteral(" unités");
}

bool TirageÉcriture::uneDécimale(const QString& zéros, const QString& rang, bool avecEntier) {
  if (avecEntier)
    partieentiere();
  // This overwrites ChiffreUnité and MotUnité; the integer part is already stored in the two
  // texts. On a zero those texts stay half written, and the callers' next pass builds them afresh.
  unchecriture();
  if (ChiffreUnité == 0)
    return false;
  const QString chiffre = QString::number(ChiffreUnité);
  if (avecEntier) {
    NbreEnChiffres += zéros + chiffre;
    NbreEnLettres += QStringLiteral(" et ") + MotUnité + u' ' + rang + u's';
  } else {
    NbreEnChiffres = QStringLiteral("0.") + zéros + chiffre;
    NbreEnLettres = QStringLiteral("zéro unité et ") + MotUnité + u' ' + rang +
                    (ChiffreUnité > 1 ? QStringLiteral("s") : QString());
  }
  return true;
}

void TirageÉcriture::dixiecriture() {
  const QString rang = QStringLiteral("dixième");
  do {
    NbreEnChiffres.clear();
    NbreEnLettres.clear();
  } while (!uneDécimale(QString(), rang, tire(2) == 1));
}

void TirageÉcriture::centecriture() {
  const QString rang = QStringLiteral("centième");
  for (;;) {
    const int k = tire(3);
    if (k == 0) {
      deuxchecriture();
      NbreEnChiffres = ValDeuxChiffres > 9 ? QStringLiteral("0.") + QString::number(ValDeuxChiffres)
                                           : QStringLiteral("0.0") + QString::number(ValDeuxChiffres);
      // Refuses both 0.00 and numbers such as 0.30, whose last decimal would be useless.
      if (NbreEnChiffres.endsWith(u'0'))
        continue;
      NbreEnLettres = QStringLiteral("zéro unité et ") + MotsDeuxChiffres + QStringLiteral(" centièmes");
    } else if (!uneDécimale(QStringLiteral("0"), rang, k == 2)) {
      continue;
    }
    return;
  }
}

void TirageÉcriture::millecriture() {
  const QString rang = QStringLiteral("millième");
  for (;;) {
    const int k = tire(3);
    if (k == 0) {
      troichecriture();
      // Padding keeps the place of the digits: 45 becomes "0.045". A group of 0 or 120 ends in a
      // zero and is refused just below.
      NbreEnChiffres = QStringLiteral("0.") + QString::number(ValTranche).rightJustified(3, u'0');
      if (NbreEnChiffres.endsWith(u'0'))
        continue;
      NbreEnLettres = QStringLiteral("zéro unité et ") + MotsTranche + QStringLiteral(" millièmes");
    } else if (!uneDécimale(QStringLiteral("00"), rang, k == 2)) {
      continue;
    }
    return;
  }
}

void TirageÉcriture::TirNbre() {
  // Only the single group of the default case can come out as a bare "0", when neither hundreds
  // nor tens were drawn; it is then drawn again.
  do {
    NbreEnChiffres.clear();
    NbreEnLettres.clear();
    switch (Niveau) {
    case 2:
      sixchecriture();
      NbreEnChiffres = ChiffresSix;
      NbreEnLettres = MotsSix;
      break;
    case 3:
      neufchecriture();
      NbreEnChiffres = ChiffresNeuf;
      NbreEnLettres = MotsNeuf;
      break;
    case 4:
      douzchecriture();
      NbreEnChiffres = ChiffresDouze;
      NbreEnLettres = MotsDouze;
      break;
    case 5:
      switch (tire(3)) {
      case 0: millecriture(); break;
      case 1: centecriture(); break;
      default: dixiecriture(); break;
      }
      break;
    default:
      troichecriture();
      NbreEnChiffres = ChiffresTranche;
      NbreEnLettres = MotsTranche;
      break;
    }
  } while (NbreEnChiffres == u'0');
}

QString formeAffichée(const QString& NbreEnLettres) {
  QString s = NbreEnLettres.trimmed();
  s.replace(u' ', u'-');
  // One pass does not reduce every run, as the search resumes after the hyphen it kept: three
  // hyphens leave two. Two passes bring runs of up to four down to one.
  for (int passe = 0; passe < 2; ++passe)
    for (qsizetype p = s.indexOf(QStringLiteral("--")); p >= 0; p = s.indexOf(QStringLiteral("--"), p + 1))
      s.remove(p + 1, 1);
  struct Blancs {
    const char* mot;
    int avant, après;   // from the word's first character; après < 0: none
  };
  // Each row replaces hyphens around the first match of its word, so
  // "trois-unités-et-cinq-centièmes" becomes "trois unités et cinq centièmes". The pattern "et-"
  // has no leading hyphen because the "unités-" row has already blanked it.
  for (const Blancs& b : {Blancs{"millions", -1, 8}, Blancs{"milliards", -1, 9}, Blancs{"unité-", -1, 5},
                          Blancs{"unités-", -1, 6}, Blancs{"et-", -1, 2}, Blancs{"-dixième", 0, -1},
                          Blancs{"-centième", 0, -1}, Blancs{"-millième", 0, -1}}) {
    const qsizetype p = s.indexOf(QString::fromUtf8(b.mot));
    if (p < 0)
      continue;
    blancÀ(s, p + b.avant);
    if (b.après >= 0)
      blancÀ(s, p + b.après);
  }
  return s;
}

// The length of the digits alone decides the layout. At level 2, "12 045" has 6 characters, giving
// "-- ---" and a caret after two blanks, under the gap. A length outside the level's range leaves
// the texts empty.
Gabarit gabaritecriture(int16_t niveau, const QString& NbreEnChiffres) {
  const int n = int(NbreEnChiffres.size());
  Gabarit g;
  auto carets = [](int k, int groupes) {
    QString s = QString(k, u' ') + u'^';
    for (int i = 1; i < groupes; ++i)
      s += QStringLiteral("   ^");
    return s;
  };
  switch (niveau) {
  case 1:
    if (n >= 1 && n <= 3)
      g.txtGabarit = QString(n, u'-');
    break;
  case 2:
    if (n >= 5 && n <= 7) {
      g.txtGabarit = QString(n - 4, u'-') + QStringLiteral(" ---");
      g.txtAide = carets(n - 4, 1) + QStringLiteral("\r\nMILLE");
      g.txtAide2 = QStringLiteral("MILLE");
    }
    break;
  case 3:
    if (n >= 9 && n <= 11) {
      g.txtGabarit = QString(n - 8, u'-') + QStringLiteral(" --- ---");
      g.txtAide = carets(n - 8, 2);
      g.txtAide2 = QString(n - 9, u' ') + QStringLiteral("MILLIONS    MILLE");
      g.tailleAide2 = 10;
    }
    break;
  case 4:
    if (n >= 13 && n <= 15) {
      static const char* const kNoms[] = {"MILLIARDS  MILLIONS  MILLE", "MILLIARDS  MILLIONS   MILLE",
                                          " MILLIARDS  MILLIONS   MILLE"};
      g.txtGabarit = QString(n - 12, u'-') + QStringLiteral(" --- --- ---");
      g.txtAide = carets(n - 12, 3);
      g.txtAide2 = QString::fromLatin1(kNoms[n - 13]);
      g.tailleAide2 = 18;
    }
    break;
  case 5:
    if (n >= 3 && n <= 5) {
      static const char* const kNoms[] = {"  dixièmes", "  centièmes", "  millièmes"};
      g.txtGabarit = QStringLiteral("-,") + QString(n - 2, u'-');
      // The caret falls under the last decimal: three blanks come before it for "3.05".
      g.txtAide = QString(n - 1, u' ') + u'^';
      g.txtAide2 = QString::fromUtf8(kNoms[n - 3]);
    }
    break;
  default:
    break;
  }
  return g;
}

double tailleMots(int longueur) {
  struct Seuil {
    int jusquÀ;
    double taille;
  };
  // The first limit not exceeded wins: 42 passes 35 and 40, stops at 44 and gives 18. A length
  // under 1 or over 83 matches no row.
  for (const Seuil& s : {Seuil{35, 24}, Seuil{40, 20}, Seuil{44, 18}, Seuil{52, 16}, Seuil{57, 14}, Seuil{72, 12},
                         Seuil{83, 10}})
    if (longueur >= 1 && longueur <= s.jusquÀ)
      return s.taille;
  return 0;
}

} // namespace daribolt
