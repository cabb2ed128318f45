#pragma once
// The spelling course's module files "data01.mlk" to "data04.mlk" and its
// title file "titres.mlk", in the install folder: read by the course, the
// revision builder, the duels and the text reconstitution.
//
// A module's section, one item a line:
//
//   $Modul12                      header
//   0                             kind: 0 ordinary, 1 revision
//   Les sons du printemps         title (as in titres.mlk)
//   image02.mlk, 0, 193           picture ("pas de dessin") and its cell
//   L, then L lines of text       ("@@@" between paragraphs)
//   N, then the N green words     the studied words of the text, in order
//   M, then M pairs word, code    the module's words
//   E, then the E kinds of step
//   the blocks: for a step s, an isolated exercise's label line first
//   (where its kind has one), then "$jeu" + s, then the block's items.
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform {
class TextFile;
}

namespace common::modules {

// 1 for modules 0-50, 2 for 51-82, 3 for 83-110, 4 above.
int16_t numéroFichier(int module);
// "data01.mlk" ... "data04.mlk".
QString nomFichier(int16_t numéro);
// "$Modul" + the number without blanks.
QString enTête(int module);
// "$jeu" + the step without blanks.
QString ligneBloc(int étape);

struct Section {
  int16_t TypeModule = 0;
  QString TitreModule;
  QString DessinModule;
  int16_t XDessin = 0, YDessin = 0;
  QStringList lignesTexte;
  QStringList MotsVerts;
  QStringList MotsModule;
  QStringList CodesMots;
  QVector<int16_t> ListeJeux;   // step 1 first; its size is NbEtapes
};

// The section whose header is `enTête`: nullopt when the file ends before
// it or inside its head. A missing file throws platform::FileError.
std::optional<Section> litSection(const QString& fichier, const QString& enTête);

// The file opened just past the line `ligne` of the section `enTête`, or
// null when the section or the line is not there: the search stops at the
// next section and at the end of the file. Lines compare exactly, whole.
std::unique_ptr<platform::TextFile> ouvreBloc(const QString& fichier, const QString& enTête,
                                              const QString& ligne);
// The same for an isolated exercise's label line: the item after it
// ("$jeu" + s) gives the step, from its fifth character.
std::unique_ptr<platform::TextFile> ouvreBlocIsolé(const QString& fichier, const QString& enTête,
                                                   const QString& code, int16_t& étape);

// The items of "titres.mlk" (line n is module n), empty when it is missing.
QStringList litTitres(const QString& chemin = QStringLiteral("titres.mlk"));

} // namespace common::modules
