/*
 * Loads word problems from their text files, draws the numbers of their statements and works out
 * the results expected of their calculations. ChargeDonnées turns a code into a file name through
 * the settings, then a Lecteur walks forward through the file while lit fills the record, so the
 * order of the reads is the file format. CréEnoncé replaces the "@" marks of that record with
 * drawn numbers, and RésultatsFaçon takes such values and runs the calculations of one way through
 * CalculAttendu.
 */
#include "probleme.h"

#include "calcul.h"
#include "reglages.h"

#include "common/textroutines.h"

#include "platform/clock.h"
#include "platform/files.h"

#include <cmath>

namespace sarvin {
namespace {

using platform::FileError;
using platform::FileErrorKind;

QString u8(const char* texte) { return QString::fromUtf8(texte); }

// The fields and lines of one problem, read in order; the first failure
// becomes the problem's French message.
class Lecteur {
public:
  Lecteur(const QString& fichier, const QString& code) : fichier_(fichier), code_(code) {
    try {
      // f_ is an optional so that the file can be opened inside the try, where a FileError becomes
      // a ProblèmeIllisible.
      f_.emplace(fichier, platform::TextFile::Mode::Input);
    } catch (const FileError&) {
      throw ProblèmeIllisible(u8("Le fichier de problèmes ") + fichier + u8(" est introuvable ou illisible."));
    }
  }

  // Runs one read and reports any FileError as a file that ends too soon. ligne, texte, réel and
  // entier all go through here.
  template <class Lecture>
  auto lu(Lecture lecture) -> decltype(lecture()) {
    try {
      return lecture();
    } catch (const FileError&) {
      throw ProblèmeIllisible(u8("Le fichier ") + fichier_ + u8(" s'arrête avant la fin du problème ") + code_ + u8("."));
    }
  }

  // Goes forward from the current position and compares whole lines, so ADDI3 stops only at a line
  // that is exactly ADDI3DEB. The next read then starts on the problem's first count.
  void cherche() {
    const QString début = code_ + QStringLiteral("DEB");
    while (!f_->eof())
      if (f_->readLine() == début)
        return;
    throw ProblèmeIllisible(u8("Le problème ") + code_ + u8(" est absent du fichier ") + fichier_ + u8("."));
  }

  QString ligne() {
    return lu([this] { return f_->readLine(); });
  }
  QString texte() {
    return lu([this] { return f_->readItem(); });
  }
  float réel() {
    return float(lu([this] { return f_->readNumber(); }));
  }
  int16_t entier() {
    // Rounded before the range test, since the cast needs a value that already fits. In the
    // default rounding mode halves go to the even number: 2.5 gives 2, 3.5 gives 4.
    const double v = std::nearbyint(lu([this] { return f_->readNumber(); }));
    if (v < -32768 || v > 32767)
      hors("un nombre entier");
    return int16_t(v);
  }
  // A count between 0 and the bound.
  int compte(int max, const char* quoi) {
    const int n = entier();
    // Both ends are allowed, so a count of 0 is valid and gives an empty list.
    if (n < 0 || n > max)
      hors(quoi);
    return n;
  }
  QStringList lignes(int n) {
    QStringList l;
    for (int i = 0; i < n; ++i)
      l << ligne();
    return l;
  }

  [[noreturn]] void hors(const char* quoi) const {
    throw ProblèmeIllisible(u8("Le problème ") + code_ + u8(" du fichier ") + fichier_ +
                            u8(" dépasse les limites du logiciel : ") + u8(quoi) + u8("."));
  }

private:
  QString fichier_;
  QString code_;
  std::optional<platform::TextFile> f_;
};

// Each section is a kind followed by what that kind holds. A kind without a case is recorded but
// reads nothing more, so a new kind that carries data needs its own case, or the reads after it
// fall out of step. A kind that comes twice keeps its last content.
void litAides(Lecteur& l, Problème& p) {
  const int n = l.compte(32767, "les rubriques d'aide");
  auto zone = [&](std::array<int16_t, 4>& z) {
    for (int16_t& v : z)
      v = l.entier();
  };
  for (int i = 0; i < n; ++i) {
    const int16_t type = l.entier();
    p.TypeRubrique.push_back(type);
    switch (type) {
    case 1: p.NbLignesAideMots1 = int16_t(l.compte(32767, "l'aide")); p.AideMots1 = l.lignes(p.NbLignesAideMots1); break;
    case 2: p.NbLignesAidePb1 = int16_t(l.compte(32767, "l'aide")); p.AidePb1 = l.lignes(p.NbLignesAidePb1); break;
    // Shares NbLignesAidePb1 with kind 2, but no lines follow here, so the number is read without
    // the bounds of a count.
    case 4: p.NbLignesAidePb1 = l.entier(); zone(p.ZoneAidePb1); break;
    case 5: p.NbLignesAideMots2 = int16_t(l.compte(32767, "l'aide")); p.AideMots2 = l.lignes(p.NbLignesAideMots2); break;
    case 6: p.NbLignesAidePb2 = int16_t(l.compte(32767, "l'aide")); p.AidePb2 = l.lignes(p.NbLignesAidePb2); break;
    case 8: p.NbLignesAidePb2 = l.entier(); zone(p.ZoneAidePb2); break;
    case 9: zone(p.ZoneAide9); break;
    default: break;
    }
  }
}

Problème lit(Lecteur& l, const QString& code) {
  l.cherche();
  Problème p;
  p.CodePb = code;
  p.EnoncéDonn = l.lignes(l.compte(32767, "les lignes de l'énoncé"));
  // nbDonnées serves only to read the pairs below; afterwards NbDonnées() takes the size of the
  // list.
  const int nbDonnées = l.compte(32767, "les données");
  p.NbDonnéesUtiles = l.entier();
  p.NbValeurs = int16_t(l.compte(kMaxValeurs, "plus de 15 nombres dans l'énoncé"));
  for (int i = 0; i < nbDonnées; ++i) {
    p.TexteDonnée << l.texte();
    p.TypeDonnée.push_back(l.entier());
  }
  // The loop takes copies, which ascii_ansi changes in place before they are stored; EnoncéDonn
  // above is stored as read.
  for (QString ligne : l.lignes(l.compte(32767, "les lignes de l'énoncé"))) {
    common::ascii_ansi(ligne);
    p.Enoncé << ligne;
  }
  for (int i = 0; i < p.NbValeurs; ++i) {
    p.ChiffresValeur.push_back(l.entier());
    // Read as a real because, where ChiffresValeur is 20, CréEnoncé takes this field as the value
    // itself and not as a number of decimals.
    p.DécimalesValeur.push_back(l.réel());
    p.MultipleValeur.push_back(l.entier());
    p.MinValeur.push_back(l.réel());
    p.MaxValeur.push_back(l.réel());
  }
  const int nbEtapes = l.compte(kMaxEtapes, "plus de 15 étapes");
  for (int i = 0; i < nbEtapes; ++i) {
    p.TexteEtape << l.texte();
    p.TypeEtape.push_back(l.entier());
  }
  const int nbFaçons = l.compte(32767, "les façons de résoudre");
  for (int w = 0; w < nbFaçons; ++w)
    p.LongFaçon.push_back(l.entier());
  // The first length sizes the rows of all the ways, so it is checked before any step is read: 1
  // to 16, for up to 15 steps and the closing 0.
  if (nbFaçons > 0 && (p.LongFaçon[0] < 1 || p.LongFaçon[0] > kMaxEtapes + 1))
    l.hors("la longueur de la première façon");
  for (int w = 0; w < nbFaçons; ++w) {
    if (p.LongFaçon[std::size_t(w)] > p.LongFaçon[0])
      l.hors("une façon plus longue que la première");
    std::vector<int16_t> étapes;
    // A row takes as many fields as the first way is long, whatever its own length: with lengths 4
    // and 3, both rows read 4 numbers.
    for (int k = 0; k < p.LongFaçon[0]; ++k)
      étapes.push_back(l.entier());
    p.EtapeFaçon.push_back(étapes);
  }
  for (int w = 0; w < nbFaçons; ++w) {
    std::vector<Calcul> calculs(std::size_t(l.compte(kMaxCalculs, "plus de 10 calculs")));
    for (Calcul& c : calculs) {
      c.LibelléCalcul = l.texte();
      c.RangRésultat = l.entier();
      c.TypeCalcul = l.entier();
      const int n = l.compte(kMaxOpérandes, "plus de 10 opérandes");
      for (int k = 0; k < n; ++k)
        c.Opérande.push_back(l.entier());
      // RésultatsFaçon uses this number as an index into its slots 0 to 40.
      if (c.RangRésultat < kPremierRésultat || c.RangRésultat > kDernierRésultat)
        l.hors("une case de résultat hors de 20 à 40");
    }
    p.Calculs.push_back(calculs);
  }
  p.NoTabConv = l.entier();
  const int nbUnités = l.compte(kMaxUnités, "plus de 10 unités");
  for (int i = 0; i < nbUnités; ++i)
    p.UnitéConv << l.texte();
  const int nbRéservés = l.compte(32767, "les nombres réservés");
  for (int i = 0; i < nbRéservés; ++i)
    p.NombresRéservés.push_back(l.entier());
  for (int i = 0; i < 3; ++i) {
    p.PbSuivant[std::size_t(i)] = l.texte();
    p.CoupsPb[std::size_t(i)] = l.entier();
  }
  p.ImageAide = l.texte();
  litAides(l, p);
  return p;
}

} // namespace

// Only the first four characters count, so ADDI3 is looked up as ADDI. The search stops at
// NbModules, or at kNbModules if that is smaller, and the first match wins.
int RangModule(const QString& codePb, const Réglages& r) {
  for (int m = 1; m <= std::min<int>(r.NbModules, kNbModules); ++m)
    if (r.CodeModule[std::size_t(m)] == codePb.left(4))
      return m;
  return 0;
}

int NuméroFichier(const QString& codePb, const Réglages& r) {
  const int rang = RangModule(codePb, r);
  if (rang == 0)
    return -1;
  // Problem 6 of the module of rank 3 gives 2 * 2 + 1 = 5, and 25 when Série is 1. From rank 6 on,
  // n is at least 10 and both series share the file.
  int n = 2 * (rang - 1) + (codePb.right(1) > QStringLiteral("4") ? 1 : 0);
  if (r.Série == 1 && n < 10)
    n += 20;
  return n;
}

QString NomFichier(int numéro) { return QStringLiteral("ENONCE") + QString::number(numéro) + QStringLiteral(".srn"); }

Problème ChargeProblème(const QString& fichier, const QString& codePb) {
  Lecteur l(fichier, codePb);
  return lit(l, codePb);
}

Problème ChargeDonnées(const QString& codePb, const Réglages& r) {
  const int n = NuméroFichier(codePb, r);
  if (n < 0)
    throw ProblèmeIllisible(u8("Le problème ") + codePb + u8(" n'appartient à aucun module."));
  Problème p = ChargeProblème(NomFichier(n), codePb);
  // The rank depends on the settings, which lit does not see; a problem from ChargeProblème alone
  // keeps RangModulePb at 0.
  p.RangModulePb = int16_t(RangModule(codePb, r));
  return p;
}

QString TexteValeur(float v) { return TexteValeurCalcul(v).replace(u'.', u','); }

// Fills the marks line by line and from left to right, one for each number. The marks are used up,
// so a new draw needs a record whose Enoncé still has them, and a throw midway leaves the earlier
// numbers written in.
Tirage CréEnoncé(Problème& p) {
  Tirage t;
  int ligne = 0;
  for (int i = 0; i < p.NbValeurs; ++i) {
    const std::size_t k = std::size_t(i);
    double x = p.DécimalesValeur[k];
    if (p.ChiffresValeur[k] != 20) {
      // With 2 digits, 1 decimal and a multiple of 5, échelle is 10 and étendue 1000: a draw of
      // 0.4567 gives 456, then 455, then 45.5. The multiple thus counts in units of the last
      // decimal.
      const double échelle = std::pow(10.0, p.DécimalesValeur[k]);
      const double étendue = std::pow(10.0, p.ChiffresValeur[k] + p.DécimalesValeur[k]);
      const int multiple = p.MultipleValeur[k];
      int essais = 0;
      do {
        // A multiple of 0 or less is refused before it can divide, and the counter ends the loop
        // when the bounds cannot be met.
        if (multiple <= 0 || ++essais > 10000)
          throw ProblèmeIllisible(u8("Le nombre ") + QString::number(i + 1) + u8(" du problème ") + p.CodePb +
                                  u8(" ne peut pas être tiré."));
        x = std::floor(double(platform::Random::Rnd()) * étendue);
        // The bounds were read as floats, so they are compared with float(x): as a double, 7 / 10
        // is slightly above the float 0.7, and a maximum of 0.7 would refuse it. isfinite is
        // needed because a NaN is neither above nor below a bound and would be accepted.
        x = std::floor(x / multiple) * multiple / échelle;
      } while (!std::isfinite(float(x)) || float(x) > p.MaxValeur[k] || float(x) < p.MinValeur[k]);
    }
    const float v = float(x);
    const QString texte = TexteValeur(v);
    // ligne is kept from one number to the next, so several marks on one line are filled before
    // the search moves on.
    while (ligne < p.Enoncé.size() && !p.Enoncé[ligne].contains(u'@'))
      ++ligne;
    if (ligne >= p.Enoncé.size())
      throw ProblèmeIllisible(u8("L'énoncé du problème ") + p.CodePb + u8(" n'a pas de place pour tous ses nombres."));
    QString& l = p.Enoncé[ligne];
    const qsizetype pos = l.indexOf(u'@');
    // Overwrites instead of inserting, so the line keeps its length: a text of five characters
    // replaces the mark and the four characters after it. Near the end of the line the text is cut
    // to the room left, while ValeurTexte keeps it whole.
    l.replace(pos, std::min(texte.size(), l.size() - pos), texte.left(l.size() - pos));
    t.Valeur.push_back(v);
    t.ValeurTexte << texte;
    t.LigneValeur.push_back(ligne);
    t.PosValeur.push_back(int(pos));
  }
  return t;
}

// Kinds 32 to 34 count as conversions although CalculAttendu has no row for them, so a conversion
// can still come back with calculé false.
bool EstConversion(int16_t typeCalcul) { return typeCalcul >= 20 && typeCalcul <= 34; }

Attendu CalculAttendu(int16_t typeCalcul, const std::vector<float>& o) {
  // A missing operand counts as 0, so a short list is not read past its end.
  auto op = [&](std::size_t i) { return i < o.size() ? double(o[i]) : 0.0; };
  auto somme = [&](std::size_t n) {
    double s = 0;
    for (std::size_t i = 0; i < n; ++i)
      s += op(i);
    return s;
  };
  struct Type {
    const char* nom;
    double résultat;
  };
  const double o1 = op(0);
  // The position in the table, from 1, is the kind, so a row put in the middle would renumber
  // those after it. All rows are computed at each call; a division by 0 gives an infinity or a NaN
  // in its own row only. Kinds 15 and 21 both multiply by 100, but only 21 is a conversion for
  // EstConversion.
  const Type types[] = {
      {"addition de 2 nombres", o1 + op(1)},
      {"soustraction", o1 - op(1)},
      {"multiplication", o1 * op(1)},
      {"division", o1 / op(1)},
      {"addition de 3 nombres", somme(3)},
      {"addition de 4 nombres", somme(4)},
      {"addition de 5 nombres", somme(5)},
      {"addition de 6 nombres", somme(6)},
      {"multiplication par Pi. ( Pi = 3,14)         ", o1 * 3.14},
      {"multiplication par 2", o1 * 2},
      {"multiplication par 4", o1 * 4},
      {"division par Pi. (Pi = 3,14)", o1 / 3.14},
      {"division par 2", o1 / 2},
      {"division par 4", o1 / 4},
      {"multiplication par 100", o1 * 100},
      {"division par 100", o1 / 100},
      {"multiplication par 1000", o1 * 1000},
      {"division par 1000", o1 / 1000},
      {"division par 3 ", o1 / 3},
      {"multiplication par 10", o1 * 10},
      {"multiplication par 100", o1 * 100},
      {"multiplication par 1000", o1 * 1000},
      {"multiplication par 10 000", o1 * 10000},
      {"multiplication par 60", o1 * 60},
      {"multiplication par 1 000 000", o1 * 1000000},
      {"division par 10", o1 / 10},
      {"division par 100", o1 / 100},
      {"division par 1000", o1 / 1000},
      {"division par 10 000", o1 / 10000},
      {"division par 60", o1 / 60},
      {"division par 1 000 000", o1 / 1000000},
  };
  if (typeCalcul < 1 || typeCalcul > int16_t(std::size(types)))
    return {};
  const Type& t = types[typeCalcul - 1];
  return {true, float(t.résultat), u8(t.nom)};
}

std::array<float, kDernierRésultat + 1> RésultatsFaçon(const Problème& p, int façon, const std::vector<float>& valeurs) {
  std::array<float, kDernierRésultat + 1> résultats{};
  // The calculations run in file order because a later one may read an earlier slot. With values
  // 12 and 3, kind 3 on operands 1 and 2 puts 36 in slot 20; kind 1 on operands 20 and 1 then
  // gives 48. at() throws std::out_of_range for a way that the problem does not have.
  for (const Calcul& c : p.Calculs.at(std::size_t(façon))) {
    std::vector<float> opérandes;
    for (int16_t r : c.Opérande) {
      // A slot not yet filled reads as 0, and so does an operand beyond the slots or the values.
      if (r > 19)
        opérandes.push_back(r <= kDernierRésultat ? résultats[std::size_t(r)] : 0.f);
      else
        opérandes.push_back(r >= 1 && r <= int(valeurs.size()) ? valeurs[std::size_t(r - 1)] : 0.f);
    }
    const Attendu a = CalculAttendu(c.TypeCalcul, opérandes);
    // A kind without a result leaves its slot as it was, so later calculations still run.
    if (a.calculé)
      résultats[std::size_t(c.RangRésultat)] = a.résultat;
  }
  return résultats;
}

std::vector<TableConversion> LitTablesConversion(const QString& fichier) {
  std::vector<TableConversion> tables;
  try {
    platform::TextFile f(fichier, platform::TextFile::Mode::Input);
    while (!f.eof()) {
      const double n = f.readNumber();
      // This exception passes the catch below, which takes FileError alone, and so keeps its own
      // message.
      if (n < 1 || n > kMaxUnités)
        throw ProblèmeIllisible(u8("Une table de ") + fichier + u8(" a un nombre d'unités hors de 1 à 10."));
      // One field stands between the count and the units and is passed over.
      f.readItem();
      TableConversion t;
      for (int i = 0; i < int(n); ++i)
        t.unités << f.readItem();
      tables.push_back(t);
    }
  } catch (const FileError&) {
    throw ProblèmeIllisible(u8("Le fichier des tableaux de conversion ") + fichier + u8(" est absent ou incomplet."));
  }
  return tables;
}

} // namespace sarvin
