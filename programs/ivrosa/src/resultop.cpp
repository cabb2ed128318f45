/*
 * Keeps the class's custom-operation results: adds a record, turns the file into a display text,
 * empties it and cuts the text into print lines. AjouteRésultatSM writes five items in a fixed
 * order that TexteRésultatsSM reads back by position, so the two must change together.
 */
#include "resultop.h"

#include "common/reecriture.h"

#include "platform/files.h"
#include "platform/path.h"

namespace ivrosa {
namespace {

const QString CRLF = QStringLiteral("\r\n");

QString chemin(const QString& dossierClasse) {
  return platform::joinPath(dossierClasse, QString::fromUtf8(kFichierRésultatsSM));
}

} // namespace

void AjouteRésultatSM(const QString& dossierClasse, const RésultatSM& r) {
  const QString fichier = chemin(dossierClasse);
  // The lock is held until the function returns, so the five lines of two pupils finishing
  // together cannot mix.
  platform::FileLock verrou(fichier, true);
  platform::TextFile f(fichier, platform::TextFile::Mode::Append);
  f.printLine(r.élève);
  f.printLine(r.date);
  f.printLine(r.opération);
  f.printNumber(r.score);
  f.printNumber(r.nbCalculs);
  f.close();
}

std::optional<QString> TexteRésultatsSM(const QString& dossierClasse) {
  QString texte = QStringLiteral("RESULTATS - OPERATIONS SUR MESURE - ") + CRLF + QString(37, u'=') + CRLF;
  try {
    platform::TextFile f(chemin(dossierClasse), platform::TextFile::Mode::Input);
    while (!f.eof()) {
      QString item[5];
      // A last record cut short is completed with empty strings; a missing count then reads as 0.
      for (QString& i : item)
        i = f.eof() ? QString() : f.readItem();
      const QString tab(u'\t');
      texte += CRLF + tab + item[0] + QStringLiteral(" - ") + item[1] + tab + item[2] +
               (item[2].size() < 10 ? tab : QString()) + tab + QStringLiteral("Score :  ") + item[3] +
               QStringLiteral(" sur ") + platform::numberText(4 * item[4].toDouble());
    }
  } catch (const platform::FileError&) {
    return std::nullopt;
  }
  return texte;
}

void EffaceRésultatsSM(const QString& dossierClasse) {
  common::RéécritFichier(chemin(dossierClasse), [](platform::TextFile&) {});
}

QStringList LignesImprimées(const QString& texte) { return texte.split(CRLF); }

} // namespace ivrosa
