// The answer-fishing player: answers and intruders in one sorted list, a
// wrong click keeps the question, a right click empties its row, the four
// display modes, the results in order, and lines it cannot play.
#include "joueur_fixture.h"
#include "pecheauxmots.h"

#include <QCoreApplication>
#include <QTimer>

namespace revision::test {
namespace {

// Two questions, the second's answer equal to an intruder; mode given last.
QByteArray ligne(int mode) {
  return QByteArray(" 10£Pêche aux réponses£ 2£Le petit du chat£chaton£Le petit du chien£chiot£ 2£ours£chiot£ ") +
         QByteArray::number(mode) + "£";
}

using PêcheAuxMotsTest = JoueurTest;

int rang(const PêcheAuxMots& j, const char* texte) {
  for (int i = 0; i < j.lstPAM.ListCount(); ++i)
    if (j.lstPAM.List(i) == QString::fromUtf8(texte))
      return i;
  return -1;
}

void clique(PêcheAuxMots& j, int i) {
  j.lstPAM.setListIndex(i);
}

TEST_F(PêcheAuxMotsTest, AWrongClickKeepsTheQuestionARightOneEmptiesItsRow) {
  const QByteArray l = ligne(0);
  PêcheAuxMots& j = joue<PêcheAuxMots>(l.constData(), 10);
  EXPECT_EQ(j.Caption(), QString::fromUtf8("Pêche aux réponses"));
  EXPECT_EQ(j.lblConsigne.Caption(),
            QString::fromUtf8("\nDes questions vont être écrites une à une dans la fenêtre orange.\n\n"
                              "Les bonnes réponses sont à trouver dans la liste blanche.\n\n"
                              "ATTENTION : il y a des mots qui ne servent à rien. Ce sont des intrus."));
  QStringList liste;
  for (int i = 0; i < j.lstPAM.ListCount(); ++i)
    liste << j.lstPAM.List(i);
  EXPECT_EQ(liste, QStringList({"chaton", "chiot", "chiot", "ours"}));
  EXPECT_EQ(j.lblQPAM.Caption(), "\nLe petit du chat");
  EXPECT_LE(j.lstPAM.Top() + j.lstPAM.Height(), j.lblScore.Top());   // the score stays in view

  clique(j, rang(j, "ours"));      // an intruder
  clique(j, rang(j, "chiot"));     // the answer of another question
  EXPECT_EQ(j.lblQPAM.Caption(), "\nLe petit du chat");
  EXPECT_EQ(compte(), (std::array{2, 0, 2}));
  clique(j, rang(j, "chaton"));
  EXPECT_EQ(j.lblQPAM.Caption(), "\nLe petit du chien");
  clique(j, 0);                    // the emptied row
  EXPECT_EQ(compte(), (std::array{3, 1, 2}));
  // The intruder with the answer's text answers as well as the answer.
  clique(j, rang(j, "chiot"));
  EXPECT_TRUE(j.Fini());
  EXPECT_FALSE(j.lstPAM.Enabled());
  EXPECT_FALSE(j.imaStop.Visible());
  EXPECT_EQ(j.lblConsigne.Caption(), QString::fromUtf8("\nTu as trouvé toutes les réponses.\nClique ICI pour continuer."));
  EXPECT_EQ(j.lblConsigne.BackColor(), platform::QBColor(14));
  EXPECT_EQ(pièces(), QStringList({QString::fromUtf8("6 Pêche aux réponses :"), "2   ",
                                   "3 Question No  1 : Le petit du chat", "4         ours : faux",
                                   "4         chiot : faux", "3         chaton : juste",
                                   "3 Question No  2 : Le petit du chien", "3         chiot : juste",
                                   u'2' + QString(100, u'-')}));
}

TEST_F(PêcheAuxMotsTest, TheDisplayModesShowTheFoundAnswerWithItsQuestion) {
  struct Cas {
    int mode;
    const char* question;
    bool pause;
  };
  const Cas cas[] = {{0, "\nLe petit du chien", false},
                     {1, "\nLe petit du chat chaton", true},
                     {2, "\nchaton Le petit du chat", true},
                     {3, "\nchaton", true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.mode);
    const QByteArray l = ligne(c.mode);
    PêcheAuxMots& j = joue<PêcheAuxMots>(l.constData(), 10);
    QString pendant;
    bool bloquée = false;
    // Runs inside the pause, or after the click when there is none.
    QTimer::singleShot(0, [&] {
      pendant = j.lblQPAM.Caption();
      bloquée = !j.lstPAM.Enabled() && !j.imaStop.Enabled();
    });
    clique(j, rang(j, "chaton"));
    QCoreApplication::processEvents();
    EXPECT_EQ(pendant, QString::fromUtf8(c.question));
    EXPECT_EQ(bloquée, c.pause);
    EXPECT_EQ(j.lblQPAM.Caption(), "\nLe petit du chien");
    EXPECT_TRUE(j.lstPAM.Enabled());
  }
}

TEST_F(PêcheAuxMotsTest, ALineItCannotPlayIsInvalidData) {
  refuseLesLignes<PêcheAuxMots>({
                                     " 10£Pêche£ 2£q£r£ 1£i£",      // no display mode
                                     " 10£Pêche£ 3£q£r£ 1£i£ 0£",   // more questions than fields
                                     " 10£Pêche£ 0£ 1£i£ 0£",       // no question
                                     " 10£Pêche£ 1£q£r£ 0£ 0£",     // no intruder
                                 },
                                 10);
}

} // namespace
} // namespace revision::test
