/*
 * Turns exercise lines, whose fields each end in "£", into one struct per kind and back again.
 * Each lis walks the fields from left to right through a Lecteur, and each écris appends them in
 * the same order through an Ecrivain, so the two must change together: a field added to one alone
 * shifts those behind it. Numbers are read by entier, which rests on nombre. A list carries its
 * count in front or takes it from fields already read. A line that runs out of fields ends in
 * LigneInvalide, while surplus fields at the end are ignored.
 */
#include "lignes.h"

#include "platform/files.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace revision {
namespace {

// Walks the fields of a line after its kind; a missing field throws.
class Lecteur {
public:
  // Starts at 1 because field 0 is the kind number, which TypeDeLigne reads on its own. An empty
  // line gives no field at all, so i_ is then already past the end; that is why the bounds tests
  // compare with >= and < instead of equality.
  explicit Lecteur(const QString& ligne) : champs_(champs(ligne)), i_(1) {}
  QString texte() {
    if (i_ >= champs_.size())
      throw LigneInvalide();
    return champs_[i_++];
  }
  // Qualified because this member hides the free function of the same name. An absent field
  // throws, but a field without digits reads 0.
  int16_t entier() { return revision::entier(texte()); }
  bool reste() const { return i_ < champs_.size(); }

private:
  QStringList champs_;
  qsizetype i_;
};

// Builds a line field by field.
class Ecrivain {
public:
  // The kind is written just as given, with or without a leading blank (" 4", "2"); TypeDeLigne
  // reads both alike.
  explicit Ecrivain(const QString& type) { texte(type); }
  // Nothing escapes a "£" inside t: "a£b" would read back as two fields and shift the rest of the
  // line, so texts must come without it.
  Ecrivain& texte(const QString& t) {
    ligne_ += t + kLivre;
    return *this;
  }
  Ecrivain& textes(const QStringList& ts) {
    for (const QString& t : ts)
      texte(t);
    return *this;
  }
  // In the number form: " 3".
  Ecrivain& nombre(double n) { return texte(platform::numberText(n)); }
  // Bare digits: "3".
  Ecrivain& chiffres(int n) { return texte(QString::number(n)); }
  // Returned by value, so a chain begun on a temporary Ecrivain, as in LigneExercice1::écris,
  // leaves a string that outlives it.
  QString ligne() const { return ligne_; }

private:
  QString ligne_;
};

// Reads a count, then runs `lisUn` that many times.
template <class F>
void répète(Lecteur& l, F lisUn) {
  // A zero or negative count runs nothing. lisUn must consume exactly the fields of one item,
  // since the next turn starts where it stopped; with a count of 3 and only two items left at the
  // end of the line, the third turn throws.
  const int n = l.entier();
  for (int k = 0; k < n; ++k)
    lisUn();
}

// Callers may write lisTextes(l, l.entier()): the argument is evaluated before the body runs, so
// the count is consumed before the texts it announces.
QStringList lisTextes(Lecteur& l, int n) {
  QStringList ts;
  for (int k = 0; k < n; ++k)
    ts << l.texte();
  return ts;
}

} // namespace

QString avecPoint(QString réponse) {
  // nombre stops at a comma, so "3,5" would read 3 without this step and reads 3.5 after it. A
  // second comma stays: "1,2,3" becomes "1.2,3", which reads 1.2.
  const qsizetype virgule = réponse.indexOf(u',');
  if (virgule >= 0)
    réponse[virgule] = u'.';
  return réponse;
}

// Collects the usable characters in lu and converts them at the end. "1 234.5 km" gives "1234.5",
// "1.2.3" stops at the second point and gives 1.2, and "3-4" gives 3.
double nombre(const QString& texte) {
  QString lu;
  bool point = false, chiffre = false;
  for (const QChar c : texte) {
    if (c == u' ')
      continue;
    // A sign counts only before any digit or point, though blanks may surround it: " - 3" reads
    // -3.
    if ((c == u'-' || c == u'+') && lu.isEmpty())
      lu += c;
    else if (c.isDigit() && c.unicode() < 128)
      lu += c, chiffre = true;
    else if (c == u'.' && !point)
      lu += c, point = true;
    else
      break;
  }
  // Without a digit lu may hold just a sign or a point, which is no number, hence the flag.
  return chiffre ? lu.toDouble() : 0;
}

int16_t entier(const QString& texte) {
  const double arrondi = std::nearbyint(nombre(texte));   // halves to the even number
  // Clamped before the cast, because converting a double outside the 16-bit range is undefined:
  // 40000 becomes 32767. Upstream, 2.5 has become 2 and 3.5 has become 4.
  return int16_t(std::clamp(arrondi, double(std::numeric_limits<int16_t>::min()),
                            double(std::numeric_limits<int16_t>::max())));
}

QStringList champs(const QString& ligne) {
  // Split yields at least one piece even for an empty line, so there is a last one to remove.
  // "3£a£" splits into "3", "a" and "", and the empty tail goes; "3£a" loses "a", which no "£"
  // ends.
  QStringList cs = ligne.split(kLivre);
  cs.removeLast();
  return cs;
}

// Does not throw: a line without "£" is read whole, and one without a number has kind 0.
int16_t TypeDeLigne(const QString& ligne) { return entier(ligne.section(kLivre, 0, 0)); }

QString NomDeLExercice(const QString& ligne) { return ligne.section(kLivre, 1, 1); }

// ---- kind 1 ----------------------------------------------------------------------

bool LigneExercice1::numérique() const { return ordre != QString::fromUtf8("ordre alphabétique"); }

LigneExercice1 LigneExercice1::lis(const QString& ligne) {
  Lecteur l(ligne);
  LigneExercice1 e;
  e.ordre = l.texte();
  // The count is read from its second character, past the blank.
  const int n = revision::entier(l.texte().mid(1));
  // Both lists share the one count: " 2" is followed by two shown entries, then two expected ones.
  // The blank in front of that count matters here, since its first character is dropped unread.
  e.entrées = lisTextes(l, n);
  e.attendus = lisTextes(l, n);
  return e;
}

// Only the size of entrées is written, so attendus must be as long: a shorter list makes lis
// throw, and the extra texts of a longer one are lost on reading. nombre supplies the blank that
// lis skips.
QString LigneExercice1::écris() const {
  return Ecrivain(QStringLiteral(" 1")).texte(ordre).nombre(entrées.size()).textes(entrées)
      .textes(attendus).ligne();
}

// ---- kind 2 ----------------------------------------------------------------------

LigneExercice2 LigneExercice2::lis(const QString& ligne) {
  Lecteur l(ligne);
  LigneExercice2 e;
  // Steps over the exercise's name, which écris puts back as a fixed text. Kinds 1 and 9 keep this
  // field in the struct instead, because its content varies there.
  l.texte();
  e.texte = l.texte();
  e.fonction = l.texte();
  répète(l, [&] {
    Groupe g;
    g.mots = l.texte();
    g.position = l.entier();
    e.groupes << g;
  });
  return e;
}

QString LigneExercice2::écris() const {
  Ecrivain w(QStringLiteral("2"));
  w.texte(QStringLiteral("Groupes de mots")).texte(texte).texte(fonction).nombre(groupes.size());
  for (const Groupe& g : groupes)
    w.texte(g.mots).nombre(g.position);
  return w.ligne();
}

// ---- kind 3 ----------------------------------------------------------------------

LigneExercice3 LigneExercice3::lis(const QString& ligne) {
  Lecteur l(ligne);
  LigneExercice3 e;
  l.texte();
  e.phrase = l.texte();
  e.nature = l.texte();
  // With " 2£ 0£ 4£" after the nature, n is 2 and rangs becomes 0 and 4. The ranks are not checked
  // against the phrase here; NaturMot::prépare does that.
  const int n = l.entier();
  for (int k = 0; k < n; ++k)
    e.rangs << l.entier();
  return e;
}

QString LigneExercice3::écris() const {
  Ecrivain w(QStringLiteral("3"));
  w.texte(QStringLiteral("Nature des mots")).texte(phrase).texte(nature).nombre(rangs.size());
  for (const int16_t r : rangs)
    w.nombre(r);
  return w.ligne();
}

// ---- kind 4 ----------------------------------------------------------------------

LigneExercice4 LigneExercice4::lis(const QString& ligne) {
  Lecteur l(ligne);
  LigneExercice4 e;
  l.texte();
  e.texte = l.texte();
  répète(l, [&] {
    Trou t;
    t.début = l.texte();
    t.terminaison = l.texte();
    e.trous << t;
  });
  return e;
}

QString LigneExercice4::écris() const {
  Ecrivain w(QStringLiteral(" 4"));
  w.texte(QStringLiteral("Terminaisons")).texte(texte).nombre(trous.size());
  for (const Trou& t : trous)
    w.texte(t.début).texte(t.terminaison);
  return w.ligne();
}

// ---- kind 5 ----------------------------------------------------------------------

LigneExercice5 LigneExercice5::lis(const QString& ligne) {
  Lecteur l(ligne);
  LigneExercice5 e;
  l.texte();
  // The whole line is searched, so a "#" in any field makes it a template. Such a line has a
  // single field after the name, neither count nor random flag, hence the early return.
  if (ligne.contains(u'#')) {
    e.modèle = l.texte();
    return e;
  }
  répète(l, [&] {
    Opération o;
    o.opération = l.texte();
    o.résultat = l.texte();
    e.opérations << o;
  });
  e.aléatoire = l.entier();
  return e;
}

QString LigneExercice5::écris() const {
  Ecrivain w(QStringLiteral(" 5"));
  w.texte(QStringLiteral("Calcul Mental"));
  // Decided by modèle being filled, whereas lis decides by "#". A template must therefore hold a
  // "#", or its line would be read back as a list of operations.
  if (estModèle())
    return w.texte(modèle).ligne();
  w.nombre(opérations.size());
  for (const Opération& o : opérations)
    w.texte(o.opération).texte(o.résultat);
  return w.nombre(aléatoire).ligne();
}

// ---- kind 6 ----------------------------------------------------------------------

LigneExercice6 LigneExercice6::lis(const QString& ligne) {
  Lecteur l(ligne);
  LigneExercice6 e;
  l.texte();
  e.texte = l.texte();
  // The two lists have separate counts, so there may be more choices than answers.
  e.choix = lisTextes(l, l.entier());
  e.réponses = lisTextes(l, l.entier());
  return e;
}

QString LigneExercice6::écris() const {
  return Ecrivain(QStringLiteral(" 6")).texte(QString::fromUtf8("Réponses avec Q.C.M.")).texte(texte)
      .nombre(choix.size()).textes(choix).nombre(réponses.size()).textes(réponses).ligne();
}

// ---- kind 7 ----------------------------------------------------------------------

LigneExercice7 LigneExercice7::lis(const QString& ligne) {
  Lecteur l(ligne);
  LigneExercice7 e;
  l.texte();
  e.texte = l.texte();
  e.sansÉtoiles = l.entier();
  // The count stands after sansÉtoiles, and each turn takes two fields, the word and its position.
  répète(l, [&] {
    Mot m;
    m.mot = l.texte();
    m.position = l.entier();
    e.mots << m;
  });
  return e;
}

QString LigneExercice7::écris() const {
  Ecrivain w(QStringLiteral(" 7"));
  w.texte(QStringLiteral("Orthographe d'usage")).texte(texte).nombre(sansÉtoiles).nombre(mots.size());
  for (const Mot& m : mots)
    w.texte(m.mot).chiffres(m.position);
  return w.ligne();
}

// ---- kind 8 ----------------------------------------------------------------------

LigneExercice8 LigneExercice8::lis(const QString& ligne) {
  Lecteur l(ligne);
  LigneExercice8 e;
  l.texte();
  e.typeEncadrement = l.entier();
  // Three texts per series, kept as texts because the bounds may be words: a count of 2 takes six
  // fields.
  répète(l, [&] {
    Encadrement s;
    s.minimum = l.texte();
    s.maximum = l.texte();
    s.possible = l.texte();
    e.séries << s;
  });
  return e;
}

QString LigneExercice8::écris() const {
  Ecrivain w(QStringLiteral(" 8"));
  w.texte(QStringLiteral("Encadrement")).nombre(typeEncadrement).nombre(séries.size());
  for (const Encadrement& s : séries)
    w.texte(s.minimum).texte(s.maximum).texte(s.possible);
  return w.ligne();
}

// ---- kind 9 ----------------------------------------------------------------------

LigneExercice9 LigneExercice9::lis(const QString& ligne) {
  Lecteur l(ligne);
  LigneExercice9 e;
  // Kept rather than skipped, so that écris returns the name the line came with.
  e.typeExercice = l.texte();
  e.question = l.texte();
  répète(l, [&] {
    Donnée d;
    d.donnée = l.texte();
    d.réponse = l.texte();
    e.données << d;
  });
  return e;
}

QString LigneExercice9::écris() const {
  Ecrivain w(QStringLiteral("9"));
  w.texte(typeExercice).texte(question).nombre(données.size());
  for (const Donnée& d : données)
    w.texte(d.donnée).texte(d.réponse);
  return w.ligne();
}

// ---- kind 10 ---------------------------------------------------------------------

LigneExercice10 LigneExercice10::lis(const QString& ligne) {
  Lecteur l(ligne);
  LigneExercice10 e;
  l.texte();
  répète(l, [&] {
    Question q;
    q.question = l.texte();
    q.réponse = l.texte();
    e.questions << q;
  });
  // The intruders have their own count, which is written even when it is 0; without it affichage
  // would be taken for the count.
  e.intrus = lisTextes(l, l.entier());
  e.affichage = l.entier();
  return e;
}

QString LigneExercice10::écris() const {
  Ecrivain w(QStringLiteral(" 10"));
  w.texte(QString::fromUtf8("Pêche aux réponses")).nombre(questions.size());
  for (const Question& q : questions)
    w.texte(q.question).texte(q.réponse);
  return w.nombre(intrus.size()).textes(intrus).nombre(affichage).ligne();
}

// ---- kind 11 ---------------------------------------------------------------------

LigneExercice11 LigneExercice11::lis(const QString& ligne) {
  Lecteur l(ligne);
  LigneExercice11 e;
  l.texte();
  // Each category brings its own count inside the turn: " 2£Fruits£ 1£pomme£Fleurs£ 0£" gives
  // Fruits with one element and Fleurs with none.
  répète(l, [&] {
    Catégorie cat;
    cat.nom = l.texte();
    cat.éléments = lisTextes(l, l.entier());
    e.catégories << cat;
  });
  e.intrus = lisTextes(l, l.entier());
  // The order may be missing at the end of the line and then counts as 1. écris puts it in every
  // time, so a line read without it gains the field once written again.
  e.ordre = l.reste() ? l.entier() : int16_t(1);
  return e;
}

QString LigneExercice11::écris() const {
  Ecrivain w(QStringLiteral(" 11"));
  w.texte(QStringLiteral("Tri")).nombre(catégories.size());
  for (const Catégorie& c : catégories)
    w.texte(c.nom).nombre(c.éléments.size()).textes(c.éléments);
  return w.nombre(intrus.size()).textes(intrus).nombre(ordre).ligne();
}

// ---- kind 12 ---------------------------------------------------------------------

LigneExercice12 LigneExercice12::lis(const QString& ligne) {
  Lecteur l(ligne);
  LigneExercice12 e;
  l.texte();
  // The exactness stands between question and answer, so the three reads must keep this order.
  répète(l, [&] {
    Question q;
    q.question = l.texte();
    q.exactitude = l.entier();
    q.réponse = l.texte();
    e.questions << q;
  });
  return e;
}

QString LigneExercice12::écris() const {
  Ecrivain w(QStringLiteral(" 12"));
  w.texte(QStringLiteral("Ecriture au clavier")).nombre(questions.size());
  for (const Question& q : questions)
    w.texte(q.question).nombre(q.exactitude).texte(q.réponse);
  return w.ligne();
}

// ---- kind 13 ---------------------------------------------------------------------

LigneExercice13 LigneExercice13::lis(const QString& ligne) {
  Lecteur l(ligne);
  LigneExercice13 e;
  l.texte();
  e.consigne = l.texte();
  e.texte = l.texte();
  // The line carries no count for this list: a text with two ")" is followed by two replacements.
  // texte must be read first.
  e.remplacements = lisTextes(l, int(e.texte.count(u')')));
  return e;
}

// Since no count is written, remplacements must hold as many texts as texte has ")": one fewer
// makes lis throw, one more is lost on reading.
QString LigneExercice13::écris() const {
  return Ecrivain(QStringLiteral(" 13")).texte(QStringLiteral("Remplacer")).texte(consigne)
      .texte(texte).textes(remplacements).ligne();
}

// ---- kind 14 ---------------------------------------------------------------------

LigneExercice14 LigneExercice14::lis(const QString& ligne) {
  Lecteur l(ligne);
  LigneExercice14 e;
  l.texte();
  e.consigne = l.texte();
  e.texte = l.texte();
  e.marquage = l.entier();
  e.catégories = lisTextes(l, l.entier());
  // Each element names its category by its text, not by an index into catégories, so renaming a
  // category means changing its elements too.
  répète(l, [&] {
    Elément el;
    el.texte = l.texte();
    el.catégorie = l.texte();
    el.position = l.entier();
    e.éléments << el;
  });
  return e;
}

QString LigneExercice14::écris() const {
  Ecrivain w(QStringLiteral(" 14"));
  w.texte(QStringLiteral("Associer")).texte(consigne).texte(texte).chiffres(marquage)
      .nombre(catégories.size()).textes(catégories).nombre(éléments.size());
  for (const Elément& el : éléments)
    w.texte(el.texte).texte(el.catégorie).chiffres(el.position);
  return w.ligne();
}

// ---- kind 15 ---------------------------------------------------------------------

LigneExercice15 LigneExercice15::lis(const QString& ligne) {
  Lecteur l(ligne);
  LigneExercice15 e;
  l.texte();
  e.consigne = l.texte();
  e.phrase = l.texte();
  répète(l, [&] {
    Sélection s;
    s.texte = l.texte();
    s.position = l.entier();
    e.sélections << s;
  });
  return e;
}

QString LigneExercice15::écris() const {
  Ecrivain w(QStringLiteral(" 15"));
  w.texte(QString::fromUtf8("Sélectionner")).texte(consigne).texte(phrase).nombre(sélections.size());
  for (const Sélection& s : sélections)
    w.texte(s.texte).chiffres(s.position);
  return w.ligne();
}

// ---- kind 16 ---------------------------------------------------------------------

LigneExercice16 LigneExercice16::lis(const QString& ligne) {
  Lecteur l(ligne);
  LigneExercice16 e;
  l.texte();
  e.colonnes = lisTextes(l, l.entier());
  e.rangées = lisTextes(l, l.entier());
  l.texte();   // the number of cells, the product of the two counts
  // The size comes from the lists themselves, not from the field just skipped: 3 columns and 2
  // rows take 6 cells. écris writes cellules.size(), so the table must be full for the line to
  // read back.
  e.cellules = lisTextes(l, int(e.colonnes.size() * e.rangées.size()));
  e.typeQuestion = l.entier();
  // What follows depends on the question type, and each case must consume exactly its own fields,
  // since consigne is read right after them.
  switch (e.typeQuestion) {
  case 0: {
    const int q = l.entier();
    for (int k = 0; k < q; ++k) {
      Question question;
      question.question = l.texte();
      question.cellule = l.entier();
      e.questions << question;
    }
    break;
  }
  case 2:
  case 3:
    // The list follows only when the flag is 0; with another value the line goes straight on to
    // consigne.
    e.drapeau = l.entier();
    if (e.drapeau == 0) {
      const int k = l.entier();
      // Both branches are cast to void because the two lists have different types, which a
      // conditional expression could not bring together.
      for (int c = 0; c < k; ++c)
        e.typeQuestion == 2 ? void(e.choisies << l.entier()) : void(e.radicaux << l.texte());
    }
    break;
  case 4: {
    const int k = l.entier();
    for (int c = 0; c < k; ++c)
      e.choisies << l.entier();
    break;
  }
  // Other types, 1 among them, have no data of their own.
  default:
    break;
  }
  e.consigne = l.texte();
  return e;
}

QString LigneExercice16::écris() const {
  Ecrivain w(QStringLiteral(" 16"));
  w.texte(QStringLiteral("Tableau")).nombre(colonnes.size()).textes(colonnes).nombre(rangées.size())
      .textes(rangées).nombre(cellules.size()).textes(cellules).nombre(typeQuestion);
  // Count first, then the values, which is the shape that types 2 and 4 read back.
  const auto nombres = [&w](const QList<int16_t>& ns) {
    w.nombre(ns.size());
    for (const int16_t n : ns)
      w.nombre(n);
  };
  // Mirrors the switch of lis. Members that belong to another type are not written, even if they
  // are filled.
  switch (typeQuestion) {
  case 0:
    w.nombre(questions.size());
    for (const Question& q : questions)
      w.texte(q.question).nombre(q.cellule);
    break;
  case 2:
  case 3:
    w.nombre(drapeau);
    if (drapeau == 0) {
      if (typeQuestion == 2)
        nombres(choisies);
      else
        w.nombre(radicaux.size()).textes(radicaux);
    }
    break;
  case 4: nombres(choisies); break;
  default: break;
  }
  return w.texte(consigne).ligne();
}

// ---- kind 17 ---------------------------------------------------------------------

LigneExercice17 LigneExercice17::lis(const QString& ligne) {
  Lecteur l(ligne);
  LigneExercice17 e;
  l.texte();
  e.fichier = l.texte();
  const int n = l.entier();
  // Stays true only while every question has mode 4, and starts false for an empty list. Modes 4
  // and 4 are followed by a shared list; modes 4 and 1 are not.
  bool enVrac = n > 0;
  for (int k = 0; k < n; ++k) {
    Question q;
    q.question = l.texte();
    q.mode = l.entier();
    switch (q.mode) {
    case 1:
      q.attendu = l.texte();
      q.index = l.entier();
      break;
    case 2:
      q.tolérance = l.entier();
      // Tolerance 4 takes a counted list of answers; any other value takes a single text.
      if (q.tolérance == 4)
        q.réponses = lisTextes(l, l.entier());
      else
        q.attendu = l.texte();
      break;
    case 3:
      // The proposals come first and the right one after them, as a text and not as an index.
      q.réponses = lisTextes(l, l.entier());
      q.attendu = l.texte();
      break;
    default: q.attendu = l.texte(); break;
    }
    enVrac = enVrac && q.mode == 4;
    e.questions << q;
  }
  if (enVrac)
    e.vrac = lisTextes(l, l.entier());
  return e;
}

QString LigneExercice17::écris() const {
  Ecrivain w(QStringLiteral(" 17"));
  w.texte(QStringLiteral("Questions sur un texte")).texte(fichier).nombre(questions.size());
  // Recomputed from the modes, just as lis does, and not from vrac: an empty vrac still writes its
  // count of 0, which lis expects when all modes are 4, and a filled one is left out when the
  // modes are mixed.
  bool enVrac = !questions.isEmpty();
  for (const Question& q : questions) {
    w.texte(q.question).nombre(q.mode);
    switch (q.mode) {
    case 1: w.texte(q.attendu).nombre(q.index); break;
    case 2:
      w.nombre(q.tolérance);
      if (q.tolérance == 4)
        w.nombre(q.réponses.size()).textes(q.réponses);
      else
        w.texte(q.attendu);
      break;
    case 3: w.nombre(q.réponses.size()).textes(q.réponses).texte(q.attendu); break;
    default: w.texte(q.attendu); break;
    }
    enVrac = enVrac && q.mode == 4;
  }
  if (enVrac)
    w.nombre(vrac.size()).textes(vrac);
  return w.ligne();
}

} // namespace revision
