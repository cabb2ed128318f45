#pragma once
// A word problem as its file "ENONCE<n>.srn" holds it, and the routines
// that read it and work on it without a form: the loader (ChargeDonnées),
// the drawing of the statement's numbers (CréEnoncé), the expected result
// of a calculation (CalculAttendu) and the conversion tables "tabconv.srn".
//
// In a problem file each problem opens with the line of its code followed
// by "DEB" ("ADDI3DEB"), then holds, as lines or as fields (a field ends at
// a comma or at the end of its line): the data-phase statement (a count,
// then its lines), the counts of data, needed data and numbers, the data
// with their kinds, the full statement (a count, then its lines, an "@" and
// room for each number), the drawing rules of the numbers, the steps with
// their kinds, the ways of solving and their steps, the calculations of
// each way, the conversion table, the reserved numbers, the next problems
// with their move counts, the help picture and the help sections.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace sarvin {

struct Réglages;

// The bounds that the rest of the program sets on a problem.
inline constexpr int kMaxEtapes = 15;
inline constexpr int kMaxCalculs = 10;
inline constexpr int kMaxOpérandes = 10;
inline constexpr int kMaxValeurs = 15;
inline constexpr int kMaxUnités = 10;
inline constexpr int kPremierRésultat = 20;
inline constexpr int kDernierRésultat = 40;

// Kinds of data.
enum TypeDonnée : int16_t { kNécessaire = 4, kRéponse = 5, kÀTrouver = 6, kInutile = 7, kTropCompliquée = 8, kAbsurde = 9 };
// Kinds of steps.
enum TypeEtape : int16_t {
  kEtapeNécessaire = 1, kEtapeInutile = 4, kEtapeDonnée = 5, kEtapeAbsurde = 6, kEtapeTropLongue = 8,
  kEtapeNonDemandée = 10, kEtapeIncalculable = 11
};

struct Calcul {
  QString LibelléCalcul;         // the unit written after its value
  int16_t RangRésultat = 0;      // its slot, 20 to 40
  int16_t TypeCalcul = 0;        // the kinds of CalculAttendu
  std::vector<int16_t> Opérande; // 1 to 19 a number of the statement, 20 and up a slot
};

// The problem record. Lists are counted from 0: item i is the Parts' i + 1.
struct Problème {
  QString CodePb;
  int16_t RangModulePb = 0;
  QStringList EnoncéDonn;
  int16_t NbDonnéesUtiles = 0;
  int16_t NbValeurs = 0;
  QStringList TexteDonnée;
  std::vector<int16_t> TypeDonnée;
  QStringList Enoncé;                 // numbers written in by CréEnoncé
  std::vector<int16_t> ChiffresValeur, MultipleValeur;
  std::vector<float> DécimalesValeur, MinValeur, MaxValeur;
  QStringList TexteEtape;
  std::vector<int16_t> TypeEtape;
  std::vector<int16_t> LongFaçon;                   // steps of each way, plus one
  std::vector<std::vector<int16_t>> EtapeFaçon;     // way × place, step numbers from 1, 0 after the last
  std::vector<std::vector<Calcul>> Calculs;         // per way
  int16_t NoTabConv = 0;
  QStringList UnitéConv;
  std::vector<int16_t> NombresRéservés;
  std::array<QString, 3> PbSuivant;
  std::array<int16_t, 3> CoupsPb{};
  QString ImageAide;
  std::vector<int16_t> TypeRubrique;
  int16_t NbLignesAideMots1 = 0, NbLignesAidePb1 = 0, NbLignesAideMots2 = 0, NbLignesAidePb2 = 0;
  QStringList AideMots1, AidePb1, AideMots2, AidePb2;
  std::array<int16_t, 4> ZoneAidePb1{}, ZoneAidePb2{}, ZoneAide9{};

  int NbDonnées() const { return int(TexteDonnée.size()); }
  int NbEtapes() const { return int(TexteEtape.size()); }
  int NbFaçons() const { return int(LongFaçon.size()); }
};

// A problem that cannot be used: its text says why, in French, for the box.
class ProblèmeIllisible : public std::runtime_error {
public:
  explicit ProblèmeIllisible(const QString& texte) : std::runtime_error(texte.toStdString()), texte_(texte) {}
  const QString& texte() const { return texte_; }

private:
  QString texte_;
};

// The rank (1 to 10) of the code's module among the settings' codes, 0 for none.
int RangModule(const QString& codePb, const Réglages& r);

// The number of the problem's file: two files a module, the second holding
// problems 5 to 8; in series B the first five modules read files 20 to 29.
// -1 for a code whose module the settings do not have.
int NuméroFichier(const QString& codePb, const Réglages& r);
QString NomFichier(int numéro);

// Reads the problem of the code from its file of the install folder, in the
// series of the settings. Throws ProblèmeIllisible for a missing file or
// problem, a file that ends early, or counts beyond the bounds above.
Problème ChargeDonnées(const QString& codePb, const Réglages& r);

// The same from a file of any name (the validator reads fixtures with it).
Problème ChargeProblème(const QString& fichier, const QString& codePb);

// The numbers of one drawing of the statement: their values and the
// statement with their texts written in. CréEnoncé draws them, writes them
// into the problem's Enoncé and returns them; a rule that no draw meets in
// ten thousand tries throws ProblèmeIllisible.
struct Tirage {
  std::vector<float> Valeur;
  QStringList ValeurTexte;
  std::vector<int> LigneValeur;   // from 0
  std::vector<int> PosValeur;     // the column of the "@", from 0
};
Tirage CréEnoncé(Problème& p);

// The text of a number in a statement: a blank, the number (at most seven
// significant digits, "0" before a leading decimal point) and "," as the
// decimal separator.
QString TexteValeur(float v);

// The expected result of a calculation kind (1 to 31) on its operands, and
// the operation's name, as the help names it. A kind outside 1 to 31 has no
// result and an empty name.
struct Attendu {
  bool calculé = false;
  float résultat = 0;
  QString nom;
};
Attendu CalculAttendu(int16_t typeCalcul, const std::vector<float>& opérandes);
// True for the conversion kinds, 20 to 34.
bool EstConversion(int16_t typeCalcul);

// The expected results of every calculation of a way (from 0), in order, a
// later one taking the results of the earlier ones; slots 0 to 40.
std::array<float, kDernierRésultat + 1> RésultatsFaçon(const Problème& p, int façon, const std::vector<float>& valeurs);

// One table of "tabconv.srn": its units in the order of its columns.
struct TableConversion {
  QStringList unités;
};
// The tables of the file, numbered from 1 in file order. Throws
// ProblèmeIllisible for a missing or damaged file.
std::vector<TableConversion> LitTablesConversion(const QString& fichier = QStringLiteral("tabconv.srn"));

} // namespace sarvin
