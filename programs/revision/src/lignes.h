#pragma once
// The exercise lines of a revision file, kind by kind: one reader and one
// writer per kind, which the players, the work-sheet views and the editors
// all go through. A line is its fields, each followed by "£", the kind
// number first. Numbers are written in the suite's number form (one blank
// before the digits, or the minus sign), except where a kind writes bare
// digits; they are read by their value, so the blank never matters.
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>

namespace revision {

// The separator that ends every field of an exercise line.
inline const QString kLivre = QString::fromUtf8("£");

// A line that lacks a field its kind needs.
struct LigneInvalide : std::runtime_error {
  LigneInvalide() : std::runtime_error("exercise line too short") {}
};

// The numeric reading of the lines: blanks are skipped, "." is the decimal
// point, the reading stops at the first character that cannot go on with
// the number; a text without a number reads 0.
double nombre(const QString& texte);
// A typed answer as the lines read it: its first "," is the point.
QString avecPoint(QString réponse);
// The same, rounded to a whole number with halves to the even one, within
// the 16-bit range.
int16_t entier(const QString& texte);

// The fields of a line: the texts each ended by "£" (what follows the last
// "£" is no field).
QStringList champs(const QString& ligne);
// The kind of a line: the value of the text before its first "£".
int16_t TypeDeLigne(const QString& ligne);
// The exercise's name: the text between the first and the second "£".
QString NomDeLExercice(const QString& ligne);

// Kind 1, ordering: entries shown, then the same entries in the expected
// order.
struct LigneExercice1 {
  QString ordre;   // "ordre alphabétique", "ordre croissant", "ordre décroissant"
  QStringList entrées, attendus;
  bool numérique() const;
  static LigneExercice1 lis(const QString& ligne);
  QString écris() const;
};

// Kind 2, word groups: each group with the 0-based index of its first
// character in the text.
struct LigneExercice2 {
  struct Groupe {
    QString mots;
    int16_t position = 0;
  };
  QString texte, fonction;
  QList<Groupe> groupes;
  static LigneExercice2 lis(const QString& ligne);
  QString écris() const;
};

// Kind 3, word classes: the 0-based ranks of the words to find among the
// tokens of DécoupePhrAvecPonc.
struct LigneExercice3 {
  QString phrase, nature;
  QList<int16_t> rangs;
  static LigneExercice3 lis(const QString& ligne);
  QString écris() const;
};

// Kind 4, endings: each gap "..." with the word start and its ending.
struct LigneExercice4 {
  struct Trou {
    QString début, terminaison;
  };
  QString texte;
  QList<Trou> trous;
  static LigneExercice4 lis(const QString& ligne);
  QString écris() const;
};

// Kind 5, mental calculation: a template (it holds "#") or a given list.
struct LigneExercice5 {
  struct Opération {
    QString opération, résultat;
  };
  QString modèle;
  QList<Opération> opérations;
  int16_t aléatoire = 0;
  bool estModèle() const { return !modèle.isEmpty(); }
  static LigneExercice5 lis(const QString& ligne);
  QString écris() const;
};

// Kind 6, gaps with a multiple choice: gaps are runs of "*".
struct LigneExercice6 {
  QString texte;
  QStringList choix, réponses;
  static LigneExercice6 lis(const QString& ligne);
  QString écris() const;
};

// Kind 7, vanishing words: each word with its 1-based position.
struct LigneExercice7 {
  struct Mot {
    QString mot;
    int16_t position = 0;
  };
  QString texte;
  int16_t sansÉtoiles = 0;
  QList<Mot> mots;
  static LigneExercice7 lis(const QString& ligne);
  QString écris() const;
};

// Kind 8, bounds: type 0 numbers, 1 words.
struct LigneExercice8 {
  struct Encadrement {
    QString minimum, maximum, possible;
  };
  int16_t typeEncadrement = 0;
  QList<Encadrement> séries;
  static LigneExercice8 lis(const QString& ligne);
  QString écris() const;
};

// Kind 9, one question and several answers.
struct LigneExercice9 {
  struct Donnée {
    QString donnée, réponse;
  };
  QString typeExercice, question;
  QList<Donnée> données;
  static LigneExercice9 lis(const QString& ligne);
  QString écris() const;
};

// Kind 10, answer fishing.
struct LigneExercice10 {
  struct Question {
    QString question, réponse;
  };
  QList<Question> questions;
  QStringList intrus;
  int16_t affichage = 0;
  static LigneExercice10 lis(const QString& ligne);
  QString écris() const;
};

// Kind 11, sorting into categories; a line without the order is sorted.
struct LigneExercice11 {
  struct Catégorie {
    QString nom;
    QStringList éléments;
  };
  QList<Catégorie> catégories;
  QStringList intrus;
  int16_t ordre = 1;
  static LigneExercice11 lis(const QString& ligne);
  QString écris() const;
};

// Kind 12, typed answers: exactness 0 to the letter, 1 imprecise, 2 several.
struct LigneExercice12 {
  struct Question {
    QString question;
    int16_t exactitude = 0;
    QString réponse;
  };
  QList<Question> questions;
  static LigneExercice12 lis(const QString& ligne);
  QString écris() const;
};

// Kind 13, replacing: one replacement per ")" of the text.
struct LigneExercice13 {
  QString consigne, texte;
  QStringList remplacements;
  static LigneExercice13 lis(const QString& ligne);
  QString écris() const;
};

// Kind 14, associating: the marking ("1" or "2") and the positions are
// written as bare digits.
struct LigneExercice14 {
  struct Elément {
    QString texte, catégorie;
    int16_t position = 0;
  };
  QString consigne, texte;
  int16_t marquage = 1;
  QStringList catégories;
  QList<Elément> éléments;
  static LigneExercice14 lis(const QString& ligne);
  QString écris() const;
};

// Kind 15, selecting: each selection with its 1-based position, written as
// bare digits.
struct LigneExercice15 {
  struct Sélection {
    QString texte;
    int16_t position = 0;
  };
  QString consigne, phrase;
  QList<Sélection> sélections;
  static LigneExercice15 lis(const QString& ligne);
  QString écris() const;
};

// Kind 16, table: cells column by column; the question type's data.
struct LigneExercice16 {
  struct Question {
    QString question;
    int16_t cellule = 0;
  };
  QStringList colonnes, rangées, cellules;
  int16_t typeQuestion = 0;
  QList<Question> questions;   // type 0
  int16_t drapeau = 0;         // types 2 (all cells) and 3 (exact answers)
  QList<int16_t> choisies;     // types 2 (flag 0) and 4
  QStringList radicaux;        // type 3 (flag 0)
  QString consigne;
  static LigneExercice16 lis(const QString& ligne);
  QString écris() const;
};

// Kind 17, questions on a text kept in a file of the class.
struct LigneExercice17 {
  struct Question {
    QString question;
    int16_t mode = 1;        // 1 selected, 2 typed, 3 proposals, 4 mixed list
    int16_t tolérance = 1;   // mode 2
    QString attendu;         // modes 1, 2 (tolerance 1 to 3), 3 (the right one), 4
    int16_t index = 0;       // mode 1
    QStringList réponses;    // mode 2 tolerance 4, mode 3 proposals
  };
  QString fichier;
  QList<Question> questions;
  QStringList vrac;          // when the questions have mode 4
  static LigneExercice17 lis(const QString& ligne);
  QString écris() const;
};

} // namespace revision
