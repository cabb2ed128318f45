#pragma once
// The working state of the results viewer: the text of the pupil being
// shown, and the titles and one-line summaries that the decoders leave for
// the overview and the class profile.
#include <QString>
#include <QStringList>

namespace vantelo::resultats {

struct TravailRésultats {
  QString FinLigne = QStringLiteral("\r\n");
  // The whole text of the pupil: header, exercises begun, decoded blocks.
  QString TexteElève;
  QString EnTêteElève;
  // The display words of the pupil's sections, in file order.
  QStringList ExercicesCommencés;
  QString NomElèveVu;
  // The text shown once the whole file was read.
  QString TexteComplet;
  // Sections decoded with a title; TitresEx and BilansEx run from 1 to
  // NbEx, index 0 holds nothing.
  int NbEx = 0;
  QStringList TitresEx{QString()};
  QStringList BilansEx{QString()};
  // The block of the section decoded last.
  QString BlocEx;
  // Every summary decoded since the viewer opened (the by-exercise view
  // starts it afresh with its heading): what the class profile shows.
  QString BilansElève;

  // The frame every decoder follows: a new entry with its title...
  void nouvelExercice(const QString& titre) {
    ++NbEx;
    TitresEx.append(titre);
    BilansEx.append(QString());
  }
  // ... its summary, also appended to the running profile.
  void publieBilan(const QString& bilan) {
    BilansEx[NbEx] = bilan;
    BilansElève += QStringLiteral("      : ") + bilan + FinLigne;
  }

  // A pupil was chosen: titles, summaries and text start again.
  void nouvelÉlève(const QString& nom) {
    NbEx = 0;
    TitresEx = QStringList{QString()};
    BilansEx = QStringList{QString()};
    TexteElève.clear();
    NomElèveVu = nom;
  }
};

} // namespace vantelo::resultats
