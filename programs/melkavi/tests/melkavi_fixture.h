#pragma once
// A Melkavi test works in a suite folder of its own (platform/testing):
// the suite settings, a class folder "CM1" holding the pupil LEA's results
// file with another program's section in it, and the course's state reset.
#include "shell/etat.h"
#include "shell/sequenceur.h"
#include "exercises/table.h"

#include "suitetest.h"

#include "common/scaling.h"
#include "platform/files.h"
#include "platform/textcodec.h"

#include <QDir>
#include <QFile>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace melkavi::test {

// Another program's section, which Melkavi must copy byte for byte.
inline const QByteArray kAutreSection = "RESULT\xa3\r\nPRADUNE\r\nAAAAKAAAAA\r\n";

// The clock moves half a second at each read, so that busy waits end.
class MelkaviTest : public testing_support::SuiteFolderTest {
protected:
  MelkaviTest() : SuiteFolderTest(0.5f) {}

  void SetUp() override {
    SuiteFolderTest::SetUp();
    common::RapportX = common::RapportY = 1;
    common::ModeAffichage = 0;
    réinitialiseÉtat();
    formesExercices() = formesDuCours();
    write("systeme.gen", "PROF\r\n 1 \r\nc:\r\n 1 \r\nVantelo\r\nLinux\r\n2013\r\n 0 \r\n");
    QDir(dir_.path()).mkpath("CM1");
    write("CM1/LEA.res", kAutreSection);
    état().départ.resultsPath = platform::suitePath(path("CM1/LEA.res"));
    état().DossierClasse = platform::suitePath(path("CM1"));
  }

  void TearDown() override {
    réinitialiseÉtat();
    SuiteFolderTest::TearDown();
  }

  // A text file as the build ships it: Windows-1252, CR LF.
  void écris(const QString& nom, const QStringList& lignes) const {
    write(nom, platform::toCp1252(lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  }
  QString texte(const QString& nom) const { return platform::fromCp1252(read(nom)); }

  // A shipped file of the suite folder, copied into the test's folder.
  void copieLivré(const QString& nom) const {
    QFile f(QStringLiteral(SUITE_DIR) + u'/' + nom);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nom.toStdString();
    write(nom, f.readAll());
  }
};

} // namespace melkavi::test
