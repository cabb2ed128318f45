// Adds one point of the crossing game to a pupil, again and again, as the
// end of many games on one machine does: the records of the class folder
// read, then written back.
#include "histoires/records.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4)
    return 2;
  const QString dossier = QString::fromLocal8Bit(argv[1]);
  const QString nom = QString::fromLocal8Bit(argv[2]);
  const int fois = QString::fromLocal8Bit(argv[3]).toInt();
  for (int i = 0; i < fois; ++i) {
    histoires::Records r = histoires::LitRecords(dossier, nom);
    r.PointsTrav = int16_t(r.PointsTrav + 1);
    r.RecClasseTrav = std::max(r.RecClasseTrav, r.PointsTrav);
    histoires::SauveRecords(dossier, nom, r);
  }
  return 0;
}
