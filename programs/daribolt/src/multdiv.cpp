/*
 * Builds multiplications and divisions by 10, 100 or 1000, judges an answer to them and replays
 * the solution one step a call. tireOpération draws a shape, an operation that fits it and its
 * digits, as a fixed text of four places, a comma and three places. opération derives the shown
 * number and the expected answer from that text. jugeRéponse compares an answer with the expected
 * text, while ExpliqueEtape works on the operation's record and keeps its position in NoEtape
 * between calls.
 */
#include "multdiv.h"

#include "platform/clock.h"

#include <cmath>

namespace daribolt {
namespace {

constexpr bool o = true, _ = false;

// Place 0 is unused, 1 to 4 run from thousands to units and 5 to 7 are the decimals. The two
// numbers after the places bound the operation types so that no digit leaves the seven places:
// 12,34 takes types 2 to 4, from x 100 (1234) to : 10 (1,234).
const std::array<FormeNombre, kNbFormes> kFormes{{
    {{_, o, o, o, o, _, _, _}, 4, 6, 1, 4},   // 1234
    {{_, _, o, o, o, _, _, _}, 3, 6, 2, 4},   // 123
    {{_, _, _, o, o, _, _, _}, 2, 6, 3, 4},   // 12
    {{_, _, _, _, o, _, _, _}, 1, 6, 4, 4},   // 4
    {{_, o, _, _, _, _, _, _}, 4, 6, 1, 4},   // 5000
    {{_, _, o, _, _, _, _, _}, 3, 6, 2, 4},   // 500
    {{_, _, _, o, _, _, _, _}, 2, 6, 3, 4},   // 50
    {{_, _, o, o, o, o, _, _}, 3, 5, 2, 5},   // 123,4
    {{_, _, _, o, o, o, _, _}, 2, 5, 3, 5},   // 12,3
    {{_, _, _, _, o, o, _, _}, 1, 5, 4, 5},   // 1,2
    {{_, _, _, o, o, o, o, _}, 2, 4, 3, 6},   // 12,34
    {{_, _, _, _, o, o, o, _}, 1, 4, 4, 6},   // 1,23
    {{_, _, _, _, o, o, o, o}, 1, 3, 4, 7},   // 1,234
    {{_, _, _, _, _, o, _, _}, 1, 5, 4, 5},   // 0,5
    {{_, _, _, _, _, _, o, _}, 1, 4, 4, 6},   // 0,05
    {{_, _, _, _, _, _, _, o}, 1, 3, 4, 7},   // 0,005
}};

struct TypeOpération {
  const char* signe;
  int16_t décalages;
  int16_t multiplie;
};
// Entry 0 only fills the table, as the lookups clamp the type to 1 to 6.
constexpr std::array<TypeOpération, 7> kTypes{{{"", 0, 0},
                                               {"x 1000", 3, 1},
                                               {"x 100", 2, 1},
                                               {"x 10", 1, 1},
                                               {": 10", 1, 0},
                                               {": 100", 2, 0},
                                               {": 1000", 3, 0}}};

// The character of a digit place (1 to 7) in the fixed form.
int caractère(int place) { return place <= 4 ? place - 1 : place; }

// Reduces a number to its digits without comma or outer zeros, so "0,05" and "500" both give "5".
QString chiffresSeuls(QString t) {
  t.remove(u',');
  while (t.startsWith(u'0'))
    t.remove(0, 1);
  while (t.endsWith(u'0'))
    t.chop(1);
  return t;
}

// The cell's first character only: its comma goes.
void gardePremier(QString& c) { c = c.left(1); }

} // namespace

const FormeNombre& formeNombre(int forme) { return kFormes[std::clamp(forme, 0, kNbFormes - 1)]; }

// The limit of three keeps the zero of the units: "0000,005" becomes "0,005". A comma left at the
// end goes too, so "0005,000" becomes "5".
void OteZéros(QString& texte) {
  for (int i = 0; i < 3 && texte.startsWith(u'0'); ++i)
    texte.remove(0, 1);
  for (int i = 0; i < 3 && texte.endsWith(u'0'); ++i)
    texte.chop(1);
  if (texte.endsWith(u','))
    texte.chop(1);
}

// The comma stays in place and the seven digits turn around it, to the left to multiply and to the
// right to divide: "0012,340" x 10 gives "0123,400". NbreFixe must have the full fixed form, and
// the digit that wraps round is a zero as long as the type suits the shape.
QString OpMulDiv(const QString& NbreFixe, int16_t TypeOp) {
  QString chiffres = NbreFixe.left(4) + NbreFixe.right(3);
  const TypeOpération& t = kTypes[std::clamp<int>(TypeOp, 1, 6)];
  for (int i = 0; i < t.décalages; ++i)
    chiffres = t.multiplie ? chiffres.mid(1) + chiffres.at(0) : chiffres.right(1) + chiffres.chopped(1);
  return chiffres.left(4) + u',' + chiffres.right(3);
}

// The shape must be the one NbreFixe was built on, since the first and last cells are taken from
// it.
OpérationMultDiv opération(const QString& NbreFixe, int forme, int16_t TypeOp) {
  OpérationMultDiv op;
  const FormeNombre& f = formeNombre(forme);
  const TypeOpération& t = kTypes[std::clamp<int>(TypeOp, 1, 6)];
  op.NbreFixe = NbreFixe;
  op.NbreAffiché = NbreFixe;
  OteZéros(op.NbreAffiché);
  op.TypeOp = TypeOp;
  op.SigneOp = QString::fromLatin1(t.signe);
  op.NbDécalages = t.décalages;
  op.Multiplie = t.multiplie;
  op.CasePremier = f.CasePremier;
  op.CaseDernier = f.CaseDernier;
  op.RésultatFixe = OpMulDiv(NbreFixe, TypeOp);
  op.RépAttendue = op.RésultatFixe;
  OteZéros(op.RépAttendue);
  return op;
}

OpérationMultDiv tireOpération(int16_t niveau) {
  using platform::Random::Rnd;
  int forme;
  int16_t type;
  // Level 1 keeps multiplications and level 2 divisions; other levels take both. The shape is
  // redrawn with the type, because some shapes, such as 1234, have no multiplication at all.
  do {
    forme = int(std::floor(Rnd() * kNbFormes));
    const FormeNombre& f = formeNombre(forme);
    type = int16_t(f.typeMin + std::floor(Rnd() * (f.typeMax - f.typeMin + 1)));
  } while ((niveau == 1 && type > 3) || (niveau == 2 && type < 4));
  // Places not drawn stay 0 and drawn ones get 1 to 9, so the shape's first and last cells remain
  // true for the number.
  QString fixe = QStringLiteral("0000,000");
  for (int place = 1; place <= 7; ++place)
    if (formeNombre(forme).places[place])
      fixe[caractère(place)] = QChar(u'1' + int(std::floor(Rnd() * 9)));
  return opération(fixe, forme, type);
}

Jugement jugeRéponse(QString rép, const QString& attendue) {
  QString attendueLue = attendue;
  attendueLue.replace(u',', u'.');
  // Blanks are accepted as group separators only when the expected number reaches 1000.
  if (attendueLue.toDouble() >= 1000)
    rép.remove(u' ');
  // Separates wrong digits from a misplaced comma or wrong zeros: for "12,5", the answer "13,5"
  // stops here while "125" goes on and ends as Fausse.
  if (chiffresSeuls(rép) != chiffresSeuls(attendue))
    return Jugement::ErreurChiffres;
  // End zeros are dropped only after a comma, so "12,50" equals "12,5" but "120" is not taken for
  // "12".
  if (rép.contains(u',')) {
    for (qsizetype n = rép.size(); n > 0 && rép.endsWith(u'0'); --n)
      rép.chop(1);
    if (rép.endsWith(u','))
      rép.chop(1);
  }
  while (rép.startsWith(u'0'))
    rép.remove(0, 1);
  // Restores the units zero removed just above, which also accepts ",5" for "0,5".
  if (rép.startsWith(u','))
    rép.prepend(u'0');
  return rép == attendue ? Jugement::Juste : Jugement::Fausse;
}

// Each call performs one step on the seven cells, sets the comment and chooses the next step; true
// comes only at step 11, once the answer has been given. Multiplications go on from the comma
// moves to steps 5 and 6, divisions to 7 and 8, and both meet at 10.
bool Explication::ExpliqueEtape(const OpérationMultDiv& op) {
  const bool multiplie = op.Multiplie == 1;
  // The last cell from the right that is neither empty nor (when asked) struck.
  auto dernière = [this](bool sautBarrées) {
    for (int i = 6; i >= 0; --i)
      if (!cases[i].isEmpty() && !(sautBarrées && barrées[i]))
        return i;
    return -1;
  };
  // From one end, empty cells passed over, the cells "0" up to another one.
  auto zéros = [this](bool depuisGauche, bool barre) {
    int n = 0;
    int i = depuisGauche ? 0 : 6;
    const int pas = depuisGauche ? 1 : -1;
    while (i >= 0 && i <= 6 && cases[i].isEmpty())
      i += pas;
    for (; i >= 0 && i <= 6 && cases[i] == QLatin1String("0"); i += pas) {
      if (barre)
        barrées[i] = true;
      ++n;
    }
    return n;
  };
  auto commentaireZéros = [](int n, const char* côté) {
    if (n == 0)
      return QStringLiteral("Je n'ai repéré aucun zéro inutile.");
    return n == 1 ? QStringLiteral("J'ai barré le zéro inutile qui était à ") + QLatin1String(côté) + u'.'
                  : QStringLiteral("J'ai barré les zéros inutiles qui étaient à ") + QLatin1String(côté) + u'.';
  };

  switch (NoEtape) {
  case 0: {
    static const char* const kDe[] = {"", "10, on déplace la virgule de 1 rang vers la ",
                                      "100, on déplace la virgule de 2 rangs vers la ",
                                      "1000, on déplace la virgule de 3 rangs vers la "};
    légende = QStringLiteral("RAPPEL : pour ") +
              (multiplie ? QStringLiteral(" multiplier un nombre par ") : QStringLiteral(" diviser un nombre par ")) +
              QString::fromUtf8(kDe[std::clamp<int>(op.NbDécalages, 1, 3)]) +
              (multiplie ? QStringLiteral("droite.") : QStringLiteral("gauche."));
    commentaire = QStringLiteral("J'ai récrit le nombre dans les cases blanches.");
    cases.fill(QString());
    // Starts one cell early because each digit advances first, while a comma joins the digit
    // before it. For "12,3" with CasePremier 3, the cells 2, 3 and 4 receive "1", "2," and "3".
    int c = op.CasePremier - 2;
    for (const QChar ch : op.NbreAffiché) {
      if (ch == u',') {
        if (c >= 0 && c <= 6)
          cases[c] += ch;
      } else if (++c <= 6) {
        cases[c] = ch;
      }
    }
    // A last place of 4 means a whole number, whose comma must be written before it can move.
    NoEtape = op.CaseDernier == 4 ? 1 : 2;
    return false;
  }
  case 1:
    commentaire = QStringLiteral("J'ai placé la virgule à la droite du chiffre de l'unité.");
    cases[3] += u',';
    NoEtape = 2;
    return false;
  case 2:
  case 3:
  case 4: {
    const int n = NoEtape - 1;
    static const char* const kFois[] = {"", "1 fois.", "une 2ème fois.", "une 3ème fois."};
    commentaire = QStringLiteral("J'ai déplacé la virgule vers la ") +
                  (multiplie ? QStringLiteral("droite ") : QStringLiteral("gauche ")) + QString::fromUtf8(kFois[n]);
    const int nouvelle = multiplie ? 3 + n : 3 - n;
    const int ancienne = multiplie ? nouvelle - 1 : nouvelle + 1;
    gardePremier(cases[ancienne]);
    // An empty cell reached by the comma needs a zero: 5 : 100 fills two cells to the left and
    // reads 0,05.
    if (cases[nouvelle].isEmpty())
      cases[nouvelle] = QStringLiteral("0");
    cases[nouvelle] += u',';
    ++NoEtape;
    if (NoEtape <= op.NbDécalages + 1)
      return false;
    // After a multiplication, a comma on the last filled cell is useless and goes first; a
    // division always continues with the zeros on the right.
    const int d = dernière(false);
    if (d >= 0 && cases[d].endsWith(u',')) {
      NoEtape = 5;
      CaseVirgule = int16_t(d);
    } else {
      NoEtape = 6;
    }
    if (!multiplie)
      NoEtape = 7;
    return false;
  }
  case 5:
    commentaire = QStringLiteral("J'ai effacé la virgule, car elle était inutile.");
    gardePremier(cases[CaseVirgule]);
    // CaseVirgule now holds the number of leading zeros, counted without striking them; step 6 is
    // skipped when there are none.
    CaseVirgule = int16_t(zéros(true, false));
    NoEtape = CaseVirgule == 0 ? 10 : 6;
    return false;
  case 6:
    commentaire = commentaireZéros(zéros(true, true), "gauche");
    NoEtape = 10;
    return false;
  case 7: {
    // The run stops at the cell carrying the comma, whose text is "0," and not "0": 5000 : 10
    // strikes one zero and keeps 500.
    commentaire = commentaireZéros(zéros(false, true), "droite");
    const int d = dernière(true);
    NoEtape = d >= 0 && cases[d].endsWith(u',') ? 8 : 10;
    return false;
  }
  case 8: {
    const int d = dernière(true);
    if (d >= 0 && cases[d].endsWith(u',')) {
      commentaire = QStringLiteral("J'ai effacé la virgule car elle était inutile.");
      gardePremier(cases[d]);
    }
    NoEtape = 10;
    return false;
  }
  case 10:
    commentaire = QStringLiteral("La réponse est donc : ") + op.RépAttendue;
    NoEtape = 11;
    return false;
  case 11:
    return true;
  default:
    return false;
  }
}

} // namespace daribolt
