/*
 * Makes questions that add or remove one power of ten, judges the typed answer and explains a
 * wrong one. tireQuestion draws the number and the operation, often bends one digit to force a
 * carry or borrow, and lets question work out the expected result. After that everything travels
 * in QuestionAddSous, with no state kept here, so the later calls must receive the level used for
 * the draw. Level 5 works on decimals and compares in single precision; the other levels compare
 * whole numbers exactly.
 */
#include "unites.h"

#include "exercice.h"

#include "platform/clock.h"
#include "platform/files.h"

#include <array>
#include <cmath>

namespace daribolt {
namespace {

using platform::Random::Rnd;

struct TypeOp {
  const char* texte;
  double pas;
  int16_t place;
  int16_t chiffre;   // the digit set: 0 units .. 4 ten thousands, -1 none
};

// The order carries meaning: 0 to 7 add, 8 to 15 remove the same steps, and the decimal steps sit
// at 5 to 7 and 13 to 15. tireQuestion reaches them by offset and question tells the direction by
// index < 8.
const std::array<TypeOp, 16> kTypes{{{" Ajoute 1 unité à", 1, 5, 0},
                                     {" Ajoute 1 dizaine à", 10, 4, 1},
                                     {" Ajoute 1 centaine à", 100, 3, 2},
                                     {" Ajoute 1 unité de mille à", 1000, 1, 3},
                                     {" Ajoute 1 dizaine de mille à", 10000, 0, 4},
                                     {" Ajoute 1 dixième à", 0.1, 3, -1},
                                     {" Ajoute 1 centième à", 0.01, 4, -1},
                                     {" Ajoute 1 millième à", 0.001, 5, -1},
                                     {" Enlève 1 unité à", 1, 5, 0},
                                     {" Enlève 1 dizaine à", 10, 4, 1},
                                     {" Enlève 1 centaine  à", 100, 3, 2},
                                     {" Enlève 1 unité de mille à", 1000, 1, 3},
                                     {" Enlève 1 dizaine de mille à", 10000, 0, 4},
                                     {" Enlève 1 dixième à", 0.1, 3, -1},
                                     {" Enlève 1 centième à", 0.01, 4, -1},
                                     {" Enlève 1 millième à", 0.001, 5, -1}}};

// Callers count on a whole number from 0 to n - 1; tireQuestion uses one, plus an offset, as an
// unclamped index into kTypes.
double tire(int n) { return std::floor(n * Rnd()); }

// The digit standing `rang` places before the last one set to `chiffre`.
double avecChiffre(double nombre, int rang, QChar chiffre) {
  // With 4372, rank 1 and '9', the index is 4 - 1 - 1 = 2 and the result 4392. The cast drops
  // decimals, and a number too short for the rank comes back unchanged.
  QString t = QString::number(qint64(nombre));
  const qsizetype i = t.size() - 1 - rang;
  if (i < 0)
    return nombre;
  t[i] = chiffre;
  return t.toDouble();
}

} // namespace

int16_t NbOpérations(int16_t niveau) { return niveau == kNiveauVirgule ? 3 : int16_t(niveau + 1); }

QuestionAddSous question(double nombre, int16_t opération) {
  const TypeOp& t = kTypes[std::clamp<int>(opération, 0, 15)];
  QuestionAddSous q;
  q.Opération = opération;
  q.Nombre = nombre;
  q.Ajout = opération < 8 ? 1 : 0;
  q.NbreAttendu = q.Ajout ? nombre + t.pas : nombre - t.pas;
  q.TexteOp = QString::fromUtf8(t.texte);
  q.PlaceChiffre = t.place;
  q.NombreS = float(q.Nombre);
  q.NbreAttenduS = float(q.NbreAttendu);
  return q;
}

QuestionAddSous tireQuestion(int16_t niveau, int16_t ChoixOp) {
  int16_t début = niveau == kNiveauVirgule ? 5 : 0;
  // Removals lie eight entries after the matching additions. The extra draw is made for choice 3
  // alone, so the choice changes how many random numbers a question uses.
  if (ChoixOp == 2)
    début += 8;
  else if (ChoixOp == 3 && tire(2) + 1 == 2)
    début += 8;
  double nombre = 0;
  switch (niveau) {
  case 1: nombre = tire(800) + 100; break;
  case 2: nombre = tire(9000) + 1000; break;
  case 3: nombre = tire(90000) + 10000; break;
  case 4: nombre = tire(800000) + 100000; break;
  default:
    switch (int(tire(4)) + 1) {
    case 1: nombre = tire(8) + 2; break;
    case 2: nombre = (tire(90) + 10) / 10; break;
    case 3: nombre = (tire(900) + 100) / 100; break;
    default: nombre = (tire(9000) + 1000) / 1000; break;
    }
  }
  // A level's operations stop short of its leading digit (units and tens for the three digits of
  // level 1), so a forced 9 or 0 has a digit on its left to carry into or borrow from. At level 3
  // with subtractions, début is 8 and the result runs from 8 to 11.
  const int16_t opération = int16_t(tire(NbOpérations(niveau)) + début);
  const int f = int(tire(3));
  const TypeOp& t = kTypes[opération];
  // Adding needs a 9 and removing a 0 at the changed digit: 437 becomes 439 for + 1 (440) or 430
  // for - 1 (429). Decimal steps have chiffre -1 and keep the number drawn.
  if (f < 2 && t.chiffre >= 0) {
    const bool ajoute = opération < 8;
    if (t.chiffre == 0)
      nombre = std::floor(nombre / 10) * 10 + (ajoute ? 9 : 0);
    else
      nombre = avecChiffre(nombre, t.chiffre, ajoute ? u'9' : u'0');
  }
  return question(nombre, opération);
}

QString texteQuestion(const QuestionAddSous& q, int16_t niveau) {
  if (niveau != kNiveauVirgule)
    return troichif(q.Nombre);
  QString t = platform::numberText(q.NombreS, 7);
  point_virg(t);
  return t;
}

QString texteRéponse(const QuestionAddSous& q, int16_t niveau) {
  return niveau == kNiveauVirgule ? texteDécimal(q.NbreAttendu, 15) : troichif(q.NbreAttendu);
}

QString exempleAide(int16_t niveau) {
  // The blanks place each label under its digit when characters have equal width: at level 1 the 7
  // stands in column 17, the 8 in 15 and the 5 in 13, counting from 0.
  auto ligne = [](int blancs, const char* texte) { return QString(blancs, u' ') + QString::fromUtf8(texte) + u'\n'; };
  switch (niveau) {
  case 1:
    return u'\n' + ligne(0, " EXEMPLE :   5 8 7") + ligne(17, "7 unités") + ligne(15, "8 dizaines") +
           ligne(13, "5 centaines");
  case 2:
    return u'\n' + ligne(10, "EXEMPLE :   2   5 8 7") + ligne(30, "7 unités") + ligne(28, "8 dizaines") +
           ligne(26, "5 centaines") + ligne(22, "2 unités de mille");
  case 3:
  case 4:
    return u'\n' + ligne(10, "EXEMPLE :  6 2   5 8 7") + ligne(31, "7 unités") + ligne(29, "8 dizaines") +
           ligne(27, "5 centaines") + ligne(23, "2 unités de mille") + ligne(21, "6 dizaines de mille");
  default:
    return (u'\n' + ligne(10, "EXEMPLE :  0 , 5 8 7") + ligne(29, "7 millièmes") + ligne(27, "8 centièmes") +
            ligne(25, "5 dixièmes"))
        .chopped(1);
  }
}

Envoi jugeEnvoi(const QString& texte, const QuestionAddSous& q, int16_t niveau) {
  Envoi e;
  QString lu = texte;
  if (niveau == kNiveauVirgule)
    lu.replace(u',', u'.');
  e.valeur = valeurLue(lu);
  // Zero can stand for "no answer" because no drawn question leads to it: even 1 - 0.1 leaves 0.9.
  if (e.valeur == 0)
    return e;
  // Doubles would refuse right decimals: 1.1 + 0.1 gives 1.2000000000000002, not 1.2, yet both
  // round to the same float.
  const bool juste = niveau == kNiveauVirgule ? float(e.valeur) == q.NbreAttenduS : e.valeur == q.NbreAttendu;
  if (!juste) {
    e.issue = Envoi::Fausse;
    return e;
  }
  if (niveau == 1) {
    // A three-digit number takes no blank inside, so "4 40" gets the warning; a blank in front is
    // at place 1 and passes.
    e.issue = texte.indexOf(u' ') + 1 >= 2 ? Envoi::AvertissementEspace : Envoi::Juste;
    return e;
  }
  e.issue = Envoi::Juste;
  if (niveau >= 2 && niveau <= 4) {
    QString t = texte;
    // The right place of the blank equals the level: 2 in "4 392", 3 in "43 920", 4 in "439 200".
    // A blank elsewhere is removed, so "43 92" and "4392" both come out at four characters and set
    // the flag, while "4 392" keeps its five and leaves it false.
    const qsizetype p = t.indexOf(u' ') + 1;
    if (p != 0 && p != niveau)
      t.remove(p - 1, 1);
    e.espaceBienPlacé = t.size() != niveau + 3;
  }
  return e;
}

QString AnalyseErreur(double valeur, const QuestionAddSous& q, int16_t niveau) {
  const int place = q.PlaceChiffre;
  if (niveau == kNiveauVirgule) {
    // The difference is taken from the starting number, not from the expected one, and counted in
    // thousandths. Rounding both sides before subtracting absorbs binary noise: 3,8 typed for 3,7
    // gives 3800 - 3700 = 100, a tenth.
    const float d = float(double(float(valeur)) * 1000) - float(double(q.NombreS) * 1000);
    if (d == 0)
      return QStringLiteral("Ne recopie pas le nombre, mais fais le calcul demandé.");
    const float a = std::fabs(d);
    QString texte = d > 0 ? QStringLiteral("Attention, tu as ajouté ") : QStringLiteral("Attention, tu as enlevé ");
    if (a == 1)
      texte += QStringLiteral("1 millième");
    else if (a == 10)
      texte += QStringLiteral("1 centième");
    else if (a == 100)
      texte += QStringLiteral("1 dixième");
    else if (a == 1000)
      texte += QStringLiteral("1 unité");
    texte += u'\n';
    struct Sens {
      float pas;
      int place;
      const char* nom;
    };
    // The right step at the right place can still be wrong only by its direction, since this is
    // called for wrong answers; the sign of d then says which way the pupil went. A whole unit has
    // no row, as no level 5 question asks for one.
    for (const Sens& s : {Sens{1, 5, "millième"}, Sens{10, 4, "centième"}, Sens{100, 3, "dixième"}})
      if (a == s.pas && place == s.place)
        return (d > 0 ? QStringLiteral("Tu as ajouté un ") : QStringLiteral("Tu as enlevé un ")) +
               QString::fromUtf8(s.nom) +
               (d > 0 ? QStringLiteral(", alors qu'il fallait l'enlever.") : QStringLiteral(", alors qu'il fallait l'ajouter."));
    if (a == 1 || a == 10 || a == 100 || a == 1000)
      return texte;
    return QStringLiteral("Je crois que tu n'as pas bien fait attention.    ");
  }
  const float d = float(valeur - q.Nombre);
  if (d == 0)
    return QStringLiteral("Ne recopie pas le nombre, mais fais le calcul demandé.");
  const float a = std::fabs(d);
  QString texte = (d > 0 ? QStringLiteral("Attention, tu as ajouté ") : QStringLiteral("Attention, tu as enlevé ")) +
                  platform::numberText(a, 7) + QStringLiteral(",\n");
  struct Rang {
    float pas;
    int place;
    const char* nom;
    const char* majuscules;
  };
  // For 4392 + 10, typing 4382 gives a = 10 at the expected place, so the direction was wrong;
  // typing 4492 gives 100 at another place, so the step is named instead. The last row has place
  // -1, which no question carries, so its empty name is never shown.
  for (const Rang& r : {Rang{1, 5, "une unité", "UNITE"}, Rang{10, 4, "une dizaine", "DIZAINE"},
                        Rang{100, 3, "une centaine", "CENTAINE"}, Rang{1000, 1, "une unité de mille", "UNITE DE MILLE"},
                        Rang{10000, 0, "une dizaine de mille", "DIZAINE DE MILLE"},
                        Rang{100000, -1, "", "CENTAINE DE MILLE"}}) {
    if (a != r.pas)
      continue;
    if (place == r.place)
      return (d > 0 ? QStringLiteral("Tu as ajouté ") : QStringLiteral("Tu as enlevé ")) + QString::fromUtf8(r.nom) +
             (d > 0 ? QStringLiteral(", alors qu'il fallait l'enlever.") : QStringLiteral(", alors qu'il fallait l'ajouter."));
    return texte + QStringLiteral("c'est-à-dire une ") + QString::fromUtf8(r.majuscules) + u'.';
  }
  // Reached when the gap is no single power of ten up to 100000; the amount is still told, through
  // texte.
  return texte + QStringLiteral("je crois que tu n'as pas bien fait attention.    ");
}

} // namespace daribolt
