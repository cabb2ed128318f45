#pragma once
// What several decoders of the newer programs share: reading an item
// character by character, the programs' data files, and the pupil's form
// (the text for a pupil who has not worked yet, the error trap).
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class TextFile;
}
namespace vantelo {
class RésultVT2;
}

namespace vantelo::resultats::outilsB {

// The character at a position (from 1) of an item; past either end, the
// empty character, which equals no letter.
QChar CaractèreÀ(const QString& donnée, qsizetype position);

// True when some character of the item is not `lettre` (an empty item has
// none).
bool AutreQue(const QString& donnée, QChar lettre);

// The position (from 1) of the first "§" of an item; 0 when there is none.
qsizetype PositionParagraphe(const QString& donnée);

// A count read as one item of a data file; a value no program writes
// (negative counts aside, which count nothing) is a damaged file.
int EntierLu(platform::TextFile& fichier);

// Every line of a program's data file, whole.
QStringList LignesEntières(const QString& fichier);

// ---- the pupil's form ------------------------------------------------------

// A short word to the pupil: two empty lines, the name followed by ",",
// then each line after an empty one; no line end after the last.
QString TexteÀLÉlève(const QString& nom, const QStringList& lignes, const QString& fin);
// What a pupil reads for a program without trace of work: "Tu n'as pas
// encore travaillé", then the program's line.
QString TexteSansTravail(const QString& nom, const QString& ligneProgramme, const QString& fin);

// The signed-in pupil and his or her class folder.
QString NomÉlèveConnecté();
QString DossierClasseConnectée();

// The box as tall as the frame below its top.
void AgranditTexte(RésultVT2& formulaire);

// Runs a pupil's decoding; any failure shows the message in a box titled
// "ERREUR" with the critical-error icon, and the decoding ends there.
void SousPiège(const QString& message, const std::function<void()>& décodage);
// "Résultats de ", the program's name as its message writes it ("<Duzaze>"),
// " impossibles à utiliser."
QString MessageImpossible(const QString& programme);

} // namespace vantelo::resultats::outilsB
