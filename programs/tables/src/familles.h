#pragma once
// The data of the family stages' scripts: what each stage cuts from the
// two picture sheets (cells in twips of the sheet unless said pixels), its
// answer keys and its question lists.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace tables {

struct Cellule {
  double x, y;
};

// A row of small cards cut side by side from the court sheet: card i
// from (x0 + i × largeur, y).
struct RangéeCartes {
  int n;
  double x0, y, largeur, hauteur;
};

// A number of a series: card 0 shows it, card 1 its coloured figure.
struct NombreSérie {
  int16_t nombre;
  Cellule carte0, carte1;
};

// Stages D (3) and E (4), which run one script.
struct EtapeGardes {
  RangéeCartes recherche;
  QString CléRecherche;
  int16_t NbCibles;
  std::vector<Cellule> éventail;   // the members seen close up, 2925 × 4245
  int nbLignesPaires;              // lines of the operations list of step 12
  QString CléPaires;
  // Step 12 cuts its two cards in pixels (195 × 283); the later ones
  // repaint them from cells of 2925 × 4230 twips.
  std::vector<NombreSérie> série;
  QString codeChute;
};

// Stage 3 or 4; nothing for another stage.
const EtapeGardes* étapeGardes(int étape);

// The question list of a step code ("8-3"): its lines, how many blank
// answer lines, the expected numbers, the key and the answers accepted
// (empty: unchanged).
struct ListeQuestions {
  QStringList lignes;
  int nbRéponses;
  std::vector<int16_t> RépAttendues;
  QString CodeRéponses = {};
  QStringList RéponsesA = {};
  QStringList RéponsesB = {};
};

// A card of stage G's series: its number, its rank (the letter of its
// operations in the list), how many operations give it, its two pixel
// cells and their size, and the code of its instruction.
struct CarteRoiReine {
  int16_t nombre, rang, NbATrouver;
  int16_t largeur, hauteur, y, x0, x1;
  const char* consigne;
};
const std::vector<CarteRoiReine>& cartesRoiReine();

// Stage H: the search row (14 cards of 600 × 900 twips to the right of the
// band), its key, the four cards of the family of 7 (pixel cells, 194 ×
// 283) and the numbers of the series from step 13.
inline constexpr RangéeCartes kRechercheCourtisans{14, 5820, 16275, 600, 900};
inline const QString kCléCourtisans = QStringLiteral("BAABABBABABABA");
inline constexpr Cellule kFamilleDe7[] = {{389, 284}, {389, 567}, {0, 1135}, {389, 1419}};
inline constexpr int16_t kSérieCourtisans[] = {32, 21, 48, 12, 56, 28, 18, 42};

// Stage F: the search among small cards, the same with the numbers alone
// (each card turns over to show its square), the five squares close up
// (3300 × 3300), and the series of steps 15 to 18 (cells of 3300 × 3300;
// step 14 cuts 25 in pixels).
inline constexpr RangéeCartes kRechercheCarrés{11, 5070, 9465, 675, 930};
inline const QString kCléCarrés = QStringLiteral("BBABAABABAA");
inline constexpr RangéeCartes kNumérosCarrés{11, 0, 10800, 1020, 930};
inline const QString kCléNumérosCarrés = QStringLiteral("BABBAABBAAA");
inline const std::vector<Cellule> kÉventailCarrés{{5850, 25560}, {0, 29805}, {0, 33120}, {6615, 33120}, {0, 36435}};
inline const std::vector<NombreSérie> kSérieCarrés{{64, {9915, 33120}, {6615, 33120}},
                                                   {16, {9150, 25560}, {5850, 25560}},
                                                   {81, {3300, 36435}, {0, 36435}},
                                                   {49, {3300, 33120}, {0, 33120}}};
const ListeQuestions* listeQuestions(const QString& code);
std::vector<QString> codesListes();

} // namespace tables
