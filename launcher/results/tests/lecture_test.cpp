// The walk over a pupil's results file: the header, the exercises begun,
// the dispatch of every section, damaged files, and one section isolated.
#include "results/decoders/pradune.h"
#include "results/visionneur.h"
#include "results_fixture.h"
#include "testfolder.h"

#include <QFile>
#include <random>

namespace vantelo::resultats::test {
namespace {

// Used in the expected texts; the files themselves are written as raw bytes, some with other line
// ends.
const QString FL = QStringLiteral("\r\n");

// A decoder that shows what it was given.
class Écho final : public Décodeur {
public:
  // The entry is opened before its summary is published, as the summary belongs to the current
  // entry. The three-argument arg replaces all the markers in one pass, so a "%1" inside a damaged
  // item stays as it is.
  QString Bilan(const Section& s, TravailRésultats& t) const override {
    t.nouvelExercice(TitreEx(s.clé));
    t.publieBilan(QStringLiteral("vu ") + s.donnée);
    return QStringLiteral("<%1:%2:%3>").arg(s.élève, s.clé, s.donnée);
  }
};

// One that cannot read its item once it has begun its entry.
class Illisible final : public Décodeur {
public:
  // Opens an entry and publishes a summary before throwing, so that the walk has something to take
  // back. "moitié" must then be found nowhere.
  QString Bilan(const Section& s, TravailRésultats& t) const override {
    t.nouvelExercice(TitreEx(s.clé));
    t.publieBilan(QStringLiteral("moitié"));
    throw ÉchecDécodage("trop court");
  }
};

// One whose data file is missing.
class SansFichier final : public Décodeur {
public:
  // Throws a file error, not a decoding failure: the walk lets it through to the caller instead of
  // showing the section as unreadable.
  QString Bilan(const Section&, TravailRésultats&) const override {
    throw platform::FileError(platform::FileErrorKind::NotFound, QStringLiteral("titres.fmb"));
  }
};

// Built once, on first use, and kept until the program ends, so it outlives each fixture's viewer.
const RegistreDécodeurs& registreDeTest() {
  static const RegistreDécodeurs r = [] {
    // The registry owns its decoders through unique_ptr. They are const when called and keep
    // nothing between sections, so the tests can share them.
    RegistreDécodeurs r;
    r.inscrit(QStringLiteral("TIRLAME"), std::make_unique<Écho>());
    r.inscrit(QStringLiteral("PELINTAR"), std::make_unique<Écho>());
    r.inscrit(QStringLiteral("KERTA"), std::make_unique<Écho>());
    r.inscrit(QStringLiteral("GRESK"), std::make_unique<Illisible>());
    r.inscrit(QStringLiteral("FIMBREL"), std::make_unique<SansFichier>());
    return r;
  }();
  return r;
}

// Hides the reading result of the same name, hence Visionneur::Lecture in the tests.
class Lecture : public RésultatsTest {
protected:
  // The header and the list, then the walk, as a click on the name does.
  Visionneur::Lecture lit(Visionneur& v, const QString& nom, const QString& fichier) {
    // Must come first: it writes the header and the list that the walk then adds its blocks to.
    v.CommenceÉlève(nom, fichier);
    return v.LitRésultatsElève(nom, fichier);
  }
  // The detailed part of the text, after the list of exercises begun.
  static QString détail(const Visionneur& v) {
    // Cuts just after the heading, so a test compares the decoded blocks without the date and the
    // list.
    const QString marque = QStringLiteral("  RESULTATS DETAILLES :") + FL;
    return v.travail.TexteElève.mid(v.travail.TexteElève.indexOf(marque) + marque.size());
  }
  // New for each test, but it keeps the profile of every pupil read within one test.
  Visionneur écho{registreDeTest()};
};

TEST_F(Lecture, HeaderListAndBlocksOfARealFile) {
  // One section with a decoder, one listed under a title other than its key, and one that no
  // decoder knows.
  const QString fichier = élève("CM1", "LEA",
                                {{"PRADUNE", itemPradune(5, 123, {3})},
                                 {"IvrosaZozodu", "ABC"},
                                 {"INCONNU", "xyz"}});
  // Set after the file is written, since writing would change the date.
  dateLeFichier(fichier, QDateTime(QDate(2024, 3, 15), QTime(14, 5, 9)));
  Visionneur v{registrePraduneSeul()};
  EXPECT_EQ(lit(v, "LEA", fichier), Visionneur::Lecture::Lue);
  const QString égal(65, u'=');
  const QString enTête = égal + FL + kDate + " ======= RESULTATS  DE  LEA" + FL +
                         "    Dernier travail en date du : 15/03/2024" + FL + égal + FL;
  EXPECT_EQ(v.travail.EnTêteElève, enTête);
  // A separate state for the expected block, so that calling the decoder here does not touch the
  // viewer's counts.
  TravailRésultats seul;
  const QString blocPradune =
      BilanPradune().Bilan({"LEA", "PRADUNE", itemPradune(5, 123, {3})}, seul);
  // The list names all three sections, DUZAZE standing for IvrosaZozodu, but only PRADUNE has a
  // block under the details.
  EXPECT_EQ(v.travail.TexteElève, enTête + "  LISTE DES EXERCICES COMMENCES :" + FL +
                                      "           > PRADUNE" + FL + "           > DUZAZE" + FL +
                                      "           > INCONNU" + FL + FL + égal + FL +
                                      "  RESULTATS DETAILLES :" + FL + blocPradune);
  EXPECT_EQ(v.travail.ExercicesCommencés, QStringList({"PRADUNE", "DUZAZE", "INCONNU"}));
  EXPECT_EQ(v.travail.TexteComplet, v.travail.TexteElève);
  // Counts the exercises decoded, not the three that are listed.
  EXPECT_EQ(v.travail.NbEx, 1);
  EXPECT_EQ(v.travail.BlocEx, blocPradune);
  EXPECT_EQ(v.travail.NomElèveVu, "LEA");
}

TEST_F(Lecture, SectionsAreDispatchedInFileOrderByTheirExactKey) {
  const QString fichier = élève("CM1", "LEA",
                                {{"KERTA", "k1"}, {"Tirlame", "t1"}, {"PELINTÉR", "p1"},
                                 {"kerta", "minuscules"}, {"Kerta", "mêlées"}});
  // "Tirlame" and "PELINTÉR" reach the decoders TIRLAME and PELINTAR, while "kerta" and "Kerta"
  // reach none: case is not ignored in general.
  EXPECT_EQ(lit(écho, "LEA", fichier), Visionneur::Lecture::Lue);
  EXPECT_EQ(détail(écho), "<LEA:KERTA:k1><LEA:TIRLAME:t1><LEA:PELINTAR:p1>");
  EXPECT_EQ(écho.travail.ExercicesCommencés,
            QStringList({"KERTA", "TIRLAME", "PELINTÉR", "kerta", "Kerta"}));
  // Entry 0 stays empty, so exercise n is at index n. Titles are padded to 12 characters: "KERTA"
  // gets seven spaces.
  EXPECT_EQ(écho.travail.TitresEx, QStringList({"", "KERTA       ", "TIRLAME     ", "PELINTAR    "}));
  EXPECT_EQ(écho.travail.BlocEx, "<LEA:PELINTAR:p1>");
}

TEST_F(Lecture, TheWalkStartsAtTheFirstLineAndSkipsWhatIsNoSection) {
  const QString fichier = classe("CM1") + "\\LEA.res";
  // An item ends at a comma as well as at a line end, so "un" is the item. What is left of that
  // line and "bruit" are passed over until the next marker.
  écrit(fichier, "RESULT\xa3\r\nKERTA\r\nun,deux\r\nbruit\r\nRESULT\xa3\r\nTIRLAME\r\nt\r\n");
  EXPECT_EQ(lit(écho, "LEA", fichier), Visionneur::Lecture::Lue);
  EXPECT_EQ(détail(écho), "<LEA:KERTA:un><LEA:TIRLAME:t>");
}

TEST_F(Lecture, AnEmptyFileIsAnEmptyReading) {
  const QString fichier = élève("CM1", "LEA");
  // The header is still written, as the heading that détail looks for is there; only the list and
  // the blocks are empty.
  EXPECT_EQ(lit(écho, "LEA", fichier), Visionneur::Lecture::Vide);
  EXPECT_TRUE(détail(écho).isEmpty());
  EXPECT_TRUE(écho.travail.ExercicesCommencés.isEmpty());
}

// The error comes from the header step, so a caller meets it before any walk begins.
TEST_F(Lecture, AMissingFileThrowsNotFound) {
  EXPECT_EQ(testing_support::fileErrorKindOf([&] { écho.CommenceÉlève("LEA", classe("CM1") + "\\LEA.res"); }),
            platform::FileErrorKind::NotFound);
}

// A section cut short at the end of the file, or whose item its decoder
// cannot read, shows as unreadable, and every other section is decoded.
struct Dommage {
  // Also the name of the generated test, so it is kept to letters and digits.
  const char* nom;
  // A byte array, because a case may hold a zero byte.
  QByteArray octets;
  // "#" stands for a line end and "@" for the closing rule of 65 underscores; neither sign can be
  // used for itself here.
  const char* détail;
  Visionneur::Lecture lecture;
  friend void PrintTo(const Dommage& d, std::ostream* os) { *os << d.nom; }
};
// Keeps the Lecture fixture, with its viewer and helpers, and adds only the parameter.
class Dommages : public Lecture, public testing::WithParamInterface<Dommage> {};
TEST_P(Dommages, ShowTheOtherSections) {
  const QString fichier = classe("CM1") + "\\LEA.res";
  écrit(fichier, GetParam().octets);
  EXPECT_EQ(lit(écho, "LEA", fichier), GetParam().lecture);
  QString attendu = QString::fromUtf8(GetParam().détail);
  attendu.replace("#", FL);
  attendu.replace("@", QString(65, u'_'));
  EXPECT_EQ(détail(écho), attendu);
  EXPECT_EQ(écho.travail.TexteComplet, écho.travail.TexteElève);
  // Entry 0 explains the one more. Both lists must keep this size when a section is unreadable, or
  // titles and summaries would no longer match.
  EXPECT_EQ(écho.travail.NbEx + 1, écho.travail.TitresEx.size());
  EXPECT_EQ(écho.travail.NbEx + 1, écho.travail.BilansEx.size());
}
// Coupée tells that the file stops inside a section. Cut after the key, the section can be named
// and shows as unreadable; cut after the marker, there is no key to show, so no block. An item its
// decoder refuses still gives Lue, since the file is complete. The garbage is given its length,
// 13, because it starts with a zero byte; its marker is not at the start of a line and does not
// count. A last item ended by the end of the file is whole.
INSTANTIATE_TEST_SUITE_P(
    Fichiers, Dommages,
    testing::Values(
        Dommage{"CutAfterTheKey", "RESULT\xa3\r\nKERTA\r\nk\r\nRESULT\xa3\r\nTIRLAME\r\n",
                "<LEA:KERTA:k>## TIRLAME :#\tCes résultats sont endommagés : ils ne peuvent pas être lus.##@",
                Visionneur::Lecture::Coupée},
        Dommage{"CutAfterTheMarker", "RESULT\xa3\r\nKERTA\r\nk\r\nRESULT\xa3", "<LEA:KERTA:k>",
                Visionneur::Lecture::Coupée},
        Dommage{"ItemTheDecoderCannotRead", "RESULT\xa3\r\nGRESK\r\nx\r\nRESULT\xa3\r\nKERTA\r\nk\r\n",
                "## GRESK :#\tCes résultats sont endommagés : ils ne peuvent pas être lus.##@<LEA:KERTA:k>",
                Visionneur::Lecture::Lue},
        Dommage{"UnknownKeyAndGarbage",
                QByteArray("\x00\xff\x81\"RESULT\xa3\r\n", 13) +
                    "RESULT\xa3\r\nZZZ\r\n\x01\x02\r\nRESULT\xa3\r\nKERTA\r\nk\r\n",
                "<LEA:KERTA:k>", Visionneur::Lecture::Lue},
        Dommage{"BareLineFeedsAndNoLastLineEnd", "RESULT\xa3\nKERTA\nk\nRESULT\xa3\nTIRLAME\nt",
                "<LEA:KERTA:k><LEA:TIRLAME:t>", Visionneur::Lecture::Lue}),
    [](const testing::TestParamInfo<Dommage>& i) { return std::string(i.param.nom); });

TEST_F(Lecture, AVeryLongItemReachesItsDecoderWhole) {
  const QString fichier = classe("CM1") + "\\LEA.res";
  // The section after the long item shows that the walk goes on from the right place.
  écrit(fichier, "RESULT\xa3\r\nKERTA\r\n" + QByteArray(200000, 'Q') + "\r\nRESULT\xa3\r\nTIRLAME\r\nt\r\n");
  lit(écho, "LEA", fichier);
  EXPECT_EQ(détail(écho), "<LEA:KERTA:" + QString(200000, u'Q') + "><LEA:TIRLAME:t>");
}

TEST_F(Lecture, AnUnreadableSectionTakesBackWhatItsDecoderBegan) {
  const QString fichier = élève("CM1", "LEA", {{"GRESK", "x"}});
  lit(écho, "LEA", fichier);
  // One, not two: the entry begun by the decoder is taken back before the unreadable one is added.
  EXPECT_EQ(écho.travail.NbEx, 1);
  EXPECT_EQ(écho.travail.TitresEx[1], "GRESK       ");
  EXPECT_EQ(écho.travail.BilansEx[1], "résultats illisibles (section endommagée)");
  EXPECT_FALSE(écho.travail.BilansElève.contains("moitié"));
}

TEST_F(Lecture, ADecoderMissingItsDataFileEndsTheWalkWithWhatCameBefore) {
  const QString fichier = élève("CM1", "LEA", {{"KERTA", "k"}, {"FIMBREL", "f"}, {"TIRLAME", "t"}});
  // Called outside the check below, so the error can only come from the walk.
  écho.CommenceÉlève("LEA", fichier);
  EXPECT_EQ(testing_support::fileErrorKindOf([&] { écho.LitRésultatsElève("LEA", fichier); }),
            platform::FileErrorKind::NotFound);
  // Blocks are added to the text as they are decoded, so KERTA's remains. TIRLAME, after the
  // failing section, is never reached.
  EXPECT_EQ(détail(écho), "<LEA:KERTA:k>");
}

TEST_F(Lecture, TheDateOfAFileWrittenAtMidnightIsWhole) {
  const QString fichier = élève("CM1", "LEA", {{"KERTA", "k"}});
  // A time of zero is the edge case: the date must come out complete, with the line end right
  // behind it.
  dateLeFichier(fichier, QDateTime(QDate(2024, 3, 17), QTime(0, 0)));
  écho.CommenceÉlève("LEA", fichier);
  EXPECT_TRUE(écho.travail.EnTêteElève.contains("    Dernier travail en date du : 17/03/2024" + FL));
}

TEST_F(Lecture, TwoPupilsWithCloseNamesEachShowTheirOwnFileAndTheProfileGrows) {
  const QString ann = élève("CM1", "Ann", {{"KERTA", "a"}});
  const QString annB = élève("CM1", "Ann B", {{"KERTA", "b"}});
  // The longer name goes first, so that anything left from "Ann B" would show in the reading of
  // "Ann".
  lit(écho, "Ann B", annB);
  EXPECT_EQ(détail(écho), "<Ann B:KERTA:b>");
  lit(écho, "Ann", ann);
  EXPECT_EQ(détail(écho), "<Ann:KERTA:a>");
  // The count starts again with each pupil, while BilansElève keeps growing, in the order of
  // reading.
  EXPECT_EQ(écho.travail.NbEx, 1);
  EXPECT_EQ(écho.travail.BilansElève, "      : vu b" + FL + "      : vu a" + FL);
}

// ---- one section isolated ----------------------------------------------------

TEST_F(Lecture, IsolatingDecodesTheFirstLineOfTheWordAgain) {
  // PRADUNE has no decoder in this registry; it serves the case of a word that is found but can't
  // be decoded.
  const QString fichier = élève("CM1", "LEA", {{"KERTA", "premier"}, {"Tirlame", "t"}, {"PRADUNE", "p"}});
  QFile f(platform::nativePath(fichier));
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write("RESULT\xa3\r\nKERTA\r\nsecond\r\n");
  // Closed before the reading, so that the second KERTA section is on disk.
  f.close();
  lit(écho, "LEA", fichier);
  const QString complet = écho.travail.TexteComplet;

  // The word is given in capitals although the file has "Tirlame", and the section is still found.
  écho.IsoleExercice(fichier, "TIRLAME");
  EXPECT_EQ(écho.IsolementÀAfficher(), écho.travail.EnTêteElève + FL + "<LEA:TIRLAME:t>");
  écho.IsoleExercice(fichier, "KERTA");
  // Of the two KERTA sections, the first in the file is taken.
  EXPECT_EQ(écho.travail.BlocEx, "<LEA:KERTA:premier>");
  // Isolating decodes again and adds an entry each time, so the count no longer equals the
  // sections read.
  EXPECT_EQ(écho.travail.NbEx, 5);   // three read, two isolated
  // The full text is left alone, so it can be shown again after an isolation.
  EXPECT_EQ(écho.travail.TexteComplet, complet);

  // No decoder, or a word found nowhere: the block decoded last stays.
  écho.IsoleExercice(fichier, "PRADUNE");
  écho.IsoleExercice(fichier, "ABSENT");
  EXPECT_EQ(écho.IsolementÀAfficher(), écho.travail.EnTêteElève + FL + "<LEA:KERTA:premier>");
}

// ---- damaged files, generated ------------------------------------------------

// Real files of a class, then damaged at random (fixed seed): the walk and
// the isolation of every word never fail, and the state stays whole.
TEST_F(Lecture, RandomlyDamagedRealFilesNeverBreakTheWalk) {
  // Mixes a real Pradune item, simple ones, one whose decoder throws, and keys with no decoder, so
  // the damage falls on each kind of section.
  const QString fichier = élève("CM1", "LEA",
                                {{"PRADUNE", itemPradune(9, 250, {4, 0, 2})},
                                 {"KERTA", "ABCDEF"},
                                 {"IvrosaZozodu", QString(30, u'B')},
                                 {"GRESK", "g"},
                                 {"Tirlame", "HHH"},
                                 {"ZZZ", "inconnu"}});
  QFile source(platform::nativePath(fichier));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  // Each trial starts again from these bytes, so damage does not pile up from one trial to the
  // next.
  const QByteArray original = source.readAll();
  source.close();

  // With the seed fixed, each run draws the same numbers, and the trial's number is enough to find
  // a failing file again.
  std::mt19937 aléa(20240318);
  // Gives 0 to n - 1, and 0 when n is 0 or less. Without the max, a file already cut to nothing
  // would cause a division by zero.
  const auto au = [&](int n) { return int(aléa() % unsigned(std::max(n, 1))); };
  // Pieces that mean something to the reader: a marker, line ends, a separator, a quote and a key,
  // besides raw bytes. The zero byte needs the count form, as a literal would be taken for an
  // empty string.
  const QByteArray morceaux[] = {"RESULT\xa3\r\n", "\r\n", "\n", "\r", ",", "\"", "PRADUNE\r\n",
                                 QByteArray(1, '\0'), "\xff\xfe"};
  // SansFichier is left out, because its file error is meant to leave the walk and would fail the
  // no-throw check. Illisible stays, as its failure must be absorbed.
  RegistreDécodeurs registre;
  registre.inscrit("PRADUNE", std::make_unique<BilanPradune>());
  registre.inscrit("KERTA", std::make_unique<Écho>());
  registre.inscrit("GRESK", std::make_unique<Illisible>());
  registre.inscrit("TIRLAME", std::make_unique<Écho>());
  for (int essai = 0; essai < 1500; ++essai) {
    QByteArray abîmé = original;
    // One to four kinds of damage in a row, each applied to the result of the one before.
    for (int n = 1 + au(4); n > 0; --n) {
      switch (au(6)) {
      case 0:
        // An earlier cut may have left nothing, and there is then no byte to change.
        if (!abîmé.isEmpty())
          abîmé[au(abîmé.size())] = char(au(256));
        break;
      // The new length is below the old one, so a file that isn't empty loses at least its last
      // byte.
      case 1: abîmé.truncate(au(abîmé.size())); break;
      case 2: abîmé.insert(au(abîmé.size()), morceaux[au(int(std::size(morceaux)))]); break;
      case 3: abîmé.remove(au(abîmé.size()), au(40)); break;
      case 4: abîmé.insert(au(abîmé.size()), QByteArray(au(3000), char(au(256)))); break;
      // Copies the end of the file after itself, which repeats whole sections and can start in the
      // middle of one.
      case 5: abîmé += abîmé.mid(au(abîmé.size())); break;
      }
    }
    écrit(fichier, abîmé);
    // A new viewer for each trial, so the counts checked below come from this file alone.
    Visionneur v(registre);
    SCOPED_TRACE(essai);
    // The loop runs over the viewer's own list, so isolating must not change that list. It covers
    // the listed words with no decoder and GRESK, whose decoder throws.
    ASSERT_NO_THROW({
      lit(v, "LEA", fichier);
      for (const QString& mot : v.travail.ExercicesCommencés)
        v.IsoleExercice(fichier, mot);
    });
    ASSERT_TRUE(v.travail.TexteComplet.startsWith(v.travail.EnTêteElève));
    // Checked after the isolations, so it covers the entries they added or took back as well as
    // those of the walk.
    ASSERT_EQ(v.travail.NbEx + 1, v.travail.TitresEx.size());
    ASSERT_EQ(v.travail.NbEx + 1, v.travail.BilansEx.size());
  }
}

} // namespace
} // namespace vantelo::resultats::test
