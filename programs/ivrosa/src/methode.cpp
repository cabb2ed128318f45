/*
 * Builds the French help texts of a calculation from its operation number, its operands and its
 * result. ConseilMéthode states a general trick, mostly with fixed examples, while ExplicMéthode
 * works the same trick through the pupil's own numbers. Both run down a list of tests on the
 * number and leave at the first match, and both answer with an empty string when there is nothing
 * useful to say. No state is kept between calls, so the two functions agree only because they use
 * the same operation numbers: a number that changes meaning has to change in both. The helpers at
 * the end are separate and strip text from a string in place.
 */
#include "methode.h"

#include "operations.h"

#include "platform/appearance.h"

#include <QStringList>
#include <cmath>

namespace ivrosa {
namespace {

using platform::u;

QString lignes(const QStringList& l) { return l.join(u'\n'); }

double entier(double x) { return std::floor(x); }
// The remainder by m of x taken to the nearest whole number.
long reste(double x, long m) { return long(std::nearbyint(x)) % m; }
// The last character of S(x): the tenths digit of a number with one decimal.
QString dernier(double x) { return S(x).right(1); }
// Empty text counts as 0, but a character that is no digit gives -1 (the answer of digitValue), so
// callers must pass the text of a number that ends in a digit.
int chiffre(const QString& c) { return c.isEmpty() ? 0 : c.at(0).digitValue(); }

// The comma form of the explanations: a value strictly between 0 and 1 is
// written with its zero and no blank (0,7).
QString VE(double x) {
  // Zero itself fails the test and takes the plain form below. Only this branch trims, so larger
  // values keep whatever blank V puts in front; the sentences that end just before a VE count on
  // that.
  if (x > 0 && x < 1)
    return u'0' + V(x).trimmed();
  return V(x);
}
// The plain comma form: no leading blank, a zero before the comma of a value
// under 1.
QString P(double x) {
  // Unlike VE, this trims in every case, for places where the sentence already supplies its own
  // blank.
  QString t = V(x).trimmed();
  return x > 0 && x < 1 ? u'0' + t : t;
}

// Both bounds are included.
bool dans(int n, int de, int à) { return n >= de && n <= à; }

// The sum passes a ten: the tens of a and of r differ and r is no multiple of 10.
bool passeLaDizaine(double a, double r) { return entier(a / 10) != entier(r / 10) && reste(r, 10) != 0; }

// Lists the multiples from 0 to 11 times n; for 3 that is 0 - 3 - 6 up to 33. A single arg call
// fills both %1 marks, since Qt replaces each occurrence of the lowest-numbered mark.
QString tableDeN(int n) {
  QStringList l;
  for (int k = 0; k <= 11; ++k)
    l << QString::number(k * n);
  return u("souviens-toi que dans la table de %1, on compte de %1 en %1 :").arg(n) + u'\n' + l.join(u(" - ")) +
         u(" - etc...");
}

// The products are computed in whole numbers as 56 * facteur / 10, which is exact only because the
// factor is 10, 100 or 1000: with 100, 5,6 gives 560 and 8,3 gives 830.
QString exemplesVirgule(int facteur) {
  const QString f = QString::number(facteur);
  return lignes({u("regarde bien les exemples ci-dessous :"), u("5,6 x ") + f + u(" = ") + QString::number(56 * facteur / 10),
                 u("8,3 x ") + f + u(" = ") + QString::number(83 * facteur / 10),
                 u("Rappel : 6 x ") + f + u(" = ") + QString::number(6 * facteur)});
}

QString conseilDécimales(const QString& a, const QString& zéros) {
  return u("souviens-toi que ") + a + u(" est égal à ") + a + zéros;
}

} // namespace

// The second operand is accepted only to keep the call parallel to ExplicMéthode. Comparisons use
// the result or the first operand to hold back a trick that would not apply to this calculation.
QString ConseilMéthode(int n, float a, float b, float r) {
  (void)b;
  if (dans(n, 1, 4)) {
    // A sum that stays within 10 has no ten to pass, so the advice would be pointless.
    // ExplicMéthode uses the same limit, which keeps its second step above zero.
    if (r <= 10)
      return {};
    return lignes({u("essaie de faire un paquet de 10. Exemple :"),
                   u("pour calculer 8 + 6, ajoute d'abord 2 à 8 pour atteindre 10,"),
                   u("puis ajoute encore 4. Ainsi, tu auras ajouté 2 puis 4, donc 6."),
                   u("La réponse de cet exemple est donc 8 + 2 + 4 = 14.")});
  }
  if (dans(n, 5, 7))
    return lignes({u("additionne les nombres de dizaines. Exemple :"),
                   u("pour calculer 47 + 50, ajoute 4 à 5. Le nombre total de dizaines est donc 9."),
                   u("Ecris 9, et, à côté, le 7 de 47. "), u("La réponse de cet exemple est donc 97.")});
  if (n == 8 || n == 9)
    return u("chaque fois que c'est possible, essaie de faire des paquets de 10.");
  if (n == 10 || n == 13) {
    // 36 + 7 = 43 gets the advice, as the tens go from 3 to 4. 36 + 2 = 38 stays in the same ten
    // and 36 + 4 = 40 lands right on it, so both get none.
    if (!passeLaDizaine(a, r))
      return {};
    const QString début = u("passe par la dizaine supérieure. Exemples :\nla dizaine supérieure à 36 est 40.\n");
    return début + (n == 10 ? u("la dizaine supérieure à 51 est 60.\nla dizaine supérieure à 98 est 100.")
                            : u("la dizaine supérieure à 151 est 160.\nla dizaine supérieure à 398 est 400."));
  }
  if (n == 11 || n == 12 || n == 14 || n == 15)
    return u("d'abord, additionne les nombres de dizaines,\npuis additionne les nombres d'unités.");
  if (dans(n, 16, 18))
    return lignes({u("additionne les nombres de centaines. Exemple :"),
                   u("pour calculer 529 + 300, ajoute 5 à 3. Le nombre total de centaines est donc 8."),
                   u("Ecris 8, et, à côté, 29."), u("Le résultat de cet exemple est donc 829.")});
  if (n == 19)
    return lignes({u("additionne les nombres d'unités. Exemple :"),
                   u("pour calculer 6,7 + 2, ajoute 6 à 2. Le nombre total d'unités est donc 8,"),
                   u("et le résultat de cet exemple est 8,7.")});
  if (n == 20)
    return lignes({u("additionne les nombres d'unités. Exemple :"),
                   u("pour calculer 16,7 + 2, ajoute 16 à 2. Le nombre total d'unités est donc 18,"),
                   u("et le résultat de cet exemple est 18,7.")});
  if (n == 21 || n == 22)
    return u("d'abord, additionne les nombres d'unités, puis les nombres de dixièmes.");
  if (n == 42 || n == 43)
    return lignes({u("d'abord, soustrais les nombres d'unités. Exemple :"),
                   u("pour calculer 8,3 - 6 calcule d'abord 8 - 6 = 2"), u("puis écris la partie décimale  ,3 "),
                   u("Le résultat de cet exemple est donc 2,3")});
  // The zeros added depend on the operation: one, two or three decimals after a whole number,
  // while operation 50 adds a lone 0 because its first operand already shows a decimal, as 4,5
  // becoming 4,50.
  if (n == 44 || n == 45 || n == 48)
    return conseilDécimales(S(a), u(",0"));
  if (n == 49)
    return conseilDécimales(S(a), u(",00"));
  if (n == 50)
    return conseilDécimales(V(a), u("0"));
  if (n == 52)
    return conseilDécimales(V(a), u(",000"));
  if (n == 46 || n == 47 || n == 51)
    return u("fais le calcul comme s'il n'y avait pas de virgule.\n"
             "mais n'oublie tout de même pas de l'écrire après avoir fait le calcul.");
  // Operations 57 to 59 stand for the tables of 6, 7 and 8, hence n - 51; 53 and 54 are the tables
  // of 2 and 3 and need their own cases.
  if (n == 53 || n == 54 || dans(n, 57, 59))
    return tableDeN(n == 53 ? 2 : n == 54 ? 3 : n - 51);
  if (n == 55)
    return u("multiplier par 4, c'est multiplier par 2 et encore par 2.");
  if (n == 56)
    return u("souviens-toi que la table de 5 est composée de nombres\ndont le chiffre de l'unité est 0 ou 5.");
  if (n == 60)
    return lignes({u("la table de 9 est composée de nombres"), u("dont la somme des chiffres est toujours 9."),
                   u("Exemples : dans 27, on voit que 2 + 7 = 9"), u("dans 63, on voit que 6 + 3 = 9")});
  if (dans(n, 62, 64)) {
    static const char* const zéros[] = {"un zéro", "deux zéros", "trois zéros"};
    static const char* const facteurs[] = {"10", "100", "1000"};
    // The index ties the two arrays together: 63 gives 1, so "100" goes with "deux zéros". Their
    // order must match the order of the operation numbers.
    const int i = n - 62;
    return u("pour multiplier ce nombre par %1, il suffit d'écrire %2\nà droite de ce nombre, comme dans %1.")
        .arg(QString::fromLatin1(facteurs[i]), QString::fromUtf8(zéros[i]));
  }
  if (n == 65)
    return u("pour calculer le double de ") + S(a) +
           u("\ncalcule d'abord le double des dizaines, puis le double des unités\nenfin additionne les deux "
             "résultats.");
  if (n == 66 || n == 74)
    return u("pour multiplier un nombre par 5, multiplie-le d'abord par 10\npuis divise par 2 le résultat.");
  if (n == 67 || n == 75)
    return u("pour multiplier un nombre par 4, multiplie-le d'abord par 2\npuis multiplie encore par 2 le "
             "résultat.");
  if (n == 68) {
    // The trick of slipping the digit sum between the two digits works only without a carry. 45
    // gives 4 + 5 = 9 and is advised; 57 gives 12 and is not, though ExplicMéthode still explains
    // it with the carry. A number of 100 or more is also left out, since its tens alone reach 10.
    if (entier(a / 10) + reste(a, 10) >= 10)
      return {};
    return lignes({u("étudie bien cet exemple : 45 x 11"), u("On additionne les 2 chiffres de 45, ce qui donne 4 + 5 = 9"),
                   u("On place ce 9 entre le 4 et le 5, ce qui donne 495."), u("Miracle, c'est le résultat!")});
  }
  if (n == 69 || n == 78)
    return lignes({u("pour multiplier un nombre par 9, multiplie-le d'abord par 10"),
                   u("puis enlève ce nombre au résultat. Exemple : 45 x 9"), u("Calcule d'abord 45 x 10, ce qui fait 450"),
                   u("Puis calcule 450 - 45, ce qui fait 405.")});
  if (dans(n, 70, 72))
    return exemplesVirgule(n == 70 ? 10 : n == 71 ? 100 : 1000);
  if (n == 73)
    return u("multiplie d'abord par 2 le nombre d'unités\npuis multiplie par 2 le nombre de dixièmes\net ajoute les "
             "deux résultats.");
  if (n == 76)
    return u("pour multiplier ce nombre par 25, multiplie-le d'abord par 100\npuis divise ce résultat par 4.");
  if (n == 77)
    return u("pour multiplier ce nombre par 11, fais comme s'il n'avait pas de virgule,\npuis rajoute la virgule "
             "quand le calcul sera fait.");
  if (n == 88) {
    // The list to learn starts at 20, so smaller numbers get nothing.
    if (a <= 19)
      return {};
    return lignes({u("apprends par coeur ce qui suit :"), u("la moitié de 20 est 10        la moitié de 30 est 15"),
                   u("la moitié de 40 est 20        la moitié de 50 est 25"),
                   u("la moitié de 60 est 30        la moitié de 70 est 35"),
                   u("la moitié de 80 est 40        la moitié de 90 est 45")});
  }
  if (n == 89) {
    // An even number has a whole half, and the list concerns odd digits only.
    if (reste(a, 2) == 0)
      return {};
    return lignes({u("apprends par coeur ce qui suit :"), u("la moitié de 1 est 0,5        la moitié de 3 est 1,5"),
                   u("la moitié de 5 est 2,5        la moitié de 7 est 3,5"),
                   u("             la moitié de 9 est 4,5")});
  }
  // left(3) counts characters of S(a), not digits, so a leading character takes one of the three
  // places. The 0 that follows replaces the units; a change in the width of S would change the
  // number shown.
  if (n == 90 || n == 91)
    return u("d'abord, divise par 2 le nombre ") + S(a).left(3) +
           u("0\nPuis ajoute à ton résultat la moitié du nombres d'unités.");
  if (dans(n, 92, 96))
    return u("diviser par 4, c'est diviser d'abord par 2, puis encore par 2.");
  if (n == 97 || n == 98)
    return u("pour diviser un nombre par 5, multiplie-le d'abord par 2\npuis divise le résultat par 10.");
  if (n == 99 || n == 102)
    return lignes({u("pour diviser un nombre par 10,"), u("il faut déplacer la virgule de 1 rang vers la gauche. Exemples :"),
                   u("45 : 10 = 4,5"), u("138 : 10 = 13,8"), u("6 : 10 = 0,6")});
  if (n == 100 || n == 103)
    return lignes({u("pour diviser un nombre par 100,"), u("il faut déplacer la virgule de 2 rangs vers la gauche. Exemples :"),
                   u("451 : 100 = 4,51"), u("38 : 100 = 0,38"), u("6 : 100 = 0,06")});
  if (n == 101 || n == 104)
    return lignes({u("pour diviser un nombre par 1000,"),
                   u("il faut déplacer la virgule de 3 rangs vers la gauche. Exemples :"), u("6251 : 1000 = 6,251"),
                   u("451 : 1000 = 0,451"), u("38 : 1000 = 0,038"), u("6 : 1000 = 0,006")});
  // Reached by operation numbers with no trick, such as 23 to 41, 61 and 79 to 87.
  return {};
}

namespace {

QString pairePour(double n) {
  const int k = int(n);
  return QString::number(k) + u(" + ") + QString::number(10 - k);
}
// Leaves out 0 and 10, so that the partner 10 - n is a digit from 1 to 9 too, and leaves out
// decimals, which pairePour would cut off.
bool chiffreEntier(double n) { return n >= 1 && n <= 9 && n == std::floor(n); }

// Takes the first number already formatted, because callers differ in how they write it. For 7 -
// 2,5 it says that 7 equals 7,0 and that the calculation was 7,0 - 2,5.
QString explicDécimales(const QString& a, const QString& zéros, double b) {
  return u("souviens-toi que ") + a + u(" est égal à ") + a + zéros + u("\nLe calcul à faire était donc : ") + a + zéros +
         u(" - ") + P(b);
}

// The factor and the unit name must go together: 10 with tenths, 100 with hundredths. 7,5 - 2,3
// with 10 becomes 75 - 23, which gives 52 tenths, then 5,2.
QString explicSansVirgule(double facteur, const QString& unités, double a, double b, double r) {
  return u("fais le calcul comme s'il n'y avait pas de virgule, c'est-à-dire comme si c'était :") + S(facteur * a) +
         u(" - ") + S(facteur * b) + u("\nTu obtiens donc ") + S(facteur * r) + QChar(u' ') + unités +
         u(" et tu places la virgule si nécessaire.\n") + S(facteur * r) + QChar(u' ') + unités + u(" = ") + VE(r);
}

// The digit sum of a product of the table of 9: its two digits, and once
// more when they make 18 (99), so that every line is true.
QString sommeDesChiffres(double r) {
  // t holds all that stands above the units digit, so 63 splits into 6 and 3, and 90 into 9 and 0.
  const long t = long(entier(r / 10)), un = reste(r, 10);
  const long somme = t + un;
  const QString premier = u("la somme des chiffres de ") + S(r) + u(" est égale à ");
  const QString somme1 = S(double(t)) + u(" + ") + S(double(un)) + u(" = ");
  if (somme == 9)
    return premier + u("9.\n") + somme1 + QChar(u'9');
  // 99: 9 + 9 make 18, whose digits make 9.
  return premier + S(double(somme)) + u(", et celle de") + S(double(somme)) + u(" est égale à 9.\n") + somme1 +
         QString::number(somme) + QChar(u'\n') + S(double(somme / 10)) + u(" + ") + S(double(somme % 10)) + u(" = 9");
}

} // namespace

// The third operand matters only to operations 8 and 9. Several operations have advice but no
// explanation here, among them 53, 54, 56 to 59, 62 to 64 and 99 to 104; they fall to the final
// empty return.
QString ExplicMéthode(int n, float af, float bf, float cf, float rf) {
  const double a = af, b = bf, c = cf, r = rf;
  if (dans(n, 1, 4)) {
    if (r <= 10)
      return {};
    // k completes a to 10 and m is what remains of b. For 8 + 6, k = 2 and m = 4, which prints ( 8
    // + 2 ) + 4 = 14. The steps assume a first operand of at most 10.
    const double k = 10 - a, m = b - k;
    return lignes({u("ajoute d'abord ") + S(k) + u(" à ") + S(a) + u(" pour atteindre 10."),
                   u("Ajoute ensuite ") + S(m) + u(". Tu auras ainsi ajouté ") + S(b) + u("."),
                   u("( ") + S(a) + u(" + ") + S(k) + u(" ) + ") + S(m) + u(" = ") + S(r)});
  }
  if (dans(n, 5, 7)) {
    const double ta = entier(a / 10), tb = entier(b / 10);
    // Only the units of a are kept, so b has to be a whole number of tens: 47 + 50 gives 4 + 5 = 9
    // tens and 7 units. French takes the plural from 2 up, hence the test ua > 1 for the s.
    const long ua = reste(a, 10);
    return lignes({u("additionne les nombres de dizaines, c'est-à-dire : ") + S(ta) + u(" et ") + S(tb) + u("."),
                   u("Tu auras donc ") + S(ta + tb) + u(" dizaines et ") + S(double(ua)) + u(" unité") +
                       (ua > 1 ? u("s,") : u(",")) + u(" c'est-à-dire : ") + S(r) + u(".")});
  }
  if (n == 8 || n == 9) {
    QString paire;
    // Looks for two of the three numbers that make 10, first a with b or c, then b with c. 3 + 5 +
    // 7 yields 3 + 7, and 6 + 8 + 2 yields 8 + 2. Exact equality is sound here because small whole
    // numbers are exact in floating point.
    if (chiffreEntier(a) && (b == 10 - a || c == 10 - a))
      paire = pairePour(a);
    else if (chiffreEntier(b) && c == 10 - b)
      paire = pairePour(b);
    return paire.isEmpty() ? QString() : u("As-tu remarqué que ") + paire + u(" = 10 ?");
  }
  if (n == 10 || n == 13) {
    if (!passeLaDizaine(a, r))
      return {};
    // D is the ten strictly above a, k the step up to it and m the rest of b. 36 + 7 gives D = 40,
    // k = 4 and m = 3, so ( 36 + 4 ) + 3 = 43.
    const double D = 10 * (entier(a / 10) + 1), k = D - a, m = b - k;
    return lignes({u("d'abord ajoute ") + S(k) + u(" à ") + S(a) + u(" pour atteindre la dizaine supérieure."),
                   u("( Cette dizaine supérieure est ") + S(D) + u(" )."), u("Ensuite, ajoute ") + S(m),
                   u("( ") + S(a) + u(" + ") + S(k) + u(" ) +") + S(m) + u(" = ") + S(r)});
  }
  if (n == 11 || n == 12 || n == 14 || n == 15) {
    // The tens count includes any hundreds: 136 has 13 tens. The units may exceed 9, and the last
    // line absorbs the carry: 36 + 47 gives T = 7 and U = 13, then 70 + 13 = 83. The text "0
    // unités" is glued to T to turn 7 into 70.
    const double ta = entier(a / 10), tb = entier(b / 10), ua = double(reste(a, 10)), ub = double(reste(b, 10));
    const double T = ta + tb, U = ua + ub;
    return lignes({u("d'abord additionne les nombres de dizaines : ") + S(ta) + u(" + ") + S(tb) + u(" = ") + S(T),
                   u("Ensuite, additionne les nombres d'unités : ") + S(ua) + u(" + ") + S(ub) + u(" = ") + S(U),
                   S(T) + u(" dizaines = ") + S(T) + u("0 unités"), S(10 * T) + u(" + ") + S(U) + u(" = ") + S(r)});
  }
  if (dans(n, 16, 18)) {
    // The remainder comes from a alone, which requires b to be whole hundreds: 529 + 300 gives 8
    // hundreds, then 800 + 29 = 829.
    const double ha = entier(a / 100), hb = entier(b / 100), H = ha + hb, ra = double(reste(a, 100));
    return lignes({u("d'abord additionne les nombres de centaines : ") + S(ha) + u(" + ") + S(hb) + u(" = ") + S(H) + u("."),
                   S(H) + u(" centaines = ") + S(100 * H),
                   u("Le résultat est donc ") + S(100 * H) + u(" + ") + S(ra) + u(" = ") + S(r)});
  }
  if (n == 19 || n == 20) {
    // Operation 19 has its whole number first and operation 20 has it second. The roles are
    // swapped here, but somme keeps the order in which the pupil saw the operands: 2 + 6,7 shows 2
    // + 6 = 8, then ,7 and 8,7.
    const double entière = n == 19 ? a : b, décimale = n == 19 ? b : a;
    const QString somme = n == 19 ? S(entière) + u(" + ") + S(entier(décimale))
                                  : S(entier(décimale)) + u(" + ") + S(entière);
    return lignes({u("d'abord additionne les nombres d'unités : ") + somme + u(" = ") + S(entier(décimale) + entière),
                   u("Puis écris la partie décimale  ,") + dernier(décimale), u("On obtient bien ") + VE(r)});
  }
  if (n == 21 || n == 22) {
    const double ia = entier(a), ib = entier(b);
    // The tenths are read from the written number rather than by subtracting the whole part, which
    // would leave a binary rounding tail. 2,7 + 1,5 gives 7 + 5 = 12 tenths, that is 1,2, and 3 +
    // 1,2 = 4,2.
    const double d = chiffre(dernier(a)) + chiffre(dernier(b));
    const QString q = VE(d / 10);
    return lignes({u("d'abord, additionne les nombres d'unités : ") + S(ia) + u(" + ") + S(ib) + u(" = ") + S(ia + ib),
                   u("puis additionne les nombres de dixièmes : ") + dernier(a) + u(" + ") + dernier(b) + u(" = ") + S(d),
                   u("Or, ") + S(d) + u(" dixièmes = ") + q, u("Donc ") + S(ia + ib) + u(" + ") + q + u(" = ") + VE(r)});
  }
  if (n == 42 || n == 43) {
    // Works only with a whole b, since the decimal of a is copied unchanged: 8,3 - 6 gives 8 - 6 =
    // 2, then ,3.
    const double ia = entier(a);
    return lignes({u("d'abord, soustrais les nombres d'unités : ") + S(ia) + u(" - ") + S(b) + u(" = ") + S(ia - b),
                   u("puis écris la partie décimale qui est  ,") + dernier(a), u("On obtient bien ") + VE(r)});
  }
  if (n == 44 || n == 45 || n == 48)
    return explicDécimales(S(a), u(",0"), b);
  if (n == 49)
    return explicDécimales(S(a), u(",00"), b);
  if (n == 50)
    return explicDécimales(VE(a), u("0"), b);
  if (n == 52)
    return explicDécimales(S(a), u(",000"), b);
  if (n == 46 || n == 47)
    return explicSansVirgule(10, u("dixièmes"), a, b, r);
  if (n == 51)
    return explicSansVirgule(100, u("centièmes"), a, b, r);
  if (n == 55)
    return u("pour multiplier ") + S(a) + u(" par 4, multiplie-le par 2 , ce qui donne ") + S(2 * a) +
           u("\npuis multiplie ") + S(2 * a) + u(" encore par 2, ce qui donne ") + S(r);
  // A result of 9 or less has a single digit, so there is no digit sum to show.
  if (n == 60)
    return r > 9 ? sommeDesChiffres(r) : QString();
  if (n == 65) {
    // 47 splits into 40 and 7, whose doubles 80 and 14 add up to 94.
    const double t = entier(a / 10), un = double(reste(a, 10));
    return lignes({u("le double de ") + S(a - un) + u(" est ") + S(20 * t), u("le double de ") + S(un) + u(" est ") + S(2 * un),
                   u("donc le double de ") + S(a) + u(" est ") + S(20 * t) + u(" + ") + S(2 * un) + u(" = ") + S(r)});
  }
  if (n == 66)
    return u("multiplie ") + S(a) + u(" par 10, ce qui donne ") + S(10 * a) +
           u("\npuis divise ce résultat par 2, ce qui donne ") + S(r);
  if (n == 67 || n == 75)
    return u("multiplie ") + VE(a) + u(" par 2, ce qui donne ") + VE(2 * a) +
           u("\npuis multiplie ce résultat encore par 2, ce qui donne bien") + VE(r);
  if (n == 68) {
    // Without a carry the sum goes between the digits: 45 gives 9 and 495. With one, it is added
    // to ten times the tens: 57 gives 12, then 50 + 12 = 62 tens, and 62 tens + 7 = 627.
    const double t = entier(a / 10), un = double(reste(a, 10)), s = t + un;
    const QString début = u("On additionne les 2 chiffres de ") + S(a) + u(", ce qui donne \n") + S(t) + u(" + ") + S(un) +
                          u(" = ") + S(s) + QChar(u'\n');
    if (s < 10)
      return début + u("On place ce ") + S(s) + u(" entre le ") + S(t) + u(" et le ") + S(un) + u("\nEt l'on obtient bien ") +
             S(r);
    return début + S(10 * t) + u(" + ") + S(s) + u(" = ") + S(10 * t + s) + u(" dizaines\n") + S(10 * t + s) +
           u(" dizaines + ") + S(un) + u(" = ") + S(r);
  }
  if (n == 69 || n == 78)
    return lignes({u("multiplie d'abord ") + P(a) + u(" par 10, ce qui donne ") + S(10 * a),
                   u("puis calcule ") + S(10 * a) + u(" - ") + P(a), u("ce qui donne bien ") + VE(r)});
  if (dans(n, 70, 72)) {
    static const char* const rangs[] = {"1 rang", "2 rangs", "3 rangs"};
    static const char* const facteurs[] = {"10", "100", "1000"};
    const int i = n - 70;
    return lignes({u("pour multiplier ce nombre par %1, déplace la virgule de %2 vers la droite.")
                       .arg(QString::fromLatin1(facteurs[i]), QString::fromLatin1(rangs[i])),
                   u("Ce qui donne : ") + S(r) + u(","), u("Mais comme dans ce cas, la virgule ne sert à rien, on la supprime"),
                   u("et l'on a bien ") + S(r)});
  }
  if (n == 73) {
    // 3,7 gives 3 x 2 = 6 and 7 x 2 = 14 tenths, that is 1,4, and 6 + 1,4 = 7,4.
    const double i = entier(a), d = chiffre(dernier(a));
    const QString q = VE(2 * d / 10);
    return lignes({u("multiplie par 2 le nombres d'unités : ") + S(i) + u(" x 2 = ") + S(2 * i),
                   u("Ensuite, multiplie par 2 le nombres de dixièmes : ") + S(d) + u(" x 2 = ") + S(2 * d),
                   u("Attention, ") + S(2 * d) + u(" dixièmes = ") + q,
                   u("Enfin, ajoute ") + S(2 * i) + u(" + ") + q + u(" = ") + VE(r)});
  }
  if (n == 74)
    return u("multiplie ") + P(a) + u(" par 10, ce qui donne ") + S(10 * a) +
           u("\npuis divise ce résultat par 2, ce qui donne bien") + VE(r);
  if (n == 76)
    return lignes({u("d'abord multiplie ce nombre par 100"), P(a) + u(" x 100 = ") + S(100 * a),
                   u("puis divise ce résultat par 4, ce qui donne :"), S(100 * a) + u(" : 4 = ") + VE(r)});
  if (n == 77)
    return lignes({u("pour multiplier ") + VE(a) + u(" par 11, fais comme s'il n'avait pas de virgule."),
                   S(10 * a) + u(" x 11 = ") + S(10 * r), u("Maintenant, remet la virgule à sa place : ") + VE(r)});
  if (dans(n, 88, 91)) {
    const double t = entier(a / 10), un = double(reste(a, 10));
    // With no units there is only one half to take, so splitting would add nothing; numbers up to
    // 19 are left out as in the advice for operation 88.
    if (a <= 19 || un == 0)
      return {};
    // An odd units digit gives a decimal half: 75 splits into 70 and 5, with halves 35 and 2,5,
    // making 37,5.
    const QString h = VE(un / 2);
    return lignes({u("calcule d'abord la moitié de ") + S(10 * t) + u(". C'est ") + S(5 * t),
                   u("puis la moitié de ") + S(un) + u(" qui est ") + h,
                   u("Enfin, ajoute ces deux moitiés : ") + S(5 * t) + u(" + ") + h + u(" = ") + VE(r)});
  }
  // The last value is computed from a rather than taken from the result: 50 gives 25, then 12,5.
  if (dans(n, 92, 96))
    return u("la moitié de ") + S(a) + u(" est ") + VE(a / 2) + u("\net la moitié de ") + VE(a / 2) + u(" est ") +
           VE(a / 4);
  if (n == 97 || n == 98)
    return lignes({u("multiplie d'abord ") + S(a) + u(" par 2, ce qui donne ") + S(2 * a),
                   u("puis divise ce résultat par 10, ce qui donne"), S(2 * a) + u(" : 10 = ") + VE(r)});
  return {};
}

QString ConseilMéthode(int opération, const Question& q) {
  return ConseilMéthode(opération, q.opérandes[0], q.opérandes[1], q.résultat);
}

// Reads three operands whatever the operation, so the question must have a third entry even when
// the calculation uses two.
QString ExplicMéthode(int opération, const Question& q) {
  return ExplicMéthode(opération, q.opérandes[0], q.opérandes[1], q.opérandes[2], q.résultat);
}

QString SupprimeTexte(QString& texte, const QString& motif) {
  // indexOf finds an empty pattern at position 0 each time and removing nothing changes nothing,
  // so without this exit the loop would not end.
  if (motif.isEmpty())
    return texte;
  // The search restarts from the beginning after each removal, so a match formed by joining the
  // two sides goes as well: taking "ab" out of "aabb" leaves "ab", then nothing. The caller's
  // string is changed, and the return value is a copy of it.
  for (qsizetype p = texte.indexOf(motif); p >= 0; p = texte.indexOf(motif))
    texte.remove(p, motif.size());
  return texte;
}

// Removes both the ordinary blank and the no-break space (U+00A0), which look alike on screen but
// compare as different characters. Other white space, such as tabs and line breaks, stays.
QString SupprimeEspaces(QString& texte) {
  SupprimeTexte(texte, QStringLiteral(" "));
  return SupprimeTexte(texte, QString(QChar(0xA0)));
}

} // namespace ivrosa
