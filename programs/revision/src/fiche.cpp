/*
 * Builds the pieces of the work sheet and prints sheets, score tables and plain lines. A sheet is
 * one string of segments ended by "£", whose first character selects a style; printing walks these
 * segments, switches the font when the code is known and cuts what is too wide. The three printing
 * functions hand a callback to DocumentImprimé::imprime, share morceau for the cutting, and
 * announce the printing only when the result is Faite.
 */
#include "fiche.h"

#include "common/impression.h"
#include "common/scaling.h"

#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/printer.h"

#include <algorithm>
#include <cmath>

namespace revision {
namespace {

// Only the font goes to the printer; the style's colour is not used on paper.
void applique(platform::Printer& imprimante, const StyleFiche& style) {
  imprimante.Font = style.font();
}

// The empty line printed after every 15000 twips of printed height.
constexpr double kHauteurAvantBlanc = 15000;

// The length of the next piece of a too long text: up to and including its
// last break character within `longueur`, or `longueur` itself without one.
qsizetype morceau(const QString& texte, qsizetype début, int longueur, const QString& coupures) {
  // For "Le chat dort" and a length of 10, the piece taken is "Le chat do"; its last blank is at
  // index 7, so 8 is returned and "dort" is left for the next call. With text left and a positive
  // length the result is at least 1, which is what makes the callers' loops end.
  const QString pris = texte.mid(début, longueur);
  for (qsizetype k = pris.size() - 1; k >= 0; --k)
    if (coupures.contains(pris[k]))
      return k + 1;
  return pris.size();
}

// Blanks the first run of three or more X up to its end, whatever its length, so it also clears
// the few left after a score was written over the start of the run.
void blanchitLesX(QString& fiche) {
  qsizetype i = fiche.indexOf(QStringLiteral("XXX"));
  if (i < 0)
    return;
  for (; i < fiche.size() && fiche[i] == u'X'; ++i)
    fiche[i] = u' ';
}

} // namespace

const StyleFiche* styleDuCode(QChar code) {
  // Indexed by code minus "1", so the order of the rows is the meaning of the codes. Being static,
  // the table outlives the call and the returned pointer stays valid.
  static const StyleFiche kStyles[] = {
      {"Arial", 16, true, false, true, 50, {0, 0, 255}},
      {"Arial", 13, false, false, false, 80, {0, 0, 255}},
      {"Arial", 10, false, true, false, 110, {0, 0, 255}},
      {"Times New Roman", 12, true, false, false, 90, {255, 0, 0}},
      {"Times New Roman", 10, true, false, false, 110, {0, 255, 0}},
      {"Arial", 14, false, true, true, 80, {0, 0, 255}},
  };
  if (code < u'1' || code > u'6')
    return nullptr;
  return &kStyles[code.unicode() - u'1'];
}

QFont StyleFiche::font() const {
  QFont f(QString::fromLatin1(police));
  f.setPointSizeF(taille);
  f.setBold(gras);
  f.setItalic(italique);
  f.setUnderline(souligné);
  return f;
}

QString PièceEnTête(const QString& nomElv) {
  return QStringLiteral("1    ") + nomElv + QStringLiteral("  -  ") + platform::Clock::ShortDate() +
         QString::fromUtf8("£");
}

QString LigneTirets() { return QString(qsizetype(std::nearbyint(common::RapportX * 100)), u'-'); }

bool EstSéparateur(const QString& texte) {
  // The test for empty text is needed because all_of is true on an empty range.
  return !texte.isEmpty() && std::all_of(texte.begin(), texte.end(), [](QChar c) { return c == u'-'; });
}

QString LigneRévision(const QString& nom) {
  // The X segment begins with no known code, so it is printed in the style in force.
  return QStringLiteral("2  ZARURORA : ") + nom + QString::fromUtf8("£XXXXXXXXXXXXXXX£") +
         LigneTirets() + QString::fromUtf8("£");
}

void ImprimeFiche(QString& fiche) {
  blanchitLesX(fiche);
  // Copied after the blanking, so the caller's sheet and the printed text agree.
  const QString texte = fiche;
  const QString coupures = QStringLiteral(", .;:?!");
  const common::Impression faite = common::DocumentImprimé::imprime([&](common::DocumentImprimé& d) {
    platform::Printer& imprimante = d.imprimante();
    d.Print();
    double h = 0;
    int longueur = 80;
    const auto imprime = [&](const QString& ligne) {
      h += imprimante.TextHeight(ligne);
      // The blank line goes out before the line that passes the limit, and the height restarts at
      // 0 without counting that line.
      if (h > kHauteurAvantBlanc) {
        d.Print();
        h = 0;
      }
      d.Print(ligne);
    };
    qsizetype p = 0;
    while (p < texte.size()) {
      qsizetype fin = texte.indexOf(QString::fromUtf8("£"), p);
      // A last segment without its "£" runs to the end of the text.
      if (fin < 0)
        fin = texte.size();
      const QString segment = texte.mid(p, fin - p);
      if (const StyleFiche* style = segment.isEmpty() ? nullptr : styleDuCode(segment[0])) {
        applique(imprimante, *style);
        longueur = style->longueur;
      }
      // The first character is dropped even when it is no known code, so a score written over the
      // X loses its first character on paper.
      QString paragraphe = segment.mid(1);
      // Without this, a line of 125 dashes too wide for the page would be cut into 80 and 45 under
      // code "2", showing two rules instead of one.
      if (EstSéparateur(paragraphe) && imprimante.TextWidth(paragraphe) >= imprimante.ScaleWidth())
        paragraphe.truncate(longueur);
      qsizetype s = 0;
      while (s < paragraphe.size() &&
             imprimante.TextWidth(paragraphe.mid(s)) >= imprimante.ScaleWidth()) {
        const qsizetype n = morceau(paragraphe, s, longueur, coupures);
        imprime(paragraphe.mid(s, n));
        s += n;
      }
      const QString reste = paragraphe.mid(s);
      h += imprimante.TextHeight(reste);
      d.Print(reste);
      p = fin + 1;
      if (h > kHauteurAvantBlanc) {
        d.Print();
        h = 0;
      }
    }
  });
  if (faite == common::Impression::Faite)
    platform::MsgBox(QStringLiteral("Impression en cours ..."), platform::vbOKOnly);
}

void ImprimeTableau(const QString& tableau) {
  const QString coupures = QStringLiteral(", .;:?!");
  constexpr int kLongueur = 50;
  const common::Impression faite = common::DocumentImprimé::imprime([&](common::DocumentImprimé& d) {
    platform::Printer& imprimante = d.imprimante();
    d.Print();
    QFont police(QStringLiteral("Courier New"));
    police.setPointSizeF(14);
    imprimante.Font = police;
    double h = 0;
    const auto imprime = [&](const QString& ligne) {
      h += imprimante.TextHeight(ligne);
      d.Print(QStringLiteral("  ") + ligne);
      if (h > kHauteurAvantBlanc) {
        d.Print();
        h = 0;
      }
    };
    for (const QString& ligne : tableau.split(QStringLiteral("\r\n"))) {
      qsizetype s = 0;
      // Measured with the two blanks, since imprime puts them before each piece.
      while (s < ligne.size() && imprimante.TextWidth(QStringLiteral("  ") + ligne.mid(s)) >= imprimante.ScaleWidth()) {
        const qsizetype n = morceau(ligne, s, kLongueur, coupures);
        imprime(ligne.mid(s, n));
        s += n;
      }
      imprime(ligne.mid(s));
    }
  });
  if (faite == common::Impression::Faite)
    platform::MsgBox(QStringLiteral("Impression en cours ..."), platform::vbOKOnly);
}

void ImprimeLignes(const QString& lignes, const char* coupuresImprimées) {
  if (platform::MsgBox(QStringLiteral("N'oubliez pas de brancher votre imprimante."),
                       platform::vbOKCancel | platform::vbExclamation,
                       QStringLiteral("ATTENTION")) != platform::vbOK)
    return;
  const QString coupures = QString::fromLatin1(coupuresImprimées);
  constexpr int kLongueur = 90;
  const common::Impression faite = common::DocumentImprimé::imprime([&](common::DocumentImprimé& d) {
    d.Print();
    QFont police(QStringLiteral("Courier New"));
    police.setPointSizeF(10);
    d.imprimante().Font = police;
    QStringList parties = lignes.split(u'\r');
    // For "a\rb\r" the split gives "a", "b" and an empty part. An empty text still gives one part,
    // so there is always one to remove.
    parties.removeLast();   // what follows the last carriage return is no line
    for (QString ligne : parties) {
      // The statistics end their lines with a carriage return and a line feed.
      if (ligne.startsWith(u'\n'))
        ligne.remove(0, 1);
      if (ligne.size() < kLongueur) {
        d.Print(ligne);
        continue;
      }
      for (qsizetype s = 0; s < ligne.size();) {
        const qsizetype n = morceau(ligne, s, kLongueur, coupures);
        d.Print(ligne.mid(s, n));
        s += n;
      }
    }
  });
  if (faite == common::Impression::Faite)
    platform::MsgBox(QStringLiteral("Impression en cours..."), platform::vbOKOnly);
}

} // namespace revision
